/*
 * Registers six drum instruments with a score and writes bars of step patterns for them. play
 * chooses groove or fill for each bar, play_bar splits a bar into its drums, and line converts one
 * pattern into a score call.
 */
#include "tools/sound_gen/drum_kit.hpp"

#include "tools/sound_gen/instrument_presets.hpp"

namespace lomavia::sound_gen {

DrumKit::DrumKit(Score& score, const DrumLevels& levels)
    : score_(score),
      kick_(score.add_instrument(drum(Voice::Kick, levels.kick))),
      snare_(score.add_instrument(drum(Voice::Snare, levels.snare, 0.1))),
      hat_(score.add_instrument(drum(Voice::HatClosed, levels.hat, 0.35))),
      open_hat_(score.add_instrument(drum(Voice::HatOpen, levels.open_hat, 0.35))),
      tom_(score.add_instrument(drum(Voice::Tom, levels.tom, -0.25))),
      shaker_(score.add_instrument(drum(Voice::Shaker, levels.shaker, -0.4))) {}

void DrumKit::line(int instrument, double beat, std::string_view steps) {
    if (steps.empty()) return;
    // The string's length sets the resolution: in a 4-beat bar, 16 steps last 0.25 beat each and 8
    // steps 0.5.
    double step = static_cast<double>(score_.beats_per_bar()) / static_cast<double>(steps.size());
    score_.drums(instrument, beat, steps, step, 1, 1.0, tom_midi_);
}

void DrumKit::play_bar(double beat, const DrumBar& bar) {
    line(kick_, beat, bar.kick);
    line(snare_, beat, bar.snare);
    line(hat_, beat, bar.hat);
    line(open_hat_, beat, bar.open_hat);
    line(tom_, beat, bar.tom);
    line(shaker_, beat, bar.shaker);
}

void DrumKit::play(double beat, int bars, const DrumBar& groove, const DrumBar& fill) {
    double bar_beats = score_.beats_per_bar();
    // A single bar plays only the fill, and zero bars play nothing.
    for (int b = 0; b < bars; ++b) play_bar(beat + b * bar_beats, b == bars - 1 ? fill : groove);
}

}  // namespace lomavia::sound_gen
