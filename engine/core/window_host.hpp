#pragma once
// What the owner of the game window (the renderer) implements so that Os can
// change window modes without knowing the window.
#include <cstdint>

namespace engine {

enum class WindowMode : uint8_t { windowed, maximized, fullscreen };

class WindowHost {
  public:
    virtual ~WindowHost() = default;
    virtual void set_window_mode(WindowMode mode) = 0;
    virtual WindowMode window_mode() const = 0;
};

}  // namespace engine
