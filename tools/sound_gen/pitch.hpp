#pragma once
// Note and chord names of the compositions: "c4" is middle C (MIDI 60),
// "f#5" and "bb3" carry accidentals; chords are "C", "Am", "G7", "Dm7",
// "Cmaj7", "Esus4", "Csus2", "Bdim", "Caug", "Cadd9", "Cm6" and the like.
#include <optional>
#include <string_view>
#include <vector>

namespace lomavia::sound_gen {

std::optional<int> parse_note(std::string_view name);

struct Chord {
    int root = 0;            // MIDI of the root in the requested octave
    std::vector<int> tones;  // ascending MIDI notes, root first
};

// `octave` places the root: octave 3 puts C at MIDI 48.
std::optional<Chord> parse_chord(std::string_view symbol, int octave);
// A space-separated list of chord symbols.
std::optional<std::vector<Chord>> parse_chords(std::string_view symbols, int octave);

// Moves each chord by whole octaves so that its root steps to the nearest
// place after the previous root, as a bass player would, while keeping the
// roots within [low, low + 14]. The first root goes nearest to low + 5.
void follow_roots(std::vector<Chord>& chords, int low);
// `midi` moved `steps` degrees along the major or natural minor scale of
// `key` (a chord symbol: "G" is G major, "Em" E minor). A note outside the
// scale counts as the scale note a semitone below it, so the raised seventh
// of a minor key moves like the seventh. Nullopt for a bad key.
std::optional<int> diatonic_shift(int midi, std::string_view key, int steps);
// Close voicing: every tone moved by octaves into [low, low + 12), in
// ascending order, so that chords in a row move by small steps.
void close_voicing(std::vector<Chord>& chords, int low);

}  // namespace lomavia::sound_gen
