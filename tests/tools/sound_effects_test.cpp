// The generated sound effects: every name the game plays exists, decodes,
// has a sensible length and level, and sounds roughly like its name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/sound_measure.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/tools/sound_files.hpp"

namespace {

using sound_test::decode;
using sound_test::Decoded;

const char* const kOneShots[] = {
    "alert",     "amb_bird", "coin", "dash",      "explosion", "gameover", "heal",   "hit",
    "hit_heavy", "impact",   "item", "levelup",   "magic",     "powerup",  "shoot",  "slash",
    "spirit",    "success",  "talk", "ui_accept", "ui_cancel", "ui_move",  "whoosh",
};
const char* const kLoops[] = {"amb_rain", "amb_wind", "amb_wind2", "amb_fire"};

Decoded load_sfx(const std::string& name) {
    return decode(sound_test::kSfxDir + name + ".wav");
}

void expect_playable(const std::string& name, const Decoded& d, double min_s, double max_s) {
    ASSERT_TRUE(d.ok) << name << " is missing or does not decode";
    EXPECT_EQ(d.format & SF_FORMAT_TYPEMASK, SF_FORMAT_WAV) << name;
    EXPECT_GE(d.rate, 22050) << name;
    EXPECT_GE(d.seconds(), min_s) << name;
    EXPECT_LE(d.seconds(), max_s) << name;
    for (const auto& ch : d.channel) {
        EXPECT_GT(sound_test::rms(ch), 0.03) << name << " is nearly silent";
        EXPECT_LE(sound_test::clipped_samples(ch), 4) << name << " clips";
    }
}

TEST(SoundEffects, OneShotsDecodeShortAudibleAndClickFree) {
    for (const char* name : kOneShots) {
        Decoded d = load_sfx(name);
        expect_playable(name, d, 0.03, 3.0);
        if (!d.ok) continue;
        // Played over other sounds, a one-shot must not start or stop with a jump.
        for (const auto& ch : d.channel) {
            EXPECT_LT(std::fabs(ch.front()), 0.05) << name;
            EXPECT_LT(std::fabs(ch.back()), 0.01) << name;
        }
    }
}

TEST(SoundEffects, AmbientLoopsAreLongAndJoinWithoutAClick) {
    for (const char* name : kLoops) {
        Decoded d = load_sfx(name);
        expect_playable(name, d, 4.0, 15.0);
        if (!d.ok) continue;
        for (const auto& ch : d.channel) {
            double seam = sound_test::seam_step(ch);
            double nearby = sound_test::largest_step_near_seam(ch, 4096);
            EXPECT_LT(seam, 0.1) << name;
            // The jump across the loop point is no larger than the signal's
            // own steps around it: nothing stands out as a click.
            EXPECT_LE(seam, nearby) << name;
            // The loop keeps going to its end rather than fading out.
            size_t n = ch.size();
            EXPECT_GT(sound_test::rms(ch, n - n / 20, n), 0.3 * sound_test::rms(ch)) << name;
        }
    }
}

// Brightness (mean frequency) bands: booms and thuds are dark, chimes and
// interface blips are bright. Catches a recipe swapped or filtered wrong.
TEST(SoundEffects, BrightnessFitsTheName) {
    struct Band {
        const char* name;
        double min_hz;
        double max_hz;
    };
    const Band bands[] = {
        {"hit", 80, 900},         {"hit_heavy", 60, 900}, {"impact", 60, 900},     {"explosion", 100, 2500},
        {"amb_fire", 300, 3000},  {"coin", 1500, 8000},   {"ui_move", 1500, 8000}, {"ui_accept", 1500, 8000},
        {"alert", 1500, 8000},    {"slash", 2000, 10000}, {"magic", 1500, 9000},   {"amb_bird", 2000, 6000},
        {"amb_rain", 1200, 8000},
    };
    for (const Band& b : bands) {
        Decoded d = load_sfx(b.name);
        ASSERT_TRUE(d.ok) << b.name;
        double hz = sound_test::brightness_hz(d.channel[0], d.rate);
        EXPECT_GE(hz, b.min_hz) << b.name;
        EXPECT_LE(hz, b.max_hz) << b.name;
    }
}

// The blows carry body above 200 Hz, where small speakers play, and no two
// of them share one sound: each differs from the others in brightness or
// in how long it rings.
TEST(SoundEffects, BlowsHaveBodyAndACharacterEach) {
    struct Blow {
        std::string name;
        double brightness = 0.0;
        double ring = 0.0;  // seconds until it stays 20 dB under its loudest
    };
    std::vector<Blow> blows;
    for (const char* name : {"hit", "hit_heavy", "impact", "explosion"}) {
        Decoded d = load_sfx(name);
        ASSERT_TRUE(d.ok) << name;
        const auto& s = d.channel[0];
        EXPECT_GT(engine::SoundMeasure::share_above(s, d.rate, 200.0), 0.25) << name << " is all boom";
        const size_t window = static_cast<size_t>(0.01 * d.rate);
        double loudest = 0.0;
        size_t last_loud = 0;
        for (size_t at = 0; at + window <= s.size(); at += window)
            loudest = std::max(loudest, sound_test::rms(s, at, at + window));
        for (size_t at = 0; at + window <= s.size(); at += window)
            if (sound_test::rms(s, at, at + window) > 0.1 * loudest) last_loud = at + window;
        blows.push_back(
            {name, sound_test::brightness_hz(s, d.rate), static_cast<double>(last_loud) / d.rate});
    }
    for (size_t a = 0; a < blows.size(); ++a) {
        for (size_t b = a + 1; b < blows.size(); ++b) {
            double bright = std::max(blows[a].brightness, blows[b].brightness) /
                            std::min(blows[a].brightness, blows[b].brightness);
            double ring = std::max(blows[a].ring, blows[b].ring) / std::min(blows[a].ring, blows[b].ring);
            EXPECT_TRUE(bright > 1.15 || ring > 1.3)
                << blows[a].name << " and " << blows[b].name << " sound alike: brightness x" << bright
                << ", ring x" << ring;
        }
    }
}

// Fire crackles and the dust wind hisses: both reach well above 1 kHz, and
// the fire's sparks make it sound nothing like the wind.
TEST(SoundEffects, FireCracklesAndDustWindHisses) {
    Decoded fire = load_sfx("amb_fire");
    Decoded dust = load_sfx("amb_wind2");
    ASSERT_TRUE(fire.ok && dust.ok);
    EXPECT_GT(engine::SoundMeasure::share_above(fire.channel[0], fire.rate, 1000.0), 0.1);
    EXPECT_GT(engine::SoundMeasure::share_above(dust.channel[0], dust.rate, 1000.0), 0.2);
    // Crackles are sharp clicks standing out of the roar: the top end of the
    // fire (its first difference) is far more peaked, by its kurtosis, than
    // the wind's steadily hissing sand.
    auto kurtosis = [](const std::vector<double>& s) {
        double m2 = 0.0, m4 = 0.0;
        for (size_t i = 1; i < s.size(); ++i) {
            const double v = s[i] - s[i - 1];
            m2 += v * v;
            m4 += v * v * v * v;
        }
        m2 /= static_cast<double>(s.size());
        m4 /= static_cast<double>(s.size());
        return m4 / (m2 * m2);
    };
    EXPECT_GT(kurtosis(fire.channel[0]), 2.0 * kurtosis(dust.channel[0]));
}

TEST(SoundEffects, EnvelopesFitTheName) {
    auto share = [](const std::vector<double>& s, double from, double to) {
        size_t n = s.size();
        return sound_test::rms(s, static_cast<size_t>(from * n), static_cast<size_t>(to * n));
    };
    // Blows are front-loaded: most of their energy in the first part.
    for (const char* name : {"hit", "hit_heavy", "impact", "explosion"}) {
        Decoded d = load_sfx(name);
        ASSERT_TRUE(d.ok) << name;
        EXPECT_GT(share(d.channel[0], 0.0, 0.25), 4.0 * share(d.channel[0], 0.75, 1.0)) << name;
    }
    // A whoosh swells and fades: loudest in its middle.
    Decoded whoosh = load_sfx("whoosh");
    ASSERT_TRUE(whoosh.ok);
    double middle = share(whoosh.channel[0], 0.35, 0.65);
    EXPECT_GT(middle, 1.5 * share(whoosh.channel[0], 0.0, 0.2));
    EXPECT_GT(middle, 1.5 * share(whoosh.channel[0], 0.8, 1.0));
}

TEST(SoundEffects, PitchMovesTheWayTheNameSays) {
    // The coin's second note sits a fourth above its first.
    Decoded coin = load_sfx("coin");
    ASSERT_TRUE(coin.ok);
    double first = sound_test::crossing_hz(coin.channel[0], coin.rate, 0.01, 0.07);
    double second = sound_test::crossing_hz(coin.channel[0], coin.rate, 0.09, 0.2);
    EXPECT_NEAR(second / first, 1.335, 0.08);
    // The power-up climbs: it ends well above where it starts.
    Decoded up = load_sfx("powerup");
    ASSERT_TRUE(up.ok);
    double len = up.seconds();
    EXPECT_GT(sound_test::crossing_hz(up.channel[0], up.rate, 0.75 * len, 0.95 * len),
              2.0 * sound_test::crossing_hz(up.channel[0], up.rate, 0.02, 0.2 * len));
    // Confirm climbs and cancel sinks, so the two never sound alike.
    auto slice_brightness = [](const Decoded& d, double from, double to) {
        const auto& s = d.channel[0];
        return sound_test::brightness_hz(
            std::vector<double>(s.begin() + static_cast<long>(from * d.rate),
                                s.begin() + static_cast<long>(std::min(to * d.rate, double(s.size())))),
            d.rate);
    };
    Decoded accept = load_sfx("ui_accept");
    Decoded cancel = load_sfx("ui_cancel");
    ASSERT_TRUE(accept.ok && cancel.ok);
    EXPECT_GT(slice_brightness(accept, 0.07, 0.15), 1.2 * slice_brightness(accept, 0.005, 0.05));
    EXPECT_LT(slice_brightness(cancel, 0.07, 0.15), slice_brightness(cancel, 0.005, 0.05) / 1.1);
    // Game over sinks: its last note is lower than its first.
    Decoded down = load_sfx("gameover");
    ASSERT_TRUE(down.ok);
    EXPECT_LT(
        sound_test::brightness_hz(
            std::vector<double>(down.channel[0].end() - down.rate / 2, down.channel[0].end()), down.rate),
        sound_test::brightness_hz(
            std::vector<double>(down.channel[0].begin(), down.channel[0].begin() + down.rate / 4),
            down.rate));
}

std::string file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Effects and music come from fixed seeds: a second run of the generator
// writes the very same bytes, so a rebuild never churns the assets.
TEST(SoundEffects, GeneratorRewritesIdenticalFiles) {
    namespace fs = std::filesystem;
    const engine::test::TempDir scratch("sound-rerun");  // its own, as the whole binary runs beside CTest's
    const fs::path out = scratch.path();
    std::string command = "\"" + std::string(LOMAVIA_BUILD_DIR) + "/tools/sound_gen\" \"" +
                          (out / "assets").string() + "\" \"" + (out / "review").string() + "\"";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    std::vector<std::string> names(std::begin(kOneShots), std::end(kOneShots));
    names.insert(names.end(), std::begin(kLoops), std::end(kLoops));
    for (const std::string& name : names) {
        std::string rerun = file_bytes(out / "assets" / "ninja_adventure" / "sfx" / (name + ".wav"));
        EXPECT_FALSE(rerun.empty()) << name;
        EXPECT_TRUE(rerun == file_bytes(sound_test::kSfxDir + name + ".wav"))
            << name << " differs between runs";
    }
    for (const char* theme : sound_test::kThemes) {
        const std::string file = std::string(theme) + ".ogg";
        std::string rerun = file_bytes(out / "assets" / "ninja_adventure" / "music" / file);
        EXPECT_FALSE(rerun.empty()) << theme;
        EXPECT_TRUE(rerun == file_bytes(sound_test::kMusicDir + file)) << theme << " differs between runs";
    }
}

}  // namespace
