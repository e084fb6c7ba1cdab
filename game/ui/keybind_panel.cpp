/*
 * Builds a grid of captioned key buttons and runs a one-key capture over it. Pressing a button
 * stores its action in waiting_, which is the whole capture state: while it is non-empty, the next
 * key press goes through _input to take_key, which rebinds the action or gives up. The buttons are
 * only a view of the game's bindings, so refresh() has to follow a change of either waiting_ or
 * the bindings. The status line tells how the last capture or reset ended.
 */
#include "game/ui/keybind_panel.hpp"

#include <SDL.h>

#include <utility>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/scroll_container.hpp"
#include "game/core/game.hpp"
#include "game/core/input_action_db.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {
namespace {

constexpr engine::Color STATUS_GOLD{1.0f, 0.85f, 0.4f};

// An action the database does not know is shown by its id. The view may then point into the
// caller's string, so it must not outlive `action`.
std::string_view label_of(std::string_view action) {
    const InputActionDef* def = InputActionDB::find(action);
    return def ? def->label : action;
}

// Takes the row's spare width, which pushes the control added after it to the far end.
std::unique_ptr<engine::Control> filler() {
    auto spacer = std::make_unique<engine::Control>("Filler");
    spacer->set_h_size_flags(engine::SizeFlags::expand_fill);
    spacer->mouse_filter = engine::MouseFilter::ignore;
    return spacer;
}

}  // namespace

KeybindPanel::KeybindPanel() : VBoxContainer("KeybindPanel") {
    set_separation(10);
    add_child(UIStyle::label("Đổi phím", 22, UIStyle::ACCENT));
    add_child(UIStyle::label("Nhấn vào một ô rồi bấm phím mới (Esc để hủy). Phím trùng sẽ được hoán đổi.", 12,
                             UIStyle::MUTED));
    auto* scroll = add_child(std::make_unique<engine::ScrollContainer>("Scroll"));
    scroll->set_custom_minimum_size({SCROLL_W, SCROLL_H});
    scroll->set_horizontal_mode(engine::ScrollMode::disabled);
    build_grid(*scroll);
    auto status = UIStyle::label("", 13, STATUS_GOLD);
    status->set_name("Status");
    status_ = add_child(std::move(status));
    build_bottom_row();
    // The key buttons were built with empty text; this gives them their first key names and needs
    // rows_ filled by build_grid.
    refresh();
}

void KeybindPanel::build_grid(engine::Control& scroll) {
    auto* grid = scroll.add_child(std::make_unique<engine::GridContainer>(2, "Grid"));
    grid->set_h_separation(24);
    grid->set_v_separation(6);
    for (const InputActionDef* def : InputActionDB::rebindable()) {
        auto* cell = grid->add_child(std::make_unique<engine::HBoxContainer>(std::string(def->name)));
        auto* caption = cell->add_child(UIStyle::label(std::string(def->label), 14));
        caption->set_custom_minimum_size({LABEL_MIN_W, 0.0f});
        caption->set_v_align(engine::VAlign::center);
        auto* key = cell->add_child(UIStyle::button("", 14));
        key->set_name("Key");
        key->set_custom_minimum_size({KEY_MIN_W, KEY_MIN_H});
        // The lambda owns a copy of the action id, because it runs long after this loop has ended.
        key->pressed.connect(this, [this, action = std::string(def->name)] { capture(action); });
        rows_.push_back({std::string(def->name), key});
    }
}

void KeybindPanel::build_bottom_row() {
    auto* row = add_child(std::make_unique<engine::HBoxContainer>("Bottom"));
    auto* reset = row->add_child(UIStyle::button("Mặc định", 15));
    reset->set_name("Reset");
    reset->pressed.connect(this, [this] { reset_defaults(); });
    row->add_child(filler());
    auto* back = row->add_child(UIStyle::button("Quay lại", 15));
    back->set_name("Back");
    back->pressed.connect(this, [this] { go_back(); });
}

engine::Button* KeybindPanel::key_button(std::string_view action) const {
    for (const Row& row : rows_)
        if (row.action == action) return row.button;
    return nullptr;
}

// Rewrites all rows rather than one, since a swap changes two keys and a reset may change many.
void KeybindPanel::refresh() {
    const Game& g = game();
    for (const Row& row : rows_)
        row.button->set_text(row.action == waiting_ ? std::string(WAITING)
                                                    : Game::key_name(g.main_key(row.action)));
}

void KeybindPanel::capture(std::string_view action) {
    // Replaces an earlier capture if one is still waiting; the refresh below then gives that
    // action's button its key name back.
    waiting_ = std::string(action);
    status_->set_text("");
    refresh();
}

void KeybindPanel::reset_defaults() {
    // Cleared before the refresh, or the waiting button would go on showing the prompt.
    waiting_.clear();
    game().reset_keys();
    status_->set_text("Đã khôi phục phím mặc định.");
    refresh();
}

void KeybindPanel::go_back() {
    // The panel is back in its idle state before listeners hear of it, so it does not reopen in
    // the middle of a capture.
    waiting_.clear();
    status_->set_text("");
    refresh();
    back_pressed.emit();
}

void KeybindPanel::_input(engine::InputEvent& event) {
    if (!is_visible_in_tree()) return;
    engine::SceneTree* tree = get_tree();
    // Repeats from a held key do not count, so holding a key down cannot bind it.
    const bool key_press = event.kind == engine::InputKind::key && event.pressed && !event.echo;
    if (!is_waiting()) {
        if (key_press && event.code == SDL_SCANCODE_ESCAPE) {
            // Marked as handled so that this Escape does not also act on whatever else listens for
            // it.
            tree->set_input_as_handled();
            go_back();
        }
        return;
    }
    if (!key_press) {
        if (event.kind == engine::InputKind::mouse_button && event.pressed) tree->set_input_as_handled();
        return;
    }
    // Swallowed even when take_key refuses the key, so a key pressed for binding does not also
    // trigger its present action.
    tree->set_input_as_handled();
    take_key(event.code);
    refresh();
}

void KeybindPanel::take_key(int key) {
    // Empties waiting_ before the first exit, so a cancelled or refused key ends the capture just
    // as a bound one does.
    const std::string action = std::exchange(waiting_, {});
    if (key == SDL_SCANCODE_ESCAPE) {
        status_->set_text("Đã hủy.");
        return;
    }
    if (InputActionDB::is_reserved_key(key)) {
        status_->set_text(
            engine::format("Phím %s dành riêng cho menu, không gán được.", {Game::key_name(key)}));
        return;
    }
    Game& g = game();
    const std::string swapped = g.rebind(action, key);
    std::string text = engine::format("%s → %s", {label_of(action), Game::key_name(key)});
    if (!swapped.empty())
        text += engine::format("   (đổi chỗ với %s → %s)",
                               {label_of(swapped), Game::key_name(g.main_key(swapped))});
    status_->set_text(text);
}

}  // namespace lomavia
