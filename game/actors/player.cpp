#include "game/actors/player.hpp"

namespace lomavia {

SaveRecord Player::to_save() const {
    SaveRecord record = SaveRecord::object();
    record["version"] = SAVE_VERSION;
    record["hero_name"] = hero_name;
    record["class_id"] = class_id;
    record["level"] = level;
    record["save_tampered"] = save_tampered;
    return record;
}

}  // namespace lomavia
