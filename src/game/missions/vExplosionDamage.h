// vExplosionDamage: a blast's push on the bodies around it, once, on its first frame.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Math.h"

namespace prowl {

/// On a blast effect, so each detonation pushes once. First frame: ExplosionDamage(its own
/// position, 10).
class vExplosionDamage : public Behaviour {
    PROWL_COMPONENT(vExplosionDamage, Behaviour)
public:
    static constexpr float Radius = 10;
    static constexpr float Force = 100;          ///< newtons, over one physics step
    static constexpr float ForceRadius = 10;
    static constexpr float UpwardsModifier = 20;

    void Start() override;
    /// Every collider overlapping the sphere of `radius` around `center` whose own object
    /// carries a rigid body gets an explosion force of 100 at `center` (radius 10, upward
    /// modifier 20). A body with several colliders in the sphere is pushed once per collider.
    void ExplosionDamage(Vec3 center, float radius);
};

}  // namespace prowl
