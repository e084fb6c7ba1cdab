/*
 * Runs an HTTP service on a loopback port that imitates accounts, cloud saves, score boards,
 * version answers and file downloads, all held in memory. Each request is logged, then passes
 * through an optional per-path rule that can delay it, cut it off or replace its answer, and ends
 * in either a hosted file or the service logic in route(). The public methods let a test prepare
 * and inspect the same State that the server's threads use, so both sides take its one mutex. The
 * constructor returns only when the server is running, and the destructor wakes delayed requests
 * before it joins the thread.
 */
#include "tests/support/stand_in_service.hpp"

#include <httplib.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <nlohmann/json.hpp>
#include <thread>

namespace lomavia::test {
namespace {

using nlohmann::json;

// The lambda takes unsigned char because std::tolower is undefined for negative char values.
std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Each byte becomes two lowercase digits, high half first: 0xAF gives "af", and random_hex(8)
// gives 16 characters.
std::string random_hex(size_t bytes) {
    std::vector<unsigned char> raw(bytes);
    RAND_bytes(raw.data(), static_cast<int>(raw.size()));
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned char b : raw) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// HMAC-SHA256 yields 32 bytes, so the result is 64 lowercase hex digits. The comparison in
// submit() is exact, so a client sending uppercase digits is refused.
std::string hmac_hex(const std::string& key, const std::string& text) {
    unsigned char mac[EVP_MAX_MD_SIZE];
    unsigned int len = 0;
    HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()),
         reinterpret_cast<const unsigned char*>(text.data()), text.size(), mac, &len);
    static constexpr char digits[] = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < len; ++i) {
        out += digits[mac[i] >> 4];
        out += digits[mac[i] & 15];
    }
    return out;
}

// The JSON part of a save file ("<json>\n#sig:<hex>") and its stamp.
std::optional<double> stamp_of(const std::string& text) {
    // Without a signature line rfind returns npos and substr keeps the whole text, so unsigned
    // saves are read as well. The signature itself is not checked.
    const std::string body = text.substr(0, text.rfind("\n#sig:"));
    // With exceptions turned off, bad JSON gives a discarded value, which is not an object and so
    // ends in nullopt. An object whose saved_at is missing or not a number counts as stamp 0.
    json record = json::parse(body, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    auto it = record.find("saved_at");
    return it != record.end() && it->is_number() ? it->get<double>() : 0.0;
}

// Accepts 3 to 20 bytes of letters, digits, underscore and dot: "a.b" passes, "ab" and "a-b" do
// not.
bool valid_username(const std::string& name) {
    return name.size() >= 3 && name.size() <= 20 &&
           std::all_of(name.begin(), name.end(),
                       [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '.'; });
}

void send_json(httplib::Response& res, int code, const json& body) {
    res.status = code;
    res.set_content(body.dump(), "application/json");
}

// These names are also the keys under which top() looks up the values in a score record, so a new
// board needs a field of the same name in the submitted records.
constexpr const char* BOARDS[] = {"power", "trial", "abyss", "rift"};

}  // namespace

// Header names compare without regard to case, as HTTP requires; of repeated headers the first one
// wins.
std::optional<std::string> RecordedRequest::header(const std::string& name) const {
    for (const auto& [key, value] : headers)
        if (lower(key) == lower(name)) return value;
    return std::nullopt;
}

// Everything the handlers and the test share. The mutex guards all the data below it and is not
// recursive, so functions called with it held must not lock it again or call wait().
struct StandInService::State {
    struct AccountRow {
        std::string uid;
        std::string password;
        std::string role = "player";
        bool banned = false;
        std::string token;
    };

    httplib::Server server;
    std::thread thread;

    mutable std::mutex mutex;
    std::condition_variable stop_cv;
    bool stopping = false;

