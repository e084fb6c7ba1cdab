/*
 * Builds a scrolling column of command buttons and applies two standing cheats to the hero. The
 * small functions at the top each carry out one command on the hero, the map or the game; the
 * build functions bind them to buttons, either as plain functions or as closures carrying a choice
 * such as a class or a rarity. Every press looks the hero up again and does nothing without one.
 * The cheat buttons merely flip flags, which _process reads each frame to top the hero up. The map
 * and boss choosers are tied to their tables by position, so both must keep the same order.
 */
#include "game/ui/admin_panel.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/flow_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/option_button.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_book.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_schools.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/actors/hero_traits.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/combat/soul_apparition.hpp"
#include "game/core/game.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/map_db.hpp"
#include "game/data/mount_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/ui_style.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

constexpr int TITLE_FONT = 18;
constexpr int STATUS_FONT = 12;
constexpr int SECTION_FONT = 13;
constexpr int BUTTON_FONT = 12;
constexpr int ROW_GAP = 4;
constexpr int SKILL_LEVEL = SkillDB::NORMAL_MAX;
constexpr int MAX_PET_LEVEL = CompanionState::PET_MAX_LEVEL;
constexpr int MAX_STARS = CompanionDB::SOUL_MAX_STAR;

using Command = void (*)(AdminPanel&, Player&);

// The command is a plain function pointer, so only a lambda without captures fits in a row. A
// command that has to remember a choice goes through add_action instead.
struct CommandRow {
    std::string_view text;
    Command run = nullptr;
};

std::string_view on_off(bool on) {
    return on ? "BẬT" : "tắt";
}

void say(const std::string& text) {
    game().message(text);
}

// The commands write the companion fields directly, so listeners are told here. Call it after the
// last write, or they will read a half-changed state.
void companions_changed(Player& hero) {
    hero.companions->changed.emit();
}

// The last position in the tier table, passed through the same index mapping that soul_tier_up
// uses, so that the two can be compared.
int last_soul_tier() {
    return CompanionDB::soul_tier_index(static_cast<int>(CompanionDB::SOUL_TIERS.size()) - 1);
}

// ---- the hero ----------------------------------------------------------------

void ten_levels(AdminPanel&, Player& hero) {
    // Stops at the cap: with a cap of 100, level 95 becomes 100 and not 105. The stats are
    // recomputed after the level is written so that they follow the new one.
    hero.level = std::min(hero.level + 10, hero.level_cap());
    hero.recalc_stats(true);
    say(engine::format("[Admin] Cấp %d", {hero.level}));
}

void max_advancement(AdminPanel&, Player& hero) {
    // Set before level_cap is read, so that the level is taken from the cap that holds for the new
    // advancement.
    hero.advancement = ClassAdvancement::MAX_ADVANCEMENT;
    hero.level = hero.level_cap();
    hero.recalc_stats(true);
    say(engine::format("[Admin] Chuyển chức %d, cấp %d — %s", {hero.advancement, hero.level, hero.title()}));
}

