/*
 * Keeps the login session and moves save files between this machine and the online service. Calls
 * pass through request(), which adds the headers, refuses to send secrets over an open connection
 * and ends the session when the service rejects the current token. A login or a confirmed stored
 * session leads to sync_down(), which compares time stamps slot by slot, pulls newer cloud copies
 * and queues newer local ones; _process() then uploads that queue one slot at a time. Callbacks
 * may arrive after the session has changed, so those that touch session state compare a captured
 * session number or uid first.
 */
#include "game/core/account.hpp"

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/core/config_file.hpp"
#include "engine/core/install_files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/game.hpp"
#include "game/core/game_version.hpp"
#include "game/core/online_rank.hpp"
#include "game/core/save_file.hpp"
#include "game/core/save_slots.hpp"

namespace lomavia {
namespace {

using nlohmann::json;

constexpr std::string_view SECTION = "account";
constexpr std::string_view TEXT_BODY = "Content-Type: text/plain; charset=utf-8";

struct ReasonRow {
    std::string_view reason;
    std::string_view message;
};

constexpr ReasonRow REASONS[] = {
    {.reason = "bad_login", .message = "Sai tên đăng nhập hoặc mật khẩu."},
    {.reason = "taken", .message = "Tên đăng nhập đã có người dùng."},
    {.reason = "reserved_name", .message = "Tên này được dành riêng, hãy chọn tên khác."},
    {.reason = "bad_username", .message = "Tên đăng nhập: 3–20 ký tự, chỉ chữ không dấu, số, _ và ."},
    {.reason = "bad_password", .message = "Mật khẩu cần 6–64 ký tự."},
    {.reason = "locked", .message = "Sai mật khẩu nhiều lần — tài khoản tạm khóa vài phút."},
    {.reason = "banned", .message = "Tài khoản đã bị khóa."},
    {.reason = "outdated", .message = "Bản game đã cũ — hãy cập nhật để chơi online."},
    {.reason = "offline", .message = "Không kết nối được máy chủ."},
};

// The unsigned char parameter matters: std::isxdigit is undefined for negative values. An empty
// text passes, so callers check the length themselves.
bool is_hex(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

bool starts_with_nocase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// The result runs from the first to the last character that is no blank: for "  lan " these are at
// 2 and 4, so 4 - 2 + 1 = 3 characters are kept. The early return covers a text of blanks only,
// where both searches find nothing.
std::string trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return std::string(s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1));
}

// JSON when the text looks like JSON, else the text itself.
json parse_answer(const std::string& body) {
    // Only the first character decides, so a body with a blank before its brace counts as plain
    // text. A body that starts like JSON but fails to parse becomes null, not text.
    if (!body.empty() && (body.front() == '{' || body.front() == '[')) {
        auto value = engine::Json::parse(body, Account::MAX_ANSWER_DEPTH);
        return value ? std::move(*value) : json();
    }
    return body.empty() ? json() : json(body);
}

// The refusal reason of an answer, "HTTP <code>" when it names none.
std::string reason_of(int code, const json& data) {
    std::string reason = data.is_object() ? engine::Json::get_text(data, "reason", "") : std::string();
    return reason.empty() ? "HTTP " + std::to_string(code) : reason;
}

// A missing or unreadable settings file gives an empty address, which net_enabled() takes as the
// network being off.
std::string default_api_url() {
    auto text = engine::InstallFiles::read_text(Account::ONLINE_SETTINGS);
    engine::ConfigFile file;
    if (!text || !file.parse(*text)) return {};
    return trimmed(file.get_text("online", "api_url", ""));
}

}  // namespace

// ---- validation ---------------------------------------------------------------

bool Account::is_valid_uid(std::string_view uid) {
    return !uid.empty() && uid.size() <= 64 && is_hex(uid);
}

bool Account::is_valid_token(std::string_view token) {
    return token.size() == TOKEN_CHARS && is_hex(token);
}

bool Account::is_secure_base(std::string_view url) {
    return engine::HttpClient::is_secure_or_loopback(url);
}

// Reasons made up by reason_of() are not in the table either, so "HTTP 500" comes out as "Lỗi:
// HTTP 500".
std::string Account::reason_text(std::string_view reason) {
    for (const ReasonRow& row : REASONS)
        if (row.reason == reason) return std::string(row.message);
    return engine::format("Lỗi: %s", {std::string(reason)});
}

