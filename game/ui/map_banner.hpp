#pragma once
// The map's name in large letters at the screen centre when a map is
// entered: "Chương %d — %s" over the name on chapter maps. Fades in over
// 0.5 s, holds 1.6 s and fades out over 0.8 s; transparent when idle.
#include <memory>
#include <string>

#include "engine/core/tween.hpp"
#include "engine/ui/label.hpp"
#include "game/data/map_db.hpp"

namespace lomavia {

class MapBanner : public engine::Label {
  public:
    static constexpr int FONT_SIZE = 34;
    static constexpr int OUTLINE_SIZE = 8;
    static constexpr double FADE_IN = 0.5;
    static constexpr double HOLD = 1.6;
    static constexpr double FADE_OUT = 0.8;

    MapBanner();

    void show_map(const MapDef& def);
    static std::string banner_text(const MapDef& def);

  private:
    std::shared_ptr<engine::Tween> tween_;
};

}  // namespace lomavia
