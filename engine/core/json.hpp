#pragma once
// JSON at the file and network edges (nlohmann-json), without exceptions.
//
//   auto record = engine::Json::parse_object(text);   // nullopt: malformed or not an object
//   int64_t level = engine::Json::get_int(*record, "level", 1);
//   std::string body = engine::Json::write_tabbed(*record);   // the save file's layout
//
// write_tabbed lays a value out with one tab per nesting level, each member
// on its own line as "key": value, members in key order, "{}" and "[]" for
// empty containers and no final line break. Whole numbers are written as
// digits; reals in their shortest exact form and always with a decimal point
// or an exponent (3.0, 0.1, 1e+21), so a real never reads back as a whole
// number; a real that is not finite becomes null. Invalid UTF-8 in texts and
// keys is replaced by U+FFFD.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

struct Json {
    Json() = delete;

    // Any JSON value; nullopt when the text is not one complete JSON text.
    static std::optional<nlohmann::json> parse(std::string_view text);
    // As parse, but nullopt when arrays and objects nest deeper than
    // max_depth (an answer from the network cannot make the parser recurse
    // without bound).
    static std::optional<nlohmann::json> parse_bounded(std::string_view text, int max_depth);
    // Only a JSON object; nullopt for anything else.
    static std::optional<nlohmann::json> parse_object(std::string_view text);

    static std::string write_tabbed(const nlohmann::json& value);
    // One line, no spaces: {"a":1,"b":[true]}.
    static std::string write_compact(const nlohmann::json& value);

    // Reads of an object member with a fallback for a missing member, a
    // member of another type, or a value that is not an object. get_int takes
    // reals too, truncated toward zero (saved numbers may come back as reals).
    static int64_t get_int(const nlohmann::json& object, std::string_view key, int64_t fallback);
    static double get_real(const nlohmann::json& object, std::string_view key, double fallback);
    static bool get_bool(const nlohmann::json& object, std::string_view key, bool fallback);
    static std::string get_text(const nlohmann::json& object, std::string_view key,
                                std::string_view fallback);
    // The member itself, or nullptr.
    static const nlohmann::json* member(const nlohmann::json& object, std::string_view key);
};

}  // namespace engine
