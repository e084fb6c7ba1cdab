#pragma once
// The three save slots: which file a slot is, the current slot, and reading,
// writing and removing slot files in the per-user data folder. A slot is
// "save_<n>.json" in the current save folder: "acc_<uid>/" for a logged-in
// account, the data folder itself for a guest.
//
// The file a game in progress writes to is fixed when its save is loaded:
// when the login changes during play, the hero keeps saving to the folder it
// came from, so it never replaces another hero's file; the new folder
// applies from the next slot choice or load.
#include <string>
#include <string_view>

#include "game/core/save_record.hpp"

namespace engine {
class UserFiles;
}

namespace lomavia {

class SaveSlots {
  public:
    static constexpr int SAVE_SLOTS = 3;
    static constexpr std::string_view LEGACY_SAVE = "save.json";

    explicit SaveSlots(engine::UserFiles& files) : files_(files) {}

    static std::string slot_file(int slot);
    static int clamp_slot(int64_t slot);

    // "save_<n>.json" inside the current folder.
    std::string slot_path(int slot) const;
    int save_slot() const { return slot_; }
    const std::string& save_path() const { return path_; }
    const std::string& folder() const { return folder_; }

    // Makes `slot` current (clamped to 1..3) and lets go of the file of the
    // game in progress.
    void select(int slot);
    // Points the current slot into another folder ("" for the guest folder),
    // creating it. The game in progress keeps writing where it was loaded from.
    void change_folder(std::string folder);

    SaveRecord read_file(std::string_view path, bool signed_install) const;
    SaveRecord read_slot(int slot, bool signed_install) const;
    bool has_save() const;
    bool delete_save();
    bool delete_slot(int slot);
    // Reads the current slot and fixes it as the file the game in progress writes to.
    SaveRecord load_game(bool signed_install);
    // The file save_game writes: the loaded game's file, else the current slot's.
    const std::string& write_path() const { return hero_path_.empty() ? path_ : hero_path_; }
    // Writes the record (with its signature) atomically; false when it can't.
    bool write(std::string_view path, const SaveRecord& record);

    // "save.json" becomes "save_1.json" of the guest folder when that is free.
    bool move_legacy_save();
    // Signs the guest folder's unsigned slot files of older versions; false
    // when one of them could not be rewritten.
    bool resign_legacy_saves();

  private:
    engine::UserFiles& files_;
    std::string folder_;
    int slot_ = 1;
    std::string path_ = "save_1.json";
    std::string hero_path_;
};

}  // namespace lomavia
