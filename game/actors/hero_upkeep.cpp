/*
 * Handles the hero's mount, meal and hired ally. Mount and meal are stored on the Player, where
 * the rest of the game reads them, while the ally is a child node of the hero that this class only
 * refers to. Refusals come before any gold, fish or state is changed.
 */
#include "game/actors/hero_upkeep.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/text_format.hpp"
#include "engine/render/animated_sprite.hpp"
#include "game/actors/ally.hpp"
#include "game/actors/chibi_visual.hpp"
#include "game/actors/hero_motor.hpp"
#include "game/actors/player.hpp"
#include "game/combat/sprite_fx.hpp"
#include "game/core/game.hpp"
#include "game/data/fishing_db.hpp"
#include "game/data/item_db.hpp"

namespace lomavia {

void HeroUpkeep::toggle_mount() {
    if (hero_.mounted) {
        dismount();
        return;
    }
    // The chosen id alone is not enough; it must also be in the list of owned mounts.
    const bool owned =
        std::find(hero_.mounts.begin(), hero_.mounts.end(), hero_.mount_id) != hero_.mounts.end();
    if (hero_.mount_id.empty() || !owned) {
        game().message("Chưa có thú cưỡi — mua ở Người Nuôi Thú trong làng.");
        return;
    }
    mount();
}

void HeroUpkeep::mount() {
    // The flag changes before show_mount, which takes no argument and is also called on
    // dismounting, so the figure has to follow the flag.
    hero_.mounted = true;
    if (HeroMotor* motor = hero_.motor()) {
        motor->show_mount();
        if (engine::AnimatedSprite* sprite = motor->mount_sprite()) sprite->play("default");
    }
    game().sfx("dash");
    SpriteFX::spawn(hero_.get_global_position(), "smoke", MOUNT_SMOKE_SCALE);
}

void HeroUpkeep::dismount() {
    // Callers need not check first: on foot this does nothing.
    if (!hero_.mounted) return;
    hero_.mounted = false;
    if (HeroMotor* motor = hero_.motor()) motor->show_mount();
}

void HeroUpkeep::eat(std::string_view dish_id) {
    const DishRecord* dish = FishingDB::dish(dish_id);
    if (!dish) return;
    for (const FishNeed& need : dish->needs) {
        // Stops at zero, so the stock never goes negative, and a fish missing from the stock is
        // passed over.
        auto it = hero_.materials.fish.find(need.fish);
        if (it != hero_.materials.fish.end()) it->second = std::max<int64_t>(0, it->second - need.count);
    }
    // Minutes become seconds: a dish of 10 minutes runs for 600. The stats follow the new state,
    // so they are assembled after it.
    hero_.food = FoodState{.id = std::string(dish->id), .time_left = dish->minutes * 60.0};
    hero_.recalc_stats(false);
    game().sfx("heal");
    game().message(engine::format(
        "Đã ăn %s: %s trong %d phút.",
        {std::string(dish->name), ItemDB::describe_bonus(dish->bonus), static_cast<int64_t>(dish->minutes)}));
}

std::string HeroUpkeep::hire_ally(std::string_view class_id) {
    const AllyClass* kind = Ally::find_class(class_id);
    if (!kind) return "Không có lớp đồng đội này.";
    const int64_t price = Ally::hire_price(hero_.level);
    if (hero_.gold < price) return engine::format("Cần %d vàng để thuê đồng đội.", {price});
    hero_.add_gold(-price);
    // The old ally goes only once the new one is paid for. A queued node still exists for a while,
    // which is why ally() ignores queued ones.
    if (Ally* old = ally()) {
        // Outside a tree nothing would ever free a queued node.
        if (hero_.get_tree())
            old->queue_free();
        else
            hero_.remove_child(old);
    }
    auto hired = std::make_unique<Ally>();
    // Owner and class are filled in before add_child, so the ally has both when it joins the hero.
    hired->owner_player = engine::NodeRef<Player>(&hero_);
    hired->class_id = std::string(kind->id);
    ally_ = engine::NodeRef<engine::Node>(hero_.add_child(std::move(hired)));
    game().message(engine::format("Đã thuê %s đi cùng trong 15 phút!", {std::string(kind->name)}));
    game().sfx("success");
    return "";
}

Ally* HeroUpkeep::ally() const {
    // The static cast holds because hire_ally is the one place that sets ally_, and it stores an
    // Ally there.
    auto* a = static_cast<Ally*>(ally_.get());
    return a && !a->is_queued_for_deletion() ? a : nullptr;
}

}  // namespace lomavia
