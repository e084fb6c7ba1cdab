/*
 * Edits one line of text held as code points, so caret_, anchor_ and the length limit are all
 * indices or counts in text_, and UTF-8 appears only at the edges. The selection is the span
 * between anchor_ and caret_, in either order, and is empty when they are equal. Input reaches
 * _gui_input(), which places the caret from presses and, once focused, sends text to insert_text()
 * and keys to handle_key(). User edits end in changed(), which emits text_changed. Drawing and hit
 * testing share text_x() and scroll_x_, so what is clicked matches what is shown.
 */
#include "engine/ui/line_edit.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/text_util.hpp"
#include "engine/ui/gui.hpp"

namespace engine {

namespace {

constexpr char32_t kSecretDot = U'\u2022';

StyleBoxPtr entry_style(Color border) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(Color(0.05f, 0.05f, 0.08f, 0.95f));
    s->set_border(1, border);
    s->set_corner_radius(3);
    s->set_content_margin_all(5);
    return s;
}

bool is_function_key(int scancode) {
    return (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) ||
           (scancode >= SDL_SCANCODE_F13 && scancode <= SDL_SCANCODE_F24);
}

}  // namespace

LineEdit::LineEdit(std::string text, std::string name) : Control(std::move(name)) {
    font_ = Font::default_font();
    normal_ = entry_style(Color(0.35f, 0.36f, 0.45f));
    focused_ = entry_style(Color(0.95f, 0.78f, 0.38f));
    set_text(text);
}

// Replaces everything and puts the caret at the end without emitting text_changed, unlike
// insert_text().
void LineEdit::set_text(std::string_view text) {
    text_ = TextUtil::decode(TextUtil::sanitize(text));
    if (max_length_ > 0 && static_cast<int>(text_.size()) > max_length_)
        text_.resize(static_cast<size_t>(max_length_));
    caret_ = anchor_ = static_cast<int>(text_.size());
    scroll_x_ = 0.0f;
    queue_redraw();
}

std::string LineEdit::text() const {
    return TextUtil::encode(text_);
}

void LineEdit::set_placeholder(std::string text) {
    placeholder_ = std::move(text);
    queue_redraw();
}

// Negative limits become 0, which means no limit. The signal goes out only if text is actually
// cut: "hello" with limit 3 becomes "hel", and a caret at 5 moves to 3, since indices past the end
// would break later substr and erase calls.
void LineEdit::set_max_length(int code_points) {
    max_length_ = std::max(0, code_points);
    if (max_length_ > 0 && static_cast<int>(text_.size()) > max_length_) {
        text_.resize(static_cast<size_t>(max_length_));
        caret_ = std::min(caret_, max_length_);
        anchor_ = std::min(anchor_, max_length_);
        changed();
    }
}

void LineEdit::set_secret(bool secret) {
    secret_ = secret;
    queue_redraw();
}

void LineEdit::set_editable(bool editable) {
    editable_ = editable;
    // A field that cannot be edited gives up the keyboard here, and presses on it no longer grab
    // focus.
    if (!editable) release_focus();
}

void LineEdit::set_font_size(int size) {
    font_size_ = size;
    update_minimum_size();
    queue_redraw();
}

void LineEdit::set_font_color(Color color) {
    font_color_ = color;
    queue_redraw();
}

void LineEdit::set_style(StyleBoxPtr normal, StyleBoxPtr focused) {
    normal_ = std::move(normal);
    // Without a focused style the normal one serves both states; normal_ must be assigned before
    // this line reads it.
    focused_ = focused ? std::move(focused) : normal_;
    update_minimum_size();
    queue_redraw();
}

void LineEdit::set_caret(int position) {
    caret_ = anchor_ = std::clamp(position, 0, static_cast<int>(text_.size()));
    keep_caret_visible();
    queue_redraw();
}

// The first argument becomes the anchor and the second the caret, so select(5, 2) selects the same
// letters as select(2, 5) but leaves the caret at 2.
void LineEdit::select(int from, int to) {
    int n = static_cast<int>(text_.size());
    anchor_ = std::clamp(from, 0, n);
    caret_ = std::clamp(to, 0, n);
    queue_redraw();
}

