// The hero's soul skill, mount and food in a headless tree with its real
// frame: the reminder without a soul, a nova that keeps the hero mounted,
// the reduced cooldown with its floor, the true form's cut-in, the nearest
// chained, spread strikes, the shield, heal, rain, barrage and dragon, the
// buff that replaces itself and ends; riding and its refusals; a dish that
// takes its fish, replaces the last one and runs out.
#include "game/actors/hero_soul.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/animated_sprite.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_skills.hpp"
#include "game/actors/hero_upkeep.hpp"
#include "game/combat/chan_long.hpp"
#include "game/combat/projectile.hpp"
#include "game/combat/skill_zone.hpp"
#include "game/combat/soul_apparition.hpp"
#include "game/data/companion_db.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_db.hpp"
#include "game/data/mount_db.hpp"
#include "game/data/soul_skill_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/skill_cutin.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

// Each test sets up the hero's companion state by hand, calls use_soul_skill, then reads what the
// cast left behind: hits on the fake enemies, nodes found through effects, or text in the two
// lists. Tests that cast several times call fixed_step(100.0) on the soul skill, or run enough
// frames, to clear the cooldown first; otherwise the second cast would be refused and old results
// would be read.
class HeroSoulTest : public test::HeroCombatFixture {
  protected:
    // Neither list is cleared during a test, so an entry may come from an earlier cast;
    // messages.back() is the latest one.
    std::vector<std::string> popups;
    std::vector<std::string> messages;

    // The base set-up has to run first, because the two connections need the game object it
    // provides.
    void SetUp() override {
        test::HeroCombatFixture::SetUp();
        game->popup_requested.connect(
            [this](Vector2, const std::string& text, engine::Color, bool) { popups.push_back(text); });
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
    }
    // The tiger soul at a stage short of the true form, its skill `index` chosen.
    void awaken(int index, int star = 10, int tier = 3, const char* soul = "tiger") {
        // The fields are written directly into the hero's own state through the reference, so no
        // cost or condition of a real awakening applies. With star 10, tier 3 is short of the true
        // form and tier 4 reaches it, which lets a test switch forms by changing the tier alone.
        CompanionState& c = *hero->companions;
        c.soul = soul;
        c.soul_star = star;
        c.soul_tier = tier;
        c.soul_skill = index;
    }
    // The whole text must match, not a part of it.
    bool popped(const std::string& text) const { return std::count(popups.begin(), popups.end(), text) > 0; }
};

TEST_F(HeroSoulTest, WithoutASoulOnlyTheReminderShows) {
    // At 20 px the enemy would be well inside a nova such as the tiger's 70 px one, so the empty
    // hit list below means that no strike happened, not that it fell short.
    FakeEnemy* e = enemy_at({20.0f, 0.0f});
    hero->use_soul_skill();
    EXPECT_TRUE(popped("Chưa thức tỉnh Võ hồn"));
    // A refused cast must not start the wait.
    EXPECT_EQ(hero->soul_skill().cooldown(), 0.0);
    EXPECT_TRUE(e->hits.empty());
}

TEST_F(HeroSoulTest, ACastCountsTowardTheDailySoulTaskAndADeadHeroCastsNothing) {
    awaken(0);
    hero->daily->date = DailyState::today();
    // With a target of 3, a single cast leaves the task unfinished, so its progress can be read as
    // a plain count.
    hero->daily->tasks = {{.kind = "soul", .target = 3}};
    hero->defence().die();
    hero->use_soul_skill();
    EXPECT_EQ(hero->soul_skill().cooldown(), 0.0);
    hero->revive(false);
    hero->use_soul_skill();
    EXPECT_GT(hero->soul_skill().cooldown(), 0.0);
    // Two calls were made but only the one after the revival counts; 2 here would mean that the
    // dead hero's attempt was credited as well.
    EXPECT_EQ(hero->daily->tasks[0].progress, 1);
}

