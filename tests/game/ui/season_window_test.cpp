// The season window: the track read from the hero's season points, tiers
// claimed once each for their reward, and the next season started by the
// last claim, whichever tier it is.
#include "game/ui/season_window.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/progress_bar.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/style_box_flat.hpp"
#include "game/data/season_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

class SeasonWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // These are the two claim sounds, "coin" for an ordinary tier and "powerup" for a fifth
        // one, so a test can tell by name which was played.
        for (const char* name : {"coin", "powerup"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav", {.seconds = 0.1}));
        hero = add_player();
        hero->recalc_stats(true);
        // The hero is set before the window joins the tree. The layer then owns the window, and
        // the fixture keeps a plain pointer to it.
        auto w = std::make_unique<SeasonWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        // Messages and rewards are kept in separate lists, so a test can check one without the
        // other; a reward's colour is dropped.
        game->message_posted.connect([this](const std::string& t) { messages.push_back(t); });
        game->reward_posted.connect([this](const std::string& t, engine::Color) { rewards.push_back(t); });
        step();
    }
    // The points are set first so that the window opens on them. The result of sounds_played() is
    // thrown away to keep sounds of the opening out of later checks.
    void open(int64_t xp) {
        hero->season().xp = xp;
        window->open();
        step();
        sounds_played();
    }
    // Every tier but `left` claimed.
    void claim_all_but(int left) {
        // Writes to the record directly, so no reward is given and no season ends. The list must
        // be empty beforehand, as entries are appended without a look for duplicates; with 7 left
        // out it ends up holding 29 tiers.
        for (int t = 1; t <= SeasonDB::TIERS; ++t)
            if (t != left) hero->season().claimed.push_back(t);
    }

    test::FakePlayer* hero = nullptr;
    SeasonWindow* window = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> rewards;
};

TEST_F(SeasonWindowTest, ShowsTheTrackWithReachedTiersClaimable) {
    EXPECT_FALSE(window->is_visible()) << "made hidden";
    // Thirty tiers over 3000 points make 100 points a tier, so 250 points reach tier 2 and lie
    // halfway to tier 3.
    open(250);
    EXPECT_EQ(window->heading()->text(), "Hành Trình Mùa 1");
    // Only the text before the "Kiếm" part is compared. If that part were absent, find() would
    // return npos and substr() would keep the whole text.
    EXPECT_EQ(window->summary()->text().substr(0, window->summary()->text().find("  •  Kiếm")),
              "Bậc 2/30  •  250 điểm");
    EXPECT_DOUBLE_EQ(window->bar()->value(), 250.0);
    EXPECT_DOUBLE_EQ(window->bar()->max(), 3000.0);
    struct Case {
        int tier;
        bool reached;
        engine::Color border;
    };
    // Progress and border are independent: tiers 1 and 2 stay grey though reached, 5 and 30 are
    // gold though locked. Progress alone decides the background, the text colour and whether the
    // button works.
    const Case cases[] = {{1, true, SeasonWindow::GREY_BORDER},
                          {2, true, SeasonWindow::GREY_BORDER},
                          {3, false, SeasonWindow::GREY_BORDER},
                          {5, false, SeasonWindow::GOLD_BORDER},
                          {30, false, SeasonWindow::GOLD_BORDER}};
    for (const Case& c : cases) {
        EXPECT_EQ(window->cell_text(c.tier)->text(),
                  engine::format("Bậc %d\n%s", {c.tier, SeasonDB::describe(SeasonDB::reward(c.tier))}));
        EXPECT_EQ(window->cell_text(c.tier)->font_color(), c.reached ? SeasonWindow::WHITE : UIStyle::MUTED);
        EXPECT_EQ(window->cell(c.tier)->style()->bg_color(),
                  c.reached ? SeasonWindow::REACHED_BG : SeasonWindow::LOCKED_BG);
        EXPECT_EQ(window->cell(c.tier)->style()->border_color(), c.border);
        EXPECT_EQ(window->claim_button(c.tier)->text(), "Nhận");
        EXPECT_EQ(window->claim_button(c.tier)->is_disabled(), !c.reached) << c.tier;
    }
    // A tier past the last one yields null rather than the nearest cell.
    EXPECT_EQ(window->cell(31), nullptr);
    EXPECT_EQ(window->cell_text(1)->mouse_filter, engine::MouseFilter::ignore)
        << "the grid lets the pointer by";
}

