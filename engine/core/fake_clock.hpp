#pragma once
// A clock for tests: time stands still until set or advanced; local time is
// UTC plus a chosen offset, whatever the machine's time zone.
#include "engine/core/clock.hpp"

namespace engine {

class FakeClock : public Clock {
  public:
    explicit FakeClock(double unix_seconds = 0.0, int64_t utc_offset = 0)
        : unix_(unix_seconds), offset_(utc_offset) {}

    double unix_time() const override { return unix_; }
    int64_t monotonic_ms() const override { return monotonic_; }
    int64_t utc_offset_at(double) const override { return offset_; }

    void set_unix_time(double unix_seconds) { unix_ = unix_seconds; }
    void set_utc_offset(int64_t seconds) { offset_ = seconds; }
    // Moves both the wall clock and the monotonic count forward.
    void advance(double seconds) {
        unix_ += seconds;
        monotonic_ += static_cast<int64_t>(seconds * 1000.0);
    }

  private:
    double unix_;
    int64_t offset_;
    int64_t monotonic_ = 0;
};

}  // namespace engine
