/*
 * Drives a SceneTree by hand, frame by frame, and checks the order in which nodes enter, update,
 * leave and are freed. Most tests hang Probe nodes under the root, call process_frame, and then
 * compare a log or counters with the expected order. Within a frame the updates come first, then
 * deferred calls, and queued deletions wait until the end. A NodeRef is used to ask whether a node
 * still exists, because a raw pointer can't tell.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"

namespace {

using engine::Node;
using engine::NodeRef;
using engine::ProcessMode;
using engine::SceneTree;

// Writes every hook call as "<hook>:<name>" into a shared log.
class Probe : public Node {
  public:
    // The log is borrowed. Tests declare it before the tree, because destroying the tree still
    // runs exit hooks that write to it.
    Probe(std::string name, std::vector<std::string>* log) : Node(std::move(name)), log_(log) {}
    void _enter_tree() override { log_->push_back("enter:" + name()); }
    void _ready() override { log_->push_back("ready:" + name()); }
    void _exit_tree() override { log_->push_back("exit:" + name()); }
    void _process(double delta) override {
        processed += 1;
        last_delta = delta;
        // The counter and delta are updated first, so a callback that frees nodes or queues work
        // runs after this node's own bookkeeping.
        if (on_process) on_process();
    }
    void _physics_process(double) override { physics += 1; }

    int processed = 0;
    int physics = 0;
    double last_delta = 0.0;
    std::function<void()> on_process;

  private:
    std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

TEST(SceneTree, HooksRunInTreeOrderAndReadyOnlyOnce) {
    Log log;
    SceneTree tree;
    auto a = std::make_unique<Probe>("A", &log);
    // Children joined to a detached parent trigger no hooks yet. The whole branch enters when A is
    // added to the root.
    Probe* b = a->add_child(std::make_unique<Probe>("B", &log));
    a->add_child(std::make_unique<Probe>("C", &log));
    Probe* pa = tree.root()->add_child(std::move(a));
    // Enter runs from parent to children, ready from children to parent, so a node's _ready can
    // count on its children being ready.
    EXPECT_EQ(log, (Log{"enter:A", "enter:B", "enter:C", "ready:B", "ready:C", "ready:A"}));

    log.clear();
    Probe* other = tree.root()->add_child(std::make_unique<Probe>("D", &log));
    log.clear();
    ASSERT_TRUE(b->reparent(other));
    EXPECT_EQ(log, (Log{"exit:B", "enter:B"}));  // no second ready
    EXPECT_EQ(b->get_parent(), other);
    EXPECT_TRUE(b->is_ready());

    log.clear();
    // The two signals sit on either side of the actual leaving: tree_exiting fires after the exit
    // hooks while the node still counts as inside, tree_exited once it is outside.
    pa->tree_exiting.connect(
        [&] { log.push_back(pa->is_inside_tree() ? "exiting in tree" : "exiting outside"); });
    pa->tree_exited.connect(
        [&] { log.push_back(pa->is_inside_tree() ? "exited in tree" : "exited outside"); });
    auto detached = tree.root()->remove_child(pa);
    EXPECT_EQ(log, (Log{"exit:C", "exit:A", "exiting in tree", "exited outside"}));  // children first
    EXPECT_FALSE(detached->is_inside_tree());
    // B moved to D earlier, so child 0 is now C. Removing a branch takes its descendants out of
    // the tree too, but keeps them attached to their parent.
    EXPECT_FALSE(detached->get_child(0)->is_inside_tree());
}

TEST(SceneTree, ReparentRejectsMovesIntoItsOwnSubtree) {
    SceneTree tree;
    Node* a = tree.root()->emplace_child<Node>("A");
    Node* b = a->emplace_child<Node>("B");
    // Moving A under its own child would cut the branch off from the root as a loop. The call
    // reports false and leaves both parents as they were.
    EXPECT_FALSE(a->reparent(b));
    EXPECT_FALSE(a->reparent(a));
    EXPECT_EQ(b->get_parent(), a);
    EXPECT_EQ(a->get_parent(), tree.root());
}

TEST(SceneTree, GroupsFollowTreeOrderAndAreLeftAtOnceOnRemove) {
    SceneTree tree;
    Node* map = tree.root()->emplace_child<Node>("Map");
    Node* e1 = map->emplace_child<Node>("E1");
    Node* pack = map->emplace_child<Node>("Pack");
    Node* e2 = pack->emplace_child<Node>("E2");
    Node* e3 = map->emplace_child<Node>("E3");
    for (Node* e : {e3, e1, e2}) e->add_to_group("enemies");  // joined out of order

    // E2 sits under Pack, which comes before E3, so a depth-first walk gives E1, E2, E3 whatever
    // the order of joining.
    EXPECT_EQ(tree.get_nodes_in_group("enemies"), (std::vector<Node*>{e1, e2, e3}));
    // Moving a child changes the group order as well, so an order worked out earlier can't be
    // reused after a move.
    map->move_child(e3, 0);
    EXPECT_EQ(tree.get_nodes_in_group("enemies"), (std::vector<Node*>{e3, e1, e2}));

    // The pack leaves with its member the moment it is removed, not later.
    std::unique_ptr<Node> removed = map->remove_child(pack);
    EXPECT_EQ(tree.get_nodes_in_group("enemies"), (std::vector<Node*>{e3, e1}));
    EXPECT_TRUE(e2->is_in_group("enemies"));  // membership is kept by the node
    // Index 1 puts Pack between E3 and E1. E2 is back in the group listing without calling
    // add_to_group again.
    map->add_child(std::move(removed), 1);
    EXPECT_EQ(tree.get_nodes_in_group("enemies"), (std::vector<Node*>{e3, e2, e1}));

    e1->remove_from_group("enemies");
    EXPECT_EQ(tree.group_size("enemies"), 2u);
    EXPECT_EQ(tree.get_first_node_in_group("enemies"), e3);
    EXPECT_TRUE(tree.get_nodes_in_group("nobody").empty());
}

// The child queues its own parent from inside its hook, so freeing at once would destroy the
// object whose code is running. The deletion later takes the child along with the parent.
TEST(SceneTree, QueueFreeWaitsForTheEndOfTheFrame) {
    Log log;
    SceneTree tree;
    Probe* parent = tree.root()->add_child(std::make_unique<Probe>("P", &log));
    Probe* child = parent->add_child(std::make_unique<Probe>("C", &log));
    NodeRef<Probe> parent_ref = parent, child_ref = child;
    bool seen_during_frame = false;
    child->on_process = [&] {
        parent->queue_free();
        parent->queue_free();  // twice is harmless
        seen_during_frame = parent_ref.is_valid() && parent->is_queued_for_deletion();
    };
    tree.process_frame(1.0 / 60);
    EXPECT_TRUE(seen_during_frame);
    EXPECT_FALSE(parent_ref.is_valid());
    EXPECT_FALSE(child_ref.is_valid());
    EXPECT_EQ(child_ref.get(), nullptr);
    EXPECT_EQ(tree.root()->get_child_count(), 0);
    EXPECT_EQ(tree.node_count(), 1u);  // the root only
}

// A child may clear the list it sits in from its own hook: the list is empty
// at once, and the child lives until the frame's deletions.
TEST(SceneTree, ClearedChildrenLeaveAtOnceAndAreFreedAtTheEndOfTheFrame) {
    Log log;
    SceneTree tree;
    Probe* list = tree.root()->add_child(std::make_unique<Probe>("List", &log));
    Probe* row = list->add_child(std::make_unique<Probe>("Row", &log));
    list->add_child(std::make_unique<Probe>("Other", &log));
    NodeRef<Probe> row_ref = row;
    bool alive_after_clearing = false;
    // The running callback is stored inside row itself, so row has to outlive this call even
    // though it has already left the list.
    row->on_process = [&] {
        list->clear_children();
        alive_after_clearing = row_ref.is_valid() && row->name() == "Row";
    };
    tree.process_frame(1.0 / 60);
    EXPECT_TRUE(alive_after_clearing);
    EXPECT_EQ(list->get_child_count(), 0);
    EXPECT_FALSE(row_ref.is_valid());
    // The exit hook runs when the row leaves the list, and must not run a second time when the row
    // is deleted.
    EXPECT_EQ(std::count(log.begin(), log.end(), "exit:Row"), 1);
    EXPECT_EQ(tree.node_count(), 2u);  // the root and the list

    // Without a tree there is no frame end to wait for, so clear_children deletes directly.
    Node outside("Outside");  // no tree: freed at once
    NodeRef<Node> lone = outside.add_child(std::make_unique<Node>("Lone"));
    outside.clear_children();
    EXPECT_FALSE(lone.is_valid());
}

// Here the node is destroyed in the middle of the walk, since remove_child hands over ownership
// and reset deletes it. The walk must therefore notice that a node it has not reached yet is gone.
TEST(SceneTree, FreeingANodeMidWalkSkipsItSafely) {
    Log log;
    SceneTree tree;
    Probe* first = tree.root()->add_child(std::make_unique<Probe>("First", &log));
    Probe* second = tree.root()->add_child(std::make_unique<Probe>("Second", &log));
    NodeRef<Probe> second_ref = second;
    Probe* spawned = nullptr;
    first->on_process = [&] {
        // The callback runs again in the second frame, when second is a dangling pointer. The
        // NodeRef check keeps it from being used.
        if (second_ref.is_valid()) tree.root()->remove_child(second).reset();
        if (!spawned) spawned = tree.root()->add_child(std::make_unique<Probe>("Spawned", &log));
    };
    tree.process_frame(1.0 / 60);
    EXPECT_FALSE(second_ref.is_valid());
    EXPECT_EQ(first->processed, 1);
    EXPECT_EQ(spawned->processed, 0);  // joins the walk from the next frame
    tree.process_frame(1.0 / 60);
    EXPECT_EQ(spawned->processed, 1);
}

TEST(SceneTree, PathsAndLookup) {
    SceneTree tree;
    Node* main = tree.root()->emplace_child<Node>("Main");
    Node* map = main->emplace_child<Node>("Map");
    Node* actors = map->emplace_child<Node>("Actors");
    EXPECT_EQ(actors->get_path(), "/root/Main/Map/Actors");
    EXPECT_EQ(main->get_node("Map/Actors"), actors);
    // Each ".." climbs one parent: Actors to Map, then Map to Main.
    EXPECT_EQ(actors->get_node("../.."), main);
    EXPECT_EQ(actors->get_node("/root/Main"), main);
    EXPECT_EQ(actors->get_node("."), actors);
    EXPECT_EQ(main->get_node("Map/Nope"), nullptr);
    // A leading slash starts from the top of the tree, whose first name is root, so an unknown
    // first name finds nothing.
    EXPECT_EQ(main->get_node("/elsewhere"), nullptr);
    EXPECT_EQ(tree.root()->find_child("Actors"), actors);
    // The search goes through all levels by default. With false it looks at direct children, and
    // Actors lies deeper.
    EXPECT_EQ(tree.root()->find_child("Actors", false), nullptr);
}

// One row of the table: the modes of a parent and its child, the pause state, and whether the
// child is expected to update.
struct ModeCase {
    ProcessMode parent;
    ProcessMode child;
    bool paused;
    bool runs;
};

// A child set to inherit follows its parent, and any other mode on the child wins over the
// parent's. With inherit at both levels the node stops during a pause, as a pausable one does. For
// example, an always parent with a pausable child stands still while paused.
TEST(SceneTree, ProcessModesAreInheritedAndFollowPause) {
    const ModeCase cases[] = {
        {ProcessMode::inherit, ProcessMode::inherit, false, true},
        {ProcessMode::inherit, ProcessMode::inherit, true, false},
        {ProcessMode::always, ProcessMode::inherit, true, true},
        {ProcessMode::always, ProcessMode::pausable, true, false},
        {ProcessMode::when_paused, ProcessMode::inherit, true, true},
        {ProcessMode::when_paused, ProcessMode::inherit, false, false},
        {ProcessMode::pausable, ProcessMode::always, true, true},
        {ProcessMode::disabled, ProcessMode::inherit, false, false},
    };
    for (const ModeCase& c : cases) {
        Log log;
        SceneTree tree;
        Node* parent = tree.root()->emplace_child<Node>("Parent");
        Probe* child = parent->add_child(std::make_unique<Probe>("Child", &log));
        parent->set_process_mode(c.parent);  // after entering: must reach the child
        child->set_process_mode(c.child);
        tree.set_paused(c.paused);
        tree.process_frame(1.0 / 60);
        EXPECT_EQ(child->processed == 1, c.runs)
            << int(c.parent) << "/" << int(c.child) << " paused=" << c.paused;
        // A frame of 1/60 s is one physics step at 60 Hz, so a running child gets exactly one call
        // of each kind.
        EXPECT_EQ(child->physics == 1, c.runs);
        EXPECT_EQ(child->can_process(), c.runs);
    }
}

TEST(SceneTree, TimeScaleSlowsGameTimeAndPauseStopsIt) {
    Log log;
    SceneTree tree;
    Probe* p = tree.root()->add_child(std::make_unique<Probe>("P", &log));
    tree.set_time_scale(0.05);
    for (int i = 0; i < 600; ++i) tree.process_frame(1.0 / 60);  // 10 real seconds
    // The hook receives scaled time: 1/60 s times 0.05 is 1/1200 s. Over 600 frames that adds up
    // to 0.5 s of game time against 10 s of real time.
    EXPECT_NEAR(p->last_delta, 1.0 / 60 / 20, 1e-12);
    EXPECT_NEAR(tree.game_time(), 0.5, 1e-9);
    EXPECT_NEAR(tree.real_time(), 10.0, 1e-9);
    // Summing many small deltas may land just before or after a step boundary, so one step either
    // way is accepted.
    EXPECT_NEAR(p->physics, 30, 1);  // 0.5 s of game time at 60 Hz

    tree.set_time_scale(1.0);
    tree.set_paused(true);
    tree.process_frame(1.0);
    EXPECT_NEAR(tree.game_time(), 0.5, 1e-9);
    EXPECT_NEAR(tree.real_time(), 11.0, 1e-9);
}

// Two seconds would need 120 steps at 60 Hz. The tree runs at most max_physics_steps in one frame
// and discards the remaining time, so one long frame doesn't burden the next ones.
TEST(SceneTree, SlowFrameCatchesUpAFewStepsAndDropsTheRest) {
    Log log;
    SceneTree tree;
    Probe* p = tree.root()->add_child(std::make_unique<Probe>("P", &log));
    tree.process_frame(2.0);  // a two-second hitch
    EXPECT_EQ(p->physics, tree.max_physics_steps());
    EXPECT_LT(tree.physics_fraction(), 1.0);
    // The extra nanosecond keeps rounding from leaving the frame just short of one step. Exactly
    // one more step shows that no backlog was left.
    tree.process_frame(1.0 / 60 + 1e-9);  // the lag was not carried over
    EXPECT_EQ(p->physics, tree.max_physics_steps() + 1);
}

TEST(SceneTree, DeferredCallsRunAfterUpdatesInOrder) {
    Log log, order;
    SceneTree tree;
    Probe* a = tree.root()->add_child(std::make_unique<Probe>("A", &log));
    Probe* b = tree.root()->add_child(std::make_unique<Probe>("B", &log));
    Probe* doomed = tree.root()->add_child(std::make_unique<Probe>("Doomed", &log));
    a->on_process = [&] {
        order.push_back("process A");
        // The queue is worked off in order of arrival, and calls added during the flush join its
        // end. That is why deferred 3 comes after deferred 2, which B queued earlier.
        tree.call_deferred([&] {
            order.push_back("deferred 1");
            tree.call_deferred([&] { order.push_back("deferred 3"); });  // same flush, at the back
        });
        // A call deferred through a node belongs to that node and is dropped when the node is gone
        // before the flush.
        doomed->call_deferred([&] { order.push_back("never"); });
        tree.root()->remove_child(doomed).reset();
    };
    b->on_process = [&] {
        order.push_back("process B");
        tree.call_deferred([&] { order.push_back("deferred 2"); });
    };
    tree.process_frame(1.0 / 60);
    EXPECT_EQ(order, (Log{"process A", "process B", "deferred 1", "deferred 2", "deferred 3"}));
}

// change_scene only requests the change, and the swap happens at the end of process_frame. An
// unregistered name is refused with false. Autoloads sit under the root beside the scene and
// survive the swap.
TEST(SceneTree, SceneChangeFreesOldSceneAtFrameEndAndKeepsAutoloads) {
    Log log;
    SceneTree tree;
    Probe* game = static_cast<Probe*>(tree.add_autoload(std::make_unique<Probe>("Game", &log)));
    game->set_process_mode(ProcessMode::always);
    tree.register_scene("title", [&] { return std::make_unique<Probe>("Title", &log); });
    tree.register_scene("main", [&] { return std::make_unique<Probe>("Main", &log); });
    EXPECT_FALSE(tree.change_scene("missing"));
    ASSERT_TRUE(tree.change_scene("title"));
    tree.process_frame(1.0 / 60);
    ASSERT_NE(tree.current_scene(), nullptr);
    // The reference is taken while Title is alive, so the later check doesn't touch a freed scene.
    NodeRef<Node> title = tree.current_scene();
    EXPECT_EQ(title->name(), "Title");

    ASSERT_TRUE(tree.change_scene("main"));
    EXPECT_TRUE(title.is_valid());  // still there until the frame ends
    tree.process_frame(1.0 / 60);
    EXPECT_FALSE(title.is_valid());
    EXPECT_EQ(tree.current_scene()->name(), "Main");
    EXPECT_EQ(tree.root()->get_child(0), game);  // services stay in front
    EXPECT_EQ(tree.get_autoload("Game"), game);

    tree.set_paused(true);
    int before = game->processed;
    tree.process_frame(1.0 / 60);
    EXPECT_EQ(game->processed, before + 1);
    // Zero also shows that Main got no update in the frame that brought it in, because it arrived
    // after that frame's updates.
    EXPECT_EQ(static_cast<Probe*>(tree.current_scene())->processed, 0);  // the paused scene stands still
}

// The inner block destroys the tree while the log lives on. add_child returns the added node, so
// the chained call puts B under A, and the child's exit hook comes first.
TEST(SceneTree, TearDownRunsExitHooks) {
    Log log;
    {
        SceneTree tree;
        tree.root()
            ->add_child(std::make_unique<Probe>("A", &log))
            ->add_child(std::make_unique<Probe>("B", &log));
        log.clear();
    }
    EXPECT_EQ(log, (Log{"exit:B", "exit:A"}));
}

}  // namespace
