/*
 * Measures achievements against a hero's record. For a given entry, progress() boils the hero down
 * to one number, target() gives the number needed, and reached() compares the two, so both
 * switches have to agree on what a kind counts. The set of unlocked ids belongs to the caller:
 * next_unlock proposes one entry at a time, while unlocked_bonus and display_title work from the
 * ids passed in. Nothing about a hero is stored here; the constant table is the only data.
 */
#include "game/data/achievement_db.hpp"

#include <algorithm>

#include "game/data/abyss_db.hpp"
#include "game/data/hero_view.hpp"
#include "game/data/map_db.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

namespace {
using K = AchievementKind;
}  // namespace

// The ids are what callers keep in `unlocked`, so renaming one detaches it from the heroes who
// hold it. Entries of kind bosses and map leave target at 0 because target() doesn't read it for
// them. The table is built at program start, as BonusDict has no constexpr constructor, so static
// initializers in other source files must not rely on it.
const std::array<AchievementEntry, 31> AchievementDB::LIST = {{
    {.id = "kills_1", .name = "Bước Chân Đầu Tiên", .desc = "Hạ 1 quái vật.", .kind = K::kills, .target = 1},
    {.id = "kills_100",
     .name = "Thợ Săn Tập Sự",
     .desc = "Hạ 100 quái vật.",
     .kind = K::kills,
     .target = 100,
     .title = "Thợ Săn Tập Sự",
     .bonus = {{"atk_pct", 1.0}}},
    {.id = "kills_1000",
     .name = "Đồ Tể Quái Vật",
     .desc = "Hạ 1.000 quái vật.",
     .kind = K::kills,
     .target = 1000,
     .title = "Đồ Tể Quái Vật",
     .bonus = {{"atk_pct", 2.0}, {"crit_chance", 1.0}}},
    {.id = "kills_5000",
     .name = "Huyền Thoại Săn Quái",
     .desc = "Hạ 5.000 quái vật.",
     .kind = K::kills,
     .target = 5000,
     .title = "Huyền Thoại Săn Quái",
     .bonus = {{"atk_pct", 3.0}, {"crit_damage", 10.0}}},
    {.id = "slimes",
     .name = "Kẻ Thù Của Slime",
     .desc = "Hạ 200 slime.",
     .kind = K::kill_type,
     .target = 200,
     .types = {"slime", "slime_blue"},
     .title = "Kẻ Thù Của Slime",
     .bonus = {{"max_hp_pct", 1.0}}},
    {.id = "level_30",
     .name = "Vượt Ngưỡng",
     .desc = "Đạt cấp 30.",
     .kind = K::level,
     .target = 30,
     .bonus = {{"max_hp_pct", 1.0}}},
    {.id = "level_60",
     .name = "Cao Thủ",
     .desc = "Đạt cấp 60.",
     .kind = K::level,
     .target = 60,
     .title = "Cao Thủ",
     .bonus = {{"max_hp_pct", 2.0}}},
    {.id = "level_120",
     .name = "Tông Sư",
     .desc = "Đạt cấp 120.",
     .kind = K::level,
     .target = 120,
     .title = "Tông Sư",
     .bonus = {{"max_hp_pct", 3.0}, {"atk_pct", 2.0}}},
    {.id = "boss_ch1",
     .name = "Anh Hùng Đồng Bằng",
     .desc = "Hạ 3 boss của đồng bằng: Vua Slime, Vua Nấm Độc và Sói Đầu Đàn.",
     .kind = K::bosses,
     .types = {"boss_slime", "boss_mushroom", "boss_wolf"},
     .title = "Anh Hùng Đồng Bằng",
     .bonus = {{"def_pct", 2.0}}},
    {.id = "boss_ch2",
     .name = "Chúa Tể Hoang Mạc",
     .desc = "Hạ 2 boss hoang mạc: Gấu Mèo Hoàng Kim và Hỏa Ma Vương.",
     .kind = K::bosses,
     .types = {"boss_racoon", "boss_flam"},
     .title = "Chúa Tể Hoang Mạc",
     .bonus = {{"fire_res", 10.0}}},
    {.id = "boss_ch3",
     .name = "Băng Tâm Kiếm Khách",
     .desc = "Hạ 2 boss núi tuyết: Lam Kiếm Thánh và Băng Hồn Vương.",
     .kind = K::bosses,
     .types = {"boss_samurai", "boss_spirit"},
     .title = "Băng Tâm Kiếm Khách",
     .bonus = {{"ice_res", 10.0}}},
    {.id = "boss_ch4",
     .name = "Người Thanh Tẩy Đầm Lầy",
     .desc = "Hạ 2 boss đầm lầy: Bạch Tuộc Đầm Sâu và Cóc Chúa Tử Khí.",
     .kind = K::bosses,
     .types = {"boss_squid", "boss_frog"},
     .title = "Người Thanh Tẩy",
     .bonus = {{"poison_res", 10.0}}},
    {.id = "boss_ch5",
     .name = "Kẻ Diệt Ma Vương",
     .desc = "Hạ 2 boss Ma Vực: Thiên Cẩu Hắc Dực và Ma Vương Độc Nhãn.",
     .kind = K::bosses,
     .types = {"boss_tengu", "boss_demon"},
     .title = "Kẻ Diệt Ma Vương",
     .bonus = {{"dark_res", 10.0}, {"atk_pct", 2.0}}},
    {.id = "dragon",
     .name = "Đồ Long Giả",
     .desc = "Hạ 1 lần Thương Long Thần trong Long Huyệt.",
     .kind = K::bosses,
     .types = {"boss_dragon"},
     .title = "Đồ Long Giả",
     .bonus = {{"atk_pct", 5.0}, {"max_hp_pct", 5.0}}},
    {.id = "explorer",
     .name = "Lữ Khách Bốn Phương",
     .desc = "Đặt chân tới mọi vùng đất (15 vùng ngoài làng).",
     .kind = K::visited,
     .target = 15,
     .title = "Lữ Khách",
     .bonus = {{"move_speed", 0.3}}},
    {.id = "secret",
     .name = "Long Huyệt",
     .desc = "Tìm ra 1 vùng đất bí ẩn: Long Huyệt.",
     .kind = K::map,
     .map = "dragon_nest",
     .bonus = {{"dodge_chance", 1.0}}},
    {.id = "gold_100k",
     .name = "Phú Hộ",
     .desc = "Kiếm được tổng cộng 100.000 vàng.",
     .kind = K::gold,
     .target = 100000,
     .title = "Phú Hộ",
     .bonus = {{"dodge_chance", 1.0}}},
    {.id = "aura_5",
     .name = "Hào Quang Thần Thoại",
     .desc = "Mặc 4 món cùng một phẩm, từ Thần thoại trở lên.",
     .kind = K::aura,
     .target = 5,
     .bonus = {{"max_hp_pct", 2.0}}},
    {.id = "aura_9",
     .name = "Khởi Nguyên Chi Chủ",
     .desc = "Mặc 4 món cùng một phẩm, từ Khởi nguyên trở lên.",
     .kind = K::aura,
     .target = 9,
     .title = "Khởi Nguyên Chi Chủ",
     .bonus = {{"atk_pct", 3.0}, {"max_hp_pct", 3.0}}},
    {.id = "soul_10",
     .name = "Võ Hồn Đại Sư",
     .desc = "Nâng võ hồn lên 10 sao.",
     .kind = K::soul_star,
     .target = 10,
     .title = "Võ Hồn Đại Sư",
     .bonus = {{"cooldown_reduction", 3.0}}},
    {.id = "soul_tier_4",
     .name = "Thần Hồn Giáng Thế",
     .desc = "Tiến hóa võ hồn lên giai 4 (Thần cấp).",
     .kind = K::soul_tier,
     .target = 4,
     .title = "Thần Hồn",
     .bonus = {{"atk_pct", 3.0}, {"cooldown_reduction", 2.0}}},
    {.id = "pets_5",
     .name = "Bạn Của Muôn Loài",
     .desc = "Sở hữu 5 thú sủng.",
     .kind = K::pets,
     .target = 5,
     .title = "Bạn Của Muôn Loài",
     .bonus = {{"hp_regen", 10.0}}},
    {.id = "trial_20",
     .name = "Leo Tháp",
     .desc = "Vượt Tháp Thí Luyện tầng 20.",
     .kind = K::trial,
     .target = 20,
     .bonus = {{"def_pct", 2.0}}},
    {.id = "advance_5",
     .name = "Đỉnh Cao Hệ Phái",
     .desc = "Chuyển chức 5 lần.",
     .kind = K::advance,
     .target = 5,
     .bonus = {{"atk_pct", 2.0}}},
    {.id = "fish_50",
     .name = "Ngư Ông",
     .desc = "Câu được 50 con cá.",
     .kind = K::stat,
     .target = 50,
     .stat = "fish",
     .title = "Ngư Ông",
     .bonus = {{"healing_power", 5.0}}},
    {.id = "chests_50",
     .name = "Thợ Săn Kho Báu",
     .desc = "Mở 50 rương báu.",
     .kind = K::stat,
     .target = 50,
     .stat = "chests",
     .title = "Thợ Săn Kho Báu",
     .bonus = {{"dodge_chance", 1.0}}},
    {.id = "world_boss_10",
     .name = "Kẻ Săn Boss",
     .desc = "Hạ 10 boss thế giới.",
     .kind = K::stat,
     .target = 10,
     .stat = "world_bosses",
     .title = "Kẻ Săn Boss",
     .bonus = {{"atk_pct", 2.0}}},
    {.id = "rift_20",
     .name = "Chinh Phục Bí Cảnh",
     .desc = "Vượt Bí Cảnh bậc 20.",
     .kind = K::progress,
     .target = 20,
     .key = "rift_best",
     .title = "Chúa Tể Bí Cảnh",
     .bonus = {{"def_pct", 2.0}}},
    {.id = "arena_1",
     .name = "Quán Quân Đấu Trường",
     .desc = "Giành hạng 1 Đấu Trường.",
     .kind = K::arena,
     .target = 1,
     .title = "Quán Quân",
     .bonus = {{"atk_pct", 3.0}, {"crit_chance", 2.0}}},
    {.id = "enhance_15",
     .name = "Thần Rèn",
     .desc = "Cường hóa 1 món trang bị lên +15.",
     .kind = K::enhance,
     .target = 15,
     .title = "Thần Rèn",
     .bonus = {{"atk_pct", 2.0}}},
    {.id = "story",
     .name = "Lomavia",
     .desc = "Hoàn thành 25 bước của cốt truyện chính.",
     .kind = K::story,
     .target = 25,
     .title = "Lomavia",
     .bonus = {{"atk_pct", 3.0}, {"max_hp_pct", 3.0}, {"def_pct", 3.0}}},
}};

