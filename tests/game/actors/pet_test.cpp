// The hero's pet in a headless tree with the hero's real frame: it trails
// behind the hero and is put back beside it when left far behind, bites the
// hero's target on its interval through hit delivery, ignores targets out of
// its reach, casts its species' skill, announces a rise of its stage, and
// is made, kept and freed by the hero as the active pet changes.
#include "game/actors/pet.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/rng.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_attacks.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/combat/chan_long.hpp"
#include "game/data/companion_db.hpp"
#include "game/systems/companion_state.hpp"
#include "tests/game/combat/combat_fakes.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

class PetTest : public test::GameFixture {
  protected:
    // A real generator with a fixed seed: rolls vary within a test but repeat from run to run, so
    // checks on damage allow for a spread.
    engine::Rng rng{3};
    test::FakePlayer* hero = nullptr;
    engine::CanvasItem* fx = nullptr;
    std::vector<std::string> popups;
    std::vector<std::string> messages;
    std::vector<int> dealt;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        engine::set_global_rng(&rng);
        hero = add_player();
        fx = tree->root()->add_child(std::make_unique<engine::CanvasItem>("Fx"));
        game->fx_layer = fx;
        hero->position = {100.0f, 100.0f};
        game->popup_requested.connect(
            [this](Vector2, const std::string& text, engine::Color, bool) { popups.push_back(text); });
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
    }
    void TearDown() override {
        // Clears the global pointer to this fixture's generator before the fixture is destroyed.
        engine::set_global_rng(nullptr);
        test::GameFixture::TearDown();
    }

    // Plain stats: sure hits of about 100 × power, nothing dodged or critical.
    void plain_stats() {
        // Starts from an empty block, so nothing from class, gear or pet bonus remains. Health at
        // 500 of 1000 leaves room for a heal to show.
        hero->stats = StatBlock{};
        hero->stats[Stat::atk] = 100.0;
        hero->stats[Stat::accuracy] = 100.0;
        hero->stats[Stat::max_hp] = 1000.0;
        hero->hp = 500.0;
    }
    // Owns and follows the species, without reassembling the stats.
    Pet* follow(const char* id, int level = 1) {
        hero->companions->pets[id] = {.level = level};
        hero->companions->active_pet = id;
        hero->refresh_pet();
        plain_stats();
        return hero->pet();
    }
    // The enemy becomes the hero's sibling, so both positions are in the same coordinates.
    FakeEnemy* enemy_at(Vector2 at) { return hero->get_parent()->add_child(std::make_unique<FakeEnemy>(at)); }
    void run(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    bool popped(const std::string& text) const { return std::count(popups.begin(), popups.end(), text) > 0; }
};

TEST_F(PetTest, TrailsBehindTheHeroAndIsPutBackWhenLeftFarBehind) {
    Pet* pet = follow("fox");
    ASSERT_NE(pet, nullptr);
    EXPECT_EQ(pet->get_global_position(), hero->position + Pet::HOME_OFFSET);
    EXPECT_EQ(pet->z_index(), Pet::Z);

    hero->position = {160.0f, 100.0f};
    run(2.0);
    // The hero faces right, so its pet's place is (160 - 16, 100 + 5). The pet may stop up to
    // about a pixel short of it.
    EXPECT_LT(pet->position.distance_to({144.0f, 105.0f}), 1.01f) << "16 px behind, 5 px lower";
    EXPECT_GT(pet->facing(), 0.0f);

    // Only the facing changes, not the position: the place behind the hero moves over to 160 + 16
    // = 176.
    hero->motor()->facing = {-1.0f, 0.0f};
    run(2.0);
    EXPECT_LT(pet->position.distance_to({176.0f, 105.0f}), 1.01f)
        << "behind a hero facing left is to its right";
    hero->position = {100.0f, 100.0f};
    run(2.0);
    EXPECT_LT(pet->facing(), 0.0f) << "it faces the way it goes";

    hero->position = {500.0f, 300.0f};
    // One frame is far too short to walk some 450 px, so the exact offset shows that the pet was
    // put back rather than led.
    run(1.0 / 60.0);
    EXPECT_EQ(pet->position, hero->position + Pet::HOME_OFFSET);
}

