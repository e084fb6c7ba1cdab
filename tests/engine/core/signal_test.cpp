/*
 * Checks what a Signal guarantees when connections, listeners or the signal itself change while an
 * emission is running. An emission works from a snapshot of the connections but checks each one
 * before calling it, so removed or freed targets are skipped and new ones wait. Targets may be
 * plain callables, nodes or shared objects, and the connection ends with its target. Deferred
 * connections need a SceneTree, whose process_frame delivers them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/signal.hpp"

namespace {

using engine::ConnectFlags;
using engine::Node;
using engine::NodeRef;
using engine::SceneTree;
using engine::Signal;

// A node with a method to connect, so the tests can bind a member function and see by name who was
// called. The log is borrowed and must outlive the node.
class Listener : public Node {
  public:
    explicit Listener(std::string name, std::vector<std::string>* log) : Node(std::move(name)), log_(log) {}
    void on_hit(int amount) { log_->push_back(name() + ":" + std::to_string(amount)); }

  private:
    std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

TEST(Signal, ListenersRunInConnectionOrderAndEmptyEmitIsANoOp) {
    Signal<int> hit;
    hit.emit(1);  // nobody listens: nothing happens
    Log log;
    hit.connect([&](int v) { log.push_back(std::string(1, 'a').append(std::to_string(v))); });
    auto c = hit.connect([&](int v) { log.push_back(std::string(1, 'b').append(std::to_string(v))); });
    hit.connect([&](int v) { log.push_back(std::string(1, 'c').append(std::to_string(v))); });
    hit.emit(7);
    EXPECT_EQ(log, (Log{"a7", "b7", "c7"}));
    EXPECT_TRUE(hit.disconnect(c));
    // Disconnecting a second time reports false and changes nothing, so a stale Connection may be
    // passed in again.
    EXPECT_FALSE(hit.disconnect(c));
    EXPECT_FALSE(hit.is_connected(c));
    log.clear();
    hit.emit(8);
    EXPECT_EQ(log, (Log{"a8", "c8"}));
}

TEST(Signal, ListenerNodeFreedDuringEmissionIsSkipped) {
    Log log;
    SceneTree tree;
    Signal<int> hit;
    Listener* first = tree.root()->add_child(std::make_unique<Listener>("first", &log));
    Listener* second = tree.root()->add_child(std::make_unique<Listener>("second", &log));
    NodeRef<Listener> second_ref = second;
    // This listener runs first and destroys the target of the next connection before its turn
    // comes.
    hit.connect(first, [&](int) { tree.root()->remove_child(second).reset(); });
    hit.connect(second, &Listener::on_hit);
    hit.connect(first, &Listener::on_hit);
    hit.emit(3);
    EXPECT_FALSE(second_ref.is_valid());
    EXPECT_EQ(log, (Log{"first:3"}));
    EXPECT_EQ(hit.connection_count(), 2u);  // the freed listener is gone for good
}

// The callback destroys the signal that is calling it. The emission must keep its own hold on the
// callbacks and may not touch the signal's members afterwards. Destroying the signal doesn't
// cancel the rest of the snapshot, unlike a disconnect.
TEST(Signal, EmitterFreedByItsOwnListenerFinishesTheEmission) {
    struct Emitter {
        Signal<> fired;
    };
    auto emitter = std::make_unique<Emitter>();
    int calls = 0;
    emitter->fired.connect([&] {
        ++calls;
        emitter.reset();
    });
    emitter->fired.connect([&] { ++calls; });  // from the snapshot, still runs
    emitter->fired.emit();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(emitter, nullptr);
}

TEST(Signal, ConnectAndDisconnectDuringEmission) {
    Signal<> sig;
    Log log;
    // Declared before the first connect so the callback can capture it, and filled in below before
    // emit runs.
    engine::Connection later;
    sig.connect([&] {
        log.push_back("first");
        sig.connect([&] { log.push_back("added"); });
        sig.disconnect(later);
    });
    later = sig.connect([&] { log.push_back("later"); });
    sig.emit();
    EXPECT_EQ(log, (Log{"first"}));  // the added one waits, the removed one is skipped
    log.clear();
    sig.disconnect_all();
    sig.connect([&] { log.push_back("x"); });
    sig.emit();
    EXPECT_EQ(log, (Log{"x"}));
}

// The connection has to be used up before its callback starts. Otherwise emit(1), called from
// inside emit(0), would run it again and calls would reach 2.
TEST(Signal, OneShotRunsOnceEvenWhenReEmittedFromItself) {
    Signal<int> sig;
    int calls = 0;
    sig.connect(
        [&](int depth) {
            ++calls;
            if (depth == 0) sig.emit(1);
        },
        ConnectFlags::one_shot);
    sig.emit(0);
    sig.emit(0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(sig.connection_count(), 0u);
}

// The text passed to emit is a temporary that is gone before the flush, so a deferred connection
// has to keep its own copy of the arguments.
TEST(Signal, DeferredConnectionsRunAtTheFrameFlushAndSkipFreedTargets) {
    Log log;
    SceneTree tree;
    Signal<std::string> said;
    Listener* keeper = tree.root()->add_child(std::make_unique<Listener>("keeper", &log));
    Listener* doomed = tree.root()->add_child(std::make_unique<Listener>("doomed", &log));
    said.connect(
        keeper, [&](const std::string& s) { log.push_back("keeper " + s); }, ConnectFlags::deferred);
    said.connect(
        doomed, [&](const std::string& s) { log.push_back("doomed " + s); }, ConnectFlags::deferred);
    said.connect([&](const std::string& s) { log.push_back("now " + s); });
    said.emit("hi");
    EXPECT_EQ(log, (Log{"now hi"}));
    doomed->queue_free();                       // freed after the deferred calls of this frame...
    // The node was already queued for deletion, so the coming frame has to cope with an entry
    // whose node no longer exists.
    tree.root()->remove_child(doomed).reset();  // ...or, here, right away
    tree.process_frame(1.0 / 60);
    EXPECT_EQ(log, (Log{"now hi", "keeper hi"}));
}

TEST(Signal, SharedObjectTargetsDisconnectWhenReleased) {
    Signal<> sig;
    auto record = std::make_shared<int>(0);
    // The callback captures the raw pointer because a captured shared_ptr would keep the record
    // alive and the connection would never end. The signal itself must not own the record either.
    sig.connect(record, [raw = record.get()] { ++*raw; });
    sig.emit();
    EXPECT_EQ(*record, 1);
    record.reset();
    EXPECT_EQ(sig.connection_count(), 0u);
    sig.emit();  // must not touch the freed object
}

TEST(Signal, DisconnectAllOfOneTarget) {
    Log log;
    SceneTree tree;
    Signal<int> sig;
    Listener* a = tree.root()->add_child(std::make_unique<Listener>("a", &log));
    Listener* b = tree.root()->add_child(std::make_unique<Listener>("b", &log));
    sig.connect(a, &Listener::on_hit);
    sig.connect(b, &Listener::on_hit);
    sig.connect(a, &Listener::on_hit);
    // The result is the number of connections removed, here both of a's, and b's connection
    // between them stays.
    EXPECT_EQ(sig.disconnect_all_of(a), 2);
    sig.emit(5);
    EXPECT_EQ(log, (Log{"b:5"}));
    // Taken before the node is freed. Connecting through an empty reference gives an invalid
    // Connection rather than a listener without a target.
    NodeRef<Listener> gone = a;
    tree.root()->remove_child(a).reset();
    EXPECT_FALSE(sig.connect(gone, [](int) {}).valid());  // nothing to bind to
}

}  // namespace
