/*
 * Passes false to BoxContainer to get a row, nothing more.
 */
#include "engine/ui/hbox_container.hpp"

namespace engine {

HBoxContainer::HBoxContainer(std::string name) : BoxContainer(false, std::move(name)) {}

}  // namespace engine
