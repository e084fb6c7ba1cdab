/*
 * Turns the hero's state into ten slot views and draws them on widgets built once. The constructor
 * makes one Slot for each row of SLOTS; after that refresh() asks views() for the SlotView values
 * and show() copies each into its slot's widgets. views() needs just the hero and no widgets, and
 * picks a helper by slot kind. Both sides follow the order of SLOTS, so slot and view must stay in
 * step. Cooldowns travel as time left and total, and become a shade and a number only when drawn.
 */
#include "game/ui/skill_bar.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/art/pixel_art.hpp"
#include "game/core/game.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/soul_skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

using engine::Color;

// The order here is the order on the bar and the index into views(). One row too many fails to
// compile, while one too few leaves a default attack slot without an action at the end. For
// skills, index picks the loadout entry, so skill_5 reads entry 4.
const std::array<SkillSlotDef, SkillBar::SLOT_COUNT> SkillBar::SLOTS = {{
    {.kind = SlotKind::attack, .action = "attack", .index = 0},
    {.kind = SlotKind::skill, .action = "skill_1", .index = 0},
    {.kind = SlotKind::skill, .action = "skill_2", .index = 1},
    {.kind = SlotKind::skill, .action = "skill_3", .index = 2},
    {.kind = SlotKind::skill, .action = "skill_4", .index = 3},
    {.kind = SlotKind::skill, .action = "skill_5", .index = 4},
    {.kind = SlotKind::soul, .action = "soul_skill", .index = 0},
    {.kind = SlotKind::ultimate, .action = "ultimate", .index = Player::ULT_INDEX},
    {.kind = SlotKind::potion_hp, .action = "potion", .index = 0},
    {.kind = SlotKind::potion_mp, .action = "potion_mp", .index = 0},
}};

// Skills of the base classes, then the base classes' ultimates.
const std::array<IconName, 16> SkillBar::SKILL_ICONS = {{
    {.key = "Toàn Phong Trảm", .icon = "Cut"},
    {.key = "Đột Kích", .icon = "AttackUpgrade"},
    {.key = "Liệt Địa", .icon = "RockSpike"},
    {.key = "Tam Liên Tiễn", .icon = "item_Arrow"},
    {.key = "Xuyên Tâm Tiễn", .icon = "Vision"},
    {.key = "Mưa Tên", .icon = "Rain"},
    {.key = "Hỏa Cầu", .icon = "Fireball"},
    {.key = "Băng Hoàn", .icon = "BookIce"},
    {.key = "Thiên Thạch", .icon = "Explosion"},
    {.key = "Khiên Chấn", .icon = "item_Guard"},
    {.key = "Xung Phong", .icon = "Counter"},
    {.key = "Hộ Thể", .icon = "DefenseUpgrade"},
    {.key = "Thiên Kiếm Trảm", .icon = "AttackUpgrade"},
    {.key = "Thiên Hỏa Lưu Tinh", .icon = "Explosion"},
    {.key = "Vạn Tiễn Tề Phát", .icon = "Rain"},
    {.key = "Bất Động Minh Vương", .icon = "DefenseUpgrade"},
}};

// Keyed by class id. A class not listed gets an empty icon name, and so no picture for its basic
// attack.
const std::array<IconName, 9> SkillBar::ATTACK_ICONS = {{
    {.key = "warrior", .icon = "item_Shuriken"},
    {.key = "archer", .icon = "item_Arrow"},
    {.key = "mage", .icon = "OrbLight"},
    {.key = "tank", .icon = "item_Guard"},
    {.key = "demon_archer", .icon = "item_Arrow"},
    {.key = "blood_reaver", .icon = "Cut"},
    {.key = "yin_yang", .icon = "OrbLight"},
    {.key = "dragon_knight", .icon = "item_Guard"},
    {.key = "fallen_god", .icon = "OrbWater"},
}};

