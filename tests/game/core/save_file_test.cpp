// The signed save file: its exact bytes, and how a read judges it.
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <cstdio>
#include <string>

#include "engine/core/resources.hpp"
#include "game/core/game.hpp"
#include "game/core/save_file.hpp"
#include "game/core/save_slots.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "tests/support/test_resources.hpp"

namespace lomavia {
namespace {

// The HMAC computed straight through OpenSSL, not through the game's code.
std::string openssl_hmac(const std::string& key, const std::string& text) {
    // Sized for the largest digest OpenSSL knows; `len` receives the real length, 32 bytes for
    // SHA-256, and the loop below must stop there. The result is 64 hex digits.
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), out, &len);
    std::string hex;
    char buf[3];
    for (unsigned int i = 0; i < len; ++i) {
        // Lower case matters, since a signature in upper case is judged bad. The bytes are
        // unsigned, so a value such as 0xff prints as two digits and fits `buf` with its
        // terminator.
        std::snprintf(buf, sizeof buf, "%02x", out[i]);
        hex += buf;
    }
    return hex;
}

// Gathers the values a writer can easily get wrong: a real with a whole value that must keep its
// ".0", an empty object beside an empty array, and nested containers. `sig_v` marks the record as
// one written with a signature; a test that needs an older file erases it.
SaveRecord sample_record() {
    SaveRecord r = SaveRecord::object();
    r["version"] = 2;  // set out of key order on purpose
    r["hero_name"] = "Lan Anh";
    r["gold"] = 1200;
    r["zoom"] = 3.0;
    // The outer list becomes an object because each element is a pair that starts with a string.
    // The list of two plain strings inside it stays an array.
    r["progress"] = {{"visited", {"village", "forest"}}, {"stats", SaveRecord::object()}};
    r["mounts"] = SaveRecord::array();
    r["ảnh"] = true;  // a key beyond ASCII sorts after every ASCII key
    r["sig_v"] = 1;
    return r;
}

TEST(SaveFile, WritesSortedTabbedJsonThenMarkerAndHmacAndNothingElse) {
    const std::string body =
        "{\n"
        "\t\"gold\": 1200,\n"
        "\t\"hero_name\": \"Lan Anh\",\n"
        "\t\"mounts\": [],\n"
        "\t\"progress\": {\n"
        "\t\t\"stats\": {},\n"
        "\t\t\"visited\": [\n"
        "\t\t\t\"village\",\n"
        "\t\t\t\"forest\"\n"
        "\t\t]\n"
        "\t},\n"
        "\t\"sig_v\": 1,\n"
        "\t\"version\": 2,\n"
        "\t\"zoom\": 3.0,\n"
        "\t\"ảnh\": true\n"
        "}";
    const std::string key = SaveFile::save_key();
    // An assertion, not an expectation: with no valid key the comparisons below would say nothing
    // about signing.
    ASSERT_EQ(key.size(), 64u);
    // The signature covers the body alone, without the line feed and the marker that follow it,
    // and no line break ends the file.
    EXPECT_EQ(SaveFile::to_text(sample_record()), body + "\n#sig:" + openssl_hmac(key, body));
    EXPECT_EQ(Game::save_hmac(body), openssl_hmac(key, body));
}

TEST(SaveFile, RoundTripKeepsEveryValueAndReadsOk) {
    const SaveRecord written = sample_record();
    SaveRecord back = SaveFile::parse_save_text(SaveFile::to_text(written), true);
    EXPECT_EQ(back[std::string(SaveFile::SIG_STATE)], "ok");
    // Parsing adds the verdict to the record as one more key, which has to go before the record
    // can equal what was written.
    back.erase(std::string(SaveFile::SIG_STATE));
    // As nlohmann::json both sides hold their keys sorted, so the order in which they were set
    // doesn't count.
    EXPECT_EQ(nlohmann::json(back), nlohmann::json(written));
    // JSON equality treats 3.0 and 3 as the same number, so the comparison above would miss a real
    // that came back as an integer. The kinds are checked separately.
    EXPECT_TRUE(back["zoom"].is_number_float());
    EXPECT_TRUE(back["gold"].is_number_integer());
}

