#include "game/art/actor_sheets.hpp"

#include <gtest/gtest.h>

namespace lomavia {
namespace {

using engine::Rect2;

TEST(ActorSheets, SetsAreBuiltOnceAndShared) {
    EXPECT_EQ(&ActorSheets::frames("kappa"), &ActorSheets::frames("kappa"));
    EXPECT_NE(ActorSheets::frames("merchant").frames, ActorSheets::frames("camp_merchant").frames);
    EXPECT_EQ(ActorSheets::face("merchant"), ActorSheets::face("camp_merchant"));
    for (std::string_view id : {"boss_dragon", "duelist_mage", "pet_dragon"}) EXPECT_FALSE(ActorSheets::has(id)) << id;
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
    EXPECT_EQ(attack->frames[0].region, Rect2(32, 64, 16, 16));
    EXPECT_FLOAT_EQ(attack->fps, 1.0f);
    EXPECT_FALSE(attack->loop);
    const engine::Animation* idle = set.frames->get_animation("idle_up");
    ASSERT_EQ(idle->frames.size(), 1u);
    EXPECT_EQ(idle->frames[0].region, Rect2(16, 0, 16, 16));
    EXPECT_EQ(set.frames->get_frame_count("walk_down"), 4);
    EXPECT_EQ(set.order.front(), "walk_down");
    EXPECT_EQ(set.order[2], "attack_down");
    EXPECT_EQ(set.order.size(), 12u);
}

TEST(ActorSheets, MonsterSheetRowsAreTheWalk) {
    const ActorSet& set = ActorSheets::frames("slime");
    EXPECT_FALSE(set.side || set.char_sheet || set.big);
    const engine::Animation* walk = set.frames->get_animation("walk_up");
    ASSERT_NE(walk, nullptr);
    const int rows = walk->frames.empty() ? 0 : walk->frames.front().texture->height() / 16;
    ASSERT_EQ(static_cast<int>(walk->frames.size()), rows);
    for (int r = 0; r < rows; ++r) EXPECT_EQ(walk->frames[r].region, Rect2(16, 16.0f * r, 16, 16));
    const engine::Animation* idle = set.frames->get_animation("idle_up");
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
    EXPECT_EQ(walk->frames[1].region.position.x, w);
    EXPECT_EQ(boar.frames->get_frame_count("idle"), 2);
    EXPECT_FLOAT_EQ(boar.frames->get_animation("idle")->fps, 3.0f);

    const ActorSet& flam = ActorSheets::frames("boss_flam");
    EXPECT_TRUE(flam.big);
    EXPECT_FALSE(flam.frames->has_animation("attack"));
    EXPECT_EQ(flam.frames->get_animation("idle")->frames[0].texture, flam.frames->get_animation("walk")->frames[0].texture);
    EXPECT_FLOAT_EQ(flam.frames->get_animation("walk")->fps, 9.0f);
    const engine::Animation* charge = ActorSheets::frames("boss_frog").frames->get_animation("attack");
    ASSERT_NE(charge, nullptr);
    EXPECT_FALSE(charge->loop);
    EXPECT_FLOAT_EQ(charge->frames[0].region.size.x, 40.0f);
    EXPECT_EQ(ActorSheets::frames("boss_frog").order, (std::vector<std::string>{"idle", "walk", "attack"}));
}

TEST(ActorSheets, EveryRowBuildsFramesInsideItsTexture) {
    for (const ActorSheet& sheet : ActorSheets::SHEETS) {
        const ActorSet& set = ActorSheets::frames(sheet.id);
        for (const std::string& name : set.order) {
            for (const auto& f : set.frames->get_animation(name)->frames) {
                ASSERT_NE(f.texture, nullptr) << sheet.id;
                EXPECT_LE(f.region.end().x, float(f.texture->width())) << sheet.id << " " << name;
                EXPECT_LE(f.region.end().y, float(f.texture->height())) << sheet.id << " " << name;
                EXPECT_GT(f.region.size.x, 0.0f) << sheet.id;
            }
        }
    }
}

}  // namespace
}  // namespace lomavia
