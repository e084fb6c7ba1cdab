// Companion grades and pets.
#include "game/data/companion_db.hpp"

#include <cmath>

#include "engine/core/math_util.hpp"
#include "game/data/table_rows.hpp"

namespace lomavia {

// The index is the grade number. grade_row clamps to GRADE_VO_SONG, so that constant must remain
// the last index when rows are added.
const std::array<GradeRecord, 8> CompanionDB::GRADES = {{
    {.name = "Phàm phẩm", .color = Rgba{0.7f, 0.72f, 0.76f}, .mult = 1.0},
    {.name = "Linh phẩm", .color = Rgba{0.45f, 0.85f, 0.5f}, .mult = 1.2},
    {.name = "Huyền phẩm", .color = Rgba{0.4f, 0.65f, 1.0f}, .mult = 1.45},
    {.name = "Địa phẩm", .color = Rgba{0.75f, 0.5f, 1.0f}, .mult = 1.75},
    {.name = "Thiên phẩm", .color = Rgba{1.0f, 0.65f, 0.25f}, .mult = 2.1},
    {.name = "Thánh phẩm", .color = Rgba{1.0f, 0.35f, 0.4f}, .mult = 2.6},
    {.name = "Chí Tôn", .color = Rgba{1.0f, 0.85f, 0.3f}, .mult = 3.3},
    {.name = "Vô Song", .color = Rgba{1.0f, 1.0f, 1.0f}, .mult = 4.5},
}};

namespace {
// Out-of-range grades take the nearest end: -1 reads row 0 and 9 reads row 7, so the three
// accessors below need no check of their own.
const GradeRecord& grade_row(int grade) {
    return CompanionDB::GRADES[static_cast<size_t>(engine::clamp(grade, 0, CompanionDB::GRADE_VO_SONG))];
}
}  // namespace

std::string_view CompanionDB::grade_name(int grade) {
    return grade_row(grade).name;
}
Rgba CompanionDB::grade_color(int grade) {
    return grade_row(grade).color;
}
double CompanionDB::grade_mult(int grade) {
    return grade_row(grade).mult;
}

// Weights are relative and sum to 208, which makes the dragon one share in 208. Bonus rows give
// key, value at level 1 and gain per level; pet_bonus scales them by stage and grade. The name,
// skill and pet tables list their rows in different orders, so they are joined by id and not by
// index.
const std::array<PetRecord, 9> CompanionDB::PETS = {{
    {.id = "rabbit",
     .name = "Ngọc Thố",
     .shape = "rabbit",
     .color = Rgba{0.95f, 0.95f, 1.0f},
     .element = Element::light,
     .weight = 60,
     .grade = 0,
     .desc = "Chú thỏ ngọc hiền lành, ánh sáng dịu dàng của nó chữa lành vết thương cho chủ nhân.",
     .bonus = {{"hp_regen", 2.0, 0.5}, {"healing_power", 5.0, 0.5}}},
    {.id = "fox",
     .name = "Hỏa Hồ",
     .shape = "fox",
     .color = Rgba{0.95f, 0.5f, 0.2f},
     .element = Element::fire,
     .weight = 52,
     .grade = 1,
     .desc = "Hồ ly lửa tinh nghịch, hễ thấy kẻ địch là phun cầu lửa tới tấp.",
     .bonus = {{"atk_pct", 3.0, 0.3}}},
    {.id = "turtle",
     .name = "Huyền Quy",
     .shape = "turtle",
     .color = Rgba{0.35f, 0.6f, 0.45f},
     .element = Element::none,
     .weight = 44,
     .grade = 1,
     .desc = "Rùa đen trầm tĩnh, chiếc mai cứng như thép che chở chủ nhân khỏi những đòn hiểm.",
     .bonus = {{"def_pct", 4.0, 0.4}, {"max_hp_pct", 2.0, 0.2}}},
    {.id = "hawk",
     .name = "Thần Ưng",
     .shape = "bird",
     .color = Rgba{0.65f, 0.5f, 0.35f},
     .element = Element::wind,
     .weight = 24,
     .grade = 2,
     .desc = "Chim ưng mắt sắc, bổ nhào từ trên cao nhanh như một cơn gió lốc.",
     .bonus = {{"crit_chance", 2.0, 0.1}, {"attack_speed", 0.02, 0.002}}},
    {.id = "lion",
     .name = "Kim Sư Ấu",
     .shape = "fox",
     .color = Rgba{1.0f, 0.75f, 0.3f},
     .element = Element::none,
     .weight = 12,
     .grade = 3,
     .desc = "Sư tử con lông vàng, mới gầm một tiếng đã khiến quái vật khiếp vía.",
     .bonus = {{"atk_pct", 3.0, 0.3}, {"armor_pen", 2.0, 0.2}}},
    {.id = "panda",
     .name = "Thực Thiết Thú",
     .shape = "turtle",
     .color = Rgba{0.9f, 0.9f, 0.9f},
     .element = Element::none,
     .weight = 8,
     .grade = 4,
     .desc = "Thực thiết thú chỉ mê gặm trúc, nhưng một khi nổi giận thì chẳng ai cản nổi.",
     .bonus = {{"max_hp_pct", 4.0, 0.4}, {"def_pct", 4.0, 0.4}, {"damage_reduction_pct", 1.0, 0.05}}},
    {.id = "phoenix",
     .name = "Hỏa Phượng Điểu",
     .shape = "bird",
     .color = Rgba{1.0f, 0.35f, 0.2f},
     .element = Element::fire,
     .weight = 5,
     .grade = 5,
     .desc = "Phượng lửa kiêu hãnh, đôi cánh rực cháy thiêu rụi mọi thứ trên đường bay.",
     .bonus = {{"crit_damage", 6.0, 0.6}, {"atk_pct", 3.0, 0.3}}},
    {.id = "nine_tails",
     .name = "Cửu Vĩ Thiên Hồ",
     .shape = "fox",
     .color = Rgba{0.95f, 0.95f, 1.0f},
     .element = Element::dark,
     .weight = 2,
     .grade = 6,
     .desc = "Hồ ly chín đuôi huyền bí, ngọn lửa ảo ảnh của nó khiến kẻ địch mê muội.",
     .bonus = {{"atk_pct", 4.0, 0.4}, {"life_steal", 1.0, 0.06}, {"cooldown_reduction", 1.0, 0.05}}},
    {.id = "dragon",
     .name = "Ấu Chân Long",
     .shape = "chanlong",
     .color = Rgba{0.3f, 0.85f, 0.75f},
     .element = Element::lightning,
     .weight = 1,
     .grade = 7,
     .desc =
         "Chân long non ngàn năm khó gặp, sấm sét cuộn quanh mình — ai có được nó là người được trời chọn.",
     .bonus = {{"atk_pct", 4.0, 0.4}, {"max_hp_pct", 3.0, 0.3}, {"crit_damage", 5.0, 0.5}}},
}};

// Must stay sorted by level, because pet_stage keeps the last row that matches. The last row uses
// PET_MAX_LEVEL so that the final stage and pet_is_max begin at the same level.
const std::array<PetStage, 4> CompanionDB::PET_STAGES = {{
    {.level = 1, .mult = 1.0, .scale = 1.0, .prefix = ""},
    {.level = 20, .mult = 1.3, .scale = 1.25, .prefix = "Linh "},
    {.level = 40, .mult = 1.7, .scale = 1.5, .prefix = "Thần "},
    {.level = PET_MAX_LEVEL, .mult = 2.2, .scale = 1.7, .max = true, .prefix = ""},
}};

// Indexed by pet_stage, so each row needs one name per entry of PET_STAGES. The first name repeats
// the species name in PETS.
const std::array<PetStageNames, 9> CompanionDB::PET_STAGE_NAMES = {{
    {.id = "fox", .names = {"Hỏa Hồ", "Linh Hỏa Hồ", "Cửu Vĩ Hỏa Hồ", "Hỏa Hồ Thần Quân"}},
    {.id = "turtle", .names = {"Huyền Quy", "Linh Quy", "Huyền Vũ Thần Quy", "Huyền Vũ Chân Hình"}},
    {.id = "hawk", .names = {"Thần Ưng", "Lôi Ưng", "Thiên Ưng Vương", "Kim Sí Đại Bằng"}},
    {.id = "rabbit", .names = {"Ngọc Thố", "Linh Thố", "Nguyệt Thố Tiên", "Quảng Hàn Ngọc Thố"}},
    {.id = "lion", .names = {"Kim Sư Ấu", "Kim Mao Sư", "Kim Sư Vương", "Thiên Sư Thần Hống"}},
    {.id = "panda", .names = {"Thực Thiết Thú", "Thiết Hùng", "Thực Thiết Thần Thú", "Hỗn Độn Thực Thiết"}},
    {.id = "phoenix", .names = {"Hỏa Phượng Điểu", "Xích Phượng", "Hỏa Phượng Hoàng", "Bất Tử Phượng Hoàng"}},
    {.id = "nine_tails",
     .names = {"Cửu Vĩ Thiên Hồ", "Linh Hồ Cửu Vĩ", "Cửu Vĩ Yêu Hoàng", "Cửu Vĩ Thiên Hồ Thần"}},
    {.id = "dragon", .names = {"Ấu Chân Long", "Thanh Chân Long", "Chân Long Vương", "Thiên Chân Long"}},
}};

// Extra bonus at the maximum level, scaled by grade but not by stage. It is built at program
// start, like PETS, so static initialisers in other source files must not rely on it.
const BonusDict CompanionDB::PET_MAX_BONUS = {
    {"atk_pct", 15.0}, {"max_hp_pct", 15.0}, {"def_pct", 10.0}, {"crit_damage", 20.0}};

const std::array<PetSkill, 9> CompanionDB::PET_SKILLS = {{
    {.id = "fox",
     .name = "Hỏa Cầu",
     .kind = PetSkillKind::blast,
     .power = 1.6,
     .radius = 22.0,
     .sheet = "explosion"},
    {.id = "turtle", .name = "Mai Rùa", .kind = PetSkillKind::shield, .value = 0.06},
    {.id = "hawk", .name = "Bổ Nhào", .kind = PetSkillKind::strike, .power = 2.4, .stun = 0.8},
    {.id = "rabbit", .name = "Ngọc Quang", .kind = PetSkillKind::heal, .value = 0.07},
    {.id = "lion", .name = "Sư Hống", .kind = PetSkillKind::strike, .power = 2.8, .stun = 1.2},
    {.id = "panda", .name = "Trúc Thuẫn", .kind = PetSkillKind::shield, .value = 0.1},
    {.id = "phoenix",
     .name = "Phượng Hỏa",
     .kind = PetSkillKind::blast,
     .power = 3.0,
     .radius = 34.0,
     .sheet = "explosion"},
    {.id = "nine_tails",
     .name = "Hồ Hỏa Mê Hồn",
     .kind = PetSkillKind::blast,
     .power = 3.2,
     .radius = 38.0,
     .sheet = "spirit"},
    {.id = "dragon", .name = "Chân Long Tức", .kind = PetSkillKind::dragon, .power = 3.6, .radius = 60.0},
}};

// The pointer refers to a row of the static table, so the caller does not own it; it is null for
// an unknown id.
const PetRecord* CompanionDB::pet(std::string_view id) {
    return find_row(PETS, id);
}

const PetSkill* CompanionDB::pet_skill(std::string_view id) {
    return find_row(PET_SKILLS, id);
}

// An unknown id counts as the lowest grade, which lets the factor and gold formulas work without a
// null check.
int CompanionDB::pet_grade(std::string_view id) {
    const PetRecord* p = pet(id);
    return p ? p->grade : 0;
}

// Softens the grade multiplier while keeping grade 0 at 1.0: grade 7 has 4.5 in the table but
// yields 0.6 + 1.8 = 2.4 here.
double CompanionDB::pet_grade_factor(std::string_view id) {
    return 0.6 + 0.4 * grade_mult(pet_grade(id));
}

bool CompanionDB::pet_is_max(int level) {
    return level >= PET_MAX_LEVEL;
}

// Scans all rows and keeps the last one reached: level 45 gives stage 2, level 50 stage 3. A level
// below 1 matches nothing and stays at 0, so the result is always a valid index.
int CompanionDB::pet_stage(int level) {
    int stage = 0;
    for (size_t i = 0; i < PET_STAGES.size(); ++i)
        if (PET_STAGES[i].level <= level) stage = static_cast<int>(i);
    return stage;
}

// Tries the stage name, then the species name, then hands back the id itself. In that last case
// the view points at the caller's text and lives only as long as it does. A fox at level 25 is
// "Linh Hỏa Hồ".
std::string_view CompanionDB::pet_name(std::string_view id, int level) {
    for (const auto& n : PET_STAGE_NAMES)
        if (n.id == id) return n.names[static_cast<size_t>(pet_stage(level))];
    const PetRecord* p = pet(id);
    return p ? p->name : id;
}

// Level 1 needs 20, level 10 about 502. The level must not be negative, since pow with a
// fractional exponent would give NaN.
int64_t CompanionDB::pet_exp_to_next(int level) {
    return engine::round_to_int(20.0 * std::pow(static_cast<double>(level), 1.4));
}

// Grows with the plain grade number, not with pet_grade_factor: at level 4 a fox (grade 1) costs
// 150 x 8 x 2 = 2400 and a dragon (grade 7) 9600.
int64_t CompanionDB::pet_train_gold(std::string_view id, int level) {
    return engine::round_to_int(150.0 * std::pow(static_cast<double>(level), 1.5) * (1 + pet_grade(id)));
}

// A level 20 fox gets atk_pct (3 + 0.3 x 19) x 1.3 x 1.08, about 12.2. An unknown id gives an
// empty dictionary.
BonusDict CompanionDB::pet_bonus(std::string_view id, int level) {
    BonusDict out;
    const PetRecord* p = pet(id);
    if (!p) return out;
    const double gf = pet_grade_factor(id);
    const double mult = PET_STAGES[static_cast<size_t>(pet_stage(level))].mult;
    for (const PetBonusRow& row : p->bonus)
        out.add(row.key, (row.base + row.per_level * (level - 1)) * mult * gf);
    // add() sums into a key the pet already has and appends the others. A level 50 fox has about
    // 42.1 atk_pct from its own row plus 15 x 1.08 = 16.2, and also gains the three keys it
    // lacked.
    if (pet_is_max(level))
        for (const auto& [key, value] : PET_MAX_BONUS) out.add(key, value * gf);
    return out;
}

double CompanionDB::pet_power(int level, std::string_view id) {
    // Grade weighs less here than in pet_bonus: the dragon's 2.4 becomes 1.35. An unknown id has
    // factor 1.0 and so ends at 1.0, the same as no id.
    const double g = id.empty() ? 1.0 : 0.75 + 0.25 * pet_grade_factor(id);
    // At level 20 without an id this is (0.25 + 0.2) x 1.3 = 0.585.
    return (0.25 + 0.01 * level) * PET_STAGES[static_cast<size_t>(pet_stage(level))].mult * g;
}

// Draws by the weights in PETS and advances rng. The returned id views static text, so it can be
// kept without copying.
std::string_view CompanionDB::roll_pet(engine::Rng& rng) {
    return draw_weighted(PETS, rng).id;
}

}  // namespace lomavia
