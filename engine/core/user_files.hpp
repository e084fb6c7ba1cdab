#pragma once
// The per-user data folder (settings, saves, account files, downloads).
// Callers name files by relative paths such as "save_1.json" or
// "patch/state.cfg"; a path that is absolute or climbs out with ".." is
// refused, so no outside text can reach a file beyond the folder. Every write
// is atomic (AtomicFile): a crash mid-write leaves the previous file intact.
//
//   engine::user_files().set_app("MyStudio", "MyGame");   // once, at start
//   engine::user_files().write_text("settings.cfg", text);
//   auto text = engine::user_files().read_text("settings.cfg");  // nullopt when missing
//
// Tests give their own folder: UserFiles files(temp_dir); or set_root().
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct UserDirEntry {
    std::string name;
    bool is_dir = false;
};

class UserFiles {
  public:
    UserFiles() = default;
    explicit UserFiles(std::filesystem::path root) { set_root(std::move(root)); }

    // The folder becomes the platform's preference folder for these names
    // (created when missing); resolved on first use. An empty `org` gives the
    // app's own folder with no maker's folder around it.
    void set_app(std::string org, std::string app);
    // Moves every entry of an older data folder into this one, leaving in
    // place what would replace an entry already here; the older folder goes
    // once it is empty. The number of entries moved.
    int move_in(const std::filesystem::path& from);
    // Uses this folder instead (created when missing).
    void set_root(std::filesystem::path root);
    // The folder, or an empty path when none could be found.
    const std::filesystem::path& root();

    // True for a relative path that stays inside the folder.
    static bool is_safe_relative(std::string_view rel);
    // The full path of a relative name; nullopt when refused or no folder.
    std::optional<std::filesystem::path> resolve(std::string_view rel);
    // The absolute path as text; empty when refused.
    std::string absolute(std::string_view rel);

    bool exists(std::string_view rel);
    bool is_dir(std::string_view rel);
    std::optional<std::string> read_text(std::string_view rel);
    // Nothing, too, for a file larger than max_bytes (it is not read).
    std::optional<std::string> read_text(std::string_view rel, size_t max_bytes);
    std::optional<std::vector<uint8_t>> read_bytes(std::string_view rel);
    // Replaces the file atomically; the folder it is in must exist, except
    // the data folder itself, which is made again when it was removed.
    bool write_text(std::string_view rel, std::string_view text);
    bool write_bytes(std::string_view rel, std::span<const uint8_t> bytes);
    // As write_text, readable by the user only (mode 0600): for secrets.
    bool write_private_text(std::string_view rel, std::string_view text);
    // Removes a file or an empty folder; false when nothing was there.
    bool remove(std::string_view rel);
    // Moves a file, replacing the target.
    bool rename(std::string_view from, std::string_view to);
    // Creates the folder and its parents; true when it exists afterwards.
    bool make_dirs(std::string_view rel);
    // The entries of a folder ("" for the data folder itself), sorted by name.
    std::vector<UserDirEntry> list(std::string_view rel = {});
    // Removes what interrupted writes left behind in the folder (see
    // AtomicFile::remove_stale_temps); called once at start.
    int remove_stale_temps();

  private:
    bool write(std::string_view rel, std::span<const uint8_t> bytes, bool owner_only);

    std::filesystem::path root_;
    std::string org_;
    std::string app_;
    bool resolved_ = false;
};

// The game's one data folder object.
UserFiles& user_files();

}  // namespace engine
