/*
 * Passes BoxContainer the true flag that makes it a column.
 */
#include "engine/ui/vbox_container.hpp"

namespace engine {

VBoxContainer::VBoxContainer(std::string name) : BoxContainer(true, std::move(name)) {}

}  // namespace engine
