#pragma once
// The prop sheets: trees, bushes, rocks, stumps, flowers and crystals, the
// houses and fences, the lamp and the market cart, each inside its rectangle.
#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_prop_sheets(AssetWriter& out);

}  // namespace lomavia::art_gen
