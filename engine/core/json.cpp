#include "engine/core/json.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/math_util.hpp"

namespace engine {
using nlohmann::json;

std::optional<json> Json::parse(std::string_view text, int max_depth) {
    // The parser itself keeps its own stack; the callback sees how many
    // containers are open around each new one and refuses the text once that
    // passes the limit (what is refused is not built).
    bool too_deep = false;
    const json::parser_callback_t limit = [&](int open, json::parse_event_t event, json&) {
        if (too_deep) return false;
        if ((event == json::parse_event_t::object_start || event == json::parse_event_t::array_start) &&
            open >= max_depth)
            too_deep = true;
        return !too_deep;
    };
    try {
        json value = json::parse(text.begin(), text.end(), limit, /*allow_exceptions=*/false);
        if (too_deep || value.is_discarded()) return std::nullopt;
        return value;
    } catch (...) {
        return std::nullopt;
    }
}

int Json::depth(const json& value) {
    // Without recursion, so that it is safe on any value.
    int deepest = 0;
    std::vector<std::pair<const json*, int>> open{{&value, 1}};
    while (!open.empty()) {
        auto [v, level] = open.back();
        open.pop_back();
        if (!v->is_structured()) continue;
        deepest = std::max(deepest, level);
        for (const json& child : *v) open.emplace_back(&child, level + 1);
    }
    return deepest;
}

std::optional<json> Json::parse_object(std::string_view text, int max_depth) {
    auto value = parse(text, max_depth);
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
    return it == object.end() ? nullptr : &*it;
}

int64_t Json::as_int(const json& v, int64_t fallback) {
    if (!v.is_number()) return fallback;
    if (v.is_number_unsigned())
        return v.get<uint64_t>() > static_cast<uint64_t>(INT64_MAX) ? INT64_MAX : v.get<int64_t>();
    if (v.is_number_integer()) return v.get<int64_t>();
    return real_to_int(v.get<double>(), fallback);
}

int64_t Json::get_int(const json& object, std::string_view key, int64_t fallback) {
    const json* v = member(object, key);
    return v ? as_int(*v, fallback) : fallback;
}

double Json::get_real(const json& object, std::string_view key, double fallback) {
    const json* v = member(object, key);
    return v && v->is_number() ? v->get<double>() : fallback;
}

bool Json::get_bool(const json& object, std::string_view key, bool fallback) {
    const json* v = member(object, key);
    return v && v->is_boolean() ? v->get<bool>() : fallback;
}

std::string Json::get_text(const json& object, std::string_view key, std::string_view fallback) {
    const json* v = member(object, key);
    return v && v->is_string() ? v->get<std::string>() : std::string(fallback);
}

}  // namespace engine
