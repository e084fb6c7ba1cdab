#pragma once
// Writing finished buffers to disk through libsndfile.
#include <string>
#include <vector>

#include "tools/sound_gen/buffer_ops.hpp"

namespace lomavia::sound_gen {

// 16-bit PCM WAV, mono. Returns an empty string on success, else the error.
std::string write_wav(const std::string& path, const Samples& mono);
// Ogg Vorbis, stereo, at the given quality (0 smallest .. 1 best), with a
// fixed stream serial so the same samples always give the same bytes.
std::string write_ogg(const std::string& path, const Samples& left, const Samples& right, double quality);

}  // namespace lomavia::sound_gen
