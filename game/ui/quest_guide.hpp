#pragma once
// The small gold arrow that circles the hero and points where the main quest
// wants it to go next: the nearest living enemy of a kind to hunt, the NPC
// who gives or takes the step, or, when that lies on another map, the portal
// that starts the shortest route there. A child of the hero, drawn in world
// space above the actors; the "quest_guide" setting switches it off.
//
//   auto guide = std::make_unique<QuestGuide>();
//   guide->player = hero;           // before it enters the tree
//   hero->add_child(std::move(guide));
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/canvas_item.hpp"

namespace lomavia {

class Player;
class QuestLog;
class WorldMap;

class QuestGuide : public engine::CanvasItem {
  public:
    static constexpr float RADIUS = 26.0f;
    static constexpr int DRAW_ORDER = 20;
    // The target is chosen again this often, not every frame.
    static constexpr double RETARGET_INTERVAL = 0.25;
    // A target this close needs no arrow.
    static constexpr float HIDE_DISTANCE = 40.0f;
    static constexpr engine::Color ARROW_COLOR{1.0f, 0.85f, 0.3f, 0.95f};
    static constexpr engine::Color SHADOW_COLOR{0.1f, 0.06f, 0.02f, 0.8f};

    QuestGuide();

    engine::NodeRef<Player> player;

    // The world point the arrow points at, as last chosen.
    const std::optional<engine::Vector2>& target() const { return target_; }
    // Whether this frame draws the arrow (a target at least 40 px away).
    bool arrow_shown() const;

    // The map where the quest's next goal is: the first map of the table
    // whose enemies include a target type (hunting), the village for the
    // elder, else the first map whose camp holds the giver; "" for none.
    static std::string goal_map(const QuestLog& quests);
    // The first map on a shortest portal route from `from` to `goal`
    // (breadth-first in portal order); "" when `from` is not in the map
    // table or no route exists.
    static std::string next_map(std::string_view from, std::string_view goal);

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    std::optional<engine::Vector2> choose_target() const;
    std::optional<engine::Vector2> target_on_goal_map(const QuestLog& quests, bool hunting) const;
    std::optional<engine::Vector2> nearest_target_enemy(const QuestLog& quests) const;
    std::optional<engine::Vector2> giver_position(std::string_view giver) const;
    static std::optional<engine::Vector2> portal_toward(const WorldMap& map, std::string_view next);

    std::optional<engine::Vector2> target_;
    double t_ = 0.0;
    double retarget_left_ = 0.0;
};

}  // namespace lomavia
