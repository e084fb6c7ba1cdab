// Opening the default output device: on a machine without one the sound
// libraries used to print nine lines of failed probes at every start.
#include <gtest/gtest.h>

#include <cstdio>

#include "engine/audio/audio_server.hpp"
#include "engine/audio/openal_backend.hpp"
#include "engine/core/stderr_silencer.hpp"

namespace engine {
namespace {

TEST(OutputDevice, OpeningItPrintsNothingWhetherOrNotOneExists) {
    testing::internal::CaptureStderr();
    auto server = AudioServer::create(/*headless=*/false);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_EQ(printed, "") << (server->backend().renders_audio() ? "with a device" : "without a device");
}

TEST(OutputDevice, TheSilencerHidesOnlyWhatIsPrintedWhileItLives) {
    testing::internal::CaptureStderr();
    {
        const StderrSilencer quiet;
        std::fprintf(stderr, "hidden\n");
    }
    std::fprintf(stderr, "shown\n");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "shown\n");
}

}  // namespace
}  // namespace engine
