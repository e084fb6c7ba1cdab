#pragma once
// Monster, townsfolk, pet, critter and mount sheets and the portraits.
#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_actor_sheets(AssetWriter& out);

}  // namespace lomavia::art_gen
