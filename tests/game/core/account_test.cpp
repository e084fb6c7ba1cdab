// The account session against the service stand-in: what every call sends,
// how answers and refusals are read, when a session ends, and the account
// file.
#include <sys/stat.h>

#include "tests/game/core/online_fixture.hpp"

namespace lomavia {
namespace {

using test::read_file;
using test::write_file;

// Has the one shape an account file may hold: 64 hex digits. The tables below break it by length,
// as with TOKEN + "a", and by alphabet, as with 64 times 'g'.
const std::string TOKEN(64, 'a');

// The cases reach a session in two ways: store_session writes the file that the next start_online
// reads, while log_in gets a token the service itself issued. A token from store_session is
// unknown to the service, so those cases also drop /v1/auth/me.
class AccountTest : public test::OnlineFixture {
  protected:
    // Call it before start_online, because the account file is read at start. The ASSERT leaves
    // only this helper, so a failed save does not stop the calling test.
    void store_session(const std::string& token, const std::string& uid, const std::string& name = "lan_01") {
        engine::ConfigFile file;
        file.set_text("account", "token", token);
        file.set_text("account", "uid", uid);
        file.set_text("account", "username", name);
        ASSERT_TRUE(file.save(engine::user_files(), "account.cfg"));
    }
    // Sends one call and waits for its answer.
    std::pair<int, nlohmann::json> call(const std::string& path, bool with_auth = true) {
        // The code stays -1 if the callback never runs, which keeps that apart from 0, the code
        // for a request without an answer.
        std::pair<int, nlohmann::json> out{-1, {}};
        acc->request(
            path, "GET", "",
            [&](int code, const nlohmann::json& data) {
                out = {code, data};
            },
            {}, with_auth);
        // The callback writes into a local by reference, so it has to have run before this
        // function returns.
        settle();
        return out;
    }
};

TEST_F(AccountTest, HeadersComeInTheirOrderWithOneContentType) {
    struct Case {
        bool with_auth;
        bool logged_in;
        std::vector<std::string> extra;
        std::vector<std::string> sent;
    };
    const std::string bearer = "Authorization: Bearer " + TOKEN;
    const std::string json_type = "Content-Type: application/json";
    // The fourth row passes its own content type in another letter case. It takes the place of the
    // JSON one, so the comparison of names has to ignore case, and the caller's headers keep their
    // order after the bearer. The second and third rows show that the bearer needs both a session
    // and with_auth.
    const std::vector<Case> cases = {
        {true, true, {}, {"X-Game-Ver: 3", bearer, json_type}},
        {false, true, {}, {"X-Game-Ver: 3", json_type}},
        {true, false, {}, {"X-Game-Ver: 3", json_type}},
        {true,
         true,
         {"content-TYPE: text/plain", "X-Sig: ab"},
         {"X-Game-Ver: 3", bearer, "content-TYPE: text/plain", "X-Sig: ab"}},
        {true, true, {"X-Sig: ab"}, {"X-Game-Ver: 3", bearer, json_type, "X-Sig: ab"}},
    };
    for (const Case& c : cases) {
        // A guest row writes over the session the row before it stored; without that the third row
        // would still find a token.
        store_session(c.logged_in ? TOKEN : "", c.logged_in ? "ab12" : "");
        // The start-up check gets no answer, which leaves a stored session in place but
        // unconfirmed. A 401 for this made-up token would end it.
        service.drop("/v1/auth/me");
        start_online();
        EXPECT_EQ(acc->request_headers(c.extra, c.with_auth), c.sent) << c.with_auth << c.logged_in;
    }

    // What reaches the service, and that the token never rides in the address.
    const std::string uid = log_in();
    // Drops the login traffic, so the loop below looks only at the call made with the new token.
    service.clear_requests();
    call("/v1/saves");
    auto sent = service.requests_to("/v1/saves");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].header("X-Game-Ver"), "3");
    EXPECT_EQ(sent[0].header("Authorization"), "Bearer " + service.token_of("lan_01"));
    EXPECT_EQ(sent[0].header("Content-Type"), "application/json");
    for (const auto& r : service.requests()) {
        EXPECT_EQ(r.path.find(service.token_of("lan_01")), std::string::npos);
        // Query values are searched apart from the path, since a token could ride in either.
        for (const auto& [k, v] : r.query) EXPECT_EQ(v.find(service.token_of("lan_01")), std::string::npos);
    }
}

