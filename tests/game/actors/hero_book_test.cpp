// The hero's skill book as it changes, on a hero in a headless game: the
// ladder learn → upgrade → refine → ascend → max with its prices and every
// refusal in its order, the loadout edits, and the schools learned with a
// tome and chosen per class (the current class's switch clears cooldowns).
#include "game/actors/hero_book.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_format.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_schools.hpp"
#include "game/data/skill_db.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Runs the book's static functions against a warrior whose stored levels, marks, points, gold and
// materials are written directly, then checks the returned text and what was paid. An empty string
// means the step was done or nothing blocks it; other text is the refusal shown to the player.
// Levels, marks and loadouts are stored under a key made from the class and its school, so a
// switch changes which lists are read. Most price tests set a purse one unit short, then exactly
// right, and expect it to end at zero.
class HeroBookTest : public test::GameFixture {
  protected:
    test::FakePlayer* hero = nullptr;
    std::vector<std::string> messages;
    std::vector<std::string> toasts;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        hero = add_player();
        hero->set_class("warrior");
        game->message_posted.connect([this](const std::string& m) { messages.push_back(m); });
        game->toast_requested.connect(
            [this](const std::string& title, const std::string&, engine::Color) { toasts.push_back(title); });
    }

    // Returns the stored list itself, so a test can write to it. The key is worked out on every
    // call, so the result follows the hero's present class and school; a reference kept across a
    // switch would point at the old book.
    std::vector<int>& levels() { return hero->skill_levels[HeroLoadout::book_key(*hero)]; }
    std::vector<int>& marks() { return hero->skill_refined[HeroLoadout::book_key(*hero)]; }
    // Skill 1 at `level`, everything for its next step at hand, at the tower.
    void rich_skill(int level, bool refined) {
        // Skill 0 stands at 8 because a skill cannot be learned until the one before it reaches
        // that level; this lets skill 1 start from 0 as well.
        levels() = {8, level, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        marks() = {0, refined ? 1 : 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
        // More than the dearest step tested here, which takes 1,500,000 points, 1,000,000 gold,
        // 100 stones and 5 crystals, so a refusal can come only from what a test then takes away.
        hero->skill_points = 10'000'000;
        hero->gold = 10'000'000;
        hero->materials.refine_stone = 1000;
        hero->materials.star_crystal = 100;
        // Refining and ascending are refused on other maps.
        game->current_map = std::string(HeroBook::ASTROLOGY_TOWER);
    }
    std::string skill_name(int index) {
        // The name is read from the skill table, so expected texts follow the data. The result is
        // dereferenced unchecked: the index must exist in the book.
        return std::string(SkillDB::skill_at(HeroLoadout::book_key(*hero), index)->name);
    }
};

// ---- the ladder ------------------------------------------------------------------

TEST_F(HeroBookTest, NextStepFollowsLevelAndMark) {
    struct Case {
        int level;
        bool refined;
        std::string_view step;
    };
    // Below level 8 the mark is ignored, as {7, true} shows. From 8 on an unmarked skill must be
    // refined and a marked one ascends, until 12 with a mark ends the ladder.
    const Case cases[] = {{0, false, "learn"},  {1, false, "upgrade"}, {7, true, "upgrade"},
                          {8, false, "refine"}, {8, true, "ascend"},   {9, false, "refine"},
                          {11, true, "ascend"}, {12, false, "refine"}, {12, true, "max"}};
    for (const Case& c : cases) {
        rich_skill(c.level, c.refined);
        EXPECT_EQ(HeroBook::skill_next_step(*hero, 1), c.step) << c.level << " refined " << c.refined;
    }
    // Relies on the last case of the loop, which leaves skill 1 at level 12 with its mark.
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 1), "Đã đạt Vô Song Cấm Chú · Dị Biến.");
    EXPECT_EQ(HeroBook::upgrade_skill(*hero, 1), "Đã đạt Vô Song Cấm Chú · Dị Biến.");
}

