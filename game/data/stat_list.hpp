#pragma once
// A short ordered list of stat values: the stats of an item or a gem, or the
// extra stats of an enemy type. Keeps the order in which stats were written
// and holds each stat at most once.
#include <vector>

#include "game/data/stat_block.hpp"

namespace lomavia {

struct StatValue {
    Stat stat;
    double value;
    bool operator==(const StatValue&) const = default;
};

class StatList {
  public:
    StatList() = default;
    StatList(std::initializer_list<StatValue> values);

    bool has(Stat s) const { return find(s) != nullptr; }
    double get(Stat s) const;  // 0 when absent
    void set(Stat s, double v);
    void add(Stat s, double v);
    size_t size() const { return values_.size(); }
    bool empty() const { return values_.empty(); }
    auto begin() { return values_.begin(); }
    auto end() { return values_.end(); }
    auto begin() const { return values_.begin(); }
    auto end() const { return values_.end(); }
    // Equal when both hold the same stats with the same values, in any order
    // (a save file gives them back sorted by key).
    bool operator==(const StatList& other) const;

  private:
    StatValue* find(Stat s);
    const StatValue* find(Stat s) const;

    std::vector<StatValue> values_;
};

}  // namespace lomavia
