// The hero's equipment effects in combat: procs on their triggers with
// their chances and gaps, signatures on hits, crits, kills, hurts, death
// and timers, the damage factor, and the sums following the worn gear.
#include "game/combat/item_effects.hpp"

#include <gtest/gtest.h>

#include "engine/core/scripted_rng.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

// An enemy with a known health share and boss flag.
class SizedEnemy : public test::FakeEnemy {
  public:
    using FakeEnemy::FakeEnemy;
    // Zero stands for an unknown maximum, for which no share of health can be worked out.
    double max = 0.0;
    bool boss = false;
    double hit_health() const override { return hp; }
    double hit_max_health() const override { return max; }
    bool hit_is_boss() const override { return boss; }
};

// The kind is chest whatever the slot, which is enough for these armour pieces; wear_set corrects
// it for a weapon.
ItemRecord piece(ItemSlot slot, int rarity, std::vector<SpecialLine> lines = {}) {
    return {.slot = slot,
            .kind = ItemKind::chest,
            .name = "Giáp",
            .rarity = rarity,
            .specials = std::move(lines)};
}

// Nine slots without the weapon, which wear_set adds as the tenth piece.
constexpr ItemSlot ARMOUR[] = {ItemSlot::head,     ItemSlot::shoulders, ItemSlot::chest,
                               ItemSlot::gloves,   ItemSlot::boots,     ItemSlot::tiara,
                               ItemSlot::necklace, ItemSlot::ring,      ItemSlot::bracelet};

class ItemEffectsTest : public test::HeroCombatFixture {
  protected:
    engine::ScriptedRng rolls{3};

    ItemEffects& fx() { return *hero->item_fx(); }
    // Puts the pieces on straight into the slots and rebuilds as a recalculation would.
    void wear(const std::vector<ItemRecord>& items) {
        // Emptying the slots first makes each call replace the whole outfit. If two pieces share a
        // slot, the later one wins.
        for (auto& slot : hero->inventory->equipped) slot.reset();
        for (const ItemRecord& item : items) hero->inventory->equipped[static_cast<size_t>(item.slot)] = item;
        // Writing to the slots bypasses equip, so the sums must be rebuilt by hand.
        fx().rebuild();
        fx().set_rng(&rolls);
    }
    void wear_one(int rarity, std::vector<SpecialLine> lines = {}) {
        wear({piece(ItemSlot::chest, rarity, lines)});
    }
    // Builds up to nine armour pieces in the order of ARMOUR, and a weapon of the hero's class for
    // anything above nine, so ten is the most it can wear.
    void wear_set(int rarity, int pieces) {
        std::vector<ItemRecord> items;
        for (int i = 0; i < pieces && i < 9; ++i) items.push_back(piece(ARMOUR[i], rarity));
        if (pieces > 9) {
            ItemRecord weapon = piece(ItemSlot::weapon, rarity);
            weapon.kind = ItemDB::weapon_kind(hero->class_id);
            items.push_back(weapon);
        }
        wear(items);
    }
    // The empty extra marks a direct hit, the kind that may start procs and signatures.
    void hit(test::FakeEnemy& e, bool crit = false) { fx().on_hit(e, {.damage = 10, .crit = crit}, {}); }
};

