#pragma once
// The hero as the data tables see it: the read-only view of its class,
// records and counters, and the writing side the rewards use. A thin face
// over one Player, made with it.
#include "game/data/hero_ledger.hpp"

namespace lomavia {

class Player;

class PlayerLedger final : public HeroLedger {
  public:
    explicit PlayerLedger(Player& hero) : hero_(hero) {}

    std::string_view class_id() const override;
    int advancement() const override;
    bool is_peerless() const override;
    int64_t total_kills() const override;
    int64_t kills_of(std::string_view enemy_type) const override;
    int64_t trial_best() const override;
    int64_t rift_best() const override;
    int64_t abyss_best() const override;
    bool has_hidden_class(std::string_view class_id) const override;
    bool school_unlocked(std::string_view school_id) const override;
    int level() const override;
    std::string_view hero_name() const override;
    int64_t combat_power() const override;
    int64_t stat(std::string_view key) const override;
    int64_t progress_value(std::string_view key) const override;
    std::optional<int64_t> arena_rank() const override;
    bool has_visited(std::string_view map_id) const override;
    int aura_tier() const override;
    int max_worn_enhance() const override;
    int soul_star() const override;
    int soul_tier() const override;
    int64_t pets_owned() const override;
    int64_t story_steps() const override;
    int64_t fish_count(std::string_view fish_id) const override;

    RankServerRecord& rank_server() override;
    // Reward gold goes straight into the purse: it is not earned gold.
    void add_gold(int64_t n) override;
    void add_stones(int64_t n) override;
    void add_refine_stones(int64_t n) override;
    void add_star_crystals(int64_t n) override;
    void add_skill_points(int64_t n) override;
    void add_potions(int64_t hp, int64_t mp) override;
    void add_soul_stones(int64_t n) override;
    void add_eggs(int64_t n) override;
    void add_gem(std::string_view gem_id) override;
    bool owns_mount(std::string_view mount_id) const override;
    void add_mount(std::string_view mount_id) override;
    std::string_view mount_id() const override;
    void choose_mount(std::string_view mount_id) override;

  private:
    Player& hero_;
};

}  // namespace lomavia
