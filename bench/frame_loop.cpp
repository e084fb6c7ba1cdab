// Frame loop costs with a populated tree: nodes updated per frame, signal
// emissions per second, and the group and free paths games lean on.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/signal.hpp"

namespace {

// The target size of the trees. Divided by 100 it gives the number of layers, so it should stay a
// multiple of 100.
constexpr int live_nodes = 10000;

// Does almost nothing per call, so that the frame time shows the cost of the tree reaching its
// nodes and not the work inside them.
class Mover : public engine::Node {
  public:
    Mover() : Node("Mover") {}
    void _process(double delta) override { x += speed * delta; }
    void _physics_process(double step) override { y += speed * step; }
    double x = 0, y = 0, speed = 10;
};

// Each emitter owns its signal, so a frame goes through thousands of separate signals with one
// listener each, unlike BM_SignalEmit, where one signal has many.
class Emitter : public engine::Node {
  public:
    Emitter() : Node("Emitter") {}
    void _process(double) override { hit.emit(1); }
    engine::Signal<int> hit;
};

// The running total gives each call a visible effect.
class Counter : public engine::Node {
  public:
    Counter() : Node("Counter") {}
    void on_hit(int amount) { total += amount; }
    long total = 0;
};

// 100 groups of 100, like actors spread over a few layers.
void populate(engine::SceneTree& tree, bool in_group = false) {
    for (int g = 0; g < live_nodes / 100; ++g) {
        engine::Node* layer = tree.root()->emplace_child<engine::Node>("Layer");
        // The first layer gets one mover fewer: 99 + 99 * 100 = 9999 movers, which with the root
        // make 10,000. The 100 layers come on top.
        for (int i = 0; i < 100 - (g == 0 ? 1 : 0); ++i) {
            Mover* m = layer->emplace_child<Mover>();
            if (in_group) m->add_to_group("enemies");
        }
    }
}

void BM_FrameWith10kNodes(benchmark::State& state) {
    engine::SceneTree tree;
    populate(tree);
    for (auto _ : state) tree.process_frame(1.0 / 60.0);
    state.counters["nodes"] = static_cast<double>(tree.node_count());
    // kIsRate divides the total by the elapsed time. The total counts the tree's nodes, layers
    // included, and not just the movers.
    state.counters["node_updates/s"] =
        benchmark::Counter(static_cast<double>(tree.node_count()) * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate);
}
BENCHMARK(BM_FrameWith10kNodes)->Unit(benchmark::kMicrosecond);

// Every one of 10,000 nodes emits a signal each frame to a bound listener.
void BM_FrameWith10kEmitters(benchmark::State& state) {
    engine::SceneTree tree;
    Counter* counter = tree.root()->emplace_child<Counter>();
    int emitters = 0;
    for (int g = 0; g < live_nodes / 100; ++g) {
        engine::Node* layer = tree.root()->emplace_child<engine::Node>("Layer");
        // Two fewer in the first layer leave room for the root and the counter, so 9998 emitters
        // are made. They are counted as they are added, so the rate below uses the real number.
        for (int i = 0; i < 100 - (g == 0 ? 2 : 0); ++i, ++emitters)
            layer->emplace_child<Emitter>()->hit.connect(counter, &Counter::on_hit);
    }
    for (auto _ : state) tree.process_frame(1.0 / 60.0);
    state.counters["emissions/s"] = benchmark::Counter(
        static_cast<double>(emitters) * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    benchmark::DoNotOptimize(counter->total);
}
BENCHMARK(BM_FrameWith10kEmitters)->Unit(benchmark::kMicrosecond);

// One signal, N bound listeners, in a tree of 10,000 nodes.
void BM_SignalEmit(benchmark::State& state) {
    engine::SceneTree tree;
    populate(tree);
    // Declared after the tree, so it is destroyed first, while its listeners still exist.
    engine::Signal<int> sig;
    std::vector<Counter*> counters;
    for (int i = 0; i < state.range(0); ++i) {
        Counter* c = tree.root()->emplace_child<Counter>();
        sig.connect(c, &Counter::on_hit);
    }
    for (auto _ : state) sig.emit(1);
    state.counters["emissions/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    // One emission reaches each listener, so with 100 listeners the calls are 100 times the
    // emissions.
    state.counters["calls/s"] = benchmark::Counter(static_cast<double>(state.iterations() * state.range(0)),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SignalEmit)->Arg(1)->Arg(10)->Arg(100);

// A group of 10,000 queried right after the tree changed (re-sorted).
void BM_GroupAfterChange(benchmark::State& state) {
    engine::SceneTree tree;
    populate(tree, true);
    engine::Node* layer = tree.root()->get_child(0);
    for (auto _ : state) {
        // Only the order within the layer changes, so the group keeps its 9999 members and each
        // round has the same amount to sort.
        layer->move_child(layer->get_child(0), -1);
        benchmark::DoNotOptimize(tree.get_nodes_in_group("enemies").size());
    }
}
BENCHMARK(BM_GroupAfterChange)->Unit(benchmark::kMicrosecond);

// Spawning and freeing 100 nodes a frame among 10,000.
void BM_FrameWithChurn(benchmark::State& state) {
    engine::SceneTree tree;
    populate(tree, true);
    // The second layer, because the first has only 99 movers and the loop below needs children 0
    // to 99.
    engine::Node* layer = tree.root()->get_child(1);
    for (auto _ : state) {
        for (int i = 0; i < 100; ++i) {
            // Indexing by i relies on queue_free leaving the node in its place until the frame
            // runs. If it went at once, the later children would move up and every second one
            // would be skipped.
            layer->get_child(i)->queue_free();
            layer->emplace_child<Mover>()->add_to_group("enemies");
        }
        // The frame is part of the measured work: the queued nodes have to go here, so that the
        // layer is back to 100 movers for the next round.
        tree.process_frame(1.0 / 60.0);
    }
}
BENCHMARK(BM_FrameWithChurn)->Unit(benchmark::kMicrosecond);

}  // namespace
