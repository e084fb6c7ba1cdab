// The rarity aura: the tier the hero's frame gives it from the worn pieces,
// and what each layer draws, probed under Xvfb.
#include "game/actors/aura.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/render/cpu_particles.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"
#include "tests/engine/render/render_fixture.hpp"
#include "tests/game/actors/hero_combat_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;

constexpr float FRAME = 1.0f / 60.0f;

class AuraDrawing : public engine::test::RenderFixture {
  protected:
    Aura* place(int tier, bool front, engine::Vector2 at) {
        auto layer = std::make_unique<Aura>(front);
        layer->tier = tier;
        layer->position = at;
        layer->scale = {2.0f, 2.0f};
        return tree.root()->add_child(std::move(layer));
    }
    // One frame on a cleared target; the layer is taken away afterwards.
    engine::Image draw(Aura* layer) {
        if (!begun_) {
            renderer_->begin_frame(target_.get(), kWidth, kHeight);
            renderer_->clear(Color::black());
        }
        tree.process_frame(FRAME);
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        begun_ = false;
        engine::Image out = finish();
        tree.root()->remove_child(layer);
        return out;
    }
    static float pulse() { return 0.5f + 0.5f * std::sin(3.0f * FRAME); }
    engine::SceneTree tree;
    bool begun_ = true;
};

// The centre of the ground layer holds only its faint disc (tier 6's rays
// cross it, so it is left out here).
TEST_F(AuraDrawing, GroundDiscShowsTheTierColourAndNothingOutsideThreeToEleven) {
    struct Case {
        int tier;
        bool shows;
        bool ring_alone = true;  // tier 11's first arc lies over the ring's right end
    } cases[] = {{-1, false}, {0, false}, {2, false}, {3, true},  {4, true},         {5, true},
                 {7, true},   {8, true},  {9, true},  {10, true}, {11, true, false}, {12, false}};
    for (const Case& c : cases) {
        Aura* layer = place(c.tier, false, {32.0f, 40.0f});
        engine::Image out = draw(layer);
        keep(out, "aura_ground_" + std::to_string(c.tier));
        const float a = 0.12f + 0.08f * pulse();
        const Color colour = Aura::tier_color(c.tier);
        const Color want = c.shows ? Color(colour.r * a, colour.g * a, colour.b * a) : Color::black();
        EXPECT_TRUE(engine::test::pixel_near(out, 32, 40, want, 6)) << "tier " << c.tier;
        if (c.shows && c.ring_alone) {
            // The ring of radius 11 + pulse at alpha 0.7, over the disc.
            const int x = 32 + static_cast<int>(2.0f * (11.0f + pulse()));
            const float k = 0.7f + 0.3f * a;
            EXPECT_TRUE(
                engine::test::pixel_near(out, x, 40, Color(colour.r * k, colour.g * k, colour.b * k), 30))
                << "tier " << c.tier;
        }
    }
}

TEST_F(AuraDrawing, TierNineAddsAHaloOverTheOrbsItSharesWithTierEight) {
    for (int tier : {8, 9}) {
        Aura* layer = place(tier, true, {32.0f, 60.0f});
        engine::Image out = draw(layer);
        keep(out, "aura_front_" + std::to_string(tier));
        // The first orb at angle 2t on its 11 px ring, 10 px up: core and glow.
        const Color c = Aura::tier_color(tier);
        const float k = 0.95f * 0.75f + 0.25f;
        EXPECT_TRUE(engine::test::pixel_near(out, 32 + 22, 60 - 20, Color(c.r * k, c.g * k, c.b * k), 14))
            << tier;
        // The halo's right end, (6.5, -27 + pulse).
        const int y = 60 + static_cast<int>(std::lround(2.0f * (-27.0f + pulse())));
        const Color halo = tier == 9 ? Color(0.95f, 0.81f, 0.9f) : Color::black();
        EXPECT_TRUE(engine::test::pixel_near(out, 32 + 12, y, halo, 40)) << tier;
    }
}

// Tier 11's inner arcs are a rainbow a third of the hue circle apart; its
// own colour is a red-orange, so green and blue can come only from them.
TEST_F(AuraDrawing, TierElevenArcsSpanTheHueCircle) {
    Aura* layer = place(11, false, {32.0f, 40.0f});
    engine::Image out = draw(layer);
    keep(out, "aura_ground_11_hues");
    int green = 0, blue = 0;
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x) {
            const Color p = out.get_pixel(x, y);
            if (p.g > p.r + 0.2f && p.g > p.b + 0.2f) ++green;
            if (p.b > p.r + 0.2f && p.b > p.g + 0.2f) ++blue;
        }
    EXPECT_GT(green, 0);
    EXPECT_GT(blue, 0);
}

class HeroAura : public test::HeroCombatFixture {};

TEST_F(HeroAura, LayersLieAroundTheFigureAndTakeTheHighestTierOfFourPieces) {
    Aura* back = motor().aura(false);
    Aura* front = motor().aura(true);
    ASSERT_NE(back, nullptr);
    ASSERT_NE(front, nullptr);
    EXPECT_FALSE(back->front);
    EXPECT_TRUE(front->front);
    const ChibiVisual* figure = motor().figure();
    EXPECT_LT(back->get_index(), figure->get_index());
    EXPECT_GT(front->get_index(), figure->get_index());
    // The mount sat under the back aura; it rides between the sparkle and the figure.
    const int mount = motor().mount_sprite()->get_index();
    EXPECT_GT(mount, back->get_index());
    EXPECT_GT(mount, motor().sparkle()->get_index());
    EXPECT_LT(mount, figure->get_index());
    EXPECT_EQ(back->tier, -1);

    constexpr ItemSlot SLOTS[] = {ItemSlot::head,  ItemSlot::shoulders, ItemSlot::chest,    ItemSlot::gloves,
                                  ItemSlot::boots, ItemSlot::tiara,     ItemSlot::necklace, ItemSlot::ring};
    for (size_t i = 0; i < std::size(SLOTS); ++i)
        hero->inventory->equipped[static_cast<size_t>(SLOTS[i])] =
            ItemRecord{.slot = SLOTS[i], .kind = ItemKind::ring, .rarity = i < 4 ? 3 : 4};
    hero->inventory->changed.emit();
    EXPECT_EQ(back->tier, 4) << "four of rarity 3 and four of 4: the higher";
    EXPECT_EQ(front->tier, 4);
    hero->inventory->equipped[static_cast<size_t>(ItemSlot::ring)].reset();
    hero->inventory->changed.emit();
    EXPECT_EQ(back->tier, 3);
}

}  // namespace
}  // namespace lomavia