TEST_F(HeroSoulTest, NovaStrikesRoundTheHeroAndLeavesItMounted) {
    awaken(0);  // "Hổ Gầm": radius 70, stun 1.2, cooldown 30 s
    // The mount is set through its fields, not toggle_mount, so this test depends on the cast
    // alone. A basic attack would end the ride, which a soul cast must not do.
    hero->mounts = {"horse_brown"};
    hero->mount_id = "horse_brown";
    hero->mounted = true;
    // The radius of 70 px lies between the two enemies: 40 px is struck, 120 px is not.
    FakeEnemy* near = enemy_at({40.0f, 0.0f});
    FakeEnemy* far = enemy_at({120.0f, 0.0f});
    hero->use_soul_skill();
    EXPECT_TRUE(hero->mounted);
    ASSERT_EQ(near->hits.size(), 1u);
    EXPECT_TRUE(far->hits.empty());
    EXPECT_EQ(near->hits[0].extra.stun, 1.2);
    EXPECT_EQ(near->hits[0].extra.dmg, DamageType::physical);
    EXPECT_NEAR(near->hits[0].knockback.length(), 180.0f, 0.5f);
    EXPECT_GT(near->hits[0].knockback.x, 0.0f) << "away from the hero";
    EXPECT_TRUE(popped("Võ Hồn: Hổ Gầm"));
    // No frame has run since the cast, so the full 30 s still stand and an exact comparison holds.
    EXPECT_DOUBLE_EQ(hero->soul_skill().cooldown(), 30.0);

    hero->use_soul_skill();
    EXPECT_EQ(near->hits.size(), 1u) << "the cooldown runs";
    // At 60 frames a second this is 31 s, one more than the cooldown, and the spare second covers
    // the time lost to the hit-stop. The clock must then read exactly zero, so it may not run on
    // below it.
    frames(31 * 60);  // the hit's own hit-stop holds the clock a moment
    EXPECT_EQ(hero->soul_skill().cooldown(), 0.0);
    hero->use_soul_skill();
    EXPECT_EQ(near->hits.size(), 2u);
}

TEST_F(HeroSoulTest, CooldownReductionShortensTheWaitDownToItsCap) {
    struct Case {
        // The base wait is 30 s. A reduction of 50 gives 30 * 0.5 = 15 s and 60 gives 30 * 0.4 =
        // 12 s. A reduction of 90 would give 3 s but also ends at 12 s, so anything above 60
        // counts as 60.
        double reduction, wait;
    } cases[] = {{0.0, 30.0}, {50.0, 15.0}, {60.0, 12.0}, {90.0, 12.0}};
    awaken(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reduction);
        // Forty seconds outlast the longest wait in the table. Without them the next cast would be
        // refused and cooldown_total would still hold the previous case's value.
        frames(40 * 60);
        hero->stats[Stat::cooldown_reduction] = c.reduction;
        hero->use_soul_skill();
        EXPECT_NEAR(hero->soul_skill().cooldown_total(), c.wait, 1e-9);
    }
}

TEST_F(HeroSoulTest, ChainStrikesTheNearestTargetsOnceEach) {
    awaken(5);  // "Kim Hổ Phá Giáp": 5 targets within 130 px
    std::vector<FakeEnemy*> row;
    // The seven stand at 15, 30 and so on up to 105 px, all within the 130 px reach. The last two,
    // at 90 and 105 px, are therefore spared by the limit of five targets and not by distance.
    for (int i = 1; i <= 7; ++i) row.push_back(enemy_at({15.0f * static_cast<float>(i), 0.0f}));
    hero->use_soul_skill();
    for (size_t i = 0; i < row.size(); ++i) EXPECT_EQ(row[i]->hits.size(), i < 5 ? 1u : 0u) << i;
}

TEST_F(HeroSoulTest, StrikesSpreadOverTheirSpanAndStopWhenTheEnemiesAreGone) {
    awaken(3);  // "Phong Hổ Liệt Trảm": 8 hits, 1.5 / 8 s apart
    FakeEnemy* e = enemy_at({30.0f, 0.0f});
    hero->use_soul_skill();
    // The first strike lands inside the cast call itself, before any frame runs.
    EXPECT_EQ(e->hits.size(), 1u);
    // Strikes are 1.5 / 8 = 0.1875 s apart, so the second is due at 0.1875 s and the third at
    // 0.375 s. The hit-stops hold the clock back enough that only the second has landed after
    // these 24 frames.
    frames(24);  // 0.4 s, less the hits' hit-stops
    EXPECT_EQ(e->hits.size(), 2u);
    // With its hp at zero the enemy is no longer a target, and the six strikes still to come must
    // neither hit it nor stay queued.
    e->hp = 0.0;
    frames(60);
    EXPECT_EQ(e->hits.size(), 2u);
    EXPECT_EQ(hero->soul_skill().strikes_left(), 0);
}

