/*
 * Stands in for a full hero wherever a content table reads progress or pays out rewards. Class,
 * advancement, kill and ladder reads are passed on to the FakeHero in view, while the other reads
 * come from fields of the ledger itself. Rewards add up in plain counters and lists, which a test
 * can inspect after the call.
 */
#pragma once
// A hero for the content tables' tests: FakeHero's reads plus the progress,
// companion and wallet fields those tables read and write.
#include <map>
#include <string>
#include <vector>

#include "game/data/hero_ledger.hpp"
#include "tests/game/data/fake_hero.hpp"

namespace lomavia::test {

struct FakeLedger : HeroLedger {
    // Set these through the member, for example ledger.view.kills; the ledger has no copies of its
    // own.
    FakeHero view;  // class, advancement, kills and ladders
    int lv = 1;
    std::string name;
    int64_t power = 0;
    std::map<std::string, int64_t, std::less<>> stats;
    std::map<std::string, int64_t, std::less<>> progress;
    // Without a value the hero has no arena rank.
    std::optional<int64_t> arena;
    std::vector<std::string> visited;
    // Starts at -1, below tier 0, whereas soul tier starts at 0.
    int aura = -1;
    int enhance = 0;
    int star = 0;
    int tier = 0;
    int64_t pets = 0;
    int64_t story = 0;
    std::map<std::string, int64_t, std::less<>> fish;

    RankServerRecord server;
    int64_t gold = 0, stones = 0, refine = 0, star_crystals = 0, skill_points = 0;
    int64_t hp_potions = 0, mp_potions = 0, soul_stones = 0, eggs = 0;
    std::vector<std::string> gems;
    std::vector<std::string> mounts;
    std::string mount;

    std::string_view class_id() const override { return view.class_id(); }
    int advancement() const override { return view.advancement(); }
    bool is_peerless() const override { return view.is_peerless(); }
    int64_t total_kills() const override { return view.total_kills(); }
    int64_t kills_of(std::string_view t) const override { return view.kills_of(t); }
    int64_t trial_best() const override { return view.trial_best(); }
    int64_t rift_best() const override { return view.rift_best(); }
    int64_t abyss_best() const override { return view.abyss_best(); }
    bool has_hidden_class(std::string_view id) const override { return view.has_hidden_class(id); }
    bool school_unlocked(std::string_view id) const override { return view.school_unlocked(id); }

    int level() const override { return lv; }
    std::string_view hero_name() const override { return name; }
    int64_t combat_power() const override { return power; }
    int64_t stat(std::string_view key) const override { return find_or_zero(stats, key); }
    int64_t progress_value(std::string_view key) const override {
        auto it = progress.find(key);
        // A value set by the test wins, even a 0. Other keys go to the base class, and the
        // qualified name is needed there because a plain call would come back to this override
        // without end.
        return it != progress.end() ? it->second : HeroLedger::progress_value(key);
    }
    std::optional<int64_t> arena_rank() const override { return arena; }
    bool has_visited(std::string_view id) const override {
        for (const auto& v : visited)
            if (v == id) return true;
        return false;
    }
    int aura_tier() const override { return aura; }
    int max_worn_enhance() const override { return enhance; }
    int soul_star() const override { return star; }
    int soul_tier() const override { return tier; }
    int64_t pets_owned() const override { return pets; }
    int64_t story_steps() const override { return story; }
    int64_t fish_count(std::string_view id) const override { return find_or_zero(fish, id); }

    // Returns a reference to the stored record, so changes made by the caller stay visible in
    // server.
    RankServerRecord& rank_server() override { return server; }
    // The counters take n as given: a negative amount lowers them, and nothing stops them below
    // zero.
    void add_gold(int64_t n) override { gold += n; }
    void add_stones(int64_t n) override { stones += n; }
    void add_refine_stones(int64_t n) override { refine += n; }
    void add_star_crystals(int64_t n) override { star_crystals += n; }
    void add_skill_points(int64_t n) override { skill_points += n; }
    void add_potions(int64_t hp, int64_t mp) override {
        hp_potions += hp;
        mp_potions += mp;
    }
    void add_soul_stones(int64_t n) override { soul_stones += n; }
    void add_eggs(int64_t n) override { eggs += n; }
    // Gems are kept in the order received, duplicates included.
    void add_gem(std::string_view id) override { gems.emplace_back(id); }
    bool owns_mount(std::string_view id) const override {
        for (const auto& m : mounts)
            if (m == id) return true;
        return false;
    }
    // Adding does not check for a mount already owned and does not select it; choose_mount() does
    // that separately.
    void add_mount(std::string_view id) override { mounts.emplace_back(id); }
    // The view points into the string that choose_mount() overwrites, so it must not be kept
    // across that call.
    std::string_view mount_id() const override { return mount; }
    // Ownership is not checked here.
    void choose_mount(std::string_view id) override { mount = id; }

  private:
    // Missing keys read as 0 and are not inserted.
    static int64_t find_or_zero(const std::map<std::string, int64_t, std::less<>>& m, std::string_view key) {
        auto it = m.find(key);
        return it == m.end() ? 0 : it->second;
    }
};

}  // namespace lomavia::test
