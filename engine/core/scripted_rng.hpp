#pragma once
// A generator for tests: returns queued values for randf / randi_range /
// randf_range in call order, and falls back to a seeded sequence when a queue
// runs dry. Each kind of draw has its own queue.
#include <deque>

#include "engine/core/rng.hpp"

namespace engine {

class ScriptedRng : public Rng {
  public:
    explicit ScriptedRng(uint64_t seed = 1) : Rng(seed) {}

    ScriptedRng& push_f(double v) {
        floats_.push_back(v);
        return *this;
    }
    ScriptedRng& push_i(int64_t v) {
        ints_.push_back(v);
        return *this;
    }
    ScriptedRng& push_range(double v) {
        ranges_.push_back(v);
        return *this;
    }
    size_t pending() const { return floats_.size() + ints_.size() + ranges_.size(); }

    double randf() override {
        if (floats_.empty()) return Rng::randf();
        double v = floats_.front();
        floats_.pop_front();
        return v;
    }
    // A queued value is taken as is (clamped into [lo, hi]).
    int64_t randi_range(int64_t lo, int64_t hi) override {
        if (ints_.empty()) return Rng::randi_range(lo, hi);
        int64_t v = ints_.front();
        ints_.pop_front();
        if (hi < lo) return lo;
        return v < lo ? lo : (v > hi ? hi : v);
    }
    double randf_range(double lo, double hi) override {
        if (ranges_.empty()) return lo + (hi - lo) * randf();
        double v = ranges_.front();
        ranges_.pop_front();
        return v;
    }

  private:
    std::deque<double> floats_;
    std::deque<int64_t> ints_;
    std::deque<double> ranges_;
};

}  // namespace engine
