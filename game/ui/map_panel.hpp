#pragma once
// The panel at the top-right of the HUD: the map label (the map's name and
// level range, with the day clock on a second line on outdoor maps) over the
// room the minimap takes.
#include <string>

#include "engine/ui/label.hpp"
#include "engine/ui/panel_container.hpp"
#include "engine/ui/vbox_container.hpp"

namespace lomavia {

class MapPanel : public engine::PanelContainer {
  public:
    static constexpr float WIDTH = 300.0f;
    static constexpr int LABEL_SIZE = 14;

    MapPanel();

    // The name line alone, or with the clock below it while `outdoor`.
    void refresh(const std::string& name_text, bool outdoor, const std::string& clock);
    static std::string label_text(const std::string& name_text, bool outdoor, const std::string& clock);

    engine::Label& label() const { return *label_; }
    // Where the minimap goes, under the label.
    engine::VBoxContainer& column() const { return *column_; }

  private:
    engine::VBoxContainer* column_ = nullptr;
    engine::Label* label_ = nullptr;
};

}  // namespace lomavia
