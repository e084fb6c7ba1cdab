/*
 * Creates loot on the ground, moves it and hands its contents to the hero. The drop functions all
 * end in one spawning function, which tosses a pickup onto the effects layer and leaves ownership
 * there. Each frame then ages the pickup, slides and bounces it, and once it is armed lets a
 * living hero pull or touch it. Collecting reports whether the contents were taken; a refusal
 * leaves the pickup lying there for another try. The height of the hop is kept apart from the
 * position, so it changes the drawing but not the distance to the hero.
 */
#include "game/actors/pickup.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/math_util.hpp"
#include "engine/core/rng.hpp"
#include "engine/core/text_format.hpp"
#include "engine/render/canvas.hpp"
#include "game/actors/player.hpp"
#include "game/art/pixel_art.hpp"
#include "game/art/rgba_color.hpp"
#include "game/core/game.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/hero_classes.hpp"
#include "game/data/item_db.hpp"
#include "game/data/skill_db.hpp"
#include "game/systems/companion_state.hpp"
#include "game/systems/daily_state.hpp"
#include "game/systems/inventory.hpp"
#include "game/world/chest.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr Color GOLD_TEXT{1.0f, 0.85f, 0.3f};
constexpr Color BAG_FULL_TEXT{1.0f, 0.5f, 0.4f};
constexpr int MAX_COINS = 6;

// Steps v toward the target by at most delta and lands exactly on it when close enough, so
// friction cannot overshoot and reverse the slide. The tiny length test keeps the division away
// from zero. With delta 2, (60, 0) becomes (58, 0).
Vector2 move_toward(Vector2 v, Vector2 to, float delta) {
    Vector2 d = to - v;
    float len = d.length();
    return len <= delta || len < 1e-6f ? to : v + d / len * delta;
}

}  // namespace

// ---- dropping ----------------------------------------------------------------

std::vector<int64_t> Pickup::split_gold(int64_t amount) {
    if (amount < SPLIT_FROM) return {amount};
    // One more coin for every full 40 gold, starting at 2 and stopping at MAX_COINS: 12 gives 2
    // coins, 100 gives 4 and 250 would give 8 but is held to 6.
    const int64_t coins = std::min<int64_t>(MAX_COINS, 2 + amount / 40);
    const int64_t each = std::max<int64_t>(1, amount / coins);
    std::vector<int64_t> out(static_cast<size_t>(coins), each);
    // The last coin takes what the integer division left over, so the coins add up to the amount:
    // 250 makes five coins of 41 and one of 45.
    out.back() = amount - each * (coins - 1);
    return out;
}

// Only gold is split; a stack of stones or potions stays one pickup carrying the whole amount.
void Pickup::drop(Vector2 at, std::string_view drop_kind, int64_t drop_amount) {
    if (drop_kind != "gold") {
        _spawn(at, drop_kind, drop_amount);
        return;
    }
    for (int64_t coin : split_gold(drop_amount)) _spawn(at, drop_kind, coin);
}

void Pickup::drop_item(Vector2 at, const ItemRecord& item) {
    _spawn(at, "item", 1, PickupPayload{.item = item});
}

// Each part is tested first because drop() spawns a pickup even for an amount of 0. The gem and
// the item carry a payload, which drop() cannot pass on, so they take other ways to _spawn.
void Pickup::drop_chest_loot(Vector2 at, const ChestLoot& loot) {
    if (loot.gold > 0) drop(at, "gold", loot.gold);
    if (loot.enhance_stones > 0) drop(at, "enhance_stone", loot.enhance_stones);
    if (loot.health_potion) drop(at, "potion_hp", 1);
    if (!loot.gem.empty()) _spawn(at, "gem", 1, PickupPayload{.gem = loot.gem});
    if (loot.soul_stones > 0) drop(at, "soul_stone", loot.soul_stones);
    if (loot.item) drop_item(at, *loot.item);
}