// The "explorer" entry asks for 15 regions as a plain number. Adding a map, or changing its secret
// or interior flag, changes what can be counted here but not that target.
bool AchievementDB::counts_as_region(const MapDef& map) {
    return map.id != MapDB::FALLBACK_ID && !map.secret && !map.interior;
}

// Walks the map table rather than the hero's visits, so a region counts once however often it was
// entered, and a visited id that is no longer in the table counts for nothing.
int64_t AchievementDB::explored_regions(const HeroView& hero) {
    return std::count_if(MapDB::MAPS.begin(), MapDB::MAPS.end(),
                         [&hero](const MapDef& m) { return counts_as_region(m) && hero.has_visited(m.id); });
}

// A HeroView member defined here so that the rule for regions stays in one place: the visited case
// of progress() calls it, and it hands the hero back to the function above.
int64_t HeroView::explored_regions() const {
    return AchievementDB::explored_regions(*this);
}

const AchievementEntry* AchievementDB::get_entry(std::string_view id) {
    return find_row(LIST, id);
}

int64_t AchievementDB::progress(const AchievementEntry& e, const HeroView& hero) {
    switch (e.kind) {
        case K::kills:
            return hero.total_kills();
        case K::kill_type: {
            // Kills of all listed types go into one sum: 150 slime and 50 slime_blue reach the 200
            // of "slimes".
            int64_t sum = 0;
            for (std::string_view t : e.types) sum += hero.kills_of(t);
            return sum;
        }
        case K::bosses:
            // Counts the listed types killed at least once, not the kills: five kills of
            // boss_slime alone are still 1 of the 3 that "boss_ch1" needs.
            return std::count_if(e.types.begin(), e.types.end(),
                                 [&hero](std::string_view t) { return hero.kills_of(t) > 0; });
        case K::level:
            return hero.level();
        case K::gold:
            return hero.stat("gold_earned");
        case K::visited:
            return hero.explored_regions();
        case K::map:
            return hero.has_visited(e.map) ? 1 : 0;
        case K::aura:
            return hero.aura_tier();
        case K::soul_star:
            return hero.soul_star();
        case K::soul_tier:
            return hero.soul_tier();
        case K::pets:
            return hero.pets_owned();
        case K::story:
            return hero.story_steps();
        case K::trial:
            return hero.trial_best();
        case K::advance:
            return hero.advancement();
        case K::stat:
            return hero.stat(e.stat);
        case K::progress:
            return hero.progress_value(e.key);
        case K::arena:
            // A lower rank is better, so the comparison is made here and reported as 0 or 1. For
            // this kind e.target is the worst rank that still counts: with target 1, rank 1 gives
            // 1 and rank 2 gives 0. A hero without a rank reads as 99 and fails, as long as no
            // entry sets a target of 99 or more.
            return hero.arena_rank().value_or(MISSING_ARENA_RANK) <= e.target ? 1 : 0;
        case K::enhance:
            return hero.max_worn_enhance();
    }
    // The switch has no default, which lets compilers warn about a kind left out; such a kind
    // would end up here with a progress of 0.
    return 0;
}

