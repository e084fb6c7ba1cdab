/*
 * Maps relative names onto files under one root folder and does the disk work there through error
 * codes, so most failures come back as false, nullopt or an empty result. Calls taking a relative
 * name go through resolve(), which checks the name and then has root() find the folder on first
 * use. After a successful resolve() the code may therefore read root_ directly. Writes end in
 * AtomicFile, while reads load the whole file into memory.
 */
#include "engine/core/user_files.hpp"

#include <SDL.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

#include "engine/core/atomic_file.hpp"

namespace engine {
namespace fs = std::filesystem;

namespace {

// A file of exactly max_bytes is still read; one byte more gives nullopt. The size is checked
// before opening, so an oversized file costs no memory.
std::optional<std::string> read_all(const fs::path& path, size_t max_bytes) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    if (const auto size = fs::file_size(path, ec); ec || size > max_bytes) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

}  // namespace

void UserFiles::set_app(std::string org, std::string app) {
    org_ = std::move(org);
    app_ = std::move(app);
    // Any earlier folder is forgotten, also one given to set_root(), and the next root() call asks
    // SDL again.
    root_.clear();
    resolved_ = false;
}

int UserFiles::move_in(const fs::path& from) {
    std::error_code ec;
    const fs::path& to = root();
    // The equivalent() test matters for an empty data folder passed as its own source: the
    // remove() at the end would delete it.
    if (to.empty() || !fs::is_directory(from, ec) || fs::equivalent(from, to, ec)) return 0;
    int moved = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(from, ec)) {
        const fs::path target = to / entry.path().filename();
        // A rename can replace an existing file, so taken names are skipped. They stay in the old
        // folder, which then is not empty and survives the final remove.
        if (fs::exists(target, ec)) continue;
        fs::rename(entry.path(), target, ec);
        if (!ec) ++moved;
    }
    fs::remove(from, ec);  // only when empty
    return moved;
}

void UserFiles::set_root(fs::path root) {
    std::error_code ec;
    fs::create_directories(root, ec);
    root_ = fs::absolute(root, ec);
    // absolute() gives an empty path on failure, so the path is then kept as it was passed in.
    if (ec) root_ = std::move(root);
    resolved_ = true;
}

const fs::path& UserFiles::root() {
    if (!resolved_) {
        // Set before the lookup, so a failed one is not repeated on later calls; set_app() or
        // set_root() starts afresh.
        resolved_ = true;
        if (!app_.empty()) {
            if (char* pref = SDL_GetPrefPath(org_.c_str(), app_.c_str())) {
                root_ = fs::path(pref);
                SDL_free(pref);
            }
        }
    }
    return root_;
}