namespace {

// A linear scan where the first match wins. The result points at the static table's own text, so
// it may be kept; an unknown key gives an empty view.
std::string_view lookup(std::span<const IconName> table, std::string_view key) {
    for (const IconName& row : table)
        if (row.key == key) return row.icon;
    return {};
}

Color color_of(const Rgba& c) {
    return {c.r, c.g, c.b, c.a};
}

// A label laid over the whole holder with its text centred both ways.
std::unique_ptr<engine::Label> centred_label(int size, Color color) {
    auto label = UIStyle::label("", size, color);
    label->set_h_align(engine::HAlign::center);
    label->set_v_align(engine::VAlign::center);
    return label;
}

// Hands the child to the holder and returns it with its concrete type. Later children lie over
// earlier ones, so the order of calls in add_slot() sets the layers.
template <typename T>
T* fill_holder(engine::Control& holder, std::unique_ptr<T> child) {
    T* raw = holder.add_child(std::move(child));
    raw->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    return raw;
}

// The total follows the attack speed of this moment, so it can change during a cooldown;
// shade_ratio() clamps the result. A hero without a motor shows as ready.
SlotView attack_view(const Player& hero) {
    const HeroMotor* motor = hero.motor();
    return {.icon = std::string(SkillBar::attack_icon_of(hero.class_id)),
            .hover = "Đánh thường",
            .cooldown = {.left = motor ? motor->attack_timer : 0.0,
                         .total = HeroClasses::attack_interval(hero.stats[Stat::attack_speed])}};
}

SlotView skill_view(const Player& hero, const std::optional<SkillRecord>& skill, int slot) {
    if (!skill)
        return {.name = "(trống)",
                .name_color = SkillBar::EMPTY_GREY,
                .hover = "Ô kỹ năng trống — gắn kỹ năng trong bảng T"};
    // The skill's own icon name comes first, then the table by skill name; when both are empty the
    // name is written in the slot instead.
    SlotView view{.icon =
                      std::string(skill->icon.empty() ? SkillBar::skill_icon_of(skill->name) : skill->icon)};
    if (view.icon.empty()) view.name = std::string(skill->name);
    // Missing mana outranks the tier colour: with 20 MP and a cost of 30, a tiered skill shows
    // NO_MANA_TINT too.
    if (hero.mp < skill->mp)
        view.tint = SkillBar::NO_MANA_TINT;
    else if (!skill->tier.empty())
        view.tint = color_of(skill->color.value_or(Rgba{})).lighten(SkillBar::TIER_LIGHTEN);
    view.hover = engine::format(
        "%s Lv%d — %d MP", {SkillDB::display_name(*skill), skill->level, static_cast<int64_t>(skill->mp)});
    view.cooldown = HeroLoadout::slot_cooldown(hero, slot);
    return view;
}

SlotView ultimate_view(const Player& hero) {
    const std::optional<SkillRecord> ult = HeroLoadout::ultimate(hero);
    if (!ult)
        return {.name = "Tuyệt kỹ\nLv30",
                .name_color = SkillBar::LOCKED_GREY,
                .hover = "Tuyệt kỹ — mở khi chuyển chức lần 1 (cấp 30, Tháp Chiêm Tinh)"};
    // Mana exactly equal to the cost counts as ready.
    return {.icon = std::string(SkillBar::skill_icon_of(ult->name)),
            .tint = hero.mp >= ult->mp ? SkillBar::ULT_READY_TINT : SkillBar::NO_MANA_TINT,
            .hover = engine::format("Tuyệt kỹ: %s — %d MP", {ult->name, static_cast<int64_t>(ult->mp)}),
            .cooldown = HeroLoadout::slot_cooldown(hero, Player::ULT_INDEX)};
}

SlotView soul_view(const Player& hero) {
    const CompanionState& companions = *hero.companions;
    // Soul and skill are looked up apart: a soul without an active skill keeps its colour, while
    // the hover text says the skill is not awakened.
    const SoulRecord* soul = companions.soul.empty() ? nullptr : CompanionDB::soul(companions.soul);
    const SoulSkillRecord* skill = companions.active_soul_skill();
    return {.icon = std::string(SkillBar::SOUL_ICON),
            .name = soul ? "" : "(chưa có)",
            .name_color = SkillBar::EMPTY_GREY,
            .tint = soul ? color_of(soul->color).lighten(SkillBar::SOUL_LIGHTEN) : SkillBar::NO_SOUL_TINT,
            .hover = std::string("Hồn Kỹ: ") + (skill ? std::string(skill->name) : "chưa thức tỉnh"),
            .cooldown = {.left = hero.soul_skill().cooldown(), .total = hero.soul_skill().cooldown_total()}};
}

SlotView potion_view(const Player& hero, int64_t count) {
    const HeroMotor* motor = hero.motor();
    // The two line breaks push the count to the third line, below the middle of the centred label.
    // Both potion slots read the same potion_timer, so their shades match.
    return {.name = engine::format("\n\nx%d", {count}),
            .cooldown = {.left = motor ? motor->potion_timer : 0.0, .total = HeroDefence::POTION_COOLDOWN}};
}

}  // namespace

