/*
 * Shows a banner for a skill across the screen and removes it afterwards. play() fills in the
 * texts, tint and picture and adds the banner to the parent; _ready() then builds the parts and
 * starts one tween that moves them in, holds, fades and frees the node. _process() runs beside the
 * tween and moves just the speed lines. Both keep to real time, so a slowed game does not stretch
 * the banner. Its parts ignore the mouse, as it is there only to be seen.
 */
#include "game/ui/skill_cutin.hpp"

#include <algorithm>
#include <numbers>

#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/tween.hpp"
#include "engine/ui/color_rect.hpp"
#include "engine/ui/label.hpp"
#include "engine/ui/texture_rect.hpp"
#include "game/ui/ui_style.hpp"

namespace lomavia {

namespace {

using engine::Color;
using engine::Vector2;

constexpr float BAR_ALPHA = 0.92f;
constexpr float EDGE_HEIGHT = 6.0f;
constexpr float TEXT_X = 0.12f;  // of the screen width

engine::ColorRect* add_rect(engine::Control& parent, Color color, Vector2 at, Vector2 size) {
    auto rect = std::make_unique<engine::ColorRect>(color);
    rect->mouse_filter = engine::MouseFilter::ignore;
    rect->set_position(at);
    rect->set_size(size);
    return parent.add_child(std::move(rect));
}

}  // namespace

SkillCutin::SkillCutin() : Control("SkillCutin") {
    mouse_filter = engine::MouseFilter::ignore;
}

// The fields are set before add_child() because the build reads them once and later changes would
// not be drawn. The parent owns the banner, so the returned pointer is good only until the
// timeline frees it; a null parent gives null.
SkillCutin* SkillCutin::play(engine::Node* parent, const std::string& skill_title,
                             const std::string& skill_subtitle, Color tint, engine::TexturePtr picture) {
    if (!parent) return nullptr;
    auto banner = std::make_unique<SkillCutin>();
    banner->title = skill_title;
    banner->subtitle = skill_subtitle;
    banner->color = tint;
    banner->portrait = std::move(picture);
    return parent->add_child(std::move(banner));
}

void SkillCutin::_ready() {
    // A second _ready() would add all parts again and start another timeline.
    if (built_) return;
    built_ = true;
    build();
}

void SkillCutin::build() {
    set_anchors_and_offsets_preset(engine::LayoutPreset::full_rect);
    const Vector2 screen = get_parent_area_size();
    screen_w_ = screen.x;
    dim_ = add_rect(*this, Color::black().with_alpha(0.0f), {}, screen);
    const Color bar = Color::black().with_alpha(BAR_ALPHA);
    // Both bars start just outside the screen, one above and one below, for the tween to slide in.
    top_bar_ = add_rect(*this, bar, {0.0f, -BAR_HEIGHT}, {screen.x, BAR_HEIGHT});
    bottom_bar_ = add_rect(*this, bar, {0.0f, screen.y}, {screen.x, BAR_HEIGHT});
    build_band(screen);
    start_timeline(screen);
}

void SkillCutin::build_band(Vector2 screen) {
    const float w = screen.x;
    auto group = std::make_unique<engine::Control>("Band");
    group->mouse_filter = engine::MouseFilter::ignore;
    // Starts one screen width to the right. Its y must match the target in start_timeline(), or
    // the band would drift up or down as it slides.
    group->set_position({w, screen.y / 2.0f - BAR_HEIGHT});
    group->set_rotation(BAND_DEGREES * std::numbers::pi_v<float> / 180.0f);
    band_ = add_child(std::move(group));

    // Wider than the screen, to keep the ends of the tilted band out of view: at a width of 1000
    // it runs from -200 to 1200.
    add_rect(*band_, color.darken(0.55f).with_alpha(0.9f), {-0.2f * w, 0.0f}, {1.4f * w, BAND_HEIGHT});
    const Color edge = color.lighten(0.3f).with_alpha(0.95f);
    add_rect(*band_, edge, {-0.2f * w, 0.0f}, {1.4f * w, EDGE_HEIGHT});
    add_rect(*band_, edge, {-0.2f * w, BAND_HEIGHT - EDGE_HEIGHT}, {1.4f * w, EDGE_HEIGHT});
    engine::Rng& rng = engine::global_rng();
    for (SpeedLine& line : lines_) {
        const auto width = static_cast<float>(rng.randf_range(80.0, 260.0));
        const Vector2 at{static_cast<float>(rng.randf_range(0.0, w)),
                         static_cast<float>(rng.randf_range(14.0, 126.0))};
        line.rect = add_rect(*band_, Color::white().with_alpha(0.25f), at, {width, 2.0f});
        line.speed = static_cast<float>(rng.randf_range(900.0, 1600.0));
    }

    const float x = TEXT_X * w;
    // On a screen 1000 wide the title starts at 120, or at 290 when a picture takes the space
    // before it; the subtitle sits 4 further right in both cases.
    const float text_x = portrait ? x + 170.0f : x;
    const float sub_x = portrait ? x + 174.0f : x + 4.0f;
    if (portrait) {
        auto pic = std::make_unique<engine::TextureRect>(portrait, "Picture");
        pic->mouse_filter = engine::MouseFilter::ignore;
        pic->set_expand(true);
        pic->set_stretch_mode(engine::StretchMode::keep_aspect_centered);
        pic->set_position({x, -6.0f});
        pic->set_size({PICTURE_SIZE, PICTURE_SIZE});
        picture_ = band_->add_child(std::move(pic));
    }
    auto name = UIStyle::label(title, 46, Color::white());
    name->set_outline(10, color.darken(0.7f).with_alpha(1.0f));
    name->mouse_filter = engine::MouseFilter::ignore;
    name->set_position({text_x, 18.0f});
    title_label_ = band_->add_child(std::move(name));
    auto sub = UIStyle::label(subtitle, 22, color.lighten(0.4f));
    sub->mouse_filter = engine::MouseFilter::ignore;
    sub->set_position({sub_x, 84.0f});
    subtitle_label_ = band_->add_child(std::move(sub));
}

void SkillCutin::start_timeline(Vector2 screen) {
    auto tw = create_tween();
    tw->set_ignore_time_scale(true);
    engine::ColorRect* dim = dim_;
    tw->tween_method<float>([dim](const float& a) { dim->set_color(Color::black().with_alpha(a)); }, 0.0f,
                            DIM_ALPHA, DIM_TIME);
    auto slide = [&tw](engine::Control* c, Vector2 to, double time, engine::Trans trans) {
        // Runs alongside the dimming, so bars and band move in together with it. The inner lambdas
        // copy c because they are called after slide() has returned.
        tw->parallel()
            .tween_property<Vector2>([c] { return c->get_position(); },
                                     [c](const Vector2& p) { c->set_position(p); }, to, time)
            .set_trans(trans)
            .set_ease(engine::Ease::out);
    };
    slide(top_bar_, {0.0f, 0.0f}, BAR_TIME, engine::Trans::quad);
    slide(bottom_bar_, {0.0f, screen.y - BAR_HEIGHT}, BAR_TIME, engine::Trans::quad);
    slide(band_, {0.0f, screen.y / 2.0f - BAR_HEIGHT}, BAND_TIME, engine::Trans::expo);
    // The band's slide is taken out of LENGTH, so slide and hold together last LENGTH and the fade
    // follows, provided no parallel move outlasts the band.
    tw->chain().tween_interval(LENGTH - BAND_TIME);
    tw->tween_property<float>([this] { return modulate.a; },
                              [this](const float& a) { set_modulate(modulate.with_alpha(a)); }, 0.0f, FADE);
    tw->tween_callback([this] { queue_free(); });
}

// The lines run on real time: the frame time undone from the game's time scale.
void SkillCutin::_process(double delta) {
    const engine::SceneTree* tree = get_tree();
    // At scale 0.25 a delta of 0.004 becomes 0.016 s again. The floor of 0.01 keeps the division
    // finite at scale 0.
    const double scale = tree ? std::max(0.01, tree->time_scale()) : 1.0;
    const auto real = static_cast<float>(delta / scale);
    for (SpeedLine& line : lines_) {
        if (!line.rect) continue;
        Vector2 p = line.rect->get_position();
        p.x -= line.speed * real;
        if (p.x < -line.rect->get_size().x - 200.0f) p.x = screen_w_ + 100.0f;
        line.rect->set_position(p);
    }
}

}  // namespace lomavia
