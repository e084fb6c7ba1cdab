/*
 * Drives the world boss event from announcement to reward or departure. _process either counts
 * down to the next start() or, while game().world_boss is set, checks for a kill, runs the event's
 * clock and places the boss node when the hero is on its map. The record is the event itself and
 * boss_ only its current body, so an event can run with no boss placed. Both ways out, reward()
 * and an expired clock, go through end().
 */
#include "game/actors/world_boss_director.hpp"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/text_format.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/pickup.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/enemy_types.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/map_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

constexpr engine::Color ALERT_RED{1.0f, 0.4f, 0.3f};
constexpr engine::Color KILL_GOLD{1.0f, 0.85f, 0.3f};
constexpr engine::Color CHARM_GOLD{1.0f, 0.85f, 0.4f};
constexpr int PLACE_RADIUS = 8;
constexpr double TOME_CHANCE = 0.3;
constexpr int TREASURE_GEMS = 2;
constexpr int TREASURE_ITEMS = 2;
constexpr int64_t TREASURE_SOUL_STONES = 5;

std::string boss_name(std::string_view type) {
    return EnemyTypes::get_data(type).name;
}

std::string map_name(std::string_view id) {
    return MapDB::get_def(id).name;
}

}  // namespace

// start() picks from these ids, and each one also has a row in ActorSheets::SHEETS. A new id needs
// an enemy type too, since its name is looked up there.
const std::array<std::string_view, 11> WorldBossDirector::POOL = {
    "boss_slime",  "boss_mushroom", "boss_wolf", "boss_racoon", "boss_flam", "boss_samurai",
    "boss_spirit", "boss_squid",    "boss_frog", "boss_tengu",  "boss_demon"};

// Picks the map whose level range lies nearest to the hero's level, passing over secret maps,
// lairs, the abyss throne and maps without a "low-high" range. If no map qualifies, the answer is
// "meadow".
std::string WorldBossDirector::map_for(int hero_level) {
    std::string best = "meadow";
    int best_gap = std::numeric_limits<int>::max();
    for (const MapDef& def : MapDB::MAPS) {
        if (def.levels.empty() || def.secret || def.id.ends_with("lair") || def.id == "abyss_throne")
            continue;
        const size_t dash = def.levels.find('-');
        if (dash == std::string::npos) continue;
        const int low = std::atoi(def.levels.substr(0, dash).c_str());
        const int high = std::atoi(def.levels.substr(dash + 1).c_str());
        // The gap is 0 inside the range, otherwise the distance to the nearer end: level 12 is 2
        // away from "1-10" and 3 away from "15-20".
        const int gap = hero_level >= low && hero_level <= high
                            ? 0
                            : std::min(std::abs(hero_level - low), std::abs(hero_level - high));
        // The strict comparison lets the earlier map in MAPS win a tie.
        if (gap < best_gap) {
            best_gap = gap;
            best = def.id;
        }
    }
    return best;
}

void WorldBossDirector::start(engine::Rng& rng) {
    MainScene* scene = main.get();
    Player* hero = scene ? scene->player() : nullptr;
    if (!hero) return;
    // The old body goes before the new record is set, otherwise _process would find a valid boss_
    // and not place the new boss.
    if (engine::Node* old = boss_.get()) old->queue_free();
    boss_ = nullptr;
    const std::string type(rng.pick(std::span<const std::string_view>(POOL)));
    const WorldBossRecord record{
        .type = type, .map = map_for(hero->level), .level = hero->level + 2, .time_left = DURATION};
    game().world_boss = record;
    // The wait is set now but only runs down once the record is cleared, because _process leaves
    // it alone during an event. That makes it a pause after the end, not after the start.
    countdown_ = INTERVAL;
    const int minutes = static_cast<int>(DURATION / 60.0);
    game().message(engine::format("BOSS THẾ GIỚI: %s (Lv%d) xuất hiện tại %s! Còn %d phút.",
                                  {boss_name(type), record.level, map_name(record.map), minutes}));
    game().popup(hero->get_global_position() + engine::Vector2(0.0f, -50.0f), "BOSS THẾ GIỚI XUẤT HIỆN!",
                 ALERT_RED, true);
    game().sfx("alert");
    game().toast("☠ Boss Thế Giới xuất hiện!",
                 engine::format("%s Lv%d tại %s — còn %d phút",
                                {boss_name(type), record.level, map_name(record.map), minutes}),
                 ALERT_RED);
}

std::string WorldBossDirector::status_text() const {
    const auto& record = game().world_boss;
    if (!record) return {};
    // Fractions of a second are cut off, so 125.7 s left shows as 2:05; the lower bound keeps a
    // negative time off the display.
    const int left = std::max(0, static_cast<int>(record->time_left));
    return engine::format(
        "☠ Boss thế giới: %s Lv%d\n   tại %s — còn %d:%02d",
        {boss_name(record->type), record->level, map_name(record->map), left / 60, left % 60});
}

