#pragma once
// A band-limited (PolyBLEP) oscillator: the square, pulse and saw of the old
// sound chips without the harsh aliasing of naive edges at high notes.

namespace lomavia::sound_gen {

enum class Wave { Sine, Triangle, Saw, Pulse };

class Oscillator {
  public:
    explicit Oscillator(Wave wave = Wave::Pulse, double duty = 0.5, double phase = 0.0);

    // Advances one sample at `freq` Hz and returns a value in about [-1, 1].
    double next(double freq);
    void set_duty(double duty) { duty_ = duty; }
    void set_wave(Wave wave) { wave_ = wave; }

  private:
    double shape(double dt) const;

    Wave wave_;
    double duty_;
    double phase_;
};

}  // namespace lomavia::sound_gen
