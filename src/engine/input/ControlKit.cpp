// ControlKit: combining the feeds and reporting held / pressed / released.
#include "engine/input/ControlKit.h"

#include <algorithm>
#include <cmath>

#include "engine/Log.h"
#include "engine/World.h"
#include "engine/input/Input.h"

namespace prowl {

// Merges what many sources say about each named button and axis into one reading per frame. Posts
// from controls and scripts wait in queues, while Input writes holders and axis feeds directly;
// ApplyFrame then drains the queues and works out the values that the getters return until the
// next frame. Input's direct writes therefore have to come before ApplyFrame.
ControlKit& ControlKit::Current() { return World::Current().Service<Input>().Kit(); }

void ControlKit::PostButton(uint64_t source, std::string_view button, bool down) {
    holds_.Post({std::string(button), source}, down);
}

void ControlKit::PostAxis(uint64_t source, std::string_view axis, float value) {
    // std::clamp would let not-a-number through, so it is refused here and the source keeps its
    // earlier value.
    if (std::isnan(value)) {
        Debug::Warn("ControlKit: refused a value for " + std::string(axis) + " that is not a number");
        return;
    }
    axisFeed_.push_back({std::string(axis), source, std::clamp(value, -1.0f, 1.0f)});
}

float ControlKit::Axis(std::string_view axis) const {
    auto it = axes_.find(axis);
    return it == axes_.end() ? 0.0f : it->second.value;
}

bool ControlKit::ButtonHeld(std::string_view button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.held;
}

bool ControlKit::ButtonPressed(std::string_view button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.pressed;
}

bool ControlKit::ButtonReleased(std::string_view button) const {
    auto it = buttons_.find(button);
    return it != buttons_.end() && it->second.released;
}

bool ControlKit::IsHolder(const HoldId& id) const {
    auto it = buttons_.find(id.button);
    if (it == buttons_.end()) return false;
    auto& h = it->second.holders;
    return std::find(h.begin(), h.end(), id.source) != h.end();
}

void ControlKit::SetHolder(uint64_t source, std::string_view button, bool down) {
    auto it = buttons_.find(button);
    if (it == buttons_.end()) {
        if (!down) return;
        it = buttons_.emplace(std::string(button), ButtonState{}).first;
    }
    auto& h = it->second.holders;
    auto at = std::find(h.begin(), h.end(), source);
    if (down && at == h.end()) h.push_back(source);
    if (!down && at != h.end()) h.erase(at);
}

void ControlKit::SetAxisFeed(uint64_t source, std::string_view axis, float value) {
    auto it = axes_.find(axis);
    if (it == axes_.end()) {
        // A feed at rest is stored as no feed, so zero for an unknown axis creates nothing and
        // zero for a known one erases the source's entry below.
        if (value == 0) return;
        it = axes_.emplace(std::string(axis), AxisState{}).first;
    }
    auto& feeds = it->second.feeds;
    auto at = std::find_if(feeds.begin(), feeds.end(), [&](auto& f) { return f.first == source; });
    if (value == 0) {
        if (at != feeds.end()) feeds.erase(at);
    } else if (at != feeds.end()) {
        at->second = value;
    } else {
        feeds.emplace_back(source, value);
    }
}

void ControlKit::ApplyFrame() {
    holds_.Apply([&](const HoldId& id) { return IsHolder(id); },
                 [&](const HoldId& id, bool down) { SetHolder(id.source, id.button, down); });
    // Values go in posting order, so the last one per source and axis wins and earlier ones are
    // not seen for a frame, unlike button taps.
    for (auto& f : axisFeed_) SetAxisFeed(f.source, f.axis, f.value);
    axisFeed_.clear();
    for (auto& [name, b] : buttons_) {
        // Edges belong to the button, not to a source. If one source lets go in the same frame as
        // another takes hold, holders is not empty, held stays true and neither pressed nor
        // released is reported.
        bool now = !b.holders.empty();
        b.pressed = now && !b.held;
        b.released = !now && b.held;
        b.held = now;
    }
    for (auto& [name, a] : axes_) {
        a.value = 0;
        // The comparison is strict, so on equal deflection the earlier feed wins: feeds of 0.5 and
        // then -0.5 read as 0.5.
        for (auto& f : a.feeds)
            if (std::fabs(f.second) > std::fabs(a.value)) a.value = f.second;
    }
}

}  // namespace prowl
