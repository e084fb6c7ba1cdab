#pragma once
// Cuts figure recipes into the sheet layouts the game reads: four facing
// columns of 16 x 16 frames, one-row strips, and side-by-side frame pairs.
#include <functional>

#include "tools/art_gen/figures.hpp"

namespace lomavia::art_gen {

// Draws one frame through a pen set for the frame; side facings are drawn as
// `right`, and the sheet mirrors them for `left`.
using FramePainter = std::function<void(Pen&, Facing, int row)>;
using StripPainter = std::function<void(Image& frame, int index)>;

// Columns down, up, left, right; `rows` rows of 16 x 16 frames.
Image facing_sheet(int rows, const FramePainter& paint);
// One row of `count` frames of fw x fh, each outlined.
Image strip(int count, int fw, int fh, const StripPainter& paint, bool outlined = true);

}  // namespace lomavia::art_gen
