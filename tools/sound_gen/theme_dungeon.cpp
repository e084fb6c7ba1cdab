// Monster lairs and trial floors: A minor at a purposeful pace, an
// octave-jumping bass, running arpeggios and a tune that keeps pressing on
// to the next room.
#include "tools/sound_gen/drum_kit.hpp"
#include "tools/sound_gen/instrument_presets.hpp"
#include "tools/sound_gen/themes.hpp"

namespace lomavia::sound_gen {

// Four sections start at beats 0, 32, 64 and 96, each eight bars of four beats. Every tune string
// holds eight bars between its bar marks and every progression eight chords of four beats, so all
// parts of a section end together. A bar added to one string has to be added to the others that
// sound with it, or they drift apart.
Score compose_dungeon() {
    Score s(126);
    int lead = s.add_instrument(lead_pulse(0.25, 0.17));
    int lead_wide = s.add_instrument(lead_pulse(0.5, 0.1, -0.35));
    int arp = s.add_instrument(pluck(0.125, 0.06, 0.4));
    int stabs = s.add_instrument(pluck(0.5, 0.03, -0.4));
    int bass = s.add_instrument(bass_pulse(0.22, 700.0));
    // play() is given no score, so the kit writes into the s it is built on here.
    DrumKit kit(s, {.kick = 0.5, .snare = 0.26, .hat = 0.11});
    kit.set_tom_midi(43);

    // Chords and tune bars pair up one to one. The eighth bar of tune_a starts on g#5, the third
    // of the closing E chord, so a changed chord name may clash with the tune bar in the same
    // place.
    const char* verse = "Am Am F G Am Am F E";
    const char* bridge = "Dm Am Dm E Dm Am F E";
    const char* tune_a =
        "a4:.5 c5:.5 e5:.5 a5:.5 g5:1 e5:1 | d5:.5 e5:.5 c5:1 a4:2 | f5:.5 e5:.5 f5:.5 a5:.5 c6:1 a5:1 |"
        "b5:1 g5:1 d5:2 | a5:.5 g5:.5 e5:.5 g5:.5 a5:1 c6:1 | b5:.5 a5:.5 g5:1 e5:2 |"
        "f5:1 a5:1 c6:.5 b5:.5 a5:1 | g#5:2 b5:1 e5:1 |";
    const char* tune_b =
        "d5:1 f5:1 a5:1.5 g5:.5 | e5:1 c5:1 a4:2 | f5:1 a5:1 d6:1.5 c6:.5 | b5:2 g#5:2 |"
        "a5:1 f5:.5 g5:.5 a5:1 d6:1 | c6:1 b5:.5 a5:.5 e5:2 | f5:1 e5:1 d5:1 c5:1 | b4:2 e5:1 g#5:1 |";
    // The second time round climbs to the relative major and back, with
    // tunes of its own that answer the first ones an octave higher.
    const char* verse_up = "F G Em Am F G E E";
    const char* bridge_up = "Dm G C Am Dm E Am E";
    const char* tune_c =
        "c6:1 a5:.5 f5:.5 c6:1 d6:1 | b5:.5 d6:.5 b5:.5 g5:.5 d5:2 | e5:.5 g5:.5 b5:.5 e6:.5 d6:1 b5:1 |"
        "c6:1.5 b5:.5 a5:2 | a5:.5 c6:.5 f6:1 e6:.5 d6:.5 c6:1 | d6:1 b5:1 g5:.5 a5:.5 b5:1 |"
        "g#5:.5 b5:.5 e6:1 d6:.5 c6:.5 b5:1 | e6:3 b5:1 |";
    const char* tune_d =
        "d6:.5 c6:.5 a5:1 f5:1 a5:1 | b5:.5 a5:.5 g5:1 d5:1 g5:1 | e5:.5 g5:.5 c6:1 e6:1.5 d6:.5 |"
        "c6:1 a5:1 e5:2 | f5:.5 a5:.5 d6:1 f6:1 e6:1 | d6:1 b5:1 g#5:2 | a5:.5 b5:.5 c6:.5 d6:.5 e6:1 c6:1 |"
        "b5:2 g#5:1 e5:1 |";
    // Sixteen characters fill a four-beat bar, four to the beat: kicks at positions 0, 8 and 10
    // fall on beat one, beat three and halfway through beat three.
    const DrumBar press{.kick = "x.......x.x.....", .snare = "....x.......x...", .hat = "x.x.x.x.x.x.x.x."};
    const DrumBar press_fill{
        .kick = "x.......x.x.....", .snare = "....x.......x.xx", .hat = "x.x.x.x.x.x....."};
    const DrumBar drive{.kick = "x...x...x...x...", .snare = "....x.......x...", .hat = "xxx.xxx.xxx.xxx."};
    const DrumBar drive_fill{.kick = "x...x...x...x...", .snare = "....x...x.x.xxxx", .hat = "x.x.x.x."};

    s.melody(lead, 0, tune_a);
    // Four half-beat steps last two beats, so the figure is heard twice under each four-beat
    // chord.
    s.bass(bass, 0, verse, 4, "1818", 0.5, 2);
    s.stabs(stabs, 0, verse, 4, ".x.x.x.x", 0.5, 4, 0.9);
    kit.play(0, 8, press, press_fill);

    s.melody(lead, 32, tune_b);
    s.melody(lead_wide, 32, tune_b, 0.8, -12);
    s.bass(bass, 32, bridge, 4, "1818", 0.5, 2);
    s.arpeggio(arp, 32, bridge, 4, "0121", 0.25, 4, 0.9);
    kit.play(32, 8, press, press_fill);

    // Second time round: new tunes doubled, arpeggios racing, drums driving.
    s.melody(lead, 64, tune_c);
    s.melody(lead_wide, 64, tune_c, 0.8, -12);
    s.bass(bass, 64, verse_up, 4, "1858", 0.5, 2);
    s.arpeggio(arp, 64, verse_up, 4, "01230123", 0.25, 4, 0.9);
    s.stabs(stabs, 64, verse_up, 4, ".x.x.x.x", 0.5, 4, 0.8);
    kit.play(64, 8, drive, drive_fill);

    s.melody(lead, 96, tune_d);
    // The doublings above shift every note by a fixed -12 semitones; this voice is given the key
    // Am instead, so that it can follow the scale.
    s.harmony(lead_wide, 96, tune_d, "Am", -2, 0.85);
    s.bass(bass, 96, bridge_up, 4, "1.8.5.8.", 0.5, 2);
    s.arpeggio(arp, 96, bridge_up, 4, "01213121", 0.25, 4, 0.9);
    s.stabs(stabs, 96, bridge_up, 4, ".x.x.x.x", 0.5, 4, 0.8);
    // In this closing bar toms at positions 4 and 6 stand where drive has its first snare, and the
    // snare takes over from position 8.
    kit.play(96, 8, drive,
             {.kick = "x...x...x.......", .snare = "........x.xxxxxx", .tom = "....x.x........."});
    // The last section ends at beat 96 + 32 = 128, which is 32 bars of four beats; keep the count
    // in step when adding or dropping a section.
    s.set_bars(32);
    return s;
}

}  // namespace lomavia::sound_gen
