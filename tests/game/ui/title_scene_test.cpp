/*
 * Drives the title scene in a running scene tree, with real save files, from the menu through
 * slots, naming and class cards to the main scene. Tests find buttons by node name, emit their
 * signals, then run frames so that fades and scene changes can finish. The game object carries
 * what the screens share: the current slot and the new hero's name and class, which the main
 * scene's player is then made from. Saves are written before the title opens, except where a late
 * one is the point of the test.
 */
#include "game/ui/title_scene.hpp"

#include <gtest/gtest.h>

#include "engine/render/camera_2d.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/line_edit.hpp"
#include "game/actors/player.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/ui/settings_panel.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

// Expected texts take class and map names from the game's own tables, so renaming a class or a map
// there does not break these tests.
std::string class_name(std::string_view id) {
    return std::string(HeroClasses::get_data(id).name);
}
std::string map_name(std::string_view id) {
    return MapDB::get_def(id).name;
}

class TitleSceneTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        // The sound file is put in place before start() brings the game up, so that playing it
        // leaves an entry for success_sounds() to count.
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/success.wav", {.seconds = 0.1}));
        start();
    }

    // An empty string leaves its field out of the record instead of storing it empty, which is how
    // the tests get saves with missing fields. The level is written in every case.
    static SaveRecord hero(std::string name, std::string class_id, int level, std::string map) {
        SaveRecord r = SaveRecord::object();
        if (!name.empty()) r["hero_name"] = name;
        if (!class_id.empty()) r["class_id"] = class_id;
        r["level"] = level;
        if (!map.empty()) r["map"] = map;
        return r;
    }
    void write_slot(int slot, const SaveRecord& record) {
        // Only the file is written; the current slot stays what it was.
        game->slots().write(game->slot_path(slot), record);
    }

    // The title scene as the game opens it, with a main scene to change to.
    // From the menu to the class cards: an empty slot's Create, then a name.
    void name_new_hero(TitleScene& title, const std::string& slot, const std::string& name) {
        press(button(title.menu(), "ChooseHero"));
        press(button(title.slot_list()->find_child(slot), "Create"));
        title.name_field()->set_text(name);
        // Setting the text does not submit it, so the field's signal is emitted as the Enter key
        // would.
        title.name_field()->text_submitted.emit(title.name_field()->text());
    }

    TitleScene& open_title() {
        tree->register_scene("title", [] { return std::make_unique<TitleScene>(); });
        // The main scene is the real one, but its people and enemies are bare nodes, so the tests
        // get a true player without the rest of the cast.
        tree->register_scene("main", [] {
            MainSceneParts p;
            p.npc = [](const std::string&, engine::Vector2) { return std::make_unique<engine::Node>("Npc"); };
            p.enemy = [](const std::string&, engine::Vector2, int, double, bool) {
                return std::make_unique<engine::Node>("Enemy");
            };
            return std::make_unique<MainScene>(std::move(p));
        });
        tree->change_scene("title");
        // The scene change needs a frame before current_scene() gives the new title.
        frames(1);
        auto* title = dynamic_cast<TitleScene*>(tree->current_scene());
        EXPECT_NE(title, nullptr);
        return *title;
    }

    // Gives null for a missing parent, a missing child and a child that is no button alike, so one
    // helper serves tests for presence and for absence.
    static engine::Button* button(engine::Node* under, std::string_view name) {
        return dynamic_cast<engine::Button*>(under ? under->find_child(name) : nullptr);
    }
    static void press(engine::Button* b) {
        ASSERT_NE(b, nullptr);
        b->pressed.emit();
    }
    static std::string summary(TitleScene& title, int slot) {
        engine::Node* row = title.slot_list()->find_child("Slot" + std::to_string(slot));
        auto* label = row ? dynamic_cast<engine::Label*>(row->find_child("Summary")) : nullptr;
        // The placeholder keeps a missing row from being dereferenced and makes the failed
        // comparison readable.
        return label ? label->text() : "<no row>";
    }
    int success_sounds() {
        int n = 0;
        // Goes through the whole audio log, so the count covers all plays logged so far and not
        // just those since the last call.
        for (const auto& v : audio_log->plays())
            if (v.start.name.find("success") != std::string::npos) ++n;
        return n;
    }
    MainScene* main_scene() { return dynamic_cast<MainScene*>(tree->current_scene()); }
};

