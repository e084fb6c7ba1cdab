#pragma once
// The leaderboard client. What it holds so far: the device file
// "device.cfg" (section "device": the device id and whether this
// installation has written signed saves), read or created when it enters the
// tree.
#include <string>
#include <string_view>

#include "engine/core/node.hpp"

namespace lomavia {

class OnlineRank : public engine::Node {
  public:
    static constexpr std::string_view DEVICE_FILE = "device.cfg";

    OnlineRank() : Node("OnlineRank") {}

    // True in a run without a display (headless tests and tools).
    static bool is_test_run();

    const std::string& device_id() const { return device_id_; }
    virtual bool signed_install() const { return signed_saves_; }
    // Sets the flag and writes the device file; nothing when already set.
    virtual void mark_signed_install();

    void _enter_tree() override;

  protected:
    void read_device_file();
    bool write_device_file() const;

  private:
    std::string device_id_;
    bool signed_saves_ = false;
};

}  // namespace lomavia
