#pragma once
// The level-up banner's rule: a level above the one seen on the previous
// frame shows one banner for the new level ("LÊN CẤP %d!", the skill point
// line and what the level opens); the first frame only learns the level, so
// a loaded save shows nothing.
#include <array>
#include <string>
#include <string_view>

namespace lomavia {

class CentreBanner;

struct LevelUnlock {
    int level = 0;
    std::string_view text;
};

class LevelUpNotice {
  public:
    static const std::array<LevelUnlock, 8> LEVEL_UNLOCKS;

    // The banner's text for a level.
    static std::string text(int level);
    // Shows the banner when `level` rose since the last call; returns whether it did.
    bool update(int level, CentreBanner& banner);
    int last_level() const { return last_level_; }

  private:
    int last_level_ = -1;
};

}  // namespace lomavia
