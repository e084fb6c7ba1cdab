#pragma once
// Holds each child at its minimum size in its middle.
#include "engine/ui/container.hpp"

namespace engine {

class CenterContainer : public Container {
  public:
    explicit CenterContainer(std::string name = "CenterContainer");
    Vector2 get_minimum_size() const override { return largest_child_minimum(); }

  protected:
    void _sort_children() override;
};

}  // namespace engine