void LineEdit::select_all() {
    select(0, static_cast<int>(text_.size()));
}

std::string LineEdit::selected_text() const {
    int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    return TextUtil::encode(
        std::u32string_view(text_).substr(static_cast<size_t>(a), static_cast<size_t>(b - a)));
}

// Leaves the caret where the selection began and emits nothing; callers call changed() themselves,
// so that replacing a selection is reported once.
void LineEdit::erase_selection() {
    if (!has_selection()) return;
    int a = std::min(anchor_, caret_), b = std::max(anchor_, caret_);
    text_.erase(static_cast<size_t>(a), static_cast<size_t>(b - a));
    caret_ = anchor_ = a;
}

// The selection is erased before the room is computed, so replaced letters free space for new
// ones. With limit 5, "abcd" with "bc" selected and "xyzw" inserted: "ad" remains, room is 3,
// "xyz" goes in at 1, giving "axyzd" with the caret at 4.
void LineEdit::insert_text(std::string_view text) {
    std::u32string add = TextUtil::decode(TextUtil::sanitize(text));
    std::erase_if(add, [](char32_t c) { return c < 0x20 || c == 0x7F; });  // one line, no control codes
    // Kept for comparison, so pasting the same letters over a selection, or inserting into a full
    // field, emits no signal.
    std::u32string before = text_;
    erase_selection();
    if (max_length_ > 0) {
        int room = max_length_ - static_cast<int>(text_.size());
        if (room <= 0)
            add.clear();
        else if (static_cast<int>(add.size()) > room)
            add.resize(static_cast<size_t>(room));
    }
    text_.insert(static_cast<size_t>(caret_), add);
    caret_ += static_cast<int>(add.size());
    anchor_ = caret_;
    if (text_ != before) changed();
    keep_caret_visible();
    queue_redraw();
}

void LineEdit::changed() {
    queue_redraw();
    // The emitted string is a separate copy, so a handler may call set_text() without altering the
    // argument it is reading.
    std::string now = text();
    text_changed.emit(now);
}

// Secret mode gives one dot per code point, which keeps caret and selection indices valid for the
// displayed string too.
std::u32string LineEdit::shown() const {
    if (secret_) return std::u32string(text_.size(), kSecretDot);
    return text_;
}

// Distance from the start of the text to the given caret position, before scrolling. It measures
// the displayed string, so dots are measured as dots. The position must lie within 0 and the text
// length.
float LineEdit::text_x(int position) const {
    if (!font_) return 0.0f;
    std::u32string s = shown();
    return font_->text_width(std::u32string_view(s).substr(0, static_cast<size_t>(position)), font_size_);
}

// Takes x in text coordinates, with margin removed and scroll added, and returns the nearest gap
// between letters. With letters 10 wide, x = 14 is 4 away from position 1 and 6 from position 2,
// so it gives 1. A tie keeps the earlier position, and x beyond either end gives that end.
int LineEdit::caret_at_x(float x) const {
    int best = 0;
    float best_d = std::abs(x);
    for (int i = 1; i <= static_cast<int>(text_.size()); ++i) {
        float d = std::abs(text_x(i) - x);
        if (d < best_d) {
            best = i;
            best_d = d;
        }
    }
    return best;
}

// Scrolls just far enough to bring the caret inside the content box. With a box 100 wide and the
// caret at 150, scroll becomes 52, putting the caret at 98; the 2 pixels leave room for the caret
// line itself. Moving back to 30 then sets scroll to 30, with the caret at the left edge.
void LineEdit::keep_caret_visible() {
    const StyleBoxPtr& s = has_focus() ? focused_ : normal_;
    Rect2 content = s ? s->content_rect(Rect2({}, size_now())) : Rect2({}, size_now());
    float x = text_x(caret_);
    if (x - scroll_x_ > content.size.x - 2.0f) scroll_x_ = x - content.size.x + 2.0f;
    if (x < scroll_x_) scroll_x_ = x;
    scroll_x_ = std::max(0.0f, scroll_x_);
}

