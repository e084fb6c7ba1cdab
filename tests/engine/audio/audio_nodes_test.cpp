#include <gtest/gtest.h>

#include <unistd.h>

#include "engine/audio/ambient_player.hpp"
#include "engine/audio/audio_server.hpp"
#include "engine/audio/audio_stream_player.hpp"
#include "engine/audio/recording_backend.hpp"
#include "engine/core/scene_tree.hpp"
#include "tests/engine/audio/tone_files.hpp"

namespace engine {
namespace {

struct AudioScene : ::testing::Test {
    test::ToneFolder files;
    RecordingBackend* log = nullptr;
    std::unique_ptr<AudioServer> server;
    SceneTree tree;
    Node* scene = nullptr;

    void SetUp() override {
        ASSERT_TRUE(files.write("amb_rain.wav", {.seconds = 0.5}));
        auto backend = std::make_unique<RecordingBackend>();
        log = backend.get();
        server = std::make_unique<AudioServer>(std::move(backend));
        server->set_base_dir(files.dir().string());
        server->ensure_bus("SFX");
        auto root = std::make_unique<Node>("Main");
        scene = root.get();
        tree.change_scene_to(std::move(root));
        tree.process_frame(1.0 / 60.0);
    }
    // The main loop: the tree's frame, then the audio server's.
    void frames(int n) {
        for (int i = 0; i < n; ++i) {
            tree.process_frame(1.0 / 60.0);
            server->update(1.0 / 60.0);
        }
    }
};

TEST_F(AudioScene, NodeEmitsFinishedOnceAndStopsWhenLeavingTheTree) {
    auto* p = scene->emplace_child<AudioStreamPlayer>();
    p->set_stream("amb_rain.wav");
    p->set_bus("SFX");
    int finished = 0;
    p->finished.connect(p, [&] { ++finished; });
    ASSERT_TRUE(p->play());
    frames(20);
    EXPECT_TRUE(p->is_playing());
    frames(20);  // past 0.5 s
    EXPECT_FALSE(p->is_playing());
    frames(5);
    EXPECT_EQ(finished, 1);

    p->set_loop(true);
    p->play();
    p->queue_free();
    frames(1);
    EXPECT_EQ(log->log().back().kind, VoiceRecord::Kind::Stop);
    EXPECT_EQ(finished, 1);
}

TEST_F(AudioScene, PlayersHoldWhileTheirNodeIsPausedAndGoOnAfter) {
    Node* menu = scene->emplace_child<Node>("Menu");
    menu->set_process_mode(ProcessMode::always);
    auto* world_sound = scene->emplace_child<AudioStreamPlayer>();
    auto* menu_sound = menu->emplace_child<AudioStreamPlayer>();
    for (AudioStreamPlayer* p : {world_sound, menu_sound}) {
        p->set_stream("amb_rain.wav");
        ASSERT_TRUE(p->play());
    }
    frames(12);  // 0.2 s of the 0.5 s sound
    tree.set_paused(true);
    frames(60);
    EXPECT_TRUE(world_sound->is_playing());
    EXPECT_FALSE(menu_sound->is_playing());
    ASSERT_FALSE(log->log().empty());
    EXPECT_EQ(log->log().front().kind, VoiceRecord::Kind::Play);

    // A sound asked for while paused waits too.
    auto* late = scene->emplace_child<AudioStreamPlayer>();
    late->set_stream("amb_rain.wav");
    ASSERT_TRUE(late->play());
    frames(60);
    EXPECT_TRUE(late->is_playing());

    tree.set_paused(false);
    EXPECT_EQ(log->log().back().kind, VoiceRecord::Kind::Resume);
    frames(16);  // 0.27 s: the world sound had 0.3 s left
    EXPECT_TRUE(world_sound->is_playing());
    frames(3);
    EXPECT_FALSE(world_sound->is_playing());
    EXPECT_TRUE(late->is_playing());
    frames(12);
    EXPECT_FALSE(late->is_playing());
    int pauses = 0;
    for (const VoiceRecord& r : log->log()) pauses += r.kind == VoiceRecord::Kind::Pause;
    EXPECT_EQ(pauses, 1) << "only the sounding world voice is held";
}

// The game starts on a silent backend and opens the sound device after its
// first frames: what was asked to play by then must sound on the device,
// what was stopped must not, and what is held stays held.
TEST_F(AudioScene, PlayersMoveOntoTheDeviceOpenedLater) {
    auto* music = scene->emplace_child<AudioStreamPlayer>();
    auto* stopped = scene->emplace_child<AudioStreamPlayer>();
    auto* once = scene->emplace_child<AudioStreamPlayer>();
    for (AudioStreamPlayer* p : {music, stopped, once}) {
        p->set_stream("amb_rain.wav");
        p->set_loop(p == music);
        ASSERT_TRUE(p->play());
    }
    stopped->stop();
    tree.set_paused(true);
    frames(2);

    auto device = std::make_unique<RecordingBackend>();
    RecordingBackend* heard = device.get();
    server->use_backend(std::move(device));
    log = nullptr;  // gone with the silent backend
    const std::vector<VoiceRecord> plays = heard->plays();
    ASSERT_EQ(plays.size(), 2u);
    EXPECT_EQ(plays[0].voice, music->player()->voice());
    EXPECT_TRUE(plays[0].start.loop);
    EXPECT_EQ(plays[1].voice, once->player()->voice());
    frames(40);  // held past the sound's 0.5 s
    EXPECT_TRUE(once->is_playing());

    tree.set_paused(false);
    frames(40);
    EXPECT_TRUE(music->is_playing());
    EXPECT_FALSE(once->is_playing());
    EXPECT_FALSE(stopped->is_playing());

    server->use_backend(nullptr);  // no device: the players stay where they are
    EXPECT_TRUE(music->is_playing());
}

TEST_F(AudioScene, AmbientLoopRisesFromMinus40ToItsVolume) {
    auto* rain = scene->emplace_child<AmbientPlayer>();
    ASSERT_TRUE(rain->start("amb_rain.wav", "SFX", -14.0f, 1.5));
    ASSERT_EQ(log->plays().size(), 1u);
    EXPECT_TRUE(log->plays()[0].start.loop);
    EXPECT_FLOAT_EQ(log->plays()[0].start.volume_db, -40.0f);
    frames(45);  // 0.75 s: half way
    EXPECT_NEAR(rain->volume_db(), -27.0f, 0.5f);
    frames(60);
    EXPECT_FLOAT_EQ(rain->volume_db(), -14.0f);
    EXPECT_TRUE(rain->is_playing());  // still looping past the sound's length
}

TEST_F(AudioScene, AmbientWithMissingFileStaysSilent) {
    auto* wind = scene->emplace_child<AmbientPlayer>();
    EXPECT_FALSE(wind->start("amb_missing.wav", "SFX", -20.0f, 1.5));
    frames(10);
    EXPECT_FALSE(wind->is_playing());
    EXPECT_TRUE(log->plays().empty());
}

}  // namespace
}  // namespace engine
