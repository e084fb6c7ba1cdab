#pragma once
// The names over the heads of the world's nameplate sources (the node group
// "nameplate"): one label per member, made when it is first seen, placed
// every frame with the middle of its bottom edge at the member's plate
// point on screen, hidden while that point is more than OFF_SCREEN px
// outside the screen, and freed the frame its member is gone, has left the
// group or (an enemy) has died. The talk target gets TALK_PROMPT above its
// name. Lives on the HUD's world-anchored layer, under every panel.
#include <functional>
#include <string_view>
#include <unordered_map>

#include "engine/core/node_ref.hpp"
#include "engine/render/vector2.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/label.hpp"

namespace lomavia {

class Nameplates : public engine::Control {
  public:
    static constexpr int FONT_SIZE = 13;
    static constexpr float OFF_SCREEN = 60.0f;
    // Does not follow key rebinding.
    static constexpr std::string_view TALK_PROMPT = "[E] Nói chuyện";

    Nameplates();

    // World pixels to interface pixels; by default through the current camera.
    std::function<engine::Vector2(engine::Vector2)> to_screen;

    // Places the plates of this frame; `talk_target` (may be null) is the
    // NPC the hero would talk to.
    void update(const engine::Node* talk_target);
    // Frees every label (a new map starts without them).
    void clear();
    // The label over `node`, or null.
    engine::Label* plate_of(const engine::Node* node) const;
    size_t size() const { return plates_.size(); }

  private:
    struct Plate {
        engine::NodeRef<engine::Node> node;
        engine::NodeRef<engine::Label> label;
        bool present = false;
    };
    Plate& plate_for(engine::Node& node);

    std::unordered_map<const engine::Node*, Plate> plates_;
};

}  // namespace lomavia