TEST_F(ItemEffectsTest, StrengthsScaleWithRarityPiecesAndCap) {
    wear_one(5, {{"thunder", 1.0}});
    // The strength is 4 x line value x (1 + 0.35 x (rarity - 3)), here 4 x 1.0 x 1.7.
    EXPECT_NEAR(fx().value("thunder"), 6.8, 1e-9);
    wear({piece(ItemSlot::chest, 5, {{"thunder", 1.0}}), piece(ItemSlot::head, 5)});
    EXPECT_NEAR(fx().value("thunder"), 7.48, 1e-9) << "two rarity-5 pieces amplify by 1.1";
    wear({piece(ItemSlot::chest, 5, {{"thunder", 1.0}}), piece(ItemSlot::head, 5, {{"thunder", 1.0}})});
    // Two lines add up before the amplifier: (6.8 + 6.8) x 1.1.
    EXPECT_NEAR(fx().value("thunder"), 14.96, 1e-9);
    std::vector<ItemRecord> many;
    for (ItemSlot s : ARMOUR) many.push_back(piece(s, 11, {{"thunder", 1.2}}));
    wear(many);
    // Nine lines of 4 x 1.2 x 3.8 come to 164.16 even before amplification, so the cap of 45
    // decides.
    EXPECT_DOUBLE_EQ(fx().value("thunder"), 45.0);
    EXPECT_DOUBLE_EQ(fx().value("flame"), 0.0);
    wear_set(6, 4);
    // The product is 4.42. The factor 1.25 is the one that four pieces of rarity 10 also give
    // their signature below.
    EXPECT_NEAR(fx().power(6), 2.6 * 1.36 * 1.25, 1e-9);
}

TEST_F(ItemEffectsTest, ProcsFireOnTheirRollsWithTheirElements) {
    struct Case {
        const char* id;
        // A proc needs a roll strictly below its chance: 0.067 strikes, while 0.068 itself does
        // not.
        double roll;  // randf of the roll; the chance is 6.8 %
        size_t target_hits;
        size_t neighbour_hits;
        Element element;
        bool stun;
        // False means the hit must leave the scripted value unread.
        bool rolls = true;
    } cases[] = {
        {"thunder", 0.067, 1, 0, Element::lightning, false},
        {"thunder", 0.068, 0, 0, Element::none, false},
        {"flame", 0.01, 1, 1, Element::fire, false},
        {"frost", 0.05, 1, 0, Element::ice, true},
        {"echo", 0.0, 1, 0, Element::none, false},
        {"execute", 0.0, 0, 0, Element::none, false, false},  // no proc of its own
    };
    for (const Case& c : cases) {
        auto* target = enemy_at({30.0f, 0.0f});
        auto* neighbour = enemy_at({60.0f, 0.0f});  // 30 px from the target
        wear_one(5, {{c.id, 1.0}});
        fx().tick(10.0);  // the last case's gaps run out
        rolls.push_f(c.roll);
        hit(*target);
        // An unread value would stay queued and feed the next case. The one case that leaves a
        // value behind is therefore the last.
        EXPECT_EQ(rolls.pending(), c.rolls ? 0u : 1u) << c.id;
        ASSERT_EQ(target->hits.size(), c.target_hits) << c.id << " " << c.roll;
        EXPECT_EQ(neighbour->hits.size(), c.neighbour_hits) << c.id;
        if (c.target_hits) {
            const HitExtra& keys = target->hits.front().extra;
            EXPECT_TRUE(keys.proc) << c.id;
            EXPECT_EQ(keys.element, c.element) << c.id;
            EXPECT_EQ(keys.stun.has_value(), c.stun) << c.id;
        }
        // Both enemies leave, or the next case's splash could find this pair standing at the same
        // spots.
        actors->remove_child(target);
        actors->remove_child(neighbour);
    }
}

TEST_F(ItemEffectsTest, AProcWaitsItsGapAndFollowUpsNeverProc) {
    auto* target = enemy_at({30.0f, 0.0f});
    wear_one(11, {{"echo", 1.2}});
    // The second value stays queued through the cooling hit and is used by the hit after the gap.
    rolls.push_f(0.0).push_f(0.0);
    hit(*target);
    hit(*target);
    EXPECT_EQ(target->hits.size(), 1u) << "the second hit falls inside the 0.12 s gap";
    EXPECT_EQ(rolls.pending(), 1u) << "a cooling proc does not roll";
    fx().on_hit(*target, {.damage = 10}, {.proc = true});
    EXPECT_EQ(target->hits.size(), 1u) << "a follow-up hit starts nothing";
    // A tick of exactly the gap is enough to make the proc ready again.
    fx().tick(ItemEffects::PROC_GAP);
    hit(*target);
    EXPECT_EQ(target->hits.size(), 2u);
    fx().on_hit(*target, {.dodged = true}, {});
    EXPECT_EQ(target->hits.size(), 2u);
}

