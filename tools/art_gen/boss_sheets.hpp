#pragma once
// Large bosses: folders of one-row strips at their frame widths, and the
// monkey-king sheet with its portrait.
#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_boss_sheets(AssetWriter& out);

}  // namespace lomavia::art_gen
