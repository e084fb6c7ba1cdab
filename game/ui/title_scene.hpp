#pragma once
// The title scene ("title"): the scene the game opens on. Over a live,
// slowly drifting map it shows the game's title and a menu; from there the
// player continues the last hero, picks one of the three save slots, or
// creates a new hero (a name, then one of the four base classes). Starting
// a hero fades to black and changes to the main scene, which loads the
// current slot and reads `new_game_name` / `new_game_class` of `Game`.
//
//   tree.register_scene("title", [] { return std::make_unique<lomavia::TitleScene>(); });
//
// All panels share one centred place; opening one hides the menu.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node_ref.hpp"
#include "engine/physics/physics_space.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/core/save_record.hpp"

namespace engine {
class CanvasLayer;
class Button;
class Camera2D;
class ColorRect;
class Control;
class Label;
class LineEdit;
}  // namespace engine

namespace lomavia {

class AccountPanel;
class SettingsPanel;
class UpdateNotice;
class WorldMap;

class TitleScene : public engine::PhysicsSpace {
  public:
    // The longest hero name in characters (NAME_MAX is taken by the C library).
    static constexpr int NAME_LIMIT = 16;
    static constexpr int NAME_MIN = 2;
    static constexpr std::string_view BACKDROP_MAP = "meadow";
    static constexpr std::string_view MUSIC = "assets/ninja_adventure/music/theme_intro.ogg";
    static constexpr std::string_view MAIN_SCENE = "main";
    static constexpr float CAMERA_ZOOM = 3.0f;
    static constexpr double FADE_IN = 1.0;
    static constexpr double FADE_OUT = 0.6;

    TitleScene();
    ~TitleScene() override;

    // The class card text of a base class ("" for any other id).
    static std::string_view class_desc(std::string_view class_id);
    // "Lan  •  Kiếm Sĩ  Lv 12  —  Làng" for a save record.
    static std::string slot_summary(const SaveRecord& save);

    // ---- panels ------------------------------------------------------------
    void show_menu();
    void show_slots();
    void show_name_entry();
    void show_class_select();
    void show_settings();
    void show_credits();
    // Shows the account panel rebuilt for the session, with `message` on its line.
    void show_account(const std::string& message = "");
    // Checks the typed name; a valid one moves on to the class select.
    void submit_name();
    // Starts the game on the current slot: with a class a new hero, with ""
    // the slot's hero. Only the first request counts.
    void start(const std::string& class_id);

    // ---- what tests and the rest of the scene look at ------------------
    bool starting() const { return starting_; }
    engine::Control* menu() const { return menu_.get(); }
    engine::Control* slot_list() const { return slots_.get(); }
    engine::Control* name_entry() const { return name_panel_.get(); }
    engine::Control* class_select() const { return class_panel_.get(); }
    SettingsPanel* settings_panel() const { return settings_.get(); }
    engine::Control* credits() const { return credits_.get(); }
    AccountPanel* account_panel() const { return account_.get(); }
    engine::Label* footer() const { return footer_.get(); }
    UpdateNotice* update_notice() const { return update_notice_.get(); }
    engine::LineEdit* name_field() const { return name_field_.get(); }
    engine::Label* name_error() const { return name_error_.get(); }
    engine::ColorRect* overlay() const { return overlay_.get(); }
    engine::Label* logo() const { return logo_.get(); }
    engine::Camera2D* camera() const { return camera_.get(); }
    WorldMap* map() const { return map_.get(); }

    void _ready() override;
    void _process(double delta) override;

  private:
    void build_backdrop();
    void build_interface();
    void build_name_entry();
    void build_class_select();
    void build_settings();
    void build_credits(engine::CanvasLayer& layer);
    void build_account();
    void on_account_changed();
    void build_menu();
    void build_slot_rows();
    std::unique_ptr<engine::Control> slot_row(int slot);
    std::unique_ptr<engine::Control> class_card(std::string_view class_id);
    void hide_panels();
    void press_delete(engine::Button* button, int slot);
    void fade(double alpha, double duration, std::function<void()> done = nullptr);
    void place_camera();

    bool starting_ = false;
    // The empty slot file a new hero was begun for.
    std::string new_hero_path_;
    double t_ = 0.0;
    engine::NodeRef<WorldMap> map_;
    engine::NodeRef<engine::Camera2D> camera_;
    engine::NodeRef<engine::Label> logo_;
    engine::NodeRef<engine::ColorRect> overlay_;
    engine::NodeRef<engine::VBoxContainer> menu_;
    engine::NodeRef<engine::Control> place_;
    engine::NodeRef<engine::Control> slots_;
    engine::NodeRef<engine::VBoxContainer> slot_rows_;
    engine::NodeRef<engine::Control> name_panel_;
    engine::NodeRef<engine::LineEdit> name_field_;
    engine::NodeRef<engine::Label> name_error_;
    engine::NodeRef<engine::Control> class_panel_;
    engine::NodeRef<SettingsPanel> settings_;
    engine::NodeRef<engine::Control> credits_;
    engine::NodeRef<AccountPanel> account_;
    engine::NodeRef<engine::Label> footer_;
    engine::NodeRef<UpdateNotice> update_notice_;
};

}  // namespace lomavia