TEST_F(AccountTest, NoAnswerIsCodeZero) {
    start_online({"--api="});
    int code = -1;
    // There is no settle here or after the login below: with the network off the callback has to
    // run inside the call itself.
    acc->request("/v1/version", "GET", "", [&](int c, const nlohmann::json&) { code = c; });
    EXPECT_EQ(code, 0) << "network off answers at once";
    std::string message;
    acc->login("lan_01", "secret1", [&](bool, const std::string& m) { message = m; });
    EXPECT_EQ(message, "Không kết nối được máy chủ.");
    EXPECT_TRUE(service.requests().empty());

    start_online();
    service.drop("/v1/version");
    EXPECT_EQ(call("/v1/version").first, 0);
    // The wait ends after 0.3 s while the service holds its answer for 3000 ms, so this code 0
    // comes from the timeout and not from a lost connection.
    acc->timeout_s = 0.3;
    service.delay("/v1/version", 3000);
    EXPECT_EQ(call("/v1/version").first, 0);

    // A session token goes to another machine only over https.
    start_online({"--api=http://192.0.2.1:9"});
    int login_code = -1;
    // The login is refused although it runs with with_auth false, so the https rule does not
    // depend on a bearer being sent. The callback runs at once, and the pending count of 0 shows
    // that nothing was queued.
    acc->request(
        "/v1/auth/login", "POST", "{}", [&](int c, const nlohmann::json&) { login_code = c; }, {}, false);
    EXPECT_EQ(login_code, 0);
    EXPECT_EQ(acc->http().pending(), 0u);
}

