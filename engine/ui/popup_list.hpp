#pragma once
// The drop-down list of an option button: a panel of rows on the
// interface's overlay; pressing a row reports its index.
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/panel_container.hpp"

namespace engine {

class VBoxContainer;

class PopupList : public PanelContainer {
  public:
    explicit PopupList(std::string name = "PopupList");

    void set_items(const std::vector<std::string>& items, int selected, int font_size);
    int item_count() const;
    std::function<void(int)> chosen;

  private:
    VBoxContainer* rows_ = nullptr;
};

}  // namespace engine
