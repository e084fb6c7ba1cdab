// Attribute points, talents and the peerless title on a hero in a headless
// game: spending is cut to the free points and a reset costs gold by level;
// draws take a new talent, raise a grade or pay essence, announced by grade;
// upgrades cost essence and gold up to the grade the title allows; the title
// is granted once; and a save keeps the book, schools, points and talents.
#include "game/actors/hero_traits.hpp"

#include <gtest/gtest.h>

#include <deque>

#include "engine/core/text_format.hpp"
#include "game/actors/hero_book.hpp"
#include "game/actors/hero_loadout.hpp"
#include "game/actors/hero_schools.hpp"
#include "game/data/talent_db.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Answers each draw from a script: first the talent index, then the weight roll.
class ScriptedRng : public engine::Rng {
  public:
    // Answers are used from the front, one per call. Once the list is empty, each call gives its
    // lower bound, so a short script still yields a fixed result.
    std::deque<int64_t> answers;
    int64_t randi_range(int64_t lo, int64_t hi) override {
        if (answers.empty()) return lo;
        const int64_t v = answers.front();
        answers.pop_front();
        // An answer outside the asked range is pulled to the nearest bound, as the real generator
        // could not return it either.
        return std::clamp(v, lo, hi);
    }
};

// The first weight roll that lands on `grade`.
int64_t roll_for(int grade) {
    // Grades share one line of weights, each starting where the one before it ends. Grade 0 starts
    // at 0 and grade 2 at WEIGHTS[0] + WEIGHTS[1], so the sum of the lower weights is the first
    // roll belonging to the grade.
    int64_t before = 0;
    for (int g = 0; g < grade; ++g) before += TalentDB::WEIGHTS[static_cast<size_t>(g)];
    return before;
}

int index_of(std::string_view id) {
    for (size_t i = 0; i < TalentDB::TALENTS.size(); ++i)
        if (TalentDB::TALENTS[i].id == id) return static_cast<int>(i);
    // An unknown id gives -1, which ScriptedRng clamps to its lower bound, so a misspelt id would
    // quietly draw another talent. Compare the returned id where that matters.
    return -1;
}

// Most checks call a HeroTraits function on the hero and compare the returned text: an empty
// string means success, anything else is the reason for the refusal. Rewards and toasts collect
// what the game announced.
class HeroTraitsTest : public test::GameFixture {
  protected:
    test::FakePlayer* hero = nullptr;
    std::vector<std::string> rewards;
    std::vector<std::string> toasts;
    ScriptedRng rng;

    void SetUp() override {
        test::GameFixture::SetUp();
        start(true);
        hero = add_player();
        hero->set_class("warrior");
        // The lists are connected after the class is set, so announcements made while the hero is
        // being prepared are not counted.
        game->reward_posted.connect([this](const std::string& m, engine::Color) { rewards.push_back(m); });
        game->toast_requested.connect(
            [this](const std::string& title, const std::string&, engine::Color) { toasts.push_back(title); });
    }
    TalentRoll roll(std::string_view id, int grade) {
        // The script is replaced whole before each draw, so nothing left from an earlier one can
        // shift the order of talent index and weight roll.
        rng.answers = {index_of(id), roll_for(grade)};
        return HeroTraits::roll_talent(*hero, true, rng);
    }
};

// ---- attributes ------------------------------------------------------------------

