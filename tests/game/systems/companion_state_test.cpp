// The companions' rules: hatching (first pet follows, repeats turn into
// experience), pet experience and paid training, the martial soul's stars,
// tiers and soul skills, and the local guild (founding, its quest,
// donations, experience and buffs), each refusal with its reason and no change.
#include "game/systems/companion_state.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/core/math_util.hpp"
#include "engine/core/text_format.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/soul_skill_db.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Each test gets a fresh CompanionState, and the signals it causes are recorded in messages,
// rewards and changes. The handlers are connected after the base SetUp and start(true), so nothing
// posted while the game starts is recorded. Refusal reasons come back as return values; the
// recorded lists hold only what was announced through the game's signals.
class CompanionStateTest : public test::GameFixture {
  protected:
    CompanionState c;
    // A fixed seed makes the hatched species, the soul and the guild roster the same on every run.
    engine::Rng rng{11};
    std::vector<std::string> messages;
    std::vector<std::string> rewards;
    int changes = 0;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->reward_posted.connect([this](const std::string& m, engine::Color) { rewards.push_back(m); });
        c.changed.connect([this] { ++changes; });
    }
    // The record is dereferenced at once, so the id must be one that CompanionDB knows.
    static std::string name_of(const std::string& id) { return std::string(CompanionDB::pet(id)->name); }
};

TEST_F(CompanionStateTest, HatchingAddsNewSpeciesFirstOneFollowsRepeatsBecomeExperience) {
    c.eggs = 40;
    std::string first;
    for (int i = 0; i < 40; ++i) {
        // This has to be a copy: hatch_egg changes c.pets in place, and the old level and
        // experience are compared below.
        const auto before = c.pets;
        messages.clear();
        const int changes_before = changes;
        const std::string id = c.hatch_egg(rng);
        ASSERT_TRUE(CompanionState::is_pet(id));
        if (first.empty()) first = id;
        EXPECT_EQ(c.eggs, 39 - i);
        // Only a rise is required, not an exact count, so a hatch may signal more than once.
        EXPECT_GT(changes, changes_before);
        EXPECT_EQ(c.active_pet, first) << "a later species never replaces the followed one";
        if (!before.contains(id)) {
            EXPECT_EQ(c.pets[id], PetProgress{}) << id;
            EXPECT_EQ(messages.back(), "Trứng nở ra " + name_of(id) + "!");
            continue;
        }
        const PetProgress& was = before.at(id);
        const PetProgress& now = c.pets[id];
        // A repeat either adds the experience in full or tips the pet over a level, where the
        // experience restarts from the remainder and can no longer be compared by simple addition.
        EXPECT_TRUE(now.level > was.level || now.exp == was.exp + CompanionDB::DUPLICATE_PET_EXP) << id;
        // The repeat line is checked as the last message, since a level-up line may be posted in
        // the same hatch.
        EXPECT_EQ(messages.back(),
                  "Nở ra " + name_of(id) + " trùng lặp — chuyển thành 200 EXP cho thú sủng.");
    }
    // The loop proves little unless both branches ran: with more than three species among 40
    // hatches, new ones and repeats are both covered for this seed.
    EXPECT_GT(c.pets.size(), 3u);
    const int changes_before = changes;
    // All 40 eggs are spent by now, so the call answers with an empty id and must not signal a
    // change.
    EXPECT_EQ(c.hatch_egg(rng), "");
    EXPECT_EQ(changes, changes_before);
}

TEST_F(CompanionStateTest, RepeatOfALastLevelPetStillSpendsTheEggAndGivesNothing) {
    // Owning every species at level 50 makes whatever is drawn a repeat, so the test doesn't
    // depend on the seed. The nonzero experience would show a reset as well as a gain.
    for (const PetRecord& p : CompanionDB::PETS) c.pets[std::string(p.id)] = {.level = 50, .exp = 7};
    c.eggs = 1;
    const auto before = c.pets;
    const std::string id = c.hatch_egg(rng);
    EXPECT_EQ(c.eggs, 0);
    EXPECT_EQ(c.pets, before);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], "Nở ra " + name_of(id) + " trùng lặp — chuyển thành 200 EXP cho thú sủng.");
}