TEST_F(ItemEffectsTest, CriticalHitsHealAndDropMeteors) {
    auto* target = enemy_at({30.0f, 0.0f});
    wear_one(7, {{"vamp", 1.0}});
    hero->hp = 500.0;
    hit(*target, false);
    EXPECT_DOUBLE_EQ(hero->hp, 500.0);
    EXPECT_TRUE(fx().signature_ready(7)) << "meteors wait for a critical hit";
    // Ten values are enough for two to each of the five meteors. They are queued before the
    // critical hit that calls the meteors down.
    for (int i = 0; i < 10; ++i) rolls.push_range(0.0);  // every meteor right on the target
    hit(*target, true);
    // Half a percent of 1000 health times 2.4 for rarity 7 heals 12, giving 512.
    EXPECT_NEAR(hero->hp, 500.0 + 1000.0 * 0.5 * 2.4 / 100.0, 1e-9);
    EXPECT_FALSE(fx().signature_ready(7));
    frames(54);
    EXPECT_EQ(target->hits.size(), 5u) << "five meteors";
    for (const test::TakenHit& h : target->hits) EXPECT_TRUE(h.extra.proc);
}

TEST_F(ItemEffectsTest, GhostFireStrikesThreeNeighboursThenCools) {
    std::vector<test::FakeEnemy*> near;
    // The four stand at x offsets 30, 50, 70 and 90, one more than the fire may strike.
    for (int i = 0; i < 4; ++i) near.push_back(enemy_at({30.0f + 20.0f * static_cast<float>(i), 0.0f}));
    auto* far = enemy_at({400.0f, 0.0f});
    wear_one(3);
    hit(*near[0]);
    int struck = 0;
    for (auto* e : near) struck += static_cast<int>(e->hits.size());
    // The enemy that was hit counts as one of the three, as the next checks on near[0] show.
    EXPECT_EQ(struck, 3);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(near[0]->hits.front().extra.element, Element::dark);
    hit(*near[0]);
    EXPECT_EQ(near[0]->hits.size(), 1u) << "cooling for 4 s";
    fx().tick(4.0);
    hit(*near[0]);
    EXPECT_EQ(near[0]->hits.size(), 2u);
}

TEST_F(ItemEffectsTest, TimedSignaturesOnlyInCombat) {
    auto* e = enemy_at({100.0f, 0.0f});
    wear_set(6, 4);
    // This value puts the hero out of combat until mark_combat is called. The idle tick must not
    // spend the cooldown either, since the next one has to strike at once.
    motor().combat_timer = 99.0;
    fx().tick(1.0 / 60.0);
    EXPECT_TRUE(e->hits.empty()) << "out of combat, even with an enemy near";
    motor().mark_combat();
    fx().tick(1.0 / 60.0);
    ASSERT_EQ(e->hits.size(), 1u);
    EXPECT_EQ(e->hits.front().extra.element, Element::light);
    fx().tick(1.0 / 60.0);
    EXPECT_EQ(e->hits.size(), 1u) << "7 s cooldown";
}

