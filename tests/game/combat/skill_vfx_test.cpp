// The magic-circle burst: its tier, size, time and second colour from the
// cast, the beams taken once onto the nearest enemies at the top tier, its
// end, the pillar and beams it draws, and the casts that raise it.
#include "game/combat/skill_vfx.hpp"

#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/actors/hero_skills.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/systems/companion_state.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"
#include "tests/game/combat/combat_map.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;
using test::FakeEnemy;

// Compares with a small tolerance because the wanted colours are computed in floats; alpha is not
// looked at.
void expect_color(Color got, Color want) {
    EXPECT_NEAR(got.r, want.r, 1e-5f);
    EXPECT_NEAR(got.g, want.g, 1e-5f);
    EXPECT_NEAR(got.b, want.b, 1e-5f);
}

// The tier is the level held within 8 to 12. The sizes fit the radius, raised to 36 at least,
// times 1 + 0.12 for each tier above 8: level 10 with radius 60 gives 60 x 1.24 = 74.4. The times
// fit 1.1 s plus 0.15 s for each of those tiers, so level 12 gives 1.7 s, and level 15 gives the
// same as 12.
TEST(SkillVFXMake, TierSizeAndTimeFollowTheLevelWithinEightToTwelve) {
    struct Case {
        int level;
        float radius;
        int tier;
        float size;
        double duration;
    } cases[] = {
        {5, 40.0f, 8, 40.0f, 1.1},           {8, 20.0f, 8, 36.0f, 1.1},  // never smaller than 36
        {10, 60.0f, 10, 60.0f * 1.24f, 1.4}, {12, 40.0f, 12, 40.0f * 1.48f, 1.7},
        {15, 40.0f, 12, 40.0f * 1.48f, 1.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        auto fx = SkillVFX::make(c.level, false, Color::white(), c.radius);
        EXPECT_EQ(fx->tier, c.tier);
        EXPECT_NEAR(fx->size, c.size, 1e-4f);
        EXPECT_NEAR(fx->duration, c.duration, 1e-9);
        EXPECT_EQ(fx->z_index(), SkillVFX::Z);
    }
}

TEST(SkillVFXMake, RefinedSecondColourTurnsTheChannelsPlainOneIsPaler) {
    const Color tint(0.2f, 0.4f, 0.9f);
    // Red, green and blue become blue, red and green: (0.2, 0.4, 0.9) turns into (0.9, 0.2, 0.4)
    // before it is lightened.
    expect_color(SkillVFX::make(9, true, tint)->color2, Color(0.9f, 0.2f, 0.4f).lighten(0.3f));
    expect_color(SkillVFX::make(9, false, tint)->color2, tint.lighten(0.5f));
    // The first colour stays as it was given, refined or not.
    expect_color(SkillVFX::make(9, true, tint)->color, tint);
}

class SkillVFXLife : public test::CombatMapFixture {
  protected:
    // Null for no burst and also for more than one, so a non-null result proves that exactly one
    // is on the layer.
    SkillVFX* only() {
        std::vector<SkillVFX*> found = on_layer<SkillVFX>();
        return found.size() == 1 ? found.front() : nullptr;
    }
};

TEST_F(SkillVFXLife, TopTierBeamsOntoTheFirstTenEnemiesWithinRangeWhereTheyStood) {
    const Vector2 at(100.0f, 100.0f);
    // Fifteen enemies stand 10 px apart, more than the burst may take. The order they are added in
    // is also their order by distance, so the ten expected beams are the same either way.
    for (int i = 0; i < 15; ++i) add_enemy(at + Vector2(10.0f * static_cast<float>(i), 5.0f));
    add_enemy(at + Vector2(0.0f, 300.0f));
    SkillVFX::spawn(at, 12, false, Color::white());
    SkillVFX* fx = only();
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->position, at);
    ASSERT_EQ(fx->beams.size(), SkillVFX::MAX_BEAMS);
    // Beams are kept as offsets from the burst's own position, so the wanted values leave out the
    // point it was spawned at.
    for (size_t i = 0; i < fx->beams.size(); ++i)
        EXPECT_EQ(fx->beams[i], Vector2(10.0f * static_cast<float>(i), 5.0f)) << i;
}