TEST_F(CompanionStateTest, PetExperienceLevelsTheActivePetUpToTheLastLevel) {
    const int64_t need1 = CompanionDB::pet_exp_to_next(1);
    const int64_t need2 = CompanionDB::pet_exp_to_next(2);
    // In the second case 5 + need1 + need2 pays for levels 1 and 2 and leaves the original 5 at
    // level 3. The third reaches level 50 and keeps its remainder of 40, while a pet already at 50
    // gains nothing.
    struct Case {
        PetProgress start;
        int64_t amount;
        PetProgress end;
        bool announced;
    } cases[] = {
        {{1, 0}, need1 - 1, {1, need1 - 1}, false},
        {{1, 5}, need1 + need2, {3, 5}, true},
        {{49, 0}, CompanionDB::pet_exp_to_next(49) + 40, {50, 40}, true},
        {{50, 3}, 1000, {50, 3}, false},
    };
    for (const Case& k : cases) {
        c.pets = {{"fox", k.start}};
        c.active_pet = "fox";
        messages.clear();
        changes = 0;
        c.add_pet_exp(k.amount);
        EXPECT_EQ(c.pets["fox"], k.end) << k.amount;
        // The signal marks a level gain, not stored experience: the first case saves need1 - 1
        // without one, and a gain of two levels still gives a single signal and a single message
        // naming the final level.
        EXPECT_EQ(changes, k.announced ? 1 : 0);
        if (k.announced) {
            EXPECT_EQ(messages, std::vector<std::string>{
                                    engine::format("%s lên cấp %d!", {name_of("fox"), k.end.level})});
        }
    }
    c.active_pet.clear();
    c.add_pet_exp(500);
    EXPECT_EQ(c.pets["fox"], (PetProgress{50, 3}));
}

TEST_F(CompanionStateTest, FollowedPetIsAnOwnedOneOrNone) {
    c.pets = {{"fox", {}}, {"turtle", {}}};
    c.set_active_pet("turtle");
    EXPECT_EQ(c.active_pet, "turtle");
    // An id that isn't owned is ignored and the previous pet stays; only the empty id stops
    // following.
    c.set_active_pet("dragon");
    EXPECT_EQ(c.active_pet, "turtle");
    c.set_active_pet("");
    EXPECT_EQ(c.active_pet, "");
}

TEST_F(CompanionStateTest, TrainingBuysExactlyOneLevelForGold) {
    const int64_t price49 = CompanionDB::pet_train_gold("hawk", 49);
    // 49 to the power 1.5 is 343, so the price is 51,450 gold times one plus the pet's grade.
    ASSERT_EQ(price49,
              engine::round_to_int(150.0 * std::pow(49.0, 1.5) * (1 + CompanionDB::pet_grade("hawk"))));
    c.pets = {{"hawk", {.level = 49, .exp = 30}}, {"fox", {.level = 3, .exp = 1}}};
    // The cases share one pet map and depend on their order: the fourth lifts the hawk from 49 to
    // 50, which is why the fifth is refused. A refusal leaves the gold untouched, and a purchase
    // takes exactly the price.
    struct Case {
        const char* id;
        int64_t gold;
        std::string answer;
        int64_t gold_after;
        int level_after;
    } cases[] = {
        {"lion", 1'000'000, "Chưa có thú sủng này.", 1'000'000, 0},
        {"hawk", price49 - 1, engine::format("Cần %d vàng.", {price49}), price49 - 1, 49},
        {"fox", CompanionDB::pet_train_gold("fox", 3), "", 0, 4},
        {"hawk", price49 + 5, "", 5, 50},
        {"hawk", 1'000'000, "Đã đạt cấp tối đa (Chân Hình).", 1'000'000, 50},
    };
    for (const Case& k : cases) {
        int64_t gold = k.gold;
        EXPECT_EQ(c.train_pet(k.id, gold), k.answer) << k.id;
        EXPECT_EQ(gold, k.gold_after) << k.id;
        // Zero marks a pet that isn't owned. Looking it up with operator[] would insert it into
        // the map, so the check is skipped.
        if (k.level_after) {
            EXPECT_EQ(c.pets[k.id].level, k.level_after) << k.id;
        }
    }
    EXPECT_EQ(c.pets["fox"].exp, 0) << "the level is bought exactly";
    EXPECT_EQ(messages.back(), engine::format("%s lên cấp %d!", {name_of("hawk"), 50}));
}

