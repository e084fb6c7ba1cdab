// Nature: a bird call and the weather's seamless ambient loops.
#include <cmath>

#include "engine/core/rng.hpp"
#include "tools/sound_gen/noise.hpp"
#include "tools/sound_gen/one_pole.hpp"
#include "tools/sound_gen/sfx_recipes.hpp"
#include "tools/sound_gen/svf.hpp"
#include "tools/sound_gen/synth_math.hpp"
#include "tools/sound_gen/tone.hpp"

namespace lomavia::sound_gen {

namespace {

constexpr double kPreroll = 0.3;    // lets the filters settle before the loop
constexpr double kCrossfade = 0.6;  // tail blended into the start
constexpr double kLoopPeak = 0.7;

// Renders `loop_secs` of ambience as a seamless loop. `fill(out)` writes a
// signal of out.size() samples whose first kPreroll seconds are dropped.
template <class Fill>
Samples render_loop(double loop_secs, Fill fill) {
    size_t pre = static_cast<size_t>(samples(kPreroll));
    size_t loop = static_cast<size_t>(samples(loop_secs));
    size_t fade = static_cast<size_t>(samples(kCrossfade));
    Samples raw(pre + loop + fade, 0.0);
    fill(raw);
    Samples body(raw.begin() + static_cast<std::ptrdiff_t>(pre), raw.end());
    Samples out = crossfade_loop(body, loop, fade);
    normalize_peak(out, kLoopPeak);
    return out;
}

// A slow wobble made of sines that each fit whole cycles in the loop, so the
// movement itself repeats with the loop.
double loop_lfo(double t, double loop_secs, int cycles, double phase) {
    return std::sin(kTwoPi * (cycles * t / loop_secs + phase));
}

}  // namespace

Samples sfx_amb_bird() {
    // A songbird: two upward chirps and a short trill, sine with a touch of
    // its octave.
    Samples s;
    auto chirp = [&s](double at, double f0, double f1, double len, double decay = 0.0) {
        add_tone(s, {.wave = Wave::Sine,
                     .start = at,
                     .length = len,
                     .freq = f0,
                     .freq_end = f1,
                     .attack = 0.008,
                     .release = len * 0.5,
                     .decay_tau = decay,
                     .gain = 0.5});
        add_tone(s, {.wave = Wave::Sine,
                     .start = at,
                     .length = len,
                     .freq = f0 * 2.0,
                     .freq_end = f1 * 2.0,
                     .attack = 0.008,
                     .release = len * 0.5,
                     .decay_tau = decay,
                     .gain = 0.06});
    };
    chirp(0.00, 2600.0, 4100.0, 0.07);
    chirp(0.11, 2700.0, 4300.0, 0.07);
    for (int k = 0; k < 6; ++k)
        chirp(0.26 + 0.042 * k, k % 2 ? 3300.0 : 3800.0, k % 2 ? 3100.0 : 3600.0, 0.035);
    // The closing call dies away rather than breaking off.
    chirp(0.55, 4200.0, 2800.0, 0.18, 0.05);
    return finish_one_shot(s, 0.7);
}

Samples sfx_amb_rain() {
    // Soft continuous rain: a gentle hiss of filtered pink noise under a
    // patter of droplets, many small and far, some near and fuller.
    const double loop_secs = 8.0;
    return render_loop(loop_secs, [](Samples& out) {
        Noise noise(engine::hash_text("amb_rain"));
        OnePole low(3000.0);
        OnePole high1(400.0);
        OnePole high2(400.0);
        for (size_t i = 0; i < out.size(); ++i) out[i] = 0.3 * high2.high(high1.high(low.low(noise.pink())));
        Noise drops(engine::hash_text("amb_rain drops"));
        double total = seconds(static_cast<long>(out.size()));
        auto patter = [&](double mean_gap, double lo_hz, double hi_hz, double lo_gain, double hi_gain,
                          double tau) {
            for (double t = drops.uniform(0.0, mean_gap); t < total;
                 t += drops.uniform(0.2, 1.8) * mean_gap) {
                double f = drops.uniform(lo_hz, hi_hz);
                add_tone(out, {.wave = Wave::Sine,
                               .start = t,
                               .length = 6.0 * tau,
                               .freq = f,
                               .freq_end = f * 0.8,
                               .attack = 0.0005,
                               .release = 2.0 * tau,
                               .decay_tau = tau,
                               .gain = drops.uniform(lo_gain, hi_gain)});
            }
        };
        patter(1.0 / 30.0, 2500.0, 5500.0, 0.03, 0.1, 0.005);  // far and small
        patter(1.0 / 6.0, 900.0, 2200.0, 0.08, 0.22, 0.01);    // near and full
        out.resize(static_cast<size_t>(samples(total)));
    });
}

Samples sfx_amb_wind() {
    // Cold mountain wind: resonant band of noise whose pitch and strength
    // rise and fall in slow gusts, over a soft airy hiss.
    const double loop_secs = 10.0;
    return render_loop(loop_secs, [loop_secs](Samples& out) {
        Noise noise(engine::hash_text("amb_wind"));
        Svf band(600.0, 3.0);
        OnePole air(2500.0);
        for (size_t i = 0; i < out.size(); ++i) {
            double t = seconds(static_cast<long>(i)) - kPreroll;
            double gust = 0.5 + 0.3 * loop_lfo(t, loop_secs, 1, 0.0) + 0.2 * loop_lfo(t, loop_secs, 3, 0.3);
            band.set(380.0 + 650.0 * gust, 3.0);
            double howl = band.band(noise.white()) * (0.35 + 0.65 * gust);
            double hiss = air.high(noise.white()) * 0.06 * (0.6 + 0.4 * gust);
            out[i] = howl + hiss;
        }
    });
}

Samples sfx_amb_wind2() {
    // Dry desert wind: sand hissing in gusts over a soft moan, and a faint
    // whistle that comes and goes.
    const double loop_secs = 10.0;
    return render_loop(loop_secs, [loop_secs](Samples& out) {
        Noise noise(engine::hash_text("amb_wind2"));
        Svf moan(220.0, 0.9);
        Svf sand(4200.0, 0.7);
        Svf whistle(1200.0, 12.0);
        for (size_t i = 0; i < out.size(); ++i) {
            double t = seconds(static_cast<long>(i)) - kPreroll;
            double gust = 0.5 + 0.35 * loop_lfo(t, loop_secs, 2, 0.1) + 0.15 * loop_lfo(t, loop_secs, 5, 0.7);
            whistle.set(1000.0 + 400.0 * loop_lfo(t, loop_secs, 1, 0.25), 12.0);
            double w = noise.white();
            double low = moan.band(noise.pink()) * 0.9;
            double hiss = sand.band(w) * 0.55 * (0.25 + gust * gust);
            double tone = whistle.band(w) * 0.5 * std::max(0.0, gust - 0.45);
            out[i] = low * (0.5 + 0.5 * gust) + hiss + tone;
        }
    });
}

Samples sfx_amb_fire() {
    // A campfire: a soft flickering roar of flame, thick with small crackles
    // and the odd pop of a knot in the wood.
    const double loop_secs = 8.0;
    return render_loop(loop_secs, [](Samples& out) {
        Noise noise(engine::hash_text("amb_fire"));
        Svf roar(380.0, 0.6);
        OnePole flicker(3.0);
        for (size_t i = 0; i < out.size(); ++i) {
            double level = 0.6 + 0.4 * std::fabs(flicker.low(noise.white()) * 12.0);
            out[i] = roar.band(noise.pink()) * 0.6 * std::min(level, 1.2);
        }
        Noise sparks(engine::hash_text("amb_fire crackles"));
        double total = seconds(static_cast<long>(out.size()));
        for (double t = 0.0; t < total; t += sparks.uniform(0.005, 0.09)) {
            bool pop = sparks.uniform(0.0, 1.0) < 0.1;
            double len = pop ? 0.03 : sparks.uniform(0.002, 0.006);
            double centre = pop ? sparks.uniform(1200.0, 2200.0) : sparks.uniform(2500.0, 8000.0);
            double g = pop ? sparks.uniform(0.6, 1.0) : sparks.uniform(0.25, 0.8);
            Svf band(centre, pop ? 2.0 : 0.9);
            size_t first = static_cast<size_t>(samples(t));
            size_t count = static_cast<size_t>(samples(len + 0.02));
            for (size_t k = 0; k < count && first + k < out.size(); ++k) {
                double tk = seconds(static_cast<long>(k));
                out[first + k] += g * exp_decay(tk, len * 0.4) * band.band(sparks.white());
            }
        }
    });
}

}  // namespace lomavia::sound_gen
