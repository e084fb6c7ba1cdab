#pragma once
// Attack-decay-sustain-release envelope evaluated at a time since note-on.

namespace lomavia::sound_gen {

struct Adsr {
    double attack = 0.005;
    double decay = 0.1;
    double sustain = 0.7;
    double release = 0.08;

    // Level at `t` seconds after note-on for a note held `held` seconds; the
    // release starts from whatever level the note had reached at note-off.
    double level(double t, double held) const;
    // Seconds after note-on until the note is silent.
    double length(double held) const { return held + release; }

  private:
    double held_level(double t) const;
};

}  // namespace lomavia::sound_gen
