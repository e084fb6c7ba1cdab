// The achievement window: one row per achievement in table order with its
// capped progress and bonus, the earned ones marked, and wearing or taking
// off an earned title (with the peerless title shown when none is worn).
#include "game/ui/achievement_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/style_box_flat.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/item_db.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Drives the achievement window from a fake hero whose progress the tests write directly. The
// order is to set the progress first, then call open(), then read the rows and labels. Titles are
// changed by clicking at the centre of the window's own buttons, or by calling wear() where a
// refusal is expected. The messages the game posts are gathered in one list, so a test can check
// both the text and the silence.
class AchievementWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        hero = add_player();
        auto w = std::make_unique<AchievementWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        // Connected before the first step, so a message posted while the window settles would be
        // recorded too. The test that compares the whole list relies on nothing being posted
        // before its click.
        game->message_posted.connect([this](const std::string& t) { messages.push_back(t); });
        step();
    }
    // Also called while the window is already open: the tests change the hero's progress and call
    // this again to see rows that show the new values.
    void open() {
        window->open();
        step();
    }
    // An unknown id records a failure and gives index 0, so the caller goes on with the first row
    // instead of reading out of range, and the test still fails.
    static size_t index_of(std::string_view id) {
        for (size_t i = 0; i < AchievementDB::LIST.size(); ++i)
            if (AchievementDB::LIST[i].id == id) return i;
        ADD_FAILURE() << "no achievement " << id;
        return 0;
    }
    // Uses an index into the table as an index into the rows, which holds only while the window
    // keeps the table's order. Tests fetch the row again after a click rather than keep the
    // reference.
    const AchievementWindow::Row& row(std::string_view id) { return window->rows()[index_of(id)]; }
    // Appends the ids straight to the hero's list with no check of the target, so an achievement
    // can count as earned whatever the kill count is.
    void earn(std::initializer_list<const char*> ids) {
        for (const char* id : ids) hero->progress.achievements.emplace_back(id);
    }
    // The count and the kills are read at the moment of the call, so the progress must be set
    // beforehand. The total of 31 is written out, not taken from the table.
    std::string header_with(const std::string& title) const {
        return engine::format("Đã mở %d/31 thành tựu. Kills: %d. Danh hiệu đang dùng: %s",
                              {hero->progress.achievements.size(), hero->progress.stats.kills, title});
    }

    test::FakePlayer* hero = nullptr;
    // Not owned here: the layer took the window over in SetUp.
    AchievementWindow* window = nullptr;
    std::vector<std::string> messages;
};

TEST_F(AchievementWindowTest, AFreshHeroSeesEveryAchievementOpenAndNoTitleButton) {
    open();
    EXPECT_EQ(window->header()->text(), header_with("(không)"));
    // Fatal on a mismatch, because the loop below uses the table's index on the rows.
    ASSERT_EQ(window->rows().size(), AchievementDB::LIST.size());
    for (size_t i = 0; i < AchievementDB::LIST.size(); ++i) {
        const AchievementEntry& entry = AchievementDB::LIST[i];
        const AchievementWindow::Row& r = window->rows()[i];
        EXPECT_EQ(r.title_button, nullptr) << entry.id;
        EXPECT_EQ(r.panel->style()->bg_color(), AchievementWindow::OPEN_BG);
        EXPECT_EQ(r.name->font_color(), UIStyle::TEXT);
        // An entry without a bonus gives an empty description, which the row shows as a dash;
        // kills_1 below is such a case.
        const std::string bonus = ItemDB::describe_bonus(entry.bonus);
        EXPECT_TRUE(r.detail->text().ends_with("Thưởng vĩnh viễn: " + (bonus.empty() ? "—" : bonus)))
            << entry.id;
    }
    EXPECT_EQ(row("kills_1").detail->text(), "Hạ 1 quái vật.  (0/1)   Thưởng vĩnh viễn: —");
    EXPECT_EQ(row("kills_100").name->text(), "Thợ Săn Tập Sự   — danh hiệu 《Thợ Săn Tập Sự》");
    EXPECT_EQ(window->take_off_button(), nullptr);
}

