#pragma once
// The world objects a map of a game in progress carries: the day-and-night
// tint, critters, daily chests, clouds and light rays, weather, the map's
// music and the portals.
#include "game/world/world_map.hpp"

namespace lomavia {

WorldMapHooks main_map_hooks();

}  // namespace lomavia
