#pragma once
// Tweens: timed changes of values, run by the scene tree.
//
//   auto tw = node->create_tween();                  // dies with `node`
//   tw->tween_property<float>([n] { return n->alpha; }, [n](float a) { n->alpha = a; }, 0.0f, 0.25)
//       .set_trans(engine::Trans::sine).set_ease(engine::Ease::out);
//   tw->tween_interval(0.5);
//   tw->tween_callback([n] { n->queue_free(); });
//   tw->on_finished([] { ... });                     // or tw->finished.connect(...)
//
// Steps run one after another; a tweener added after parallel() (or while
// set_parallel(true)) runs together with the previous one, and chain() starts
// a new step. Time left over when a step ends goes to the next step in the
// same frame. The start value of a property step is read when the step
// starts (unless from() gave one). A tween bound to a node stops for good,
// without touching anything, once the node is freed, and pauses with it;
// several tweens may drive the same value side by side.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/easing.hpp"
#include "engine/core/lerp_value.hpp"
#include "engine/core/lifetime.hpp"
#include "engine/core/node_ref.hpp"
#include "engine/core/scene_tree_timer.hpp"
#include "engine/core/signal.hpp"

namespace engine {

class Node;
class SceneTree;

// When a tween advances: with its bound node's process mode (pausable when
// it has none), only while the tree runs, or always.
using TweenPause = PauseFollow;

class Tweener {
  public:
    virtual ~Tweener() = default;
    // Called when the tweener's step starts (again, on each loop).
    virtual void start() { elapsed_ = 0.0; }
    // Advances by `dt`; returns the time left over once finished, or a
    // negative number while still running.
    virtual double advance(double dt) = 0;

  protected:
    double elapsed_ = 0.0;
    double delay_ = 0.0;
};

template <class T>
class PropertyTweener : public Tweener {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    PropertyTweener(Getter get, Setter set, T final_value, double duration, Trans trans, Ease ease)
        : get_(std::move(get)),
          set_(std::move(set)),
          to_(final_value),
          duration_(duration),
          trans_(trans),
          ease_(ease) {}

    PropertyTweener& set_trans(Trans t) {
        trans_ = t;
        return *this;
    }
    PropertyTweener& set_ease(Ease e) {
        ease_ = e;
        return *this;
    }
    PropertyTweener& set_delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    PropertyTweener& from(T value) {
        from_ = value;
        return *this;
    }
    // The final value is added to the start value.
    PropertyTweener& as_relative() {
        relative_ = true;
        return *this;
    }

    void start() override {
        Tweener::start();
        begun_ = false;
    }
    double advance(double dt) override {
        elapsed_ += dt;
        if (elapsed_ < delay_) return -1.0;
        if (!begun_) {
            begun_ = true;
            start_ = from_ ? *from_ : (get_ ? get_() : to_);
            target_ = to_;
            if constexpr (requires(const T& a) { a + a; }) {
                if (relative_) target_ = start_ + to_;
            }
        }
        double run = elapsed_ - delay_;
        double t = duration_ > 0.0 ? run / duration_ : 1.0;
        set_(lerp_value(start_, target_, Easing::apply(trans_, ease_, t)));
        return run >= duration_ ? run - duration_ : -1.0;
    }

  private:
    Getter get_;
    Setter set_;
    T to_;
    T start_{};
    T target_{};
    std::optional<T> from_;
    double duration_;
    Trans trans_;
    Ease ease_;
    bool relative_ = false;
    bool begun_ = false;
};

class IntervalTweener : public Tweener {
  public:
    explicit IntervalTweener(double seconds) : duration_(seconds) {}
    double advance(double dt) override;

  private:
    double duration_;
};

class CallbackTweener : public Tweener {
  public:
    explicit CallbackTweener(std::function<void()> fn) : fn_(std::move(fn)) {}
    CallbackTweener& set_delay(double seconds) {
        delay_ = seconds;
        return *this;
    }
    double advance(double dt) override;

  private:
    std::function<void()> fn_;
};

class Tween {
  public:
    Tween() = default;
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;

