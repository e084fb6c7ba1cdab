#pragma once
// The online leaderboard client: it sends the hero's scores, signed with the
// installation's leaderboard key (X-Sig, HMAC-SHA256 over the exact body),
// fetches the top of each board and turns the real players found there into
// rank rows. It also owns the device identity, "device.cfg" (section
// "device": a random id sent with logins and scores, and whether this
// installation has written signed saves).
//
// Without the key file (KEY_FILE in the installation, never part of a pack or
// of the repository), without network use, or in any run without a display,
// online ranking is "disabled": nothing is sent and no board is fetched.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/node.hpp"
#include "engine/core/signal.hpp"
#include "game/data/rank_db.hpp"

namespace lomavia {

class Player;

class OnlineRank : public engine::Node {
  public:
    static constexpr std::string_view DEVICE_FILE = "device.cfg";
    static constexpr std::string_view KEY_FILE = "core/online_key";
    static constexpr size_t MIN_NAME_CHARS = 2;
    static constexpr double SUBMIT_EVERY = 600.0;
    static constexpr int64_t BOARD_TTL_MSEC = 60000;

    struct BoardCache {
        nlohmann::json players = nlohmann::json::array();
        int64_t total = 0;
        int64_t at = 0;  // engine clock, ms
    };

    OnlineRank() : Node("OnlineRank") {}

    // True in a run without a display (headless tests and tools).
    static bool is_test_run();

    // Why the hero may not submit: "admin", "tampered", "login", "noname",
    // or empty when it may (first match wins).
    static std::string block_reason(const Player& hero);
    // A display, a signing key, and an account with network use on.
    virtual bool enabled() const;
    // Sends the hero's scores, or records why it may not (the block reason,
    // else "disabled" while online ranking is off). Gives the hero an
    // online_id when it has none (kept by its next save).
    virtual void submit(Player& hero);
    // The compact JSON text of the submission.
    std::string payload(Player& hero) const;
    // Lowercase hex HMAC-SHA256 of the text under the key's bytes.
    static std::string sign_text(std::string_view key, std::string_view text);
    // Refreshes a board's cache unless it is fresh; nothing while disabled.
    virtual void fetch_board(std::string_view board, bool force = false);
    // The real players of a cached board, the hero's own entry left out.
    virtual std::vector<RankRow> online_rows(std::string_view board, std::string_view own_pid) const;
    // The board's cached total of real players, 0 when none.
    virtual int online_count(std::string_view board) const;
    const std::string& last_status() const { return last_status_; }
    const std::string& last_reason() const { return last_reason_; }
    const BoardCache* board(std::string_view id) const;
    double timer() const { return timer_; }
    // The player-facing text of the last status ("%s" filled with its detail).
    std::string status_text() const;

    engine::Signal<const std::string&> board_updated;
    engine::Signal<> status_changed;

    const std::string& device_id() const { return device_id_; }
    virtual bool signed_install() const { return signed_saves_; }
    // Sets the flag and writes the device file; nothing when already set.
    virtual void mark_signed_install();

    void _enter_tree() override;
    void _process(double delta) override;

  protected:
    void read_device_file();
    bool write_device_file() const;
    void set_status(std::string status, std::string reason = {});

  private:
    std::string device_id_;
    bool signed_saves_ = false;
    std::string last_status_;
    std::string last_reason_;
    std::string sign_key_;  // never logged or shown
    bool test_run_ = false;
    double timer_ = 0.0;
    std::map<std::string, BoardCache, std::less<>> boards_;
};

}  // namespace lomavia
