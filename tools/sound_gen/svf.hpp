#pragma once
// Resonant state-variable filter (trapezoidal form): stable when its cutoff
// moves every sample, which the sweeps of whooshes and wind need.

namespace lomavia::sound_gen {

class Svf {
  public:
    struct Out {
        double low = 0.0;
        double band = 0.0;
        double high = 0.0;
    };

    Svf(double cutoff_hz = 1000.0, double q = 0.707) { set(cutoff_hz, q); }

    void set(double cutoff_hz, double q);
    Out process(double x);
    double low(double x) { return process(x).low; }
    double band(double x) { return process(x).band; }
    double high(double x) { return process(x).high; }

  private:
    double k_ = 1.0, a1_ = 0.0, a2_ = 0.0, a3_ = 0.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

}  // namespace lomavia::sound_gen