    // ---- building ---------------------------------------------------------
    template <class T>
    PropertyTweener<T>& tween_property(std::function<T()> get, std::function<void(const T&)> set,
                                       T final_value, double duration) {
        return add(std::make_unique<PropertyTweener<T>>(std::move(get), std::move(set), final_value, duration,
                                                        trans_, ease_));
    }
    // A plain field. Bind the tween to the field's owner node so it stops
    // when the owner is freed.
    template <class T>
    PropertyTweener<T>& tween_property(T* field, T final_value, double duration) {
        return tween_property<T>([field] { return *field; }, [field](const T& v) { *field = v; }, final_value,
                                 duration);
    }
    // Calls `set` with values from `from` to `to`.
    template <class T>
    PropertyTweener<T>& tween_method(std::function<void(const T&)> set, T from, T to, double duration) {
        auto& tw = tween_property<T>(nullptr, std::move(set), to, duration);
        tw.from(from);
        return tw;
    }
    IntervalTweener& tween_interval(double seconds);
    CallbackTweener& tween_callback(std::function<void()> fn);

    // Tweeners added from now on run together (true) or in sequence (false).
    Tween& set_parallel(bool parallel = true);
    // The next tweener joins the previous one's step.
    Tween& parallel();
    // The next tweener starts a new step.
    Tween& chain();
    // Number of runs; 0 repeats forever.
    Tween& set_loops(int loops = 0);
    // Defaults for property tweeners added from now on.
    Tween& set_trans(Trans trans);
    Tween& set_ease(Ease ease);
    Tween& set_speed_scale(double scale);
    Tween& set_pause_mode(TweenPause mode);
    // Advance with the unscaled frame time instead of game time.
    Tween& set_ignore_time_scale(bool ignore = true);
    Tween& bind_node(Node* node);
    // Runs once when the tween completes (not when killed).
    Tween& on_finished(std::function<void()> fn);

    // ---- control ----------------------------------------------------------
    void kill();
    void pause() { running_ = false; }
    void play() { running_ = true; }
    bool is_running() const { return valid_ && running_; }
    // False once finished or killed.
    bool is_valid() const { return valid_; }
    double elapsed_time() const { return elapsed_; }
    // Bound to a node that has been freed.
    bool is_orphaned() const { return owner_lost(); }
    int loops_done() const { return loops_done_; }

    Signal<> finished;
    Signal<int> loop_finished;
    Signal<int> step_finished;

    const Lifetime& lifetime() const { return lifetime_; }

    // Driven by the tree: advances by the given game and real time (after
    // pause and binding checks). Returns false once the tween is over.
    bool advance(double scaled, double real);
    // Whether the tween would advance in the tree's current pause state.
    bool runs_in(const SceneTree& tree) const;

  private:
    template <class W>
    W& add(std::unique_ptr<W> tweener) {
        W& ref = *tweener;
        if (steps_.empty() || !(parallel_next_ || parallel_all_) || chain_next_) steps_.emplace_back();
        parallel_next_ = false;
        chain_next_ = false;
        steps_.back().push_back(std::move(tweener));
        return ref;
    }
    void start_step(size_t index);
    void finish();
    bool owner_lost() const { return bound_ && !owner_.is_valid(); }

    Lifetime lifetime_;
    std::vector<std::vector<std::unique_ptr<Tweener>>> steps_;
    std::vector<bool> done_;
    std::vector<std::function<void()>> on_finished_;
    NodeRef<Node> owner_;
    bool bound_ = false;
    size_t current_ = 0;
    int loops_ = 1;
    int loops_done_ = 0;
    double speed_ = 1.0;
    double elapsed_ = 0.0;
    Trans trans_ = Trans::linear;
    Ease ease_ = Ease::in_out;
    TweenPause pause_mode_ = TweenPause::follow_node;
    bool ignore_time_scale_ = false;
    bool parallel_all_ = false;
    bool parallel_next_ = false;
    bool chain_next_ = false;
    bool started_ = false;
    bool running_ = true;
    bool valid_ = true;
};

}  // namespace engine
