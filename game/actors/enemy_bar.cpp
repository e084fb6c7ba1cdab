/*
 * Paints a life bar and a target marker above one enemy, read afresh on each draw through a node
 * reference that may have gone empty. Each processed frame asks for a redraw, so health, targeting
 * and the time-driven bob need no signals.
 */
#include "game/actors/enemy_bar.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.hpp"
#include "engine/render/canvas.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/player.hpp"
#include "game/core/game.hpp"

namespace lomavia {

bool EnemyBar::targeted() const {
    Player* hero = game().player.get();
    const Enemy* e = enemy.get();
    return hero && e && hero->target.get() == e;
}

bool EnemyBar::shows_bar() const {
    const Enemy* e = enemy.get();
    if (!e || !e->is_alive()) return false;
    return e->hp < e->max_hp || e->is_boss || targeted();
}

void EnemyBar::_process(double) {
    queue_redraw();
}

void EnemyBar::_draw(engine::Canvas& canvas) {
    const Enemy* e = enemy.get();
    if (!e || !e->is_alive()) return;
    const auto o = static_cast<float>(e->data.bar_offset);
    if (targeted()) {
        // The sine repeats every 2π / 0.008 ≈ 785 ms and moves the marker one unit up and down.
        const auto ms = static_cast<double>(engine::global_clock().monotonic_ms());
        const float y = -o - 8.0f + static_cast<float>(std::sin(ms * 0.008));
        canvas.draw_triangle({-3.0f, y}, {3.0f, y}, {0.0f, y + 3.0f}, MARKER);
    }
    if (!shows_bar()) return;
    const float w = e->is_boss ? BOSS_WIDTH : WIDTH;
    // The floor avoids a division by zero, and the clamp keeps the fill in its frame: 30 of 40 hp
    // gives 0.75, or 12 of 16 units.
    const auto fill = static_cast<float>(std::clamp(e->hp / std::max(e->max_hp, 1e-9), 0.0, 1.0));
    canvas.draw_rect({-w / 2.0f - 0.5f, -o - 3.5f, w + 1.0f, 3.0f}, engine::Color(0.0f, 0.0f, 0.0f, 0.75f));
    canvas.draw_rect({-w / 2.0f, -o - 3.0f, w * fill, 2.0f}, e->data.passive ? PASSIVE_FILL : HOSTILE_FILL);
}

}  // namespace lomavia
