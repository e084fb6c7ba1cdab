/*
 * Keeps a queue of lines, each paired with a label in a column that is moved so its bottom meets
 * the bottom of the clipping area. post adds or merges a line and update ages them; both leave the
 * height check and the placing to one deferred trim, because wrapped text has no reliable height
 * until layout has run. lines_ and the column's labels must change together, which is why removal
 * goes through discard.
 */
#include "game/ui/message_log.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

// Frees a label now when nothing can be using it, else at the end of the
// frame; either way the column stops counting it at once.
void discard(engine::Control* parent, engine::Control* child) {
    if (parent->is_inside_tree())
        child->queue_free();
    else
        parent->remove_child(child);
    parent->update_minimum_size();
}

}  // namespace

MessageLog::MessageLog() : Control("MessageLog") {
    mouse_filter = engine::MouseFilter::ignore;
    set_custom_minimum_size({LOG_WIDTH, LOG_HEIGHT});
    set_clip_contents(true);
    column_ = add_child(std::make_unique<engine::VBoxContainer>("Lines"));
    column_->mouse_filter = engine::MouseFilter::ignore;
    column_->set_separation(0);
    column_->set_size({LOG_WIDTH, 0.0f});
    column_->set_position({0.0f, LOG_HEIGHT});
}

void MessageLog::post(const std::string& text) {
    // Only the newest line is compared, so A, B, A makes three lines while A, A makes "A ×2".
    if (!lines_.empty() && lines_.back().text == text) {
        Line& last = lines_.back();
        ++last.count;
        // A repeat starts the line's life again, so any fade already begun is undone too.
        last.age = 0.0;
        last.label->set_text(engine::format("%s ×%d", {text, last.count}));
        last.label->set_modulate(engine::Color::white());
        // The added counter can wrap the text onto another row and make the column taller.
        queue_trim();
        return;
    }
    auto label = UIStyle::label(text, FONT_SIZE, LINE_COLOR);
    label->set_autowrap(true);
    label->set_custom_minimum_size({LOG_WIDTH, 0.0f});
    lines_.push_back({.label = column_->add_child(std::move(label)), .text = text});
    while (static_cast<int>(lines_.size()) > LOG_MAX_LINES) remove_oldest();
    queue_trim();
}

void MessageLog::update(double delta) {
    bool removed = false;
    for (Line& line : lines_) line.age += delta;
    for (auto it = lines_.begin(); it != lines_.end();) {
        if (it->age > LINE_LIFE) {
            discard(column_, it->label);
            it = lines_.erase(it);
            removed = true;
        } else {
            // Age 9 gives (10 - 9) / 2 = 0.5; up to age 8 the clamp holds the line fully opaque.
            const float alpha = static_cast<float>(std::clamp((LINE_LIFE - it->age) / FADE_TIME, 0.0, 1.0));
            it->label->set_modulate({1.0f, 1.0f, 1.0f, alpha});
            ++it;
        }
    }
    if (removed) queue_trim();
}

// Needs a non-empty queue; both callers check the size first.
void MessageLog::remove_oldest() {
    discard(column_, lines_.front().label);
    lines_.pop_front();
}

void MessageLog::queue_trim() {
    // Several posts in one frame share a single trim.
    if (trim_queued_) return;
    trim_queued_ = true;
    call_deferred([this] { trim(); });
}

void MessageLog::trim() {
    trim_queued_ = false;
    engine::Control::flush_layouts();
    // The half pixel allows for rounding in the layout. Each removal needs a new flush, or the old
    // height would be measured again.
    while (lines_.size() > 1 && column_->get_combined_minimum_size().y > LOG_HEIGHT + 0.5f) {
        remove_oldest();
        engine::Control::flush_layouts();
    }
    const float height = column_->get_combined_minimum_size().y;
    column_->set_size({LOG_WIDTH, height});
    // A column 54 high goes to y = 96, so it ends at 150. A single line taller than the area gets
    // a negative y and loses its top, not its end.
    column_->set_position({0.0f, LOG_HEIGHT - height});
}

}  // namespace lomavia