TEST_F(HeroTraitsTest, AttributePointsAreCutToTheFreeOnes) {
    // Points come in tens for every ten full levels: level 29 has two full tens and gives 20, not
    // 29. Bonus points are added on top, giving 25 with the five below.
    hero->level = 29;
    EXPECT_EQ(HeroTraits::attr_points_total(*hero), 20);
    hero->bonus_attr_points = 5;
    EXPECT_EQ(HeroTraits::attr_points_total(*hero), 25);
    hero->bonus_attr_points = 0;
    const double atk = hero->atk();

    EXPECT_EQ(HeroTraits::add_attribute(*hero, "luck", 5), "Không có thuộc tính này.");
    // Fifty are asked for but only 20 are free, so 20 are spent and the call still succeeds.
    ASSERT_EQ(HeroTraits::add_attribute(*hero, "atk", 50), "");
    EXPECT_EQ(hero->attributes["atk"], 20);
    EXPECT_EQ(HeroTraits::attr_points_free(*hero), 0);
    EXPECT_GT(hero->atk(), atk) << "the stats were assembled";
    const std::string none = "Không còn điểm thuộc tính (nhận 10 điểm mỗi 10 cấp).";
    EXPECT_EQ(HeroTraits::add_attribute(*hero, "max_hp", 1), none);
    // Level 30 brings ten new free points, so the next two refusals come from the amounts, zero
    // and negative, though the text is the same as for having none left.
    hero->level = 30;
    EXPECT_EQ(HeroTraits::add_attribute(*hero, "max_hp", 0), none);
    EXPECT_EQ(HeroTraits::add_attribute(*hero, "max_hp", -3), none);
}

TEST_F(HeroTraitsTest, ResetCostsGoldByLevelAndReturnsEveryPoint) {
    hero->level = 40;
    EXPECT_EQ(HeroTraits::reset_attributes(*hero), "Chưa phân bổ điểm nào.");
    // The two calls spend 25 of the 40 points that level 40 gives.
    ASSERT_EQ(HeroTraits::add_attribute(*hero, "atk", 15), "");
    ASSERT_EQ(HeroTraits::add_attribute(*hero, "def", 10), "");
    EXPECT_EQ(HeroTraits::attr_reset_gold(*hero), 20000);
    // One gold short must be refused; the exact price then passes and leaves nothing.
    hero->gold = 19999;
    EXPECT_EQ(HeroTraits::reset_attributes(*hero), "Cần 20000 vàng để tẩy điểm.");
    hero->gold = 20000;
    const double atk = hero->atk();
    ASSERT_EQ(HeroTraits::reset_attributes(*hero), "");
    EXPECT_EQ(hero->gold, 0);
    // All 40 points are free again, the 25 spent along with the 15 never used.
    EXPECT_EQ(HeroTraits::attr_points_free(*hero), 40);
    EXPECT_LT(hero->atk(), atk);
}

// ---- talents ---------------------------------------------------------------------

TEST_F(HeroTraitsTest, DrawsAddRaiseOrPayEssence) {
    struct Case {
        int held;  // -1: not owned
        int drawn;
        int want_grade;
        int64_t want_essence;
        std::string note;
    };
    // A new talent pays nothing. Otherwise the higher grade is kept and the lower one pays its
    // grade plus one in essence: holding 3 and drawing 2 pays 3, drawing 3 again pays 4, and
    // drawing 5 raises the talent while the old grade 3 pays 4.
    const Case cases[] = {
        {-1, 4, 4, 0, "mới"},
        {3, 2, 3, 3, "trùng → +3 Tinh Hoa"},
        {3, 3, 3, 4, "trùng → +4 Tinh Hoa"},
        {3, 5, 5, 4, "nâng cấp"},
    };
    for (const Case& c : cases) {
        // Talents and essence are reset for each row, because a talent left from the row before
        // would turn a new draw into a duplicate.
        hero->talents.clear();
        if (c.held >= 0) hero->talents["sat_than"] = c.held;
        hero->talent_essence = 0;
        const TalentRoll r = roll("sat_than", c.drawn);
        EXPECT_EQ(r.id, "sat_than");
        // The result reports the grade drawn, not the one held afterwards: in the second row it is
        // 2 while the hero keeps 3.
        EXPECT_EQ(r.grade, c.drawn);
        EXPECT_EQ(r.note, c.note);
        EXPECT_EQ(hero->talents["sat_than"], c.want_grade) << c.held << " drawn " << c.drawn;
        EXPECT_EQ(hero->talent_essence, c.want_essence) << c.held << " drawn " << c.drawn;
        EXPECT_EQ(rewards.back(),
                  engine::format("Thiên phú [%s] Sát Thần (%s)", {TalentDB::grade_name(c.drawn), c.note}));
    }
    EXPECT_TRUE(toasts.empty()) << "only grade S or better is toasted";
}

