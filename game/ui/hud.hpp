#pragma once
// The in-game interface layer (screen layer 10). It is built in code when it
// first enters the tree, as layers drawn in order over the world:
//   the world-anchored layer (popups, nameplates and speech bubbles), the
//   frame layer (the hero's panel, the target frame and the map panel with
//   the minimap and the quest tracker under it along the top, the message log over
//   the skill bar at the bottom-left and the menu grid at the bottom-right),
//   the help panel, the centre stack (map banner, shared level-up and loot
//   banner, death screen), the windows row (hud_windows.cpp), the tutorial
//   row, the boss row, the reward column, the dialogue layer (the dialogue
//   box), the item tooltip, the combo counter, the critical flash, the
//   toast column, the full-screen black cover that fades the screen between
//   maps (opaque at birth), and over it all the pause menu.
// It registers itself as the game's HUD, draws what the game's feedback
// signals carry, and writes the game's input_blocked / attack_blocked every
// frame.
//
//   auto hud = std::make_unique<Hud>();
//   hud->player = hero;                 // before it enters the tree
//   Hud* h = scene->add_child(std::move(hud));
//   h->set_map(map);
//   h->dialog->show_dialog("Trưởng Làng", "Chào con!", {{"Tạm biệt"}});
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/core/tween.hpp"
#include "engine/render/canvas_item.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/texture.hpp"
#include "engine/ui/control.hpp"
#include "game/ui/dialog_option.hpp"
#include "game/ui/level_up_notice.hpp"

namespace engine {
class Button;
class InputMap;
}  // namespace engine

namespace lomavia {

class AdminPanel;
class BossBar;
class CentreBanner;
class ComboCounter;
class CritFlash;
class DeathScreen;
class DialogBox;
class HelpPanel;
class GameWindow;
class InventoryWindow;
class ItemTooltip;
class MapBanner;
class MapPanel;
class MenuGrid;
class MessageLog;
class Minimap;
class Nameplates;
class Npc;
class PauseMenu;
class Player;
class PlayerPanel;
class PopupTexts;
class QuestGuide;
class QuestTracker;
class RewardColumn;
class ShopWindow;
class SkillBar;
class SpeechBubbles;
class TargetFrame;
class ToastColumn;
class TouchControls;
class Tutorial;
class WorldMap;

class Hud : public engine::CanvasLayer {
  public:
    static constexpr int LAYER = 10;
    static constexpr float SCREEN_W = 1280.0f;
    static constexpr float SCREEN_H = 720.0f;
    static constexpr int FRAME_MARGIN = 14;
    static constexpr float BOSS_ROW_TOP = 92.0f;
    static constexpr int WINDOW_GAP = 12;
    static constexpr float TAP_SLOP = 24.0f;
    // Kept between the centre stack's banners and an open dialogue box.
    static constexpr float CENTRE_DIALOG_GAP = 8.0f;

    Hud();

    // Set by the creator before the HUD enters the tree.
    engine::NodeRef<Player> player;

    // The pieces, made when the HUD first enters the tree (null before).
    engine::Control* root = nullptr;
    DialogBox* dialog = nullptr;
    MessageLog* log = nullptr;
    PopupTexts* popups = nullptr;
    ToastColumn* toasts = nullptr;
    RewardColumn* rewards = nullptr;
    MapBanner* map_banner = nullptr;
    CentreBanner* banner = nullptr;
    ComboCounter* combo = nullptr;
    CritFlash* flash = nullptr;
    // The nearest boss's health bar, in a full-width row 92 px from the top.
    BossBar* boss_bar = nullptr;
    // In touch mode only: the stick, the round buttons and tap-to-walk.
    TouchControls* touch = nullptr;
    PlayerPanel* player_panel = nullptr;
    TargetFrame* target_frame = nullptr;
    MapPanel* map_panel = nullptr;
    SkillBar* skill_bar = nullptr;
    HelpPanel* help = nullptr;
    DeathScreen* death_screen = nullptr;
    // Asks for its windows through window_requested.
    MenuGrid* menu = nullptr;
    // Over everything, the fade included.
    PauseMenu* pause_menu = nullptr;
    // In the map panel, under the map label.
    Minimap* minimap = nullptr;
    // Under the map panel.
    QuestTracker* quest_tracker = nullptr;
    // On the world-anchored layer, over the popups.
    Nameplates* plates = nullptr;
    SpeechBubbles* bubbles = nullptr;
    // In the centred windows row, hidden until opened.
    InventoryWindow* inventory = nullptr;
    // The first window of the row: an NPC shop's goods.
    ShopWindow* shop = nullptr;
    // The item under the pointer in an item window.
    ItemTooltip* tooltip = nullptr;
    // The administrator's panel, hidden, at (12, 160); closing the windows
    // leaves it alone. Its button shows only for a confirmed administrator.
    AdminPanel* admin = nullptr;
    engine::Button* admin_button = nullptr;
    static constexpr engine::Vector2 ADMIN_AT{12.0f, 160.0f};
    static constexpr engine::Vector2 ADMIN_BUTTON_SIZE{54.0f, 24.0f};
    static constexpr float ADMIN_BUTTON_TOP = 440.0f;