// Each gap has its own default: a missing or unknown class reads as the archer, a missing or
// unknown map as the village, and a missing level as 1. A missing name also drops the dot that
// would follow it.
TEST_F(TitleSceneTest, SlotSummaryFillsMissingFields) {
    struct Case {
        SaveRecord save;
        std::string expected;
    };
    // clang-format off
    const Case cases[] = {
        {hero("Lan", "warrior", 12, "forest"), "Lan  •  " + class_name("warrior") + "  Lv 12  —  " + map_name("forest")},
        // No name: the class comes first. No class: the archer's name.
        {hero("", "", 3, ""), class_name("archer") + "  Lv 3  —  " + map_name("village")},
        {hero("Mai", "nobody", 5, "nowhere"), "Mai  •  " + class_name("archer") + "  Lv 5  —  " + map_name("village")},
        {SaveRecord::object({{"hero_name", "Tú"}}), "Tú  •  " + class_name("archer") + "  Lv 1  —  " + map_name("village")},
    };
    // clang-format on
    for (const Case& c : cases) EXPECT_EQ(TitleScene::slot_summary(c.save), c.expected) << c.save.dump();
}

TEST_F(TitleSceneTest, SlotRowsShowEachSlotsStateAndItsButtons) {
    write_slot(1, hero("Lan", "mage", 7, "forest"));
    // This save has no name, so its line starts with the class. The level stored is 40, above what
    // the row will show.
    write_slot(3, hero("", "tank", 40, "village"));
    TitleScene& title = open_title();
    press(button(title.menu(), "ChooseHero"));

    EXPECT_FALSE(title.menu()->is_visible());
    ASSERT_TRUE(title.slot_list()->is_visible());
    EXPECT_EQ(summary(title, 1), "Ô 1   Lan  •  " + class_name("mage") + "  Lv 7  —  " + map_name("forest"));
    EXPECT_EQ(summary(title, 2), "Ô 2   (trống)");
    // Shown as the hero loads: without an advancement a hero stops at level 30.
    EXPECT_EQ(summary(title, 3), "Ô 3   " + class_name("tank") + "  Lv 30  —  " + map_name("village"));
    engine::Node* list = title.slot_list();
    for (int slot : {1, 3}) {
        engine::Node* row = list->find_child("Slot" + std::to_string(slot));
        EXPECT_NE(button(row, "Play"), nullptr);
        EXPECT_NE(button(row, "Delete"), nullptr);
        // find_child would also find a hidden button, so null means that a filled row is built
        // without Create, not that it hides it.
        EXPECT_EQ(button(row, "Create"), nullptr);
    }
    engine::Node* empty = list->find_child("Slot2");
    EXPECT_NE(button(empty, "Create"), nullptr);
    EXPECT_EQ(button(empty, "Play"), nullptr);

    press(button(list, "Back"));
    EXPECT_TRUE(title.menu()->is_visible());
    EXPECT_FALSE(title.slot_list()->is_visible());
}

