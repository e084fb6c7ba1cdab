// The run's modifiers while a wave fights: what happens to living enemies,
// what their deaths set off, and the abyss mechanics of each wave.
#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/player.hpp"
#include "game/combat/fx.hpp"
#include "game/combat/hazard_zone.hpp"
#include "game/core/game.hpp"
#include "game/systems/instance_runner.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color WRONG_ORDER_COLOR{1.0f, 0.35f, 0.35f};
constexpr Color SEAL_TEXT_COLOR{0.6f, 0.75f, 1.0f};
constexpr Color SEALED_TINT{0.6f, 0.7f, 1.4f};
constexpr Color PILLAR_TINT{0.5f, 0.7f, 1.5f};
constexpr Color UNSEAL_COLOR{1.0f, 0.85f, 0.4f};
constexpr Color RETURN_RING{0.7f, 0.4f, 1.0f};
constexpr std::string_view PILLAR_TYPE = "skull";
constexpr std::string_view PILLAR_NAME = "Trụ Phong Ấn";
constexpr std::string_view RETURN_PREFIX = "[Hồi Sinh] ";

}  // namespace

// ---- every fighting frame -------------------------------------------------

void InstanceRunner::live_mods(double delta) {
    const bool regen = has_mod("regen");
    for (Tracked& t : listed_) {
        Enemy* e = t.enemy.get();
        if (!e) continue;
        // Two percent of full health per second whatever the frame length: with a max_hp of 500
        // that is 10 a second. The alive test keeps a corpse from being healed above zero.
        if (regen && e->is_alive()) e->hp = std::min(e->max_hp, e->hp + 0.02 * e->max_hp * delta);
        if (t.volatile_mark && !e->is_alive() && !t.exploded) {
            t.exploded = true;
            explode(*e);
        }
    }
}

// A dead enemy still exists for a second, so its stats feed the blast.
void InstanceRunner::explode(Enemy& e) {
    HazardZone::drop(&e, e.get_global_position(), 26.0f, 0.7, 1.4);
}

// Keeps the list order in both halves. An entry whose node is already gone lands in neither, so it
// sets off no death effects. Afterwards listed_ holds only survivors, and on_deaths can append to
// it while walking the separate list of the dead.
std::vector<InstanceRunner::Tracked> InstanceRunner::collect_dead() {
    std::vector<Tracked> dead;
    std::vector<Tracked> living;
    for (Tracked& t : listed_) {
        Enemy* e = t.enemy.get();
        if (!e) continue;
        (e->is_alive() ? living : dead).push_back(t);
    }
    listed_ = std::move(living);
    return dead;
}

void InstanceRunner::on_deaths(const std::vector<Tracked>& dead) {
    for (const Tracked& t : dead) {
        Enemy* e = t.enemy.get();
        if (!e) continue;
        // Comes before split, so a wrong kill does not strengthen the children it is about to
        // leave. Deaths of one frame arrive in ascending number, so felling 1 and 2 together
        // counts as the right order.
        if (has_mod("order") && t.order > 0) check_order(t);
        const bool common = !e->is_boss && !t.pillar;
        if (has_mod("split") && common && !t.split_child) split(t);
        if (has_mod("revive") && common && t.lives > 0) queue_return(t);
    }
    unseal_if_pillars_fell();
}

// Killing out of turn resets the count past the wrong number and strengthens the rest.
void InstanceRunner::check_order(const Tracked& t) {
    if (t.order == next_order_) {
        ++next_order_;
        return;
    }
    // With 2 expected, killing 4 moves the count to 5. Killing 2 after that is wrong again and
    // moves it to 3, which then is the right next kill.
    next_order_ = t.order + 1;
    big_text(50.0f, "SAI THỨ TỰ!", WRONG_ORDER_COLOR);
    for (Tracked& other : listed_) {
        Enemy* e = other.enemy.get();
        if (!e) continue;
        e->hp = std::min(e->max_hp, e->hp + 0.5 * e->max_hp);
        // The factor compounds: an enemy that lives through two mistakes has 1.3225 times its
        // attack.
        e->stats[Stat::atk] *= 1.15;
    }
}

// The entry passed in belongs to the caller's list of the dead, so growing listed_ here does not
// move it.
void InstanceRunner::split(const Tracked& t) {
    const Enemy& parent = *t.enemy.get();
    const std::string type = parent.type_id;
    const Vector2 at = parent.get_global_position();
    const int level = parent.level;
    const double mult = parent.power_mult;
    engine::Rng& rng = engine::global_rng();
    for (int i = 0; i < 2; ++i) {
        const Vector2 offset(static_cast<float>(rng.randf_range(-10.0, 10.0)),
                             static_cast<float>(rng.randf_range(-8.0, 8.0)));
        Enemy* child = add_enemy(type, at + offset, level, mult);
        if (!child) continue;
        Tracked& mark = track(child, true);
        // Works on the health left by the spawn modifiers: 100 becomes 150 under "armored" and
        // then 52.5. The stat and the current health must follow, or the child would start with
        // more than its maximum.
        child->max_hp *= 0.35;
        child->stats[Stat::max_hp] = child->max_hp;
        child->hp = child->max_hp;
        mark.split_child = true;
    }
}

// Stores values rather than the enemy, whose node will be gone when the timer ends. A first spawn
// has 3 lives and each return one less, so it can come back three times.
void InstanceRunner::queue_return(const Tracked& t) {
    const Enemy& e = *t.enemy.get();
    returns_.push_back(Return{.type = e.type_id,
                              .at = e.get_global_position(),
                              .level = e.level,
                              .mult = e.power_mult,
                              .lives = t.lives - 1});
}

