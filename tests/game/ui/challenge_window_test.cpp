// The challenge window: the tab kept between openings, what each tab offers
// from the hero's progress and what locks it, entering a row (the window
// hides and the run is asked for with the hero's current level), the honor
// shop and the rift's modifiers kept until a reroll or an entry.
#include "game/ui/challenge_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/arena_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/rift_db.hpp"
#include "game/systems/companion_state.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Gives a level 30 hero and a hidden window, and records the messages and run requests the game
// signals carry, so a test can check what a click caused as well as what the window lists.
class ChallengeWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The shop test expects the coin sound to have been played, so a short file is put where
        // the game looks for it.
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/coin.wav", {.seconds = 0.1}));
        hero = add_player();
        hero->level = 30;
        hero->recalc_stats(true);
        auto w = std::make_unique<ChallengeWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        game->message_posted.connect([this](const std::string& t) { messages.push_back(t); });
        game->challenge_requested.connect([this](const RunRecord& run) { runs.push_back(run); });
        step();
    }

    // Opens the window, switches the tab and steps a frame so the buttons have their places before
    // a click. Tests call it again after changing the hero, since that is what rebuilds the rows
    // and locks.
    void show(const char* tab) {
        window->open();
        window->show_tab(tab);
        step();
    }
    // An index past the list throws here instead of reading beyond it.
    const ChallengeRow& row(size_t i) const { return window->listed().rows.at(i); }
    std::vector<std::string> titles() const {
        std::vector<std::string> out;
        for (const ChallengeRow& r : window->listed().rows) out.push_back(r.title);
        return out;
    }
    // Clicks a button where it is drawn; it must be on the screen.
    void press(engine::Button* b) {
        // A failed ASSERT leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_NE(b, nullptr);
        const engine::Vector2 p = centre(*b);
        ASSERT_LT(p.y, 720.0f) << "the button is off the screen";
        click(p);
    }

    test::FakePlayer* hero = nullptr;
    ChallengeWindow* window = nullptr;
    std::vector<std::string> messages;
    std::vector<RunRecord> runs;
};

TEST_F(ChallengeWindowTest, OpensOnDungeonsAndReopensOnTheLastTabPressed) {
    EXPECT_FALSE(window->is_visible()) << "made hidden";
    window->open();
    step();
    EXPECT_EQ(window->tab(), "dungeon");
    EXPECT_EQ(window->tab_button(0)->text(), "Phó Bản");
    press(window->tab_button(4));
    EXPECT_EQ(window->tab(), "arena");
    // A hero who has never fought in the arena is offered the lowest rank, 30.
    EXPECT_EQ(titles(), std::vector<std::string>{"Khiêu chiến Vô Song (hạng 30)"});
    EXPECT_EQ(window->tab_button(4)->modulate, engine::Color::white());
    EXPECT_NE(window->tab_button(0)->modulate, engine::Color::white()) << "the others are dimmed";

    window->set_visible(false);
    // The rank changes while the window is hidden, so row 0 offering 11 proves that opening reads
    // progress afresh instead of showing the old list.
    hero->progress.arena_rank = 12;
    window->open();
    step();
    EXPECT_EQ(window->tab(), "arena");
    EXPECT_EQ(row(0).id_number, 11) << "rebuilt from the hero's progress at opening";
}

TEST_F(ChallengeWindowTest, DungeonsShowTheirTermsAndLockBelowTheirLevel) {
    hero->progress.dungeons["dungeon_normal"] = 4;
    show("dungeon");
    ASSERT_EQ(window->listed().rows.size(), 3u);
    EXPECT_EQ(titles(),
              (std::vector<std::string>{"Phó bản Thường", "Phó bản Tinh Không", "Phó bản Huyết Ngục"}));
    EXPECT_EQ(row(0).detail,
              "Hang động quanh làng. Phù hợp để luyện cấp và kiếm trang bị.\n"
              "Cần cấp 5  •  3 đợt + Boss  •  Đồ rơi: " +
                  std::string(ItemDB::RARITIES[1].name) + " → " + std::string(ItemDB::RARITIES[4].name) +
                  "  •  Đã qua: 4 lần");
    // The row takes the colour of the best rarity it can drop, the upper end of the range in its
    // detail.
    EXPECT_EQ(row(0).color, ItemDB::RARITIES[4].color);
    EXPECT_EQ(window->enter_button(0)->text(), "Vào");
    EXPECT_FALSE(window->enter_button(0)->is_disabled());
    EXPECT_EQ(window->enter_button(1)->text(), "Vào") << "level 30 is exactly enough";
    EXPECT_EQ(window->enter_button(2)->text(), "Cần cấp 60");
    EXPECT_TRUE(window->enter_button(2)->is_disabled());
}

