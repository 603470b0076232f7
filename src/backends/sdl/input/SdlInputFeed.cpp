// Translation of SDL input events into key, pad and pointer feeds.
#include "backends/sdl/input/SdlInputFeed.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace prowl {
namespace {

// Turns SDL events into posts on the world's Input service and pointer calls on its UISystem.
// Handle takes one event at a time, picks a branch by its type and uses the helpers to translate
// scancodes, pad buttons and positions. What it remembers between events (the held mouse button,
// the finger-to-pointer map and the one open controller) decides whether later moves, lifts and
// pad events count. SetWindowSize has to follow changes of the window, or pointer positions are
// scaled by the old size.
std::optional<PadButton> PadFromSdl(Uint8 button) {
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
    }
}

}  // namespace

SdlInputFeed::~SdlInputFeed() {
    // The feed owns the opened handle. It is null when no controller was opened or the open one
    // was unplugged.
    if (controller_) SDL_GameControllerClose(controller_);
}

std::optional<Key> SdlInputFeed::KeyFromScancode(SDL_Scancode code) {
    // SDL numbers the letters consecutively, and the sum needs Key to do the same: SDL_SCANCODE_D
    // is three past A and gives the Key three past Key::A. The digit and function-key runs below
    // rely on the same rule.
    if (code >= SDL_SCANCODE_A && code <= SDL_SCANCODE_Z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDL_SCANCODE_A));
    // SDL puts 0 after 9, so this run covers 1 to 9 and 0 has its own case in the switch.
    if (code >= SDL_SCANCODE_1 && code <= SDL_SCANCODE_9)
        return static_cast<Key>(static_cast<int>(Key::Digit1) + (code - SDL_SCANCODE_1));
    if (code >= SDL_SCANCODE_F1 && code <= SDL_SCANCODE_F12)
        return static_cast<Key>(static_cast<int>(Key::F1) + (code - SDL_SCANCODE_F1));
    switch (code) {
    case SDL_SCANCODE_0: return Key::Digit0;
    case SDL_SCANCODE_LEFT: return Key::Left;
    case SDL_SCANCODE_RIGHT: return Key::Right;
    case SDL_SCANCODE_UP: return Key::Up;
    case SDL_SCANCODE_DOWN: return Key::Down;
    case SDL_SCANCODE_SPACE: return Key::Space;
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER: return Key::Enter;
    case SDL_SCANCODE_ESCAPE:
    // The Back key found on Android devices acts as Escape.
    case SDL_SCANCODE_AC_BACK: return Key::Escape;
    case SDL_SCANCODE_TAB: return Key::Tab;
    case SDL_SCANCODE_BACKSPACE: return Key::Backspace;
    case SDL_SCANCODE_LSHIFT: return Key::LeftShift;
    case SDL_SCANCODE_RSHIFT: return Key::RightShift;
    case SDL_SCANCODE_LCTRL: return Key::LeftControl;
    case SDL_SCANCODE_RCTRL: return Key::RightControl;
    case SDL_SCANCODE_LALT: return Key::LeftAlt;
    case SDL_SCANCODE_RALT: return Key::RightAlt;
    default: return std::nullopt;
    }
}

void SdlInputFeed::SetWindowSize(Vec2 points, Vec2 pixels) {
    // A size with a zero or negative side is ignored and the last good one kept, because
    // MousePixels divides by points_.
    if (points.x > 0 && points.y > 0) points_ = points;
    if (pixels.x > 0 && pixels.y > 0) pixels_ = pixels;
}

Vec2 SdlInputFeed::MousePixels(int x, int y) const {
    // Mouse positions come in window points with y counting down, so they are scaled to pixels and
    // y is flipped. With 1280 by 720 points on 2560 by 1440 pixels, (100, 50) becomes (200, 1340).
    float sx = pixels_.x / points_.x, sy = pixels_.y / points_.y;
    return {static_cast<float>(x) * sx, pixels_.y - static_cast<float>(y) * sy};
}

// SDL reports fingers as fractions of the window from its top-left corner, so the size in points
// plays no part: (0.25, 0.25) on 1280 by 720 pixels becomes (320, 540).
Vec2 SdlInputFeed::TouchPixels(float x, float y) const { return {x * pixels_.x, (1 - y) * pixels_.y}; }

// Gives the finger's id, or -1 for an unknown finger when `create` is false; callers test for that
// with `id > 0`. With two fingers on ids 1 and 2, lifting the first frees 1 and the next touch
// gets it.
int SdlInputFeed::PointerFor(SDL_FingerID finger, bool create) {
    if (auto it = fingers_.find(finger); it != fingers_.end()) return it->second;
    if (!create) return -1;
    // The smallest id no finger holds, so ids stay small however many touches come and go.
    int id = 1;
    while (std::any_of(fingers_.begin(), fingers_.end(), [id](const auto& f) { return f.second == id; })) ++id;
    fingers_[finger] = id;
    return id;
}