TEST_F(HeroBookTest, EmptyBookHasSkillZeroAndLearningWaitsForLevelEight) {
    // With all zeros stored, skill 0 still counts as known at level 1, so its next step is an
    // upgrade, not learning.
    levels() = std::vector<int>(12, 0);
    marks().clear();
    hero->skill_points = 5;
    hero->gold = 100000;
    EXPECT_EQ(HeroBook::skill_next_step(*hero, 0), "upgrade");
    const std::string wait = engine::format("Cần nâng %s lên cấp %d.", {skill_name(0), 8});
    EXPECT_EQ(HeroBook::upgrade_skill(*hero, 1), wait);
    EXPECT_EQ(hero->skill_points, 5) << "a refusal pays nothing";

    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 0), "");
    EXPECT_EQ(levels()[0], 2) << "the stored 0 read as 1, then raised";
    EXPECT_EQ(marks().size(), 12u) << "a missing mark list is rebuilt";
    // One level below the threshold of 8, then exactly on it. The setter changes the level without
    // charging anything.
    HeroBook::set_skill_level(*hero, 0, 7);
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 1), wait);
    HeroBook::set_skill_level(*hero, 0, 8);
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 1), "");
}

TEST_F(HeroBookTest, ShortStoredListsKeepTheirEntries) {
    // Only two entries are stored. The upgrade must pad the list to twelve with zeros and keep
    // what was there. Skill 0 at level 3 does not stand in the way, because the wait for level 8
    // applies to learning, and skill 1 is already known.
    levels() = {3, 2};
    hero->skill_points = 1;
    hero->gold = 1'000'000;
    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 1), "");
    EXPECT_EQ(levels(), (std::vector<int>{3, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));
}

TEST_F(HeroBookTest, LearnAndUpgradePricesAndRefusals) {
    // Skills 0 to 3 at level 8 open skill 4 for learning.
    levels() = {8, 8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0};
    hero->skill_points = 0;
    // The full price in gold but no points: the point is what is asked for.
    hero->gold = 7500;
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 4), "Cần 1 điểm kỹ năng.");
    hero->skill_points = 1;
    // With the point in hand, one gold short of the price.
    hero->gold = 7499;
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 4), "Cần 7500 vàng.");
    hero->gold = 7500;
    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 4), "");
    EXPECT_EQ(levels()[4], 1);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->skill_points, 0);

    levels()[2] = 4;
    // Both points and gold are lacking here, and the points refusal wins, in a wording of its own
    // for upgrades. Once a point is given, the gold refusal shows.
    hero->gold = 3749;
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 2), "Không còn điểm kỹ năng (nhận 1 điểm mỗi lần lên cấp).");
    hero->skill_points = 1;
    EXPECT_EQ(HeroBook::skill_blocker(*hero, 2), "Cần 3750 vàng.") << "upgrading skill 2 to level 5";
    hero->gold = 3750;
    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 2), "");
    EXPECT_EQ(levels()[2], 5);
    EXPECT_EQ(hero->gold, 0);
}