TEST_F(TitleSceneTest, DeleteAsksOnceThenRemovesTheFileAndTheContinueEntry) {
    write_slot(1, hero("Lan", "warrior", 2, "village"));
    TitleScene& title = open_title();
    // Slot 1 is the current slot at first start and holds a save, which is what gives the menu its
    // Continue entry.
    ASSERT_NE(button(title.menu(), "Continue"), nullptr);
    press(button(title.menu(), "ChooseHero"));

    // One press only asks; leaving the list forgets the question.
    press(button(title.slot_list()->find_child("Slot1"), "Delete"));
    EXPECT_EQ(button(title.slot_list()->find_child("Slot1"), "Delete")->text(), "Chắc chắn xóa?");
    EXPECT_TRUE(std::filesystem::exists(file("save_1.json")));
    press(button(title.slot_list(), "Back"));
    press(button(title.menu(), "ChooseHero"));
    // Fetched again because the list was closed and reopened. Its text has gone back to the plain
    // one, so the next press asks anew instead of deleting.
    engine::Button* remove = button(title.slot_list()->find_child("Slot1"), "Delete");
    ASSERT_NE(remove, nullptr);
    EXPECT_EQ(remove->text(), "Xóa");
    EXPECT_TRUE(std::filesystem::exists(file("save_1.json")));

    press(remove);
    // The first press asks and the second deletes. Both go through the same pointer, so the old
    // row has to stay alive until the next frame, even though the delete replaces it.
    press(remove);
    frames(1);  // the old rows are freed
    EXPECT_FALSE(std::filesystem::exists(file("save_1.json")));
    EXPECT_EQ(summary(title, 1), "Ô 1   (trống)");
    // The menu was built while the save existed, so deleting has to update it as well as the list.
    EXPECT_EQ(button(title.menu(), "Continue"), nullptr);
    EXPECT_EQ(title.menu()->find_child("ContinueLine"), nullptr);
}

TEST_F(TitleSceneTest, NameRulesTrimCountCharactersAndRefuseReservedNames) {
    struct Case {
        std::string typed;
        std::string error;  // "" when accepted
        std::string kept;
    };
    // Spaces at the ends go first, then characters are counted, not bytes: " Đ " is one character
    // and too short. The long name is cut after its 16th character: "Anh " is 4, "Hùng " makes 9,
    // "Làng " 14 and "Vạ" 16.
    const Case cases[] = {
        {"  a ", "Tên cần ít nhất 2 ký tự.", ""},
        {" Đ ", "Tên cần ít nhất 2 ký tự.", ""},  // one letter of two bytes
        {"  ROOT  ", "Tên này được dành riêng, hãy chọn tên khác.", ""},
        {"  Đạt ", "", "Đạt"},
        {"Anh Hùng Làng Vạn Đảo Xa", "", "Anh Hùng Làng Vạ"},  // the field keeps 16 characters
    };
    TitleScene& title = open_title();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Cleared in each round so that an empty name after a refusal proves nothing was stored,
        // and is not hidden by a name from an earlier case.
        game->new_game_name.clear();
        // An accepted name moves on to the class cards, so each case has to reopen the entry
        // panel.
        title.show_name_entry();
        title.name_field()->set_text(c.typed);
        title.submit_name();
        EXPECT_EQ(title.name_error()->text(), c.error);
        EXPECT_EQ(game->new_game_name, c.kept);
        EXPECT_EQ(title.class_select()->is_visible(), c.error.empty());
        EXPECT_EQ(title.name_entry()->is_visible(), !c.error.empty());
    }
    // Reopening clears the error line but keeps the typed text.
    title.name_field()->set_text("x");
    title.submit_name();
    title.show_name_entry();
    EXPECT_EQ(title.name_error()->text(), "");
    EXPECT_EQ(title.name_field()->text(), "x");
}