// The soul dash pushed enemies away from the hero, so one beside its path
// flew sideways; like every dash strike it pushes from 10 px behind the hero
// along the dash, sending them on ahead.
TEST_F(HeroSoulTest, TheSoulDashPushesFromBehindTheHeroAlongTheDash) {
    awaken(1);  // "Hổ Trảo"
    FakeEnemy* ahead = enemy_at({150.0f, 0.0f});
    hero->target = ahead;
    hero->use_soul_skill();
    const Vector2 here = hero->get_global_position();
    // The aim runs between two raised points, 4 px above the enemy's position and 7 px above the
    // hero's. With 150 px between them on x and none on y, that is (150, 3) before normalising, so
    // the dash points very slightly downward.
    const Vector2 aim =
        ((ahead->get_global_position() - Vector2(0.0f, 4.0f)) - (here - Vector2(0.0f, 7.0f))).normalized();
    // This enemy is added after the cast, so its single hit can only come from the direct
    // dash_strike call below.
    FakeEnemy* beside = enemy_at({0.0f, 8.0f});
    hero->soul_skill().dash_strike({});
    ASSERT_EQ(beside->hits.size(), 1u);
    // The push starts 10 px behind the hero. For an enemy 8 px below, that gives about (10, 8.2),
    // or (0.77, 0.63) once normalised: mostly forward. Measured from the hero itself it would be
    // (0, 1), straight sideways.
    const Vector2 expected = (beside->get_global_position() - (here - aim * 10.0f)).normalized();
    EXPECT_NEAR(beside->hits[0].knockback.normalized().x, expected.x, 1e-4f);
    EXPECT_NEAR(beside->hits[0].knockback.normalized().y, expected.y, 1e-4f);
    EXPECT_NEAR(beside->hits[0].knockback.length(), 200.0f, 0.5f);
    EXPECT_EQ(beside->hits[0].extra.stun, SoulSkillDB::skills_of("tiger")[1].effective_stun());
}

TEST_F(HeroSoulTest, ShieldHealRainBarrageAndDragonEachLeaveTheirMark) {
    // Star 10 and tier 3 must match awaken's defaults, since the expected shield is worked out
    // from these units.
    const double units = CompanionDB::soul_units(10, 3);
    {
        SCOPED_TRACE("shield");
        awaken(0);
        hero->companions->soul = "tortoise";
        hero->use_soul_skill();
        const double grade = CompanionDB::soul_grade_mult("tortoise");
        // The soul's units are scaled by its grade before the skill's shield curve is read, and
        // the result is multiplied by 1000.
        EXPECT_NEAR(hero->shield, 1000.0 * SoulSkillDB::skills_of("tortoise")[0].shield->at(units * grade),
                    1e-6);
        EXPECT_DOUBLE_EQ(hero->defence().guard_time, HeroSoul::GUARD_TIME);
    }
    // This steps the soul skill alone by 100 s, so the next cast is accepted while the rest of the
    // tree stands still.
    hero->soul_skill().fixed_step(100.0);
    {
        SCOPED_TRACE("heal");
        awaken(0);
        hero->companions->soul = "qilin";
        // The hero starts low enough for the heal to show; passing 400 means that more than 300 hp
        // came back.
        hero->hp = 100.0;
        hero->use_soul_skill();
        EXPECT_GT(hero->hp, 400.0);
    }
    hero->soul_skill().fixed_step(100.0);
    {
        SCOPED_TRACE("rain");
        awaken(0);
        hero->companions->soul = "bird";
        hero->use_soul_skill();
        ASSERT_EQ(effects<SkillZone>().size(), 1u);
        EXPECT_EQ(effects<SkillZone>()[0]->radius, 80.0f);
        EXPECT_EQ(effects<SkillZone>()[0]->position, hero->position) << "no target: at the hero";
    }
    hero->soul_skill().fixed_step(100.0);
    {
        SCOPED_TRACE("barrage");
        awaken(3);
        hero->companions->soul = "tortoise";
        hero->use_soul_skill();
        const std::vector<Projectile*> shots = effects<Projectile>();
        // Twelve shots over a full turn lie 30 degrees apart. Shot 0 flies along +x, so shot 3, at
        // 90 degrees, flies along +y.
        ASSERT_EQ(shots.size(), 12u);
        EXPECT_NEAR(shots[0]->direction.x, 1.0f, 1e-5f);
        EXPECT_NEAR(shots[3]->direction.y, 1.0f, 1e-5f) << "a quarter turn after three of twelve";
        EXPECT_EQ(shots[0]->extra.element, Element::none);
        EXPECT_TRUE(shots[0]->pierce);
    }
    hero->soul_skill().fixed_step(100.0);
    {
        SCOPED_TRACE("dragon");
        awaken(1);
        hero->companions->soul = "dragon";
        hero->use_soul_skill();
        EXPECT_EQ(effects<ChanLong>().size(), 1u);
    }
}

