#include "game/core/updater.hpp"
