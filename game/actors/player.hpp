#pragma once
// The hero: one instance while a game is in progress, owned by the main
// scene and moved from map to map. It holds the persisted record (class,
// level, currencies, materials, skill book, attributes, talents, mounts,
// looks, progress), owns the inventory, quest log, companions and daily
// state, assembles its stats and writes and reads its save record.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/node_ref.hpp"
#include "engine/physics/character_body.hpp"
#include "engine/render/color.hpp"
#include "engine/render/vector2.hpp"
#include "game/actors/hero_materials.hpp"
#include "game/actors/nameplate_source.hpp"
#include "game/actors/progress_record.hpp"
#include "game/combat/hero_combat_hooks.hpp"
#include "game/core/save_record.hpp"
#include "game/data/bonus_dict.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/stat_block.hpp"

namespace lomavia {

class CompanionState;
class HeroAttacks;
class HeroDefence;
class HeroMotor;
class HeroProgression;
class HeroSkills;
class HeroSoul;
class HeroUpkeep;
class Ally;
class DailyState;
class Inventory;
class ItemEffects;
class PlayerLedger;
class Pet;
class QuestLog;
struct RunRecord;

// The dish being digested.
struct FoodState {
    std::string id;
    double time_left = 0.0;
    bool operator==(const FoodState&) const = default;
};

struct Cooldown {
    double left = 0.0;
    double total = 1.0;
};

class Player : public engine::CharacterBody, public HeroCombatHooks, public NameplateSource {
  public:
    static constexpr int SAVE_VERSION = 2;
    static constexpr int SKILL_BOOK_VERSION = 2;
    static constexpr int SKILL_COUNT = 12;
    static constexpr int LOADOUT_SIZE = 5;
    static constexpr int ULT_INDEX = 12;
    static constexpr int MAX_GRADE = 9;
    static constexpr int OLD_BOOK_MAX_LEVEL = 8;

    using LevelBook = std::map<std::string, std::vector<int>, std::less<>>;

    Player();
    ~Player() override;

    // ---- persisted ------------------------------------------------------
    std::string class_id = std::string(HeroClasses::FALLBACK_ID);
    int level = 1;
    int64_t experience = 0;
    int64_t gold = 0;
    int64_t hp_potions = 3;
    int64_t mp_potions = 2;
    int advancement = 0;
    int64_t skill_points = 0;
    LevelBook skill_levels;   // book key -> 12 levels
    LevelBook skill_refined;  // book key -> 12 flags (1 refined)
    LevelBook loadouts;       // book key -> 5 skill indexes, -1 empty
    std::map<std::string, std::string, std::less<>> class_schools;
    std::map<std::string, int64_t, std::less<>> attributes;
    int64_t bonus_attr_points = 0;
    std::map<std::string, int, std::less<>> talents;
    int64_t talent_essence = 0;
    std::vector<std::string> mounts;
    std::string mount_id;
    std::map<std::string, std::string, std::less<>> look_colors;  // "body", "hair"
    std::string hero_name;
    std::string online_id;
    bool save_tampered = false;
    HeroMaterials materials;
    std::optional<FoodState> food;
    ProgressRecord progress;
    // Written to the save, never read from it: the account decides.
    bool is_admin = false;

    // ---- owned state ----------------------------------------------------
    std::shared_ptr<Inventory> inventory;
    std::shared_ptr<QuestLog> quests;
    std::shared_ptr<CompanionState> companions;
    std::shared_ptr<DailyState> daily;

    // ---- live -----------------------------------------------------------
    const ClassRecord* class_data = &HeroClasses::get_data(HeroClasses::FALLBACK_ID);
    StatBlock stats;
    double hp = 0.0;
    double mp = 0.0;
    double stamina = 0.0;
    double shield = 0.0;
    bool mounted = false;
    engine::NodeRef<engine::Node> target;
    engine::Vector2 spawn_point;
    std::array<Cooldown, ULT_INDEX + 1> cooldowns{};
    BonusDict soul_buff;
    // The active pet's follower, a child placed in the world; none without one.
    Pet* pet() const;
    // Keeps the follower that has the active pet's id; otherwise frees it
    // and, with an active pet, adds a new one.
    void refresh_pet();
    // Where the camera may look and the ambient drift colour (none: off).
    std::optional<std::array<float, 4>> camera_limits;
    std::optional<engine::Color> ambient;

    double max_hp() const { return stats[Stat::max_hp]; }
    double max_mp() const { return stats[Stat::max_mp]; }
    double max_stamina() const { return stats[Stat::max_stamina]; }
    double atk() const { return stats[Stat::atk]; }

    // The mage's chosen school: its entry, else "fire".
    std::string mage_school() const;
    void set_mage_school(std::string_view school);
    bool school_unlocked(std::string_view school) const;
    bool is_peerless() const { return progress.peerless; }

    // ---- nameplate -------------------------------------------------------
    static constexpr engine::Color PLATE_COLOR{1.0f, 0.82f, 0.35f};
    static constexpr double PLATE_OFFSET = 30.0;
    // The worn title when its achievement is unlocked, else the peerless
    // title once earned, else empty.
    std::string display_title() const;
    // "《title》", or empty without a title.
    std::string plate_text() const override;
    engine::Color plate_color() const override { return PLATE_COLOR; }
    double plate_offset() const override { return PLATE_OFFSET; }