TEST_F(TitleSceneTest, NewHeroInAnEmptySlotReachesTheMainSceneWithItsNameAndClass) {
    // The neighbour in slot 1 is there to show at the end that making a hero in slot 2 leaves it
    // untouched.
    write_slot(1, hero("Lan", "warrior", 9, "village"));
    TitleScene& title = open_title();
    press(button(title.menu(), "ChooseHero"));
    press(button(title.slot_list()->find_child("Slot2"), "Create"));
    // Create selects the slot at once, before any name is typed, and the settings remember it as
    // the last one used.
    EXPECT_EQ(game->save_slot(), 2);
    EXPECT_EQ(game->settings.last_slot, 2);
    ASSERT_TRUE(title.name_entry()->is_visible());
    title.name_field()->set_text(" Minh ");
    title.name_field()->text_submitted.emit(title.name_field()->text());
    ASSERT_TRUE(title.class_select()->is_visible());

    engine::Node* card = title.class_select()->find_child("mage");
    ASSERT_NE(card, nullptr);
    engine::Button* choose = nullptr;
    // The choose button is not looked up by name; it is found as the button standing beside the
    // card's Stage node.
    for (engine::Node* n : card->find_child("Stage")->get_parent()->get_children())
        if (auto* b = dynamic_cast<engine::Button*>(n)) choose = b;
    ASSERT_NE(choose, nullptr);
    EXPECT_EQ(choose->text(), "Chọn " + class_name("mage"));
    press(choose);
    press(choose);  // a double press starts once
    EXPECT_TRUE(title.starting());
    EXPECT_EQ(game->new_game_class, "mage");
    // With 60 frames to the second, 30 frames are 0.5 s, short of the 0.6 s fade; the 10 further
    // frames bring it to about 0.67 s, past its end.
    frames(30);
    EXPECT_EQ(main_scene(), nullptr) << "the fade takes 0.6 s";
    EXPECT_GT(title.overlay()->color().a, 0.4f);
    frames(10);
    // A single sound shows that the second press was dropped and did not start the game again.
    EXPECT_EQ(success_sounds(), 1);

    MainScene* scene = main_scene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->player(), nullptr);
    EXPECT_EQ(scene->player()->hero_name, "Minh");
    EXPECT_EQ(scene->player()->class_id, "mage");
    EXPECT_EQ(game->save_slot(), 2);
    EXPECT_EQ(game->read_slot(1)["hero_name"], "Lan");
}

// The archer's shorter description once lifted its button above the others.
TEST_F(TitleSceneTest, EveryClassCardsButtonStandsLevelWithTheOthers) {
    TitleScene& title = open_title();
    name_new_hero(title, "Slot1", "Minh");
    ASSERT_TRUE(title.class_select()->is_visible());
    // The cards have just become visible, and their positions are only valid after a frame of
    // layout.
    frames(1);
    std::vector<float> tops;
    for (std::string_view id : HeroClasses::ORDER) {
        engine::Node* card = title.class_select()->find_child(std::string(id));
        ASSERT_NE(card, nullptr) << id;
        for (engine::Node* n : card->find_child("Stage")->get_parent()->get_children())
            if (auto* b = dynamic_cast<engine::Button*>(n)) tops.push_back(b->get_global_rect().position.y);
    }
    // Exactly one button per class: a card with none, or with two, would make the comparison of
    // heights below meaningless.
    ASSERT_EQ(tops.size(), HeroClasses::ORDER.size());
    for (float top : tops) EXPECT_FLOAT_EQ(top, tops.front());
}

// Regression: a cloud copy that came down into the chosen slot while the new
// hero was being named was deleted when the class was picked.
TEST_F(TitleSceneTest, NewHeroNeverReplacesASaveThatArrivedMeanwhile) {
    TitleScene& title = open_title();
    name_new_hero(title, "Slot2", "Minh");
    // The save lands after the slot was chosen as empty and the hero named. start() must therefore
    // look at the slot again and not trust what was seen at Create.
    write_slot(2, hero("Cloud", "archer", 30, "village"));
    title.start("mage");
    EXPECT_FALSE(title.starting());
    EXPECT_EQ(game->read_slot(2)["hero_name"], "Cloud");
    EXPECT_FALSE(title.class_select()->is_visible()) << "back to the slot list";
    // The refused start leaves no class behind that a later Continue or Create could pick up.
    EXPECT_EQ(game->new_game_class, "");
}

