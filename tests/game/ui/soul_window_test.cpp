// The soul window: the unawakened hint, a fresh soul's head, ladder, power
// and ten skill rows, star upgrades and their refusals, the evolution panel
// with its requirements and celebration, the top tier, choosing a skill,
// and redrawing on every change of the companions, gold or level.
#include "game/ui/soul_window.hpp"

#include <gtest/gtest.h>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "game/data/companion_db.hpp"
#include "tests/game/ui/companion_window_fixture.hpp"

namespace lomavia {
namespace {

// Turns the data tables' Rgba into the engine's Color channel by channel, so a tier colour read
// from the database can be compared directly with the colour a popup or toast received.
engine::Color to_color(Rgba c) {
    return {c.r, c.g, c.b, c.a};
}

class SoulWindowTest : public test::CompanionWindowFixture<SoulWindow> {
  protected:
    // Writes the soul straight into the companions' state, past every cost and level rule. The
    // signal goes out once, after all three fields are set, so a listening window never draws a
    // half-changed soul. Stones and the chosen skill keep their values. Tiers run from 0 (Sơ cấp)
    // to 4 (Thần cấp), stars from 1 to 10.
    void give_soul(const char* id, int star, int tier) {
        CompanionState& c = companions();
        c.soul = id;
        c.soul_star = star;
        c.soul_tier = tier;
        c.changed.emit();
    }
    // Emits the signal directly, so the press does not depend on where the button lies. A null
    // button fails here, but the ASSERT leaves only this helper and the calling test runs on.
    void press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->pressed.emit();
        step();
    }
};

TEST_F(SoulWindowTest, WithoutASoulOnlyTheWayToTheAstrologerShows) {
    open();
    EXPECT_TRUE(shows("Võ Hồn"));
    EXPECT_TRUE(shows_part("Chưa thức tỉnh võ hồn.\nĐạt cấp 10 rồi gặp Nhà Chiêm Tinh (Tháp Chiêm Tinh)"));
    EXPECT_TRUE(shows("Hồn Thạch rơi từ boss, phó bản, ải và cửa hàng bang hội.  V / Esc: đóng"));
    // Without a soul these accessors give null or an empty list, so a caller has to check before
    // using them.
    EXPECT_EQ(window->star_button(), nullptr);
    EXPECT_EQ(window->evolution_panel(), nullptr);
    EXPECT_TRUE(window->skill_rows().empty());

    messages.clear();
    // A refusal is reported twice, as the return value and as a message. Comparing the whole
    // message list also proves that it was sent only once.
    EXPECT_EQ(window->upgrade_star(), "Chưa thức tỉnh võ hồn.");
    EXPECT_EQ(messages, std::vector<std::string>{"Chưa thức tỉnh võ hồn."});
}

TEST_F(SoulWindowTest, AFreshSoulShowsOneActiveSkillAndNineLocks) {
    give_soul("tiger", 1, 0);
    open();
    EXPECT_TRUE(shows("Bạch Hổ"));
    EXPECT_TRUE(shows("〈Thiên phẩm〉"));
    EXPECT_TRUE(shows("[Sơ cấp]"));
    EXPECT_EQ(window->stars_label()->text(), "★☆☆☆☆☆☆☆☆☆");
    // Soul power is written against its top value of 25: it shows 1.0 at the first star of the
    // first tier and 25.0 at ten stars of the last. Only a part of the text is searched for,
    // because the summary holds more lines.
    EXPECT_NE(window->summary_label()->text().find("Hồn lực 1.0 / 25 × phẩm 1 (tăng theo sao"),
              std::string::npos);
    EXPECT_NE(window->summary_label()->text().find("\n\nSao tiếp theo: "), std::string::npos);
    EXPECT_EQ(window->star_button()->text(), "Nâng sao (5 Hồn Thạch)");
    EXPECT_EQ(window->evolution_panel(), nullptr) << "no evolution below ten stars";

    const auto& ladder = window->ladder_labels();
    ASSERT_EQ(ladder.size(), 5u);
    EXPECT_EQ(ladder[0]->text(), "▶ Sơ cấp");
    EXPECT_FLOAT_EQ(ladder[0]->modulate.a, 1.0f);
    EXPECT_EQ(ladder[4]->text(), "Thần cấp");
    // The current tier carries the arrow and full opacity, while tiers not yet reached are dimmed.
    EXPECT_FLOAT_EQ(ladder[4]->modulate.a, SoulWindow::FUTURE_TIER_ALPHA);

    EXPECT_TRUE(shows_part("Hồn Kỹ (1/10) — phím F dùng kỹ năng đang gắn; mỗi kỹ năng đã mở "));
    EXPECT_TRUE(shows("Đạt Thần cấp 10★ để thức tỉnh Võ Hồn Chân Thân (hiệu ứng đặc biệt khi dùng chiêu)."));
    const auto& rows = window->skill_rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[0].title->text(), "1. Hổ Gầm   (đang gắn)");
    EXPECT_EQ(rows[0].equip, nullptr);
    // With a stage counted as tier × 10 + star, the skill at index i opens at stage 5 × i + 1.
    // Index 1 opens at stage 6 (Sơ cấp 6★), index 2 at 11 (Trung cấp 1★) and index 9 at 46 (Thần
    // cấp 6★).
    const char* locks[] = {"Sơ cấp 6★",    "Trung cấp 1★", "Trung cấp 6★", "Cao cấp 1★", "Cao cấp 6★",
                           "Thánh cấp 1★", "Thánh cấp 6★", "Thần cấp 1★",  "Thần cấp 6★"};
    // Row 0 is open from the first star, so the loop starts at 1 and the lock texts are read at i
    // - 1.
    for (size_t i = 1; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].text->text(), std::string("🔒 Mở ở ") + locks[i - 1]) << i;
        EXPECT_EQ(rows[i].equip, nullptr) << "a locked skill has no button";
        EXPECT_EQ(rows[i].title->text().find("(đang gắn)"), std::string::npos);
    }
}

