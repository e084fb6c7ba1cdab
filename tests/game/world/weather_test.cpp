/*
 * Checks the weather and ambience nodes by adding them to a real scene tree and running one frame.
 * Settings go in before a node joins the tree, because it builds its children from them. The tree
 * owns the nodes, so the raw pointers hold only while it lives. Presets are read from the table
 * itself, so a new entry is checked as well.
 */
#include "game/world/weather.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/cpu_particles.hpp"
#include "engine/render/sprite.hpp"
#include "game/world/ambience.hpp"

namespace lomavia {
namespace {

Weather* add_weather(engine::SceneTree& tree, const std::string& kind) {
    auto w = std::make_unique<Weather>();
    w->kind = kind;
    return tree.root()->add_child(std::move(w));
}

TEST(Weather, EveryPresetFillsTheScreenFromItsSide) {
    for (const WeatherPreset& p : Weather::PRESETS) {
        engine::SceneTree tree;
        Weather* w = add_weather(tree, std::string(p.kind));
        tree.process_frame(1.0 / 60.0);
        SCOPED_TRACE(std::string(p.kind));
        EXPECT_EQ(w->layer, Weather::LAYER);
        engine::CpuParticles* e = w->particles();
        ASSERT_NE(e, nullptr);
        EXPECT_EQ(e->amount(), p.count);
        EXPECT_FLOAT_EQ(e->lifetime, p.life);
        EXPECT_GT(e->active_count(), p.count / 2);  // pre-run for a whole life
        EXPECT_EQ(e->position, Weather::emission_centre(p.from));
        EXPECT_EQ(e->gravity, engine::Vector2());
        // Both sides are booleans: these two kinds must blend additively and the others must not.
        EXPECT_EQ(e->blend_mode == engine::BlendMode::additive, p.kind == "embers" || p.kind == "spores");
        EXPECT_EQ(e->angular_velocity_max, p.kind == "leaves" ? 90.0f : 0.0f);
        EXPECT_EQ(e->texture != nullptr, !p.picture.empty());
        EXPECT_EQ(w->ambient(), nullptr);  // no display: silent
    }
}

TEST(Weather, UnknownKindShowsNothing) {
    engine::SceneTree tree;
    Weather* w = add_weather(tree, "hail");
    tree.process_frame(1.0 / 60.0);
    EXPECT_EQ(w->particles(), nullptr);
    EXPECT_EQ(w->get_child_count(), 0);
    // Leaves is a known kind without a sound, so null here does not mean an unknown kind.
    EXPECT_EQ(Weather::sound("leaves"), nullptr);
    EXPECT_EQ(Weather::sound("rain")->volume_db, -14.0f);
}

TEST(Ambience, CloudsWrapRoundTheMapAndRaysPulse) {
    engine::SceneTree tree;
    auto a = std::make_unique<Ambience>();
    a->bounds = engine::Rect2(0, 0, 320, 240);
    a->clouds = 3;
    a->rays = 2;
    Ambience* amb = tree.root()->add_child(std::move(a));
    ASSERT_EQ(amb->cloud_sprites().size(), 3u);
    ASSERT_EQ(amb->ray_sprites().size(), 2u);
    EXPECT_EQ(amb->z_index(), Ambience::Z);
    engine::Sprite* right = amb->cloud_sprites()[0].get();
    engine::Sprite* low = amb->cloud_sprites()[1].get();
    EXPECT_EQ(right->modulate, Ambience::CLOUD_TINT);
    EXPECT_TRUE(amb->bounds.has_point(right->position));
    // The margins are 150 px at the sides and 100 px above and below. This cloud starts at x
    // 469.95, so a step of 0.1 s carries it past 470 and it comes back at -150.
    right->position = {320 + 150 - 0.05f, 100};
    low->position = {50, 240 + 100 - 0.01f};
    tree.process_frame(0.1);
    EXPECT_FLOAT_EQ(right->position.x, -150.0f);  // in again from the left at a new height
    EXPECT_GE(right->position.y, 0.0f);
    EXPECT_LE(right->position.y, 240.0f);
    EXPECT_FLOAT_EQ(low->position.y, -100.0f);  // or from the top at the same x
    // From 50 to 50.7 in 0.1 s is a drift of 7 px a second, kept through the vertical wrap.
    EXPECT_NEAR(low->position.x, 50.7f, 1e-3f);
    for (const auto& ray : amb->ray_sprites()) {
        EXPECT_EQ(ray.sprite->blend_mode, engine::BlendMode::additive);
        EXPECT_GE(ray.sprite->modulate.a, 0.03f);
        EXPECT_LE(ray.sprite->modulate.a, 0.17f);
    }
}

}  // namespace
}  // namespace lomavia
