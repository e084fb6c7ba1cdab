/*
 * Ties each class to its ordered list of schools, holds the record of each school, and answers
 * lookups in both directions. The constant tables are the source. Class queries scan the class
 * table directly, while school queries go through an index built from those tables on first use.
 * Position carries meaning: the first school in a class's list is its default, and the rest are
 * the ones tomes can teach. Unknown ids give empty results rather than errors, so callers test for
 * emptiness. The tome roll at the end combines these lookups with a hero's unlocked schools and
 * random draws.
 */
#include <unordered_map>

#include "engine/core/text_format.hpp"
#include "game/data/skill_db.hpp"

namespace lomavia {

namespace {

using P = ProjectileKind;

// In this and the following lists the first entry is the class's default school. Moving another id
// to the front changes three things at once: what default_school returns, which school uses the
// plain class id as its book key, and which school is left out of the tomes. The arrays have
// static storage, so the spans handed out over them stay valid for the whole program.
constexpr std::string_view MAGE_LIST[] = {"fire", "ice",   "lightning", "dark",
                                          "void", "death", "wind",      "metal"};
// Each id here also needs a record in OTHER_SCHOOLS. Without one, school_info returns the empty
// record and tome_name shows the raw id. Ids are matched by exact, case-sensitive text.
constexpr std::string_view ARCHER_LIST[] = {"bow", "flame", "venom", "frost", "rifle", "shotgun", "cannon"};
constexpr std::string_view WARRIOR_LIST[] = {"blade", "berserk", "swordqi", "thunder"};
constexpr std::string_view TANK_LIST[] = {"bulwark", "paladin", "earth"};
// A school id and its weapon are separate values: the record of "hellgun" sets its weapon to
// "rifle", an id that is itself an archer school.
constexpr std::string_view DEMON_ARCHER_LIST[] = {"demon", "hellgun", "soulbow"};
constexpr std::string_view BLOOD_REAVER_LIST[] = {"blood", "bloodmoon", "bloodqi"};
constexpr std::string_view YIN_YANG_LIST[] = {"taiji", "yang", "yin"};
constexpr std::string_view DRAGON_KNIGHT_LIST[] = {"dragon", "frostdragon", "stormdragon"};
constexpr std::string_view FALLEN_GOD_LIST[] = {"fallen", "judgment", "oblivion"};

}  // namespace

// Holds the same ids in the same order as MAGE_LIST, but as a separate array. The lookups below
// read MAGE_LIST through CLASS_SCHOOLS, so editing this array alone does not change them.
const std::array<std::string_view, 8> SkillDB::MAGE_SCHOOL_ORDER = {"fire", "ice",   "lightning", "dark",
                                                                    "void", "death", "wind",      "metal"};

// The order of the classes decides the order of the tome schools and of the
// search for a school's class.
const std::array<ClassSchools, 9> SkillDB::CLASS_SCHOOLS = {{
    {"mage", MAGE_LIST, "Hệ Nguyên Tố"},
    {"archer", ARCHER_LIST, "Tiễn Pháp & Hỏa Khí"},
    {"warrior", WARRIOR_LIST, "Kiếm Đạo"},
    {"tank", TANK_LIST, "Thuẫn Đạo"},
    {"demon_archer", DEMON_ARCHER_LIST, "Ma Đạo"},
    {"blood_reaver", BLOOD_REAVER_LIST, "Huyết Đạo"},
    {"yin_yang", YIN_YANG_LIST, "Âm Dương Đạo"},
    {"dragon_knight", DRAGON_KNIGHT_LIST, "Long Đạo"},
    {"fallen_god", FALLEN_GOD_LIST, "Thần Đạo"},
}};

// clang-format off
const std::array<SchoolRecord, 8> SkillDB::MAGE_SCHOOLS = {{
    {.id = "fire", .name = "Hỏa Hệ", .color = Rgba{1.0f, 0.5f, 0.2f}, .desc = "Nổ lan, thiêu đốt diện rộng."},
    {.id = "ice", .name = "Băng Hệ", .color = Rgba{0.6f, 0.85f, 1.0f}, .desc = "Mọi chiêu làm chậm, khống chế mạnh."},
    {.id = "lightning", .name = "Lôi Hệ", .color = Rgba{0.75f, 0.82f, 1.0f},
     .desc = "Choáng liên tục, đạn xuyên thấu."},
    {.id = "dark", .name = "Ám Hệ", .color = Rgba{0.6f, 0.3f, 0.95f}, .desc = "Vụ nổ hắc ám cực lớn."},
    {.id = "void", .name = "Hư Không Hệ", .color = Rgba{0.85f, 0.75f, 1.0f},
     .desc = "Sát thương chuẩn, xuyên mọi phòng thủ."},
    {.id = "death", .name = "Tử Linh Hệ", .color = Rgba{0.55f, 0.9f, 0.55f},
     .desc = "Tử Linh Pháp Sư (Necromancer): triệu hồi Khô Lâu chiến đấu, độc thi."},
    {.id = "wind", .name = "Phong Hệ", .color = Rgba{0.6f, 1.0f, 0.75f},
     .desc = "Đẩy lùi cực mạnh, đạn nhanh xuyên thấu."},
    {.id = "metal", .name = "Kim Hệ", .color = Rgba{0.9f, 0.85f, 0.6f},
     .desc = "Vạn kiếm: sát thương vật lý, xuyên thấu."},
}};
// clang-format on

// clang-format off
const std::array<SchoolRecord, 29> SkillDB::OTHER_SCHOOLS = {{
    {.id = "bow", .name = "Cung Thuật", .color = Rgba{0.6f, 1.0f, 0.7f},
     .desc = "Cung tên cổ điển: đa tiễn, mưa tên, tên nguyên tố."},
    {.id = "flame", .name = "Hỏa Tiễn", .color = Rgba{1.0f, 0.5f, 0.2f}, .desc = "Mọi mũi tên đều nổ lửa lan.",
     .basic = SchoolBasic{.element = Element::fire, .color = Rgba{1.0f, 0.5f, 0.2f}}},
    {.id = "venom", .name = "Độc Tiễn", .color = Rgba{0.6f, 0.95f, 0.4f},
     .desc = "Tên độc xuyên thấu, làm chậm, mưa độc kéo dài.",
     .basic = SchoolBasic{.element = Element::poison, .color = Rgba{0.6f, 0.95f, 0.4f}}},
    {.id = "frost", .name = "Băng Tiễn", .color = Rgba{0.6f, 0.85f, 1.0f},
     .desc = "Tên băng làm chậm mạnh, khống chế diện rộng.",
     .basic = SchoolBasic{.element = Element::ice, .color = Rgba{0.6f, 0.85f, 1.0f}, .slow = 1.0}},
    {.id = "rifle", .name = "Súng Trường", .color = Rgba{1.0f, 0.9f, 0.55f},
     .desc = "Thần Xạ: đạn tốc độ cao xuyên giáp, tầm bắn xa, sát thương vật lý.", .weapon = "rifle",
     .basic = SchoolBasic{.color = Rgba{1.0f, 0.9f, 0.55f}, .kind = P::bullet, .speed = 620.0, .range = 260.0,
                          .power = 1.15, .pierce = true, .dmg = DamageType::physical}},
    {.id = "shotgun", .name = "Súng Săn", .color = Rgba{1.0f, 0.75f, 0.4f},
     .desc = "Đạn ghém tầm gần: mỗi phát bắn ra cả chùm, đánh cực đau khi áp sát.", .weapon = "shotgun",
     .basic = SchoolBasic{.color = Rgba{1.0f, 0.75f, 0.4f}, .kind = P::bullet, .speed = 480.0, .range = 130.0,
                          .count = 4, .spread = 34.0, .power = 0.42, .dmg = DamageType::physical}},
    {.id = "cannon", .name = "Pháo Thủ", .color = Rgba{1.0f, 0.6f, 0.3f},
     .desc = "Đạn pháo, lựu đạn nổ diện rộng, pháo kích từ xa.", .weapon = "cannon",
     .basic = SchoolBasic{.color = Rgba{1.0f, 0.6f, 0.3f}, .kind = P::shell, .speed = 220.0, .explode = 18.0,
                          .power = 0.85, .dmg = DamageType::physical}},
    {.id = "blade", .name = "Cương Kiếm", .color = Rgba{1.0f, 0.8f, 0.6f},
     .desc = "Kiếm thuật cận chiến cân bằng: xoáy chém, đột kích, chấn địa."},
    {.id = "berserk", .name = "Cuồng Chiến", .color = Rgba{1.0f, 0.3f, 0.25f},
     .desc = "Sát thương +22%, đẩy lùi mạnh, khiên yếu hơn nhưng hồi máu khi bật."},
    {.id = "swordqi", .name = "Kiếm Khí", .color = Rgba{0.7f, 0.95f, 1.0f},
     .desc = "Phóng kiếm khí: chém xoáy thành vòng kiếm khí bay, đánh từ xa."},
    {.id = "thunder", .name = "Lôi Kiếm", .color = Rgba{0.75f, 0.85f, 1.0f},
     .desc = "Mọi chiêu mang Lôi và gây choáng.", .basic = SchoolBasic{.element = Element::lightning}},
    {.id = "bulwark", .name = "Thiết Thuẫn", .color = Rgba{0.85f, 0.85f, 0.95f},
     .desc = "Hộ vệ cổ điển: khiên, choáng, phòng thủ cao."},
    {.id = "paladin", .name = "Thánh Kỵ Sĩ", .color = Rgba{1.0f, 0.95f, 0.6f},
     .desc = "Thánh quang: chiêu hệ Quang, mọi khiên đều hồi máu.", .basic = SchoolBasic{.element = Element::light}},
    {.id = "earth", .name = "Địa Chấn", .color = Rgba{0.8f, 0.65f, 0.4f},
     .desc = "Đất đá: vùng chấn rộng hơn, choáng lâu hơn, khiên dày hơn."},
    {.id = "demon", .name = "Ma Tiễn", .color = Rgba{0.7f, 0.3f, 1.0f},
     .desc = "Ma cung nguyên bản: tên hắc ám, hút máu."},
    {.id = "hellgun", .name = "Ma Thương", .color = Rgba{0.75f, 0.35f, 1.0f},
     .desc = "Súng ma giới: đạn hắc ám xuyên giáp tầm xa.", .weapon = "rifle",
     .basic = SchoolBasic{.element = Element::dark, .color = Rgba{0.75f, 0.35f, 1.0f}, .kind = P::bullet,
                          .speed = 620.0, .range = 270.0, .power = 1.15, .pierce = true}},
    {.id = "soulbow", .name = "Hồn Tiễn", .color = Rgba{0.85f, 0.75f, 1.0f},
     .desc = "Tên linh hồn: sát thương chuẩn, xuyên mọi phòng thủ.",
     .basic = SchoolBasic{.color = Rgba{0.85f, 0.75f, 1.0f}, .power = 0.9, .pierce = true,
                          .dmg = DamageType::true_damage}},
    {.id = "blood", .name = "Huyết Ma", .color = Rgba{0.85f, 0.15f, 0.2f},
     .desc = "Huyết đạo nguyên bản: chém cận chiến, hút máu."},
    {.id = "bloodmoon", .name = "Huyết Nguyệt", .color = Rgba{0.9f, 0.15f, 0.3f},
     .desc = "Trăng máu: chiêu hắc ám làm chậm, khiên hồi máu.", .basic = SchoolBasic{.element = Element::dark}},
    {.id = "bloodqi", .name = "Huyết Kiếm Khí", .color = Rgba{1.0f, 0.25f, 0.3f},
     .desc = "Phóng huyết kiếm khí bay xa, đánh từ xa."},
    {.id = "taiji", .name = "Thái Cực", .color = Rgba{0.95f, 0.95f, 0.95f},
     .desc = "Âm dương cân bằng: luân phiên Quang và Ám."},
    {.id = "yang", .name = "Thuần Dương", .color = Rgba{1.0f, 0.95f, 0.6f}, .desc = "Toàn Quang: phù nổ sáng, khiên hồi máu.",
     .basic = SchoolBasic{.element = Element::light, .color = Rgba{1.0f, 1.0f, 0.85f}}},
    {.id = "yin", .name = "Thuần Âm", .color = Rgba{0.45f, 0.3f, 0.7f}, .desc = "Toàn Ám: mọi chiêu làm chậm.",
     .basic = SchoolBasic{.element = Element::dark, .color = Rgba{0.45f, 0.3f, 0.65f}, .slow = 1.0}},
    {.id = "dragon", .name = "Hỏa Long", .color = Rgba{1.0f, 0.45f, 0.2f}, .desc = "Long kỵ nguyên bản: lửa rồng."},
    {.id = "frostdragon", .name = "Băng Long", .color = Rgba{0.6f, 0.85f, 1.0f},
     .desc = "Rồng băng: mọi chiêu làm chậm.", .basic = SchoolBasic{.element = Element::ice}},
    {.id = "stormdragon", .name = "Lôi Long", .color = Rgba{0.75f, 0.85f, 1.0f},
     .desc = "Rồng sấm: mọi chiêu gây choáng.", .basic = SchoolBasic{.element = Element::lightning}},
    {.id = "fallen", .name = "Thần Vực", .color = Rgba{1.0f, 0.8f, 0.35f},
     .desc = "Thần sa ngã nguyên bản: 5 thần vực."},
    {.id = "judgment", .name = "Thần Phạt", .color = Rgba{1.0f, 0.92f, 0.55f},
     .desc = "Thánh quang phán xét: hệ Quang, gây choáng.",
     .basic = SchoolBasic{.element = Element::light, .color = Rgba{1.0f, 0.95f, 0.7f}}},
    {.id = "oblivion", .name = "Hư Vô", .color = Rgba{0.85f, 0.85f, 0.95f}, .desc = "Hư vô: toàn bộ sát thương chuẩn.",
     .basic = SchoolBasic{.element = Element::none, .color = Rgba{0.85f, 0.85f, 0.95f},
                          .dmg = DamageType::true_damage}},
}};
// clang-format on

namespace {

// Returns a pointer into the static class table, or null for an unknown class. Callers must check
// for null before they read the schools or the title. A linear scan is enough for nine entries.
const ClassSchools* class_entry(std::string_view class_id) {
    for (const auto& c : SkillDB::CLASS_SCHOOLS)
        if (c.class_id == class_id) return &c;
    return nullptr;
}

// Lookup tables by school id. The record pointers refer to elements of the static arrays and the
// keys are views, so the index owns neither records nor text and depends on those tables outliving
// it.
struct SchoolIndex {
    std::unordered_map<std::string_view, const SchoolRecord*> records;
    std::unordered_map<std::string_view, std::string_view> owner;  // first class in table order
};

// Builds the index on the first call and returns the same object afterwards. Initialization of a
// local static runs once even if several threads arrive together, and the maps are only read after
// that.
const SchoolIndex& school_index() {
    static const SchoolIndex index = [] {
        SchoolIndex idx;
        // Both record tables go into one map, so a school id has to be unique across them. If an
        // id appeared twice, the mage record would win, because emplace leaves an existing key
        // alone.
        for (const auto& s : SkillDB::MAGE_SCHOOLS) idx.records.emplace(s.id, &s);
        for (const auto& s : SkillDB::OTHER_SCHOOLS) idx.records.emplace(s.id, &s);
        for (const auto& c : SkillDB::CLASS_SCHOOLS)
            for (auto s : c.schools) idx.owner.emplace(s, c.class_id);  // emplace keeps the first
        return idx;
    }();
    return index;
}

}  // namespace

// The span views the static list, so callers may keep it. An unknown class gives an empty span,
// which default_school and book_key rely on instead of handling null.
std::span<const std::string_view> SkillDB::schools_of(std::string_view class_id) {
    const ClassSchools* c = class_entry(class_id);
    return c ? c->schools : std::span<const std::string_view>{};
}

// The emptiness check is required because calling front() on an empty span is undefined. For
// example, "tank" gives "bulwark" and an unknown class gives an empty view.
std::string_view SkillDB::default_school(std::string_view class_id) {
    auto list = schools_of(class_id);
    return list.empty() ? std::string_view{} : list.front();
}

std::string_view SkillDB::school_title(std::string_view class_id) {
    const ClassSchools* c = class_entry(class_id);
    return c ? c->title : std::string_view{};
}

// Never fails: an unknown id gets a shared empty record, recognizable by its empty id. The
// reference stays valid for the whole program in both cases.
const SchoolRecord& SkillDB::school_info(std::string_view school_id) {
    static const SchoolRecord empty{};
    const auto& records = school_index().records;
    auto it = records.find(school_id);
    return it == records.end() ? empty : *it->second;
}

// Reverse of schools_of: "venom" gives "archer". A school that no class lists gives an empty view,
// even if it has a record.
std::string_view SkillDB::school_class(std::string_view school_id) {
    const auto& owner = school_index().owner;
    auto it = owner.find(school_id);
    return it == owner.end() ? std::string_view{} : it->second;
}

bool SkillDB::is_default_school(std::string_view school_id) {
    auto cls = school_class(school_id);
    // The check on cls matters for an empty school id. Its class would be empty, the default
    // school of that class would be empty too, and the two empty views would compare equal. For
    // real ids, "fire" is true and "ice" is false, since both belong to "mage" and its list starts
    // with "fire".
    return !cls.empty() && default_school(cls) == school_id;
}

// All schools except the defaults, grouped by class in table order and built once. The 37 listed
// schools less nine defaults leave 28, starting with "ice".
const std::vector<std::string_view>& SkillDB::tome_schools() {
    static const std::vector<std::string_view> list = [] {
        std::vector<std::string_view> out;
        // Skipping the first entry with begin() + 1 requires every class to have at least one
        // school. An empty list would put the start of the range past its end.
        for (const auto& c : CLASS_SCHOOLS) out.insert(out.end(), c.schools.begin() + 1, c.schools.end());
        return out;
    }();
    return list;
}

// The default school's book is keyed by the class id alone, as in DEFAULT_BOOKS. Other schools add
// their id: "archer" with "rifle" gives "archer_rifle", while "archer" with "bow" gives "archer".
std::string SkillDB::book_key(std::string_view class_id, std::string_view school_id) {
    auto list = schools_of(class_id);
    // Starts at 1 so that the default school falls through to the plain class id. A school the
    // class doesn't list takes the same path, so the result alone does not tell a default from a
    // mismatch.
    for (size_t i = 1; i < list.size(); ++i)
        if (list[i] == school_id) return std::string(class_id) + "_" + std::string(school_id);
    return std::string(class_id);
}

std::string SkillDB::tome_name(std::string_view school_id) {
    const SchoolRecord& info = school_info(school_id);
    // An empty id marks the record as not found, in which case the school id is shown in place of
    // a display name.
    return engine::format("%s: %s", {TOME_NAME, info.id.empty() ? school_id : info.name});
}

// Picks a school for a tome, favoring those the hero hasn't unlocked, and among them those of the
// hero's class. The own list is a subset of locked, so later steps can still land on the hero's
// class. Default schools never come up, because the pool is tome_schools.
std::string_view SkillDB::roll_tome_school(const HeroView& hero, engine::Rng& rng) {
    const auto& all = tome_schools();
    std::vector<std::string_view> locked;
    std::vector<std::string_view> own;
    for (auto s : all) {
        if (hero.school_unlocked(s)) continue;
        locked.push_back(s);
        if (school_class(s) == hero.class_id()) own.push_back(s);
    }
    // With both lists filled, this step is taken 60% of the time, the next 34% (0.4 × 0.85) and
    // the last 6%. A mage with nothing unlocked has 7 of the 28 schools as own, so gets one with a
    // chance of 0.6 + 0.4 × 7/28 = 0.7. The emptiness test comes first, which keeps pick off an
    // empty list and also skips the draw, so the number of random values used depends on the hero.
    if (!own.empty() && rng.randf() < 0.6) return rng.pick(own);
    if (!locked.empty() && rng.randf() < 0.85) return rng.pick(locked);
    // Can return a school that is already unlocked. This is the only outcome once nothing is
    // locked, and the pool is never empty.
    return rng.pick(all);
}

}  // namespace lomavia
