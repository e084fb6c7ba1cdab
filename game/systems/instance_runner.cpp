/*
 * Drives a challenge run as a small state machine: a frame counts down to the next wave, fights
 * the current one, or waits out a failure before the trip home. The enemies a wave depends on sit
 * in listed_; spawning fills it through track, deaths empty it, and an empty list is what ends the
 * wave. The wave index moves on at that moment, so current_wave is valid only while it is below
 * total_waves. The run record must be filled before the node enters the tree, because the clock is
 * read from it there.
 */
#include "game/systems/instance_runner.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/art/rgba_color.hpp"
#include "game/combat/fx.hpp"
#include "game/core/game.hpp"
#include "game/data/abyss_db.hpp"
#include "game/data/item_db.hpp"
#include "game/world/world_map.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color WAVE_DONE_COLOR{0.6f, 1.0f, 0.6f};
constexpr Color WAVE_COLOR{1.0f, 0.9f, 0.6f};
constexpr Color BOSS_COLOR{1.0f, 0.45f, 0.35f};
constexpr Color SPAWN_RING{1.0f, 0.4f, 0.4f};
constexpr Color ELITE_TINT{1.3f, 1.0f, 0.6f};
constexpr std::string_view FALLBACK_TYPE = "slime";

bool has_off_hand(std::string_view class_id) {
    return class_id == "warrior" || class_id == "tank";
}

}  // namespace

// Compares before clearing, so that a runner that has already been replaced does not wipe its
// successor's entry.
InstanceRunner::~InstanceRunner() {
    Game* g = Game::current();
    if (g && g->instance.get() == this) g->instance = nullptr;
}

// ---- life in the tree ----------------------------------------------------

void InstanceRunner::_enter_tree() {
    Node::_enter_tree();
    time_left = run.time;
    game().instance = this;
    game().message(engine::format("Bắt đầu: %s. Tiêu diệt toàn bộ quái trong %d giây!",
                                  {run.name, static_cast<int64_t>(run.time)}));
    state = "starting";
    wave = 0;
    delay_ = WAVE_DELAY;
}

void InstanceRunner::_exit_tree() {
    if (game().instance.get() == this) game().instance = nullptr;
    Node::_exit_tree();
}

// A state not named here, such as "cleared", does nothing per frame. The clock is counted down
// only in fight, so the pauses before waves cost no time.
void InstanceRunner::_process(double delta) {
    if (state == "starting" || state == "between") {
        delay_ -= delta;
        if (delay_ <= 0.0) spawn_wave();
    } else if (state == "fighting") {
        fight(delta);
    } else if (state == "failed") {
        wait_for_home(delta);
    }
}

// The order matters: live_mods must see the dead before collect_dead takes them off the list, or a
// volatile enemy would not explode. on_deaths may add split children, so the empty check comes
// after it and the wave goes on for them.
void InstanceRunner::fight(double delta) {
    time_left -= delta;
    live_mods(delta);
    const std::vector<Tracked> dead = collect_dead();
    if (!dead.empty()) on_deaths(dead);
    abyss_tick(delta);
    // Tested before the clock and the hero, so a wave whose last enemy falls in the frame the time
    // runs out still counts as done. A wave that placed no enemy ends here on its first frame.
    if (listed_.empty()) {
        wave_done();
        return;
    }
    Player* h = hero();
    if (time_left <= 0.0) {
        fail("Hết thời gian!");
    } else if (!h || !h->is_alive()) {
        fail("Bạn đã gục ngã.");
    }
}

void InstanceRunner::wave_done() {
    // Enemies still waiting to return do not hold the wave open; left in place they would turn up
    // in the next one.
    returns_.clear();
    // From here on wave is the index of the next wave and also the number of waves finished: after
    // the first one it is 1, and the text below says 1.
    ++wave;
    if (wave >= total_waves()) {
        victory();
        return;
    }
    state = "between";
    delay_ = WAVE_DELAY;
    big_text(40.0f, engine::format("Đợt %d hoàn thành!", {wave}), WAVE_DONE_COLOR);
}

// ---- helpers ---------------------------------------------------------------

bool InstanceRunner::has_mod(std::string_view id) const {
    return std::find(run.mods.begin(), run.mods.end(), id) != run.mods.end();
}

Player* InstanceRunner::hero() const {
    return game().player.get();
}

void InstanceRunner::big_text(float above, const std::string& text, Color color) const {
    const Player* h = hero();
    if (!h) return;
    game().popup(h->get_global_position() - Vector2(0.0f, above), text, color, true);
}