std::string_view SkillBar::skill_icon_of(std::string_view skill_name) {
    return lookup(SKILL_ICONS, skill_name);
}

std::string_view SkillBar::attack_icon_of(std::string_view class_id) {
    return lookup(ATTACK_ICONS, class_id);
}

// The name Cut becomes assets/ninja_adventure/icons/Cut.png. The check before the load lets a
// missing file end as null, which leaves the slot without a picture.
engine::TexturePtr SkillBar::icon_picture(std::string_view icon_name) {
    if (icon_name.empty()) return nullptr;
    const std::string path = std::string(ICON_DIR) + std::string(icon_name) + ".png";
    return engine::TextureCache::exists(path) ? engine::TextureCache::load(path) : nullptr;
}

float SkillBar::shade_ratio(Cooldown cooldown) {
    // Without a total there is no share to work out and the division must be skipped, so any time
    // left covers the whole icon.
    if (cooldown.total <= 0.0) return cooldown.left > 0.0 ? 1.0f : 0.0f;
    // 3 s left of 12 gives 0.25; more time left than the total is held at 1.
    return static_cast<float>(std::clamp(cooldown.left / cooldown.total, 0.0, 1.0));
}

std::string SkillBar::cooldown_text(SlotKind kind, Cooldown cooldown) {
    const bool counts = kind == SlotKind::skill || kind == SlotKind::soul || kind == SlotKind::ultimate;
    // Attacks and potions show just the shade. At exactly 0.25 s the text is already empty.
    return counts && cooldown.left > NUMBER_FROM ? engine::format("%.1f", {cooldown.left}) : std::string();
}

std::array<SlotView, SkillBar::SLOT_COUNT> SkillBar::views(const Player& hero) {
    // Fetched once for all five skill slots, whose def.index of 0 to 4 picks the entry.
    const auto skills = HeroLoadout::skills(hero);
    std::array<SlotView, SLOT_COUNT> out;
    for (size_t i = 0; i < SLOTS.size(); ++i) {
        const SkillSlotDef& def = SLOTS[i];
        switch (def.kind) {
            case SlotKind::attack:
                out[i] = attack_view(hero);
                break;
            case SlotKind::skill:
                out[i] = skill_view(hero, skills[static_cast<size_t>(def.index)], def.index);
                break;
            case SlotKind::soul:
                out[i] = soul_view(hero);
                break;
            case SlotKind::ultimate:
                out[i] = ultimate_view(hero);
                break;
            case SlotKind::potion_hp:
                out[i] = potion_view(hero, hero.hp_potions);
                break;
            case SlotKind::potion_mp:
                out[i] = potion_view(hero, hero.mp_potions);
                break;
        }
    }
    return out;
}

SkillBar::SkillBar() : HBoxContainer("SkillBar") {
    set_separation(SEPARATION);
    slots_.reserve(SLOTS.size());
    for (const SkillSlotDef& def : SLOTS) add_slot(def);
}