TEST_F(ItemEffectsTest, VoidHolePullsAndStrikesSixTimesButLeavesBossesInPlace) {
    // Added before the boss, so the hole opens on this one and its own pull is zero. The imp
    // therefore says nothing about pulling, which the next test covers.
    auto* imp = actors->add_child(std::make_unique<SizedEnemy>(hero->position + Vector2(100.0f, 0.0f)));
    auto* boss = actors->add_child(std::make_unique<SizedEnemy>(hero->position + Vector2(100.0f, 60.0f)));
    boss->boss = true;
    wear_one(8);
    motor().mark_combat();
    // The tick only opens the hole; its pulses come with the tree's frames.
    fx().tick(1.0 / 60.0);
    EXPECT_FALSE(fx().signature_ready(8));
    frames(30);  // the first two pulses, at 0.1 and 0.35 s
    EXPECT_NEAR(imp->position.x, hero->position.x + 100.0f, 1e-3) << "the hole opens on the first enemy";
    EXPECT_NEAR(boss->position.y, hero->position.y + 60.0f, 1e-3) << "bosses stay";
    // Pulses come every 0.25 s from 0.1 s on, so the sixth falls at 1.35 s. The 90 frames together
    // last 1.5 s.
    frames(60);
    EXPECT_EQ(imp->hits.size(), 6u);
    EXPECT_EQ(boss->hits.size(), 6u);
    ASSERT_FALSE(boss->hits.empty());
    EXPECT_EQ(boss->hits.front().extra.element, Element::dark);
    EXPECT_TRUE(boss->hits.front().extra.slow.has_value());
}

TEST_F(ItemEffectsTest, VoidHoleDrawsNeighboursTowardItsCentre) {
    auto* first = enemy_at({100.0f, 0.0f});
    auto* other = enemy_at({100.0f, 80.0f});
    wear_one(8);
    motor().mark_combat();
    fx().tick(1.0 / 60.0);
    // 7 frames are 0.117 s, enough for one pulse only. A second one would pull the enemy on from
    // 52 px to 33.8 px.
    frames(7);  // the first pulse at 0.1 s
    EXPECT_NEAR(other->position.y, hero->position.y + 80.0f * 0.65f, 1e-3) << "35 % of the way";
    EXPECT_EQ(first->hits.size(), 1u);
}

TEST_F(ItemEffectsTest, PalmLandsAfterItsFallWithAStun) {
    auto* e = enemy_at({150.0f, 0.0f});
    wear_one(10);
    motor().mark_combat();
    fx().tick(1.0 / 60.0);
    // 20 frames are 0.33 s and the next 10 make 0.5 s, so the landing must fall between the two.
    frames(20);
    EXPECT_TRUE(e->hits.empty()) << "still falling";
    frames(10);
    ASSERT_EQ(e->hits.size(), 1u);
    EXPECT_TRUE(e->hits.front().extra.stun.has_value());
}

TEST_F(ItemEffectsTest, RewindMendsTheHurtHeroAndHalvesItsCooldowns) {
    wear_one(9);
    motor().mark_combat();
    // 600 of 1000 health is above half, so the tick must leave the signature unspent.
    hero->hp = 600.0;
    fx().tick(1.0 / 60.0);
    EXPECT_TRUE(fx().signature_ready(9)) << "only below half health";
    hero->companions->soul = "tiger";
    hero->companions->soul_skill = 0;
    hero->use_soul_skill();
    // Read after the skill is used and before the rewind, as the halved value is compared with it.
    const double soul_wait = hero->soul_skill().cooldown();
    ASSERT_GT(soul_wait, 0.0);
    hero->hp = 400.0;
    hero->cooldowns[2].left = 8.0;
    fx().tick(1.0 / 60.0);
    // One rarity 9 piece gives back 250, a quarter of the maximum, on top of 400. The exact halves
    // after it also show that this tick does not run skill cooldowns down itself.
    EXPECT_DOUBLE_EQ(hero->hp, 650.0);
    EXPECT_DOUBLE_EQ(hero->cooldowns[2].left, 4.0);
    EXPECT_DOUBLE_EQ(hero->soul_skill().cooldown(), soul_wait / 2.0);
    EXPECT_FALSE(fx().signature_ready(9));
}