// listed_ keeps a killed enemy until the next collect_dead, so the living are filtered here.
std::vector<Enemy*> InstanceRunner::enemies() const {
    std::vector<Enemy*> out;
    for (const Tracked& t : listed_)
        if (Enemy* e = t.enemy.get(); e && e->is_alive()) out.push_back(e);
    return out;
}

// A pillar whose node is gone and one that is dead but still present both count as fallen.
int InstanceRunner::pillars_left() const {
    return static_cast<int>(
        std::count_if(pillars_.begin(), pillars_.end(),
                      [](const engine::NodeRef<Enemy>& p) { return p.get() && p.get()->is_alive(); }));
}

// Half the size rounds down, so a map 41 cells wide has its centre at column 20. Without a map the
// result is the default vector.
Vector2 InstanceRunner::open_spot(int radius) const {
    if (!map) return {};
    const MapCell centre{map->size.x / 2, map->size.y / 2};
    return WorldMap::cell_center(map->random_open_cell(centre, radius));
}

// ---- spawning ---------------------------------------------------------------

Enemy* InstanceRunner::add_enemy(const std::string& type, Vector2 at, int level, double mult) {
    if (!map || !map->actors) return nullptr;
    auto made = Enemy::create(type, at, level, mult);
    made->respawns = false;
    made->always_aggro = true;
    return map->actors->add_child(std::move(made));
}

// The reference points into listed_ and holds only until the next track call, which may move the
// vector's storage, so callers set their marks on it at once.
InstanceRunner::Tracked& InstanceRunner::track(Enemy* e, bool with_mods) {
    listed_.push_back(Tracked{.enemy = e});
    if (with_mods) apply_spawn_mods(listed_.back());
    return listed_.back();
}

// Meant to run once per enemy, since the factors multiply what is already there. Split children
// and returning enemies are made anew and pass through here as well.
void InstanceRunner::apply_spawn_mods(Tracked& t) {
    Enemy* e = t.enemy.get();
    if (!e) return;
    if (has_mod("fast")) e->data.speed *= 1.4;
    if (has_mod("fury")) e->stats[Stat::atk] *= 1.3;
    if (has_mod("armored")) {
        // All three values move together: a max_hp of 200 becomes 300 in the field, in the stat
        // and in the current health, so the enemy starts full.
        e->max_hp *= 1.5;
        e->stats[Stat::max_hp] = e->max_hp;
        e->hp = e->max_hp;
    }
    if (has_mod("volatile")) t.volatile_mark = true;
}

void InstanceRunner::spawn_wave() {
    // Keeps current_wave from indexing past the end; a run without waves goes straight to victory.
    if (wave >= total_waves()) {
        victory();
        return;
    }
    const WaveRecord& w = current_wave();
    for (int i = 0; i < w.count; ++i) {
        const std::string type =
            w.pool.empty() ? std::string(FALLBACK_TYPE) : engine::global_rng().pick(w.pool);
        Enemy* e = add_enemy(type, open_spot(SPAWN_RADIUS), w.level, run.mult);
        if (!e) continue;
        track(e, true);
        if (run.duelist) dress_duelist(*e);
        FX::spawn(e->get_global_position(), "ring", 14.0f, SPAWN_RING, 0.5);
    }
    // The elite comes on top of w.count and has to be listed before wave_setup, which numbers
    // whatever listed_ holds.
    if (has_mod("elite") && !w.boss) spawn_elite(w);
    state = "fighting";
    wave_setup();
    if (w.boss) {
        big_text(44.0f, "BOSS XUẤT HIỆN!", BOSS_COLOR);
        game().shake(6.0);
    } else {
        big_text(44.0f, engine::format("Đợt %d/%d", {wave + 1, total_waves()}), WAVE_COLOR);
    }
}

void InstanceRunner::spawn_elite(const WaveRecord& w) {
    const std::string type = w.pool.empty() ? std::string(FALLBACK_TYPE) : engine::global_rng().pick(w.pool);
    // With a run multiplier of 1.5 and a wave level of 10, the elite is made with 4.5 and level
    // 13.
    Enemy* e = add_enemy(type, open_spot(SPAWN_RADIUS), w.level + 3, 3.0 * run.mult);
    if (!e) return;
    e->display_name = std::string(Enemy::ELITE_PREFIX) + e->display_name;
    if (ChibiVisual* f = e->figure()) f->tint = ELITE_TINT;
    track(e, true);
}

