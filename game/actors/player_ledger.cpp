/*
 * Answers each ledger query from one Player and passes each reward on to it, reaching through the
 * hero to its progress record, inventory, quest log, companions and materials. Nothing is cached,
 * so a read gives the hero's state at the moment of the call. The ids and names are returned as
 * views into the hero's own strings, so they must not be kept once those strings change. Rewards
 * are plain additions, and those that land in the companions also emit its changed signal.
 */
#include "game/actors/player_ledger.hpp"

#include <algorithm>

#include "game/actors/player.hpp"
#include "game/data/item_db.hpp"
#include "game/data/map_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/systems/quest_log.hpp"

namespace lomavia {

std::string_view PlayerLedger::class_id() const {
    return hero_.class_id;
}
int PlayerLedger::advancement() const {
    return hero_.advancement;
}
bool PlayerLedger::is_peerless() const {
    return hero_.is_peerless();
}
int64_t PlayerLedger::total_kills() const {
    return hero_.progress.stats.kills;
}
int64_t PlayerLedger::kills_of(std::string_view type) const {
    return hero_.progress.stats.kills_of(type);
}
int64_t PlayerLedger::trial_best() const {
    return hero_.progress.trial_best;
}
int64_t PlayerLedger::rift_best() const {
    return hero_.progress.rift_best;
}
int64_t PlayerLedger::abyss_best() const {
    return hero_.progress.abyss_best;
}
bool PlayerLedger::has_hidden_class(std::string_view id) const {
    return hero_.progress.has_hidden_class(id);
}
bool PlayerLedger::school_unlocked(std::string_view school) const {
    return hero_.school_unlocked(school);
}
int PlayerLedger::level() const {
    return hero_.level;
}
std::string_view PlayerLedger::hero_name() const {
    return hero_.hero_name;
}
int64_t PlayerLedger::combat_power() const {
    return hero_.combat_power();
}
int64_t PlayerLedger::stat(std::string_view key) const {
    return hero_.progress.stats.counter(key);
}

// Three keys are answered from the progress record; every other key falls through to the base
// class, so a new key must be added before that last line.
int64_t PlayerLedger::progress_value(std::string_view key) const {
    const ProgressRecord& p = hero_.progress;
    if (key == "honor") return p.honor;
    if (key == "arena_rank") return p.arena_rank;
    if (key == "tutorial") return p.tutorial;
    return HeroLedger::progress_value(key);
}

// The optional always holds a value here, because a hero always has a rank field to read.
std::optional<int64_t> PlayerLedger::arena_rank() const {
    return hero_.progress.arena_rank;
}
bool PlayerLedger::has_visited(std::string_view map_id) const {
    return hero_.progress.has_visited(map_id);
}

int PlayerLedger::aura_tier() const {
    return hero_.inventory->aura_tier();
}

// Empty slots are skipped and the search starts from 0, so a hero wearing nothing yields 0 and
// worn levels of 3 and 7 yield 7.
int PlayerLedger::max_worn_enhance() const {
    int best = 0;
    for (const auto& worn : hero_.inventory->equipped)
        if (worn) best = std::max(best, ItemDB::enhance_level(*worn));
    return best;
}

// Without a soul the answer is 0, whatever star count the companions still hold.
int PlayerLedger::soul_star() const {
    return hero_.companions->soul.empty() ? 0 : hero_.companions->soul_star;
}
int PlayerLedger::soul_tier() const {
    return hero_.companions->soul.empty() ? 0 : hero_.companions->soul_tier;
}
int64_t PlayerLedger::pets_owned() const {
    return static_cast<int64_t>(hero_.companions->pets.size());
}
int64_t PlayerLedger::story_steps() const {
    return hero_.quests->index;
}
int64_t PlayerLedger::fish_count(std::string_view id) const {
    return HeroMaterials::count_in(hero_.materials.fish, id);
}

// Creates the record on first request, so even a caller that only reads leaves one behind. Do not
// hold the reference across a load: apply_save assigns a whole new progress record.
RankServerRecord& PlayerLedger::rank_server() {
    if (!hero_.progress.rank) hero_.progress.rank.emplace();
    return *hero_.progress.rank;
}

void PlayerLedger::add_gold(int64_t n) {
    hero_.gold += n;
}
void PlayerLedger::add_stones(int64_t n) {
    hero_.add_stones(n);
}
void PlayerLedger::add_refine_stones(int64_t n) {
    hero_.add_refine_stones(n);
}
void PlayerLedger::add_star_crystals(int64_t n) {
    hero_.add_star_crystals(n);
}
void PlayerLedger::add_skill_points(int64_t n) {
    hero_.skill_points += n;
}

void PlayerLedger::add_potions(int64_t hp, int64_t mp) {
    hero_.hp_potions += hp;
    hero_.mp_potions += mp;
}

// The signal goes out after the addition, so listeners that read the count see the new total.
void PlayerLedger::add_soul_stones(int64_t n) {
    hero_.companions->soul_stones += n;
    hero_.companions->changed.emit();
}

void PlayerLedger::add_eggs(int64_t n) {
    hero_.companions->eggs += n;
    hero_.companions->changed.emit();
}

void PlayerLedger::add_gem(std::string_view gem_id) {
    hero_.add_gem(gem_id);
}

bool PlayerLedger::owns_mount(std::string_view id) const {
    return std::find(hero_.mounts.begin(), hero_.mounts.end(), id) != hero_.mounts.end();
}

// A mount already owned is ignored, which keeps a repeated reward from listing it twice.
void PlayerLedger::add_mount(std::string_view id) {
    if (!owns_mount(id)) hero_.mounts.emplace_back(id);
}

std::string_view PlayerLedger::mount_id() const {
    return hero_.mount_id;
}
void PlayerLedger::choose_mount(std::string_view id) {
    hero_.mount_id = id;
}

}  // namespace lomavia
