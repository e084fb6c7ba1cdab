// The HUD's frames and skill bar over a hero in a tree: the texts the
// player panel writes, the panel and target frame following the hero every
// frame, the map label's clock outdoors, the place of each frame on the
// screen, and what every skill-bar slot shows for the hero's loadout,
// mana, cooldowns, ultimate, soul and potions.
#include <SDL.h>
#include <gtest/gtest.h>

#include "game/actors/hero_attacks.hpp"
#include "game/ui/combo_counter.hpp"

#include "engine/core/text_format.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/soul_skill_db.hpp"
#include "game/data/stat_block.hpp"
#include "game/systems/companion_state.hpp"
#include "game/ui/centre_banner.hpp"
#include "game/ui/death_screen.hpp"
#include "game/ui/help_panel.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/level_up_notice.hpp"
#include "game/ui/map_panel.hpp"
#include "game/ui/menu_grid.hpp"
#include "game/ui/message_log.hpp"
#include "game/ui/player_panel.hpp"
#include "game/ui/skill_bar.hpp"
#include "game/ui/target_frame.hpp"
#include "game/ui/ui_style.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Rect2;

// An enemy whose life the test decides.
class Dummy : public Enemy {
  public:
    // is_alive() returns this flag and ignores hp, so a test can kill the enemy while its health
    // bar still has something to show.
    bool alive = true;
    bool is_alive() const override { return alive; }
};

// The hero stands in the tree from the start, but the HUD is added by the tests that need one. The
// others read the slots straight from the hero and run no frame, so timers set by hand keep their
// exact values.
class HudFramesTest : public test::UiFixture {
  protected:
    void SetUp() override {
        test::UiFixture::SetUp();
        hero = add_player();
        hero->set_class("warrior");
        // Round maxima written after the class is chosen, so expected texts such as "250 / 400" do
        // not rest on the class's own numbers.
        hero->stats[Stat::max_hp] = 400.0;
        hero->stats[Stat::max_mp] = 200.0;
        hero->hp = 400.0;
        hero->mp = 200.0;
    }
    Hud* add_hud() {
        auto made = std::make_unique<Hud>();
        // Set before the HUD enters the tree, so its very first frame already has the hero. The
        // level-up test relies on this: the level found at the start must not count as a level
        // gained.
        made->player = hero;
        hud = tree->root()->add_child(std::move(made));
        step();
        return hud;
    }
    Dummy* add_enemy() {
        Dummy* enemy = tree->root()->add_child(std::make_unique<Dummy>());
        enemy->position = hero->position + engine::Vector2(120.0f, 0.0f);  // within targeting range
        step();
        // The fields are written after the enemy's first frame, so nothing it sets up on entering
        // the tree can replace them.
        enemy->display_name = "Sói Xám";
        enemy->level = 7;
        enemy->max_hp = 100.0;
        enemy->hp = 100.0;
        enemy->is_boss = false;
        return enemy;
    }
    // Works out the slot from the hero's present state, with no HUD and no frame. Bar slot 0 is
    // the attack, 1 to 5 the loadout, 6 the soul skill, 7 the ultimate, and 8 and 9 the potions.
    SlotView view(size_t bar_slot) const { return SkillBar::views(*hero)[bar_slot]; }
    // The key under which the hero's skill levels and loadout are stored. Tests write through it
    // to change what the slots show.
    std::string book() const { return HeroLoadout::book_key(*hero); }

    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
};

// ---- the player panel's texts ---------------------------------------------------

