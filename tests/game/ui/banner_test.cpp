// The HUD's banners and effects: map banner, the shared centre label with
// the big-loot banner, the combo counter and the critical flash.
#include <gtest/gtest.h>

#include "game/ui/centre_banner.hpp"
#include "game/ui/combo_counter.hpp"
#include "game/ui/crit_flash.hpp"
#include "game/ui/map_banner.hpp"
#include "tests/game/ui/ui_fixture.hpp"

namespace lomavia {
namespace {

// Plays the HUD's banners and effects through time and checks their opacity, scale and colour at
// chosen moments. add() puts a node on the layer and steps once, then run() advances it by sixty
// steps a second. The tests trigger an effect, run to a point inside or after one of its phases,
// and read the node's public state.
class BannerTest : public test::UiFixture {
  protected:
    template <class T>
    T* add() {
        T* node = layer->add_child(std::make_unique<T>());
        step();
        return node;
    }
    // Adding 0.5 rounds to the nearest step, so a product just under a whole number does not lose
    // one; 0.25 s gives 15 steps.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0 + 0.5); ++i) step();
    }
};

// Compares red, green and blue within a small tolerance and leaves the opacity out.
void expect_color(engine::Color got, engine::Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-3) << what;
    EXPECT_NEAR(got.g, want.g, 1e-3) << what;
    EXPECT_NEAR(got.b, want.b, 1e-3) << what;
}

// Chapter 2 adds a line above the map's name. Chapters 0 and 9 show the name alone.
TEST(MapBannerText, ChapterMapsNameTheirChapterFirst) {
    const std::pair<int, std::string> cases[] = {
        {0, "Bờ Sông"},
        {2, "Chương 2 — Hoang Mạc Lửa\nBờ Sông"},
        {9, "Bờ Sông"},
    };
    for (const auto& [chapter, want] : cases) {
        MapDef def;
        def.name = "Bờ Sông";
        def.chapter = chapter;
        EXPECT_EQ(MapBanner::banner_text(def), want) << chapter;
    }
}

TEST_F(BannerTest, MapBannerFadesInHoldsAndFadesOut) {
    auto* banner = add<MapBanner>();
    EXPECT_FLOAT_EQ(banner->modulate.a, 0.0f);
    MapDef def;
    def.name = "Làng";
    banner->show_map(def);
    EXPECT_EQ(banner->text(), "Làng");
    // The checks fall at 0.25 s, halfway through the fade in, then at 0.75 s in the hold, 2.25 s
    // in the fade out and 2.95 s after its end.
    run(0.25);
    EXPECT_GT(banner->modulate.a, 0.2f);
    EXPECT_LT(banner->modulate.a, 0.8f);
    run(0.5);
    EXPECT_FLOAT_EQ(banner->modulate.a, 1.0f);
    run(1.5);
    EXPECT_LT(banner->modulate.a, 1.0f) << "fading after 0.5 + 1.6 s";
    run(0.7);
    EXPECT_FLOAT_EQ(banner->modulate.a, 0.0f);
}

TEST_F(BannerTest, BigLootOverwritesTheLevelUpBannerAndGivesBackTheGold) {
    auto* banner = add<CentreBanner>();
    std::vector<double> shakes;
    game->shake_requested.connect([&](double s) { shakes.push_back(s); });
    banner->show_banner("LÊN CẤP 12!", CentreBanner::GOLD, CentreBanner::LEVEL_UP_HOLD);
    // Half a second in, the level-up text is still up, so the loot banner has to take over a label
    // in use.
    run(0.5);

    ItemRecord item;
    item.name = "Kiếm Rồng";
    item.rarity = 5;
    banner->show_big_loot(item);
    EXPECT_EQ(banner->text(), "★ THẦN THOẠI ★\nKiếm Rồng");
    expect_color(banner->font_color(), engine::Color::from_rgba8(0xFF, 0x37, 0x5F).lighten(0.2f),
                 "rarity colour");
    EXPECT_FLOAT_EQ(banner->get_scale().x, 1.3f);
    // The pivot depends on the label's size, so it has to fit the new text.
    EXPECT_EQ(banner->pivot_offset(), banner->get_size() * 0.5f) << "scaled around its centre";
    EXPECT_EQ(shakes, std::vector<double>{3.0});

    run(0.3);
    EXPECT_FLOAT_EQ(banner->get_scale().x, 1.0f);
    EXPECT_FLOAT_EQ(banner->modulate.a, 1.0f);
    run(2.0 + 0.6);
    EXPECT_FLOAT_EQ(banner->modulate.a, 0.0f);
    // The label is shared, so the rarity colour must not remain for the next level-up text.
    expect_color(banner->font_color(), CentreBanner::GOLD, "back to the level-up gold");
}

