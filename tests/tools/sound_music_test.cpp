// The generated music: every theme the maps and menus name is an Ogg Vorbis
// loop of the right length that plays at a healthy level and loops
// without a click.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "engine/audio/sound_measure.hpp"
#include "tests/tools/sound_files.hpp"

namespace {

using sound_test::decode;
using sound_test::Decoded;

using sound_test::kThemes;

// Decoding a minute of Vorbis takes a while: each theme is decoded once.
const Decoded& load_theme(const std::string& name) {
    static std::map<std::string, Decoded> cache;
    auto it = cache.find(name);
    if (it == cache.end()) it = cache.emplace(name, decode(sound_test::kMusicDir + name + ".ogg")).first;
    return it->second;
}

TEST(MusicThemes, EveryThemeIsAnAudibleVorbisLoopOfFortyToNinetySeconds) {
    for (const char* name : kThemes) {
        const Decoded& d = load_theme(name);
        ASSERT_TRUE(d.ok) << name << " is missing or does not decode";
        EXPECT_EQ(d.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG) << name;
        EXPECT_EQ(d.format & SF_FORMAT_SUBMASK, SF_FORMAT_VORBIS) << name;
        EXPECT_GE(d.seconds(), 40.0) << name;
        EXPECT_LE(d.seconds(), 90.0) << name;
        for (const auto& ch : d.channel) {
            EXPECT_GT(sound_test::rms(ch), 0.05) << name << " is too quiet";
            EXPECT_LE(sound_test::clipped_samples(ch), 4) << name << " clips";
            // Music all the way through: no silent stretch where a section
            // of the arrangement went missing.
            size_t window = 2 * static_cast<size_t>(d.rate);
            for (size_t at = 0; at + window <= ch.size(); at += window / 2)
                EXPECT_GT(sound_test::rms(ch, at, at + window), 0.02)
                    << name << " at " << at / d.rate << " s";
        }
    }
}

TEST(MusicThemes, LoopEndJoinsItsStartWithoutAClick) {
    for (const char* name : kThemes) {
        const Decoded& d = load_theme(name);
        ASSERT_TRUE(d.ok) << name;
        for (const auto& ch : d.channel) {
            double seam = sound_test::seam_step(ch);
            EXPECT_LT(seam, 0.1) << name;
            EXPECT_LE(seam, sound_test::largest_step_near_seam(ch, 4096)) << name;
        }
    }
}

// Melodies carry on small speakers: a tenth of each theme's energy and
// more lies in the 1-5 kHz presence band.
TEST(MusicThemes, EveryThemeHasPresence) {
    for (const char* name : kThemes) {
        const Decoded& d = load_theme(name);
        ASSERT_TRUE(d.ok) << name;
        EXPECT_GT(engine::SoundMeasure::share_between(d.channel[0], d.rate, 1000.0, 5000.0), 0.1) << name;
    }
}

// The dungeon loop runs through its chords twice; the second time round it
// plays tunes of its own rather than replaying the first half (whose
// waveform it then matched with a correlation of 0.65).
TEST(MusicThemes, DungeonSecondHalfIsNoReplayOfTheFirst) {
    const Decoded& d = load_theme("theme_dungeon");
    ASSERT_TRUE(d.ok);
    const auto& s = d.channel[0];
    const size_t half = s.size() / 2;
    double ab = 0.0, aa = 0.0, bb = 0.0;
    for (size_t i = 0; i < half; ++i) {
        ab += s[i] * s[half + i];
        aa += s[i] * s[i];
        bb += s[half + i] * s[half + i];
    }
    EXPECT_LT(ab / std::sqrt(aa * bb), 0.35);
}

// The dark and the calm themes sit lower and softer in the spectrum than
// the driving ones; a theme swapped for another shows here.
TEST(MusicThemes, MoodsDifferInBrightness) {
    auto brightness = [](const char* name) {
        const Decoded& d = load_theme(name);
        return d.ok ? sound_test::brightness_hz(d.channel[0], d.rate) : 0.0;
    };
    double mystical = brightness("theme_mystical");
    double curse = brightness("theme_curse");
    for (const char* driving : {"theme_fight", "theme_dungeon", "theme_plain"}) {
        EXPECT_GT(brightness(driving), 1.2 * mystical) << driving;
        EXPECT_GT(brightness(driving), 1.2 * curse) << driving;
    }
}

}  // namespace
