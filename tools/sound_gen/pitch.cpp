/*
 * Turns note and chord names into MIDI numbers, then moves the parsed chords into a playable
 * range. Names that do not parse give nullopt. follow_roots shifts a chord as a whole and keeps
 * the order of its tones, while close_voicing moves tones singly and sorts them, so afterwards the
 * first tone need not be the root.
 */
#include "tools/sound_gen/pitch.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace lomavia::sound_gen {

namespace {

std::optional<int> pitch_class(char letter) {
    switch (std::tolower(static_cast<unsigned char>(letter))) {
        case 'c':
            return 0;
        case 'd':
            return 2;
        case 'e':
            return 4;
        case 'f':
            return 5;
        case 'g':
            return 7;
        case 'a':
            return 9;
        case 'b':
            return 11;
        default:
            return std::nullopt;
    }
}

struct Quality {
    std::string_view suffix;
    std::vector<int> intervals;
};

// Longest suffixes first so that "m7" is not read as "m".
const Quality kQualities[] = {
    {"maj7", {0, 4, 7, 11}}, {"add9", {0, 4, 7, 14}},   {"sus2", {0, 2, 7}},  {"sus4", {0, 5, 7}},
    {"dim7", {0, 3, 6, 9}},  {"dim", {0, 3, 6}},        {"aug", {0, 4, 8}},   {"m7b5", {0, 3, 6, 10}},
    {"m7", {0, 3, 7, 10}},   {"m9", {0, 3, 7, 10, 14}}, {"m6", {0, 3, 7, 9}}, {"m", {0, 3, 7}},
    {"7", {0, 4, 7, 10}},    {"6", {0, 4, 7, 9}},       {"5", {0, 7}},        {"", {0, 4, 7}},
};

}  // namespace

std::optional<int> parse_note(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    std::optional<int> pc = pitch_class(name[0]);
    if (!pc) return std::nullopt;
    size_t i = 1;
    int shift = 0;
    // A "b" is a flat only when a digit follows: "b4" is the note b (71), "bb3" is b lowered by
    // one (58).
    if (name[i] == '#')
        shift = 1, ++i;
    else if (name[i] == 'b' && i + 1 < name.size() && std::isdigit(static_cast<unsigned char>(name[i + 1])))
        shift = -1, ++i;
    // Exactly one octave digit must be left, so "c10" fails. The length is tested first, which
    // keeps "f#" from being read past its end.
    if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return std::nullopt;
    int octave = name[i] - '0';
    return 12 * (octave + 1) + *pc + shift;
}

std::optional<Chord> parse_chord(std::string_view symbol, int octave) {
    if (symbol.empty()) return std::nullopt;
    std::optional<int> pc = pitch_class(symbol[0]);
    if (!pc || !std::isupper(static_cast<unsigned char>(symbol[0]))) return std::nullopt;
    size_t i = 1;
    int shift = 0;
    if (i < symbol.size() && symbol[i] == '#')
        shift = 1, ++i;
    else if (i < symbol.size() && symbol[i] == 'b')
        shift = -1, ++i;
    std::string_view rest = symbol.substr(i);
    for (const Quality& q : kQualities) {
        // The whole rest has to match: "Dm7" in octave 3 gives 50, 53, 57, 60, a bare "D" takes
        // the empty suffix, and an unknown ending reaches the nullopt below.
        if (rest != q.suffix) continue;
        Chord chord{.root = 12 * (octave + 1) + *pc + shift};
        for (int iv : q.intervals) chord.tones.push_back(chord.root + iv);
        return chord;
    }
    return std::nullopt;
}

std::optional<std::vector<Chord>> parse_chords(std::string_view symbols, int octave) {
    std::vector<Chord> chords;
    size_t pos = 0;
    while (pos < symbols.size()) {
        if (symbols[pos] == ' ') {
            ++pos;
            continue;
        }
        size_t end = symbols.find(' ', pos);
        if (end == std::string_view::npos) end = symbols.size();
        std::optional<Chord> c = parse_chord(symbols.substr(pos, end - pos), octave);
        // One bad symbol drops the whole list, whereas an empty text gives an empty list.
        if (!c) return std::nullopt;
        chords.push_back(*c);
        pos = end;
    }
    return chords;
}

void follow_roots(std::vector<Chord>& chords, int low) {
    int previous = low + 5;
    for (Chord& chord : chords) {
        int best = chord.root;
        int best_distance = 1000;
        for (int shift = -36; shift <= 36; shift += 12) {
            int candidate = chord.root + shift;
            // The window spans 15 semitones, so some roots fit twice. With low 48, the chords C F
            // G C get roots 48, 53, 55, 60: the last C is 5 away at 60 but 7 away at 48.
            if (candidate < low || candidate > low + 14) continue;
            if (std::abs(candidate - previous) < best_distance) {
                best = candidate;
                best_distance = std::abs(candidate - previous);
            }
        }
        int shift = best - chord.root;
        chord.root += shift;
        for (int& tone : chord.tones) tone += shift;
        previous = chord.root;
    }
}

void close_voicing(std::vector<Chord>& chords, int low) {
    for (Chord& chord : chords) {
        for (int& tone : chord.tones) {
            while (tone < low) tone += 12;
            while (tone >= low + 12) tone -= 12;
        }
        // With low 48, G (55, 59, 62) becomes 50, 55, 59. chord.root keeps its old value.
        std::sort(chord.tones.begin(), chord.tones.end());
    }
}

std::optional<int> diatonic_shift(int midi, std::string_view key, int steps) {
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    std::optional<Chord> tonic = parse_chord(key, -1);
    // The third decides between major and minor, so a two-note chord such as "G5" is no key.
    if (!tonic || tonic->tones.size() < 3) return std::nullopt;
    const int* scale = tonic->tones[1] - tonic->root == 3 ? kMinor : kMajor;
    int from_tonic = midi - tonic->root;  // the tonic sits in MIDI octave 0 here
    int octave = from_tonic / 12;
    int offset = from_tonic % 12;
    int degree = 6;
    while (degree > 0 && scale[degree] > offset) --degree;
    // Counts scale notes in one row, so steps can cross octaves. In "Em", e4 (64) moved by -2 has
    // octave 5 and degree 0, index 33, hence octave 4 and degree 5: 4 + 48 + 8 = 60.
    int index = octave * 7 + degree + steps;
    // Plain division would round a negative index towards zero; this rounds down, so -1 gives
    // octave -1 and scale entry 6.
    int new_octave = index >= 0 ? index / 7 : -((-index + 6) / 7);
    return tonic->root + 12 * new_octave + scale[index - new_octave * 7];
}

}  // namespace lomavia::sound_gen
