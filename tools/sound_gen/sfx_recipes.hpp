#pragma once
// The synthesis recipe of every sound effect, one function per sound name.
#include "tools/sound_gen/buffer_ops.hpp"

namespace lomavia::sound_gen {

// Interface and pickups.
Samples sfx_ui_move();
Samples sfx_ui_accept();
Samples sfx_ui_cancel();
Samples sfx_talk();
Samples sfx_coin();
Samples sfx_item();
Samples sfx_alert();
// Fanfares and spells.
Samples sfx_levelup();
Samples sfx_success();
Samples sfx_powerup();
Samples sfx_gameover();
Samples sfx_heal();
Samples sfx_magic();
Samples sfx_spirit();
// Combat.
Samples sfx_hit();
Samples sfx_hit_heavy();
Samples sfx_impact();
Samples sfx_explosion();
Samples sfx_shoot();
Samples sfx_slash();
Samples sfx_dash();
Samples sfx_whoosh();
// Nature: the bird call is a one-shot, the rest are seamless loops.
Samples sfx_amb_bird();
Samples sfx_amb_rain();
Samples sfx_amb_wind();
Samples sfx_amb_wind2();
Samples sfx_amb_fire();

// Common finish of a one-shot: peak level and click-free ends.
Samples finish_one_shot(Samples s, double peak_level = 0.8);

}  // namespace lomavia::sound_gen
