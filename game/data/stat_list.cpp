/*
 * Keeps one entry per stat by looking it up with find before writing: set overwrites, add sums,
 * and both append a missing stat at the end.
 */
#include "game/data/stat_list.hpp"

#include <algorithm>

namespace lomavia {

// Goes through add, so a stat listed twice is summed: atk 5 and atk 3 become one entry of 8.
StatList::StatList(std::initializer_list<StatValue> values) {
    for (const StatValue& v : values) add(v.stat, v.value);
}

StatValue* StatList::find(Stat s) {
    auto it = std::find_if(values_.begin(), values_.end(), [s](const StatValue& v) { return v.stat == s; });
    return it == values_.end() ? nullptr : &*it;
}

const StatValue* StatList::find(Stat s) const {
    // The cast is sound because the other find only reads.
    return const_cast<StatList*>(this)->find(s);
}

double StatList::get(Stat s) const {
    const StatValue* v = find(s);
    return v ? v->value : 0.0;
}

void StatList::set(Stat s, double v) {
    if (StatValue* e = find(s)) {
        e->value = v;
    } else {
        values_.push_back({s, v});
    }
}

void StatList::add(Stat s, double v) {
    if (StatValue* e = find(s)) {
        e->value += v;
    } else {
        values_.push_back({s, v});
    }
}

bool StatList::operator==(const StatList& other) const {
    // With equal sizes and unique stats, finding each entry in the other list is enough.
    if (size() != other.size()) return false;
    for (const StatValue& v : values_) {
        const StatValue* o = other.find(v.stat);
        if (!o || o->value != v.value) return false;
    }
    return true;
}

}  // namespace lomavia
