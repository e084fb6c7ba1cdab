// The skill cut-in banner on the interface layer: where its texts stand
// with and without a picture, that it sweeps in and frees itself on real
// time while the game runs slowed, and that it lets the pointer through.
#include "game/ui/skill_cutin.hpp"

#include <gtest/gtest.h>

#include "engine/render/image.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

using engine::Vector2;

class SkillCutinTest : public test::UiFixture {
  protected:
    SkillCutin* play(engine::TexturePtr picture = nullptr) {
        SkillCutin* banner = SkillCutin::play(layer, "Lôi Thần Giáng", "Thần Phẩm · Lv10", {0.4f, 0.6f, 1.0f},
                                              std::move(picture));
        frames(1, 0.0);
        return banner;
    }
    static constexpr float W = 1280.0f;
};

TEST_F(SkillCutinTest, TextsMoveLeftIntoThePicturesPlaceWithoutOne) {
    struct Case {
        bool picture;
        float title_x, subtitle_x;
    } cases[] = {{true, 0.12f * W + 170.0f, 0.12f * W + 174.0f}, {false, 0.12f * W, 0.12f * W + 4.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        engine::TexturePtr tex = c.picture ? engine::Texture::from_image(engine::Image(16, 16)) : nullptr;
        SkillCutin* banner = play(tex);
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(banner->picture() != nullptr, c.picture);
        EXPECT_FLOAT_EQ(banner->title_label()->get_position().x, c.title_x);
        EXPECT_FLOAT_EQ(banner->subtitle_label()->get_position().x, c.subtitle_x);
        EXPECT_EQ(banner->title_label()->text(), "Lôi Thần Giáng");
        EXPECT_EQ(banner->title_label()->font_size(), 46);
        EXPECT_EQ(banner->mouse_filter, engine::MouseFilter::ignore);
        banner->queue_free();
        frames(1);
    }
}

TEST_F(SkillCutinTest, SweepsInAndFreesItselfOnRealTimeDuringAHitStop) {
    SkillCutin* banner = play();
    engine::NodeRef<SkillCutin> ref(banner);
    EXPECT_FLOAT_EQ(banner->band()->get_position().x, W);
    tree->set_time_scale(0.2);
    frames(15);  // 0.25 s of real time
    EXPECT_NEAR(banner->band()->get_position().x, 0.0f, 0.5f);
    EXPECT_FLOAT_EQ(banner->modulate.a, 1.0f);  // holding
    frames(45);                                 // 1.0 s
    EXPECT_TRUE(ref.is_valid());
    EXPECT_LT(banner->modulate.a, 1.0f);  // fading
    frames(8);
    EXPECT_FALSE(ref.is_valid());
}

}  // namespace
}  // namespace lomavia