// SDL places the input-method box in window points: the control's rectangle
// goes from the canvas to drawable pixels, then to points.
void LineEdit::update_ime_rect() {
    const Rect2 g = get_global_rect();
    const Transform2D to_window = Gui::canvas_to_window(this);
    Vector2 from = to_window.apply(g.position);
    Vector2 to = to_window.apply(g.position + g.size);
    if (SDL_Window* window = SDL_GetKeyboardFocus()) {
        int w = 0, h = 0, draw_w = 0, draw_h = 0;
        SDL_GetWindowSize(window, &w, &h);
        SDL_GL_GetDrawableSize(window, &draw_w, &draw_h);
        if (w > 0 && h > 0 && draw_w > 0 && draw_h > 0) {
            // On a high-density display the drawable is larger than the window: 800 points over
            // 1600 pixels gives 0.5, so pixel 300 becomes point 150. The size checks above prevent
            // a division by zero.
            const Vector2 points{static_cast<float>(w) / static_cast<float>(draw_w),
                                 static_cast<float>(h) / static_cast<float>(draw_h)};
            from = {from.x * points.x, from.y * points.y};
            to = {to.x * points.x, to.y * points.y};
        }
    }
    SDL_Rect r{static_cast<int>(from.x), static_cast<int>(from.y), static_cast<int>(to.x - from.x),
               static_cast<int>(to.y - from.y)};
    SDL_SetTextInputRect(&r);
}

// Runs on both gain and loss of focus. Half-composed text is dropped, and the blink restarts with
// the caret visible so it shows at once. Text input is switched on only while focused, and leaving
// collapses the selection at the caret.
void LineEdit::_focus_changed() {
    composition_.clear();
    blink_ = 0.0;
    caret_shown_ = true;
    if (has_focus()) {
        SDL_StartTextInput();
        update_ime_rect();
    } else {
        SDL_StopTextInput();
        anchor_ = caret_;
    }
    queue_redraw();
}

void LineEdit::_gui_input(InputEvent& e) {
    // Fingers are handled through their own touch event, so emulated mouse presses are left out to
    // avoid handling one tap twice.
    bool mouse_left =
        e.kind == InputKind::mouse_button && e.button == MouseButton::left && e.pressed && !e.emulated;
    bool tap = e.kind == InputKind::touch && e.pressed;
    if (mouse_left || tap) {
        if (editable_) grab_focus();
        const StyleBoxPtr& s = focused_ ? focused_ : normal_;
        float left = s ? s->content_margin(Side::left) : 0.0f;
        // Turns the local x into text coordinates: x = 60 with a left margin of 5 and scroll 20
        // looks up 75.
        int at = caret_at_x(e.x - left + scroll_x_);
        // Shift keeps the anchor, so the press extends the selection; otherwise both ends meet and
        // the selection is cleared.
        if (e.mods.shift) {
            caret_ = at;
        } else {
            caret_ = anchor_ = at;
        }
        if (e.double_click) select_all();
        // Only a mouse press starts drag selection; after a tap, finger movement does not select.
        selecting_ = mouse_left;
        queue_redraw();
        accept_event();
        return;
    }
    if (e.kind == InputKind::mouse_button && e.button == MouseButton::left && !e.pressed) {
        selecting_ = false;
        accept_event();
        return;
    }
    if (e.kind == InputKind::mouse_motion && !e.emulated && selecting_ && has_focus()) {
        // Dragging with the button held selects.
        const StyleBoxPtr& s = focused_ ? focused_ : normal_;
        float left = s ? s->content_margin(Side::left) : 0.0f;
        caret_ = caret_at_x(e.x - left + scroll_x_);
        keep_caret_visible();
        queue_redraw();
        accept_event();
        return;
    }
    // Presses above work without focus because they are what grants it; text and keys below need
    // it.
    if (!has_focus()) return;
    switch (e.kind) {
        case InputKind::text:
            if (editable_) insert_text(e.text);
            // Committed text replaces what was being composed, so the preview must go or it would
            // be drawn beside the inserted letters.
            composition_.clear();
            accept_event();
            break;
        case InputKind::text_editing:
            composition_ = e.text;
            queue_redraw();
            accept_event();
            break;
        case InputKind::key:
            handle_key(e);
            break;
        default:
            break;
    }
}

