// The world map window: where each map's box stands, which boxes are lit,
// marked and pressable, what they read, the links between them, and travel
// by pressing a lit box (and its refusal during a challenge run).
#include "game/ui/world_map_window.hpp"

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/data/map_db.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Holds a hero, a window that starts hidden, and a log of the map changes the game is asked for.
// Tests set the hero's progress through open() and then look at the boxes, the links or the log.
class WorldMapWindowTest : public test::UiFixture {
  protected:
    void SetUp() override {
        UiFixture::SetUp();
        // The travel sound, written as a short file so that the travel test can find it among the
        // sounds played.
        ASSERT_TRUE(sounds.write("assets/ninja_adventure/sfx/spirit.wav", {.seconds = 0.1}));
        hero = add_player("Lan");
        auto made = std::make_unique<WorldMapWindow>();
        made->player = hero;
        made->set_visible(false);
        window = layer->add_child(std::move(made));
        // Keeps each request in order as a map and portal pair, so a test can check both the
        // target and that nothing was asked for.
        game->map_change_requested.connect([this](const std::string& map, const std::string& portal) {
            requests.emplace_back(map, portal);
        });
        step();
    }
    void open(std::vector<std::string> visited, std::string here = "village") {
        // Progress and current map are set before the window opens, because its boxes are built
        // from them.
        hero->progress.visited = std::move(visited);
        game->current_map = std::move(here);
        window->open();
        step();
        // Drops whatever sounded while opening, so a test sees only the sounds of its own actions.
        sounds_played();
    }
    // Dereferences the box, so pass only ids that have one; interiors give null.
    bool pressable(const char* id) { return !window->box(id)->is_disabled(); }

    test::FakePlayer* hero = nullptr;
    WorldMapWindow* window = nullptr;
    std::vector<std::pair<std::string, std::string>> requests;
};

TEST_F(WorldMapWindowTest, BoxesStandInTheirChaptersColumnsAndTheSecretMapInTheLastCell) {
    open({"village"});
    struct Case {
        const char* id;
        engine::Vector2 centre;
    };
    // Columns lie 205 apart from x = 100 and rows 96 apart from y = 66. The forest, in the second
    // column and third row, is at 100 + 205 = 305 and 66 + 2 * 96 = 258; the dragon's nest, in the
    // sixth column and fourth row, is at 1125 and 354.
    const Case cases[] = {
        {"village", {100, 66}},       {"meadow", {305, 66}},   {"lair", {305, 162}},
        {"forest", {305, 258}},       {"desert_1", {510, 66}}, {"flam_lair", {510, 258}},
        {"swamp_lair", {920, 258}},   {"abyss_1", {1125, 66}}, {"abyss_throne", {1125, 258}},
        {"dragon_nest", {1125, 354}},
    };
    for (const Case& c : cases) {
        // Checked first because at() throws for a missing id, which would hide which map was
        // absent.
        ASSERT_TRUE(window->positions().contains(c.id)) << c.id;
        EXPECT_EQ(window->positions().at(c.id), c.centre) << c.id;
        EXPECT_EQ(window->box(c.id)->get_size(), WorldMapWindow::NODE_SIZE) << c.id;
        // A box's position is its top left corner, so half the size is added to reach the centre.
        EXPECT_EQ(window->box(c.id)->get_position() + WorldMapWindow::NODE_SIZE * 0.5f, c.centre) << c.id;
    }
    EXPECT_EQ(window->positions().size(), MapDB::MAPS.size() - 2) << "every map but the two interiors";
    EXPECT_EQ(window->box("astro_tower"), nullptr);
    EXPECT_EQ(window->box("smithy"), nullptr);
    // Room for six columns and four rows, the last of each being the secret map's cell.
    EXPECT_GE(window->canvas()->get_size().x, WorldMapWindow::COL_W * 6 + 10);
    EXPECT_GE(window->canvas()->get_size().y, WorldMapWindow::ROW_H * 4 + 20);
}

TEST_F(WorldMapWindowTest, NewHeroSeesOnlyTheVillageLitAndCannotPressItWhileStandingThere) {
    open({"village"});
    // The diamond marks the map the hero stands in.
    EXPECT_EQ(window->box_text("village"), "◆ Làng Khởi Đầu\nAn toàn");
    EXPECT_FALSE(pressable("village")) << "the hero stands in it";
    EXPECT_EQ(window->box_text("meadow"), "Đồng Cỏ Gió\nLv 1-8") << "a dark map names no boss";
    // Interiors are skipped because they have no box to ask.
    for (const MapDef& def : MapDB::MAPS)
        if (!def.interior && def.id != "village") {
            EXPECT_FALSE(pressable(def.id.c_str())) << def.id;
        }
    EXPECT_EQ(window->info()->text(),
              "Ô sáng = đã tới. Bấm vùng đã tới để dịch chuyển nhanh.   M / Esc: đóng");
}

TEST_F(WorldMapWindowTest, VisitedMapsAreLitWithTheirBossAndTheVillageAlwaysCounts) {
    open({"meadow", "forest"}, "forest");
    EXPECT_TRUE(pressable("village")) << "known without being in the list";
    EXPECT_EQ(window->box_text("meadow"), "Đồng Cỏ Gió\nLv 1-8  •  Vua Slime");
    EXPECT_TRUE(pressable("meadow"));
    EXPECT_FALSE(pressable("forest")) << "the current map";
    // Only the start of the text is compared; what follows the level range is left open.
    EXPECT_EQ(window->box_text("forest").rfind("◆ Rừng Sói Đen\nLv 7-14", 0), 0u);
    EXPECT_FALSE(pressable("lair"));
}

