/*
 * Simulates a fixed set of particle slots and draws the living ones. advance cuts time into short
 * steps; each step first ages and moves the living, then births the slots whose phase in the cycle
 * has come, and last checks whether a one-shot run is over. A birth overwrites whatever its slot
 * still holds. Drawing changes no simulation state: colour, alpha and frame are worked out from a
 * particle's age as a share of lifetime.
 */
#include "engine/render/cpu_particles.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/rng.hpp"

namespace engine {

namespace {

constexpr float kDeg = std::numbers::pi_v<float> / 180.0f;

float rand_range(float lo, float hi) {
    // Equal bounds return at once and draw nothing from the shared generator, so a fixed setting
    // does not advance its sequence.
    return lo == hi ? lo : static_cast<float>(global_rng().randf_range(lo, hi));
}

}  // namespace

// At least one slot is kept because phase_of divides by the amount. Growing adds dead slots;
// shrinking drops the last ones, living or not.
void CpuParticles::set_amount(int amount) {
    amount_ = std::max(1, amount);
    particles_.resize(static_cast<size_t>(amount_));
}

// Births nothing itself: clearing cycle_started_ lets the next step birth the slots at phase 0,
// and clearing finished_sent_ lets the signal fire again.
void CpuParticles::restart() {
    for (Particle& p : particles_) p.alive = false;
    cycle_time_ = 0.0f;
    cycle_started_ = false;
    finished_sent_ = false;
    emitting = true;
}

int CpuParticles::active_count() const {
    return static_cast<int>(
        std::count_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.alive; }));
}

void CpuParticles::_ready() {
    // Dividing by the speed cancels the multiplication in advance, so preprocess counts simulated
    // seconds: 2 at speed 4 passes 0.5, which becomes 2 again. The floor avoids dividing by zero.
    if (preprocess > 0.0f) advance(preprocess / std::max(speed_scale, 1e-3f));
}

// The moment within the cycle when a slot is born. With 8 slots, lifetime 1 and explosiveness 0,
// slot 2 is born at 0.25; with explosiveness 1 every slot has phase 0.
float CpuParticles::phase_of(int slot) const {
    return lifetime * (1.0f - std::clamp(explosiveness, 0.0f, 1.0f)) * static_cast<float>(slot) /
           static_cast<float>(amount_);
}

void CpuParticles::spawn(Particle& p) {
    Vector2 local;
    switch (emission_shape) {
        case EmissionShape::point:
            break;
        case EmissionShape::sphere: {
            // Uniform over the disc.
            float r = emission_sphere_radius * std::sqrt(static_cast<float>(global_rng().randf()));
            float a = rand_range(0.0f, 2.0f * std::numbers::pi_v<float>);
            local = Vector2::from_angle(a) * r;
            break;
        }
        case EmissionShape::box:
            local = {rand_range(-emission_rect_extents.x, emission_rect_extents.x),
                     rand_range(-emission_rect_extents.y, emission_rect_extents.y)};
            break;
    }
    float base = direction.angle();
    float angle = base + rand_range(-spread, spread) * kDeg;
    Vector2 velocity = Vector2::from_angle(angle) * rand_range(initial_velocity_min, initial_velocity_max);
    // Local particles keep emitter coordinates and follow it when it moves. Otherwise the birth is
    // fixed in global coordinates, where the velocity takes only the basis so that the emitter's
    // position is not added to it.
    if (local_coords) {
        p.position = local;
        p.velocity = velocity;
    } else {
        Transform2D g = get_global_transform();
        p.position = g.apply(local);
        p.velocity = g.apply_basis(velocity);
    }
    p.alive = true;
    p.age = 0.0f;
    p.angle = rand_range(angle_min, angle_max) * kDeg;
    p.spin = rand_range(angular_velocity_min, angular_velocity_max) * kDeg;
    p.scale = rand_range(scale_amount_min, scale_amount_max);
    p.frame_offset = random_start_frame ? static_cast<float>(global_rng().randf()) : 0.0f;
}

void CpuParticles::step(float dt) {
    for (Particle& p : particles_) {
        if (!p.alive) continue;
        // Ageing runs before the births below, so a newborn ends its first step at age 0 and its
        // birthplace.
        p.age += dt;
        if (p.age >= lifetime) {
            p.alive = false;
            continue;
        }
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        p.angle += p.spin * dt;
    }
    if (emitting && lifetime > 0.0f) {
        float from = cycle_time_;
        float to = cycle_time_ + dt;
        bool first = !cycle_started_;
        cycle_started_ = true;
        for (int i = 0; i < amount_; ++i) {
            float phase = phase_of(i);
            // The interval excludes its start and includes its end, so a phase of 0.25 on the
            // border of two steps is born only in the earlier one. Phase 0 never lies after the
            // start, hence the extra case for the first step.
            bool due = (first && phase == 0.0f) || (phase > from && phase <= to);
            if (due) spawn(particles_[static_cast<size_t>(i)]);
        }
        cycle_time_ = to;
        if (cycle_time_ >= lifetime) {
            // Keeps the overshoot so that cycles do not drift. With lifetime 1, a step from 0.99
            // to 1.02 leaves 0.02, and the slots with phases up to 0.02, slot 0 among them, are
            // born again at once.
            cycle_time_ = std::fmod(cycle_time_, lifetime);
            if (one_shot) {
                emitting = false;
            } else {
                // Births of the new cycle that fall inside this step.
                for (int i = 0; i < amount_; ++i) {
                    float phase = phase_of(i);
                    if (phase <= cycle_time_) spawn(particles_[static_cast<size_t>(i)]);
                }
            }
        }
    }
    // Emission stops at the end of the cycle, but late births live on, so the signal waits for the
    // last one to die. The flag is set before emitting so that a handler calling restart can clear
    // it again.
    if (!emitting && one_shot && !finished_sent_ && active_count() == 0 && cycle_started_) {
        finished_sent_ = true;
        finished.emit();
    }
}

