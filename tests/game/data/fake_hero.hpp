/*
 * Lets a test describe a hero by assigning fields, which the overrides hand back as they stand,
 * with no rule or clamp applied. Fields are independent, so combinations such as peerless at
 * advancement 0 are possible.
 */
#pragma once
// A hero for the data tables' tests: plain fields behind the HeroView reads.
#include <map>
#include <set>
#include <string>

#include "game/data/hero_view.hpp"

namespace lomavia::test {

struct FakeHero : HeroView {
    std::string cls = "warrior";
    int adv = 0;
    bool peerless = false;
    int64_t kills = 0;
    // std::less<> allows lookup by string_view without building a std::string first.
    std::map<std::string, int64_t, std::less<>> by_type;
    int64_t trial = 0;
    int64_t rift = 0;
    int64_t abyss = 0;
    std::set<std::string, std::less<>> hidden;
    std::set<std::string, std::less<>> schools;   // learned (non-default) schools
    std::set<std::string, std::less<>> defaults;  // schools answered as defaults

    std::string_view class_id() const override { return cls; }
    int advancement() const override { return adv; }
    bool is_peerless() const override { return peerless; }
    int64_t total_kills() const override { return kills; }
    int64_t kills_of(std::string_view type) const override {
        auto it = by_type.find(type);
        // A type that was never killed counts as 0, and the lookup adds no entry.
        return it == by_type.end() ? 0 : it->second;
    }
    int64_t trial_best() const override { return trial; }
    int64_t rift_best() const override { return rift; }
    int64_t abyss_best() const override { return abyss; }
    bool has_hidden_class(std::string_view id) const override { return hidden.contains(id); }
    bool school_unlocked(std::string_view id) const override {
        // A school counts as unlocked from either set, so a test can tell learned schools from
        // default ones.
        return schools.contains(id) || defaults.contains(id);
    }
};

}  // namespace lomavia::test