// The layer owns the new pickup; the returned pointer only borrows it and must not be deleted by
// the caller.
Pickup* Pickup::_spawn(Vector2 at, std::string_view drop_kind, int64_t drop_amount, PickupPayload drop) {
    engine::Node* layer = game().fx_layer.get();
    if (!layer) return nullptr;
    auto& rng = engine::global_rng();
    // Each random number is drawn in its own statement, which fixes the order of the draws; inside
    // one call's arguments C++ would leave that order open.
    const double x = rng.randf_range(-1.0, 1.0);
    const double y = rng.randf_range(-1.0, 1.0);
    // With GROUND_FRICTION 120 the fastest slide of 60 stops after half a second, about 15 units
    // away.
    const double speed = rng.randf_range(25.0, 60.0);
    const double up = rng.randf_range(70.0, 120.0);
    auto p = std::make_unique<Pickup>();
    p->kind = std::string(drop_kind);
    p->amount = drop_amount;
    p->payload = std::move(drop);
    p->set_toss(
        Vector2(static_cast<float>(x), static_cast<float>(y)).normalized() * static_cast<float>(speed), up);
    Pickup* placed = layer->add_child(std::move(p));
    // Placed after add_child, when the pickup has its parent, so that the position is taken as a
    // global one.
    placed->set_global_position(at);
    return placed;
}

void Pickup::set_toss(Vector2 ground_velocity, double up_speed) {
    ground_velocity_ = ground_velocity;
    up_speed_ = up_speed;
}

bool Pickup::filtered() const {
    // Only items can be filtered, and the payload is tested before it is read. The comparison is
    // strict: an item exactly at the chosen rarity is still picked up.
    return kind == "item" && payload.item && payload.item->rarity < game().settings.loot_min_rarity;
}

// ---- every frame ----------------------------------------------------------------

void Pickup::_process(double delta) {
    // The order matters: the pickup moves first, then the hero may take it, and only then does its
    // age count against it, so a pickup touched in its last frame is still given.
    age_ += delta;
    position += ground_velocity_ * static_cast<float>(delta);
    ground_velocity_ = move_toward(ground_velocity_, {}, static_cast<float>(GROUND_FRICTION * delta));
    hop(delta);
    Player* hero = game().player.get();
    // The delay lets the toss play out a little before the pull starts, even when loot drops right
    // at the hero's feet.
    if (age_ > ARM_TIME && hero && hero->is_alive()) {
        follow_hero(*hero, delta);
        // The contents have been handed over, so nothing more is done with this pickup.
        if (is_queued_for_deletion()) return;
    }
    if (age_ > LIFETIME) {
        queue_free();
        return;
    }
    // The bobbing and the glow depend on the age, so the picture changes even when the pickup lies
    // still.
    queue_redraw();
}

void Pickup::hop(double delta) {
    // Both tests are needed: at the top of the hop the speed may be 0 while the pickup is still in
    // the air.
    if (up_speed_ == 0.0 && height_ <= 0.0) return;
    up_speed_ -= GRAVITY * delta;
    height_ += up_speed_ * delta;
    if (height_ > 0.0) return;
    height_ = 0.0;
    // A landing at speed 100 bounces up at 35; the next one, at about 35, is under
    // BOUNCE_MIN_SPEED and ends the hopping. The exact 0 set here is what the test at the top
    // recognises as rest.
    up_speed_ = std::abs(up_speed_) > BOUNCE_MIN_SPEED ? -up_speed_ * BOUNCE : 0.0;
}

void Pickup::follow_hero(Player& hero, double delta) {
    const Vector2 goal = hero.get_global_position() - Vector2(0.0f, 4.0f);
    const Vector2 here = get_global_position();
    const double d = here.distance_to(goal);
    // Comes before both the touch and the pull, so a filtered item can be walked over without
    // being taken.
    if (filtered()) return;
    if (d < TOUCH_RANGE) {
        // When the contents are refused the pickup stays and is tried again every frame the hero
        // stands on it.
        if (collect(hero)) queue_free();
        return;
    }
    if (d >= MAGNET_RANGE) return;
    // A full bag stops the pull but not the touch above, so the player learns of the full bag only
    // by walking onto the item.
    if (kind == "item" && hero.inventory && hero.inventory->is_full()) return;
    // Never longer than the distance left, so the pickup cannot fly past the hero. At 60 frames a
    // second a step is about 2.8 units. The division below is sound because d is at least
    // TOUCH_RANGE here.
    const double step = std::min(d, PULL_SPEED * delta);
    set_global_position(here + (goal - here) / static_cast<float>(d) * static_cast<float>(step));
}

