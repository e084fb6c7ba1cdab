#pragma once
// A theme's drums: one instrument per drum and bars of step patterns.
#include <string_view>

#include "tools/sound_gen/score.hpp"

namespace lomavia::sound_gen {

// One bar of drums, one step string per drum ("x", "o", "."); an empty
// string leaves that drum out. Steps divide the bar evenly.
struct DrumBar {
    std::string_view kick;
    std::string_view snare;
    std::string_view hat;
    std::string_view open_hat;
    std::string_view tom;
    std::string_view shaker;
};

struct DrumLevels {
    double kick = 0.55;
    double snare = 0.32;
    double hat = 0.13;
    double open_hat = 0.1;
    double tom = 0.35;
    double shaker = 0.07;
};

class DrumKit {
  public:
    DrumKit(Score& score, const DrumLevels& levels);

    // `bars` bars from `beat`: the groove, with `fill` in the last bar.
    void play(double beat, int bars, const DrumBar& groove, const DrumBar& fill);
    void play_bar(double beat, const DrumBar& bar);
    // Tom notes follow this pitch.
    void set_tom_midi(int midi) { tom_midi_ = midi; }

  private:
    void line(int instrument, double beat, std::string_view steps);

    Score& score_;
    int kick_, snare_, hat_, open_hat_, tom_, shaker_;
    int tom_midi_ = 45;
};

}  // namespace lomavia::sound_gen