TEST_F(HeroSoulTest, ASecondBuffReplacesTheFirstAndRestartsItsTime) {
    awaken(2);  // "Bạch Hổ Sát Khí": 10 s
    hero->use_soul_skill();
    const BonusDict first = hero->soul_buff;
    ASSERT_FALSE(first.empty());
    // Eight of the buff's ten seconds pass, leaving about two for the second cast to replace.
    frames(8 * 60);
    hero->soul_skill().fixed_step(100.0);  // the cooldown only
    // The bonus is emptied by hand, so finding it equal to the first again means the second cast
    // wrote all of it anew and did not just leave the old one in place.
    hero->soul_buff = {};
    awaken(2);
    hero->use_soul_skill();
    EXPECT_EQ(hero->soul_buff, first);
    // The time restarts at 10 s; adding to the old buff would have given about 12.
    EXPECT_NEAR(hero->soul_skill().buff_left(), 10.0, 1e-9);
    // Two frames past the ten seconds leave room for rounding in the summed steps.
    frames(10 * 60 + 2);
    EXPECT_TRUE(hero->soul_buff.empty());
}

TEST_F(HeroSoulTest, TheTrueFormShowsTheCutInAndStrikesHarder) {
    auto made = std::make_unique<Hud>();
    // The player is set before the node joins the tree, so the HUD has its hero from its first
    // frame.
    made->player = hero;
    Hud* hud = tree->root()->add_child(std::move(made));
    frames(1);
    // A node queued for deletion stays among the children until it is freed, so a banner on its
    // way out must be left out of the count.
    auto banners = [hud] {
        const std::vector<engine::Node*> children = hud->get_children();
        return std::count_if(children.begin(), children.end(), [](engine::Node* c) {
            return dynamic_cast<SkillCutin*>(c) && !c->is_queued_for_deletion();
        });
    };
    awaken(0);
    FakeEnemy* e = enemy_at({30.0f, 0.0f});
    hero->use_soul_skill();
    EXPECT_EQ(banners(), 0) << "short of the true form";
    hero->soul_skill().fixed_step(100.0);
    // Only the tier changes between the two casts, so the gain in damage on the same enemy comes
    // from the true form.
    awaken(0, 10, 4);
    hero->use_soul_skill();
    EXPECT_EQ(banners(), 1);
    ASSERT_EQ(e->hits.size(), 2u);
    // The first hit belongs to the lesser form and the second to the true one; the margin asks for
    // over a fifth more damage.
    EXPECT_GT(e->hits[1].result.damage, e->hits[0].result.damage * 1.2);
}

TEST_F(HeroSoulTest, EveryCastRaisesTheSoulsVisionGrandInTheTrueForm) {
    awaken(0, 10, 3, "bird");
    hero->use_soul_skill();
    hero->soul_skill().fixed_step(100.0);
    awaken(0, 10, 4, "bird");
    hero->use_soul_skill();
    // No frame runs between the casts, so the first vision is still there, and the list is read in
    // casting order: the tier 3 vision, then the tier 4 one.
    const std::vector<SoulApparition*> visions = effects<SoulApparition>();
    ASSERT_EQ(visions.size(), 2u);
    for (SoulApparition* vision : visions) {
        EXPECT_EQ(vision->soul_id, "bird");
        EXPECT_EQ(vision->get_global_position(), hero->get_global_position() - Vector2(0.0f, 26.0f));
    }
    EXPECT_FALSE(visions[0]->grand);
    EXPECT_TRUE(visions[1]->grand);
}

