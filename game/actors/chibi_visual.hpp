#pragma once
// The figure of an actor, a child node at its feet. With an animation set
// (sheet mode) it plays the set's walk, idle and attack animations by
// facing; without one (drawn mode) it draws a small outlined figure in code
// every frame: a humanoid with its gear, cape, hat and weapon, a slime, a
// beast or a mushroom. Owners set the look fields, steer `facing` and
// `moving` every frame, and trigger a hurt flash, a swing and a wind-up.
#include <map>
#include <string>

#include "engine/core/node_ref.hpp"
#include "engine/render/animated_sprite.hpp"
#include "engine/render/canvas_item.hpp"
#include "engine/render/sprite_frames.hpp"

namespace lomavia {

struct ActorSet;

class ChibiVisual : public engine::CanvasItem {
  public:
    static constexpr double SWING_TIME = 0.18;
    static constexpr double FLASH_TIME = 0.1;
    static constexpr engine::Color OUTLINE{0.08f, 0.06f, 0.1f};
    static constexpr engine::Color WINDUP_TINT{1.6f, 0.7f, 0.7f};
    static constexpr engine::Color FLASH_TINT{4.0f, 4.0f, 4.0f};

    explicit ChibiVisual(std::string name = "ChibiVisual") : CanvasItem(std::move(name)) {}

    // ---- look (set by the owner) -------------------------------------------
    engine::SpriteFramesPtr sprite_frames;  // read once, on entering the scene
    std::string shape = "humanoid";
    engine::Color body_color = engine::Color::white();
    engine::Color hair_color{0.3f, 0.2f, 0.1f};
    engine::Color skin_color{1.0f, 0.86f, 0.72f};
    std::string weapon;
    std::string hat = "none";
    float size = 1.0f;
    engine::Color tint = engine::Color::white();
    std::map<std::string, engine::Color, std::less<>> gear;  // slot name -> colour
    engine::Color cape_color = engine::Color::transparent();

    // Takes an actor sheet: its animations, and its side, character and big
    // marks (put on the shared set, where the figure reads them).
    void use_sheet(const ActorSet& set);

    // ---- steering (every frame) ----------------------------------------------
    engine::Vector2 facing{0.0f, 1.0f};
    bool moving = false;
    bool dead = false;

    // ---- triggers ------------------------------------------------------------
    void flash() { flash_timer_ = FLASH_TIME; }
    void swing() { swing_timer_ = SWING_TIME; }
    void set_windup(bool active);

    bool sheet_mode() const { return sprite_.is_valid(); }
    bool windup() const { return windup_; }
    double clock() const { return clock_; }
    double swing_timer() const { return swing_timer_; }
    double flash_timer() const { return flash_timer_; }
    float sheet_scale() const { return sheet_scale_; }
    bool side_view() const { return side_view_; }
    engine::AnimatedSprite* sprite() const { return sprite_.get(); }

    // "right"/"left" when the facing is mostly sideways, else "down"/"up".
    static std::string direction_name(engine::Vector2 facing);
    // The sheet scale for a set's marks and a size.
    static float sheet_scale_for(const engine::SpriteFrames& frames, float size);

    void _ready() override;
    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;
    void advance_timers(double delta);
    double flash_timer_ = 0.0;
    double swing_timer_ = 0.0;
    double clock_ = 0.0;
    bool windup_ = false;

  private:
    void set_up_sheet();
    void update_sheet();
    std::string pick_animation() const;
    void draw_sheet_extras(engine::Canvas& canvas) const;
    void draw_figure(engine::Canvas& canvas) const;

    engine::NodeRef<engine::AnimatedSprite> sprite_;
    float sheet_scale_ = 1.0f;
    bool side_view_ = false;
    bool redraw_after_windup_ = false;
};

}  // namespace lomavia