TEST(SaveFile, JudgesSignaturesOkLegacyOrBad) {
    const std::string key = SaveFile::save_key();
    SaveRecord unsigned_record = sample_record();
    // Without `sig_v` the body looks like one written before saves were signed. With it, a missing
    // signature means that it was removed.
    unsigned_record.erase("sig_v");
    const std::string old_body = SaveFile::body_text(unsigned_record);
    const std::string body = SaveFile::body_text(sample_record());
    const std::string sig = openssl_hmac(key, body);
    std::string upper = sig;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::string edited = body;
    // The edit keeps the length and leaves valid JSON, so nothing but the signature can give it
    // away.
    edited.replace(edited.find("1200"), 4, "9999");

    struct Case {
        const char* what;
        std::string text;
        bool signed_install;
        const char* state;  // "" for an empty record
    };
    // The install flag changes the verdict in one situation: a body without `sig_v` and without a
    // signature is "legacy" on an unsigned installation and "bad" on a signed one. A marker with
    // nothing after it counts as no signature. The "[1, 2]" row is signed correctly and still
    // yields an empty record, because a save has to be an object.
    const Case cases[] = {
        {"as written", body + "\n#sig:" + sig, false, "ok"},
        {"as written, signed install", body + "\n#sig:" + sig, true, "ok"},
        {"line break and blanks after the signature", body + "\n#sig:" + sig + "\n  \t", true, "ok"},
        {"signature in upper case", body + "\n#sig:" + upper, false, "bad"},
        {"body edited", edited + "\n#sig:" + sig, false, "bad"},
        {"signature of another key", body + "\n#sig:" + openssl_hmac(std::string(64, 'a'), body), false,
         "bad"},
        {"older unsigned file", old_body, false, "legacy"},
        {"older unsigned file, signed install", old_body, true, "bad"},
        {"marker with nothing after it", old_body + "\n#sig:", false, "legacy"},
        {"marker with nothing after it, signed install", old_body + "\n#sig:", true, "bad"},
        {"signature stripped from a signed file", body, false, "bad"},
        {"text that is not JSON", "not a save", false, ""},
        {"JSON that is not an object", "[1, 2]\n#sig:" + openssl_hmac(key, "[1, 2]"), false, ""},
        {"truncated file", body.substr(0, body.size() / 2), false, ""},
        {"empty file", "", false, ""},
    };
    for (const Case& c : cases) {
        const SaveRecord r = Game::parse_save_text(c.text, c.signed_install);
        if (std::string(c.state).empty()) {
            EXPECT_TRUE(r.empty()) << c.what;
        } else {
            EXPECT_EQ(r.value(std::string(SaveFile::SIG_STATE), ""), c.state) << c.what;
            // A bad verdict labels the record but doesn't discard its values: the edited file
            // still reads as 9999 gold. Callers have to look at the state themselves.
            EXPECT_EQ(r.value("gold", 0), c.text.find("9999") != std::string::npos ? 9999 : 1200) << c.what;
        }
    }
}

TEST(SaveFile, LastMarkerSeparatesBodyFromSignature) {
    // A line feed inside a text is escaped, so "\n#sig:" can only be the separator.
    SaveRecord r = SaveRecord::object();
    r["hero_name"] = "a\n#sig:b";
    const std::string text = SaveFile::to_text(r);
    EXPECT_EQ(SaveFile::parse_save_text(text)["_sig_state"], "ok");
    EXPECT_EQ(SaveFile::parse_save_text(text)["hero_name"], "a\n#sig:b");
}

TEST(SaveFile, ShippedKeyIsTheOneEverySaveWasSignedWith) {
    // Changing the setting would make every existing save read as tampered.
    EXPECT_EQ(SaveFile::save_hmac("x"), "4168dddf78ad61a24db3c463cd103dfed0d92e1b688ba3ba70904d68bf22c9c9");
}

TEST(SaveFile, SigningKeyComesFromTheSettingOnlyWhenItIsValid) {
    const test::TestResourcesGuard restore;  // later tests sign with the installation's key
    engine::test::TempDir res("save-key");
    const std::string other(64, '7');
    struct Case {
        const char* file;
        std::string expected;
    };
    // The key has to be 64 lower-case hex digits. The refused rows are too short, end in a stray
    // "x", or contain capitals; none is trimmed or converted to fit.
    const Case cases[] = {
        {"[save]\nkey = \"7777777777777777777777777777777777777777777777777777777777777777\"\n", other},
        {"[save]\nkey = \"7777\"\n", ""},
        {"[save]\nkey = \"7777777777777777777777777777777777777777777777777777777777777777x\"\n", ""},
        {"[save]\nkey = \"77777777777777777777777777777777777777777777777777777777777777AB\"\n", ""},
        {"not a config file", ""},
    };
    for (const Case& c : cases) {
        test::write_file(res.path() / SaveFile::KEY_RESOURCE, c.file);
        ASSERT_TRUE(engine::Resources::init(res.path().string()));
        EXPECT_EQ(SaveFile::save_key(), c.expected) << c.file;
        // Without a valid key the result is an empty text, not an HMAC made with an empty key, so
        // it can't be mistaken for a signature.
        EXPECT_EQ(SaveFile::save_hmac("x"), c.expected.empty() ? "" : openssl_hmac(c.expected, "x"))
            << c.file;
        // Closes this case's resources before the next init. Since the refused rows follow the
        // valid one and expect "", the test also shows that a key is not remembered once its
        // resources are gone.
        engine::Resources::shutdown();
    }
    EXPECT_EQ(SaveFile::save_key(), "");
}

TEST(SaveFile, WithoutAKeyNothingIsWrittenAndNoSignatureHolds) {
    const test::TestResourcesGuard restore;
    engine::Resources::shutdown();
    const std::string body = SaveFile::body_text(sample_record());
    // Signed with an empty key, as a forger would sign when none is set.
    const SaveRecord forged = SaveFile::parse_save_text(body + "\n#sig:" + openssl_hmac("", body), true);
    // The text after the marker is a correct HMAC for the empty key, so a check that simply
    // computed and compared would accept it. A missing key has to fail any signature.
    EXPECT_EQ(forged[std::string(SaveFile::SIG_STATE)], "bad");
    engine::test::TempDir data("save-no-key");
    engine::UserFiles files(data.path());
    SaveSlots slots(files);
    // The write is refused as a whole. Leaving the record unsigned on disk would be worse than no
    // file, because with `sig_v` in it, it would later read as "bad".
    EXPECT_FALSE(slots.write(slots.write_path(), sample_record()));
    EXPECT_FALSE(slots.has_save());
}

}  // namespace
}  // namespace lomavia
