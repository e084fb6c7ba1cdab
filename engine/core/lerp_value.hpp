#pragma once
// Blending of any tweenable value: numbers, vectors with + - and * scalar,
// and types with a member `lerp(to, t)` (colours). Specialise ValueLerp for
// a type that has neither.
#include <type_traits>

namespace engine {

template <class T>
struct ValueLerp {
    static T apply(const T& from, const T& to, double t) {
        if constexpr (std::is_arithmetic_v<T>) {
            return static_cast<T>(static_cast<double>(from) +
                                  (static_cast<double>(to) - static_cast<double>(from)) * t);
        } else if constexpr (requires { from.lerp(to, static_cast<float>(t)); }) {
            return from.lerp(to, static_cast<float>(t));
        } else {
            return from + (to - from) * static_cast<float>(t);
        }
    }
};

template <class T>
T lerp_value(const T& from, const T& to, double t) {
    return ValueLerp<T>::apply(from, to, t);
}

}  // namespace engine
