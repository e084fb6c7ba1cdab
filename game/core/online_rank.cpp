#include "game/core/online_rank.hpp"

#include <algorithm>

#include "engine/core/config_file.hpp"
#include "engine/core/crypto.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"

namespace lomavia {
namespace {

constexpr std::string_view SECTION = "device";

bool is_device_id(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

}  // namespace

bool OnlineRank::is_test_run() {
    engine::SceneTree* tree = engine::SceneTree::current();
    return !tree || tree->os().is_headless();
}

void OnlineRank::_enter_tree() {
    read_device_file();
}

void OnlineRank::read_device_file() {
    engine::ConfigFile file;
    file.load(engine::user_files(), DEVICE_FILE);
    device_id_ = file.get_text(SECTION, "id", "");
    signed_saves_ = file.get_bool(SECTION, "signed_saves", false);
    if (is_device_id(device_id_)) return;
    device_id_ = engine::Crypto::to_hex(engine::Crypto::random_bytes(16));
    write_device_file();
}

bool OnlineRank::write_device_file() const {
    engine::ConfigFile file;
    file.set_text(SECTION, "id", device_id_);
    file.set_bool(SECTION, "signed_saves", signed_saves_);
    return file.save(engine::user_files(), DEVICE_FILE);
}

void OnlineRank::mark_signed_install() {
    if (signed_saves_) return;
    signed_saves_ = true;
    write_device_file();
}

}  // namespace lomavia
