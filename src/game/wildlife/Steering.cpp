// Steering: the fan of directions, the probes, the stall.
#include "game/wildlife/Steering.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/wildlife/Water.h"

namespace prowl {
namespace {

constexpr float FanStep = 30;   // degrees between two directions tried
constexpr float GoRoundTime = 2;

Vec3 Turned(Vec3 direction, float degrees) { return Quat::AngleAxis(degrees, Vec3::Up()) * direction; }

}  // namespace

Vec3 Steering::Toward(const GameObject& walker, const Body& body, Vec3 goal, double now) {
    Vec3 position = walker.Position();
    // The line to the goal, bent round any water that lies across it.
    Vec3 straight = Water::WayRound(position, goal, waterSide_);
    if (straight == Vec3{}) return {};
    if (Stalled(position, now)) {
        goRoundUntil_ = now + GoRoundTime;
        if (side_ == 0) side_ = 1;
        nextThink_ = now;
    }
    // A goal that has moved round by more than a little is thought about at once.
    if (now < nextThink_ && heading_ != Vec3{} && Dot(straight, thoughtFor_) > 0.94f) return heading_;
    nextThink_ = now + ThinkEvery;
    thoughtFor_ = straight;

    float depthHere = Water::DepthAt(position);
    bool goingRound = now < goRoundUntil_;
    if (!goingRound && Clear(walker, body, straight, depthHere, true)) {
        side_ = 0;
        return heading_ = straight;
    }
    // A detour under way goes on round its own side, however far, before it turns back the
    // other way; a fresh one tries both sides at each angle, the right first. Other animals
    // are stepped round only by small turns: one squeezed between them and water or rock
    // pushes past them rather than turning back.
    float start = goingRound ? 3 * FanStep : FanStep;
    auto tryTurn = [&](int side, float angle) {
        Vec3 direction = Turned(straight, side * angle);
        if (!Clear(walker, body, direction, depthHere, angle <= 2 * FanStep)) return false;
        side_ = side;
        heading_ = direction;
        return true;
    };
    if (side_ != 0) {
        for (int side : {side_, -side_})
            for (float angle = start; angle <= 180; angle += FanStep)
                if (tryTurn(side, angle)) return heading_;
    } else {
        for (float angle = start; angle <= 180; angle += FanStep)
            for (int side : {1, -1})
                if (tryTurn(side, angle)) return heading_;
    }
    return heading_ = {};
}

bool Steering::Clear(const GameObject& walker, const Body& body, Vec3 direction, float depthHere,
                     bool bodiesBlock) const {
    Vec3 position = walker.Position();
    Vec3 ahead = position + direction * (body.halfLength + 1.0f);
    // Half the legs' depth ahead keeps the walker's middle out of deeper water on its way
    // along a shore.
    float depth = Water::DepthAt(ahead);
    if (depth > body.wadeDepth * 0.5f && depth >= depthHere) return false;

    static const float minNormalY = std::cos(MaxSlope * Deg2Rad);
    Vec3 side = Cross(Vec3::Up(), direction) * (body.halfWidth * 0.9f);
    Vec3 middle = position + Vec3{0, body.height * 0.5f, 0};
    for (Vec3 origin : {middle + side, middle - side}) {
        RaycastHit hit;
        if (!Physics::Raycast(origin, direction, body.halfLength + LookAhead, &hit)) continue;
        if (hit.object == &walker || (hit.object && hit.object->CompareTag("Player"))) continue;
        if (!bodiesBlock && hit.rigidbody && !hit.rigidbody->isKinematic) continue;
        if (hit.normal.y >= minNormalY) continue;   // ground it can climb
        return false;
    }
    return true;
}

bool Steering::Stalled(Vec3 position, double now) {
    // Headway is only judged over calls that follow each other: standing still in between
    // (near the goal) is no stall.
    if (now - lastCall_ > 0.5 || Distance(position, stallFrom_) > StallDistance) {
        stallFrom_ = position;
        stallSince_ = now;
    }
    lastCall_ = now;
    if (now - stallSince_ < StallTime) return false;
    stallFrom_ = position;
    stallSince_ = now;
    return true;
}

}  // namespace prowl