// The hero's loose gains: each row adds one amount.
const CommandRow GAINS[] = {
    {.text = "+100k vàng", .run = [](AdminPanel&, Player& h) { h.add_gold(100000); }},
    {.text = "+500 Hồn Thạch",
     .run =
         [](AdminPanel&, Player& h) {
             h.companions->soul_stones += 500;
             companions_changed(h);
         }},
    {.text = "+10 trứng",
     .run =
         [](AdminPanel&, Player& h) {
             h.companions->eggs += 10;
             companions_changed(h);
         }},
    {.text = "+50 bình",
     .run =
         [](AdminPanel&, Player& h) {
             h.hp_potions += 50;
             h.mp_potions += 50;
         }},
    {.text = "+500 Đá Cường Hóa", .run = [](AdminPanel&, Player& h) { h.add_stones(500); }},
    {.text = "+500 Đá Chuyên Tinh", .run = [](AdminPanel&, Player& h) { h.add_refine_stones(500); }},
    {.text = "+50 Ma Thạch Tinh Không", .run = [](AdminPanel&, Player& h) { h.add_star_crystals(50); }},
    {.text = "+1 Sách mỗi hệ",
     .run =
         [](AdminPanel&, Player& h) {
             for (std::string_view school : SkillDB::tome_schools()) HeroSchools::add_tome(h, school);
         }},
    {.text = "+50 điểm kỹ năng", .run = [](AdminPanel&, Player& h) { h.skill_points += 50; }},
    {.text = "+1M điểm kỹ năng", .run = [](AdminPanel&, Player& h) { h.skill_points += 1000000; }},
    {.text = "+50 điểm thuộc tính", .run = [](AdminPanel&, Player& h) { h.bonus_attr_points += 50; }},
    {.text = "+1 Thiên phú",
     .run =
         [](AdminPanel&, Player& h) {
             h.roll_talent(true);
             h.recalc_stats(false);
         }},
    {.text = "+20 Tinh Hoa", .run = [](AdminPanel&, Player& h) { h.talent_essence += 20; }},
    {.text = "Học hết kỹ năng Lv8",
     .run =
         [](AdminPanel&, Player& h) {
             // Skills already at SKILL_LEVEL or above are skipped, so this raises skills and never
             // lowers one.
             for (int i = 0; i < Player::SKILL_COUNT; ++i)
                 if (HeroLoadout::skill_level(h, i) < SKILL_LEVEL)
                     HeroBook::set_skill_level(h, i, SKILL_LEVEL);
             say(engine::format("[Admin] Mọi kỹ năng %s đạt Lv%d.", {h.class_data->name, SKILL_LEVEL}));
         }},
    {.text = "Vô Song (danh hiệu)", .run = [](AdminPanel&, Player& h) { HeroTraits::complete_peerless(h); }},
    {.text = "Tới Tháp Chiêm Tinh", .run = [](AdminPanel&, Player&) { game().change_map("astro_tower"); }},
    {.text = "Tới Nhà Thợ Rèn", .run = [](AdminPanel&, Player&) { game().change_map("smithy"); }},
    {.text = "+500 Tinh Thiết", .run = [](AdminPanel&, Player& h) { h.materials.iron += 500; }},
    {.text = "+50 Bùa Tất Thành", .run = [](AdminPanel&, Player& h) { h.materials.charm += 50; }},
    {.text = "Thú sủng cấp tối đa",
     .run =
         [](AdminPanel&, Player& h) {
             // Touches only the pets the hero already has; take_all_pets is the command that adds
             // the missing ones.
             for (auto& [id, pet] : h.companions->pets) pet.level = MAX_PET_LEVEL;
             companions_changed(h);
         }},
    {.text = "Võ hồn Thần cấp 10★",
     .run =
         [](AdminPanel&, Player& h) {
             h.companions->soul_tier = last_soul_tier();
             h.companions->soul_star = MAX_STARS;
             companions_changed(h);
         }},
    {.text = "Nhận mọi thú cưỡi",
     .run =
         [](AdminPanel&, Player& h) {
             // Adds every mount in the table, then makes the last one in its order the hero's
             // current mount.
             for (std::string_view id : MountDB::ORDER) h.ledger().add_mount(id);
             h.mount_id = std::string(MountDB::ORDER.back());
         }},
    {.text = "+3 ngọc mỗi loại (bậc 3)",
     .run =
         [](AdminPanel&, Player& h) {
             // The first 3 is the gem's tier and goes into its id; the second is how many of that
             // gem are added.
             for (const GemType& type : GemDB::TYPES) h.add_gem(GemDB::make_id(type.id, 3), 3);
         }},
};

// ---- gear ----------------------------------------------------------------------

// Every slot but the off-hand of a class that carries no shield or wields two hands.
bool gear_slot(const Player& hero, ItemSlot slot) {
    if (slot != ItemSlot::off_hand) return true;
    return ItemDB::may_hold_shield(hero.class_id) &&
           !ItemDB::is_two_handed(ItemDB::weapon_kind(hero.class_id));
}

// Writes straight into the worn slots, indexed by the slot's enum value. The pieces worn before
// are replaced and do not go back to the bag, and a slot that gear_slot refuses keeps what it
// holds.
void wear_set(Player& hero, int rarity) {
    Inventory& inv = *hero.inventory;
    for (ItemSlot slot : ItemDB::SLOTS)
        if (gear_slot(hero, slot))
            inv.equipped[static_cast<size_t>(slot)] =
                ItemDB::generate(hero.level, slot, hero.class_id, rarity);
    // Both calls come after the loop, so listeners and the stats see the whole set at once and not
    // one piece at a time.
    inv.changed.emit();
    hero.recalc_stats(true);
    std::string text = engine::format("[Admin] Mặc bộ %s", {ItemDB::rarity_record(rarity).name});
    // Below this rarity there is no set to name. The aura tier is read from the inventory only
    // now, with the new pieces already on.
    if (rarity >= ItemDB::SET_MIN_RARITY)
        text += engine::format(" — set %s, aura cấp %d", {ItemDB::set_display_name(rarity), inv.aura_tier()});
    say(text);
}

