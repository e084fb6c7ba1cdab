/*
 * Turns the text of a theme into one flat list of timed notes. melody reads note tokens, the chord
 * methods parse a symbol list and place its tones on beats, and all of them append to events_
 * through add. Mistakes do not throw: fail stores a message, and notes added before the mistake
 * stay in the list. errors joins these messages with checks that need the finished score, so call
 * it after set_bars and the last note.
 */
#include "tools/sound_gen/score.hpp"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "tools/sound_gen/pitch.hpp"

namespace lomavia::sound_gen {

namespace {

// Words split at white space; a bar line "|" is a word of its own even
// when written against a note.
std::vector<std::string_view> split_words(std::string_view text) {
    std::vector<std::string_view> words;
    auto is_gap = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    size_t pos = 0;
    while (pos < text.size()) {
        if (is_gap(text[pos])) {
            ++pos;
            continue;
        }
        if (text[pos] == '|') {
            // Hands over the bar's own position and then steps past it, so "c4|d4" gives "c4", "|"
            // and "d4".
            words.push_back(text.substr(pos++, 1));
            continue;
        }
        size_t end = pos;
        while (end < text.size() && !is_gap(text[end]) && text[end] != '|') ++end;
        words.push_back(text.substr(pos, end - pos));
        pos = end;
    }
    return words;
}

std::optional<double> parse_beats(std::string_view text) {
    double value = 0.0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops at the first character it cannot use, so the end is compared too: "1x" is
    // refused rather than read as 1.
    if (ec != std::errc() || end != text.data() + text.size() || value <= 0.0) return std::nullopt;
    return value;
}

// The note a bass degree names over a chord.
std::optional<int> degree_note(const Chord& chord, char degree) {
    const auto& t = chord.tones;
    switch (degree) {
        case '1':
            return chord.root;
        case '2':
            return chord.root + 2;
        case '3':
            // Takes the chord's second tone as it is, so "3" over Csus4 plays the fourth. This
            // needs the tones in the order parse_chord gave them, not sorted by close_voicing.
            return t.size() > 1 ? t[1] : chord.root + 4;
        case '4':
            return chord.root + 5;
        case '5':
            return t.size() > 2 ? t[2] : chord.root + 7;
        case '6':
            return chord.root + 9;
        case '7':
            return t.size() > 3 ? t[3] : chord.root + 10;
        case '8':
            return chord.root + 12;
        case '0':
            // The fifth below the root: 43 under a root of 48.
            return chord.root - 5;
        default:
            return std::nullopt;
    }
}

// MIDI note of C in an octave (octave 4 gives middle C, 60).
int octave_c(int octave) {
    return 12 * (octave + 1);
}

// The chord tone at `index` counted from the bottom, climbing by octaves.
int chord_tone(const Chord& chord, int index) {
    int n = static_cast<int>(chord.tones.size());
    // Index 4 on C (48, 52, 55) is tone 1 one octave up, 64.
    return chord.tones[static_cast<size_t>(index % n)] + 12 * (index / n);
}

}  // namespace

int Score::add_instrument(const Instrument& instrument) {
    // The list only grows, so the index returned here stays valid for later notes.
    instruments_.push_back(instrument);
    return static_cast<int>(instruments_.size()) - 1;
}

double Score::melody(int instrument, double beat, std::string_view text, double velocity, int transpose) {
    double pos = beat;
    double length = 1.0;
    for (std::string_view word : split_words(text)) {
        if (word == "|") {
            double in_bar = std::fmod(pos, static_cast<double>(beats_per_bar_));
            // Rounding can leave pos just under a bar line, where fmod gives nearly a full bar
            // instead of 0, so both ends pass. Bars count from beat 0 of the loop, not from the
            // start of this melody: starting at beat 2, "c4:2 |" is right.
            if (std::fabs(in_bar) > 1e-6 && std::fabs(in_bar - beats_per_bar_) > 1e-6)
                fail("bar line off the bar at beat " + std::to_string(pos) + " in \"" + std::string(text) +
                     "\"");
            continue;
        }
        size_t colon = word.find(':');
        std::string_view pitch = word.substr(0, colon);
        if (colon != std::string_view::npos) {
            std::optional<double> beats = parse_beats(word.substr(colon + 1));
            if (!beats) {
                fail("bad length in \"" + std::string(word) + "\"");
                // A token with a bad length takes no time, and the earlier length stays in force.
                continue;
            }
            length = *beats;
        }
        if (pitch != "r") {
            std::optional<int> midi = parse_note(pitch);
            if (!midi)
                fail("bad note \"" + std::string(word) + "\"");
            else
                add({.beat = pos,
                     .beats = length,
                     .midi = *midi + transpose,
                     .velocity = velocity,
                     .instrument = instrument});
        }
        // Rests and notes with a bad name still take their time, so the tokens after them keep
        // their places.
        pos += length;
    }
    return pos;
}

double Score::harmony(int instrument, double beat, std::string_view text, std::string_view key, int steps,
                      double velocity) {
    // melody appends at the end, so everything from this index on belongs to this call. An index
    // also survives the growth of the vector, which a pointer would not.
    size_t first = events_.size();
    double end = melody(instrument, beat, text, velocity);
    for (size_t k = first; k < events_.size(); ++k) {
        std::optional<int> moved = diatonic_shift(events_[k].midi, key, steps);
        if (!moved) {
            fail("bad key \"" + std::string(key) + "\"");
            // Only the key can make the shift fail, so every further note would fail alike. The
            // notes already added keep the melody's pitch.
            break;
        }
        events_[k].midi = *moved;
    }
    return end;
}

void Score::pad(int instrument, double beat, std::string_view chords, double beats_per_chord, int octave,
                double velocity) {
    std::optional<std::vector<Chord>> parsed = parse_chords(chords, octave);
    if (!parsed) return fail("bad chord list \"" + std::string(chords) + "\"");
    close_voicing(*parsed, octave_c(octave));
    // Chord c starts c whole chord lengths after beat, and its tones share one start and length.
    for (size_t c = 0; c < parsed->size(); ++c)
        for (int tone : (*parsed)[c].tones)
            add({.beat = beat + static_cast<double>(c) * beats_per_chord,
                 .beats = beats_per_chord,
                 .midi = tone,
                 .velocity = velocity,
                 .instrument = instrument});
}

void Score::arpeggio(int instrument, double beat, std::string_view chords, double beats_per_chord,
                     std::string_view pattern, double step, int octave, double velocity) {
    pattern_over_chords(instrument, beat, chords, beats_per_chord, pattern, step, octave, velocity, false);
}

void Score::bass(int instrument, double beat, std::string_view chords, double beats_per_chord,
                 std::string_view pattern, double step, int octave, double velocity) {
    pattern_over_chords(instrument, beat, chords, beats_per_chord, pattern, step, octave, velocity, true);
}

void Score::pattern_over_chords(int instrument, double beat, std::string_view chords, double beats_per_chord,
                                std::string_view pattern, double step, int octave, double velocity,
                                bool degrees) {
    std::optional<std::vector<Chord>> parsed = parse_chords(chords, octave);
    if (!parsed) return fail("bad chord list \"" + std::string(chords) + "\"");
    // Guards the division by step and the remainder by the pattern size below.
    if (pattern.empty() || step <= 0.0) return fail("empty pattern");
    follow_roots(*parsed, octave_c(octave));
    // Rounded rather than cut, so that a step like 1.0 / 3, which has no exact value, still gives
    // 12 steps in 4 beats.
    int steps = static_cast<int>(std::lround(beats_per_chord / step));
    for (size_t c = 0; c < parsed->size(); ++c) {
        const Chord& chord = (*parsed)[c];
        double start = beat + static_cast<double>(c) * beats_per_chord;
        // Set anew for each chord, so a "-" on a chord's first step holds nothing over from the
        // chord before and stays silent. Until a note is added this index points past the end;
        // holding keeps it from being used.
        size_t held = events_.size();  // index of the note a "-" extends
        bool holding = false;
        for (int s = 0; s < steps; ++s) {
            // The pattern restarts with every chord and repeats if it is shorter: "1.5" over 4
            // steps plays 1, rest, 5, 1.
            char ch = pattern[static_cast<size_t>(s) % pattern.size()];
            if (ch == '.') {
                holding = false;
                continue;
            }
            if (ch == '-') {
                // With a step of 0.5, "1--." gives one note of 1.5 beats.
                if (holding) events_[held].beats += step;
                continue;
            }
            std::optional<int> midi;
            if (degrees)
                midi = degree_note(chord, ch);
            else if (ch >= '0' && ch <= '9')
                midi = chord_tone(chord, ch - '0');
            // Characters are checked as they are played, so the notes before a bad one stay, and a
            // pattern longer than the chord is not checked to its end.
            if (!midi) return fail("bad pattern \"" + std::string(pattern) + "\"");
            held = events_.size();
            holding = true;
            add({.beat = start + s * step,
                 .beats = step,
                 .midi = *midi,
                 .velocity = velocity,
                 .instrument = instrument});
        }
    }
}

void Score::stabs(int instrument, double beat, std::string_view chords, double beats_per_chord,
                  std::string_view pattern, double step, int octave, double velocity) {
    std::optional<std::vector<Chord>> parsed = parse_chords(chords, octave);
    if (!parsed) return fail("bad chord list \"" + std::string(chords) + "\"");
    if (pattern.empty() || step <= 0.0) return fail("empty pattern");
    close_voicing(*parsed, octave_c(octave));
    int steps = static_cast<int>(std::lround(beats_per_chord / step));
    for (size_t c = 0; c < parsed->size(); ++c) {
        double start = beat + static_cast<double>(c) * beats_per_chord;
        size_t first = events_.size();  // the chord a "-" extends
        // Zero means that no chord is held, and the loop for "-" then does nothing.
        size_t count = 0;
        for (int s = 0; s < steps; ++s) {
            char ch = pattern[static_cast<size_t>(s) % pattern.size()];
            if (ch == '.') {
                count = 0;
            } else if (ch == '-') {
                // The tones of one hit lie side by side in events_, so first and count are enough
                // to lengthen them all together.
                for (size_t k = first; k < first + count; ++k) events_[k].beats += step;
            } else if (ch == 'x' || ch == 'o') {
                first = events_.size();
                count = (*parsed)[c].tones.size();
                for (int tone : (*parsed)[c].tones)
                    add({.beat = start + s * step,
                         .beats = step,
                         .midi = tone,
                         .velocity = ch == 'x' ? velocity : 0.6 * velocity,
                         .instrument = instrument});
            } else {
                return fail("bad pattern \"" + std::string(pattern) + "\"");
            }
        }
    }
}

void Score::drums(int instrument, double beat, std::string_view steps, double step, int repeats,
                  double velocity, int midi) {
    for (int r = 0; r < repeats; ++r) {
        for (size_t s = 0; s < steps.size(); ++s) {
            char ch = steps[s];
            if (ch == '.') continue;
            // Unlike the chord patterns, there is no "-" here: each hit lasts one step.
            if (ch != 'x' && ch != 'o') return fail("bad drum pattern \"" + std::string(steps) + "\"");
            // Steps are counted on through the repeats: "x..." with step 0.5 played twice hits at
            // 0 and 2 beats after the start.
            double at = beat + (static_cast<double>(r * steps.size() + s)) * step;
            add({.beat = at,
                 .beats = step,
                 .midi = midi,
                 .velocity = ch == 'x' ? velocity : 0.55 * velocity,
                 .instrument = instrument});
        }
    }
}

std::vector<std::string> Score::errors() const {
    // Works on a copy, so repeated calls do not pile up messages.
    std::vector<std::string> all = errors_;
    // Without bars total_beats is 0, so each note is reported as outside the loop as well.
    if (bars_ <= 0) all.push_back("no length set");
    for (const NoteEvent& e : events_) {
        // Only the start counts: in a loop of 16 beats a note at 15.5 may be held for 2, but one
        // at 16 is an error. The small margin treats a start just short of the end through
        // rounding as the end itself.
        if (e.beat < 0.0 || e.beat >= total_beats() - 1e-9)
            all.push_back("note at beat " + std::to_string(e.beat) + " outside the loop");
        // Checked here and not in add, so notes may be written before their instrument is added.
        if (e.instrument < 0 || e.instrument >= static_cast<int>(instruments_.size()))
            all.push_back("note with no instrument");
    }
    return all;
}

}  // namespace lomavia::sound_gen