// ---- collecting ----------------------------------------------------------------

void Pickup::popup(const std::string& text, Color color, bool big) const {
    game().popup(get_global_position() - Vector2(0.0f, 10.0f), text, color, big);
}

// Gold and items return early because they play their own sounds; the other kinds run through the
// chain and share the sound at the end.
bool Pickup::collect(Player& hero) {
    if (kind == "item") return collect_item(hero);
    if (kind == "gold") {
        const double mult = hero.companions ? hero.companions->gold_mult() : 1.0;
        // The bonus is applied and rounded for each coin on its own, not for the whole drop: a
        // coin of 15 with a multiplier of 1.2 gives 18.
        const int64_t total = engine::round_to_int(static_cast<double>(amount) * mult);
        hero.add_gold(total);
        game().sfx("coin", 0.15);
        popup(engine::format("+%d vàng", {total}), GOLD_TEXT);
        return true;
    }
    if (kind == "soul_stone") {
        if (hero.companions) hero.companions->soul_stones += amount;
        popup(engine::format("+%d Hồn Thạch", {amount}), Color{0.7f, 0.85f, 1.0f});
    } else if (kind == "enhance_stone") {
        hero.add_stones(amount);
        popup(engine::format("+%d Đá Cường Hóa", {amount}), Color{0.8f, 0.85f, 0.95f});
    } else if (kind == "tome") {
        // The same fallback as in draw_body, so the tome given matches the colour seen on the
        // ground. Change both together.
        const std::string school = payload.school.empty() ? std::string("ice") : payload.school;
        // The tome counts are optional and come into being with the first tome; without this the
        // next line would read an empty optional.
        if (!hero.materials.tomes) hero.materials.tomes.emplace();
        (*hero.materials.tomes)[school] += amount;
        const std::string name = SkillDB::tome_name(school);
        popup(name, to_color(SkillDB::school_info(school).color), true);
        const std::string_view owner = HeroClasses::get_data(SkillDB::school_class(school)).name;
        game().reward(engine::format("Nhặt được %s! %s mở hệ mới trong bảng Kỹ Năng (T).", {name, owner}),
                      Color{1.0f, 0.85f, 0.4f});
    } else if (kind == "star_crystal") {
        hero.add_star_crystals(amount);
        popup(engine::format("+%d %s", {amount, SkillDB::STAR_CRYSTAL_NAME}), Color{0.45f, 0.8f, 1.0f}, true);
    } else if (kind == "refine_stone") {
        hero.add_refine_stones(amount);
        popup(engine::format("+%d Đá Chuyên Tinh", {amount}), Color{0.8f, 0.55f, 1.0f}, true);
    } else if (kind == "gem") {
        // This fallback too must agree with the one in draw_body.
        const std::string id = payload.gem.empty() ? std::string("ruby_1") : payload.gem;
        hero.add_gem(id);
        popup(GemDB::display_name(id), to_color(GemDB::color(id)), true);
        game().reward(engine::format("Nhặt được ngọc: %s (khảm ở Thợ Rèn)", {GemDB::display_name(id)}),
                      Color{0.6f, 0.9f, 1.0f});
    } else if (kind == "egg") {
        if (hero.companions) hero.companions->eggs += amount;
        popup("+1 Trứng Thú", Color{1.0f, 0.95f, 0.7f}, true);
        game().reward("Nhặt được Trứng Thú! Mở bảng Thú sủng (P) để ấp.", Color{0.8f, 1.0f, 0.7f});
    } else if (kind == "potion_hp") {
        hero.hp_potions += amount;
        popup(engine::format("+%d Bình máu", {amount}), Color{1.0f, 0.45f, 0.45f});
    } else if (kind == "potion_mp") {
        hero.mp_potions += amount;
        popup(engine::format("+%d Bình mana", {amount}), Color{0.5f, 0.65f, 1.0f});
    }
    game().sfx("item");
    return true;
}