TEST_F(TitleSceneTest, ContinueOpensTheLastUsedSlotsHero) {
    write_slot(1, hero("Lan", "warrior", 9, "village"));
    write_slot(3, hero("Vy", "tank", 4, "village"));
    game->use_slot(3);
    start();  // a new start reads the last used slot from the settings
    // A class left over from an unfinished new hero. Continue has to clear it, so that Vy loads as
    // the saved tank and not as a mage.
    game->new_game_class = "mage";
    TitleScene& title = open_title();

    auto* line = dynamic_cast<engine::Label*>(title.menu()->find_child("ContinueLine"));
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text(), "Ô 3: Vy  •  " + class_name("tank") + "  Lv 4  —  " + map_name("village"));
    press(button(title.menu(), "Continue"));
    EXPECT_EQ(game->new_game_class, "");
    frames(40);
    MainScene* scene = main_scene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->player()->hero_name, "Vy");
    EXPECT_EQ(scene->player()->class_id, "tank");
    EXPECT_TRUE(std::filesystem::exists(file("save_3.json")));
}

TEST_F(TitleSceneTest, EmptyCurrentSlotHasNoContinueTheBackdropDriftsAndQuitEnds) {
    // The save is in slot 2 while slot 1 is current, so Continue depends on the current slot and
    // not on there being a save somewhere.
    write_slot(2, hero("Lan", "warrior", 9, "village"));
    TitleScene& title = open_title();
    EXPECT_EQ(button(title.menu(), "Continue"), nullptr);
    EXPECT_EQ(title.menu()->find_child("ContinueLine"), nullptr);
    EXPECT_NE(button(title.menu(), "ChooseHero"), nullptr);

    // The start fade uncovers the scene over one second; the camera moves.
    EXPECT_GT(title.overlay()->color().a, 0.9f);
    const engine::Vector2 before = title.camera()->position;
    frames(70);
    EXPECT_LT(title.overlay()->color().a, 0.01f);
    EXPECT_NE(title.camera()->position, before);
    EXPECT_EQ(title.map()->map_id, "meadow");

    press(button(title.menu(), "Quit"));
    EXPECT_TRUE(tree->quit_requested());
}

TEST_F(TitleSceneTest, SettingsEntryShowsTheSettingsPanelInTheMenusPlaceUntilDone) {
    TitleScene& title = open_title();
    ASSERT_NE(title.settings_panel(), nullptr);
    EXPECT_FALSE(title.settings_panel()->is_visible());
    press(button(title.menu(), "Settings"));
    EXPECT_FALSE(title.menu()->is_visible());
    EXPECT_TRUE(title.settings_panel()->is_visible());
    EXPECT_EQ(title.settings_panel()->get_parent(), title.slot_list()->get_parent())
        << "the panels' shared place";

    // Nothing is on disk while the panel is open; the settings file is written on Done.
    EXPECT_FALSE(std::filesystem::exists(file("settings.cfg")));
    press(button(title.settings_panel(), "Done"));
    EXPECT_FALSE(title.settings_panel()->is_visible());
    EXPECT_TRUE(title.menu()->is_visible());
    EXPECT_TRUE(std::filesystem::exists(file("settings.cfg")));
}

TEST_F(TitleSceneTest, CreditsTakeTheMenusPlaceUntilBackAndTheFooterStaysAtTheBottomLeft) {
    TitleScene& title = open_title();
    ASSERT_NE(title.credits(), nullptr);
    EXPECT_FALSE(title.credits()->is_visible());
    press(button(title.menu(), "Credits"));
    EXPECT_FALSE(title.menu()->is_visible());
    EXPECT_TRUE(title.credits()->is_visible());
    EXPECT_EQ(title.credits()->get_parent(), title.slot_list()->get_parent());
    press(button(title.credits(), "Back"));
    EXPECT_FALSE(title.credits()->is_visible());
    EXPECT_TRUE(title.menu()->is_visible());

    frames(1);
    // Measured after a frame of layout. The footer keeps 8 pixels from the left edge and from the
    // bottom, so its lower edge is at 712 on a screen 720 high.
    const engine::Rect2 footer = title.footer()->get_global_rect();
    EXPECT_NEAR(footer.position.x, 8.0f, 1.0f);
    EXPECT_NEAR(footer.end().y, 720.0f - 8.0f, 1.0f);
}

}  // namespace
}  // namespace lomavia