bool LineEdit::claims_key(int scancode) const {
    return !is_function_key(scancode) && scancode != SDL_SCANCODE_ESCAPE;
}

void LineEdit::handle_key(InputEvent& e) {
    if (is_function_key(e.code)) return;  // global hotkeys stay global
    // Releases are accepted as well as presses, so neither half of a key stroke is left for other
    // handlers.
    accept_event();
    if (!e.pressed) return;
    int n = static_cast<int>(text_.size());
    bool shift = e.mods.shift, ctrl = e.mods.ctrl || e.mods.meta;
    // Shared by the caret keys: shift leaves the anchor behind to grow the selection. It clamps to
    // n, the length taken before the switch, so it must not be called after an edit.
    auto move_to = [&](int to) {
        caret_ = std::clamp(to, 0, n);
        if (!shift) anchor_ = caret_;
        keep_caret_visible();
        queue_redraw();
    };
    switch (e.code) {
        case SDL_SCANCODE_LEFT:
            // A plain arrow on a selection jumps to its edge instead of moving one step: with 2 to
            // 5 selected, Left goes to 2 and Right to 5.
            if (has_selection() && !shift)
                move_to(std::min(anchor_, caret_));
            else
                move_to(caret_ - 1);
            break;
        case SDL_SCANCODE_RIGHT:
            if (has_selection() && !shift)
                move_to(std::max(anchor_, caret_));
            else
                move_to(caret_ + 1);
            break;
        case SDL_SCANCODE_HOME:
            move_to(0);
            break;
        case SDL_SCANCODE_END:
            move_to(n);
            break;
        case SDL_SCANCODE_BACKSPACE:
            if (!editable_) break;
            // With nothing selected, the letter before the caret is selected and then erased by
            // the common path: caret 3 sets anchor 2, and erasing leaves both at 2. At position 0
            // nothing is selected, so no signal is emitted.
            if (!has_selection() && caret_ > 0) anchor_ = caret_ - 1;
            if (has_selection()) {
                erase_selection();
                changed();
                keep_caret_visible();
            }
            break;
        case SDL_SCANCODE_DELETE:
            if (!editable_) break;
            // The same approach, selecting the letter after the caret; at the end of the text it
            // does nothing.
            if (!has_selection() && caret_ < n) anchor_ = caret_ + 1;
            if (has_selection()) {
                erase_selection();
                changed();
            }
            break;
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER: {
            std::string now = text();
            text_submitted.emit(now);
            break;
        }
        case SDL_SCANCODE_ESCAPE:
            release_focus();
            break;
        case SDL_SCANCODE_A:
            if (ctrl) select_all();
            break;
        case SDL_SCANCODE_C:
        case SDL_SCANCODE_X:
            // A secret text is never put on the clipboard.
            if (ctrl && has_selection() && !secret_) {
                SDL_SetClipboardText(selected_text().c_str());
                if (e.code == SDL_SCANCODE_X && editable_) {
                    erase_selection();
                    changed();
                }
            }
            break;
        case SDL_SCANCODE_V:
            if (ctrl && editable_ && SDL_HasClipboardText()) {
                char* clip = SDL_GetClipboardText();
                if (clip) {
                    insert_text(clip);
                    // SDL hands over ownership of the clipboard string, so it is freed once
                    // insert_text() has decoded its own copy.
                    SDL_free(clip);
                }
            }
            break;
        default:
            break;
    }
}