    std::map<std::string, AccountRow> accounts;  // by username
    // Every login adds an entry and leaves the earlier ones, so one account can have several
    // working tokens; its row remembers only the latest.
    std::map<std::string, std::string> tokens;   // token -> username
    std::vector<std::string> reserved = {"admin"};
    std::map<std::string, std::map<int, StoredSave>> saves;  // uid -> slot -> copy
    // uid -> slot -> stamp shown in the save list instead of the real one. Downloads and the
    // conflict check on upload do not look at it.
    std::map<std::string, std::map<int, double>> listed_stamps;
    // While this is empty, submit() skips the signature check.
    std::string sign_key;
    std::map<std::string, json> scores;  // pid -> last accepted record
    std::vector<std::string> banned_pids;
    int min_version = 0;
    std::string version_answer = "{}";
    std::map<std::string, std::string> files;
    std::map<std::string, PathRule> rules;
    std::vector<RecordedRequest> log;

    // Waits up to ms; false when the service is stopping.
    bool wait(int ms) {
        // The lock is released during the wait, so a delayed request does not hold up the others.
        std::unique_lock lock(mutex);
        return !stop_cv.wait_for(lock, std::chrono::milliseconds(ms), [this] { return stopping; });
    }

    void handle(const httplib::Request& req, httplib::Response& res);
    void record(const httplib::Request& req);
    std::optional<PathRule> take_rule(const std::string& method, const std::string& path);
    // Service logic; called with the mutex held.
    void route(const httplib::Request& req, httplib::Response& res);
    const AccountRow* bearer(const httplib::Request& req, std::string* username = nullptr) const;
    void auth(const httplib::Request& req, httplib::Response& res, bool create);
    void saves_call(const httplib::Request& req, httplib::Response& res, const AccountRow& who);
    void submit(const httplib::Request& req, httplib::Response& res);
    void top(const httplib::Request& req, httplib::Response& res);
    void serve_file(const std::string& bytes, const PathRule& rule, httplib::Response& res);
    // A missing or non-numeric header reads as 0, which counts as outdated as soon as min_version
    // is above 0.
    int game_version(const httplib::Request& req) const {
        return std::atoi(req.get_header_value("X-Game-Ver").c_str());
    }
};

// The copy is built before locking to keep the lock short. A repeated query parameter keeps its
// last value, while repeated headers are all kept.
void StandInService::State::record(const httplib::Request& req) {
    RecordedRequest r;
    r.method = req.method;
    r.path = req.path;
    for (const auto& [k, v] : req.params) r.query[k] = v;
    for (const auto& [k, v] : req.headers) r.headers.emplace_back(k, v);
    r.body = req.body;
    std::lock_guard lock(mutex);
    log.push_back(std::move(r));
}

// Finds the rule for this exact path and uses up one of its runs. A positive times counts down to
// 0, where the rule stays but no longer applies; a negative one lasts until it is replaced or
// cleared. With times = 2, the first two matching requests get the rule and the third is served
// normally. A request with another method does not use up a run.
std::optional<PathRule> StandInService::State::take_rule(const std::string& method, const std::string& path) {
    std::lock_guard lock(mutex);
    auto it = rules.find(path);
    if (it == rules.end() || it->second.times == 0) return std::nullopt;
    if (!it->second.method.empty() && it->second.method != method) return std::nullopt;
    PathRule rule = it->second;
    if (it->second.times > 0) --it->second.times;
    return rule;
}

