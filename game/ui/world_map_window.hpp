#pragma once
// The world as a chart: every map that is not an interior is a box in the
// column of its chapter (the village in column 0), boxes of maps joined by
// portals are linked by lines, visited maps are lit, and pressing a lit box
// travels there at once, free of charge, arriving at the map's spawn point.
// Travel is closed while a challenge run is on.
//
//   auto window = std::make_unique<WorldMapWindow>();
//   window->player = hero;          // before it enters the tree
//   world_map->open();
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/ui/game_window.hpp"

namespace engine {
class Button;
class Canvas;
class Control;
class Label;
}  // namespace engine

namespace lomavia {

struct MapDef;

class WorldMapWindow : public GameWindow {
  public:
    static constexpr float COL_W = 205.0f;
    static constexpr float ROW_H = 96.0f;
    static constexpr engine::Vector2 NODE_SIZE{180.0f, 64.0f};
    static constexpr int COLUMNS = 6;
    static constexpr int ROWS = 4;
    // The secret map's cell, whatever its chapter: the last column, fourth row.
    static constexpr int SECRET_COLUMN = 5;
    static constexpr int SECRET_ROW = 3;

    static constexpr engine::Color HERE_BORDER{1.0f, 0.85f, 0.3f};
    static constexpr engine::Color DARK_BORDER{0.35f, 0.35f, 0.45f};
    static constexpr engine::Color HERE_BG{0.2f, 0.18f, 0.1f};
    static constexpr engine::Color KNOWN_BG{0.14f, 0.16f, 0.24f};
    static constexpr engine::Color DARK_BG{0.08f, 0.08f, 0.11f};
    static constexpr float HOVER_LIGHTEN = 0.08f;
    static constexpr engine::Color KNOWN_TEXT{1.0f, 1.0f, 1.0f};
    static constexpr engine::Color DARK_TEXT{0.55f, 0.55f, 0.6f};
    static constexpr engine::Color TITLE_COLOR{1.0f, 0.85f, 0.5f};
    static constexpr engine::Color LIT_LINK{1.0f, 0.85f, 0.4f, 0.7f};
    static constexpr engine::Color DARK_LINK{0.4f, 0.4f, 0.5f, 0.5f};
    static constexpr float LINK_WIDTH = 2.0f;

    // One line between two placed maps, drawn once per unordered pair.
    struct Link {
        std::string from;
        std::string to;
        bool lit = false;  // both maps are in the visited list
        bool operator==(const Link&) const = default;
    };

    WorldMapWindow();

    // The hero's visited list (empty without a hero).
    const std::vector<std::string>& visited() const;
    // Map id -> centre of its box on the canvas, as of the last rebuild.
    const std::map<std::string, engine::Vector2, std::less<>>& positions() const { return positions_; }
    // The links between placed maps, in the order they are drawn.
    std::vector<Link> links() const;
    // The box of a placed map, or null.
    engine::Button* box(std::string_view map_id) const;
    // The two text lines of a placed map's box ("" when it has none).
    std::string box_text(std::string_view map_id) const;
    engine::Label* info() const { return info_; }
    engine::Control* canvas() const { return canvas_; }

    // What pressing a box does: hides the window and asks for the map at
    // its spawn point. False, and nothing happens, for a map whose box is
    // missing or disabled (dark, the current map, or during a run).
    bool travel(const std::string& map_id);

  protected:
    void rebuild(Player& hero) override;

  private:
    struct BoxState {
        bool known = false;
        bool here = false;
        bool dark_secret = false;
    };

    void place_boxes(const Player& hero);
    void place_titles();
    std::unique_ptr<engine::Button> make_box(const MapDef& def, const BoxState& state);
    static std::string box_lines(const MapDef& def, const BoxState& state);
    static std::string boss_name(const MapDef& def);
    void draw_links(engine::Canvas& canvas) const;

    engine::Control* canvas_ = nullptr;
    engine::Label* info_ = nullptr;
    std::map<std::string, engine::Vector2, std::less<>> positions_;
    std::map<std::string, engine::Button*, std::less<>> boxes_;
    std::map<std::string, engine::Label*, std::less<>> box_labels_;
};

}  // namespace lomavia
