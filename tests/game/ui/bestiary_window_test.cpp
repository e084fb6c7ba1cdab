// The bestiary: one card per species, lowest level first, silhouettes for
// species not yet met, where each lives, kills against the mastery target
// (a boss needs 5), and the header's counts of species met and mastered.
#include "game/ui/bestiary_window.hpp"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/style_box_flat.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/actors/hero_progression.hpp"
#include "game/data/enemy_types.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Checks the bestiary's cards and header against kill counts given to a fake hero. Kills are
// either written into the hero's statistics or counted one by one through his progression, and
// open() is called afterwards to show them. Cards are looked up by species id, and the expected
// header is built from the numbers met and mastered. Posted messages are kept to check the mastery
// notice.
class BestiaryWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        hero = add_player();
        hero->recalc_stats(true);
        auto w = std::make_unique<BestiaryWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        game->message_posted.connect([this](const std::string& t) { messages.push_back(t); });
        step();
    }
    void open() {
        window->open();
        step();
    }
    // Searches by id because the cards are sorted by level, not in an order the tests could index.
    const BestiaryWindow::Card& card(std::string_view id) {
        for (const BestiaryWindow::Card& c : window->cards())
            if (c.type_id == id) return c;
        ADD_FAILURE() << "no card for " << id;
        return window->cards().front();
    }
    // The doubled percent signs print as single ones. The total of 36 is written out, so it must
    // agree with the table of species.
    static std::string header(int seen, int mastered) {
        return engine::format(
            "Đã gặp %d/36 loài  •  Thông thạo %d (mỗi loài: +0,3%% Tấn công, +0,3%% HP tối đa)  •  Thông "
            "thạo "
            "= hạ 100 con (boss: 5)",
            {seen, mastered});
    }

    test::FakePlayer* hero = nullptr;
    BestiaryWindow* window = nullptr;
    std::vector<std::string> messages;
};

TEST_F(BestiaryWindowTest, WhereEachSpeciesLivesAndHowManyKillsMasterIt) {
    struct Case {
        const char* id;
        const char* habitat;
        int64_t target;
    };
    // The duelists need 5 kills like a boss, although their ids do not say boss. The null habitat
    // of boss_wolf means that its place is not checked.
    const Case cases[] = {{"slime", "Đồng Cỏ Gió", 100},
                          {"duelist_warrior", "Đấu Trường", 5},
                          {"duelist_mage", "Đấu Trường", 5},
                          {"treasure_racoon", "Phó bản / sự kiện", 100},
                          {"boss_wolf", nullptr, 5}};
    for (const Case& c : cases) {
        if (c.habitat) {
            EXPECT_EQ(BestiaryWindow::habitat(c.id), c.habitat) << c.id;
        }
        EXPECT_EQ(BestiaryWindow::mastery_target(c.id), c.target) << c.id;
    }
    // An unknown id gets the ordinary target, not the one for bosses.
    EXPECT_EQ(BestiaryWindow::mastery_target("no_such_enemy"), 100);
}

TEST_F(BestiaryWindowTest, AFreshHeroSeesThirtySixSilhouettesInLevelOrder) {
    open();
    EXPECT_EQ(window->header()->text(), header(0, 0));
    ASSERT_EQ(window->cards().size(), 36u);
    int previous_level = 0;
    for (const BestiaryWindow::Card& c : window->cards()) {
        const int level = EnemyTypes::get_data(c.type_id).level;
        // Equal levels may follow each other; only a drop is an error.
        EXPECT_GE(level, previous_level) << c.type_id;
        previous_level = level;
        EXPECT_EQ(c.title->text(), "???");
        EXPECT_EQ(c.title->font_color(), UIStyle::MUTED);
        // An unmet species has a single line with its habitat, so its stats stay hidden.
        ASSERT_EQ(c.lines.size(), 1u);
        EXPECT_EQ(c.lines[0]->text(), "Chưa gặp. Nơi ở: " + BestiaryWindow::habitat(c.type_id));
        EXPECT_EQ(c.panel->style()->border_color(), BestiaryWindow::PLAIN_BORDER);
        // Species without a sheet have no icon, boss_dragon among them, so the pointer is tested
        // first.
        if (c.icon) {
            EXPECT_EQ(c.icon->self_modulate, BestiaryWindow::SILHOUETTE) << c.type_id;
        }
    }
    ASSERT_NE(card("slime").icon, nullptr);
    EXPECT_EQ(card("slime").icon->get_custom_minimum_size(), engine::Vector2(48.0f, 48.0f));
    EXPECT_EQ(card("boss_dragon").icon, nullptr) << "a species without a sheet shows no picture";
}

