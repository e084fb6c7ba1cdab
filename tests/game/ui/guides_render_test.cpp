// Drawn pictures of the guides and the item glow, probed by pixel: the
// quest arrow beside the hero, and the rarity glow's colour, strength and
// reach outside a slot, and the studs of the highest rarities.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/camera_2d.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/npc.hpp"
#include "game/data/item_db.hpp"
#include "game/ui/hud.hpp"
#include "game/ui/item_glow.hpp"
#include "game/ui/quest_guide.hpp"
#include "game/ui/ui_style.hpp"
#include "tests/game/ui/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float SLOT = 44.0f;
constexpr Vector2 SLOT_AT{300.0f, 200.0f};

class GlowRenderTest : public test::RenderFixture {
  protected:
    // A slot with one layer of `rarity` at phase 0, its clock at `t`.
    ItemGlow& glowing_slot(int rarity, bool back, double t) {
        auto* slot = layer->add_child(UIStyle::slot(SLOT));
        slot->set_position(SLOT_AT);
        auto made = std::make_unique<ItemGlow>(rarity, back, 0.0);
        made->set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
        ItemGlow* glow = slot->add_child(std::move(made));
        glow->set_time(t);
        return *glow;
    }
    static Color rarity_color(int rarity) {
        const Rgba c = ItemDB::RARITIES[static_cast<size_t>(rarity)].color;
        return {c.r, c.g, c.b};
    }
    // The four growing rectangles over black at `d` px outside the edge.
    static Color glow_over_black(Color c, double strength, float spread, float d) {
        double clear = 1.0;
        for (int k = 0; k < 4; ++k) {
            // A pixel whose centre lies on a rectangle's left edge is inside it.
            if (spread * static_cast<float>(k + 1) / 4.0f >= d)
                clear *= 1.0 - std::clamp(strength * (0.35 - 0.07 * k), 0.0, 1.0);
        }
        const auto cover = static_cast<float>(1.0 - clear);
        return {c.r * cover, c.g * cover, c.b * cover};
    }
};

TEST_F(GlowRenderTest, TheBackGlowTakesTheRarityColourStrengthAndSpread) {
    struct Case {
        int rarity;
        double base;
        double swing;
        float spread;
    };
    for (const Case& c : {Case{3, 0.35, 0.35, 4.0f}, Case{4, 0.45, 0.3, 5.0f}, Case{5, 0.5, 0.3, 5.0f},
                          Case{7, 0.5, 0.35, 6.0f}}) {
        ItemGlow& glow = glowing_slot(c.rarity, true, 0.3);
        const engine::Image img = draw("item_glow_" + std::to_string(c.rarity) + ".png");
        const double pulse = 0.5 + 0.5 * std::sin(3.0 * glow.time() + glow.seed());
        const double strength = c.base + c.swing * pulse;
        const float mid_y = SLOT_AT.y + SLOT * 0.5f;
        for (const float d : {0.5f, 1.5f, 2.5f, 3.5f}) {
            EXPECT_TRUE(test::near(img, {SLOT_AT.x - d, mid_y},
                                   glow_over_black(rarity_color(c.rarity), strength, c.spread, d)))
                << "rarity " << c.rarity << " at " << d << " px outside the left edge";
        }
        EXPECT_TRUE(test::near(img, {SLOT_AT.x + SLOT + c.spread - 0.5f, mid_y},
                               glow_over_black(rarity_color(c.rarity), strength, c.spread, c.spread - 0.5f)));
        EXPECT_TRUE(test::near(img, {SLOT_AT.x + SLOT + c.spread + 0.5f, mid_y}, Color::black()))
            << "rarity " << c.rarity << " reaches no further than its spread";
        glow.get_parent()->queue_free();
        step();
    }
}

TEST_F(GlowRenderTest, TheHighestRaritiesShowGoldenCornerStudsOverTheSlot) {
    glowing_slot(10, false, 1.25);
    const engine::Image img = draw("item_glow_10_front.png");
    EXPECT_TRUE(test::near(img, SLOT_AT + Vector2(2.5f, 2.5f), {1.0f, 0.95f, 0.6f}));
    EXPECT_TRUE(test::near(img, SLOT_AT + Vector2(3.5f, 3.5f), {1.0f, 0.25f, 0.1f}));
    EXPECT_TRUE(test::near(img, SLOT_AT + Vector2(SLOT - 5.5f, 2.5f), {1.0f, 0.95f, 0.6f}));
}

TEST_F(GlowRenderTest, AnEpicItemsSparksRiseOverTheIconAndFade) {
    // With phase 0, spark 0 stands at x 0 and has risen half the slot at t = 1.
    ItemGlow& glow = glowing_slot(3, false, 1.0);
    const engine::Image img = draw("item_glow_3_front.png");
    const double phase = std::fmod(glow.time() * 0.5, 1.0);
    const auto a = static_cast<float>(1.0 - phase);
    const Rgba c = ItemDB::RARITIES[3].color;
    const Color light{c.r + (1.0f - c.r) * 0.3f, c.g + (1.0f - c.g) * 0.3f, c.b + (1.0f - c.b) * 0.3f};
    // Over the slot's 2 px border.
    const Color under = UIStyle::SLOT_BORDER;
    const Color want{under.r + (light.r - under.r) * a, under.g + (light.g - under.g) * a,
                     under.b + (light.b - under.b) * a};
    const float y = SLOT * static_cast<float>(1.0 - phase) + 1.0f;
    EXPECT_TRUE(test::near(img, SLOT_AT + Vector2(1.5f, y), want, 12));
    EXPECT_TRUE(test::near(img, SLOT_AT + Vector2(1.5f, y + 6.0f), under, 12)) << "below the spark";
}

class ArrowRenderTest : public test::RenderFixture {};

TEST_F(ArrowRenderTest, TheGoldArrowStandsBesideTheHeroTowardTheTarget) {
    test::FakePlayer* hero = add_player();
    hero->position = {640, 360};
    auto made = std::make_unique<Hud>();
    made->player = hero;
    Hud* hud = tree->root()->add_child(std::move(made));
    hud->fade_to(0.0, 0.0);
    hud->root->hide();
    game->current_map = "village";
    // World pixels are screen pixels without the hero's camera.
    hero->motor()->camera()->enabled = false;
    hero->get_parent()->add_child(Npc::create("elder", {840, 360}))->hide();
    for (int i = 0; i < 20; ++i) step();
    ASSERT_TRUE(hud->guide->arrow_shown());
    hud->guide->set_process(false);  // the bob at its latest phase
    const engine::Image img = draw("quest_arrow.png");
    // Along +x, lifted 8 px: between the base (26 ± 2) and the tip (34 ± 2).
    const Color gold = test::over_black(QuestGuide::ARROW_COLOR);
    EXPECT_TRUE(test::near(img, {640.0f + 29.5f, 352.5f}, gold, 40));
    EXPECT_TRUE(test::near(img, {640.0f - 29.5f, 352.5f}, Color::black())) << "nothing on the far side";
}

}  // namespace
}  // namespace lomavia
