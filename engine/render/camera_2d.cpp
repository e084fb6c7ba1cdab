/*
 * Works out which part of the world is in view. The camera's position is clamped to the limits,
 * optionally smoothed over time, clamped again for the viewport being drawn, and finally turned
 * into a transform. One static reference, shared by all cameras, holds the current one.
 */
#include "engine/render/camera_2d.hpp"

#include <algorithm>

#include "engine/render/canvas_renderer.hpp"

namespace engine {

namespace {
NodeRef<Camera2D>& current_ref() {
    static NodeRef<Camera2D> ref;
    return ref;
}
}  // namespace

void Camera2D::make_current() {
    current_ref() = this;
}

bool Camera2D::is_current() const {
    return current() == this;
}

Camera2D* Camera2D::current() {
    Camera2D* cam = current_ref().get();
    // A disabled or detached camera yields null, but the reference stays, so enabling it again
    // restores it.
    return cam && cam->is_inside_tree() && cam->enabled ? cam : nullptr;
}

void Camera2D::reset_smoothing() {
    smoothed_ = clamp_center(get_global_position(), CanvasRenderer::viewport_size());
    smoothed_valid_ = true;
}

void Camera2D::advance(double delta) {
    Vector2 target = clamp_center(get_global_position(), CanvasRenderer::viewport_size());
    if (!position_smoothing_enabled || !smoothed_valid_) {
        smoothed_ = target;
        smoothed_valid_ = true;
        return;
    }
    // With speed 5, a delta of 0.1 closes half the gap; from 0.2 on, the cap lands exactly on the
    // target instead of overshooting.
    float t = std::min(1.0f, position_smoothing_speed * static_cast<float>(delta));
    smoothed_ += (target - smoothed_) * t;
}

Vector2 Camera2D::clamp_center(Vector2 center, Vector2 viewport) const {
    // Half the visible world size: 640 pixels at zoom 2 give 160, so limits 0 to 1000 keep the
    // centre within 160 to 840. The floor avoids dividing by zero.
    Vector2 half(viewport.x * 0.5f / std::max(zoom.x, 1e-4f), viewport.y * 0.5f / std::max(zoom.y, 1e-4f));
    auto axis = [](float c, float half_extent, int lo, int hi) {
        float low = static_cast<float>(lo), high = static_cast<float>(hi);
        // A view larger than the limits shows them centred.
        if (high - low <= 2.0f * half_extent) return (low + high) * 0.5f;
        return std::clamp(c, low + half_extent, high - half_extent);
    };
    return {axis(center.x, half.x, limit_left, limit_right), axis(center.y, half.y, limit_top, limit_bottom)};
}

Vector2 Camera2D::get_screen_center(Vector2 viewport) const {
    Vector2 base = position_smoothing_enabled && smoothed_valid_ ? smoothed_ : get_global_position();
    // The offset comes after the clamp, so it can push the view past the limits.
    return clamp_center(base, viewport) + offset;
}

Transform2D Camera2D::view_transform(Vector2 viewport) const {
    Vector2 center = get_screen_center(viewport);
    // Applied right to left: centre to origin, zoom, then origin to mid-viewport.
    return Transform2D::translation(viewport * 0.5f) * Transform2D::scaling(zoom) *
           Transform2D::translation(-center);
}

}  // namespace engine
