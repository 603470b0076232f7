// HoldQueue: down/up events queued between frames and applied at a frame's start, so that a
// press and release that arrive within one frame are still seen for a frame each.
#pragma once

#include <algorithm>
#include <vector>

namespace prowl {

template <typename Id>
class HoldQueue {
public:
    void Post(Id id, bool down) { pending_.push_back({std::move(id), down}); }
    bool Empty() const { return pending_.empty(); }
    void Clear() { pending_.clear(); }

    /// Applies the events queued so far, in order: `isDown(id)` reads the state and
    /// `set(id, down)` changes it. Each id changes at most once per call; an event that would
    /// undo a change made in this call waits for the next call, with every later event of
    /// that id, so a tap reads as held for one frame and released in the next.
    template <typename IsDown, typename Set>
    void Apply(IsDown&& isDown, Set&& set) {
        std::vector<Event> batch;
        batch.swap(pending_);
        std::vector<Id> changed, waiting;
        auto has = [](const std::vector<Id>& v, const Id& id) { return std::find(v.begin(), v.end(), id) != v.end(); };
        for (Event& e : batch) {
            if (has(waiting, e.id)) {
                pending_.push_back(std::move(e));
                continue;
            }
            if (isDown(e.id) == e.down) continue;
            if (has(changed, e.id)) {
                waiting.push_back(e.id);
                pending_.push_back(std::move(e));
                continue;
            }
            set(e.id, e.down);
            changed.push_back(e.id);
        }
    }

private:
    struct Event {
        Id id;
        bool down;
    };
    std::vector<Event> pending_;
};

}  // namespace prowl
