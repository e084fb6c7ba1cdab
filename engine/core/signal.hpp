#pragma once
// Typed signals.
//
//   engine::Signal<int, const std::string&> damaged;
//   auto c = damaged.connect([](int amount, const std::string& who) { ... });
//   damaged.connect(hud, &Hud::on_damaged);           // bound to `hud`
//   damaged.connect(node, [node](int, auto&) { ... }, engine::ConnectFlags::one_shot);
//   damaged.emit(12, "slime");
//   damaged.disconnect(c);
//
// Listeners run in connection order. A listener bound to an object (anything
// with `lifetime()`, such as every Node, or a std::shared_ptr) is dropped once
// that object is freed; destroying the signal drops all of its listeners.
// An emission sees the listeners connected when it started: listeners added
// during it wait for the next emission, and ones disconnected or freed during
// it are skipped. One-shot listeners are disconnected before they run;
// deferred ones are queued on the running tree's deferred calls (or run at
// once when no tree exists) and are skipped if their target died meanwhile.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/call_queue.hpp"
#include "engine/core/node_ref.hpp"

namespace engine {

enum class ConnectFlags : unsigned { none = 0, one_shot = 1, deferred = 2 };
constexpr ConnectFlags operator|(ConnectFlags a, ConnectFlags b) {
    return static_cast<ConnectFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}
constexpr bool has_flag(ConnectFlags set, ConnectFlags flag) {
    return (static_cast<unsigned>(set) & static_cast<unsigned>(flag)) != 0;
}

// Handle of one connection; 0 means "not connected".
struct Connection {
    uint64_t id = 0;
    bool valid() const { return id != 0; }
};

template <class T>
concept HasLifetime = requires(const T& t) {
    t.lifetime().token();
};

template <class... Args>
class Signal {
  public:
    using Callback = std::function<void(Args...)>;

    Signal() = default;
    // A copied object starts with no listeners of its own.
    Signal(const Signal&) {}
    Signal& operator=(const Signal&) { return *this; }
    Signal(Signal&&) noexcept = default;
    Signal& operator=(Signal&&) noexcept = default;
    ~Signal() = default;

    Connection connect(Callback fn, ConnectFlags flags = ConnectFlags::none) {
        return add(std::move(fn), {}, false, flags);
    }
    Connection connect(std::weak_ptr<const void> target, Callback fn,
                       ConnectFlags flags = ConnectFlags::none) {
        return add(std::move(fn), std::move(target), true, flags);
    }
    template <HasLifetime T>
    Connection connect(const T* target, Callback fn, ConnectFlags flags = ConnectFlags::none) {
        return add(std::move(fn), target->lifetime().token(), true, flags);
    }
    // A handle that is already empty connects nothing.
    template <class T>
    Connection connect(const NodeRef<T>& target, Callback fn, ConnectFlags flags = ConnectFlags::none) {
        return add(std::move(fn), target.token(), true, flags);
    }
    template <class T>
    Connection connect(const std::shared_ptr<T>& target, Callback fn,
                       ConnectFlags flags = ConnectFlags::none) {
        return add(std::move(fn), std::weak_ptr<const void>(target), true, flags);
    }
    // Member function of an object with a lifetime: `sig.connect(this, &Me::on_hit)`.
    template <HasLifetime T, class C, class R, class... P>
    requires std::derived_from<T, C> Connection connect(T* target, R (C::*method)(P...),
                                                        ConnectFlags flags = ConnectFlags::none) {
        return add([target, method](Args... args) { (target->*method)(args...); }, target->lifetime().token(),
                   true, flags);
    }

    bool disconnect(Connection c) {
        if (!state_ || !c.valid()) return false;
        for (auto& slot : state_->slots) {
            if (slot->id == c.id && slot->active) {
                deactivate(*state_, *slot);
                compact_if_idle(*state_);
                return true;
            }
        }
        return false;
    }
    // Drops every listener bound to `target`.
    template <HasLifetime T>
    int disconnect_all_of(const T* target) {
        return disconnect_token(target->lifetime().token());
    }
    void disconnect_all() {
        if (!state_) return;
        for (auto& slot : state_->slots) deactivate(*state_, *slot);
        compact_if_idle(*state_);
    }

