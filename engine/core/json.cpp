/*
 * Wraps nlohmann-json so that bad input ends in nullopt, an empty string or a fallback instead of
 * an exception. The parse variants add their checks around parse, and the typed getters look
 * members up through member, which also absorbs values that are not objects.
 */
#include "engine/core/json.hpp"

#include <algorithm>
#include <cmath>

namespace engine {
using nlohmann::json;

std::optional<json> Json::parse(std::string_view text) {
    try {
        // With exceptions off, a syntax error comes back as a discarded value; the catch covers
        // other failures such as running out of memory.
        json value = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (value.is_discarded()) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

namespace {

// The deepest nesting of arrays and objects, brackets inside strings skipped.
int nesting_depth(std::string_view text) {
    // Counts brackets without validating them: {"a":[1]} gives 2, while {"a":"[["} gives 1.
    int depth = 0;
    int deepest = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Skips the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                in_string = false;
        } else if (c == '"') {
            in_string = true;
        } else if (c == '{' || c == '[') {
            deepest = std::max(deepest, ++depth);
        } else if (c == '}' || c == ']') {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

std::optional<json> Json::parse_bounded(std::string_view text, int max_depth) {
    // The scan is a plain loop and runs before the parser sees the text. A depth equal to
    // max_depth still passes.
    if (nesting_depth(text) > max_depth) return std::nullopt;
    return parse(text);
}

std::optional<json> Json::parse_object(std::string_view text) {
    auto value = parse(text);
    if (!value || !value->is_object()) return std::nullopt;
    return value;
}

std::string Json::write_tabbed(const json& value) {
    try {
        return value.dump(1, '\t', /*ensure_ascii=*/false, json::error_handler_t::replace);
    } catch (...) {
        return {};
    }
}

std::string Json::write_compact(const json& value) {
    try {
        return value.dump(-1, ' ', /*ensure_ascii=*/false, json::error_handler_t::replace);
    } catch (...) {
        return {};
    }
}

const json* Json::member(const json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    // Points into object, so it is valid only while that member exists.
    return it == object.end() ? nullptr : &*it;
}

int64_t Json::get_int(const json& object, std::string_view key, int64_t fallback) {
    const json* v = member(object, key);
    if (!v || !v->is_number()) return fallback;
    if (v->is_number_integer()) {
        // Unsigned values above INT64_MAX would wrap to negative numbers in the conversion, so
        // they saturate.
        if (v->is_number_unsigned() && v->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
            return INT64_MAX;
        return v->get<int64_t>();
    }
    double d = v->get<double>();
    if (std::isnan(d)) return fallback;
    // Clamp before converting: a cast of an out-of-range real is undefined.
    if (d >= 9223372036854775807.0) return INT64_MAX;
    // -2^63 is exact as a double, while the upper literal rounds to 2^63; everything strictly
    // between them fits in int64_t.
    if (d <= -9223372036854775808.0) return INT64_MIN;
    return static_cast<int64_t>(d);
}

double Json::get_real(const json& object, std::string_view key, double fallback) {
    const json* v = member(object, key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Json::get_bool(const json& object, std::string_view key, bool fallback) {
    const json* v = member(object, key);
    // Numbers are not taken as booleans: a stored 1 gives the fallback.
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Json::get_text(const json& object, std::string_view key, std::string_view fallback) {
    const json* v = member(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

}  // namespace engine
