// SdlInputFeed: SDL's keyboard, mouse, touch and game-controller events posted to the runtime's input.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <optional>

#include "engine/input/Key.h"
#include "engine/Math.h"

namespace prowl {

class World;

/// Keys go to Input by their physical place (so WASD works on any layout), held keys are
/// released when the window loses focus, the mouse is pointer 0 and each finger gets its
/// own pointer id from 1 up, both in drawable pixels with the origin at the bottom-left.
/// The first game controller plugged in is opened and fed as the pad; its Start and Back
/// buttons also press Escape (pause and back).
class SdlInputFeed {
public:
    explicit SdlInputFeed(World& world) : world_(world) {}
    ~SdlInputFeed();

    /// The window's size in points and its drawable in pixels, for mapping pointer positions.
    void SetWindowSize(Vec2 points, Vec2 pixels);
    /// Posts what the event means to the runtime; returns false for events it does not use.
    bool Handle(const SDL_Event& event);

    static std::optional<Key> KeyFromScancode(SDL_Scancode code);

private:
    Vec2 MousePixels(int x, int y) const;
    Vec2 TouchPixels(float x, float y) const;
    int PointerFor(SDL_FingerID finger, bool create);
    void OpenController(int deviceIndex);

    World& world_;
    Vec2 points_{1280, 720}, pixels_{1280, 720};
    std::map<SDL_FingerID, int> fingers_;
    SDL_GameController* controller_ = nullptr;
    SDL_JoystickID controllerId_ = -1;
    bool mouseDown_ = false;
};

}  // namespace prowl
