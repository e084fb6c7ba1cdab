// Where the real HUD puts its windows and panels: the tall windows open at
// their content's height, the shop and the inventory side by side stay on
// screen, and the layers stack so that nothing important hides under a
// window.
#include <gtest/gtest.h>

#include <string>

#include "engine/render/canvas_item.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/button.hpp"
#include "game/data/map_db.hpp"
#include "game/ui/auto_scroll.hpp"
#include "game/ui/boss_bar.hpp"
#include "game/ui/centre_banner.hpp"
#include "game/ui/dialog_box.hpp"
#include "game/ui/game_window.hpp"
#include "game/ui/item_tooltip.hpp"
#include "game/ui/minimap.hpp"
#include "game/ui/quest_tracker.hpp"
#include "game/ui/reward_column.hpp"
#include "game/ui/shop_window.hpp"
#include "game/ui/skill_window.hpp"
#include "game/ui/speech_bubbles.hpp"
#include "game/ui/toast_column.hpp"
#include "game/ui/tutorial.hpp"
#include "game/world/world_map.hpp"
#include "tests/game/ui/inventory_fixture.hpp"
#include "tests/support/vertex_sink.hpp"

namespace lomavia {
namespace {

AutoScroll* scroll_box_of(engine::Node& node) {
    if (auto* box = dynamic_cast<AutoScroll*>(&node)) return box;
    for (engine::Node* child : node.get_children())
        if (AutoScroll* box = scroll_box_of(*child)) return box;
    return nullptr;
}

bool overlap(const engine::Rect2& a, const engine::Rect2& b) {
    return a.position.x < b.end().x && b.position.x < a.end().x && a.position.y < b.end().y &&
           b.position.y < a.end().y;
}

class HudLayoutTest : public test::InventoryFixture<> {
  protected:
    // The box is as tall as its content allows on this screen (or the
    // screen less the reserve), and its window is at least that tall.
    void expect_fitted(engine::Control& window, const std::string& what) {
        AutoScroll* box = scroll_box_of(window);
        ASSERT_NE(box, nullptr) << what;
        const float content_h = box->content()->get_combined_minimum_size().y;
        const float max_h = std::max(AutoScroll::MIN_HEIGHT, Hud::SCREEN_H - box->reserve);
        EXPECT_GT(content_h, 100.0f) << what << " has rows to show";
        EXPECT_FLOAT_EQ(box->get_combined_minimum_size().y, std::min(content_h, max_h)) << what;
        EXPECT_GE(box->get_size().y, box->get_combined_minimum_size().y) << what;
        EXPECT_GE(window.get_size().y, box->get_size().y) << what;
    }
};

// The HUD adds its windows hidden and they fill their columns only when
// opened; the scroll box once measured the empty column and kept that
// height, so the pet, soul and challenge windows opened as thin strips.
TEST_F(HudLayoutTest, TallWindowsOpenAtTheirContentsHeight) {
    struct Case {
        const char* field;
        const char* toggle_id;
    };
    for (const Case& c :
         {Case{"pets", "pets"}, Case{"souls", "soul"}, Case{"challenges", ""}, Case{"guild", "guild"}}) {
        GameWindow* w = hud->window(c.field);
        ASSERT_NE(w, nullptr) << c.field;
        if (*c.toggle_id)
            hud->toggle_window(c.toggle_id);
        else
            hud->open_window(c.field);
        step();
        ASSERT_TRUE(w->is_visible()) << c.field;
        expect_fitted(*w, c.field);
        hud->close_windows();
        step();
    }
    hud->open_shop("shop_gear", "Thợ Rèn");
    step();
    expect_fitted(*hud->shop, "the smith's shop");
}

// The shop and the inventory beside it once ran 32 px past the right edge,
// cutting off the bag's last column and the quick-sell button.
TEST_F(HudLayoutTest, ShopAndInventorySideBySideStayOnScreen) {
    fill_bag(30);
    hud->open_shop("shop_gear", "Thợ Rèn");
    step();
    ASSERT_TRUE(hud->shop->is_visible());
    ASSERT_TRUE(window->is_visible());
    ASSERT_TRUE(window->shop_mode);
    const engine::Rect2 shop = hud->shop->get_global_rect();
    const engine::Rect2 bag = window->get_global_rect();
    EXPECT_GE(shop.position.x, 0.0f);
    EXPECT_LE(shop.end().x, bag.position.x) << "the shop stands left of the inventory";
    EXPECT_LE(shop.end().x, Hud::SCREEN_W);
    EXPECT_LE(bag.end().x, Hud::SCREEN_W);
    EXPECT_LE(bag.end().y, Hud::SCREEN_H);
    EXPECT_LE(window->quick_sell_button()->get_global_rect().end().x, Hud::SCREEN_W);
}

// The windows row was built over the tutorial, boss and reward rows, so a
// tall window covered them, and the item tooltip under the dialogue box.
TEST_F(HudLayoutTest, LayersStackWindowsUnderTheRowsAndTheTooltipOverTheDialogue) {
    const auto index = [&](const engine::Node* layer_or_child) {
        const engine::Node* n = layer_or_child;
        while (n && n->get_parent() != hud->root) n = n->get_parent();
        EXPECT_NE(n, nullptr);
        return n ? n->get_index() : -1;
    };
    const int windows = index(hud->inventory);
    EXPECT_EQ(index(hud->shop), windows);
    EXPECT_LT(windows, index(hud->tutorial));
    EXPECT_LT(index(hud->tutorial), index(hud->boss_bar));
    EXPECT_LT(index(hud->boss_bar), index(hud->rewards));
    EXPECT_LT(index(hud->rewards), index(hud->dialog));
    EXPECT_LT(index(hud->dialog), index(hud->tooltip));
}

// Only the boss bar pushed the reward lines down; they drew over the hint.
TEST_F(HudLayoutTest, RewardLinesStandBelowTheTutorialBar) {
    hud->tutorial->set_step(0);
    game->reward("+10 vàng");
    step();
    step();
    ASSERT_TRUE(hud->tutorial->is_visible_in_tree());
    const float bar_bottom = hud->tutorial->get_global_rect().end().y;
    EXPECT_GT(bar_bottom, Hud::FRAME_MARGIN);
    EXPECT_FLOAT_EQ(hud->rewards->get_global_rect().position.y, bar_bottom + RewardColumn::BELOW_GAP);
}

// The tabs' headers differ in height, and the centred window moved up and
// down as the player switched between them.
TEST_F(HudLayoutTest, SkillWindowKeepsItsPlaceAcrossItsTabs) {
    auto* skills = dynamic_cast<SkillWindow*>(hud->window("skill_window"));
    ASSERT_NE(skills, nullptr);
    hud->toggle_window("skills");
    step();
    const engine::Rect2 first = skills->get_global_rect();
    for (auto tab : {SkillWindow::Tab::attributes, SkillWindow::Tab::talents, SkillWindow::Tab::skills}) {
        skills->set_tab(tab);
        step();
        const engine::Rect2 now = skills->get_global_rect();
        EXPECT_FLOAT_EQ(now.position.y, first.position.y) << static_cast<int>(tab);
        EXPECT_FLOAT_EQ(now.size.y, first.size.y) << static_cast<int>(tab);
        EXPECT_LE(now.end().y, Hud::SCREEN_H);
        ASSERT_TRUE(hud->tutorial->is_visible_in_tree());
        EXPECT_GE(skills->tab_button(tab)->get_global_rect().position.y,
                  hud->tutorial->get_global_rect().end().y)
            << "the hint bar, drawn over the windows, leaves the tabs clear";
    }
}

// The level-up banner's unlock line fell behind the dialogue box.
TEST_F(HudLayoutTest, LevelUpBannerStandsClearOfTheDialogueBox) {
    WorldMap map;  // a chapter's map: its banner takes two lines over the level-up
    map.def = MapDB::get_def("meadow");
    map.size = {20, 10};
    hud->set_map(&map);
    hero->level = 9;
    step();
    hud->dialog->show_dialog("Trưởng Làng",
                             "Chào con!\nRừng phía đông dạo này nhiều sói.\nHãy cẩn thận ngoài kia.",
                             {{"Nhận nhiệm vụ"}, {"Hỏi thêm"}, {"Tạm biệt"}});
    hero->level = 10;
    for (int i = 0; i < 20; ++i) step();  // past the banner's pop
    const engine::Rect2 banner = hud->banner->get_global_rect();
    const engine::Rect2 box = hud->dialog->get_global_rect();
    ASSERT_TRUE(hud->dialog->is_visible());
    EXPECT_NE(hud->banner->text().find("Võ hồn"), std::string::npos) << "the level-10 line";
    EXPECT_LE(banner.end().y, box.position.y);
}

// Toasts (a world boss, an achievement) were drawn over the quest tracker's
// second line.
TEST_F(HudLayoutTest, ToastsStandBelowTheQuestTracker) {
    WorldMap village;  // a full-height minimap over the tracker
    village.def = MapDB::get_def("village");
    village.size = {52, 36};
    hud->set_map(&village);
    game->toast("Thành tựu", "Kẻ Săn Boss");
    step();
    step();
    const engine::Rect2 tracker = hud->quest_tracker->get_global_rect();
    ASSERT_GT(tracker.end().y, ToastColumn::TOP) << "the tracker shows two lines";
    ASSERT_EQ(hud->toasts->cards().size(), 1u);
    EXPECT_FLOAT_EQ(hud->toasts->get_global_rect().position.y, tracker.end().y + ToastColumn::BELOW_GAP);
    EXPECT_FALSE(overlap(hud->toasts->cards().front()->get_global_rect(), tracker));
}

// In an interior the screen sees more than the whole map, and the frame of
// what is on screen was drawn across the panels around the minimap.
TEST_F(HudLayoutTest, MinimapViewFrameStaysInsideTheMinimap) {
    WorldMap smithy;  // the smithy's 22 x 12 cells
    smithy.def = MapDB::get_def("smithy");
    smithy.size = {22, 12};
    hud->set_map(&smithy);
    hero->position = {40.0f, 40.0f};
    step();
    test::VertexSink sink;
    engine::CanvasRenderer(sink, {Hud::SCREEN_W, Hud::SCREEN_H}).draw_tree(tree->root());
    const engine::Rect2 minimap = hud->minimap->get_global_rect();
    int frame_vertices = 0;
    for (const engine::Vertex& v : sink.vertices) {
        if (v.color != Minimap::VIEW_OUTLINE) continue;
        ++frame_vertices;
        EXPECT_GE(v.position.x, minimap.position.x - 1.0f);
        EXPECT_LE(v.position.x, minimap.end().x + 1.0f);
        EXPECT_GE(v.position.y, minimap.position.y - 1.0f);
        EXPECT_LE(v.position.y, minimap.end().y + 1.0f);
    }
    EXPECT_GT(frame_vertices, 0) << "the frame is drawn";
}

// A bubble over an NPC at the screen's edge ran off it.
TEST_F(HudLayoutTest, SpeechBubblesStayOnTheScreen) {
    hud->bubbles->to_screen = [](engine::Vector2 world) { return world; };
    auto* npc = hero->get_parent()->add_child(std::make_unique<engine::CanvasItem>("Npc"));
    npc->position = {1275.0f, 30.0f};
    hud->bark(npc, "Ra ngoài nhớ cẩn thận đấy, quái vật dạo này dữ lắm!");
    step();
    step();
    ASSERT_EQ(hud->bubbles->bubbles().size(), 1u);
    const engine::Rect2 r = hud->bubbles->bubbles().front().panel.get()->get_global_rect();
    EXPECT_GE(r.position.x, 0.0f);
    EXPECT_GE(r.position.y, 0.0f);
    EXPECT_LE(r.end().x, Hud::SCREEN_W);
}

}  // namespace
}  // namespace lomavia
