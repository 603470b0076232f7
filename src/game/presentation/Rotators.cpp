// RotatorY and RotatorZ: turns about the object's own axes, scaled by the frame time.
#include "game/presentation/Rotators.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace prowl {

void RotatorY::Move() {
    GameObject& o = Object();
    o.SetRotation(o.Rotation() * Quat::AngleAxis(rotationVelocityY * Time::DeltaTime(), Vec3::Up()));
}

void RotatorY::Bind(Binder& b) {
    b.Field("rotationVelocityY", &RotatorY::rotationVelocityY);
    b.Operation("Move", &RotatorY::Move);
}

void RotatorZ::Move() {
    GameObject& o = Object();
    o.SetRotation(o.Rotation() * Quat::AngleAxis(rotationVelocityZ * Time::DeltaTime(), Vec3::Forward()));
}

void RotatorZ::Bind(Binder& b) {
    b.Field("rotationVelocityZ", &RotatorZ::rotationVelocityZ);
    b.Operation("Move", &RotatorZ::Move);
}

}  // namespace prowl
