// The real game binary against the service stand-in: a pack offered on the
// first start is downloaded and recorded, mounted on the next, and dropped
// again once a byte of it changes on disk.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <array>
#include <cstdio>

#include "game/core/boot.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/support/patch_pack.hpp"
#include "tests/support/stand_in_service.hpp"

namespace lomavia {
namespace {
namespace fs = std::filesystem;

struct GameRun {
    std::string out;
    // Stays -1 when the pipe can't be opened or the process ends by a signal, so neither case can
    // pass for a zero exit.
    int exit_code = -1;
};

class UpdateEndToEnd : public ::testing::Test {
  protected:
    UpdateEndToEnd() {
        // The pack is one code above the base, so the game sees it as newer. With a base of 3 it
        // is code 4.
        pack = test::make_pack(test::PatchKeys::run_keys(), Boot::base_code() + 1,
                               {{"assets/ui/banner.txt", "the pack's"}});
        service.host_file("/packs/v4.pck", pack.bytes);
        service.set_version_answer(test::version_answer(pack, service.base_url() + "/packs/v4.pck"));
        game = install.add_game(fs::path(LOMAVIA_TEST_RESOURCES) / "lomavia");
    }

    // One start of the game in its installation folder, with its own data
    // folder; bounded in time whatever happens.
    GameRun run_game() {
        // The shell gets the data folder through XDG_DATA_HOME, which is how this run's files stay
        // apart from the user's own. Stderr is dropped, leaving stdout alone to be compared.
        const std::string command = "XDG_DATA_HOME='" + data.path().string() + "' timeout 60 '" +
                                    game.string() + "' --headless --online --api=" + service.base_url() +
                                    " --update-test 2>/dev/null";
        GameRun run;
        FILE* pipe = ::popen(command.c_str(), "r");
        if (!pipe) return run;
        // Drains the pipe until fread returns 0. The buffer has no terminator, so exactly n bytes
        // are appended each time.
        std::array<char, 256> buffer{};
        while (size_t n = std::fread(buffer.data(), 1, buffer.size(), pipe)) run.out.append(buffer.data(), n);
        // pclose waits for the command and yields a wait status, not an exit code; it has to be
        // unpacked before it can be compared with 0.
        const int status = ::pclose(pipe);
        run.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }
    fs::path pack_on_disk() const { return data.path() / "Lomavia" / "patch" / pack.file; }
    // The trailing newline is part of the expected text. Comparing whole outputs therefore also
    // proves that nothing else was printed.
    std::string line(const char* state, int code, int mounted) const {
        return "UPDATE_TEST state=" + std::string(state) + " code=" + std::to_string(code) +
               " mounted=" + std::to_string(mounted) + " newest=1." + std::to_string(pack.code) + "\n";
    }

    engine::test::TempDir data{"e2e-data"};
    // Under the build folder, so the game and its resources can be hard links.
    test::TempInstall install{LOMAVIA_TEST_RESOURCES, fs::path(LOMAVIA_TEST_RESOURCES) / "test_output"};
    test::StandInService service;
    test::SignedPack pack;
    fs::path game;
};

TEST_F(UpdateEndToEnd, DownloadThenMountThenDropATamperedPack) {
    const int base = Boot::base_code();
    const GameRun first = run_game();
    // Fetching a pack doesn't change the running process: code stays at the base and mounted is 0
    // until the next start.
    EXPECT_EQ(first.out, line("ready", base, 0));
    EXPECT_EQ(first.exit_code, 0);
    ASSERT_EQ(test::read_bytes(pack_on_disk()), pack.bytes);

    const GameRun second = run_game();
    EXPECT_EQ(second.out, line("latest", pack.code, pack.code))
        << "the pack's version file names the running version";
    EXPECT_EQ(second.exit_code, 0);
    // The service outlives the separate game processes, so its counts add up over all starts.
    // Still one request here means the second start did not download.
    EXPECT_EQ(service.requests_to("/packs/v4.pck").size(), 1u);
    ASSERT_EQ(service.requests_to("/v1/version").size(), 2u);
    EXPECT_EQ(service.requests_to("/v1/version")[1].header("X-Game-Ver"), std::to_string(pack.code));

    std::string tampered = pack.bytes;
    // Flipping a single bit in the middle keeps the file's length, so only a check of the content
    // can notice it.
    tampered[tampered.size() / 2] ^= 0x01;
    test::write_bytes(pack_on_disk(), tampered);
    const GameRun third = run_game();
    EXPECT_EQ(third.out, line("ready", base, 0));
    EXPECT_EQ(third.exit_code, 0);
    EXPECT_EQ(service.requests_to("/packs/v4.pck").size(), 2u) << "a fresh download";
    EXPECT_EQ(test::read_bytes(pack_on_disk()), pack.bytes);
}

TEST_F(UpdateEndToEnd, UnreachableServiceReadsOffline) {
    service.drop("/v1/version");
    const GameRun run = run_game();
    // The expected text is spelled out because line() would fill in the pack's version, while
    // newest stays empty when no answer came.
    EXPECT_EQ(run.out,
              "UPDATE_TEST state=offline code=" + std::to_string(Boot::base_code()) + " mounted=0 newest=\n");
    EXPECT_EQ(run.exit_code, 0);
}

}  // namespace
}  // namespace lomavia