bool Pickup::collect_item(Player& hero) {
    if (!payload.item || !hero.inventory) return true;
    // A reference into this pickup's own payload. It stays valid to the end because follow_hero
    // frees the pickup only after this returns.
    const ItemRecord& item = *payload.item;
    if (!hero.inventory->add(item)) {
        // The touch is retried every frame, so without the flag the warning would be repeated each
        // time. It is never reset: one warning per pickup.
        if (!bag_full_warned_) popup("Túi đồ đầy!", BAG_FULL_TEXT);
        bag_full_warned_ = true;
        return false;
    }
    const Color color = to_color(ItemDB::rarity_color(item));
    // The fanfare grows with rarity: a large popup from 2, the special sound from 3 and an
    // announcement from 5. Rarity 4 gets the first two only.
    popup(ItemDB::display_name(item), color, item.rarity >= 2);
    game().sfx(item.rarity >= 3 ? "powerup" : "item");
    if (hero.daily) hero.daily->add("loot");
    if (item.rarity >= 5) game().loot_announced.emit(item);
    game().reward(engine::format("Nhặt được [%s] %s", {ItemDB::rarity_name(item), item.name}), color);
    return true;
}

// ---- drawing --------------------------------------------------------------------

void Pickup::_draw(engine::Canvas& canvas) {
    // The shadow stays on the ground point while the body rises above it, which makes the height
    // readable.
    canvas.draw_circle({}, 2.5f, Color(0.0f, 0.0f, 0.0f, 0.25f));
    // At rest the body floats 1.5 to 4.5 units above the ground; a hop height of 10 lifts that to
    // 11.5 to 14.5.
    const float bob = static_cast<float>(-3.0 + 1.5 * std::sin(5.0 * age_) - height_);
    draw_body(canvas, Vector2(0.0f, bob));
}