TEST_F(CompanionStateTest, SoulStarsAndTiersWithTheirRefusals) {
    int64_t gold = 0;
    EXPECT_EQ(c.upgrade_soul(), "Chưa thức tỉnh võ hồn.");
    EXPECT_EQ(c.evolve_soul(99, gold), "Chưa thức tỉnh võ hồn.");
    EXPECT_FALSE(c.can_evolve_soul_tier());
    EXPECT_EQ(c.soul_skills_unlocked(), 0);

    // A leftover choice from before the awakening, so that its reset to 0 can be seen.
    c.soul_skill = 5;
    const std::string soul = c.awaken_soul(rng);
    ASSERT_TRUE(CompanionState::is_soul(soul));
    EXPECT_EQ(std::tie(c.soul_star, c.soul_tier, c.soul_skill), std::make_tuple(1, 0, 0));

    const int64_t cost = CompanionDB::soul_upgrade_cost(1, 0, soul);
    c.soul_stones = cost - 1;
    EXPECT_EQ(c.upgrade_soul(), engine::format("Cần %d Hồn Thạch (đang có %d).", {cost, cost - 1}));
    EXPECT_EQ(c.soul_star, 1);
    c.soul_stones = cost + 2;
    EXPECT_EQ(c.upgrade_soul(), "");
    EXPECT_EQ(std::tie(c.soul_star, c.soul_stones), std::make_tuple(2, int64_t{2}));

    // The soul has 2 stars and there is no gold, yet the answer is about stars: that condition is
    // tested before the costs.
    EXPECT_EQ(c.evolve_soul(99, gold), "Cần nâng đủ 10 sao trước khi tiến hóa.");
    c.soul_star = 10;
    EXPECT_EQ(c.upgrade_soul(), "Đã đủ 10 sao — hãy Tiến hóa lên Trung cấp.");
    const CostDict next = *CompanionDB::soul_evolve_cost(0, soul);
    struct Case {
        int level;
        int64_t stones;
        int64_t gold;
        std::string answer;
    } refusals[] = {
        {static_cast<int>(next.level) - 1, next.stones, next.gold,
         engine::format("Cần đạt cấp %d để tiến hóa lên Trung cấp.", {next.level})},
        {99, next.stones - 1, next.gold,
         engine::format("Cần %d Hồn Thạch (đang có %d).", {next.stones, next.stones - 1})},
        {99, next.stones, next.gold - 1,
         engine::format("Cần %d vàng (đang có %d).", {next.gold, next.gold - 1})},
    };
    // Each case falls short in one requirement and meets the others exactly. Stars, tier, stones
    // and gold must all stay as they were, so no partial payment is taken.
    for (const Case& k : refusals) {
        c.soul_stones = k.stones;
        gold = k.gold;
        EXPECT_EQ(c.evolve_soul(k.level, gold), k.answer);
        EXPECT_EQ(std::tie(c.soul_tier, c.soul_star, c.soul_stones, gold),
                  std::make_tuple(0, 10, k.stones, k.gold));
    }
    c.soul_stones = next.stones + 1;
    gold = next.gold + 1;
    EXPECT_EQ(c.evolve_soul(static_cast<int>(next.level), gold), "");
    EXPECT_EQ(std::tie(c.soul_tier, c.soul_star, c.soul_stones, gold),
              std::make_tuple(1, 1, int64_t{1}, int64_t{1}));
    // The stage is ten per tier plus the stars: tier 1 with 1 star gives 11.
    EXPECT_EQ(c.soul_skills_unlocked(), 3) << "stage 11";

    // Tiers count from 0, so 4 is the last one, and there the star refusal no longer points to
    // evolution.
    c.soul_tier = 4;
    c.soul_star = 10;
    EXPECT_FALSE(c.can_evolve_soul_tier());
    EXPECT_EQ(c.upgrade_soul(), "Võ hồn đã đạt tối đa 10 sao.");
    EXPECT_EQ(c.evolve_soul(99, gold), "Võ hồn đã ở giai cao nhất (Thần cấp).");
}

