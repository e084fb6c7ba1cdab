// Real playback through OpenAL Soft's loopback device: rendered into memory,
// no sound card needed.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/openal_backend.hpp"
#include "tests/engine/audio/tone_files.hpp"

namespace engine {
namespace {

// Sample indexes in the tests are counted at this rate: 2205 is 0.05 s, 17640 is 0.4 s, 19845 is
// 0.45 s. Changing it moves those windows, and `kBlock` has to follow, since 44100 / 60 = 735
// samples match the 1/60 s step given to `update`.
constexpr int kRate = 44100;
constexpr int kBlock = 735;  // one 60 Hz frame of samples

// Each test writes its tones into `files`, plays them through `server` and measures the samples
// `run` returns. The server owns the backend; `device` is a plain pointer to the same object, good
// only while the server keeps that backend.
struct LoopbackAudio : ::testing::Test {
    test::ToneFolder files;
    OpenAlBackend* device = nullptr;
    std::unique_ptr<AudioServer> server;

    void SetUp() override {
        auto backend = OpenAlBackend::open_loopback(kRate);
        // The skip returns from SetUp and the test body does not run, so `device` and `server` are
        // never used while null.
        if (!backend) GTEST_SKIP() << "no ALC_SOFT_loopback";
        device = backend.get();
        server = std::make_unique<AudioServer>(std::move(backend));
        server->set_base_dir(files.dir().string());
        server->ensure_bus("Music");
        server->ensure_bus("SFX");
    }

