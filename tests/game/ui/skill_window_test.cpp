// The skill window: the texts it writes (short prices, skill lines, step
// labels, draw odds), the skill ladder from learning to the top with its
// blockers and announcements, the loadout, the schools and their tomes, the
// tabs, the attribute points and reset, and the talent grades.
#include "game/ui/skill_window.hpp"

#include <gtest/gtest.h>

#include <SDL.h>

#include <tuple>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/scroll_container.hpp"
#include "game/actors/hero_book.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_schools.hpp"
#include "game/actors/hero_traits.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/skill_texts.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using Tab = SkillWindow::Tab;

// ---- texts -------------------------------------------------------------------------------

TEST(SkillTextsTest, ShortNumbersSwitchToThousandsAtTenThousandAndMillionsAtAMillion) {
    // The cases sit on both sides of each switch. 999999 gives 999k because the remainder is cut
    // off; rounding would have produced 1000k just below the first million.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},          {5000, "5000"},   {9999, "9999"},
                                                     {10000, "10k"},    {50000, "50k"},   {999999, "999k"},
                                                     {1000000, "1.0M"}, {2500000, "2.5M"}};
    for (const auto& [n, text] : cases) EXPECT_EQ(SkillTexts::short_number(n), text) << n;
}

TEST(SkillTextsTest, DescriptionListsOnlyWhatTheSkillHasAndAlwaysCooldownAndMana) {
    SkillRecord full;
    // The values are picked to show the rounding: 1.456 becomes 146%, a radius of 80.4 becomes 80
    // and a reduction of 24.6 becomes 25%. The shield of 0.125 is 12.5%, an exact tie, and must go
    // up to 13%. A stun keeps two decimals while a slow keeps one.
    full.power = 1.456;
    full.count = 3;
    full.ticks = 4;
    full.radius = 80.4;
    full.shield = 0.125;
    full.reduction = 24.6;
    full.stun = 0.5;
    full.slow = 2.0;
    full.cooldown = 8.0;
    full.mp = 30.0;
    EXPECT_EQ(SkillTexts::describe(full),
              "Sát thương 146%  •  3 mũi  •  4 đợt  •  Phạm vi 80  •  Khiên 13% HP, giảm 25% sát thương  •  "
              "Choáng 0.50s  •  Làm chậm 2.0s  •  Hồi 8.0s  •  30 MP");
    SkillRecord bare;
    bare.count = 1;  // a single shot and a single wave are not worth a word
    bare.ticks = 1;
    // 1.25 is exact in binary, so this is a true tie and the text must round it up to 1.3.
    // Formatting that rounds ties to even would print 1.2 and fail here.
    bare.cooldown = 1.25;
    bare.mp = 5.0;
    EXPECT_EQ(SkillTexts::describe(bare), "Hồi 1.3s  •  5 MP");
}

TEST(SkillTextsTest, OddsLineShowsVoSongOnlyToThePeerless) {
    const std::string head = "Mỗi lần chuyển chức +1 lượt; Ngộ Đạo ở Tháp Chiêm Tinh. Tỉ lệ: ";
    // These nine odds add up to 99.9%. The missing 0.1% is the Vô Song entry, so only the peerless
    // line reaches 100%.
    const std::string nine = "F 30% · E 22% · D 16% · C 12% · B 8% · A 5.5% · S 3.5% · SS 2% · SSS 0.9%";
    EXPECT_EQ(SkillTexts::odds_line(false), head + nine);
    EXPECT_EQ(SkillTexts::odds_line(true), head + nine + " · Vô Song 0.1%");
}

// ---- the window ----------------------------------------------------------------------------

