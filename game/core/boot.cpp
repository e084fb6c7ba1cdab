/*
 * Carries a patch from one run to the next through a small state file: install() writes the
 * record, and a later mount() reads it back and trusts none of it until checked. mount() tests the
 * version numbers first, then the file name, then the digest and signature through verify_pack(),
 * so the costly hashing comes last. A record that fails a check is dropped by clear(), after which
 * the game runs on its own resources. What is mounted is kept in two static fields, which
 * unmount() resets.
 */
#include "game/core/boot.hpp"

#include <cstdint>

#include "engine/core/config_file.hpp"
#include "engine/core/crypto.hpp"
#include "engine/core/resources.hpp"
#include "engine/core/user_files.hpp"

#ifndef LOMAVIA_BASE_VERSION
// A build that defines no version counts as 0, so a pack with code 1 or higher is newer than it.
#define LOMAVIA_BASE_VERSION 0
#endif

namespace lomavia {
namespace {

std::string patch_rel(std::string_view file) {
    return std::string(Boot::PATCH_DIR) + std::string(file);
}

bool ends_with(std::string_view text, std::string_view suffix) {
    // The size test comes first because the subtraction would wrap around for a text shorter than
    // the suffix.
    return text.size() >= suffix.size() && text.substr(text.size() - suffix.size()) == suffix;
}

}  // namespace

int Boot::base_code() {
    return LOMAVIA_BASE_VERSION;
}

std::string Boot::pack_file_name(int code) {
    return "v" + std::to_string(code) + std::string(PACK_SUFFIX);
}

std::filesystem::path Boot::pack_path(std::string_view file) {
    const std::string path = engine::user_files().absolute(patch_rel(file));
    return path.empty() ? std::filesystem::path() : std::filesystem::path(path);
}

bool Boot::verify_pack(const std::filesystem::path& path, std::string_view sha256_hex,
                       std::string_view sig_hex) {
    std::error_code ec;
    if (path.empty() || !std::filesystem::is_regular_file(path, ec)) return false;
    // A SHA-256 digest is 32 bytes, hence 64 hex digits; a wrong length is refused before the file
    // is read and hashed.
    if (sha256_hex.size() != 64 || sig_hex.empty()) return false;
    // An exact comparison: the recorded digest is lowercase, so one given in
    // upper case never matches.
    const auto digest = engine::Crypto::sha256_file_hex(path);
    if (!digest || *digest != sha256_hex) return false;
    const auto pem = engine::Resources::read_installed_text(PUBLIC_KEY_FILE);
    if (!pem) return false;
    // By now sha256_hex equals the file's own digest, so a signature over these bytes also vouches
    // for the file's content.
    const auto digest_bytes = engine::Crypto::from_hex(sha256_hex);
    const auto sig_bytes = engine::Crypto::from_hex(sig_hex);
    if (!digest_bytes || !sig_bytes) return false;
    return engine::Crypto::rsa_verify_sha256(*pem, *digest_bytes, *sig_bytes);
}

void Boot::mount() {
    engine::ConfigFile state;
    if (!state.load(engine::user_files(), STATE_FILE)) return;
    const std::string file = state.get_text(STATE_SECTION, "file", "");
    const int64_t code = state.get_int(STATE_SECTION, "code", 0);
    // The defaults make an incomplete record fail below: a missing code reads as 0 and a missing
    // base as -1.
    const int64_t base = state.get_int(STATE_SECTION, "base", -1);
    // With base 5, code 5 is dropped and code 6 goes on. The upper limit keeps the later casts to
    // int from changing the value.
    if (base != base_code() || code <= base_code() || code > INT32_MAX) {
        clear();
        return;
    }
    // The name comes from the code alone, so an edited state file cannot
    // point the mount anywhere else.
    if (file != pack_file_name(static_cast<int>(code))) {
        clear();
        return;
    }
    const std::filesystem::path path = pack_path(file);
    if (!verify_pack(path, state.get_text(STATE_SECTION, "sha256", ""),
                     state.get_text(STATE_SECTION, "sig", ""))) {
        clear();
        return;
    }
    // A pack that will not mount keeps its state: the next start tries again.
    if (!engine::Resources::mount_pack(path.string())) return;
    mounted_code_ = static_cast<int>(code);
    mounted_path_ = path.string();
}

// Checks neither digest nor signature, and mounts nothing in this run; mount() does both at the
// next start.
bool Boot::install(std::string_view file, int code, std::string_view sha256_hex, std::string_view sig_hex) {
    if (file != pack_file_name(code)) return false;
    engine::UserFiles& files = engine::user_files();
    if (!files.make_dirs(PATCH_DIR)) return false;
    engine::ConfigFile state;
    state.set_text(STATE_SECTION, "file", file);
    state.set_int(STATE_SECTION, "code", code);
    state.set_int(STATE_SECTION, "base", base_code());
    state.set_text(STATE_SECTION, "sha256", sha256_hex);
    state.set_text(STATE_SECTION, "sig", sig_hex);
    // Saved before old packs are deleted, so a failed write leaves them in place.
    if (!state.save(files, STATE_FILE)) return false;
    for (const engine::UserDirEntry& entry : files.list(PATCH_DIR)) {
        // "v7.pck.part" ends in ".part", so an unfinished download survives this sweep.
        if (!entry.is_dir && ends_with(entry.name, PACK_SUFFIX) && entry.name != file)
            files.remove(patch_rel(entry.name));
    }
    return true;
}

// The pack file stays on disk, and a pack already mounted stays mounted.
void Boot::clear() {
    engine::user_files().remove(STATE_FILE);
}

void Boot::unmount() {
    if (!mounted_path_.empty()) engine::Resources::unmount_pack(mounted_path_);
    mounted_path_.clear();
    mounted_code_ = 0;
}

}  // namespace lomavia
