#pragma once
// Mounts sold by the pet keeper: speed bonus while riding, price, required
// level, and how a mount's two-frame running picture is cut. The animation
// set itself is built and cached by the drawing code, which reads
// picture_path, FRAME_RATE and frame_rects.
#include <array>
#include <string>
#include <string_view>

namespace lomavia {

struct MountRecord {
    std::string_view id;
    std::string_view name;
    std::string_view file;  // in PICTURE_DIR
    double speed = 0.0;     // fraction added to the movement speed
    int64_t price = 0;      // gold
    int level = 1;          // hero level needed to buy
};

// A frame's region in the picture, in pixels.
struct FrameRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const FrameRect&) const = default;
};

struct MountDB {
    MountDB() = delete;

    static constexpr std::string_view PICTURE_DIR = "assets/ninja_adventure/actors/";
    static constexpr double FRAME_RATE = 8.0;  // of the animation "default"
    static const std::array<MountRecord, 4> DATA;
    static const std::array<std::string_view, 4> ORDER;

    // nullptr for an id not in the table.
    static const MountRecord* get(std::string_view id);
    // Resource path of the mount's picture; empty for an unknown id.
    static std::string picture_path(std::string_view id);
    // The two frames of a picture: left and right halves, each width / 2
    // (whole division) wide and as high as the picture.
    static std::array<FrameRect, 2> frame_rects(int picture_width, int picture_height);
};

}  // namespace lomavia
