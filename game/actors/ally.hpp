#pragma once
// A mercenary hired for fifteen minutes in one of four classes: it walks
// beside the hero, picks an enemy, keeps to its class's range and strikes
// it through hit delivery with the hero's stats times its class's power.
// It has no health and no body; enemies never attack it. Its nameplate
// shows its class and the contract time left.
//
// A child of the hero placed in world coordinates (top level), so it
// travels with the hero between maps; not saved.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/actors/nameplate_source.hpp"

namespace lomavia {

class ChibiVisual;
class Hittable;
class Player;

struct AllyClass {
    std::string_view id;
    std::string_view name;
    std::string_view weapon;
    float range = 18.0f;  // px
    double power = 0.5;
    engine::Color body;
    engine::Color hair;
    std::string_view hat;
};

class Ally : public engine::CanvasItem, public NameplateSource {
  public:
    static constexpr double DURATION = 900.0;
    static constexpr double ATTACK_INTERVAL = 1.1;
    static constexpr double FIRST_STRIKE = 1.0;
    static constexpr int64_t HIRE_PRICE_BASE = 300;
    static constexpr int64_t HIRE_PRICE_PER_LEVEL = 60;
    static constexpr float SEARCH = 140.0f;  // round itself, for a target of its own
    static constexpr float LEASH = 220.0f;
    static constexpr float RANGE_SLACK = 4.0f;
    static constexpr float KNOCKBACK = 50.0f;
    static constexpr double SPEED_FACTOR = 1.05;  // of the hero's walk
    static constexpr engine::Vector2 HOME_OFFSET{18.0f, 6.0f};
    static constexpr engine::Color PLATE_COLOR{0.6f, 1.0f, 0.7f};
    static constexpr double PLATE_OFFSET = 28.0;
    static const std::array<AllyClass, 4> CLASSES;

    Ally() : CanvasItem("Ally") {}

    // Set before it enters the scene.
    engine::NodeRef<Player> owner_player;
    std::string class_id = "warrior";
    double time_left = DURATION;

    // 300 + 60 × level gold.
    static int64_t hire_price(int level);
    // The class row, or null for an id outside CLASSES.
    static const AllyClass* find_class(std::string_view id);
    // The rarity whose colour the gear shows: hero level ÷ 10, 1 to 7.
    static int gear_rarity(int hero_level);
    // The class row (the warrior for an unknown id).
    const AllyClass& data() const;

    // "<name> (đồng đội) m:ss" with the time cut to whole seconds.
    std::string plate_text() const override;
    engine::Color plate_color() const override { return PLATE_COLOR; }
    double plate_offset() const override { return PLATE_OFFSET; }

    double attack_cooldown() const { return cooldown_; }
    engine::Node* target() const { return target_.get(); }
    ChibiVisual* figure() const { return figure_.get(); }

    void _enter_tree() override;
    void _process(double delta) override;

  private:
    void dress(const Player& hero);
    void leave();
    void strike(Player& hero, Hittable& enemy);

    engine::NodeRef<ChibiVisual> figure_;
    engine::NodeRef<engine::Node> target_;
    double cooldown_ = FIRST_STRIKE;
};

}  // namespace lomavia
