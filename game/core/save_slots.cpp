/*
 * Maps slot numbers to files and passes their text through SaveFile, which signs and checks it.
 * The selected slot and folder give path_, while load_game copies that path to hero_path_ and
 * select clears it. The two methods for old files use bare slot names, so they work in the guest
 * folder whichever folder is current. A "save.json" is signed only if move_legacy_save runs before
 * resign_legacy_saves.
 */
#include "game/core/save_slots.hpp"

#include <algorithm>

#include "engine/core/user_files.hpp"
#include "game/core/save_file.hpp"

namespace lomavia {

std::string SaveSlots::slot_file(int slot) {
    return "save_" + std::to_string(slot) + ".json";
}

int SaveSlots::clamp_slot(int64_t slot) {
    // Clamped as 64 bits before narrowing, so a huge number gives 3 and does not wrap; 0 gives 1.
    return static_cast<int>(std::clamp<int64_t>(slot, 1, SAVE_SLOTS));
}

std::string SaveSlots::slot_path(int slot) const {
    // Plain joining: a non-empty folder must end in a slash, as "acc_7/" and slot 2 give
    // "acc_7/save_2.json".
    return folder_ + slot_file(slot);
}

void SaveSlots::select(int slot) {
    slot_ = clamp_slot(slot);
    path_ = slot_path(slot_);
    hero_path_.clear();
}

void SaveSlots::change_folder(std::string folder) {
    if (!folder.empty()) files_.make_dirs(folder);
    folder_ = std::move(folder);
    path_ = slot_path(slot_);
}

SaveRecord SaveSlots::read_file(std::string_view path, bool signed_install) const {
    auto text = files_.read_text(path);
    if (!text) return SaveRecord::object();
    return SaveFile::parse_save_text(*text, signed_install);
}

SaveRecord SaveSlots::read_slot(int slot, bool signed_install) const {
    return read_file(slot_path(slot), signed_install);
}

bool SaveSlots::has_save() const {
    return files_.exists(path_);
}

bool SaveSlots::delete_save() {
    return files_.exists(path_) && files_.remove(path_);
}

bool SaveSlots::delete_slot(int slot) {
    const std::string path = slot_path(slot);
    return files_.exists(path) && files_.remove(path);
}

SaveRecord SaveSlots::load_game(bool signed_install) {
    // Fixed even when the read finds no file, so a new game also keeps its path.
    hero_path_ = path_;
    return read_file(path_, signed_install);
}

// Without the signing key a file would read as tampered: write nothing.
bool SaveSlots::write(std::string_view path, const SaveRecord& record) {
    if (SaveFile::save_key().empty()) return false;
    // An account's folder removed during play is made again before the save.
    if (const size_t slash = path.rfind('/'); slash != std::string_view::npos)
        files_.make_dirs(path.substr(0, slash));
    return files_.write_text(path, SaveFile::to_text(record));
}

bool SaveSlots::move_legacy_save() {
    const std::string first = slot_file(1);
    if (!files_.exists(LEGACY_SAVE) || files_.exists(first)) return false;
    return files_.rename(LEGACY_SAVE, first);
}

bool SaveSlots::resign_legacy_saves() {
    bool all_signed = true;
    for (int slot = 1; slot <= SAVE_SLOTS; ++slot) {
        const std::string path = slot_file(slot);
        if (!files_.exists(path)) continue;
        SaveRecord record = read_file(path, /*signed_install=*/false);
        if (record.empty() || record.value(SaveFile::SIG_STATE, "") != "legacy") continue;
        // The verdict belongs to the reading, not to the save, so it must not be signed into the
        // file.
        record.erase(std::string(SaveFile::SIG_STATE));
        record["sig_v"] = 1;
        // The write stands first in the && so that one failure does not skip the remaining slots.
        all_signed = write(path, record) && all_signed;
    }
    return all_signed;
}

}  // namespace lomavia
