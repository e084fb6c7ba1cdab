#pragma once
// The wide health bar of the nearest living boss, at the top centre of the
// HUD while the hero stands within RANGE of one: a name line ("name  Lv n",
// plus the second-phase note while a two-phase boss rages) over a red fill
// that turns orange-red in rage, a pale trail that drains after a hit, the
// 40 % mark of a two-phase boss and the percentage. Hidden while no boss is
// near; lets the pointer through.
//
//   auto bar = std::make_unique<BossBar>();
//   bar->player = hero;
//   row->add_child(std::move(bar));     // follows the bosses every frame
//   if (bar->current() == hero->target.get()) ...
#include <string>
#include <string_view>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"

namespace lomavia {

class Enemy;
class Player;

class BossBar : public engine::Control {
  public:
    static constexpr float WIDTH = 560.0f;
    static constexpr float HEIGHT = 18.0f;
    static constexpr float RANGE = 320.0f;
    static constexpr float BAR_TOP = 24.0f;
    static constexpr float NAME_HEIGHT = 22.0f;
    static constexpr float TOTAL_HEIGHT = 44.0f;
    // The trail drains 35 % of the bar's length per second.
    static constexpr double TRAIL_SPEED = 0.35;
    // Where a boss enrages, as a share of its health.
    static constexpr float RAGE_MARK = 0.4f;
    static constexpr int NAME_FONT = 16;
    static constexpr int NAME_OUTLINE = 6;
    static constexpr int PERCENT_FONT = 14;
    static constexpr engine::Color NAME_COLOR{1.0f, 0.85f, 0.75f};
    static constexpr engine::Color NAME_OUTLINE_COLOR{0.0f, 0.0f, 0.0f, 0.9f};
    static constexpr engine::Color BACKING{0.05f, 0.03f, 0.05f, 0.9f};
    static constexpr engine::Color TRACK{0.22f, 0.08f, 0.1f};
    static constexpr engine::Color TRAIL{1.0f, 0.85f, 0.5f, 0.85f};
    static constexpr engine::Color FILL{0.85f, 0.15f, 0.2f};
    static constexpr engine::Color RAGE_FILL{0.95f, 0.3f, 0.1f};
    static constexpr engine::Color HIGHLIGHT{1.0f, 1.0f, 1.0f, 0.18f};
    static constexpr engine::Color MARK{1.0f, 0.9f, 0.4f};
    static constexpr std::string_view PHASE_TWO = " — GIAI ĐOẠN 2";

    BossBar();

    // The hero, set by the HUD; nothing changes while it is gone.
    engine::NodeRef<Player> player;

    // The boss shown, or null.
    Enemy* current() const { return boss_.get(); }
    // The health share shown by the fill, 0..1 (0 with no boss).
    double ratio() const;
    // The trailing share drawn behind the fill.
    double trail() const { return ghost_; }
    // The percentage text: the health share rounded up ("1%" at 0.4 %).
    std::string percent_text() const;
    engine::Label* name_line() const { return name_; }

    // One frame: picks the boss, shows or hides, drains the trail, names it.
    void update(double delta);
    void _process(double delta) override { update(delta); }

  protected:
    void _draw_control(engine::Canvas& canvas) override;

  private:
    Enemy* nearest_boss(const Player& hero) const;
    bool two_phase() const;
    std::string name_text() const;
    void draw_percent(engine::Canvas& canvas) const;

    engine::NodeRef<Enemy> boss_;
    double ghost_ = 1.0;
    engine::Label* name_ = nullptr;
};

}  // namespace lomavia
