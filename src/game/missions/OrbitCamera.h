// OrbitCamera: the mission mode's third-person camera, turned by drags at its aiming speeds.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"

namespace prowl {

class GameObject;

/// Circles `target` (the active object tagged "Player" when empty or hidden) at `distance`
/// metres, looking at a point `lookHeight` above its feet from `yaw` (world degrees about
/// up) and `pitch` (degrees down). A drag turns the view (the message "Orbit" of the
/// screen's drag area): `horizontalAimingSpeed` and `verticalAimingSpeed` are tenths of a
/// degree per pixel. While the target moves and no
/// drag has come for a second, the view swings slowly behind it (`followRate` per second).
/// Walls between the target and the camera pull the camera in; it never sinks below the
/// ground. Runs in real time, so the view can be turned while the game stands still.
class OrbitCamera : public Behaviour {
    PROWL_COMPONENT(OrbitCamera, Behaviour)
public:
    Ref<GameObject> target;
    float distance = 7;
    float lookHeight = 1.4f;
    float yaw = 0;
    float pitch = 18;
    float minPitch = -10;
    float maxPitch = 70;
    float horizontalAimingSpeed = 2;
    float verticalAimingSpeed = 2;
    float followRate = 1.5f;
    float sharpness = 10;  ///< how fast the camera closes on its spot, per second

    /// Turns the view by a drag of `pixels` (x turns around, y tilts).
    void Orbit(Vec2 pixels);

    void Start() override;
    void LateUpdate() override;
    static void Bind(Binder& b);

private:
    GameObject* Target();
    void Place(GameObject& t, float blend);

    Vec3 lastTargetPosition_;
    float sinceDrag_ = 1e9f;
};

}  // namespace prowl
