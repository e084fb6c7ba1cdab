/*
 * Builds the settings controls from small tables and writes each change straight into the game's
 * settings. A table row ties a key and a caption to a member of Settings; the key also names the
 * control, which is how the lookups find it later. Changing a control alters only the settings in
 * memory, and done() or leaving the key-binding panel saves them. The main list and the
 * key-binding panel share one place, and open_keys() and show_list() swap them.
 */
#include "game/ui/settings_panel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/text_format.hpp"
#include "engine/ui/check_box.hpp"
#include "engine/ui/gui.hpp"
#include "engine/ui/h_slider.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/keybind_panel.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {
namespace {

// One volume slider. The pointer to member lets one loop serve all the volumes, so a new one needs
// only a row here and a double in Settings. Keys must differ from those of the check boxes, since
// both are looked up by name in the same list.
struct SliderRow {
    std::string_view key;
    std::string_view caption;
    double Settings::*member = nullptr;
    // Plays the sample sound after each change, so the player hears the level.
    bool sample = false;
};

const SliderRow SLIDERS[] = {
    {.key = "master", .caption = "Âm lượng tổng", .member = &Settings::master},
    {.key = "music", .caption = "Nhạc nền", .member = &Settings::music},
    {.key = "sfx", .caption = "Hiệu ứng âm thanh", .member = &Settings::sfx, .sample = true},
};

struct CheckRow {
    std::string_view key;
    std::string_view caption;
    bool Settings::*member = nullptr;
    // Sound, window and touch switches act at once; the others are read by their users.
    bool apply = false;
};

// Rows appear in this order. Leave apply unset only for a switch whose readers look at the setting
// each time they act, because nothing else announces the change.
const CheckRow CHECKS[] = {
    {.key = "fullscreen", .caption = "Toàn màn hình (F11)", .member = &Settings::fullscreen, .apply = true},
    {.key = "touch_controls",
     .caption = "Điều khiển cảm ứng (joystick + nút bấm) — áp dụng khi vào lại game",
     .member = &Settings::touch_controls,
     .apply = true},
    {.key = "auto_potion", .caption = "Tự uống bình máu khi HP dưới 30%", .member = &Settings::auto_potion},
    {.key = "quest_guide", .caption = "Mũi tên chỉ đường nhiệm vụ", .member = &Settings::quest_guide},
    {.key = "screen_shake", .caption = "Rung màn hình", .member = &Settings::screen_shake},
    {.key = "damage_numbers", .caption = "Hiện số sát thương", .member = &Settings::damage_numbers},
    {.key = "skill_cutin", .caption = "Cảnh xuất chiêu (kỹ năng Lv8+)", .member = &Settings::skill_cutin},
};

constexpr int LOOT_CHOICES = 4;  // "all", then rarities 1 to 3
constexpr int CAPTION_FONT = 15;
constexpr float CAPTION_MIN_W = 170.0f;
constexpr engine::Vector2 SLIDER_MIN{180.0f, 24.0f};
constexpr float VALUE_MIN_W = 44.0f;

// Gives the drop-down the colours of an ordinary button, with the accent on the text under the
// pointer and on the border when hovered or pressed.
void style_as_button(engine::Button& b) {
    using State = engine::Button::State;
    b.set_font_size(CAPTION_FONT);
    b.set_font_color(State::normal, UIStyle::TEXT);
    b.set_font_color(State::pressed, UIStyle::TEXT);
    b.set_font_color(State::hover, UIStyle::ACCENT);
    b.set_style(State::normal,
                UIStyle::panel_style(UIStyle::BUTTON_BG, UIStyle::BUTTON_BORDER, UIStyle::BUTTON_MARGIN));
    b.set_style(State::hover,
                UIStyle::panel_style(UIStyle::BUTTON_HOVER_BG, UIStyle::ACCENT, UIStyle::BUTTON_MARGIN));
    b.set_style(State::pressed,
                UIStyle::panel_style(UIStyle::BUTTON_PRESSED_BG, UIStyle::ACCENT, UIStyle::BUTTON_MARGIN));
}

// Names the percent label beside a slider, so \"music\" has its label under \"music_value\".
// Building and lookup both go through here and cannot drift apart.
std::string value_name(std::string_view key) {
    return std::string(key) + "_value";
}

}  // namespace

SettingsPanel::SettingsPanel() {
    set_name("SettingsPanel");
    set_style(UIStyle::panel_style());
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    auto column = std::make_unique<engine::VBoxContainer>("List");
    column->set_separation(12);
    // Must run before the column is handed over below; it also sets loot_, which stays valid
    // because only ownership of the column moves.
    build_list(*column);
    list_ = add_child(AutoScroll::wrap(std::move(column), LIST_RESERVE));
    keys_ = add_child(std::make_unique<KeybindPanel>());
    keys_->hide();
    keys_->back_pressed.connect(this, [this] { show_list(); });
    // Connected last, because the handler uses loot_, keys_ and list_, which must all be set by
    // then.
    visibility_changed.connect(this, [this] { on_visibility_changed(); });
}

std::string SettingsPanel::percent_text(double value) {
    // Rounds instead of cutting off: 0.29 * 100 comes out just under 29 in binary floating point
    // and would otherwise read 28%.
    return engine::format("%d%%", {static_cast<int>(std::lround(value * 100.0))});
}

void SettingsPanel::build_list(engine::VBoxContainer& column) {
    column.add_child(UIStyle::label("Cài đặt", 22, UIStyle::ACCENT));
    add_slider_rows(column);
    add_check_boxes(column);
    add_loot_choice(column);
    auto* keys = column.add_child(UIStyle::button("Đổi phím…", CAPTION_FONT));
    keys->set_name("Keys");
    keys->pressed.connect(this, [this] { open_keys(); });
    auto* ok = column.add_child(UIStyle::button("Xong", CAPTION_FONT));
    ok->set_name("Done");
    ok->pressed.connect(this, [this] { done(); });
}

