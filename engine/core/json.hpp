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

    // How deeply arrays and objects may nest in a text read from outside. The
    // library copies, compares and writes values recursively, so a file of a
    // hundred thousand nested brackets would overflow the stack later on; no
    // record of ours comes near this.
    static constexpr int MAX_DEPTH = 64;

    // Any JSON value; nullopt when the text is not one complete JSON text or
    // nests deeper than `max_depth` (the top-level value is depth 1).
    static std::optional<nlohmann::json> parse(std::string_view text, int max_depth = MAX_DEPTH);
    // Only a JSON object; nullopt for anything else.
    static std::optional<nlohmann::json> parse_object(std::string_view text, int max_depth = MAX_DEPTH);
    // The nesting depth of a value: 0 for a scalar, 1 for a flat array or object.
    static int depth(const nlohmann::json& value);

    static std::string write_tabbed(const nlohmann::json& value);
    // One line, no spaces: {"a":1,"b":[true]}.
    static std::string write_compact(const nlohmann::json& value);

    // Reads of an object member with a fallback for a missing member, a
    // member of another type, or a value that is not an object. get_int takes
    // reals too, through engine::real_to_int (saved numbers may come back as
    // reals): cut toward zero and clamped to the 64-bit range.
    static int64_t get_int(const nlohmann::json& object, std::string_view key, int64_t fallback);
    // The same for a value itself (a list entry): `fallback` when it is no number.
    static int64_t as_int(const nlohmann::json& value, int64_t fallback);
    static double get_real(const nlohmann::json& object, std::string_view key, double fallback);
    static bool get_bool(const nlohmann::json& object, std::string_view key, bool fallback);
    static std::string get_text(const nlohmann::json& object, std::string_view key,
                                std::string_view fallback);
    // The member itself, or nullptr.
    static const nlohmann::json* member(const nlohmann::json& object, std::string_view key);
};

}  // namespace engine
