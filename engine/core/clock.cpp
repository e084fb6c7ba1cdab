/*
 * Reads the system clocks and turns seconds into calendar fields with integer arithmetic of its
 * own. The text methods add the UTC offset to the seconds first and then split the sum as if it
 * were UTC. Since the local texts and utc_day() go through the virtual unix_time(), a replacement
 * clock steers them too.
 */
#include "engine/core/clock.hpp"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {
namespace {

// Days since 1970-01-01 of a civil date, and back (proleptic Gregorian).
int64_t days_from_civil(int64_t y, int64_t m, int64_t d) {
    // Years start in March here: January and February become months 10 and 11 of the year before,
    // which puts the leap day at the very end.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // The fraction yields the days before a month counted from March: April is month 1, and (153 +
    // 2) / 5 gives 31.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 400 years have 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01.
    return era * 146097 + doe - 719468;
}

struct Civil {
    int64_t year, month, day, hour, minute, second;
};

int64_t floor_div(int64_t a, int64_t b) {
    // Plain division rounds toward zero, so -1 / 86400 would be day 0; the correction makes it -1,
    // the day before 1970.
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

Civil civil_from_seconds(int64_t seconds) {
    int64_t days = floor_div(seconds, 86400);
    int64_t rest = seconds - days * 86400;
    int64_t z = days + 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Taking the leap days out of the day count first makes the division by 365 land on the right
    // year, even on the last day of a leap year.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const int64_t m = mp + (mp < 10 ? 3 : -9);
    return {yoe + era * 400 + (m <= 2), m, d, rest / 3600, rest / 60 % 60, rest % 60};
}

int64_t local_seconds(double unix_seconds, int64_t offset) {
    return static_cast<int64_t>(std::floor(unix_seconds)) + offset;
}

Clock real_clock;
Clock* current = &real_clock;

}  // namespace

double Clock::unix_time() const {
    auto now = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(now).count();
}

int64_t Clock::monotonic_ms() const {
    auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
}

int64_t Clock::utc_offset_at(double unix_seconds) const {
    std::time_t t = static_cast<std::time_t>(std::floor(unix_seconds));
    std::tm local{};
#ifdef _WIN32
    if (localtime_s(&local, &t) != 0) return 0;
#else
    if (!localtime_r(&t, &local)) return 0;
#endif
    // The local fields are read as if they were UTC, so the difference is the offset: 02:00 local
    // at 00:00 UTC gives 7200.
    int64_t as_utc = days_from_civil(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) * 86400 +
                     local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec;
    return as_utc - static_cast<int64_t>(t);
}

std::string Clock::date_text(double unix_seconds, int64_t utc_offset) {
    Civil c = civil_from_seconds(local_seconds(unix_seconds, utc_offset));
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld", static_cast<long long>(c.year),
                  static_cast<long long>(c.month), static_cast<long long>(c.day));
    return buf;
}

std::string Clock::date_time_text(double unix_seconds, int64_t utc_offset) {
    Civil c = civil_from_seconds(local_seconds(unix_seconds, utc_offset));
    char buf[48];
    std::snprintf(buf, sizeof buf, "%04lld-%02lld-%02lld_%02lld-%02lld-%02lld",
                  static_cast<long long>(c.year), static_cast<long long>(c.month),
                  static_cast<long long>(c.day), static_cast<long long>(c.hour),
                  static_cast<long long>(c.minute), static_cast<long long>(c.second));
    return buf;
}

std::string Clock::local_date() const {
    // One reading serves both the offset and the text, so they can't fall on different sides of a
    // clock change.
    double now = unix_time();
    return date_text(now, utc_offset_at(now));
}

std::string Clock::local_date_time() const {
    double now = unix_time();
    return date_time_text(now, utc_offset_at(now));
}

int64_t Clock::utc_day() const {
    return floor_div(static_cast<int64_t>(std::floor(unix_time())), 86400);
}

Clock& global_clock() {
    return *current;
}

void set_global_clock(Clock* clock) {
    current = clock ? clock : &real_clock;
}

}  // namespace engine
