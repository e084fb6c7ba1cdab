/*
 * Joins the fixed help lines into one label and runs a one-shot countdown; once the timer is at or
 * below zero, only toggle() changes the visibility.
 */
#include "game/ui/help_panel.hpp"

#include <string>

#include "game/ui/ui_style.hpp"

namespace lomavia {

// The adjacent literals without commas between them join into one entry, which keeps the count at
// nine.
const std::array<std::string_view, 9> HelpPanel::HELP_TEXT = {
    "[ĐIỀU KHIỂN]",
    "WASD — di chuyển          Space — lướt né (né được đạn boss)",
    "J / chuột trái — đánh     1-5 — kỹ năng đã gắn     F — Hồn Kỹ     6 — Tuyệt kỹ (chuyển chức 1)",
    "Q / R — bình máu / mana   Tab — đổi mục tiêu   Z — thú cưỡi   Lăn chuột — zoom",
    "E — nói chuyện NPC / câu cá khi đứng cạnh nước",
    "I túi đồ · T kỹ năng / thuộc tính / thiên phú · M bản đồ · N hằng ngày · Y hành trình mùa · H thành tựu "
    "· "
    "O sổ tay",
    "P thú sủng · V võ hồn · G bang hội · F12 chụp màn hình · C đổi class (thử)",
    "Đài phun nước hồi máu. Mũi tên vàng chỉ đường nhiệm vụ.",
    "Esc — menu / cài đặt     F1 — ẩn/hiện bảng này",
};

HelpPanel::HelpPanel(bool touch) {
    set_name("HelpPanel");
    set_style(UIStyle::panel_style());
    std::string text;
    for (std::string_view line : HELP_TEXT) {
        if (!text.empty()) text += '\n';
        text += line;
    }
    label_ = add_child(UIStyle::label(text, FONT_SIZE, UIStyle::TEXT));
    if (touch) {
        set_visible(false);
        timer_ = -1.0;
    }
}

void HelpPanel::update(double delta) {
    if (timer_ <= 0.0) return;
    timer_ -= delta;
    // Reached only on the step that crosses zero: 0.01 left minus a delta of 0.016 gives -0.006
    // and hides once.
    if (timer_ <= 0.0) set_visible(false);
}

void HelpPanel::toggle() {
    set_visible(!is_visible());
    // Without this, a running countdown would later hide a panel the player had reopened.
    timer_ = -1.0;
}

}  // namespace lomavia
