// Draws the HUD offscreen (under Xvfb) and probes the minimap: the map's
// picture stretched over it, the hero's white dot where the hero stands with
// its dark arrow along the facing, a quest-target enemy drawn in orange
// only while the quest is being done, and the marks of bosses, chests,
// portals and NPCs.
#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/world_boss_director.hpp"
#include "game/systems/quest_log.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/minimap.hpp"
#include "game/world/chest.hpp"
#include "game/world/portal.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::near;

constexpr Color WEST{0.2f, 0.6f, 0.3f};
constexpr Color EAST{0.3f, 0.4f, 0.8f};

// The middle of a map cell in world pixels.
Vector2 cell_middle(int x, int y) {
    return WorldMap::cell_center({x, y});
}

Color over(Color top, Color below) {
    return {below.r + (top.r - below.r) * top.a, below.g + (top.g - below.g) * top.a,
            below.b + (top.b - below.b) * top.a};
}

class WorldViewRenderTest : public test::RenderFixture {
  protected:
    void SetUp() override {
        test::RenderFixture::SetUp();
        if (HasFatalFailure() || IsSkipped()) return;
        hero = add_player();
        hero->position = cell_middle(3, 5);
        // A 20 x 10-cell map whose picture is green in the west half, blue in the east.
        engine::Image picture(20, 10);
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x) picture.set_pixel(x, y, x < 10 ? WEST : EAST);
        map.size = {20, 10};
        map.minimap = engine::Texture::from_image(std::move(picture));
        hud = layer->add_child(std::make_unique<Hud>());
        hud->player = hero;
        hud->fade_to(0.0, 0.0);
        step();
        hud->set_map(&map);
        hero->motor()->facing = {1.0f, 0.0f};
    }
    // The world position drawn at a point of the minimap.
    static Vector2 world_at(Vector2 minimap_point) { return minimap_point * (16.0f / 10.5f); }
    // Placed where the minimap draws it at `point`, standing still.
    template <class T>
    T* place(std::unique_ptr<T> node, Vector2 point) {
        node->position = world_at(point);
        T* placed = hero->get_parent()->add_child(std::move(node));
        placed->set_process_mode(engine::ProcessMode::disabled);
        return placed;
    }
    // Whether some pixel of the rectangle is nearer to `mark` than to
    // `ground` (small glyphs are smoothed and never quite reach their colour).
    static bool any_toward(const engine::Image& img, engine::Rect2 box, Color mark, Color ground) {
        const auto distance = [](engine::Image::Rgba8 p, Color c) {
            const auto q = c.to_rgba8();
            int sum = 0;
            for (int i = 0; i < 3; ++i) sum += (int(p[i]) - int(q[i])) * (int(p[i]) - int(q[i]));
            return sum;
        };
        for (int y = static_cast<int>(box.position.y); y < static_cast<int>(box.end().y); ++y)
            for (int x = static_cast<int>(box.position.x); x < static_cast<int>(box.end().x); ++x) {
                const auto p = img.rgba8(x, y);
                if (distance(p, mark) < distance(p, ground)) return true;
            }
        return false;
    }
    // Screen pixel of a world position on the minimap.
    Vector2 on_minimap(Vector2 world) const {
        return hud->minimap->get_global_rect().position + hud->minimap->to_minimap(world);
    }

    WorldMap map;
    test::FakePlayer* hero = nullptr;
    Hud* hud = nullptr;
};

TEST_F(WorldViewRenderTest, MinimapShowsTheMapPictureAndTheHeroWhereItStands) {
    engine::Image img = draw("minimap_hero.png");
    ASSERT_NEAR(hud->minimap->scale(), 10.5, 1e-6) << "20 cells across 210 px";
    const Vector2 dot = on_minimap(hero->position);
    EXPECT_TRUE(near(img, dot, Color::white())) << "the hero's dot";
    EXPECT_TRUE(near(img, dot + Vector2(4.0f, 0.0f), Minimap::HERO_DARK))
        << "the arrow points along the facing";
    EXPECT_TRUE(near(img, dot + Vector2(-4.0f, 0.0f), WEST)) << "nothing behind the hero";
    EXPECT_TRUE(near(img, on_minimap(cell_middle(6, 8)), WEST));
    EXPECT_TRUE(near(img, on_minimap(cell_middle(15, 2)), EAST));

    hero->position = cell_middle(14, 7);
    hero->motor()->facing = {0.0f, 0.0f};
    img = draw("minimap_hero_moved.png");
    EXPECT_TRUE(near(img, on_minimap(hero->position), Color::white())) << "the dot follows the hero";
    EXPECT_TRUE(near(img, on_minimap(hero->position) + Vector2(0.0f, 4.0f), Minimap::HERO_DARK))
        << "no facing points down";
    EXPECT_TRUE(near(img, dot, WEST)) << "the old place shows the map again";
}

