// Boss halls and arenas: fast, driving E minor with four-on-the-floor
// drums, an octave-pumping bass and a fierce lead that climbs to the top.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

// Two loops lay down two passes each: tune_a over verse at beats 0 and 32, then tune_b over bridge
// at 64 and 96. Every string and drum call spans eight bars of four beats, so a pass fills its 32
// beats exactly and the next one starts without a gap or overlap.
Score compose_fight() {
    Score s(150);
    int lead = s.add_instrument(lead_pulse(0.25, 0.17));
    int lead_low = s.add_instrument(lead_pulse(0.5, 0.1, 0.35));
    int arp = s.add_instrument(pluck(0.125, 0.055, -0.45));
    // Built by hand rather than from the pad preset although pad() plays it: the 4 ms attack makes
    // each chord strike at once, and the drop to half level leaves room for the lead.
    int power = s.add_instrument({.wave = Wave::Saw,
                                  .env = {.attack = 0.004, .decay = 0.15, .sustain = 0.5, .release = 0.05},
                                  .gain = 0.035,
                                  .pan = -0.2,
                                  .lowpass_hz = 1800.0});
    int bass = s.add_instrument(bass_pulse(0.24, 900.0));
    DrumKit kit(s, {.kick = 0.55, .snare = 0.3, .hat = 0.12, .open_hat = 0.09, .tom = 0.35});
    kit.set_tom_midi(45);

    // The closing B chord carries d#6 in the last bar of both tunes, the leading note that pulls
    // back to E minor.
    const char* verse = "Em C D Em Em C D B";
    const char* bridge = "Am Em C D Am Em C B";
    const char* tune_a =
        "e5:.5 e5:.5 g5:.5 e5:.5 b5:1 a5:1 | g5:.5 g5:.5 e5:.5 g5:.5 c6:1 b5:1 |"
        "a5:.5 f#5:.5 d5:.5 f#5:.5 a5:1 d6:1 | b5:2 e5:2 |"
        "e6:1 d6:.5 b5:.5 g5:1 b5:1 | c6:1 b5:.5 g5:.5 e5:1 g5:1 |"
        "f#5:.5 g5:.5 a5:.5 b5:.5 c6:.5 d6:.5 e6:.5 f#6:.5 | d#6:2 b5:2 |";
    const char* tune_b =
        "a5:1.5 b5:.5 c6:1 e6:1 | b5:1.5 a5:.5 g5:1 e5:1 | c6:1.5 d6:.5 e6:1 g6:1 | f#6:2 d6:2 |"
        "e6:1 c6:1 a5:1 c6:1 | b5:1 g5:1 e5:1 g5:1 | e5:.5 g5:.5 c6:.5 e6:.5 d6:1 c6:1 |"
        "b5:2 d#6:1 f#6:1 |";
    // Open hats at positions 2, 6, 10 and 14 fall halfway between the kicks at 0, 4, 8 and 12.
    const DrumBar pound{.kick = "x...x...x...x...",
                        .snare = "....x.......x...",
                        .hat = "x.xxx.xxx.xxx.xx",
                        .open_hat = "..x...x...x...x."};
    const DrumBar pound_fill{.kick = "x...x...x...x...", .snare = "....x...x.xxxxxx", .hat = "x.xxx.xx"};
    const DrumBar charge{.kick = "x...x...x...x.x.", .snare = "....x.......x...", .hat = "xxxxxxxxxxxxxxxx"};
    const DrumBar charge_fill{
        .kick = "x...x...x.x.x.x.", .snare = "....x...x.x.x.x.", .tom = "........x.x.xxxx"};

    for (int pass = 0; pass < 2; ++pass) {
        double at = 32 * pass;
        s.melody(lead, at, tune_a);
        // The first pass leaves the lead single, so the octave below is what makes the repeat
        // heavier.
        if (pass == 1) s.melody(lead_low, at, tune_a, 0.85, -12);
        s.bass(bass, at, verse, 4, "18181818", 0.25, 2);
        s.pad(power, at, verse, 4, 3, 0.9);
        // Both patterns climb and fall over the same chord notes, but the second fills the rests
        // and so plays twice as many.
        s.arpeggio(arp, at, verse, 4, pass == 0 ? "0.1.2.1." : "01210121", 0.25, 5, 0.9);
        kit.play(at, 8, pound, pound_fill);
    }
    for (int pass = 0; pass < 2; ++pass) {
        // Starts at 64 and then 96, straight after the 64 beats written by the first loop.
        double at = 64 + 32 * pass;
        s.melody(lead, at, tune_b);
        if (pass == 0)
            s.melody(lead_low, at, tune_b, 0.85, -12);
        else
            s.harmony(lead_low, at, tune_b, "Em", -2, 0.9);
        s.bass(bass, at, bridge, 4, "1.8.1.8.", 0.25, 2);
        s.pad(power, at, bridge, 4, 3);
        s.arpeggio(arp, at, bridge, 4, "01213121", 0.25, 5, 0.9);
        kit.play(at, 8, charge, charge_fill);
    }
    s.set_bars(32);
    return s;
}

}  // namespace lomavia::sound_gen
