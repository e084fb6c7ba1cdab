/*
 * Pins down how the Json wrapper writes, parses and reads values. Writing is compared byte for
 * byte and the results are fed back to the parser, so the two sides must agree on number types and
 * on UTF-8. Parsing reports bad text through an empty result, with a nesting limit that protects
 * code working through the value recursively. The typed getters then read a parsed record and give
 * the caller's fallback where a value does not fit.
 */
#include "engine/core/json.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {
using engine::Json;
using nlohmann::json;

TEST(Json, TabbedWriterExactBytes) {
    json record = json::object();
    record["sig_v"] = 1;
    record["saved_at"] = 1767225909.25;
    record["zoom"] = 3.0;
    record["map"] = "village";
    record["gold"] = -12;
    // Each inner pair starts with a string, so nlohmann json builds an object from the braces. The
    // plain number list under "loadouts" becomes an array.
    record["inventory"] = {{"bag", json::array()}, {"equipped", json::object()}};
    record["loadouts"] = {{"warrior", {0, 1, -1}}};
    record["mounts"] = json::array({"ngua", json::object({{"b", true}, {"a", nullptr}})});
    record["Apple"] = 0.1;  // upper case sorts before lower case
    record["hero_name"] = "Trùm \"Cuối\"\n\\\t\x01";
    const std::string expected =
        "{\n"
        "\t\"Apple\": 0.1,\n"
        "\t\"gold\": -12,\n"
        "\t\"hero_name\": \"Trùm \\\"Cuối\\\"\\n\\\\\\t\\u0001\",\n"
        "\t\"inventory\": {\n"
        "\t\t\"bag\": [],\n"
        "\t\t\"equipped\": {}\n"
        "\t},\n"
        "\t\"loadouts\": {\n"
        "\t\t\"warrior\": [\n"
        "\t\t\t0,\n"
        "\t\t\t1,\n"
        "\t\t\t-1\n"
        "\t\t]\n"
        "\t},\n"
        "\t\"map\": \"village\",\n"
        "\t\"mounts\": [\n"
        "\t\t\"ngua\",\n"
        "\t\t{\n"
        "\t\t\t\"a\": null,\n"
        "\t\t\t\"b\": true\n"
        "\t\t}\n"
        "\t],\n"
        "\t\"saved_at\": 1767225909.25,\n"
        "\t\"sig_v\": 1,\n"
        "\t\"zoom\": 3.0\n"
        "}";
    EXPECT_EQ(Json::write_tabbed(record), expected);
    EXPECT_EQ(Json::write_tabbed(json::object()), "{}");
    EXPECT_EQ(Json::write_tabbed(json::array()), "[]");
}

TEST(Json, NumbersKeepWholeAndRealApart) {
    struct Case {
        json value;
        const char* text;
    };
    // A real always shows a point or an exponent, which is what lets 3 and 3.0 come back as
    // different types. NaN and infinity have no JSON form and are written as null.
    const Case cases[] = {
        {json(3), "3"},
        {json(3.0), "3.0"},
        {json(-0.5), "-0.5"},
        {json(0.9), "0.9"},
        {json(1e21), "1e+21"},
        {json(1e-7), "1e-07"},
        {json(1e15), "1e+15"},
        {json(250000.0), "250000.0"},
        {json(0.30000000000000004), "0.30000000000000004"},
        {json(INT64_MIN), "-9223372036854775808"},
        {json(NAN), "null"},
        {json(INFINITY), "null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Json::write_tabbed(c.value), c.text);
        // NaN and infinity still count as numbers in memory, so is_number alone would not skip
        // them. Their text, null, cannot be read back as a double.
        if (c.value.is_number() && std::isfinite(c.value.get<double>())) {
            auto back = Json::parse(c.text);
            ASSERT_TRUE(back);
            EXPECT_EQ(back->is_number_float(), c.value.is_number_float());
            EXPECT_EQ(back->get<double>(), c.value.get<double>());  // exact round trip
        }
    }
}

TEST(Json, InvalidUtf8IsReplacedInTextsAndKeys) {
    // 0xff can never occur in UTF-8. 0xc3 wants a second byte, but "(" follows, so only 0xc3 is
    // replaced and the bracket is kept. 0xe1 0xbb is a three-byte letter cut short and becomes one
    // replacement mark, not two.
    json record = {{"name\xff", "a\xc3(b\xe1\xbb"}};
    EXPECT_EQ(Json::write_compact(record), "{\"name\xef\xbf\xbd\":\"a\xef\xbf\xbd(b\xef\xbf\xbd\"}");
    EXPECT_TRUE(Json::parse(Json::write_tabbed(record)).has_value());
}

TEST(Json, ParseNeverThrows) {
    EXPECT_TRUE(Json::parse_object("{\"a\": [1, 2.5]}").has_value());
    EXPECT_TRUE(Json::parse("[1]").has_value());
    EXPECT_TRUE(Json::parse("\"x\"").has_value());
    for (std::string_view bad : {"", "{", "{\"a\": }", "{} extra", "nul", "{\"a\":\"\xff\"}", "[1,]"}) {
        SCOPED_TRACE(std::string(bad));
        EXPECT_FALSE(Json::parse(bad).has_value());
        EXPECT_FALSE(Json::parse_object(bad).has_value());
    }
    // Well-formed JSON whose top level is not an object: parse accepts it and parse_object refuses
    // it.
    for (std::string_view not_object : {"[]", "3", "\"text\"", "null", "true"}) {
        SCOPED_TRACE(std::string(not_object));
        EXPECT_TRUE(Json::parse(not_object).has_value());
        EXPECT_FALSE(Json::parse_object(not_object).has_value());
    }
    std::string deep(100000, '[');
    EXPECT_FALSE(Json::parse(deep).has_value());
}

// The innermost pair is empty but still counts as a level: depth 2 gives "[[]]".
std::string nested_arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}
// The number in the middle adds no level, so depth 2 gives {"a":{"a":1}} and matches nested_arrays
// in depth.
std::string nested_objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    text += "1";
    text += std::string(static_cast<size_t>(depth), '}');
    return text;
}