// The request is logged before any rule acts, so delayed, dropped and replaced calls also show up
// in requests(). A delay comes first and can be combined with a drop, a fixed answer or normal
// service; a drop wins over a fixed answer.
void StandInService::State::handle(const httplib::Request& req, httplib::Response& res) {
    record(req);
    std::optional<PathRule> rule = take_rule(req.method, req.path);
    if (rule && rule->delay_ms > 0 && !wait(rule->delay_ms)) return;
    if (rule && rule->drop) {
        // Promise a body and send none: the client sees a cut connection.
        res.set_content_provider(1024, "application/json",
                                 [](size_t, size_t, httplib::DataSink&) { return false; });
        return;
    }
    // Code 0 means the rule sets no answer, so a rule that only delays or trickles goes on to the
    // normal handling.
    if (rule && rule->code != 0) {
        res.status = rule->code;
        res.set_content(rule->body, rule->content_type.c_str());
        return;
    }
    std::string file;
    {
        // The file is copied under the lock and sent after its release. route() in turn runs
        // entirely under it, which makes each service call atomic towards other requests and the
        // test's own calls.
        std::lock_guard lock(mutex);
        if (req.method == "GET" && files.count(req.path))
            file = files[req.path];
        else {
            route(req, res);
            return;
        }
    }
    serve_file(file, rule.value_or(PathRule{}), res);
}

void StandInService::State::serve_file(const std::string& bytes, const PathRule& rule,
                                       httplib::Response& res) {
    // The provider runs after this function has returned, so it shares ownership of the bytes and
    // holds its own copy of the rule.
    auto data = std::make_shared<std::string>(bytes);
    // The full size is announced even when the rule truncates, so the client can tell that bytes
    // are missing. For 10 bytes with trickle_bytes 4 and truncate_at 6, the chunks are bytes 0-3
    // and 4-5; at offset 6 the provider returns false and the transfer breaks off.
    res.set_content_provider(data->size(), "application/octet-stream",
                             [this, data, rule](size_t offset, size_t length, httplib::DataSink& sink) {
                                 if (rule.truncate_at > 0 && offset >= rule.truncate_at) return false;
                                 size_t n = length;
                                 if (rule.trickle_bytes > 0) n = std::min(n, rule.trickle_bytes);
                                 if (rule.truncate_at > 0) n = std::min(n, rule.truncate_at - offset);
                                 // The pause comes before every chunk except one at offset 0, and
                                 // it ends early with a broken transfer when the service stops.
                                 if (rule.trickle_ms > 0 && offset > 0 && !wait(rule.trickle_ms))
                                     return false;
                                 return sink.write(data->data() + offset, n);
                             });
}

// Returns null for a missing header, another scheme, an unknown token or a token whose account is
// gone. The pointer leads into the accounts map and may be used only while the mutex is held.
const StandInService::State::AccountRow* StandInService::State::bearer(const httplib::Request& req,
                                                                       std::string* username) const {
    const std::string auth = req.get_header_value("Authorization");
    if (auth.rfind("Bearer ", 0) != 0) return nullptr;
    auto t = tokens.find(auth.substr(7));
    if (t == tokens.end()) return nullptr;
    auto a = accounts.find(t->second);
    if (a == accounts.end()) return nullptr;
    if (username) *username = a->first;
    return &a->second;
}

// The order decides who may call what: register, login and version work without a token, and
// everything after the who checks needs the token of an account that is not banned. An unknown
// path without a token therefore gets 401, not 404.
void StandInService::State::route(const httplib::Request& req, httplib::Response& res) {
    auto reply = [&res](int code, const json& body) { send_json(res, code, body); };
    const std::string& path = req.path;
    if (path == "/v1/auth/register" && req.method == "POST") return auth(req, res, true);
    if (path == "/v1/auth/login" && req.method == "POST") return auth(req, res, false);
    if (path == "/v1/version" && req.method == "GET") {
        res.set_content(version_answer, "application/json");
        return;
    }

    std::string username;
    const AccountRow* who = bearer(req, &username);
    // Comes before the general login checks because submit() makes its own, with a different body
    // for a missing login.
    if (path == "/v1/submit" && req.method == "POST") return submit(req, res);
    if (!who) return reply(401, path == "/v1/top" ? json{{"error", "login_required"}} : json::object());
    if (who->banned) return reply(401, {{"status", "banned"}});

    if (path == "/v1/auth/me" && req.method == "GET")
        return reply(200, {{"role", who->role}, {"username", username}});
    if (path == "/v1/auth/logout" && req.method == "POST") {
        // Only the token of this request ends; others issued to the same account go on working.
        // The substr(7) is within range, since bearer() has already matched the seven characters
        // of "Bearer ".
        tokens.erase(req.get_header_value("Authorization").substr(7));
        accounts[username].token.clear();
        return reply(200, json::object());
    }
    if (path == "/v1/auth/password" && req.method == "POST") {
        json body = json::parse(req.body, nullptr, false);
        if (!body.is_object() || body.value("old", "") != who->password)
            return reply(403, {{"reason", "bad_login"}});
        const std::string fresh = body.value("new", "");
        if (fresh.size() < 6 || fresh.size() > 64) return reply(422, {{"reason", "bad_password"}});
        // Tokens are left alone, so existing logins survive a password change.
        accounts[username].password = fresh;
        return reply(200, json::object());
    }
    if (path.rfind("/v1/saves", 0) == 0) return saves_call(req, res, *who);
    if (path == "/v1/top" && req.method == "GET") return top(req, res);
    reply(404, {{"reason", "not_found"}});
}