// A duelist wears the colour of its gear's rarity and its class's hat.
void InstanceRunner::dress_duelist(Enemy& e) const {
    // Needs run.duelist to hold a record, which spawn_wave tests before calling.
    const DuelistRecord& d = *run.duelist;
    e.display_name = engine::format("%s — hạng %d", {d.name, d.rank});
    ChibiVisual* f = e.figure();
    if (!f) return;
    // Keeps the index inside the table: a rarity of -1 is read as 0, one above MAX_RARITY as
    // MAX_RARITY.
    const int rarity = std::clamp(d.rarity, 0, ItemDB::MAX_RARITY);
    const Color gear = to_color(ItemDB::RARITIES[static_cast<size_t>(rarity)].color);
    for (std::string_view slot : {"head", "chest", "shoulders", "gloves", "boots", "weapon"})
        f->gear[std::string(slot)] = gear;
    if (has_off_hand(d.class_id)) f->gear["off_hand"] = gear;
    f->hat = std::string(HeroMotor::class_hat(d.class_id));
}

// ---- failure ----------------------------------------------------------------

void InstanceRunner::fail(const std::string& reason) {
    state = "failed";
    game().sfx("gameover");
    game().message(engine::format("%s %s thất bại. Trở về làng...", {reason, run.name}));
    for (Tracked& t : listed_)
        if (Enemy* e = t.enemy.get()) e->queue_free();
    listed_.clear();
    returns_.clear();
    home_wait_ = FAIL_WAIT;
}

// Counted in the runner's own frames, after the hero's (the hero stands
// earlier in the map), and started the frame after the hero's revival
// countdown: a hero who fell in the run is on its feet when this ends.
void InstanceRunner::wait_for_home(double delta) {
    if (!home_wait_) return;
    *home_wait_ -= delta;
    if (*home_wait_ > 0.0) return;
    // Emptied before the move, so later frames return at the top and the map change is requested
    // at most once.
    home_wait_.reset();
    Player* h = hero();
    if (is_inside_tree() && h && h->is_alive()) game().change_map(std::string(HOME_MAP));
}

// ---- texts -------------------------------------------------------------------

std::string InstanceRunner::mechanics_text() const {
    std::string out;
    for (const std::string& id : run.mods) {
        const ModRecord* m = AbyssDB::mechanic(id);
        // Modifiers that AbyssDB does not list as mechanics are skipped. The separator depends on
        // what has been written so far, so a skipped one leaves no stray comma.
        if (!m) continue;
        if (!out.empty()) out += ", ";
        out += m->name;
    }
    return out;
}

std::string InstanceRunner::status_text() const {
    if (state == "cleared") return run.name + "\n✔ CHIẾN THẮNG — vào cổng để về làng";
    if (state == "failed") return run.name + "\n✘ Thất bại";
    // Rounded down and held at 0: 125.7 seconds shows as 02:05, and a clock slightly below 0 as
    // 00:00.
    const auto secs = static_cast<int64_t>(std::max(0.0, std::floor(time_left)));
    const int64_t left = state == "fighting" ? static_cast<int64_t>(enemies().size()) : 0;
    std::string out =
        run.name + "\n" +
        engine::format("Đợt %d/%d   Quái còn: %d   ⏱ %02d:%02d",
                       {std::min(wave + 1, total_waves()), total_waves(), left, secs / 60, secs % 60});
    if (!abyss_like()) return out;
    if (const std::string mechanics = mechanics_text(); !mechanics.empty()) out += "\n" + mechanics;
    if (const int pillars = pillars_left(); pillars > 0)
        out += engine::format("\nTrụ Phong Ấn còn: %d", {pillars});
    // Split children and returned enemies carry order 0, so once only those are left the hint
    // about the next number disappears.
    const bool numbered = std::any_of(listed_.begin(), listed_.end(), [](const Tracked& t) {
        return t.order > 0 && t.enemy.get() && t.enemy.get()->is_alive();
    });
    if (has_mod("order") && numbered) out += engine::format("\nHạ số %d tiếp theo", {next_order_});
    return out;
}

int InstanceRunner::tome_drops(const RunRecord& r) {
    engine::Rng& rng = engine::global_rng();
    // The conditional binds more loosely than ||, so both tests together decide between 1 and 0.
    // An id_number of 20 gives one for certain without drawing a random number; 21 gives one with
    // a 12 percent chance.
    if (r.kind == "abyss") return r.id_number % 10 == 0 || rng.randf() < 0.12 ? 1 : 0;
    if (r.kind == "peerless") return 2;
    if (r.kind == "rift") return r.id_number >= 15 && rng.randf() < 0.06 ? 1 : 0;
    if (r.kind == "stage") return r.id_text == "hell" && rng.randf() < 0.05 ? 1 : 0;
    return 0;
}

}  // namespace lomavia
