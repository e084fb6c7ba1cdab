/*
 * Compares each reported level with the previous one and, on a rise, shows a banner built from the
 * new level and its rows in the unlock table.
 */
#include "game/ui/level_up_notice.hpp"

#include "engine/core/text_format.hpp"
#include "game/ui/centre_banner.hpp"

namespace lomavia {

const std::array<LevelUnlock, 8> LevelUpNotice::LEVEL_UNLOCKS = {{
    {.level = 5, .text = "Mở khóa: Phó bản Thường & Đấu Trường (Sứ Giả Thử Thách)"},
    {.level = 10, .text = "Mở khóa: Võ hồn (Tháp Chiêm Tinh) & lập Bang hội · +10 điểm thuộc tính (T)"},
    {.level = 15, .text = "Mở khóa: Chương 2 — Hoang Mạc Lửa (Đạo Sĩ Truyền Tống)"},
    {.level = 30,
     .text =
         "Đạt giới hạn: chuyển chức ở Tháp Chiêm Tinh (nhận Thiên phú)! Mở Chương 3 & Phó bản Tinh Không"},
    {.level = 44, .text = "Mở khóa: Chương 4 — Đầm Lầy Tử Khí"},
    {.level = 58, .text = "Mở khóa: Chương 5 — Ma Vực Huyết Hải"},
    {.level = 60, .text = "Mở khóa: Phó bản Huyết Ngục"},
    {.level = 120, .text = "Chuyển chức lần 4 để mở Phó bản Giáng Uyên (Đá Chuyên Tinh)"},
}};

std::string LevelUpNotice::text(int level) {
    std::string out = engine::format("LÊN CẤP %d!\n+1 điểm kỹ năng (T)", {level});
    // Appended piece by piece: "\n" + text builds a temporary that GCC's
    // overlap check misreads in optimised builds.
    for (const LevelUnlock& unlock : LEVEL_UNLOCKS) {
        // Only an exact level matches: 10 gives three lines, 11 just the first two. The loop runs
        // on after a match, so two rows for one level would both appear.
        if (unlock.level != level) continue;
        out += '\n';
        out += unlock.text;
    }
    return out;
}

bool LevelUpNotice::update(int level, CentreBanner& banner) {
    // last_level_ starts at -1, which keeps the first call silent. A rise from 4 to 6 shows one
    // banner, for 6.
    const bool rose = last_level_ >= 0 && level > last_level_;
    if (rose) banner.show_banner(text(level), CentreBanner::GOLD, CentreBanner::LEVEL_UP_HOLD);
    // Stored on a fall too, so 20, 5, 6 shows the banner for 6.
    last_level_ = level;
    return rose;
}

}  // namespace lomavia
