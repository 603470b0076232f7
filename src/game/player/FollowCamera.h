// FollowCamera: the camera behind and above the player animal, and the screen area that orbits it.
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "engine/ui/PointerEvent.h"

namespace prowl {

class GameObject;

/// Follows `target` (the object tagged "Player" when empty) from `distance` metres behind
/// its heading turned by `yaw`, looking down by `pitch` at a point `lookHeight` above its
/// feet. The position eases toward that spot (`sharpness` per second, in real time, so the
/// view can be turned while paused) and never sinks below the ground plus `groundClearance`.
/// `returnDelay` seconds after the last drag the orbit swings back behind the animal, the
/// short way round, easing at `returnSharpness` per second; the tilt stays as dragged.
class FollowCamera : public Behaviour {
    PROWL_COMPONENT(FollowCamera, Behaviour)
public:
    Ref<GameObject> target;
    float distance = 6;
    float pitch = 18;         ///< degrees, downward
    float yaw = 0;            ///< degrees of orbit away from straight behind
    float lookHeight = 1;
    float sharpness = 6;
    float minPitch = 2;
    float maxPitch = 70;
    float degreesPerPixel = 0.3f;
    float groundClearance = 0.6f;
    float returnDelay = 1.5f;
    float returnSharpness = 2.5f;

    /// Turns the view by a pointer drag of `pixels` (x turns around, y tilts).
    void Orbit(Vec2 pixels);

    void Start() override;
    void LateUpdate() override;
    static void Bind(Binder& b);

private:
    GameObject* Target();
    void Place(GameObject& t, float blend);
    void SwingBack(float dt);

    double lastOrbit_ = -1e9;   // real time of the last drag
};

/// A screen-filling UI element under the controls: a drag on it is sent to the main camera as
/// the message "Orbit" with the drag in pixels ("dx dy"), which the follow camera and the
/// rampage mode's orbit camera both take.
class CameraDragArea : public Behaviour, public PointerDragHandler {
    PROWL_COMPONENT(CameraDragArea, Behaviour)
public:
    void OnDrag(const PointerEvent& e) override;
    static void Bind(Binder& b);
};

}  // namespace prowl
