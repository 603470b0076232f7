// WorldService: a runtime service (physics, input, UI, animation, audio, rendering) that
// the frame loop calls at its fixed points.
#pragma once

#include <atomic>
#include <cstdint>

namespace prowl {

class World;

/// Where a service stands when several are called at the same point of the frame; the
/// order is fixed (Lifecycle.md lists it), whatever order the services were first used in.
enum class ServiceRank : uint8_t {
    Input,      ///< this frame's keys, pointers and kit buttons, before anyone reads them
    Audio,
    Physics,
    UI,
    Animation,  ///< poses first, so particles and cameras follow the posed parts
    Particles,
    Gameplay,   ///< services of the game's own (shared per-frame lookups)
    Platform,   ///< the platform's (retrying the saves a full disk refused)
    Render,     ///< last: draws what every other service left
};

/// A service is created on first use by World::Service<T>() and lives as long as its world.
/// Each hook is called once per frame at the point named, services in the order of their
/// rank; one created while the services are being called joins at the next point.
class WorldService {
public:
    virtual ~WorldService() = default;
    virtual ServiceRank Rank() const = 0;
    /// Step 1, before host calls are delivered: this frame's platform events.
    virtual void BeginFrame(World&) {}
    /// Step 3, once per physics step after FixedUpdate: simulate `step` seconds.
    virtual void PhysicsStep(World&, float step) { (void)step; }
    /// Step 3, after PhysicsStep: deliver trigger and collision reports.
    virtual void PhysicsReports(World&) {}
    /// Step 4: route pointer events to UI elements.
    virtual void RoutePointers(World&) {}
    /// Step 7, before LateUpdate: sample and blend animation.
    virtual void Animate(World&, float deltaTime) { (void)deltaTime; }
    /// Step 8.
    virtual void Render(World&) {}
    /// After step 9: the frame is over.
    virtual void EndFrame(World&) {}
};

/// A small dense id per service class, for O(1) lookup.
inline int NextServiceId() {
    static std::atomic<int> next{0};
    return next++;
}
template <typename T>
int ServiceId() {
    static const int id = NextServiceId();
    return id;
}

}  // namespace prowl
