/*
 * Builds a fixed-width column with a centred label on top and rewrites that label from the values
 * passed to each refresh.
 */
#include "game/ui/map_panel.hpp"

#include "game/ui/ui_style.hpp"

namespace lomavia {

MapPanel::MapPanel() {
    set_name("MapPanel");
    set_style(UIStyle::panel_style());
    set_custom_minimum_size({WIDTH, 0.0f});
    column_ = add_child(std::make_unique<engine::VBoxContainer>("Column"));
    label_ = column_->add_child(UIStyle::label("", LABEL_SIZE, UIStyle::ACCENT));
    label_->set_h_align(engine::HAlign::center);
}

// `clock` is ignored indoors; outdoors "Làng" and "08:00" become two lines of one label.
std::string MapPanel::label_text(const std::string& name_text, bool outdoor, const std::string& clock) {
    return outdoor ? name_text + "\n" + clock : name_text;
}

void MapPanel::refresh(const std::string& name_text, bool outdoor, const std::string& clock) {
    label_->set_text(label_text(name_text, outdoor, clock));
}

}  // namespace lomavia