// Registration and login share the second half: with create set, the new account is stored and
// then logged in by the same code, so a successful registration also returns a token.
void StandInService::State::auth(const httplib::Request& req, httplib::Response& res, bool create) {
    auto reply = [&res](int code, const json& body) { send_json(res, code, body); };
    json body = json::parse(req.body, nullptr, false);
    if (!body.is_object()) return reply(400, {{"reason", "bad_request"}});
    const std::string username = body.value("username", "");
    const std::string password = body.value("password", "");
    if (create) {
        // Reserved names are kept in lowercase and compared that way, so "Admin" is refused as
        // well. The lookup of taken names further down is case-sensitive.
        if (std::find(reserved.begin(), reserved.end(), lower(username)) != reserved.end())
            return reply(422, {{"reason", "reserved_name"}});
        if (!valid_username(username)) return reply(422, {{"reason", "bad_username"}});
        if (password.size() < 6 || password.size() > 64) return reply(422, {{"reason", "bad_password"}});
        if (accounts.count(username)) return reply(409, {{"reason", "taken"}});
        // The members not named here keep their defaults, so the account starts as an unbanned
        // "player" without a token.
        accounts[username] = {.uid = random_hex(8), .password = password};
    }
    auto it = accounts.find(username);
    if (it == accounts.end() || it->second.password != password) return reply(401, {{"reason", "bad_login"}});
    if (it->second.banned) return reply(403, {{"reason", "banned"}});
    it->second.token = random_hex(32);
    tokens[it->second.token] = username;
    reply(200, {{"token", it->second.token},
                {"uid", it->second.uid},
                {"username", username},
                {"role", it->second.role}});
}

