#pragma once
// The coiling dragon: a serpent that spirals twice around a point, rising,
// then flies off upward, and reports where its head is to a callback while
// it coils so that its owner can strike along its path (the owner does its
// own area test and keeps each enemy to one hit). Also draws a dragon
// swimming in place for figures that carry one.
//
//   ChanLong::spawn(target, 60.0f, 6.0f, color, 1.4, [&](Vector2 head) { ... });
#include <deque>
#include <functional>

#include "engine/render/canvas_item.hpp"

namespace lomavia {

class ChanLong : public engine::CanvasItem {
  public:
    static constexpr int Z = 25;
    static constexpr double HIT_INTERVAL = 0.12;
    static constexpr int SEGMENTS = 26;
    static constexpr size_t TRAIL_MAX = 52;
    static constexpr double HIT_SHARE = 0.8;  // the head strikes during this part of the life

    ChanLong() : CanvasItem("ChanLong") {}

    engine::Vector2 center;
    float radius = 80.0f;
    double duration = 1.6;
    float thick = 7.0f;
    engine::Color color{0.3f, 0.85f, 0.75f};
    std::function<void(engine::Vector2 head)> hit;

    // Null when no effects layer exists.
    static ChanLong* spawn(engine::Vector2 at, float coil_radius, float body, engine::Color tint,
                           double time = 1.6, std::function<void(engine::Vector2)> on_hit = {});
    // A dragon swimming in place, head at `origin`, body trailing `length`
    // px to the left for face 1 and to the right for face -1.
    static void draw_wave(engine::Canvas& canvas, engine::Vector2 origin, float t, float length, float thick,
                          engine::Color color, float face = 1.0f, float alpha = 1.0f, int segments = 22);

    // The head's world position at a clock value.
    engine::Vector2 head_at(double clock) const;
    double clock() const { return clock_; }

    void _process(double delta) override;

  protected:
    void _draw(engine::Canvas& canvas) override;

  private:
    std::vector<engine::Vector2> resampled_spine() const;

    double clock_ = 0.0;
    double hit_wait_ = 0.0;
    std::deque<engine::Vector2> trail_;  // newest first
};

}  // namespace lomavia