TEST_F(ChallengeWindowTest, StagesOfferTheNextStageAndLockOnThePreviousDifficulty) {
    struct Case {
        std::array<int64_t, 3> cleared;
        std::vector<std::string> titles;
        std::array<std::string, 3> locks;
    };
    // A stage above the first difficulty needs the same stage cleared one difficulty below. With
    // {5, 0, 0}, Khó 1 is open because Thường 1 is done, but Địa Ngục 1 waits for Khó 1. With {2,
    // 2, 0}, Khó 3 waits for Thường 3 while Địa Ngục 1 is open. With 60 cleared, the offer stays
    // at 60 and does not go on to 61.
    const Case cases[] = {
        {{5, 0, 0},
         {"Ải Thường — Ải 6", "Ải Khó — Ải 1", "Ải Địa Ngục — Ải 1"},
         {"", "", "Cần qua Ải 1 Khó"}},
        {{2, 2, 0},
         {"Ải Thường — Ải 3", "Ải Khó — Ải 3", "Ải Địa Ngục — Ải 1"},
         {"", "Cần qua Ải 3 Thường", ""}},
        {{60, 60, 60}, {"Ải Thường — Ải 60", "Ải Khó — Ải 60", "Ải Địa Ngục — Ải 60"}, {"", "", ""}},
    };
    for (const Case& c : cases) {
        hero->progress.stages = c.cleared;
        show("stage");
        EXPECT_EQ(titles(), c.titles);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_EQ(row(i).lock, c.locks[i]) << c.titles[i];
            // An empty lock means the row can be entered, so the button must be disabled exactly
            // when the lock has text.
            EXPECT_EQ(window->enter_button(static_cast<int>(i))->is_disabled(), !c.locks[i].empty());
        }
    }
    // Four cleared makes stage 5 the next one, and the detail marks it as a boss stage.
    hero->progress.stages = {4, 0, 0};
    show("stage");
    EXPECT_EQ(row(0).detail, "Đã qua: 4/60  •  Ải tiếp theo: 5 (quái cấp 13, sức mạnh x1.0)  •  Có BOSS");
}

TEST_F(ChallengeWindowTest, AbyssRowsFollowTheBestFloorAndNeedFourAdvancements) {
    struct Case {
        int64_t best;
        std::vector<std::string> titles;
    };
    // The first row is the floor after the best and the second repeats the best. At 0 there is
    // nothing to repeat, and at 100 there is no floor 101, so each end has a single row.
    const Case cases[] = {
        {0, {"Tầng 1 — chinh phục"}},
        {37, {"Tầng 38 — chinh phục", "Tầng 37 — luyện lại"}},
        {99, {"Tầng 100 — chinh phục", "Tầng 99 — luyện lại"}},
        {100, {"Tầng 100 — đáy vực"}},
    };
    // Four advancements are just enough; the end of the test drops to three to see the lock.
    hero->advancement = 4;
    for (const Case& c : cases) {
        hero->progress.abyss_best = c.best;
        show("abyss");
        EXPECT_EQ(titles(), c.titles) << c.best;
        EXPECT_TRUE(row(0).lock.empty());
    }
    // The loop's last case left the best floor at 100, which is the record this intro quotes.
    ASSERT_EQ(window->listed().intro.size(), 1u);
    EXPECT_NE(window->listed().intro[0].find("Quái mạnh gấp 10 lần"), std::string::npos);
    EXPECT_NE(window->listed().intro[0].find("Kỷ lục: tầng 100/100."), std::string::npos);

    hero->progress.abyss_best = 9;
    show("abyss");
    // Only the text before the first line break is compared. The multiplier and stones are asked
    // of AbyssDB for floor 10, so retuning those figures does not break the test.
    EXPECT_EQ(row(0).detail.substr(0, row(0).detail.find('\n')),
              engine::format("Quái cấp 90, sức mạnh x%.1f  •  %d Đá Chuyên Tinh  •  TẦNG BOSS",
                             {AbyssDB::floor_mult(10), AbyssDB::stones_for(10)}));

    hero->advancement = 3;
    show("abyss");
    // The advancement lock holds for the whole tab, so the rows are all checked, not just the
    // first.
    for (size_t i = 0; i < window->listed().rows.size(); ++i) {
        EXPECT_EQ(window->enter_button(static_cast<int>(i))->text(), "Cần chuyển chức 4 lần");
        EXPECT_TRUE(window->enter_button(static_cast<int>(i))->is_disabled());
    }
}