// The trailing slash lets callers append a file name directly: uid "ab12" gives "acc_ab12/".
std::string Account::save_dir() const {
    return logged_in() ? "acc_" + uid_ + "/" : std::string();
}

// ---- start and frames ---------------------------------------------------------

void Account::_enter_tree() {
    set_process_mode(engine::ProcessMode::always);
    const engine::Os& os = get_tree()->os();
    const std::vector<std::string>& args = os.user_args();
    // A headless run stays off the network and neither reads nor writes the account file, unless
    // "--online" is given.
    test_run_ = os.is_headless() && std::find(args.begin(), args.end(), "--online") == args.end();
    api_url_ = default_api_url();
    // The argument replaces the configured address, the last one winning; 6 is the length of
    // "--api=". An empty value turns the network off.
    for (const std::string& arg : args)
        if (arg.rfind("--api=", 0) == 0) api_url_ = arg.substr(6);
    if (!test_run_) read_account_file();
    if (net_enabled() && logged_in()) verify();
}

void Account::_process(double delta) {
    // Polling comes first, so an upload answered in this frame has cleared uploading_ before
    // tick_uploads() looks at it.
    http_.poll(0);
    tick_uploads(delta);
}

void Account::read_account_file() {
    engine::ConfigFile file;
    file.load(engine::user_files(), ACCOUNT_FILE);
    token_ = file.get_text(SECTION, "token", "");
    uid_ = file.get_text(SECTION, "uid", "");
    username_ = file.get_text(SECTION, "username", "");
    // A token of another shape is no session; a uid that could climb out of
    // its folder is none either.
    if (!is_valid_token(token_) || !is_valid_uid(uid_)) {
        // Both go together: logged_in() looks at the token alone, and save_dir() relies on a valid
        // uid whenever it is true. A missing file ends here too, since an empty token has the
        // wrong length.
        token_.clear();
        uid_.clear();
    }
}

void Account::write_account_file() const {
    if (test_run_) return;
    engine::ConfigFile file;
    file.set_text(SECTION, "token", token_);
    file.set_text(SECTION, "uid", uid_);
    file.set_text(SECTION, "username", username_);
    engine::user_files().write_private_text(ACCOUNT_FILE, file.to_text());
}

// ---- requests -----------------------------------------------------------------

std::vector<std::string> Account::request_headers(const std::vector<std::string>& extra_headers,
                                                  bool with_auth) const {
    std::vector<std::string> headers = {"X-Game-Ver: " + std::to_string(GameVersion::code())};
    if (with_auth && logged_in()) headers.push_back("Authorization: Bearer " + token_);
    // A caller's own content type, in any letter case, replaces the JSON default, so the header is
    // not sent twice. Uploads use this to send the save as plain text.
    const bool own_type = std::any_of(extra_headers.begin(), extra_headers.end(), [](const std::string& h) {
        return starts_with_nocase(h, "content-type");
    });
    if (!own_type) headers.emplace_back("Content-Type: application/json");
    headers.insert(headers.end(), extra_headers.begin(), extra_headers.end());
    return headers;
}

void Account::request(const std::string& path, const std::string& method, const std::string& body, Done done,
                      const std::vector<std::string>& extra_headers, bool with_auth) {
    // A session token or a password never travels in the clear to another machine.
    const bool carries_secret = (with_auth && logged_in()) || path.rfind("/v1/auth/", 0) == 0;
    // A refused call runs its callback with code 0 before request() returns. Callers must
    // therefore have their state ready before the call, and must not count on the callback coming
    // later.
    if (!net_enabled() || (carries_secret && !is_secure_base(api_url_))) {
        if (done) done(0, json());
        return;
    }
    // Copied by value, because token_ may belong to another session, or be empty, when the answer
    // arrives.
    const std::string sent_token = with_auth ? token_ : std::string();
    engine::HttpRequest req{.url = api_url_ + path,
                            .method = method,
                            .headers = request_headers(extra_headers, with_auth),
                            .body = body,
                            .timeout_s = timeout_s};
    http_.request(std::move(req), [this, path, sent_token, done = std::move(done)](
                                      int code, const engine::HttpHeaders&, const std::string& answer) {
        const json data = code == 0 ? json() : parse_answer(answer);
        // Only a refusal of the token held now ends the session: a late
        // answer to an older session's call leaves the new one alone.
        if (code == 401 && !sent_token.empty() && sent_token == token_ &&
            path.rfind("/v1/auth/login", 0) != 0)
            session_lost(data);
        // This runs after session_lost(), so a callback that compares session numbers sees the new
        // one and drops its work.
        if (done) done(code, data);
    });
}

