#pragma once
// A stand-in of the game's online service for tests: a real HTTP server on
// 127.0.0.1 with an ephemeral port, run by cpp-httplib on threads of its own
// inside the test process (the game under test still runs none). It speaks
// the service calls the game makes (accounts and sessions, cloud saves,
// score submission and boards, the version check) and serves hosted files
// such as patch packs. Tests can script any path (a fixed answer, a dropped
// connection, a delay, a trickled download) and read back every request.
//
//   StandInService service;                       // listening once constructed
//   service.set_sign_key(key);                    // X-Sig checked on /v1/submit
//   std::string uid = service.add_account("hero_1", "secret1", "admin");
//   service.answer("/v1/saves", 426);             // every GET/PUT... of that path
//   service.drop("/v1/auth/me");                  // connection cut, no answer
//   service.host_file("/packs/v4.pck", bytes);    // GET serves it with Content-Length
//   service.trickle("/packs/v4.pck", 64, 20);     // 64 bytes every 20 ms
//   ... game code talks to service.base_url() ...
//   auto sent = service.requests_to("/v1/submit");
//
// Every method is safe to call from the test's thread while requests run.
// The destructor stops the server (waiting delays are cut short).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace lomavia::test {

struct RecordedRequest {
    std::string method;
    std::string path;                          // without the query
    std::map<std::string, std::string> query;  // decoded parameters
    // Header names as sent (cpp-httplib keeps them sorted by name, so the
    // order on the wire is not recorded).
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;

    // The value of a header in any letter case, or nullopt.
    std::optional<std::string> header(const std::string& name) const;
};

// How one path is answered instead of (or before) the service's own logic.
struct PathRule {
    std::string method;  // empty: every method
    int code = 0;        // 0: the service's own answer (after any delay)
    std::string body;    // with code: the answer's body
    std::string content_type = "application/json";
    bool drop = false;         // send headers, then cut the connection
    int delay_ms = 0;          // wait this long before answering
    size_t trickle_bytes = 0;  // with a hosted file: bytes per piece
    int trickle_ms = 0;        // pause between pieces
    size_t truncate_at = 0;    // with a hosted file: cut the connection after this many bytes (0 = never)
    int times = -1;            // how many requests it applies to (-1: all)
};

struct StoredSave {
    std::string text;
    double saved_at = 0.0;
};

class StandInService {
  public:
    StandInService();
    ~StandInService();
    StandInService(const StandInService&) = delete;
    StandInService& operator=(const StandInService&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>"
    std::string base_url() const;

    // --- accounts -----------------------------------------------------
    // Creates an account and returns its uid (lowercase hex).
    std::string add_account(const std::string& username, const std::string& password,
                            const std::string& role = "player");
    void set_role(const std::string& username, const std::string& role);
    void ban(const std::string& username);
    // Every token handed out so far stops working (answers 401).
    void expire_tokens();
    // The token of the account's latest session, or empty.
    std::string token_of(const std::string& username) const;
    std::string uid_of(const std::string& username) const;
    // Names the service refuses with "reserved_name".
    void reserve_name(const std::string& username);

    // --- cloud saves ----------------------------------------------------
    // The stored copy of a slot, or nullopt.
    std::optional<StoredSave> save(const std::string& uid, int slot) const;
    // Stores a copy as if another device had uploaded it; its "saved_at"
    // is read from the text's JSON (0 when it has none).
    void put_save(const std::string& uid, int slot, const std::string& text);
    void remove_save(const std::string& uid, int slot);
    // Lists this stamp for the slot instead of the one in its text.
    void set_listed_stamp(const std::string& uid, int slot, double saved_at);

    // --- scores ---------------------------------------------------------
    // The key that checks X-Sig on /v1/submit (empty: any signature passes).
    void set_sign_key(const std::string& key);
    // The last accepted submission of a pid (its JSON text), or nullopt.
    std::optional<std::string> score(const std::string& pid) const;
    void ban_pid(const std::string& pid);
    // X-Game-Ver below this answers 426 on saves, "outdated" on submit.
    void set_min_version(int code);

    // --- version and hosted files ---------------------------------------
    // The JSON text /v1/version answers with (default "{}").
    void set_version_answer(const std::string& json);
    // GET <path> answers these bytes (Content-Length set).
    void host_file(const std::string& path, std::string bytes);

    // --- scripting --------------------------------------------------------
    void set_rule(const std::string& path, PathRule rule);
    void answer(const std::string& path, int code, const std::string& body = "", int times = -1);
    void drop(const std::string& path, int times = -1);
    void delay(const std::string& path, int ms, int times = -1);
    void trickle(const std::string& path, size_t bytes, int ms);
    void clear_rules();

    // --- what was sent ------------------------------------------------------
    std::vector<RecordedRequest> requests() const;
    std::vector<RecordedRequest> requests_to(const std::string& path) const;
    void clear_requests();

    struct State;

  private:
    std::unique_ptr<State> state_;
    int port_ = 0;
};

}  // namespace lomavia::test
