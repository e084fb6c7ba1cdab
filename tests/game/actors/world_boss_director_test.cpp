/*
 * Checks which map a hero's level selects, with neighbouring levels 28 and 29 marking the step
 * from desert_2 to snow_1.
 */
#include "game/actors/world_boss_director.hpp"

#include <gtest/gtest.h>

namespace lomavia {
namespace {

TEST(WorldBossDirector, MapForTheHerosLevel) {
    struct Case {
        int level;
        const char* map;
    } cases[] = {{1, "meadow"},    {8, "meadow"},  {15, "forest"},
                 {28, "desert_2"}, {29, "snow_1"}, {90, "abyss_2"}};
    for (const Case& c : cases) EXPECT_EQ(WorldBossDirector::map_for(c.level), c.map) << c.level;
}

}  // namespace
}  // namespace lomavia
