#pragma once
// A small note sequencer: the notes of one looping theme, written as
// melodies, chord progressions with bass, arpeggio and pad patterns, and
// drum step patterns. Beats count from the loop start; the loop is
// `bars` bars long and every note that rings past its end wraps to the start.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tools/sound_gen/instrument.hpp"

namespace lomavia::sound_gen {

struct NoteEvent {
    double beat = 0.0;
    double beats = 1.0;  // held length
    int midi = 60;
    double velocity = 1.0;
    int instrument = 0;
};

class Score {
  public:
    explicit Score(double bpm, int beats_per_bar = 4) : bpm_(bpm), beats_per_bar_(beats_per_bar) {}

    int add_instrument(const Instrument& instrument);
    void set_bars(int bars) { bars_ = bars; }
    void add(const NoteEvent& note) { events_.push_back(note); }

    // Tokens "<note>[:<beats>]" and "r[:<beats>]" (a rest); a length carries
    // over to the following tokens. "|" checks that a bar line falls there.
    // Returns the beat after the last token.
    double melody(int instrument, double beat, std::string_view text, double velocity = 1.0,
                  int transpose = 0);
    // A second voice to a melody: the same text with every note moved
    // `steps` degrees in `key` (-2 a third below, -5 a sixth below).
    double harmony(int instrument, double beat, std::string_view text, std::string_view key, int steps,
                   double velocity = 1.0);
    // Chord lists are space-separated symbols, one per `beats_per_chord`.
    // Pads and stabs voice each chord closely within `octave`; arpeggios and
    // bass lines move each root to the nearest place after the previous one,
    // between C of `octave` and D above the next C.
    //
    // Each chord held for `beats_per_chord`.
    void pad(int instrument, double beat, std::string_view chords, double beats_per_chord, int octave,
             double velocity = 1.0);
    // Over each chord, steps of `step` beats follow `pattern`: a digit picks
    // a chord tone from the bottom (indices past the top climb by octaves),
    // "." rests, "-" holds the previous note on.
    void arpeggio(int instrument, double beat, std::string_view chords, double beats_per_chord,
                  std::string_view pattern, double step, int octave, double velocity = 1.0);
    // Like arpeggio, with scale degrees of the chord: "1" root, "3" third,
    // "5" fifth, "7" seventh (the chord's own or a minor seventh), "8" the
    // octave above, "4" fourth, "6" sixth, "2" ninth; "." and "-" as above.
    void bass(int instrument, double beat, std::string_view chords, double beats_per_chord,
              std::string_view pattern, double step, int octave, double velocity = 1.0);
    // Block chords on the steps of `pattern`: "x" all tones, "o" all tones
    // softly, "." rests, "-" holds the chord on.
    void stabs(int instrument, double beat, std::string_view chords, double beats_per_chord,
               std::string_view pattern, double step, int octave, double velocity = 1.0);
    // Step pattern of one drum: "x" hit, "o" soft hit, "." rest; played
    // `repeats` times in a row. Drum notes keep `midi` for tuned drums.
    void drums(int instrument, double beat, std::string_view steps, double step, int repeats = 1,
               double velocity = 1.0, int midi = 45);

    double bpm() const { return bpm_; }
    int beats_per_bar() const { return beats_per_bar_; }
    double total_beats() const { return static_cast<double>(bars_ * beats_per_bar_); }
    double seconds() const { return total_beats() * 60.0 / bpm_; }
    const std::vector<Instrument>& instruments() const { return instruments_; }
    const std::vector<NoteEvent>& events() const { return events_; }
    // Composition mistakes (bad note or chord names, misplaced bar lines,
    // notes outside the loop); empty for a sound score.
    std::vector<std::string> errors() const;

  private:
    void fail(std::string message) { errors_.push_back(std::move(message)); }
    void pattern_over_chords(int instrument, double beat, std::string_view chords, double beats_per_chord,
                             std::string_view pattern, double step, int octave, double velocity,
                             bool degrees);

    double bpm_;
    int beats_per_bar_;
    int bars_ = 0;
    std::vector<Instrument> instruments_;
    std::vector<NoteEvent> events_;
    std::vector<std::string> errors_;
};

}  // namespace lomavia::sound_gen