TEST_F(HeroTraitsTest, TopGradeDrawsNeedThePeerlessTitle) {
    // The same roll lands on grade 9 once the title is held; without it the draw falls to grade 0.
    EXPECT_EQ(roll("cuong_luc", 9).grade, 0);
    hero->progress.peerless = true;
    // A different talent is drawn here, so both draws are new ones and the held grade can be read
    // directly.
    EXPECT_EQ(roll("ung_nhan", 9).grade, 9);
    EXPECT_EQ(hero->talents["ung_nhan"], 9);
    EXPECT_EQ(toasts, (std::vector<std::string>{"✦ Thiên phú cấp Vô Song!"}));
}

TEST_F(HeroTraitsTest, UpgradeCostsAndTheGradeLimit) {
    EXPECT_EQ(HeroTraits::upgrade_talent(*hero, "cuong_luc"), "Chưa có thiên phú này.");
    // Going from grade 3 to 4 costs 8 essence and 320000 gold. Each is tried one short while the
    // other suffices, and then both exact amounts are used up.
    hero->talents["cuong_luc"] = 3;
    hero->talent_essence = 7;
    hero->gold = 320000;
    EXPECT_EQ(HeroTraits::upgrade_talent(*hero, "cuong_luc"), "Cần 8 Tinh Hoa Thiên Phú (có 7).");
    hero->talent_essence = 8;
    hero->gold = 319999;
    EXPECT_EQ(HeroTraits::upgrade_talent(*hero, "cuong_luc"), "Cần 320000 vàng.");
    hero->gold = 320000;
    const double atk = hero->atk();
    ASSERT_EQ(HeroTraits::upgrade_talent(*hero, "cuong_luc"), "");
    EXPECT_EQ(hero->talents["cuong_luc"], 4);
    EXPECT_EQ(hero->talent_essence, 0);
    EXPECT_EQ(hero->gold, 0);
    EXPECT_GT(hero->atk(), atk);

    // Essence and gold are plentiful here, so only the missing title can block the step from grade
    // 8 to 9.
    hero->talents["cuong_luc"] = 8;
    hero->talent_essence = 1000;
    hero->gold = 100'000'000;
    EXPECT_EQ(HeroTraits::talent_upgrade_blocker(*hero, "cuong_luc"),
              "Cấp Vô Song cần danh hiệu Chiến Thần Vô Song.");
    hero->progress.peerless = true;
    ASSERT_EQ(HeroTraits::upgrade_talent(*hero, "cuong_luc"), "");
    // Grade 9 is the last one, so even with the title there is no further step.
    EXPECT_EQ(HeroTraits::talent_upgrade_blocker(*hero, "cuong_luc"), "Đã tối đa.");
}

TEST_F(HeroTraitsTest, BoughtDrawsWaitForTheFirstAdvancement) {
    // Both prices are met exactly, which leaves the missing advancement as the reason for the
    // first refusal. The stones and then the gold are tried one short in the same way.
    hero->materials.refine_stone = 20;
    hero->gold = 100000;
    EXPECT_EQ(HeroTraits::buy_talent_roll(*hero), "Thiên phú mở khi chuyển chức lần 1.");
    hero->advancement = 1;
    hero->materials.refine_stone = 19;
    EXPECT_EQ(HeroTraits::buy_talent_roll(*hero), "Cần 20 Đá Chuyên Tinh.");
    hero->materials.refine_stone = 20;
    hero->gold = 99999;
    EXPECT_EQ(HeroTraits::buy_talent_roll(*hero), "Cần 100000 vàng.");
    hero->gold = 100000;
    ASSERT_EQ(HeroTraits::buy_talent_roll(*hero), "");
    EXPECT_EQ(hero->materials.refine_stone, 0);
    EXPECT_EQ(hero->gold, 0);
    // No scripted generator is passed here, so the talent drawn is not known. The hero held none,
    // though, so one draw must add exactly one entry.
    EXPECT_EQ(hero->talents.size(), 1u);
    EXPECT_EQ(rewards.size(), 1u) << "announced";
}