TEST_F(AchievementWindowTest, EarnedRowsAreMarkedAndProgressNeverPassesTheTarget) {
    struct Case {
        int64_t kills;
        const char* detail_1000;
    };
    // The shown progress is the smaller of kills and target: 437 stays 437, while 2500 against
    // 1000 shows 1000.
    const Case cases[] = {{0, "(0/1000)"}, {437, "(437/1000)"}, {1000, "(1000/1000)"}, {2500, "(1000/1000)"}};
    for (const Case& c : cases) {
        hero->progress.stats.kills = c.kills;
        open();
        EXPECT_NE(row("kills_1000").detail->text().find(c.detail_1000), std::string::npos)
            << row("kills_1000").detail->text();
    }
    // The kill count is still 2500 from the last case, and header_with() reads that value at the
    // end of the test.
    earn({"kills_1", "kills_100", "kills_1000"});
    open();
    const AchievementWindow::Row& titled = row("kills_100");
    EXPECT_EQ(titled.name->text(), "✔ Thợ Săn Tập Sự   — danh hiệu 《Thợ Săn Tập Sự》");
    EXPECT_EQ(titled.name->font_color(), AchievementWindow::GOLD_COLOR);
    EXPECT_EQ(titled.panel->style()->bg_color(), AchievementWindow::EARNED_BG);
    EXPECT_EQ(titled.panel->style()->border_color(), AchievementWindow::EARNED_BORDER);
    ASSERT_NE(titled.title_button, nullptr);
    EXPECT_EQ(titled.title_button->text(), "Dùng");
    EXPECT_EQ(row("kills_1").name->text(), "✔ Bước Chân Đầu Tiên");
    EXPECT_EQ(row("kills_1").title_button, nullptr) << "earned, but it grants no title";
    EXPECT_EQ(row("kills_5000").title_button, nullptr) << "a title not earned cannot be worn";
    EXPECT_EQ(window->header()->text(), header_with("(không)"));
}

TEST_F(AchievementWindowTest, WearingATitleSwitchesTheButtonsAndTakingItOffHidesItsButton) {
    earn({"kills_100", "kills_1000"});
    open();
    click(centre(*row("kills_100").title_button));
    EXPECT_EQ(hero->progress.title_id, "kills_100");
    EXPECT_EQ(messages, std::vector<std::string>{"Đã đổi danh hiệu: 《Thợ Săn Tập Sự》"});
    EXPECT_EQ(row("kills_100").title_button->text(), "Đang dùng");
    EXPECT_TRUE(row("kills_100").title_button->is_disabled());
    EXPECT_EQ(row("kills_1000").title_button->text(), "Dùng");
    EXPECT_FALSE(row("kills_1000").title_button->is_disabled());
    EXPECT_EQ(window->header()->text(), header_with("Thợ Săn Tập Sự"));

    // The hero holds a single title_id, so wearing the second title also frees the first row's
    // button.
    click(centre(*row("kills_1000").title_button));
    EXPECT_EQ(hero->progress.title_id, "kills_1000");
    EXPECT_EQ(row("kills_100").title_button->text(), "Dùng");
    EXPECT_EQ(row("kills_1000").title_button->text(), "Đang dùng");

    // Emptied so that the check for silence below covers the taking off alone.
    messages.clear();
    ASSERT_NE(window->take_off_button(), nullptr);
    // A value far past the content, to bring the bottom of the list into view. The step comes
    // before centre() so that the button's position is read after the scroll.
    window->list_box()->set_scroll_vertical(100000);
    step();
    click(centre(*window->take_off_button()));
    EXPECT_TRUE(hero->progress.title_id.empty());
    EXPECT_TRUE(messages.empty()) << "taking a title off is silent";
    EXPECT_EQ(window->take_off_button(), nullptr);
    EXPECT_EQ(row("kills_1000").title_button->text(), "Dùng");
    EXPECT_EQ(window->header()->text(), header_with("(không)"));
}

TEST_F(AchievementWindowTest, OnlyAnEarnedTitleCanBeWorn) {
    earn({"kills_1", "kills_100"});
    hero->progress.title_id = "kills_100";
    open();
    // Four refusals: earned but without a title, titled but not earned, unknown, and empty. The
    // empty id must not act as taking off, so kills_100 stays worn.
    for (const char* id : {"kills_1", "kills_1000", "no_such_achievement", ""})
        EXPECT_FALSE(window->wear(id)) << id;
    EXPECT_EQ(hero->progress.title_id, "kills_100");
    EXPECT_TRUE(messages.empty());
}

TEST_F(AchievementWindowTest, APeerlessHeroWithoutATitleShowsThePeerlessTitleAndNoTakeOffButton) {
    hero->progress.peerless = true;
    open();
    const std::string shown = hero->display_title();
    // Without this check an empty title on both sides could let the header comparison pass.
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(window->header()->text(), header_with(shown));
    EXPECT_EQ(window->take_off_button(), nullptr) << "nothing is worn that could be taken off";
}

}  // namespace
}  // namespace lomavia
