#pragma once
// The update client: a child of the game service for the whole run. The
// update check arrives with the online services.
#include "engine/core/node.hpp"

namespace lomavia {

class Updater : public engine::Node {
  public:
    Updater() : Node("Updater") {}
};

}  // namespace lomavia
