// The pet window: the empty hint, hatching a first and a repeated species,
// the rows in table order with their texts, following and putting away,
// training (to the true form, refused for short gold) and redrawing when
// gold arrives.
#include "game/ui/pet_window.hpp"

#include <gtest/gtest.h>

#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/data/companion_db.hpp"
#include "tests/game/ui/companion_window_fixture.hpp"

namespace lomavia {
namespace {

// Drives the pet window through a shared companion record, a hero with gold and the labels and
// buttons the window exposes. Tests fill the record first, by hand or with own(), then call open()
// and act through a click, press() or a direct call to hatch() or train(). The outcome is read
// from both sides: the record and the gold must have changed, and the row's texts must agree. Rows
// are looked up again by species id after a press instead of being kept.
class PetWindowTest : public test::CompanionWindowFixture<PetWindow> {
  protected:
    // The follower is overwritten on each call, so the last call decides it: own("fox", 1) and
    // then own("rabbit", 25, "fox") leaves the fox following. Emitting changed tells listeners
    // about a record the test wrote directly.
    void own(const char* id, int level, const char* active = "") {
        companions().pets[id] = {.level = level, .exp = 0};
        companions().active_pet = active;
        companions().changed.emit();
    }
    // Emits the signal itself, so neither the mouse position nor the disabled state takes part;
    // tests of a closed button ask is_disabled() instead. A null button ends this helper, not the
    // calling test.
    void press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->pressed.emit();
        step();
    }
    const PetWindow::PetRow& row(const char* id) {
        const PetWindow::PetRow* r = window->row_of(id);
        EXPECT_NE(r, nullptr) << id;
        static const PetWindow::PetRow none;
        return r ? *r : none;
    }
};

TEST_F(PetWindowTest, WithoutPetsOrEggsTheHintShowsAndHatchingIsClosed) {
    open();
    EXPECT_TRUE(shows("Thú Sủng"));
    EXPECT_TRUE(shows_part("Chí Tôn → Vô Song. Cấp 50 = Chân Hình"));
    EXPECT_EQ(window->egg_label()->text(), "Trứng Thú: 0");
    EXPECT_TRUE(window->hatch_button()->is_disabled());
    ASSERT_NE(window->empty_hint(), nullptr);
    EXPECT_EQ(window->empty_hint()->text(),
              "Chưa có thú sủng. Mua Trứng Thú ở Người Nuôi Thú trong làng (300 vàng), hoặc nhặt từ boss và "
              "phó bản.");
    EXPECT_TRUE(window->pet_rows().empty());
    EXPECT_TRUE(shows("Thú sủng nhận 50% EXP bạn kiếm được.  P / Esc: đóng"));
}

TEST_F(PetWindowTest, TheFirstEggGivesAPetThatFollowsAtOnce) {
    companions().eggs = 1;
    open();
    EXPECT_FALSE(window->hatch_button()->is_disabled());
    click(centre(*window->hatch_button()));
    ASSERT_EQ(companions().pets.size(), 1u);
    const std::string id = companions().pets.begin()->first;
    EXPECT_EQ(companions().active_pet, id);
    EXPECT_EQ(messages.back(), engine::format("Trứng nở ra %s!", {CompanionDB::pet(id)->name}));
    ASSERT_EQ(window->pet_rows().size(), 1u);
    const PetWindow::PetRow& r = window->pet_rows()[0];
    EXPECT_EQ(r.id, id);
    EXPECT_TRUE(r.title->text().ends_with("   (đang theo)"));
    EXPECT_NE(r.title->text().find("  •  Cấp 1/50"), std::string::npos);
    EXPECT_EQ(r.follow->text(), "Cất đi");
    EXPECT_EQ(window->egg_label()->text(), "Trứng Thú: 0");
    EXPECT_TRUE(window->hatch_button()->is_disabled());
    EXPECT_EQ(window->empty_hint(), nullptr);
}

TEST_F(PetWindowTest, ARepeatedSpeciesAddsNoRowButTwoHundredExperience) {
    // With an entry for every species in the table, whatever the egg yields is a repeat, so no
    // random roll has to be fixed.
    for (const PetRecord& species : CompanionDB::PETS) companions().pets[std::string(species.id)] = {};
    companions().active_pet = "rabbit";
    companions().eggs = 1;
    open();
    const std::string id = window->hatch();
    ASSERT_FALSE(id.empty());
    EXPECT_EQ(window->pet_rows().size(), CompanionDB::PETS.size());
    // 200 experience from level 1: 20 + 53 + 93 spent, 34 left toward level 5.
    EXPECT_EQ(companions().pets[id], (PetProgress{.level = 4, .exp = 34}));
    EXPECT_NE(row(id.c_str()).title->text().find("Cấp 4/50"), std::string::npos);
    EXPECT_EQ(companions().active_pet, "rabbit") << "a repeat changes who follows only for a new pet";
}

// The fox is owned first and also comes first in the alphabet, so a rabbit on top shows that the
// order comes from the species table and not from the record.
TEST_F(PetWindowTest, RowsFollowTheTableOrderAndDescribeThePet) {
    own("fox", 1);
    own("rabbit", 25, "fox");
    open();
    ASSERT_EQ(window->pet_rows().size(), 2u);
    EXPECT_EQ(window->pet_rows()[0].id, "rabbit");
    EXPECT_EQ(window->pet_rows()[1].id, "fox");
    const PetWindow::PetRow& rabbit = row("rabbit");
    // The name depends on the level too: this species reads Linh Thố here at 25 and Quảng Hàn Ngọc
    // Thố at 50 in the training test.
    EXPECT_EQ(rabbit.title->text(),
              engine::format("Linh Thố  〈%s〉  •  Cấp 25/50",
                             {CompanionDB::grade_name(CompanionDB::pet_grade("rabbit"))}));
    const std::string& text = rabbit.text->text();
    EXPECT_TRUE(text.starts_with(std::string(CompanionDB::pet("rabbit")->desc) + "\nChỉ số: "));
    EXPECT_NE(text.find(engine::format("\nEXP 0/%d  •  Cắn: ", {CompanionDB::pet_exp_to_next(25)})),
              std::string::npos);
    EXPECT_NE(text.find("% Tấn công của chủ\nKỹ năng: Ngọc Quang (mỗi 9 giây)  •  Tiến hóa tiếp ở Lv40"),
              std::string::npos);
    EXPECT_EQ(rabbit.train->text(),
              engine::format("Bồi dưỡng +1 cấp\n(%d vàng)", {CompanionDB::pet_train_gold("rabbit", 25)}));
    EXPECT_EQ(row("fox").follow->text(), "Cất đi");
    EXPECT_EQ(rabbit.follow->text(), "Cho theo");
}

// The thresholds are tried from both sides, since a level that has just reached one must name the
// next: 19 still waits for Lv20, 20 already looks to Lv40, and 40 looks to the true form at 50.
TEST_F(PetWindowTest, StageTextNamesTheNextEvolution) {
    struct Case {
        int level;
        const char* text;
    };
    for (const Case& c :
         {Case{1, "Tiến hóa tiếp ở Lv20"}, Case{19, "Tiến hóa tiếp ở Lv20"}, Case{20, "Tiến hóa tiếp ở Lv40"},
          Case{39, "Tiến hóa tiếp ở Lv40"}, Case{40, "Lv50: Chân Hình"}, Case{49, "Lv50: Chân Hình"},
          Case{50, "Đã đạt Chân Hình"}})
        EXPECT_EQ(PetWindow::stage_text(c.level), c.text) << c.level;
}

TEST_F(PetWindowTest, PuttingAwayLeavesNoFollowerAndAnotherCanBeChosen) {
    own("rabbit", 3);
    own("fox", 2, "fox");
    open();
    // The same button puts the follower away and makes another pet follow. Putting away picks no
    // replacement, although the rabbit is owned too.
    press(row("fox").follow);
    EXPECT_TRUE(companions().active_pet.empty());
    for (const auto& r : window->pet_rows()) {
        EXPECT_EQ(r.follow->text(), "Cho theo") << r.id;
        EXPECT_EQ(r.title->text().find("(đang theo)"), std::string::npos) << r.id;
    }
    press(row("rabbit").follow);
    EXPECT_EQ(companions().active_pet, "rabbit");
    EXPECT_EQ(row("rabbit").follow->text(), "Cất đi");
}

TEST_F(PetWindowTest, TrainingFromLevel49ReachesTheTrueForm) {
    own("rabbit", 49, "rabbit");
    const int64_t price = CompanionDB::pet_train_gold("rabbit", 49);
    // Exactly the price, so the purchase must pass at equality and leave 0.
    hero->gold = price;
    open();
    sounds_played();
    press(row("rabbit").train);
    EXPECT_EQ(companions().pets["rabbit"], (PetProgress{.level = 50, .exp = 0}));
    EXPECT_EQ(hero->gold, 0);
    const PetWindow::PetRow& r = row("rabbit");
    EXPECT_EQ(r.title->text(),
              engine::format("Quảng Hàn Ngọc Thố  〈%s〉  •  Cấp 50/50  ✦ CHÂN HÌNH   (đang theo)",
                             {CompanionDB::grade_name(CompanionDB::pet_grade("rabbit"))}));
    EXPECT_TRUE(r.text->text().ends_with("Đã đạt Chân Hình"));
    // At the top level the row has no training button, which is why the refusal below is reached
    // by calling train() directly. That call returns the text and also posts it once as a message.
    EXPECT_EQ(r.train, nullptr);
    const std::vector<std::string> played = sounds_played();
    EXPECT_NE(std::find(played.begin(), played.end(), "powerup"), played.end());

    messages.clear();
    EXPECT_EQ(window->train("rabbit"), "Đã đạt cấp tối đa (Chân Hình).");
    EXPECT_EQ(messages, std::vector<std::string>{"Đã đạt cấp tối đa (Chân Hình)."});
}

TEST_F(PetWindowTest, ShortGoldClosesTrainingUntilTheGoldArrives) {
    own("fox", 10, "fox");
    const int64_t price = CompanionDB::pet_train_gold("fox", 10);
    hero->gold = price - 1;
    open();
    EXPECT_TRUE(row("fox").train->is_disabled());
    messages.clear();
    EXPECT_EQ(window->train("fox"), engine::format("Cần %d vàng.", {price}));
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(companions().pets["fox"].level, 10);
    EXPECT_EQ(hero->gold, price - 1);

    hero->gold = price;  // picked up with the window open
    // The gold changes without any signal from the test, so one frame has to be enough for the
    // open window to notice it and enable the button.
    step();
    EXPECT_FALSE(row("fox").train->is_disabled());
    EXPECT_EQ(window->train("dragon"), "Chưa có thú sủng này.");
}

}  // namespace
}  // namespace lomavia
