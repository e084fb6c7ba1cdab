// Talking to the quest givers inside a running game: the hero's talk reaches
// the NPC's menu in the HUD's dialogue box, the offer is accepted, the
// game's kills of the right type fill the step, the reward is claimed and
// the next offer follows at once; other givers, the finished chain, a full
// bag and the service NPCs answer as they should.
#include "game/ui/quest_dialog.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/scripted_rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/npc.hpp"
#include "game/data/item_db.hpp"
#include "game/data/npc_db.hpp"
#include "game/systems/inventory.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/hud.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

class QuestDialogTest : public test::GameFixture {
  protected:
    engine::ScriptedRng rng{5};
    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
    engine::Node* actors = nullptr;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        engine::set_global_rng(&rng);
        hero = add_player();
        hero->position = {2000.0f, 2000.0f};
        auto h = std::make_unique<Hud>();
        h->player = hero;
        hud = tree->root()->add_child(std::move(h));
        game->hud = hud;
        actors = tree->root()->add_child(std::make_unique<engine::Node>("Actors"));
    }
    void TearDown() override {
        engine::set_global_rng(nullptr);
        test::GameFixture::TearDown();
    }

    QuestLog& log() { return *hero->quests; }
    DialogBox& box() { return *hud->dialog; }
    Npc* npc(const std::string& id) { return actors->add_child(Npc::create(id, {0.0f, 0.0f})); }

    // The hero presses the talk key next to the NPC.
    void talk(Npc* to) { hero->motor()->hooks.talk(to); }
    std::string text() { return box().text_label().text(); }
    std::vector<std::string> options() {
        std::vector<std::string> out;
        for (engine::Button* b : box().option_buttons()) out.push_back(b->text());
        return out;
    }
    void kill(const std::string& type, int times = 1) {
        for (int i = 0; i < times; ++i) game->enemy_killed.emit(type);
    }
    static std::string offer_text(int index, const std::string& reward) {
        const QuestStep& s = QuestDB::CHAIN[static_cast<size_t>(index)];
        return engine::format("【%s】\n%s\n\nPhần thưởng: %s", {s.name, s.text, reward});
    }
};

TEST_F(QuestDialogTest, TalkAcceptKillAndTurnInWalkTheFirstStep) {
    Npc* elder = npc("elder");
    talk(elder);
    ASSERT_TRUE(box().is_open());
    EXPECT_EQ(box().speaker_label().text(), NpcDB::get_data("elder").name);
    EXPECT_EQ(text(), offer_text(0, "60 EXP, 40 vàng, 3 bình máu"));
    EXPECT_EQ(options(), (std::vector<std::string>{"[1] Nhận nhiệm vụ", "[2] Để sau"}));

    box().choose(0);
    EXPECT_FALSE(box().is_open());
    EXPECT_EQ(log().state, QuestState::active);

    kill("slime", 3);
    kill("wolf", 5);  // another type: not counted
    talk(elder);
    EXPECT_EQ(text(), "Tiến độ: 3/8 Slime. Cố lên con!");
    EXPECT_EQ(options(), std::vector<std::string>{"[1] Đi đây"});
    box().choose(0);

    kill("slime_blue", 5);
    EXPECT_EQ(log().state, QuestState::ready);
    EXPECT_EQ(hero->progress.stats.kills, 13);  // the hero's own count takes every kill
    EXPECT_EQ(hero->progress.stats.kills_of("wolf"), 5);
    talk(elder);
    EXPECT_EQ(text(),
              std::string(QuestDB::CHAIN[0].done_text) + "\n\nPhần thưởng: 60 EXP, 40 vàng, 3 bình máu");
    EXPECT_EQ(options(), std::vector<std::string>{"[1] Nhận thưởng"});

    const int64_t gold = hero->gold;
    const int64_t potions = hero->hp_potions;
    box().choose(0);
    EXPECT_EQ(hero->gold, gold + 40);
    EXPECT_EQ(hero->hp_potions, potions + 3);
    EXPECT_EQ(hero->level, 2);
    EXPECT_EQ(log().index, 1);
    // The elder's next step is offered at once.
    ASSERT_TRUE(box().is_open());
    EXPECT_EQ(text(), offer_text(1, log().reward_text()));
}

TEST_F(QuestDialogTest, OtherNpcsAnswerWithTheirLinesOrSendTheHeroOn) {
    Npc* scout = npc("desert_scout");
    Npc* villager = npc("villager_a");
    Npc* elder = npc("elder");
    const auto own_line = [](Npc* n, const std::string& said) {
        return std::find(n->data.lines.begin(), n->data.lines.end(), said) != n->data.lines.end();
    };
    talk(scout);  // the first step is the elder's
    EXPECT_TRUE(own_line(scout, text())) << text();
    EXPECT_EQ(options(), std::vector<std::string>{"[1] Tạm biệt"});
    talk(villager);
    EXPECT_TRUE(own_line(villager, text())) << text();
    EXPECT_EQ(options(), std::vector<std::string>{"[1] Tạm biệt"});

    log().index = 3;  // a later elder step: another giver would chat
    log().state = QuestState::active;
    talk(scout);
    EXPECT_TRUE(own_line(scout, text())) << text();

    log().index = 5;  // the scout's step: the elder sends the hero to it
    log().state = QuestState::available;
    talk(elder);
    EXPECT_EQ(text(),
              engine::format("Con đã cứu cả làng. Giờ thế giới ngoài kia cần con — hãy tìm %s ở %s.",
                             {NpcDB::get_data("desert_scout").name, NpcDB::get_data("desert_scout").where}));
    talk(scout);
    EXPECT_EQ(text(), offer_text(5, log().reward_text()));
}

TEST_F(QuestDialogTest, LastElderStepTurnedInPointsToTheNextGiver) {
    Npc* elder = npc("elder");
    log().index = 4;
    log().state = QuestState::ready;
    talk(elder);
    box().choose(0);
    EXPECT_EQ(log().index, 5);
    ASSERT_TRUE(box().is_open());
    EXPECT_NE(text().find(std::string(NpcDB::get_data("desert_scout").name)), std::string::npos) << text();
}

TEST_F(QuestDialogTest, FullBagLeavesTheMenuClosedAndTheStepReady) {
    Npc* elder = npc("elder");
    log().index = 1;  // a weapon reward
    log().state = QuestState::ready;
    for (int i = 0; i < Inventory::CAPACITY; ++i) hero->inventory->add(ItemDB::generate(1));
    talk(elder);
    box().choose(0);
    EXPECT_FALSE(box().is_open());
    EXPECT_EQ(log().state, QuestState::ready);
    EXPECT_EQ(log().index, 1);
}

TEST_F(QuestDialogTest, FinishedChainThanksTheHero) {
    log().load_save({{"index", QuestLog::CHAIN_LENGTH}});
    talk(npc("elder"));
    EXPECT_EQ(text(),
              "Con đã làm được tất cả những gì ta nhờ. Cả làng biết ơn con! (Hết chuỗi nhiệm vụ hiện tại)");
    EXPECT_EQ(options(), std::vector<std::string>{"[1] Tạm biệt"});
}

}  // namespace
}  // namespace lomavia
