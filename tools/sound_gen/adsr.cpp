#include "tools/sound_gen/adsr.hpp"

#include <algorithm>

namespace lomavia::sound_gen {

double Adsr::held_level(double t) const {
    if (t < attack) return t / attack;
    double d = t - attack;
    if (d < decay) return 1.0 - (1.0 - sustain) * (d / decay);
    return sustain;
}

double Adsr::level(double t, double held) const {
    if (t < 0.0) return 0.0;
    if (t < held) return held_level(t);
    if (release <= 0.0) return 0.0;
    double r = (t - held) / release;
    if (r >= 1.0) return 0.0;
    // A squared fall sounds like a natural fade while ending at exactly 0.
    double fall = (1.0 - r) * (1.0 - r);
    return held_level(held) * fall;
}

}  // namespace lomavia::sound_gen