    // ---- stats ----------------------------------------------------------
    void recalc_stats(bool full_heal);
    void set_class(std::string_view id, bool announce = false);
    int bestiary_mastered() const;
    int64_t combat_power() const;
    int level_cap() const;

    // ---- gains ----------------------------------------------------------
    void add_stones(int64_t n) { materials.enhance_stone += n; }
    void add_refine_stones(int64_t n) { materials.refine_stone += n; }
    void add_star_crystals(int64_t n) { materials.star_crystal += n; }
    // A negative amount spends; a gem whose count falls to 0 leaves the bag.
    void add_gem(std::string_view gem_id, int64_t n = 1);
    // Experience with the pet's share, level-ups up to the level cap.
    void gain_exp(int64_t amount);
    // A positive amount counts as earned gold; a negative one spends.
    void add_gold(int64_t amount);
    // One talent draw: a new talent, a higher grade, or essence for a repeat.
    void roll_talent(bool announce = true);
    // Health, mana and stamina each up by maximum × fraction × seconds, capped.
    void regenerate(double seconds, double fraction);
    void set_camera_limits(float left, float top, float right, float bottom);
    void set_ambient(std::optional<engine::Color> color);
    // The hero's frame: movement, dash, targeting, camera and the figure.
    HeroMotor* motor() const;

    // ---- progression ------------------------------------------------------
    // Levels, advancement, cleared runs, kills, unlocks and the season pass.
    HeroProgression& progression() { return *progression_; }
    std::string title() const;
    std::string advance_blocker() const;
    bool advance();
    void record_clear(const RunRecord& run);
    std::vector<std::string> check_hidden_unlocks();
    void check_achievements();
    SeasonRecord& season() { return progress.season; }
    void add_season_xp(std::string_view source);
    void next_season_if_done();

    // ---- combat -----------------------------------------------------------
    // Being struck, shields, healing, potions, death and revival.
    HeroDefence& defence() { return *defence_; }
    const HeroDefence& defence() const { return *defence_; }
    // The basic attack, the combo and life steal.
    HeroAttacks& attacks() { return *attacks_; }
    // Skill casting, the cut-in and the presence pulse.
    HeroSkills& skills() { return *skills_; }
    void use_skill(int slot);
    void use_ultimate();
    void receive_attack(const HitResult& result, engine::Vector2 from) override;
    void on_damage_dealt(int damage) override;
    // The equipment effect engine; none before the first stat recalculation.
    ItemEffects* item_fx() const { return item_fx_.get(); }
    ItemHitEffects* item_effects() override;
    void add_item_shield(double amount);
    void heal(double amount, bool from_skill = false);
    void drink_potion();
    void drink_mana_potion();
    void revive(bool here);
    int64_t revive_here_cost() const;
    void basic_attack();
    // The martial soul's active skill, its cooldown and buff.
    HeroSoul& soul_skill() { return *soul_; }
    const HeroSoul& soul_skill() const { return *soul_; }
    void use_soul_skill();

    // ---- mount, food and the hired ally -----------------------------------
    void toggle_mount();
    void dismount();
    void eat(std::string_view dish_id);
    // Empty on success, else the reason.
    std::string hire_ally(std::string_view class_id);
    Ally* ally() const;

    // ---- save record ----------------------------------------------------
    // The hero's keys of the save record; the game service adds the map, the time and the format.
    virtual SaveRecord to_save() const;
    // Loads a save record; an empty one changes nothing. Every key is read
    // with its type checked and its range clamped; ids the tables lack are dropped.
    void apply_save(const SaveRecord& record);
    // The level a record loads as, from its saved level and advancement
    // (whole numbers already): at least 1, at most what play can reach.
    static int saved_level(int64_t level, int64_t advancement);

    virtual bool is_alive() const { return !dead_; }
    // What the data tables read of the hero and the rewards write to it.
    PlayerLedger& ledger() { return *ledger_; }
    const PlayerLedger& ledger() const { return *ledger_; }

    void _enter_tree() override;

  protected:
    bool dead_ = false;

  private:
    friend class HeroDefence;  // dies and revives the hero
    void wire_motor();

    void load_skill_book(const nlohmann::json& record, bool old_format);
    void load_schools(const nlohmann::json& record);
    BonusDict food_bonus() const;
    void take_off_unusable_gear();

    std::unique_ptr<PlayerLedger> ledger_;
    std::unique_ptr<HeroDefence> defence_;
    std::unique_ptr<HeroAttacks> attacks_;
    std::unique_ptr<HeroSkills> skills_;
    std::unique_ptr<HeroProgression> progression_;
    std::unique_ptr<HeroSoul> soul_;
    std::unique_ptr<HeroUpkeep> upkeep_;
    engine::NodeRef<engine::Node> motor_;
    std::unique_ptr<ItemEffects> item_fx_;
    engine::NodeRef<engine::Node> pet_;
};

}  // namespace lomavia
