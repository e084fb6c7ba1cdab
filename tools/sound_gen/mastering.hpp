#pragma once
// The finishing stage of every generated file: the low end cleaned (no
// rumble below about 30 Hz, no DC), then the level set by EBU R128
// loudness so that effects of one kind sound equally loud in the game,
// combat well above the music, and every theme at one level.
#include <string_view>

#include "tools/sound_gen/buffer_ops.hpp"
#include "tools/sound_gen/score_renderer.hpp"

namespace lomavia::sound_gen {

// What a sound is for; effects of one kind share one loudness in the game.
enum class SfxKind { Combat, Interface, Pickup, Fanfare, Ambience };

struct KindLevel {
    SfxKind kind = SfxKind::Combat;
    std::string_view name;
    // Loudest 400 ms of the effect as heard in the game at default settings,
    // after its own play volume and the effects bus (the shared master bus
    // left out), in LUFS.
    double in_game_lufs = -24.0;
};

struct Mastering {
    Mastering() = delete;

    // The game's defaults that stand between a file and the speakers: the
    // music player's full volume and the default music and effects bus
    // settings (0.7 and 0.8 of full scale).
    static constexpr double kMusicPlayerDb = -10.0;
    static constexpr double kMusicBusDb = -3.098;
    static constexpr double kSfxBusDb = -1.938;
    // Integrated loudness of every theme file.
    static constexpr double kThemeLufs = -16.0;
    static constexpr double kHighPassHz = 30.0;

    static const KindLevel& level(SfxKind kind);
    // The momentary-maximum loudness an effect file gets when the game
    // plays it at `play_db`.
    static double effect_file_lufs(SfxKind kind, double play_db);

    // Effects: low end cleaned, then brought to the loudness of their kind
    // at their play volume. Loops are filtered as loops so the seam holds.
    static void master_effect(Samples& s, SfxKind kind, double play_db, bool loop);
    // Themes: presence lifted, the low end cleaned, then both channels to
    // the theme loudness.
    static void master_theme(StereoMix& mix);
};

}  // namespace lomavia::sound_gen