// The width is a fixed 40 pixels plus the style's margins, whatever the text, so typing does not
// resize the field; long text scrolls instead.
Vector2 LineEdit::get_minimum_size() const {
    Vector2 m = normal_ ? normal_->minimum_size() : Vector2();
    float line = font_ ? std::ceil(font_->line_height(font_size_)) : 0.0f;
    return {m.x + 40.0f, m.y + line};
}

void LineEdit::_process(double delta) {
    if (!has_focus()) return;
    blink_ += delta;
    // The caret toggles every half second, and a redraw is queued only on the toggle, not on each
    // frame.
    if (blink_ >= 0.5) {
        blink_ = 0.0;
        caret_shown_ = !caret_shown_;
        queue_redraw();
    }
}

void LineEdit::_draw_control(Canvas& canvas) {
    Vector2 size = size_now();
    const StyleBoxPtr& style = has_focus() ? focused_ : normal_;
    if (style) style->draw(canvas, Rect2({}, size));
    if (!font_) return;
    Rect2 content = style ? style->content_rect(Rect2({}, size)) : Rect2({}, size);
    float line = font_->line_height(font_size_);
    // Centres the line and rounds down to a whole offset: a 24-pixel box and a 19-pixel line give
    // 2.5, so 2.
    float y = content.position.y + std::floor((content.size.y - line) * 0.5f);
    float x0 = content.position.x - scroll_x_;

    TextStyle ts;
    ts.size = font_size_;
    ts.color = font_color_;
    if (text_.empty() && composition_.empty()) {
        if (!placeholder_.empty()) {
            // The placeholder is a faded text colour and ignores scroll_x_, starting at the
            // content edge.
            ts.color = font_color_.with_alpha(0.45f);
            canvas.draw_text(*font_, {content.position.x, y}, placeholder_, ts);
        }
    } else {
        // Drawn before the text so that the letters lie on top of the highlight.
        if (has_selection() && has_focus()) {
            float a = text_x(std::min(anchor_, caret_)), b = text_x(std::max(anchor_, caret_));
            canvas.draw_rect(Rect2(x0 + a, y, b - a, line), Color(0.35f, 0.5f, 0.85f, 0.6f));
        }
        std::u32string s = shown();
        float caret_x = text_x(caret_);
        // With letters 10 wide, scroll 25 and a box of 50, letters 0 and 1 end by 25 and are
        // skipped, and letters ending past 75 are dropped, leaving 2 to 6. A letter partly past
        // the left edge is still drawn; one crossing the right edge is not.
        if (composition_.empty()) {
            // Only the letters inside the box: the entry clips its own text.
            int n = static_cast<int>(s.size()), first = 0, last = n;
            while (first < n && text_x(first + 1) <= scroll_x_) ++first;
            while (last > first && text_x(last) > scroll_x_ + content.size.x) --last;
            std::string part = TextUtil::encode(
                std::u32string_view(s).substr(static_cast<size_t>(first), static_cast<size_t>(last - first)));
            canvas.draw_text(*font_, {x0 + text_x(first), y}, part, ts);
        } else {
            std::string before =
                TextUtil::encode(std::u32string_view(s).substr(0, static_cast<size_t>(caret_)));
            std::string after = TextUtil::encode(std::u32string_view(s).substr(static_cast<size_t>(caret_)));
            // The composed text is not part of text_, so it is drawn at the caret with an
            // underline, and the rest of the line is shifted right by its width.
            float comp_w = font_->measure(composition_, font_size_).x;
            canvas.draw_text(*font_, {x0, y}, before, ts);
            canvas.draw_text(*font_, {x0 + caret_x, y}, composition_, ts);
            canvas.draw_rect(Rect2(x0 + caret_x, y + line - 1.0f, comp_w, 1.0f), font_color_);
            canvas.draw_text(*font_, {x0 + caret_x + comp_w, y}, after, ts);
        }
    }
    if (has_focus() && caret_shown_) {
        float cx = x0 + text_x(caret_);
        canvas.draw_rect(Rect2(std::floor(cx), y, 1.0f, line), font_color_);
    }
}

}  // namespace engine
