// The main quest chain on a real hero: offering, accepting, counting kills
// of the step's targets only, turning in with the reward's parts (items into
// the bag, gold as earned gold, potions, soul stones, experience last), the
// bag-full refusal, the reward text, the whole chain walked to its end, and
// the saved record.
#include "game/systems/quest_log.hpp"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/core/text_format.hpp"
#include "game/data/item_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// The members are initialised in the order they are declared, so the owner must stay above the two
// references, which point into the hero it holds. The lists and the counter gather what the game
// and the log announce during a test.
class QuestLogTest : public test::GameFixture {
  protected:
    // Out of the tree: the log is driven directly, not through the game's kills.
    std::unique_ptr<test::FakePlayer> hero_owner = std::make_unique<test::FakePlayer>();
    test::FakePlayer& hero = *hero_owner;
    QuestLog& log = *hero.quests;
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, engine::Color>> rewards;
    int changes = 0;

    void SetUp() override {
        test::GameFixture::SetUp();
        // The sound file is put on disk before the game starts, and the signals are connected
        // after the start, when the game exists.
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/success.wav", {.seconds = 0.1}));
        start(false);  // a headless game plays no sound
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->reward_posted.connect(
            [this](const std::string& m, engine::Color c) { rewards.emplace_back(m, c); });
        // Counts signals of the hero's own log. A test that makes a second log needs a counter of
        // its own.
        log.changed.connect([this] { ++changes; });
    }

    // Accepts the current step and kills its count of its first target.
    void fulfil() {
        // Leaves the step ready to turn in. The index moves on in turn_in() and not on a kill, so
        // the step reference stays the current one for the whole loop.
        log.accept();
        const QuestStep& step = log.current();
        for (int i = 0; i < step.count; ++i) log.on_kill(std::string(step.targets.front()));
    }

    // Counts started sounds by the end of their name; the slash keeps out a file whose longer name
    // merely ends in success.wav.
    int successes() const {
        int n = 0;
        for (const auto& v : audio_log->plays()) n += v.start.name.ends_with("/success.wav") ? 1 : 0;
        return n;
    }

    // Keeps the order in which the lines were posted and drops the colours, for tests that compare
    // the text alone.
    std::vector<std::string> reward_lines() const {
        std::vector<std::string> out;
        for (const auto& [text, colour] : rewards) out.push_back(text);
        return out;
    }
};

TEST_F(QuestLogTest, FirstStepIsOfferedByTheElderThenCountsOnlyAcceptedTargetKills) {
    EXPECT_EQ(log.state, QuestState::available);
    EXPECT_EQ(log.giver(), "elder");
    EXPECT_EQ(log.giver_name(), NpcDB::get_data("elder").name);
    EXPECT_EQ(log.current().name, "Dọn dẹp đồng cỏ");

    // The slime is a target of this step, but kills before accept() are neither counted nor
    // signalled.
    log.on_kill("slime");  // not accepted yet
    EXPECT_EQ(log.progress, 0);
    EXPECT_EQ(changes, 0);

    log.accept();
    EXPECT_EQ(log.state, QuestState::active);
    EXPECT_EQ(messages, std::vector<std::string>{"Nhận nhiệm vụ: Dọn dẹp đồng cỏ"});
    EXPECT_EQ(changes, 1);
    log.accept();  // a second accept changes nothing
    EXPECT_EQ(changes, 1);

    // None of these is a target of the step, so progress and the signal count both stay where they
    // were.
    for (const char* other : {"wolf", "mushroom", "", "boss_mushroom"}) log.on_kill(other);
    EXPECT_EQ(log.progress, 0);
    EXPECT_EQ(changes, 1);

    log.on_kill("slime");
    log.on_kill("slime_blue");  // both slimes count
    EXPECT_EQ(log.progress, 2);
    // One signal for accepting and one for each of the two counted kills.
    EXPECT_EQ(changes, 3);
}

TEST_F(QuestLogTest, LastKillMakesTheStepReadyOnceAndLaterKillsChangeNothing) {
    log.accept();
    messages.clear();
    // The step asks for eight kills. Seven leave it active without a message, and the eighth makes
    // it ready and posts the one message.
    for (int i = 0; i < 7; ++i) log.on_kill("slime");
    EXPECT_EQ(log.state, QuestState::active);
    EXPECT_TRUE(messages.empty());
    log.on_kill("slime");
    EXPECT_EQ(log.state, QuestState::ready);
    EXPECT_EQ(log.progress, 8);
    const std::string done =
        "Hoàn thành \"Dọn dẹp đồng cỏ\"! Quay về gặp " + std::string(NpcDB::get_data("elder").name) + ".";
    EXPECT_EQ(messages, std::vector<std::string>{done});
    // Once the step is ready, a further kill must not push progress past eight, and accept() must
    // not set it back to active.
    const int seen = changes;
    log.on_kill("slime");
    log.accept();
    EXPECT_EQ(log.progress, 8);
    EXPECT_EQ(log.state, QuestState::ready);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(changes, seen);
}

