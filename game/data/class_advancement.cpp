/*
 * Derives everything that depends on a hero's advancement stage: title, cape colour, level cap,
 * the price of the next stage and the stat bonus. The functions keep no state and take the stage
 * as an argument. Title and cape lookups clamp it to the table, while the cap, the price and the
 * bonus use it as given, so callers must keep it in range for those.
 */
#include "game/data/class_advancement.hpp"

#include "engine/core/math_util.hpp"

namespace lomavia {

// Index 0 is the title before any advancement, then one for each of the ten stages. The
// FALLBACK_CLASS row must stay, because title() dereferences it without a check.
const std::array<ClassTitles, 9> ClassAdvancement::TITLES = {{
    {.class_id = "warrior",
     .titles = {"Chiến Binh", "Kiếm Sĩ", "Kiếm Hào", "Kiếm Thánh", "Chiến Thần", "Kiếm Đế", "Kiếm Tôn",
                "Kiếm Hoàng", "Kiếm Tiên", "Kiếm Thần", "Thiên Kiếm Chí Tôn"}},
    {.class_id = "archer",
     .titles = {"Xạ Thủ", "Thợ Săn", "Thần Tiễn", "Phong Xạ Thủ", "Tiễn Thánh", "Tiễn Đế", "Tiễn Tôn",
                "Tiễn Hoàng", "Tiễn Tiên", "Tiễn Thần", "Thiên Tiễn Chí Tôn"}},
    {.class_id = "mage",
     .titles = {"Pháp Sư", "Thuật Sĩ", "Đại Pháp Sư", "Nguyên Tố Sư", "Pháp Thánh", "Pháp Thần", "Pháp Tôn",
                "Pháp Hoàng", "Pháp Tiên", "Pháp Tổ", "Vạn Pháp Chí Tôn"}},
    {.class_id = "tank",
     .titles = {"Hộ Vệ", "Thiết Vệ", "Thánh Kỵ Sĩ", "Thành Lũy", "Bất Diệt", "Thần Thuẫn", "Thuẫn Tôn",
                "Thuẫn Hoàng", "Kim Cương Tiên", "Bất Hoại Thần", "Thiên Thuẫn Chí Tôn"}},
    {.class_id = "demon_archer",
     .titles = {"Ma Tiễn Thủ", "Ma Liệp Nhân", "U Minh Xạ", "Huyết Ma Tiễn", "Ma Tiễn Thánh", "Ma Tiễn Đế",
                "Ma Tiễn Tôn", "Ma Tiễn Hoàng", "Ma Tiễn Tiên", "Ma Tiễn Thần", "Vạn Ma Tiễn Chí Tôn"}},
    {.class_id = "blood_reaver",
     .titles = {"Huyết Ma Kiếm", "Huyết Kiếm Khách", "Tu La Kiếm", "Huyết Sát", "Huyết Kiếm Thánh",
                "Tu La Đế", "Huyết Ma Tôn", "Huyết Ma Hoàng", "Huyết Kiếm Tiên", "Tu La Thần",
                "Huyết Hải Chí Tôn"}},
    {.class_id = "yin_yang",
     .titles = {"Âm Dương Sư", "Phù Thủy Sư", "Thái Cực Sư", "Bát Quái Sư", "Âm Dương Thánh", "Âm Dương Đế",
                "Thái Cực Tôn", "Âm Dương Hoàng", "Thái Cực Tiên", "Âm Dương Thần",
                "Vạn Tượng Thái Cực Chí Tôn"}},
    {.class_id = "dragon_knight",
     .titles = {"Long Kỵ Sĩ", "Long Vệ", "Long Thuẫn", "Hỏa Long Kỵ", "Long Kỵ Thánh", "Long Đế Vệ",
                "Long Kỵ Tôn", "Long Hoàng", "Long Tiên", "Long Thần", "Thương Long Chí Tôn"}},
    {.class_id = "fallen_god",
     .titles = {"Thần Sa Ngã", "Đọa Thần", "Thần Vực Chi Chủ", "Trọng Uyên Thần", "Tinh Hỏa Thần",
                "Tịch Mặc Thần", "Cộng Hưởng Thần", "Biến Thể Thần", "Ngũ Vực Thần Chủ", "Siêu Tân Tinh",
                "Khởi Nguyên Thần Đế"}},
}};

// Needs MAX_ADVANCEMENT + 1 entries, since cape_color clamps to that constant and not to the array
// size.
const std::array<Rgba, 11> ClassAdvancement::CAPE_COLORS = {{
    {0.0f, 0.0f, 0.0f, 0.0f},
    {0.75f, 0.2f, 0.2f, 1.0f},
    {0.25f, 0.35f, 0.8f, 1.0f},
    {0.55f, 0.25f, 0.75f, 1.0f},
    {0.95f, 0.75f, 0.25f, 1.0f},
    {0.95f, 0.35f, 0.7f, 1.0f},
    {0.2f, 0.75f, 0.7f, 1.0f},
    {0.9f, 0.9f, 0.95f, 1.0f},
    {0.15f, 0.15f, 0.2f, 1.0f},
    {1.0f, 0.5f, 0.15f, 1.0f},
    {1.0f, 0.95f, 0.6f, 1.0f},
}};

namespace {
const ClassTitles* titles_of(std::string_view class_id) {
    for (const auto& t : ClassAdvancement::TITLES)
        if (t.class_id == class_id) return &t;
    return nullptr;
}
}  // namespace

std::string_view ClassAdvancement::title(std::string_view class_id, int stage) {
    // A known class at stage 12 gets its last title, index 10; a negative stage gets the first.
    const ClassTitles* row = titles_of(class_id);
    if (!row) row = titles_of(FALLBACK_CLASS);
    return row->titles[static_cast<size_t>(engine::clamp(stage, 0, MAX_ADVANCEMENT))];
}

int ClassAdvancement::level_cap(int stage) {
    // Stage 0 caps at 30, stage 10 at 330.
    return ADVANCE_EVERY * (stage + 1);
}

CostDict ClassAdvancement::advance_requirements(int next) {
    // Stage 3 costs 9000 gold and asks level 90 and trial floor 15. That level equals
    // level_cap(next - 1), so a hero has to reach the current cap first. Widening to int64_t
    // before multiplying keeps the products out of int range limits.
    return {.gold = 1000 * int64_t{next} * next,
            .level = int64_t{ADVANCE_EVERY} * next,
            .trial_floor = 5 * int64_t{next}};
}

Rgba ClassAdvancement::cape_color(int stage) {
    return CAPE_COLORS[static_cast<size_t>(engine::clamp(stage, 0, MAX_ADVANCEMENT))];
}

void ClassAdvancement::apply_stage_bonus(StatBlock& block, int stage) {
    // Also stops a negative stage from shrinking the stats.
    if (stage <= 0) return;
    // The bonus is linear, not compounded: stage 2 gives 1.30, stage 10 gives 2.5. The block is
    // changed in place, so a second call on the same block would multiply again; apply it once per
    // freshly built block.
    const double mult = 1.0 + ADVANCE_STAT_BONUS * stage;
    for (Stat s : {Stat::atk, Stat::max_hp, Stat::max_mp, Stat::def}) block[s] *= mult;
    // Added as points rather than multiplied: 20 at stage 10.
    block[Stat::crit_chance] += ADVANCE_CRIT_BONUS * stage;
}

}  // namespace lomavia
