/*
 * Gives a test its own folder of generated sine files: a Tone describes the signal, write()
 * renders and encodes it, and write_bytes() stores raw content for files that should not decode.
 * The folder lasts as long as its ToneFolder object.
 */
#pragma once
// Tiny sound files made for the audio tests with libsndfile, in a fresh
// temporary folder that is removed afterwards.
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace engine::test {

struct Tone {
    double seconds = 0.25;
    double frequency = 441.0;
    double amplitude = 0.5;
    int channels = 1;
    int sample_rate = 44100;
    int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
};

class ToneFolder {
  public:
    ToneFolder() {
        // The process id keeps test processes running side by side apart; the counter separates
        // several folders within one process.
        static int counter = 0;
        dir_ = std::filesystem::temp_directory_path() /
               ("lomavia_audio_" + std::to_string(::getpid()) + "_" + std::to_string(++counter));
        std::filesystem::create_directories(dir_);
    }
    ~ToneFolder() {
        // With an error code the removal reports failure without throwing, which matters in a
        // destructor.
        std::error_code ec;
        std::filesystem::remove_all(dir_, ec);
    }
    const std::filesystem::path& dir() const { return dir_; }

    // Writes the tone to `name` inside the folder; false when libsndfile refuses.
    bool write(const std::string& name, const Tone& t) const {
        SF_INFO info{};
        info.channels = t.channels;
        info.samplerate = t.sample_rate;
        info.format = t.format;
        SNDFILE* f = sf_open((dir_ / name).c_str(), SFM_WRITE, &info);
        if (!f) return false;
        auto frames = static_cast<size_t>(t.seconds * t.sample_rate);
        // A frame holds one sample per channel, interleaved: in stereo, frame 3 fills elements 6
        // and 7. The write call below counts frames, not samples.
        std::vector<float> data(frames * t.channels);
        for (size_t i = 0; i < frames; ++i) {
            float v =
                static_cast<float>(t.amplitude * std::sin(2.0 * M_PI * t.frequency * i / t.sample_rate));
            for (int c = 0; c < t.channels; ++c) data[i * t.channels + c] = v;
        }
        sf_writef_float(f, data.data(), static_cast<sf_count_t>(frames));
        sf_close(f);
        return true;
    }
    void write_bytes(const std::string& name, const std::string& bytes) const {
        std::ofstream(dir_ / name, std::ios::binary) << bytes;
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace engine::test
