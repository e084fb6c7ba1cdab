#pragma once
// The one place where SDL events become engine input: key, mouse, wheel,
// gamepad and touch events go to the tree as InputEvents; quit, background,
// foreground and the phone's back key become Os notifications. It also
// opens gamepads as they are plugged in and makes them rumble.
//
//   engine::SdlInput sdl_input(tree);            // in the window owner's platform
//   void poll_events(SceneTree&) override {
//       SDL_Event e;
//       while (SDL_PollEvent(&e)) sdl_input.handle(e);
//   }
#include <SDL.h>

#include <map>
#include <vector>

#include "engine/core/input_event.hpp"

namespace engine {

class SceneTree;

class SdlInput {
  public:
    explicit SdlInput(SceneTree& tree);
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // Handles one SDL event; returns false for events it does not use.
    bool handle(const SDL_Event& event);
    // The InputEvents an SDL event stands for (a wheel turn is a press and a
    // release); touch positions are scaled to a window of the given size.
    // Pointer positions come out in drawable pixels, the space the interface
    // and the camera draw in: SDL gives mice in window points and fingers as
    // fractions of the window, and a high-density display has `pixel_ratio`
    // drawable pixels to the point.
    static std::vector<InputEvent> convert(const SDL_Event& event, int window_w = 1, int window_h = 1,
                                           float pixel_ratio_x = 1.0f, float pixel_ratio_y = 1.0f);
    static KeyModifiers modifiers(uint16_t sdl_mod);

    // Vibrates every open pad: weak (high-frequency) and strong
    // (low-frequency) motors 0..1, for `seconds`.
    void rumble(float weak, float strong, double seconds);
    size_t pad_count() const { return pads_.size(); }
    // Opens pads that were connected before SDL sent device events.
    void open_connected_pads();

  private:
    void open_pad(int device_index);
    void close_pad(SDL_JoystickID id);

    SceneTree& tree_;
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
};

}  // namespace engine
