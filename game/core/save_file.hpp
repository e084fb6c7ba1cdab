#pragma once
// The signed save file: the record as tab-indented JSON (members sorted by
// key), then a line feed, "#sig:" and the lowercase hex HMAC-SHA256 of that
// JSON text, nothing after it. A file of older versions has the JSON only.
//
//   std::string text = SaveFile::to_text(record);
//   SaveRecord back = SaveFile::parse_save_text(text);   // back["_sig_state"] == "ok"
#include <string>
#include <string_view>

#include "game/core/save_record.hpp"

namespace lomavia {

struct SaveFile {
    SaveFile() = delete;

    static constexpr std::string_view SAVE_SIG_PREFIX = "\n#sig:";
    // The signing key comes from this installation file (section "save", key
    // "key", 64 lowercase hex digits), never read through a patch pack.
    static constexpr std::string_view KEY_RESOURCE = "config/save.cfg";
    static constexpr std::string_view SIG_STATE = "_sig_state";

    // The signing key's text, used as its UTF-8 bytes: the installation's
    // setting KEY_RESOURCE, never a constant of the code. Empty when the
    // setting is missing or malformed; then nothing can be signed and no
    // signature verifies. Never log or show it.
    static std::string save_key();
    // Empty without a key.
    static std::string save_hmac(std::string_view text);
    static std::string sign_save_text(std::string_view json_text);
    // The body of the file: the record, sorted by key, one tab per level.
    static std::string body_text(const SaveRecord& record);
    // Body plus signature.
    static std::string to_text(const SaveRecord& record);
    // The record with `_sig_state` "ok", "legacy" or "bad"; an empty record
    // when the body is not a JSON object.
    static SaveRecord parse_save_text(std::string_view text, bool signed_install = false);
};

}  // namespace lomavia
