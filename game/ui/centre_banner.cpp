/*
 * Shows one message at a time on a shared label that is invisible at rest. show_banner() sets the
 * text and the starting pose, then leaves the fades to a tween; show_big_loot() feeds it an item's
 * text and lightened rarity colour and shakes the screen.
 */
#include "game/ui/centre_banner.hpp"

#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/core/tween.hpp"
#include "game/core/game.hpp"
#include "game/data/item_db.hpp"

namespace lomavia {

CentreBanner::CentreBanner() : Label("", "LevelUpLabel") {
    set_font_size(FONT_SIZE);
    set_font_color(GOLD);
    set_outline(OUTLINE_SIZE, OUTLINE);
    set_h_align(engine::HAlign::center);
    set_autowrap(true);
    set_custom_minimum_size({WRAP_WIDTH, 0.0f});
    // Hidden by alpha alone, which is the value the tween fades in and out.
    set_modulate(engine::Color::white().with_alpha(0.0f));
}

void CentreBanner::show_banner(const std::string& text, engine::Color color, double hold) {
    set_text(text);
    set_font_color(color);
    // The new text must be laid out first, or the pivot would be half of the old text's size and
    // the pop would be off centre.
    engine::Control::flush_layouts();
    set_pivot_offset(get_size() * 0.5f);
    set_scale({POP_SCALE, POP_SCALE});
    // Without a tree no tween starts: text, colour and scale are set, but the alpha stays as it
    // was.
    if (!is_inside_tree()) return;
    auto tween = create_tween();
    tween->tween_property<float>([this] { return modulate.a; },
                                 [this](const float& a) { set_modulate(modulate.with_alpha(a)); }, 1.0f,
                                 FADE_IN);
    // Lets the scale settle alongside the fade. The longer of the two, 0.25 s, counts, so a
    // level-up banner lasts 0.25 + 2.4 + 0.6 = 3.25 s.
    tween->parallel();
    tween->tween_property<engine::Vector2>([this] { return get_scale(); },
                                           [this](const engine::Vector2& s) { set_scale(s); }, {1.0f, 1.0f},
                                           SETTLE);
    tween->tween_interval(hold);
    tween->tween_property<float>([this] { return modulate.a; },
                                 [this](const float& a) { set_modulate(modulate.with_alpha(a)); }, 0.0f,
                                 FADE_OUT);
    tween->tween_callback([this] { set_font_color(GOLD); });
}

std::string CentreBanner::loot_text(const ItemRecord& item) {
    return engine::format("★ %s ★", {engine::TextUtil::upper(ItemDB::rarity_name(item))}) + "\n" +
           ItemDB::display_name(item);
}

void CentreBanner::show_big_loot(const ItemRecord& item) {
    const Rgba c = ItemDB::rarity_color(item);
    show_banner(loot_text(item), engine::Color(c.r, c.g, c.b, c.a).lighten(LOOT_LIGHTEN), LOOT_HOLD);
    game().shake(LOOT_SHAKE);
}

}  // namespace lomavia