TEST_F(SoulWindowTest, GradeMultiplierIsWrittenWithoutTrailingZeros) {
    struct Case {
        double mult;
        const char* text;
    };
    // At most two decimals are kept, then trailing zeros and a bare point go: 4.5 / 2.1 = 2.142857
    // becomes "2.14", 1.50 becomes "1.5" and 2.00 becomes "2".
    for (const Case& c : {Case{1.0, "1"}, Case{4.5 / 2.1, "2.14"}, Case{1.5, "1.5"}, Case{2.0, "2"}})
        EXPECT_EQ(SoulWindow::multiplier_text(c.mult), c.text) << c.mult;

    give_soul("dragon", 1, 0);
    open();
    // The opening bracket in the searched text marks the end of the number, so an unrounded
    // 2.142857 would not match.
    EXPECT_NE(window->summary_label()->text().find("× phẩm 2.14 ("), std::string::npos);
    EXPECT_EQ(window->star_button()->text(), "Nâng sao (11 Hồn Thạch)") << "the rare soul costs more";
}

TEST_F(SoulWindowTest, AStarCostsSoulStonesAndIsRefusedWithoutThem) {
    give_soul("tiger", 1, 0);
    // Exactly the price of the first upgrade, so paying has to work when nothing is left over.
    companions().soul_stones = 5;
    open();
    click(centre(*window->star_button()));
    EXPECT_EQ(companions().soul_star, 2);
    EXPECT_EQ(companions().soul_stones, 0);
    EXPECT_EQ(messages.back(), "Bạch Hổ đạt 2 sao!");
    const std::vector<std::string> played = sounds_played();
    EXPECT_NE(std::find(played.begin(), played.end(), "powerup"), played.end());
    EXPECT_EQ(window->stars_label()->text(), "★★☆☆☆☆☆☆☆☆");
    EXPECT_EQ(window->star_button()->text(), "Nâng sao (10 Hồn Thạch)");

    messages.clear();
    click(centre(*window->star_button()));
    // The refusal names both the price and the stones in hand. As the only message, it also shows
    // that no success text was sent along with it.
    EXPECT_EQ(messages, std::vector<std::string>{"Cần 10 Hồn Thạch (đang có 0)."});
    EXPECT_EQ(companions().soul_star, 2);
    EXPECT_FALSE(window->star_button()->is_disabled()) << "the star button always answers";
}