// From the bottom up: the potion picture, the icon, the name, the shade,
// the seconds left and the key over the corner.
void SkillBar::add_slot(const SkillSlotDef& def) {
    Slot slot{.def = def};
    slot.panel = add_child(std::make_unique<engine::PanelContainer>("Slot"));
    // The holder is smaller than the slot, so (60 - 40) * 0.5 leaves 10 on each side of it.
    slot.panel->set_style(
        UIStyle::panel_style(UIStyle::PANEL_BG, UIStyle::PANEL_BORDER, (SLOT_SIZE - HOLDER_SIZE) * 0.5f));
    slot.panel->set_custom_minimum_size({SLOT_SIZE, SLOT_SIZE});
    slot.holder = slot.panel->add_child(std::make_unique<engine::Control>("Holder"));
    slot.holder->set_custom_minimum_size({HOLDER_SIZE, HOLDER_SIZE});
    engine::Control& holder = *slot.holder;
    // Set once here, because potion_view() gives no icon name and the icon layer above therefore
    // stays empty.
    if (def.kind == SlotKind::potion_hp || def.kind == SlotKind::potion_mp) {
        const char* key = def.kind == SlotKind::potion_hp ? "icon_potion_hp" : "icon_potion_mp";
        slot.potion =
            fill_holder(holder, std::make_unique<engine::TextureRect>(PixelArt::texture(key), "Potion"));
        slot.potion->set_expand(true);
        slot.potion->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
        slot.potion->set_modulate(Color::white().with_alpha(POTION_OPACITY));
    }
    slot.icon = fill_holder(holder, std::make_unique<engine::TextureRect>(nullptr, "Icon"));
    slot.icon->set_expand(true);
    slot.icon->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
    slot.name = fill_holder(holder, centred_label(NAME_SIZE, Color::white()));
    slot.name->set_autowrap(true);
    // Not stretched over the holder like its neighbours, because place_shade() sets its place and
    // size on each refresh.
    slot.shade = holder.add_child(std::make_unique<engine::ColorRect>(SHADE, "Shade"));
    slot.cooldown = fill_holder(holder, centred_label(COOLDOWN_SIZE, UIStyle::TEXT));
    slot.key = holder.add_child(UIStyle::label("", KEY_SIZE, UIStyle::ACCENT));
    slot.key->set_position(KEY_OFFSET);
    place_shade(slot, 0.0f);
    slots_.push_back(slot);
}

// The lower edge stays put while the upper one sinks as the cooldown runs out: a ratio of 0.25 on
// the holder's height of 40 starts the shade at y 30 and makes it 10 high. At 0 it is hidden.
void SkillBar::place_shade(Slot& slot, float ratio) {
    slot.shade->set_visible(ratio > 0.0f);
    slot.shade->set_position({0.0f, HOLDER_SIZE * (1.0f - ratio)});
    slot.shade->set_size({HOLDER_SIZE, HOLDER_SIZE * ratio});
}

void SkillBar::show(Slot& slot, const SlotView& view) {
    slot.key->set_text(Game::key_name(game().main_key(slot.def.action)));
    // An empty icon name differs from a loaded one too, so removing a skill clears its picture.
    // The name is stored even when the file is missing, which stops a new lookup every frame.
    if (view.icon != slot.icon_name) {
        slot.icon_name = view.icon;
        slot.icon->set_texture(icon_picture(view.icon));
    }
    slot.icon->set_tint(view.tint);
    slot.name->set_text(view.name);
    if (slot.name->font_color() != view.name_color) slot.name->set_font_color(view.name_color);
    slot.panel->tooltip_text = view.hover;
    place_shade(slot, shade_ratio(view.cooldown));
    slot.cooldown->set_text(cooldown_text(slot.def.kind, view.cooldown));
}

// Pairs the views by position with slots_, which the constructor filled from the same table.
void SkillBar::refresh(const Player& hero) {
    const auto all = views(hero);
    for (size_t i = 0; i < slots_.size(); ++i) show(slots_[i], all[i]);
}

}  // namespace lomavia
