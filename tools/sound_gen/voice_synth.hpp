#pragma once
// Renders one note of an instrument to a mono buffer starting at note-on.
#include <cstdint>

#include "tools/sound_gen/buffer_ops.hpp"
#include "tools/sound_gen/instrument.hpp"
#include "tools/sound_gen/score.hpp"

namespace lomavia::sound_gen {

// `seed` feeds the noise of drum voices; the same seed gives the same hit.
Samples render_note(const Instrument& instrument, const NoteEvent& note, double seconds_per_beat,
                    uint64_t seed);

}  // namespace lomavia::sound_gen