// A save whose hero_name was 100,000 brackets deep overflowed the stack when
// the parsed record was copied; past the limit a text reads as malformed.
TEST(Json, NestingPastTheLimitIsRefusedWhateverItsShape) {
    const std::string arrays = "{\"hero_name\": " + nested_arrays(100000) + "}";
    EXPECT_FALSE(Json::parse_object(arrays).has_value());
    EXPECT_FALSE(Json::parse(nested_objects(100000)).has_value());
    EXPECT_FALSE(Json::parse("[" + nested_objects(100000) + "]").has_value());

    // Up to the limit a text is taken, and the value is as deep as its text.
    for (auto make : {nested_arrays, nested_objects}) {
        auto at_limit = Json::parse(make(Json::MAX_DEPTH));
        ASSERT_TRUE(at_limit.has_value());
        EXPECT_EQ(Json::depth(*at_limit), Json::MAX_DEPTH);
        EXPECT_FALSE(Json::parse(make(Json::MAX_DEPTH + 1)).has_value());
    }
    // The limit can be passed in. "[[1]]" has two levels, so 2 takes it and 1 refuses it.
    EXPECT_TRUE(Json::parse("[[1]]", 2).has_value());
    EXPECT_FALSE(Json::parse("[[1]]", 1).has_value());
    EXPECT_FALSE(Json::parse_object("{\"a\": {}}", 1).has_value());
    EXPECT_EQ(Json::depth(json(3)), 0);
    // The longest path counts: outer object, array, inner object, empty array, which makes 4. The
    // shorter branch "c" does not matter.
    EXPECT_EQ(Json::depth(json::parse(R"({"a": [1, {"b": []}], "c": {}})")), 4);
}

TEST(Json, TypedReadsFallBack) {
    auto record = Json::parse_object(
        R"({"level": 12.9, "gold": -3, "big": 1e300, "name": "An", "on": true, "hp": 5, "neg": -7.8})");
    ASSERT_TRUE(record);
    EXPECT_EQ(Json::get_int(*record, "level", 1), 12);  // a real is truncated
    EXPECT_EQ(Json::get_int(*record, "neg", 1), -7);
    EXPECT_EQ(Json::get_int(*record, "gold", 1), -3);
    // A real beyond the range is clamped to the end of int64, not replaced by the fallback. Only a
    // value of the wrong type or a missing one gives the fallback.
    EXPECT_EQ(Json::get_int(*record, "big", 1), INT64_MAX);
    EXPECT_EQ(Json::get_int(*record, "name", 1), 1);
    EXPECT_EQ(Json::get_real(*record, "hp", 0), 5.0);
    // A boolean is not taken as a number, just as the text "7" below is not.
    EXPECT_EQ(Json::get_real(*record, "on", 2.5), 2.5);
    EXPECT_EQ(Json::get_text(*record, "name", ""), "An");
    EXPECT_EQ(Json::get_text(*record, "hp", "-"), "-");
    EXPECT_TRUE(Json::get_bool(*record, "on", false));
    EXPECT_FALSE(Json::get_bool(*record, "missing", false));
    // A record that is not an object acts as if the key were missing.
    EXPECT_EQ(Json::get_int(json::array({1}), "level", 4), 4);
    EXPECT_EQ(Json::as_int(json(18446744073709551615u), 0), INT64_MAX);
    EXPECT_EQ(Json::as_int(json(-2.5), 0), -2);
    EXPECT_EQ(Json::as_int(json("7"), 9), 9);
    EXPECT_EQ(Json::member(*record, "missing"), nullptr);
}

}  // namespace
