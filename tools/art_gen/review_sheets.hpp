#pragma once
// Pictures for people, written to the review folder (not game assets): a
// contact sheet of every actor and effect, and a small ground sample per
// floor block painted with the autotile rule, all enlarged 3x.
#include <string>

#include "tools/art_gen/asset_writer.hpp"

namespace lomavia::art_gen {

void write_review(const AssetWriter& assets, const std::string& review_dir);

}  // namespace lomavia::art_gen
