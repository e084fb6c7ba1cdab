/*
 * Turns each SDL event into either a direct reaction or a list of InputEvents pushed into the
 * scene tree. handle() deals first with quitting, focus, app state, gamepad hot-plugging and the
 * back key; whatever remains goes through the stateless convert(), with the focused window's size
 * and pixel ratio, and then to push_input() in order. The open gamepads are kept by instance id,
 * shared by the hot-plug code, rumble() and the destructor. The object registers itself as the
 * tree's rumble handler for its whole life, so the tree must outlive it.
 */
#include "engine/core/sdl_input.hpp"

#include <algorithm>
#include <cmath>

#include "engine/core/scene_tree.hpp"

namespace engine {

namespace {
// Buttons beyond these five become `none`, which convert() drops.
MouseButton mouse_button_of(uint8_t sdl_button) {
    switch (sdl_button) {
        case SDL_BUTTON_LEFT:
            return MouseButton::left;
        case SDL_BUTTON_RIGHT:
            return MouseButton::right;
        case SDL_BUTTON_MIDDLE:
            return MouseButton::middle;
        case SDL_BUTTON_X1:
            return MouseButton::x1;
        case SDL_BUTTON_X2:
            return MouseButton::x2;
        default:
            return MouseButton::none;
    }
}

// Both events carry `amount`, which callers pass as a positive number because the button already
// gives the direction.
void add_wheel(std::vector<InputEvent>& out, MouseButton button, float amount, float x, float y) {
    InputEvent press = InputEvent::mouse_button(button, true, x, y);
    press.value = amount;
    InputEvent release = press;
    release.pressed = false;
    out.push_back(press);
    out.push_back(release);
}

// Null when no window of this program has either focus; handle() then keeps its default size and
// ratio.
SDL_Window* focused_window() {
    SDL_Window* w = SDL_GetKeyboardFocus();
    return w ? w : SDL_GetMouseFocus();
}
}  // namespace

SdlInput::SdlInput(SceneTree& tree) : tree_(tree) {
    tree_.input().set_rumble_handler(
        [this](float weak, float strong, double seconds) { rumble(weak, strong, seconds); });
}

SdlInput::~SdlInput() {
    // The handler captures `this`, so it has to be gone before the object is.
    tree_.input().set_rumble_handler({});
    for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
}

KeyModifiers SdlInput::modifiers(uint16_t mod) {
    return {.shift = (mod & KMOD_SHIFT) != 0,
            .ctrl = (mod & KMOD_CTRL) != 0,
            .alt = (mod & KMOD_ALT) != 0,
            .meta = (mod & KMOD_GUI) != 0};
}

std::vector<InputEvent> SdlInput::convert(const SDL_Event& e, int window_w, int window_h, float pixel_ratio_x,
                                          float pixel_ratio_y) {
    std::vector<InputEvent> out;
    const float rx = pixel_ratio_x, ry = pixel_ratio_y;
    // A finger at 0.25 across a 400-point window with ratio 2 lands at 0.25 * 800 = 200 pixels.
    const float finger_w = static_cast<float>(window_w) * rx, finger_h = static_cast<float>(window_h) * ry;
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // handle() returns before this for the back key, so the check matters to direct
            // callers of convert().
            if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) break;  // a notification, not a key
            out.push_back(InputEvent::key(e.key.keysym.scancode, e.type == SDL_KEYDOWN, e.key.repeat != 0,
                                          e.key.keysym.sym, modifiers(e.key.keysym.mod)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            InputEvent ev = InputEvent::mouse_button(
                mouse_button_of(e.button.button), e.type == SDL_MOUSEBUTTONDOWN,
                static_cast<float>(e.button.x) * rx, static_cast<float>(e.button.y) * ry);
            // Exactly 2, so the third press of a quick triple click is not another double click.
            ev.double_click = e.type == SDL_MOUSEBUTTONDOWN && e.button.clicks == 2;
            // SDL also reports touches as mouse events under this id; the flag lets receivers tell
            // them from a real mouse.
            ev.emulated = e.button.which == SDL_TOUCH_MOUSEID;
            if (ev.button != MouseButton::none) out.push_back(ev);
            break;
        }
        case SDL_MOUSEMOTION:
            out.push_back(InputEvent::mouse_motion(
                static_cast<float>(e.motion.x) * rx, static_cast<float>(e.motion.y) * ry,
                static_cast<float>(e.motion.xrel) * rx, static_cast<float>(e.motion.yrel) * ry));
            out.back().emulated = e.motion.which == SDL_TOUCH_MOUSEID;
            break;
        case SDL_TEXTINPUT:
            out.push_back(InputEvent::text_input(e.text.text));
            break;
        case SDL_TEXTEDITING:
            out.push_back(InputEvent::text_edit(e.edit.text, e.edit.start));
            break;
        case SDL_MOUSEWHEEL: {
            float dy = e.wheel.preciseY, dx = e.wheel.preciseX;
            // A flipped wheel reports both axes with the opposite sign, so they are turned back
            // before a direction is chosen.
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) {
                dy = -dy;
                dx = -dx;
            }
            float mx = static_cast<float>(e.wheel.mouseX) * rx, my = static_cast<float>(e.wheel.mouseY) * ry;
            bool emulated = e.wheel.which == SDL_TOUCH_MOUSEID;
            // A diagonal turn gives two press and release pairs: dy = -1.5 with dx = 1 yields
            // wheel_down at 1.5, then wheel_right at 1.
            size_t first = out.size();
            if (dy > 0) add_wheel(out, MouseButton::wheel_up, dy, mx, my);
            if (dy < 0) add_wheel(out, MouseButton::wheel_down, -dy, mx, my);
            if (dx > 0) add_wheel(out, MouseButton::wheel_right, dx, mx, my);
            if (dx < 0) add_wheel(out, MouseButton::wheel_left, -dx, mx, my);
            for (size_t i = first; i < out.size(); ++i) out[i].emulated = emulated;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            out.push_back(InputEvent::joy_button(e.cbutton.button, e.type == SDL_CONTROLLERBUTTONDOWN,
                                                 e.cbutton.which));
            break;
        case SDL_CONTROLLERAXISMOTION:
            // The raw axis reaches -32768, which divides to slightly below -1, hence the clamp.
            out.push_back(InputEvent::joy_axis(
                e.caxis.axis, std::clamp(e.caxis.value / 32767.0f, -1.0f, 1.0f), e.caxis.which));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
            out.push_back(InputEvent::touch(static_cast<int>(e.tfinger.fingerId), e.type == SDL_FINGERDOWN,
                                            e.tfinger.x * finger_w, e.tfinger.y * finger_h));
            break;
        case SDL_FINGERMOTION:
            out.push_back(InputEvent::drag(static_cast<int>(e.tfinger.fingerId), e.tfinger.x * finger_w,
                                           e.tfinger.y * finger_h, e.tfinger.dx * finger_w,
                                           e.tfinger.dy * finger_h));
            break;
        default:
            break;
    }
    return out;
}

