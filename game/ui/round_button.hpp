#pragma once
// A round on-screen button of the touch layer: a dark disc with a gold ring
// and its label, that presses its input action while a finger (or the real
// mouse) holds it and releases it when the finger lifts, the press is taken
// away or the application loses focus. A touch counts within radius + 6 px
// of the centre.
//
//   auto b = std::make_unique<RoundButton>("attack", "Đánh", engine::Vector2(1186, 540), 54.0f);
//   layer->add_child(std::move(b));      // placed at centre - radius, 2 × radius square
#include <string>

#include "engine/render/color.hpp"
#include "engine/ui/control.hpp"

namespace lomavia {

class RoundButton : public engine::Control {
  public:
    static constexpr float HIT_SLACK = 6.0f;
    static constexpr float BIG_RADIUS = 40.0f;  // labels of buttons this big use the big font
    static constexpr int BIG_FONT = 16;
    static constexpr int SMALL_FONT = 13;
    static constexpr float RING_WIDTH = 3.0f;
    static constexpr engine::Color DISC{0.08f, 0.08f, 0.12f};
    static constexpr float DISC_ALPHA = 0.55f;
    static constexpr float DISC_HELD_ALPHA = 0.8f;
    static constexpr engine::Color RING{1.0f, 0.85f, 0.4f};
    static constexpr float RING_ALPHA = 0.5f;
    static constexpr float RING_HELD_ALPHA = 0.8f;
    static constexpr engine::Color LABEL{1.0f, 1.0f, 1.0f, 0.95f};
    static constexpr engine::Color LABEL_OUTLINE{0.0f, 0.0f, 0.0f, 0.9f};
    static constexpr int LABEL_OUTLINE_SIZE = 4;

    // `text` may hold "\n" for a label of two lines.
    RoundButton(std::string action, std::string text, engine::Vector2 centre, float radius);

    const std::string& action() const { return action_; }
    const std::string& text() const { return text_; }
    float radius() const { return radius_; }
    bool held() const { return held_; }
    // Lets go (and sends the release) when held.
    void release();

    bool has_point(engine::Vector2 local) const override;
    void _enter_tree() override;
    void _pointer_cancelled() override { release(); }

  protected:
    void _gui_input(engine::InputEvent& event) override;
    void _draw_control(engine::Canvas& canvas) override;

  private:
    void set_held(bool held);

    std::string action_;
    std::string text_;
    float radius_;
    bool held_ = false;
    bool hooked_ = false;
};

}  // namespace lomavia
