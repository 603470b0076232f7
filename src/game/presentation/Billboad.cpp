// Billboad: the turn to the camera, the rise, and the removal 2 s after the first frame.
#include "game/presentation/Billboad.h"

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/render/Camera.h"

namespace prowl {

void Billboad::Update() {
    GameObject& self = Object();
    if (const Camera* camera = Camera::Main()) self.SetRotation(camera->Object().Rotation());
    const Vec3 here = self.Position();
    self.SetPosition(Lerp(here, here + Vec3::Up(), RiseRate * Time::DeltaTime()));
    if (!doomed_) {
        doomed_ = true;
        GetWorld().Destroy(self, Life);
    }
}

}  // namespace prowl