TEST_F(BestiaryWindowTest, MetSpeciesShowTheirStatsKillsAndMastery) {
    hero->progress.stats.by_type = {
        {"slime", 150}, {"boss_wolf", 5}, {"fire_lizard", 3}, {"ghost_of_old", 900}};
    open();
    // Slime, boss_wolf and fire_lizard are met. Slime with 150 of 100 and the boss with 5 of 5 are
    // mastered, the lizard with 3 of 100 is not. The unknown ghost is ignored despite its 900
    // kills.
    EXPECT_EQ(window->header()->text(), header(3, 2)) << "only species of the table count";

    const EnemyTypeRecord slime = EnemyTypes::get_data("slime");
    const BestiaryWindow::Card& s = card("slime");
    EXPECT_EQ(s.title->text(), engine::format("%s  Lv%d", {slime.name, slime.level}));
    EXPECT_EQ(s.title->font_color(), UIStyle::TEXT);
    ASSERT_EQ(s.lines.size(), 2u);
    // The stats are cast to whole numbers, as the card shows no decimals.
    EXPECT_EQ(s.lines[0]->text(),
              engine::format("HP %d  •  ATK %d  •  DEF %d",
                             {static_cast<int64_t>(slime.hp), static_cast<int64_t>(slime.atk),
                              static_cast<int64_t>(slime.def)}));
    EXPECT_EQ(s.lines[1]->text(), "Nơi ở: Đồng Cỏ Gió  •  Đã hạ: 150/100  ✔ Thông thạo")
        << "kills past the target keep counting";
    EXPECT_EQ(s.lines[1]->font_color(), BestiaryWindow::GOLD_COLOR);
    EXPECT_EQ(s.panel->style()->border_color(), BestiaryWindow::MASTERED_BORDER);
    ASSERT_NE(s.icon, nullptr);
    // White leaves the picture's own colours unchanged.
    EXPECT_EQ(s.icon->self_modulate, engine::Color::white()) << "a met species is no silhouette";

    const BestiaryWindow::Card& boss = card("boss_wolf");
    EXPECT_TRUE(boss.title->text().starts_with("[BOSS] "));
    EXPECT_EQ(boss.title->font_color(), BestiaryWindow::BOSS_COLOR);
    EXPECT_TRUE(boss.lines[1]->text().ends_with("Đã hạ: 5/5  ✔ Thông thạo"));

    const BestiaryWindow::Card& lizard = card("fire_lizard");
    // The element closes the stats line for a species that has one; the slime's line above ends
    // after its defence.
    EXPECT_TRUE(lizard.lines[0]->text().ends_with("  •  hệ Hỏa")) << lizard.lines[0]->text();
    EXPECT_TRUE(lizard.lines[1]->text().ends_with("Đã hạ: 3/100"));
    EXPECT_EQ(lizard.lines[1]->font_color(), UIStyle::MUTED);
    EXPECT_EQ(lizard.panel->style()->border_color(), BestiaryWindow::PLAIN_BORDER);
}

TEST_F(BestiaryWindowTest, ABossIsMasteredOnItsFifthKillAndSaidSoOnce) {
    const std::string notice = "Sổ Tay Quái Vật: thông thạo " + EnemyTypes::get_data("boss_wolf").name +
                               "! +0,3% Tấn công và HP vĩnh viễn.";
    // Runs two kills past the target to catch a repeated notice: the count is 0 for kills 1 to 4
    // and 1 for kills 5 to 7.
    for (int kill = 1; kill <= 7; ++kill) {
        // Goes through the progression instead of writing the statistics, since the notice is
        // posted when a kill is counted.
        hero->progression().count_kill("boss_wolf");
        EXPECT_EQ(std::count(messages.begin(), messages.end(), notice), kill >= 5 ? 1 : 0) << "kill " << kill;
    }
    EXPECT_EQ(hero->bestiary_mastered(), 1);
    open();
    EXPECT_EQ(window->header()->text(), header(1, 1));
    // Kills go on counting after mastery, so the card shows 7 of 5.
    EXPECT_TRUE(card("boss_wolf").lines[1]->text().ends_with("Đã hạ: 7/5  ✔ Thông thạo"));
}

}  // namespace
}  // namespace lomavia
