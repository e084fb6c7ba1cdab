/*
 * Turns a save record into signed text and back. Writing lays out the JSON body, computes its HMAC
 * and appends it. Reading splits the text at the signature marker, computes the HMAC again over
 * the body exactly as found, and notes the verdict in the record. Both ways look the key up anew
 * through the same method, so no state is kept between calls.
 */
#include "game/core/save_file.hpp"

#include <algorithm>

#include "engine/core/config_file.hpp"
#include "engine/core/crypto.hpp"
#include "engine/core/json.hpp"
#include "engine/core/resources.hpp"

namespace lomavia {
namespace {

bool is_lower_hex_key(std::string_view text) {
    return text.size() == 64 && std::all_of(text.begin(), text.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

std::string_view trim(std::string_view s) {
    const char* ws = " \t\r\n\f\v";
    const size_t first = s.find_first_not_of(ws);
    if (first == std::string_view::npos) return {};
    const size_t last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

}  // namespace

std::string SaveFile::save_key() {
    // From the installation itself: a patch pack must not bring its own key.
    if (auto text = engine::Resources::read_installed_text(KEY_RESOURCE)) {
        engine::ConfigFile file;
        if (file.parse(*text)) {
            std::string key = file.get_text("save", "key", "");
            if (is_lower_hex_key(key)) return key;
        }
    }
    return {};
}

std::string SaveFile::save_hmac(std::string_view text) {
    const std::string key = save_key();
    // An empty result never equals the non-empty signature that parse_save_text compares it with,
    // so a signed file reads as "bad" without a key.
    if (key.empty()) return {};
    return engine::Crypto::hmac_sha256_hex(key, text);
}

std::string SaveFile::sign_save_text(std::string_view json_text) {
    std::string out(json_text);
    out += SAVE_SIG_PREFIX;
    out += save_hmac(json_text);
    return out;
}

std::string SaveFile::body_text(const SaveRecord& record) {
    // nlohmann::json keeps its members in a map sorted by key bytes.
    return engine::Json::write_tabbed(nlohmann::json(record));
}

std::string SaveFile::to_text(const SaveRecord& record) {
    return sign_save_text(body_text(record));
}

SaveRecord SaveFile::parse_save_text(std::string_view text, bool signed_install) {
    std::string_view body = text;
    std::string_view signature;
    const size_t marker = text.rfind(SAVE_SIG_PREFIX);
    if (marker != std::string_view::npos) {
        body = text.substr(0, marker);
        // White space around the digits is dropped, so a line feed added at the end of the file
        // does not spoil the signature.
        signature = trim(text.substr(marker + SAVE_SIG_PREFIX.size()));
    }
    auto parsed = engine::Json::parse_object(body);
    if (!parsed) return SaveRecord::object();
    SaveRecord record(*parsed);
    // A record with "sig_v" was signed once, so it stays "bad" when its signature is gone.
    const char* state = "bad";
    if (!signature.empty()) {
        if (signature == save_hmac(body)) state = "ok";
    } else if (!record.contains("sig_v") && !signed_install) {
        state = "legacy";
    }
    // Set last, to replace a member of this name that came from the file.
    record[std::string(SIG_STATE)] = state;
    return record;
}

}  // namespace lomavia
