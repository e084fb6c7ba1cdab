#pragma once
// A daily treasure chest: it opens when the living hero comes within 14 px,
// scatters its loot and stays open for the rest of the local day. The hero's
// progress keeps the ids of the chests opened today, so a chest opened
// earlier the same day shows open from the start.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/actors/progress_record.hpp"
#include "game/data/item_record.hpp"

namespace engine {
class Sprite;
}

namespace lomavia {

class Player;

// What one chest drops, rolled in a fixed order from the global generator.
struct ChestLoot {
    int64_t gold = 0;
    int64_t enhance_stones = 0;
    bool health_potion = false;
    std::string gem;  // big chests: a boss-rolled gem id
    int64_t soul_stones = 0;
    std::optional<ItemRecord> item;
};

class Chest : public engine::CanvasItem {
  public:
    static constexpr const char* BIG_PICTURE = "assets/ninja_adventure/items/chest_big.png";
    static constexpr const char* SMALL_PICTURE = "assets/ninja_adventure/items/chest_small.png";
    static constexpr float TOUCH_RANGE = 14.0f;
    static constexpr float BIG_SCALE = 1.3f;
    static constexpr engine::Color OPEN_TINT{0.75f, 0.75f, 0.75f};
    static constexpr engine::Color GLOW{1.0f, 0.85f, 0.3f};

    Chest() : CanvasItem("Chest") {}

    std::string chest_id;  // "<map id>:<x>:<y>"
    bool big = false;
    int level = 1;
    bool opened = false;

    // Today's record lists the id.
    static bool is_opened(const ProgressRecord& progress, std::string_view id, std::string_view today);
    // Adds the id to today's record, replacing a record of another date first.
    static void mark_opened(ProgressRecord& progress, std::string_view id, std::string_view today);
    static std::string today();

    // The loot of a chest of that level for a hero of that class.
    static ChestLoot roll_loot(int level, bool big, std::string_view class_id);

    // Where opened chests hand their loot: the pickups on the map's effects
    // layer unless a test puts its own (an empty handler restores them).
    using DropHandler = std::function<void(engine::Vector2 at, const ChestLoot& loot)>;
    static void set_drop_handler(DropHandler handler);

    // Opens it for the hero: loot, record, statistic, season experience.
    void open(Player& hero);
    // Shows it opened (lid up, greyed) without giving anything.
    void show_open();

    double pulse_clock() const { return clock_; }

    void _ready() override;
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    void announce(engine::Vector2 drop_point) const;

    engine::NodeRef<engine::Sprite> sprite_;
    double clock_ = 0.0;
};

}  // namespace lomavia
