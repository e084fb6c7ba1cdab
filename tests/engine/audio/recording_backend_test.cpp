/*
 * Drives the audio server and its players against a backend that logs what it is told to play, so
 * the tests read gains, pitches and stops from that log. The fixture writes real files, keeps a
 * raw pointer to the backend and hands the backend itself to the server; players then act on the
 * server, and update() moves time on. The tests after it build their own server to check bus
 * order, headless mode and a player that outlives its server.
 */
#include "engine/audio/recording_backend.hpp"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>

#include "engine/audio/audio_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "tests/engine/audio/tone_files.hpp"

namespace engine {
namespace {

struct RecordingAudio : ::testing::Test {
    test::ToneFolder files;
    // Points into the backend that `server` owns, so it is valid only while the server lives.
    RecordingBackend* log = nullptr;
    std::unique_ptr<AudioServer> server;

    void SetUp() override {
        ASSERT_TRUE(files.write("hit.wav", {.seconds = 0.5}));
        ASSERT_TRUE(files.write("theme.ogg", {.seconds = 0.5, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS}));
        // A file that exists but cannot be decoded, a different failure from a missing one.
        files.write_bytes("broken.wav", "RIFF not really a wave file");
        auto backend = std::make_unique<RecordingBackend>();
        // Taken before the move, which leaves `backend` null.
        log = backend.get();
        server = std::make_unique<AudioServer>(std::move(backend));
        server->set_base_dir(files.dir().string());
        server->ensure_bus("Music");
        server->ensure_bus("SFX");
    }
};

TEST_F(RecordingAudio, LogsWhatWouldPlayWithMasterTimesBusTimesPlayerGain) {
    struct Case {
        const char* bus;
        float master_db, bus_db;
        bool bus_muted;
        float expected_gain;
    };
    // Decibels add where gains multiply: in the second row -6 (Master), -10 (SFX) and -7 (player)
    // give -23 dB. Mute gives gain 0 whatever the volumes. The last row names a bus that was never
    // added, so the -10 of SFX does not count: -6 - 7 = -13.
    const std::vector<Case> cases = {
        {"SFX", 0.0f, 0.0f, false, db_to_linear(-7.0f)},
        {"SFX", -6.0f, -10.0f, false, db_to_linear(-23.0f)},
        {"SFX", 0.0f, -10.0f, true, 0.0f},
        {"Nowhere", -6.0f, -10.0f, false, db_to_linear(-13.0f)},  // straight into Master
    };
    for (const Case& c : cases) {
        // The cases share one server, so each round sets all three values again; a mute would
        // otherwise last into the next row.
        server->set_bus_volume_db("Master", c.master_db);
        server->set_bus_volume_db("SFX", c.bus_db);
        server->set_bus_mute("SFX", c.bus_muted);
        AudioPlayer p(*server);
        p.set_stream("hit.wav");
        p.set_bus(c.bus);
        p.set_volume_db(-7.0f);
        p.set_pitch_scale(1.08f);
        log->clear_log();
        ASSERT_TRUE(p.play()) << c.bus;
        ASSERT_EQ(log->plays().size(), 1u);
        const VoiceRecord r = log->plays()[0];
        EXPECT_EQ(r.voice, p.voice());
        EXPECT_EQ(r.start.name, "hit.wav");
        // The record keeps the bus name the player asked for, even for "Nowhere", whose gain goes
        // through Master.
        EXPECT_EQ(r.start.bus, c.bus);
        EXPECT_FLOAT_EQ(r.start.volume_db, -7.0f);
        EXPECT_FLOAT_EQ(r.start.pitch, 1.08f);
        EXPECT_NEAR(r.start.gain, c.expected_gain, 1e-6f)
            << c.bus << " " << c.master_db << " " << c.bus_muted;
        EXPECT_FALSE(r.start.streamed);
    }
}

TEST_F(RecordingAudio, MissingOrUndecodableFilesStaySilent) {
    AudioPlayer p(*server);
    for (const char* path : {"nothing_here.wav", "broken.wav", "", "nothing_here.ogg"}) {
        p.set_stream(path);
        EXPECT_FALSE(p.play()) << path;
        EXPECT_FALSE(p.is_playing()) << path;
    }
    // Also shows that no failed start is queued and logged on a later update.
    server->update(0.1);
    EXPECT_TRUE(log->log().empty());
}

TEST_F(RecordingAudio, SoundsAreDecodedOncePerPath) {
    auto first = server->load_sound("hit.wav");
    ASSERT_TRUE(first);
    // Compares the returned handles: the second load has to give back the same sound.
    EXPECT_EQ(server->load_sound("hit.wav"), first);
    EXPECT_NEAR(first->duration(), 0.5, 1e-3);
}

TEST_F(RecordingAudio, VoiceSoundsForItsLengthOverPitchAndIsCutOffWhenReplayed) {
    AudioPlayer p(*server);
    p.set_stream("hit.wav");
    // At pitch 2 the 0.5 s file lasts 0.25 s. After the restart, 0.2 s leaves 0.05 s to play and
    // the final 0.06 s ends it; without the restart it would be over after the second 0.2 s.
    p.set_pitch_scale(2.0f);
    p.play();
    server->update(0.2);
    EXPECT_TRUE(p.is_playing());
    p.play();  // restart: the sounding voice is cut off first
    server->update(0.2);
    EXPECT_TRUE(p.is_playing());
    server->update(0.06);
    EXPECT_FALSE(p.is_playing());
    ASSERT_GE(log->log().size(), 3u);
    // Entry 0 is the first start, so the stop has to be logged before the second start.
    EXPECT_EQ(log->log()[1].kind, VoiceRecord::Kind::Stop);
    EXPECT_EQ(log->plays().size(), 2u);
}

TEST_F(RecordingAudio, VolumeTweenedEveryFrameAndBusChangesReachTheVoice) {
    AudioPlayer music(*server);
    music.set_stream("theme.ogg");
    music.set_bus("Music");
    // The 31 updates below take about 0.52 s, longer than the 0.5 s file, so only a looping voice
    // is still playing at the end.
    music.set_loop(true);
    music.set_volume_db(-40.0f);
    music.play();
    ASSERT_TRUE(log->plays()[0].start.streamed);
    for (int frame = 1; frame <= 30; ++frame) {  // -40 dB to -10 dB over 30 frames
        music.set_volume_db(-40.0f + frame);
        server->update(1.0 / 60.0);
    }
    server->set_bus_volume_db("Music", -6.0f);
    server->update(1.0 / 60.0);
    std::vector<VoiceRecord> gains;
    for (const VoiceRecord& r : log->log()) {
        if (r.kind == VoiceRecord::Kind::Gain) gains.push_back(r);
    }
    // One gain record for each of the 30 volume steps and one for the bus change. Index 29 is the
    // last step, -40 + 30 = -10 dB; index 30 adds the bus's -6 dB and gives -16 dB.
    ASSERT_EQ(gains.size(), 31u);
    EXPECT_FLOAT_EQ(gains[29].start.volume_db, -10.0f);
    EXPECT_NEAR(gains[29].start.gain, db_to_linear(-10.0f), 1e-6f);
    EXPECT_NEAR(gains[30].start.gain, db_to_linear(-16.0f), 1e-6f);
    EXPECT_TRUE(music.is_playing());
    music.stop();
    EXPECT_FALSE(music.is_playing());
}

TEST(AudioServerBuses, EnsureBusAddsOnceAtTheEnd) {
    AudioServer server(std::make_unique<RecordingBackend>());
    // Master is there from the start at index 0, so added buses count from 1.
    EXPECT_EQ(server.bus_index("Master"), 0);
    EXPECT_EQ(server.ensure_bus("Music"), 1);
    EXPECT_EQ(server.ensure_bus("SFX"), 2);
    EXPECT_EQ(server.ensure_bus("Music"), 1);
    EXPECT_EQ(server.bus_count(), 3);
    EXPECT_EQ(AudioServer::current(), &server);
}

TEST(AudioServerBuses, HeadlessServerPlaysNothing) {
    auto server = AudioServer::create(true);
    EXPECT_FALSE(server->backend().renders_audio());
    AudioPlayer p(*server);
    p.set_stream("anything.wav");
    p.play();
    EXPECT_FALSE(p.is_playing());
}

TEST(AudioServerBuses, PlayerOutlivingItsServerTurnsSilent) {
    auto server = std::make_unique<AudioServer>(std::make_unique<RecordingBackend>());
    AudioPlayer p(*server);
    // The player was built with this server, so each call on it below has to cope with the server
    // being gone.
    server.reset();
    p.set_stream("hit.wav");
    EXPECT_FALSE(p.play());
    p.set_volume_db(-3.0f);
    EXPECT_FALSE(p.is_playing());
}

}  // namespace
}  // namespace engine
