#include "game/ui/touch_scroll.hpp"
