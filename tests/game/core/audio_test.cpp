// Sound effects and music of the game service through the recording backend.
#include <gtest/gtest.h>

#include "engine/core/rng.hpp"
#include "game/core/music_player.hpp"
#include "tests/game/core/game_fixture.hpp"

namespace lomavia {
namespace {

using engine::VoiceRecord;

// The fixture writes one-second sound files for four effects and two tracks before the game
// starts. Any other name has no file, which is how the tests reach the silent paths.
class AudioTest : public test::GameFixture {
  protected:
    void SetUp() override {
        GameFixture::SetUp();
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/sfx");
        std::filesystem::create_directories(sounds.dir() / "assets/ninja_adventure/music");
        for (const char* name : {"hit", "coin", "magic", "dash"})
            ASSERT_TRUE(
                sounds.write(std::string("assets/ninja_adventure/sfx/") + name + ".wav", {.seconds = 1.0}));
        for (const char* name : {"theme_plain", "theme_road"})
            ASSERT_TRUE(sounds.write(std::string("assets/ninja_adventure/music/") + name + ".ogg",
                                     {.seconds = 1.0, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}));
    }
    std::vector<VoiceRecord> plays() const { return audio_log->plays(); }
    static std::string music(const char* name) {
        return std::string("assets/ninja_adventure/music/") + name + ".ogg";
    }
    float music_db() const { return game->music_player()->volume_db(); }
};

TEST_F(AudioTest, RepeatLimitIsPerNameAndCountsFromTheLastPlay) {
    start();
    // The calls fall at 0, 4 and so on up to 36 ms, and only the first one plays. With the coin
    // after them that makes two plays.
    for (int i = 0; i < 10; ++i) {
        game->sfx("hit");
        clock.advance(0.004);  // ten calls within 40 ms
    }
    game->sfx("coin");  // another name in the same millisecond
    EXPECT_EQ(plays().size(), 2u);
    clock.advance(0.005);  // 45 ms after the first hit
    // The last refused hit was 9 ms ago, at 36 ms. This one plays, so refused calls do not push
    // the limit forward.
    game->sfx("hit");
    ASSERT_EQ(plays().size(), 3u);
    EXPECT_EQ(plays()[2].start.name, "assets/ninja_adventure/sfx/hit.wav");
    EXPECT_EQ(plays()[2].start.bus, "SFX");
    game->sfx("no_such_sound");  // no file: silent, nothing taken from the pool
    EXPECT_EQ(plays().size(), 3u);
    // Hit, coin and hit took players 0 to 2; the name without a file did not move the index.
    EXPECT_EQ(game->sfx_pool().next_index(), 3);
}

TEST_F(AudioTest, VolumesComeFromTheTableWithMinusSevenForOthers) {
    start();
    for (const auto& [name, db] :
         {std::pair{"hit", -8.0f}, {"coin", -12.0f}, {"dash", -12.0f}, {"magic", -9.0f}}) {
        // Leaves only this row's play in the log, so index 0 is the right one.
        audio_log->clear_log();
        game->sfx(name);
        ASSERT_EQ(plays().size(), 1u) << name;
        EXPECT_FLOAT_EQ(plays()[0].start.volume_db, db) << name;
    }
    // "explosion" has no entry and gets the common -7 dB, while "ui_move" has its own. The lookup
    // needs no sound file.
    EXPECT_FLOAT_EQ(SfxPool::volume_db("explosion"), -7.0f);
    EXPECT_FLOAT_EQ(SfxPool::volume_db("ui_move"), -14.0f);
}

TEST_F(AudioTest, PitchJitterDrawsFromTheGlobalGeneratorWithinItsRange) {
    start();
    engine::Rng seeded(7);
    engine::set_global_rng(&seeded);
    float low = 2.0f, high = 0.0f;
    for (int i = 0; i < 40; ++i) {
        audio_log->clear_log();
        // 50 ms is past the repeat limit, so each round plays exactly once.
        clock.advance(0.05);
        game->sfx("hit", 0.2);
        ASSERT_EQ(plays().size(), 1u);
        low = std::min(low, plays()[0].start.pitch);
        high = std::max(high, plays()[0].start.pitch);
    }
    // A jitter of 0.2 allows pitches from 0.8 to 1.2. The spread has to cover more than half of
    // that 0.4, which a constant pitch would fail.
    EXPECT_GE(low, 0.8f);
    EXPECT_LE(high, 1.2f);
    EXPECT_GT(high - low, 0.2f) << "pitches spread over the range";
    audio_log->clear_log();
    game->sfx("coin", 0.0);
    EXPECT_FLOAT_EQ(plays()[0].start.pitch, 1.0f);
    // The generator is a local object, so the global pointer has to let go of it before the test
    // returns.
    engine::set_global_rng(nullptr);
}

TEST_F(AudioTest, ThirteenthEffectCutsOffTheFirstPlayer) {
    start();
    std::vector<engine::VoiceId> voices;
    // The thirteenth call comes 0.6 s after the first, whose sound lasts 1 s, so the first voice
    // is still playing when the pool of twelve wraps round to it.
    for (int i = 0; i < 13; ++i) {
        clock.advance(0.05);
        game->sfx("hit");
    }
    ASSERT_EQ(plays().size(), 13u);
    EXPECT_EQ(plays()[12].voice, plays()[0].voice);
    for (int i = 1; i < 12; ++i) EXPECT_NE(plays()[i].voice, plays()[0].voice);
    const auto& log = audio_log->log();
    ASSERT_GE(log.size(), 2u);
    // The last record is the new start, so the one before it has to be the stop of the old voice.
    EXPECT_EQ(log[log.size() - 2].kind, VoiceRecord::Kind::Stop) << "the sounding voice is cut first";
    EXPECT_EQ(log[log.size() - 2].voice, plays()[0].voice);
}

TEST_F(AudioTest, MusicFadesInThenCrossFadesAndIgnoresTheCurrentTrack) {
    start();
    game->play_music(music("theme_plain"));
    frames(1);
    ASSERT_EQ(plays().size(), 1u);
    EXPECT_EQ(plays()[0].start.name, music("theme_plain"));
    EXPECT_EQ(plays()[0].start.bus, "Music");
    EXPECT_TRUE(plays()[0].start.loop);
    EXPECT_TRUE(plays()[0].start.streamed);
    // The fade climbs 30 dB in 72 frames, about 0.4 dB for the one frame run so far.
    EXPECT_NEAR(plays()[0].start.volume_db, -40.0f, 0.6f) << "a first track starts quiet, with no fade-out";
    frames(36);  // 0.6 s of the 1.2 s fade-in
    EXPECT_NEAR(music_db(), -25.0f, 1.0f);
    tree->set_paused(true);  // the music service keeps running in the pause menu
    // Makes 77 frames since the start, past the 72 of the fade, although the tree is paused.
    frames(40);
    EXPECT_FLOAT_EQ(music_db(), -10.0f);
    tree->set_paused(false);

    game->play_music(music("theme_plain"));
    frames(30);
    EXPECT_EQ(plays().size(), 1u);
    EXPECT_FLOAT_EQ(music_db(), -10.0f);

    game->play_music(music("theme_road"));
    // From -10 dB towards -40 dB, half way is -25 dB. The new track starts only when the fade-out
    // is over, so there is still one play.
    frames(18);  // half of the 0.6 s fade-out
    EXPECT_NEAR(music_db(), -25.0f, 1.0f);
    EXPECT_EQ(plays().size(), 1u);
    // 18 and 19 frames make 37, just past the 36 of the fade-out.
    frames(19);
    ASSERT_EQ(plays().size(), 2u);
    EXPECT_EQ(plays()[1].start.name, music("theme_road"));
    frames(80);
    EXPECT_FLOAT_EQ(music_db(), -10.0f);

    game->play_music("assets/ninja_adventure/music/theme_missing.ogg");
    // Long enough for the old track to fade out. The path asked for stays the current one even
    // though it could not be loaded.
    frames(120);
    EXPECT_FALSE(game->music_player()->is_playing()) << "an unloadable track leaves silence";
    EXPECT_EQ(game->music_player()->current_path(), "assets/ninja_adventure/music/theme_missing.ogg");
}

TEST_F(AudioTest, HeadlessRunsPlayNothing) {
    start(/*headless=*/true);
    game->sfx("hit");
    game->play_music(music("theme_plain"));
    frames(90);
    EXPECT_TRUE(plays().empty());
    // Without a display the request is not even remembered as the current track.
    EXPECT_EQ(game->music_player()->current_path(), "");
}

}  // namespace
}  // namespace lomavia
