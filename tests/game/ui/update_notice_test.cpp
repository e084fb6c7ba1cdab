// The title's version corner against the real updater and the service
// stand-in: the update line and button for each state the check settles in,
// the download's percentage rising frame by frame, and the button's two
// effects.
#include "game/ui/update_notice.hpp"

#include <gtest/gtest.h>

#include <chrono>

#include "engine/core/crypto.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/label.hpp"
#include "game/core/boot.hpp"
#include "game/core/updater.hpp"
#include "tests/game/core/game_fixture.hpp"
#include "tests/support/patch_pack.hpp"
#include "tests/support/stand_in_service.hpp"

namespace lomavia {
namespace {

// Runs the real updater against a local service. A test first sets what the service answers, then
// calls open_title() and settle(), and then reads line() and button(). The tree owns the game,
// updater and notice; the raw pointers here go stale when it is reset and are good again after the
// next open_title().
class UpdateNoticeTest : public test::GameFixture {
  public:
    // A headless game that may go online, with the real updater, and the corner.
    void open_title() {
        tree = std::make_unique<engine::SceneTree>();
        // Both options are set before the Game joins the tree, so they are in place whenever it
        // reads them.
        tree->os().set_headless(true);
        tree->os().set_user_args({"--api=" + service.base_url(), "--online"});
        GameParts parts;
        parts.updater = [] { return std::make_unique<Updater>(); };
        parts.touch_scroll = [this] { return std::make_unique<test::FakeTouchScroll>(&log); };
        game = static_cast<Game*>(tree->add_autoload(std::make_unique<Game>(std::move(parts))));
        updater = game->updater();
        notice = tree->root()->add_child(std::make_unique<UpdateNotice>());
    }
    // Frames until the check settles, calling `each` after every one.
    void settle(const std::function<void()>& each = {}) {
        // A time limit, so a check that never settles ends the loop and fails the caller's state
        // assertion instead of hanging the run.
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        // The body runs at least once, so a frame passes and both clients are polled before the
        // state is first judged.
        do {
            frames(1);
            game->account()->http().poll(5);
            updater->poll(5);
            if (each) each();
        } while (running() && std::chrono::steady_clock::now() < end);
        // One more frame after the state that ended the loop, before the test reads the corner.
        frames(1);
    }
    bool running() const {
        // Idle counts as running: the check may not have begun yet, and treating idle as settled
        // would end the loop too early.
        const UpdateState s = updater->state();
        return s == UpdateState::idle || s == UpdateState::checking || s == UpdateState::downloading;
    }
    test::SignedPack offer(std::string payload = "new art") {
        // One above the base code, so the service offers something newer than what is installed.
        test::SignedPack pack = test::make_pack(test::PatchKeys::run_keys(), Boot::base_code() + 1,
                                                {{"assets/ui/banner.txt", std::move(payload)}});
        // The hosted path and the one in the version answer have to match, and both come from the
        // same pack.
        service.host_file("/packs/v4.pck", pack.bytes);
        service.set_version_answer(test::version_answer(pack, service.base_url() + "/packs/v4.pck"));
        return pack;
    }
    std::string line() const { return notice->line()->text(); }
    // A hidden button reads as "-", whatever text it still holds, which also tells it apart from a
    // visible button with no text.
    std::string button() const { return notice->button()->is_visible() ? notice->button()->text() : "-"; }

    test::TempInstall install{LOMAVIA_TEST_RESOURCES};
    test::StandInService service;
    Updater* updater = nullptr;
    UpdateNotice* notice = nullptr;
};

TEST_F(UpdateNoticeTest, EachStateSaysItsLineAndOffersItsButton) {
    struct Case {
        const char* what;
        // Receives the fixture as well as the service, so a case can call offer().
        std::function<void(test::StandInService&, UpdateNoticeTest&)> serve;
        UpdateState state;
        std::string line;
        std::string button;
    };
    const Case cases[] = {
        {"latest",
         [](test::StandInService& s, UpdateNoticeTest&) {
             s.set_version_answer(R"({"code":3,"name":"1.2"})");
         },
         UpdateState::latest, "", "-"},
        {"offline", [](test::StandInService& s, UpdateNoticeTest&) { s.drop("/v1/version"); },
         UpdateState::offline, "", "-"},
        {"installer",
         [](test::StandInService& s, UpdateNoticeTest&) {
             s.set_version_answer(R"({"code":4,"name":"1.3","apk_url":"https://x.example/a.apk"})");
         },
         UpdateState::need_installer, "Cần cài bản mới 1.3 để chơi online.", "Tải bản cài đặt mới"},
        {"failed",
         [](test::StandInService& s, UpdateNoticeTest& t) {
             // The version answer still arrives and names a pack; only the pack's own download
             // gets the 404. In the offline case the version request itself is dropped.
             t.offer();
             s.answer("/packs/v4.pck", 404, "gone");
         },
         UpdateState::failed, "Tải bản mới thất bại — sẽ thử lại lần sau.", "-"},
        {"ready", [](test::StandInService&, UpdateNoticeTest& t) { t.offer(); }, UpdateState::ready,
         "Đã tải xong bản 1.4.", "Khởi động lại để cập nhật"},
    };
    // A failed download before a good one: the good one stays in the data folder.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The answers are set before the title opens, so the first request already meets them.
        c.serve(service, *this);
        open_title();
        settle();
        ASSERT_EQ(updater->state(), c.state);
        EXPECT_EQ(line(), c.line);
        EXPECT_EQ(button(), c.button);
        EXPECT_EQ(notice->version()->text(), "Phiên bản 1.2");
        // The tree goes first, so this case's updater is gone before the service changes its
        // answers.
        tree.reset();
        // Without this the 404 from the failed case would still cover the path that the ready case
        // downloads from.
        service.clear_rules();
    }
}

TEST_F(UpdateNoticeTest, DownloadPercentRisesEveryFrameThenTheButtonRestarts) {
    const auto noise = engine::Crypto::random_bytes(6000);  // incompressible, so the pack stays large
    offer(std::string(noise.begin(), noise.end()));
    service.trickle("/packs/v4.pck", 512, 15);
    open_title();
    std::vector<int> shown;
    settle([&] {
        // The callback runs after every round, so those before and after the download are skipped.
        if (updater->state() != UpdateState::downloading) return;
        const std::string text = line();
        // rfind with position 0 matches only at the start, which makes it a prefix test. A failed
        // ASSERT here leaves the lambda, not the test, and keeps stoi away from unexpected text.
        ASSERT_EQ(text.rfind("Đang tải bản mới 1.4… ", 0), 0u) << text;
        EXPECT_EQ(button(), "-");
        // Takes what follows the last space; stoi stops at the first non-digit, so "37%" gives 37.
        shown.push_back(std::stoi(text.substr(text.rfind(' ') + 1)));
    });
    ASSERT_EQ(updater->state(), UpdateState::ready);
    // An empty or one-element list counts as sorted, so the next check needs several samples to
    // mean anything.
    ASSERT_GE(shown.size(), 3u);
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
    // Wants a value from the middle of the download; a jump from 0 straight to 100 fails.
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [](int p) { return p > 5 && p < 95; }));
    // Fires the signal directly, so neither pointer nor layout plays a part.
    notice->button()->pressed.emit();
    EXPECT_TRUE(tree->os().restart_on_exit()) << "ready: the button restarts";
    EXPECT_TRUE(tree->quit_requested());
}

}  // namespace
}  // namespace lomavia