TEST_F(QuestLogTest, TurningInPaysTheRewardAndOffersTheNextStep) {
    // A step that is merely on offer is refused before the claim sound plays.
    EXPECT_FALSE(log.turn_in(hero));  // nothing ready
    EXPECT_EQ(successes(), 0);
    fulfil();
    // The purse and the potions are compared with their values before the call, so the test does
    // not depend on what a new hero starts with.
    const int64_t gold = hero.gold;
    const int64_t earned = hero.progress.stats.gold_earned;
    const int64_t hp_potions = hero.hp_potions;
    const int64_t mp_potions = hero.mp_potions;
    ASSERT_TRUE(log.turn_in(hero));
    // 60 EXP: level 1 needs 21, level 2 then 70.
    EXPECT_EQ(hero.level, 2);
    EXPECT_EQ(hero.experience, 39);
    EXPECT_EQ(hero.gold, gold + 40);
    // Quest gold also enters the hero's record of gold earned, not just the purse.
    EXPECT_EQ(hero.progress.stats.gold_earned, earned + 40);
    EXPECT_EQ(hero.hp_potions, hp_potions + 3);
    EXPECT_EQ(hero.mp_potions, mp_potions);
    EXPECT_TRUE(hero.inventory->items.empty());
    EXPECT_EQ(reward_lines(),
              std::vector<std::string>{"Hoàn thành Dọn dẹp đồng cỏ: +60 EXP, +40 vàng, +3 bình"});
    // Turning in moves to the next step, clears the kill count and puts the new step on offer; it
    // still has to be accepted.
    EXPECT_EQ(log.index, 1);
    EXPECT_EQ(log.progress, 0);
    EXPECT_EQ(log.state, QuestState::available);
    EXPECT_FALSE(log.turn_in(hero));  // the new step is only on offer
}

TEST_F(QuestLogTest, ItemRewardGoesToTheBagAtTheNextLevelForTheHerosClass) {
    // The class decides the kind of weapon that is made, so it is set before the step is turned
    // in.
    hero.class_id = "mage";
    hero.level = 4;
    log.index = 1;  // the mushrooms: a weapon of rarity 1
    fulfil();
    ASSERT_TRUE(log.turn_in(hero));
    ASSERT_EQ(hero.inventory->items.size(), 1u);
    const ItemRecord& item = hero.inventory->items.front();
    EXPECT_EQ(item.slot, ItemSlot::weapon);
    EXPECT_EQ(item.kind, ItemDB::weapon_kind("mage"));
    EXPECT_EQ(item.rarity, 1);
    EXPECT_EQ(item.level, 4);  // made for level 5; an item asks one level less
    // The item is announced first, in its rarity's colour, and the summary of the whole step
    // follows.
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[0].first, engine::format("Nhận được [%s] %s", {ItemDB::rarity_name(item), item.name}));
    const Rgba c = ItemDB::rarity_color(item);
    EXPECT_EQ(rewards[0].second, engine::Color(c.r, c.g, c.b, c.a));
    EXPECT_EQ(rewards[1].first, "Hoàn thành Nấm độc lan tràn: +160 EXP, +80 vàng");
}

TEST_F(QuestLogTest, FullBagRefusesAnItemRewardAndKeepsTheStepReady) {
    log.index = 1;
    fulfil();
    // The bag is filled after the kills, as its room matters at the moment of turning in.
    for (int i = 0; i < Inventory::CAPACITY; ++i) hero.inventory->add(ItemDB::generate(1));
    const int64_t gold = hero.gold;
    messages.clear();
    EXPECT_FALSE(log.turn_in(hero));
    EXPECT_EQ(successes(), 1);  // the claim sounds before the bag is looked at
    EXPECT_EQ(messages, std::vector<std::string>{"Túi đồ đầy — hãy bán bớt đồ rồi quay lại nhận thưởng."});
    EXPECT_EQ(log.state, QuestState::ready);
    EXPECT_EQ(log.index, 1);
    // Nothing is paid in part. The room for the item is checked before gold or experience is
    // given, otherwise a second try would pay them twice.
    EXPECT_EQ(hero.gold, gold);
    EXPECT_EQ(hero.experience, 0);
    EXPECT_TRUE(rewards.empty());

    hero.inventory->remove_at(0);  // one cell freed: the same step turns in
    EXPECT_TRUE(log.turn_in(hero));
    EXPECT_EQ(log.index, 2);
}

