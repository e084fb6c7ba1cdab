#include "game/core/account.hpp"

#include <algorithm>

#include "engine/core/config_file.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/save_slots.hpp"

namespace lomavia {

bool Account::is_valid_uid(std::string_view uid) {
    return !uid.empty() && uid.size() <= 64 && std::all_of(uid.begin(), uid.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

void Account::_enter_tree() {
    read_account_file();
}

void Account::read_account_file() {
    engine::ConfigFile file;
    file.load(engine::user_files(), ACCOUNT_FILE);
    token_ = file.get_text("account", "token", "");
    uid_ = file.get_text("account", "uid", "");
    username_ = file.get_text("account", "username", "");
    // A stored uid that could climb out of its folder is no login at all.
    if (!is_valid_uid(uid_)) {
        token_.clear();
        uid_.clear();
    }
}

std::string Account::save_dir() const {
    return is_logged_in() ? "acc_" + uid_ + "/" : std::string();
}

void Account::mark_dirty(int slot) {
    if (is_logged_in()) dirty_.insert(slot);
}

void Account::flush() {
    const std::string dir = save_dir();
    std::erase_if(dirty_,
                  [&](int slot) { return !engine::user_files().exists(dir + SaveSlots::slot_file(slot)); });
}

void Account::delete_cloud(int slot) {
    dirty_.erase(slot);
}

}  // namespace lomavia
