#pragma once
// Animation sets cut from the actor sheets (monsters, bosses, townsfolk,
// pets) and the NPC portraits. A set is built on first request and shared
// by every actor of its id; frames are regions of the one sheet texture.
// A missing sheet or strip gives transparent frames of the expected size,
// and a frame past a sheet's edge is clipped to it.
//
//   if (ActorSheets::has("kappa")) sprite->frames = ActorSheets::frames("kappa").frames;
//   auto face = ActorSheets::face("elder");   // null without a portrait
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/sprite_frames.hpp"
#include "engine/render/texture.hpp"

namespace lomavia {

struct ActorSheet {
    std::string_view id;
    std::string_view file;  // "big": a folder ending in "/"
    std::string_view kind;  // dir4, char, side, big
    int frames = 2;         // side
    int fw = 0;             // big: frame width
    std::string_view walk = "Idle.png";
    std::string_view attack;  // big: empty for none
};

struct ActorFace {
    std::string_view id;
    std::string_view file;
};

// An animation set with its layout flags and the order its animations were made in.
struct ActorSet {
    engine::SpriteFramesPtr frames;
    bool side = false;
    bool char_sheet = false;
    bool big = false;
    std::vector<std::string> order;
};

struct ActorSheets {
    ActorSheets() = delete;

    static constexpr std::string_view DIR = "assets/ninja_adventure/actors/";
    static constexpr std::array<std::string_view, 4> DIRS{"down", "up", "left", "right"};
    static const std::array<ActorSheet, 54> SHEETS;
    static const std::array<ActorFace, 15> FACES;

    static bool has(std::string_view id);
    // The set of an id of SHEETS (an unknown id gives an empty set).
    static const ActorSet& frames(std::string_view id);
    static engine::TexturePtr face(std::string_view id);
    // The bestiary picture: the first frame of idle_down, idle or walk.
    static const engine::AnimationFrame* picture(std::string_view id);
    // Forgets the built sets (tests that swap the resources): references to
    // sets handed out before dangle, their `frames` pointers stay valid.
    static void reset_cache();
};

}  // namespace lomavia
