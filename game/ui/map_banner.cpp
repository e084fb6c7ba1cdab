/*
 * Sets the text for a map and drives the label's alpha through a single tween that fades in, holds
 * and fades out.
 */
#include "game/ui/map_banner.hpp"

#include "engine/core/text_format.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

MapBanner::MapBanner() : Label("", "MapBanner") {
    set_font_size(FONT_SIZE);
    set_font_color(UIStyle::ACCENT);
    set_outline(OUTLINE_SIZE, UIStyle::OUTLINE);
    set_h_align(engine::HAlign::center);
    set_modulate(engine::Color::white().with_alpha(0.0f));
}

std::string MapBanner::banner_text(const MapDef& def) {
    const ChapterDef* chapter = MapDB::chapter(def.chapter);
    // A map whose chapter has no definition shows its name alone.
    if (!chapter) return def.name;
    return engine::format("Chương %d — %s", {chapter->chapter, chapter->name}) + "\n" + def.name;
}

void MapBanner::show_map(const MapDef& def) {
    set_text(banner_text(def));
    set_modulate(modulate.with_alpha(0.0f));
    // A tween still running from the previous map would go on writing the alpha against the new
    // one.
    if (tween_) tween_->kill();
    // Outside the tree the text is set but stays transparent, as no tween is started.
    if (!is_inside_tree()) return;
    auto get = [this] { return modulate.a; };
    auto set = [this](const float& a) { set_modulate(modulate.with_alpha(a)); };
    tween_ = create_tween();
    tween_->tween_property<float>(get, set, 1.0f, FADE_IN);
    tween_->tween_interval(HOLD);
    tween_->tween_property<float>(get, set, 0.0f, FADE_OUT);
}

}  // namespace lomavia
