// The guild window under a HUD that holds it: the founding checks in their
// order with the name trimmed, the overview's lines, donations, buffs held
// to the guild's level, the contribution shop, redraws on companion changes,
// and a name being typed that keeps its letters from the hotkeys.
#include "game/ui/guild_window.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "engine/ui/vbox_container.hpp"
#include "game/data/companion_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/inventory_window.hpp"
#include "tests/game/ui/guild_fixture.hpp"

namespace lomavia {
namespace {

using GuildWindowTest = test::GuildFixture<>;

// The hero is level 1, well below the founding level, yet the form still opens. The level is
// tested when founding is tried, not when the window is shown.
TEST_F(GuildWindowTest, FormOffersANameIdeaInAFieldThatKeepsThePointer) {
    hero->level = 1;
    open();
    ASSERT_TRUE(window->is_visible());
    EXPECT_TRUE(game->input_blocked) << "the hero stands still while the guild is open";
    engine::LineEdit* field = window->name_edit();
    ASSERT_NE(field, nullptr);
    const auto& ideas = CompanionDB::GUILD_NAME_IDEAS;
    // The offered name may be any entry of the list, so the test looks it up instead of expecting
    // a fixed one, and prints it on failure.
    EXPECT_NE(std::find(ideas.begin(), ideas.end(), field->text()), ideas.end()) << field->text();
    EXPECT_EQ(field->max_length(), 20);
    EXPECT_EQ(field->mouse_filter, engine::MouseFilter::stop);
    EXPECT_TRUE(
        shows("Bạn chưa có bang hội. Lập bang cần cấp 10 và 3000 vàng.\nBang hội cho buff chỉ số, EXP, "
              "vàng và cửa hàng riêng."));
    // The title must be the first text and the key hint the last, so a line added before or after
    // them breaks these two checks.
    EXPECT_EQ(texts().front(), "Bang Hội");
    EXPECT_EQ(texts().back(), "G / Esc: đóng");
    // Without a guild the list of buff buttons is empty, so front() may be called on it only after
    // a guild is founded.
    EXPECT_TRUE(window->buff_buttons().empty());
}

// The second row fails on level, gold and name alike, and its refusal names the level, so the
// level is tested first. The other rows sit right at a limit: 2999 gold is one short, while 3000
// is enough and lets the check reach the blank name. A name of spaces and a tab counts as empty.
TEST_F(GuildWindowTest, FoundingRefusesInOrderAndChangesNothing) {
    struct Case {
        int level;
        int64_t gold;
        const char* name;
        const char* refusal;
    } cases[] = {
        {9, 99999, "Thiên Long Hội", "Cần đạt cấp 10 để lập bang."},
        {9, 0, "   ", "Cần đạt cấp 10 để lập bang."},
        {10, 2999, "Thiên Long Hội", "Cần 3000 vàng để lập bang."},
        {10, 3000, " \t  ", "Hãy đặt tên bang hội."},
    };
    for (const Case& c : cases) {
        hero->level = c.level;
        hero->gold = c.gold;
        open();
        // Cleared after opening, so the comparison below sees what the click alone has said. It
        // compares the whole list, so a second message would fail it too.
        messages.clear();
        window->name_edit()->set_text(c.name);
        engine::Button* found = button("Lập bang");
        ASSERT_NE(found, nullptr);
        click(centre(*found));
        EXPECT_EQ(messages, std::vector<std::string>{c.refusal}) << c.level << " " << c.gold;
        EXPECT_FALSE(companions().guild.has_value());
        EXPECT_EQ(hero->gold, c.gold);
        // Each row closes its window, so the next open() starts from a closed one with that row's
        // hero.
        hud->close_windows();
    }
}

// The price is 3000, so 3500 gold leaves 500. The name goes in through the field's own signal
// here, where the test above used the button.
TEST_F(GuildWindowTest, FoundingTakesThePriceAndShowsTheTrimmedGuild) {
    hero->gold = 3500;
    open();
    window->name_edit()->set_text("  Hắc Phong  ");
    window->name_edit()->text_submitted.emit(window->name_edit()->text());  // Enter in the field
    ASSERT_TRUE(companions().guild.has_value());
    const GuildRecord& guild = *companions().guild;
    EXPECT_EQ(guild.name, "Hắc Phong");
    EXPECT_EQ(hero->gold, 500);
    EXPECT_EQ(hero->progress.stats.gold_earned, 0) << "paying is no earning";
    // The number of recruits is not fixed. The test accepts 8 to 14 and builds the expected texts
    // below from the guild it was given.
    EXPECT_GE(guild.members.size(), 8u);
    EXPECT_LE(guild.members.size(), 14u);
    EXPECT_EQ(messages.back(), "Lập bang Hắc Phong thành công! Các hiệp sĩ khắp nơi đã kéo đến gia nhập.");

    step();
    EXPECT_EQ(window->name_edit(), nullptr) << "the form gave way to the overview";
    EXPECT_TRUE(shows("Hắc Phong   •   Cấp 1   •   EXP bang 0/1000   •   Cống hiến của bạn: 0"));
    EXPECT_TRUE(shows("Nhiệm vụ bang: diệt quái 0/50  →  +150 cống hiến, +300 EXP bang"));
    // The member list leaves out the hero, whom the heading counts as well: 8 recruits are shown
    // as 9.
    EXPECT_TRUE(shows(engine::format("Thành viên (%d)", {guild.members.size() + 1})));
    EXPECT_TRUE(shows(engine::format("★ Bạn — Bang chủ — %s Lv10", {hero->title()})));
    const GuildMember& first = guild.members.front();
    EXPECT_TRUE(shows(engine::format("%s — %s Lv%d",
                                     {first.name, HeroClasses::get_data(first.class_id).name, first.level})));
    // Called directly for its return value. With a guild in place it must refuse before it touches
    // the stored record.
    EXPECT_FALSE(window->found_guild("Khác")) << "a second founding would lose the first guild";
    EXPECT_EQ(companions().guild->name, "Hắc Phong");
}

// A donation gives a tenth of its gold as contribution and the same as guild experience: 1000 gold
// gives 100 of each. The 10000 row earns 1000 experience, which uses up the first level's need
// exactly, so the guild stands at level 2 with 0 left over.
TEST_F(GuildWindowTest, DonationsNeedTheGoldAndFeedContributionAndExperience) {
    struct Case {
        int button;
        int64_t gold;
        int64_t points;  // 0: refused
        int level;       // the guild's level after it
        int64_t exp;
    } cases[] = {{0, 100, 10, 1, 10},
                 {0, 99, 0, 1, 0},
                 {1, 1000, 100, 1, 100},
                 {2, 10000, 1000, 2, 0},  // exactly the first level's need
                 {2, 9999, 0, 1, 0}};
    founded();
    for (const Case& c : cases) {
        GuildRecord& guild = *companions().guild;
        // Resets level, experience and contribution to their defaults but keeps name and members,
        // so no row builds on the one before. The new record is complete before it is assigned, so
        // reading from the old one inside it is sound.
        guild = GuildRecord{.name = guild.name, .members = guild.members};
        hero->gold = c.gold;
        messages.clear();
        // The button is asked for again in each row, so no pointer is kept across the redraw that
        // a donation causes.
        click(centre(*window->donate_buttons()[static_cast<size_t>(c.button)]));
        EXPECT_EQ(companions().guild->contribution, c.points) << c.gold;
        EXPECT_EQ(companions().guild->level, c.level) << c.gold;
        EXPECT_EQ(companions().guild->exp, c.exp) << c.gold;
        if (c.points == 0) {
            EXPECT_EQ(messages, std::vector<std::string>{"Không đủ vàng."});
            EXPECT_EQ(hero->gold, c.gold);
        } else {
            // Only the last message is compared, so others may come before it. A refusal, by
            // contrast, must say exactly one thing.
            EXPECT_EQ(messages.back(), engine::format("Quyên góp %d vàng: +%d cống hiến, +%d EXP bang.",
                                                      {c.gold, c.points, c.points}));
            EXPECT_EQ(hero->gold, 0);
        }
    }
    EXPECT_EQ(window->donate_buttons()[1]->text(), "1000 vàng");
}

// At level 10 there is no next level to count towards, so the 123 experience must not appear. The
// field is written directly, which signals nothing, hence the refresh() by hand.
TEST_F(GuildWindowTest, HeaderShowsMaxAtTheLastLevel) {
    GuildRecord& guild = founded(10, 7);
    guild.exp = 123;
    window->refresh();
    EXPECT_TRUE(shows("Phong Vân Các   •   Cấp 10   •   EXP bang MAX   •   Cống hiến của bạn: 7"));
}

// The first level of the buff costs 100, so 1000 contribution drops to 900, and the second costs
// 200. A buff cannot stand higher than the guild, so at guild level 1 it stops at 1.
TEST_F(GuildWindowTest, BuffsStopAtTheGuildLevelUntilTheGuildGrows) {
    GuildRecord& guild = founded(1, 1000);
    engine::Button* atk = window->buff_buttons().front();
    EXPECT_EQ(atk->text(), "100");
    EXPECT_EQ(atk->tooltip_text, "Nâng cấp bằng cống hiến");
    click(centre(*atk));
    EXPECT_EQ(guild.buff("atk"), 1);
    EXPECT_EQ(guild.contribution, 900);
    EXPECT_TRUE(shows("Sĩ khí Lv1 — +2% Tấn công mỗi cấp"));
    EXPECT_EQ(window->buff_buttons().front()->text(), "200") << "the price of the next level";

    messages.clear();
    // The 900 contribution would cover the price of 200, so this refusal can come only from the
    // guild's level.
    click(centre(*window->buff_buttons().front()));
    EXPECT_EQ(messages, std::vector<std::string>{"Cần nâng cấp bang hội lên cấp 2."});
    EXPECT_EQ(guild.buff("atk"), 1);
    EXPECT_EQ(guild.contribution, 900);

    companions().add_guild_exp(CompanionDB::guild_exp_to_next(1));
    step();
    // The last part depends on this level: at guild level 1 the click would be refused for the
    // level again and never reach the price.
    ASSERT_EQ(guild.level, 2);
    // 150 is under the price of 200, and the level no longer stands in the way, so the message
    // names the contribution.
    guild.contribution = 150;
    messages.clear();
    click(centre(*window->buff_buttons().front()));
    EXPECT_EQ(messages, std::vector<std::string>{"Cần 200 cống hiến."});
    EXPECT_EQ(guild.buff("atk"), 1);
}

TEST_F(GuildWindowTest, ShopTradesContributionForEachOffer) {
    founded();
    for (size_t i = 0; i < CompanionDB::GUILD_SHOP.size(); ++i) {
        const ShopOffer& offer = CompanionDB::GUILD_SHOP[i];
        // The counts before the purchase. Each offer must raise its own count by its amount and
        // leave the other three unchanged.
        const int64_t stones = companions().soul_stones, eggs = companions().eggs;
        const int64_t hp = hero->hp_potions, mp = hero->mp_potions;
        // Exactly the price, so a purchase must leave 0, and a price off by one point would show.
        companions().guild->contribution = offer.price;
        window->refresh();
        EXPECT_EQ(window->shop_buttons()[i]->text(), std::to_string(offer.price));
        click(centre(*window->shop_buttons()[i]));
        EXPECT_EQ(companions().guild->contribution, 0) << offer.id;
        EXPECT_EQ(companions().soul_stones - stones, offer.id == "soul_stones" ? offer.amount : 0);
        EXPECT_EQ(companions().eggs - eggs, offer.id == "egg" ? offer.amount : 0);
        EXPECT_EQ(hero->hp_potions - hp, offer.id == "hp_potions" ? offer.amount : 0);
        EXPECT_EQ(hero->mp_potions - mp, offer.id == "mp_potions" ? offer.amount : 0);
        EXPECT_EQ(messages.back(), engine::format("Đã đổi: %s.", {offer.name}));
    }
    EXPECT_EQ(companions().eggs, 1) << "one egg for the pet window";

    messages.clear();
    // One point short of the price. buy() is called directly because a click would not show its
    // return value.
    companions().guild->contribution = 249;
    EXPECT_FALSE(window->buy(CompanionDB::GUILD_SHOP[1]));
    EXPECT_EQ(messages, std::vector<std::string>{"Cần 250 cống hiến."});
    EXPECT_EQ(companions().guild->contribution, 249);
    EXPECT_EQ(companions().eggs, 1);
}

// Each donation of 1000 gold adds 100 experience and 100 contribution, and goes straight to the
// companion state, not through the window. The closed window does not show the second one; opening
// it brings the line up to 200.
TEST_F(GuildWindowTest, RedrawsOnCompanionChangesOnlyWhileShown) {
    founded();
    companions().donate(1000);
    EXPECT_TRUE(shows("Phong Vân Các   •   Cấp 1   •   EXP bang 100/1000   •   Cống hiến của bạn: 100"));
    hud->close_windows();
    companions().donate(1000);
    EXPECT_FALSE(shows("Phong Vân Các   •   Cấp 1   •   EXP bang 200/1000   •   Cống hiến của bạn: 200"));
    open();
    EXPECT_TRUE(shows("Phong Vân Các   •   Cấp 1   •   EXP bang 200/1000   •   Cống hiến của bạn: 200"));
}

TEST_F(GuildWindowTest, TypedNameKeepsItsLettersAndSurvivesRedraws) {
    key(SDL_SCANCODE_G, SDLK_g);
    ASSERT_TRUE(window->is_visible());
    // The offered name is removed, so the text checked later holds nothing but the typed letters.
    window->name_edit()->set_text("");
    click(centre(*window->name_edit()));
    ASSERT_TRUE(window->name_edit()->has_focus());
    for (auto [scancode, keycode, letter] :
         {std::tuple{SDL_SCANCODE_P, SDLK_p, "p"}, std::tuple{SDL_SCANCODE_I, SDLK_i, "i"},
          std::tuple{SDL_SCANCODE_G, SDLK_g, "g"}}) {
        tree->push_input(engine::InputEvent::text_input(letter));
        key(scancode, keycode);
    }
    EXPECT_EQ(window->name_edit()->text(), "pig");
    EXPECT_TRUE(window->is_visible()) << "G typed into the name does not close the window";
    EXPECT_FALSE(hud->inventory->is_visible());

    // No guild exists yet, so this redraws the founding form itself, which must carry over the
    // half-typed name and the focus.
    companions().changed.emit();  // a redraw while typing
    step();
    EXPECT_EQ(window->name_edit()->text(), "pig");
    EXPECT_TRUE(window->name_edit()->has_focus());

    key(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
    EXPECT_FALSE(window->is_visible());
    key(SDL_SCANCODE_I, SDLK_i);
    EXPECT_TRUE(hud->inventory->is_visible()) << "a closed window holds no letters";
}

}  // namespace
}  // namespace lomavia
