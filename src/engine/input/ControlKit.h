// ControlKit: the named axes and buttons that gameplay reads, fed by every input source at once.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/HoldQueue.h"

namespace prowl {

/// Axes ("Horizontal", "Vertical") are signed, −1..1, 0 at rest. Buttons have any name
/// ("runButton", "jumpButton", "creepButton", "atkButton", "eatButton"...) and report held,
/// pressed in this frame and released in this frame; a name nobody feeds reads as up.
///
/// Feeds: on-screen joysticks and buttons, the keyboard and the gamepad (through Input's
/// bindings) and scripts. A button is held while any feed holds it; an axis reads the feed
/// with the largest deflection. Feeds are queued and applied at the start of the next frame,
/// so every hook of a frame reads the same state; a press and release within one frame read
/// as held in that frame and released in the next. On-screen controls are routed in step 4,
/// so gameplay sees them from the following frame.
class ControlKit {
public:
    /// The feed of scenario scripts and tools.
    static constexpr uint64_t ScriptSource = 1;

    /// A fresh feed id for one on-screen control.
    uint64_t NewSource() { return nextSource_++; }

    // --- feeds: applied at the start of the next frame --------------------------------------
    void PostButton(uint64_t source, std::string_view button, bool down);
    /// 0 returns that feed to rest; values are clamped to −1..1, not-a-number is refused.
    void PostAxis(uint64_t source, std::string_view axis, float value);
    void Hold(std::string_view button) { PostButton(ScriptSource, button, true); }
    void Release(std::string_view button) { PostButton(ScriptSource, button, false); }
    void SetAxis(std::string_view axis, float value) { PostAxis(ScriptSource, axis, value); }

    // --- this frame's state ------------------------------------------------------------------
    float Axis(std::string_view axis) const;
    bool ButtonHeld(std::string_view button) const;
    bool ButtonPressed(std::string_view button) const;
    bool ButtonReleased(std::string_view button) const;

    /// The same readings on the current world's kit.
    static ControlKit& Current();
    static float GetAxis(std::string_view axis) { return Current().Axis(axis); }
    static bool GetButton(std::string_view button) { return Current().ButtonHeld(button); }
    static bool GetButtonDown(std::string_view button) { return Current().ButtonPressed(button); }
    static bool GetButtonUp(std::string_view button) { return Current().ButtonReleased(button); }

    /// UI compatibility (default on): the on-screen controls are ordinary UI elements, so an
    /// element drawn over one takes its touches. Off: a touch inside a control goes to it
    /// even under other elements.
    bool UICompatibility() const { return uiCompatibility_; }
    void SetUICompatibility(bool on) { uiCompatibility_ = on; }
    /// Mouse as touch (default on): the mouse presses the on-screen joystick and buttons as a
    /// finger would. Off: a mouse press passes through them to the UI below (the camera's
    /// drag area, a panel), so keyboard players steer with keys and the mouse only turns the
    /// view and works the menus. Touches are not affected.
    bool MouseAsTouch() const { return mouseAsTouch_; }
    void SetMouseAsTouch(bool on) { mouseAsTouch_ = on; }

private:
    friend class Input;
    struct HoldId {
        std::string button;
        uint64_t source;
        bool operator==(const HoldId&) const = default;
    };
    struct ButtonState {
        std::vector<uint64_t> holders;
        bool held = false, pressed = false, released = false;
    };
    struct AxisState {
        std::vector<std::pair<uint64_t, float>> feeds;
        float value = 0;
    };
    struct AxisFeed {
        std::string axis;
        uint64_t source;
        float value;
    };

    /// Input's own feeds, already consistent for the frame: set before ApplyFrame.
    void SetHolder(uint64_t source, std::string_view button, bool down);
    void SetAxisFeed(uint64_t source, std::string_view axis, float value);
    /// Step 1: applies the queued feeds and works out this frame's state.
    void ApplyFrame();
    bool IsHolder(const HoldId& id) const;

    std::map<std::string, ButtonState, std::less<>> buttons_;
    std::map<std::string, AxisState, std::less<>> axes_;
    HoldQueue<HoldId> holds_;
    std::vector<AxisFeed> axisFeed_;
    uint64_t nextSource_ = uint64_t{1} << 32;
    bool uiCompatibility_ = true;
    bool mouseAsTouch_ = true;
};

}  // namespace prowl
