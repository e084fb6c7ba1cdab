#pragma once
// A button showing the selected one of a list of texts; pressing it drops
// the list down (on the overlay, under the button or above it when there is
// no room) and choosing a row selects it and emits `item_selected`.
#include <string>
#include <vector>

#include "engine/ui/button.hpp"

namespace engine {

class PopupList;

class OptionButton : public Button {
  public:
    explicit OptionButton(std::string name = "OptionButton");
    ~OptionButton() override;

    void add_item(std::string text);
    void set_item_text(int index, std::string text);
    std::string item_text(int index) const;
    int item_count() const { return static_cast<int>(items_.size()); }
    void clear();
    // Selects without emitting; -1 selects nothing.
    void select(int index);
    int selected() const { return selected_; }
    bool is_open() const;
    // Opens the list (what a press does).
    void show_popup();

    Signal<int> item_selected;

    Vector2 get_minimum_size() const override;

  protected:
    void _activated() override { show_popup(); }
    void _draw_control(Canvas& canvas) override;

  private:
    void choose(int index);

    std::vector<std::string> items_;
    int selected_ = -1;
    NodeRef<PopupList> popup_;
};

}  // namespace engine