TEST_F(WorldMapWindowTest, SecretMapHidesItsNameAndBossUntilVisited) {
    open({"village"});
    // The level shows even while the name is hidden.
    EXPECT_EQ(window->box_text("dragon_nest"), "???\nLv 75+");
    open({"village", "dragon_nest"});
    EXPECT_EQ(window->box_text("dragon_nest"), "Long Huyệt — Tổ Rồng Thần\nLv 75+  •  Thương Long Thần");
    EXPECT_TRUE(pressable("dragon_nest"));
}

TEST_F(WorldMapWindowTest, PressingALitBoxTravelsToItsSpawnAtOnce) {
    open({"village", "meadow", "lair"});
    // Goes through the pointer rather than travel(), so the box's own press handling is covered
    // too.
    click(centre(*window->box("lair")));
    EXPECT_FALSE(window->is_visible());
    // The portal is empty because the trip ends at the map's spawn, not at a portal.
    EXPECT_EQ(requests, (std::vector<std::pair<std::string, std::string>>{{"lair", ""}}));
    EXPECT_EQ(sounds_played(), std::vector<std::string>{"spirit"});
    EXPECT_EQ(hero->gold, 0) << "free of charge";
}

TEST_F(WorldMapWindowTest, DarkAndCurrentMapsRefuseTravel) {
    open({"village", "meadow"}, "meadow");
    click(centre(*window->box("forest")));
    // Calls travel() directly, so the refusal is tested apart from the disabled boxes.
    EXPECT_FALSE(window->travel("meadow"));
    EXPECT_FALSE(window->travel("astro_tower")) << "interiors have no box";
    EXPECT_FALSE(window->travel("instance"));
    // A successful trip hides the window, so its staying open shows that none took place.
    EXPECT_TRUE(window->is_visible());
    EXPECT_TRUE(requests.empty());
}

TEST_F(WorldMapWindowTest, DuringAChallengeRunEveryBoxIsDisabledAndTheInfoSaysWhy) {
    engine::Node* runner = tree->root()->add_child(std::make_unique<engine::Node>("Runner"));
    // Set before opening, so the boxes and the info line are built with the run already under way.
    game->instance = runner;
    open({"village", "meadow", "forest"}, "instance");
    // Village and meadow are visited and neither is the current map, so here the run alone
    // disables them.
    for (const auto& [id, centre] : window->positions()) EXPECT_FALSE(pressable(id.c_str())) << id;
    EXPECT_EQ(window->info()->text(),
              "Ô sáng = đã tới. Bấm vùng đã tới để dịch chuyển nhanh (không dùng được trong phó bản).   M / "
              "Esc: đóng");
    click(centre(*window->box("meadow")));
    EXPECT_TRUE(requests.empty());
    EXPECT_FALSE(window->box_text("village").starts_with("◆")) << "the run's map is not on the chart";
}

TEST_F(WorldMapWindowTest, LinksJoinEachPortalPairOnceAndLightOnlyBetweenVisitedMaps) {
    open({"meadow", "forest"});
    // A set of two ids ignores direction: meadow to forest and forest to meadow are the same
    // entry, so a link drawn both ways makes the second insert fail.
    std::set<std::set<std::string>> pairs;
    for (const WorldMapWindow::Link& link : window->links()) {
        EXPECT_TRUE(pairs.insert({link.from, link.to}).second) << link.from << " - " << link.to;
        EXPECT_FALSE(link.from == "astro_tower" || link.to == "smithy") << "interiors have no box";
    }
    const auto lit = [&](const char* a, const char* b) {
        for (const WorldMapWindow::Link& link : window->links())
            if (std::set<std::string>{link.from, link.to} == std::set<std::string>{a, b}) return link.lit;
        // A missing link is reported as a failure of its own; the false returned below would
        // otherwise satisfy an EXPECT_FALSE.
        ADD_FAILURE() << "no link " << a << " - " << b;
        return false;
    };
    EXPECT_TRUE(lit("meadow", "forest"));
    EXPECT_FALSE(lit("village", "meadow")) << "the village lights links only once it is in the list";
    EXPECT_FALSE(lit("abyss_throne", "dragon_nest"));
    // Replaces the visited list instead of adding to it, so the link between meadow and forest has
    // to go dark again.
    open({"village", "meadow"});
    EXPECT_TRUE(lit("village", "meadow"));
    EXPECT_FALSE(lit("meadow", "forest"));
}

TEST_F(WorldMapWindowTest, ReopeningRebuildsFromTheHerosProgress) {
    open({"village"});
    EXPECT_FALSE(pressable("meadow"));
    hero->progress.visited.push_back("meadow");
    // Refreshes the window while it is open, without a second open(), and the new progress must
    // still show.
    window->refresh();
    step();
    EXPECT_TRUE(pressable("meadow"));
    EXPECT_EQ(window->positions().size(), MapDB::MAPS.size() - 2) << "old boxes are replaced, not added to";
}

}  // namespace
}  // namespace lomavia