void strip_gear(AdminPanel&, Player& hero) {
    // The worn pieces are discarded, not moved to the bag.
    for (auto& worn : hero.inventory->equipped) worn.reset();
    hero.inventory->changed.emit();
}

void one_of_each_rarity(AdminPanel&, Player& hero) {
    for (int rarity = 0; rarity <= ItemDB::MAX_RARITY; ++rarity) {
        // Checked before every item, so a bag that fills up keeps the lower rarities: with room
        // for two, rarities 0 and 1 go in and the command stops with the message.
        if (hero.inventory->is_full()) {
            say("Túi đầy.");
            return;
        }
        // No slot is given, which leaves the kind of piece to the generator.
        hero.inventory->add(ItemDB::generate(hero.level, std::nullopt, hero.class_id, rarity));
    }
}

// ---- martial soul ----------------------------------------------------------------

void take_soul(Player& hero, const SoulRecord& soul) {
    // Changes which soul is held and its stars; the soul tier stays as it was.
    hero.companions->soul = std::string(soul.id);
    hero.companions->soul_star = MAX_STARS;
    companions_changed(hero);
    // Clears any wait left from earlier use, so the skill can be tried at once, as the message
    // below invites.
    hero.soul_skill().reset_cooldown();
    SoulApparition::spawn(hero.get_global_position(), soul.id);
    say(engine::format("[Admin] Võ hồn %s 10 sao. Nhấn F để dùng Hồn Kỹ.", {soul.name}));
}

void soul_tier_up(AdminPanel&, Player& hero) {
    CompanionState& c = *hero.companions;
    if (c.soul.empty()) {
        say("[Admin] Chưa có võ hồn — chọn một võ hồn ở trên trước.");
        return;
    }
    // One step up, held at the last tier. Pressed again at the top, the tier stays put and the
    // stars are still set to the maximum.
    c.soul_tier = std::min(CompanionDB::soul_tier_index(c.soul_tier + 1), last_soul_tier());
    c.soul_star = MAX_STARS;
    companions_changed(hero);
    say(engine::format("[Admin] Võ hồn: %s 10 sao.", {CompanionDB::soul_tier_name(c.soul_tier)}));
}

void soul_tier_reset(AdminPanel&, Player& hero) {
    CompanionState& c = *hero.companions;
    c.soul_tier = 0;
    // Zero stars goes with having no soul; a soul that is held starts again at one star.
    c.soul_star = c.soul.empty() ? 0 : 1;
    companions_changed(hero);
    say("[Admin] Võ hồn về Sơ cấp 1 sao.");
}

// ---- pets ----------------------------------------------------------------------------

void take_all_pets(AdminPanel&, Player& hero) {
    CompanionState& c = *hero.companions;
    // Every record is overwritten, including those of pets the hero already had, so their
    // experience returns to 0.
    for (const PetRecord& pet : CompanionDB::PETS)
        c.pets[std::string(pet.id)] = {.level = MAX_PET_LEVEL, .exp = 0};
    // A pet that already follows the hero stays; the first in the table is picked only when none
    // does.
    if (c.active_pet.empty()) c.active_pet = std::string(CompanionDB::PETS.front().id);
    companions_changed(hero);
}

void follow_pet(Player& hero, std::string_view id) {
    CompanionState& c = *hero.companions;
    // Only a missing pet is added, at the maximum level. One already owned keeps its level and
    // experience.
    if (!c.pets.contains(id)) c.pets[std::string(id)] = {.level = MAX_PET_LEVEL, .exp = 0};
    c.set_active_pet(id);
    companions_changed(hero);
}

// ---- travel and bosses -----------------------------------------------------------------