// The first case fails on the tier with an enemy close by, the second on the distance with the
// tier high enough.
TEST_F(SkillVFXLife, BelowTheTopTierOrWithNoEnemyNearThereAreNoBeams) {
    struct Case {
        int level;
        Vector2 enemy;
    } cases[] = {{11, {20.0f, 0.0f}}, {12, {240.0f, 0.0f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        FakeEnemy* e = add_enemy(c.enemy, 4.0f);
        SkillVFX::spawn({0.0f, 0.0f}, c.level, false, Color::white());
        SkillVFX* fx = only();
        ASSERT_NE(fx, nullptr);
        EXPECT_TRUE(fx->beams.empty());
        fx->queue_free();
        e->queue_free();
        // Runs the deferred frees. Otherwise only() would find two bursts in the next case and
        // return null, and the old enemy at 20 px would be in reach of the tier 12 burst.
        frames(1);
    }
}

TEST_F(SkillVFXLife, EndsWithItsDurationAndNeedsALayer) {
    SkillVFX::spawn({10.0f, 10.0f}, 8, false, Color::white());
    ASSERT_NE(only(), nullptr);
    engine::NodeRef<engine::Node> alive(only());
    // A tier 8 burst lives 1.1 s: it is still there at 1.05 s and gone by 1.15 s.
    run(1.05);
    EXPECT_TRUE(alive.is_valid());
    run(0.1);
    EXPECT_FALSE(alive.is_valid());
    game->fx_layer = nullptr;
    SkillVFX::spawn({0.0f, 0.0f}, 12, true, Color::white());
    // The first burst has ended and the second was never placed, so nothing is left among the
    // children.
    EXPECT_TRUE(fx->get_children().empty());
}

class SkillVFXDrawing : public engine::test::RenderFixture {
  protected:
    // A small circle so that only the tall parts reach the probes.
    SkillVFX* place(int tier, Vector2 at, std::vector<Vector2> beams = {}) {
        std::unique_ptr<SkillVFX> fx = SkillVFX::make(tier, false, Color(0.2f, 0.6f, 1.0f));
        // Set after make(), which would not go below 36; a circle that large would reach the
        // probes meant for the pillar and the beams.
        fx->size = 8.0f;
        fx->beams = std::move(beams);
        fx->position = at;
        // The tree owns the burst from here on. The returned pointer is good until remove_child
        // takes it out again.
        return tree.root()->add_child(std::move(fx));
    }
    engine::Image draw_at(double clock, const std::string& name) {
        // The clock moves first, so the picture shows the burst at exactly this age.
        tree.process_frame(clock);
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        engine::Image out = finish();
        keep(out, name);
        return out;
    }
    // The three channels are added up, so a faint glow of any hue counts as lit, while the black
    // background stays under the limit.
    static bool lit(const engine::Image& image, int x, int y) {
        const engine::Image::Rgba8 c = image.rgba8(x, y);
        return c[0] + c[1] + c[2] > 60;
    }
    // A test that draws more than once needs a new, black frame for each further picture; the
    // first is already begun when the test starts, which is why the loops skip this call for their
    // first case.
    void next_frame() {
        renderer_->begin_frame(target_.get(), kWidth, kHeight);
        renderer_->clear(Color::black());
    }
    engine::SceneTree tree;
};

TEST_F(SkillVFXDrawing, APillarOfLightStandsOnTheCircleFromTierNine) {
    struct Case {
        int tier;
        bool pillar;
    } cases[] = {{8, false}, {9, true}, {12, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tier);
        if (&c != cases) next_frame();
        SkillVFX* fx = place(c.tier, {32.0f, 60.0f});
        engine::Image out = draw_at(0.5, "skill_vfx_pillar_" + std::to_string(c.tier));
        // 40 px above the centre of a circle of size 8, so only the pillar can light this pixel.
        EXPECT_EQ(lit(out, 32, 20), c.pillar);
        EXPECT_TRUE(lit(out, 32 + 6, 60)) << "the circle itself";
        // Taken out at once, so that the next case draws its own burst alone.
        tree.root()->remove_child(fx);
    }
}

// Centred near the left edge: the beam's column rises at x 10 + 30, and the
// shock wave (420 px x p, squashed) crosses the middle line at x 10 + 42.
TEST_F(SkillVFXDrawing, TopTierBeamsRiseOverTheStruckAndTheShockWaveRunsWithoutThem) {
    struct Case {
        bool beam;
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.beam);
        if (&c != cases) next_frame();
        std::vector<Vector2> beams;
        if (c.beam) beams.push_back({30.0f, 10.0f});
        SkillVFX* fx = place(12, {10.0f, 40.0f}, beams);
        // Tier 12 lasts 1.7 s, so 0.17 s is a tenth of its life and the shock wave has run 420 x
        // 0.1 = 42 px.
        engine::Image out = draw_at(0.17, "skill_vfx_beam_" + std::to_string(c.beam));
        EXPECT_EQ(lit(out, 40, 8), c.beam) << "column above the enemy";
        EXPECT_TRUE(lit(out, 10 + 42, 40)) << "shock wave";
        // 8 px to the side of the column at x 40, and still dark.
        EXPECT_FALSE(lit(out, 10 + 38, 8)) << "a narrow column";
        tree.root()->remove_child(fx);
    }
}

class SkillVFXCasts : public test::HeroCombatFixture {
  protected:
    // The tiger soul; tier 4 at star 10 is its true form.
    void awaken(int tier) {
        CompanionState& c = *hero->companions;
        c.soul = "tiger";
        c.soul_star = 10;
        c.soul_tier = tier;
        c.soul_skill = 0;
    }
};

TEST_F(SkillVFXCasts, ASkillFromLevelEightRaisesTheBurstOnTheHero) {
    struct Case {
        int level;
        bool ultimate;
        size_t bursts;
    } cases[] = {{7, false, 0}, {8, false, 1}, {12, true, 0}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        // Bursts of earlier cases may still be alive, so only the increase in their number is
        // compared.
        const size_t before = effects<SkillVFX>().size();
        // The cases follow each other with no time stepped between them, so each skill gets an
        // index of its own.
        SkillRecord s{.name = "Thử", .type = SkillType::guard, .cooldown = 5.0, .mp = 1.0, .index = index++};
        s.level = c.level;
        s.radius = 70.0;
        s.ultimate = c.ultimate;
        hero->skills().cast(s);
        const std::vector<SkillVFX*> now = effects<SkillVFX>();
        ASSERT_EQ(now.size() - before, c.bursts);
        // Without a burst the list may be empty, and back() must not be called on an empty vector.
        if (!c.bursts) continue;
        EXPECT_EQ(now.back()->tier, c.level);
        EXPECT_EQ(now.back()->position, hero->get_global_position());
        // At tier 8 the size is the skill's radius unscaled, and 70 is well above the lower limit
        // of 36.
        EXPECT_NEAR(now.back()->size, 70.0f, 1e-4f);
    }
}

TEST_F(SkillVFXCasts, OnlyTheSoulsTrueFormRaisesATopTierBurstInItsColour) {
    awaken(3);
    FakeEnemy* e = enemy_at({30.0f, 0.0f});
    hero->use_soul_skill();
    EXPECT_TRUE(effects<SkillVFX>().empty()) << "short of the true form";
    // Lets 100 s pass for the soul skill alone, so that the first use does not hold back the
    // second.
    hero->soul_skill().fixed_step(100.0);
    awaken(4);
    hero->use_soul_skill();
    const std::vector<SkillVFX*> now = effects<SkillVFX>();
    ASSERT_EQ(now.size(), 1u);
    EXPECT_EQ(now[0]->tier, SkillVFX::MAX_TIER);
    const Vector2 here = hero->get_global_position();
    EXPECT_EQ(now[0]->position, here);
    ASSERT_EQ(now[0]->beams.size(), 1u);
    // The beam aims at the enemy's hit position, taken relative to the hero, and not at its node
    // position.
    EXPECT_EQ(now[0]->beams[0], e->hit_position() - here);
    // The turned channels show that the true form casts the refined kind of burst. The wanted
    // value is worked out from the burst's own first colour.
    expect_color(now[0]->color2, Color(now[0]->color.b, now[0]->color.r, now[0]->color.g).lighten(0.3f));
}

}  // namespace
}  // namespace lomavia
