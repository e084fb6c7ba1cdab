// Cloud copies of the save slots against the service stand-in: which copy
// wins, the upload queue and its answers, guest imports, and answers that
// arrive after the session or the game moved on.
#include "tests/game/core/online_fixture.hpp"

namespace lomavia {
namespace {

using test::read_file;
using test::write_file;

class CloudSaveTest : public test::OnlineFixture {
  protected:
    std::string uid;

    void SetUp() override {
        OnlineFixture::SetUp();
        uid = service.add_account("lan_01", "secret1");
    }
    // Slots of a logged-in account lie in its own folder: slot 2 is acc_<uid>/save_2.json. Guest
    // saves lie straight in the data folder, which is why the guest tests use file("save_2.json")
    // instead.
    std::filesystem::path slot_file(int slot) const {
        return file("acc_" + uid + "/save_" + std::to_string(slot) + ".json");
    }
    // Downloads and uploads of a slot share one path, so the method has to be checked too;
    // requests_to alone would also count a download as an upload.
    std::vector<std::string> sent(const std::string& method, const std::string& path) const {
        std::vector<std::string> out;
        for (const auto& r : service.requests_to(path))
            if (r.method == method) out.push_back(r.body);
        return out;
    }
};

// The rows on either side of the margin fix the rule: 1000 against 1000.3 or 999.7 counts as the
// same save and moves nothing, while 1001 downloads and 999 queues an upload.
TEST_F(CloudSaveTest, NewerCopyWinsBeyondHalfASecond) {
    struct Case {
        const char* what;
        double local;  // -1: no local save
        std::string local_how;
        double cloud;  // -1: no cloud copy
        bool downloads;
        bool queues;
    };
    // The legacy and tampered rows show that a local save has to verify before it is queued. The
    // tampered one, 1000 against 999, would be uploaded if its signature were good.
    const std::vector<Case> cases = {
        {"cloud 0.3 s later", 1000, "ok", 1000.3, false, false},
        {"cloud 0.3 s earlier", 1000, "ok", 999.7, false, false},
        {"cloud 1 s later", 1000, "ok", 1001, true, false},
        {"cloud 1 s earlier", 1000, "ok", 999, false, true},
        {"no cloud copy", 1000, "ok", -1, false, true},
        {"no local save", -1, "ok", 5, true, false},
        {"local unsigned", 1000, "legacy", -1, false, false},
        {"local tampered", 1000, "bad", 999, false, false},
        {"neither", -1, "ok", -1, false, false},
    };
    int synced = 0;
    for (const Case& c : cases) {
        // Both sides are emptied for each row. Without this, the row with no cloud copy would
        // still find the copy put there by the row before it.
        std::filesystem::remove_all(file("acc_" + uid));
        service.remove_save(uid, 1);
        start_online();
        log_in();
        // The local save and the cloud copy are set up after the login, and the request log is
        // cleared after that, so the requests counted below belong to this sync_down and not to
        // the login.
        if (c.local >= 0) write_file(slot_file(1), save_text(c.local, "Local", c.local_how));
        const std::string cloud_text = save_text(c.cloud, "Cloud");
        if (c.cloud >= 0) service.put_save(uid, 1, cloud_text);
        service.clear_requests();
        synced = 0;
        acc->synced.connect(acc, [&] { ++synced; });
        acc->sync_down();
        settle();
        // The signal has to come exactly once whatever the outcome, also where there is nothing to
        // compare, as in the last row.
        EXPECT_EQ(synced, 1) << c.what;
        EXPECT_EQ(service.requests_to("/v1/saves/1").size(), c.downloads ? 1u : 0u) << c.what;
        if (c.downloads) {
            // The whole text is compared, so a download has to land on disk unchanged.
            EXPECT_EQ(read_file(slot_file(1)), cloud_text) << c.what;
        }
        EXPECT_EQ(acc->dirty_slots(), c.queues ? std::vector<int>{1} : std::vector<int>{}) << c.what;
        if (c.queues) {
            // A full timer means the upload is already due, so a freshly queued slot goes out on
            // the next frame rather than after a whole interval.
            EXPECT_DOUBLE_EQ(acc->upload_timer(), Account::UPLOAD_EVERY) << c.what;
        }
    }

    // A cloud copy that does not verify never reaches the disk.
    write_file(slot_file(2), save_text(10, "Mine"));
    // By time alone, 5000 would beat 10; only the bad signature keeps this copy out. The session
    // of the last row is still logged in and is used here.
    service.put_save(uid, 2, save_text(5000, "Forged", "bad"));
    acc->sync_down();
    settle();
    EXPECT_NE(read_file(slot_file(2)).find("Mine"), std::string::npos);
}

TEST_F(CloudSaveTest, SyncWithoutSessionOrNetworkEmitsAtOnce) {
    int synced = 0;
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"--api="}, std::vector<std::string>{}}) {
        start_online(args);
        synced = 0;
        // There is no settle() before the check: the signal has to be emitted before sync_down
        // returns, or a caller waiting for it without a session would wait on an answer that no
        // request will bring.
        acc->synced.connect(acc, [&] { ++synced; });
        acc->sync_down();
        EXPECT_EQ(synced, 1);
    }
    EXPECT_TRUE(service.requests().empty());
    // The login goes through the account of the second pass, which was started without the empty
    // --api= argument.
    service.set_min_version(99);
    log_in();
    EXPECT_EQ(acc->status(), "Bản game đã cũ — hãy cập nhật để chơi online.");
}

