// The rank window: the hero's server and place on each board, the tabs, the
// offline status line, the daily claim by rank, the name row of an unnamed
// signed-in hero with its rules, and following the leaderboard client.
#include "game/ui/rank_window.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/scroll_container.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/online_rank.hpp"
#include "game/data/hero_ledger.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Checks the rank window alone on a UI layer, with a hero and the leaderboard client but with
// online ranking not enabled in the game under test. The hero's record holds a server as a seed
// and a start day; the window ranks the hero among that server's rivals and pays a daily reward by
// place. Tests set the hero, server and board first, since open() builds the content from them,
// and then read labels, rows, posted rewards and the save file. The constant puts a prepared
// server's start 20 days back.
constexpr int64_t SERVER_AGE_DAYS = 20;

class RankWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/powerup.wav", {.seconds = 0.1}));
        hero = add_player("Lan");
        hero->set_class("warrior");
        hero->recalc_stats(true);
        auto made = std::make_unique<RankWindow>();
        made->player = hero;
        made->set_visible(false);
        window = layer->add_child(std::move(made));
        game->reward_posted.connect(
            [this](const std::string& text, engine::Color) { rewards.push_back(text); });
        step();
    }
    // Has to run before open(): a hero without a server is given a new one on the first opening,
    // starting at day 1.
    void open_server(int64_t seed) {
        hero->progress.rank = RankServerRecord{.seed = seed, .epoch = RankDB::day_number() - SERVER_AGE_DAYS};
    }
    void open() {
        window->open();
        step();
        // Drops the sounds of opening, so a later check sees just those of its own action.
        sounds_played();
    }
    // A server on which the hero's level puts it in second place.
    void second_on_level_board() {
        // The rivals' levels come with the seed, so a fitting server is searched for. The hero
        // takes the second rival's level, for example 38 behind a best of 40, and the window must
        // then really show place 2, since a tie could be settled either way. Seeds whose two best
        // rivals are equal are skipped, because the hero would tie with both.
        for (int64_t seed = 1; seed < 200; ++seed) {
            open_server(seed);
            hero->level = 1;
            std::vector<int64_t> bots;
            for (const RankRow& row : RankDB::standings(hero->ledger(), "level"))
                if (!row.is_player) bots.push_back(row.value);
            if (bots[0] == bots[1]) continue;
            hero->level = static_cast<int>(bots[1]);
            window->board = "level";
            open();
            if (window->hero_rank() == 2) return;
        }
        FAIL() << "no server puts the hero second";
    }
    std::string status() { return window->status_label()->text(); }

    test::FakePlayer* hero = nullptr;
    RankWindow* window = nullptr;
    std::vector<std::string> rewards;
};

TEST_F(RankWindowTest, FirstOpeningOpensTheHerosServerAndRanksItAmongSixtyRivals) {
    open();
    ASSERT_TRUE(hero->progress.rank.has_value());
    EXPECT_EQ(window->header()->text(), "Bảng Xếp Hạng — Máy chủ ngày 1");
    ASSERT_EQ(window->list_rows().size(), 61u);
    EXPECT_EQ(window->row_lines().size(), 61u);
    const RankRow& mine = window->list_rows()[static_cast<size_t>(window->hero_rank() - 1)];
    EXPECT_TRUE(mine.is_player);
    EXPECT_EQ(mine.name, "Lan");
    for (size_t i = 1; i < window->list_rows().size(); ++i)
        EXPECT_GE(window->list_rows()[i - 1].value, window->list_rows()[i].value) << "best first";
    const std::string own = RankDB::format_value("power", mine.value);
    EXPECT_TRUE(window->summary()->text().starts_with(
        "Hạng của bạn: #" + std::to_string(window->hero_rank()) + "  •  " + own + "  •  Bot tự cày cấp"));
    EXPECT_TRUE(window->tab("power")->is_pressed());
    EXPECT_FALSE(window->tab("level")->is_pressed());
    EXPECT_EQ(window->tier_lines().size(), 5u);
    EXPECT_LE(window->news_lines().size(), RankWindow::NEWS_SHOWN);
    EXPECT_EQ(window->name_field(), nullptr) << "a guest is asked to log in before any name";
}

// A server that started 20 days ago is in its 21st day; one opened today shows 1, as in the test
// above.
TEST_F(RankWindowTest, HeaderCountsTheServersDaysFromOne) {
    open_server(42);
    open();
    EXPECT_EQ(window->header()->text(), "Bảng Xếp Hạng — Máy chủ ngày 21");
}

