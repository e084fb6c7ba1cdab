// Volcano, demon gate and blood prison: a low, heavy C Phrygian dirge. The
// flat second and the tritone (G flat, F sharp) grind against the root,
// the bass pulses like a heartbeat and the drums fall like hammer blows.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

Score compose_curse() {
    Score s(92);
    int lead = s.add_instrument({.duty = 0.5,
                                 .env = {.attack = 0.03, .decay = 0.3, .sustain = 0.7, .release = 0.2},
                                 .gain = 0.2,
                                 .vibrato_semitones = 0.3,
                                 .vibrato_hz = 4.0,
                                 .vibrato_delay = 0.35,
                                 .detune_cents = 18.0,
                                 .lowpass_hz = 2200.0,
                                 .slide_semitones = 1.0,
                                 .slide_time = 0.08,
                                 .echo_send = 0.25});
    int shadow = s.add_instrument(lead_soft(Wave::Saw, 0.09, 0.35));
    int dread = s.add_instrument(pad(Wave::Saw, 0.035, 900.0));
    int toll = s.add_instrument(bell(0.12, -0.4));
    int bass = s.add_instrument({.wave = Wave::Saw,
                                 .env = {.attack = 0.005, .decay = 0.2, .sustain = 0.5, .release = 0.06},
                                 .gain = 0.3,
                                 .lowpass_hz = 420.0});
    DrumKit kit(s, {.kick = 0.6, .snare = 0.26, .hat = 0.07, .tom = 0.4});
    kit.set_tom_midi(38);

    const char* verse = "Cm Db Cm Bdim Cm Db Ab G";
    const char* bridge = "Fm Gb Cm Cm Fm Db Bdim G";
    const char* tune_a =
        "c5:2 db5:1 c5:1 | ab4:2 f4:1 g4:1 | eb5:1.5 d5:.5 c5:1 g4:1 | b4:2 d5:1 f5:1 |"
        "g5:2 f5:1 eb5:1 | f5:1 eb5:1 db5:2 | c5:1 eb5:1 ab5:1 g5:1 | b4:2 d5:1 g4:1 |";
    const char* tune_b =
        "ab5:2 g5:1 f5:1 | gb5:2 db5:1 bb4:1 | c5:2 eb5:1 g5:1 | f#5:2 g5:2 |"
        "f5:1 ab5:1 c6:1 b5:1 | ab5:2 f5:2 | d5:1 f5:1 ab5:1 g5:1 | b4:3 r:1 |";
    // The shadow a semitone or tritone off the tune on the strong beats.
    const char* shadow_b =
        "d5:2 r:2 | c5:2 r:2 | f#4:2 r:2 | c5:2 db5:2 | b4:2 r:2 | d5:2 r:2 | ab4:2 r:2 | f4:3 r:1 |";
    const DrumBar march{.kick = "x.......x..x....", .snare = "........x.......", .hat = "..o...o...o...o."};
    const DrumBar march_fill{
        .kick = "x.......x..x....", .snare = "........x.......", .tom = "....x.x.....x.xx"};

    // A: the dirge over a pulsing bass, a bell tolling each bar.
    s.melody(lead, 0, tune_a, 1.0, -12);
    s.bass(bass, 0, verse, 4, "11111111", 0.5, 2);
    s.arpeggio(toll, 0, verse, 4, "0", 4.0, 4, 0.8);
    kit.play(0, 8, march, march_fill);
    // B: the tune climbs into the tritone, shadowed by a grinding saw.
    s.melody(lead, 32, tune_b, 1.0, -12);
    s.melody(shadow, 32, shadow_b, 1.0, -12);
    s.pad(dread, 32, bridge, 4, 3);
    s.bass(bass, 32, bridge, 4, "1.1.1.11", 0.5, 2);
    s.arpeggio(toll, 32, bridge, 4, "0..2", 1.0, 4, 0.7);
    kit.play(32, 8, {.kick = "x.......x..x..x.", .snare = "....x.......x...", .hat = "o.o.o.o.o.o.o.o."},
             march_fill);
    // A': the dirge an octave up, doubled low, the chords dragging beneath.
    s.melody(lead, 64, tune_a);
    s.melody(shadow, 64, tune_a, 0.8, -24);
    s.pad(dread, 64, verse, 4, 3);
    s.bass(bass, 64, verse, 4, "1.1.1.11", 0.5, 2);
    s.arpeggio(toll, 64, verse, 4, "0", 4.0, 4, 0.8);
    kit.play(64, 8, march,
             {.kick = "x.......x.......", .snare = "........x.......", .tom = "....x.x.x.x.xxxx"});
    s.set_bars(24);
    return s;
}

}  // namespace lomavia::sound_gen