TEST_F(ChallengeWindowTest, TrialOffersTheNextFloorAndTheNextAdvancementsFloor) {
    // A best of 9 offers floor 10, which is also the floor the second advancement asks for, so
    // both lines of the detail name 10.
    hero->progress.trial_best = 9;
    hero->advancement = 1;
    show("trial");
    EXPECT_EQ(titles(), std::vector<std::string>{"Tháp Thí Luyện — Tầng 10"});
    EXPECT_EQ(row(0).detail,
              "Kỷ lục: tầng 9  •  Tầng 10: quái cấp 20, 90 giây  •  Có BOSS\n"
              "Chuyển chức tiếp theo cần vượt tầng 10.");
    hero->advancement = 10;
    show("trial");
    EXPECT_EQ(row(0).detail.find("Chuyển chức"), std::string::npos) << "no advancement is left";
}

TEST_F(ChallengeWindowTest, ArenaOffersTheRankAboveAndTheChampionRankOne) {
    struct Case {
        int rank;
        int offered;
        std::string status;
        bool climbs;
    };
    // The offer is one rank above the hero's own: 12 gives 11. An unranked hero starts at 30, and
    // the champion at 1 has nobody above and is offered rank 1 again, without the promise of a
    // climb.
    const Case cases[] = {
        {ProgressRecord::UNRANKED, 30, "Chưa có hạng", true},
        {12, 11, "Hạng 12 / 30", true},
        {1, 1, "Hạng 1 / 30", false},
    };
    hero->progress.honor = 7;
    for (const Case& c : cases) {
        hero->progress.arena_rank = c.rank;
        show("arena");
        ASSERT_EQ(window->listed().rows.size(), 1u);
        const DuelistRecord o = ArenaDB::opponent(c.offered);
        EXPECT_EQ(row(0).title, engine::format("Khiêu chiến %s (hạng %d)", {o.name, c.offered}));
        EXPECT_EQ(window->listed().intro[0], c.status + "   •   Điểm Danh Dự: 7");
        // The reward is the detail's second line, so everything up to the first line break is cut
        // off.
        const std::string win = row(0).detail.substr(row(0).detail.find('\n') + 1);
        EXPECT_EQ(win, engine::format("Thắng: +%d Điểm Danh Dự%s",
                                      {ArenaDB::honor_for(c.offered),
                                       c.climbs ? engine::format(" và lên hạng %d", {c.offered}) : ""}));
        EXPECT_EQ(window->listed().intro.size(), c.rank == 1 ? 2u : 1u) << "the champion's note";
    }
    // One level short of the 5 the arena asks for.
    hero->level = 4;
    show("arena");
    EXPECT_EQ(window->enter_button(0)->text(), "Cần cấp 5");
}

TEST_F(ChallengeWindowTest, HonorShopTakesHonorAndGivesEachOffer) {
    show("arena");
    for (int i = 0; i < 6; ++i) EXPECT_TRUE(window->shop_button(i)->is_disabled()) << "no honor yet";
    hero->progress.honor = 30;
    show("arena");
    EXPECT_EQ(window->shop_button(0)->text(), "10 Đá Cường Hóa — 30");
    EXPECT_FALSE(window->shop_button(0)->is_disabled()) << "exactly the price is enough";
    EXPECT_TRUE(window->shop_button(1)->is_disabled());
    // Read before the purchase, so the check is on the gain and not on what a new hero happens to
    // carry.
    const int64_t stones = hero->materials.enhance_stone;
    press(window->shop_button(0));
    EXPECT_EQ(hero->materials.enhance_stone, stones + 10);
    EXPECT_EQ(hero->progress.honor, 0);
    EXPECT_EQ(messages.back(), "Đổi Danh Dự: 10 Đá Cường Hóa");
    EXPECT_EQ(sounds_played().back(), "coin");
    EXPECT_TRUE(window->shop_button(0)->is_disabled()) << "the shop was rebuilt";
    // Called directly, since the disabled button would stop a click: the purchase has to check the
    // price by itself.
    EXPECT_FALSE(window->buy_honor(0)) << "short honor buys nothing";

    // The other five offers cost 490 together, so 1000 pays for them all in a row and leaves 510.
    hero->progress.honor = 1000;
    const int64_t eggs = hero->companions->eggs;
    const int64_t soul = hero->companions->soul_stones;
    const int64_t points = hero->skill_points;
    for (int i = 1; i < 6; ++i) EXPECT_TRUE(window->buy_honor(i));
    EXPECT_EQ(hero->progress.honor, 1000 - 60 - 180 - 50 - 120 - 80);
    EXPECT_EQ(hero->companions->eggs, eggs + 1);
    EXPECT_EQ(hero->companions->soul_stones, soul + 20);
    EXPECT_EQ(hero->skill_points, points + 1);
    int64_t tier3 = 0;
    int64_t tier4 = 0;
    // The offers are told apart only by the tier at the end of the gem's id, so the test holds
    // whichever kind of gem is given.
    for (const auto& [id, n] : hero->materials.gems) {
        if (id.ends_with("_3")) tier3 += n;
        if (id.ends_with("_4")) tier4 += n;
    }
    EXPECT_EQ(tier3, 1);
    EXPECT_EQ(tier4, 1);
}