TEST_F(HeroSoulTest, TheMonkeysTrueFormBannerCarriesItsPortrait) {
    auto made = std::make_unique<Hud>();
    made->player = hero;
    Hud* hud = tree->root()->add_child(std::move(made));
    frames(1);
    awaken(0, 10, 4, "monkey");
    hero->use_soul_skill();
    SkillCutin* banner = nullptr;
    for (engine::Node* c : hud->get_children())
        if (auto* cut = dynamic_cast<SkillCutin*>(c)) banner = cut;
    // The test has to stop here if no banner was found, because the next line reads through the
    // pointer.
    ASSERT_NE(banner, nullptr);
    EXPECT_NE(banner->portrait, nullptr);
}

// ---- mount ----------------------------------------------------------------------

TEST_F(HeroSoulTest, MountingNeedsAnOwnedChosenMountAndSpeedsTheWalk) {
    // The mount is chosen but not owned, as the list of mounts is still empty; choosing alone must
    // be refused with a message.
    hero->mount_id = "horse_black";
    hero->toggle_mount();
    EXPECT_FALSE(hero->mounted);
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.back(), "Chưa có thú cưỡi — mua ở Người Nuôi Thú trong làng.");

    hero->mounts = {"horse_black"};
    hero->toggle_mount();
    ASSERT_TRUE(hero->mounted);
    EXPECT_TRUE(motor().mount_sprite()->visible);

    const MountRecord* mount = MountDB::get("horse_black");
    // A move speed of 1 makes the walking pace equal MOVE_SPEED_TO_PX itself, which the last check
    // relies on.
    hero->stats[Stat::move_speed] = 1.0;
    tree->push_action("move_right", true);
    frames(10);
    const float riding = hero->get_real_velocity().length();
    // The key stays held through the dismount, so both speeds are measured under the same input
    // and differ only by the mount.
    hero->toggle_mount();
    EXPECT_FALSE(hero->mounted);
    EXPECT_FALSE(motor().mount_sprite()->visible);
    frames(10);
    const float walking = hero->get_real_velocity().length();
    tree->push_action("move_right", false);
    // The mount's speed is a fraction added to one: a value of 0.5 would make riding one and a
    // half times as fast as walking.
    EXPECT_NEAR(riding / walking, 1.0 + mount->speed, 0.01);
    EXPECT_NEAR(walking, HeroClasses::MOVE_SPEED_TO_PX, 0.5);
}

TEST_F(HeroSoulTest, ABlowOrABasicAttackEndsTheRide) {
    hero->mounts = {"horse_brown"};
    hero->mount_id = "horse_brown";
    hero->toggle_mount();
    // Even an attack with nothing set in it throws the rider. The toggle that follows mounts
    // again, so the second half also starts from riding.
    hero->receive_attack({}, hero->position);
    EXPECT_FALSE(hero->mounted);
    hero->toggle_mount();
    hero->basic_attack();
    EXPECT_FALSE(hero->mounted);
}

// ---- food -----------------------------------------------------------------------

TEST_F(HeroSoulTest, EatingTakesTheFishReplacesTheDishAndRunsOut) {
    // Each dish takes two fish here: grilled leaves 1 of 3 carp, soup leaves 0 of 2 gold.
    hero->materials.fish = {{"carp", 3}, {"gold", 2}};
    hero->eat("grilled");
    EXPECT_EQ(hero->materials.fish["carp"], 1);
    ASSERT_TRUE(hero->food);
    EXPECT_EQ(hero->food->id, "grilled");
    EXPECT_DOUBLE_EQ(hero->food->time_left, 300.0);
    EXPECT_EQ(
        messages.back(),
        "Đã ăn Cá Nướng: " + ItemDB::describe_bonus(FishingDB::dish("grilled")->bonus) + " trong 5 phút.");
    const double fed_atk = hero->atk();

    // One second passes, so about 299 s remain on the first dish. The 300 s read after the soup
    // then show a fresh timer, not one carried over.
    frames(60);
    hero->eat("soup");
    EXPECT_EQ(hero->materials.fish["gold"], 0);
    EXPECT_EQ(hero->food->id, "soup");
    EXPECT_DOUBLE_EQ(hero->food->time_left, 300.0);
    EXPECT_LT(hero->atk(), fed_atk) << "the old bonus is gone at once";

    // Forty frames are about 0.67 s, enough to run out the half second left and trigger the
    // closing message.
    hero->food->time_left = 0.5;
    frames(40);
    EXPECT_FALSE(hero->food);
    EXPECT_EQ(messages.back(), "Hiệu quả món Súp Cá Vàng đã hết.");
}

}  // namespace
}  // namespace lomavia