TEST_F(HeroBookTest, RefineRefusalsComeInOrder) {
    struct Case {
        const char* what;
        int level;
        // Spoils one requirement after everything has been supplied, so the refusal can be traced
        // to that single change.
        std::function<void(Player&, Game&)> take;
        std::string want;
    };
    // The level changes with each resource because prices grow by level: 50,000 points at 8, 30
    // stones at 9, 400,000 gold at 10 and 5 crystals at 11. Points are printed with dots between
    // thousands, gold without.
    const Case cases[] = {
        {"away from the tower", 8, [](Player&, Game& g) { g.current_map = "village"; },
         "Chuyên tinh chỉ làm được ở Tháp Chiêm Tinh."},
        {"skill points", 8, [](Player& h, Game&) { h.skill_points = 49'999; },
         "Cần 50.000 điểm kỹ năng (có 49.999)."},
        {"refine stones", 9, [](Player& h, Game&) { h.materials.refine_stone = 29; },
         "Cần 30 Đá Chuyên Tinh (có 29) — rơi ở Phó bản Giáng Uyên."},
        {"gold", 10, [](Player& h, Game&) { h.gold = 399'999; }, "Cần 400000 vàng."},
        {"star crystals", 11, [](Player& h, Game&) { h.materials.star_crystal = 4; },
         "Thức tỉnh Lv11 cần 5 Ma Thạch Tinh Không (có 4) — rơi ở Giáng Uyên tầng 70+ và Thử Thách Vô Song."},
    };
    for (const Case& c : cases) {
        // Restores the map and the whole purse, undoing the shortage left by the case before.
        rich_skill(c.level, false);
        EXPECT_EQ(HeroBook::skill_blocker(*hero, 1), "") << c.what << ": all at hand";
        c.take(*hero, *game);
        EXPECT_EQ(HeroBook::upgrade_skill(*hero, 1), c.want) << c.what;
        EXPECT_EQ(marks()[1], 0) << c.what;
    }
}

TEST_F(HeroBookTest, RefinePaysEverythingAndAscendClearsTheMark) {
    rich_skill(11, false);
    // These four amounts are the exact price of refining at level 11, so each must come out at
    // zero.
    hero->skill_points = 1'500'000;
    hero->gold = 1'000'000;
    hero->materials.refine_stone = 100;
    hero->materials.star_crystal = 5;
    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 1), "");
    EXPECT_EQ(marks()[1], 1);
    EXPECT_EQ(hero->skill_points, 0);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_EQ(hero->materials.refine_stone, 0);
    EXPECT_EQ(hero->materials.star_crystal, 0);

    // Level 8 with a mark is the first point where a skill can ascend; that costs 100,000 points.
    rich_skill(8, true);
    hero->skill_points = 100'000;
    game->current_map = "village";
    EXPECT_EQ(HeroBook::upgrade_skill(*hero, 1), "Tăng giai Cấm Chú chỉ làm được ở Tháp Chiêm Tinh.");
    game->current_map = std::string(HeroBook::ASTROLOGY_TOWER);
    hero->skill_points = 99'999;
    EXPECT_EQ(HeroBook::upgrade_skill(*hero, 1), "Cần 100.000 điểm kỹ năng (có 99.999).");
    hero->skill_points = 100'000;
    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 1), "");
    EXPECT_EQ(levels()[1], 9);
    // Ascending from 8 to 9 uses up the mark, so the new level has to be refined before the next
    // ascent.
    EXPECT_EQ(marks()[1], 0);
    EXPECT_EQ(hero->skill_points, 0);
    EXPECT_EQ(HeroBook::skill_next_step(*hero, 1), "refine");
}

// ---- the loadout -----------------------------------------------------------------

