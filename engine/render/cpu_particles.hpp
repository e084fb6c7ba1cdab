#pragma once
// Particles simulated on the CPU and drawn as textured (or plain) squares.
// `amount` slots each emit once per cycle of `lifetime` seconds, spread over
// the cycle unless `explosiveness` bunches them at its start.
#include <vector>

#include "engine/core/signal.hpp"
#include "engine/render/canvas_item.hpp"

namespace engine {

enum class EmissionShape { point, sphere, box };

struct GradientStop {
    float offset = 0.0f;  // 0..1 of the particle's life
    Color color;
};

struct CurvePoint {
    float t = 0.0f;  // 0..1 of the particle's life
    float value = 1.0f;
};

class CpuParticles : public CanvasItem {
  public:
    explicit CpuParticles(std::string name = "CpuParticles") : CanvasItem(std::move(name)) {}

    // ---- emission ------------------------------------------------------
    bool emitting = true;
    float lifetime = 1.0f;
    bool one_shot = false;
    float explosiveness = 0.0f;  // 0 spreads births over the cycle, 1 births all at once
    float preprocess = 0.0f;     // seconds simulated when entering the tree
    float speed_scale = 1.0f;
    bool local_coords = false;  // false: particles stay where they were born in the world
    EmissionShape emission_shape = EmissionShape::point;
    float emission_sphere_radius = 1.0f;
    Vector2 emission_rect_extents{1.0f, 1.0f};  // half-extents of the box

    // ---- motion --------------------------------------------------------
    Vector2 direction{1.0f, 0.0f};
    float spread = 45.0f;  // degrees either side of the direction
    Vector2 gravity{0.0f, 980.0f};
    float initial_velocity_min = 0.0f;
    float initial_velocity_max = 0.0f;
    float angular_velocity_min = 0.0f;  // degrees per second
    float angular_velocity_max = 0.0f;
    float angle_min = 0.0f;  // degrees
    float angle_max = 0.0f;

    // ---- look ----------------------------------------------------------
    float scale_amount_min = 1.0f;
    float scale_amount_max = 1.0f;
    Color color = Color::white();
    std::vector<GradientStop> color_ramp;  // multiplies `color` over life
    std::vector<CurvePoint> alpha_curve;   // multiplies alpha over life
    TexturePtr texture;
    int frames = 1;  // the texture is a row of this many frames
    bool random_start_frame = false;
    float frame_speed = 0.0f;  // passes through the frames per lifetime

    Signal<> finished;

    void set_amount(int amount);
    int amount() const { return amount_; }
    // Kills every particle and starts a fresh cycle (emitting again).
    void restart();
    int active_count() const;
    // Runs the simulation; called from _process, public for tests.
    void advance(double delta);

    void draw_content(DrawSink& sink, const DrawContext& context) override;

    static Color sample_ramp(const std::vector<GradientStop>& ramp, float t);
    static float sample_curve(const std::vector<CurvePoint>& curve, float t);

  protected:
    void _ready() override;
    void _process(double delta) override { advance(delta); }

  private:
    struct Particle {
        bool alive = false;
        Vector2 position;
        Vector2 velocity;
        float age = 0.0f;
        float angle = 0.0f;  // radians
        float spin = 0.0f;   // radians per second
        float scale = 1.0f;
        float frame_offset = 0.0f;
    };
    void step(float dt);
    void spawn(Particle& p);
    float phase_of(int slot) const;

    std::vector<Particle> particles_ = std::vector<Particle>(8);
    int amount_ = 8;
    float cycle_time_ = 0.0f;
    bool cycle_started_ = false;
    bool finished_sent_ = false;
};

}  // namespace engine