// ---- session --------------------------------------------------------------------

void Account::register_account(const std::string& user, const std::string& password, AuthDone done) {
    auth("/v1/auth/register", user, password, std::move(done));
}

void Account::login(const std::string& user, const std::string& password, AuthDone done) {
    auth("/v1/auth/login", user, password, std::move(done));
}

void Account::auth(const std::string& path, const std::string& user, const std::string& password,
                   AuthDone done) {
    const OnlineRank* rank = game().online();
    // The name loses its surrounding blanks, while the password is sent exactly as typed.
    const json body = {{"username", trimmed(user)},
                       {"password", password},
                       {"did", rank ? rank->device_id() : std::string()}};
    request(
        path, "POST", engine::Json::write_compact(body),
        [this, done = std::move(done)](int code, const json& data) {
            // A 200 is not enough: the token and uid must also have the right shape, since the uid
            // becomes part of a folder name. A 200 without them and without a reason is reported
            // as "Lỗi: HTTP 200". The call itself goes out without the session token, so a refusal
            // here cannot end a session that is already running.
            const bool sound = code == 200 && data.is_object() &&
                               is_valid_token(engine::Json::get_text(data, "token", "")) &&
                               is_valid_uid(engine::Json::get_text(data, "uid", ""));
            if (sound) {
                set_session(data);
                if (done) done(true, "");
            } else if (done) {
                done(false, code == 0 ? std::string(MSG_OFFLINE) : reason_text(reason_of(code, data)));
            }
        },
        {}, false);
}

void Account::set_session(const json& answer) {
    // The number changes first, so answers still on their way to the previous session no longer
    // match. The uid must be set before on_account_changed() and sync_down(), because save_dir()
    // is built from it. The queue and the cloud list are emptied because they hold slot numbers of
    // the earlier session.
    ++session_;
    token_ = engine::Json::get_text(answer, "token", "");
    uid_ = engine::Json::get_text(answer, "uid", "");
    username_ = engine::Json::get_text(answer, "username", "");
    role_ = engine::Json::get_text(answer, "role", "player");
    verified_ = true;
    status_.clear();
    dirty_.clear();
    cloud_slots_.clear();
    write_account_file();
    game().on_account_changed();
    changed.emit();
    sync_down();
}

void Account::verify() {
    const uint64_t session = session_;
    request("/v1/auth/me", "GET", "", [this, session](int code, const json& data) {
        // Without this check, an answer asked for by one session could overwrite the role and name
        // of the next.
        if (session != session_ || !logged_in()) return;
        if (code == 200 && data.is_object()) {
            role_ = engine::Json::get_text(data, "role", "player");
            username_ = engine::Json::get_text(data, "username", username_);
            verified_ = true;
            write_account_file();
            changed.emit();
            sync_down();
        } else if (code == 0) {
            // No answer leaves the stored session logged in but unconfirmed, so is_admin() stays
            // false. A rejected token has already been dealt with in request().
            status_ = MSG_OFFLINE;
        }
    });
}

void Account::logout() {
    if (logged_in()) {
        // The uploads and the logout call must start before clear(): upload() needs the login to
        // read the slot's file, and request() puts the token into the headers at the time of the
        // call. Their answers then meet a newer session number or token and change nothing in the
        // new state.
        flush();
        request("/v1/auth/logout", "POST", "{}", nullptr);
    }
    clear("");
}

void Account::session_lost(const json& answer) {
    const bool banned = answer.is_object() && engine::Json::get_text(answer, "status", "") == "banned";
    clear(std::string(banned ? MSG_BANNED : MSG_EXPIRED));
}

void Account::clear(std::string why) {
    ++session_;
    token_.clear();
    uid_.clear();
    username_.clear();
    role_.clear();
    verified_ = false;
    status_ = std::move(why);
    dirty_.clear();
    cloud_slots_.clear();
    // This stores empty values, so the next start finds no valid token and begins as a guest.
    write_account_file();
    game().on_account_changed();
    changed.emit();
}

void Account::change_password(const std::string& old_password, const std::string& new_password,
                              AuthDone done) {
    const json body = {{"old", old_password}, {"new", new_password}};
    // When no answer came, the data is null and the offline message is shown; a refusal sent as a
    // JSON object is put into words by its reason.
    request("/v1/auth/password", "POST", engine::Json::write_compact(body),
            [done = std::move(done)](int code, const json& data) {
                if (!done) return;
                if (code == 200)
                    done(true, "");
                else if (data.is_object())
                    done(false, reason_text(reason_of(code, data)));
                else
                    done(false, std::string(MSG_OFFLINE));
            });
}