TEST_F(BannerTest, ComboShowsFromThreeChangesColourAndFadesWhenBroken) {
    auto* combo = add<ComboCounter>();
    combo->update(2);
    EXPECT_FLOAT_EQ(combo->modulate.a, 0.0f) << "a combo of 2 shows nothing";
    // clang-format off
    const std::pair<int, engine::Color> cases[] = {
        {3, {1.0f, 0.8f, 0.3f}}, {19, {1.0f, 0.8f, 0.3f}}, {20, {1.0f, 0.5f, 0.2f}},
        {49, {1.0f, 0.5f, 0.2f}}, {50, {1.0f, 0.3f, 0.6f}},
    };
    // clang-format on
    for (const auto& [n, color] : cases) {
        // The counts sit on the edges of the colour bands: 19 keeps the first colour, 20 takes the
        // second, 49 keeps it and 50 takes the third. No step runs before the checks, so the scale
        // is still at its peak.
        combo->update(n);
        EXPECT_EQ(combo->text(), std::to_string(n) + " COMBO");
        expect_color(combo->font_color(), color, std::to_string(n));
        EXPECT_FLOAT_EQ(combo->modulate.a, 1.0f);
        EXPECT_FLOAT_EQ(combo->get_scale().x, 1.35f) << "pops on a new count";
    }
    // The pivot lies at the middle of the right edge, so the counter grows to the left when it
    // pops.
    EXPECT_EQ(combo->pivot_offset(), engine::Vector2(combo->get_size().x, combo->get_size().y * 0.5f));
    run(0.2);
    EXPECT_FLOAT_EQ(combo->get_scale().x, 1.0f);
    combo->update(50);
    EXPECT_FLOAT_EQ(combo->get_scale().x, 1.0f) << "the same count does not pop again";

    int frames_to_vanish = 0;
    // The fade advances with the calls to update(0), as no step runs here. The bound of 100 ends
    // the loop if the label does not vanish.
    for (; combo->modulate.a > 0.0f && frames_to_vanish < 100; ++frames_to_vanish) combo->update(0);
    EXPECT_EQ(frames_to_vanish, 17);
    EXPECT_EQ(combo->shown_combo(), 0);
    // The count was reset to 0 by the fade, so a 3 is new again.
    combo->update(3);
    EXPECT_EQ(combo->text(), "3 COMBO") << "a new chain shows again";
}

TEST_F(BannerTest, CritFlashPeaksAndFadesWithoutTakingThePointer) {
    auto* flash = add<CritFlash>();
    EXPECT_FLOAT_EQ(flash->modulate.a, 0.0f);
    // The flash covers the whole 1280 by 720 screen, so it would take clicks meant for the game if
    // it did not ignore the pointer.
    EXPECT_EQ(flash->mouse_filter, engine::MouseFilter::ignore);
    flash->flash();
    EXPECT_FLOAT_EQ(flash->modulate.a, 0.1f);
    run(0.2);
    EXPECT_FLOAT_EQ(flash->modulate.a, 0.0f);
    EXPECT_EQ(flash->get_size(), engine::Vector2(1280, 720));
}

}  // namespace
}  // namespace lomavia
