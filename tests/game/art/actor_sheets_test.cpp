/*
 * Cuts sprite sheets into named animations and checks the regions, speeds and order for the
 * townsfolk, monster, side and big layouts. The first tests use the sheets that come with the
 * game; those on BareSheets start without them and put in blank or odd-sized ones. A set is built
 * once per id and then shared, so a test has to place its sheets before it first asks for that
 * id's frames.
 */
#include "game/art/actor_sheets.hpp"

#include <gtest/gtest.h>

#include "tests/game/art/bare_resources.hpp"

namespace lomavia {
namespace {

using engine::Rect2;

TEST(ActorSheets, SetsAreBuiltOnceAndShared) {
    // Comparing addresses shows that the second call returns the same set instead of building
    // another.
    EXPECT_EQ(&ActorSheets::frames("kappa"), &ActorSheets::frames("kappa"));
    EXPECT_NE(ActorSheets::frames("merchant").frames, ActorSheets::frames("camp_merchant").frames);
    // The two merchants have separate animations but share one face texture.
    EXPECT_EQ(ActorSheets::face("merchant"), ActorSheets::face("camp_merchant"));
    for (std::string_view id : {"boss_dragon", "duelist_mage", "pet_dragon"})
        EXPECT_FALSE(ActorSheets::has(id)) << id;
    EXPECT_EQ(ActorSheets::face("slime"), nullptr);
    EXPECT_NE(ActorSheets::face("elder"), nullptr);
}

TEST(ActorSheets, TownsfolkSheet) {
    const ActorSet& set = ActorSheets::frames("elder");
    EXPECT_TRUE(set.char_sheet);
    EXPECT_FALSE(set.side || set.big);
    const engine::Animation* attack = set.frames->get_animation("attack_left");
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->frames.size(), 1u);
    // In this layout the column is the direction and the row is the step. Left is column 2, and
    // the attack is row 4, below the four walk rows.
    EXPECT_EQ(attack->frames[0].region, Rect2(32, 64, 16, 16));
    EXPECT_FLOAT_EQ(attack->fps, 1.0f);
    EXPECT_FALSE(attack->loop);
    const engine::Animation* idle = set.frames->get_animation("idle_up");
    ASSERT_EQ(idle->frames.size(), 1u);
    // Standing still reuses the first walk row, here in column 1 for up.
    EXPECT_EQ(idle->frames[0].region, Rect2(16, 0, 16, 16));
    EXPECT_EQ(set.frames->get_frame_count("walk_down"), 4);
    EXPECT_EQ(set.order.front(), "walk_down");
    // An attack at index 2 shows that the list goes direction by direction, not animation by
    // animation. Three animations in four directions make twelve names.
    EXPECT_EQ(set.order[2], "attack_down");
    EXPECT_EQ(set.order.size(), 12u);
}

TEST(ActorSheets, MonsterSheetRowsAreTheWalk) {
    const ActorSet& set = ActorSheets::frames("slime");
    EXPECT_FALSE(set.side || set.char_sheet || set.big);
    const engine::Animation* walk = set.frames->get_animation("walk_up");
    ASSERT_NE(walk, nullptr);
    // The number of steps comes from the sheet's height, so a 64 px sheet gives four. The check
    // for an empty list protects front().
    const int rows = walk->frames.empty() ? 0 : walk->frames.front().texture->height() / 16;
    ASSERT_EQ(static_cast<int>(walk->frames.size()), rows);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(walk->frames[r].region, Rect2(16, 16.0f * r, 16, 16));
    const engine::Animation* idle = set.frames->get_animation("idle_up");
    // Idle uses at most two of the walk frames, and fewer if the sheet has fewer.
    ASSERT_EQ(idle->frames.size(), std::min<size_t>(2, walk->frames.size()));
    EXPECT_FLOAT_EQ(idle->fps, 2.5f);
    EXPECT_NE(ActorSheets::picture("slime"), nullptr);
    EXPECT_EQ(ActorSheets::picture("boss_dragon"), nullptr);
}

TEST(ActorSheets, SideAndBigSheets) {
    const ActorSet& boar = ActorSheets::frames("boar");
    EXPECT_TRUE(boar.side);
    const engine::Animation* walk = boar.frames->get_animation("walk");
    ASSERT_EQ(walk->frames.size(), 2u);
    const float w = float(walk->frames[0].texture->width() / 2);
    // The strip holds two frames side by side, so the second starts at half the width.
    EXPECT_EQ(walk->frames[1].region.position.x, w);
    EXPECT_EQ(boar.frames->get_frame_count("idle"), 2);
    EXPECT_FLOAT_EQ(boar.frames->get_animation("idle")->fps, 3.0f);

    const ActorSet& flam = ActorSheets::frames("boss_flam");
    EXPECT_TRUE(flam.big);
    EXPECT_FALSE(flam.frames->has_animation("attack"));
    // This boss has no separate walk sheet: both animations cut the same texture.
    EXPECT_EQ(flam.frames->get_animation("idle")->frames[0].texture,
              flam.frames->get_animation("walk")->frames[0].texture);
    EXPECT_FLOAT_EQ(flam.frames->get_animation("walk")->fps, 9.0f);
    const engine::Animation* charge = ActorSheets::frames("boss_frog").frames->get_animation("attack");
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(charge->loop);
    // Big strips have a fixed frame width for their layout, 40 px here, so the texture's width
    // decides how many frames there are.
    EXPECT_FLOAT_EQ(charge->frames[0].region.size.x, 40.0f);
    EXPECT_EQ(ActorSheets::frames("boss_frog").order, (std::vector<std::string>{"idle", "walk", "attack"}));
}

TEST(ActorSheets, EveryRowBuildsFramesInsideItsTexture) {
    // Going through the whole table means a newly added row is checked without a new test.
    for (const ActorSheet& sheet : ActorSheets::SHEETS) {
        const ActorSet& set = ActorSheets::frames(sheet.id);
        for (const std::string& name : set.order) {
            for (const auto& f : set.frames->get_animation(name)->frames) {
                ASSERT_NE(f.texture, nullptr) << sheet.id;
                // A region reaching past the texture would sample outside the picture, so both far
                // edges are compared with its size.
                EXPECT_LE(f.region.end().x, float(f.texture->width())) << sheet.id << " " << name;
                EXPECT_LE(f.region.end().y, float(f.texture->height())) << sheet.id << " " << name;
                EXPECT_GT(f.region.size.x, 0.0f) << sheet.id;
            }
        }
    }
}

using BareSheets = test::BareResources;

// Whether every pixel of a frame is transparent.
bool blank(const engine::AnimationFrame& f) {
    const engine::Image& img = f.texture->image();
    for (int y = 0; y < img.height(); ++y) {
        for (int x = 0; x < img.width(); ++x) {
            // Only alpha counts; a transparent pixel may have any colour.
            if (img.get_pixel(x, y).a > 0.0f) return false;
        }
    }
    return true;
}

// Without its sheet every layout still gets all of its animations, made of
// transparent frames of the layout's size, so figures stay in place.
TEST_F(BareSheets, MissingSheetsGiveBlankFramesOfTheLayoutsShape) {
    struct Case {
        std::string_view id;
        std::string_view anim;
        size_t frames;
        // The last region gives away both frame size and direction: (32, 48) is column 2, row 3,
        // the fourth step to the left.
        Rect2 last;
    };
    const Case cases[] = {
        {"elder", "walk_left", 4, Rect2(32, 48, 16, 16)}, {"elder", "attack_right", 1, Rect2(48, 64, 16, 16)},
        {"slime", "walk_down", 4, Rect2(0, 48, 16, 16)},  {"slime", "idle_up", 2, Rect2(16, 16, 16, 16)},
        {"boar", "walk", 2, Rect2(16, 0, 16, 16)},        {"boss_frog", "attack", 1, Rect2(0, 0, 40, 40)},
        {"boss_tengu", "walk", 1, Rect2(0, 0, 82, 82)},
    };
    for (const Case& c : cases) {
        const engine::Animation* anim = ActorSheets::frames(c.id).frames->get_animation(std::string(c.anim));
        ASSERT_NE(anim, nullptr) << c.id << " " << c.anim;
        ASSERT_EQ(anim->frames.size(), c.frames) << c.id << " " << c.anim;
        EXPECT_EQ(anim->frames.back().region, c.last) << c.id << " " << c.anim;
        for (const auto& f : anim->frames) EXPECT_TRUE(blank(f)) << c.id << " " << c.anim;
    }
    EXPECT_EQ(ActorSheets::frames("elder").order.size(), 12u);
    // A monster still gets a picture, though a blank one, whereas a missing face stays null and
    // callers have to expect that.
    EXPECT_NE(ActorSheets::picture("slime"), nullptr);
    EXPECT_EQ(ActorSheets::face("elder"), nullptr);
}

// Sheets smaller than their layout: frames are cut up to the edge, frames
// wholly past it are blank, and leftover columns are not used.
TEST_F(BareSheets, FramesPastASheetsEdgeAreClippedToIt) {
    const std::string dir(ActorSheets::DIR);
    // Column 2 starts at 32 and keeps 8 of its 16 px. Column 3 starts at 48, and the attack row at
    // y 64, both wholly outside.
    auto oldman = put_sheet(dir + "c_oldman.png", 40, 64);  // no attack row, column 3 missing
    // 33 / 2 gives frames of 16 px, and the last column of pixels is left over.
    auto boar = put_sheet(dir + "a_wildboar.png", 33, 16);
    // 8 / 16 is zero rows, so this sheet gives no frames at all, unlike a missing sheet, which
    // gives blank ones.
    put_sheet(dir + "m_slime2.png", 64, 8);  // lower than one row
    auto idle = put_sheet(dir + "boss_giantfrog/Idle.png", 30, 20);
    // 100 / 40 gives two whole frames and leaves 20 px unused; their height is cut to 30.
    auto charge = put_sheet(dir + "boss_giantfrog/Charge.png", 100, 30);

    const auto& elder = *ActorSheets::frames("elder").frames;
    const auto& left = elder.get_animation("walk_left")->frames;
    ASSERT_EQ(left.size(), 4u);
    EXPECT_EQ(left[3].texture, oldman);
    EXPECT_EQ(left[3].region, Rect2(32, 48, 8, 16));
    const auto& right = elder.get_animation("walk_right")->frames.front();
    EXPECT_NE(right.texture, oldman);
    // A blank frame has its own texture and starts at its corner, not at the place the layout
    // would have used.
    EXPECT_EQ(right.region, Rect2(0, 0, 16, 16));
    EXPECT_TRUE(blank(right));
    const auto& attack = elder.get_animation("attack_down")->frames.front();
    EXPECT_NE(attack.texture, oldman);
    EXPECT_TRUE(blank(attack));

    const auto& walk = ActorSheets::frames("boar").frames->get_animation("walk")->frames;
    ASSERT_EQ(walk.size(), 2u);
    EXPECT_EQ(walk[0].texture, boar);
    EXPECT_EQ(walk[1].region, Rect2(16, 0, 16, 16));

    const ActorSet& slime = ActorSheets::frames("slime");
    EXPECT_EQ(slime.frames->get_frame_count("walk_down"), 0);
    EXPECT_EQ(slime.frames->get_frame_count("idle_down"), 0);
    EXPECT_EQ(ActorSheets::picture("slime"), nullptr);

    const auto& frog = *ActorSheets::frames("boss_frog").frames;
    ASSERT_EQ(frog.get_frame_count("idle"), 1);
    EXPECT_EQ(frog.get_animation("idle")->frames[0].texture, idle);
    // The sheet is smaller than one 40 px frame, so the single frame shrinks to the sheet instead
    // of vanishing.
    EXPECT_EQ(frog.get_animation("idle")->frames[0].region, Rect2(0, 0, 30, 20));
    const auto& strip = frog.get_animation("attack")->frames;
    ASSERT_EQ(strip.size(), 2u);
    EXPECT_EQ(strip[1].texture, charge);
    EXPECT_EQ(strip[1].region, Rect2(40, 0, 40, 30));
}

}  // namespace
}  // namespace lomavia
