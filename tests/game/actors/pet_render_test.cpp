// The pet figures drawn in code under Xvfb, checked by pixel probes: a
// sheetless little beast mirrored by its facing with its outline, and the
// dragon's small serpent hovering above its shadow.
#include <gtest/gtest.h>

#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "game/actors/pet.hpp"
#include "game/actors/pet_painter.hpp"
#include "game/data/companion_db.hpp"
#include "tests/engine/render/render_fixture.hpp"

namespace lomavia {
namespace {

using engine::Color;

// Calls the painter with a hand-made look, so the drawing is tested apart from a pet's following,
// biting and species data.
class LookItem : public engine::CanvasItem {
  public:
    PetLook look;

  protected:
    void _draw(engine::Canvas& canvas) override { PetPainter::draw(canvas, look); }
};

class PetDrawing : public engine::test::RenderFixture {
  protected:
    // A frame is processed before drawing, so nodes just added have had their first update by the
    // time the tree is rendered.
    engine::Image draw() {
        tree.process_frame(1.0 / 60.0);
        engine::CanvasRenderer(*renderer_).draw_tree(tree.root());
        return finish();
    }
    // Counts over the full width and the rows from y_from up to, but not including, y_to.
    int count_near(const engine::Image& img, Color c, int y_from, int y_to, int tolerance = 24) const {
        int n = 0;
        for (int y = y_from; y < y_to; ++y)
            for (int x = 0; x < kWidth; ++x) n += engine::test::pixel_near(img, x, y, c, tolerance) ? 1 : 0;
        return n;
    }
    engine::SceneTree tree;
};

TEST_F(PetDrawing, SheetlessBeastIsMirroredByItsFacingInsideItsOutline) {
    const Color fox(0.95f, 0.5f, 0.2f);
    // The body colour moved 60% of the way to white: (0.98, 0.8, 0.68).
    const Color tail(0.95f + 0.05f * 0.6f, 0.5f + 0.5f * 0.6f, 0.2f + 0.8f * 0.6f);
    for (float face : {1.0f, -1.0f}) {
        auto item = std::make_unique<LookItem>();
        item->look = {.shape = "fox", .color = fox, .facing = face};
        item->position = {face > 0 ? 16.0f : 48.0f, 48.0f};
        item->scale = {2.0f, 2.0f};
        tree.root()->add_child(std::move(item));
    }
    engine::Image out = draw();
    keep(out, "pet_fox_facings");
    for (int x : {16, 48}) {
        const int face = x < 32 ? 1 : -1;
        EXPECT_TRUE(engine::test::pixel_near(out, x, 40, fox, 8)) << x;
        EXPECT_TRUE(engine::test::pixel_near(out, x - 12 * face, 40, tail, 8)) << x << ": the tail trails";
        // The same distance ahead is bare background. If the figure were not mirrored, the tail
        // would show up here for one of the two facings.
        EXPECT_TRUE(engine::test::pixel_near(out, x + 12 * face, 40, Color::black(), 4)) << x;
        // Below the body, above the ground: the outline.
        EXPECT_TRUE(engine::test::pixel_near(out, x, 46, PetPainter::OUTLINE, 8)) << x;
    }
}

TEST_F(PetDrawing, DragonPetIsASerpentHoveringAboveItsShadow) {
    auto pet = std::make_unique<Pet>();
    pet->pet_id = "dragon";
    pet->position = {32.0f, 52.0f};
    Pet* placed = tree.root()->add_child(std::move(pet));
    placed->scale = {2.0f, 2.0f};
    engine::Image out = draw();
    keep(out, "pet_dragon");
    const Rgba c = CompanionDB::pet("dragon")->color;
    const Color body(c.r, c.g, c.b);
    // Rows 18 to 43. At scale 2 the 11 px hover becomes 22 px, which puts the body around row 30.
    EXPECT_GT(count_near(out, body, 52 - 34, 52 - 8, 60), 6) << "the body hovers about 11 px up";
    // From two rows below the pet's position downwards no body colour may appear, so the body
    // itself never reaches the ground.
    EXPECT_EQ(count_near(out, body, 52 + 2, kHeight, 60), 0);
}

}  // namespace
}  // namespace lomavia
