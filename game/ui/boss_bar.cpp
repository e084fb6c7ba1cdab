/*
 * Follows the nearest living boss and paints its health. update() does the choosing: it picks the
 * boss, restarts or drains the trail, shows or hides the bar, refreshes the name and asks for a
 * redraw. _draw_control() then only reads the boss and the trail that update() left behind, and
 * the fill, the trail and the percentage all take their share from ratio(). The boss is held
 * through a node reference, as it can leave the game while it is shown.
 */
#include "game/ui/boss_bar.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/render/canvas.hpp"
#include "engine/render/font.hpp"
#include "game/actors/enemy.hpp"
#include "game/actors/player.hpp"

namespace lomavia {

using engine::Color;
using engine::Rect2;

BossBar::BossBar() : Control("BossBar") {
    mouse_filter = engine::MouseFilter::ignore;
    set_custom_minimum_size({WIDTH, TOTAL_HEIGHT});
    set_size({WIDTH, TOTAL_HEIGHT});
    auto name = std::make_unique<engine::Label>("", "NameLine");
    name->mouse_filter = engine::MouseFilter::ignore;
    name->set_font_size(NAME_FONT);
    name->set_font_color(NAME_COLOR);
    name->set_outline(NAME_OUTLINE, NAME_OUTLINE_COLOR);
    name->set_h_align(engine::HAlign::center);
    name->set_custom_minimum_size({WIDTH, NAME_HEIGHT});
    name->set_size({WIDTH, NAME_HEIGHT});
    // The tree owns the label from here on; name_ is a plain pointer to it for later text changes.
    name_ = add_child(std::move(name));
    // Stays hidden until update() finds a boss.
    hide();
}

// Strictly inside the range; at equal distance the first one met stays.
Enemy* BossBar::nearest_boss(const Player& hero) const {
    engine::SceneTree* tree = get_tree();
    if (!tree) return nullptr;
    const engine::Vector2 here = hero.get_global_position();
    Enemy* best = nullptr;
    // Starting from RANGE lets one comparison test both range and nearness: with bosses at 200 and
    // then 150, the first beats 320 and the second beats 200.
    float best_d = RANGE;
    for (engine::Node* node : tree->get_nodes_in_group("enemies")) {
        auto* e = dynamic_cast<Enemy*>(node);
        if (!e || !e->is_boss || !e->is_alive() || e->is_queued_for_deletion()) continue;
        const float d = e->get_global_position().distance_to(here);
        if (d < best_d) {
            best = e;
            best_d = d;
        }
    }
    return best;
}

double BossBar::ratio() const {
    const Enemy* e = boss_.get();
    if (!e) return 0.0;
    // The floor under max_hp prevents a division by zero, and the clamp keeps health above the
    // maximum from drawing past the bar's end.
    return std::clamp(e->hp / std::max(e->max_hp, 1e-9), 0.0, 1.0);
}

bool BossBar::two_phase() const {
    const Enemy* e = boss_.get();
    // Tells whether the boss has a second phase at all, not whether it has entered it.
    return e && e->data.phase2.has_value();
}

std::string BossBar::percent_text() const {
    // The small epsilon keeps a share like 0.6 from reading 61%.
    const int pct = static_cast<int>(std::ceil(ratio() * 100.0 - 1e-9));
    return engine::format("%d%%", {pct});
}

std::string BossBar::name_text() const {
    // Needs a boss, as the pointer is used without a test; update() calls this only after its own
    // check.
    const Enemy* e = boss_.get();
    const bool second = e->is_enraged() && two_phase();
    return engine::format("%s  Lv %d%s",
                          {e->display_name, e->level, second ? PHASE_TWO : std::string_view()});
}

void BossBar::update(double delta) {
    const Player* hero = player.get();
    if (!hero) return;
    Enemy* winner = nearest_boss(*hero);
    if (winner != boss_.get()) {
        // Must come before ratio() is read, which looks at the boss held here and would otherwise
        // give the old one's share.
        boss_ = winner;
        // A newly shown bar starts without a trail.
        if (winner) ghost_ = ratio();
    }
    set_visible(boss_.is_valid());
    if (!boss_.is_valid()) return;
    // With health at 0.5, a trail at 0.8 and a frame of 0.1 s, the trail moves by 0.035 to 0.765;
    // it stops at 0.5.
    const double r = ratio();
    // Damage drains the trail; healing shows at once.
    ghost_ = ghost_ > r ? std::max(r, ghost_ - TRAIL_SPEED * delta) : r;
    const std::string text = name_text();
    if (name_->text() != text) name_->set_text(text);
    queue_redraw();
}

void BossBar::_draw_control(engine::Canvas& canvas) {
    // The boss may have gone since the last update, and the drawing below uses it directly.
    if (!boss_.is_valid()) return;
    const auto r = static_cast<float>(ratio());
    canvas.draw_rect(Rect2(-2.0f, BAR_TOP - 2.0f, WIDTH + 4.0f, HEIGHT + 4.0f), BACKING);
    canvas.draw_rect(Rect2(0.0f, BAR_TOP, WIDTH, HEIGHT), TRACK);
    // Painted before the fill, so only the part longer than the current health stays visible.
    canvas.draw_rect(Rect2(0.0f, BAR_TOP, WIDTH * static_cast<float>(ghost_), HEIGHT), TRAIL);
    canvas.draw_rect(Rect2(0.0f, BAR_TOP, WIDTH * r, HEIGHT), boss_->is_enraged() ? RAGE_FILL : FILL);
    canvas.draw_rect(Rect2(0.0f, BAR_TOP, WIDTH * r, 4.0f), HIGHLIGHT);
    if (two_phase()) {
        // The mark's centre lies at 560 * 0.4 = 224, so the 2 px line runs from 223 to 225 and
        // sticks out 3 px above and below the bar.
        canvas.draw_rect(Rect2(WIDTH * RAGE_MARK - 1.0f, BAR_TOP - 3.0f, 2.0f, HEIGHT + 6.0f), MARK);
    }
    draw_percent(canvas);
}

// Right-aligned in a 56 px box that starts 60 px before the bar's end, on a
// baseline 3 px above the bar's bottom edge.
void BossBar::draw_percent(engine::Canvas& canvas) const {
    static const engine::FontPtr font = engine::Font::default_font();
    if (!font) return;
    engine::TextStyle style;
    style.size = PERCENT_FONT;
    style.color = Color::white();
    style.align = engine::HAlign::right;
    style.box_width = 56.0f;
    // This gives 24 + 18 - 3 = 39; taking off the ascent below turns the baseline into the top of
    // the text.
    const float baseline = BAR_TOP + HEIGHT - 3.0f;
    canvas.draw_text(*font, {WIDTH - 60.0f, baseline - font->ascent(PERCENT_FONT)}, percent_text(), style);
}

}  // namespace lomavia
