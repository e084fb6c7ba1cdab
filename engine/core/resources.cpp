/*
 * Serves read-only game files by path from one PhysFS search path: a base folder with packs
 * layered over it. A single process-wide State records what was mounted here, so init() can swap
 * the base, unmount_pack() can find its entry and shutdown() can undo both. Ordinary reads look
 * through the whole search path, while read_installed_bytes() goes straight to the base folder on
 * disk.
 */
#include "engine/core/resources.hpp"

#include <physfs.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/user_files.hpp"

namespace engine {
namespace {

struct State {
    bool owns_init = false;
    std::string base;
    // Full paths in mount order, without duplicates; the last entry is the one searched first.
    std::vector<std::string> packs;
};

State& state() {
    static State s;
    return s;
}

// PhysFS unmounts by the string used to mount, so paths are brought to one spelling first:
// "packs/../v4.pck" and "v4.pck" give the same result. Relative paths resolve against the working
// directory at the time of the call.
std::string full_path(const std::string& path) {
    std::error_code ec;
    auto abs = std::filesystem::absolute(path, ec);
    return ec ? path : abs.lexically_normal().string();
}

}  // namespace

bool Resources::init(const std::string& base_dir) {
    State& s = state();
    if (!PHYSFS_isInit()) {
        if (!PHYSFS_init(nullptr)) return false;
        s.owns_init = true;
    }
    std::string base = base_dir.empty() ? std::string(PHYSFS_getBaseDir()) : full_path(base_dir);
    if (!s.base.empty() && s.base != base) PHYSFS_unmount(s.base.c_str());
    // Cleared before mounting, so a failed mount leaves ready() false instead of naming a folder
    // that is not mounted.
    s.base.clear();
    // Appended: the base stays below every pack.
    if (!PHYSFS_mount(base.c_str(), nullptr, 1)) return false;
    s.base = base;
    return true;
}

void Resources::shutdown() {
    State& s = state();
    if (PHYSFS_isInit()) {
        for (const auto& p : s.packs) PHYSFS_unmount(p.c_str());
        if (!s.base.empty()) PHYSFS_unmount(s.base.c_str());
        if (s.owns_init) PHYSFS_deinit();
    }
    s = State{};
}

bool Resources::ready() {
    return PHYSFS_isInit() && !state().base.empty();
}

const std::string& Resources::base_dir() {
    return state().base;
}

bool Resources::mount_pack(const std::string& pack_path) {
    if (!PHYSFS_isInit()) return false;
    std::string path = full_path(pack_path);
    // Prepended: searched before the base and earlier packs.
    if (!PHYSFS_mount(path.c_str(), nullptr, 0)) return false;
    auto& packs = state().packs;
    // PhysFS reports success for a path that is already mounted and leaves its place unchanged, so
    // the list must not gain a second entry.
    if (std::find(packs.begin(), packs.end(), path) == packs.end()) packs.push_back(path);
    return true;
}

bool Resources::unmount_pack(const std::string& pack_path) {
    if (!PHYSFS_isInit()) return false;
    std::string path = full_path(pack_path);
    auto& packs = state().packs;
    auto it = std::find(packs.begin(), packs.end(), path);
    // PhysFS refuses to unmount a pack that has files open; the entry then stays, and the list
    // keeps matching what is mounted.
    if (it == packs.end() || !PHYSFS_unmount(path.c_str())) return false;
    packs.erase(it);
    return true;
}

const std::vector<std::string>& Resources::packs() {
    return state().packs;
}

bool Resources::exists(std::string_view path) {
    if (!PHYSFS_isInit()) return false;
    return PHYSFS_exists(std::string(path).c_str()) != 0;
}

bool Resources::is_dir(std::string_view path) {
    if (!PHYSFS_isInit()) return false;
    PHYSFS_Stat st{};
    return PHYSFS_stat(std::string(path).c_str(), &st) && st.filetype == PHYSFS_FILETYPE_DIRECTORY;
}

std::optional<std::vector<uint8_t>> Resources::read_bytes(std::string_view path) {
    if (!PHYSFS_isInit()) return std::nullopt;
    PHYSFS_File* file = PHYSFS_openRead(std::string(path).c_str());
    if (!file) return std::nullopt;
    // Stays empty on an unknown length or a short read, so callers never get part of a file. A
    // file of zero bytes gives an empty vector, not nullopt.
    std::optional<std::vector<uint8_t>> out;
    PHYSFS_sint64 length = PHYSFS_fileLength(file);
    if (length >= 0) {
        std::vector<uint8_t> data(static_cast<size_t>(length));
        if (PHYSFS_readBytes(file, data.data(), static_cast<PHYSFS_uint64>(length)) == length)
            out = std::move(data);
    }
    PHYSFS_close(file);
    return out;
}

std::optional<std::string> Resources::read_text(std::string_view path) {
    auto data = read_bytes(path);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

std::optional<std::vector<uint8_t>> Resources::read_installed_bytes(std::string_view path) {
    const std::string& base = state().base;
    // Must come before the join below: in std::filesystem an absolute right-hand path replaces the
    // base altogether.
    if (base.empty() || path.empty() || !UserFiles::is_safe_relative(path)) return std::nullopt;
    std::ifstream in(std::filesystem::path(base) / std::filesystem::path(path), std::ios::binary);
    if (!in) return std::nullopt;
    std::vector<uint8_t> data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

std::optional<std::string> Resources::read_installed_text(std::string_view path) {
    auto data = read_installed_bytes(path);
    if (!data) return std::nullopt;
    return std::string(data->begin(), data->end());
}

std::vector<std::string> Resources::list(std::string_view dir) {
    std::vector<std::string> out;
    if (!PHYSFS_isInit()) return out;
    char** names = PHYSFS_enumerateFiles(std::string(dir).c_str());
    if (!names) return out;
    for (char** n = names; *n; ++n) out.emplace_back(*n);
    PHYSFS_freeList(names);
    std::sort(out.begin(), out.end());
    // unique() drops only neighbouring equals, so it needs the sort first: b, a, b becomes a, b, b
    // and then a, b.
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

}  // namespace engine
