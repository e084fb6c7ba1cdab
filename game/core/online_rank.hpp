#pragma once
// The leaderboard client. What it holds so far: the device file
// "device.cfg" (section "device": the device id and whether this
// installation has written signed saves), read or created when it enters the
// tree, and the offline face of the online board: why a hero may not submit,
// the status line the rank window shows, and real-player rows and counts,
// which stay empty since this build carries no signing key.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/node.hpp"
#include "engine/core/signal.hpp"
#include "game/data/rank_db.hpp"

namespace lomavia {

class Player;

class OnlineRank : public engine::Node {
  public:
    static constexpr std::string_view DEVICE_FILE = "device.cfg";
    static constexpr size_t MIN_NAME_CHARS = 2;

    OnlineRank() : Node("OnlineRank") {}

    // True in a run without a display (headless tests and tools).
    static bool is_test_run();

    // Why the hero may not submit: "admin", "tampered", "login", "noname",
    // or empty when it may (first match wins).
    static std::string block_reason(const Player& hero);
    // False: the build has no leaderboard signing key, so nothing is sent.
    virtual bool enabled() const { return false; }
    // Records why the scores were not sent (the block reason, else
    // "disabled" while online ranking is off).
    virtual void submit(const Player& hero);
    // Refreshes a board's cache unless it is fresh; nothing while disabled.
    virtual void fetch_board(std::string_view board, bool force = false);
    // The real players of a cached board, the hero's own entry left out.
    virtual std::vector<RankRow> online_rows(std::string_view board, std::string_view own_pid) const;
    // The board's cached total of real players, 0 when none.
    virtual int online_count(std::string_view board) const;
    const std::string& last_status() const { return last_status_; }
    // The player-facing text of the last status ("%s" filled with its detail).
    std::string status_text() const;

    engine::Signal<const std::string&> board_updated;
    engine::Signal<> status_changed;

    const std::string& device_id() const { return device_id_; }
    virtual bool signed_install() const { return signed_saves_; }
    // Sets the flag and writes the device file; nothing when already set.
    virtual void mark_signed_install();

    void _enter_tree() override;

  protected:
    void read_device_file();
    bool write_device_file() const;
    void set_status(std::string status, std::string reason = {});

  private:
    std::string device_id_;
    bool signed_saves_ = false;
    std::string last_status_;
    std::string last_reason_;
};

}  // namespace lomavia
