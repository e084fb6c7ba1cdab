// Score submission and boards against the service stand-in: the signature
// the service checks, why a hero may not submit, the hero's stable online
// id, the board cache and the real players' rows.
#include "tests/game/core/online_fixture.hpp"

namespace lomavia {
namespace {

using test::FakePlayer;

class OnlineRankTest : public test::OnlineFixture {
  protected:
    // Set again after each start_online(), since that call replaces the tree and the game to which
    // the previous hero was added.
    FakePlayer* hero = nullptr;

    void play(const std::string& name = "Lan Anh") {
        start_online();
        log_in();
        hero = add_player(name);
    }
    // Answers are handled by callbacks that run while settle() polls, so last_status() is read
    // after it, not straight after submit(). A blocked or disabled submission sets its status
    // without a request and can go through the same helper.
    std::string submit() {
        rank->submit(*hero);
        settle();
        return rank->last_status();
    }
};

TEST_F(OnlineRankTest, SignedScoresAreAcceptedAndAForgedSignatureIsNot) {
    play();
    hero->level = 12;
    // The odd 0.04 is there to be lost: the payload must carry 3600.0, so sending the raw play
    // time would fail the check below.
    hero->progress.stats.play_time = 3600.04;
    EXPECT_EQ(submit(), "ok");
    EXPECT_EQ(rank->status_text(), "Đã đồng bộ điểm với máy chủ.");
    const auto sent = service.requests_to("/v1/submit").back();
    // The signature covers the exact bytes of the body. Signing a text that was parsed and written
    // again would only match as long as both writers agree on each byte.
    EXPECT_EQ(sent.header("X-Sig"), OnlineRank::sign_text(sign_key, sent.body));
    const auto record = nlohmann::json::parse(sent.body);
    EXPECT_EQ(sent.body, engine::Json::write_compact(record)) << "the body is compact JSON";
    EXPECT_EQ(record["pid"], hero->online_id);
    EXPECT_EQ(record["did"], rank->device_id());
    EXPECT_EQ(record["name"], "Lan Anh");
    EXPECT_EQ(record["lv"], 12);
    EXPECT_DOUBLE_EQ(record["play"].get<double>(), 3600.0);
    EXPECT_EQ(record["ver"], 3);
    EXPECT_EQ(record["ts"], static_cast<int64_t>(clock.unix_time()));
    EXPECT_TRUE(service.score(hero->online_id));

    // Only the service changes its key; the client goes on signing with the one from the
    // installation. The signature that was accepted above is now refused, and the reason in the
    // answer ends up after the colon of the status text.
    service.set_sign_key(std::string(64, '7'));
    EXPECT_EQ(submit(), "rejected");
    EXPECT_EQ(rank->status_text(), "Máy chủ từ chối điểm: bad_sig");
}

TEST_F(OnlineRankTest, ServiceStatusesAndNoAnswer) {
    play();
    struct Case {
        int code;  // -1: dropped
        std::string body;
        std::string status;
        std::string text;
    };
    // The 401 row has to stay last: it ends the session, and a submission after it would be
    // stopped with "login" before reaching the service. An unknown status in a 200 answer is
    // passed on as both status and text, while a 500 whose body is not JSON falls back to the HTTP
    // code.
    const std::vector<Case> cases = {
        {200, R"({"status":"flagged"})", "flagged",
         "Điểm đang chờ quản trị viên duyệt (tăng cấp nhanh bất thường)."},
        {200, R"({"status":"weird"})", "weird", "weird"},
        {500, "oops", "rejected", "Máy chủ từ chối điểm: HTTP 500"},
        {-1, "", "offline", "Không kết nối được máy chủ — chỉ hiện bảng ngoại tuyến."},
        {401, R"({"error":"login_required"})", "login_required",
         "Phiên đăng nhập đã hết hạn — hãy đăng nhập lại."},
    };
    for (const Case& c : cases) {
        if (c.code < 0)
            service.drop("/v1/submit", 1);
        else
            service.answer("/v1/submit", c.code, c.body, 1);
        EXPECT_EQ(submit(), c.status) << c.body;
        EXPECT_EQ(rank->status_text(), c.text) << c.body;
    }
    EXPECT_FALSE(acc->logged_in()) << "a 401 ends the session";
}

TEST_F(OnlineRankTest, BlockReasonsInTheirOrder) {
    // log_in() creates an account only if the user is unknown, and then as "player" by default.
    // Adding this one first is what gives the later log_in("boss_1") an admin session.
    service.add_account("boss_1", "secret1", "admin");
    struct Case {
        const char* user;  // nullptr: no session
        bool hero_admin;
        bool tampered;
        std::string name;
        std::string reason;
    };
    // Rows with two causes pin the order. A hero who is both admin and tampered reports "admin";
    // the name " A " reports "login" without a session but "noname" with one. An admin session
    // blocks an ordinary hero too. The empty reason means that nothing blocks the hero.
    const std::vector<Case> cases = {
        {"lan_01", true, true, "Lan Anh", "admin"},     {"boss_1", false, false, "Lan Anh", "admin"},
        {"lan_01", false, true, "Lan Anh", "tampered"}, {nullptr, false, false, "Lan Anh", "login"},
        {nullptr, false, false, " A ", "login"},        {"lan_01", false, false, " A ", "noname"},
        {"lan_01", false, false, "Admin", "noname"},    {"lan_01", false, false, "Lan Anh", ""},
    };
    for (const Case& c : cases) {
        // Has to precede start_online(): a session stored by the previous row would otherwise be
        // found again, and the rows without a user would start logged in.
        forget_session();
        start_online();
        if (c.user) log_in(c.user);
        hero = add_player(c.name);
        hero->is_admin = c.hero_admin;
        hero->save_tampered = c.tampered;
        EXPECT_EQ(OnlineRank::block_reason(*hero), c.reason) << c.name << " " << (c.user ? c.user : "-");
        if (!c.reason.empty()) {
            // The service outlives the rows, so its log is emptied here to make the check below
            // speak of this submission alone. A blocked hero must cause no request at all, not
            // merely a refused one.
            service.clear_requests();
            EXPECT_EQ(submit(), c.reason);
            EXPECT_TRUE(service.requests_to("/v1/submit").empty());
        }
    }
}

TEST_F(OnlineRankTest, DisabledWithoutDisplayKeyOrNetwork) {
    const std::vector<std::pair<std::vector<std::string>, bool>> runs = {
        {{"--online", "--api=" + service.base_url()}, true},  // headless, even with --online
        {{"--api="}, false},
    };
    for (const auto& [args, headless] : runs) {
        start_online(args, headless);
        // Without the network no login can succeed, and log_in() itself expects success.
        if (acc->net_enabled()) log_in();
        hero = add_player();
        EXPECT_FALSE(rank->enabled());
        // A missing session is reported ahead of the disabled state, so the expected status
        // depends on whether this run could log in.
        EXPECT_EQ(submit(), acc->logged_in() ? "disabled" : "login");
        // Ten frames of 100 s make 1000 s, well past the 600 s after which an enabled client
        // submits.
        frames(10, 100.0);
        EXPECT_DOUBLE_EQ(rank->timer(), 0.0) << "the timer stands still while disabled";
    }
    // The third way to be disabled: display, network and session are there, but no signing key.
    // The file goes before play() so that the new game starts without it.
    std::filesystem::remove(install.path() / "core/online_key");
    play();
    EXPECT_FALSE(rank->enabled());
    EXPECT_EQ(submit(), "disabled");
    EXPECT_TRUE(service.requests_to("/v1/submit").empty());
}

TEST_F(OnlineRankTest, TimerSubmitsEveryTenMinutesWhileEnabled) {
    play();
    // 599 s is one short of the interval, and the next frame brings it to exactly 600 s, which
    // already submits. The empty log here also shows that logging in sends no score.
    frames(1, 599.0);
    EXPECT_TRUE(service.requests_to("/v1/submit").empty());
    frames(1, 1.0);
    settle();
    EXPECT_EQ(service.requests_to("/v1/submit").size(), 1u);
    EXPECT_LT(rank->timer(), 1.0);
}

TEST_F(OnlineRankTest, OnlineIdIsMadeOnceAndKeptBySaving) {
    play();
    submit();
    const std::string pid = hero->online_id;
    EXPECT_EQ(pid.size(), 32u);
    // A second submission must reuse the id made by the first; a fresh id each time would make one
    // hero look like several to the service.
    submit();
    EXPECT_EQ(hero->online_id, pid);

    Player saved;
    saved.online_id = pid;
    Player loaded;
    // The id has to survive to_save() and apply_save(), and payload() must take the loaded id
    // rather than make a new one.
    loaded.apply_save(saved.to_save());
    EXPECT_EQ(loaded.online_id, pid);
    EXPECT_EQ(nlohmann::json::parse(rank->payload(loaded))["pid"], pid);
}

TEST_F(OnlineRankTest, BoardsAreCachedForAMinuteAndGiveOtherPlayersRows) {
    play();
    hero->online_id = std::string(32, 'e');
    // Four entries for four treatments: the hero's own row, a complete one, one that is not an
    // object, and one with missing fields and an unknown class. The total of 7 differs from the
    // number of entries on purpose, as online_count() reports the service's total.
    const std::string top = R"({"total": 7, "players": [
        {"pid": "eeeeeeeeeeeeeeeeeeeeeeeeeeeeeeee", "name": "Lan Anh", "cls": "mage", "value": 900},
        {"pid": "p2", "name": "Hoa", "cls": "mage", "value": 800, "lv": 30, "adv": 2},
        "not a player",
        {"pid": "p3", "cls": "dragon"}
    ]})";
    service.answer("/v1/top", 200, top);
    std::vector<std::string> updated;
    rank->board_updated.connect(rank, [&](const std::string& board) { updated.push_back(board); });
    rank->fetch_board("power");
    settle();
    // Within the minute this is served from the cache and sends nothing. The forced fetch after it
    // makes request two, and the one after 61 s makes request three. The signal also fires three
    // times, so a cache hit does not emit it.
    rank->fetch_board("power");
    settle();
    EXPECT_EQ(service.requests_to("/v1/top").size(), 1u);
    rank->fetch_board("power", true);
    settle();
    clock.advance(61);
    rank->fetch_board("power");
    settle();
    EXPECT_EQ(service.requests_to("/v1/top").size(), 3u);
    EXPECT_EQ(updated, (std::vector<std::string>{"power", "power", "power"}));
    EXPECT_EQ(service.requests_to("/v1/top").back().query.at("board"), "power");
    EXPECT_EQ(service.requests_to("/v1/top").back().query.at("limit"), "100");

    // Of the four entries, the row with the given id and the text entry are dropped, which leaves
    // two. The last row shows the fallbacks: name "?", class "warrior" for the unknown "dragon",
    // value 0, level 1 and 0 for `adv`.
    const std::vector<RankRow> rows = rank->online_rows("power", hero->online_id);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, "Hoa");
    EXPECT_EQ(rows[0].class_id, "mage");
    EXPECT_EQ(rows[0].value, 800);
    EXPECT_EQ(rows[0].build, "Người chơi thật · Lv30 · Chuyển 2");
    EXPECT_TRUE(rows[0].online);
    EXPECT_FALSE(rows[0].is_player);
    EXPECT_EQ(rows[1].name, "?");
    EXPECT_EQ(rows[1].class_id, "warrior");
    EXPECT_EQ(rows[1].value, 0);
    EXPECT_EQ(rows[1].build, "Người chơi thật · Lv1 · Chuyển 0");
    EXPECT_EQ(rank->online_count("power"), 7);
    EXPECT_TRUE(rank->online_rows("trial", "").empty());

    // A malformed answer keeps the cache; no answer reports offline only first.
    service.answer("/v1/top", 200, R"({"players": 3})");
    // Forced, because the cached board is still fresh and the malformed answer would otherwise
    // never be requested.
    rank->fetch_board("power", true);
    settle();
    EXPECT_EQ(rank->online_count("power"), 7);
    service.drop("/v1/top");
    // "trial" has not been fetched before, so no cached copy can stand in for the dropped answer.
    rank->fetch_board("trial");
    settle();
    EXPECT_EQ(rank->last_status(), "offline");
}

}  // namespace
}  // namespace lomavia
