#include "game/core/online_rank.hpp"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/config_file.hpp"
#include "engine/core/crypto.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/text_format.hpp"
#include "engine/core/text_util.hpp"
#include "engine/core/user_files.hpp"
#include "game/actors/player.hpp"
#include "game/core/account.hpp"
#include "game/core/game.hpp"

namespace lomavia {
namespace {

constexpr std::string_view SECTION = "device";

struct StatusLine {
    std::string_view status;
    std::string_view text;
};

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

bool is_device_id(std::string_view id) {
    return !id.empty() && id.size() <= 64 && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
    });
}

}  // namespace

bool OnlineRank::is_test_run() {
    engine::SceneTree* tree = engine::SceneTree::current();
    return !tree || tree->os().is_headless();
}

std::string OnlineRank::block_reason(const Player& hero) {
    const Account* account = game().account();
    if (hero.is_admin || (account && account->is_admin())) return "admin";
    if (hero.save_tampered) return "tampered";
    if (!account || !account->is_logged_in()) return "login";
    const std::string_view name = trimmed(hero.hero_name);
    if (engine::TextUtil::length(name) < OnlineRank::MIN_NAME_CHARS || Game::is_reserved_name(name))
        return "noname";
    return {};
}

void OnlineRank::submit(const Player& hero) {
    std::string reason = block_reason(hero);
    if (reason.empty() && !enabled()) reason = "disabled";
    if (!reason.empty()) set_status(std::move(reason));
}

void OnlineRank::fetch_board(std::string_view /*board*/, bool /*force*/) {}

std::vector<RankRow> OnlineRank::online_rows(std::string_view /*board*/, std::string_view /*own_pid*/) const {
    return {};
}

int OnlineRank::online_count(std::string_view /*board*/) const {
    return 0;
}

std::string OnlineRank::status_text() const {
    for (const StatusLine& line : STATUS_TEXT)
        if (line.status == last_status_) return engine::format(line.text, {last_reason_});
    return last_status_;
}

void OnlineRank::set_status(std::string status, std::string reason) {
    last_status_ = std::move(status);
    last_reason_ = std::move(reason);
    status_changed.emit();
}

void OnlineRank::_enter_tree() {
    read_device_file();
}

void OnlineRank::read_device_file() {
    engine::ConfigFile file;
    file.load(engine::user_files(), DEVICE_FILE);
    device_id_ = file.get_text(SECTION, "id", "");
    signed_saves_ = file.get_bool(SECTION, "signed_saves", false);
    if (is_device_id(device_id_)) return;
    device_id_ = engine::Crypto::to_hex(engine::Crypto::random_bytes(16));
    write_device_file();
}

bool OnlineRank::write_device_file() const {
    engine::ConfigFile file;
    file.set_text(SECTION, "id", device_id_);
    file.set_bool(SECTION, "signed_saves", signed_saves_);
    return file.save(engine::user_files(), DEVICE_FILE);
}

void OnlineRank::mark_signed_install() {
    if (signed_saves_) return;
    signed_saves_ = true;
    write_device_file();
}

}  // namespace lomavia
