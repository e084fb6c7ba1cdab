// A won run: the rewards tossed out as pickups round the hero, the
// experience and the recorded clear, the announcements, the forge charms of
// the abyss, and the portal home.
#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/pickup.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/combat/fx.hpp"
#include "game/core/game.hpp"
#include "game/data/challenge_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/systems/instance_runner.hpp"
#include "game/world/portal.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color VICTORY_COLOR{1.0f, 0.85f, 0.3f};
constexpr Color REFINE_COLOR{0.8f, 0.55f, 1.0f};
constexpr Color STAR_COLOR{0.45f, 0.8f, 1.0f};
constexpr Color CHARM_COLOR{1.0f, 0.85f, 0.4f};
constexpr double EGG_CHANCE = 0.3;
constexpr double CLASS_ITEM_CHANCE = 0.6;
// Comes on top of the base charm, so a peerless run pays at least 1 + 4 = 5.
constexpr int PEERLESS_CHARMS = 4;

}  // namespace

// Runs the whole payout in one pass. The state changes first, and the save comes last, after the
// experience, the recorded clear and the charms have reached the hero. A step that changes the
// hero belongs above that save.
void InstanceRunner::victory() {
    state = "cleared";
    game().sfx("success");
    Player* h = hero();
    // Without a hero the rewards fall at the map's spawn point, and without a map at the origin,
    // so the drops below need no check of their own.
    const Vector2 at = h ? h->get_global_position() : (map ? map->player_spawn : Vector2());
    // Gold and experience are worked out once and passed on, so the announcement names the same
    // amounts that were dropped and gained.
    const int64_t gold = ChallengeDB::victory_gold(run);
    const int64_t exp = ChallengeDB::victory_exp(run);
    drop_rewards(at, ChallengeDB::victory_level(run), gold);
    if (h) {
        h->gain_exp(exp);
        h->record_clear(run);
    }
    announce_victory(at, gold, exp);
    give_charms();
    game().shake(4.0);
    FX::spawn(at, "ring", 60.0f, VICTORY_COLOR, 1.0);
    place_home_portal();
    game().save_game();
}

// Each kind of reward gets its own offset from the centre so the pickups don't lie on one spot.
// Refine stones and star crystals are dropped only when the run grants some; the hero is needed
// only for tomes and class items.
void InstanceRunner::drop_rewards(Vector2 at, int level, int64_t gold) {
    engine::Rng& rng = engine::global_rng();
    Player* h = hero();
    Pickup::drop(at, "gold", gold);
    Pickup::drop(at + Vector2(10.0f, 0.0f), "soul_stone", ChallengeDB::victory_soul_stones(run));
    if (run.refine_stones > 0) Pickup::drop(at + Vector2(0.0f, -12.0f), "refine_stone", run.refine_stones);
    if (run.star_crystals > 0) Pickup::drop(at + Vector2(0.0f, 12.0f), "star_crystal", run.star_crystals);
    const int tomes = tome_drops(run);
    // The hero's ledger decides the school, so no hero means no tomes. They lie in a row 12 apart:
    // i = 0, 1, 2 gives x offsets -12, 0, 12.
    for (int i = 0; i < tomes && h; ++i) {
        const std::string school(SkillDB::roll_tome_school(h->ledger(), rng));
        Pickup::_spawn(at + Vector2(-12.0f + 12.0f * static_cast<float>(i), -18.0f), "tome", 1,
                       {.school = school});
    }
    if (rng.randf() < EGG_CHANCE) Pickup::drop(at + Vector2(-10.0f, 0.0f), "egg", 1);
    for (int i = 0; i < run.items; ++i) {
        // Each slot is equally likely, and the same slot may come up more than once in a run.
        const ItemSlot slot =
            ItemDB::SLOTS[static_cast<size_t>(rng.randi_range(0, ItemDB::SLOTS.size() - 1))];
        // With a hero, about 60 in 100 items are generated for the hero's class; the others get an
        // empty class id. Without a hero the chance isn't rolled at all.
        const std::string class_id = h && rng.randf() < CLASS_ITEM_CHANCE ? h->class_id : std::string();
        const int rarity = ItemDB::roll_rarity(run.rarity.lowest, run.rarity.highest);
        const ItemRecord item = ItemDB::generate(level, slot, class_id, rarity);
        const Vector2 offset(static_cast<float>(rng.randf_range(-20.0, 20.0)),
                             static_cast<float>(rng.randf_range(-14.0, 14.0)));
        Pickup::drop_item(at + offset, item);
    }
}

// Only tells the player what was won and hands out nothing. The two stone lines use the same
// above-zero conditions as the drops, so no line shows "+0".
void InstanceRunner::announce_victory(Vector2 at, int64_t gold, int64_t exp) {
    Game& g = game();
    g.popup(at - Vector2(0.0f, 46.0f), "CHIẾN THẮNG!", VICTORY_COLOR, true);
    g.reward(
        engine::format("Hoàn thành %s! +%d EXP, +%d vàng và %d trang bị", {run.name, exp, gold, run.items}));
    if (run.refine_stones > 0)
        g.reward(engine::format("+%d Đá Chuyên Tinh", {run.refine_stones}), REFINE_COLOR);
    if (run.star_crystals > 0)
        g.reward(engine::format("+%d %s", {run.star_crystals, SkillDB::STAR_CRYSTAL_NAME}), STAR_COLOR);
}

// Abyss floors and the peerless trial pay forge charms straight into the bag.
void InstanceRunner::give_charms() {
    Player* h = hero();
    if (!abyss_like() || !h) return;
    // A plain floor 7 pays 1 charm and floor 20 pays 2, because its number divides by ten. A
    // peerless run whose number divides by ten pays 1 + 1 + 4 = 6.
    int charms = 1;
    if (run.id_number % 10 == 0) ++charms;
    if (run.kind == "peerless") charms += PEERLESS_CHARMS;
    h->materials.charm += charms;
    game().reward(engine::format("+%d Bùa Tất Thành (rèn chắc chắn thành công)", {charms}), CHARM_COLOR);
}

void InstanceRunner::place_home_portal() {
    Player* h = hero();
    // The portal is set beside the hero and owned by the map's actors, so without any of these
    // there is nothing to place.
    if (!map || !map->actors || !h) return;
    auto portal = std::make_unique<Portal>();
    portal->portal_id = "home";
    portal->target_map = std::string(HOME_MAP);
    portal->label = std::string(HOME_LABEL);
    // Ownership passes to the actors node here and the unique_ptr is left empty, so the position
    // is set through the returned pointer.
    Portal* placed = map->actors->add_child(std::move(portal));
    placed->set_global_position(h->get_global_position() + Vector2(0.0f, 30.0f));
}

}  // namespace lomavia