    // The row's other windows, after the inventory in this order.
    struct WindowEntry {
        std::string_view field;      // the window's name here: "pets", "forge"...
        std::string_view toggle_id;  // its id for toggle_window; "" when only townsfolk open it
        std::string_view action;     // its hotkey; "" for none
        bool takes_pointer = false;  // stops the pointer over it from reaching the world
        bool blocks_input = false;   // stops the hero walking, not only attacking
    };
    static const std::array<WindowEntry, 12> WINDOWS;
    // The window of a WINDOWS field, or null while that window is not built.
    GameWindow* window(std::string_view field) const;
    // A child of the hero, drawn around it in the world (hud_guides.cpp).
    QuestGuide* guide = nullptr;
    // The hint bar, centred in a row 14 px below the top (hud_guides.cpp).
    Tutorial* tutorial = nullptr;

    // Switches to a new map: stores it, hands it to the minimap, writes the
    // map label's first line, clears the nameplates and speech bubbles and
    // starts the map banner.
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

    // The picture assets/ninja_adventure/icons/<icon_name>.png, or null when
    // the name is empty or the file is missing.
    static engine::TexturePtr skill_icon(std::string_view icon_name);

    // Closes the dialogue box, every window and the tooltip; leaves shop mode.
    virtual void close_windows();
    // The dialogue box or a window is shown; the pause menu does not count.
    bool any_window_open() const;
    // A text entry holds the keyboard: no hotkey fires and the hero reads no action.
    bool typing() const;
    // For a window id of the menu grid: closes every window, then opens the
    // window unless it was the one open. Ids of windows not built do nothing.
    void toggle_window(std::string_view which);
    // Closes every window, then opens that one (for the townsfolk's menus).
    void open_window(std::string_view field);
    // The button follows the hero's is_admin; for an administrator the panel
    // flips, for anyone else it hides.
    void toggle_admin();

  protected:
    // A new window for a WINDOWS field, or null while that window is not
    // built (hud_window_table.cpp); called once per field as the HUD is built.
    virtual std::unique_ptr<GameWindow> make_window(std::string_view field) const;

  public:
    // The dialogue box and the windows that are shown, in that order.
    std::vector<engine::Control*> open_panels() const;

    // A speech bubble over `node` (an NPC's idle line), unless it shows one.
    void bark(engine::Node* node, const std::string& text);
    // The NPC's menu in the dialogue box, with its portrait: the quest menu
    // for a quest giver, else its role's service menu (NpcMenus).
    void open_npc(Npc* npc);
    // The shop of that kind under its owner's name, with the inventory
    // beside it in shop mode for selling.
    void open_shop(std::string_view kind, const std::string& owner_name);

    void _enter_tree() override;
    void _process(double delta) override;
    // In touch mode a tap outside the open panels sends the close action.
    void _unhandled_input(engine::InputEvent& event) override;

  private:
    void build();
    void build_frame_layer();
    void build_top_row(engine::Control& row);
    void build_centre_stack();
    void keep_centre_above_dialog();
    void build_dialog_layer();
    void build_effects();
    void build_boss_row();
    void build_touch_controls();
    void build_pause_menu();
    void build_guides();
    void build_admin();
    void connect_feedback();
    void on_crit();
    // The window keys of this frame; the open dialogue box takes them all.
    void read_window_keys();
    void write_blocked_flags();
    // The touch layer shows only while nothing covers the game.
    void show_touch_controls();
    void build_help_panel();
    // The F1 key and the panel's own timer.
    void update_help(double delta);
    // The hero's panel, the level-up banner, the death screen, the target
    // frame, the skill bar and the map label's clock.
    void update_frames(Player& hero);
    // The minimap, the quest tracker, the nameplates and the speech bubbles.
    void build_world_view();
    void show_world_view(WorldMap* new_map);
    void update_world_view(double delta, const Player& hero);
    // The windows row and the item tooltip (hud_windows.cpp).
    void build_windows();
    void build_tooltip();
    const WindowEntry* entry_for_toggle(std::string_view toggle_id) const;
    bool input_blocking_window_visible() const;
    void windows_take_pointer();
    void show_inventory(bool shop_mode);
    bool windows_visible() const;
    void hide_windows();
    void handle_window_keys(const engine::InputMap& input);
    std::map<std::string, GameWindow*, std::less<>> windows_;
    bool outside_open_panels(engine::Vector2 point) const;

    // Finger index -> where it pressed outside every open panel (touch mode).
    std::map<int, engine::Vector2> outside_taps_;

    engine::NodeRef<engine::Node> map_;
    bool map_outdoor_ = false;
    std::string map_name_text_;
    LevelUpNotice level_up_;
    engine::CanvasItem* cover_ = nullptr;
    // The full-screen area that centres the banners, and the stack it centres.
    engine::Control* centre_area_ = nullptr;
    engine::Control* centre_stack_ = nullptr;
    std::shared_ptr<engine::Tween> fade_;
    std::function<void()> fade_done_;
};

}  // namespace lomavia