TEST_F(ChallengeWindowTest, EnteringHidesTheWindowAndAsksForTheRowsRun) {
    // Three stages cleared make the first row stage 4, the number the run must carry.
    hero->progress.stages = {3, 0, 0};
    show("stage");
    press(window->enter_button(0));
    EXPECT_FALSE(window->is_visible());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, "stage");
    EXPECT_EQ(runs[0].id_text, "normal");
    EXPECT_EQ(runs[0].id_number, 4);

    show("dungeon");
    hero->level = 40;  // levelled since the list was built
    // enter() returns an empty text when the run is asked for, and otherwise the reason for
    // refusing.
    EXPECT_EQ(window->enter(0), "");
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[1].id_text, "dungeon_normal");
    EXPECT_EQ(runs[1].waves[0].level, 40) << "built with the hero's current level";

    // Back at 30, the third dungeon is locked again; enter() refuses it even though no button is
    // involved.
    hero->level = 30;
    show("dungeon");
    EXPECT_EQ(window->enter(2), "Cần cấp 60");
    // An index past the three rows is answered with a message, not with an access beyond the list.
    EXPECT_EQ(window->enter(7), "Không có thử thách này.");
    EXPECT_TRUE(window->is_visible()) << "a refused entry keeps the window";
    EXPECT_EQ(runs.size(), 2u);
}

TEST_F(ChallengeWindowTest, RiftModifiersStayUntilRerolledOrEntered) {
    // No modifiers exist until the rift tab is first shown; showing it draws the pair.
    EXPECT_TRUE(window->rift_mods().empty());
    show("rift");
    // A copy, so it can be compared with the window's list after closing, reopening and a refused
    // reroll.
    const std::vector<std::string> mods = window->rift_mods();
    ASSERT_EQ(mods.size(), 2u);
    EXPECT_NE(mods[0], mods[1]);
    EXPECT_NE(row(0).detail.find(std::string(RiftDB::mod(mods[0])->name)), std::string::npos);
    EXPECT_EQ(row(0).title, "Bí Cảnh bậc 1");
    window->set_visible(false);
    show("rift");
    EXPECT_EQ(window->rift_mods(), mods) << "closing keeps them";

    // A reroll costs 200. With 150 the button still takes the click, but only a message follows:
    // gold and modifiers stay as they were.
    hero->gold = 150;
    press(window->reroll_button());
    EXPECT_EQ(messages.back(), "Không đủ vàng.");
    EXPECT_EQ(hero->gold, 150);
    EXPECT_EQ(window->rift_mods(), mods);

    // Exactly the price is enough and leaves 0. The new pair is only counted, not required to
    // differ from the old one.
    hero->gold = 200;
    press(window->reroll_button());
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(window->rift_mods().size(), 2u);

    // Copied before the click, because entering empties the window's own list.
    const std::vector<std::string> kept = window->rift_mods();
    press(window->enter_button(0));
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].kind, "rift");
    EXPECT_EQ(runs[0].mods, kept) << "the run carries the modifiers shown";
    EXPECT_TRUE(window->rift_mods().empty()) << "dropped on entering";
    show("rift");
    EXPECT_EQ(window->rift_mods().size(), 2u) << "a new pair for the next entry";
}

TEST_F(ChallengeWindowTest, RiftLocksBelowLevelTwentyButStillRerolls) {
    // One level short of 20, with gold for two rerolls.
    hero->level = 19;
    hero->gold = 500;
    show("rift");
    EXPECT_EQ(window->enter_button(0)->text(), "Cần cấp 20");
    EXPECT_TRUE(window->enter_button(0)->is_disabled());
    // The click lands on a disabled button, so no run may be asked for.
    press(window->enter_button(0));
    EXPECT_TRUE(runs.empty());
    EXPECT_FALSE(window->reroll_button()->is_disabled());
    // The level lock covers entering only; the reroll goes through and takes 200 of the 500.
    press(window->reroll_button());
    EXPECT_EQ(hero->gold, 300);
}

}  // namespace
}  // namespace lomavia
