#pragma once
// The stock chip voices the themes are arranged for.
#include "tools/sound_gen/instrument.hpp"

namespace lomavia::sound_gen {

// Singing pulse lead with delayed vibrato and a little echo.
Instrument lead_pulse(double duty, double gain, double pan = 0.0);
// Rounder lead: triangle or soft pulse, low-passed.
Instrument lead_soft(Wave wave, double gain, double pan = 0.0);
// Plucky short notes for arpeggios and off-beat chords.
Instrument pluck(double duty, double gain, double pan);
// Slow-swelling chorused chord pad.
Instrument pad(Wave wave, double gain, double lowpass_hz = 2400.0);
// Sine bell with a long ring and plenty of echo.
Instrument bell(double gain, double pan = 0.0);
// Triangle bass, the old chips' fourth channel.
Instrument bass_triangle(double gain);
// Low-passed pulse bass with more bite.
Instrument bass_pulse(double gain, double lowpass_hz = 900.0);
Instrument drum(Voice voice, double gain, double pan = 0.0);

}  // namespace lomavia::sound_gen
