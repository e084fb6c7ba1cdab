// Hostile and damaged files through the path a player's files take: the
// start-up (re-signing, leftovers of crashes), the title's slot summaries, the
// slot load, the save applied to the hero of a real main scene, the next save
// and the reload.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/json.hpp"
#include "engine/core/text_format.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/actors/player.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_record.hpp"
#include "game/data/map_db.hpp"
#include "game/scenes/main_scene.hpp"
#include "game/systems/inventory.hpp"
#include "game/ui/title_scene.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using test::read_file;
using test::write_file;

std::string nested_arrays(int depth) {
    return std::string(static_cast<size_t>(depth), '[') + std::string(static_cast<size_t>(depth), ']');
}
std::string nested_objects(int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"a\":";
    return text + "1" + std::string(static_cast<size_t>(depth), '}');
}

class DamagedSavesTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/success.wav", {.seconds = 0.1}));
        tree_scenes = [](engine::SceneTree& t) {
            t.register_scene("title", [] { return std::make_unique<TitleScene>(); });
            t.register_scene("main", [] {
                MainSceneParts p;
                p.npc = [](const std::string&, engine::Vector2) {
                    return std::make_unique<engine::Node>("Npc");
                };
                p.enemy = [](const std::string&, engine::Vector2, int, double, bool) {
                    return std::make_unique<engine::Node>("Enemy");
                };
                return std::make_unique<MainScene>(std::move(p));
            });
        };
    }
    std::function<void(engine::SceneTree&)> tree_scenes;

    TitleScene& open_title() {
        tree_scenes(*tree);
        tree->change_scene("title");
        frames(1);
        auto* title = dynamic_cast<TitleScene*>(tree->current_scene());
        EXPECT_NE(title, nullptr);
        return *title;
    }
    // The slot rows' summaries, as the player sees them after "Chọn nhân vật".
    std::string summary(TitleScene& title, int slot) {
        if (auto* choose = dynamic_cast<engine::Button*>(title.menu()->find_child("ChooseHero")))
            choose->pressed.emit();
        engine::Node* row = title.slot_list()->find_child("Slot" + std::to_string(slot));
        auto* label = row ? dynamic_cast<engine::Label*>(row->find_child("Summary")) : nullptr;
        return label ? label->text() : "<no row>";
    }
    MainScene& play_slot(int slot) {
        tree_scenes(*tree);
        game->use_slot(slot);
        tree->change_scene("main");
        frames(1);
        auto* scene = dynamic_cast<MainScene*>(tree->current_scene());
        EXPECT_NE(scene, nullptr);
        return *scene;
    }
    static std::string class_name(std::string_view id) { return std::string(HeroClasses::get_data(id).name); }
    static std::string village() { return MapDB::get_def("village").name; }
};

// A slot whose hero_name was 100,000 brackets deep killed the game at every
// start (the title reads the current slot); object nesting killed it in the
// hero's load, and a first start in the re-signing step.
TEST_F(DamagedSavesTest, DeeplyNestedSavesReadAsDamagedFromStartToReload) {
    const std::string arrays = "{\"hero_name\": " + nested_arrays(100000) + ", \"level\": 5}";
    const std::string objects = "{\"level\": 5, \"progress\": " + nested_objects(100000) + "}";
    write_file(file("save_1.json"), arrays);
    write_file(file("save_2.json"), objects);
    write_file(file("save_3.json"), "{\"inventory\": {\"items\": [" + nested_arrays(5000) + "]}}\n#sig:00");
    start();  // with a display and no signed saves yet: the re-signing step reads every slot

    for (int slot : {1, 2, 3}) EXPECT_TRUE(game->read_slot(slot).empty()) << slot;
    EXPECT_EQ(read_file(file("save_1.json")), arrays) << "a damaged file is left as it is";
    EXPECT_EQ(read_file(file("save_2.json")), objects);

    TitleScene& title = open_title();
    EXPECT_EQ(title.menu()->find_child("Continue"), nullptr);
    for (int slot : {1, 2, 3}) EXPECT_EQ(summary(title, slot), engine::format("Ô %d   (trống)", {slot}));

    // Played as an empty slot: a new hero, whose save replaces the damaged file.
    game->new_game_name = "Lan";
    game->new_game_class = "mage";
    MainScene& scene = play_slot(2);
    ASSERT_NE(scene.player(), nullptr);
    EXPECT_EQ(scene.player()->hero_name, "Lan");
    game->save_game();
    const SaveRecord back = game->read_slot(2);
    EXPECT_EQ(back["_sig_state"], "ok");
    EXPECT_EQ(back["hero_name"], "Lan");
    EXPECT_EQ(back["class_id"], "mage");

    // The deepest record the hero writes is far inside the limit.
    EXPECT_LT(engine::Json::depth(nlohmann::json(scene.player()->to_save())), engine::Json::MAX_DEPTH / 4);
}