class SkillWindowTest : public test::UiFixture {
  protected:
    // Puts an opened-on-demand window on the layer for a level 10 warrior and records what the
    // game posts. Tests change the hero directly, then call open() or refresh() before reading the
    // widgets.
    void SetUp() override {
        UiFixture::SetUp();
        if (IsSkipped()) return;
        // Both effects are expected later in sounds_played(), so short files for them are written
        // first. A failed write ends SetUp at this point.
        for (const char* name : {"powerup", "success"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav", {.seconds = 0.1}));
        hero = add_player("Lan");
        hero->set_class("warrior");
        hero->level = 10;
        hero->recalc_stats(true);
        auto w = std::make_unique<SkillWindow>();
        w->player = hero;
        window = layer->add_child(std::move(w));
        // The three signals are copied into vectors in the order they arrive, so back() is the
        // latest post and an empty vector proves that nothing was announced.
        game->message_posted.connect([this](const std::string& t) { messages.push_back(t); });
        game->reward_posted.connect(
            [this](const std::string& t, engine::Color c) { rewards.emplace_back(t, c); });
        game->toast_requested.connect([this](const std::string& title, const std::string& text,
                                             engine::Color c) { toasts.emplace_back(title, text, c); });
        step();
    }

    void open() {
        window->open();
        step();
    }
    // The key follows the hero's current school, so name() and set_skill() turn to another skill
    // book as soon as the school changes.
    std::string book() const { return HeroLoadout::book_key(*hero); }
    std::string_view name(int i) const { return SkillDB::class_skills(book())[static_cast<size_t>(i)].name; }
    // Writes level and refined mark straight into the hero, past prices and requirements. The
    // window is not told, so rows show the change only after the next open(), refresh() or press.
    void set_skill(int i, int level, bool refined = false) {
        HeroBook::set_skill_level(*hero, i, level);
        std::vector<int>& marks = hero->skill_refined[book()];
        // A book without marks yet starts as an empty vector. Growing it to the full skill count
        // with zeros makes the index below valid and leaves the other skills unrefined.
        marks.resize(SkillDB::COUNT, 0);
        marks[static_cast<size_t>(i)] = refined ? 1 : 0;
    }
    // Gives far more than any step in these tests costs, so a step that is still blocked must be
    // blocked by something other than price.
    void rich() {
        hero->skill_points = 100000000;
        hero->gold = 100000000000;
        hero->materials.refine_stone = 1000;
        hero->materials.star_crystal = 100;
    }
    // Looks the row up anew on each call, so a check after a refresh reads the rows the window has
    // then and not ones kept from before.
    const SkillWindow::SkillRow& row(int i) const { return window->skill_rows()[static_cast<size_t>(i)]; }
    std::filesystem::path save_file() const { return file(game->save_path()); }
    bool saved() const { return std::filesystem::exists(save_file()); }
    // Called just before an action so that saved() speaks for that action alone. Removing a file
    // that does not exist is no error.
    void forget_save() { std::filesystem::remove(save_file()); }
    const SkillWindow::SchoolButton& school(std::string_view id) const {
        for (const auto& s : window->school_buttons())
            if (s.id == id) return s;
        // An unknown id fails the test without stopping it, and the first button is returned
        // because the function has to give back a reference.
        ADD_FAILURE() << "no school button " << id;
        return window->school_buttons().front();
    }

    test::FakePlayer* hero = nullptr;
    SkillWindow* window = nullptr;
    std::vector<std::string> messages;
    std::vector<std::pair<std::string, engine::Color>> rewards;
    std::vector<std::tuple<std::string, std::string, engine::Color>> toasts;
};

TEST_F(SkillWindowTest, EachRowShowsTheLabelOfItsNextStepUpTheLadder) {
    // Refining is refused outside this map, so being here keeps the place from adding a blocker of
    // its own.
    game->current_map = "astro_tower";
    struct Case {
        int index;
        int level;
        bool refined;
        const char* label;  // empty: the top of the ladder
    };
    // Each case uses a different skill, so nine stages of the ladder fit in one window. Level 8
    // appears twice: unrefined it asks to refine, refined it offers Lv9. Level 12 also appears
    // twice, and only its refined form is the end.
    const Case cases[] = {
        {2, 0, false, "Học (1 điểm, 2700 vàng)"},
        {1, 3, false, "Nâng (1 điểm, 2000 vàng)"},
        {3, 8, false, "Chuyên tinh: 50k điểm · 10 Đá · 50k vàng"},
        {4, 10, false, "Chuyên tinh: 600k điểm · 60 Đá · 400k vàng"},
        {5, 11, false, "Thức tỉnh: 1.5M điểm · 100 Đá · 1.0M vàng · 5 Ma Thạch"},
        {6, 12, false, "Thức tỉnh: 3.0M điểm · 160 Đá · 2.5M vàng · 15 Ma Thạch"},
        {7, 8, true, "Lv9: 100k điểm kỹ năng"},
        {8, 11, true, "Lv12: 2.5M điểm kỹ năng"},
        {9, 12, true, ""},
    };
    for (const Case& c : cases) set_skill(c.index, c.level, c.refined);
    open();
    ASSERT_EQ(window->skill_rows().size(), 12u);
    for (const Case& c : cases) {
        const SkillWindow::SkillRow& r = row(c.index);
        // At the top a label stands in for the step button and there is no preview. The continue
        // matters because the checks after this block read through the step pointer, which is null
        // here.
        if (*c.label == '\0') {
            EXPECT_EQ(r.step, nullptr);
            ASSERT_NE(r.top, nullptr);
            EXPECT_EQ(r.top->text(), "TỐI THƯỢNG");
            EXPECT_EQ(r.preview, nullptr);
            continue;
        }
        ASSERT_NE(r.step, nullptr) << c.index;
        EXPECT_EQ(r.step->text(), c.label) << c.index;
    }
    EXPECT_EQ(row(9).title->text(),
              engine::format("10. %s   Lv 12/12   ✦ Vô Song Cấm Chú · Dị Biến", {name(9)}));
    EXPECT_EQ(row(2).title->text(), engine::format("3. %s   (chưa học)", {name(2)}));
    // rfind with position 0 can match only at the start, so this is a prefix test. The skill
    // description that follows the prefix is left free to change.
    EXPECT_EQ(row(3).preview->text().rfind("→ Dị Biến: ", 0), 0u) << row(3).preview->text();
    EXPECT_EQ(row(7).preview->text().rfind("→ Lv9 Cấm Chú Cửu Giai: ", 0), 0u) << row(7).preview->text();
    EXPECT_EQ(row(1).preview->text().rfind("Cấp sau: ", 0), 0u);
}

TEST_F(SkillWindowTest, NextSkillStaysDimUntilThePreviousReachesEightAndIsThenAnnounced) {
    // With prices out of the way, the previous skill's level is the only thing that can hold skill
    // 1 back.
    rich();
    // Level 7 is one step short of the 8 that opens the next skill, so a single click below
    // crosses the threshold.
    set_skill(0, 7);
    open();
    EXPECT_EQ(row(1).panel->modulate, SkillWindow::DIMMED);
    ASSERT_NE(row(1).step, nullptr);
    EXPECT_TRUE(row(1).step->is_disabled());
    const std::string why = engine::format("Cần nâng %s lên cấp 8.", {name(0)});
    EXPECT_EQ(row(1).step->tooltip_text, why);
    ASSERT_NE(row(1).blocker, nullptr) << "an unlearned skill writes its blocker out";
    EXPECT_EQ(row(1).blocker->text(), why);

    forget_save();
    // One click raises skill 0 from 7 to 8, which must post a message, announce the unlock, play
    // both sounds, save, and undim the next row.
    click(centre(*row(0).step));
    EXPECT_EQ(HeroLoadout::skill_level(*hero, 0), 8);
    EXPECT_EQ(messages.back(), engine::format("%s đạt cấp 8!", {name(0)}));
    ASSERT_EQ(rewards.size(), 1u);
    EXPECT_EQ(rewards[0].first, engine::format("Mở khóa kỹ năng: %s", {name(1)}));
    EXPECT_EQ(rewards[0].second, SkillWindow::NEWS);
    EXPECT_EQ(sounds_played(), (std::vector<std::string>{"ui_accept", "powerup"}));
    EXPECT_TRUE(saved());
    EXPECT_EQ(row(1).panel->modulate, engine::Color::white());
    EXPECT_FALSE(row(1).step->is_disabled());

    // Calls the handler directly, without a pointer. Learning goes from level 0 to 1 and also
    // fills a loadout slot: skill 1 lands at slot index 1, which the window labels [2] because its
    // labels count from one.
    window->press_step(1);
    EXPECT_EQ(rewards.back().first, engine::format("Học được kỹ năng mới: %s", {name(1)}));
    EXPECT_EQ(HeroLoadout::loadout(*hero)[1], 1) << "a learned skill takes the first empty slot";
    EXPECT_EQ(window->loadout_buttons()[1]->text(), engine::format("[2] %s", {name(1)}));

    rewards.clear();
    // Index 11 is the last of the twelve skills. It is set to 7 directly, with the skills in
    // between left alone, so the press reaches 8 with no following skill to announce.
    set_skill(11, 7);
    window->press_step(11);
    EXPECT_EQ(HeroLoadout::skill_level(*hero, 11), 8);
    EXPECT_TRUE(rewards.empty()) << "the last skill opens nothing";
}

TEST_F(SkillWindowTest, RefiningNeedsTheTowerAndRefineAndAscendAnnounceTheirTier) {
    rich();
    // An unrefined skill at level 8 has refining as its next step, and the hero has not been put
    // in the tower yet, so the place is the blocker under test.
    set_skill(0, 8);
    open();
    EXPECT_EQ(window->header_lines()[2]->text(),
              "Nâng kỹ năng lên Lv8 để mở kỹ năng tiếp theo. Chuyên tinh (Lv8+) và Cấm Chú chỉ làm ở Tháp "
              "Chiêm Tinh trong làng.");
    EXPECT_TRUE(row(0).step->is_disabled());
    ASSERT_NE(row(0).blocker, nullptr);
    EXPECT_EQ(row(0).blocker->text(), "Chuyên tinh chỉ làm được ở Tháp Chiêm Tinh.");

    game->current_map = "astro_tower";
    // The map was assigned directly, so the window has to be refreshed before the row drops its
    // blocker.
    window->refresh();
    EXPECT_EQ(row(0).blocker, nullptr);
    ASSERT_FALSE(row(0).step->is_disabled());
    const int64_t gold = hero->gold;
    forget_save();
    // The click pays 50000 gold and 10 of the 1000 stones, the same price the ladder test expects
    // on the label for level 8.
    click(centre(*row(0).step));
    EXPECT_TRUE(HeroLoadout::skill_is_refined(*hero, 0));
    EXPECT_EQ(hero->gold, gold - 50000);
    EXPECT_EQ(hero->materials.refine_stone, 990);
    ASSERT_EQ(toasts.size(), 1u);
    EXPECT_EQ(std::get<0>(toasts[0]), "✦ Dị Biến");
    EXPECT_EQ(std::get<1>(toasts[0]), engine::format("%s — Lv8", {name(0)}));
    // The toast must carry the colour of the refined form of level 8, hence true; the row's level
    // itself has not moved.
    const Rgba tier = SkillDB::tier_color(8, true);
    EXPECT_EQ(std::get<2>(toasts[0]), (engine::Color{tier.r, tier.g, tier.b, tier.a}));
    EXPECT_EQ(sounds_played(), (std::vector<std::string>{"ui_accept", "success"}));
    EXPECT_TRUE(saved());
    EXPECT_EQ(row(0).step->text(), "Lv9: 100k điểm kỹ năng");

    // Going from 8 to 9 clears the refined mark, so raising and refining alternate from level 8
    // on. The next label therefore asks to refine once more, at a higher price.
    window->press_step(0);
    EXPECT_EQ(HeroLoadout::skill_level(*hero, 0), 9);
    EXPECT_FALSE(HeroLoadout::skill_is_refined(*hero, 0));
    EXPECT_EQ(std::get<0>(toasts.back()), "✦ Cấm Chú Cửu Giai");
    EXPECT_EQ(row(0).step->text(), "Chuyên tinh: 200k điểm · 30 Đá · 150k vàng") << "refine again";

    // Only the stones are made scarce, 3 where 30 are needed, while points and gold stay
    // plentiful. That way the blocker text has one possible reason to name.
    hero->materials.refine_stone = 3;
    window->refresh();
    EXPECT_TRUE(row(0).step->is_disabled());
    EXPECT_EQ(row(0).blocker->text(), "Cần 30 Đá Chuyên Tinh (có 3) — rơi ở Phó bản Giáng Uyên.");
}

TEST_F(SkillWindowTest, RefusedStepPostsTheHeroTextAndChangesNothing) {
    set_skill(0, 3);
    // No skill points but ample gold, so the refusal can only be about points.
    hero->skill_points = 0;
    hero->gold = 1000000;
    open();
    EXPECT_TRUE(row(0).step->is_disabled());
    EXPECT_EQ(row(0).blocker, nullptr) << "a blocked raise says why only as its tooltip";
    forget_save();
    // The button is disabled and would not pass a click on, so the handler is called directly to
    // show that it refuses by itself and leaves level, gold and save alone.
    window->press_step(0);
    EXPECT_EQ(messages, std::vector<std::string>{"Không còn điểm kỹ năng (nhận 1 điểm mỗi lần lên cấp)."});
    EXPECT_EQ(HeroLoadout::skill_level(*hero, 0), 3);
    EXPECT_EQ(hero->gold, 1000000);
    EXPECT_FALSE(saved());
    EXPECT_TRUE(rewards.empty());
}

TEST_F(SkillWindowTest, LoadoutSwapsOnEquipEmptiesOnPressAndIsNotSaved) {
    set_skill(0, 8);
    set_skill(1, 2);
    set_skill(2, 1);
    // Each position is a slot and each value a skill index, with -1 for an empty slot: skill 0 is
    // on [1], skill 1 on [3] and skill 2 on [5].
    HeroBook::loadout(*hero) = {0, -1, 1, -1, 2};
    open();
    EXPECT_EQ(window->loadout_buttons()[0]->text(), engine::format("[1] %s", {name(0)}));
    EXPECT_EQ(window->loadout_buttons()[1]->text(), "[2] —");
    EXPECT_EQ(row(0).equip[0]->modulate, SkillWindow::CHOSEN);
    EXPECT_EQ(row(0).equip[2]->modulate, engine::Color::white());
    EXPECT_EQ(row(3).equip[0], nullptr) << "no slot buttons before it is learned";

    forget_save();
    // Skill 0 moves from slot index 0 to index 2, where skill 1 sits, and skill 1 takes the place
    // it left: {0, -1, 1, -1, 2} becomes {1, -1, 0, -1, 2}.
    click(centre(*row(0).equip[2]));
    EXPECT_EQ(HeroLoadout::loadout(*hero), (HeroLoadout::Slots{1, -1, 0, -1, 2})) << "the two swap";
    EXPECT_EQ(row(0).equip[2]->modulate, SkillWindow::CHOSEN);
    EXPECT_EQ(window->loadout_buttons()[2]->tooltip_text, "Bấm để gỡ khỏi ô");

    // Pressing a filled slot takes its skill out, so the last entry goes from 2 to -1. The final
    // check that nothing was saved covers this press and the swap before it.
    click(centre(*window->loadout_buttons()[4]));
    EXPECT_EQ(HeroLoadout::loadout(*hero), (HeroLoadout::Slots{1, -1, 0, -1, -1}));
    EXPECT_EQ(window->loadout_buttons()[4]->text(), "[5] —");
    EXPECT_FALSE(saved());
}

TEST_F(SkillWindowTest, SchoolsShowLockTomeAndUseAndATomeSchoolIsUsedAtOnce) {
    open();
    EXPECT_EQ(window->header_lines()[3]->text().rfind("Kiếm Đạo — đang dùng: Cương Kiếm — ", 0), 0u);
    ASSERT_EQ(window->school_buttons().size(), 4u);
    EXPECT_EQ(window->school_buttons()[0].id, "blade");
    EXPECT_EQ(school("blade").button->text(), "▶ Cương Kiếm");
    EXPECT_TRUE(school("blade").button->is_disabled()) << "the current school";
    // This reference is used only up to the refresh below; later checks fetch the button again
    // through school().
    const engine::Button& locked = *school("swordqi").button;
    EXPECT_EQ(locked.text(), "Kiếm Khí  (khóa)");
    EXPECT_TRUE(locked.is_disabled());
    EXPECT_EQ(locked.font_color(engine::Button::State::normal), UIStyle::MUTED);
    EXPECT_NE(locked.tooltip_text.find(
                  engine::format("Cần %s (có 0). Rơi từ Boss Thế Giới", {SkillDB::tome_name("swordqi")})),
              std::string::npos);

    // The tome goes to the hero alone, so the button keeps its locked text until refresh() reads
    // the new count.
    HeroSchools::add_tome(*hero, "swordqi");
    window->refresh();
    EXPECT_EQ(school("swordqi").button->text(), "Kiếm Khí  (Học: 1 sách)");
    ASSERT_FALSE(school("swordqi").button->is_disabled());
    forget_save();
    // One click spends the tome, unlocks the school, switches to it and saves. The switch changes
    // book(), so name(0) from here on means the first skill of the new school.
    click(centre(*school("swordqi").button));
    EXPECT_TRUE(hero->school_unlocked("swordqi"));
    EXPECT_EQ(HeroSchools::tome_count(*hero, "swordqi"), 0);
    EXPECT_EQ(HeroLoadout::school(*hero), "swordqi") << "learned here, used at once";
    EXPECT_TRUE(saved());
    EXPECT_EQ(row(0).title->text().rfind(engine::format("1. %s", {name(0)}), 0), 0u);
    // Ties name(0) to the new book by its full key. Without this, the title check above would also
    // pass if neither the window nor the helper had switched.
    EXPECT_EQ(name(0), SkillDB::class_skills("warrior_swordqi")[0].name) << "the rows show the new book";
    EXPECT_EQ(school("swordqi").button->text(), "▶ Kiếm Khí");
    EXPECT_FALSE(school("blade").button->is_disabled());

    // This school is already unlocked, so pressing it only switches back and needs no tome.
    window->press_school("blade");
    EXPECT_EQ(HeroLoadout::school(*hero), "blade");
}

TEST_F(SkillWindowTest, TabKeepsThroughClosingAndStartsAtTheTop) {
    open();
    EXPECT_EQ(window->tab_button(Tab::skills)->modulate, engine::Color::white());
    EXPECT_EQ(window->tab_button(Tab::talents)->modulate, SkillWindow::TAB_IDLE);
    // The list is moved away from the top first; otherwise the check for 0 after the tab change
    // would hold even if nothing reset it.
    window->list_scroll()->set_scroll_vertical(200);
    click(centre(*window->tab_button(Tab::attributes)));
    EXPECT_EQ(window->tab(), Tab::attributes);
    EXPECT_EQ(window->list_scroll()->scroll_vertical(), 0);
    // Only the shown tab has rows: leaving the skills tab empties the skill rows and fills the
    // attribute cells.
    EXPECT_TRUE(window->skill_rows().empty());
    EXPECT_EQ(window->attribute_cells().size(), 37u);
    EXPECT_EQ(window->tab_button(Tab::attributes)->modulate, engine::Color::white());
    EXPECT_EQ(window->tab_button(Tab::skills)->modulate, SkillWindow::TAB_IDLE);

    window->set_visible(false);  // closing is hiding
    // The tab was changed before hiding, so reopening must land on attributes and not on the
    // skills tab the window first showed.
    open();
    EXPECT_EQ(window->tab(), Tab::attributes);
    EXPECT_EQ(window->header_lines()[0]->text(), "Điểm Thuộc Tính Tự Do");
}

// ---- attributes ------------------------------------------------------------------------

class SkillWindowAttributesTest : public SkillWindowTest {
  protected:
    // Starts on the attributes tab, with the base fixture's skip check repeated because the window
    // may not have been made.
    void SetUp() override {
        SkillWindowTest::SetUp();
        if (IsSkipped()) return;
        window->set_tab(Tab::attributes);
    }
    const SkillWindow::AttributeCell& cell(std::string_view key) const {
        for (const auto& c : window->attribute_cells())
            if (c.key == key) return c;
        ADD_FAILURE() << "no cell " << key;
        return window->attribute_cells().front();
    }
};

TEST_F(SkillWindowAttributesTest, PointsEarnedEveryTenLevelsAndEveryStatListed) {
    // Levels 9 and 10 stand on either side of the first grant: no points at 9, ten at 10, and the
    // plus buttons follow.
    const std::pair<int, const char*> cases[] = {{9, "Còn 0 / 0 điểm"}, {10, "Còn 10 / 10 điểm"}};
    for (const auto& [level, head] : cases) {
        hero->level = level;
        open();
        EXPECT_EQ(window->header_lines()[1]->text(),
                  std::string(head) + "  •  +10 điểm mỗi 10 cấp. Chỉ số cơ bản vẫn tự tăng khi lên cấp.");
        EXPECT_EQ(cell("atk").plus->is_disabled(), level < 10) << level;
    }
    ASSERT_EQ(window->attribute_cells().size(), 37u);
    EXPECT_EQ(window->attribute_cells()[0].key, "max_hp") << "catalogue order";
    EXPECT_EQ(cell("armor").name->font_color(), UIStyle::MUTED) << "listed though no formula reads it";
    // The expected text goes through the same StatDefs functions as the game's data, so the test
    // checks the wording and the one-point amount without fixing a number. The loop has left the
    // hero at level 10, matching the 10 passed here.
    EXPECT_EQ(cell("atk").plus->tooltip_text,
              engine::format("1 điểm = %s",
                             {StatDefs::format_value("atk", StatDefs::attr_value("atk", 1, 10), true)}));
    EXPECT_EQ(window->reset_button()->text(), "Tẩy điểm (5000 vàng)");
}

TEST_F(SkillWindowAttributesTest, StepOfTenSpendsOnlyTheFreePointsAndResetRefundsForGold) {
    // Level 10 gives ten points, and seven already sit in def.
    hero->attributes["def"] = 7;  // 3 of the 10 left
    open();
    click(centre(*window->attr_step_buttons()[2]));
    EXPECT_EQ(window->attr_step(), 10);
    EXPECT_EQ(window->attr_step_buttons()[2]->modulate, SkillWindow::CHOSEN);
    EXPECT_EQ(window->attr_step_buttons()[0]->modulate, engine::Color::white());
    // The chosen step asks for 10 but only 3 are free, so 3 are spent. With none left, each plus
    // button must be disabled.
    window->press_attribute("atk");
    EXPECT_EQ(hero->attributes["atk"], 3) << "capped at the free points";
    EXPECT_EQ(HeroTraits::attr_points_free(*hero), 0);
    for (const auto& c : window->attribute_cells()) EXPECT_TRUE(c.plus->is_disabled()) << c.key;
    EXPECT_EQ(cell("atk").gain->text(),
              engine::format("3 đ · %s",
                             {StatDefs::format_value("atk", StatDefs::attr_value("atk", 3, 10), true)}));
    EXPECT_EQ(cell("atk").gain->font_color(), SkillWindow::GAIN);
    EXPECT_EQ(cell("atk").name->font_color(), engine::Color::white());

    // Exactly the price of a reset, so it must succeed and leave 0 gold. It clears both def and
    // atk, which frees all ten points again.
    hero->gold = 5000;
    click(centre(*window->reset_button()));
    EXPECT_EQ(messages.back(), "Đã tẩy toàn bộ điểm thuộc tính.");
    EXPECT_EQ(hero->gold, 0);
    EXPECT_TRUE(hero->attributes.empty());
    EXPECT_FALSE(cell("atk").plus->is_disabled());

    // There is gold enough for another reset, so the refusal can only come from having no points
    // placed.
    hero->gold = 100000;
    window->press_reset();
    EXPECT_EQ(messages.back(), "Chưa phân bổ điểm nào.");
    EXPECT_EQ(hero->gold, 100000) << "nothing to reset costs nothing";
}

// ---- talents ---------------------------------------------------------------------------

class SkillWindowTalentsTest : public SkillWindowTest {
  protected:
    void SetUp() override {
        SkillWindowTest::SetUp();
        if (IsSkipped()) return;
        window->set_tab(Tab::talents);
    }
    // Rows are looked up by id because their order depends on grade and shifts as talents are
    // raised.
    const SkillWindow::TalentRow& talent(std::string_view id) const {
        for (const auto& r : window->talent_rows())
            if (r.id == id) return r;
        ADD_FAILURE() << "no talent row " << id;
        return window->talent_rows().front();
    }
    // Takes ids by their place in the catalogue, so the tests do not depend on particular talents.
    // The copy into a string serves as the key of the hero's talent map.
    std::string id(int i) const { return std::string(TalentDB::TALENTS[static_cast<size_t>(i)].id); }
};

TEST_F(SkillWindowTalentsTest, BeforeTheFirstAdvancementOnlyTheExplanation) {
    open();
    EXPECT_TRUE(window->talent_rows().empty());
    // Without an advancement there is an extra explanation line at index 1. It pushes the essence
    // and limit line to 2 and the odds to 3; once talents exist these are read at 1 and 2.
    ASSERT_EQ(window->header_lines().size(), 4u);
    EXPECT_EQ(window->header_lines()[1]->text().rfind("Chưa thức tỉnh thiên phú.", 0), 0u);
    EXPECT_EQ(
        window->header_lines()[2]->text(),
        "Tinh Hoa Thiên Phú: 0   •   Vàng: 0   •   Giới hạn nâng: SSS (Vô Song cần danh hiệu Chiến Thần Vô "
        "Song)");
    EXPECT_EQ(window->header_lines()[3]->text(), SkillTexts::odds_line(false));
}

TEST_F(SkillWindowTalentsTest, RowsByGradeWithPricesAndTheLimitOfTheTitle) {
    hero->advancement = 1;
    // Grades count from 0 for F, through 1 for E, up to 8 for SSS and 9 for Vô Song, so a stored 0
    // is an owned talent at the lowest grade. The catalogue order differs from the grade order 8,
    // 1, 0 to make the sorting visible.
    hero->talents = {{id(0), 0}, {id(1), 8}, {id(2), 1}};
    // Three essence pays for the F upgrade, which costs 2, but not for the E upgrade, which costs
    // 4. One buying state thus shows both an enabled and a disabled button.
    hero->talent_essence = 3;
    hero->gold = 1000000;
    open();
    ASSERT_EQ(window->talent_rows().size(), 3u);
    EXPECT_EQ(window->talent_rows()[0].id, id(1)) << "highest grade first";
    EXPECT_EQ(window->talent_rows()[1].id, id(2));
    EXPECT_EQ(talent(id(0)).upgrade->text(), "Nâng: 2 Tinh Hoa · 20k vàng");
    EXPECT_FALSE(talent(id(0)).upgrade->is_disabled());
    EXPECT_EQ(talent(id(2)).upgrade->text(), "Nâng: 4 Tinh Hoa · 80k vàng");
    EXPECT_TRUE(talent(id(2)).upgrade->is_disabled());
    EXPECT_EQ(talent(id(2)).upgrade->tooltip_text, "Cần 4 Tinh Hoa Thiên Phú (có 3).");
    EXPECT_EQ(talent(id(0)).preview->text(), engine::format("→ E: %s", {TalentDB::describe(id(0), 1)}));
    EXPECT_EQ(talent(id(1)).upgrade, nullptr);
    ASSERT_NE(talent(id(1)).top, nullptr);
    EXPECT_EQ(talent(id(1)).top->text(), "TỐI ĐA") << "SSS is the top without the title";

    forget_save();
    // The click leaves 3 - 2 = 1 essence and takes 20000 gold, the 20k on the button.
    click(centre(*talent(id(0)).upgrade));
    EXPECT_EQ(hero->talents[id(0)], 1);
    EXPECT_EQ(hero->talent_essence, 1);
    EXPECT_EQ(hero->gold, 1000000 - 20000);
    EXPECT_EQ(rewards.back().first, engine::format("Thiên phú %s lên cấp E", {TalentDB::TALENTS[0].name}));
    EXPECT_TRUE(saved());

    // The title is granted directly and the purse filled, so after the refresh the limit is the
    // only thing that changed for the SSS talent: its top label gives way to an upgrade button.
    hero->progress.peerless = true;
    hero->talent_essence = 100;
    hero->gold = 2000000;
    window->refresh();
    EXPECT_EQ(window->header_lines()[1]->text(),
              "Tinh Hoa Thiên Phú: 100   •   Vàng: 2000000   •   Giới hạn nâng: Vô Song");
    EXPECT_EQ(window->header_lines()[2]->text(), SkillTexts::odds_line(true));
    ASSERT_NE(talent(id(1)).upgrade, nullptr) << "the title opens Vô Song";
    // Raises the talent from 8 to 9, the new limit, so the top label comes back in place of the
    // button.
    window->press_talent(id(1));
    EXPECT_EQ(hero->talents[id(1)], TalentDB::VO_SONG);
    EXPECT_EQ(talent(id(1)).badge->text(), "Vô Song");
    EXPECT_EQ(talent(id(1)).badge->font_size(), 14);
    ASSERT_NE(talent(id(1)).top, nullptr);
    EXPECT_EQ(talent(id(1)).top->text(), "TỐI ĐA");
}

// ---- in the HUD ------------------------------------------------------------------------

class SkillHud : public Hud {
  protected:
    // The HUD asks for its windows by field name. Answering nullptr for the other names leaves it
    // with the skill window alone, and the static_cast in the fixture below relies on the type
    // returned here.
    std::unique_ptr<GameWindow> make_window(std::string_view field) const override {
        return field == "skill_window" ? std::make_unique<SkillWindow>() : nullptr;
    }
};

// Here the HUD makes and owns the window, and input enters through the tree, so key and wheel
// travel the route they take in play instead of calling window methods.
class SkillWindowInHudTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        if (IsSkipped()) return;
        hero = add_player("Lan");
        hero->set_class("warrior");
        hero->recalc_stats(true);
        auto h = std::make_unique<SkillHud>();
        h->player = hero;
        hud = tree->root()->add_child(std::move(h));
        hud->fade_to(0.0, 0.0);
        step();
        window = static_cast<SkillWindow*>(hud->window("skill_window"));
    }
    void t_key() {
        // Press and release each get a frame of their own. The release matters: without it the key
        // would still be held when the test calls this again to close the window.
        for (bool down : {true, false}) {
            tree->begin_frame();
            tree->push_input(engine::InputEvent::key(SDL_SCANCODE_T, down, false, SDLK_t));
            step();
        }
    }

    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
    SkillWindow* window = nullptr;
};

TEST_F(SkillWindowInHudTest, TheKeyTogglesItAndTheWheelScrollsTheListThoughThePanelLetsThePointerThrough) {
    ASSERT_NE(window, nullptr);
    t_key();
    ASSERT_TRUE(window->is_visible());
    EXPECT_EQ(window->skill_rows().size(), 12u);
    engine::ScrollContainer* list = window->list_scroll();
    // The list must be longer than its view, or the wheel would have nothing to move and the
    // scroll check below could not pass.
    ASSERT_GT(list->max_scroll_vertical(), 0);
    const engine::Vector2 at = centre(*list);
    // A wheel notch arrives as a button press and release at one point. Both are pushed over the
    // middle of the list before a single step handles them.
    for (bool down : {true, false})
        tree->push_input(engine::InputEvent::mouse_button(engine::MouseButton::wheel_down, down, at.x, at.y));
    step();
    EXPECT_GT(list->scroll_vertical(), 0);
    t_key();
    EXPECT_FALSE(window->is_visible());
}

}  // namespace
}  // namespace lomavia