std::vector<const EnemyTypeRecord*> boss_types() {
    // Holds pointers to rows of the enemy table, in table order. The boss chooser relies on that
    // order, because its selected index is used as an index into this list.
    std::vector<const EnemyTypeRecord*> out;
    for (const EnemyTypeRecord& row : EnemyTypes::data())
        if (row.boss) out.push_back(&row);
    return out;
}

void summon_boss(Player& hero, const EnemyTypeRecord& type) {
    const Hud* hud = game().hud.get();
    WorldMap* map = hud ? hud->world_map() : nullptr;
    // Needs the map shown by the HUD, its actor layer and a hero inside the tree; if one is
    // lacking, nothing is summoned and nothing is said.
    if (!map || !map->actors || !hero.is_inside_tree()) return;
    // The boss appears beside the hero on the same height: for a hero at x 500 and an offset of
    // 70, at x 570.
    auto boss = Enemy::create(type.id, hero.position + engine::Vector2(AdminPanel::BOSS_OFFSET, 0.0f));
    if (!boss) return;
    boss->always_aggro = true;
    // Copied out before the boss is moved into the map, since the pointer is empty after that. A
    // boss without a display name of its own is announced by its type's name.
    const std::string name = boss->display_name.empty() ? type.name : boss->display_name;
    map->actors->add_child(std::move(boss));
    say(engine::format("[Admin] Gọi %s ở %s", {name, map->map_id}));
}

void clear_nearby(AdminPanel&, Player& hero) {
    if (!hero.is_inside_tree()) return;
    const HitResult lethal{.damage = AdminPanel::LETHAL_DAMAGE, .crit = true};
    const engine::Vector2 at = hero.get_global_position();
    for (engine::Node* node : hero.get_tree()->get_nodes_in_group("enemies")) {
        // The group yields plain nodes, so anything that is not an enemy, is outside the tree or
        // is already dead is passed over.
        auto* enemy = dynamic_cast<Enemy*>(node);
        if (!enemy || !enemy->is_inside_tree() || !enemy->is_alive()) continue;
        // Measured from the hero's position taken once before the loop. An enemy exactly at the
        // radius is still hit.
        if ((enemy->get_global_position() - at).length() > AdminPanel::CLEAR_RADIUS) continue;
        enemy->take_hit(lethal, {}, HitExtra{}, Element::none);
    }
}

void six_hours(AdminPanel&, Player&) {
    Game& g = game();
    // The time of day is a fraction of one day, so six hours are 0.25. The remainder wraps past
    // midnight: 0.9 becomes 1.15 and then 0.15.
    g.day_time = std::fmod(g.day_time + 0.25, 1.0);
}

void world_boss_now(AdminPanel&, Player&) {
    // Does nothing when the game has no world boss director or the node there is of another type.
    if (auto* director = dynamic_cast<WorldBossDirector*>(game().world_boss_director.get()))
        director->start();
}

}  // namespace

AdminPanel::AdminPanel() : PanelContainer("AdminPanel") {
    set_style(UIStyle::panel_style(BG, BORDER));
    set_custom_minimum_size({MIN_WIDTH, 0.0f});
    build();
}

void AdminPanel::build() {
    auto column = std::make_unique<engine::VBoxContainer>("Content");
    column->set_separation(6);
    column->add_child(UIStyle::label("ADMIN  (F10 đóng/mở)", TITLE_FONT, TITLE_COLOR));
    status_ = column->add_child(UIStyle::label("", STATUS_FONT, UIStyle::MUTED));
    build_hero_section(*column);
    build_gear_section(*column);
    build_soul_section(*column);
    build_pet_section(*column);
    build_travel_section(*column);
    // The column is handed over last, because the pointer is empty after the move and the section
    // builders above need it. The label stays reachable through status_.
    add_child(AutoScroll::wrap(std::move(column), SCROLL_RESERVE));
}

// Returns the first row under the title. A section that wants further rows asks new_row for them
// on the same column.
engine::Control& AdminPanel::section(engine::Control& column, std::string title) {
    column.add_child(UIStyle::label(std::move(title), SECTION_FONT, UIStyle::ACCENT));
    return *new_row(column);
}

engine::Control* AdminPanel::new_row(engine::Control& column) {
    auto* row = column.add_child(std::make_unique<engine::FlowContainer>("Row"));
    row->set_h_separation(ROW_GAP);
    row->set_v_separation(ROW_GAP);
    return row;
}