TEST_F(QuestLogTest, SoulStonesReachTheCompanionsAndTellThem) {
    log.index = 8;  // the first step paying soul stones
    // Stops the test here if the chain is reordered, since the index above is a fixed number.
    ASSERT_EQ(log.current().reward.soul_stones, 9);
    hero.level = 20;
    fulfil();
    int companion_changes = 0;
    hero.companions->changed.connect([&] { ++companion_changes; });
    ASSERT_TRUE(log.turn_in(hero));
    EXPECT_EQ(hero.companions->soul_stones, 9);
    // The stones must be announced at least once; how many signals the companions send for them is
    // left open.
    EXPECT_GE(companion_changes, 1);
    // This step also pays an item, whose line comes earlier, so the summary is looked for at the
    // end.
    EXPECT_EQ(reward_lines().back(),
              engine::format("Hoàn thành %s: +3671 EXP, +1000 vàng, +9 Hồn Thạch", {QuestDB::CHAIN[8].name}));
}

TEST_F(QuestLogTest, RewardTextListsThePartsInOrder) {
    auto rarity = [](int r) { return std::string(ItemDB::rarity_record(r).name); };
    struct Case {
        int index;
        std::string text;
    };
    // The steps are chosen so that all parts turn up: health potions alone, an item, both potions,
    // and soul stones, which stand before the item. Setting the index is enough, as the text does
    // not depend on the state.
    const Case cases[] = {
        {0, "60 EXP, 40 vàng, 3 bình máu"},
        {1, "160 EXP, 80 vàng, " + std::string(ItemDB::slot_name(ItemSlot::weapon)) + " (" + rarity(1) + ")"},
        {3, "700 EXP, 300 vàng, 5 bình máu, 5 bình mana"},
        {8, "3671 EXP, 1000 vàng, 9 Hồn Thạch, " + std::string(ItemDB::slot_name(ItemSlot::weapon)) + " (" +
                rarity(4) + ")"},
        {QuestLog::CHAIN_LENGTH, ""},
    };
    for (const Case& c : cases) {
        log.index = c.index;
        EXPECT_EQ(log.reward_text(), c.text) << c.index;
    }
}

TEST_F(QuestLogTest, WholeChainWalksToTheEndThroughEveryGiver) {
    hero.level = 1;
    std::vector<std::string> givers;
    for (int i = 0; i < QuestLog::CHAIN_LENGTH; ++i) {
        ASSERT_EQ(log.state, QuestState::available) << i;
        // A giver is noted when it differs from the one before, so the list holds runs of steps.
        // Five entries at the end mean that no giver comes back in a later chapter.
        if (givers.empty() || givers.back() != log.giver()) givers.emplace_back(log.giver());
        fulfil();
        ASSERT_EQ(log.state, QuestState::ready) << i;
        // The bag is not emptied on the way, so the item rewards of the whole chain have to fit
        // into it. A longer chain with more items could fail here for lack of room.
        ASSERT_TRUE(log.turn_in(hero)) << i;
    }
    EXPECT_TRUE(log.is_finished());
    EXPECT_EQ(log.state, QuestState::finished);
    EXPECT_EQ(givers.size(), 5u);  // one giver per chapter
    EXPECT_EQ(givers.front(), "elder");
    // The end is final: neither accepting nor turning in starts anything again.
    log.accept();
    EXPECT_EQ(log.state, QuestState::finished);
    EXPECT_FALSE(log.turn_in(hero));
}

TEST_F(QuestLogTest, SaveRecordKeepsTheStepItsKillsAndItsState) {
    log.index = 3;
    log.accept();
    for (int i = 0; i < 4; ++i) log.on_kill("wolf");
    const nlohmann::json saved = log.to_save();
    // The record has exactly these three fields, with the state written as a word.
    EXPECT_EQ(saved, (nlohmann::json{{"index", 3}, {"progress", 4}, {"state", "active"}}));

    QuestLog loaded;
    int loaded_changes = 0;
    loaded.changed.connect([&] { ++loaded_changes; });
    loaded.load_save(saved);
    EXPECT_EQ(loaded.index, 3);
    EXPECT_EQ(loaded.progress, 4);
    EXPECT_EQ(loaded.state, QuestState::active);
    EXPECT_EQ(loaded_changes, 1);
    // The count goes on from the saved four: six more kills bring it to ten, which makes the step
    // ready.
    for (int i = 0; i < 6; ++i) loaded.on_kill("wolf");
    EXPECT_EQ(loaded.state, QuestState::ready);
}

TEST_F(QuestLogTest, FinishedChainHasNoStepAndTheElderAsGiver) {
    // 25 is one past the last step. The word "available" in the record does not count then, and
    // current() gives a step without name or targets instead of reading beyond the table.
    log.load_save({{"index", 25}, {"state", "available"}});
    EXPECT_TRUE(log.current().name.empty());
    EXPECT_TRUE(log.current().targets.empty());
    EXPECT_EQ(log.giver(), "elder");
    EXPECT_EQ(log.reward_text(), "");
    log.on_kill("slime");
    EXPECT_EQ(log.progress, 0);
}

}  // namespace
}  // namespace lomavia
