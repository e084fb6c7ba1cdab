#pragma once
// Speech bubbles over the nodes that speak (NPCs' idle lines): a light
// panel with dark text 40 world pixels above the node, fading in over its
// first 0.2 s and out over its last third of a second, gone after LIFE
// seconds or with its node. One bubble per node at a time. Lives on the
// HUD's world-anchored layer, under every panel.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"

namespace lomavia {

class SpeechBubbles : public engine::Control {
  public:
    static constexpr double LIFE = 3.8;
    static constexpr double FADE_IN_RATE = 5.0;   // alpha per second
    static constexpr double FADE_OUT_RATE = 3.0;  // alpha per second left
    static constexpr int FONT_SIZE = 12;
    static constexpr size_t WRAP_AFTER = 30;  // characters; longer lines wrap
    static constexpr float WRAP_WIDTH = 220.0f;
    static constexpr float MARGIN = 6.0f;
    static constexpr float LIFT = 40.0f;     // world pixels above the node
    static constexpr float EDGE_GAP = 4.0f;  // kept between a bubble and the screen's edge
    static constexpr engine::Color BACKGROUND{1.0f, 1.0f, 0.95f, 0.92f};
    static constexpr engine::Color BORDER{0.2f, 0.15f, 0.1f};
    static constexpr engine::Color TEXT{0.15f, 0.1f, 0.08f};

    struct Bubble {
        engine::NodeRef<engine::Node> node;
        engine::NodeRef<engine::PanelContainer> panel;
        engine::Label* label = nullptr;
        double t = 0.0;
    };

    SpeechBubbles();

    // World pixels to interface pixels; by default through the current camera.
    std::function<engine::Vector2(engine::Vector2)> to_screen;

    // A bubble over `node`, unless it shows one already.
    void bark(engine::Node* node, const std::string& text);
    // Ages, places and fades every bubble; frees the finished ones.
    void update(double delta);
    // Frees every bubble.
    void clear();
    const std::vector<Bubble>& bubbles() const { return bubbles_; }
    // The bubble over `node`, or null.
    const Bubble* bubble_of(const engine::Node* node) const;
    // clamp(min(5 t, 3 (LIFE - t)), 0, 1).
    static float alpha_at(double t);

  private:
    // `top_left` moved so a panel of `size` lies whole on the screen.
    engine::Vector2 on_screen(engine::Vector2 top_left, engine::Vector2 size) const;

    std::vector<Bubble> bubbles_;
};

}  // namespace lomavia
