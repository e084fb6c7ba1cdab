#pragma once
// The composition of every music theme, one function per theme.
#include "tools/sound_gen/score.hpp"

namespace lomavia::sound_gen {

Score compose_intro();
Score compose_plain();
Score compose_road();
Score compose_lost_village();
Score compose_dark_forest();
Score compose_mystical();
Score compose_curse();
Score compose_dungeon();
Score compose_fight();

}  // namespace lomavia::sound_gen
