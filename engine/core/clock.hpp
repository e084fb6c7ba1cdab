#pragma once
// Wall-clock time, local calendar texts and a monotonic millisecond count,
// behind one replaceable object so that tests can fix or advance time.
// Game time (timers, tweens, cooldowns, the day clock) comes from the frame
// loop, never from here.
//
//   double now = engine::global_clock().unix_time();          // 1767225909.25
//   std::string today = engine::global_clock().local_date();  // "2026-01-01"
//   std::string stamp = engine::global_clock().local_date_time();  // "2026-01-01_00-05-09"
//
//   engine::FakeClock fake(1767225909.0);   // tests (fake_clock.hpp)
//   engine::set_global_clock(&fake);  ...  engine::set_global_clock(nullptr);
#include <cstdint>
#include <string>

namespace engine {

class Clock {
  public:
    virtual ~Clock() = default;

    // Seconds since 1970-01-01 UTC, with fraction.
    virtual double unix_time() const;
    // Milliseconds from an arbitrary start; never goes back.
    virtual int64_t monotonic_ms() const;
    // Seconds that local time is ahead of UTC at that moment (zone and summer time).
    virtual int64_t utc_offset_at(double unix_seconds) const;

    // The local calendar date, "YYYY-MM-DD".
    std::string local_date() const;
    // Local date and time in a form fit for file names, "YYYY-MM-DD_HH-MM-SS".
    std::string local_date_time() const;
    // Whole days since 1970-01-01 in UTC.
    int64_t utc_day() const;

    // The same texts for a given moment and offset.
    static std::string date_text(double unix_seconds, int64_t utc_offset);
    static std::string date_time_text(double unix_seconds, int64_t utc_offset);
};

// The game's clock. Tests may install their own; nullptr restores the real one.
Clock& global_clock();
void set_global_clock(Clock* clock);

}  // namespace engine