TEST_F(PetTest, BitesTheHerosTargetOnItsIntervalThroughHitDelivery) {
    Pet* pet = follow("fox");
    FakeEnemy* enemy = enemy_at({130.0f, 100.0f});
    hero->target = enemy;
    run(0.95);
    EXPECT_TRUE(enemy->hits.empty()) << "the first bite waits a second";
    // The pet has already closed in during the wait, so the bite is held back by its timer alone,
    // not by distance.
    EXPECT_LT(pet->position.distance_to(enemy->position), Pet::BITE_REACH);
    run(0.1);
    ASSERT_EQ(enemy->hits.size(), 1u);
    const test::TakenHit& bite = enemy->hits[0];
    const double power = CompanionDB::pet_power(1, "fox");
    // Damage may roll 10% either way, and the extra 1 covers rounding to whole numbers.
    EXPECT_NEAR(bite.result.damage, 100.0 * power, 100.0 * power * 0.1 + 1.0);
    EXPECT_EQ(bite.extra.dmg, DamageType::physical);
    EXPECT_EQ(bite.extra.element, Element::fire);
    EXPECT_NEAR(bite.knockback.length(), 30.0f, 0.01f);
    EXPECT_GT(pet->lunge(), 0.5);
    EXPECT_EQ(hero->attacks().combo, 1) << "the hero counts the pet's hit";
    // The clock goes to 2.55 s and then 2.75 s. With the first bite near 1.0 s, the interval must
    // lie between about 1.5 and 1.75 s.
    run(1.5);
    EXPECT_EQ(enemy->hits.size(), 1u);
    run(0.2);
    EXPECT_EQ(enemy->hits.size(), 2u);
}

TEST_F(PetTest, TargetOutOfReachIsIgnored) {
    Pet* pet = follow("fox");
    const Vector2 home = pet->position;
    // One pixel beyond the attack range, measured from where the pet stands.
    FakeEnemy* enemy = enemy_at(home + Vector2(Pet::ATTACK_RANGE + 1.0f, 0.0f));
    hero->target = enemy;
    run(5.0);
    EXPECT_TRUE(enemy->hits.empty());
    EXPECT_LT(pet->position.distance_to(hero->position + Vector2(-16.0f, 5.0f)), 1.01f);
    // Both cooldowns still hold their starting values after 5 s: they don't run down without a
    // target in reach, so no stored-up bite or skill falls the moment one appears.
    EXPECT_EQ(pet->bite_cooldown(), Pet::FIRST_BITE);
    EXPECT_EQ(pet->skill_cooldown(), Pet::FIRST_SKILL);
}

TEST_F(PetTest, FoxBlastStrikesAroundTheTargetWithMagic) {
    follow("fox");
    FakeEnemy* target = enemy_at({130.0f, 100.0f});
    FakeEnemy* beside = enemy_at({150.0f, 100.0f});
    FakeEnemy* far = enemy_at({200.0f, 100.0f});
    hero->target = target;
    // Just past the first skill at 4 s. The enemies stand 0, 20 and 70 px from the target, and
    // only the last is outside the blast.
    run(4.05);
    EXPECT_TRUE(popped("Hỏa Cầu"));
    // Bites are physical and land on the same target, so only magic hits count as the blast.
    const auto magic = [](const FakeEnemy* e) {
        return std::count_if(e->hits.begin(), e->hits.end(),
                             [](const test::TakenHit& h) { return h.extra.dmg == DamageType::magic; });
    };
    EXPECT_EQ(magic(target), 1);
    EXPECT_EQ(magic(beside), 1);
    EXPECT_TRUE(far->hits.empty());
}

// Shares are of the 1000 maximum health: the turtle gives a shield of 60, and the rabbit heals 70,
// from 500 to 570. The level 20 panda gets 0.1 × 1.3, a shield of 130.
TEST_F(PetTest, SupportSkillsShieldAndHealTheHero) {
    struct Case {
        const char* id;
        int level;
        double shield;  // of max health
        double healed;  // of max health
    } cases[] = {
        {"turtle", 1, 0.06, 0.0},
        {"panda", 20, 0.1 * 1.3, 0.0},
        {"rabbit", 1, 0.0, 0.07},
    };
    for (const Case& c : cases) {
        hero->companions->pets.clear();
        follow(c.id, c.level);
        // A reduction left over from some other guard, which the pet's shield must overwrite with
        // 0 rather than inherit.
        hero->defence().guard_reduction = 40.0;
        hero->shield = 0.0;
        // Even a skill that only helps the hero needs a target in reach, since the skill timer
        // stands still without one.
        FakeEnemy* enemy = enemy_at(hero->position + Vector2(20.0f, 0.0f));
        hero->target = enemy;
        run(4.05);
        EXPECT_NEAR(hero->shield, 1000.0 * c.shield, 0.01) << c.id;
        EXPECT_NEAR(hero->hp, 500.0 + 1000.0 * c.healed, 0.01) << c.id;
        if (c.shield > 0.0) {
            EXPECT_EQ(hero->defence().guard_reduction, 0.0) << "a pet shield brings no reduction of its own";
            // Without a target no second cast can renew the shield, so what stands 4 s later is
            // the first one.
            hero->target = nullptr;
            run(4.0);
            EXPECT_NEAR(hero->shield, 1000.0 * c.shield, 0.01) << c.id << " still stands 4 s later";
        }
        enemy->queue_free();
        // The enemy is about to be freed, so the target is dropped before any further frame could
        // use it.
        hero->target = nullptr;
        run(6.0);  // the guard runs out
    }
}

