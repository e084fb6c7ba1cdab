/*
 * Drives an update check from the version request to a pack recorded for the next start. Entering
 * the tree defers the check; decide then either settles the answer or leads to a download, whose
 * file is verified, renamed and recorded. Each step reports through set_state, which tells the
 * listeners. Transfers advance when the HTTP client is polled, and info_ keeps the last parsed
 * answer for the version name and the installer address.
 */
#include "game/core/updater.hpp"

#include <algorithm>
#include <cstdio>

#include "engine/core/json.hpp"
#include "engine/core/scene_tree.hpp"
#include "engine/core/user_files.hpp"
#include "game/core/account.hpp"
#include "game/core/boot.hpp"
#include "game/core/game.hpp"
#include "game/core/game_version.hpp"

namespace lomavia {
namespace {

struct StateRow {
    UpdateState state;
    std::string_view name;
};

const StateRow STATE_ROWS[] = {
    {.state = UpdateState::idle, .name = "idle"},
    {.state = UpdateState::checking, .name = "checking"},
    {.state = UpdateState::offline, .name = "offline"},
    {.state = UpdateState::latest, .name = "latest"},
    {.state = UpdateState::need_installer, .name = "need_installer"},
    {.state = UpdateState::downloading, .name = "downloading"},
    {.state = UpdateState::ready, .name = "ready"},
    {.state = UpdateState::failed, .name = "failed"},
};

bool is_https(std::string_view url) {
    // Searching back from position 0 tests the prefix only. The scheme has 8 characters, so
    // something must follow it.
    return url.rfind("https://", 0) == 0 && url.size() > 8;
}

bool has_user_arg(std::string_view arg) {
    engine::SceneTree* tree = engine::SceneTree::current();
    if (!tree) return false;
    const auto& args = tree->os().user_args();
    return std::find(args.begin(), args.end(), arg) != args.end();
}

std::string part_name(std::string_view file) {
    // The unfinished file lies in the same folder as the pack, under the pack's name plus a
    // suffix, so a rename completes it.
    return std::string(Boot::PATCH_DIR) + std::string(file) + std::string(Boot::PART_SUFFIX);
}

std::string api_base() {
    engine::SceneTree* tree = engine::SceneTree::current();
    std::string base;
    if (!tree) return base;
    for (const std::string& arg : tree->os().user_args()) {
        // The loop runs on, so the last "--api=" wins. Without one the base stays empty, which
        // network_on takes as network off.
        if (arg.rfind("--api=", 0) == 0) base = arg.substr(6);
    }
    return base;
}

}  // namespace

bool Updater::network_on() const {
    engine::SceneTree* tree = get_tree();
    if (!tree || api_base().empty()) return false;
    // A headless run stays off the network unless "--online" asks for it.
    return !tree->os().is_headless() || has_user_arg("--online");
}

void Updater::request_version(const std::string& path, VersionDone done) {
    http_.request(
        {.url = api_base() + path, .headers = {"X-Game-Ver: " + std::to_string(GameVersion::code())}},
        [done](int code, const engine::HttpHeaders&, const std::string& body) {
            // A body that does not parse is passed on as an empty optional, for on_version_answer
            // to judge.
            done(code, engine::Json::parse(body));
        });
}

std::string_view Updater::state_name(UpdateState state) {
    for (const StateRow& row : STATE_ROWS) {
        if (row.state == state) return row.name;
    }
    // A value without a row reads as "idle", the first row.
    return STATE_ROWS[0].name;
}

// Fixed when the program is built; check sends it in the version query.
std::string Updater::platform() {
#if defined(__ANDROID__)
    return "android";
#elif defined(_WIN32)
    return "windows";
#else
    return "other";
#endif
}

UpdateDecision Updater::decide(const VersionInfo& info, int own_code) {
    // With own code 12, an answer of 12 means latest. An answer of 13 means download if it has a
    // patch, need_installer if it has only an https installer address, and latest if it has
    // neither. A patch wins over an installer.
    if (info.code <= own_code) return UpdateDecision::latest;
    if (info.patch) return UpdateDecision::download;
    // A plain web address is no installer to send a player to.
    if (is_https(info.apk_url)) return UpdateDecision::need_installer;
    return UpdateDecision::latest;
}

void Updater::_enter_tree() {
    set_process_mode(engine::ProcessMode::always);
    // Once the start-up step that made us is over.
    if (network_on()) call_deferred([this] { check(); });
}

void Updater::_process(double) {
    http_.poll();
}

std::string Updater::newest_name() const {
    return info_ ? info_->name : std::string();
}

double Updater::progress() const {
    // Id 0 stands for no transfer; on_download_done sets it back to 0.
    if (download_id_ == 0) return 0.0;
    const engine::HttpProgress p = http_.progress(download_id_);
    // Guards the division while the size is not known.
    if (p.total <= 0) return 0.0;
    return std::clamp(static_cast<double>(p.received) / static_cast<double>(p.total), 0.0, 1.0);
}

void Updater::check() {
    set_state(UpdateState::checking);
    const std::string path =
        "/v1/version?platform=" + platform() + "&base=" + std::to_string(Boot::base_code());
    request_version(path, [this](int code, const std::optional<nlohmann::json>& answer) {
        on_version_answer(code, answer);
    });
}

void Updater::on_version_answer(int code, const std::optional<nlohmann::json>& answer) {
    // A refused request, a body that is not JSON and JSON that is not an object all end as
    // offline.
    if (code != 200 || !answer || !answer->is_object()) {
        set_state(UpdateState::offline);
        return;
    }
    // Stored before the decision, so listeners told of the new state can already read the version
    // name.
    info_ = VersionInfo::from_json(*answer);
    switch (decide(*info_, GameVersion::code())) {
        case UpdateDecision::download:
            // decide returns download only when the patch is present, so the optional holds a
            // value here.
            download(*info_->patch);
            break;
        case UpdateDecision::need_installer:
            set_state(UpdateState::need_installer);
            break;
        case UpdateDecision::latest:
            set_state(UpdateState::latest);
            break;
    }
}

void Updater::download(const PatchInfo& patch) {
    engine::UserFiles& files = engine::user_files();
    const std::string file = Boot::pack_file_name(patch.code);
    files.make_dirs(Boot::PATCH_DIR);
    const std::filesystem::path path = Boot::pack_path(file);
    // A pack already in the folder that passes verification is recorded at once, without a new
    // transfer.
    if (Boot::verify_pack(path, patch.sha256, patch.sig)) {
        finish(patch);
        return;
    }
    // Only a secure address, or this machine's own service in tests.
    if (path.empty() || !engine::HttpClient::is_secure_or_loopback(patch.url)) {
        set_state(UpdateState::failed);
        return;
    }
    set_state(UpdateState::downloading);
    // Clears what an interrupted transfer may have left under the same name.
    files.remove(part_name(file));
    // The callback holds its own copy of the patch, because it can run after this method has
    // returned and the reference may be gone.
    download_id_ = http_.request({.url = patch.url,
                                  .timeout_s = DOWNLOAD_TIMEOUT_S,
                                  .download_to = files.absolute(part_name(file)),
                                  .plain_http_loopback_only = true},
                                 [this, patch](int code, const engine::HttpHeaders&, const std::string&) {
                                     on_download_done(code, patch);
                                 });
    // Id 0 means that the request did not start.
    if (download_id_ == 0) set_state(UpdateState::failed);
}

void Updater::on_download_done(int code, const PatchInfo& patch) {
    download_id_ = 0;
    // A refused start has already failed.
    if (state_ != UpdateState::downloading) return;
    engine::UserFiles& files = engine::user_files();
    const std::string file = Boot::pack_file_name(patch.code);
    const std::string part = part_name(file);
    const std::string pack = std::string(Boot::PATCH_DIR) + file;
    // Verified under the temporary name, so a file that fails is deleted without ever bearing the
    // pack's name.
    if (code != 200 || !Boot::verify_pack(files.absolute(part), patch.sha256, patch.sig)) {
        files.remove(part);
        set_state(UpdateState::failed);
        return;
    }
    // An older file of this name did not pass the check in download; it makes way for the rename.
    files.remove(pack);
    if (!files.rename(part, pack)) {
        files.remove(part);
        set_state(UpdateState::failed);
        return;
    }
    finish(patch);
}

void Updater::finish(const PatchInfo& patch) {
    const bool recorded =
        Boot::install(Boot::pack_file_name(patch.code), patch.code, patch.sha256, patch.sig);
    // A verified pack that could not be recorded counts as failed, since the next start would not
    // learn of it.
    set_state(recorded ? UpdateState::ready : UpdateState::failed);
}

void Updater::restart() {
    Game& g = game();
    // Saving comes before the flush, so that the flush follows the last save of this run.
    g.save_game();
    if (Account* account = g.account()) account->flush();
    engine::SceneTree* tree = get_tree();
    if (!tree) return;
    tree->os().set_restart_on_exit(true, tree->os().user_args());
    tree->quit(0);
}

bool Updater::open_installer() {
    // Tested here again, because decide does not look at the installer address when a patch is
    // present.
    if (!info_ || !is_https(info_->apk_url)) return false;
    engine::SceneTree* tree = get_tree();
    return tree && tree->os().open_url(info_->apk_url);
}

void Updater::set_state(UpdateState state) {
    // Assigned before the signal, so a listener that asks for the state gets the new one.
    state_ = state;
    state_changed.emit();
    // These two states lead on to another. In a test run, the first state past them prints the
    // line and quits.
    if (state == UpdateState::checking || state == UpdateState::downloading) return;
    if (!has_user_arg(TEST_OPTION)) return;
    print_test_line();
    if (engine::SceneTree* tree = get_tree()) tree->quit(0);
}

void Updater::print_test_line() const {
    std::printf("UPDATE_TEST state=%s code=%d mounted=%d newest=%s\n",
                std::string(state_name(state_)).c_str(), GameVersion::code(), Boot::mounted_code(),
                newest_name().c_str());
    // Pushes the line out before the quit that follows in set_state.
    std::fflush(stdout);
}

}  // namespace lomavia