engine::Button* AdminPanel::add_command(engine::Control& row, std::string text, Command command) {
    auto* b = row.add_child(UIStyle::button(std::move(text), BUTTON_FONT));
    // The hero is looked up at the press, not when the button is made. The buttons are built in
    // the constructor, before `player` is set, and this is what lets them work later.
    b->pressed.connect(this, [this, command] {
        if (Player* hero = player.get()) command(*this, *hero);
    });
    return b;
}

engine::Button* AdminPanel::add_action(engine::Control& row, std::string text,
                                       std::function<void(Player&)> action) {
    auto* b = row.add_child(UIStyle::button(std::move(text), BUTTON_FONT));
    // The closure is moved into the handler, which then owns whatever choice it carries, such as a
    // class id or a rarity.
    b->pressed.connect(this, [this, action = std::move(action)] {
        if (Player* hero = player.get()) action(*hero);
    });
    return b;
}

void AdminPanel::build_hero_section(engine::Control& column) {
    engine::Control& row = section(column, "Nhân vật");
    add_command(row, "+10 cấp", ten_levels);
    add_command(row, "Cấp tối đa + chuyển chức 10", max_advancement);
    engine::Button* god =
        add_command(row, "Bất tử: tắt", [](AdminPanel& p, Player&) { p.god_mode = !p.god_mode; });
    // A second handler on the same button, connected after the one that flips the flag because the
    // caption must show the new value. Without a hero the flag does not flip and the same caption
    // is set again. Since the caption changes, a search with button() has to use the current one.
    god->pressed.connect(this, [this, god] { god->set_text(std::string("Bất tử: ") += on_off(god_mode)); });
    engine::Button* cool = add_command(row, "Không hồi chiêu: tắt",
                                       [](AdminPanel& p, Player&) { p.no_cooldown = !p.no_cooldown; });
    cool->pressed.connect(
        this, [this, cool] { cool->set_text(std::string("Không hồi chiêu: ") += on_off(no_cooldown)); });
    for (std::string_view id : HeroClasses::ORDER)
        add_action(row, std::string(HeroClasses::get_data(id).name),
                   [id](Player& h) { h.set_class(id, true); });
    for (std::string_view id : HeroClasses::HIDDEN_ORDER)
        add_action(row, std::string(HeroClasses::get_data(id).name), [id](Player& h) {
            // The hidden class is entered in the hero's record before the switch, and only if it
            // is not there yet, so repeated presses add no duplicates.
            if (!h.progress.has_hidden_class(id)) h.progress.hidden_classes.emplace_back(id);
            h.set_class(id, true);
        });
    for (const CommandRow& gain : GAINS) add_command(row, std::string(gain.text), gain.run);
}

void AdminPanel::build_gear_section(engine::Control& column) {
    engine::Control* row =
        &section(column, "Trang bị — mặc nguyên bộ 11 ô theo cấp hiếm (từ Sử thi có set + aura)");
    for (int rarity = 0; rarity <= ItemDB::MAX_RARITY; ++rarity) {
        // Starts the second row of buttons: with GEAR_FIRST_ROW at 5, rarities 0 to 4 share the
        // first row and the rest follow below.
        if (rarity == GEAR_FIRST_ROW) row = new_row(column);
        add_action(*row, std::string(ItemDB::rarity_record(rarity).name),
                   [rarity](Player& h) { wear_set(h, rarity); });
    }
    engine::Control* tail = new_row(column);
    add_command(*tail, "Bỏ hết trang bị", strip_gear);
    add_command(*tail, "Túi: 1 món mỗi cấp hiếm", one_of_each_rarity);
}

void AdminPanel::build_soul_section(engine::Control& column) {
    engine::Control& row = section(column, "Võ hồn — chọn để thức tỉnh 10 sao, rồi bấm F để xem Hồn Kỹ");
    // Captures a reference to the row in the soul table, not a copy, so the table has to outlive
    // these buttons.
    for (const SoulRecord& soul : CompanionDB::SOULS)
        add_action(row, std::string(soul.name), [&soul](Player& h) { take_soul(h, soul); });
    add_command(row, "Dùng Hồn Kỹ ngay", [](AdminPanel&, Player& h) {
        // The cooldown is cleared first, so that one still running does not hold back the use that
        // follows.
        h.soul_skill().reset_cooldown();
        h.use_soul_skill();
    });
    add_command(row, "Giai võ hồn +1", soul_tier_up);
    add_command(row, "Về Sơ cấp", soul_tier_reset);
}