    // Renders `seconds` frame by frame, the main loop refilling streams
    // between frames; the left channel comes back.
    std::vector<float> run(double seconds) {
        std::vector<float> left;
        // Rounded up to whole blocks, so the result is never shorter than asked: 1.5 s is 66150
        // samples, exactly 90 blocks.
        int blocks = static_cast<int>(std::ceil(seconds * kRate / kBlock));
        for (int b = 0; b < blocks; ++b) {
            server->update(1.0 / 60.0);
            std::vector<float> stereo = device->render(kBlock);
            // Left and right samples alternate, so the even indexes are the left channel.
            for (size_t i = 0; i < stereo.size(); i += 2) left.push_back(stereo[i]);
        }
        return left;
    }
};

// Loudness over the half-open window [from, to). The caller must keep `to` within the samples, as
// nothing here checks it; an empty window gives 0.
double rms(const std::vector<float>& s, size_t from, size_t to) {
    double sum = 0.0;
    for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0.0;
}

// Samples from the first to the last one louder than the threshold.
double audible_seconds(const std::vector<float>& s, float threshold = 0.01f) {
    auto loud = [&](float v) { return std::fabs(v) > threshold; };
    auto first = std::find_if(s.begin(), s.end(), loud);
    // Searching backwards, `base()` lands one past the last loud sample, so the distance counts
    // both ends. Quiet stretches in between count too. With nothing loud, the check below returns
    // before `last` is used.
    auto last = std::find_if(s.rbegin(), s.rend(), loud);
    if (first == s.end()) return 0.0;
    return double(std::distance(first, last.base())) / kRate;
}

// A sine changes sign twice a period. Zero counts as positive, so pure silence adds nothing.
int zero_crossings(const std::vector<float>& s, size_t from, size_t to) {
    int n = 0;
    for (size_t i = from + 1; i < to; ++i) n += (s[i - 1] < 0.0f) != (s[i] < 0.0f);
    return n;
}

TEST_F(LoopbackAudio, GeneratedWavAndOggDecodeAndPlay) {
    struct Case {
        const char* name;
        int format;
        int channels;
    };
    const std::vector<Case> cases = {{"tone.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1},
                                     {"stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2},
                                     {"tone.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1}};
    for (const Case& c : cases) {
        ASSERT_TRUE(files.write(
            c.name, {.seconds = 0.5, .frequency = 441.0, .channels = c.channels, .format = c.format}));
        AudioPlayer p(*server);
        p.set_stream(c.name);
        ASSERT_TRUE(p.play()) << c.name;
        // Longer than the 0.5 s tone, so the player has to reach its end by itself before
        // `is_playing` is checked.
        std::vector<float> out = run(0.7);
        EXPECT_GT(rms(out, 2205, 17640), 0.1) << c.name;
        // 441 Hz: 882 zero crossings a second, 353 in 0.4 s.
        EXPECT_NEAR(zero_crossings(out, 2205, 19845), 353, 4) << c.name;
        EXPECT_NEAR(audible_seconds(out), 0.5, 0.02) << c.name;
        EXPECT_FALSE(p.is_playing()) << c.name;
    }
}

TEST_F(LoopbackAudio, PitchOfOnePointOnePlaysAboutOneOverOnePointOneAsLong) {
    ASSERT_TRUE(files.write("beep.wav", {.seconds = 0.5}));
    AudioPlayer p(*server);
    p.set_stream("beep.wav");
    p.set_bus("SFX");
    p.set_pitch_scale(1.1f);
    p.play();
    // The tone should last 0.5 / 1.1 = 0.455 s, about 20045 samples, so the 0.3 s window ending at
    // 14230 stays inside it. About 291 crossings are expected there, against 265 at normal pitch.
    std::vector<float> out = run(0.7);
    EXPECT_NEAR(audible_seconds(out), 0.5 / 1.1, 0.01);
    // And it sounds higher by the same factor.
    EXPECT_NEAR(zero_crossings(out, 1000, 1000 + 13230), 441 * 2 * 0.3 * 1.1, 4);
}

TEST_F(LoopbackAudio, BusAtMinus40IsQuieterThanBusAtMinus10ByTheExpectedRatio) {
    ASSERT_TRUE(files.write("hum.wav", {.seconds = 0.5}));
    // Every call plays the same file with a new player and runs past its end, so the two
    // measurements differ only in bus volume and do not overlap.
    auto loudness_on_bus_at = [&](float db) {
        server->set_bus_volume_db("SFX", db);
        AudioPlayer p(*server);
        p.set_stream("hum.wav");
        p.set_bus("SFX");
        p.play();
        std::vector<float> out = run(0.6);
        return rms(out, 2205, 19845);
    };
    double quiet = loudness_on_bus_at(-40.0f);
    double loud = loudness_on_bus_at(-10.0f);
    // Keeps the division below from passing or failing on near silence.
    ASSERT_GT(loud, 0.01);
    EXPECT_NEAR(quiet / loud, std::pow(10.0, -30.0 / 20.0), 0.002);  // 0.0316
}

TEST_F(LoopbackAudio, LoopingOggStreamLoopsWithoutAGap) {
    // 110 whole periods of 400.9 Hz: the file's end meets its start.
    ASSERT_TRUE(files.write("theme_loop.ogg", {.seconds = 11000.0 / kRate,
                                               .frequency = 110.0 * kRate / 11000.0,
                                               .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}));
    AudioPlayer music(*server);
    music.set_stream("theme_loop.ogg");
    music.set_bus("Music");
    music.set_loop(true);
    ASSERT_TRUE(music.play());
    std::vector<float> out = run(1.5);  // six times round
    ASSERT_TRUE(music.is_playing());
    // Measured before the first seam at sample 11000, so a faulty loop can't lower its own
    // reference.
    double steady = rms(out, 2000, 10000);
    ASSERT_GT(steady, 0.1);
    // No 5 ms stretch anywhere after the start drops out.
    for (size_t from = 1000; from + 220 < out.size(); from += 110) {
        // Windows overlap by half, so a dropout across a window's edge is still caught. Each spans
        // about two periods of the tone (100 samples each), which keeps its loudness even.
        ASSERT_GT(rms(out, from, from + 220), 0.5 * steady) << "gap at sample " << from;
    }
    music.stop();
    EXPECT_FALSE(music.is_playing());
}

TEST_F(LoopbackAudio, PausedVoiceHoldsSilentAndGoesOnWhereItStopped) {
    struct Case {
        const char* name;
        int format;
        bool held_from_the_start;
    };
    const Case cases[] = {{"held.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, false},
                          {"held.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, false},
                          {"held_first.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, true},
                          {"held_first.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, true}};
    for (const Case& c : cases) {
        ASSERT_TRUE(files.write(c.name, {.seconds = 0.5, .format = c.format}));
        AudioPlayer p(*server);
        p.set_stream(c.name);
        // Held before `play`, which must still succeed. `before` stays 0, so the whole 0.5 s has
        // to come after the release.
        if (c.held_from_the_start) p.set_paused(true);
        ASSERT_TRUE(p.play()) << c.name;
        double before = 0.0;
        if (!c.held_from_the_start) {
            before = audible_seconds(run(0.2));
            p.set_paused(true);
        }
        // Longer than the 0.3 s left after a 0.2 s start: a voice that ran on silently would end
        // here and fail the checks.
        std::vector<float> held = run(0.4);
        EXPECT_LT(rms(held, 0, held.size()), 1e-4) << c.name;
        EXPECT_TRUE(p.is_playing()) << c.name;
        p.set_paused(false);
        double after = audible_seconds(run(0.6));
        // Resuming in place gives 0.2 + 0.3 = 0.5; starting over would give 0.2 + 0.5 = 0.7.
        EXPECT_NEAR(before + after, 0.5, 0.03) << c.name;
        EXPECT_FALSE(p.is_playing()) << c.name;
    }
}

TEST_F(LoopbackAudio, StreamWithoutLoopEndsAtItsLength) {
    ASSERT_TRUE(files.write("short.ogg", {.seconds = 0.3, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}));
    AudioPlayer music(*server);
    music.set_stream("short.ogg");
    music.play();
    // Twice the tone's length, so an unwanted second pass would show as about 0.6 s of sound.
    std::vector<float> out = run(0.6);
    EXPECT_NEAR(audible_seconds(out), 0.3, 0.02);
    EXPECT_FALSE(music.is_playing());
}

}  // namespace
}  // namespace engine