TEST_F(CompanionStateTest, SoulSkillsOpenWithTheStage) {
    c.awaken_soul(rng);
    c.soul_star = 7;  // stage 7: two skills
    // Skills are indexed from 0, so 2 is the third skill.
    EXPECT_EQ(c.set_soul_skill(2), "Hồn Kỹ này mở ở " + SoulSkillDB::stage_label(11) + ".");
    EXPECT_EQ(c.soul_skill, 0);
    EXPECT_EQ(c.set_soul_skill(1), "");
    EXPECT_EQ(c.active_soul_skill(), &SoulSkillDB::skills_of(c.soul)[1]);
    c.soul_skill = 6;  // as after a re-awakening or a load
    // A chosen skill that isn't open yet falls back to the first one.
    EXPECT_EQ(c.active_soul_skill(), &SoulSkillDB::skills_of(c.soul)[0]);
}

TEST_F(CompanionStateTest, FoundedGuildHasItsMembersInNameOrder) {
    EXPECT_EQ(c.exp_mult(), 1.0);
    // Without a guild, kills and donations are ignored and must not found one.
    c.on_monster_killed();
    c.donate(1000);
    EXPECT_FALSE(c.guild);
    c.create_guild("Rồng Xanh", rng);
    ASSERT_TRUE(c.guild);
    const GuildRecord& g = *c.guild;
    EXPECT_EQ(std::tie(g.name, g.level, g.exp, g.contribution, g.kills),
              std::make_tuple(std::string("Rồng Xanh"), 1, int64_t{0}, int64_t{0}, 0));
    EXPECT_EQ(g.buffs, (std::array<int, 4>{}));
    ASSERT_GE(g.members.size(), 8u);
    ASSERT_LE(g.members.size(), 14u);
    for (size_t i = 0; i < g.members.size(); ++i) {
        // The roster takes the name table from its start, in order; class and level are what vary.
        EXPECT_EQ(g.members[i].name, CompanionDB::MEMBER_NAMES[i]);
        EXPECT_NE(std::find(HeroClasses::ORDER.begin(), HeroClasses::ORDER.end(), g.members[i].class_id),
                  HeroClasses::ORDER.end());
        EXPECT_GE(g.members[i].level, 5);
        EXPECT_LE(g.members[i].level, 45);
    }
}

