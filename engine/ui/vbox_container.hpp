#pragma once
// A column of children (see BoxContainer).
#include "engine/ui/box_container.hpp"

namespace engine {

class VBoxContainer : public BoxContainer {
  public:
    explicit VBoxContainer(std::string name = "VBoxContainer");
};

}  // namespace engine
