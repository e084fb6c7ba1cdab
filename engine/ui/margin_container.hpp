/*
 * Stores four pixel margins that feed both the minimum size reported to the parent and the
 * rectangle given to the children.
 */
#pragma once
// Holds its children inside margins on each side.
#include "engine/ui/container.hpp"

namespace engine {

class MarginContainer : public Container {
  public:
    explicit MarginContainer(std::string name = "MarginContainer");

    void set_margin(Side side, int pixels);
    void set_margin_all(int pixels);
    int margin(Side side) const { return margins_[static_cast<int>(side)]; }

    Vector2 get_minimum_size() const override;

  protected:
    void _sort_children() override;

  private:
    // Indexed by Side: 0 and 2 are left and right, 1 and 3 top and bottom.
    int margins_[4] = {0, 0, 0, 0};
};

}  // namespace engine
