#pragma once
// Portable pseudo-random generators. Every draw is computed from the
// generator's own integer state with fixed arithmetic, so the same seed gives
// the same sequence on every platform and compiler (no std:: distributions).
#include <cstdint>
#include <span>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Rng {
  public:
    explicit Rng(uint64_t seed = 0x853c49e6748fea9bULL) { set_seed(seed); }
    virtual ~Rng() = default;
    Rng(const Rng&) = default;
    Rng& operator=(const Rng&) = default;

    void set_seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    // Raw 32 bits (PCG32 XSH-RR).
    virtual uint32_t next_u32();
    // Uniform real in [0, 1).
    virtual double randf();
    // Uniform real in [lo, hi).
    virtual double randf_range(double lo, double hi);
    // Uniform whole number in [lo, hi], both ends included; lo when hi < lo.
    virtual int64_t randi_range(int64_t lo, int64_t hi);

    // Index of a weighted draw: walks the weights in order, subtracting each
    // from a real drawn in [0, sum), and takes the first where it falls below
    // 0. Returns -1 for an empty or all-zero table.
    int weighted_index(std::span<const double> weights);
    // Same over whole-number weights with a whole number in [0, sum - 1].
    int weighted_index_int(std::span<const int64_t> weights);

    template <class T>
    const T& pick(const std::vector<T>& items) {
        return items[static_cast<size_t>(randi_range(0, static_cast<int64_t>(items.size()) - 1))];
    }
    template <class T>
    const T& pick(std::span<const T> items) {
        return items[static_cast<size_t>(randi_range(0, static_cast<int64_t>(items.size()) - 1))];
    }
    // Fisher-Yates from the back, drawing with randi_range.
    template <class T>
    void shuffle(std::vector<T>& items) {
        for (size_t i = items.size(); i > 1; --i) {
            size_t j = static_cast<size_t>(randi_range(0, static_cast<int64_t>(i) - 1));
            std::swap(items[i - 1], items[j]);
        }
    }

  private:
    uint64_t state_ = 0;
    uint64_t inc_ = 0;
    uint64_t seed_ = 0;
};

// The one global generator. Tests may install their own (a scripted one, or a
// seeded one); passing nullptr restores the built-in generator.
Rng& global_rng();
void set_global_rng(Rng* rng);

// Deterministic 64-bit hashes (FNV-1a over bytes, then a finaliser), the same
// on every platform: for seeds made from texts and short lists of numbers.
uint64_t hash_text(std::string_view text);
uint64_t hash_ints(std::initializer_list<int64_t> values);
uint64_t hash_ints(std::span<const int64_t> values);

}  // namespace engine
