#pragma once
// The hero's save record as the program holds it: members keep the order in
// which they were set. The save file lays them out sorted by key.
#include <nlohmann/json.hpp>

namespace lomavia {

using SaveRecord = nlohmann::ordered_json;

}  // namespace lomavia