void Pickup::draw_body(engine::Canvas& canvas, Vector2 at) const {
    const auto t = static_cast<float>(age_);
    auto icon = [&](std::string_view key, Vector2 top_left, Color tint = Color::white()) {
        // A key without a texture draws nothing rather than failing.
        if (auto tex = PixelArt::texture(key)) canvas.draw_texture(tex, top_left, tint);
    };
    if (kind == "gold" || kind == "soul_stone") {
        icon("icon_" + kind, at + Vector2(-8.0f, -10.0f));
    } else if (kind == "enhance_stone") {
        icon("icon_enhance_stone", at + Vector2(-8.0f, -10.0f));
    } else if (kind == "refine_stone") {
        canvas.draw_circle(at, 7.0f, Color(0.7f, 0.35f, 1.0f, 0.25f + 0.15f * std::sin(6.0f * t)));
        // Shares the picture of the enhance stone; the violet tint and the pulsing glow tell the
        // two apart.
        icon("icon_enhance_stone", at + Vector2(-8.0f, -10.0f), Color(0.85f, 0.5f, 1.3f));
    } else if (kind == "tome") {
        const Color school =
            to_color(SkillDB::school_info(payload.school.empty() ? "ice" : payload.school).color);
        const float g = 0.5f + 0.5f * std::sin(4.0f * t);
        canvas.draw_circle(at, 9.0f, school.with_alpha(0.18f + 0.15f * g));
        canvas.draw_rect({at.x - 5.0f, at.y - 5.0f, 10.0f, 9.0f}, Color(0.15f, 0.1f, 0.12f));
        canvas.draw_rect({at.x - 4.0f, at.y - 4.0f, 8.0f, 7.0f}, school.darken(0.25f));
        canvas.draw_line({at.x - 4.5f, at.y - 4.0f}, {at.x - 4.5f, at.y + 3.0f}, Color(1.0f, 0.85f, 0.3f));
        // The glint shows only near the peak of the pulse, for about 30 percent of each cycle.
        if (g > 0.8f) canvas.draw_rect({at.x + 2.0f, at.y - 6.0f, 1.0f, 1.0f}, Color::white());
    } else if (kind == "star_crystal") {
        canvas.draw_circle(at, 8.0f, Color(0.45f, 0.8f, 1.0f, 0.25f));
        const std::vector<Vector2> shard = {at + Vector2(0, -5), at + Vector2(2, 0), at + Vector2(0, 5),
                                            at + Vector2(-2, 0)};
        canvas.draw_polygon(shard, Color(0.1f, 0.15f, 0.35f));
        canvas.draw_polyline(shard, Color(0.6f, 0.9f, 1.0f), 1.0f, true);
        canvas.draw_rect({at.x - 0.5f, at.y - 3.0f, 1.0f, 1.0f}, Color::white());
        for (int i = 0; i < 3; ++i) {
            // An angle of 2.094 is a third of a turn, so the three sparks circle evenly spaced, 7
            // units from the centre.
            const Vector2 s = at + Vector2::from_angle(t * 2.0f + static_cast<float>(i) * 2.094f) * 7.0f;
            canvas.draw_rect({s.x, s.y, 1.0f, 1.0f}, Color(0.8f, 0.95f, 1.0f));
        }
    } else if (kind == "gem") {
        const Color c = to_color(GemDB::color(payload.gem.empty() ? "ruby_1" : payload.gem));
        const float p = 0.5f + 0.5f * std::sin(6.0f * t);
        canvas.draw_circle(at, 6.0f, c.with_alpha(0.18f + 0.15f * p));
        const std::vector<Vector2> outer = {at + Vector2(0, -4), at + Vector2(3, 0), at + Vector2(0, 4),
                                            at + Vector2(-3, 0)};
        const std::vector<Vector2> inner = {at + Vector2(0, -3), at + Vector2(2, 0), at + Vector2(0, 3),
                                            at + Vector2(-2, 0)};
        // The larger dark diamond goes first and is left showing as a border around the coloured
        // one. The egg below uses the same layering.
        canvas.draw_polygon(outer, Color(0.08f, 0.06f, 0.1f));
        canvas.draw_polygon(inner, c);
        canvas.draw_rect({at.x - 1.0f, at.y - 2.0f, 1.0f, 1.0f}, Color::white());
    } else if (kind == "egg") {
        canvas.draw_circle(at, 3.8f, Color(0.08f, 0.06f, 0.1f));
        canvas.draw_circle(at, 3.0f, Color(1.0f, 0.95f, 0.8f));
        canvas.draw_circle(at + Vector2(1.0f, -1.0f), 0.9f, Color(1.0f, 0.6f, 0.2f));
    } else if (kind == "potion_hp" || kind == "potion_mp") {
        icon("icon_" + kind, at + Vector2(-8.0f, -10.0f));
    } else if (kind == "item" && payload.item) {
        const ItemRecord& item = *payload.item;
        if (item.rarity >= 1) {
            const Color c = to_color(ItemDB::rarity_color(item));
            const float p = 0.5f + 0.5f * std::sin(4.0f * t);
            // Rarer items get a taller beam: 28 units at rarity 1, 48 at rarity 3. Rarity 0 has
            // none.
            const float tall = 18.0f + 10.0f * static_cast<float>(item.rarity);
            // Measured from the ground point instead of `at`, so the beam stands still while the
            // icon bobs.
            canvas.draw_rect({-2.0f, -tall, 4.0f, tall}, c.with_alpha(0.22f + 0.12f * p));
            canvas.draw_rect({-0.5f, -tall, 1.0f, tall}, c.with_alpha(0.6f));
        }
        icon(ItemDB::icon_key(item), at + Vector2(-8.0f, -12.0f));
    }
}

}  // namespace lomavia
