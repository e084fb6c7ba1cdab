#pragma once
// Mounts a downloaded patch pack over the game's resources at start, before
// any scene exists and before any other resource is read, so that the
// pack's files replace the game's own for the whole run.
//
//   lomavia::Boot boot;            // in main, right after the resources start
//   Boot::mounted_code();          // the pack mounted at this start, 0 when none
//
// The patch folder ("patch/" in the per-user data folder) holds the state
// file "state.cfg" (section "patch": file, code, base, sha256, sig), one
// pack "v<code>.pck" after an install, and "v<code>.pck.part" while a
// download runs. A pack mounts only when it was recorded for this
// installation's base version, is newer than it, and its SHA-256 and RSA
// signature verify against the installation's public key. The key is an
// installation file read from the game's own folder, never through a pack.
#include <filesystem>
#include <string>
#include <string_view>

namespace lomavia {

class Boot {
  public:
    static constexpr std::string_view PATCH_DIR = "patch/";
    static constexpr std::string_view STATE_FILE = "patch/state.cfg";
    static constexpr std::string_view STATE_SECTION = "patch";
    static constexpr std::string_view PUBLIC_KEY_FILE = "core/patch_public_key";
    static constexpr std::string_view PACK_SUFFIX = ".pck";
    static constexpr std::string_view PART_SUFFIX = ".part";

    Boot() { mount(); }

    // Mounts the recorded pack when every condition holds; forgets a pack
    // recorded for another base version, not newer than it, or failing
    // verification. A pack that verifies but will not mount keeps its state.
    static void mount();
    // Whether the file's SHA-256 is exactly `sha256_hex` (64 lowercase hex
    // digits) and `sig_hex` is an RSA PKCS#1 v1.5 SHA-256 signature of
    // that digest's 32 bytes under the installation's public key.
    static bool verify_pack(const std::filesystem::path& path, std::string_view sha256_hex,
                            std::string_view sig_hex);
    // Records a verified pack for the next start and deletes every other
    // pack in the patch folder. False (nothing changed) when `file` is not
    // the name the code gives or the state file cannot be written.
    static bool install(std::string_view file, int code, std::string_view sha256_hex,
                        std::string_view sig_hex);
    // Forgets the recorded pack: deletes the state file only.
    static void clear();

    // The installation's own version, which packs must fit.
    static int base_code();
    static int mounted_code() { return mounted_code_; }
    // "v<code>.pck": the only name a pack is ever stored under.
    static std::string pack_file_name(int code);
    // The pack's path inside the patch folder; empty without a data folder.
    static std::filesystem::path pack_path(std::string_view file);
    // Takes the mounted pack off again (shut-down and tests).
    static void unmount();

  private:
    static inline int mounted_code_ = 0;
    static inline std::string mounted_path_;
};

}  // namespace lomavia
