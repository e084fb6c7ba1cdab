#pragma once
// An ordered dictionary of stat bonuses: a stat key, or a stat key with the
// suffix "_pct", to a real. Entries keep the order in which they were first
// added. Plain keys add to their stat; every "_pct" key other than the real
// stat damage_reduction_pct multiplies its stem stat by (1 + v / 100).
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/data/stat_block.hpp"

namespace lomavia {

class BonusDict {
  public:
    using value_type = std::pair<std::string, double>;
    using const_iterator = std::vector<value_type>::const_iterator;

    BonusDict() = default;
    BonusDict(std::initializer_list<std::pair<std::string_view, double>> entries);

    // Adds v to the key's entry, appending the key when it is new.
    void add(std::string_view key, double v);
    // Replaces the key's value (appending when new).
    void set(std::string_view key, double v);
    // Adds every entry of other, key by key, in other's order.
    void merge(const BonusDict& other);
    // Every value multiplied by factor (a buff in a stronger form).
    void scale(double factor);

    double get(std::string_view key) const;  // 0 when absent
    bool contains(std::string_view key) const;
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const_iterator begin() const { return entries_.begin(); }
    const_iterator end() const { return entries_.end(); }
    bool operator==(const BonusDict&) const = default;

    // True for a "_pct" key that multiplies its stem (not damage_reduction_pct).
    static bool is_multiplier(std::string_view key);
    // The stat a multiplier key scales ("atk_pct" -> "atk"); the key itself otherwise.
    static std::string_view stem(std::string_view key);

    // The two halves of applying a bonus to a block, in the order they must
    // run (other multipliers may come between them): first every plain key
    // (and damage_reduction_pct) is added, then every multiplier key scales
    // its stem. Keys naming no stat are ignored.
    void apply_flat(StatBlock& block) const;
    void apply_pct(StatBlock& block) const;
    void apply(StatBlock& block) const {
        apply_flat(block);
        apply_pct(block);
    }

  private:
    value_type* find(std::string_view key);
    const value_type* find(std::string_view key) const;

    std::vector<value_type> entries_;
};

}  // namespace lomavia