// The empty test makes this fire once per sealing: the pillar list is cleared when none is left
// standing, and later deaths stop here.
void InstanceRunner::unseal_if_pillars_fell() {
    if (pillars_.empty() || pillars_left() > 0) return;
    pillars_.clear();
    for (const engine::NodeRef<Enemy>& ref : sealed_) {
        Enemy* boss = ref.get();
        if (!boss) continue;
        boss->sealed = false;
        if (ChibiVisual* f = boss->figure()) f->tint = Color::white();
    }
    sealed_.clear();
    big_text(58.0f, "PHONG ẤN ĐÃ PHÁ!", UNSEAL_COLOR);
    game().shake(5.0);
}

// ---- after each wave spawn ----------------------------------------------------

void InstanceRunner::wave_setup() {
    // Needs the whole wave in listed_ already. Numbering is for ordinary waves and sealing for
    // boss waves, so the two do not meet in one wave.
    next_order_ = 1;
    const bool boss = current_wave().boss;
    if (has_mod("order") && !boss) number_enemies();
    if (has_mod("seal") && boss) seal_bosses();
}

void InstanceRunner::number_enemies() {
    int n = 0;
    for (Tracked& t : listed_) {
        Enemy* e = t.enemy.get();
        if (!e) continue;
        // Counts only entries that still have a node, so the numbers run from 1 to n without a
        // gap; next_order_ advances by one and would stall on a missing number.
        t.order = ++n;
        e->display_name = engine::format("%d · %s", {n, e->display_name});
    }
    game().message(engine::format("Thứ Tự Thiên Mệnh: hạ quái theo số 1 → %d!", {n}));
}

void InstanceRunner::seal_bosses() {
    // Finished before any pillar is added, because track grows listed_ and would invalidate this
    // loop.
    for (const Tracked& t : listed_) {
        Enemy* e = t.enemy.get();
        if (!e || !e->is_boss) continue;
        e->sealed = true;
        if (ChibiVisual* f = e->figure()) f->tint = SEALED_TINT;
        sealed_.push_back(e);
    }
    const WaveRecord& w = current_wave();
    for (int i = 0; i < PILLARS; ++i) {
        Enemy* p = add_enemy(std::string(PILLAR_TYPE), open_spot(PILLAR_RADIUS), w.level, 0.4 * run.mult);
        if (!p) continue;
        p->display_name = std::string(PILLAR_NAME);
        p->data.speed = 0.0;
        p->stats[Stat::atk] *= 0.2;
        if (ChibiVisual* f = p->figure()) f->tint = PILLAR_TINT;
        // Being listed, a standing pillar keeps the wave from ending. It gets no spawn modifiers,
        // and the mark exempts it from splitting and returning.
        track(p, false).pillar = true;
        pillars_.push_back(p);
    }
    big_text(58.0f, "PHONG ẤN — phá 3 Trụ Phong Ấn!", SEAL_TEXT_COLOR);
}

// ---- the abyss tick --------------------------------------------------------------

void InstanceRunner::abyss_tick(double delta) {
    if (listed_.empty()) return;  // nothing of these runs while the whole wave is down
    tick_returns(delta);
    tick_hazard(delta);
    tick_curse(delta);
}

void InstanceRunner::tick_returns(double delta) {
    std::vector<Return> due;
    for (Return& r : returns_) r.timer -= delta;
    const auto spent = [](const Return& r) { return r.timer <= 0.0; };
    // Due entries are copied out before the erase, which uses the same test, so none is lost or
    // spawned twice. One that cannot be placed is not retried.
    std::copy_if(returns_.begin(), returns_.end(), std::back_inserter(due), spent);
    std::erase_if(returns_, spent);
    for (const Return& r : due) {
        Enemy* e = add_enemy(r.type, r.at, r.level, r.mult);
        if (!e) continue;
        // track starts an enemy with the full LIVES, so the remaining count has to overwrite it or
        // the enemy would keep returning without end.
        track(e, true).lives = r.lives;
        e->display_name = std::string(RETURN_PREFIX) + e->display_name;
        FX::spawn(r.at, "ring", 16.0f, RETURN_RING, 0.5);
    }
}

void InstanceRunner::tick_hazard(double delta) {
    if (!has_mod("hazard")) return;
    hazard_timer_ -= delta;
    if (hazard_timer_ > 0.0) return;
    // Restarts from the full interval and drops any overshoot, so two zones are never closer than
    // HAZARD_EVERY seconds of fighting.
    hazard_timer_ = HAZARD_EVERY;
    Player* h = hero();
    // front() needs a filled list, which abyss_tick has checked before calling.
    Enemy* first = listed_.front().enemy.get();
    if (h && first) HazardZone::drop(first, h->get_global_position(), 30.0f, 1.0, 1.6);
}

void InstanceRunner::tick_curse(double delta) {
    Player* h = hero();
    if (!has_mod("curse") || !h || !h->is_alive()) return;
    const double floor_hp = 0.1 * h->max_hp();
    // Without this return the max below would lift a hero who is under the floor: at 50 of 1000
    // health it would jump to 100.
    if (h->hp <= floor_hp) return;
    // Takes 0.6 percent of full health per second, 6 for a hero with 1000, and stops at a tenth,
    // so the curse alone cannot kill.
    h->hp = std::max(floor_hp, h->hp - 0.006 * h->max_hp() * delta);
}

}  // namespace lomavia
