#include "engine/core/scene_tree_timer.hpp"

#include "engine/core/node.hpp"
#include "engine/core/scene_tree.hpp"

namespace engine {

SceneTreeTimer::SceneTreeTimer(Node* owner, double seconds, std::function<void()> callback,
                               TimerOptions options)
    : owner_(owner),
      has_owner_(owner != nullptr),
      left_(seconds),
      callback_(std::move(callback)),
      options_(options) {}

bool pause_allows(const SceneTree& tree, PauseFollow rule, bool has_owner, const Node* owner) {
    switch (rule) {
        case PauseFollow::always:
            return true;
        case PauseFollow::pausable:
            return !tree.is_paused();
        case PauseFollow::follow_owner:
            if (!has_owner) return !tree.is_paused();
            return owner && owner->can_process();
    }
    return false;
}

bool SceneTreeTimer::advance(const SceneTree& tree, double scaled, double real) {
    if (done_) return false;
    if (has_owner_ && !owner_.is_valid()) {
        done_ = true;
        return false;
    }
    if (!pause_allows(tree, options_.pause, has_owner_, owner_.get())) return true;
    left_ -= options_.clock == TimerClock::game ? scaled : real;
    // A hair of tolerance: ten frames of 0.1 s make one second.
    if (left_ > 1e-9) return true;
    left_ = 0.0;
    done_ = true;
    if (callback_) callback_();
    // The callback may have freed the owner; its listeners are then skipped
    // by the signal itself when bound, but an owned timer stays silent.
    if (!has_owner_ || owner_.is_valid()) timeout.emit();
    return false;
}

}  // namespace engine
