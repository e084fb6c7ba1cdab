#pragma once
// The world's light on outdoor maps: a global tint that follows the game's
// day clock (so it never reaches the weather and interface layers), the
// lamp and fountain glows of the group "night_lights" lit by the darkness,
// and bird calls by day.
#include <string>

#include "engine/render/canvas_modulate.hpp"
#include "engine/render/color.hpp"

namespace lomavia {

class DayNight : public engine::CanvasModulate {
  public:
    static constexpr engine::Color NIGHT{0.36f, 0.4f, 0.66f};
    static constexpr engine::Color DUSK{1.0f, 0.74f, 0.58f};
    static constexpr engine::Color DAWN{0.85f, 0.78f, 0.9f};
    static constexpr const char* LIGHTS_GROUP = "night_lights";
    static constexpr double FIRST_BIRD_CALL = 6.0;

    DayNight() : CanvasModulate("DayNight") {}

    // The map's own tint, multiplied by the daylight.
    engine::Color base_tint = engine::Color::white();
    // The map's weather kind ("" for none): birds sing only in clear weather
    // or among falling leaves.
    std::string weather;

    // The daylight colour at an hour of the day (0..24).
    static engine::Color light_at(double hour);
    // 0 in full daylight, 1 at night.
    static double darkness(double hour);

    double bird_timer() const { return bird_timer_; }

    void _ready() override;
    void _process(double delta) override;

  private:
    void apply(double hour);
    void tick_birds(double delta, double hour);

    double bird_timer_ = FIRST_BIRD_CALL;
};

}  // namespace lomavia
