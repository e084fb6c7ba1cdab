#pragma once
// Ground tile sheets: the floor sheet (six themed blocks drawn from one
// indexed template) and the water sheet whose banks use the meadow block's
// exact colours, so that a theme's atlas can recolour them.
#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_ground_sheets(AssetWriter& out);

}  // namespace lomavia::art_gen
