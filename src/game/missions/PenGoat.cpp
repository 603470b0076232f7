// PenGoat: the run along the route while "run" is up.
#include "game/missions/PenGoat.h"

#include <cmath>

#include "engine/Time.h"
#include "engine/World.h"
#include "engine/animation/Animator.h"

namespace prowl {

// The object moves through a list of points while a bool on its animator is set. The animator
// fetched at start is the switch: every frame reads the bool, and reaching the last point clears
// it. Without an animator nothing moves.
void PenGoat::Start() { animator_ = Object().Get<Animator>(); }

void PenGoat::Update() {
    Animator* anim = animator_.Get();
    if (!anim || !anim->GetBool("run") || next_ >= route.size()) return;
    GameObject& goat = Object();
    const Vec3 here = goat.Position(), to = route[next_];
    const Vec3 way{to.x - here.x, 0, to.z - here.z};
    const float left = way.Length(), step = speed * Time::DeltaTime();
    if (left > 0.01f) goat.SetRotation(Quat::AngleAxis(std::atan2(way.x, way.z) * Rad2Deg, Vec3::Up()));
    // Snapping to the point prevents overshoot, and it leaves the other branch with a distance
    // above zero to divide by.
    if (left <= step) {
        goat.SetPosition(to);
        if (++next_ == route.size()) anim->SetBool("run", false);
    } else {
        goat.SetPosition(here + way * (step / left));
    }
}

void PenGoat::Bind(Binder& b) {
    b.Field("speed", &PenGoat::speed);
    b.ReadOnly("nextPoint", &PenGoat::NextPoint);
}

}  // namespace prowl