void AdminPanel::build_pet_section(engine::Control& column) {
    engine::Control& row = section(column, "Thú sủng — nhận tất cả (cấp tối đa), bấm tên để cho đi theo");
    add_command(row, "Nhận tất cả", take_all_pets);
    for (const PetRecord& pet : CompanionDB::PETS)
        add_action(row, std::string(pet.name), [id = pet.id](Player& h) { follow_pet(h, id); });
}

void AdminPanel::build_travel_section(engine::Control& column) {
    engine::Control& maps_row = section(column, "Dịch chuyển & boss");
    auto maps = std::make_unique<engine::OptionButton>("Maps");
    // Items are added in table order, one per map, so that the selected index is also the index
    // into MAPS. Skipping or sorting entries here would send the hero to the wrong map.
    for (const MapDef& def : MapDB::MAPS) maps->add_item(engine::format("%s (%s)", {def.name, def.id}));
    maps->select(0);
    maps_ = maps_row.add_child(std::move(maps));
    add_action(maps_row, "Đi", [this](Player&) {
        const int i = maps_->selected();
        // An index outside the table, as when nothing is selected, is ignored.
        if (i >= 0 && i < static_cast<int>(MapDB::MAPS.size())) game().change_map(MapDB::MAPS[i].id);
    });
    engine::Control* boss_row = new_row(column);
    auto bosses = std::make_unique<engine::OptionButton>("Bosses");
    for (const EnemyTypeRecord* type : boss_types())
        bosses->add_item(engine::format("%s Lv%d", {type->name, type->level}));
    bosses->select(0);
    bosses_ = boss_row->add_child(std::move(bosses));
    add_action(*boss_row, "Gọi boss", [this](Player& h) {
        // The list is built again at the press and matches the chooser because both come from
        // boss_types, which keeps the order of the enemy table.
        const auto types = boss_types();
        const int i = bosses_->selected();
        if (i >= 0 && i < static_cast<int>(types.size())) summon_boss(h, *types[i]);
    });
    engine::Control* world_row = new_row(column);
    add_command(*world_row, "+6 giờ", six_hours);
    add_command(*world_row, "Boss thế giới ngay", world_boss_now);
    add_command(*world_row, "Diệt quái quanh đây", clear_nearby);
}

engine::Button* AdminPanel::button(std::string_view text) const {
    return UIStyle::find_button(*this, text);
}

std::string AdminPanel::status_text(const Player& hero) const {
    return engine::format(
        "Lv %d/%d • chuyển chức %d • %d vàng • Hồn Thạch %d • Đá Chuyên Tinh %d • aura tier %d • bất tử %s • "
        "không hồi chiêu %s",
        {hero.level, hero.level_cap(), hero.advancement, hero.gold, hero.companions->soul_stones,
         hero.materials.refine_stone, hero.inventory->aura_tier(), on_off(god_mode), on_off(no_cooldown)});
}

void AdminPanel::apply_cheats(Player& hero) {
    if (god_mode) {
        hero.hp = hero.max_hp();
        // Renewed every frame and never shortened: 0.05 left becomes 0.2, while a longer 1.5 stays
        // 1.5. Once the cheat is off, nothing here renews it.
        if (HeroMotor* motor = hero.motor())
            motor->invulnerable = std::max(motor->invulnerable, GOD_INVULNERABLE);
    }
    if (no_cooldown) {
        // Skill cooldowns are zeroed directly, while the soul skill keeps its own and is reset
        // separately. Mana and stamina are refilled as well, so that a lack of them does not stop
        // the next skill.
        for (Cooldown& c : hero.cooldowns) c.left = 0.0;
        hero.soul_skill().reset_cooldown();
        hero.mp = hero.max_mp();
        hero.stamina = hero.max_stamina();
    }
}

void AdminPanel::_process(double delta) {
    PanelContainer::_process(delta);
    Player* hero = player.get();
    if (!hero) return;
    // Stands before the visibility test so that the cheats work with the panel hidden. The status
    // text is formatted only while it can be seen.
    apply_cheats(*hero);
    if (is_visible()) status_->set_text(status_text(*hero));
}

}  // namespace lomavia
