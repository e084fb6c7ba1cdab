/*
 * Mirrors the updater's state in three stacked controls. The constructor creates them empty or
 * hidden, _enter_tree anchors the box and links it to state_changed, and refresh rewrites line and
 * button from the current state. A press reads the state again and either restarts into the update
 * or opens the installer.
 */
#include "game/ui/update_notice.hpp"

#include <cmath>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/core/game.hpp"
#include "game/core/game_version.hpp"
#include "game/core/updater.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr int LINE_FONT = 13;
constexpr int BUTTON_FONT = 14;
constexpr int VERSION_FONT = 12;

// Outside a tree there is no platform to ask, so the answer is false and the desktop wording is
// used.
bool on_phone(engine::Node& node) {
    return node.get_tree() && node.get_tree()->os().has_feature("mobile");
}

}  // namespace

UpdateNotice::UpdateNotice() : VBoxContainer("UpdateNotice") {
    set_alignment(engine::BoxAlignment::end);
    auto line = UIStyle::label("", LINE_FONT, LINE_COLOR);
    line->set_h_align(engine::HAlign::right);
    line_ = add_child(std::move(line));
    auto button = UIStyle::button("", BUTTON_FONT);
    button->set_h_size_flags(engine::SizeFlags::shrink_end);
    button->set_visible(false);
    button_ = add_child(std::move(button));
    button_.get()->pressed.connect(this, [this] { press(); });
    auto version =
        UIStyle::label(engine::format("Phiên bản %s", {GameVersion::name()}), VERSION_FONT, UIStyle::MUTED);
    version->set_h_align(engine::HAlign::right);
    version_ = add_child(std::move(version));
}

void UpdateNotice::_enter_tree() {
    VBoxContainer::_enter_tree();
    set_anchors_and_offsets_preset(engine::LayoutPreset::bottom_right, MARGIN);
    set_h_grow_direction(engine::GrowDirection::begin);
    set_v_grow_direction(engine::GrowDirection::begin);
    // The node can enter a tree more than once; linked_ keeps a second entry from connecting again
    // and running refresh twice per change. With no updater yet it stays false, so a later entry
    // tries again.
    if (Updater* updater = game().updater(); updater && !linked_) {
        updater->state_changed.connect(this, [this] { refresh(); });
        linked_ = true;
    }
    // The state may have changed before the link existed, so it is read once here.
    refresh();
}

void UpdateNotice::refresh() {
    engine::Label& line = *line_.get();
    engine::Button& button = *button_.get();
    // Clearing first means that states without a case below, or a missing updater, leave nothing
    // behind from the previous state.
    line.set_text("");
    button.set_visible(false);
    const Updater* updater = game().updater();
    if (!updater) return;
    const std::string newest = updater->newest_name();
    switch (updater->state()) {
        case UpdateState::downloading:
            // Progress is a fraction here: 0.456 becomes 45.6 and is shown as 46%.
            line.set_text(
                engine::format("Đang tải bản mới %s… %d%%",
                               {newest, static_cast<int>(std::lround(updater->progress() * 100.0))}));
            break;
        case UpdateState::ready:
            line.set_text(engine::format("Đã tải xong bản %s.", {newest}));
            button.set_text(on_phone(*this) ? "Cập nhật ngay (game sẽ đóng — mở lại)"
                                            : "Khởi động lại để cập nhật");
            button.set_visible(true);
            break;
        case UpdateState::need_installer:
            line.set_text(engine::format("Cần cài bản mới %s để chơi online.", {newest}));
            button.set_text("Tải bản cài đặt mới");
            button.set_visible(true);
            break;
        case UpdateState::failed:
            line.set_text("Tải bản mới thất bại — sẽ thử lại lần sau.");
            break;
        default:
            break;
    }
}

void UpdateNotice::_process(double delta) {
    VBoxContainer::_process(delta);
    // The percentage moves on while the state stays the same, so it is polled; other states wait
    // for the signal.
    if (const Updater* u = game().updater(); u && u->state() == UpdateState::downloading) refresh();
}

void UpdateNotice::press() {
    Updater* updater = game().updater();
    if (!updater) return;
    // refresh shows the button in two states only, so the else branch stands for need_installer.
    // Another state that shows the button would need its own branch here.
    if (updater->state() == UpdateState::ready) {
        updater->restart();
    } else {
        updater->open_installer();
    }
}

}  // namespace lomavia