TEST_F(CloudSaveTest, UploadLoopSendsOneSlotEveryThirtySecondsAndWaitsForTheAnswer) {
    // Both files exist before the login and neither has a cloud copy, so the login's own sync
    // queues slots 1 and 3.
    write_file(slot_file(1), save_text(100, "One"));
    write_file(slot_file(3), save_text(300, "Three"));
    start_online();
    log_in();
    ASSERT_EQ(acc->dirty_slots(), (std::vector<int>{1, 3}));
    service.delay("/v1/saves/1", 1500, 1);
    frames(1);  // the first queued slot leaves on the next frame
    EXPECT_TRUE(acc->uploading());
    frames(90, 1.0);  // nothing more while it is out
    // The 90 frames of one second cover three upload intervals, yet the timer stays at zero while
    // a request is out. The next interval is counted from the answer, not from the sending.
    EXPECT_DOUBLE_EQ(acc->upload_timer(), 0.0);
    settle();
    EXPECT_EQ(acc->dirty_slots(), std::vector<int>{3});
    ASSERT_TRUE(service.save(uid, 1));
    EXPECT_EQ(service.save(uid, 1)->text, read_file(slot_file(1)));
    EXPECT_EQ(sent("PUT", "/v1/saves/1").size(), 1u);
    EXPECT_EQ(service.requests_to("/v1/saves/1").back().header("Content-Type"), "text/plain; charset=utf-8");

    // After 29 seconds slot 3 still has to wait; the one further second completes the 30 and sends
    // it.
    frames(29, 1.0);
    EXPECT_TRUE(sent("PUT", "/v1/saves/3").empty());
    frames(1, 1.0);
    settle();
    EXPECT_EQ(sent("PUT", "/v1/saves/3").size(), 1u);
    EXPECT_TRUE(acc->dirty_slots().empty());

    // A slot deleted while queued is not sent, and its cloud copy goes.
    acc->mark_dirty(1);
    // Slot 1 reached the cloud earlier in this test, so finding no copy afterwards proves that the
    // deletion got there too.
    game->delete_slot(1);
    settle();
    EXPECT_TRUE(acc->dirty_slots().empty());
    EXPECT_FALSE(service.save(uid, 1));
}

// A slot stays queued after 426, 500 or a dropped connection, so it can be sent again later. The
// other answers in the table take it out of the queue, the refusals among them.
TEST_F(CloudSaveTest, UploadAnswersDecideTheQueueAndStatus) {
    struct Case {
        int code;  // -1: connection dropped
        std::string body;
        bool kept;
        std::string status;
    };
    // The refusal text takes its reason from the JSON body. A body that is not JSON, such as
    // "nope", has to give "?" rather than fail.
    const std::vector<Case> cases = {
        {200, "{}", false, ""},
        {409, "{}", false, "Máy khác vừa lưu ô 2 mới hơn — bản đó sẽ được tải về lần sau."},
        {422, R"({"reason":"too_big"})", false, "Máy chủ từ chối bản lưu ô 2 (too_big)."},
        {422, "nope", false, "Máy chủ từ chối bản lưu ô 2 (?)."},
        {426, "{}", true, "Bản game đã cũ — hãy cập nhật để chơi online."},
        {500, "", true, "Không kết nối được máy chủ."},
        {-1, "", true, "Không kết nối được máy chủ."},
        {401, "{}", false, "Phiên đăng nhập đã hết hạn — hãy đăng nhập lại."},
    };
    for (const Case& c : cases) {
        start_online();
        log_in();
        write_file(slot_file(2), save_text(100));
        // The file is written behind the account's back after the login, so the slot is queued by
        // hand. The direct upload(2) below then sends it without waiting for the timer.
        acc->mark_dirty(2);
        if (c.code < 0)
            service.drop("/v1/saves/2", 1);
        else
            service.answer("/v1/saves/2", c.code, c.body, 1);
        acc->upload(2);
        settle();
        EXPECT_FALSE(acc->uploading()) << c.code;
        EXPECT_EQ(acc->dirty_slots(), c.kept ? std::vector<int>{2} : std::vector<int>{}) << c.code;
        EXPECT_EQ(acc->status(), c.status) << c.code;
    }
}