TEST_F(RankWindowTest, StatusLineTellsWhyNoScoreGoesOnline) {
    struct Case {
        const char* what;
        bool admin;
        bool tampered;
        bool logged_in;
        const char* text;
    };
    const Case cases[] = {
        {"guest", false, false, false, "Đăng nhập tài khoản (màn hình chính) để lên bảng xếp hạng online."},
        {"admin", true, false, true, "Nhân vật admin không lên bảng xếp hạng online."},
        {"tampered", false, true, true, "File lưu đã bị chỉnh sửa — nhân vật này không thể gửi điểm online."},
        {"ready", false, false, true, "Bảng xếp hạng online chưa được bật trong bản này."},
    };
    // The flags are set afresh for each case, so one reason does not hide the next. The last case
    // has no obstacle on the hero's side and so reaches the message that online ranking is not
    // enabled. None of them shows the name row, because Lan is a valid name.
    for (const Case& c : cases) {
        hero->is_admin = c.admin;
        hero->save_tampered = c.tampered;
        account->log_in(c.logged_in ? std::string(64, 'a') : "", c.logged_in ? "ab12" : "");
        open();
        EXPECT_EQ(status(), std::string("Online: ") + c.text) << c.what;
        EXPECT_EQ(window->name_field(), nullptr) << c.what;
    }
}

TEST_F(RankWindowTest, TabsSwitchTheBoardAndTheChoiceOutlivesClosing) {
    open_server(7);
    open();
    click(centre(*window->tab("level")));
    step();
    EXPECT_EQ(window->board, "level");
    EXPECT_TRUE(window->tab("level")->is_pressed());
    EXPECT_FALSE(window->tab("power")->is_pressed());
    for (const RankRow& row : window->list_rows())
        if (row.is_player) {
            EXPECT_EQ(row.value, hero->level);
        }
    EXPECT_NE(window->tier_lines().front()->text().find("Top 1"), std::string::npos);
    // Hiding keeps the window object and its board field, from which the next opening marks the
    // tab.
    window->set_visible(false);
    open();
    EXPECT_EQ(window->board, "level");
    EXPECT_TRUE(window->tab("level")->is_pressed());
}

TEST_F(RankWindowTest, SecondPlaceClaimsTheTopTwoToThreeRewardOncePerDay) {
    second_on_level_board();
    EXPECT_EQ(window->claim_button()->text(), "Nhận quà hạng #2");
    const RankTier& tier = RankDB::REWARD_TIERS[1];
    EXPECT_TRUE(window->tier_lines()[1]->text().starts_with("Top 2-3: "));
    EXPECT_EQ(window->tier_lines()[1]->font_color(), RankWindow::TIER_HELD);
    EXPECT_EQ(window->tier_lines()[0]->font_color(), UIStyle::MUTED);
    const int64_t gold = hero->gold;

    click(centre(*window->claim_button()));
    step();
    EXPECT_EQ(rewards, std::vector<std::string>{"Quà Cấp Độ hạng #2: " + RankDB::describe(tier.reward)});
    EXPECT_EQ(sounds_played(), (std::vector<std::string>{"ui_accept", "powerup"}));
    EXPECT_EQ(hero->gold, gold + tier.reward.gold);
    EXPECT_TRUE(std::filesystem::exists(file("save_1.json"))) << "the claim is saved at once";
    EXPECT_EQ(window->claim_button()->text(), "Đã nhận hôm nay");
    EXPECT_TRUE(window->claim_button()->is_disabled());

    // Called directly because the button is disabled by now: claim() must hold the once-a-day rule
    // by itself and pay nothing.
    EXPECT_FALSE(window->claim()) << "a second claim the same day";
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_EQ(window->board, "level");
    EXPECT_EQ(window->claim_button()->text(), "Đã nhận hôm nay") << "other boards claim on their own";

    click(centre(*window->tab("power")));
    step();
    EXPECT_FALSE(window->claim_button()->is_disabled()) << "each board is claimed on its own";

    // 86400 s is one whole day, so the day number moves on whatever the starting hour. The tab
    // click then refreshes the button for the new day.
    clock.advance(86400.0);
    click(centre(*window->tab("level")));
    step();
    EXPECT_FALSE(window->claim_button()->is_disabled()) << "a new day";
}