// Handles the save list and the single slots for an account that route() has already checked.
// Saves are keyed by uid, not username, and the version check applies to reading and deleting too.
void StandInService::State::saves_call(const httplib::Request& req, httplib::Response& res,
                                       const AccountRow& who) {
    auto reply = [&res](int code, const json& body) { send_json(res, code, body); };
    if (game_version(req) < min_version) return reply(426, {{"reason", "outdated"}});
    auto& mine = saves[who.uid];
    if (req.path == "/v1/saves") {
        json list = json::array();
        for (const auto& [slot, copy] : mine) {
            // A stamp set by set_listed_stamp replaces the real one in this list only, which lets
            // a test make the list disagree with the stored copy.
            double stamp = copy.saved_at;
            if (auto l = listed_stamps[who.uid].find(slot); l != listed_stamps[who.uid].end())
                stamp = l->second;
            list.push_back({{"slot", slot}, {"saved_at", stamp}});
        }
        return reply(200, {{"saves", list}});
    }
    // The path starts with "/v1/saves" and is longer than that, so it has at least ten characters
    // and substr cannot throw. "/v1/saves/2" gives slot 2; text that is not a number gives 0 and
    // is refused as a bad slot.
    const int slot = std::atoi(req.path.substr(std::string("/v1/saves/").size()).c_str());
    if (slot < 1 || slot > 3) return reply(404, {{"reason", "bad_slot"}});
    if (req.method == "GET") {
        auto it = mine.find(slot);
        if (it == mine.end()) return reply(404, {{"reason", "no_save"}});
        return reply(200, {{"data", it->second.text}});
    }
    if (req.method == "DELETE") {
        // Deleting an empty slot also succeeds, so a client can repeat the call.
        mine.erase(slot);
        listed_stamps[who.uid].erase(slot);
        return reply(200, json::object());
    }
    if (req.method == "PUT") {
        std::optional<double> stamp = stamp_of(req.body);
        if (!stamp) return reply(422, {{"reason", "bad_save"}});
        // Only a strictly newer stored copy blocks the upload. With 100 stored, a save stamped 90
        // gets 409, while 100 or 101 replaces it.
        if (auto it = mine.find(slot); it != mine.end() && it->second.saved_at > *stamp)
            return reply(409, {{"reason", "newer"}});
        mine[slot] = {.text = req.body, .saved_at = *stamp};
        // The listed stamp described the copy just replaced, so it goes and the list shows the
        // real stamp again.
        listed_stamps[who.uid].erase(slot);
        return reply(200, json::object());
    }
    reply(405, json::object());
}

// Checks login, account ban, version and signature before it parses the body, so a request with
// several problems reports the first in that order.
void StandInService::State::submit(const httplib::Request& req, httplib::Response& res) {
    auto reply = [&res](int code, const json& body) { send_json(res, code, body); };
    const AccountRow* who = bearer(req);
    if (!who) return reply(401, {{"error", "login_required"}});
    if (who->banned) return reply(401, {{"status", "banned"}});
    if (game_version(req) < min_version) return reply(426, {{"status", "outdated"}});
    // The signature covers the body exactly as received, so it has to be checked against the raw
    // text and not against re-serialized JSON.
    if (!sign_key.empty() && req.get_header_value("X-Sig") != hmac_hex(sign_key, req.body))
        return reply(403, {{"status", "rejected"}, {"reason", "bad_sig"}});
    json record = json::parse(req.body, nullptr, false);
    if (!record.is_object() || !record.contains("pid"))
        return reply(400, {{"status", "rejected"}, {"reason", "bad_body"}});
    const std::string pid = record.value("pid", "");
    // A banned pid gets status 200 with "banned" in the body, unlike a banned account, which gets
    // 401. Its record is not stored.
    if (std::find(banned_pids.begin(), banned_pids.end(), pid) != banned_pids.end())
        return reply(200, {{"status", "banned"}});
    // The latest record replaces the earlier one even if its values are lower.
    scores[pid] = record;
    reply(200, {{"status", "ok"}});
}

void StandInService::State::top(const httplib::Request& req, httplib::Response& res) {
    const std::string board = req.get_param_value("board");
    if (std::find(std::begin(BOARDS), std::end(BOARDS), board) == std::end(BOARDS)) {
        res.status = 404;
        res.set_content(R"({"reason":"bad_board"})", "application/json");
        return;
    }
    // Without a limit 100 players are returned; 0 returns none, and a negative limit turns the cut
    // off.
    const int limit = req.has_param("limit") ? std::atoi(req.get_param_value("limit").c_str()) : 100;
    json players = json::array();
    for (const auto& [pid, r] : scores)
        players.push_back({{"pid", pid},
                           {"name", r.value("name", "")},
                           {"cls", r.value("cls", "")},
                           {"value", r.value(board, 0)},
                           {"lv", r.value("lv", 1)},
                           {"adv", r.value("adv", 0)}});
    // The map yields players in pid order and the stable sort keeps that order for ties. Values 5,
    // 9, 5 for pids a, b, c come out as b, a, c.
    std::stable_sort(players.begin(), players.end(), [](const json& a, const json& b) {
        return a["value"].get<int64_t>() > b["value"].get<int64_t>();
    });
    // Counted before the cut: three players with limit=2 give two entries and a total of 3.
    const size_t total = players.size();
    if (limit >= 0 && players.size() > static_cast<size_t>(limit))
        players.erase(players.begin() + limit, players.end());
    res.set_content(json{{"players", players}, {"total", total}}.dump(), "application/json");
}

