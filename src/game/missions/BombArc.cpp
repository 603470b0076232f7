// BombArc: the arc worked out once, followed every frame, and the blast at its end.
#include "game/missions/BombArc.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/World.h"
#include "game/missions/Bomb.h"

namespace prowl {

void BombArc::Start() {
    from_ = Object().Position();
    Vec3 to = from_;
    if (GameObject* aim = Find(target))
        to = aim->Position();
    else
        Debug::Warn("BombArc: no target named \"" + target + "\"; the bomb drops where it is");
    const float t = std::max(flightTime, 0.05f);
    flightTime = t;
    // p(t) = from + v t − ½ g t² ends on the target.
    velocity_ = (to - from_) / t + Vec3{0, 0.5f * gravity * t, 0};
}

void BombArc::Update() {
    if (landed_) return;
    flown_ = std::min(flown_ + Time::DeltaTime(), flightTime);
    Object().SetPosition(from_ + velocity_ * flown_ - Vec3{0, 0.5f * gravity * flown_ * flown_, 0});
    if (flown_ < flightTime) return;
    landed_ = true;
    if (Bomb* bomb = Object().Get<Bomb>()) bomb->startblast();
}

void BombArc::Bind(Binder& b) {
    b.Field("target", &BombArc::target);
    b.Field("flightTime", &BombArc::flightTime);
    b.ReadOnly("landed", &BombArc::Landed);
}

}  // namespace prowl
