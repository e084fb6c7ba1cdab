// The hero's fighting followers in a headless tree with the hero's real
// frame: hiring an ally (price, gold, replacing the first), its nameplate
// clock, gear colour, strikes through hit delivery on its interval, the
// target it drops beyond the leash, its leaving when the contract ends; a
// summoning skill raising minions that strike, crumble when their life ends
// or the hero dies, and give way to a ninth.
#include <gtest/gtest.h>

#include <algorithm>

#include "game/actors/ally.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_skills.hpp"
#include "game/actors/minion.hpp"
#include "game/data/item_db.hpp"
#include "game/data/skill_record.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;
using test::FakeEnemy;

// Drives a real hero and reads the outcome from three places: the follower objects, the hits a
// FakeEnemy records, and the texts that two signal handlers append to messages and popups. Time
// passes only when a test steps frames, so contract clocks, strike intervals and life spans can be
// checked on either side of their limits. The hire and raise helpers first put gold or the
// cooldown in order, so a test can begin with its followers standing. Followers can be freed while
// frames run, so the tests ask the hero or Minion::alive again instead of following an old
// pointer.
class FollowerTest : public test::HeroCombatFixture {
  protected:
    std::vector<std::string> messages;
    std::vector<std::string> popups;

    void SetUp() override {
        test::HeroCombatFixture::SetUp();
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->popup_requested.connect(
            [this](Vector2, const std::string& text, engine::Color, bool) { popups.push_back(text); });
        hero->stats[Stat::move_speed] = 6.0;  // 78 px/s
    }
    // Adding 0.5 rounds to the nearest frame: run(0.95) is 57.5, cut to 57 frames. Without it a
    // product landing a hair under a whole number would lose a frame.
    void run(double seconds) { frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // The 100000 gold is far above the price at level 10. The check is EXPECT because ASSERT
    // cannot be used in a function that returns a value, so a refused hire is reported and the
    // test goes on.
    Ally* hire(const char* id, int level = 10) {
        hero->level = level;
        hero->gold = 100000;
        EXPECT_EQ(hero->hire_ally(id), "");
        return hero->ally();
    }
    static SkillRecord summon(int count) {
        return {.name = "Triệu Hồi", .type = SkillType::summon, .cooldown = 1.0, .count = count, .index = 0};
    }
    void raise(int count) {
        // Clears slot 0, the index the summon record carries, so two raises can follow each other
        // with no frames between them.
        hero->cooldowns[0].left = 0.0;
        hero->skills().cast(summon(count));
    }
};

TEST_F(FollowerTest, HiringChargesByLevelAndReplacesTheFirstAlly) {
    hero->level = 10;
    // One gold short of the price at level 10; the refusal must also leave the hero without an
    // ally.
    hero->gold = 899;
    EXPECT_EQ(hero->hire_ally("archer"), "Cần 900 vàng để thuê đồng đội.");
    EXPECT_EQ(hero->ally(), nullptr);
    // Enough for two full prices: 2000 - 900 = 1100, then 1100 - 900 = 200, so replacing an ally
    // earns no discount.
    hero->gold = 2000;
    EXPECT_EQ(hero->hire_ally("archer"), "");
    EXPECT_EQ(hero->gold, 1100);
    Ally* first = hero->ally();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(messages.back(), "Đã thuê Xạ Thủ đi cùng trong 15 phút!");
    EXPECT_EQ(first->get_global_position(), hero->position + Ally::HOME_OFFSET);
    EXPECT_EQ(hero->hire_ally("mage"), "");
    EXPECT_EQ(hero->gold, 200) << "full price again";
    EXPECT_NE(hero->ally(), first);
    EXPECT_EQ(hero->ally()->class_id, "mage");
    // Gives the replaced ally a frame to leave the tree before the hero's children are counted.
    frames(1);
    const std::vector<engine::Node*> children = hero->get_children();
    EXPECT_EQ(std::count_if(children.begin(), children.end(),
                            [](engine::Node* c) { return dynamic_cast<Ally*>(c) != nullptr; }),
              1);
}

TEST_F(FollowerTest, TheAllyTravelsWithTheHeroAndArrivesBesideIt) {
    Ally* ally = hire("archer");
    auto* next_map = tree->root()->add_child(std::make_unique<engine::Node>("NextMap"));
    hero->position = {600.0f, 400.0f};
    // No frame runs after this, so the ally must be back at its home offset by the time reparent
    // returns.
    hero->reparent(next_map);
    ASSERT_EQ(hero->ally(), ally);
    EXPECT_EQ(ally->get_global_position(), hero->position + Ally::HOME_OFFSET);
}

TEST_F(FollowerTest, GearColourFollowsTheHerosLevel) {
    struct Case {
        // The pairs 19 and 20 fix the step from rarity 1 to 2; 75 and 150 both give 7, so the
        // colour stops rising there.
        int level, rarity;
    } cases[] = {{5, 1}, {19, 1}, {20, 2}, {75, 7}, {150, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(Ally::gear_rarity(c.level), c.rarity);
    }
    EXPECT_EQ(Ally::hire_price(20), 1500);
    Ally* ally = hire("tank", 20);
    const Rgba want = ItemDB::rarity_record(2).color;
    EXPECT_EQ(ally->figure()->gear.at("boots"), engine::Color(want.r, want.g, want.b, want.a));
    EXPECT_EQ(ally->figure()->hat, "knight");
}

TEST_F(FollowerTest, NameplateCountsDownInWholeSecondsAndTheAllyLeavesAtTheEnd) {
    Ally* ally = hire("warrior");
    run(1.0);
    EXPECT_EQ(ally->plate_text(), "Kiếm Khách (đồng đội) 14:59");
    // The fraction is not rounded up: 60.4 s reads 1:00, not 1:01.
    ally->time_left = 60.4;
    EXPECT_EQ(ally->plate_text(), "Kiếm Khách (đồng đội) 1:00");
    // Three frames of contract are left and six are run, so the ally is gone afterwards and its
    // pointer must not be used.
    ally->time_left = 0.05;
    run(0.1);
    EXPECT_EQ(hero->ally(), nullptr);
    EXPECT_EQ(messages.back(), "Đồng đội Kiếm Khách đã hết hợp đồng và rời đi.");
}

TEST_F(FollowerTest, AllyStrikesItsTargetOnItsIntervalAndDropsItBeyondTheLeash) {
    Ally* ally = hire("warrior");
    FakeEnemy* e = enemy_at({60.0f, 0.0f});
    run(0.95);
    EXPECT_TRUE(e->hits.empty()) << "the first strike waits a second";
    EXPECT_EQ(ally->target(), e);
    run(0.1);
    ASSERT_EQ(e->hits.size(), 1u);
    EXPECT_EQ(e->hits[0].extra.dmg, DamageType::physical);
    EXPECT_NEAR(e->hits[0].result.damage, 55.0, 6.0) << "the hero's attack × 0.55";
    EXPECT_NEAR(e->hits[0].knockback.length(), 50.0f, 0.5f);
    // Counted from the enemy's arrival, the first strike falls between 0.95 and 1.05 s and the
    // second between 2.05 and 2.20 s, which holds the interval between 1.0 and 1.25 s.
    run(1.0);
    EXPECT_EQ(e->hits.size(), 1u);
    run(0.15);
    EXPECT_EQ(e->hits.size(), 2u);

    // Three frames are enough for the ally to let go of a target 205 px from the hero.
    e->position = hero->position + Vector2(205.0f, 0.0f);
    run(0.05);
    EXPECT_EQ(ally->target(), nullptr);
}

TEST_F(FollowerTest, MageStrikesWithFireMagic) {
    hire("mage");
    FakeEnemy* e = enemy_at({60.0f, 0.0f});
    run(1.1);
    ASSERT_EQ(e->hits.size(), 1u);
    EXPECT_EQ(e->hits[0].extra.dmg, DamageType::magic);
    EXPECT_EQ(e->hits[0].extra.element, Element::fire);
}

TEST_F(FollowerTest, SummonRaisesMinionsThatStrikeAndExpire) {
    raise(3);
    std::vector<Minion*> raised = Minion::alive(tree.get());
    ASSERT_EQ(raised.size(), 3u);
    EXPECT_EQ(popups.back(), "Triệu hồi 3 Khô Lâu");
    for (Minion* m : raised) {
        // No frame has run since the cast, so life still holds its full starting value.
        EXPECT_DOUBLE_EQ(m->power, 0.5);
        EXPECT_DOUBLE_EQ(m->life, 20.0);
        EXPECT_NEAR(m->position.distance_to(hero->position), Minion::RAISE_AT, 0.01f);
    }
    FakeEnemy* e = enemy_at({40.0f, 0.0f});
    run(0.3);
    EXPECT_TRUE(e->hits.empty()) << "the first strike waits 0.4 s";
    run(0.5);
    // At least one, not exactly one, since three minions may have struck by 0.8 s.
    ASSERT_GE(e->hits.size(), 1u);
    EXPECT_EQ(e->hits[0].extra.dmg, DamageType::magic);
    EXPECT_EQ(e->hits[0].extra.element, Element::dark);
    EXPECT_TRUE(e->hits[0].extra.proc);
    // Brings the total to 20.8 s, past the 20 s life.
    run(20.0);
    EXPECT_TRUE(Minion::alive(tree.get()).empty());
}

TEST_F(FollowerTest, FollowersLeaveAPassiveEnemyAloneUnlessTheHeroTargetsIt) {
    raise(1);
    // A real enemy is used here because the test needs the passive flag and health that actually
    // falls.
    Enemy* slime = actors->add_child(Enemy::create("slime", hero->position + Vector2(30.0f, 0.0f)));
    ASSERT_TRUE(slime->data.passive);
    run(1.0);
    EXPECT_EQ(Minion::alive(tree.get())[0]->target(), nullptr);
    const double full = slime->hp;
    hero->target = slime;
    run(1.0);
    EXPECT_EQ(Minion::alive(tree.get())[0]->target(), slime);
    EXPECT_LT(slime->hp, full);
}

TEST_F(FollowerTest, ANinthMinionCrumblesTheOldest) {
    raise(7);
    const std::vector<Minion*> seven = Minion::alive(tree.get());
    // 7 + 3 = 10 against a limit of 8, so the two oldest go and seven[2] stays. The old pointers
    // are only compared, never followed.
    raise(3);
    const std::vector<Minion*> now = Minion::alive(tree.get());
    ASSERT_EQ(now.size(), 8u);
    EXPECT_EQ(std::count(now.begin(), now.end(), seven[0]), 0);
    EXPECT_EQ(std::count(now.begin(), now.end(), seven[1]), 0);
    EXPECT_EQ(std::count(now.begin(), now.end(), seven[2]), 1);
}

TEST_F(FollowerTest, MinionsCrumbleWhenTheHeroDiesButTheAllyStays) {
    hire("archer");
    raise(2);
    hero->defence().die();
    run(0.1);
    EXPECT_TRUE(Minion::alive(tree.get()).empty());
    ASSERT_NE(hero->ally(), nullptr);
    // A clock below its full length shows the contract kept running through the hero's death.
    EXPECT_LT(hero->ally()->time_left, Ally::DURATION);
}

}  // namespace
}  // namespace lomavia
