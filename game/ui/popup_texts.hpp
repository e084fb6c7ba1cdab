#pragma once
// Floating texts at points of the world (damage, heals, "Né!"): each rises
// 16 world pixels per second, follows the camera and fades over its last
// 0.3 s. With the "damage_numbers" setting off, bare numbers are dropped.
// Lives on the HUD's world-anchored layer, under every panel.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"

namespace lomavia {

class PopupTexts : public engine::Control {
  public:
    static constexpr double LIFE = 0.8;
    static constexpr double BIG_LIFE = 1.2;
    static constexpr int FONT_SIZE = 16;
    static constexpr int BIG_FONT_SIZE = 24;
    static constexpr int OUTLINE_SIZE = 6;
    static constexpr float RISE_SPEED = 16.0f;
    static constexpr double FADE_TIME = 0.3;
    static constexpr float JITTER = 4.0f;

    struct Float {
        engine::Label* label = nullptr;
        engine::Vector2 world_position;
        double t = 0.0;
        double life = LIFE;
    };

    PopupTexts();

    // World pixels to interface pixels; by default through the current camera.
    std::function<engine::Vector2(engine::Vector2)> to_screen;

    // A popup (the game's popup_requested).
    void popup(engine::Vector2 world_position, const std::string& text, engine::Color color, bool big);
    // Moves and ages every popup, newest first, freeing the expired ones.
    void update(double delta);
    const std::vector<Float>& floats() const { return floats_; }

    // A damage or heal number: digits with an optional leading sign and an
    // optional trailing "!" (a critical hit).
    static bool is_number_text(std::string_view text);
    static engine::Vector2 camera_to_screen(engine::Vector2 world);

  private:
    std::vector<Float> floats_;
};

}  // namespace lomavia
