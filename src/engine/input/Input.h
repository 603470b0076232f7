// Input: the keyboard and gamepad state of this frame, their bindings into the control kit, and the kit.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "engine/WorldService.h"
#include "engine/input/ControlKit.h"
#include "engine/input/Gamepad.h"
#include "engine/input/HoldQueue.h"
#include "engine/input/Key.h"

namespace prowl {

class World;

/// Backends and scripts post key and pad events at any time; step 1 of the next frame
/// applies them (see HoldQueue), then feeds the bound kit buttons and axes, then the kit
/// applies its own queue. Keys read the same in every hook of a frame.
///
/// It starts with no bindings: the game's control layout (content/controls) sets them.
class Input : public WorldService {
public:
    ServiceRank Rank() const override { return ServiceRank::Input; }
    explicit Input(World& world);
    static Input& Current();
    void BeginFrame(World& world) override;

    // --- keyboard ---------------------------------------------------------------------------
    void PostKey(Key key, bool down);
    void PressKey(Key key) { PostKey(key, true); }
    void ReleaseKey(Key key) { PostKey(key, false); }
    bool KeyHeld(Key key) const;
    bool KeyPressed(Key key) const;    ///< went down in this frame
    bool KeyReleased(Key key) const;   ///< went up in this frame
    static bool GetKey(Key key) { return Current().KeyHeld(key); }
    static bool GetKeyDown(Key key) { return Current().KeyPressed(key); }
    static bool GetKeyUp(Key key) { return Current().KeyReleased(key); }

    // --- gamepad ----------------------------------------------------------------------------
    void PostPadButton(PadButton button, bool down);
    void PostPadAxis(PadAxis axis, float value);
    bool PadHeld(PadButton button) const;
    bool PadPressed(PadButton button) const;
    /// After the dead zone: sticks −1..1, triggers 0..1.
    float PadValue(PadAxis axis) const;
    /// Stick and trigger values below this read as 0; the rest is rescaled to reach 1.
    float padDeadZone = 0.2f;

    /// Every held key and pad button goes up, and the pad axes go to rest, next frame (the
    /// window lost focus, the pad was unplugged).
    void ReleaseAll();

    // --- bindings into the kit --------------------------------------------------------------
    /// The key holds that kit button (replacing the key's earlier binding).
    void BindKey(Key key, std::string button);
    void UnbindKey(Key key);
    void ClearKeyBindings();
    /// Adds a key pair driving an axis: -1 while `negative` is held, +1 while `positive` is,
    /// 0 for both or neither.
    void BindAxisKeys(std::string axis, Key negative, Key positive);
    /// The keys of `axis` ease it in: a key held from rest (or after the opposite one) moves
    /// the axis from 0 to full over `seconds` of real time, so a short tap nudges; letting go
    /// still returns it to 0 at once. 0 (the default) is full at once. Sticks are not eased.
    void SetAxisKeyRamp(std::string_view axis, float seconds);
    /// Unbinds every key pair and forgets the ramps.
    void ClearAxisKeys();
    /// An empty name unbinds.
    void BindPadButton(PadButton button, std::string kitButton);
    void ClearPadBindings();
    /// An empty name unbinds.
    void BindPadAxis(PadAxis axis, std::string kitAxis);

    ControlKit& Kit() { return kit_; }
    const ControlKit& Kit() const { return kit_; }

private:
    /// Held / pressed / released of N switches, fed through a HoldQueue.
    template <size_t N>
    struct Switches {
        std::array<bool, N> held{}, pressed{}, released{};
        HoldQueue<size_t> queue;
        void Apply();
        void ReleaseAll();
    };
    struct AxisKeys {
        std::string axis;
        Key negative, positive;
    };
    struct KeyRamp {
        std::string axis;
        float seconds;
        int direction = 0;   // −1, 0 or +1: what the keys held last frame
        float held = 0;      // real seconds that direction has been held
    };
    void FeedKit(float frameSeconds);
    /// The keys' reading of `axis` this frame (−1, 0 or +1), eased by its ramp if it has one.
    float KeyAxisValue(const std::string& axis, int direction, float frameSeconds);
    float DeadZoned(float v) const;

    Switches<KeyCount> keys_;
    Switches<PadButtonCount> pad_;
    std::array<float, PadAxisCount> padAxes_{};
    std::vector<std::pair<PadAxis, float>> padAxisFeed_;
    std::array<std::string, KeyCount> keyButtons_;
    std::vector<AxisKeys> axisKeys_;
    std::vector<KeyRamp> keyRamps_;
    std::array<std::string, PadButtonCount> padButtons_;
    std::array<std::string, PadAxisCount> padAxisNames_;
    ControlKit kit_;
};

}  // namespace prowl
