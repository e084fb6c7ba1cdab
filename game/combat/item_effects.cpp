/*
 * Turns the special lines and rarity signatures of the hero's equipment into damage bonuses, extra
 * strikes, heals and shields. rebuild sums the gear into totals per special and piece counts per
 * rarity; the other methods read only those sums, so it must run again after the equipment
 * changes. tick lowers the cooldowns and, in combat, fires the signatures that wait for no event,
 * while hits, wounds, revival and kills come in through their own calls. Strikes go out through
 * follow_up, whose proc mark keeps on_hit from answering them with further effects.
 */
#include "game/combat/item_effects.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/node_ref.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/scene_tree_timer.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/hero_soul.hpp"
#include "game/actors/player.hpp"
#include "game/combat/chan_long.hpp"
#include "game/combat/combat.hpp"
#include "game/combat/hittable.hpp"
#include "game/combat/item_sig_fx.hpp"
#include "game/combat/pixel_vfx.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"
#include "game/systems/inventory.hpp"

namespace lomavia {

namespace {

using engine::Vector2;

// A share of maximum health, compared with a strict less-than: of 1000 maximum, 299 health
// qualifies and 300 does not.
constexpr double EXECUTE_BELOW = 0.3;
constexpr double SUPREME_DAMAGE = 0.15;
constexpr int MIN_RARITY = ItemEffectDB::MIN_RARITY;

// Delayed strikes keep counting while the game is paused, and die with the hero.
constexpr engine::TimerOptions STRIKE_TIMER{.pause = engine::TimerPause::always};

// One on-hit proc. effect_rise lifts the picture above the target, and a stun of 0 leaves the stun
// of the hit empty.
struct ProcRow {
    std::string_view id;
    std::string_view effect;
    float effect_rise;
    double power;
    Element element;
    float area;  // 0: the target alone
    double stun;
};

// The four on-hit procs, rolled in this order.
const ProcRow PROCS[] = {
    {.id = "thunder",
     .effect = "lightning/lightning-strike",
     .effect_rise = 0.0f,
     .power = 1.6,
     .element = Element::lightning,
     .area = 0.0f,
     .stun = 0.0},
    {.id = "flame",
     .effect = "explosions/small-explosion",
     .effect_rise = 0.0f,
     .power = 1.0,
     .element = Element::fire,
     .area = 42.0f,
     .stun = 0.0},
    {.id = "frost",
     .effect = "ice/freeze-encase",
     .effect_rise = 0.0f,
     .power = 0.5,
     .element = Element::ice,
     .area = 0.0f,
     .stun = 1.0},
    {.id = "echo",
     .effect = "melee/sword-combo",
     .effect_rise = 6.0f,
     .power = 0.6,
     .element = Element::none,
     .area = 0.0f,
     .stun = 0.0},
};

constexpr std::string_view METEOR = "fire/meteor-strike";
// Seconds after the cast, 0.25 apart: the sixth pulse comes at 0.1 + 5 x 0.25 = 1.35.
constexpr double VOID_PULSES[] = {0.1, 0.35, 0.6, 0.85, 1.1, 1.35};

// The index into SPECIALS is also the slot in specials_ and proc_cd_. It comes from a pointer
// difference, so the record must lie inside that array; an unknown id gives SPECIAL_COUNT, one
// past the last slot.
size_t special_index(std::string_view id) {
    const SpecialRecord* s = ItemEffectDB::special(id);
    return s ? static_cast<size_t>(s - ItemEffectDB::SPECIALS.data()) : ItemEffects::SPECIAL_COUNT;
}

// Guards the arrays indexed by rarity: a query outside the range answers 0 instead of reading past
// them.
bool in_rarity_range(int rarity) {
    return rarity >= MIN_RARITY && rarity < static_cast<int>(ItemEffects::RARITY_SLOTS);
}

// Nearest first; the stable sort leaves enemies at equal distance in their tree order.
std::vector<Hittable*> by_distance(std::vector<Hittable*> found, Vector2 from) {
    std::stable_sort(found.begin(), found.end(), [from](Hittable* a, Hittable* b) {
        return a->hit_position().distance_to(from) < b->hit_position().distance_to(from);
    });
    return found;
}

}  // namespace

ItemEffects::ItemEffects(Player& player) : player_(player) {}

engine::Rng& ItemEffects::rng() const {
    return rng_ ? *rng_ : engine::global_rng();
}

Vector2 ItemEffects::hero_position() const {
    return player_.get_global_position();
}

engine::Color ItemEffects::sig_color(int rarity) const {
    const Rgba c = ItemEffectDB::signature_color(rarity);
    return {c.r, c.g, c.b, c.a};
}

// ---- sums ------------------------------------------------------------------------

void ItemEffects::rebuild() {
    // The sums are counted afresh from the equipment, so a repeated call changes nothing.
    // Cooldowns are left running: taking a piece off and putting it back does not make its
    // signature ready.
    specials_.fill(0.0);
    signatures_.fill(0);
    const Inventory* inv = player_.inventory.get();
    if (inv) {
        const auto pieces = inv->set_counts();
        for (const auto& entry : inv->equipped) {
            // Empty slots, items below MIN_RARITY and items the hero's class cannot use add
            // neither specials nor signature pieces.
            if (!entry || entry->rarity < MIN_RARITY || !Inventory::item_usable(*entry, player_.class_id))
                continue;
            const int rarity = std::clamp(entry->rarity, 0, ItemDB::MAX_RARITY);
            // The factor depends on how many pieces share this rarity, so changing one piece can
            // also change what the lines on the others are worth.
            const double amp = ItemEffectDB::amplify(pieces[static_cast<size_t>(rarity)]);
            for (const SpecialLine& line : entry->specials) {
                const size_t i = special_index(line.id);
                if (i < SPECIAL_COUNT)
                    specials_[i] += ItemEffectDB::special_value(line.id, rarity, line.q) * amp;
            }
            if (ItemEffectDB::signature(rarity) && in_rarity_range(rarity))
                ++signatures_[static_cast<size_t>(rarity)];
        }
    }
    // The cap applies to the finished sum, not to each line: with a cap of 30, lines worth 20 and
    // 15 give 30.
    for (size_t i = 0; i < SPECIAL_COUNT; ++i)
        specials_[i] = std::min(specials_[i], ItemEffectDB::SPECIALS[i].cap);
    // damage_mult adds the stacks without asking for the signature, so they have to go when its
    // last piece does.
    if (!has_signature(11)) war_stacks_ = 0;
}

double ItemEffects::value(std::string_view id) const {
    const size_t i = special_index(id);
    return i < SPECIAL_COUNT ? specials_[i] : 0.0;
}

int ItemEffects::signature_pieces(int rarity) const {
    return in_rarity_range(rarity) ? signatures_[static_cast<size_t>(rarity)] : 0;
}

bool ItemEffects::has_signature(int rarity) const {
    return signature_pieces(rarity) > 0;
}

double ItemEffects::signature_cooldown_left(int rarity) const {
    return in_rarity_range(rarity) ? sig_cd_[static_cast<size_t>(rarity)] : 0.0;
}

bool ItemEffects::signature_ready(int rarity) const {
    return has_signature(rarity) && signature_cooldown_left(rarity) <= 0.0;
}

double ItemEffects::proc_cooldown_left(std::string_view id) const {
    const size_t i = special_index(id);
    return i < SPECIAL_COUNT ? proc_cd_[i] : 0.0;
}

// Counts at least one piece, because void_pulse and palm read the power when they strike, and the
// piece may have been taken off since the cast.
double ItemEffects::power(int rarity) const {
    return ItemEffectDB::signature_power(rarity, std::max(1, signature_pieces(rarity)));
}

// Call only after signature_ready: the rarity is used as an index unchecked, and the piece count
// is taken as worn now.
void ItemEffects::start_cooldown(int rarity) {
    sig_cd_[static_cast<size_t>(rarity)] = ItemEffectDB::signature_cooldown(rarity, signature_pieces(rarity));
}

// ---- follow-up hits ----------------------------------------------------------------

void ItemEffects::follow_up(Hittable* enemy, double power, HitExtra keys) const {
    // An earlier strike of the same volley may already have killed this target.
    if (!enemy || !enemy->is_alive()) return;
    // keys is a copy, so the caller's stays unmarked. Without the mark this hit would roll procs
    // of its own and one proc could set off the next.
    keys.proc = true;
    Combat::hit_enemy(&player_, enemy, power, FOLLOW_UP_KNOCKBACK, hero_position(), keys);
}

void ItemEffects::area_follow_up(Vector2 center, float radius, double power, const HitExtra& keys) const {
    for (Hittable* enemy : Combat::enemies_in_radius(player_.get_tree(), center, radius))
        follow_up(enemy, power, keys);
}

// ---- damage factor and hits ---------------------------------------------------------

double ItemEffects::damage_mult(Hittable& enemy) {
    // The bonuses are added together, not multiplied: execute 20 and giant 10 give 1 + 0.2 + 0.1 =
    // 1.3, not 1.2 x 1.1 = 1.32.
    double m = 1.0;
    const double max_hp = enemy.hit_max_health();
    if (max_hp > 0.0 && enemy.hit_health() < EXECUTE_BELOW * max_hp) m += value("execute") / 100.0;
    if (enemy.hit_is_boss()) m += value("giant") / 100.0;
    if (has_signature(10) && player_.hp > 0.5 * player_.max_hp())
        m += SUPREME_DAMAGE * ItemEffectDB::amplify(signature_pieces(10));
    // Each stack is worth one percentage point: 5 stacks add 0.05.
    return m + war_stacks_ / 100.0;
}

// A proc still in its gap is refused before any number is drawn, and only a success starts a new
// gap. With strength 25 a draw of 0.24 succeeds and 0.25 fails. The slot is not checked, so the
// ids in PROCS must exist in SPECIALS.
bool ItemEffects::roll(size_t special) {
    const double strength = specials_[special];
    if (strength <= 0.0 || proc_cd_[special] > 0.0) return false;
    if (rng().randf() * 100.0 >= strength) return false;
    proc_cd_[special] = PROC_GAP;
    return true;
}

void ItemEffects::on_hit(Hittable& enemy, const HitResult& result, const HitExtra& extra) {
    if (extra.proc || result.dodged) return;
    const bool wears_any = std::ranges::any_of(specials_, [](double v) { return v > 0.0; }) ||
                           std::ranges::any_of(signatures_, [](int n) { return n > 0; });
    if (!wears_any) return;
    // Taken before the procs, which may kill or push the enemy, so the later effects stay centred
    // on the spot of the hit.
    const Vector2 at = enemy.hit_position();
    roll_procs(enemy, at);
    if (result.crit && value("vamp") > 0.0) player_.heal(player_.max_hp() * value("vamp") / 100.0);
    if (signature_ready(3)) ghost_fire(at);
    // Looks at the target again, since the procs or the ghost fire above may have killed it.
    if (signature_ready(5) && enemy.is_alive()) blood_dragon(at);
    if (result.crit && signature_ready(7)) {
        start_cooldown(7);
        meteors(at);
    }
}

void ItemEffects::roll_procs(Hittable& enemy, Vector2 at) {
    // The procs roll independently, so one hit can set off several. Once the target is dead, a
    // single-target proc still shows its picture and starts its gap but deals nothing, while an
    // area proc goes on to strike the enemies around the spot.
    for (const ProcRow& row : PROCS) {
        if (!roll(special_index(row.id))) continue;
        PixelVFX::spawn(at + Vector2(0.0f, -row.effect_rise), row.effect);
        HitExtra keys{.element = row.element};
        if (row.stun > 0.0) keys.stun = row.stun;
        if (row.area > 0.0f)
            area_follow_up(at, row.area, row.power, keys);
        else
            follow_up(&enemy, row.power, keys);
    }
}

void ItemEffects::ghost_fire(Vector2 at) {
    constexpr size_t TARGETS = 3;
    start_cooldown(3);
    std::vector<Hittable*> found = Combat::enemies_in_radius(player_.get_tree(), at, 160.0f);
    // Keeps the first three in tree order, which need not be the nearest.
    if (found.size() > TARGETS) found.resize(TARGETS);
    for (Hittable* e : found) {
        ItemSigFX::spawn(e->hit_position(), "ghost", sig_color(3), 18.0f, 0.6);
        PixelVFX::spawn(e->hit_position(), "shadow/curse");
        follow_up(e, power(3), {.element = Element::dark});
    }
}

void ItemEffects::blood_dragon(Vector2 at) {
    start_cooldown(5);
    PixelVFX::spawn(at, "impacts/blood-splat");
    // Fixed at the cast at a quarter of the signature's power per strike, so later gear changes do
    // not alter it.
    const double p = power(5) * 0.25;
    // The effect holds the callback, not a timer of the hero, so the hero is looked up through a
    // reference that may have become empty.
    engine::NodeRef<Player> hero(&player_);
    ChanLong::spawn(at, 42.0f, 4.5f, sig_color(5), 1.2, [hero, p](Vector2 head) {
        if (Player* h = hero.get(); h && h->item_fx()) h->item_fx()->area_follow_up(head, 26.0f, p, {});
    });
}

void ItemEffects::meteors(Vector2 at) {
    const double p = power(7) * 0.5;
    const engine::Color tint = sig_color(7).lighten(0.4f);
    // The five meteors start at 0, 0.12, 0.24, 0.36 and 0.48 s, on spots that are all rolled now.
    for (int i = 0; i < 5; ++i) {
        const float dx = static_cast<float>(rng().randf_range(-50.0, 50.0));
        const float dy = static_cast<float>(rng().randf_range(-30.0, 30.0));
        const Vector2 spot = at + Vector2(dx, dy);
        // A plain pointer is enough here: the timers are created on the hero and end with it.
        Player* hero = &player_;
        player_.create_timer(
            0.12 * i,
            [hero, spot, tint, p] {
                PixelVFX::spawn(spot, METEOR, 1.0f, tint);
                // The damage waits for the moment the picture lands, and at least 0.1 s if that
                // moment comes sooner.
                const double land = std::max(0.1, PixelVFX::impact_time(METEOR));
                hero->create_timer(
                    land,
                    [hero, spot, p] {
                        if (hero->item_fx()) hero->item_fx()->area_follow_up(spot, 32.0f, p, {});
                    },
                    STRIKE_TIMER);
            },
            STRIKE_TIMER);
    }
}

// ---- timed signatures -----------------------------------------------------------------

void ItemEffects::tick(double delta) {
    // Cooldowns also run outside combat and may sink below zero, which is why readiness is tested
    // with <= 0.
    auto fall = [delta](double& t) { t -= delta; };
    std::ranges::for_each(sig_cd_, fall);
    std::ranges::for_each(proc_cd_, fall);
    fall(guard_cd_);
    const HeroMotor* motor = player_.motor();
    const bool fighting = motor && motor->in_combat();
    // Stacks belong to one fight; they are cleared ahead of the early return, which would
    // otherwise skip this.
    if (!fighting) war_stacks_ = 0;
    const bool any = std::ranges::any_of(signatures_, [](int n) { return n > 0; });
    if (!any || !player_.is_alive() || !fighting) return;
    timed_signatures();
}

void ItemEffects::timed_signatures() {
    engine::SceneTree* tree = player_.get_tree();
    const Vector2 at = hero_position();
    // Searches anew on each call, so enemies killed by a signature earlier in the same tick no
    // longer count.
    auto near = [&](float radius) { return Combat::enemies_in_radius(tree, at, radius); };
    if (signature_ready(6) && !near(230.0f).empty()) judgement(at);
    if (signature_ready(8)) {
        // front() is the first enemy in tree order, not the nearest. The cooldown starts here
        // because void_hole does not start it, unlike judgement and war_soul; the same goes for
        // palm.
        if (const auto found = near(200.0f); !found.empty()) {
            start_cooldown(8);
            void_hole(found.front()->hit_position());
        }
    }
    if (signature_ready(9) && player_.hp < 0.5 * player_.max_hp()) rewind();
    if (signature_ready(10)) {
        if (const auto found = near(220.0f); !found.empty()) {
            start_cooldown(10);
            palm(found.front()->hit_position());
        }
    }
    if (signature_ready(11) && !near(160.0f).empty()) war_soul(at);
}

void ItemEffects::judgement(Vector2 at) {
    constexpr size_t TARGETS = 4;
    start_cooldown(6);
    // Sorted before the cut, so the beams fall on the four nearest enemies, unlike the tree order
    // of ghost_fire.
    std::vector<Hittable*> found = by_distance(Combat::enemies_in_radius(player_.get_tree(), at, 230.0f), at);
    if (found.size() > TARGETS) found.resize(TARGETS);
    for (Hittable* e : found) {
        PixelVFX::spawn(e->hit_position(), "holy/divine-beam");
        PixelVFX::spawn(e->hit_position(), "holy/holy-smite");
        follow_up(e, power(6), {.element = Element::light});
    }
    game().sfx("magic");
}

void ItemEffects::void_hole(Vector2 center) {
    ItemSigFX::spawn(center, "void", sig_color(8), 60.0f, 1.6);
    PixelVFX::spawn(center, "explosions/implosion");
    PixelVFX::spawn(center, "shadow/void-implosion");
    game().sfx("magic");
    Player* hero = &player_;
    // The centre stays where it was at the cast, but each pulse searches for enemies again, so
    // latecomers are caught too.
    for (double when : VOID_PULSES)
        player_.create_timer(
            when,
            [hero, center] {
                if (hero->item_fx()) hero->item_fx()->void_pulse(center);
            },
            STRIKE_TIMER);
}

void ItemEffects::void_pulse(Vector2 center) {
    constexpr float PULL_SHARE = 0.35f;
    for (Hittable* e : Combat::enemies_in_radius(player_.get_tree(), center, 110.0f)) {
        auto* body = dynamic_cast<engine::CanvasItem*>(e);
        // Bosses are struck but not dragged. Others lose 35 % of their distance to the centre per
        // pulse: from 100 px to 65, then to about 42, knockback aside.
        if (body && !e->hit_is_boss()) {
            const Vector2 p = body->get_global_position();
            body->set_global_position(p + (center - p) * PULL_SHARE);
        }
        follow_up(e, power(8), {.element = Element::dark, .slow = 1.0});
    }
}

void ItemEffects::rewind() {
    start_cooldown(9);
    const Vector2 at = hero_position();
    player_.heal(player_.max_hp() * 0.25);
    // Halves what is left of each cooldown, so 8 s becomes 4 s and a finished one stays finished.
    for (Cooldown& c : player_.cooldowns) c.left *= 0.5;
    player_.soul_skill().scale_cooldown(0.5);
    const engine::Color c = sig_color(9);
    ItemSigFX::spawn(at, "wave", c, 130.0f, 1.0);
    PixelVFX::spawn(at, "arcane/magic-circle");
    PixelVFX::spawn(at, "holy/holy-heal");
    area_follow_up(at, 130.0f, power(9), {});
    game().popup(at + Vector2(0.0f, -34.0f), "KHỞI NGUYÊN HỒI TỐ", c, true);
    game().shake(4.0);
}

void ItemEffects::palm(Vector2 center) {
    ItemSigFX::spawn(center, "palm", sig_color(10), 52.0f, 1.1);
    Player* hero = &player_;
    // The blow lands 0.38 s after the palm appears, on the centre chosen at the cast, so enemies
    // can still walk in or out. The power is read on landing.
    player_.create_timer(
        0.38,
        [hero, center] {
            ItemEffects* fx = hero->item_fx();
            if (!fx) return;
            fx->area_follow_up(center, 80.0f, fx->power(10), {.stun = 0.6});
            PixelVFX::spawn(center, "impacts/ground-slam");
            PixelVFX::spawn(center, "impacts/shockwave-ring");
            PixelVFX::spawn(center, "explosions/big-explosion");
            game().shake(6.0);
            game().hitstop(0.08);
        },
        STRIKE_TIMER);
}

void ItemEffects::war_soul(Vector2 at) {
    start_cooldown(11);
    // Each strike of the dragon carries 30 % of the signature's power, fixed at the cast as in
    // blood_dragon.
    const double p = power(11) * 0.3;
    engine::NodeRef<Player> hero(&player_);
    ChanLong::spawn(at, 85.0f, 7.0f, sig_color(11), 1.7, [hero, p](Vector2 head) {
        if (Player* h = hero.get(); h && h->item_fx()) h->item_fx()->area_follow_up(head, 34.0f, p, {});
    });
    game().popup(at + Vector2(0.0f, -36.0f), "VÔ SONG CHIẾN HỒN", sig_color(11), true);
    PixelVFX::spawn(at, "status/power-up-aura");
    PixelVFX::spawn(at, "lightning/static-burst");
    game().sfx("magic");
}

// ---- being hurt, death and kills -----------------------------------------------------------

void ItemEffects::on_hurt(double damage, Vector2 from_position) {
    const double thorns = value("thorns");
    // For example 80 damage with thorns 25 and an atk of 40 gives a power of 80 x 0.25 / 40 = 0.5,
    // a base of 20. Holding atk at 1 or more keeps the division valid.
    if (thorns > 0.0 && damage > 0.0) {
        const auto found = Combat::enemies_in_radius(player_.get_tree(), from_position, 40.0f);
        // Strikes the first enemy in tree order within 40 px of where the hit came from, which
        // need not be the one that dealt it.
        if (!found.empty()) {
            // The hit's base is the hero's atk times power: this makes it thorns % of the damage.
            follow_up(found.front(), damage * thorns / 100.0 / std::max(1.0, player_.atk()), {});
            PixelVFX::spawn(hero_position() + Vector2(0.0f, -8.0f), "impacts/parry");
        }
    }
    const double guard = value("guard");
    // The shield is guard % of maximum health, so guard 10 at 500 gives 50, and GUARD_GAP must
    // pass before the next one.
    if (guard > 0.0 && guard_cd_ <= 0.0 && player_.is_alive()) {
        guard_cd_ = GUARD_GAP;
        player_.add_item_shield(player_.max_hp() * guard / 100.0);
        PixelVFX::spawn({0.0f, 0.0f}, "holy/shield-bubble", 1.0f, engine::Color::white(), false, 0.0f, 5.0,
                        1.0f, 5, &player_);
    }
}

// Returns true when the hero has been brought back, and false with nothing changed when the
// signature is not worn or still cooling down.
bool ItemEffects::try_phoenix() {
    if (!signature_ready(4)) return false;
    start_cooldown(4);
    const Vector2 at = hero_position();
    // Assigned rather than healed, so the hero ends at 40 % whatever the health was before: 200 of
    // 500.
    player_.hp = 0.4 * player_.max_hp();
    PixelVFX::spawn(at, "explosions/fire-nova");
    PixelVFX::spawn(at, "fire/fire-pillar");
    PixelVFX::spawn(at, "holy/resurrect");
    area_follow_up(at, 110.0f, power(4), {.element = Element::fire});
    game().popup(at + Vector2(0.0f, -36.0f), "PHƯỢNG HOÀNG NIẾT BÀN", sig_color(4), true);
    game().shake(5.0);
    return true;
}

void ItemEffects::on_kill() {
    if (const double soul = value("soul"); soul > 0.0) {
        player_.heal(player_.max_hp() * soul / 100.0);
        PixelVFX::spawn(hero_position(), "shadow/soul-drain");
        // The same percentage restores mana, held at the maximum; health goes through heal above.
        player_.mp = std::min(player_.max_mp(), player_.mp + player_.max_mp() * soul / 100.0);
    }
    // Haste is a flat number of seconds, not a share: with haste 1, a cooldown of 0.6 s ends at 0
    // rather than below it.
    if (const double haste = value("haste"); haste > 0.0)
        for (Cooldown& c : player_.cooldowns) c.left = std::max(0.0, c.left - haste);
    // One stack per kill up to WAR_STACK_MAX; damage_mult turns them into damage until combat
    // ends.
    if (has_signature(11)) war_stacks_ = std::min(WAR_STACK_MAX, war_stacks_ + 1);
}

}  // namespace lomavia
