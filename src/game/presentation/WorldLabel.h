// WorldLabel: a screen text pinned over a point of the world (a floating damage or experience number).
#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace prowl {

class GameObject;
class Text;

/// On a UI element under a root canvas. After every frame it stands where the main camera
/// sees `anchor` (its canvas's own object when empty) and hides by scale while that point is
/// behind the camera or there is no camera. Its text fades out over the `fadeTime` seconds
/// after the first `holdTime`.
class WorldLabel : public Behaviour {
    PROWL_COMPONENT(WorldLabel, Behaviour)
public:
    Ref<GameObject> anchor;
    float holdTime = 1;  ///< seconds at full strength
    float fadeTime = 1;  ///< seconds of fading after that

    void Start() override;
    void LateUpdate() override;
    static void Bind(Binder& b);

private:
    Ref<Text> text_;
    float baseAlpha_ = 1;
    float age_ = 0;
};

}  // namespace prowl