bool SdlInput::handle(const SDL_Event& e) {
    Os& os = tree_.os();
    switch (e.type) {
        case SDL_QUIT:
            os.notify_close_requested();
            // Without auto-accept the event still counts as used, but the tree keeps running.
            if (os.auto_accept_quit()) tree_.quit();
            return true;
        case SDL_APP_WILLENTERBACKGROUND:
            // A release that happens in the background may never arrive here, so held input is let
            // go now.
            tree_.input().release_all();
            os.notify_app_paused();
            return true;
        case SDL_APP_DIDENTERFOREGROUND:
            os.notify_app_resumed();
            return true;
        case SDL_WINDOWEVENT:
            if (e.window.event != SDL_WINDOWEVENT_FOCUS_LOST) return false;
            tree_.input().release_all();
            os.notify_focus_lost();
            return true;
        case SDL_CONTROLLERDEVICEADDED:
            open_pad(e.cdevice.which);
            return true;
        case SDL_CONTROLLERDEVICEREMOVED:
            // `which` is an instance id here, but a device index in the added event above.
            close_pad(e.cdevice.which);
            return true;
        case SDL_KEYDOWN:
            if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) {
                // Holding the key sends repeats; they are swallowed so one press notifies once.
                if (!e.key.repeat) os.notify_back_pressed();
                return true;
            }
            break;
        case SDL_KEYUP:
            if (e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) return true;
            break;
        default:
            break;
    }
    // With no focused window these stand, so touch positions stay fractions from 0 to 1.
    int w = 1, h = 1;
    float ratio_x = 1.0f, ratio_y = 1.0f;
    if (SDL_Window* window = focused_window()) {
        SDL_GetWindowSize(window, &w, &h);
        int draw_w = 0, draw_h = 0;
        SDL_GL_GetDrawableSize(window, &draw_w, &draw_h);
        // A zero size would divide by zero or give a zero ratio; the ratio stays 1 instead.
        if (w > 0 && h > 0 && draw_w > 0 && draw_h > 0) {
            ratio_x = static_cast<float>(draw_w) / static_cast<float>(w);
            ratio_y = static_cast<float>(draw_h) / static_cast<float>(h);
        }
    }
    std::vector<InputEvent> events = convert(e, w, h, ratio_x, ratio_y);
    for (InputEvent& ev : events) tree_.push_input(std::move(ev));
    // Moving the elements out leaves the vector's size unchanged, so this still tells whether
    // anything was converted.
    return !events.empty();
}

void SdlInput::open_connected_pads() {
    // A pad opened here may also get an added event later; open_pad() copes with the repeat.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_IsGameController(i)) open_pad(i);
}

void SdlInput::open_pad(int device_index) {
    SDL_GameController* pad = SDL_GameControllerOpen(device_index);
    if (!pad) return;
    // Device indices shift as pads come and go, while the instance id stays with the connection
    // and is what later events carry.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    if (pads_.count(id)) {
        SDL_GameControllerClose(pad);  // already open: drop the extra reference
        return;
    }
    pads_[id] = pad;
}

void SdlInput::close_pad(SDL_JoystickID id) {
    auto it = pads_.find(id);
    // Removal is also reported for pads that were never opened.
    if (it == pads_.end()) return;
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
}

void SdlInput::rumble(float weak, float strong, double seconds) {
    auto level = [](float v) {
        // Rounds to the nearest step of SDL's 16-bit range: 0.5 gives 32767.5, so 32768.
        return static_cast<Uint16>(std::lround(std::clamp(v, 0.0f, 1.0f) * 65535.0f));
    };
    auto ms = static_cast<Uint32>(std::lround(std::max(0.0, seconds) * 1000.0));
    // SDL takes the low-frequency motor first, so `strong` goes before `weak`. A new call replaces
    // a rumble still running.
    for (auto& [id, pad] : pads_) SDL_GameControllerRumble(pad, level(strong), level(weak), ms);
}

}  // namespace engine
