#pragma once
// The one gateway to the online service: every call goes through request()
// (account calls, cloud saves, scores and boards, the version check). It owns
// the login session, the account file "account.cfg" (section "account":
// token, uid, username; written atomically, readable by the user only) and
// the cloud copies of the three save slots.
//
//   Account& a = *game().account();
//   a.login("lan_01", password, [](bool ok, const std::string& message) { ... });
//   a.request("/v1/top?board=power&limit=100", "GET", "", [](int code, const nlohmann::json& data) { ... });
//
// Answers arrive on the main loop (the node polls its HTTP client every
// frame, also while the game is paused), in any order. The code 0 means no
// answer came. `data` is the parsed JSON answer, the answer's text as a JSON
// string when it is no JSON, or null when there is nothing (or the JSON is
// malformed or nested too deep).
//
// The session token is a secret: it goes only into the Authorization header
// and the account file, never into a log, a URL or the screen.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/node.hpp"
#include "engine/core/signal.hpp"
#include "engine/net/http_client.hpp"

namespace lomavia {

class Account : public engine::Node {
  public:
    static constexpr std::string_view ACCOUNT_FILE = "account.cfg";
    // The installation's setting of the service's base address.
    static constexpr std::string_view ONLINE_SETTINGS = "config/online.cfg";
    static constexpr double REQUEST_TIMEOUT = 15.0;
    static constexpr double UPLOAD_EVERY = 30.0;
    // Two copies whose stamps lie closer than this are the same save.
    static constexpr double SAME_STAMP = 0.5;
    static constexpr int MAX_ANSWER_DEPTH = 32;
    static constexpr size_t TOKEN_CHARS = 64;

    static constexpr std::string_view MSG_OFFLINE = "Không kết nối được máy chủ.";
    static constexpr std::string_view MSG_EXPIRED = "Phiên đăng nhập đã hết hạn — hãy đăng nhập lại.";
    static constexpr std::string_view MSG_BANNED = "Tài khoản đã bị khóa.";
    static constexpr std::string_view MSG_OUTDATED = "Bản game đã cũ — hãy cập nhật để chơi online.";

    using Done = std::function<void(int code, const nlohmann::json& data)>;
    using AuthDone = std::function<void(bool ok, const std::string& message)>;

    Account() : Node("Account") {}

    // ---- validation ------------------------------------------------------
    // A uid names a folder, so only a bounded run of hexadecimal digits.
    static bool is_valid_uid(std::string_view uid);
    static bool is_valid_token(std::string_view token);
    // https, or http to this machine only (tests): where secrets may go.
    static bool is_secure_base(std::string_view url);
    // The message for a refusal reason; "Lỗi: <reason>" for one not in the table.
    static std::string reason_text(std::string_view reason);

    // ---- session -----------------------------------------------------------
    bool net_enabled() const { return !test_run_ && !api_url_.empty(); }
    bool logged_in() const { return !token_.empty(); }
    bool is_logged_in() const { return logged_in(); }
    // Only while the service confirmed an administrator in this run.
    virtual bool is_admin() const { return verified_ && role_ == "admin"; }
    bool verified() const { return verified_; }
    const std::string& uid() const { return uid_; }
    const std::string& username() const { return username_; }
    const std::string& role() const { return role_; }
    const std::string& api_url() const { return api_url_; }
    // The last message for the player; empty when there is nothing to report.
    const std::string& status() const { return status_; }
    // "acc_<uid>/" while logged in, else "" (the guest folder).
    virtual std::string save_dir() const;

    // The header lines of a call, in the order they are sent.
    std::vector<std::string> request_headers(const std::vector<std::string>& extra_headers,
                                             bool with_auth) const;
    void request(const std::string& path, const std::string& method, const std::string& body, Done done,
                 const std::vector<std::string>& extra_headers = {}, bool with_auth = true);

    void register_account(const std::string& user, const std::string& password, AuthDone done);
    void login(const std::string& user, const std::string& password, AuthDone done);
    // Asks the service to confirm the stored session.
    void verify();
    // Sends the queued saves and ends the session online and here.
    void logout();
    void change_password(const std::string& old_password, const std::string& new_password, AuthDone done);

    // ---- cloud saves -------------------------------------------------------
    // Lists the cloud copies; downloads newer ones, queues newer local ones.
    void sync_down();
    // Queues a slot for upload while logged in.
    virtual void mark_dirty(int slot);
    // Starts the upload of every queued slot at once.
    virtual void flush();
    void upload(int slot);
    // Unqueues the slot and deletes its cloud copy while logged in.
    virtual void delete_cloud(int slot);
    // Slot numbers with a save in the guest folder, ascending.
    std::vector<int> guest_slots() const;
    // Moves guest saves into free account slots and queues them; the count moved.
    int import_guest_saves();
    const std::vector<int>& dirty_slots() const { return dirty_; }
    bool uploading() const { return uploading_; }
    double upload_timer() const { return upload_timer_; }

    // The session started, was confirmed or ended.
    engine::Signal<> changed;
    // A cloud synchronisation finished, whatever its outcome.
    engine::Signal<> synced;

    // The client every call uses (the updater downloads its pack on it too).
    engine::HttpClient& http() { return http_; }
    // The time-out of one call (tests shorten it).
    double timeout_s = REQUEST_TIMEOUT;

    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void read_account_file();

  private:
    void auth(const std::string& path, const std::string& user, const std::string& password, AuthDone done);
    void set_session(const nlohmann::json& answer);
    void session_lost(const nlohmann::json& answer);
    void clear(std::string why);
    void write_account_file() const;
    void pull(int slot, const std::shared_ptr<int>& pending);
    void tick_uploads(double delta);
    void unqueue(int slot);
    bool slot_in_play(const std::string& path) const;

    engine::HttpClient http_;
    std::string api_url_;
    std::string token_;
    std::string uid_;
    std::string username_;
    std::string role_;
    bool verified_ = false;
    std::string status_;
    bool test_run_ = false;
    // Bumped at every start and end of a session: late answers of another
    // session leave this one alone.
    uint64_t session_ = 0;

    std::vector<int> dirty_;
    double upload_timer_ = 0.0;
    bool uploading_ = false;
    // Slots the last list of this session named, and downloads under way:
    // an import never moves a guest save onto them.
    std::set<int> cloud_slots_;
    std::set<int> pulling_;
};

}  // namespace lomavia
