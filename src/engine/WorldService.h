// WorldService: a runtime service (physics, input, UI, animation, audio, rendering) that
// the frame loop calls at its fixed points.
#pragma once

#include <atomic>
#include <cstdint>

namespace prowl {

class SceneAssets;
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
    /// Engine and platform services name their rank; others stand with the game's.
    virtual ServiceRank Rank() const { return ServiceRank::Gameplay; }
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
    /// Step 9, each frame from the one in which an asynchronous load's preparation is done
    /// until this returns true: take in a share of the new scene's assets (a renderer
    /// uploads meshes and pictures) while the loading screen still shows. The switch waits
    /// for every service to be done.
    virtual bool Preload(World&, const SceneAssets&) { return true; }
    /// Step 9, right after a scene switch has built the new scene, before its first frame.
    virtual void SceneBuilt(World&) {}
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
