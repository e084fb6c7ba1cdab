#pragma once
// One choice of a dialogue: its label and what choosing it does. An empty
// callback makes it a plain "close" choice.
#include <functional>
#include <string>

namespace lomavia {

struct DialogOption {
    std::string label;
    std::function<void()> callback;
};

}  // namespace lomavia