TEST_F(ItemEffectsTest, ThePhoenixSavesOnceWithinItsCooldown) {
    wear_set(4, 10);
    EXPECT_DOUBLE_EQ(ItemEffectDB::signature_cooldown(4, 10), 72.0);
    // Five times the hero's health, so surviving can only come from the rescue, which leaves 400
    // of 1000.
    hero->defence().receive_attack({.damage = 5000}, hero->position);
    EXPECT_TRUE(hero->is_alive());
    EXPECT_DOUBLE_EQ(hero->hp, 400.0);
    EXPECT_NEAR(fx().signature_cooldown_left(4), 72.0, 1e-9);
    // Protection left over from the rescue could swallow the second blow, so it is cleared first.
    motor().invulnerable = 0.0;
    hero->defence().receive_attack({.damage = 5000}, hero->position);
    EXPECT_FALSE(hero->is_alive()) << "a second death within the cooldown is real";
}

TEST_F(ItemEffectsTest, HurtReflectsThornsAndRaisesAGuardEveryEightSeconds) {
    auto* attacker = enemy_at({20.0f, 0.0f});
    wear_one(3, {{"thorns", 1.0}, {"guard", 1.0}});
    fx().on_hurt(0.0, attacker->position);
    EXPECT_TRUE(attacker->hits.empty()) << "nothing taken, nothing reflected";
    // At rarity 3 the guard is worth 4 % of the maximum health, which is 40.
    EXPECT_DOUBLE_EQ(hero->shield, 1000.0 * 4.0 / 100.0) << "the guard still raises its shield";
    // on_hurt is given only a place, so the thorns have to find the attacker by its position.
    fx().on_hurt(200.0, attacker->position);
    ASSERT_EQ(attacker->hits.size(), 1u);
    EXPECT_TRUE(attacker->hits.front().extra.proc);
    EXPECT_DOUBLE_EQ(hero->shield, 40.0) << "guard waits 8 s";
    fx().tick(ItemEffects::GUARD_GAP);
    // No enemy stands at this point, so only the guard answers. Its new 40 adds to the old 40
    // instead of replacing it.
    fx().on_hurt(10.0, {999.0f, 999.0f});
    EXPECT_DOUBLE_EQ(hero->shield, 80.0);
}

TEST_F(ItemEffectsTest, KillsRestoreShortenCooldownsAndStackWarSoul) {
    wear({piece(ItemSlot::chest, 11, {{"soul", 1.0}, {"haste", 1.0}})});
    hero->hp = 100.0;
    hero->mp = 0.0;
    hero->cooldowns[0].left = 5.0;
    hero->cooldowns[1].left = 0.5;
    fx().on_kill();
    // 1.2 x 3.8 is 4.56, so a kill restores 45.6 health and 22.8 mana.
    const double soul = 1.2 * (1.0 + 0.35 * 8.0);
    EXPECT_NEAR(hero->hp, 100.0 + 10.0 * soul, 1e-9);
    EXPECT_NEAR(hero->mp, 5.0 * soul, 1e-9);
    // 0.25 x 3.8 takes 0.95 s off each skill. 5 s become 4.05 s, while 0.5 s stops at zero instead
    // of going negative.
    const double haste = 0.25 * (1.0 + 0.35 * 8.0);
    EXPECT_NEAR(hero->cooldowns[0].left, 5.0 - haste, 1e-9);
    EXPECT_DOUBLE_EQ(hero->cooldowns[1].left, 0.0);
    // With the earlier kill this makes 41, enough to reach the limit and be held there.
    for (int i = 0; i < 40; ++i) fx().on_kill();
    EXPECT_EQ(fx().war_stacks(), ItemEffects::WAR_STACK_MAX);
    motor().combat_timer = 99.0;
    fx().tick(1.0 / 60.0);
    EXPECT_EQ(fx().war_stacks(), 0) << "lost out of combat";
}

