// Blows, booms and swings: pitch-dropping thumps and swept noise.
#include <cmath>

#include "engine/core/rng.hpp"
#include "tools/sound_gen/noise.hpp"
#include "tools/sound_gen/one_pole.hpp"
#include "tools/sound_gen/oscillator.hpp"
#include "tools/sound_gen/sfx_recipes.hpp"
#include "tools/sound_gen/svf.hpp"
#include "tools/sound_gen/synth_math.hpp"
#include "tools/sound_gen/tone.hpp"

namespace lomavia::sound_gen {

namespace {

// A struck body: a sine whose pitch falls fast (the punch), a burst of
// low-passed noise (the contact) and some saturation (the weight).
struct Thump {
    double length = 0.2;
    double pitch_from = 200.0;
    double pitch_to = 50.0;
    double pitch_time = 0.08;
    double body_tau = 0.06;
    double noise_rate = 8000.0;  // sample-and-hold rate of the noise
    double noise_cutoff = 2500.0;
    double noise_tau = 0.015;
    double noise_gain = 0.6;
    double drive = 1.5;
};

Samples thump(const Thump& p, uint64_t seed) {
    Noise noise(seed);
    Oscillator body(Wave::Sine);
    OnePole tone(p.noise_cutoff);
    size_t n = static_cast<size_t>(samples(p.length));
    Samples s(n);
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        double b = body.next(glide(p.pitch_from, p.pitch_to, t, p.pitch_time)) * exp_decay(t, p.body_tau);
        double c = tone.low(noise.stepped(p.noise_rate)) * exp_decay(t, p.noise_tau) * p.noise_gain;
        s[i] = soft_clip(p.drive * (b + c)) * gate(t, p.length, 0.0005, p.length * 0.3);
    }
    return s;
}

// Noise through a band pass whose centre follows `centre(t)`, shaped by `env(t)`.
template <class Centre, class Env>
Samples swept_noise(double length, double q, uint64_t seed, Centre centre, Env env) {
    Noise noise(seed);
    Svf band(1000.0, q);
    size_t n = static_cast<size_t>(samples(length));
    Samples s(n);
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        band.set(centre(t), q);
        s[i] = env(t) * band.band(noise.white());
    }
    return s;
}

}  // namespace

Samples sfx_hit() {
    // A quick, dry smack: a short punch that drops from the upper mids, the
    // slap of contact on top, over almost at once.
    Samples s = thump({.length = 0.18,
                       .pitch_from = 420.0,
                       .pitch_to = 140.0,
                       .pitch_time = 0.05,
                       .body_tau = 0.035,
                       .noise_rate = 11000.0,
                       .noise_cutoff = 4000.0,
                       .noise_tau = 0.012,
                       .noise_gain = 0.8,
                       .drive = 1.8},
                      engine::hash_text("hit"));
    Samples slap = swept_noise(
        0.05, 1.2, engine::hash_text("hit slap"), [](double) { return 1600.0; },
        [](double t) { return exp_decay(t, 0.008); });
    for (size_t i = 0; i < slap.size(); ++i) s[i] += 0.9 * slap[i];
    return finish_one_shot(s, 0.85);
}

Samples sfx_hit_heavy() {
    // A crunching blow: a lower, longer punch with a gritty square snarl and
    // a ringing knock in the low mids, dirtier than a plain hit.
    Samples s = thump({.length = 0.42,
                       .pitch_from = 260.0,
                       .pitch_to = 75.0,
                       .pitch_time = 0.12,
                       .body_tau = 0.06,
                       .noise_rate = 6000.0,
                       .noise_cutoff = 2400.0,
                       .noise_tau = 0.03,
                       .noise_gain = 1.0,
                       .drive = 2.4},
                      engine::hash_text("hit_heavy"));
    add_tone(s, {.duty = 0.5,
                 .length = 0.16,
                 .freq = 480.0,
                 .freq_end = 150.0,
                 .release = 0.04,
                 .decay_tau = 0.04,
                 .gain = 0.3});
    add_tone(s, {.wave = Wave::Sine, .length = 0.3, .freq = 310.0, .decay_tau = 0.05, .gain = 0.35});
    return finish_one_shot(s, 0.9);
}

Samples sfx_impact() {
    // Something heavy landing: a deep thud with the hollow knock of the
    // ground, a sharp crack at the start and grit settling after it.
    Samples s = thump({.length = 0.75,
                       .pitch_from = 170.0,
                       .pitch_to = 60.0,
                       .pitch_time = 0.2,
                       .body_tau = 0.12,
                       .noise_rate = 3500.0,
                       .noise_cutoff = 1500.0,
                       .noise_tau = 0.1,
                       .noise_gain = 0.9,
                       .drive = 1.6},
                      engine::hash_text("impact"));
    for (double hz : {230.0, 370.0, 590.0})
        add_tone(s, {.wave = Wave::Sine, .length = 0.6, .freq = hz, .decay_tau = 0.13, .gain = 0.4});
    Samples crack = swept_noise(
        0.08, 1.5, engine::hash_text("impact crack"), [](double) { return 1400.0; },
        [](double t) { return exp_decay(t, 0.012); });
    for (size_t i = 0; i < crack.size(); ++i) s[i] += 1.0 * crack[i];
    Samples grit = swept_noise(
        0.75, 0.8, engine::hash_text("impact grit"), [](double t) { return glide(2500.0, 700.0, t, 0.6); },
        [](double t) { return 0.35 * exp_decay(t, 0.25) * gate(t, 0.75, 0.02, 0.3); });
    for (size_t i = 0; i < grit.size(); ++i) s[i] += grit[i];
    return finish_one_shot(s, 0.9);
}