// Checks the text alone and never touches the disk. An empty name passes and stands for the data
// folder itself, so callers that must not act on that folder test for it separately.
bool UserFiles::is_safe_relative(std::string_view rel) {
    // System calls end a path at the first NUL, so the name opened would differ from the name
    // checked.
    if (rel.find('\0') != std::string_view::npos) return false;
    if (!rel.empty() && (rel.front() == '/' || rel.front() == '\\')) return false;
    if (fs::path(rel).has_root_name() || fs::path(rel).has_root_directory()) return false;
    // Split on both separators so "..\\x" is caught on every platform.
    size_t start = 0;
    while (start <= rel.size()) {
        size_t end = rel.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = rel.size();
        // Whole pieces are compared: "a/../b" splits into "a", "..", "b" and is refused, while
        // "a..b" is one piece and passes.
        if (rel.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    return true;
}

std::optional<fs::path> UserFiles::resolve(std::string_view rel) {
    if (!is_safe_relative(rel) || root().empty()) return std::nullopt;
    return rel.empty() ? root_ : root_ / fs::path(rel);
}

std::string UserFiles::absolute(std::string_view rel) {
    auto path = resolve(rel);
    return path ? path->lexically_normal().string() : std::string();
}

bool UserFiles::exists(std::string_view rel) {
    auto path = resolve(rel);
    std::error_code ec;
    return path && fs::exists(*path, ec);
}

bool UserFiles::is_dir(std::string_view rel) {
    auto path = resolve(rel);
    std::error_code ec;
    return path && fs::is_directory(*path, ec);
}

std::optional<std::string> UserFiles::read_text(std::string_view rel) {
    return read_text(rel, SIZE_MAX);
}

std::optional<std::string> UserFiles::read_text(std::string_view rel, size_t max_bytes) {
    auto path = resolve(rel);
    if (!path) return std::nullopt;
    return read_all(*path, max_bytes);
}

std::optional<std::vector<uint8_t>> UserFiles::read_bytes(std::string_view rel) {
    auto text = read_text(rel);
    if (!text) return std::nullopt;
    // Converting char to uint8_t keeps the bits, so a char of -1 becomes 255.
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool UserFiles::write_text(std::string_view rel, std::string_view text) {
    return write_bytes(rel,
                       std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

bool UserFiles::write_private_text(std::string_view rel, std::string_view text) {
    return write(rel, std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                 /*owner_only=*/true);
}

bool UserFiles::write_bytes(std::string_view rel, std::span<const uint8_t> bytes) {
    return write(rel, bytes, /*owner_only=*/false);
}

bool UserFiles::write(std::string_view rel, std::span<const uint8_t> bytes, bool owner_only) {
    auto path = resolve(rel);
    if (!path || rel.empty()) return false;
    // The data folder itself may have been removed during play: make it
    // again, or every later save would fail. Folders inside it stay the
    // caller's to make.
    std::error_code ec;
    if (!fs::is_directory(root_, ec)) fs::create_directories(root_, ec);
    return AtomicFile::write_whole(*path, bytes, owner_only);
}

bool UserFiles::remove(std::string_view rel) {
    auto path = resolve(rel);
    // An empty name would resolve to the data folder itself.
    if (!path || rel.empty()) return false;
    std::error_code ec;
    return fs::remove(*path, ec);
}

bool UserFiles::rename(std::string_view from, std::string_view to) {
    auto src = resolve(from);
    auto dst = resolve(to);
    if (!src || !dst || from.empty() || to.empty()) return false;
    std::error_code ec;
    if (!fs::exists(*src, ec)) return false;
    fs::rename(*src, *dst, ec);
    return !ec;
}

bool UserFiles::make_dirs(std::string_view rel) {
    auto path = resolve(rel);
    if (!path) return false;
    std::error_code ec;
    fs::create_directories(*path, ec);
    // create_directories() returns false when the folder was already there, so the answer comes
    // from looking afterwards.
    return fs::is_directory(*path, ec);
}

std::vector<UserDirEntry> UserFiles::list(std::string_view rel) {
    std::vector<UserDirEntry> entries;
    auto path = resolve(rel);
    std::error_code ec;
    if (!path || !fs::is_directory(*path, ec)) return entries;
    for (fs::directory_iterator it(*path, ec), end; !ec && it != end; it.increment(ec)) {
        // A separate code keeps an entry whose type cannot be read from ending the loop; it is
        // listed with is_dir false.
        std::error_code type_ec;
        entries.push_back({.name = it->path().filename().string(), .is_dir = it->is_directory(type_ec)});
    }
    std::sort(entries.begin(), entries.end(),
              [](const UserDirEntry& a, const UserDirEntry& b) { return a.name < b.name; });
    return entries;
}

int UserFiles::remove_stale_temps() {
    std::error_code ec;
    // Calling root() first settles the folder, so root_ is valid in the rest of the function.
    if (root().empty() || !fs::is_directory(root_, ec)) return 0;
    return AtomicFile::remove_stale_temps(root_);
}

UserFiles& user_files() {
    static UserFiles files;
    return files;
}

}  // namespace engine