TEST_F(ItemEffectsTest, DamageFactorFavoursWeakAndBigTargets) {
    wear_one(3, {{"execute", 1.0}, {"giant", 1.0}});
    // Each line is worth 6 % at rarity 3. On a weak boss they add to 1.12 and are not multiplied
    // to 1.1236. A target at 20 % health counts as weak and one at 40 % does not; with no known
    // maximum the share is ignored.
    struct Case {
        double hp;
        double max;
        bool boss;
        double mult;
    } cases[] = {
        {20.0, 100.0, true, 1.12}, {40.0, 100.0, true, 1.06}, {20.0, 100.0, false, 1.06},
        {20.0, 0.0, false, 1.0},   {90.0, 100.0, false, 1.0},
    };
    for (const Case& c : cases) {
        SizedEnemy e({0.0f, 0.0f}, c.hp);
        e.max = c.max;
        e.boss = c.boss;
        EXPECT_NEAR(fx().damage_mult(e), c.mult, 1e-9) << c.hp << "/" << c.max << " boss " << c.boss;
    }
}

TEST_F(ItemEffectsTest, SupremeBodyAndWarSoulRaiseEveryHit) {
    SizedEnemy e({0.0f, 0.0f}, 100.0);
    wear_set(10, 4);
    EXPECT_NEAR(fx().damage_mult(e), 1.0 + 0.15 * 1.25, 1e-9) << "above half health";
    // Exactly half of 1000 is no longer above half, so the bonus of 0.1875 vanishes completely.
    hero->hp = 500.0;
    EXPECT_DOUBLE_EQ(fx().damage_mult(e), 1.0);
    wear_one(11);
    for (int i = 0; i < 5; ++i) fx().on_kill();
    // Five stacks add 1 % each. The hero is still at half health, which does not matter to this
    // signature.
    EXPECT_NEAR(fx().damage_mult(e), 1.05, 1e-9);
    wear_one(3);
    EXPECT_EQ(fx().war_stacks(), 0) << "taking the signature off drops the stacks";
}

TEST_F(ItemEffectsTest, WarSoulDragonBitesAroundTheHero) {
    auto* e = enemy_at({60.0f, 0.0f});
    wear_one(11);
    motor().mark_combat();
    fx().tick(1.0 / 60.0);
    EXPECT_FALSE(fx().signature_ready(11));
    // The bites come during these 1.33 s of frames, not from the tick that called the dragon.
    frames(80);
    EXPECT_FALSE(e->hits.empty()) << "the coiling head passes the enemy";
    for (const test::TakenHit& h : e->hits) EXPECT_TRUE(h.extra.proc);
}

TEST_F(ItemEffectsTest, EquippingAndUnequippingRebuildsButKeepsCooldowns) {
    // This test goes through the inventory and never calls rebuild, so the checks hold only if
    // equipping itself refreshes the sums.
    hero->inventory->add(piece(ItemSlot::chest, 3, {{"flame", 1.0}}));
    EXPECT_EQ(hero->inventory->equip(0, hero->level, hero->class_id), "");
    EXPECT_DOUBLE_EQ(fx().value("flame"), 4.0);
    EXPECT_TRUE(fx().has_signature(3));
    // The hit starts the rarity 3 signature. Whether flame also procs is not scripted here, and no
    // check depends on it.
    fx().on_hit(*enemy_at({30.0f, 0.0f}), {.damage = 10}, {});
    EXPECT_GT(fx().signature_cooldown_left(3), 0.0);
    EXPECT_EQ(hero->inventory->unequip(ItemSlot::chest), "");
    EXPECT_DOUBLE_EQ(fx().value("flame"), 0.0);
    EXPECT_FALSE(fx().has_signature(3));
    // Unequipping put the piece back in the bag, where it is again at index 0.
    EXPECT_EQ(hero->inventory->equip(0, hero->level, hero->class_id), "");
    // No time has passed since the hit, so a ready signature here would mean that changing gear
    // had cleared its cooldown.
    EXPECT_FALSE(fx().signature_ready(3)) << "re-equipping does not reset the signature";
}

}  // namespace
}  // namespace lomavia