// ---- the peerless title --------------------------------------------------------------

TEST_F(HeroTraitsTest, PeerlessIsGrantedOnce) {
    hero->hp = 1.0;
    HeroTraits::complete_peerless(*hero);
    EXPECT_TRUE(hero->is_peerless());
    EXPECT_EQ(hero->skill_points, 1'000'000);
    EXPECT_EQ(hero->bonus_attr_points, 100);
    // The draws are random and may repeat a talent. Three different ones give three entries, while
    // a repeat leaves fewer but always pays essence, so one of the two must hold.
    EXPECT_TRUE(hero->talents.size() == 3u || hero->talent_essence > 0) << "three draws";
    EXPECT_DOUBLE_EQ(hero->hp, hero->max_hp()) << "a full heal";
    EXPECT_EQ(toasts.back(), "⚔ Chiến Thần Vô Song");
    EXPECT_EQ(rewards.back(), "Danh hiệu: Chiến Thần Vô Song — Tấn công/HP/MP/Phòng thủ +50%");
    // Three draws and the title make four announcements, the title's being the last.
    EXPECT_EQ(rewards.size(), 4u);

    // A second call must change nothing: no further points, draws or announcements.
    HeroTraits::complete_peerless(*hero);
    EXPECT_EQ(hero->skill_points, 1'000'000);
    EXPECT_EQ(rewards.size(), 4u);
}

// ---- the save --------------------------------------------------------------------

TEST_F(HeroTraitsTest, SaveKeepsBookSchoolsPointsAndTalents) {
    // Both players stand alone outside the tree, so the save data is the only link between them.
    Player h;
    h.set_class("archer");
    h.level = 30;
    h.skill_points = 10;
    h.gold = 1'000'000;
    // Learning the school uses one of the two tomes, which is why one is expected after loading.
    HeroSchools::add_tome(h, "rifle", 2);
    ASSERT_EQ(HeroSchools::learn_school(h, "rifle"), "");
    ASSERT_EQ(HeroSchools::set_school(h, "rifle"), "");
    HeroBook::set_skill_level(h, 0, 8);
    ASSERT_EQ(HeroBook::upgrade_skill(h, 1), "");
    // Putting skill 1 in slot 0 moves skill 0 on to slot 1, giving the order 1, 0 and three empty
    // slots marked -1.
    ASSERT_EQ(HeroBook::equip_skill(h, 1, 0), "");
    ASSERT_EQ(HeroTraits::add_attribute(h, "crit_chance", 7), "");
    h.talents["tat_phong"] = 6;
    h.talent_essence = 12;

    Player back;
    // The new player is given no class first, so its class and school, seen in the book key, must
    // come from the save.
    back.apply_save(h.to_save());
    EXPECT_EQ(HeroLoadout::book_key(back), "archer_rifle");
    EXPECT_EQ(HeroLoadout::skill_level(back, 0), 8);
    EXPECT_EQ(HeroLoadout::skill_level(back, 1), 1);
    EXPECT_EQ(HeroLoadout::loadout(back), (HeroLoadout::Slots{1, 0, -1, -1, -1}));
    EXPECT_EQ(HeroSchools::tome_count(back, "rifle"), 1);
    EXPECT_TRUE(back.school_unlocked("rifle"));
    // Level 30 gives 30 points, of which 7 went into crit_chance, leaving 23.
    EXPECT_EQ(HeroTraits::attr_points_free(back), 23);
    EXPECT_EQ(back.talents, h.talents);
    EXPECT_EQ(back.talent_essence, 12);
    EXPECT_EQ(back.skill_points, h.skill_points);
    EXPECT_EQ(back.gold, h.gold);
}

}  // namespace
}  // namespace lomavia
