#pragma once
// A one-line text entry, the only control that takes keyboard focus. A
// press on it focuses it (and starts the platform's text input, so input
// methods work: the text being composed shows at the caret); a press
// anywhere else lets go. Typed text arrives as text events; keys move the
// caret, select (with shift), delete, copy, cut and paste (ctrl), and Enter
// submits. Length is limited in code points; secret mode shows dots.
#include <string>

#include "engine/render/font.hpp"
#include "engine/ui/control.hpp"
#include "engine/ui/style_box_flat.hpp"

namespace engine {

class LineEdit : public Control {
  public:
    explicit LineEdit(std::string text = {}, std::string name = "LineEdit");

    void set_text(std::string_view text);
    std::string text() const;
    void set_placeholder(std::string text);
    // 0 for no limit; longer texts are cut.
    void set_max_length(int code_points);
    int max_length() const { return max_length_; }
    void set_secret(bool secret);
    bool is_secret() const { return secret_; }
    void set_editable(bool editable);
    void set_font_size(int size);
    void set_font_color(Color color);
    void set_style(StyleBoxPtr normal, StyleBoxPtr focused = nullptr);

    // Caret and selection in code points.
    int caret() const { return caret_; }
    void set_caret(int position);
    void select(int from, int to);
    void select_all();
    bool has_selection() const { return anchor_ != caret_; }
    std::string selected_text() const;
    // Replaces the selection (or inserts at the caret), within the limit.
    void insert_text(std::string_view text);
    const std::string& composition() const { return composition_; }

    Signal<const std::string&> text_changed;
    Signal<const std::string&> text_submitted;

    bool takes_focus() const override { return true; }
    // Every key but the function keys and Escape, which stay global.
    bool claims_key(int scancode) const override;
    void _pointer_cancelled() override { selecting_ = false; }
    Vector2 get_minimum_size() const override;

  protected:
    void _gui_input(InputEvent& event) override;
    void _focus_changed() override;
    void _draw_control(Canvas& canvas) override;
    void _process(double delta) override;

  private:
    void handle_key(InputEvent& event);
    void erase_selection();
    void changed();
    std::u32string shown() const;
    int caret_at_x(float x) const;
    float text_x(int position) const;
    void keep_caret_visible();
    void update_ime_rect();

    std::u32string text_;
    std::string placeholder_;
    std::string composition_;
    int max_length_ = 0;
    bool secret_ = false;
    bool editable_ = true;
    int caret_ = 0;
    int anchor_ = 0;
    float scroll_x_ = 0.0f;
    double blink_ = 0.0;
    bool caret_shown_ = true;
    bool selecting_ = false;  // the mouse button that placed the caret is held
    int font_size_ = 16;
    Color font_color_{0.93f, 0.93f, 0.96f};
    FontPtr font_;
    StyleBoxPtr normal_, focused_;
};

}  // namespace engine