// ---- cloud saves ------------------------------------------------------------------

void Account::sync_down() {
    if (!logged_in() || !net_enabled()) {
        synced.emit();
        return;
    }
    const uint64_t session = session_;
    request("/v1/saves", "GET", "", [this, session](int code, const json& data) {
        if (session != session_) {
            synced.emit();
            return;
        }
        if (code != 200 || !data.is_object()) {
            if (code == 426) status_ = MSG_OUTDATED;
            synced.emit();
            return;
        }
        std::map<int, double> remote;
        if (const json* saves = engine::Json::member(data, "saves"); saves && saves->is_array()) {
            for (const json& entry : *saves) {
                if (!entry.is_object()) continue;
                // An entry without a slot number reads as 0 and falls out at the range check, so
                // only slots 1 to SAVE_SLOTS get into the map.
                const int64_t slot = engine::Json::get_int(entry, "slot", 0);
                if (slot < 1 || slot > Game::SAVE_SLOTS) continue;
                remote[static_cast<int>(slot)] = engine::Json::get_real(entry, "saved_at", 0.0);
            }
        }
        cloud_slots_.clear();
        for (const auto& [slot, stamp] : remote) cloud_slots_.insert(slot);

        // A pull may finish inside its own call when request() refuses it, and the extra 1 keeps
        // synced from firing in the middle of the loop. With two pulls the count reaches 3; the
        // loop's own decrement leaves 2, and the last pull to finish brings it to 0 and emits.
        auto pending = std::make_shared<int>(1);  // held until every slot was looked at
        for (int slot = 1; slot <= Game::SAVE_SLOTS; ++slot) {
            const SaveRecord local = game().read_slot(slot);
            // An empty slot counts as -1, so even a cloud copy without a stamp, read as 0, is
            // newer: 0 > -1 + 0.5. With 100.0 here and 100.3 in the cloud neither side wins, since
            // the gap is below SAME_STAMP, and nothing is moved. A local save is queued only if
            // its signature state is "ok".
            const double local_stamp = local.empty() ? -1.0 : engine::Json::get_real(local, "saved_at", -1.0);
            const auto cloud = remote.find(slot);
            if (cloud != remote.end() && cloud->second > local_stamp + SAME_STAMP) {
                ++*pending;
                pull(slot, pending);
            } else if (!local.empty() && engine::Json::get_text(local, SaveFile::SIG_STATE, "") == "ok" &&
                       (cloud == remote.end() || local_stamp > cloud->second + SAME_STAMP)) {
                mark_dirty(slot);
            }
        }
        // A full timer lets the next tick upload the first queued slot at once instead of after 30
        // seconds.
        upload_timer_ = UPLOAD_EVERY;
        if (--*pending == 0) synced.emit();
    });
}

void Account::pull(int slot, const std::shared_ptr<int>& pending) {
    // Marked until the answer arrives, so that import_guest_saves() does not take the slot as free
    // in the meantime.
    pulling_.insert(slot);
    const std::string asked_uid = uid_;
    request(
        "/v1/saves/" + std::to_string(slot), "GET", "",
        [this, slot, pending, asked_uid](int code, const json& data) {
            pulling_.erase(slot);
            // The uid is compared, not the session number: after a new login to the same account
            // the file still belongs in the same folder. Another account's folder must not receive
            // it.
            if (code == 200 && data.is_object() && logged_in() && uid_ == asked_uid) {
                const std::string text = engine::Json::get_text(data, "data", "");
                const SaveRecord parsed = Game::parse_save_text(text, /*signed_install=*/true);
                const std::string path = game().slot_path(slot);
                // The text is written only if its signature checks out and the slot is not being
                // played. Whatever the outcome, the count below must go down, or synced would not
                // be emitted.
                if (engine::Json::get_text(parsed, SaveFile::SIG_STATE, "") == "ok" && !slot_in_play(path)) {
                    engine::user_files().make_dirs(save_dir());
                    engine::user_files().write_text(path, text);
                }
            }
            if (--*pending == 0) synced.emit();
        });
}

bool Account::slot_in_play(const std::string& path) const {
    Game& g = game();
    return g.player.get() && g.slots().write_path() == path;
}