void SettingsPanel::add_slider_rows(engine::VBoxContainer& column) {
    const Settings& s = game().settings;
    for (const SliderRow& row : SLIDERS) {
        auto* line = column.add_child(std::make_unique<engine::HBoxContainer>());
        auto* caption = line->add_child(UIStyle::label(std::string(row.caption), CAPTION_FONT));
        caption->set_custom_minimum_size({CAPTION_MIN_W, 0.0f});
        caption->set_v_align(engine::VAlign::center);
        auto* slider = line->add_child(std::make_unique<engine::HSlider>(std::string(row.key)));
        slider->set_custom_minimum_size(SLIDER_MIN);
        slider->set_range(0.0, 1.0);
        slider->set_step(VOLUME_STEP);
        // The stored value goes in before the handler is connected and without a signal, so
        // building the panel neither applies settings nor plays the sample.
        slider->set_value_no_signal(s.*row.member);
        auto* value = line->add_child(UIStyle::label(percent_text(s.*row.member), 14, UIStyle::MUTED));
        value->set_name(value_name(row.key));
        value->set_custom_minimum_size({VALUE_MIN_W, 0.0f});
        value->set_v_align(engine::VAlign::center);
        // The order matters: the new level is stored and applied before the sample plays, so the
        // player hears the level just chosen. The label is captured as a plain pointer, so it has
        // to live as long as its slider; both sit in the same row.
        slider->value_changed.connect(this, [value, member = row.member, sample = row.sample](double v) {
            Game& g = game();
            g.settings.*member = v;
            value->set_text(percent_text(v));
            g.apply_settings();
            if (sample) g.sfx(SAMPLE_SOUND);
        });
    }
}

void SettingsPanel::add_check_boxes(engine::VBoxContainer& column) {
    const Settings& s = game().settings;
    for (const CheckRow& row : CHECKS) {
        auto* box = column.add_child(
            std::make_unique<engine::CheckBox>(std::string(row.caption), std::string(row.key)));
        box->set_font_size(CAPTION_FONT);
        box->set_font_color(engine::Button::State::normal, UIStyle::TEXT);
        box->set_font_color(engine::Button::State::pressed, UIStyle::TEXT);
        box->set_font_color(engine::Button::State::hover, UIStyle::ACCENT);
        // Set without a signal, so showing a stored \"on\" is not taken for a click by the player.
        box->set_pressed_no_signal(s.*row.member);
        box->toggled.connect(this, [member = row.member, apply = row.apply](bool on) {
            Game& g = game();
            g.settings.*member = on;
            if (apply) g.apply_settings();
        });
    }
}

void SettingsPanel::add_loot_choice(engine::VBoxContainer& column) {
    auto* line = column.add_child(std::make_unique<engine::HBoxContainer>());
    line->set_separation(10);
    auto* caption = line->add_child(UIStyle::label("Không nhặt trang bị dưới:", CAPTION_FONT));
    caption->set_v_align(engine::VAlign::center);
    auto* choice = line->add_child(std::make_unique<engine::OptionButton>("loot_min_rarity"));
    style_as_button(*choice);
    // Item 0 must come first: the position in the list is itself the stored rarity, so choosing
    // the third item stores 2 and that number selects the same item next time.
    choice->add_item("(nhặt tất cả)");
    for (int rarity = 1; rarity < LOOT_CHOICES; ++rarity)
        choice->add_item(std::string(ItemDB::rarity_record(rarity).name));
    // A hand-edited value beyond the list shows its nearest end.
    choice->select(std::clamp(game().settings.loot_min_rarity, 0, LOOT_CHOICES - 1));
    // Only stores the number; unlike the volumes, it needs no apply_settings().
    choice->item_selected.connect(this, [](int index) { game().settings.loot_min_rarity = index; });
    loot_ = choice;
}

engine::HSlider* SettingsPanel::slider(std::string_view key) const {
    // The cast also gives null when the key belongs to another kind of control, so
    // slider(\"fullscreen\") is null and not a check box in disguise.
    return dynamic_cast<engine::HSlider*>(list_->find_child(key));
}

engine::Label* SettingsPanel::slider_value(std::string_view key) const {
    return dynamic_cast<engine::Label*>(list_->find_child(value_name(key)));
}

engine::CheckBox* SettingsPanel::check(std::string_view key) const {
    return dynamic_cast<engine::CheckBox*>(list_->find_child(key));
}

// The loot list drops down on the interface's overlay, outside the panel:
// it must not stay on screen when Escape takes the panel away.
void SettingsPanel::on_visibility_changed() {
    // Only hiding closes the drop-down; the handler also runs when the panel is shown. Either way
    // it ends on the main list, so the panel never opens on the key bindings.
    if (!is_visible() && loot_->is_open()) {
        if (engine::Gui* gui = engine::Gui::of(get_tree())) gui->close_popup();
    }
    show_list();
}

void SettingsPanel::open_keys() {
    list_->hide();
    keys_->show();
    // Bindings may have changed since the panel was built, so the key names are read anew each
    // time.
    keys_->refresh();
}

void SettingsPanel::show_list() {
    // The visibility test keeps this from writing the file when the main list is already showing,
    // as on an ordinary opening of the panel. It has to come before the hide, which would make it
    // false.
    if (keys_->is_visible()) game().save_settings();
    keys_->hide();
    list_->show();
}

void SettingsPanel::done() {
    // Saves first and emits last, so a listener of closed finds the save done and the panel
    // already hidden.
    game().save_settings();
    hide();
    closed.emit();
}

}  // namespace lomavia