TEST_F(HeroBookTest, EquipSwapsAndLearningFillsTheFirstEmptySlot) {
    levels() = {8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // With nothing stored, the loadout is made from the learned skills as 0, 1 and three empty
    // slots, written -1. Equipping skill 1 into slot 0 then swaps the two.
    hero->loadouts.clear();
    EXPECT_EQ(HeroBook::equip_skill(*hero, 3, 0), "Chưa học kỹ năng này.");
    ASSERT_EQ(HeroBook::equip_skill(*hero, 1, 0), "");
    EXPECT_EQ(HeroLoadout::loadout(*hero), (HeroLoadout::Slots{1, 0, -1, -1, -1}));

    // Level 8 on skill 1 opens skill 2, which lands in slot 2 by itself, the first one that is
    // empty.
    levels()[1] = 8;
    hero->skill_points = 1;
    hero->gold = 2700;
    ASSERT_EQ(HeroBook::upgrade_skill(*hero, 2), "");
    EXPECT_EQ(HeroLoadout::loadout(*hero), (HeroLoadout::Slots{1, 0, 2, -1, -1}));

    // Leaves -1, 0, 2, -1, -1. Skill 2 then moves to slot 0 and there is nothing to swap back, so
    // slot 2 becomes empty.
    HeroBook::unequip_skill(*hero, 0);
    ASSERT_EQ(HeroBook::equip_skill(*hero, 2, 0), "") << "into an empty slot, leaving its old one empty";
    EXPECT_EQ(HeroLoadout::loadout(*hero), (HeroLoadout::Slots{2, 0, -1, -1, -1}));
}

TEST_F(HeroBookTest, ABadStoredLoadoutIsRebuiltFromTheLearnedSkills) {
    levels() = {8, 8, 8, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    // Bad in two ways: too short, and holding skill 2 twice.
    hero->loadouts[HeroLoadout::book_key(*hero)] = {2, 2};
    // Slot 4 is empty in the rebuilt loadout, so this call takes nothing away; it serves to make
    // the rebuilt list get stored.
    HeroBook::unequip_skill(*hero, 4);
    EXPECT_EQ(hero->loadouts[HeroLoadout::book_key(*hero)], (std::vector<int>{0, 1, 2, -1, -1}));
}

// ---- schools ---------------------------------------------------------------------

TEST_F(HeroBookTest, LearningASchoolSpendsItsTome) {
    EXPECT_EQ(HeroSchools::learn_school(*hero, "nope"), "Không có hệ này.");
    EXPECT_EQ(HeroSchools::learn_school(*hero, "blade"), "Đã học Cương Kiếm.") << "a default school";
    EXPECT_EQ(HeroSchools::learn_school(*hero, "ice"),
              "Cần Sách Kỹ Năng: Băng Hệ — rơi từ Boss Thế Giới, Giáng Uyên, Thử Thách Vô Song.");
    // Two tomes, so that spending one can be told from emptying the count.
    HeroSchools::add_tome(*hero, "ice", 2);
    EXPECT_EQ(HeroSchools::tome_count(*hero, "ice"), 2);
    ASSERT_EQ(HeroSchools::learn_school(*hero, "ice"), "");
    EXPECT_TRUE(hero->school_unlocked("ice"));
    EXPECT_EQ(HeroSchools::tome_count(*hero, "ice"), 1);
    EXPECT_EQ(toasts, (std::vector<std::string>{"Lĩnh ngộ Băng Hệ!"}));
    // A tome is still left, yet a known school is refused before it is spent.
    EXPECT_EQ(HeroSchools::learn_school(*hero, "ice"), "Đã học Băng Hệ.");
    EXPECT_EQ(HeroSchools::tome_count(*hero, "ice"), 1);
}

TEST_F(HeroBookTest, SettingASchoolResetsCooldownsOnlyForTheCurrentClass) {
    // The one list holds schools of different classes: ice goes to the mage, rifle to the archer.
    hero->progress.mage_schools = {"ice", "rifle"};
    EXPECT_EQ(HeroSchools::set_school(*hero, "nope"), "Không có hệ này.");
    EXPECT_EQ(HeroSchools::set_school(*hero, "dark"), "Chưa lĩnh ngộ Ám Hệ.");
    // A running cooldown as a probe. The hero is a warrior, so choosing the mage's school must
    // leave it alone and post no message.
    hero->cooldowns[2] = {.left = 3.0, .total = 5.0};
    ASSERT_EQ(HeroSchools::set_school(*hero, "ice"), "");
    EXPECT_EQ(hero->class_schools["mage"], "ice");
    EXPECT_DOUBLE_EQ(hero->cooldowns[2].left, 3.0) << "the mage is not the current class";
    EXPECT_TRUE(messages.empty());

    hero->set_class("archer");
    hero->cooldowns[2] = {.left = 3.0, .total = 5.0};
    // The ultimate's cooldown is set as well, since the reset must reach beyond the ordinary
    // skills.
    hero->cooldowns[Player::ULT_INDEX] = {.left = 9.0, .total = 20.0};
    ASSERT_EQ(HeroSchools::set_school(*hero, "rifle"), "");
    // The school is now part of the key, so levels and loadout come from a separate book.
    EXPECT_EQ(HeroLoadout::book_key(*hero), "archer_rifle");
    EXPECT_DOUBLE_EQ(hero->cooldowns[2].left, 0.0);
    EXPECT_DOUBLE_EQ(hero->cooldowns[Player::ULT_INDEX].left, 0.0);
    EXPECT_EQ(hero->motor()->figure()->weapon, "rifle");
    EXPECT_EQ(messages.back(), "Xạ Thủ chuyển sang Súng Trường.");

    hero->set_class("mage");
    EXPECT_EQ(HeroLoadout::school(*hero), "ice") << "the choice made earlier applies now";
}

}  // namespace
}  // namespace lomavia