    bool is_connected(Connection c) const {
        if (!state_ || !c.valid()) return false;
        for (const auto& slot : state_->slots)
            if (slot->id == c.id) return live(*slot);
        return false;
    }
    // Listeners that would run now (freed targets are not counted).
    size_t connection_count() const {
        if (!state_) return 0;
        size_t n = 0;
        for (const auto& slot : state_->slots) n += live(*slot) ? 1 : 0;
        return n;
    }
    bool has_connections() const { return connection_count() > 0; }

    void emit(Args... args) {
        if (!state_) return;
        std::shared_ptr<State> st = state_;  // keeps the list alive if a listener frees us
        ++st->depth;
        const size_t count = st->slots.size();
        for (size_t i = 0; i < count; ++i) {
            // Slots are not erased while an emission runs, so the pointer holds.
            Slot* slot = st->slots[i].get();
            if (!live(*slot)) {
                if (slot->active) deactivate(*st, *slot);
                continue;
            }
            if (has_flag(slot->flags, ConnectFlags::one_shot)) deactivate(*st, *slot);
            if (has_flag(slot->flags, ConnectFlags::deferred)) {
                post_deferred(*slot, args...);
            } else {
                slot->fn(args...);
            }
        }
        --st->depth;
        compact_if_idle(*st);
    }

  private:
    struct Slot {
        uint64_t id = 0;
        Callback fn;
        std::weak_ptr<const void> target;
        bool bound = false;
        bool active = true;
        ConnectFlags flags = ConnectFlags::none;
    };
    struct State {
        std::vector<std::unique_ptr<Slot>> slots;
        uint64_t next_id = 1;
        int depth = 0;
        bool dirty = false;
        size_t prune_at = 16;
    };

    static bool live(const Slot& slot) { return slot.active && !(slot.bound && slot.target.expired()); }
    static void deactivate(State& st, Slot& slot) {
        slot.active = false;
        st.dirty = true;
    }
    static void compact_if_idle(State& st) {
        if (st.depth != 0 || !st.dirty) return;
        std::erase_if(st.slots, [](const std::unique_ptr<Slot>& s) { return !live(*s); });
        st.dirty = false;
    }

    Connection add(Callback fn, std::weak_ptr<const void> target, bool bound, ConnectFlags flags) {
        if (!fn) return {};
        if (bound && target.expired()) return {};
        if (!state_) state_ = std::make_shared<State>();
        State& st = *state_;
        // Listeners whose targets died are dropped now and then, so a signal
        // that is connected to often but rarely emitted does not grow forever.
        if (st.depth == 0 && st.slots.size() >= st.prune_at) {
            st.dirty = true;
            compact_if_idle(st);
            st.prune_at = std::max<size_t>(16, st.slots.size() * 2);
        }
        auto slot = std::make_unique<Slot>();
        slot->id = st.next_id++;
        slot->fn = std::move(fn);
        slot->target = std::move(target);
        slot->bound = bound;
        slot->flags = flags;
        Connection c{slot->id};
        st.slots.push_back(std::move(slot));
        return c;
    }

    int disconnect_token(const std::weak_ptr<const void>& token) {
        if (!state_) return 0;
        int n = 0;
        for (auto& slot : state_->slots) {
            if (slot->active && slot->bound && !slot->target.owner_before(token) &&
                !token.owner_before(slot->target)) {
                deactivate(*state_, *slot);
                ++n;
            }
        }
        compact_if_idle(*state_);
        return n;
    }

    static void post_deferred(const Slot& slot, const Args&... args) {
        auto call = [fn = slot.fn, target = slot.target, bound = slot.bound,
                     values = std::tuple<std::decay_t<Args>...>(args...)]() mutable {
            if (bound && target.expired()) return;
            std::apply(fn, values);
        };
        if (CallQueue* queue = CallQueue::main()) {
            queue->push(std::move(call));
        } else {
            call();
        }
    }

    std::shared_ptr<State> state_;
};

}  // namespace engine