TEST_F(SeasonWindowTest, ClaimingGivesTheRewardOnceAndMarksTheTier) {
    // 500 points reach exactly tier 5, which gives one ordinary tier and one fifth tier to claim,
    // with tier 6 just out of reach.
    open(500);
    const int64_t gold = hero->gold;
    // The first claim goes through a real click to cover the button's wiring; the later ones call
    // claim() directly for its return value.
    click(centre(*window->claim_button(1)));
    EXPECT_EQ(hero->gold, gold + 500);
    EXPECT_EQ(hero->season().claimed, std::vector<int64_t>{1});
    EXPECT_EQ(rewards.back(), "Hành Trình Mùa bậc 1: 500 vàng");
    EXPECT_EQ(sounds_played().back(), "coin");
    EXPECT_EQ(window->claim_button(1)->text(), "✔");
    EXPECT_TRUE(window->claim_button(1)->is_disabled());
    EXPECT_FALSE(window->claim(1)) << "a tier is claimed once";
    EXPECT_EQ(hero->gold, gold + 500);

    const int64_t eggs = hero->companions->eggs;
    EXPECT_TRUE(window->claim(5));
    EXPECT_EQ(hero->companions->eggs, eggs + 1);
    EXPECT_EQ(sounds_played().back(), "powerup") << "every fifth tier";
    EXPECT_FALSE(window->claim(6)) << "not reached yet";
    // Tiers can be claimed with gaps, here 1 and 5 while 2 to 4 wait. The refused claims added
    // neither an entry nor a reward.
    EXPECT_EQ(hero->season().claimed, (std::vector<int64_t>{1, 5}));
    EXPECT_EQ(rewards.size(), 2u);
}

TEST_F(SeasonWindowTest, TheLastClaimStartsTheNextSeasonWhicheverTierItIs) {
    struct Case {
        int last;
    };
    // Tier 30 is the natural last claim; tier 7 shows that the season turns on the full list and
    // not on the top tier.
    for (const Case c : {Case{30}, Case{7}}) {
        // Each pass starts again from season 3, since the pass before has left the record at
        // season 4.
        hero->season() = SeasonRecord{.num = 3, .xp = 0, .claimed = {}};
        claim_all_but(c.last);
        open(SeasonDB::MAX_XP);
        messages.clear();
        EXPECT_TRUE(window->claim(c.last));
        EXPECT_EQ(hero->season(), (SeasonRecord{.num = 4, .xp = 0, .claimed = {}})) << c.last;
        EXPECT_EQ(messages, std::vector<std::string>{"Hành Trình Mùa 4 bắt đầu!"});
        EXPECT_EQ(window->heading()->text(), "Hành Trình Mùa 4") << "shown at once";
        // With the points back at 0 no tier is reached, so each button has lost its tick but stays
        // disabled.
        for (int t = 1; t <= SeasonDB::TIERS; ++t) {
            EXPECT_EQ(window->claim_button(t)->text(), "Nhận");
            EXPECT_TRUE(window->claim_button(t)->is_disabled());
        }
    }
}

TEST_F(SeasonWindowTest, TierThirtyKeepsTheSeasonWhileLowerTiersWaitAndAddsTheMountOnce) {
    open(SeasonDB::MAX_XP);
    const int64_t stones = hero->materials.enhance_stone;
    // Tier 30 is claimed alone here, so the list holds 1 of 30 entries and the season must not
    // turn.
    EXPECT_TRUE(window->claim(30));
    EXPECT_EQ(hero->season().num, 1) << "tiers 1 to 29 are still open";
    EXPECT_EQ(hero->mounts, std::vector<std::string>{"lion_red"});
    EXPECT_EQ(hero->mount_id, "lion_red") << "ridden when none was chosen";
    EXPECT_EQ(hero->materials.enhance_stone, stones + 50);

    // A new season lets tier 30 be claimed again while the hero still owns the mount. Clearing
    // mount_id makes a wrongly repeated choice visible.
    hero->season() = SeasonRecord{.num = 2, .xp = SeasonDB::MAX_XP, .claimed = {}};
    hero->mount_id = "";
    // The record was replaced while the window is open, so it has to be read again.
    window->refresh();
    EXPECT_TRUE(window->claim(30));
    EXPECT_EQ(hero->mounts, std::vector<std::string>{"lion_red"}) << "owned already";
    EXPECT_EQ(hero->mount_id, "") << "an owned mount is not chosen again";
    // Two claims of 50 stones each, counted from the amount before the first.
    EXPECT_EQ(hero->materials.enhance_stone, stones + 100) << "the rest is given in any case";
}

TEST_F(SeasonWindowTest, TheTierBoxScrollsByWheelUnderAHudThatLetsThePointerThrough) {
    UIStyle::ignore_mouse(*window);  // what the HUD does to the windows that do not take the pointer
    open(0);
    ASSERT_TRUE(window->tier_box()->can_scroll_vertically()) << "thirty tiers do not fit";
    // The pointer is over a cell's text, not the box itself, so the wheel has to get past the cell
    // to scroll.
    const engine::Vector2 p = centre(*window->cell_text(2));
    // One wheel notch is a press followed by a release.
    tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::wheel_down, true, p.x, p.y));
    tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::wheel_down, false, p.x, p.y));
    step();
    EXPECT_GT(window->tier_box()->scroll_vertical(), 0);
}

}  // namespace
}  // namespace lomavia
