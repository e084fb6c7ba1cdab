// Dark forest and misty swamp: D minor, a restless sixteenth-note
// ostinato, a low creeping tune and a Neapolitan E flat that never lets
// the ear settle.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

Score compose_dark_forest() {
    Score s(108);
    int lead = s.add_instrument(lead_pulse(0.25, 0.17));
    int low_voice = s.add_instrument(lead_soft(Wave::Triangle, 0.24));
    int ostinato = s.add_instrument(pluck(0.125, 0.06, -0.4));
    int fog = s.add_instrument(pad(Wave::Pulse, 0.03, 1500.0));
    int bass = s.add_instrument(bass_pulse(0.2, 600.0));
    DrumKit kit(s, {.kick = 0.5, .snare = 0.22, .hat = 0.09, .tom = 0.3});
    kit.set_tom_midi(41);

    const char* verse = "Dm Dm Bb A Dm Dm Gm A";
    const char* bridge = "Gm Dm Bb A Gm Dm Eb A";
    const char* tune_a =
        "d5:3 e5:.5 f5:.5 | e5:2 a4:2 | d5:1.5 c5:.5 bb4:1 d5:1 | c#5:3 r:1 |"
        "f5:3 g5:.5 a5:.5 | g5:1 f5:1 e5:1 d5:1 | bb5:1.5 a5:.5 g5:1 bb4:1 | a4:2 c#5:1 e5:1 |";
    const char* tune_b =
        "g5:2 bb5:1.5 a5:.5 | f5:2 d5:2 | f5:1 g5:.5 f5:.5 d5:1 bb4:1 | e5:3 r:1 |"
        "d6:2 c6:1 bb5:1 | a5:2 f5:2 | g5:1.5 f5:.5 eb5:1 bb4:1 | c#5:2 e5:1 a5:1 |";
    const DrumBar creep{.kick = "x.....x...x.....", .snare = "............x...", .hat = "o.o.o.o.o.o.o.o."};
    const DrumBar creep_fill{
        .kick = "x.....x...x.....", .snare = "............x...", .tom = "........x..x.xx."};
    const DrumBar hunt{.kick = "x.....x...x...x.", .snare = "....x.......x...", .hat = "xoxoxoxoxoxoxoxo"};
    const DrumBar hunt_fill{
        .kick = "x.....x...x.....", .snare = "....x.......x.xx", .tom = "........x.x.x.x."};

    // A: the tune creeps along low, under the ostinato.
    s.melody(low_voice, 0, tune_a, 1.0, -12);
    s.arpeggio(ostinato, 0, verse, 4, "0121", 0.25, 5, 0.7);
    s.bass(bass, 0, verse, 4, "1---1---", 0.5, 2);
    kit.play(0, 8, creep, creep_fill);
    // A': the tune rises to the pulse lead, the fog thickens.
    s.melody(lead, 32, tune_a);
    s.arpeggio(ostinato, 32, verse, 4, "0121", 0.25, 4, 0.9);
    s.pad(fog, 32, verse, 4, 4);
    s.bass(bass, 32, verse, 4, "1.1.1.1.", 0.5, 2);
    kit.play(32, 8, hunt, hunt_fill);
    // B: twice through the bridge, the second time doubled an octave down.
    for (int pass = 0; pass < 2; ++pass) {
        double at = 64 + 32 * pass;
        s.melody(lead, at, tune_b);
        if (pass == 1) s.melody(low_voice, at, tune_b, 0.8, -12);
        s.arpeggio(ostinato, at, bridge, 4, pass == 0 ? "0212" : "01213121", 0.25, 4, 0.85);
        s.pad(fog, at, bridge, 4, 4, 0.9);
        s.bass(bass, at, bridge, 4, pass == 0 ? "1---5---" : "1.1.5.1.", 0.5, 2);
        kit.play(at, 8, pass == 0 ? creep : hunt, pass == 0 ? creep_fill : hunt_fill);
    }
    s.set_bars(32);
    return s;
}

}  // namespace lomavia::sound_gen
