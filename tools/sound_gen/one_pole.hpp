#pragma once
// One-pole low/high pass: the cheap tone control of every recipe.

namespace lomavia::sound_gen {

class OnePole {
  public:
    explicit OnePole(double cutoff_hz = 1000.0) { set_cutoff(cutoff_hz); }

    void set_cutoff(double cutoff_hz);
    double low(double x);
    // The input minus its low-passed part.
    double high(double x) { return x - low(x); }

  private:
    double a_ = 0.0;
    double y_ = 0.0;
};

}  // namespace lomavia::sound_gen
