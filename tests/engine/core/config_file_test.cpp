/*
 * Pins down how ConfigFile keeps typed values under section and key names, how it writes and
 * parses them as text, and how it treats bad input. Tests of the format work through parse() and
 * to_text(); those that need a disk go through UserFiles in a temporary folder. Sections and keys
 * keep the order in which they first appeared, and a failed parse or load leaves the object empty.
 */
#include "engine/core/config_file.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/user_files.hpp"
#include "tests/engine/core/temp_dir.hpp"

namespace {
using engine::ConfigFile;
using engine::ConfigType;

TEST(ConfigFile, TypedValuesSurviveARoundTripThroughTheFile) {
    engine::test::TempDir dir{"cfg"};
    engine::UserFiles files(dir.path());
    ConfigFile cfg;
    cfg.set_int("settings", "last_slot", 3);
    cfg.set_real("settings", "zoom", 3.0);
    cfg.set_real("settings", "master", 0.9);
    cfg.set_bool("settings", "fullscreen", false);
    // Quotes, a backslash, a newline, a tab and non-ASCII letters in one value: each must come
    // back unchanged from a format that has one entry per line.
    cfg.set_text("account", "username", "Trùm \"Cuối\"\\\n\ttab");
    cfg.set_int("settings", "display_v", 2);
    // The smallest 64-bit integer. It is written as a subtraction because 9223372036854775808 does
    // not fit a long long before the minus sign applies.
    cfg.set_int("keys", "attack", -9223372036854775807LL - 1);
    ASSERT_TRUE(cfg.save(files, "settings.cfg"));

    ConfigFile back;
    ASSERT_TRUE(back.load(files, "settings.cfg"));
    EXPECT_EQ(back.type("settings", "last_slot"), ConfigType::Int);
    EXPECT_EQ(back.type("settings", "zoom"), ConfigType::Real);  // 3.0 stays a real
    EXPECT_EQ(back.get_int("settings", "last_slot", 0), 3);
    EXPECT_EQ(back.get_real("settings", "zoom", 0), 3.0);
    // Compared exactly, so the written text needs enough digits to give back the same double.
    EXPECT_EQ(back.get_real("settings", "master", 0), 0.9);
    EXPECT_FALSE(back.get_bool("settings", "fullscreen", true));
    EXPECT_EQ(back.get_text("account", "username", ""), "Trùm \"Cuối\"\\\n\ttab");
    EXPECT_EQ(back.get_int("keys", "attack", 0), -9223372036854775807LL - 1);
    // "settings" was written to again after "account" was created; it neither moves nor appears
    // twice.
    EXPECT_EQ(back.sections(), (std::vector<std::string>{"settings", "account", "keys"}));
    EXPECT_EQ(back.keys("settings"),
              (std::vector<std::string>{"last_slot", "zoom", "master", "fullscreen", "display_v"}));
    // Loading and saving again would leave the file's text the same.
    EXPECT_EQ(back.to_text(), cfg.to_text());
}

TEST(ConfigFile, WrittenLayout) {
    ConfigFile cfg;
    cfg.set_int("settings", "last_slot", 1);
    cfg.set_real("settings", "music", 0.7);
    cfg.set_real("settings", "zoom", 3.0);
    // A real this large is written with an exponent and gets no ".0", unlike 3.0 above.
    cfg.set_real("settings", "big", 1e21);
    cfg.set_bool("settings", "fullscreen", true);
    cfg.set_text("patch", "file", "v4.pck");
    cfg.set_int("settings", "last_slot", 2);  // overwriting keeps the key's place
    // A blank line separates the sections, with none before the first.
    EXPECT_EQ(cfg.to_text(),
              "[settings]\nlast_slot = 2\nmusic = 0.7\nzoom = 3.0\nbig = 1e+21\nfullscreen = true\n"
              "\n[patch]\nfile = \"v4.pck\"\n");
}

TEST(ConfigFile, WrongTypeIsDetectableAndGivesTheDefault) {
    ConfigFile cfg;
    // The spelling alone decides the type: bare digits are an Int, a decimal point makes a Real, a
    // bare true is a Bool, and quotes make a Text even around a digit.
    ASSERT_TRUE(cfg.parse("[s]\nn = 3\nr = 3.0\nb = true\nt = \"3\"\n"));
    struct Case {
        const char* key;
        ConfigType type;
    };
    for (Case c : {Case{"n", ConfigType::Int}, Case{"r", ConfigType::Real}, Case{"b", ConfigType::Bool},
                   Case{"t", ConfigType::Text}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(cfg.type("s", c.key), c.type);
        // Every key goes through all four typed getters, and only the one matching its type
        // returns the stored value. Key "r" gives 3.0 as a real but -1 as an int, although 3.0 is
        // a whole number.
        EXPECT_EQ(cfg.get_int("s", c.key, -1), c.type == ConfigType::Int ? 3 : -1);
        EXPECT_EQ(cfg.get_real("s", c.key, -1), c.type == ConfigType::Real ? 3.0 : -1);
        EXPECT_EQ(cfg.get_bool("s", c.key, false), c.type == ConfigType::Bool);
        EXPECT_EQ(cfg.get_text("s", c.key, "-"), c.type == ConfigType::Text ? "3" : "-");
    }
    // get_number() is looser than get_real(): it accepts the Int 3 as 3.0. It still does not
    // convert the text "3", so the default 7 comes back.
    EXPECT_EQ(cfg.get_number("s", "n", 0), 3.0);
    EXPECT_EQ(cfg.get_number("s", "t", 7), 7.0);
    // An absent key has no type at all, and a missing section gives the default just as a missing
    // key does.
    EXPECT_FALSE(cfg.type("s", "missing").has_value());
    EXPECT_EQ(cfg.get_int("other", "n", 5), 5);
}

TEST(ConfigFile, ParsesCommentsSpacingAndSpecialReals) {
    ConfigFile cfg;
    // Mixes both line endings, both comment signs, blank lines, and spaces around the section
    // name, keys and values.
    ASSERT_TRUE(
        cfg.parse("; comment\r\n# another\n\n  [ keys ]  \r\nmove_up=26\n  a = -1.5e-3 \n"
                  "b = +4\nc = -inf\nd = nan\ne = \"\\u00e9\"\nmove_up = 4\n"));
    // `move_up` appears twice in the text. It keeps the place of its first entry and takes the
    // value of its second, 4 instead of 26.
    EXPECT_EQ(cfg.keys("keys"), (std::vector<std::string>{"move_up", "a", "b", "c", "d", "e"}));
    EXPECT_EQ(cfg.get_int("keys", "move_up", 0), 4);  // the last entry wins
    EXPECT_EQ(cfg.get_real("keys", "a", 0), -1.5e-3);
    EXPECT_EQ(cfg.get_int("keys", "b", 0), 4);
    EXPECT_EQ(cfg.get_real("keys", "c", 0), -HUGE_VAL);
    // NaN is unequal even to itself, so an equality check could not pass here.
    EXPECT_TRUE(std::isnan(cfg.get_real("keys", "d", 0)));
    EXPECT_EQ(cfg.get_text("keys", "e", ""), "é");
}

TEST(ConfigFile, MalformedOrMissingFileFailsAndLeavesItEmpty) {
    struct Case {
        const char* text;
        int line;
    };
    const Case cases[] = {
        {"key = 1\n", 1},                          // a key before any section
        {"[s]\nkey\n", 2},                         // no '='
        {"[s]\nkey = \n", 2},                      // no value
        {"[s]\nkey = \"open\n", 2},                // unterminated text
        {"[s]\nkey = \"a\"b\"\n", 2},              // stray quote
        {"[s]\nkey = \"bad \\q\"\n", 2},           // unknown escape
        {"[s]\nkey = \"\\u12\"\n", 2},             // short \u escape
        {"[s]\nkey = yes\n", 2},                   // bare word
        {"[s]\nkey = 99999999999999999999\n", 2},  // integer out of range
        {"[s]\nkey = 1.2.3\n", 2},
        {"[s\nkey = 1\n", 1},
        {"[]\n", 1},
        {"[s]\nbad key = 1\n", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        ConfigFile cfg;
        // Filled beforehand, so the check below tells an object that was cleared from one that was
        // never filled.
        cfg.set_int("old", "x", 1);
        EXPECT_FALSE(cfg.parse(c.text));
        // Lines count from 1 and the number names the faulty line: for a bad key right under "[s]"
        // it is 2.
        EXPECT_EQ(cfg.error_line(), c.line);
        EXPECT_TRUE(cfg.sections().empty());
    }
    engine::test::TempDir dir{"cfg"};
    engine::UserFiles files(dir.path());
    ConfigFile cfg;
    cfg.set_int("old", "x", 1);
    // A missing file clears old entries too, so a caller that wants to keep its values must not
    // load into the same object.
    EXPECT_FALSE(cfg.load(files, "nothing.cfg"));
    EXPECT_FALSE(cfg.has_section("old"));
}

TEST(ConfigFile, EraseKeysAndSections) {
    ConfigFile cfg;
    ASSERT_TRUE(cfg.parse("[settings]\na = 1\nb = 2\n[keys]\nattack = 7\n"));
    // The result tells whether something was removed, so a second erase of the same name returns
    // false.
    EXPECT_TRUE(cfg.erase_key("settings", "a"));
    EXPECT_FALSE(cfg.erase_key("settings", "a"));
    EXPECT_TRUE(cfg.erase_section("keys"));
    EXPECT_FALSE(cfg.has_section("keys"));
    EXPECT_FALSE(cfg.erase_section("keys"));
    cfg.set_int("keys", "attack", 9);  // a re-created section goes to the end
    EXPECT_EQ(cfg.to_text(), "[settings]\nb = 2\n\n[keys]\nattack = 9\n");
}

// A settings file of 50,000 junk keys took seconds to read on every start.
// Keys are found by name now; this checks that many keys still come out right.
TEST(ConfigFile, ManyKeysKeepTheirValuesAndTheFilesOrder) {
    // Junk keys and settings lines together make exactly MAX_ENTRIES entry lines, the most this
    // parse has to accept.
    const int count = static_cast<int>(ConfigFile::MAX_ENTRIES) - 3;  // with the three settings lines
    std::string text = "[settings]\nmaster = 0.5\n[junk]\n";
    // Written in falling order, so keys that came back sorted by name or number would fail the
    // order checks below.
    for (int i = count - 1; i >= 0; --i) text += "k" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    text += "[settings]\nmusic = 0.25\nmaster = 0.75\n";  // a section named again takes the keys after it
    ConfigFile cfg;
    ASSERT_TRUE(cfg.parse(text));
    EXPECT_EQ(cfg.sections(), (std::vector<std::string>{"settings", "junk"}));
    EXPECT_EQ(cfg.keys("settings"), (std::vector<std::string>{"master", "music"}));
    EXPECT_EQ(cfg.get_real("settings", "master", 0), 0.75);
    // "music" follows the second [settings] header and must not end up in the section that came
    // just before it.
    EXPECT_FALSE(cfg.has("junk", "music"));
    const std::vector<std::string> keys = cfg.keys("junk");
    ASSERT_EQ(keys.size(), static_cast<size_t>(count));
    EXPECT_EQ(keys.front(), "k" + std::to_string(count - 1));
    EXPECT_EQ(keys.back(), "k0");
    // Steps of 97 sample keys across the whole section without looking up every one.
    for (int i = 0; i < count; i += 97) EXPECT_EQ(cfg.get_int("junk", "k" + std::to_string(i), -1), i);

    // Erasing keeps every other key findable and in order.
    ASSERT_TRUE(cfg.erase_key("junk", "k" + std::to_string(count - 1)));
    // The erased key was the first of its section, so all the others move up one place; the last
    // one, k0, must still be found by name.
    EXPECT_EQ(cfg.get_int("junk", "k0", -1), 0);
    EXPECT_EQ(cfg.keys("junk").front(), "k" + std::to_string(count - 2));
    // "settings" stood before "junk", so erasing it changes the place of the section that stays.
    // Created again below, it goes behind "junk".
    ASSERT_TRUE(cfg.erase_section("settings"));
    EXPECT_EQ(cfg.get_int("junk", "k5", -1), 5);
    cfg.set_int("settings", "last_slot", 2);
    EXPECT_EQ(cfg.sections(), (std::vector<std::string>{"junk", "settings"}));
    EXPECT_EQ(cfg.get_int("settings", "last_slot", 0), 2);
}

TEST(ConfigFile, AFileBeyondItsLimitsReadsAsMalformed) {
    std::string keys = "[s]\n";
    // The `<=` makes one entry more than the limit, and the next loop does the same for sections.
    for (size_t i = 0; i <= ConfigFile::MAX_ENTRIES; ++i) keys += "k" + std::to_string(i) + " = 1\n";
    std::string sections;
    for (size_t i = 0; i <= ConfigFile::MAX_SECTIONS; ++i) sections += "[s" + std::to_string(i) + "]\n";
    // The value alone fills MAX_TEXT_BYTES, so the header, key and quotes push the text over the
    // limit.
    std::string huge = "[s]\nk = \"" + std::string(ConfigFile::MAX_TEXT_BYTES, 'x') + "\"\n";
    for (const std::string* text : {&keys, &sections, &huge}) {
        ConfigFile cfg;
        EXPECT_FALSE(cfg.parse(*text));
        EXPECT_TRUE(cfg.sections().empty());
        // Going over a limit also reports a line, as a syntax error does.
        EXPECT_GT(cfg.error_line(), 0);
    }
    // A huge file on disk is not even read.
    engine::test::TempDir dir{"cfg"};
    engine::UserFiles files(dir.path());
    ASSERT_TRUE(files.write_text("settings.cfg", huge));
    ConfigFile cfg;
    EXPECT_FALSE(cfg.load(files, "settings.cfg"));
    EXPECT_TRUE(cfg.sections().empty());
}

}  // namespace