void SdlInputFeed::OpenController(int deviceIndex) {
    // One controller at a time: while one is open, others are passed over, as are joysticks SDL
    // has no controller mapping for.
    if (controller_ || !SDL_IsGameController(deviceIndex)) return;
    controller_ = SDL_GameControllerOpen(deviceIndex);
    if (!controller_) {
        Debug::Warn(std::string("input: cannot open the game controller: ") + SDL_GetError());
        return;
    }
    // The "added" event carries a device index, but button, axis and removal events carry the
    // instance id, so that is what gets stored for comparison.
    controllerId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller_));
    const char* name = SDL_GameControllerName(controller_);
    Debug::Log(std::string("input: game controller ") + (name ? name : "(unnamed)"));
}

// True means the event is of a kind dealt with here, even if it was ignored, like a key repeat.
// Window events return false even after a focus loss has been acted on, so the caller can still
// handle them.
bool SdlInputFeed::Handle(const SDL_Event& e) {
    Input& input = world_.Service<Input>();
    UISystem& ui = world_.Service<UISystem>();
    switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        // Repeats of a held key are dropped, so a press posts one down and one up.
        if (e.key.repeat) return true;
        if (auto key = KeyFromScancode(e.key.keysym.scancode)) input.PostKey(*key, e.type == SDL_KEYDOWN);
        return true;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        // Touches arrive as fingers too; their mouse copies would press twice.
        if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return true;
        mouseDown_ = e.type == SDL_MOUSEBUTTONDOWN;
        if (mouseDown_)
            ui.PointerDown(UISystem::MousePointer, MousePixels(e.button.x, e.button.y));
        else
            ui.PointerUp(UISystem::MousePointer, MousePixels(e.button.x, e.button.y));
        return true;
    case SDL_MOUSEMOTION:
        // Moves count only while the left button is held, so plain hovering does not reach the UI.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseDown_) return true;
        ui.PointerMove(UISystem::MousePointer, MousePixels(e.motion.x, e.motion.y));
        return true;
    case SDL_FINGERDOWN:
        ui.PointerDown(PointerFor(e.tfinger.fingerId, true), TouchPixels(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERMOTION:
        // A finger without an id, such as one forgotten when the window lost focus, is ignored
        // until it touches down again.
        if (int id = PointerFor(e.tfinger.fingerId, false); id > 0) ui.PointerMove(id, TouchPixels(e.tfinger.x, e.tfinger.y));
        return true;
    case SDL_FINGERUP:
        if (int id = PointerFor(e.tfinger.fingerId, false); id > 0) {
            ui.PointerUp(id, TouchPixels(e.tfinger.x, e.tfinger.y));
            fingers_.erase(e.tfinger.fingerId);
        }
        return true;
    case SDL_CONTROLLERDEVICEADDED: OpenController(e.cdevice.which); return true;
    case SDL_CONTROLLERDEVICEREMOVED:
        if (controller_ && e.cdevice.which == controllerId_) {
            SDL_GameControllerClose(controller_);
            // A null handle lets OpenController accept the next controller that is added.
            controller_ = nullptr;
            controllerId_ = -1;
            input.ReleaseAll();
            Debug::Log("input: game controller removed");
        }
        return true;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP: {
        // Events of a controller other than the open one are swallowed. With none open the id is
        // -1, which SDL gives to no device.
        if (e.cbutton.which != controllerId_) return true;
        bool down = e.type == SDL_CONTROLLERBUTTONDOWN;
        if (auto b = PadFromSdl(e.cbutton.button)) {
            input.PostPadButton(*b, down);
            // Escape gets the same down state as the button, so it is released together with it.
            if (*b == PadButton::Start || *b == PadButton::Back) input.PostKey(Key::Escape, down);
        }
        return true;
    }
    case SDL_CONTROLLERAXISMOTION: {
        if (e.caxis.which != controllerId_) return true;
        // SDL's range is -32768 to 32767. Dividing by 32767 makes a full push exactly 1, and the
        // clamp brings the slightly too large -32768 back to -1.
        float v = std::clamp(static_cast<float>(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
        switch (e.caxis.axis) {
        // SDL's sticks count down as positive; the pad's axes count up.
        case SDL_CONTROLLER_AXIS_LEFTX: input.PostPadAxis(PadAxis::LeftX, v); break;
        case SDL_CONTROLLER_AXIS_LEFTY: input.PostPadAxis(PadAxis::LeftY, -v); break;
        case SDL_CONTROLLER_AXIS_RIGHTX: input.PostPadAxis(PadAxis::RightX, v); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: input.PostPadAxis(PadAxis::RightY, -v); break;
        // Triggers have no negative side, so their range is cut to 0 to 1.
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT: input.PostPadAxis(PadAxis::LeftTrigger, std::max(v, 0.0f)); break;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT: input.PostPadAxis(PadAxis::RightTrigger, std::max(v, 0.0f)); break;
        default: break;
        }
        return true;
    }
    case SDL_WINDOWEVENT:
        if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            input.ReleaseAll();
            // Pointers lifted outside every element: nothing clicks, drags end.
            if (mouseDown_) ui.PointerUp(UISystem::MousePointer, {-1, -1});
            for (const auto& [finger, id] : fingers_) ui.PointerUp(id, {-1, -1});
            // Forgetting the fingers and the mouse button turns later moves and lifts of these
            // pointers into no-ops, so none of them is lifted twice.
            fingers_.clear();
            mouseDown_ = false;
        }
        return false;
    default: return false;
    }
}

}  // namespace prowl
