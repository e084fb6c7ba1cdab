// Desert road: a steady walking groove in E minor with a harmonic-minor
// turn to B major, the feel of a long journey across the sands.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

// The form is tune_a twice, tune_b, then tune_a again, in sections of 32 beats from 0 to 96. The
// replies, arpeggio density and strings change between the returns of tune_a, while its lead, bass
// and drums stay the same.
Score compose_road() {
    Score s(112);
    int lead = s.add_instrument(lead_pulse(0.25, 0.18));
    int answer = s.add_instrument(lead_soft(Wave::Pulse, 0.12, 0.4));
    int arp = s.add_instrument(pluck(0.125, 0.065, -0.45));
    int strings = s.add_instrument(pad(Wave::Triangle, 0.06, 2000.0));
    int bass = s.add_instrument(bass_pulse(0.22, 800.0));
    DrumKit kit(s, {.kick = 0.5, .snare = 0.24, .hat = 0.12});
    kit.set_tom_midi(43);

    // D major gives way to B at the end, where the tune turns to d#5. The bridge stays on B for
    // two bars, and tune_b uses d#5 in both of them.
    const char* verse = "Em D C D Em D C B";
    const char* bridge = "C D Em Em C D B B";
    const char* tune_a =
        "e5:1 g5:.5 a5:.5 b5:1 a5:.5 g5:.5 | f#5:1 a5:1 d5:2 | e5:1 g5:.5 a5:.5 b5:1 c6:.5 b5:.5 |"
        "a5:3 r:1 | b5:1 a5:.5 g5:.5 e5:1 g5:1 | f#5:.5 g5:.5 a5:1 d6:2 | c6:1 b5:.5 a5:.5 g5:1 e5:1 |"
        "d#5:2 f#5:1 b4:1 |";
    const char* tune_b =
        "g5:1.5 a5:.5 b5:1 c6:1 | d6:2 a5:2 | b5:1 g5:1 e5:1 g5:1 | b5:3 r:1 |"
        "c6:1 b5:1 a5:1 g5:1 | f#5:1 g5:1 a5:2 | b5:1 a5:.5 g5:.5 f#5:1 d#5:1 | f#5:2 d#5:1 b4:1 |";
    // Short replies in the gaps of the tune.
    const char* replies =
        "r:4 | r:2 f#4:.5 a4:.5 d5:1 | r:4 | r:3 e5:.5 f#5:.5 | r:4 | r:2 a4:.5 d5:.5 f#5:1 | r:4 |"
        "r:2 b4:.5 d#5:.5 f#5:1 |";
    const DrumBar walk{.kick = "x.......x.......", .snare = "....x.......x...", .hat = "x.xxx.xxx.xxx.xx"};
    const DrumBar walk_fill{
        .kick = "x.......x.......", .snare = "....x.......xxxx", .hat = "x.xxx.xxx.xx...."};

    for (int pass = 0; pass < 2; ++pass) {
        double at = 32 * pass;
        s.melody(lead, at, tune_a);
        // The replies wait for the second hearing. Their rests are written out so that each bar
        // still adds up to four beats: in bar four r:3 places e5 and f#5 exactly in the tune's
        // one-beat rest after its long a5.
        if (pass == 1) s.melody(answer, at, replies);
        s.bass(bass, at, verse, 4, "1.5.8.5.", 0.5, 2);
        // Eight half-beat steps fill one bar in either pattern; the first sounds four notes and
        // the second eight.
        s.arpeggio(arp, at, verse, 4, pass == 0 ? "0.1.2.1." : "01210121", 0.5, 4, 0.9);
        kit.play(at, 8, walk, walk_fill);
    }
    s.melody(lead, 64, tune_b);
    s.pad(strings, 64, bridge, 4, 4);
    s.bass(bass, 64, bridge, 4, "1..1..5.", 0.5, 2);
    s.arpeggio(arp, 64, bridge, 4, "0.1.2.1.", 0.5, 4, 0.9);
    // Of the four sections this is the one that uses the tom tuned above: a single hit at position
    // 14, halfway through beat four, and a run in the second pattern.
    kit.play(64, 8,
             {.kick = "x.....x...x.....",
              .snare = "....x.......x...",
              .hat = "x.x.x.x.x.x.x.x.",
              .tom = "..............x."},
             {.kick = "x.......x.......", .snare = "....x.......x...", .tom = "........x.x.xxxx"});
    // A'': the tune once more with replies and strings, closing on B.
    s.melody(lead, 96, tune_a);
    s.melody(answer, 96, replies);
    s.pad(strings, 96, verse, 4, 4, 0.8);
    s.bass(bass, 96, verse, 4, "1.5.8.5.", 0.5, 2);
    s.arpeggio(arp, 96, verse, 4, "01210121", 0.5, 4, 0.9);
    kit.play(96, 8, walk, walk_fill);
    // Four sections of eight bars; the last ends at 96 + 32 = 128 beats.
    s.set_bars(32);
    return s;
}

}  // namespace lomavia::sound_gen
