#pragma once
// The label at the screen centre shared by the level-up banner and the
// big-loot banner. Each start overwrites the text, colour and scale and runs
// its own tween beside any older one: pops in from scale 1.3 while fading in,
// holds, fades out and gives the label back its level-up gold.
#include <string>

#include "engine/render/color.hpp"
#include "engine/ui/label.hpp"
#include "game/data/item_record.hpp"

namespace lomavia {

class CentreBanner : public engine::Label {
  public:
    static constexpr int FONT_SIZE = 30;
    static constexpr int OUTLINE_SIZE = 9;
    static constexpr engine::Color GOLD{1.0f, 0.88f, 0.35f};
    static constexpr engine::Color OUTLINE{0.2f, 0.1f, 0.02f};
    static constexpr float WRAP_WIDTH = 760.0f;
    static constexpr float POP_SCALE = 1.3f;
    static constexpr double FADE_IN = 0.2;
    static constexpr double SETTLE = 0.25;
    static constexpr double FADE_OUT = 0.6;
    static constexpr double LEVEL_UP_HOLD = 2.4;
    static constexpr double LOOT_HOLD = 2.0;
    static constexpr double LOOT_SHAKE = 3.0;
    static constexpr float LOOT_LIGHTEN = 0.2f;

    CentreBanner();

    // Shows `text` in `color` for `hold` seconds between the fades (the
    // level-up banner: GOLD and LEVEL_UP_HOLD).
    void show_banner(const std::string& text, engine::Color color, double hold);
    // The big-loot banner of a picked-up item, with a screen shake.
    void show_big_loot(const ItemRecord& item);
    static std::string loot_text(const ItemRecord& item);
};

}  // namespace lomavia
