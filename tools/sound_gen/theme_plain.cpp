// Wind-swept meadow: a bright, bouncing G major tune with skipping bass
// and sunny arpeggios, the first steps out into the world.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

Score compose_plain() {
    Score s(120);
    int lead = s.add_instrument(lead_pulse(0.5, 0.17));
    int lead_thin = s.add_instrument(lead_pulse(0.125, 0.15, 0.2));
    int harmony = s.add_instrument(lead_soft(Wave::Triangle, 0.16, -0.3));
    int arp = s.add_instrument(pluck(0.25, 0.07, 0.45));
    int chords = s.add_instrument(pluck(0.5, 0.03, -0.45));
    int bass = s.add_instrument(bass_triangle(0.34));
    DrumKit kit(s, {.kick = 0.5, .snare = 0.26, .hat = 0.12});

    const char* verse = "G D Em C G D C D";
    const char* chorus = "C D Bm Em C D G D";
    const char* tune_a =
        "d5:.5 g5:.5 b5:.5 a5:.5 g5:1 d5:1 | f#5:.5 a5:.5 f#5:.5 e5:.5 d5:2 |"
        "e5:.5 g5:.5 b5:.5 a5:.5 g5:1 e5:1 | c5:.5 e5:.5 g5:.5 e5:.5 g5:2 |"
        "b5:.5 a5:.5 g5:.5 a5:.5 b5:1 d6:1 | a5:1 f#5:1 d5:1 e5:.5 f#5:.5 |"
        "g5:1 e5:1 c6:1 b5:.5 a5:.5 | a5:3 r:1 |";
    const char* tune_b =
        "e5:1.5 g5:.5 c6:2 | b5:1 a5:1 f#5:2 | f#5:1 b5:1 d6:1.5 b5:.5 | g5:2 e5:2 |"
        "e5:.5 f#5:.5 g5:1 c6:1 b5:.5 a5:.5 | a5:1 b5:.5 a5:.5 f#5:1 d5:1 | g5:1 b5:1 d6:1 b5:1 |"
        "a5:2 f#5:1 d5:1 |";
    // Harmony a third or sixth under the chorus tune.
    const char* harmony_b =
        "c5:1.5 e5:.5 g5:2 | g5:1 f#5:1 d5:2 | d5:1 f#5:1 b5:1.5 f#5:.5 | e5:2 b4:2 |"
        "c5:.5 d5:.5 e5:1 g5:1 g5:.5 e5:.5 | f#5:1 g5:.5 f#5:.5 d5:1 a4:1 | d5:1 g5:1 b5:1 g5:1 |"
        "f#5:2 d5:1 a4:1 |";
    const DrumBar skip{.kick = "x.....x.x.......", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."};
    const DrumBar skip_fill{
        .kick = "x.....x.x.......", .snare = "....x.......x.xx", .hat = "x.x.x.x.x.x.x..."};

    // A: the tune over a skipping bass.
    s.melody(lead, 0, tune_a);
    s.bass(bass, 0, verse, 4, "1.5.8.5.", 0.5, 2);
    s.stabs(chords, 0, verse, 4, ".x.o.x.o", 0.5, 4);
    kit.play(0, 8, {.kick = "x.......x.......", .snare = "....x.......x...", .hat = "x...x...x...x..."},
             skip_fill);
    // A': the tune on a thinner pulse with a running arpeggio beside it.
    s.melody(lead_thin, 32, tune_a);
    s.bass(bass, 32, verse, 4, "1.5.8.5.", 0.5, 2);
    s.arpeggio(arp, 32, verse, 4, "0123", 0.25, 5, 0.9);
    s.stabs(chords, 32, verse, 4, ".x.o.x.o", 0.5, 4);
    kit.play(32, 8, skip, skip_fill);
    // B: a singing chorus in two voices, twice, the second time fuller.
    for (int pass = 0; pass < 2; ++pass) {
        double at = 64 + 32 * pass;
        s.melody(lead, at, tune_b);
        s.melody(harmony, at, harmony_b, pass == 0 ? 0.8 : 1.0);
        s.bass(bass, at, chorus, 4, pass == 0 ? "1---5---" : "1.1.5.5.", 0.5, 2);
        s.stabs(chords, at, chorus, 4, ".x.o.x.o", 0.5, 4);
        if (pass == 1) s.arpeggio(arp, at, chorus, 4, "0121", 0.25, 5, 0.8);
        kit.play(at, 8,
                 pass == 0 ? DrumBar{.kick = "x.......x.......",
                                     .snare = "....x.......x...",
                                     .hat = "x.x.x.x.x.x.x.x.",
                                     .shaker = "..x...x...x...x."}
                           : skip,
                 {.kick = "x.......x.......",
                  .snare = "....x...x.x.x.x.",
                  .hat = "x.x.x.x.",
                  .tom = "............x.x."});
    }
    s.set_bars(32);
    return s;
}

}  // namespace lomavia::sound_gen
