/*
 * Shows one dialogue at a time and turns a click or a key into the chosen option's callback.
 * show_dialog() fills the labels, drops the old buttons and stores one callback per option. Clicks
 * and number keys both end in choose(), which finds the callback by index. Closing only hides the
 * box, so its content stays until the next show_dialog().
 */
#include "game/ui/dialog_box.hpp"

#include <string_view>
#include <utility>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/core/game.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

using engine::SizeFlags;

DialogBox::DialogBox() : PanelContainer("DialogBox") {
    set_style(UIStyle::panel_style());
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    auto* row = add_child(std::make_unique<engine::HBoxContainer>("Row"));
    row->set_separation(12);

    portrait_rect_ = row->add_child(std::make_unique<engine::TextureRect>(nullptr, "Portrait"));
    portrait_rect_->set_expand(true);
    portrait_rect_->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
    portrait_rect_->set_custom_minimum_size({PORTRAIT_SIZE, PORTRAIT_SIZE});
    portrait_rect_->set_v_size_flags(SizeFlags::shrink_begin);

    auto* column = row->add_child(std::make_unique<engine::VBoxContainer>("Column"));
    column->set_separation(8);
    column->set_h_size_flags(SizeFlags::expand_fill);
    speaker_ = column->add_child(UIStyle::label("", SPEAKER_FONT, UIStyle::ACCENT));
    speaker_->set_name("Speaker");
    text_ = column->add_child(UIStyle::label("", TEXT_FONT, UIStyle::TEXT, true));
    text_->set_name("Text");
    options_ = column->add_child(std::make_unique<engine::FlowContainer>("Options"));
    options_->set_alignment(engine::BoxAlignment::end);
    options_->set_h_separation(10);
    options_->set_v_separation(8);
    hide();
}

void DialogBox::show_dialog(const std::string& speaker, const std::string& text,
                            std::vector<DialogOption> options) {
    speaker_->set_text(speaker);
    portrait_rect_->set_texture(portrait);
    portrait_rect_->set_visible(portrait != nullptr);
    // With a portrait, its 96 and the row gap of 12 leave 532 of the 640 minimum width, so the
    // text asks for 510 instead of 620.
    text_->set_custom_minimum_size({portrait ? TEXT_WIDTH_WITH_PORTRAIT : TEXT_WIDTH, 0.0f});
    game().sfx("talk");
    text_->set_text(text);

    clear_options();
    for (size_t i = 0; i < options.size(); ++i) {
        // Empty callbacks are stored too, which keeps indices equal to option positions. Moving
        // the callback leaves the label usable below.
        callbacks_.push_back(std::move(options[i].callback));
        const int number = static_cast<int>(i) + 1;
        // With a limit of 4, the fourth option reads "[4] ..." and a fifth shows its bare label.
        std::string caption = number <= NUMBERED_OPTIONS
                                  ? engine::format("[%d] %s", {number, options[i].label})
                                  : options[i].label;
        auto* button = options_->add_child(UIStyle::button(std::move(caption), OPTION_FONT));
        button->pressed.connect(this, [this, index = static_cast<int>(i)] { choose(index); });
    }
    opened_frame = is_inside_tree() ? get_tree()->frame_count() : 0;
    show();
}

void DialogBox::clear_options() {
    callbacks_.clear();
    // Buttons retired when the second dialogue opened are destroyed here when the third one opens.
    retired_.clear();
    for (engine::Node* child : options_->get_children()) {
        // Buttons queued by an earlier dialogue in this same frame are still listed as children.
        if (child->is_queued_for_deletion()) continue;
        // A pressed button may be the one calling us: it goes at the end of
        // the frame (containers skip it until then), never here.
        if (is_inside_tree())
            child->queue_free();
        else
            retired_.push_back(options_->remove_child(child));
    }
    options_->update_minimum_size();
}

void DialogBox::choose(int index) {
    if (index < 0 || index >= option_count()) return;
    // Copied, not referenced: the callback may call show_dialog(), which clears callbacks_ and
    // would destroy the function while it runs.
    std::function<void()> callback = callbacks_[static_cast<size_t>(index)];
    close();
    if (callback) callback();
}

void DialogBox::close() {
    hide();
}

bool DialogBox::handle_keys(const engine::InputMap& input, uint64_t frame) {
    if (!is_visible()) return false;
    for (int i = 0; i < option_count(); ++i) {
        const std::string action = engine::format("skill_%d", {i + 1});
        // Action numbers are expected without gaps; the first missing one ends the search, and the
        // closing keys are still checked.
        if (!input.has_action(action)) break;
        if (input.is_action_just_pressed(action)) {
            choose(i);
            return true;
        }
    }
    // If "interact" opened the box in frame 100, the same press must not close it again; from
    // frame 101 on it can.
    if (frame > opened_frame &&
        (input.is_action_just_pressed("interact") || input.is_action_just_pressed("close")))
        close();
    // Also true in the frame that closes the box, so that key press is not passed on to another
    // window.
    return true;
}

// Equal top and bottom offsets leave no height of their own: the box takes its minimum size,
// growing upward from that line and evenly to both sides.
void DialogBox::place_bottom_centre(float free_below) {
    set_anchors_preset(engine::LayoutPreset::center_bottom);
    set_h_grow_direction(engine::GrowDirection::both);
    set_v_grow_direction(engine::GrowDirection::begin);
    set_offset(engine::Side::left, 0.0f);
    set_offset(engine::Side::right, 0.0f);
    set_offset(engine::Side::top, -free_below);
    set_offset(engine::Side::bottom, -free_below);
}

// Buttons waiting for deletion are skipped, so the result follows the order of the current
// options.
std::vector<engine::Button*> DialogBox::option_buttons() const {
    std::vector<engine::Button*> out;
    for (engine::Node* child : options_->get_children())
        if (auto* button = dynamic_cast<engine::Button*>(child); button && !button->is_queued_for_deletion())
            out.push_back(button);
    return out;
}

}  // namespace lomavia
