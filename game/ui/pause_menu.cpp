/*
 * Builds the overlay once in the constructor and afterwards only shows and hides its parts. The
 * menu panel and the settings panel share one centring container, and show_settings and
 * show_menu_panel swap them, so one hides as the other appears. open and resume tie the overlay's
 * visibility to the tree's paused state, and both the buttons and the "close" action go through
 * these same methods. Both ways out of the game save before they leave.
 */
#include "game/ui/pause_menu.hpp"

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/center_container.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/settings_panel.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

PauseMenu::PauseMenu() : Control("PauseMenu") {
    // This node pauses the tree itself, so it has to keep processing then; otherwise neither the
    // buttons nor the "close" action could end the pause.
    set_process_mode(engine::ProcessMode::always);
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    mouse_filter = engine::MouseFilter::ignore;
    // The shade takes the pointer, so nothing under the menu is clicked.
    auto* shade = add_child(
        std::make_unique<engine::ColorRect>(engine::Color::black().with_alpha(SHADE_ALPHA), "Shade"));
    shade->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    auto* place = add_child(std::make_unique<engine::CenterContainer>("Centre"));
    place->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    // The container covers the shade, so it lets the pointer through: a click beside the panel
    // lands on the shade.
    place->mouse_filter = engine::MouseFilter::ignore;
    build_menu_panel(*place);
    settings_ = place->add_child(std::make_unique<SettingsPanel>());
    settings_->hide();
    // Leaving the settings leads back to the menu panel; the game stays paused.
    settings_->closed.connect(this, [this] { show_menu_panel(); });
    hide();
}

void PauseMenu::build_menu_panel(engine::Control& place) {
    auto* panel = place.add_child(UIStyle::panel());
    panel->set_name("Menu");
    menu_ = panel;
    auto* column = panel->add_child(std::make_unique<engine::VBoxContainer>());
    column->set_separation(10);
    auto* title = column->add_child(UIStyle::label("Tạm dừng", 26, UIStyle::ACCENT));
    title->set_h_align(engine::HAlign::center);
    stats_ = column->add_child(UIStyle::label("", 13, UIStyle::MUTED));
    stats_->set_name("Stats");
    stats_->set_h_align(engine::HAlign::center);
    add_button(*column, "Tiếp tục", "Resume", &PauseMenu::resume);
    add_button(*column, "Cài đặt", "Settings", &PauseMenu::show_settings);
    add_button(*column, "Lưu & về màn hình chính", "Title", &PauseMenu::save_and_return_to_title);
    add_button(*column, "Lưu & thoát game", "Quit", &PauseMenu::save_and_quit);
}

void PauseMenu::add_button(engine::Control& column, std::string text, std::string name,
                           void (PauseMenu::*action)()) {
    auto* b = column.add_child(UIStyle::button(std::move(text), BUTTON_FONT));
    b->set_name(std::move(name));
    b->set_custom_minimum_size(BUTTON_MIN);
    b->pressed.connect(this, [this, action] { (this->*action)(); });
}

// The play time counter is in seconds and is cut to whole minutes: 7384 gives 7384 / 3600 = 2
// hours and 123 % 60 = 3 minutes, shown as "2h 03m".
std::string PauseMenu::stats_text(const Player& hero) {
    const KillStats& s = hero.progress.stats;
    const int64_t seconds = s.counter("play_time");
    return engine::format(
        "Thời gian chơi %dh %02dm  •  Hạ %d quái  •  Gục %d lần\n"
        "Rương đã mở %d  •  Boss thế giới %d  •  Lực chiến %d  •  Tự lưu mỗi phút",
        {seconds / 3600, (seconds / 60) % 60, s.counter("kills"), s.counter("deaths"), s.counter("chests"),
         s.counter("world_bosses"), hero.combat_power()});
}

void PauseMenu::open() {
    show();
    // Without a HUD or a hero the statistics keep their former text, but the game is paused all
    // the same.
    const Hud* h = hud.get();
    if (const Player* hero = h ? h->player.get() : nullptr) stats_->set_text(stats_text(*hero));
    // resume hides the overlay and leaves the panels inside as they were, so each opening has to
    // choose the menu panel again.
    show_menu_panel();
    if (engine::SceneTree* tree = get_tree()) tree->set_paused(true);
}

void PauseMenu::resume() {
    hide();
    if (engine::SceneTree* tree = get_tree()) tree->set_paused(false);
}

void PauseMenu::show_settings() {
    menu_->hide();
    settings_->show();
}

void PauseMenu::show_menu_panel() {
    settings_->hide();
    menu_->show();
}

void PauseMenu::save_and_return_to_title() {
    game().save_game();
    // The paused state belongs to the tree and not to this menu, so it is lifted before the scene
    // changes; otherwise the title would start paused.
    resume();
    if (engine::SceneTree* tree = get_tree()) tree->change_scene(TITLE_SCENE);
}

// No cloud upload here: the next synchronisation finds the newer local save.
void PauseMenu::save_and_quit() {
    game().save_game();
    if (engine::SceneTree* tree = get_tree()) tree->quit();
}

void PauseMenu::_unhandled_input(engine::InputEvent& event) {
    engine::SceneTree* tree = get_tree();
    if (!tree->input().event_is_action_pressed(event, "close")) return;
    if (!is_visible()) {
        const Hud* h = hud.get();
        if (!h || h->any_window_open()) return;  // the HUD closes the windows
        open();
    } else if (settings_->is_visible()) {
        show_menu_panel();
    } else {
        resume();
    }
    // Reached only when one of the branches above acted, so the same key press does not go on to
    // another handler.
    tree->set_input_as_handled();
}

}  // namespace lomavia
