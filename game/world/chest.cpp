/*
 * Runs a chest from closed to opened: _ready restores an opening already recorded today, _process
 * watches the hero's distance, and open pays out. The opened flag is the shared state that stops
 * the glow, the touch test and a second payout. The day's record lives in the hero's progress, so
 * the game's hero must be set before _ready for an earlier opening to show.
 */
#include "game/world/chest.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/rng.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/texture_cache.hpp"
#include "game/actors/pickup.hpp"
#include "game/actors/player.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/gem_db.hpp"
#include "game/data/item_db.hpp"
#include "game/data/season_db.hpp"
#include "game/systems/daily_state.hpp"

namespace lomavia {

namespace {

// The handler is a local static, so it is built on first use and shared by all chests.
Chest::DropHandler& drop_handler() {
    static Chest::DropHandler handler = Pickup::drop_chest_loot;
    return handler;
}

// Through the hero's season operation once it has one (it announces tier
// changes); until then straight into its season record.
template <class Hero>
void add_chest_season_xp(Hero& hero) {
    // The test depends on the template parameter, so a hero type without the method selects the
    // other branch instead of failing to compile.
    if constexpr (requires { hero.add_season_xp("chest"); }) {
        hero.add_season_xp("chest");
    } else {
        hero.progress.season.xp = SeasonDB::add_xp(hero.progress.season.xp, "chest");
    }
}

// Rolls the rarity first and passes it on fixed, so the generated item stays within the two
// limits.
ItemRecord chest_item(int level, int min_rarity, int max_rarity, std::string_view class_id) {
    const int rarity = ItemDB::roll_rarity(min_rarity, max_rarity);
    return ItemDB::generate(level, std::nullopt, class_id, rarity);
}

}  // namespace

// A record of another date counts as no record, which is how chests close again on a new day
// without any reset step.
bool Chest::is_opened(const ProgressRecord& progress, std::string_view id, std::string_view today) {
    if (!progress.chests || progress.chests->date != today) return false;
    const auto& opened = progress.chests->opened;
    return std::find(opened.begin(), opened.end(), id) != opened.end();
}

void Chest::mark_opened(ProgressRecord& progress, std::string_view id, std::string_view today) {
    if (!progress.chests || progress.chests->date != today)
        progress.chests = ChestDay{std::string(today), {}};
    // Taken only after the record may have been replaced; a reference to the old list would
    // dangle.
    auto& opened = progress.chests->opened;
    if (std::find(opened.begin(), opened.end(), id) == opened.end()) opened.emplace_back(id);
}

std::string Chest::today() {
    return DailyState::today();
}

// The order of the draws is part of the result: moving one changes what a given generator state
// yields. A level 10 chest holds 200 gold when small or 600 when big, plus a roll from 0 to 50.
ChestLoot Chest::roll_loot(int level, bool big, std::string_view class_id) {
    engine::Rng& rng = engine::global_rng();
    ChestLoot loot;
    loot.gold =
        static_cast<int64_t>(level) * (big ? 60 : 20) + rng.randi_range(0, static_cast<int64_t>(level) * 5);
    loot.enhance_stones = big ? rng.randi_range(3, 6) : rng.randi_range(1, 2);
    loot.health_potion = rng.randf() < 0.5;
    if (big) {
        loot.gem = GemDB::roll(level, true);
        loot.soul_stones = rng.randi_range(2, 4);
        // Both rarity limits rise with level by whole steps of 20. Level 40 gives 3 to 6; the
        // lower limit stops at 3 from there on and the upper one at 7 from level 60.
        loot.item = chest_item(level, std::min(3, 1 + level / 20), std::min(7, 4 + level / 20), class_id);
    } else if (rng.randf() < 0.35) {
        // The upper limit here is 2 below level 25, 3 from 25 and 4 from 50 on.
        loot.item = chest_item(level, 0, std::min(4, 2 + level / 25), class_id);
    }
    return loot;
}

void Chest::set_drop_handler(DropHandler handler) {
    drop_handler() = std::move(handler);
}

void Chest::_ready() {
    add_to_group("chests");
    // A level below 1 would make the gold zero or negative, so it is raised before anything is
    // rolled.
    level = std::max(1, level);
    auto sprite = std::make_unique<engine::Sprite>("ChestSprite");
    sprite->texture = engine::TextureCache::load(big ? BIG_PICTURE : SMALL_PICTURE);
    sprite->hframes = 2;
    sprite->frame = 0;
    // Without a texture the height counts as 0 and the sprite is simply not shifted.
    const float height = sprite->texture ? static_cast<float>(sprite->texture->height()) : 0.0f;
    sprite->offset = {0.0f, -height / 2.0f};  // bottom edge on the chest's position
    if (big) sprite->scale = {BIG_SCALE, BIG_SCALE};
    sprite_ = add_child(std::move(sprite));
    Player* hero = game().player.get();
    if (hero && is_opened(hero->progress, chest_id, today())) show_open();
}

void Chest::_process(double delta) {
    if (opened) return;
    clock_ += delta;
    queue_redraw();
    Player* hero = game().player.get();
    if (!hero || !hero->is_alive()) return;
    if (hero->get_global_position().distance_to(get_global_position()) < TOUCH_RANGE) open(*hero);
}

void Chest::show_open() {
    opened = true;
    if (engine::Sprite* sprite = sprite_.get()) {
        sprite->frame = 1;
        sprite->modulate = OPEN_TINT;
    }
    // One more redraw is needed to remove the glow, since _process stops asking for redraws once
    // the chest is open.
    queue_redraw();
}

void Chest::open(Player& hero) {
    if (opened || !hero.is_alive()) return;
    // The flag and the record are set before any loot is handed out, so a repeated call returns at
    // the guard above.
    show_open();
    mark_opened(hero.progress, chest_id, today());
    const engine::Vector2 here = get_global_position();
    game().sfx(big ? "powerup" : "item", 0.0);
    SpriteFX::spawn(here + engine::Vector2(0.0f, -8.0f), "spark", big ? 1.2f : 0.8f, 0.0f,
                    engine::Color(1.0f, 0.9f, 0.5f));
    const engine::Vector2 drop_point = here + engine::Vector2(0.0f, -4.0f);
    // Rolled before the layer is checked, so the generator advances equally with or without an
    // effects layer.
    const ChestLoot loot = roll_loot(level, big, hero.class_id);
    if (game().fx_layer.get()) drop_handler()(drop_point, loot);
    if (big) announce(drop_point);
    hero.progress.stats.chests = hero.progress.stats.chests.value_or(0) + 1;
    add_chest_season_xp(hero);
}

void Chest::announce(engine::Vector2 drop_point) const {
    game().message("Mở Rương Báu Lớn! (rương làm mới mỗi ngày)");
    game().popup(drop_point + engine::Vector2(0.0f, -20.0f), "RƯƠNG BÁU!", engine::Color(1.0f, 0.85f, 0.3f),
                 true);
}

void Chest::_draw(engine::Canvas& canvas) {
    if (opened) return;
    // The pulse runs from 0 to 1 about every 2.1 s. A small chest's glow therefore has a radius of
    // 7 to 9, a big one's 10 to 12, with opacity from 0.12 to 0.22.
    const float pulse = 0.5f + 0.5f * std::sin(3.0f * static_cast<float>(clock_));
    const float radius = (big ? 10.0f : 7.0f) + 2.0f * pulse;
    canvas.draw_circle({0.0f, -6.0f}, radius, GLOW.with_alpha(0.12f + 0.1f * pulse));
}

}  // namespace lomavia
