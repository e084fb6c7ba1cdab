// The balance of the generated sound as the game plays it: measured with
// EBU R128 loudness at the game's own play volumes and default settings,
// effects of one kind sound equally loud, blows and swings stand clear of
// the music, every theme plays at one level, nothing carries rumble below
// 30 Hz or DC, and one-shots fade out rather than stop while loud.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/sound_measure.hpp"
#include "game/core/music_player.hpp"
#include "game/core/settings.hpp"
#include "game/core/sfx_pool.hpp"
#include "game/world/weather.hpp"
#include "tests/tools/sound_files.hpp"

namespace {

using engine::SoundBuffer;
using engine::SoundMeasure;
using sound_test::Decoded;

struct Effect {
    const char* name;
    const char* kind;
};

// Every effect with what it is for; the weather's loops are ambience.
const Effect kEffects[] = {
    {"hit", "combat"},        {"hit_heavy", "combat"},    {"impact", "combat"},
    {"explosion", "combat"},  {"shoot", "combat"},        {"slash", "combat"},
    {"dash", "combat"},       {"whoosh", "combat"},       {"magic", "combat"},
    {"ui_move", "interface"}, {"ui_accept", "interface"}, {"ui_cancel", "interface"},
    {"talk", "interface"},    {"alert", "interface"},     {"coin", "pickup"},
    {"item", "pickup"},       {"heal", "pickup"},         {"powerup", "pickup"},
    {"levelup", "fanfare"},   {"success", "fanfare"},     {"gameover", "fanfare"},
    {"spirit", "fanfare"},    {"amb_bird", "ambience"},   {"amb_rain", "ambience"},
    {"amb_wind", "ambience"}, {"amb_wind2", "ambience"},  {"amb_fire", "ambience"},
};

double bus_db(double setting) {
    return 20.0 * std::log10(setting);
}

// The volume the game gives a sound: the weather's for its loops, the
// effect pool's table for everything else.
double play_db(const std::string& name) {
    for (const lomavia::WeatherSound& w : lomavia::Weather::AMBIENCE)
        if (w.sound == name) return w.volume_db;
    return lomavia::SfxPool::volume_db(name);
}

SoundBuffer buffer_of(const Decoded& d) {
    SoundBuffer b{.rate = d.rate};
    for (const auto& ch : d.channel) b.channels.emplace_back(ch);
    return b;
}

const Decoded& load(const std::string& path) {
    static std::map<std::string, Decoded> cache;
    auto it = cache.find(path);
    if (it == cache.end()) it = cache.emplace(path, sound_test::decode(path)).first;
    return it->second;
}

const Decoded& effect(const std::string& name) {
    return load(sound_test::kSfxDir + name + ".wav");
}

const Decoded& theme(const std::string& name) {
    return load(sound_test::kMusicDir + name + ".ogg");
}

// Loudest 400 ms of an effect as heard at default settings (master left out).
double effect_in_game(const std::string& name) {
    const Decoded& d = effect(name);
    return SoundMeasure::momentary_max_lufs(buffer_of(d)) + play_db(name) + bus_db(lomavia::Settings{}.sfx);
}

double music_in_game(const std::string& name) {
    return SoundMeasure::integrated_lufs(buffer_of(theme(name))) + lomavia::MusicPlayer::FULL_DB +
           bus_db(lomavia::Settings{}.music);
}

TEST(SoundBalance, EffectsOfOneKindSoundEquallyLoudInTheGame) {
    std::map<std::string, std::vector<std::pair<double, std::string>>> by_kind;
    for (const Effect& e : kEffects) {
        ASSERT_TRUE(effect(e.name).ok) << e.name;
        by_kind[e.kind].emplace_back(effect_in_game(e.name), e.name);
    }
    for (auto& [kind, levels] : by_kind) {
        std::sort(levels.begin(), levels.end());
        EXPECT_LE(levels.back().first - levels.front().first, 3.0)
            << kind << ": " << levels.front().second << " at " << levels.front().first << " LUFS, "
            << levels.back().second << " at " << levels.back().first;
    }
}

TEST(SoundBalance, ThemesShareOneLevelAndCombatStandsAboveThem) {
    double quietest = 1e9, loudest = -1e9;
    for (const char* name : sound_test::kThemes) {
        ASSERT_TRUE(theme(name).ok) << name;
        double lufs = music_in_game(name);
        quietest = std::min(quietest, lufs);
        loudest = std::max(loudest, lufs);
    }
    EXPECT_LE(loudest - quietest, 1.0);
    for (const Effect& e : kEffects) {
        if (std::string(e.kind) != "combat") continue;
        EXPECT_GE(effect_in_game(e.name), loudest + 6.0) << e.name << " is buried under the music";
    }
}

TEST(SoundBalance, NoRumbleBelowThirtyHertzAndNoOffset) {
    auto check = [](const std::string& name, const Decoded& d) {
        ASSERT_TRUE(d.ok) << name;
        for (const auto& ch : d.channel) {
            EXPECT_LT(SoundMeasure::share_below(ch, d.rate, 30.0), 0.01) << name;
            EXPECT_LT(std::fabs(SoundMeasure::dc(ch)), 1e-3) << name;
        }
    };
    for (const Effect& e : kEffects) check(e.name, effect(e.name));
    for (const char* name : sound_test::kThemes) check(name, theme(name));
}

// The last 20 ms of a one-shot is at least 20 dB under its loudest 20 ms:
// a sound cut while still loud ends in an audible click of its own.
TEST(SoundBalance, OneShotsFadeOutBeforeTheyEnd) {
    for (const Effect& e : kEffects) {
        const std::string name = e.name;
        if (name != "amb_bird" && std::string(e.kind) == "ambience") continue;
        const Decoded& d = effect(name);
        ASSERT_TRUE(d.ok) << name;
        const auto& s = d.channel[0];
        const size_t window = static_cast<size_t>(0.02 * d.rate);
        double loudest = 0.0;
        for (size_t at = 0; at + window <= s.size(); at += window / 4)
            loudest = std::max(loudest, sound_test::rms(s, at, at + window));
        EXPECT_LT(sound_test::rms(s, s.size() - window, s.size()), 0.1 * loudest)
            << name << " stops while loud";
    }
}

}  // namespace
