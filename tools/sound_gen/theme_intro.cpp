// Title screen: a broad, hopeful melody in D major over a stately march,
// the promise of a journey.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

Score compose_intro() {
    Score s(100);
    int lead = s.add_instrument(lead_pulse(0.25, 0.2));
    int echo_lead = s.add_instrument(lead_pulse(0.5, 0.1, 0.45));
    int arp = s.add_instrument(pluck(0.125, 0.07, -0.4));
    int strings = s.add_instrument(pad(Wave::Pulse, 0.035));
    int bass = s.add_instrument(bass_triangle(0.33));
    DrumKit kit(s, {.snare = 0.26, .hat = 0.12});

    const char* verse = "D A Bm F#m G D G A";
    const char* bridge = "Bm G D A Bm G Em A";

    const char* tune_a =
        "f#5:1.5 e5:.5 d5:1 a4:1 | c#5:1.5 d5:.5 e5:2 | d5:1.5 c#5:.5 b4:1 f#4:1 | a4:1.5 b4:.5 c#5:2 |"
        "b4:1 d5:1 g5:1.5 f#5:.5 | f#5:1 e5:1 d5:2 | b4:1 c#5:.5 d5:.5 e5:1 g5:1 | f#5:1 e5:1 c#5:1 a4:1 |";
    const char* tune_a2 =
        "a5:1.5 g5:.5 f#5:1 d5:1 | e5:1.5 f#5:.5 g5:1 e5:1 | f#5:1.5 e5:.5 d5:1 b4:1 |"
        "c#5:1 d5:.5 e5:.5 f#5:2 | g5:1 f#5:1 e5:1 d5:1 | f#5:1 a5:1 d6:2 | b5:1 a5:.5 g5:.5 f#5:1 e5:1 |"
        "e5:3 r:1 |";
    const char* tune_b =
        "d5:1 f#5:1 b5:2 | a5:1 g5:1 d5:2 | f#5:1 a5:1 d6:1.5 c#6:.5 | c#6:1 b5:1 a5:2 |"
        "b5:1.5 a5:.5 f#5:1 d5:1 | g5:1.5 f#5:.5 e5:1 d5:1 | e5:1 f#5:1 g5:1 b5:1 | a5:2 c#5:1 e5:1 |";

    // A: the tune alone over bass and a gentle beat.
    s.melody(lead, 0, tune_a);
    s.bass(bass, 0, verse, 4, "1.5.8.5.", 0.5, 2);
    s.arpeggio(arp, 0, verse, 4, "0121", 1.0, 4, 0.8);
    kit.play(0, 8, {.kick = "x.......x.......", .snare = "........x.......", .hat = "x...x...x...x..."},
             {.kick = "x.......x.......", .snare = "........x...x.xx", .hat = "x...x...x...x..."});
    // A': the tune climbs, doubled an octave down, with strings and a full march.
    s.melody(lead, 32, tune_a2);
    s.melody(echo_lead, 32, tune_a2, 0.9, -12);
    s.pad(strings, 32, verse, 4, 4);
    s.bass(bass, 32, verse, 4, "1.1.5.8.", 0.5, 2);
    s.arpeggio(arp, 32, verse, 4, "01210121", 0.5, 4, 0.8);
    kit.play(32, 8, {.kick = "x.......x.x.....", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."},
             {.kick = "x.......x.......", .snare = "....x...x.x.xxxx", .hat = "x.x.x.x.x.x....."});
    // B: a longing turn to B minor, half-time drums, rolling arpeggios.
    s.melody(lead, 64, tune_b);
    s.pad(strings, 64, bridge, 4, 4, 0.9);
    s.bass(bass, 64, bridge, 4, "1---5---", 0.5, 2);
    s.arpeggio(arp, 64, bridge, 4, "0123", 0.5, 4, 0.8);
    kit.play(64, 8,
             {.kick = "x.........x.....",
              .snare = "........x.......",
              .hat = "x.x.x.x.x.x.x.x.",
              .shaker = "..x...x...x...x."},
             {.kick = "x.........x.....",
              .snare = "........x.......",
              .hat = "x.x.x.x.",
              .tom = "........x.x.x.xx"});
    s.set_bars(24);
    return s;
}

}  // namespace lomavia::sound_gen
