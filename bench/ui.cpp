// Interface cost per frame: a window of about 340 controls (a 30-place bag
// of icon slots with tooltips and a 100-row list in a scroll box) laid out
// and drawn, CPU side (tree walk, layout, tessellation) into a sink that
// discards the vertices.
//   steady:   nothing changes (the usual frame of an open window)
//   values:   the 100 value texts change every frame (a live stat sheet)
//   relayout: the window's width changes every frame, so the list and its
//             100 rows are placed again and redrawn
//   scroll:   the list scrolls a pixel every frame
#include <benchmark/benchmark.h>

#include "bench/discard_sink.hpp"

#include <string>
#include <vector>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/render/canvas_layer.hpp"
#include "engine/render/canvas_renderer.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/grid_container.hpp"
#include "engine/ui/hbox_container.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/scroll_container.hpp"
#include "engine/ui/vbox_container.hpp"

namespace {

using namespace engine;

using bench_support::DiscardSink;

// Builds one box look from two colours and a margin, with a 1 pixel border and corners of radius
// 5. The result is shared, so one box can serve many controls.
StyleBoxPtr style(Color bg, Color border, float margin) {
    auto s = std::make_shared<StyleBoxFlat>();
    s->set_bg_color(bg);
    s->set_border(1, border);
    s->set_corner_radius(5);
    s->set_content_margin_all(margin);
    return s;
}

// One test window with its tree. The raw pointers refer to nodes handed to the tree, so they may
// be used only while this object lives.
struct Window {
    SceneTree tree;
    PanelContainer* panel = nullptr;
    ScrollContainer* scroll = nullptr;
    std::vector<Label*> values;
    int controls = 0;
};

// Builds the whole window under a canvas layer: a panel whose row holds the bag column on the left
// and the scrolled list on the right. Each benchmark calls this before its timed loop, so making
// the nodes is not measured.
std::unique_ptr<Window> build_window() {
    auto w = std::make_unique<Window>();
    auto* layer = w->tree.root()->add_child(std::make_unique<CanvasLayer>("Hud", 10));
    w->panel = layer->add_child(std::make_unique<PanelContainer>());
    w->panel->set_style(style({0.07f, 0.08f, 0.12f, 0.92f}, {0.95f, 0.78f, 0.38f, 0.55f}, 10));
    w->panel->set_anchors_and_offsets_preset(LayoutPreset::center);
    auto* columns = w->panel->add_child(std::make_unique<HBoxContainer>());
    columns->set_separation(16);

    auto* bag_column = columns->add_child(std::make_unique<VBoxContainer>());
    auto* bag_title = bag_column->add_child(std::make_unique<Label>("Túi đồ  12/30"));
    bag_title->set_font_size(17);
    bag_title->set_outline(4, Color(0, 0, 0, 0.9f));
    auto* bag = bag_column->add_child(std::make_unique<GridContainer>(6));
    Image icon_image(16, 16, Color(0.8f, 0.5f, 0.2f));
    // One texture and two style boxes are made ahead of the loop and shared by all 30 slots.
    TexturePtr icon = Texture::from_image(icon_image);
    StyleBoxPtr slot_normal = style({0.12f, 0.13f, 0.18f}, {0.35f, 0.36f, 0.45f}, 5);
    StyleBoxPtr slot_hover = style({0.2f, 0.21f, 0.28f}, {0.65f, 0.66f, 0.75f}, 5);
    for (int i = 0; i < 30; ++i) {
        auto* slot = bag->add_child(std::make_unique<Button>());
        slot->set_custom_minimum_size({44, 44});
        slot->set_icon(icon);
        slot->set_expand_icon(true);
        slot->set_style(Button::State::normal, slot_normal);
        slot->set_style(Button::State::hover, slot_hover);
        // Pressed reuses the hover box, so the slots need no third style.
        slot->set_style(Button::State::pressed, slot_hover);
        slot->tooltip_text = format("Kiếm sắt +%d", {i});
    }
    auto* hint = bag_column->add_child(std::make_unique<Label>(
        "Nhấn: mặc đồ  •  Chuột phải: khóa/mở khóa  •  Nhấn ô trang bị: tháo  •  I: đóng"));
    hint->set_font_size(12);
    hint->set_autowrap(true);
    // The width of 290 gives the wrapped text a minimum line width, while the height of 0 sets no
    // minimum of its own.
    hint->set_custom_minimum_size({290, 0});

    w->scroll = columns->add_child(std::make_unique<ScrollContainer>());
    w->scroll->set_custom_minimum_size({270, 430});
    w->scroll->set_horizontal_mode(ScrollMode::disabled);
    w->scroll->set_h_size_flags(SizeFlags::expand_fill);  // a wider window widens every row
    auto* list = w->scroll->add_child(std::make_unique<VBoxContainer>());
    // The list must expand too, or the extra width of the scroll box would stop here and not reach
    // the rows.
    list->set_h_size_flags(SizeFlags::expand_fill);
    for (int i = 0; i < 100; ++i) {
        auto* row = list->add_child(std::make_unique<HBoxContainer>());
        auto* name = row->add_child(std::make_unique<Label>(format("  Chỉ số %d", {i})));
        name->set_font_size(12);
        // The name takes the spare width of its row, which leaves the value at the right end.
        name->set_h_size_flags(SizeFlags::expand_fill);
        // Row 0 shows 0 and row 99 starts from 99 * 1234 = 122166, so the texts differ in length.
        auto* value = row->add_child(std::make_unique<Label>(thousands(i * 1234)));
        value->set_font_size(12);
        value->set_font_color({1.0f, 0.92f, 0.7f});
        // Kept so that the changing-values benchmark can reach the labels without searching the
        // tree.
        w->values.push_back(value);
    }
    // Counted by hand, so it must follow any change to the tree above. Panel, columns, bag column,
    // title and grid make 5, then come 30 slots, then hint, scroll box and list, then 100 rows of
    // three controls each (row, name, value): 338 in all. The canvas layer is left out.
    w->controls = 1 + 1 + 1 + 1 + 1 + 30 + 1 + 1 + 1 + 300;
    // Runs the first tree frame here, so that it falls outside the timed loops.
    w->tree.process_frame(1.0 / 60.0);
    return w;
}

// The unit that every benchmark here times. The tree is processed before it is drawn, so changes
// made just before the call are part of the same frame. Handing the vertices to DoNotOptimize
// keeps the compiler from dropping the work as unused.
void frame(Window& w, CanvasRenderer& canvas, DiscardSink& sink) {
    w.tree.process_frame(1.0 / 60.0);
    canvas.draw_tree(w.tree.root());
    benchmark::DoNotOptimize(sink.vertices);
}

// The rate counter multiplies 1.0 by the number of iterations and divides by the measured time:
// 1000 iterations in 0.5 s give 2000 frames/s.
void report(benchmark::State& state, const Window& w) {
    state.counters["controls"] = w.controls;
    state.counters["frames/s"] = benchmark::Counter(1.0, benchmark::Counter::kIsIterationInvariantRate);
}

void BM_UiSteadyFrame(benchmark::State& state) {
    auto w = build_window();
    DiscardSink sink;
    CanvasRenderer canvas(sink, {1280, 720});
    for (auto _ : state) frame(*w, canvas, sink);
    report(state, *w);
}
BENCHMARK(BM_UiSteadyFrame)->Unit(benchmark::kMicrosecond);

void BM_UiValuesChangeEveryFrame(benchmark::State& state) {
    auto w = build_window();
    DiscardSink sink;
    CanvasRenderer canvas(sink, {1280, 720});
    int tick = 0;
    for (auto _ : state) {
        // Counted up before use, so even the first timed frame differs from the built texts: row 1
        // goes from 1234 to 1235.
        ++tick;
        for (size_t i = 0; i < w->values.size(); ++i)
            w->values[i]->set_text(thousands(static_cast<int64_t>(i) * 1234 + tick));
        frame(*w, canvas, sink);
    }
    report(state, *w);
}
BENCHMARK(BM_UiValuesChangeEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_UiFullRelayoutEveryFrame(benchmark::State& state) {
    auto w = build_window();
    DiscardSink sink;
    CanvasRenderer canvas(sink, {1280, 720});
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // Odd ticks ask for 740 and even ticks for 700, so each frame's width differs from the
        // last. The minimums set in build_window need only 290 + 16 + 270 plus margins of 10 on
        // both sides, 596 in all, which leaves spare width for the list in both cases.
        w->panel->set_custom_minimum_size({static_cast<float>(700 + (tick % 2) * 40), 0});
        frame(*w, canvas, sink);
    }
    report(state, *w);
}
BENCHMARK(BM_UiFullRelayoutEveryFrame)->Unit(benchmark::kMicrosecond);

void BM_UiScrollEveryFrame(benchmark::State& state) {
    auto w = build_window();
    DiscardSink sink;
    CanvasRenderer canvas(sink, {1280, 720});
    int tick = 0;
    for (auto _ : state) {
        ++tick;
        // The offset climbs to 399 and then jumps back to 0, so it stays bounded however many
        // iterations run.
        w->scroll->set_scroll_vertical(tick % 400);
        frame(*w, canvas, sink);
    }
    report(state, *w);
}
BENCHMARK(BM_UiScrollEveryFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
