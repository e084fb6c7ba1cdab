#pragma once
// The in-game interface layer (screen layer 10). What it holds so far: the
// hero it shows, the current map with its label line, the full-screen black
// cover that fades the screen between maps, and the dialogue request the
// main scene shows for the away reward. It registers itself as the game's
// HUD when it enters the tree; the cover starts opaque.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/core/tween.hpp"
#include "engine/render/canvas_item.hpp"
#include "engine/render/canvas_layer.hpp"

namespace lomavia {

class Player;
class WorldMap;

// A choice of a dialogue: choosing it closes the box, then runs the callback.
struct DialogOption {
    std::string label;
    std::function<void()> callback;
};

// The dialogue being shown: speaker, text, the portrait (a picture key,
// empty for none) and the options.
struct DialogRequest {
    std::string speaker;
    std::string text;
    std::string portrait;
    std::vector<DialogOption> options;
};

class Hud : public engine::CanvasLayer {
  public:
    static constexpr int LAYER = 10;
    static constexpr float SCREEN_W = 1280.0f;
    static constexpr float SCREEN_H = 720.0f;

    Hud();

    // Set by the creator before the HUD enters the tree.
    engine::NodeRef<Player> player;

    // Switches to a new map: stores it and writes the map label's first line.
    virtual void set_map(WorldMap* new_map);
    // A map node known only by its outdoor flag (tests of the day clock).
    void set_map(engine::Node* map, bool outdoor);
    engine::Node* map() const { return map_.get(); }
    WorldMap* world_map() const;
    // False while there is no current map.
    bool map_is_outdoor() const { return map_.is_valid() && map_outdoor_; }
    // The map's name, with "  [Lv %s]" when it has a level range.
    const std::string& map_name_text() const { return map_name_text_; }

    // Moves the black cover's opacity to `alpha` over `duration` seconds and
    // calls `done` at the end (at once for a duration of 0 or less). A fade
    // started while another runs ends that one first, running its `done`, so
    // no waiting caller is left hanging.
    virtual void fade_to(double alpha, double duration = 0.25, std::function<void()> done = {});
    double fade_alpha() const;

    // The portrait of the next dialogue (empty for none).
    std::string dialog_portrait;
    virtual void show_dialog(const std::string& speaker, const std::string& text,
                             std::vector<DialogOption> options);
    const std::optional<DialogRequest>& dialog() const { return dialog_; }
    // Closes the box and runs the option's callback; false for no such option.
    bool choose(size_t index);
    // Closes the dialogue box, every window and the tooltip; leaves shop mode.
    virtual void close_windows();

    void _enter_tree() override;

  private:
    engine::NodeRef<engine::Node> map_;
    bool map_outdoor_ = false;
    std::string map_name_text_;
    engine::CanvasItem* cover_ = nullptr;
    std::shared_ptr<engine::Tween> fade_;
    std::function<void()> fade_done_;
    std::optional<DialogRequest> dialog_;
};

}  // namespace lomavia
