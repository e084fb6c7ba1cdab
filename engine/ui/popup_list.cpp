/*
 * Builds a column of buttons inside a styled panel and turns a press on one of them into a call of
 * chosen with that button's index. set_items replaces every row, so indices refer to the latest
 * list.
 */
#include "engine/ui/popup_list.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/vbox_container.hpp"

namespace engine {

namespace {
StyleBoxPtr row_style(Color bg) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(bg);
    s->set_content_margin(Side::left, 8);
    s->set_content_margin(Side::right, 8);
    s->set_content_margin(Side::top, 3);
    s->set_content_margin(Side::bottom, 3);
    return s;
}
}  // namespace

PopupList::PopupList(std::string name) : PanelContainer(std::move(name)) {
    auto style = std::make_shared<StyleBoxFlat>();
    style->set_bg_color(Color(0.08f, 0.08f, 0.12f, 0.97f));
    style->set_border(1, Color(0.5f, 0.5f, 0.58f));
    style->set_corner_radius(3);
    style->set_content_margin_all(3);
    set_style(style);
    rows_ = add_child(std::make_unique<VBoxContainer>());
    rows_->set_separation(0);
}

int PopupList::item_count() const {
    return rows_->get_child_count();
}

void PopupList::set_items(const std::vector<std::string>& items, int selected, int font_size) {
    while (rows_->get_child_count() > 0) rows_->remove_child(rows_->get_child(0));
    // These three boxes are shared by all rows of this call. A selected value outside the list,
    // such as -1, highlights no row.
    StyleBoxPtr plain = row_style(Color::transparent());
    StyleBoxPtr current = row_style(Color(1, 1, 1, 0.08f));
    StyleBoxPtr hover = row_style(Color(0.3f, 0.4f, 0.7f, 0.5f));
    for (size_t i = 0; i < items.size(); ++i) {
        auto* row = rows_->add_child(std::make_unique<Button>(items[i]));
        int index = static_cast<int>(i);
        row->set_font_size(font_size);
        row->set_text_align(HAlign::left);
        row->set_style(Button::State::normal, index == selected ? current : plain);
        row->set_style(Button::State::hover, hover);
        row->set_style(Button::State::pressed, hover);
        // The index is captured by value because the loop variable is gone by the time of a press.
        // chosen is read at the press, so it can be set after the rows are built.
        row->pressed.connect(this, [this, index] {
            if (chosen) chosen(index);
        });
    }
}

}  // namespace engine