// One handler takes every path of the four methods, so rules and logging cover unknown paths too.
StandInService::StandInService() : state_(std::make_unique<State>()) {
    ::setenv("no_proxy", "127.0.0.1", 1);  // a developer's proxy must not take loopback calls
    auto handler = [this](const httplib::Request& req, httplib::Response& res) { state_->handle(req, res); };
    state_->server.Get(".*", handler);
    state_->server.Post(".*", handler);
    state_->server.Put(".*", handler);
    state_->server.Delete(".*", handler);
    // Idle connections close after a second, which limits how long stopping the server waits for
    // them.
    state_->server.set_keep_alive_timeout(1);
    // The system picks a free port, so services in parallel test runs do not collide.
    port_ = state_->server.bind_to_any_port("127.0.0.1");
    // The socket listens from here on; the loop only accepts.
    state_->thread = std::thread([this] { state_->server.listen_after_bind(); });
    // stop() does nothing before the loop runs, so a service dropped at once
    // would otherwise never stop.
    while (!state_->server.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

// The flag is set under the mutex so that a thread just entering wait() cannot miss it. Waking the
// waiters comes before stop() and join(), which would otherwise take as long as the longest
// pending delay.
StandInService::~StandInService() {
    {
        std::lock_guard lock(state_->mutex);
        state_->stopping = true;
    }
    state_->stop_cv.notify_all();
    state_->server.stop();
    if (state_->thread.joinable()) state_->thread.join();
}

std::string StandInService::base_url() const {
    return "http://127.0.0.1:" + std::to_string(port_);
}

// Skips the name and password rules of registration, so a test can create reserved names or short
// passwords. Adding an existing name replaces its row under a new uid, and saves stored under the
// old uid no longer belong to it.
std::string StandInService::add_account(const std::string& username, const std::string& password,
                                        const std::string& role) {
    std::lock_guard lock(state_->mutex);
    auto& row = state_->accounts[username];
    row = {.uid = random_hex(8), .password = password, .role = role};
    return row.uid;
}

// Expects an existing account: operator[] would create a row with empty uid and password for an
// unknown name.
void StandInService::set_role(const std::string& username, const std::string& role) {
    std::lock_guard lock(state_->mutex);
    state_->accounts[username].role = role;
}

// Tokens stay in place, so the account's next call is answered with "banned" and not as a missing
// login. Like set_role, it expects an existing account.
void StandInService::ban(const std::string& username) {
    std::lock_guard lock(state_->mutex);
    state_->accounts[username].banned = true;
}

// The account rows keep their token text, so token_of() still returns the old token, which the
// service now refuses.
void StandInService::expire_tokens() {
    std::lock_guard lock(state_->mutex);
    state_->tokens.clear();
}

// Gives the token of the latest login, or an empty string for an unknown name, before any login or
// after a logout.
std::string StandInService::token_of(const std::string& username) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->accounts.find(username);
    return it == state_->accounts.end() ? std::string() : it->second.token;
}

std::string StandInService::uid_of(const std::string& username) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->accounts.find(username);
    return it == state_->accounts.end() ? std::string() : it->second.uid;
}

void StandInService::reserve_name(const std::string& username) {
    std::lock_guard lock(state_->mutex);
    state_->reserved.push_back(lower(username));
}

// Returns a copy, so the result stays valid while the server goes on changing its saves.
std::optional<StoredSave> StandInService::save(const std::string& uid, int slot) const {
    std::lock_guard lock(state_->mutex);
    auto u = state_->saves.find(uid);
    if (u == state_->saves.end()) return std::nullopt;
    auto s = u->second.find(slot);
    if (s == u->second.end()) return std::nullopt;
    return s->second;
}

