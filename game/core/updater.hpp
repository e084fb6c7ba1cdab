#pragma once
// The update client, a child of the game service for the whole run (it
// works while the game is paused). Once per run it asks the service for the
// newest version; a newer one comes as a patch pack, which it downloads into
// the patch folder, verifies, records for the next start (Boot) and offers
// a restart for, or as a new installer the player fetches by hand.
//
//   updater->state_changed.connect(this, [this] { refresh_notice(); });
//   if (updater->state() == UpdateState::ready) updater->restart();
//   if (updater->state() == UpdateState::need_installer) updater->open_installer();
//
// States: idle (no check: network use off), checking, offline, latest,
// need_installer, downloading, ready, failed; all but idle, checking and
// downloading are final for the run.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.hpp"
#include "engine/core/signal.hpp"
#include "engine/net/http_client.hpp"
#include "game/core/version_info.hpp"

namespace lomavia {

enum class UpdateState { idle, checking, offline, latest, need_installer, downloading, ready, failed };

// What a version answer asks of this game.
enum class UpdateDecision { latest, download, need_installer };

class Updater : public engine::Node {
  public:
    static constexpr double DOWNLOAD_TIMEOUT_S = 300.0;
    static constexpr std::string_view TEST_OPTION = "--update-test";

    Updater() : Node("Updater") {}

    UpdateState state() const { return state_; }
    // "idle", "checking", ... as the test line prints it.
    static std::string_view state_name(UpdateState state);
    const std::optional<VersionInfo>& info() const { return info_; }

    // Asks for the newest version and moves through the states.
    virtual void check();
    // The newest version's display name, or empty before an answer.
    std::string newest_name() const;
    // The downloaded share of the pack, 0 to 1; 0 when no download runs or
    // its size is not yet known.
    double progress() const;
    // Saves, sends queued cloud saves, and quits asking to start again with
    // the same arguments; the pack mounts at that start.
    void restart();
    // Opens the answer's installer address (https only); false when there
    // is none or the system refused.
    bool open_installer();
    // "android", "windows" or "other".
    static std::string platform();

    // The pure rule of the check: what an answer means for a game whose own
    // version code is `own_code`.
    static UpdateDecision decide(const VersionInfo& info, int own_code);

    // Moves the transfers on; with wait_ms > 0 it first waits for network
    // activity (tests and headless runs).
    void poll(int wait_ms = 0) { http_.poll(wait_ms); }

    engine::Signal<> state_changed;

    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    // Whether this run may use the network at all.
    virtual bool network_on() const;

  private:
    using VersionDone = std::function<void(int code, const std::optional<nlohmann::json>& answer)>;
    void request_version(const std::string& path, VersionDone done);
    void on_version_answer(int code, const std::optional<nlohmann::json>& answer);
    void download(const PatchInfo& patch);
    void on_download_done(int code, const PatchInfo& patch);
    void finish(const PatchInfo& patch);
    void set_state(UpdateState state);
    void print_test_line() const;

    UpdateState state_ = UpdateState::idle;
    std::optional<VersionInfo> info_;
    engine::HttpClient http_;
    uint64_t download_id_ = 0;
};

}  // namespace lomavia
