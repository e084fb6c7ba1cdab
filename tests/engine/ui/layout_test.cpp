/*
 * Checks where containers and anchors put controls, mostly against pixel rectangles worked out by
 * hand. A table holds the static cases: a builder makes a container with its children, the
 * parameterized test gives it a size, and the listed children are compared with their expected
 * rectangles. The later tests cover changes over time: wrapped text, a resized screen, restyled
 * panels and children added during a frame. Layout is settled on demand when a size is read and,
 * at the latest, before drawing, so some tests read at once and others run a frame first.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/center_container.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/flow_container.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/margin_container.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/vbox_container.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace engine::test {
namespace {

// A child with a fixed minimum size.
std::unique_ptr<ColorRect> block(Vector2 min, int h_flags = SizeFlags::fill, float ratio = 1.0f) {
    auto c = std::make_unique<ColorRect>();
    c->set_custom_minimum_size(min);
    // Only the horizontal flags are set; across an HBox the blocks fill the height, which is why
    // they come out taller than their minimum.
    c->set_h_size_flags(h_flags);
    c->set_stretch_ratio(ratio);
    return c;
}

// A case lists only the children worth checking. Rectangles are relative to the container.
struct Expect {
    int child;  // index among the container's children
    Rect2 rect;
};

struct LayoutCase {
    std::string name;
    Vector2 size;  // the container's size
    // Builds the controls when the test runs. googletest copies its parameters, and a function can
    // be copied where a unique_ptr can't.
    std::function<std::unique_ptr<Control>()> build;
    std::vector<Expect> rects;
    // The negative default means the minimum size isn't checked, while zero remains a value that
    // can be expected.
    Vector2 min_size{-1, -1};  // checked when set
};

// googletest finds this overload by argument lookup and uses it to name a case in its messages
// instead of dumping raw bytes.
void PrintTo(const LayoutCase& c, std::ostream* os) {
    *os << c.name;
}

class LayoutTable : public UiFixture, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(LayoutTable, PlacesChildren) {
    const LayoutCase& c = GetParam();
    Control* box = add(c.build(), Rect2({}, c.size));
    for (const Expect& e : c.rects) {
        auto* child = dynamic_cast<Control*>(box->get_child(e.child));
        // A wrong index or a child that isn't a Control ends the test here, before the pointer is
        // used.
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(child->get_rect(), e.rect)
            << "child " << e.child << " at (" << child->get_position().x << ", " << child->get_position().y
            << ") size (" << child->get_size().x << ", " << child->get_size().y << ")";
    }
    if (c.min_size.x >= 0) {
        EXPECT_EQ(box->get_combined_minimum_size(), c.min_size);
    }
}

// Moves the children into the parent in order, so their place in the list is the index used by the
// expectations. Keeping the concrete type lets a caller go on with the container's own methods.
template <class T>
std::unique_ptr<T> with(std::unique_ptr<T> parent, std::vector<std::unique_ptr<Control>> children) {
    for (auto& ch : children) parent->add_child(std::move(ch));
    return parent;
}

// Takes separate arguments because a braced vector list copies its elements, and a unique_ptr
// can't be copied. Missing arguments are null and are skipped.
std::vector<std::unique_ptr<Control>> list(std::unique_ptr<Control> a, std::unique_ptr<Control> b = nullptr,
                                           std::unique_ptr<Control> c = nullptr,
                                           std::unique_ptr<Control> d = nullptr,
                                           std::unique_ptr<Control> e = nullptr) {
    std::vector<std::unique_ptr<Control>> out;
    for (auto* p : {&a, &b, &c, &d, &e})
        if (*p) out.push_back(std::move(*p));
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Containers, LayoutTable,
    ::testing::Values(
        LayoutCase{"HBoxStretchRatios",
                   {300, 40},
                   [] {
                       auto b = std::make_unique<HBoxContainer>();
                       // Two gaps of 10 and the fixed 50 leave 230 px, shared 1:2. The first
                       // share, 76.67, is cut to 76 and the last child takes the remainder, 154,
                       // so the row ends exactly at 300. The minimum width is 50 + 20 = 70.
                       b->set_separation(10);
                       return with(std::move(b),
                                   list(block({50, 10}), block({0, 10}, SizeFlags::expand_fill, 1),
                                        block({0, 10}, SizeFlags::expand_fill, 2)));
                   },
                   {{0, {0, 0, 50, 40}}, {1, {60, 0, 76, 40}}, {2, {146, 0, 154, 40}}},
                   {70, 10}},
        LayoutCase{"ExpandKeepsMinimumOverShare",
                   {300, 20},
                   [] {
                       // Equal shares would be 150 each, less than the first child's minimum of
                       // 200. It keeps its 200 and the other gets the 100 that are left.
                       auto b = std::make_unique<HBoxContainer>();
                       b->set_separation(0);
                       return with(std::move(b), list(block({200, 10}, SizeFlags::expand_fill),
                                                      block({0, 10}, SizeFlags::expand_fill)));
                   },
                   {{0, {0, 0, 200, 20}}, {1, {200, 0, 100, 20}}}},
        LayoutCase{"ShrinkCenterInsideExpandedSlot",
                   {200, 20},
                   [] {
                       // The expanding slot is 200 - 100 = 100 wide. The child stays at 40 and is
                       // centred in it, at (100 - 40) / 2 = 30.
                       auto b = std::make_unique<HBoxContainer>();
                       b->set_separation(0);
                       return with(std::move(b),
                                   list(block({40, 10}, SizeFlags::expand | SizeFlags::shrink_center),
                                        block({100, 10})));
                   },
                   {{0, {30, 0, 40, 20}}, {1, {100, 0, 100, 20}}}},
        LayoutCase{"HiddenChildTakesNoRoom",
                   {50, 200},
                   [] {
                       auto b = std::make_unique<VBoxContainer>();
                       b->set_separation(5);
                       // Hiding also removes the gap next to the child, so the minimum height is
                       // 20 + 5 + 20 = 45. The child keeps its index, which is why the last block
                       // is number 2.
                       auto hidden = block({10, 20});
                       hidden->hide();
                       return with(std::move(b), list(block({10, 20}), std::move(hidden), block({10, 20})));
                   },
                   {{0, {0, 0, 50, 20}}, {2, {0, 25, 50, 20}}},
                   {10, 45}},
        LayoutCase{"VBoxCentredGroup",
                   {50, 100},
                   [] {
                       auto b = std::make_unique<VBoxContainer>();
                       b->set_separation(0);
                       // The two blocks need 40 of 100 px, so the group starts at 30.
                       b->set_alignment(BoxAlignment::center);
                       return with(std::move(b), list(block({10, 20}), block({10, 20})));
                   },
                   {{0, {0, 30, 50, 20}}, {1, {0, 50, 50, 20}}}},
        LayoutCase{"GridColumnsAndSeparations",
                   {100, 100},
                   [] {
                       // A column is as wide as its widest cell and a row as high as its highest:
                       // 10 + 30 + 10 with two gaps of 2 is 54, and 10 + 20 with one gap of 3 is
                       // 33. The last block grows to fill its 30x20 cell.
                       auto g = std::make_unique<GridContainer>(3);
                       g->set_h_separation(2);
                       g->set_v_separation(3);
                       return with(std::move(g), list(block({10, 10}), block({30, 10}), block({10, 10}),
                                                      block({10, 20}), block({10, 10})));
                   },
                   {{1, {12, 0, 30, 10}}, {3, {0, 13, 10, 20}}, {4, {12, 13, 30, 20}}},
                   {54, 33}},
        LayoutCase{"FlowWrapsRows",
                   {100, 100},
                   [] {
                       // With the default gap of 4, two blocks take 84 px and a third would need
                       // 128, so it wraps. The second row is as high as its tallest block, 12, and
                       // starts at 14. The minimum width is that of one block, while the height,
                       // 10 + 4 + 12, counts the rows at the present width.
                       auto f = std::make_unique<FlowContainer>();
                       return with(std::move(f),
                                   list(block({40, 10}), block({40, 10}), block({40, 10}), block({40, 12})));
                   },
                   {{1, {44, 0, 40, 10}}, {2, {0, 14, 40, 12}}, {3, {44, 14, 40, 12}}},
                   {40, 26}},
        LayoutCase{"FlowCentredRows",
                   {100, 100},
                   [] {
                       auto f = std::make_unique<FlowContainer>();
                       // Each row is centred by itself: the first is 84 wide and starts at 8, the
                       // second is 40 wide and starts at 30.
                       f->set_alignment(BoxAlignment::center);
                       return with(std::move(f), list(block({40, 10}), block({40, 10}), block({40, 10})));
                   },
                   {{0, {8, 0, 40, 10}}, {2, {30, 14, 40, 10}}}},
        LayoutCase{"MarginContainer",
                   {100, 50},
                   [] {
                       auto m = std::make_unique<MarginContainer>();
                       m->set_margin(Side::left, 5);
                       m->set_margin(Side::top, 6);
                       m->set_margin(Side::right, 7);
                       m->set_margin(Side::bottom, 8);
                       // The children overlap in the same inner area, 100 - 12 by 50 - 14. The
                       // minimum takes the largest width and height separately, 30 and 10, and
                       // adds the margins: 42 by 24.
                       return with(std::move(m), list(block({20, 10}), block({30, 5})));
                   },
                   {{0, {5, 6, 88, 36}}},
                   {42, 24}},
        LayoutCase{"PanelContentMargins",
                   {100, 60},
                   [] {
                       auto p = std::make_unique<PanelContainer>();
                       auto s = std::make_shared<StyleBoxFlat>();
                       // 10 px on each side are taken off the child's area and added to the
                       // panel's minimum: 30 + 20 by 20 + 20.
                       s->set_content_margin_all(10);
                       p->set_style(s);
                       return with(std::move(p), list(block({30, 20})));
                   },
                   {{0, {10, 10, 80, 40}}},
                   {50, 40}},
        LayoutCase{"CenterContainer",
                   {100, 60},
                   [] {
                       // The child keeps its minimum size and the spare room is halved: (100 - 30)
                       // / 2 = 35 and (60 - 20) / 2 = 20.
                       return with(std::make_unique<CenterContainer>(), list(block({30, 20})));
                   },
                   {{0, {35, 20, 30, 20}}}}),
    [](const auto& info) { return info.param.name; });

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, WrappedLabelHeightFollowsItsWidth) {
    auto* box = add_at<VBoxContainer>({0, 0, 120, 10});
    auto* label = box->add_child(
        std::make_unique<Label>("Một dòng chữ khá dài cần được ngắt thành nhiều dòng trong khung hẹp này"));
    label->set_autowrap(true);
    auto* below = box->add_child(block({10, 10}));
    // Without a font there are no line metrics to compare with, so the rest is skipped rather than
    // failed.
    if (!label->font()) GTEST_SKIP() << "no font installed";

    float line = label->font()->line_height(label->font_size());
    int lines = label->line_count();
    EXPECT_GT(lines, 2);
    EXPECT_FLOAT_EQ(label->get_size().x, 120.0f);
    // The height is rounded up to a whole pixel once for the whole text, not line by line.
    EXPECT_FLOAT_EQ(label->get_size().y, std::ceil(line * static_cast<float>(lines)));
    // 4 px is the box's default gap.
    EXPECT_FLOAT_EQ(below->get_position().y, label->get_size().y + 4.0f);
    // The box grew to hold the lines (its own height was only 10).
    EXPECT_FLOAT_EQ(box->get_size().y, label->get_size().y + 4.0f + 10.0f);

    // Widening must bring the label back to one line, so its height has to be worked out again
    // from the new width.
    box->set_size({1200, 10});
    EXPECT_EQ(label->line_count(), 1);
    EXPECT_FLOAT_EQ(label->get_size().y, std::ceil(line));
}

TEST_F(LayoutTest, AnchorsFollowAResizedScreen) {
    auto* full = add_at<ColorRect>({0, 0, 0, 0});
    full->set_anchors_and_offsets_preset(LayoutPreset::full_rect, 10);
    auto* corner = add_at<ColorRect>({0, 0, 100, 40});
    corner->set_anchors_and_offsets_preset(LayoutPreset::bottom_right, 0);
    auto* centred = add_at<ColorRect>({0, 0, 0, 0});
    centred->set_anchors_and_offsets_preset(LayoutPreset::center);
    // The minimum size comes after the preset, so the control must grow evenly from its centre:
    // (1280 - 200) / 2 = 540 and (720 - 100) / 2 = 310.
    centred->set_custom_minimum_size({200, 100});
    auto* top = add_at<ColorRect>({0, 0, 0, 30});
    // Stretches the width to the screen but keeps the height of 30 it was given.
    top->set_anchors_and_offsets_preset(LayoutPreset::top_wide);

    EXPECT_EQ(full->get_rect(), Rect2(10, 10, 1260, 700));
    EXPECT_EQ(corner->get_rect(), Rect2(1180, 680, 100, 40));
    EXPECT_EQ(centred->get_rect(), Rect2(540, 310, 200, 100));
    EXPECT_EQ(top->get_rect(), Rect2(0, 0, 1280, 30));

    // Only the screen size changes; the new rectangles have to follow from the anchors and offsets
    // set before.
    gui()->set_screen_size({800, 600});
    EXPECT_EQ(full->get_rect(), Rect2(10, 10, 780, 580));
    EXPECT_EQ(corner->get_rect(), Rect2(700, 560, 100, 40));
    EXPECT_EQ(centred->get_rect(), Rect2(300, 250, 200, 100));
    EXPECT_EQ(top->get_rect(), Rect2(0, 0, 800, 30));
}

TEST_F(LayoutTest, PivotScalesAroundItsPoint) {
    auto* c = add_at<ColorRect>({100, 100, 40, 20});
    c->set_pivot_offset({20, 10});
    c->set_scale({2, 2});
    // The pivot at (120,110) on screen stays put while the distances to the edges double: 40 px to
    // the left gives 80, 20 px up gives 90.
    EXPECT_EQ(c->get_global_rect(), Rect2(80, 90, 80, 40));
    EXPECT_EQ(c->get_rect(), Rect2(100, 100, 40, 20));  // the layout rect is unchanged
}

TEST_F(LayoutTest, RestylingAPanelAtRunTimeMovesItsContent) {
    auto* panel = add_at<PanelContainer>({0, 0, 100, 100});
    auto style = std::make_shared<StyleBoxFlat>();
    style->set_content_margin_all(4);
    panel->set_style(style);
    auto* child = panel->add_child(block({10, 10}));
    EXPECT_EQ(child->get_rect(), Rect2(4, 4, 92, 92));
    // The style is shared with the panel and is changed directly. The panel has to notice by
    // itself, since set_style() isn't called again: 100 - 2 * 20 leaves 60 for the child.
    style->set_content_margin_all(20);
    EXPECT_EQ(child->get_rect(), Rect2(20, 20, 60, 60));
    EXPECT_EQ(panel->get_combined_minimum_size(), Vector2(50, 50));
}

// A node that fills a column during its frame update.
class Filler : public Node {
  public:
    // Only borrowed, and it must be set before the first frame, because _process() uses it without
    // a check.
    VBoxContainer* box = nullptr;
    void _process(double) override {
        // Fills the column once; on later frames it already has children and is left alone.
        if (box->get_child_count() > 0) return;
        for (int i = 0; i < 5; ++i) box->add_child(block({10, 20}));
    }
};

TEST_F(LayoutTest, LayoutIsDoneBeforeTheFrameIsDrawn) {
    auto* box = add_at<VBoxContainer>({0, 0, 50, 0});
    int resized = 0;
    box->resized.connect([&] { ++resized; });
    tree.root()->add_child(std::make_unique<Filler>())->box = box;
    frame();
    // Nobody asked for a size: the drawing transforms were laid out anyway.
    auto* last = dynamic_cast<CanvasItem*>(box->get_child(4));
    ASSERT_NE(last, nullptr);
    // Four blocks of 20 px with four gaps of 4 come before the fifth: 4 * 24 = 96.
    EXPECT_EQ(last->position, Vector2(0, 96));
    EXPECT_GE(resized, 1);
    EXPECT_FALSE(Control::layout_pending());
}

TEST_F(LayoutTest, MinimumSizeChangedFiresOncePerChange) {
    auto* box = add_at<VBoxContainer>({0, 0, 50, 0});
    auto* child = box->add_child(block({10, 20}));
    // Settles the first layout before the signal is connected, so the count below starts from a
    // quiet state.
    frame();
    int changes = 0;
    box->minimum_size_changed.connect([&] { ++changes; });
    child->set_custom_minimum_size({10, 30});
    frame();
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(box->get_size(), Vector2(50, 30));
    child->hide();
    frame();
    // A hidden child no longer counts toward the minimum, which is one more change and brings it
    // down to zero.
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(box->get_combined_minimum_size(), Vector2(0, 0));
}

}  // namespace
}  // namespace engine::test