Samples sfx_explosion() {
    // A long noisy blast: a roar whose grain and tone sink as it fades, over
    // a low boom, with debris crackling down through its second half.
    const double len = 1.6;
    Noise noise(engine::hash_text("explosion"));
    Oscillator sub(Wave::Sine);
    OnePole tone(4000.0);
    OnePole tone2(4000.0);
    size_t n = static_cast<size_t>(samples(len));
    Samples s(n);
    for (size_t i = 0; i < n; ++i) {
        double t = seconds(static_cast<long>(i));
        double cutoff = glide(6000.0, 500.0, t, 1.1);
        tone.set_cutoff(cutoff);
        tone2.set_cutoff(cutoff);
        double grain = noise.stepped(glide(11000.0, 1500.0, t, 1.2));
        double rumble = tone2.low(tone.low(grain)) * (0.6 * exp_decay(t, 0.4) + 0.4 * exp_decay(t, 0.07));
        double boom = sub.next(glide(110.0, 50.0, t, 0.5)) * exp_decay(t, 0.3);
        s[i] = soft_clip(2.2 * (1.4 * rumble + 0.6 * boom)) * gate(t, len, 0.002, 0.5);
    }
    Noise debris(engine::hash_text("explosion debris"));
    for (double at = 0.25; at < len - 0.2; at += debris.uniform(0.02, 0.09)) {
        double f = debris.uniform(1500.0, 5000.0);
        double fade = exp_decay(at, 0.45);
        add_tone(s, {.wave = Wave::Triangle,
                     .start = at,
                     .length = 0.02,
                     .freq = f,
                     .freq_end = f * 0.6,
                     .attack = 0.0005,
                     .release = 0.015,
                     .decay_tau = 0.005,
                     .gain = debris.uniform(0.1, 0.3) * fade});
    }
    s.resize(n);
    return finish_one_shot(s, 0.9);
}

Samples sfx_shoot() {
    // Loosing a shot: a falling "pew" with a plucked string and a hiss of air.
    Samples s;
    add_tone(s, {.duty = 0.25,
                 .length = 0.16,
                 .freq = 1400.0,
                 .freq_end = 330.0,
                 .glide_time = 0.12,
                 .decay_tau = 0.06,
                 .gain = 0.4});
    add_tone(s, {.wave = Wave::Triangle, .length = 0.12, .freq = 196.0, .decay_tau = 0.04, .gain = 0.4});
    Samples air = swept_noise(
        0.12, 0.9, engine::hash_text("shoot"), [](double t) { return glide(6000.0, 2500.0, t, 0.12); },
        [](double t) { return gate(t, 0.12, 0.005, 0.08); });
    for (size_t i = 0; i < air.size(); ++i) s[i] += 0.5 * air[i];
    return finish_one_shot(s);
}

Samples sfx_slash() {
    // A blade cutting air: a fast downward band-pass sweep of noise with a
    // faint metallic ring.
    const double len = 0.24;
    Samples s = swept_noise(
        len, 1.3, engine::hash_text("slash"), [](double t) { return glide(5500.0, 900.0, t, 0.16); },
        [len](double t) { return gate(t, len, 0.012, len - 0.02) * (0.35 + 0.65 * exp_decay(t, 0.06)); });
    add_tone(s, {.wave = Wave::Sine, .length = len, .freq = 2637.0, .decay_tau = 0.04, .gain = 0.06});
    add_tone(s, {.wave = Wave::Sine, .length = len, .freq = 3951.0, .decay_tau = 0.03, .gain = 0.04});
    return finish_one_shot(s);
}

Samples sfx_dash() {
    // A quick burst of speed: a short upward air sweep over a dropping buzz.
    const double len = 0.26;
    Samples s = swept_noise(
        len, 1.0, engine::hash_text("dash"), [](double t) { return glide(500.0, 3200.0, t, 0.2); },
        [len](double t) { return gate(t, len, 0.01, 0.2) * exp_decay(t, 0.12); });
    add_tone(
        s, {.duty = 0.5, .length = 0.14, .freq = 300.0, .freq_end = 110.0, .decay_tau = 0.05, .gain = 0.12});
    return finish_one_shot(s);
}

Samples sfx_whoosh() {
    // A filtered noise sweep that swells and fades: the band rises, then falls.
    const double len = 0.5;
    Samples s = swept_noise(
        len, 1.6, engine::hash_text("whoosh"),
        [len](double t) {
            double u = t / len;
            return 300.0 + 2000.0 * std::sin(kPi * std::pow(u, 0.8));
        },
        [len](double t) {
            double u = std::sin(kPi * t / len);
            return u * u;
        });
    return finish_one_shot(s);
}

}  // namespace lomavia::sound_gen