// Slot 1 is taken by a file that has come down and slot 2 by a download still on its way, which
// leaves slot 3 as the only free one for two guest saves.
TEST_F(CloudSaveTest, GuestSavesMoveOnlyIntoSlotsNobodyClaims) {
    write_file(file("save_1.json"), save_text(10, "Guest one"));
    write_file(file("save_2.json"), save_text(20, "Guest two"));
    service.put_save(uid, 1, save_text(100, "Cloud one"));
    const std::string cloud_two = save_text(200, "Cloud two");
    service.put_save(uid, 2, cloud_two);
    service.delay("/v1/saves/2", 600, 1);
    start_online();
    EXPECT_EQ(acc->guest_slots(), (std::vector<int>{1, 2}));
    // The login is polled by hand so that the test can stop halfway, with one download finished
    // and the other one open.
    acc->login("lan_01", "secret1", nullptr);
    // Until slot 1 has come down and slot 2 is still on its way.
    for (int i = 0;
         i < 200 && !(std::filesystem::exists(slot_file(1)) && !service.requests_to("/v1/saves/2").empty());
         ++i)
        acc->http().poll(5);
    // The loop gives up after 200 polls. Stopping here keeps a download that never came from
    // looking like a wrong choice of slot below.
    ASSERT_TRUE(std::filesystem::exists(slot_file(1)));

    EXPECT_EQ(acc->import_guest_saves(), 1);
    EXPECT_NE(read_file(slot_file(3)).find("Guest one"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file("save_1.json")));
    EXPECT_TRUE(std::filesystem::exists(file("save_2.json"))) << "no free slot was left for it";
    // The imported save has no cloud copy yet, so the import has to queue it for upload as well.
    EXPECT_EQ(acc->dirty_slots(), std::vector<int>{3});
    settle();
    EXPECT_EQ(read_file(slot_file(2)), cloud_two) << "the import took the slot a download was filling";
}

TEST_F(CloudSaveTest, LateDownloadsLandOnlyInTheSessionThatAskedAndNeverOnTheHeroInPlay) {
    const std::string other = service.add_account("kha_02", "secret1");
    service.put_save(uid, 1, save_text(500, "Old session"));
    // The delay keeps the first session's download open across the logout and the second login.
    // The loop below leaves as soon as the request has reached the service.
    service.delay("/v1/saves/1", 500, 1);
    start_online();
    acc->login("lan_01", "secret1", nullptr);
    for (int i = 0; i < 200 && service.requests_to("/v1/saves/1").empty(); ++i) acc->http().poll(5);
    acc->logout();
    log_in("kha_02");
    settle();
    // The late answer could land in three places: the old account's folder, the new account's
    // folder or the guest slot. None of them may get it.
    EXPECT_FALSE(std::filesystem::exists(slot_file(1)));
    EXPECT_FALSE(std::filesystem::exists(file("acc_" + other + "/save_1.json")));
    EXPECT_FALSE(std::filesystem::exists(file("save_1.json")));

    // The slot the hero is playing keeps its file; the hero's own save wins later.
    acc->logout();
    log_in();
    // By time the cloud copy would win, 900 against 100. Only the hero playing in slot 1 holds it
    // back, so use_slot, load_game and add_player have to come before sync_down.
    const std::string playing = save_text(100, "Playing");
    write_file(slot_file(1), playing);
    game->use_slot(1);
    game->load_game();
    add_player("Playing");
    service.put_save(uid, 1, save_text(900, "Elsewhere"));
    acc->sync_down();
    settle();
    EXPECT_EQ(read_file(slot_file(1)), playing);
}

}  // namespace
}  // namespace lomavia
