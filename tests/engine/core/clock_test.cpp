/*
 * Checks calendar texts, UTC day counting and the global clock with a FakeClock whose time is set
 * by hand, then compares the real clock with the system's time and zone. The global clock and the
 * TZ variable are process-wide, so the tests that change them put them back.
 */
#include "engine/core/clock.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "engine/core/fake_clock.hpp"

namespace {
using engine::Clock;
using engine::FakeClock;

TEST(Clock, CalendarTextsAtFixedMoments) {
    struct Case {
        double unix;
        int64_t offset;
        const char* date;
        const char* date_time;
    };
    // The last row lies before the epoch, so the day must round down: -1 s is 23:59:59 of the day
    // before.
    const Case cases[] = {
        {0.0, 0, "1970-01-01", "1970-01-01_00-00-00"},
        {1767225599.999, 0, "2025-12-31", "2025-12-31_23-59-59"},       // fraction never rounds up
        {1767225599.0, 7 * 3600, "2026-01-01", "2026-01-01_06-59-59"},  // UTC+7 is already in the new year
        {1709164800.0, 0, "2024-02-29", "2024-02-29_00-00-00"},         // leap day
        {1798740309.0, -5 * 3600, "2026-12-31", "2026-12-31_13-05-09"},
        {-1.0, 0, "1969-12-31", "1969-12-31_23-59-59"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date_time);
        FakeClock clock(c.unix, c.offset);
        EXPECT_EQ(clock.local_date(), c.date);
        EXPECT_EQ(clock.local_date_time(), c.date_time);
    }
}

TEST(Clock, UtcDayCountsWholeDays) {
    // Starts 0.1 s short of 86400, so the small advance below crosses into day 1. Further down,
    // 1767225600 / 86400 is exactly 20454.
    FakeClock clock(86399.9, 7 * 3600);  // the local offset does not move the UTC day
    EXPECT_EQ(clock.utc_day(), 0);
    clock.advance(0.1);
    EXPECT_EQ(clock.utc_day(), 1);
    clock.set_unix_time(1767225600.0);
    EXPECT_EQ(clock.utc_day(), 20454);
}

TEST(Clock, FakeClockIsInjectedAndAdvances) {
    FakeClock fake(1000.5);
    engine::set_global_clock(&fake);
    EXPECT_EQ(engine::global_clock().unix_time(), 1000.5);
    fake.advance(2.25);
    EXPECT_EQ(engine::global_clock().unix_time(), 1002.75);
    // Monotonic time counts only what was advanced, 2.25 s, and not the starting 1000.5.
    EXPECT_EQ(engine::global_clock().monotonic_ms(), 2250);
    // `fake` is a local object, so the global pointer has to let go of it before the test returns.
    engine::set_global_clock(nullptr);
    EXPECT_GT(engine::global_clock().unix_time(), 1.7e9);  // the real clock is back
}

TEST(Clock, RealClockMatchesTheSystemLocalTime) {
    const char* old_tz = std::getenv("TZ");
    // Copied because setenv below may invalidate the text that getenv points to.
    std::string saved = old_tz ? old_tz : "";
    setenv("TZ", "UTC-7", 1);  // POSIX sign: seven hours ahead of UTC
    tzset();
    Clock real;
    EXPECT_EQ(real.utc_offset_at(1767225599.0), 7 * 3600);
    // A variable that was unset before is removed again, not set to an empty text.
    if (old_tz)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();

    int64_t a = real.monotonic_ms();
    EXPECT_LE(a, real.monotonic_ms());
    std::time_t now = std::time(nullptr);
    EXPECT_NEAR(real.unix_time(), static_cast<double>(now), 2.0);
}

}  // namespace
