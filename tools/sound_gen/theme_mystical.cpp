// Star tower and snowfields: slow, airy E minor with open seventh and
// suspended chords, bell melody ringing into long echoes over shimmering
// arpeggios; time seems to stand still.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

Score compose_mystical() {
    Score s(72);
    int chime = s.add_instrument(bell(0.26));
    int glass = s.add_instrument(bell(0.1, 0.5));
    int shimmer = s.add_instrument({.wave = Wave::Sine,
                                    .env = {.attack = 0.01, .decay = 0.3, .sustain = 0.3, .release = 0.3},
                                    .gain = 0.07,
                                    .pan = -0.45,
                                    .echo_send = 0.6});
    int air = s.add_instrument(pad(Wave::Triangle, 0.07, 1600.0));
    int choir = s.add_instrument(pad(Wave::Pulse, 0.025, 1200.0));
    int bass = s.add_instrument({.wave = Wave::Sine,
                                 .env = {.attack = 0.08, .decay = 0.5, .sustain = 0.8, .release = 0.6},
                                 .gain = 0.22});
    DrumKit kit(s, {.kick = 0.3, .hat = 0.06, .tom = 0.18, .shaker = 0.05});
    kit.set_tom_midi(40);

    const char* verse = "Cmaj7 D Bm7 Em7 Am7 D Em Bsus4";
    const char* bridge = "Am7 D Gmaj7 Cmaj7 Am7 Bm7 Csus2 Bsus4";
    const char* tune_a =
        "e6:1.5 b5:.5 g5:1 e5:1 | f#5:2 a5:1 d6:1 | d6:1.5 a5:.5 b5:2 | g5:1 f#5:1 e5:2 |"
        "c6:1.5 b5:.5 a5:1 e5:1 | f#5:1 a5:1 d6:2 | b5:1.5 a5:.5 g5:1 b5:1 | e5:2 f#5:2 |";
    const char* tune_b =
        "a5:1 c6:1 e6:2 | d6:1 c6:.5 b5:.5 a5:2 | b5:1 d6:1 f#6:2 | e6:3 r:1 |"
        "c6:1 b5:1 a5:1 g5:1 | f#5:2 d5:1 f#5:1 | g5:2 d6:2 | b5:2 r:2 |";
    const DrumBar drift{.kick = "x...............", .tom = "........o.......", .shaker = "..o...o...o...o."};
    const DrumBar drift_fill{
        .kick = "x...............", .tom = "........o...o.o.", .shaker = "..o...o...o...o."};

    // A: bells alone over the air pad and a slow shimmer.
    s.melody(chime, 0, tune_a);
    s.pad(air, 0, verse, 4, 4);
    s.arpeggio(shimmer, 0, verse, 4, "0213", 0.5, 5, 0.9);
    s.bass(bass, 0, verse, 4, "1", 4.0, 2);
    kit.play(0, 8, drift, drift_fill);
    // B: the melody climbs; a faint choir joins and the shimmer quickens.
    s.melody(chime, 32, tune_b);
    s.melody(glass, 32, tune_b, 0.9, 12);
    s.pad(air, 32, bridge, 4, 4);
    s.pad(choir, 32, bridge, 4, 5, 0.8);
    s.arpeggio(shimmer, 32, bridge, 4, "02130213", 0.25, 5, 0.8);
    s.bass(bass, 32, bridge, 4, "1.5.", 1.0, 2);
    kit.play(32, 8, {.kick = "x.......x.......", .hat = "..o...o...o...o.", .shaker = "o.o.o.o.o.o.o.o."},
             drift_fill);
    // A': the first melody again, an octave lower in the bells, glass above.
    s.melody(chime, 64, tune_a, 1.0, -12);
    s.melody(glass, 64, tune_a, 0.8);
    s.pad(air, 64, verse, 4, 4);
    s.arpeggio(shimmer, 64, verse, 4, "0213", 0.5, 5, 0.9);
    s.bass(bass, 64, verse, 4, "1", 4.0, 2);
    kit.play(64, 8, drift, drift_fill);
    s.set_bars(24);
    return s;
}

}  // namespace lomavia::sound_gen