TEST_F(CompanionStateTest, GuildQuestDonationsAndLevels) {
    c.create_guild("Bang", rng);
    GuildRecord& g = *c.guild;
    for (int i = 0; i < 49; ++i) c.on_monster_killed();
    EXPECT_EQ(std::tie(g.kills, g.contribution), std::make_tuple(49, int64_t{0}));
    EXPECT_TRUE(rewards.empty());
    c.on_monster_killed();
    // The fiftieth kill completes the quest, pays out and restarts the count at 0.
    EXPECT_EQ(std::tie(g.kills, g.contribution, g.exp), std::make_tuple(0, int64_t{150}, int64_t{300}));
    EXPECT_EQ(rewards, std::vector<std::string>{"Hoàn thành nhiệm vụ bang! +150 cống hiến"});
    c.on_monster_killed();
    EXPECT_EQ(g.kills, 1);

    c.donate(1050);
    // Every 10 gold gives one contribution and one experience: 1050 adds 105 to both 150 and 300.
    EXPECT_EQ(std::tie(g.contribution, g.exp), std::make_tuple(int64_t{255}, int64_t{405}));

    messages.clear();
    c.add_guild_exp(CompanionDB::guild_exp_to_next(1) + CompanionDB::guild_exp_to_next(2));
    EXPECT_EQ(g.level, 3);
    // Unlike a pet, the guild announces every level it passes.
    EXPECT_EQ(messages, (std::vector<std::string>{"Bang hội Bang lên cấp 2!", "Bang hội Bang lên cấp 3!"}));
    c.add_guild_exp(100'000'000);
    EXPECT_EQ(g.level, 10);
    EXPECT_GT(g.exp, 0) << "experience keeps accumulating at the last level";
}

TEST_F(CompanionStateTest, BuffsStayAtOrBelowTheGuildLevelAndCostContribution) {
    EXPECT_EQ(c.upgrade_buff("atk"), "");
    c.create_guild("Bang", rng);
    GuildRecord& g = *c.guild;
    g.contribution = 99;
    EXPECT_EQ(c.upgrade_buff("atk"), "Cần 100 cống hiến.");
    g.contribution = 350;
    EXPECT_EQ(c.upgrade_buff("atk"), "");
    // The 250 contribution left would cover the price of 200, so it is the guild's level that
    // refuses here.
    EXPECT_EQ(c.upgrade_buff("atk"), "Cần nâng cấp bang hội lên cấp 2.");
    EXPECT_EQ(std::tie(g.buffs[0], g.contribution), std::make_tuple(1, int64_t{250}));
    g.level = 3;
    EXPECT_EQ(c.upgrade_buff("atk"), "");
    EXPECT_EQ(g.contribution, 50) << "the second level costs 200";
    // Each buff is priced by its own level, so the first level of this one costs 100 although the
    // other is already at 2.
    EXPECT_EQ(c.upgrade_buff("exp"), "Cần 100 cống hiến.");
    g.contribution = 100;
    EXPECT_EQ(c.upgrade_buff("exp"), "");
    EXPECT_EQ(g.contribution, 0);
    EXPECT_EQ(c.bonus().get("atk_pct"), 4.0);
    EXPECT_EQ(c.bonus().get("max_hp_pct"), 0.0);
    EXPECT_DOUBLE_EQ(c.exp_mult(), 1.05);
    EXPECT_DOUBLE_EQ(c.gold_mult(), 1.0);
}

TEST_F(CompanionStateTest, RecordKeepsWhatTheRulesBuilt) {
    c.eggs = 3;
    c.hatch_egg(rng);
    c.create_guild("Bang", rng);
    c.guild->contribution = 500;
    c.upgrade_buff("hp");
    c.awaken_soul(rng);
    CompanionState again;
    int loads = 0;
    again.changed.connect([&] { ++loads; });
    // Going through text checks that the record survives being written out and parsed, not just
    // copied in memory.
    again.load_save(nlohmann::json::parse(c.to_save().dump()));
    // Loading signals once for the whole record, not once per field.
    EXPECT_EQ(loads, 1);
    EXPECT_EQ(again.pets, c.pets);
    EXPECT_EQ(again.active_pet, c.active_pet);
    EXPECT_EQ(again.eggs, 2);
    EXPECT_EQ(again.soul, c.soul);
    ASSERT_TRUE(again.guild);
    EXPECT_EQ(again.guild->members.size(), c.guild->members.size());
    EXPECT_EQ(again.guild->buffs, c.guild->buffs);
    EXPECT_EQ(again.bonus(), c.bonus());
}

}  // namespace
}  // namespace lomavia
