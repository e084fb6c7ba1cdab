#pragma once
// The writing side of the hero for the reward and leaderboard tables: the
// currencies and materials a reward adds, the owned mounts and the save's
// leaderboard server. The hero implements it next to HeroView.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "game/data/hero_view.hpp"

namespace lomavia {

// The save's offline leaderboard server: seed (0 for none yet), the day
// number it opened on and, per board, the local date of the last claim.
struct RankServerRecord {
    int64_t seed = 0;
    int64_t epoch = 0;
    std::map<std::string, std::string, std::less<>> claims;
};

class HeroLedger : public HeroView {
  public:
    virtual RankServerRecord& rank_server() = 0;

    virtual void add_gold(int64_t n) = 0;
    virtual void add_stones(int64_t n) = 0;  // enhancement stones
    virtual void add_refine_stones(int64_t n) = 0;
    virtual void add_star_crystals(int64_t n) = 0;
    virtual void add_skill_points(int64_t n) = 0;
    virtual void add_potions(int64_t hp, int64_t mp) = 0;
    virtual void add_soul_stones(int64_t n) = 0;
    virtual void add_eggs(int64_t n) = 0;
    virtual void add_gem(std::string_view gem_id) = 0;

    virtual bool owns_mount(std::string_view mount_id) const = 0;
    virtual void add_mount(std::string_view mount_id) = 0;
    // The chosen mount, empty for none.
    virtual std::string_view mount_id() const = 0;
    virtual void choose_mount(std::string_view mount_id) = 0;
};

}  // namespace lomavia
