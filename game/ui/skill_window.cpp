/*
 * Builds the window's fixed frame once and refills it for the chosen tab. The constructor makes
 * the tab buttons, the header box and the scrolling list; rebuild empties the two boxes and hands
 * the hero to the builder of the current tab. The containers own the controls, while the members
 * keep plain pointers to them, so both have to be dropped together.
 */
#include "game/ui/skill_window.hpp"

#include "engine/ui/button.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin_container.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/player.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

constexpr std::array<const char*, 3> TAB_NAMES = {"Kỹ năng", "Thuộc tính", "Thiên phú"};
constexpr int TAB_FONT = 15;
constexpr int FOOTER_FONT = 12;
constexpr int BAR_ROOM = 14;

}  // namespace

SkillWindow::SkillWindow() : GameWindow("SkillWindow") {
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    set_visible(false);
    auto column = std::make_unique<engine::VBoxContainer>("Column");
    column->set_separation(6);
    auto* tabs = column->add_child(std::make_unique<engine::HBoxContainer>("Tabs"));
    tabs->set_separation(6);
    for (size_t i = 0; i < tabs_.size(); ++i) {
        tabs_[i] = tabs->add_child(UIStyle::button(TAB_NAMES[i], TAB_FONT));
        // TAB_NAMES, tabs_ and the Tab enum share one order, which makes this cast valid. The
        // handler captures the tab by value because i is gone when a press comes.
        const auto which = static_cast<Tab>(i);
        tabs_[i]->pressed.connect(tabs_[i], [this, which] { set_tab(which); });
    }
    // The tabs' headers differ in height; the list takes what the header
    // leaves of one fixed body, so the window keeps its size and place.
    auto* body = column->add_child(std::make_unique<engine::VBoxContainer>("Body"));
    body->set_separation(6);
    body->set_custom_minimum_size({LIST_WIDTH, BODY_HEIGHT});
    header_ = body->add_child(std::make_unique<engine::VBoxContainer>("Header"));
    header_->set_separation(4);
    scroll_ = body->add_child(std::make_unique<engine::ScrollContainer>("List"));
    scroll_->set_horizontal_mode(engine::ScrollMode::disabled);
    scroll_->set_custom_minimum_size({LIST_WIDTH, LIST_MIN_HEIGHT});
    // With a 150-high header the list gets 520 - 6 - 150 = 364. A header above 214 would leave
    // less than the list's minimum of 300.
    scroll_->set_v_size_flags(engine::SizeFlags::expand_fill);
    // Room for the bar, so it never covers the rows' buttons.
    auto* margin = scroll_->add_child(std::make_unique<engine::MarginContainer>("BarRoom"));
    margin->set_margin(engine::Side::right, BAR_ROOM);
    margin->set_h_size_flags(engine::SizeFlags::expand_fill);
    list_ = margin->add_child(std::make_unique<engine::VBoxContainer>("Rows"));
    list_->set_separation(6);
    column->add_child(UIStyle::label("T / Esc: đóng", FOOTER_FONT, UIStyle::MUTED));
    // Moving the unique_ptr hands over ownership but not the object's address, so the pointers
    // taken above stay valid.
    add_child(std::move(column));
    style_tabs();
}

// tab_ is set before refresh because rebuild reads it. The scroll is reset here and not in
// rebuild, so a refresh after a press in a row does not ask for the top.
void SkillWindow::set_tab(Tab tab) {
    tab_ = tab;
    scroll_->set_scroll_vertical(0);
    refresh();
}

void SkillWindow::take_pointer() {
    mouse_filter = engine::MouseFilter::stop;
    scroll_->mouse_filter = engine::MouseFilter::stop;
}

void SkillWindow::style_tabs() {
    for (size_t i = 0; i < tabs_.size(); ++i)
        tabs_[i]->set_modulate(static_cast<Tab>(i) == tab_ ? engine::Color::white() : TAB_IDLE);
}

// Every pointer to a control of the old tab is cleared along with the boxes that own them, or the
// accessors would hand out dangling ones. A new per-tab pointer member must be added here too.
// tab_ and attr_step_ are choices, not controls, and stay.
void SkillWindow::clear_tab() {
    for (engine::VBoxContainer* box : {header_, list_}) box->clear_children();
    header_lines_.clear();
    skill_rows_.clear();
    school_buttons_.clear();
    loadout_.fill(nullptr);
    attr_cells_.clear();
    attr_steps_.fill(nullptr);
    reset_ = nullptr;
    talent_rows_.clear();
}

// The header box owns the label; the returned pointer is good until the next clear_tab.
engine::Label* SkillWindow::header_line(std::string text, int size, engine::Color color, bool wrap) {
    engine::Label* line = header_->add_child(UIStyle::label(std::move(text), size, color, wrap));
    header_lines_.push_back(line);
    return line;
}

// The list keeps the wheel even where the HUD let the pointer through the
// panel, or a long book could not be scrolled.
void SkillWindow::rebuild(Player& hero) {
    // Must come first: the builders only append, so rows would otherwise show twice.
    clear_tab();
    style_tabs();
    scroll_->mouse_filter = engine::MouseFilter::stop;
    switch (tab_) {
        case Tab::skills:
            build_skills(hero);
            break;
        case Tab::attributes:
            build_attributes(hero);
            break;
        case Tab::talents:
            build_talents(hero);
            break;
    }
}

}  // namespace lomavia
