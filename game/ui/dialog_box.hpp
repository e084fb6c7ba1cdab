#pragma once
// The box in which the game speaks to the player: the speaker's name, an
// optional portrait, a text and a flowing row of option buttons. Choosing
// an option closes the box before its callback runs, so the callback may
// open the next dialogue at once. The box's visibility is its open state.
//
//   dialog->portrait = ActorSheets::face("elder");
//   dialog->show_dialog("Trưởng Làng", "Chào con!", {{"Nhận nhiệm vụ", [] { ... }}, {"Tạm biệt"}});
//
// The HUD calls handle_keys every frame before its other window keys.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/input_map.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/flow_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/ui/dialog_option.hpp"

namespace lomavia {

class DialogBox : public engine::PanelContainer {
  public:
    static constexpr float MIN_WIDTH = 640.0f;
    static constexpr float PORTRAIT_SIZE = 96.0f;
    static constexpr float TEXT_WIDTH_WITH_PORTRAIT = 510.0f;
    static constexpr float TEXT_WIDTH = 620.0f;
    static constexpr int SPEAKER_FONT = 17;
    static constexpr int TEXT_FONT = 15;
    static constexpr int OPTION_FONT = 14;
    // Options from the first up to this many carry their number ("[1] ...").
    static constexpr int NUMBERED_OPTIONS = 4;
    static constexpr float FREE_BELOW = 120.0f;

    DialogBox();

    // Shown with the next show_dialog; stays until changed.
    engine::TexturePtr portrait;
    // The tree's frame counter at the last show_dialog.
    uint64_t opened_frame = 0;

    // Replaces whatever the box showed and opens it; plays "talk".
    void show_dialog(const std::string& speaker, const std::string& text, std::vector<DialogOption> options);
    // Picks option `index` (0-based) as a click on its button does: closes
    // the box, then runs the callback. An index out of range does nothing.
    void choose(int index);
    // Hides the box without running any option.
    void close();
    int option_count() const { return static_cast<int>(callbacks_.size()); }
    bool is_open() const { return is_visible(); }

    // The keys of an open box: "skill_1".."skill_5" choose options 1 to 5,
    // "interact" or "close" close it, but only in a later frame than the
    // one it opened in. Returns whether the box is open (then no other
    // window key may be read this frame).
    bool handle_keys(const engine::InputMap& input, uint64_t frame);

    // Anchors the box centred at the bottom of its parent area, `free_below`
    // pixels above the bottom edge.
    void place_bottom_centre(float free_below = FREE_BELOW);

    // What the box shows (screens and tests read these).
    const engine::Label& speaker_label() const { return *speaker_; }
    const engine::Label& text_label() const { return *text_; }
    const engine::TextureRect& portrait_rect() const { return *portrait_rect_; }
    std::vector<engine::Button*> option_buttons() const;

  private:
    void clear_options();

    engine::Label* speaker_ = nullptr;
    engine::Label* text_ = nullptr;
    engine::TextureRect* portrait_rect_ = nullptr;
    engine::FlowContainer* options_ = nullptr;
    std::vector<std::function<void()>> callbacks_;
    // Buttons of an earlier dialogue taken out while outside the tree; kept
    // alive until the next dialogue in case one of them is still emitting.
    std::vector<std::unique_ptr<engine::Node>> retired_;
};

}  // namespace lomavia
