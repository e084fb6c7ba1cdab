/*
 * Ties the hero together: the class holds the shared data, while helper objects built around a
 * reference to it do the fighting, skills, progression and upkeep. Most methods simply pass a call
 * on to the helper in charge. The motor, a child node, calls back through hooks for its actions
 * and clocks. Changes in the inventory or the companions trigger a recalculation that builds the
 * stats anew from every source and then trims health, mana and stamina to the new maxima. The
 * constructor gives only base stats; the full set comes when the hero first enters a tree and its
 * class is applied.
 */
#include "game/actors/player.hpp"

#include <algorithm>

#include "engine/core/text_format.hpp"
#include "game/actors/fishing.hpp"
#include "game/actors/hero_attacks.hpp"
#include "game/actors/hero_defence.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_progression.hpp"
#include "game/actors/hero_skills.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/actors/hero_traits.hpp"
#include "game/actors/hero_upkeep.hpp"
#include "game/actors/npc.hpp"
#include "game/actors/pet.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/actors/stat_assembly.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/item_effects.hpp"
#include "game/core/game.hpp"
#include "game/data/achievement_db.hpp"
#include "game/data/class_advancement.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/data/stat_defs.hpp"
#include "game/data/talent_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/systems/quest_log.hpp"

namespace lomavia {

namespace {
// Size and duration of the ring shown when a class change is announced.
constexpr float CLASS_RING_RADIUS = 28.0f;
constexpr double CLASS_RING_TIME = 0.5;
}  // namespace

Player::Player()
    : CharacterBody("Player"),
      inventory(std::make_shared<Inventory>()),
      quests(std::make_shared<QuestLog>()),
      companions(std::make_shared<CompanionState>()),
      daily(std::make_shared<DailyState>()),
      ledger_(std::make_unique<PlayerLedger>(*this)),
      defence_(std::make_unique<HeroDefence>(*this)),
      attacks_(std::make_unique<HeroAttacks>(*this)),
      skills_(std::make_unique<HeroSkills>(*this)),
      progression_(std::make_unique<HeroProgression>(*this)),
      soul_(std::make_unique<HeroSoul>(*this)),
      upkeep_(std::make_unique<HeroUpkeep>(*this)) {
    set_collision_layer(2);
    set_collision_mask(1);
    set_shape(engine::CollisionShape::circle(4.0f, {0.0f, -2.0f}));
    // The state objects report their changes; the stats follow them.
    inventory->changed.connect(this, [this] { recalc_stats(false); });
    // Companions touch two things: their bonus feeds the stats, and the active pet may have
    // changed, so the follower is checked as well.
    companions->changed.connect(this, [this] {
        recalc_stats(false);
        refresh_pet();
    });
    // The base stats come first because the pools below are filled from the maxima. Gear and the
    // other bonuses are not counted until recalc_stats runs.
    stats = HeroClasses::base_stats(class_id, level);
    hp = max_hp();
    mp = max_mp();
    stamina = max_stamina();
    // The hero owns the motor as a child node; motor_ only refers to it.
    motor_ = engine::NodeRef<engine::Node>(add_child(std::make_unique<HeroMotor>()));
    wire_motor();
    // item_fx_ does not exist until the first recalc_stats, so both callbacks look for it when
    // they are called, not when they are set.
    defence_->on_hurt = [this](double damage, engine::Vector2 from) {
        if (item_fx_) item_fx_->on_hurt(damage, from);
    };
    // Without item effects the answer is false, meaning no rescue took place.
    defence_->try_phoenix = [this] { return item_fx_ && item_fx_->try_phoenix(); };
}

// What the frame's actions and clocks call on the rest of the hero.
void Player::wire_motor() {
    HeroMotor* m = motor();
    if (!m) return;
    m->hooks.drink = [this](bool mana) { mana ? drink_mana_potion() : drink_potion(); };
    m->hooks.basic_attack = [this] { basic_attack(); };
    m->hooks.cast = [this](int slot) { use_skill(slot); };
    m->hooks.ultimate = [this] { use_ultimate(); };
    m->hooks.soul_skill = [this] { use_soul_skill(); };
    m->hooks.toggle_mount = [this] { toggle_mount(); };
    // Both kinds of dash report here; the skill name decides whether the soul or the ordinary
    // skills deal with the enemies struck.
    m->hooks.dash_strike = [this](std::string_view skill, const std::vector<engine::Node*>& struck) {
        return skill == HeroSoul::DASH_SKILL ? soul_->dash_strike(struck) : skills_->dash_strike(struck);
    };
    // Defence has work on both clocks: some with each drawn frame, some in the fixed steps below.
    // Attacks are stepped only here, and the skills, soul and progression only there.
    m->hooks.frame_tick = [this](double delta) {
        defence_->frame_step(delta);
        attacks_->frame_step(delta);
    };
    m->hooks.fixed_tick = [this](double step) {
        if (item_fx_) item_fx_->tick(step);
        defence_->fixed_step(step);
        skills_->fixed_step(step);
        soul_->fixed_step(step);
        progression_->fixed_step(step);
    };
    // A node that is not an Npc is ignored, since the dynamic cast then gives null.
    m->hooks.talk = [](engine::Node* node) {
        if (auto* npc = dynamic_cast<Npc*>(node)) npc->interact();
    };
    m->hooks.fishing = [this] { return Fishing::line_out(*this); };
    m->hooks.try_fishing = [this](engine::Vector2 at) { return Fishing::start_near(*this, at); };
}

// Defined here rather than in the header because the unique_ptr members need the helpers' full
// types to delete them, and those headers are included above.
Player::~Player() = default;

ItemHitEffects* Player::item_effects() {
    return item_fx_.get();
}

HeroMotor* Player::motor() const {
    // The cast is unchecked and relies on motor_ holding nothing but a HeroMotor. An empty
    // reference gives null, so callers test the result.
    return static_cast<HeroMotor*>(motor_.get());
}

Pet* Player::pet() const {
    return static_cast<Pet*>(pet_.get());
}

// Brings the follower in line with the active pet id. It runs on every companion change, so it
// must be cheap and harmless to repeat: a pet that already matches is left alone.
void Player::refresh_pet() {
    const std::string& wanted = companions->active_pet;
    Pet* current = pet();
    if (current && current->pet_id == wanted) return;
    if (current) {
        // Outside a tree nothing would ever free a queued node.
        if (get_tree())
            current->queue_free();
        else
            remove_child(current);
        // Cleared at once because a queued node lives on for a while, and pet() would still return
        // the old follower.
        pet_ = {};
    }
    // An empty id means no pet is active, so removing the old one was all there was to do.
    if (wanted.empty()) return;
    auto follower = std::make_unique<Pet>();
    follower->pet_id = wanted;
    // The pet gets a reference back to the hero, set before it joins the tree so that it is there
    // from the start.
    follower->owner_player = engine::NodeRef<Player>(this);
    pet_ = engine::NodeRef<engine::Node>(add_child(std::move(follower)));
}

void Player::_enter_tree() {
    CharacterBody::_enter_tree();  // registers the body with the map's physics space
    if (is_ready()) return;        // moved into another map: the hero is already set up
    add_to_group("player");
    // Reached only while the hero is not ready, so moving between maps does not connect the kill
    // counter again.
    game().enemy_killed.connect(this,
                                [this](const std::string& type) { progression_->on_enemy_killed(type); });
    add_to_group("nameplate");
    // Applies the current class to itself, which is how a fresh hero gets its full stats and
    // filled pools.
    set_class(class_id);
}

// ---- schools -----------------------------------------------------------------

std::string Player::mage_school() const {
    // Looks the entry up without creating one: a hero who never chose a school counts as fire, and
    // the map stays untouched.
    auto it = class_schools.find("mage");
    return it == class_schools.end() ? std::string("fire") : it->second;
}

void Player::set_mage_school(std::string_view school) {
    class_schools["mage"] = std::string(school);
}

bool Player::school_unlocked(std::string_view school) const {
    // Default schools are open without any entry in the progress.
    return SkillDB::is_default_school(school) || progress.has_school(school);
}

// ---- nameplate -----------------------------------------------------------------

std::string Player::display_title() const {
    return std::string(AchievementDB::display_title(progress.title_id, progress.achievements, is_peerless()));
}

std::string Player::plate_text() const {
    const std::string title = display_title();
    // An empty title is returned bare, so the nameplate never shows an empty pair of brackets.
    return title.empty() ? title : "《" + title + "》";
}

// ---- stats ---------------------------------------------------------------

BonusDict Player::food_bonus() const {
    if (!food) return {};
    const DishRecord* dish = FishingDB::dish(food->id);
    return dish ? dish->bonus : BonusDict{};
}

void Player::recalc_stats(bool full_heal) {
    // Every source is gathered afresh, so nothing adds up from one recalculation to the next.
    // Attributes and talents go in as pointers to the hero's own data, which outlives the call. A
    // new kind of bonus has to be added here to count.
    StatSources src{.class_id = class_id,
                    .level = level,
                    .advancement = advancement,
                    .peerless = is_peerless(),
                    .gear = inventory->bonus(class_id),
                    .companions = companions->bonus(),
                    .food = food_bonus(),
                    .bestiary_mastered = bestiary_mastered(),
                    .achievements = AchievementDB::unlocked_bonus(progress.achievements),
                    .attributes = &attributes,
                    .soul_buff = soul_buff,
                    .talents = &talents};
    stats = StatAssembly::build(src);
    if (full_heal) {
        hp = max_hp();
        mp = max_mp();
        stamina = max_stamina();
    }
    // Pools are only cut down, never raised: with health 120 a maximum falling to 100 leaves 100,
    // while health 50 stays 50 when the maximum rises to 150.
    hp = std::min(hp, max_hp());
    mp = std::min(mp, max_mp());
    stamina = std::min(stamina, max_stamina());
    // Rebuilt at every recalculation so that a change of gear counts at once.
    if (!item_fx_) item_fx_ = std::make_unique<ItemEffects>(*this);
    item_fx_->rebuild();
    // Worn gear can alter how the hero looks, so the look is refreshed with the stats.
    if (HeroMotor* m = motor()) m->apply_look();
}

void Player::take_off_unusable_gear() {
    if (const ItemRecord* weapon = inventory->worn(ItemSlot::weapon);
        weapon && weapon->kind != ItemDB::weapon_kind(class_id))
        inventory->unequip(ItemSlot::weapon);  // a full bag keeps it on, giving nothing
    // Tested apart from the weapon, so one class change can take off both.
    if (inventory->worn(ItemSlot::off_hand) && !ItemDB::may_hold_shield(class_id))
        inventory->unequip(ItemSlot::off_hand);
}

void Player::set_class(std::string_view id, bool announce) {
    // The id may be a view of class_id itself, as it is when called from _enter_tree. The new
    // string is built before the old one is replaced, which makes that work, but id must not be
    // read after this line. An unknown id becomes the fallback class.
    class_id = HeroClasses::has_class(id) ? std::string(id) : std::string(HeroClasses::FALLBACK_ID);
    class_data = &HeroClasses::get_data(class_id);
    cooldowns.fill({});
    // Must follow the change of class_id, which decides what may be worn, and come before the
    // recalculation, which counts what is still on.
    take_off_unusable_gear();
    // A change of class refills health, mana and stamina.
    recalc_stats(true);
    if (HeroMotor* m = motor()) m->apply_look_colors();
    if (!announce) return;
    game().message(engine::format("Đổi class: %s", {class_data->name}));
    const Rgba& c = class_data->color;
    FX::spawn(get_global_position(), "ring", CLASS_RING_RADIUS, engine::Color(c.r, c.g, c.b, c.a),
              CLASS_RING_TIME);
}

int Player::bestiary_mastered() const {
    return StatAssembly::bestiary_mastered(progress.stats.by_type);
}

int64_t Player::combat_power() const {
    return StatAssembly::combat_power(stats);
}

int Player::level_cap() const {
    return ClassAdvancement::level_cap(advancement);
}

// ---- gains ---------------------------------------------------------------

// Spending the last of a gem removes it, so the bag never lists an empty id.
void Player::add_gem(std::string_view gem_id, int64_t n) {
    // A negative n spends gems. Asking for more than there are removes the entry without reporting
    // the shortfall: with 3 held, -5 leaves none. Check the count before spending.
    if (n == 0 || gem_id.empty()) return;
    auto it = materials.gems.find(gem_id);
    if (it == materials.gems.end()) {
        // Spending a gem that is not held does nothing; without this test a negative count would
        // be stored.
        if (n > 0) materials.gems.emplace(std::string(gem_id), n);
        return;
    }
    it->second += n;
    if (it->second <= 0) materials.gems.erase(it);
}

// From here on progression_ does the work; these methods let other code deal with the hero alone.
void Player::gain_exp(int64_t amount) {
    progression_->gain_exp(amount);
}
void Player::add_gold(int64_t amount) {
    progression_->add_gold(amount);
}
std::string Player::title() const {
    return progression_->title();
}
std::string Player::advance_blocker() const {
    return progression_->advance_blocker();
}
bool Player::advance() {
    return progression_->advance();
}
void Player::record_clear(const RunRecord& run) {
    progression_->record_clear(run);
}
std::vector<std::string> Player::check_hidden_unlocks() {
    return progression_->check_hidden_unlocks();
}
void Player::check_achievements() {
    progression_->check_achievements();
}
void Player::add_season_xp(std::string_view source) {
    progression_->add_season_xp(source);
}
void Player::next_season_if_done() {
    progression_->next_season_if_done();
}

void Player::roll_talent(bool announce) {
    HeroTraits::roll_talent(*this, announce);
}

void Player::regenerate(double seconds, double fraction) {
    hp = std::min(max_hp(), hp + max_hp() * fraction * seconds);
    mp = std::min(max_mp(), mp + max_mp() * fraction * seconds);
    stamina = std::min(max_stamina(), stamina + max_stamina() * fraction * seconds);
}

// ---- combat ----------------------------------------------------------------

void Player::receive_attack(const HitResult& result, engine::Vector2 from) {
    defence_->receive_attack(result, from);
}
void Player::on_damage_dealt(int damage) {
    attacks_->on_damage_dealt(damage);
}
void Player::add_item_shield(double amount) {
    defence_->add_item_shield(amount);
}
void Player::heal(double amount, bool from_skill) {
    defence_->heal(amount, from_skill);
}
void Player::drink_potion() {
    defence_->drink_potion();
}
void Player::drink_mana_potion() {
    defence_->drink_mana_potion();
}
void Player::revive(bool here) {
    defence_->revive(here);
}
int64_t Player::revive_here_cost() const {
    return defence_->revive_here_cost();
}
// The motor's hooks call this and the skill methods below, so a key press takes the same path as a
// direct call.
void Player::basic_attack() {
    attacks_->basic_attack();
}
void Player::use_skill(int slot) {
    skills_->use_skill(slot);
}
void Player::use_ultimate() {
    skills_->use_ultimate();
}
void Player::use_soul_skill() {
    soul_->use();
}

// ---- mount, food and the hired ally ---------------------------------------------

void Player::toggle_mount() {
    upkeep_->toggle_mount();
}
void Player::dismount() {
    upkeep_->dismount();
}
void Player::eat(std::string_view dish_id) {
    upkeep_->eat(dish_id);
}
// The parameter hides the member of the same name: this is the class of the ally, not of the hero.
std::string Player::hire_ally(std::string_view class_id) {
    return upkeep_->hire_ally(class_id);
}
Ally* Player::ally() const {
    return upkeep_->ally();
}

// The limits are stored on the hero as well as handed to the motor, so they are kept even when
// there is no motor to take them.
void Player::set_camera_limits(float left, float top, float right, float bottom) {
    camera_limits = std::array<float, 4>{left, top, right, bottom};
    if (HeroMotor* m = motor()) m->set_camera_limits(left, top, right, bottom);
}

// An empty optional is stored and passed on like a colour, which is how a tint set earlier is
// withdrawn.
void Player::set_ambient(std::optional<engine::Color> color) {
    ambient = color;
    if (HeroMotor* m = motor()) m->set_ambient(color);
}

}  // namespace lomavia
