#pragma once
// The hero: one instance while a game is in progress, owned by the main
// scene. What the game service needs of it so far: its save record and
// whether it lives.
#include <string>

#include "engine/physics/character_body.hpp"
#include "game/core/save_record.hpp"

namespace lomavia {

class Player : public engine::CharacterBody {
public:
    static constexpr int SAVE_VERSION = 2;

    Player() : CharacterBody("Player") {}

    int level = 1;
    std::string hero_name;
    std::string class_id;
    bool save_tampered = false;

    // The hero's save record; the game service adds the map, the time and the format.
    virtual SaveRecord to_save() const;
    virtual bool is_alive() const { return !dead_; }

protected:
    bool dead_ = false;
};

}  // namespace lomavia
