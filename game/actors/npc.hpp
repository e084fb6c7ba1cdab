#pragma once
// A townsperson placed by the map: quest givers, shopkeepers, the smith,
// the travel master and the other service NPCs. It stands at its post or
// strolls round it, turns to a hero who comes close, now and then calls out
// a short line in a speech bubble, shows a marker over its head when it has
// a quest to give or take back or runs a shop, answers the nameplate
// questions, and opens its service menu when the hero talks to it. It never
// fights and cannot be hurt.
//
//   map.actors->add_child(Npc::create("elder", WorldMap::cell_center(cell)));
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/core/signal.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/render/color.hpp"
#include "game/actors/nameplate_source.hpp"
#include "game/data/npc_db.hpp"

namespace lomavia {

class ChibiVisual;
class NpcMarker;

class Npc : public engine::CharacterBody, public NameplateSource {
  public:
    static constexpr float INTERACT_RANGE = 28.0f;  // the hero talks to the nearest one closer than this
    static constexpr float FACE_RANGE = 40.0f;
    static constexpr float BARK_RANGE = 220.0f;
    static constexpr float WALK_SPEED = 22.0f;
    static constexpr float WANDER_RADIUS = 36.0f;
    static constexpr float ARRIVED = 2.0f;
    static constexpr float MOVING_SPEED = 1.0f;
    static constexpr float BODY_RADIUS = 4.0f;
    static constexpr double FIRST_BARK_MIN = 4.0;
    static constexpr double FIRST_BARK_MAX = 16.0;
    static constexpr double BARK_MIN = 14.0;
    static constexpr double BARK_MAX = 28.0;
    static constexpr double FIRST_WAIT_MIN = 1.0;
    static constexpr double FIRST_WAIT_MAX = 3.0;
    static constexpr double WAIT_MIN = 2.0;
    static constexpr double WAIT_MAX = 4.5;
    static constexpr engine::LayerBits MASK = 1;  // walls stop it; nothing bumps into it
    static constexpr engine::Color PLATE_COLOR{0.65f, 0.95f, 0.75f};
    static constexpr double PLATE_OFFSET = 30.0;

    explicit Npc(std::string name = "Npc");
    ~Npc() override;

    // An NPC of a table id at a point, not yet in the scene.
    static std::unique_ptr<Npc> create(std::string_view id, engine::Vector2 at);

    std::string npc_id = std::string(NpcDB::FALLBACK_ID);
    // Its table row, read on entering the scene (the villager row for an
    // id the table lacks).
    NpcRecord data;

    // "!" when it gives the current quest step and the step is on offer,
    // "?" when that step is ready to hand in, "$" for the shops, else "".
    std::string marker() const;
    // Opens its service menu in the HUD.
    void interact();
    // Says a line of its pool in a speech bubble when the hero is within
    // 220 px and a HUD exists; returns the line, empty when it said none.
    std::string bark();
    // Each line said, after it went to the HUD.
    engine::Signal<const std::string&> barked;

    // ---- nameplate -------------------------------------------------------
    std::string plate_text() const override { return std::string(data.name); }
    engine::Color plate_color() const override { return PLATE_COLOR; }
    double plate_offset() const override { return PLATE_OFFSET; }

    engine::Vector2 home() const { return home_; }
    engine::Vector2 wander_point() const { return wander_point_; }
    double wait_left() const { return wait_; }
    double bark_left() const { return bark_timer_; }
    double clock() const { return clock_; }
    ChibiVisual* figure() const { return figure_.get(); }
    NpcMarker* marker_node() const { return marker_.get(); }

    void _ready() override;
    void _physics_process(double step) override;

  private:
    void build_look();
    // The velocity of this step's stroll: toward the wander point, or a new
    // point once the pause there is over.
    engine::Vector2 stroll(double step);
    void face(engine::Vector2 direction);
    void refresh_marker();

    engine::Vector2 home_;
    engine::Vector2 wander_point_;
    double wait_ = 0.0;
    double bark_timer_ = 0.0;
    double clock_ = 0.0;
    engine::NodeRef<ChibiVisual> figure_;
    engine::NodeRef<NpcMarker> marker_;
};

}  // namespace lomavia