TEST_F(WorldViewRenderTest, AQuestTargetIsOrangeOnlyWhileTheQuestIsActive) {
    auto made = std::make_unique<Enemy>();
    made->type_id = "slime";  // counted by the first quest step
    // Drawn at the centre of minimap pixel (162, 57), so the diagonal
    // neighbour's centre lies 1.41 px away: inside the large dot, outside the plain one.
    made->position = Vector2(162.5f, 57.5f) * (16.0f / 10.5f);
    Enemy* slime = hero->get_parent()->add_child(std::move(made));
    hero->quests->index = 0;
    hero->quests->state = QuestState::active;
    engine::Image active = draw("minimap_target_active.png");
    const Vector2 at = on_minimap(slime->position);
    EXPECT_TRUE(near(active, at, Minimap::TARGET_DOT));
    EXPECT_TRUE(near(active, at + Vector2(1.0f, 1.0f), Minimap::TARGET_DOT)) << "larger than a plain dot";

    hero->quests->state = QuestState::ready;
    engine::Image ready = draw("minimap_target_ready.png");
    EXPECT_TRUE(near(ready, at, over(Minimap::ENEMY_DOT, EAST)));
    EXPECT_TRUE(near(ready, at + Vector2(1.0f, 1.0f), EAST));
}

TEST_F(WorldViewRenderTest, BossesChestsPortalsAndNpcsHaveTheirOwnMarks) {
    Enemy* boss = place(Enemy::create("boss_mushroom", {}), {120.5f, 20.5f});
    Enemy* world_boss = place(Enemy::create("wolf", {}), {150.5f, 20.8f});
    auto small = std::make_unique<Chest>();
    place(std::move(small), {130.5f, 80.5f});
    auto big = std::make_unique<Chest>();
    big->big = true;
    place(std::move(big), {160.5f, 80.5f});
    Chest* opened = place(std::make_unique<Chest>(), {115.5f, 80.5f});
    place(std::make_unique<Portal>(), {60.5f, 20.5f});
    Npc* plain = place(Npc::create("teleporter", {}), {70.5f, 85.5f});
    Npc* shop = place(Npc::create("merchant", {}), {20.5f, 85.5f});
    Npc* giver = place(Npc::create("elder", {}), {85.5f, 30.5f});
    step();
    world_boss->display_name = std::string(WorldBossDirector::BOSS_PREFIX) + "Sói";
    opened->opened = true;
    ASSERT_TRUE(boss->is_boss);
    ASSERT_EQ(giver->marker(), "!");
    ASSERT_EQ(shop->marker(), "$");
    engine::Image img = draw("minimap_marks.png");
    const Vector2 o = hud->minimap->get_global_rect().position;
    struct Probe {
        Vector2 point;  // in the minimap
        Color want;
        const char* what;
    };
    for (const Probe& p : {
             Probe{{120.5f, 20.5f}, Minimap::BOSS_DOT, "a boss"},
             Probe{{122.5f, 22.5f}, Minimap::BOSS_DOT, "a boss's disc is 3.5 px wide"},
             Probe{{150.5f, 21.5f}, Minimap::WORLD_BOSS_DOT, "the world boss"},
             Probe{{150.5f, 24.5f}, over(Minimap::WORLD_BOSS_HALO, EAST), "under its halo"},
             Probe{{130.5f, 80.5f}, Minimap::SMALL_CHEST, "a closed chest"},
             Probe{{133.5f, 80.5f}, EAST, "a 4 px square"},
             Probe{{160.5f, 80.5f}, Minimap::BIG_CHEST, "a big chest"},
             Probe{{115.5f, 80.5f}, EAST, "an opened chest is not drawn"},
             Probe{{60.5f, 20.5f}, Minimap::PORTAL_DOT, "a portal"},
             Probe{{60.5f, 23.5f}, Minimap::PORTAL_RIM, "inside its dark rim"},
             Probe{{70.5f, 85.5f}, Minimap::NPC_DOT, "an NPC"},
         }) {
        EXPECT_TRUE(near(img, o + p.point, p.want)) << p.what;
    }
    // The marker's glyph stands above and right of the NPC's dot.
    const auto glyph_box = [&](const Npc* npc) {
        const Vector2 at = on_minimap(npc->position);
        return engine::Rect2(at + Vector2(-3.0f, -16.0f), {10.0f, 13.0f});
    };
    EXPECT_TRUE(any_toward(img, glyph_box(giver), Minimap::QUEST_MARK, WEST)) << "a quest to give";
    EXPECT_TRUE(any_toward(img, glyph_box(shop), Minimap::SHOP_MARK, WEST)) << "a shop";
    EXPECT_FALSE(any_toward(img, glyph_box(plain), Minimap::QUEST_MARK, WEST)) << "no marker";
    EXPECT_FALSE(any_toward(img, glyph_box(plain), Minimap::SHOP_MARK, WEST)) << "no marker";
}

}  // namespace
}  // namespace lomavia