// "Lv -9223372036854775808" for 1e300, and levels 0 or -5 shown as stored
// while the hero loaded at level 1.
TEST_F(DamagedSavesTest, SlotSummaryShowsTheLevelTheHeroLoadsAs) {
    struct Case {
        const char* level;  // as written in the file
        int advancement;
        int shown;
    };
    const int cap0 = ClassAdvancement::level_cap(0);
    const int top =
        std::min(HeroClasses::MAX_HERO_LEVEL, ClassAdvancement::level_cap(ClassAdvancement::MAX_ADVANCEMENT));
    const Case cases[] = {
        {"1e300", 0, cap0},
        {"9.3e18", 0, cap0},
        {"9223372036854775808", 0, cap0},
        {"9223372036854775808.0", 10, top},
        {"-1e300", 0, 1},
        {"-5", 0, 1},
        {"0", 0, 1},
        {"12.9", 0, 12},
        {"12", 99, 12},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        const std::string body = engine::format(
            "{\"advancement\": %d, \"class_id\": \"tank\", \"hero_name\": \"Vy\", \"level\": %s}",
            {c.advancement, c.level});
        write_file(file("save_1.json"), body);  // exactly as written: no signature, the real left as text
        const SaveRecord record = game->read_slot(1);
        ASSERT_FALSE(record.empty());
        EXPECT_EQ(TitleScene::slot_summary(record),
                  engine::format("Vy  •  %s  Lv %d  —  %s", {class_name("tank"), c.shown, village()}));
    }

    // The same number reaches the loaded hero in a real main scene.
    write_file(file("save_1.json"), "{\"class_id\": \"tank\", \"hero_name\": \"Vy\", \"level\": 1e300}");
    TitleScene& title = open_title();
    EXPECT_EQ(summary(title, 1),
              engine::format("Ô 1   Vy  •  %s  Lv %d  —  %s", {class_name("tank"), cap0, village()}));
    MainScene& scene = play_slot(1);
    ASSERT_NE(scene.player(), nullptr);
    EXPECT_EQ(scene.player()->level, cap0);
}

// Gem counts of zero or less were kept as zero entries; negative item stats
// were taken down to -1e9, and combat power showed -6.3e9.
TEST_F(DamagedSavesTest, EmptyGemCountsAndNegativeItemStatsDoNotSurviveALoad) {
    const std::string item = R"({"slot": "weapon", "kind": "sword", "name": "Kiếm", "level": 1, "rarity": 0,
        "stats": {"atk": -1e9, "crit_chance": -7, "def": 3}})";
    const auto body = [&](const std::string& equipped) {
        return "{\"class_id\": \"warrior\", \"level\": 10, \"inventory\": {\"equipped\": {" + equipped +
               "}}, \"materials\": {\"gems\": {\"ruby_1\": 0, \"ruby_2\": -5, \"ruby_9\": -1e300, "
               "\"sapphire_3\": 4, \"sapphire_03\": 1e300}}}";
    };
    start();
    write_file(file("save_2.json"), body(""));
    const int64_t bare_power = play_slot(2).player()->combat_power();
    write_file(file("save_1.json"), body("\"weapon\": " + item));

    MainScene& scene = play_slot(1);
    Player& hero = *scene.player();
    EXPECT_GE(hero.combat_power(), bare_power) << "no stat below its floor";
    const ItemRecord* sword = hero.inventory->worn(ItemSlot::weapon);
    ASSERT_NE(sword, nullptr);
    for (const StatValue& v : sword->stats) EXPECT_GE(v.value, 0.0) << stat_key(v.stat);
    EXPECT_EQ(hero.materials.gems.size(), 1u);
    EXPECT_EQ(HeroMaterials::count_in(hero.materials.gems, "sapphire_3"), 1'000'000'000'000'000);

    const int64_t power = hero.combat_power();
    game->save_game();
    const SaveRecord saved = game->read_slot(1);
    EXPECT_EQ(saved["materials"]["gems"], SaveRecord::parse(R"({"sapphire_3": 1000000000000000})"));
    for (const auto& [key, value] : saved["inventory"]["equipped"]["weapon"]["stats"].items())
        EXPECT_GE(value.get<double>(), 0.0) << key;
    MainScene& again = play_slot(1);
    EXPECT_EQ(again.player()->combat_power(), power);
}

// Each crash during a save left a full hidden copy beside the slot.
TEST_F(DamagedSavesTest, StartRemovesWhatInterruptedSavesLeftBehind) {
    write_file(file("save_1.json"), "{\"level\": 3}");
    write_file(file(".save_1.json.tmp-4194305-0"), "{\"level\": 3}");
    write_file(file(".settings.cfg.tmp-4194305-12"), "[settings]");
    write_file(file("acc_ab12/.save_2.json.tmp-4194305-3"), "{}");
    write_file(file("save_1.json.bak"), "mine");
    start();
    EXPECT_FALSE(std::filesystem::exists(file(".save_1.json.tmp-4194305-0")));
    EXPECT_FALSE(std::filesystem::exists(file(".settings.cfg.tmp-4194305-12")));
    EXPECT_FALSE(std::filesystem::exists(file("acc_ab12/.save_2.json.tmp-4194305-3")));
    EXPECT_EQ(read_file(file("save_1.json.bak")), "mine");
    EXPECT_EQ(game->read_slot(1)["level"], 3);
}

// A data folder removed during play made every later autosave fail.
TEST_F(DamagedSavesTest, AutosaveMakesARemovedDataFolderAgain) {
    start(true);
    write_file(file("save_1.json"), "{\"hero_name\": \"Lan\", \"level\": 4}");
    MainScene& scene = play_slot(1);
    ASSERT_NE(scene.player(), nullptr);
    std::filesystem::remove_all(data.path());
    frames(61 * 60);
    EXPECT_EQ(game->read_slot(1)["hero_name"], "Lan");
    EXPECT_EQ(game->read_slot(1)["_sig_state"], "ok");
}

}  // namespace
}  // namespace lomavia