void Account::mark_dirty(int slot) {
    if (!logged_in()) return;
    if (std::find(dirty_.begin(), dirty_.end(), slot) == dirty_.end()) dirty_.push_back(slot);
}

void Account::unqueue(int slot) {
    std::erase(dirty_, slot);
}

void Account::flush() {
    // Iterates over a copy, because upload() can remove a slot from dirty_ before it returns.
    const std::vector<int> queued = dirty_;
    for (int slot : queued) upload(slot);
}

void Account::tick_uploads(double delta) {
    // The timer stands still while the queue is empty or an upload is running. Only the front slot
    // is sent; if it fails and stays queued, it is tried again after another 30 seconds.
    if (dirty_.empty() || uploading_ || !net_enabled()) return;
    upload_timer_ += delta;
    if (upload_timer_ < UPLOAD_EVERY) return;
    upload_timer_ = 0.0;
    upload(dirty_.front());
}

void Account::upload(int slot) {
    const std::string path = game().slot_path(slot);
    std::optional<std::string> text = logged_in() ? engine::user_files().read_text(path) : std::nullopt;
    if (!text) {
        // With no file or no login there is nothing to send. Leaving the slot queued would keep it
        // at the front and hold up those behind it.
        unqueue(slot);
        return;
    }
    uploading_ = true;
    const uint64_t session = session_;
    request("/v1/saves/" + std::to_string(slot), "PUT", *text,
            [this, slot, session](int code, const json& data) {
                // Cleared before the session check: an answer for an ended session must still
                // release the flag, or tick_uploads() would stop for good.
                uploading_ = false;
                if (session != session_) return;  // that session's queue is gone already
                // 200, 409 and 422 settle the slot and take it off the queue, since sending the
                // same file again would not help. With 426 or any other code it stays queued and
                // is tried again later.
                switch (code) {
                    case 200:
                        unqueue(slot);
                        status_.clear();
                        break;
                    case 409:
                        unqueue(slot);
                        status_ = engine::format(
                            "Máy khác vừa lưu ô %d mới hơn — bản đó sẽ được tải về lần sau.", {slot});
                        break;
                    case 422:
                        unqueue(slot);
                        status_ = engine::format(
                            "Máy chủ từ chối bản lưu ô %d (%s).",
                            {slot, data.is_object() ? engine::Json::get_text(data, "reason", "")
                                                    : std::string("?")});
                        break;
                    case 426:
                        status_ = MSG_OUTDATED;
                        break;
                    default:
                        status_ = MSG_OFFLINE;
                        break;
                }
            },
            {std::string(TEXT_BODY)});
}

void Account::delete_cloud(int slot) {
    // Taken off the queue first, so a waiting upload does not put the copy back after the
    // deletion.
    unqueue(slot);
    if (logged_in()) request("/v1/saves/" + std::to_string(slot), "DELETE", "", nullptr);
}

std::vector<int> Account::guest_slots() const {
    std::vector<int> slots;
    // The bare file name, without an account folder in front, is the guest's save.
    for (int slot = 1; slot <= Game::SAVE_SLOTS; ++slot)
        if (engine::user_files().exists(SaveSlots::slot_file(slot))) slots.push_back(slot);
    return slots;
}

int Account::import_guest_saves() {
    if (!logged_in()) return 0;
    engine::UserFiles& files = engine::user_files();
    const std::string dir = save_dir();
    files.make_dirs(dir);
    // A slot the cloud holds or a download is about to fill is not free,
    // even while its file does not exist yet.
    auto is_free = [&](int slot) {
        return !files.exists(dir + SaveSlots::slot_file(slot)) && !cloud_slots_.count(slot) &&
               !pulling_.count(slot);
    };
    int moved = 0;
    // Each guest save goes to the lowest free slot. With guest saves 1 and 2 and account slot 1
    // taken, guest 1 moves to 2; that file now exists, so guest 2 moves to 3. Once no slot is
    // free, the remaining guest saves stay where they are.
    for (int guest : guest_slots()) {
        int target = 1;
        while (target <= Game::SAVE_SLOTS && !is_free(target)) ++target;
        if (target > Game::SAVE_SLOTS) break;
        // A failed rename leaves that guest save in place, uncounted and not queued, and the loop
        // goes on with the next one.
        if (!files.rename(SaveSlots::slot_file(guest), dir + SaveSlots::slot_file(target))) continue;
        mark_dirty(target);
        ++moved;
    }
    upload_timer_ = UPLOAD_EVERY;
    return moved;
}

}  // namespace lomavia