TEST_F(PetTest, HawkStrikeJumpsBesideTheTargetAndStuns) {
    follow("hawk");
    FakeEnemy* enemy = enemy_at({130.0f, 100.0f});
    hero->target = enemy;
    run(3.9);
    // Bites before the strike are counted rather than fixed, so the test depends only on exactly
    // one more hit landing between 3.9 and 4.1 s.
    const size_t bites = enemy->hits.size();
    run(0.2);
    ASSERT_EQ(enemy->hits.size(), bites + 1) << "the strike, before the next bite";
    const test::TakenHit& strike = enemy->hits.back();
    EXPECT_EQ(strike.extra.stun, 0.8);
    // A bite knocks back by 30, so 80 together with the stun marks this hit as the strike.
    EXPECT_NEAR(strike.knockback.length(), 80.0f, 0.01f);
    EXPECT_TRUE(popped("Bổ Nhào"));
}

TEST_F(PetTest, DragonSerpentStrikesEachEnemyOncePerCast) {
    follow("dragon");
    FakeEnemy* target = enemy_at({130.0f, 100.0f});
    std::vector<FakeEnemy*> ring;
    for (int i = 0; i < 6; ++i) {
        // 1.047 rad is about 60°, which spreads the six evenly over an ellipse 40 px by 22 px
        // around the target.
        const float a = static_cast<float>(i) * 1.047f;
        ring.push_back(enemy_at(Vector2(130.0f, 100.0f) + Vector2(std::cos(a) * 40.0f, std::sin(a) * 22.0f)));
    }
    hero->target = target;
    // The cast comes at about 4 s, leaving 1.5 s for the coil to sweep the ring.
    run(5.5);
    int struck = 0;
    for (FakeEnemy* e : ring) {
        const auto magic = std::count_if(e->hits.begin(), e->hits.end(), [](const test::TakenHit& h) {
            return h.extra.dmg == DamageType::magic;
        });
        // The serpent stays in contact over many frames, yet one cast may hit the same enemy only
        // once.
        EXPECT_LE(magic, 1);
        struck += static_cast<int>(magic);
    }
    EXPECT_GT(struck, 0) << "the coil passes over the ring";
}

TEST_F(PetTest, StageRiseIsAnnouncedOnceAndAStartingStageSilently) {
    // A pet that starts at level 40 takes stage 2 as its starting point, so there is no rise to
    // announce.
    Pet* old = follow("fox", 40);
    run(0.1);
    EXPECT_EQ(old->stage(), 2);
    EXPECT_FLOAT_EQ(old->scale.x, 1.5f);
    EXPECT_FALSE(popped("TIẾN HÓA!"));

    hero->companions->pets.clear();
    Pet* young = follow("turtle", 19);
    ASSERT_NE(young, old);
    run(0.1);
    EXPECT_EQ(young->stage(), 0);
    // The level is raised in the companion data without telling the pet, which has to notice the
    // new stage during its own frames. Level 19 is the last of stage 0.
    hero->companions->pets["turtle"].level = 20;
    run(0.5);
    EXPECT_EQ(young->stage(), 1);
    // Thirty frames have passed since the rise, so a count of one shows that it is not announced
    // again each frame.
    EXPECT_EQ(std::count(popups.begin(), popups.end(), "TIẾN HÓA!"), 1);
    EXPECT_EQ(messages.back(),
              "Thú sủng tiến hóa: " + std::string(CompanionDB::pet_name("turtle", 20)) + "!");
}

