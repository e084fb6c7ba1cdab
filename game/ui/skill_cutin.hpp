#pragma once
// The full-screen banner of a top-tier skill: the screen dims, letterbox
// bars slide in, and a slanted stripe in the skill's tint with speed lines,
// its picture, name and subtitle sweeps in from the right, holds and fades,
// 1.1 s in all. It runs in real time (a hit-stop does not slow it), lets
// the pointer through and frees itself.
//
//   SkillCutin::play(hud, "Lôi Thần Giáng", "Thần Phẩm · Lv10", tint, icon);
#include <array>
#include <memory>
#include <string>

#include "engine/render/color.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/control.hpp"

namespace engine {
class ColorRect;
class Label;
class TextureRect;
}  // namespace engine

namespace lomavia {

class SkillCutin : public engine::Control {
  public:
    static constexpr double LENGTH = 0.85;  // from the start to the fade
    static constexpr double FADE = 0.25;
    static constexpr double DIM_TIME = 0.15;
    static constexpr double BAR_TIME = 0.18;
    static constexpr double BAND_TIME = 0.2;
    static constexpr float DIM_ALPHA = 0.45f;
    static constexpr float BAR_HEIGHT = 70.0f;
    static constexpr float BAND_HEIGHT = 140.0f;
    static constexpr float BAND_DEGREES = -6.0f;
    static constexpr float PICTURE_SIZE = 150.0f;
    static constexpr int SPEED_LINES = 10;

    SkillCutin();

    std::string title;
    std::string subtitle;
    engine::Color color = engine::Color::white();
    engine::TexturePtr portrait;

    // Makes the banner, adds it under `parent` and starts it; nullptr without a parent.
    static SkillCutin* play(engine::Node* parent, const std::string& skill_title,
                            const std::string& skill_subtitle, engine::Color tint,
                            engine::TexturePtr picture = nullptr);

    engine::Control* band() const { return band_; }
    engine::Label* title_label() const { return title_label_; }
    engine::Label* subtitle_label() const { return subtitle_label_; }
    engine::TextureRect* picture() const { return picture_; }

    void _ready() override;
    void _process(double delta) override;

  private:
    struct SpeedLine {
        engine::ColorRect* rect = nullptr;
        float speed = 0.0f;
    };

    void build();
    void build_band(engine::Vector2 screen);
    void start_timeline(engine::Vector2 screen);

    engine::ColorRect* dim_ = nullptr;
    engine::ColorRect* top_bar_ = nullptr;
    engine::ColorRect* bottom_bar_ = nullptr;
    engine::Control* band_ = nullptr;
    engine::TextureRect* picture_ = nullptr;
    engine::Label* title_label_ = nullptr;
    engine::Label* subtitle_label_ = nullptr;
    std::array<SpeedLine, SPEED_LINES> lines_{};
    float screen_w_ = 0.0f;
    bool built_ = false;
};

}  // namespace lomavia
