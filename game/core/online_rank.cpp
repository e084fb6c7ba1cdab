/*
 * Runs the online leaderboard as a tree node. Entering the tree loads the signing key and the
 * device identity; until then enabled() is false. A submission passes the block rules, is written
 * as JSON, signed and posted through the account, and the reply becomes a status that is turned
 * into player text on demand. Boards are fetched into a cache, and the row and count readers use
 * only that cache, so a caller fetches first and reads again after board_updated.
 */
#include "game/core/online_rank.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/core/clock.hpp"
#include "engine/core/config_file.hpp"
#include "engine/core/crypto.hpp"
#include "engine/core/install_files.hpp"
#include "engine/core/json.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/core/user_files.hpp"
#include "engine/net/http_client.hpp"
#include "game/actors/player.hpp"
#include "game/actors/player_ledger.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"
#include "game/core/game_version.hpp"
#include "game/data/hero_classes.hpp"

namespace lomavia {
namespace {

constexpr std::string_view SECTION = "device";

struct StatusLine {
    std::string_view status;
    std::string_view text;
};

// Statuses set here and statuses taken from server replies share this table. Only the rejected
// text takes the %s detail. A new row needs the 13 raised to compile.
constexpr std::array<StatusLine, 13> STATUS_TEXT = {{
    {"", "Đang kết nối máy chủ…"},
    {"ok", "Đã đồng bộ điểm với máy chủ."},
    {"flagged", "Điểm đang chờ quản trị viên duyệt (tăng cấp nhanh bất thường)."},
    {"banned", "Nhân vật này đã bị cấm khỏi bảng xếp hạng online."},
    {"rejected", "Máy chủ từ chối điểm: %s"},
    {"offline", "Không kết nối được máy chủ — chỉ hiện bảng ngoại tuyến."},
    {"admin", "Nhân vật admin không lên bảng xếp hạng online."},
    {"tampered", "File lưu đã bị chỉnh sửa — nhân vật này không thể gửi điểm online."},
    {"noname", "Đặt tên nhân vật để lên bảng xếp hạng online."},
    {"login", "Đăng nhập tài khoản (màn hình chính) để lên bảng xếp hạng online."},
    {"outdated", "Bản game đã cũ — cập nhật để lên bảng xếp hạng online."},
    {"login_required", "Phiên đăng nhập đã hết hạn — hãy đăng nhập lại."},
    {"disabled", "Bảng xếp hạng online chưa được bật trong bản này."},
}};

std::string_view trimmed(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
}

bool is_lower_hex(std::string_view id) {
    return std::all_of(id.begin(), id.end(),
                       [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// A stored id shorter than 16 characters is made anew.
bool is_device_id(std::string_view id) {
    return id.size() >= 16 && id.size() <= 64 && is_lower_hex(id);
}

// 16 random bytes give 32 hex digits: the exact length payload() asks of an online_id, and within
// the 16 to 64 allowed for a device id.
std::string new_id() {
    return engine::Crypto::to_hex(engine::Crypto::random_bytes(16));
}

// The key file holds the 64 hex digits on a line of their own; "#" lines are comments.
std::string read_sign_key() {
    auto text = engine::InstallFiles::read_text(OnlineRank::KEY_FILE);
    if (!text) return {};
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        const std::string_view line = trimmed(rest.substr(0, end));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (line.empty() || line.front() == '#') continue;
        // The first line that is neither blank nor a comment decides. If it is malformed the key
        // is empty and online ranking stays disabled; later lines are not tried. from_hex only
        // validates, and the hex text itself is returned.
        return line.size() == 64 && engine::Crypto::from_hex(line) ? std::string(line) : std::string();
    }
    return {};
}

int64_t now_ms() {
    return engine::global_clock().monotonic_ms();
}

}  // namespace

bool OnlineRank::is_test_run() {
    engine::SceneTree* tree = engine::SceneTree::current();
    return !tree || tree->os().is_headless();
}

// The order decides what the player is told: an admin hero who is logged out gets "admin", not
// "login".
std::string OnlineRank::block_reason(const Player& hero) {
    const Account* account = game().account();
    if (hero.is_admin || (account && account->is_admin())) return "admin";
    if (hero.save_tampered) return "tampered";
    if (!account || !account->logged_in()) return "login";
    // Trimmed as in payload(), so the name tested is the name sent.
    const std::string_view name = trimmed(hero.hero_name);
    if (engine::TextUtil::length(name) < OnlineRank::MIN_NAME_CHARS || Game::is_reserved_name(name))
        return "noname";
    return {};
}

bool OnlineRank::enabled() const {
    const Account* account = game().account();
    return !test_run_ && !sign_key_.empty() && account && account->net_enabled();
}

std::string OnlineRank::sign_text(std::string_view key, std::string_view text) {
    return engine::Crypto::hmac_sha256_hex(key, text);
}

std::string OnlineRank::payload(Player& hero) const {
    if (hero.online_id.size() != 32 || !is_lower_hex(hero.online_id)) hero.online_id = new_id();
    const auto& ledger = hero.ledger();
    const double play = hero.progress.stats.play_time.value_or(0.0);
    // play is rounded to a tenth: 12.34 becomes 123.4, then 123, then 12.3. ts is cut to whole
    // seconds.
    const nlohmann::json record = {
        {"pid", hero.online_id},
        {"did", device_id_},
        {"name", std::string(trimmed(hero.hero_name))},
        {"cls", hero.class_id},
        {"lv", hero.level},
        {"adv", hero.advancement},
        {"power", RankDB::player_value(ledger, "power")},
        {"trial", RankDB::player_value(ledger, "trial")},
        {"abyss", RankDB::player_value(ledger, "abyss")},
        {"rift", RankDB::player_value(ledger, "rift")},
        {"play", std::round(play * 10.0) / 10.0},
        {"ver", GameVersion::code()},
        {"ts", static_cast<int64_t>(std::floor(engine::global_clock().unix_time()))},
    };
    return engine::Json::write_compact(record);
}

void OnlineRank::submit(Player& hero) {
    // Reset even when the hero turns out to be blocked, so _process asks again after 600 seconds
    // and not on every frame. A submission made by hand also puts off the automatic one.
    timer_ = 0.0;
    std::string reason = block_reason(hero);
    if (reason.empty() && !enabled()) reason = "disabled";
    if (!reason.empty()) {
        set_status(std::move(reason));
        return;
    }
    const std::string body = payload(hero);
    // The signature and the request use the same string. A second payload() call could carry a
    // later ts, and the signature would not match the body.
    const std::vector<std::string> headers = {"X-Sig: " + sign_text(sign_key_, body)};
    game().account()->request(
        "/v1/submit", "POST", body,
        [this](int code, const nlohmann::json& data) {
            // Code 0 is treated as no answer. An object with a status or error is used whatever
            // its HTTP code, and a non-empty status wins over error. Other replies count as
            // rejected, with a detail such as "HTTP 502".
            if (code == 0) {
                set_status("offline");
            } else if (data.is_object() && (data.contains("status") || data.contains("error"))) {
                const std::string status = engine::Json::get_text(data, "status", "");
                set_status(status.empty() ? engine::Json::get_text(data, "error", "") : status,
                           engine::Json::get_text(data, "reason", ""));
            } else {
                set_status("rejected", "HTTP " + std::to_string(code));
            }
        },
        headers);
}

void OnlineRank::_process(double delta) {
    if (!enabled()) return;
    timer_ += delta;
    if (timer_ < SUBMIT_EVERY) return;
    // Without a hero the timer is not reset, so the first frame that has one submits at once.
    if (Player* hero = game().player.get()) submit(*hero);
}

void OnlineRank::fetch_board(std::string_view board, bool force) {
    if (!enabled()) return;
    // A cache stamped 10000 is still fresh at 69999 and is fetched again at 70000.
    if (const BoardCache* cache = this->board(board);
        !force && cache && now_ms() - cache->at < BOARD_TTL_MSEC)
        return;
    // The callback keeps its own copy of the name, as the caller's view may be gone when the reply
    // arrives.
    const std::string id(board);
    game().account()->request("/v1/top?board=" + engine::HttpClient::url_encode(id) + "&limit=100", "GET", "",
                              [this, id](int code, const nlohmann::json& data) {
                                  const nlohmann::json* players =
                                      data.is_object() ? engine::Json::member(data, "players") : nullptr;
                                  // A failed or malformed reply leaves the old cache and its time
                                  // alone, so old rows stay readable and the next call may fetch
                                  // again.
                                  if (code == 200 && players && players->is_array()) {
                                      boards_[id] = {.players = *players,
                                                     .total = engine::Json::get_int(data, "total", 0),
                                                     .at = now_ms()};
                                      board_updated.emit(id);
                                  } else if (code == 0 && last_status_.empty()) {
                                      // Set only while there is no status yet, so a failed board
                                      // fetch does not hide the result of a submission.
                                      set_status("offline");
                                  }
                              });
}

const OnlineRank::BoardCache* OnlineRank::board(std::string_view id) const {
    auto it = boards_.find(id);
    return it == boards_.end() ? nullptr : &it->second;
}

std::vector<RankRow> OnlineRank::online_rows(std::string_view board, std::string_view own_pid) const {
    std::vector<RankRow> rows;
    const BoardCache* cache = this->board(board);
    if (!cache) return rows;
    for (const nlohmann::json& entry : cache->players) {
        if (!entry.is_object() || engine::Json::get_text(entry, "pid", "") == own_pid) continue;
        std::string cls = engine::Json::get_text(entry, "cls", "warrior");
        if (!HeroClasses::has_class(cls)) cls = "warrior";
        rows.push_back({.name = engine::Json::get_text(entry, "name", "?"),
                        .class_id = std::move(cls),
                        .value = engine::Json::get_int(entry, "value", 0),
                        .is_player = false,
                        .build = engine::format(
                            "Người chơi thật · Lv%d · Chuyển %d",
                            {engine::Json::get_int(entry, "lv", 1), engine::Json::get_int(entry, "adv", 0)}),
                        .online = true});
    }
    return rows;
}

// The total comes from the reply and can exceed the rows held, since a fetch asks for 100 at most.
int OnlineRank::online_count(std::string_view board) const {
    const BoardCache* cache = this->board(board);
    return cache ? static_cast<int>(cache->total) : 0;
}

std::string OnlineRank::status_text() const {
    for (const StatusLine& line : STATUS_TEXT)
        if (line.status == last_status_) return engine::format(line.text, {last_reason_});
    // A status without a table row, such as one only the server knows, is shown as it stands.
    return last_status_;
}

// Both strings are stored before the signal, so listeners read the new text. It fires even when
// the status is unchanged.
void OnlineRank::set_status(std::string status, std::string reason) {
    last_status_ = std::move(status);
    last_reason_ = std::move(reason);
    status_changed.emit();
}

void OnlineRank::_enter_tree() {
    set_process_mode(engine::ProcessMode::always);
    // Must be set before read_device_file(), which tests it to decide whether to use the disk.
    test_run_ = is_test_run();
    sign_key_ = read_sign_key();
    read_device_file();
}

void OnlineRank::read_device_file() {
    // A run without a display keeps no identity between runs.
    if (test_run_) {
        device_id_ = new_id();
        return;
    }
    engine::ConfigFile file;
    // The result of the load is not needed: without a stored id the text is empty, is_device_id()
    // rejects it and a new id is made.
    file.load(engine::user_files(), DEVICE_FILE);
    device_id_ = file.get_text(SECTION, "id", "");
    // Read before the id is checked, so replacing a bad id writes the stored flag back with it.
    signed_saves_ = file.get_bool(SECTION, "signed_saves", false);
    if (is_device_id(device_id_)) return;
    device_id_ = new_id();
    write_device_file();
}

bool OnlineRank::write_device_file() const {
    if (test_run_) return false;
    engine::ConfigFile file;
    file.set_text(SECTION, "id", device_id_);
    file.set_bool(SECTION, "signed_saves", signed_saves_);
    return file.save(engine::user_files(), DEVICE_FILE);
}

void OnlineRank::mark_signed_install() {
    if (signed_saves_) return;
    // Set before the write, because write_device_file() saves the member's current value.
    signed_saves_ = true;
    write_device_file();
}

}  // namespace lomavia