TEST_F(SoulWindowTest, EvolutionPanelColoursEachRequirementAndOpensOnlyWhenAllAreMet) {
    struct Case {
        int level;
        int64_t stones;
        int64_t gold;
    };
    // The first case meets each need exactly, the next three miss a single one by 1, and the last
    // misses all three. This pins the limits as "at least" and shows that each need is coloured by
    // itself.
    const Case cases[] = {{20, 40, 20000}, {19, 40, 20000}, {20, 39, 20000}, {20, 40, 19999}, {1, 0, 0}};
    give_soul("tiger", 10, 0);
    open();
    for (const Case& c : cases) {
        hero->level = c.level;
        hero->gold = c.gold;
        // Stones are written here without the changed signal, so the redraw rests on level or
        // gold. Each case differs from the one before it in at least one of those two; keep that
        // when adding or reordering cases.
        companions().soul_stones = c.stones;
        step();  // level and gold redraw on their own
        ASSERT_NE(window->evolution_panel(), nullptr);
        EXPECT_EQ(window->star_button(), nullptr) << "no star button at ten stars";
        // The labels are fetched anew in each round, after the redraw. Their order is level,
        // stones, gold, the same as in met[] below.
        const auto& needs = window->requirement_labels();
        EXPECT_EQ(needs[0]->text(), "Cấp 20");
        EXPECT_EQ(needs[1]->text(), "40 Hồn Thạch");
        EXPECT_EQ(needs[2]->text(), "20000 vàng");
        const bool met[] = {c.level >= 20, c.stones >= 40, c.gold >= 20000};
        for (size_t i = 0; i < 3; ++i)
            EXPECT_EQ(needs[i]->font_color(), met[i] ? SoulWindow::MET_COLOR : SoulWindow::UNMET_COLOR)
                << c.level << " " << c.stones << " " << c.gold << " need " << i;
        EXPECT_EQ(window->evolve_button()->is_disabled(), !(met[0] && met[1] && met[2]));
    }
    EXPECT_TRUE(shows("Tiến hóa lên Trung cấp"));
    EXPECT_TRUE(shows_part("Sau tiến hóa (1★ Trung cấp): "));

    // A refusal (the button is disabled, but the rule is asked directly) changes nothing.
    messages.clear();
    // The state is still that of the last case: level 1, no stones, no gold. With all three needs
    // missing the answer names the level, so the level is asked about first.
    EXPECT_EQ(window->evolve(), "Cần đạt cấp 20 để tiến hóa lên Trung cấp.");
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(companions().soul_tier, 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(SoulWindowTest, EvolvingPaysRaisesTheTierAndCelebratesOverTheHero) {
    give_soul("tiger", 10, 0);
    // Level 20 is just enough, while gold and stones lie above the price. The remainders, 20500 -
    // 20000 = 500 and 45 - 40 = 5, show that the price is subtracted and the rest is kept.
    hero->level = 20;
    hero->gold = 20500;
    companions().soul_stones = 45;
    std::vector<std::pair<std::string, engine::Vector2>> evolved;
    window->soul_evolved.connect(
        [&evolved](const std::string& id, engine::Vector2 at) { evolved.emplace_back(id, at); });
    open();
    sounds_played();
    click(centre(*window->evolve_button()));

    EXPECT_EQ(companions().soul_tier, 1);
    // The star falls back to 1 as the tier rises, so the stage goes from 10 to 11 and progress
    // never drops.
    EXPECT_EQ(companions().soul_star, 1);
    EXPECT_EQ(companions().soul_stones, 5);
    EXPECT_EQ(hero->gold, 500);
    // The popup stands POPUP_RISE above the hero, whereas soul_evolved carries the hero's own
    // position. Y grows downwards, hence the minus.
    const engine::Vector2 over_hero{300.0f, 200.0f - SoulWindow::POPUP_RISE};
    ASSERT_EQ(evolved.size(), 1u) << "the apparition hook fires once";
    EXPECT_EQ(evolved[0].first, "tiger");
    EXPECT_EQ(evolved[0].second, hero->get_global_position());
    EXPECT_EQ(shakes, std::vector<double>{SoulWindow::EVOLVE_SHAKE});
    const engine::Color tier_color = to_color(CompanionDB::soul_tier_color(1));
    ASSERT_EQ(popups.size(), 1u);
    EXPECT_EQ(popups[0].text, "TIẾN HÓA: TRUNG CẤP");
    EXPECT_EQ(popups[0].position, over_hero);
    EXPECT_EQ(popups[0].color, tier_color);
    EXPECT_TRUE(popups[0].big);
    EXPECT_EQ(toasts, std::vector<std::string>{"Võ hồn tiến hóa! | Bạch Hổ đạt Trung cấp"});
    EXPECT_EQ(toast_colors[0], tier_color);
    const std::vector<std::string> played = sounds_played();
    EXPECT_NE(std::find(played.begin(), played.end(), "levelup"), played.end());

    EXPECT_EQ(window->stars_label()->text(), "★☆☆☆☆☆☆☆☆☆");
    EXPECT_TRUE(shows("[Trung cấp]"));
    EXPECT_EQ(window->ladder_labels()[1]->text(), "▶ Trung cấp");
    EXPECT_FLOAT_EQ(window->ladder_labels()[1]->modulate.a, 1.0f);
    EXPECT_EQ(window->evolution_panel(), nullptr);
    EXPECT_NE(window->star_button(), nullptr);
    EXPECT_TRUE(shows("Hồn Thạch: 5   •   Vàng: 500"));
}

TEST_F(SoulWindowTest, TheTopTierShowsTheTrueFormAndNoMoreSteps) {
    give_soul("tiger", 10, 4);
    open();
    // At the top the evolution panel is still present but holds no evolve button, so a panel that
    // exists does not mean there is a button to press.
    ASSERT_NE(window->evolution_panel(), nullptr);
    EXPECT_TRUE(shows("Võ hồn đã đạt giai cao nhất — Thần cấp 10★."));
    EXPECT_EQ(window->evolve_button(), nullptr);
    EXPECT_EQ(window->star_button(), nullptr);
    EXPECT_TRUE(
        shows("✦ VÕ HỒN CHÂN THÂN — đạt cực hạn: Hồn Kỹ mạnh ×1.3, kèm cảnh xuất chiêu và hiệu ứng đặc "
              "biệt."));
    EXPECT_FALSE(shows_part("để thức tỉnh Võ Hồn Chân Thân"));
    EXPECT_NE(window->summary_label()->text().find("Hồn lực 25.0 / 25 × phẩm 1"), std::string::npos);
    EXPECT_EQ(window->summary_label()->text().find("Sao tiếp theo"), std::string::npos);
    EXPECT_TRUE(shows_part("Hồn Kỹ (10/10)"));
    // The last skill opens at stage 46 and this soul is at 50, so no row may show a lock.
    for (const auto& row : window->skill_rows()) EXPECT_EQ(row.text->text().find("🔒"), std::string::npos);

    messages.clear();
    window->upgrade_star();
    EXPECT_EQ(messages, std::vector<std::string>{"Võ hồn đã đạt tối đa 10 sao."});
}

TEST_F(SoulWindowTest, ChoosingAnUnlockedSkillMovesTheMark) {
    // Index 2 opens at stage 11 and index 3 at 16, which puts this soul right on the limit between
    // an open and a locked row.
    give_soul("tiger", 1, 1);  // stage 11: three skills open
    open();
    const auto& rows = window->skill_rows();
    ASSERT_EQ(rows.size(), 10u);
    EXPECT_EQ(rows[1].equip->text(), "Gắn F");
    ASSERT_NE(rows[2].equip, nullptr);
    EXPECT_EQ(rows[3].equip, nullptr);

    // The rows are asked for again after the press instead of reusing pointers from before it,
    // since choosing a skill redraws the window.
    press(window->skill_rows()[2].equip);
    EXPECT_EQ(companions().soul_skill, 2);
    EXPECT_NE(window->skill_rows()[2].title->text().find("   (đang gắn)"), std::string::npos);
    EXPECT_EQ(window->skill_rows()[2].equip, nullptr);
    EXPECT_NE(window->skill_rows()[0].equip, nullptr) << "the first skill can be chosen again";
    EXPECT_EQ(window->skill_rows()[0].title->text(), "1. Hổ Gầm");

    messages.clear();
    // A locked row has no button, so the rule is asked directly. Index 5 opens at stage 26, which
    // is Cao cấp 6★, and the refusal must leave the earlier choice of 2 alone.
    EXPECT_EQ(window->choose_skill(5), "Hồn Kỹ này mở ở Cao cấp 6★.");
    EXPECT_EQ(companions().soul_skill, 2);
}

TEST_F(SoulWindowTest, AChosenSkillThatIsLockedShowsTheFirstAsActive) {
    give_soul("tiger", 1, 0);
    // Index 5 needs stage 26 and this soul is at stage 1. The stored choice can therefore point
    // past the open skills, and the window has to fall back to the first one when it draws the
    // mark.
    companions().soul_skill = 5;  // chosen before the soul was awakened again
    open();
    EXPECT_EQ(window->skill_rows()[0].title->text(), "1. Hổ Gầm   (đang gắn)");
    EXPECT_EQ(window->skill_rows()[5].title->text().find("(đang gắn)"), std::string::npos);
}

TEST_F(SoulWindowTest, ChangesWhileOpenRedrawAndAHiddenWindowCatchesUpWhenOpened) {
    give_soul("tiger", 1, 0);
    open();
    companions().soul_stones = 50;
    // Stones are announced by the signal and are checked without a step() in between; gold has no
    // signal and gets one before its check.
    companions().changed.emit();
    EXPECT_TRUE(shows("Hồn Thạch: 50   •   Vàng: 0"));
    hero->gold = 1234;
    step();
    EXPECT_TRUE(shows("Hồn Thạch: 50   •   Vàng: 1234")) << "gold has no signal but still shows";

    window->set_visible(false);
    // The change and its signal come while the window is hidden, so opening has to draw from the
    // current state and not from what was last shown.
    companions().soul_star = 4;
    companions().changed.emit();
    open();
    EXPECT_EQ(window->stars_label()->text(), "★★★★☆☆☆☆☆☆");
}

}  // namespace
}  // namespace lomavia