TEST_F(AccountTest, AnswersAreJsonOrTextWithBoundedNesting) {
    start_online();
    struct Case {
        std::string body;
        nlohmann::json data;
    };
    // Text that is not JSON comes back as a string, but text that opens like JSON and does not
    // parse becomes null. The row with 200 nested arrays is well-formed, so only the nesting bound
    // can turn it into null.
    const std::vector<Case> cases = {
        {R"({"a":1})", {{"a", 1}}},
        {"[1,2]", nlohmann::json::array({1, 2})},
        {"plain words", "plain words"},
        {"{broken", nullptr},
        {std::string(200, '[') + std::string(200, ']'), nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        service.answer("/v1/version", 200, c.body);
        // The body is cut to 20 characters because the nested row would print 400 brackets.
        EXPECT_EQ(call("/v1/version").second, c.data) << c.body.substr(0, 20);
    }
}

TEST_F(AccountTest, RefusedTokenEndsOnlyTheSessionItBelongsTo) {
    struct Case {
        const char* what;
        std::string path;
        std::string body;
        bool with_auth;
        bool ends;
        std::string status;
    };
    // A 401 ends the session only if the call carried the bearer and the refusal is about the
    // token. The login row sends the bearer too, but its reason bad_login speaks of the password,
    // so the player stays logged in.
    const std::vector<Case> cases = {
        {"expired", "/v1/saves", "{}", true, true, "Phiên đăng nhập đã hết hạn — hãy đăng nhập lại."},
        {"banned", "/v1/saves", R"({"status":"banned"})", true, true, "Tài khoản đã bị khóa."},
        {"wrong password", "/v1/auth/login", R"({"reason":"bad_login"})", true, false, ""},
        {"call without bearer", "/v1/version", "{}", false, false, ""},
    };
    bool changed = false;
    for (const Case& c : cases) {
        start_online();
        log_in();
        changed = false;
        // Connected after log_in, so the change the login itself makes is not counted.
        acc->changed.connect(acc, [&] { changed = true; });
        service.answer(c.path, 401, c.body);
        EXPECT_EQ(call(c.path, c.with_auth).first, 401) << c.what;
        EXPECT_EQ(acc->logged_in(), !c.ends) << c.what;
        EXPECT_EQ(changed, c.ends) << c.what;
        EXPECT_EQ(acc->status(), c.status) << c.what;
        // Without this the 401 scripted for /v1/auth/login in the third row would refuse the
        // fourth row's log_in.
        service.clear_rules();
    }

    // A 401 to the first session's call that lands after a new login.
    start_online();
    log_in();
    service.delay("/v1/top", 400, 1);
    bool stale_done = false;
    int stale_code = -1;
    acc->request("/v1/top", "GET", "", [&](int code, const nlohmann::json&) {
        stale_done = true;
        stale_code = code;
    });
    // The request has to reach the service with the old token before the logout. The loop polls
    // until it is seen there, and gives up after 100 rounds.
    for (int i = 0; i < 100 && service.requests_to("/v1/top").empty(); ++i) acc->http().poll(5);
    acc->logout();  // the service forgets the old token
    log_in();
    settle();
    // Shows that the late refusal really was delivered; otherwise the next check would hold for
    // the wrong reason.
    EXPECT_EQ(stale_code, 401);
    EXPECT_TRUE(acc->logged_in()) << "an old token's refusal ended the new session";
}

TEST_F(AccountTest, RegisterAndLoginOutcomes) {
    // The name-taken row and the login rows rely on this account.
    service.add_account("taken_1", "secret1");
    struct Case {
        const char* what;
        bool create;
        std::string user;
        std::string password;
        int code;  // a scripted answer, 0 for the service's own
        std::string body;
        bool ok;
        std::string message;
    };
    // Each row is traced from the answer to the text shown: known reasons get their own sentence,
    // an unknown one is shown raw as "Lỗi: weird", and an answer without a reason shows its
    // status. A 200 whose token or uid is malformed counts as a failure too, hence "Lỗi: HTTP 200"
    // for the two-letter token.
    const std::vector<Case> cases = {
        {"new account", true, "  lan_01 ", "secret1", 0, "", true, ""},
        {"name taken", true, "taken_1", "secret1", 0, "", false, "Tên đăng nhập đã có người dùng."},
        {"short password", true, "lan_02", "abc", 0, "", false, "Mật khẩu cần 6–64 ký tự."},
        {"wrong password", false, "taken_1", "nope", 0, "", false, "Sai tên đăng nhập hoặc mật khẩu."},
        {"login", false, "taken_1", "secret1", 0, "", true, ""},
        {"empty 500", false, "taken_1", "secret1", 500, "", false, "Lỗi: HTTP 500"},
        {"unknown reason", false, "taken_1", "secret1", 403, R"({"reason":"weird"})", false, "Lỗi: weird"},
        {"short token", false, "taken_1", "secret1", 200, R"({"token":"ab","uid":"12"})", false,
         "Lỗi: HTTP 200"},
        {"uid not hex", false, "taken_1", "secret1", 200, R"({"token":")" + TOKEN + R"(","uid":"../x"})",
         false, "Lỗi: HTTP 200"},
        {"no answer", false, "taken_1", "secret1", -1, "", false, "Không kết nối được máy chủ."},
    };
    for (const Case& c : cases) {
        // Every row starts as a guest. The session of the "new account" row would otherwise be
        // loaded again and break the logged_in check of the next row.
        forget_session();
        start_online();
        const std::string path = c.create ? "/v1/auth/register" : "/v1/auth/login";
        if (c.code > 0) service.answer(path, c.code, c.body, 1);
        if (c.code < 0) service.drop(path, 1);
        // Both results start with values the row does not expect, so a callback that never runs
        // fails the test.
        bool ok = !c.ok;
        std::string message = "unset";
        auto done = [&](bool success, const std::string& m) {
            ok = success;
            message = m;
        };
        c.create ? acc->register_account(c.user, c.password, done) : acc->login(c.user, c.password, done);
        settle();
        EXPECT_EQ(ok, c.ok) << c.what;
        EXPECT_EQ(message, c.message) << c.what;
        EXPECT_EQ(acc->logged_in(), c.ok) << c.what;
        EXPECT_EQ(acc->verified(), c.ok) << c.what;
    }
    // The first register request belongs to the "new account" row, whose name was typed with
    // spaces around it.
    const auto sent = service.requests_to("/v1/auth/register").front();
    const auto body = nlohmann::json::parse(sent.body);
    EXPECT_EQ(body["username"], "lan_01") << "the name is trimmed";
    EXPECT_EQ(body["did"], rank->device_id());
    EXPECT_FALSE(sent.header("Authorization"));
}

TEST_F(AccountTest, AccountFileKeepsTheSessionUnconfirmedUntilTheServiceSaysSo) {
    const std::string uid = service.add_account("boss_1", "secret1", "admin");
    start_online();
    log_in("boss_1");
    EXPECT_TRUE(acc->is_admin());
    const std::string token = service.token_of("boss_1");
    struct stat info {};
    ASSERT_EQ(::stat(file("account.cfg").c_str(), &info), 0);
    // The mask removes the file type bits. What is left, 0600, lets only the owner read and write
    // the token.
    EXPECT_EQ(info.st_mode & 0777, 0600u);
    EXPECT_NE(read_file(file("account.cfg")).find(token), std::string::npos);
    EXPECT_EQ(read_file(file("account.cfg")).find("secret1"), std::string::npos)
        << "the password is never stored";

    // Next run, service out of reach: logged in, unconfirmed, no admin right.
    service.drop("/v1/auth/me");
    start_online();
    settle();
    EXPECT_TRUE(acc->logged_in());
    EXPECT_FALSE(acc->verified());
    EXPECT_FALSE(acc->is_admin());
    EXPECT_EQ(acc->status(), "Không kết nối được máy chủ.");
    // The folder follows from the stored uid, so a player's own saves are found while the service
    // is out of reach.
    EXPECT_EQ(acc->save_dir(), "acc_" + uid + "/");

    // And once it answers.
    service.clear_rules();
    // The same file is read again; only the service's answer turns the session into a confirmed
    // one with its admin right.
    start_online();
    settle();
    EXPECT_TRUE(acc->verified());
    EXPECT_TRUE(acc->is_admin());

    // Logging out offline still ends the session and empties the file.
    service.drop("/v1/auth/logout");
    acc->logout();
    settle();
    EXPECT_FALSE(acc->logged_in());
    engine::ConfigFile stored;
    ASSERT_TRUE(stored.load(engine::user_files(), "account.cfg"));
    // The fallback "x" differs from the expected text, so a key missing from the file would fail
    // here.
    EXPECT_EQ(stored.get_text("account", "token", "x"), "");
}

TEST_F(AccountTest, MalformedOrIgnoredAccountFileGivesAGuest) {
    struct Case {
        std::string token;
        std::string uid;
        bool kept;
    };
    // The uid becomes part of a folder name, so "../x" and "12 34" have to be refused along with
    // malformed tokens. Upper-case digits are fine and are not changed: "0a1B2c" gives the folder
    // "acc_0a1B2c/".
    const std::vector<Case> cases = {
        {TOKEN, "0a1B2c", true},      {"tok", "0a1b", false},
        {TOKEN + "a", "0a1b", false}, {TOKEN, "../x", false},
        {TOKEN, "12 34", false},      {TOKEN, "", false},
        {"", "0a1b", false},          {std::string(64, 'g'), "ab", false},
    };
    for (const Case& c : cases) {
        store_session(c.token, c.uid);
        service.drop("/v1/auth/me");
        start_online();
        EXPECT_EQ(acc->logged_in(), c.kept) << c.token << " " << c.uid;
        EXPECT_EQ(acc->save_dir(), c.kept ? "acc_" + c.uid + "/" : "") << c.uid;
    }

    // A run without a display and without --online leaves the file alone.
    store_session(TOKEN, "ab12");
    const std::string before = read_file(file("account.cfg"));
    start_online({"--api=" + service.base_url()}, /*headless=*/true);
    EXPECT_FALSE(acc->logged_in());
    EXPECT_FALSE(acc->net_enabled());
    // The account exists and the password is right, so the login can fail only because the network
    // is off.
    service.add_account("lan_01", "secret1");
    std::string message;
    acc->login("lan_01", "secret1", [&](bool, const std::string& m) { message = m; });
    EXPECT_EQ(message, "Không kết nối được máy chủ.");
    // Compares the whole text, so even a rewrite with an emptied session would be noticed.
    EXPECT_EQ(read_file(file("account.cfg")), before);
    EXPECT_TRUE(service.requests().empty());

    // With --online it does read it.
    start_online({"--online", "--api=" + service.base_url()}, /*headless=*/true);
    EXPECT_TRUE(acc->logged_in());
}

TEST_F(AccountTest, ChangePasswordReportsTheServicesReason) {
    start_online();
    log_in();
    std::vector<std::pair<bool, std::string>> results;
    // All outcomes are collected in order, so a callback that ran twice or not at all changes the
    // list.
    auto done = [&](bool ok, const std::string& m) { results.emplace_back(ok, m); };
    acc->change_password("wrong1", "newpass1", done);
    settle();
    // This call succeeds after the refusal before it, so a wrong old password does not cost the
    // player the session.
    acc->change_password("secret1", "newpass1", done);
    settle();
    // A 502 with a plain text body is reported as no connection, unlike the empty 500 in the login
    // table, which shows its number.
    service.answer("/v1/auth/password", 502, "gateway down");
    acc->change_password("newpass1", "other12", done);
    settle();
    EXPECT_EQ(results, (std::vector<std::pair<bool, std::string>>{{false, "Sai tên đăng nhập hoặc mật khẩu."},
                                                                  {true, ""},
                                                                  {false, "Không kết nối được máy chủ."}}));
}

}  // namespace
}  // namespace lomavia
