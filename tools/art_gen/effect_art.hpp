#pragma once
// Effects: cloud shadow and light ray, weather strips, the named strip sheets
// and the effect atlases with their JSON index.
#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_effect_art(AssetWriter& out);

}  // namespace lomavia::art_gen
