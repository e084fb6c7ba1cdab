#pragma once
// A row of children (see BoxContainer).
#include "engine/ui/box_container.hpp"

namespace engine {

class HBoxContainer : public BoxContainer {
  public:
    explicit HBoxContainer(std::string name = "HBoxContainer");
};

}  // namespace engine
