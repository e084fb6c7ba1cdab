#pragma once
// Item pictures (currencies, stones, chests) and the skill icons.
#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_item_art(AssetWriter& out);

}  // namespace lomavia::art_gen