// A delta of 0.05 at speed 1 runs as steps of about 0.033 and 0.017. A speed of zero or less runs
// no step.
void CpuParticles::advance(double delta) {
    float remaining = static_cast<float>(delta) * speed_scale;
    // Fixed sub-steps keep long jumps (pre-process) from skipping births.
    const float kMaxStep = 1.0f / 30.0f;
    while (remaining > 0.0f) {
        float dt = std::min(remaining, kMaxStep);
        step(dt);
        remaining -= dt;
    }
}

// Expects stops in rising offset order. An empty ramp gives white, which leaves the product in
// draw_content unchanged. Between stops at 0 and 0.5, a t of 0.25 blends them half and half;
// outside the stops the nearest end colour holds.
Color CpuParticles::sample_ramp(const std::vector<GradientStop>& ramp, float t) {
    if (ramp.empty()) return Color::white();
    if (t <= ramp.front().offset) return ramp.front().color;
    for (size_t i = 1; i < ramp.size(); ++i) {
        if (t <= ramp[i].offset) {
            float span = ramp[i].offset - ramp[i - 1].offset;
            float u = span > 0.0f ? (t - ramp[i - 1].offset) / span : 1.0f;
            return ramp[i - 1].color.lerp(ramp[i].color, u);
        }
    }
    return ramp.back().color;
}

// Works like sample_ramp on single values; an empty curve gives 1, so alpha stays as it is.
float CpuParticles::sample_curve(const std::vector<CurvePoint>& curve, float t) {
    if (curve.empty()) return 1.0f;
    if (t <= curve.front().t) return curve.front().value;
    for (size_t i = 1; i < curve.size(); ++i) {
        if (t <= curve[i].t) {
            float span = curve[i].t - curve[i - 1].t;
            float u = span > 0.0f ? (t - curve[i - 1].t) / span : 1.0f;
            return curve[i - 1].value + (curve[i].value - curve[i - 1].value) * u;
        }
    }
    return curve.back().value;
}

void CpuParticles::draw_content(DrawSink& sink, const DrawContext& context) {
    CanvasItem::draw_content(sink, context);
    // World-space particles are drawn through the canvas, not the emitter.
    Transform2D base =
        local_coords ? context.transform : context.transform * get_global_transform().inverse();
    Canvas canvas(sink, base);
    canvas.set_blend(blend_mode);
    int frame_count = std::max(1, frames);
    Vector2 frame_size = texture
                             ? Vector2(static_cast<float>(texture->width()) / static_cast<float>(frame_count),
                                       static_cast<float>(texture->height()))
                             : Vector2(1.0f, 1.0f);
    // How far a particle's picture reaches from its centre, at scale 1, on the target.
    const float reach = frame_size.length() * 0.5f *
                        std::max(base.apply_basis({1, 0}).length(), base.apply_basis({0, 1}).length());
    for (const Particle& p : particles_) {
        if (!p.alive) continue;
        // Uses half the frame's diagonal, so the circle covers the picture at any rotation; abs
        // keeps the radius positive for a mirrored scale.
        const float r = reach * std::abs(p.scale);
        if (!context.shows_point(base.apply(p.position), r)) continue;
        float life = lifetime > 0.0f ? p.age / lifetime : 1.0f;
        Color c = color * sample_ramp(color_ramp, life) * context.modulate;
        c.a *= sample_curve(alpha_curve, life);
        canvas.push();
        canvas.translate(p.position);
        canvas.rotate(p.angle);
        canvas.scale({p.scale, p.scale});
        // Centred on the origin so that the rotation and scale above turn and grow the particle
        // about its middle.
        Rect2 dest(frame_size * -0.5f, frame_size);
        if (texture) {
            // Only the fractional part picks the frame, so the row repeats. With 4 frames and
            // frame_speed 2, a life of 0.375 gives progress 0.75 and frame 3. The clamp below
            // catches a fraction that rounds up to 1.
            float progress = p.frame_offset + life * frame_speed;
            int frame = static_cast<int>(
                std::floor((progress - std::floor(progress)) * static_cast<float>(frame_count)));
            frame = std::clamp(frame, 0, frame_count - 1);
            canvas.draw_texture_rect_region(
                texture, dest, Rect2(frame_size.x * static_cast<float>(frame), 0, frame_size.x, frame_size.y),
                c);
        } else {
            canvas.draw_rect(dest, c);
        }
        canvas.pop();
    }
}

}  // namespace engine