TEST(PlayerPanelText, TemplatesAsThePlayerReadsThem) {
    struct Case {
        std::string got, want;
    };
    // 95.4 s is one minute and 35.4 s, shown as 1:35. The 5 s of the other dish check that seconds
    // are padded to two digits.
    const FoodState dish{.id = "grilled", .time_left = 95.4};
    const FoodState last{.id = "grilled", .time_left = 5.0};
    // An empty title drops its brackets, 299.6 is rounded to 300, and a shield of 0 adds nothing
    // at all. The food line is added only when there is a dish.
    const Case cases[] = {
        {PlayerPanel::title_text("", "Chiến Binh", 12, 30), "Chiến Binh  •  Lv 12/30"},
        {PlayerPanel::title_text("Kẻ Săn Slime", "Kiếm Sĩ", 40, 60), "《Kẻ Săn Slime》 Kiếm Sĩ  •  Lv 40/60"},
        {PlayerPanel::bar_caption("HP", 299.6, 400.0), "HP  300 / 400"},
        {PlayerPanel::bar_caption("", 12.4, 40.0), "12 / 40"},
        {PlayerPanel::shield_suffix(12.4), "  (+12 khiên)"},
        {PlayerPanel::shield_suffix(0.0), ""},
        {PlayerPanel::gold_text(1500, 662, std::nullopt), "Vàng: 1500   •   Lực chiến: 662"},
        {PlayerPanel::gold_text(0, 10, dish), "Vàng: 0   •   Lực chiến: 10\nMón ăn: Cá Nướng 1:35"},
        {PlayerPanel::gold_text(0, 10, last), "Vàng: 0   •   Lực chiến: 10\nMón ăn: Cá Nướng 0:05"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST_F(HudFramesTest, PanelRedrawsTheHeroEveryFrame) {
    add_hud();
    PlayerPanel& panel = *hud->player_panel;
    hero->level = 12;
    hero->experience = 40;
    hero->hp = 250.0;
    hero->shield = 12.4;
    hero->defence().guard_time = 10.0;  // the shield lasts while its guard runs
    hero->mp = 80.0;
    hero->stats[Stat::max_stamina] = 0.0;  // a zero maximum still gives the bar a range
    hero->stamina = 0.0;
    step();
    EXPECT_EQ(panel.title_label().text(), "Chiến Binh  •  Lv 12/30");
    EXPECT_EQ(UIStyle::bar_text(panel.hp_bar())->text(), "HP  250 / 400  (+12 khiên)");
    // The share is 0.625, and the tolerance of 0.01 stands for 4 of the 400 health points. The
    // caption rounds, so a little regeneration does not change its 250.
    EXPECT_NEAR(panel.hp_bar().ratio(), 250.0 / 400.0, 0.01) << "a frame of regeneration at most";
    EXPECT_EQ(UIStyle::bar_text(panel.mp_bar())->text(), "MP  80 / 200");
    // A bar without a caption gives a null pointer here, so the result must be checked before use
    // on a bar that may have none.
    EXPECT_EQ(UIStyle::bar_text(panel.stamina_bar()), nullptr) << "the thin bar has no caption";
    EXPECT_DOUBLE_EQ(panel.stamina_bar().max(), 1.0);
    // The need is taken from the class table, so a change to the experience curve does not break
    // this test.
    EXPECT_DOUBLE_EQ(panel.exp_bar().max(), static_cast<double>(HeroClasses::exp_to_next(12)));
    EXPECT_EQ(UIStyle::bar_text(panel.exp_bar())->text(),
              engine::format("EXP  40 / %d", {HeroClasses::exp_to_next(12)}));

    // With the shield at 0 the suffix must go, not read as +0. The food starts at 95.5 s, and
    // after one frame about 95.48 s are left, which still reads 1:35.
    hero->shield = 0.0;
    hero->food = FoodState{.id = "grilled", .time_left = 95.5};  // a frame of digestion later
    step();
    EXPECT_EQ(UIStyle::bar_text(panel.hp_bar())->text(), "HP  250 / 400");
    EXPECT_NE(panel.gold_label().text().find("\nMón ăn: Cá Nướng 1:35"), std::string::npos);
}

// The combo is a plain field on the hero. The counter picks it up during the frame, so each change
// needs a step() before it is checked, and a combo that falls to 0 must reach the counter too.
TEST_F(HudFramesTest, ComboCounterFollowsTheHerosCombo) {
    add_hud();
    hero->attacks().combo = 5;
    step();
    EXPECT_EQ(hud->combo->shown_combo(), 5);
    hero->attacks().combo = 0;
    step();
    EXPECT_EQ(hud->combo->shown_combo(), 0);
}

TEST_F(HudFramesTest, FramesStandWhereTheLayoutPutsThem) {
    for (bool touch : {false, true}) {
        // Chosen before the HUD is made, as each round checks a fresh one. The HUD of the first
        // round is queued here and freed by the step in add_hud().
        game->settings.touch_controls = touch;
        if (hud) hud->queue_free();
        add_hud();
        const float m = Hud::FRAME_MARGIN;
        EXPECT_EQ(hud->player_panel->get_global_rect().position, engine::Vector2(m, m));
        EXPECT_FLOAT_EQ(hud->player_panel->get_global_rect().size.x, PlayerPanel::WIDTH);
        const Rect2 map = hud->map_panel->get_global_rect();
        EXPECT_FLOAT_EQ(map.end().x, Hud::SCREEN_W - m);
        EXPECT_FLOAT_EQ(map.position.y, m);

        const Rect2 log = hud->log->get_global_rect();
        const Rect2 bar = hud->skill_bar->get_global_rect();
        EXPECT_FLOAT_EQ(bar.end().y, Hud::SCREEN_H - m) << "the skill bar stands on the bottom edge";
        // Half a pixel of slack, so the log may touch the bar but not overlap it.
        EXPECT_LT(log.end().y, bar.position.y + 0.5f) << "the log sits above it";
        // Both keep to the screen's edge: the left one, or the right one in touch mode.
        if (touch)
            EXPECT_FLOAT_EQ(bar.end().x, Hud::SCREEN_W - m);
        else
            EXPECT_FLOAT_EQ(bar.position.x, m);
        // The log heads the bar's left end, clear of the round buttons in touch mode.
        EXPECT_FLOAT_EQ(log.position.x, bar.position.x);
        const auto& slots = hud->skill_bar->slots();
        // Stops the test here if the count is wrong, since the lines below index into the slots.
        ASSERT_EQ(slots.size(), 10u);
        const Rect2 first = slots[0].panel->get_global_rect(), second = slots[1].panel->get_global_rect();
        EXPECT_EQ(first.size, engine::Vector2(SkillBar::SLOT_SIZE, SkillBar::SLOT_SIZE));
        EXPECT_FLOAT_EQ(second.position.x - first.end().x, SkillBar::SEPARATION);
        // The holder's 40 pixels are the full height of the cooldown shade, and the shade test
        // further down counts its numbers from them.
        EXPECT_EQ(slots[0].holder->get_global_rect().size, engine::Vector2(40.0f, 40.0f));
    }
}

// ---- the target frame ---------------------------------------------------------------

TEST_F(HudFramesTest, TargetFrameShowsOnlyALivingTargetTheBossBarLeaves) {
    add_hud();
    EXPECT_FALSE(hud->target_frame->is_visible()) << "no target";
    Dummy* enemy = add_enemy();
    hero->target = enemy;
    step();
    ASSERT_TRUE(hud->target_frame->is_visible());
    EXPECT_EQ(hud->target_frame->name_label().text(), "Sói Xám  Lv 7");
    EXPECT_EQ(UIStyle::bar_text(hud->target_frame->hp_bar())->text(), "100 / 100") << "no title";

    enemy->hp = 40.0;
    // A boss gets the prefix, yet it stays in this frame as long as the boss bar does not show it.
    enemy->is_boss = true;
    step();
    EXPECT_EQ(hud->target_frame->name_label().text(), "[BOSS] Sói Xám  Lv 7");
    EXPECT_DOUBLE_EQ(hud->target_frame->hp_bar().ratio(), 0.4);

    // The second argument is the actor in the boss bar. If it is the target itself, the frame
    // gives way so that the enemy is not shown twice. The hero in the next check merely stands for
    // someone other than the target.
    EXPECT_EQ(TargetFrame::shown_target(*hero, enemy), nullptr) << "the boss bar already shows it";
    EXPECT_EQ(TargetFrame::shown_target(*hero, hero), enemy) << "another boss in the bar";
    // The enemy still has 40 health, so the target is dropped because is_alive() says so and not
    // because of its hp. The frame on the screen follows with the next step.
    enemy->alive = false;
    EXPECT_EQ(TargetFrame::shown_target(*hero, nullptr), nullptr) << "dead";
    step();
    EXPECT_FALSE(hud->target_frame->is_visible());
}

// ---- the map label ---------------------------------------------------------------------

TEST_F(HudFramesTest, MapLabelAddsTheClockOnOutdoorMaps) {
    add_hud();
    WorldMap forest;
    forest.build("forest");
    hud->set_map(&forest);
    // Sets the time before the frame that writes the label. The expected text comes from the same
    // clock, so the test fixes the layout of two lines and not the clock's format.
    game->day_time = 0.5;
    step();
    ASSERT_TRUE(forest.outdoor());
    EXPECT_EQ(hud->map_panel->label().text(), hud->map_name_text() + "\n" + game->clock_text());
    EXPECT_NE(hud->map_name_text().find("  [Lv "), std::string::npos);

    // A bare node serves as the room. It is no outdoor map, so the label must drop the clock line
    // that the forest left there.
    engine::Node room("Room");
    hud->set_map(&room, false);
    step();
    EXPECT_EQ(hud->map_panel->label().text(), hud->map_name_text()) << "one line indoors";
}

// ---- the skill bar ------------------------------------------------------------------------

TEST_F(HudFramesTest, SlotsFollowTheActionsAndTheirKeys) {
    // The order matters beyond this test: the others reach slots by number, such as 7 for the
    // ultimate, so moving an entry shifts what they look at.
    const char* actions[] = {"attack",  "skill_1",    "skill_2",  "skill_3", "skill_4",
                             "skill_5", "soul_skill", "ultimate", "potion",  "potion_mp"};
    for (size_t i = 0; i < SkillBar::SLOTS.size(); ++i) EXPECT_EQ(SkillBar::SLOTS[i].action, actions[i]);
    add_hud();
    const auto& slots = hud->skill_bar->slots();
    EXPECT_EQ(slots[0].key->text(), "J");
    EXPECT_EQ(slots[1].key->text(), "1");
    EXPECT_EQ(slots[6].key->text(), "F");
    EXPECT_EQ(slots[9].key->text(), "R");
    EXPECT_EQ(slots[1].key->get_position(), SkillBar::KEY_OFFSET);

    game->rebind("skill_1", SDL_SCANCODE_K);
    // The bar reads its key names during the frame, so a step is needed here. The menu grid
    // rewrites its captions as soon as a key is rebound.
    step();
    EXPECT_EQ(slots[1].key->text(), "K") << "the next frame shows the new key";
}

TEST_F(HudFramesTest, LoadoutSlotsShowSkillsEmptySlotsAndCooldowns) {
    // A fresh hero has skill 0 only, so the first loadout slot holds it.
    const SlotView first = view(1);
    EXPECT_EQ(first.icon, "Cut");
    EXPECT_EQ(first.name, "") << "an icon takes the place of the name";
    EXPECT_EQ(first.tint, Color::white());
    EXPECT_EQ(first.hover, "Toàn Phong Trảm Lv1 — 25 MP");
    // Bar slots 2 to 5 are the rest of the loadout. Each says that it is empty and has neither an
    // icon nor a cooldown.
    for (size_t s = 2; s <= 5; ++s) {
        const SlotView empty = view(s);
        EXPECT_EQ(empty.name, "(trống)");
        EXPECT_EQ(empty.name_color, SkillBar::EMPTY_GREY);
        EXPECT_EQ(empty.icon, "");
        EXPECT_FLOAT_EQ(SkillBar::shade_ratio(empty.cooldown), 0.0f);
        EXPECT_EQ(SkillBar::cooldown_text(SlotKind::skill, empty.cooldown), "");
    }

    // The stored loadout names book indexes; the slot shows that skill's cooldown.
    hero->skill_levels[book()] = {3, 9, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Each entry is an index into the skill book, and -1 leaves the slot empty. Bar slot 1
    // therefore shows skill 1 at level 9, and bar slot 3 shows skill 0 at level 3.
    hero->loadouts[book()] = {1, -1, 0, -1, -1};
    // Cooldowns go by book index too, not by slot. Skill 1 has 0.2 of 4 s left, a share of 0.05,
    // and skill 0 has 3 of 4 s, a share of 0.75, so a mix-up of the two kinds of index would show
    // at once.
    hero->cooldowns[1] = {.left = 0.2, .total = 4.0};
    hero->cooldowns[0] = {.left = 3.0, .total = 4.0};
    hero->mp = 10.0;
    const SlotView tiered = view(1), base = view(3);
    EXPECT_EQ(tiered.hover, SkillDB::display_name(*HeroLoadout::book_skill(*hero, 1)) + " Lv9 — " +
                                std::to_string(static_cast<int>(HeroLoadout::book_skill(*hero, 1)->mp)) +
                                " MP");
    EXPECT_EQ(tiered.tint, SkillBar::NO_MANA_TINT) << "too little mana";
    EXPECT_FLOAT_EQ(SkillBar::shade_ratio(tiered.cooldown), 0.05f) << "a thin shade";
    EXPECT_EQ(SkillBar::cooldown_text(SlotKind::skill, tiered.cooldown), "") << "no number under 0.25 s";
    EXPECT_EQ(SkillBar::cooldown_text(SlotKind::skill, base.cooldown), "3.0");
    EXPECT_FLOAT_EQ(SkillBar::shade_ratio(base.cooldown), 0.75f);
    EXPECT_EQ(base.hover, "Toàn Phong Trảm Lv3 — " +
                              std::to_string(static_cast<int>(HeroLoadout::book_skill(*hero, 0)->mp)) +
                              " MP");

    // With enough mana the tint for missing mana gives way to the tier's colour, so the lack of
    // mana comes first when a tint is chosen.
    hero->mp = 200.0;
    const SkillRecord skill = *HeroLoadout::book_skill(*hero, 1);
    // The lightened colour below is meant for a skill that has reached a tier, so the test stops
    // here if level 9 gives none.
    ASSERT_FALSE(skill.tier.empty());
    // A skill without a colour of its own falls back to the default one.
    const Rgba c = skill.color.value_or(Rgba{});
    EXPECT_EQ(view(1).tint, Color(c.r, c.g, c.b, c.a).lighten(SkillBar::TIER_LIGHTEN)) << "the tier's colour";
}

TEST_F(HudFramesTest, UltimateOpensWithTheFirstAdvancement) {
    const SlotView locked = view(7);
    EXPECT_EQ(locked.name, "Tuyệt kỹ\nLv30");
    EXPECT_EQ(locked.name_color, SkillBar::LOCKED_GREY);
    EXPECT_EQ(locked.icon, "");
    EXPECT_EQ(locked.hover, "Tuyệt kỹ — mở khi chuyển chức lần 1 (cấp 30, Tháp Chiêm Tinh)");
    // The cooldown is set while the ultimate is still locked and must stay hidden. It is kept,
    // though: once the hero has advanced, the same 10 of 40 s show as a share of 0.25.
    hero->cooldowns[Player::ULT_INDEX] = {.left = 10.0, .total = 40.0};
    EXPECT_FLOAT_EQ(SkillBar::shade_ratio(view(7).cooldown), 0.0f) << "no shade while locked";

    hero->advancement = 1;
    const SkillRecord ult = *HeroLoadout::ultimate(*hero);
    // Mana equal to the price is enough to be ready. One point less, further down, turns the slot
    // to the tint for missing mana.
    hero->mp = ult.mp;
    const SlotView ready = view(7);
    EXPECT_EQ(ready.icon, "AttackUpgrade");
    EXPECT_EQ(ready.name, "");
    EXPECT_EQ(ready.tint, SkillBar::ULT_READY_TINT);
    EXPECT_EQ(ready.hover, engine::format("Tuyệt kỹ: Thiên Kiếm Trảm — %d MP", {static_cast<int>(ult.mp)}));
    EXPECT_FLOAT_EQ(SkillBar::shade_ratio(ready.cooldown), 0.25f);
    EXPECT_EQ(SkillBar::cooldown_text(SlotKind::ultimate, ready.cooldown), "10.0");
    hero->mp = ult.mp - 1.0;
    EXPECT_EQ(view(7).tint, SkillBar::NO_MANA_TINT);
}

TEST_F(HudFramesTest, SoulSlotTellsWhetherASoulIsAwakened) {
    const SlotView none = view(6);
    EXPECT_EQ(none.icon, SkillBar::SOUL_ICON);
    EXPECT_EQ(none.name, "(chưa có)");
    EXPECT_EQ(none.tint, SkillBar::NO_SOUL_TINT);
    EXPECT_EQ(none.hover, "Hồn Kỹ: chưa thức tỉnh");

    hero->companions->soul = "tiger";
    // The choice is kept even though the skill is locked. The slot shows the first skill for now
    // and turns to the fourth by itself once the stage is reached, without a new choice.
    hero->companions->soul_skill = 3;  // not unlocked yet: the first skill stands in
    const SlotView tiger = view(6);
    const Rgba c = CompanionDB::soul("tiger")->color;
    EXPECT_EQ(tiger.name, "");
    EXPECT_EQ(tiger.tint, Color(c.r, c.g, c.b, c.a).lighten(SkillBar::SOUL_LIGHTEN));
    EXPECT_EQ(tiger.hover, "Hồn Kỹ: " + std::string(SoulSkillDB::skills_of("tiger")[0].name));

    hero->companions->soul_tier = 1;
    hero->companions->soul_star = 6;  // stage 16 opens the fourth skill
    EXPECT_EQ(view(6).hover, "Hồn Kỹ: " + std::string(SoulSkillDB::skills_of("tiger")[3].name));

    // The slot shows no cooldown before the skill is used. No frame runs after the use, so the
    // time left still equals the total exactly.
    EXPECT_EQ(view(6).cooldown.left, 0.0);
    hero->use_soul_skill();
    const Cooldown shaded = view(6).cooldown;
    EXPECT_GT(shaded.left, 0.0) << "the soul skill's own cooldown";
    EXPECT_EQ(shaded.left, shaded.total);
}

TEST_F(HudFramesTest, AttackAndPotionSlots) {
    const std::pair<const char*, const char*> icons[] = {{"warrior", "item_Shuriken"},
                                                         {"archer", "item_Arrow"},
                                                         {"mage", "OrbLight"},
                                                         {"fallen_god", "OrbWater"},
                                                         {"nobody", ""}};
    // A class the table does not know gives an empty name, so the slot simply has no icon.
    for (auto [cls, icon] : icons) EXPECT_EQ(SkillBar::attack_icon_of(cls), icon) << cls;

    // The attack's cooldown is the motor's timer over the interval that the hero's attack speed
    // gives, so its share changes with that speed.
    hero->motor()->attack_timer = 0.3;
    const SlotView attack = view(0);
    EXPECT_EQ(attack.hover, "Đánh thường");
    EXPECT_DOUBLE_EQ(attack.cooldown.total, HeroClasses::attack_interval(hero->stats[Stat::attack_speed]));
    // A skill with the same 3 s left shows "3.0". The kind of slot decides here, not the time.
    EXPECT_EQ(SkillBar::cooldown_text(SlotKind::attack, {.left = 3.0, .total = 4.0}), "") << "never a number";

    // A count of 0 is still written, as x0. The two line breaks put the count on the third line of
    // the slot.
    hero->hp_potions = 0;
    hero->mp_potions = 12;
    hero->motor()->potion_timer = 0.5;
    const SlotView hp = view(8), mp = view(9);
    EXPECT_EQ(hp.name, "\n\nx0");
    EXPECT_EQ(mp.name, "\n\nx12");
    EXPECT_FLOAT_EQ(SkillBar::shade_ratio(hp.cooldown), 0.5f) << "one shared timer over 1 s";
    EXPECT_FLOAT_EQ(SkillBar::shade_ratio(mp.cooldown), 0.5f);
    // The 0.5 s left is above the 0.25 s below which a skill's number disappears, so the text is
    // empty because potions show no number.
    EXPECT_EQ(SkillBar::cooldown_text(SlotKind::potion_hp, hp.cooldown), "");
}

TEST_F(HudFramesTest, SlotLoadsItsPictureAndPlacesItsShade) {
    add_hud();
    const SkillBar::Slot& slot = hud->skill_bar->slots()[1];
    EXPECT_EQ(slot.icon_name, "Cut");
    EXPECT_EQ(slot.icon->texture(), SkillBar::icon_picture("Cut"));
    // An empty or unknown name gives no picture instead of an error, so callers must be ready for
    // null.
    EXPECT_EQ(SkillBar::icon_picture(""), nullptr);
    EXPECT_EQ(SkillBar::icon_picture("NoSuchIcon"), nullptr);
    EXPECT_EQ(Hud::skill_icon("Cut"), SkillBar::icon_picture("Cut"));
    EXPECT_FALSE(slot.shade->is_visible());

    // A quarter of the cooldown covers a quarter of the 40 pixel holder: 10 pixels, from 30 down
    // to 40. One frame takes 1/60 s off 4 s, about 0.17 pixels, which is why the checks below
    // allow 0.2.
    hero->cooldowns[0] = {.left = 1.0, .total = 4.0};
    step();
    EXPECT_TRUE(slot.shade->is_visible());
    // A frame of cooldown has run off the 1 s left.
    EXPECT_NEAR(slot.shade->get_position().y, 30.0f, 0.2f) << "top edge at 3/4 of the holder";
    EXPECT_NEAR(slot.shade->get_size().y, 10.0f, 0.2f);
    EXPECT_FLOAT_EQ(slot.shade->get_position().y + slot.shade->get_size().y, 40.0f) << "down to the bottom";
    EXPECT_FLOAT_EQ(slot.shade->get_size().x, 40.0f);
    // About 0.98 s are left after the frame, and rounding to one decimal gives 1.0.
    EXPECT_EQ(slot.cooldown->text(), "1.0");
    EXPECT_EQ(slot.panel->tooltip_text, "Toàn Phong Trảm Lv1 — 25 MP");
}

// ---- the level-up banner, the death screen and the help panel ------------------------

TEST_F(HudFramesTest, LevelUpBannerShowsOnceForTheLevelReached) {
    // Set before the HUD exists, so 40 is the level it starts from and not one it sees the hero
    // reach.
    hero->level = 40;
    add_hud();
    step();
    EXPECT_EQ(hud->banner->text(), "") << "a save loaded at level 40 shows nothing";

    // The notice compares levels between frames, so a jump of two gives a single banner, which
    // names the level reached.
    hero->level = 42;  // two levels in one frame
    step();
    EXPECT_EQ(hud->banner->text(), "LÊN CẤP 42!\n+1 điểm kỹ năng (T)");
    // Wiped by hand, so a second banner for the same level would be seen in the next frame.
    hud->banner->set_text("");
    step();
    EXPECT_EQ(hud->banner->text(), "") << "one banner only";

    // Level 10 adds a line for what it opens, while level 11 gets the plain text.
    EXPECT_EQ(LevelUpNotice::text(10),
              "LÊN CẤP 10!\n+1 điểm kỹ năng (T)\n"
              "Mở khóa: Võ hồn (Tháp Chiêm Tinh) & lập Bang hội · +10 điểm thuộc tính (T)");
    EXPECT_EQ(LevelUpNotice::text(11), "LÊN CẤP 11!\n+1 điểm kỹ năng (T)");
}

TEST_F(HudFramesTest, DeathScreenOffersRevivalOutsideChallengeRuns) {
    add_hud();
    DeathScreen& death = *hud->death_screen;
    EXPECT_FALSE(death.label().is_visible());
    EXPECT_FALSE(death.buttons().is_visible());

    hero->set_dead(true);
    // The wait is rounded up: 11.2 s, less one frame, reads 12, so the count does not reach 0
    // before the time is over.
    hero->defence().revive_wait = 11.2;
    step();
    EXPECT_TRUE(death.label().is_visible());
    // Only the first line is compared in full, since the text below it changes with the countdown.
    EXPECT_EQ(death.label().text().substr(0, death.label().text().find('\n')), "BẠN ĐÃ GỤC NGÃ");
    EXPECT_NE(death.label().text().find("Tự về làng sau 12 giây"), std::string::npos) << "rounded up";
    EXPECT_TRUE(death.buttons().is_visible());
    EXPECT_EQ(death.here_button().text(),
              engine::format("Hồi sinh tại chỗ (%d vàng)", {hero->revive_here_cost()}));

    engine::Node runner("Runner");
    // A running instance marks a challenge run. The label stays, but both ways of reviving from
    // this screen are taken away.
    game->instance = &runner;
    step();
    EXPECT_TRUE(death.label().is_visible()) << "dead during a challenge run";
    EXPECT_FALSE(death.buttons().is_visible());
    // Cleared while the local runner still exists, and the step brings back the buttons that the
    // click below needs.
    game->instance = nullptr;
    step();

    // Exactly the price, so the revival must be allowed and must leave 0 gold.
    hero->gold = hero->revive_here_cost();
    click(centre(death.here_button()));
    EXPECT_TRUE(hero->is_alive()) << "revived in place for its gold";
    EXPECT_EQ(hero->gold, 0);
    EXPECT_FALSE(death.label().is_visible());
}

TEST_F(HudFramesTest, HelpPanelHidesItselfUnlessToggledByHand) {
    add_hud();
    EXPECT_TRUE(hud->help->is_visible()) << "shown at the start on desktop";
    const engine::Rect2 r = hud->help->get_global_rect();
    EXPECT_FLOAT_EQ(r.end().x, Hud::SCREEN_W - Hud::FRAME_MARGIN);
    EXPECT_NEAR(r.position.y + r.size.y * 0.5f, Hud::SCREEN_H * 0.5f, 1.0f);
    // Fifteen seconds at 60 frames each, with two frames to spare for rounding in the summed time.
    frames(15 * 60 + 2);
    EXPECT_FALSE(hud->help->is_visible()) << "hidden after 15 s";

    hud->help->toggle();
    EXPECT_TRUE(hud->help->is_visible());
    // A timer of -1 means that no time is running. Toggling by hand sets it, so the 20 s that
    // follow, longer than the first 15, no longer hide the panel.
    EXPECT_DOUBLE_EQ(hud->help->timer(), -1.0);
    frames(20 * 60);
    EXPECT_TRUE(hud->help->is_visible()) << "stays once toggled by hand";

    // This panel is in no tree, so its time is passed to update() by hand. In touch mode it starts
    // hidden, and 20 s before and after the toggle must change nothing.
    HelpPanel touch(true);
    EXPECT_FALSE(touch.is_visible());
    touch.update(20.0);
    touch.toggle();
    touch.update(20.0);
    EXPECT_TRUE(touch.is_visible()) << "never hides itself in touch mode";
    EXPECT_EQ(HelpPanel::HELP_TEXT.size(), 9u);
    EXPECT_EQ(HelpPanel::HELP_TEXT.back(), "Esc — menu / cài đặt     F1 — ẩn/hiện bảng này");
}

// ---- the menu grid ---------------------------------------------------------------------------

TEST_F(HudFramesTest, MenuGridCaptionsFollowTheKeysAndAskForWindows) {
    for (bool touch : {false, true}) {
        game->settings.touch_controls = touch;
        if (hud) hud->queue_free();
        add_hud();
        const Rect2 grid = hud->menu->grid().get_global_rect();
        EXPECT_FLOAT_EQ(grid.end().y, Hud::SCREEN_H - Hud::FRAME_MARGIN) << touch;
        if (touch)
            EXPECT_FLOAT_EQ(hud->menu->get_global_rect().position.x, Hud::FRAME_MARGIN);
        else
            EXPECT_FLOAT_EQ(grid.end().x, Hud::SCREEN_W - Hud::FRAME_MARGIN);
    }
    // Taken after the loop, because the buttons belong to the HUD made last. Those of the first
    // round were freed along with theirs.
    const auto& buttons = hud->menu->buttons();
    // Guards the indexes below, the highest of which is 10.
    ASSERT_EQ(buttons.size(), 11u);
    EXPECT_EQ(buttons[0]->text(), "Túi đồ I");
    EXPECT_EQ(buttons[10]->text(), "BXH X");
    EXPECT_EQ(buttons[1]->tooltip_text, "Nâng cấp kỹ năng");
    EXPECT_EQ(buttons[0]->get_global_rect().size, engine::Vector2(MenuGrid::BUTTON_W, MenuGrid::BUTTON_H));
    // Buttons 0 to 4 fill the first row, so button 5 opens the second, one gap below. Eleven
    // buttons make rows of 5, 5 and 1.
    EXPECT_FLOAT_EQ(buttons[5]->get_global_rect().position.y,
                    buttons[0]->get_global_rect().end().y + MenuGrid::GAP)
        << "five to a row";

    game->rebind("inventory", SDL_SCANCODE_B);
    // No frame runs between the new key and this check, so the caption must change within rebind()
    // itself.
    EXPECT_EQ(buttons[0]->text(), "Túi đồ B") << "rewritten at once";

    std::vector<std::string> asked;
    // A button passes on the id of the window it stands for, and the test listens to that signal
    // to see which one was asked for.
    hud->menu->window_requested.connect(hud, [&](std::string_view id) { asked.emplace_back(id); });
    click(centre(*buttons[2]));
    EXPECT_EQ(asked, std::vector<std::string>{"world_map"});
}

}  // namespace
}  // namespace lomavia