// Must match the scale of progress(). Arena returns 1 and not e.target because the rank was
// already compared there: an entry for the top ten would have target 10 but still need a progress
// of 1. A new kind falls into the default, so one that reports 0 or 1 needs its own case or a
// target of 1.
int64_t AchievementDB::target(const AchievementEntry& e) {
    switch (e.kind) {
        case K::bosses:
            return static_cast<int64_t>(e.types.size());
        case K::map:
        case K::arena:
            return 1;
        default:
            return e.target;
    }
}

// A target of 0 is met by a progress of 0, so an entry with a forgotten target, or a bosses entry
// without types, would unlock for a new hero at once.
bool AchievementDB::reached(const AchievementEntry& e, const HeroView& hero) {
    return progress(e, hero) >= target(e);
}

namespace {
bool holds(std::span<const std::string> ids, std::string_view id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

// The caller has to add the returned id to `unlocked` before asking again, or the same entry comes
// back. A hero who arrives with 1000 kills gets kills_1, kills_100 and kills_1000 from successive
// calls, provided nothing earlier in LIST is due. Entries already in `unlocked` aren't measured
// again, so a value that drops later, such as worn gear, takes nothing away here.
const AchievementEntry* AchievementDB::next_unlock(const HeroView& hero,
                                                   std::span<const std::string> unlocked) {
    for (const auto& e : LIST)
        if (!holds(unlocked, e.id) && reached(e, hero)) return &e;
    return nullptr;
}

BonusDict AchievementDB::unlocked_bonus(std::span<const std::string> unlocked) {
    BonusDict out;
    // Going through LIST instead of `unlocked` means a repeated id pays once and an unknown id
    // pays nothing. With kills_100 and kills_1000 the result is atk_pct 3.0 and crit_chance 1.0.
    for (const auto& e : LIST)
        if (holds(unlocked, e.id)) out.merge(e.bonus);
    return out;
}

std::string_view AchievementDB::display_title(std::string_view title_id,
                                              std::span<const std::string> unlocked, bool peerless) {
    const AchievementEntry* worn = get_entry(title_id);
    // The null test comes first because title_id may match no entry. An entry without a title,
    // such as level_30, or one not unlocked falls through to the peerless title. The returned view
    // points at a string literal, so it doesn't depend on the arguments staying alive.
    if (worn && !worn->title.empty() && holds(unlocked, worn->id)) return worn->title;
    return peerless ? AbyssDB::PEERLESS_TITLE : std::string_view{};
}

}  // namespace lomavia
