/*
 * Computes eased progress by deriving all four ease forms from one "in" curve per family. apply
 * clamps the progress, then mirrors or halves calls to ease_in, so a new family needs only its
 * "in" formula.
 */
#include "engine/core/easing.hpp"

#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Four parabolas that meet at height 1. As n equals d * d, the first reaches 1 at t = 1/d; the
// second is 0.5/d wide on each side of its low point, so it climbs 0.25 from 0.75 back to 1.
double bounce_out(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
}  // namespace

double Easing::ease_in(Trans trans, double t) {
    constexpr double pi = std::numbers::pi;
    switch (trans) {
        case Trans::linear:
            return t;
        case Trans::sine:
            return 1.0 - std::cos(t * pi / 2.0);
        case Trans::quad:
            return t * t;
        case Trans::cubic:
            return t * t * t;
        case Trans::quart:
            return t * t * t * t;
        case Trans::quint:
            return t * t * t * t * t;
        case Trans::expo:
            // The power alone would give 2^-10, about 0.001, at t = 0, so the start is pinned to
            // 0.
            return t <= 0.0 ? 0.0 : std::pow(2.0, 10.0 * t - 10.0);
        case Trans::circ:
            // Beyond 1 the root would be NaN; apply clamps first, but a direct caller must keep t
            // in range.
            return 1.0 - std::sqrt(1.0 - t * t);
        case Trans::back: {
            constexpr double c1 = 1.70158, c3 = c1 + 1.0;
            return c3 * t * t * t - c1 * t * t;
        }
        case Trans::elastic: {
            if (t <= 0.0 || t >= 1.0) return t;
            constexpr double c4 = 2.0 * pi / 3.0;
            return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((t * 10.0 - 10.75) * c4);
        }
        case Trans::bounce:
            return 1.0 - bounce_out(1.0 - t);
    }
    return t;
}

double Easing::apply(Trans trans, Ease ease, double t) {
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    if (t >= 1.0) return 1.0;  // exact end values, whatever the curve's rounding
    auto in = [trans](double x) { return ease_in(trans, x); };
    auto out = [trans](double x) { return 1.0 - ease_in(trans, 1.0 - x); };
    switch (ease) {
        case Ease::in:
            return in(t);
        case Ease::out:
            return out(t);
        case Ease::in_out:
            // Each half runs a full curve at double speed and half height. For quad at t = 0.75,
            // out(0.5) is 0.75, so the result is 0.5 + 0.375 = 0.875.
            return t < 0.5 ? in(2.0 * t) / 2.0 : 0.5 + out(2.0 * t - 1.0) / 2.0;
        case Ease::out_in:
            return t < 0.5 ? out(2.0 * t) / 2.0 : 0.5 + in(2.0 * t - 1.0) / 2.0;
    }
    return t;
}

}  // namespace engine
