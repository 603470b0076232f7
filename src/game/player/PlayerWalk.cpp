// PlayerWalk: joystick walking and turning, then the ground under the animal.
#include "game/player/PlayerWalk.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/input/ControlKit.h"
#include "game/player/Ground.h"
#include "game/wildlife/Water.h"

namespace prowl {

void PlayerWalk::Update() {
    const ControlKit& kit = ControlKit::Current();
    const float dt = Time::DeltaTime();
    const float vertical = kit.Axis("Vertical");
    Object().RotateYaw(kit.Axis("Horizontal") * turnSpeed * dt);
    if (kit.ButtonHeld("runButton") && vertical > 0) return;
    const float speed = kit.ButtonHeld("creepButton") ? creepSpeed : walkSpeed;
    Object().Translate({0, 0, vertical * speed * dt});
}

void PlayerWalk::LateUpdate() {
    Vec3 p = Ground::ClampToArea(Object().Position());
    if (auto height = Ground::HeightAt(p)) {
        p.y = *height + groundOffset;
        // Where the water is deeper than its legs it swims, held up at that depth.
        if (float surface = 0; Water::SurfaceAt(p, surface)) p.y = std::max(p.y, surface - wadeDepth);
    }
    if (!(p == Object().Position())) Object().SetPosition(p);
}

void PlayerWalk::Bind(Binder& b) {
    b.Field("walkSpeed", &PlayerWalk::walkSpeed);
    b.Field("creepSpeed", &PlayerWalk::creepSpeed);
    b.Field("turnSpeed", &PlayerWalk::turnSpeed);
    b.Field("groundOffset", &PlayerWalk::groundOffset);
    b.Field("wadeDepth", &PlayerWalk::wadeDepth);
}

}  // namespace prowl