// Stores the text without the checks of an upload, so broken saves can be planted. Text that
// cannot be parsed gets stamp 0, and a later upload stamped 0 or above replaces it.
void StandInService::put_save(const std::string& uid, int slot, const std::string& text) {
    std::lock_guard lock(state_->mutex);
    state_->saves[uid][slot] = {.text = text, .saved_at = stamp_of(text).value_or(0.0)};
}

void StandInService::remove_save(const std::string& uid, int slot) {
    std::lock_guard lock(state_->mutex);
    state_->saves[uid].erase(slot);
    state_->listed_stamps[uid].erase(slot);
}

void StandInService::set_listed_stamp(const std::string& uid, int slot, double saved_at) {
    std::lock_guard lock(state_->mutex);
    state_->listed_stamps[uid][slot] = saved_at;
}

void StandInService::set_sign_key(const std::string& key) {
    std::lock_guard lock(state_->mutex);
    state_->sign_key = key;
}

// The record is serialized again with its keys in alphabetical order, so compare it as JSON and
// not with the text that was sent.
std::optional<std::string> StandInService::score(const std::string& pid) const {
    std::lock_guard lock(state_->mutex);
    auto it = state_->scores.find(pid);
    if (it == state_->scores.end()) return std::nullopt;
    return it->second.dump();
}

void StandInService::ban_pid(const std::string& pid) {
    std::lock_guard lock(state_->mutex);
    state_->banned_pids.push_back(pid);
}

void StandInService::set_min_version(int code) {
    std::lock_guard lock(state_->mutex);
    state_->min_version = code;
}

// Sent as it stands without being parsed, so a test can also serve malformed JSON.
void StandInService::set_version_answer(const std::string& json_text) {
    std::lock_guard lock(state_->mutex);
    state_->version_answer = json_text;
}

// A hosted file takes precedence over the service's own GET route of the same path and needs no
// login.
void StandInService::host_file(const std::string& path, std::string bytes) {
    std::lock_guard lock(state_->mutex);
    state_->files[path] = std::move(bytes);
}

// A path has one rule, and a new one replaces it completely: calling delay() and then drop()
// leaves only the drop. To combine effects, pass one PathRule that has them all.
void StandInService::set_rule(const std::string& path, PathRule rule) {
    std::lock_guard lock(state_->mutex);
    state_->rules[path] = std::move(rule);
}

void StandInService::answer(const std::string& path, int code, const std::string& body, int times) {
    set_rule(path, {.code = code, .body = body, .times = times});
}

void StandInService::drop(const std::string& path, int times) {
    set_rule(path, {.drop = true, .times = times});
}

void StandInService::delay(const std::string& path, int ms, int times) {
    set_rule(path, {.delay_ms = ms, .times = times});
}

// Affects hosted files only, as JSON answers are not sent in chunks here. With 1000 bytes and 50
// ms, a file of 4000 bytes goes out in four chunks with three pauses, about 150 ms.
void StandInService::trickle(const std::string& path, size_t bytes, int ms) {
    set_rule(path, {.trickle_bytes = bytes, .trickle_ms = ms});
}

void StandInService::clear_rules() {
    std::lock_guard lock(state_->mutex);
    state_->rules.clear();
}

std::vector<RecordedRequest> StandInService::requests() const {
    std::lock_guard lock(state_->mutex);
    return state_->log;
}

// Matches the path exactly, without the query, and keeps the order in which the requests were
// logged.
std::vector<RecordedRequest> StandInService::requests_to(const std::string& path) const {
    std::lock_guard lock(state_->mutex);
    std::vector<RecordedRequest> out;
    for (const auto& r : state_->log)
        if (r.path == path) out.push_back(r);
    return out;
}

void StandInService::clear_requests() {
    std::lock_guard lock(state_->mutex);
    state_->log.clear();
}

}  // namespace lomavia::test
