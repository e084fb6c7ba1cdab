#include "game/core/updater.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/crypto.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/boot.hpp"
#include "game/core/game.hpp"
#include "tests/engine/core/temp_dir.hpp"
#include "tests/support/patch_pack.hpp"
#include "tests/support/stand_in_service.hpp"

namespace lomavia {
namespace {
namespace fs = std::filesystem;
using test::SignedPack;

VersionInfo parse(const char* json) {
    return VersionInfo::from_json(nlohmann::json::parse(json));
}

TEST(UpdaterDecision, AnswerTable) {
    // The answers below assume the running code is 3: code 3 or 2 is nothing new, code 4 is an
    // update.
    const int own = Game::VERSION_CODE;
    struct Case {
        // A patch object wins over an installer address, even when it is empty. A patch that is a
        // string doesn't count, an installer address counts only with https, and a code given as
        // the string "9" is not taken as a number.
        const char* answer;
        UpdateDecision decision;
    };
    const Case cases[] = {
        {R"({"code":3,"patch":{"code":3}})", UpdateDecision::latest},
        {R"({"code":2,"apk_url":"https://x.example/a.apk"})", UpdateDecision::latest},
        {R"({})", UpdateDecision::latest},
        {R"({"code":4,"patch":{"code":4,"url":"https://x.example/v4.pck"}})", UpdateDecision::download},
        {R"({"code":4,"patch":{},"apk_url":"https://x.example/a.apk"})", UpdateDecision::download},
        {R"({"code":4,"apk_url":"https://x.example/a.apk"})", UpdateDecision::need_installer},
        {R"({"code":4,"apk_url":"http://x.example/a.apk"})", UpdateDecision::latest},
        {R"({"code":4,"apk_url":"ftp://x.example/a.apk"})", UpdateDecision::latest},
        {R"({"code":4,"patch":"v4.pck"})", UpdateDecision::latest},
        {R"({"code":4})", UpdateDecision::latest},
        {R"({"code":"9","patch":{"code":9}})", UpdateDecision::latest},
    };
    for (const Case& c : cases) EXPECT_EQ(Updater::decide(parse(c.answer), own), c.decision) << c.answer;

    const VersionInfo info =
        parse(R"({"code":5,"name":"1.5","patch":{"code":5,"url":"u","sha256":"s","sig":"g"}})");
    EXPECT_EQ(info.name, "1.5");
    ASSERT_TRUE(info.patch);
    EXPECT_EQ(info.patch->code, 5);
    EXPECT_EQ(info.patch->url, "u");
    EXPECT_EQ(info.patch->sha256, "s");
    EXPECT_EQ(info.patch->sig, "g");
}

// An updater in a headless tree that may use the network, over a fresh data
// folder and installation, talking to the service stand-in.
class UpdaterTest : public ::testing::Test {
  protected:
    // Member initialisation is finished when this body runs, so the folder and the service address
    // already exist. The arguments must be set before an updater starts, since they tell it which
    // service to ask.
    UpdaterTest() {
        engine::user_files().set_root(data.path());
        tree.os().set_headless(true);
        tree.os().set_user_args({"--api=" + service.base_url(), "--online"});
    }

    Updater& start() {
        updater = tree.root()->add_child(std::make_unique<Updater>());
        // Records the state at each change signal, so a test can compare the whole path. The
        // initial idle isn't in the list because nothing signals it.
        updater->state_changed.connect(updater, [this] { seen.push_back(updater->state()); });
        return *updater;
    }
    // Runs frames until the check settles (a final state) or time runs out.
    void settle(const std::function<void()>& each_frame = {}) {
        // Running out of time is not reported here. The updater is then left in a non-final state,
        // and the caller's own state check fails.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The body runs at least once, and each_frame comes after the poll, so it sees what that
        // frame's network work changed.
        do {
            tree.process_frame(1.0 / 60.0);
            updater->poll(10);
            if (each_frame) each_frame();
        } while (running() && std::chrono::steady_clock::now() < end);
    }
    bool running() const {
        // Idle counts as running because a freshly added updater hasn't begun its check yet;
        // otherwise settle() could stop too early.
        const UpdateState s = updater->state();
        return s == UpdateState::idle || s == UpdateState::checking || s == UpdateState::downloading;
    }
    // Hosts a signed pack and announces it under the same path, so both sides agree unless a test
    // changes one of them later. The returned pack is the reference for file names and bytes.
    SignedPack offer(const std::string& url_path = "/packs/v4.pck", std::string payload = "new art") {
        SignedPack pack = test::make_pack(test::PatchKeys::run_keys(), Boot::base_code() + 1,
                                          {{"assets/ui/banner.txt", std::move(payload)}});
        service.host_file(url_path, pack.bytes);
        service.set_version_answer(test::version_answer(pack, service.base_url() + url_path));
        return pack;
    }
    std::vector<std::string> patch_files() {
        std::vector<std::string> names;
        for (const auto& e : engine::user_files().list(Boot::PATCH_DIR)) names.push_back(e.name);
        return names;
    }

    engine::test::TempDir data{"updater"};
    test::TempInstall install{LOMAVIA_TEST_RESOURCES};
    test::StandInService service;
    engine::SceneTree tree;
    // Borrowed: the tree owns the node. It is null until start(), and settle() and running()
    // dereference it, so start() has to come first.
    Updater* updater = nullptr;
    std::vector<UpdateState> seen;
};

TEST_F(UpdaterTest, VersionCallSaysWhoAsksAndNothingMore) {
    service.set_version_answer(R"({"code":3,"name":"1.2"})");
    start();
    settle();
    EXPECT_EQ(updater->state(), UpdateState::latest);
    EXPECT_EQ(updater->newest_name(), "1.2");
    const auto sent = service.requests_to("/v1/version");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query.at("platform"), Updater::platform());
    EXPECT_EQ(sent[0].query.at("base"), std::to_string(Boot::base_code()));
    EXPECT_EQ(sent[0].header("X-Game-Ver"), std::to_string(Game::VERSION_CODE));
    // The version question carries no credentials.
    EXPECT_FALSE(sent[0].header("Authorization"));
    EXPECT_EQ(seen, (std::vector<UpdateState>{UpdateState::checking, UpdateState::latest}));
}

TEST_F(UpdaterTest, CheckOutcomes) {
    struct Case {
        const char* name;
        std::function<void(test::StandInService&)> script;
        UpdateState state;
    };
    const Case cases[] = {
        {"server error", [](auto& s) { s.answer("/v1/version", 500, R"({"code":9})"); },
         UpdateState::offline},
        {"no answer", [](auto& s) { s.drop("/v1/version"); }, UpdateState::offline},
        {"not a dictionary", [](auto& s) { s.set_version_answer("[4]"); }, UpdateState::offline},
        {"same version", [](auto& s) { s.set_version_answer(R"({"code":3})"); }, UpdateState::latest},
        {"installer", [](auto& s) { s.set_version_answer(R"({"code":4,"apk_url":"https://x.example/a"})"); },
         UpdateState::need_installer},
        {"plain installer address",
         [](auto& s) { s.set_version_answer(R"({"code":4,"apk_url":"http://x.example/a"})"); },
         UpdateState::latest},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Rules from the previous case would otherwise still shape this one, as the service is
        // shared by the whole loop.
        service.clear_rules();
        c.script(service);
        start();
        settle();
        EXPECT_EQ(updater->state(), c.state);
        // Opening the installer succeeds only in the state that offers one. In the other outcomes
        // the call must report false.
        if (c.state == UpdateState::need_installer) {
            EXPECT_TRUE(updater->open_installer());
            EXPECT_EQ(tree.os().last_opened_url(), "https://x.example/a");
        } else {
            EXPECT_FALSE(updater->open_installer());
        }
        // The removal is queued, so one more frame runs to carry it out before start() points
        // updater at the next node.
        updater->queue_free();
        tree.process_frame(1.0 / 60.0);
    }
}

TEST_F(UpdaterTest, NoNetworkNoCheck) {
    tree.os().set_user_args({"--api=" + service.base_url()});  // headless without --online
    start();
    // A fixed number of frames replaces settle(), which treats idle as unfinished and would wait
    // out its full time limit.
    for (int i = 0; i < 5; ++i) tree.process_frame(1.0 / 60.0);
    EXPECT_EQ(updater->state(), UpdateState::idle);
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(UpdaterTest, DownloadVerifiesRenamesAndInstalls) {
    const SignedPack pack = offer();
    engine::user_files().make_dirs(Boot::PATCH_DIR);
    // A leftover from an earlier update. The exact file list below has no v2.pck, so a successful
    // install must have removed it, along with any partial download.
    engine::user_files().write_text("patch/v2.pck", "an older pack");
    start();
    settle();
    ASSERT_EQ(updater->state(), UpdateState::ready);
    EXPECT_EQ(seen, (std::vector<UpdateState>{UpdateState::checking, UpdateState::downloading,
                                              UpdateState::ready}));
    EXPECT_EQ(patch_files(), (std::vector<std::string>{"state.cfg", pack.file}));
    EXPECT_EQ(test::read_bytes(Boot::pack_path(pack.file)), pack.bytes);
    EXPECT_TRUE(service.requests_to("/packs/v4.pck")[0].header("X-Game-Ver") == std::nullopt)
        << "the pack is a plain download";
    Boot::mount();
    EXPECT_EQ(Boot::mounted_code(), pack.code);
    // Boot is used through static calls, so the mount isn't tied to the fixture's lifetime and has
    // to be undone by hand.
    Boot::unmount();
}

TEST_F(UpdaterTest, PackAlreadyHereIsNotFetchedAgain) {
    const SignedPack pack = offer();
    engine::user_files().make_dirs(Boot::PATCH_DIR);
    // The right bytes are in place but no state file is. Reaching ready must then come from
    // checking the file on disk, and the state file must be written even without a download.
    test::write_bytes(Boot::pack_path(pack.file), pack.bytes);
    start();
    settle();
    EXPECT_EQ(updater->state(), UpdateState::ready);
    EXPECT_TRUE(service.requests_to("/packs/v4.pck").empty());
    EXPECT_TRUE(engine::user_files().exists(Boot::STATE_FILE));
}

TEST_F(UpdaterTest, FailedDownloadsLeaveNoPartAndTheStateUnchanged) {
    struct Case {
        const char* name;
        std::function<void(test::StandInService&, const SignedPack&)> script;
        std::string url_path = "/packs/v4.pck";
    };
    const Case cases[] = {
        {"404", [](auto& s, auto&) { s.answer("/packs/v4.pck", 404, "gone"); }},
        {"truncated",
         [](auto& s, auto& p) { s.set_rule("/packs/v4.pck", {.truncate_at = p.bytes.size() / 2}); }},
        {"cut off", [](auto& s, auto&) { s.drop("/packs/v4.pck"); }},
        {"digest mismatch",
         [](auto& s, auto& p) {
             // Works on a copy, so the announced digest still belongs to the original bytes. The
             // hosted file has the same length and differs in one bit.
             std::string other = p.bytes;
             other[other.size() / 2] ^= 1;
             s.host_file("/packs/v4.pck", other);
         }},
        {"not a web address", [](auto&, auto&) {}, "file:///etc/hostname"},
    };
    engine::UserFiles& files = engine::user_files();
    files.make_dirs(Boot::PATCH_DIR);
    // Names a pack that isn't on disk and isn't the one offered, so any rewrite of the state file
    // would show up in the comparison.
    const std::string old_state = "[patch]\nfile = \"v9.pck\"\n";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Written anew for each case, so a change made by one can't leak into the next.
        files.write_text(Boot::STATE_FILE, old_state);
        service.clear_rules();
        // The order matters: clear the rules, publish a good offer, then let the case's script
        // spoil it.
        const SignedPack pack = offer();
        if (c.url_path.find("://") != std::string::npos)
            service.set_version_answer(test::version_answer(pack, c.url_path));
        c.script(service, pack);
        start();
        settle();
        EXPECT_EQ(updater->state(), UpdateState::failed);
        EXPECT_EQ(patch_files(), std::vector<std::string>{"state.cfg"});
        EXPECT_EQ(files.read_text(Boot::STATE_FILE), old_state);
        updater->queue_free();
        tree.process_frame(1.0 / 60.0);
    }
}

TEST_F(UpdaterTest, ProgressFollowsATrickledDownload) {
    // The payload has to stay large after packing, or the transfer would be over before progress
    // could be sampled.
    const auto noise = engine::Crypto::random_bytes(6000);  // incompressible, so the pack stays large
    const SignedPack pack = offer("/packs/v4.pck", std::string(noise.begin(), noise.end()));
    service.trickle("/packs/v4.pck", 512, 15);
    start();
    std::vector<double> shares;
    settle([&] {
        // Samples only while downloading. Progress drops back to 0 once the download is over, and
        // that value would break the sorted check.
        if (updater->state() == UpdateState::downloading) shares.push_back(updater->progress());
    });
    ASSERT_EQ(updater->state(), UpdateState::ready);
    // Must stop the test here, since back() on an empty vector is undefined.
    ASSERT_FALSE(shares.empty());
    EXPECT_TRUE(std::is_sorted(shares.begin(), shares.end()));
    // One sample strictly inside the range rules out a progress value that merely jumps from 0 to
    // 1.
    EXPECT_TRUE(std::any_of(shares.begin(), shares.end(), [](double s) { return s > 0.05 && s < 0.95; }));
    EXPECT_LE(shares.back(), 1.0);
    EXPECT_EQ(updater->progress(), 0.0) << "no download runs any more";
}

TEST_F(UpdaterTest, TestOptionPrintsOneLineForFinalStatesAndQuits) {
    tree.os().set_user_args({"--api=" + service.base_url(), "--online", "--update-test"});
    offer();
    ::testing::internal::CaptureStdout();
    start();
    settle();
    const std::string out = ::testing::internal::GetCapturedStdout();
    // The running code is still 3 and nothing is mounted, while newest already names the offer.
    // Checking and downloading were passed on the way and printed nothing.
    EXPECT_EQ(out, "UPDATE_TEST state=ready code=3 mounted=0 newest=1.4\n");
    EXPECT_TRUE(tree.quit_requested());
}

TEST_F(UpdaterTest, RestartAsksForTheSameArguments) {
    start();
    // The restart is only requested: the process goes on, the tree is asked to quit, and the
    // arguments are kept for the next start.
    updater->restart();
    EXPECT_TRUE(tree.os().restart_on_exit());
    EXPECT_EQ(tree.os().restart_args(), tree.os().user_args());
    EXPECT_TRUE(tree.quit_requested());
}

}  // namespace
}  // namespace lomavia
