// Input: applying key and pad events at a frame's start and feeding the control kit from them.
#include "engine/input/Input.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"

namespace prowl {
namespace {

// Feed ids of the keyboard and the pad in the control kit.
constexpr uint64_t KeyAxisSource = 2;
// Each key, pad button and pad axis is a source of its own, base plus index, so key 3 feeds as
// 0x103. Two keys bound to one button thus hold it independently, and letting go of one leaves the
// other's hold.
constexpr uint64_t KeySourceBase = 0x100;
constexpr uint64_t PadButtonSourceBase = 0x200;
constexpr uint64_t PadAxisSourceBase = 0x300;

size_t IndexOf(Key k) { return static_cast<size_t>(k); }
size_t IndexOf(PadButton b) { return static_cast<size_t>(b); }
size_t IndexOf(PadAxis a) { return static_cast<size_t>(a); }

}  // namespace

template <size_t N>
void Input::Switches<N>::Apply() {
    // The edges come from comparing with this copy. That misses nothing because the queue changes
    // each switch at most once per call.
    std::array<bool, N> before = held;
    queue.Apply([&](size_t i) { return held[i]; }, [&](size_t i, bool down) { held[i] = down; });
    for (size_t i = 0; i < N; ++i) {
        pressed[i] = held[i] && !before[i];
        released[i] = !held[i] && before[i];
    }
}

template <size_t N>
void Input::Switches<N>::ReleaseAll() {
    // Posting the release instead of clearing held lets a later Apply report the switch as
    // released.
    for (size_t i = 0; i < N; ++i)
        if (held[i]) queue.Post(i, false);
}

Input::Input(World&) {}

Input& Input::Current() { return World::Current().Service<Input>(); }

// The order matters: switches and pad axes settle first, FeedKit copies them into the kit, and
// ApplyFrame then works out the edges. Feeding after ApplyFrame would show bound buttons a frame
// late.
void Input::BeginFrame(World& world) {
    keys_.Apply();
    pad_.Apply();
    for (auto& [axis, value] : padAxisFeed_) padAxes_[IndexOf(axis)] = value;
    padAxisFeed_.clear();
    // The cap keeps one long frame from adding more than MaximumDeltaTime to a key ramp.
    FeedKit(std::min(world.Time().unscaledDeltaTime, TimeState::MaximumDeltaTime));
    kit_.ApplyFrame();
}

// Rewrites every bound source each frame, which is harmless because setting an unchanged holder or
// feed alters nothing. It bypasses the kit's queue since the switches have already spread taps
// over frames.
void Input::FeedKit(float frameSeconds) {
    for (size_t k = 0; k < KeyCount; ++k)
        if (!keyButtons_[k].empty()) kit_.SetHolder(KeySourceBase + k, keyButtons_[k], keys_.held[k]);
    for (size_t b = 0; b < PadButtonCount; ++b)
        if (!padButtons_[b].empty()) kit_.SetHolder(PadButtonSourceBase + b, padButtons_[b], pad_.held[b]);
    for (size_t a = 0; a < PadAxisCount; ++a)
        if (!padAxisNames_[a].empty()) kit_.SetAxisFeed(PadAxisSourceBase + a, padAxisNames_[a], PadValue(PadAxis(a)));
    // One keyboard feed per axis name, however many key pairs drive it.
    for (size_t i = 0; i < axisKeys_.size(); ++i) {
        const std::string& axis = axisKeys_[i].axis;
        // Only the first pair naming an axis goes on, and it gathers the keys of all pairs with
        // that name. Handling a later pair too would advance the axis's ramp twice in one frame.
        // Left held in one pair and right in another cancel to 0.
        bool seen = std::any_of(axisKeys_.begin(), axisKeys_.begin() + static_cast<std::ptrdiff_t>(i),
                                [&](auto& p) { return p.axis == axis; });
        if (seen) continue;
        bool negative = false, positive = false;
        for (auto& p : axisKeys_) {
            if (p.axis != axis) continue;
            negative = negative || keys_.held[IndexOf(p.negative)];
            positive = positive || keys_.held[IndexOf(p.positive)];
        }
        kit_.SetAxisFeed(KeyAxisSource, axis, KeyAxisValue(axis, int{positive} - int{negative}, frameSeconds));
    }
}

// Without a ramp the direction is returned as it is. With a ramp of 0.2 seconds and frames of
// 0.05, a held key reads 0.25, 0.5, 0.75 and then 1; switching to the opposite key restarts at
// -0.25.
float Input::KeyAxisValue(const std::string& axis, int direction, float frameSeconds) {
    auto ramp = std::find_if(keyRamps_.begin(), keyRamps_.end(), [&](const KeyRamp& r) { return r.axis == axis; });
    if (ramp == keyRamps_.end() || direction == 0) {
        // Forgetting the direction makes the next press start from rest, even when it is the same
        // key.
        if (ramp != keyRamps_.end()) ramp->direction = 0;
        return static_cast<float>(direction);
    }
    // The frame a key goes down already counts, so even a one-frame tap moves the axis.
    ramp->held = direction == ramp->direction ? ramp->held + frameSeconds : frameSeconds;
    ramp->direction = direction;
    return static_cast<float>(direction) * std::min(1.0f, ramp->held / ramp->seconds);
}

// --- keyboard ---------------------------------------------------------------------------------

void Input::PostKey(Key key, bool down) {
    if (IndexOf(key) >= KeyCount) {
        Debug::Warn("Input: ignored an unknown key code " + std::to_string(static_cast<int>(key)));
        return;
    }
    keys_.queue.Post(IndexOf(key), down);
}

bool Input::KeyHeld(Key key) const { return IndexOf(key) < KeyCount && keys_.held[IndexOf(key)]; }
bool Input::KeyPressed(Key key) const { return IndexOf(key) < KeyCount && keys_.pressed[IndexOf(key)]; }
bool Input::KeyReleased(Key key) const { return IndexOf(key) < KeyCount && keys_.released[IndexOf(key)]; }

// --- gamepad ------------------------------------------------------------------------------------

void Input::PostPadButton(PadButton button, bool down) {
    // A negative code becomes a huge size_t, so this one comparison rejects codes on both sides of
    // the range.
    if (IndexOf(button) >= PadButtonCount) return;
    pad_.queue.Post(IndexOf(button), down);
}

void Input::PostPadAxis(PadAxis axis, float value) {
    if (IndexOf(axis) >= PadAxisCount || std::isnan(value)) return;
    padAxisFeed_.emplace_back(axis, std::clamp(value, -1.0f, 1.0f));
}

bool Input::PadHeld(PadButton button) const { return IndexOf(button) < PadButtonCount && pad_.held[IndexOf(button)]; }
bool Input::PadPressed(PadButton button) const {
    return IndexOf(button) < PadButtonCount && pad_.pressed[IndexOf(button)];
}

float Input::PadValue(PadAxis axis) const {
    return IndexOf(axis) < PadAxisCount ? DeadZoned(padAxes_[IndexOf(axis)]) : 0.0f;
}

float Input::DeadZoned(float v) const {
    // The upper limit of 0.99 keeps the divisor below from reaching zero. With a zone of 0.2, an
    // input of -0.6 gives 0.4 / 0.8 and reads -0.5, while 0.2 itself gives 0, so there is no jump
    // at the edge.
    float zone = std::clamp(padDeadZone, 0.0f, 0.99f);
    float m = std::fabs(v);
    if (m < zone) return 0;
    return std::copysign((m - zone) / (1 - zone), v);
}

void Input::ReleaseAll() {
    keys_.ReleaseAll();
    pad_.ReleaseAll();
    // The zeros are queued behind readings already posted, so they win when BeginFrame applies the
    // feed in order.
    for (size_t a = 0; a < PadAxisCount; ++a) padAxisFeed_.emplace_back(PadAxis(a), 0.0f);
}

// --- bindings -------------------------------------------------------------------------------------

void Input::BindKey(Key key, std::string button) {
    if (IndexOf(key) >= KeyCount) return;
    // The old binding has to let go first: FeedKit writes only the current name, so a key held
    // during the change would remain a holder of the old button. Rebinding to the same name causes
    // no edge, because FeedKit restores the hold before ApplyFrame looks.
    UnbindKey(key);
    keyButtons_[IndexOf(key)] = std::move(button);
}

void Input::UnbindKey(Key key) {
    if (IndexOf(key) >= KeyCount) return;
    std::string& old = keyButtons_[IndexOf(key)];
    if (!old.empty()) kit_.SetHolder(KeySourceBase + IndexOf(key), old, false);
    old.clear();
}

void Input::ClearKeyBindings() {
    for (size_t k = 0; k < KeyCount; ++k) UnbindKey(Key(k));
}

void Input::ClearPadBindings() {
    // Empty names go through the same path as a rebind, which also withdraws the holds and axis
    // feeds from the kit.
    for (size_t b = 0; b < PadButtonCount; ++b) BindPadButton(static_cast<PadButton>(b), {});
    for (size_t a = 0; a < PadAxisCount; ++a) BindPadAxis(static_cast<PadAxis>(a), {});
}

void Input::BindAxisKeys(std::string axis, Key negative, Key positive) {
    if (IndexOf(negative) >= KeyCount || IndexOf(positive) >= KeyCount) return;
    axisKeys_.push_back({std::move(axis), negative, positive});
}

void Input::SetAxisKeyRamp(std::string_view axis, float seconds) {
    // Replacing a ramp discards its progress. Only positive durations are stored, which
    // KeyAxisValue relies on when it divides by seconds.
    std::erase_if(keyRamps_, [&](const KeyRamp& r) { return r.axis == axis; });
    if (seconds > 0) keyRamps_.push_back({std::string(axis), seconds});
}

void Input::ClearAxisKeys() {
    // The keyboard's feed must be withdrawn while the names are still known. Several pairs on one
    // axis just repeat a removal that then finds nothing.
    for (auto& p : axisKeys_) kit_.SetAxisFeed(KeyAxisSource, p.axis, 0);
    axisKeys_.clear();
    keyRamps_.clear();
}

void Input::BindPadButton(PadButton button, std::string kitButton) {
    if (IndexOf(button) >= PadButtonCount) return;
    std::string& old = padButtons_[IndexOf(button)];
    if (!old.empty()) kit_.SetHolder(PadButtonSourceBase + IndexOf(button), old, false);
    old = std::move(kitButton);
}

void Input::BindPadAxis(PadAxis axis, std::string kitAxis) {
    if (IndexOf(axis) >= PadAxisCount) return;
    std::string& old = padAxisNames_[IndexOf(axis)];
    // Without this the last stick value would stay in the kit under the old name, as FeedKit no
    // longer updates it.
    if (!old.empty()) kit_.SetAxisFeed(PadAxisSourceBase + IndexOf(axis), old, 0);
    old = std::move(kitAxis);
}

}  // namespace prowl
