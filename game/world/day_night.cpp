/*
 * Turns the game hour into a daylight colour and from it derives two things: the tint of the world
 * and the opacity of the night lights. The hour is read afresh each frame, so nothing here drifts
 * from the game clock. The bird timer is the only state carried between frames.
 */
#include "game/world/day_night.hpp"

#include <algorithm>

#include "engine/core/rng.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/render/canvas_item.hpp"
#include "game/core/game.hpp"

namespace lomavia {

namespace {

// Stops must be listed by rising hour, as the search takes the first one later than the given
// hour.
struct LightStop {
    double hour;
    engine::Color color;
};

// Key colours of the day; between two stops each channel moves linearly.
constexpr LightStop STOPS[] = {
    {4.5, DayNight::NIGHT},         {6.5, DayNight::DAWN},  {8.0, engine::Color::white()},
    {17.0, engine::Color::white()}, {19.0, DayNight::DUSK}, {21.0, DayNight::NIGHT},
};

// The darkness of full night: 1 - 0.2 b - 0.8 g of NIGHT.
constexpr double NIGHT_DARKNESS = 1.0 - 0.2 * 0.66 - 0.8 * 0.4;

}  // namespace

engine::Color DayNight::light_at(double hour) {
    if (hour < STOPS[0].hour || hour >= STOPS[std::size(STOPS) - 1].hour) return NIGHT;
    for (size_t i = 0; i + 1 < std::size(STOPS); ++i) {
        const LightStop& from = STOPS[i];
        const LightStop& to = STOPS[i + 1];
        if (hour < to.hour) {
            // At 18.0 the pair is 17 and 19, so t is 0.5 and the colour lies halfway between white
            // and dusk.
            const double t = (hour - from.hour) / (to.hour - from.hour);
            return from.color.lerp(to.color, static_cast<float>(t));
        }
    }
    return NIGHT;
}

double DayNight::darkness(double hour) {
    const engine::Color light = light_at(hour);
    // White gives 0 and NIGHT gives 1; DUSK gives 0.292 / 0.548, about 0.53. The clamp absorbs
    // rounding at the ends.
    const double raw = (1.0 - 0.2 * light.b - 0.8 * light.g) / NIGHT_DARKNESS;
    return std::clamp(raw, 0.0, 1.0);
}

void DayNight::_ready() {
    // Sets the light before the first _process, so the map does not start untinted.
    apply(game().hour());
}

void DayNight::_process(double delta) {
    const double hour = game().hour();
    tick_birds(delta, hour);
    apply(hour);
}

void DayNight::tick_birds(double delta, double hour) {
    bird_timer_ -= delta;
    if (bird_timer_ > 0.0) return;
    // Rearmed before the conditions are tested, so a call due at night or in bad weather is
    // skipped, not postponed.
    bird_timer_ = engine::global_rng().randf_range(7.0, 18.0);
    const bool clear_sky = weather.empty() || weather == "leaves";
    if (hour > 5.5 && hour < 18.5 && clear_sky) game().sfx("amb_bird", 0.2);
}

void DayNight::apply(double hour) {
    const engine::Color light = light_at(hour);
    color = engine::Color(base_tint.r * light.r, base_tint.g * light.g, base_tint.b * light.b, 1.0f);
    engine::SceneTree* tree = get_tree();
    if (!tree) return;
    const float glow = static_cast<float>(darkness(hour));
    for (engine::Node* node : tree->get_nodes_in_group(LIGHTS_GROUP)) {
        // Replaces only the alpha, leaving each light its own colour.
        if (auto* item = dynamic_cast<engine::CanvasItem*>(node)) item->modulate.a = glow;
    }
}

}  // namespace lomavia