// Clears the record and the body together. Text that needs the boss type or level must be built
// before this call.
void WorldBossDirector::end() {
    game().world_boss.reset();
    if (engine::Node* boss = boss_.get()) boss->queue_free();
    boss_ = nullptr;
}

void WorldBossDirector::place_boss() {
    MainScene* scene = main.get();
    WorldMap* map = scene ? scene->map() : nullptr;
    const auto& record = game().world_boss;
    // Returning early leaves boss_ unset, so _process tries again on a later frame; the same holds
    // when make_boss gives nothing.
    if (!map || !map->actors || !record || !make_boss) return;
    const MapCell centre{map->size.x / 2, map->size.y / 2};
    const engine::Vector2 at = WorldMap::cell_center(map->random_open_cell(centre, PLACE_RADIUS));
    auto boss = make_boss(record->type, at, record->level, POWER);
    if (!boss) return;
    boss_ = map->actors->add_child(std::move(boss));
    // The name is set when the enemy enters the map, so the prefix comes after.
    if (auto* enemy = dynamic_cast<Enemy*>(boss_.get()))
        enemy->display_name = std::string(BOSS_PREFIX) + enemy->display_name;
    SpriteFX::spawn(at - engine::Vector2(0.0f, 10.0f), "circle_orange", 3.0f);
}

const Enemy* WorldBossDirector::fallen_boss() const {
    const auto* enemy = dynamic_cast<const Enemy*>(boss_.get());
    return enemy && !enemy->is_alive() ? enemy : nullptr;
}

// Needs an active record, which it reads without a check; _process calls it only while one is set.
// end() comes last because it clears that record.
void WorldBossDirector::reward(Player& hero, engine::Vector2 at) {
    const int level = game().world_boss->level;
    game().message(
        engine::format("Đã hạ Boss Thế Giới %s! Rương báu rơi ra.", {boss_name(game().world_boss->type)}));
    game().popup(at - engine::Vector2(0.0f, 60.0f), "HẠ BOSS THẾ GIỚI!", KILL_GOLD, true);
    drop_treasure(at, level, hero);
    hero.materials.charm += 1;
    game().reward("Boss Thế Giới: +1 Bùa Tất Thành", CHARM_GOLD);
    auto& bosses = hero.progress.stats.world_bosses;
    // The first kill turns an absent counter into 1.
    bosses = bosses.value_or(0) + 1;
    end();
}

void WorldBossDirector::drop_treasure(engine::Vector2 at, int level, Player& hero) {
    engine::Rng& rng = engine::global_rng();
    // Integer division sets the steps: a level 32 boss drops 10 + 5 = 15 stones.
    Pickup::drop(at, "enhance_stone", 10 + level / 6);
    for (int i = 0; i < TREASURE_GEMS; ++i)
        Pickup::_spawn(at, "gem", 1, PickupPayload{.gem = GemDB::roll(level, true)});
    // At level 32 the rarity bounds are 2 + 1 = 3 and 5 + 1 = 6. The lower bound stops rising at 5
    // from level 60, the upper at 8 from level 75.
    const int lowest = std::min(5, 2 + level / 20);
    const int highest = std::min(8, 5 + level / 25);
    for (int i = 0; i < TREASURE_ITEMS; ++i) {
        const ItemSlot slot =
            ItemDB::SLOTS[static_cast<size_t>(rng.randi_range(0, ItemDB::SLOTS.size() - 1))];
        Pickup::drop_item(at,
                          ItemDB::generate(level, slot, hero.class_id, ItemDB::roll_rarity(lowest, highest)));
    }
    Pickup::drop(at, "soul_stone", TREASURE_SOUL_STONES);
    if (rng.randf() < TOME_CHANCE)
        Pickup::_spawn(at - engine::Vector2(0.0f, 10.0f), "tome", 1,
                       {.school = std::string(SkillDB::roll_tome_school(hero.ledger(), rng))});
}

void WorldBossDirector::_process(double delta) {
    MainScene* scene = main.get();
    // Without a scene or a hero both clocks stand still.
    if (!scene || !scene->player()) return;
    auto& record = game().world_boss;
    if (!record) {
        countdown_ -= delta;
        if (countdown_ <= 0.0) start();
        return;
    }
    // The kill is checked before the clock, so a boss that dies on the event's last frame still
    // pays out.
    if (const Enemy* fallen = fallen_boss()) {
        reward(*scene->player(), fallen->get_global_position());
        return;
    }
    record->time_left -= delta;
    if (record->time_left <= 0.0) {
        game().message(engine::format("Boss thế giới %s đã rời đi...", {boss_name(record->type)}));
        end();
        return;
    }
    // The clock above runs wherever the hero is. If boss_ stops being valid without a kill, a
    // fresh boss is made here with the time that remains.
    if (game().current_map == record->map && !boss_.is_valid() && !scene->loading()) place_boss();
}

}  // namespace lomavia