TEST_F(RankWindowTest, SignedInHeroWithAReservedNameIsAskedForANewOne) {
    account->log_in(std::string(64, 'a'), "ab12");
    hero->hero_name = "gm";
    open();
    ASSERT_NE(window->name_field(), nullptr);
    EXPECT_EQ(status(), "Online: Đặt tên nhân vật để lên bảng xếp hạng online.");

    window->name_field()->insert_text("GM");
    click(centre(*window->name_button()));
    EXPECT_EQ(status(), RankWindow::NAME_REFUSED);
    EXPECT_EQ(hero->hero_name, "gm");

    window->name_field()->set_text("");
    // 17 letters, A to Q, are inserted, and the Q is dropped.
    window->name_field()->insert_text("ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(window->name_field()->text(), "ABCDEFGHIJKLMNOP") << "the field holds 16";

    // Spaces at both ends are cut before the check and the save, leaving two letters, the shortest
    // length accepted.
    window->name_field()->set_text("  Tú ");
    click(centre(*window->name_button()));
    step();
    EXPECT_EQ(hero->hero_name, "Tú");
    EXPECT_TRUE(std::filesystem::exists(file("save_1.json")));
    EXPECT_EQ(window->name_field(), nullptr) << "the row goes once the name is valid";
    EXPECT_EQ(status(), "Online: Bảng xếp hạng online chưa được bật trong bản này.") << "submitted again";
}

// Length is 2 to 16 characters after trimming, inner spaces included: Nguyễn Thị Ánh Tú makes 6 +
// 1 + 3 + 1 + 3 + 1 + 2 = 17 and is refused, while one letter less is accepted. Counting bytes
// would refuse that too, as accented letters take more than one in UTF-8. The padded B is one
// letter after trimming and fails.
TEST_F(RankWindowTest, NamesAreCountedInLettersAndReservedNamesRefused) {
    open();
    struct Case {
        std::string text;
        bool saved;
    };
    const Case cases[] = {
        {"", false},
        {"A", false},
        {"   B   ", false},
        {std::string(17, 'x'), false},
        {"Admin", false},
        {" system ", false},
        {"Bé", true},
        {"Nguyễn Thị Ánh Tú", false},  // 17 letters
        {"Nguyễn Thị Ánh T", true},    // 16 letters, many more bytes
    };
    for (const Case& c : cases) {
        // Restored each round, because an accepted name stays on the hero and would spoil the
        // check of a later refusal.
        hero->hero_name = "Lan";
        EXPECT_EQ(window->save_name(c.text), c.saved) << c.text;
        if (!c.saved) {
            EXPECT_EQ(hero->hero_name, "Lan") << c.text;
        }
    }
}

TEST_F(RankWindowTest, FollowsTheClientsStatusAndTheShownBoardsUpdates) {
    open_server(3);
    open();
    hero->is_admin = true;
    game->online()->submit(*hero);
    EXPECT_EQ(status(), "Online: Nhân vật admin không lên bảng xếp hạng online.");

    // A rebuild makes new labels, so comparing pointers shows whether one took place; the old
    // pointer is compared, not read, after that.
    engine::Label* before = window->summary();
    game->online()->board_updated.emit("level");
    EXPECT_EQ(window->summary(), before) << "another board's answer changes nothing";
    game->online()->board_updated.emit("power");
    EXPECT_NE(window->summary(), before) << "the shown board's answer rebuilds";

    window->set_visible(false);
    // Taken again, since the rebuild above replaced the label.
    before = window->summary();
    game->online()->board_updated.emit("power");
    EXPECT_EQ(window->summary(), before) << "hidden: nothing";
}

TEST_F(RankWindowTest, ListScrollsToTheHerosRow) {
    open_server(11);
    // At level 1 the hero falls far down the list. The check for a place beyond 20 is there so
    // that the list really has to scroll to show the row.
    hero->level = 1;
    window->board = "level";
    open();
    step();
    ASSERT_GT(window->hero_rank(), 20);
    const engine::Rect2 box = window->list()->get_global_rect();
    const engine::Rect2 line =
        window->row_lines()[static_cast<size_t>(window->hero_rank() - 1)]->get_global_rect();
    EXPECT_GT(window->list()->scroll_vertical(), 0);
    EXPECT_GE(line.position.y, box.position.y);
    EXPECT_LE(line.position.y + line.size.y, box.position.y + box.size.y);
}

}  // namespace
}  // namespace lomavia
