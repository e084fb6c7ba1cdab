/*
 * Produces random draws and hashes from integer arithmetic. set_seed() prepares the state,
 * next_u32() steps it, randf() and randi_range() join two raw draws at a time, and the weighted
 * picks each use one ranged draw. global_rng() hands out a shared generator that can be swapped,
 * while the hashes keep no state.
 */
#include "engine/core/rng.hpp"

#include <cmath>

namespace engine {

void Rng::set_seed(uint64_t seed) {
    seed_ = seed;
    state_ = 0;
    // The increment must be odd for the generator to reach its full period. The shift drops the
    // seed's top bit, which still counts through the state set below.
    inc_ = (seed << 1u) | 1u;
    next_u32();
    state_ += seed ^ 0x9E3779B97F4A7C15ULL;
    next_u32();
}

uint32_t Rng::next_u32() {
    uint64_t old = state_;
    state_ = old * 6364136223846793005ULL + inc_;
    uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
    uint32_t rot = static_cast<uint32_t>(old >> 59u);
    // The mask keeps a rotation of 0 from shifting by 32, which is undefined; both halves are then
    // the same value.
    return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

double Rng::randf() {
    // 53 random bits -> [0, 1) exactly representable.
    uint64_t hi = next_u32() >> 5;  // 27 bits
    uint64_t lo = next_u32() >> 6;  // 26 bits
    return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

double Rng::randf_range(double lo, double hi) {
    return lo + (hi - lo) * randf();
}

int64_t Rng::randi_range(int64_t lo, int64_t hi) {
    // No draw is taken here, so the sequence does not move on.
    if (hi <= lo) return lo;
    uint64_t span = static_cast<uint64_t>(hi - lo) + 1u;
    // Rejection sampling over 64 bits for an unbiased, portable result.
    uint64_t limit = span == 0 ? 0 : (UINT64_MAX - (UINT64_MAX % span));
    for (;;) {
        uint64_t r = (static_cast<uint64_t>(next_u32()) << 32) | next_u32();
        if (span == 0) return lo + static_cast<int64_t>(r);
        // For 1 to 6, span is 6 and limit is 2^64 - 4, a multiple of 6. The top four values are
        // drawn again, since they would favour some results. r = 20 gives 1 + 2 = 3.
        if (r < limit) return lo + static_cast<int64_t>(r % span);
    }
}

int Rng::weighted_index(std::span<const double> weights) {
    double sum = 0.0;
    for (double w : weights) sum += std::max(0.0, w);
    if (weights.empty() || sum <= 0.0) return -1;
    double roll = randf_range(0.0, sum);
    int last = -1;
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0.0) continue;
        last = static_cast<int>(i);
        roll -= weights[i];
        if (roll < 0.0) return last;
    }
    return last;  // rounding left a sliver past the end: the last live entry
}

int Rng::weighted_index_int(std::span<const int64_t> weights) {
    int64_t sum = 0;
    for (int64_t w : weights) sum += std::max<int64_t>(0, w);
    if (weights.empty() || sum <= 0) return -1;
    // Weights 2, 0, 3 give rolls 0 to 4: 0 and 1 pick index 0, 2 to 4 pick index 2.
    int64_t roll = randi_range(0, sum - 1);
    for (size_t i = 0; i < weights.size(); ++i) {
        if (weights[i] <= 0) continue;
        roll -= weights[i];
        if (roll < 0) return static_cast<int>(i);
    }
    return -1;
}

namespace {
Rng& builtin_rng() {
    static Rng rng;
    return rng;
}
// Not owned: whoever installs a generator keeps it alive until it is replaced.
Rng* g_override = nullptr;

uint64_t mix64(uint64_t h) {
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdULL;
    h ^= h >> 33;
    h *= 0xc4ceb9fe1a85ec53ULL;
    h ^= h >> 33;
    return h;
}
constexpr uint64_t kFnvOffset = 0xcbf29ce484222325ULL;
constexpr uint64_t kFnvPrime = 0x100000001b3ULL;
}  // namespace

Rng& global_rng() {
    return g_override ? *g_override : builtin_rng();
}
void set_global_rng(Rng* rng) {
    g_override = rng;
}

uint64_t hash_text(std::string_view text) {
    uint64_t h = kFnvOffset;
    // Where plain char is signed, bytes from 0x80 up would be sign-extended and change the hash,
    // hence unsigned char.
    for (unsigned char c : text) {
        h ^= c;
        h *= kFnvPrime;
    }
    return mix64(h);
}

uint64_t hash_ints(std::span<const int64_t> values) {
    uint64_t h = kFnvOffset;
    for (int64_t v : values) {
        uint64_t u = static_cast<uint64_t>(v);
        for (int i = 0; i < 8; ++i) {
            // Takes the lowest byte first by shifting, so the machine's byte order has no effect.
            h ^= (u >> (8 * i)) & 0xffu;
            h *= kFnvPrime;
        }
    }
    return mix64(h);
}

uint64_t hash_ints(std::initializer_list<int64_t> values) {
    return hash_ints(std::span<const int64_t>(values.begin(), values.size()));
}

}  // namespace engine
