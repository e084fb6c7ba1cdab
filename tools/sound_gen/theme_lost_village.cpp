// The home village: a warm, unhurried F major waltz with a soft singing
// lead, rocking bass and gentle chords, a place to rest.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

// The waltz counts three beats to the bar, so an eight-bar section lasts 24 beats and the four
// start at 0, 24, 48 and 72. The 3 given to the score must agree with the 3 beats per chord in the
// bass, chord and pad calls, and with the length of every tune bar.
Score compose_lost_village() {
    Score s(96, 3);
    int lead = s.add_instrument(lead_soft(Wave::Pulse, 0.19));
    int flute = s.add_instrument(lead_soft(Wave::Triangle, 0.2, 0.25));
    int counter = s.add_instrument(lead_soft(Wave::Triangle, 0.12, -0.35));
    int chords = s.add_instrument(pluck(0.5, 0.035, 0.35));
    int warmth = s.add_instrument(pad(Wave::Triangle, 0.045, 1800.0));
    int bass = s.add_instrument(bass_triangle(0.34));
    DrumKit kit(s, {.kick = 0.35, .snare = 0.16, .hat = 0.07, .shaker = 0.06});

    // This version stops on C, the dominant, and leaves the phrase open; verse_home ends on F
    // under the long f5 of tune_a_home and closes it.
    const char* verse = "F C Dm Bb F C Bb C";
    const char* verse_home = "F C Dm Bb F C Bb F";
    const char* bridge = "Bb C Am Dm Gm C F C";
    const char* tune_a =
        "c5:1 f5:1 a5:1 | g5:2 e5:1 | f5:1 a5:1 d6:1 | c6:2 bb5:1 |"
        "a5:1.5 g5:.5 f5:1 | e5:1 g5:1 c5:1 | d5:1 f5:1 bb5:1 | a5:2 g5:1 |";
    const char* tune_a_home =
        "c5:1 f5:1 a5:1 | g5:2 e5:1 | f5:1 a5:1 d6:1 | c6:1.5 d6:.5 bb5:1 |"
        "a5:1 c6:1 a5:1 | g5:1 e5:1 c5:1 | d5:1 e5:1 g5:1 | f5:3 |";
    const char* tune_b =
        "d6:2 c6:1 | bb5:1 a5:1 g5:1 | a5:2 e5:1 | f5:2 d5:1 |"
        "bb5:1 a5:1 g5:1 | e5:1 f5:1 g5:1 | a5:1.5 g5:.5 f5:1 | g5:3 |";
    // A slow line under the bridge tune, mostly thirds below.
    const char* counter_b =
        "f5:3 | g5:1 f5:1 e5:1 | e5:3 | d5:2 a4:1 | d5:3 | c5:1 d5:1 e5:1 | f5:3 | e5:3 |";
    // Twelve characters make a bar here, still four to the beat: the kick marks beat one, the hats
    // at 4 and 8 mark beats two and three, and the shaker falls halfway through each beat.
    const DrumBar sway{.kick = "x...........", .hat = "....x...x...", .shaker = "..x...x...x."};
    const DrumBar sway_fill{.kick = "x.......x...", .snare = "........x.x.", .shaker = "..x...x...x."};

    // Waltz accompaniment: bass on one, chords on two and three.
    auto waltz = [&](double at, const char* progression) {
        // One character lasts a whole beat, so three fill the bar. The lambda holds s, bass and
        // chords by reference and is meant for use inside this function.
        s.bass(bass, at, progression, 3, "1-5", 1.0, 2);
        s.stabs(chords, at, progression, 3, ".xo", 1.0, 4);
    };

    s.melody(lead, 0, tune_a);
    waltz(0, verse);
    kit.play(0, 8, sway, sway_fill);

    s.melody(lead, 24, tune_a_home);
    s.pad(warmth, 24, verse_home, 3, 4);
    waltz(24, verse_home);
    kit.play(24, 8, sway, sway_fill);

    s.melody(flute, 48, tune_b);
    s.melody(counter, 48, counter_b);
    s.pad(warmth, 48, bridge, 3, 4);
    // The bridge calls bass and stabs itself, since its patterns differ from the ones fixed in
    // waltz.
    s.bass(bass, 48, bridge, 3, "1.5", 1.0, 2);
    s.stabs(chords, 48, bridge, 3, ".oo", 1.0, 4);
    kit.play(48, 8, {.kick = "x...........", .shaker = "..x...x...x."}, sway_fill);

    s.melody(lead, 72, tune_a_home);
    s.melody(counter, 72, tune_a_home, 0.7, -12);
    s.pad(warmth, 72, verse_home, 3, 4);
    waltz(72, verse_home);
    kit.play(72, 8, sway, {.kick = "x...........", .hat = "....x...x...", .shaker = "..x...x..xxx"});
    // 72 + 24 = 96 beats, or 32 bars of three.
    s.set_bars(32);
    return s;
}

}  // namespace lomavia::sound_gen