TEST_F(PetTest, SheetFigureWalksTurnsSwingsAndFloatsInTheTrueForm) {
    Pet* pet = follow("fox", 50);
    ChibiVisual* look = pet->figure();
    ASSERT_NE(look, nullptr) << "the fox has an actor sheet";
    ASSERT_EQ(follow("dragon")->figure(), nullptr) << "the dragon is drawn";
    pet = follow("fox", 50);
    // Following the dragon replaced the first fox, so the earlier figure pointer is no longer
    // usable and must be fetched anew.
    look = pet->figure();
    hero->position = {180.0f, 100.0f};
    run(1.0 / 60.0);
    EXPECT_TRUE(look->moving);
    EXPECT_GT(look->facing.x, 0.9f);
    // The true form hovers, which keeps its figure 5 to 9 px above the pet's own position.
    EXPECT_GE(look->position.y, -9.0f);
    EXPECT_LE(look->position.y, -5.0f);
    run(3.0);
    EXPECT_FALSE(look->moving);
    FakeEnemy* enemy = enemy_at(hero->position + Vector2(20.0f, 0.0f));
    hero->target = enemy;
    // Steps frame by frame and stops on the one with the first bite, for at most 1.5 s. A longer
    // run could let the swing end before it is read.
    for (int i = 0; i < 90 && enemy->hits.empty(); ++i) run(1.0 / 60.0);
    ASSERT_FALSE(enemy->hits.empty());
    EXPECT_GT(look->swing_timer(), 0.0) << "a bite swings the figure";
}

TEST_F(PetTest, HeroKeepsReplacesAndFreesItsPetAsTheActivePetChanges) {
    hero->companions->pets = {{"fox", {}}, {"rabbit", {}}};
    hero->companions->set_active_pet("fox");
    Pet* fox = hero->pet();
    ASSERT_NE(fox, nullptr);
    EXPECT_EQ(fox->pet_id, "fox");
    EXPECT_EQ(fox->get_parent(), hero);
    hero->companions->set_active_pet("fox");
    // Choosing the pet that already follows keeps the same node, so its position and cooldowns are
    // not reset.
    EXPECT_EQ(hero->pet(), fox);
    hero->companions->set_active_pet("rabbit");
    ASSERT_NE(hero->pet(), nullptr);
    EXPECT_EQ(hero->pet()->pet_id, "rabbit");
    hero->companions->set_active_pet("");
    EXPECT_EQ(hero->pet(), nullptr);
    // pet() is empty at once, while the old nodes may stay among the hero's children until a frame
    // has run.
    run(1.0 / 60.0);
    int pets = 0;
    for (engine::Node* c : hero->get_children()) pets += dynamic_cast<Pet*>(c) ? 1 : 0;
    EXPECT_EQ(pets, 0);
}

TEST_F(PetTest, ActivePetsBonusReachesTheHerosStats) {
    hero->set_class("warrior");
    // Taken before any pet is active, as the base for the bonus and as the value that must come
    // back when the pet is dismissed.
    const double atk = hero->atk();
    const double pct = CompanionDB::pet_bonus("fox", 12).get("atk_pct");
    ASSERT_GT(pct, 0.0);
    hero->companions->pets = {{"fox", {.level = 12}}};
    hero->companions->set_active_pet("fox");
    EXPECT_NEAR(hero->atk(), atk * (1.0 + pct / 100.0), 0.01);
    hero->companions->set_active_pet("");
    EXPECT_NEAR(hero->atk(), atk, 0.01);

    hero->companions->eggs = 1;
    hero->companions->hatch_egg(rng);
    ASSERT_NE(hero->pet(), nullptr) << "a hatched first pet follows at once";
    // The species comes from a draw, so the node is compared with the active pet rather than with
    // a fixed name.
    EXPECT_EQ(hero->pet()->pet_id, hero->companions->active_pet);
}

TEST_F(PetTest, LoadedSaveBringsTheFollowedPet) {
    // Serves only as the source of the save and never enters the tree, so the pet node below can
    // only have been made by apply_save().
    Player saved;
    saved.companions->pets = {{"lion", {.level = 33, .exp = 12}}, {"fox", {}}};
    saved.companions->active_pet = "lion";
    hero->apply_save(saved.Player::to_save());
    ASSERT_NE(hero->pet(), nullptr);
    EXPECT_EQ(hero->pet()->pet_id, "lion");
    EXPECT_EQ(hero->pet()->level(), 33);
    // Compares the whole collection, so the lion's exp of 12 and the fox that does not follow must
    // survive the trip as well.
    EXPECT_EQ(hero->companions->pets, saved.companions->pets);
}

}  // namespace
}  // namespace lomavia
