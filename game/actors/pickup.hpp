#pragma once
// Loot lying on the ground: gold, materials, potions, gems, eggs, skill
// tomes and equipment. Tossed out with a hop and a bounce on the map's
// effects layer, pulled toward the living hero when near and given on
// touch. It stays at most 90 s; an item below the player's loot filter
// lies untouched, and one that does not fit the full bag waits.
//
//   Pickup::drop(at, "gold", 45);        // three coins of 15
//   Pickup::drop_item(at, item);
//   Pickup::_spawn(at, "gem", 1, {.gem = "ruby_2"});
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/canvas_item.hpp"
#include "game/data/item_record.hpp"

namespace lomavia {

class Player;
struct ChestLoot;

// The contents beyond kind and amount: the item of an "item", the gem id of
// a "gem", the school of a "tome".
struct PickupPayload {
    std::optional<ItemRecord> item;
    std::string gem;
    std::string school;
};

class Pickup : public engine::CanvasItem {
  public:
    static constexpr double MAGNET_RANGE = 48.0;
    static constexpr double LIFETIME = 90.0;
    static constexpr double ARM_TIME = 0.4;
    static constexpr double TOUCH_RANGE = 7.0;
    static constexpr double PULL_SPEED = 170.0;
    static constexpr double GROUND_FRICTION = 120.0;
    static constexpr double GRAVITY = 420.0;
    static constexpr double BOUNCE = 0.35;
    static constexpr double BOUNCE_MIN_SPEED = 40.0;
    static constexpr int64_t SPLIT_FROM = 12;

    Pickup() : CanvasItem("Pickup") {}

    std::string kind = "gold";
    int64_t amount = 1;
    PickupPayload payload;

    // Gold of 12 or more is split into coins; anything else is one pickup.
    static void drop(engine::Vector2 at, std::string_view drop_kind, int64_t drop_amount);
    static void drop_item(engine::Vector2 at, const ItemRecord& item);
    // One pickup with a payload; nullptr while no map exists.
    static Pickup* _spawn(engine::Vector2 at, std::string_view drop_kind, int64_t drop_amount,
                          PickupPayload drop = {});
    // An opened chest's loot as pickups: gold, stones, the potion, then a big
    // chest's gem, soul stones and item. Made for Chest::set_drop_handler.
    static void drop_chest_loot(engine::Vector2 at, const ChestLoot& loot);
    // The coins a gold amount splits into (one entry below 12).
    static std::vector<int64_t> split_gold(int64_t amount);

    double age() const { return age_; }
    double height() const { return height_; }
    double vertical_speed() const { return up_speed_; }
    engine::Vector2 ground_velocity() const { return ground_velocity_; }
    void set_toss(engine::Vector2 ground_velocity, double up_speed);
    // An item below the "loot_min_rarity" setting: never pulled or taken.
    bool filtered() const;

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void hop(double delta);
    void follow_hero(Player& hero, double delta);
    // Gives the contents; false when the pickup has to stay (bag full).
    bool collect(Player& hero);
    bool collect_item(Player& hero);
    void popup(const std::string& text, engine::Color color, bool big = false) const;
    void draw_body(engine::Canvas& canvas, engine::Vector2 at) const;

    double age_ = 0.0;
    engine::Vector2 ground_velocity_;
    double height_ = 0.0;
    double up_speed_ = 0.0;
    bool bag_full_warned_ = false;
};

}  // namespace lomavia
