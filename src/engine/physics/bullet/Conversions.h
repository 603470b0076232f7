// Conversions between the engine's vectors, rotations and placements and Bullet's.
#pragma once

#include <LinearMath/btTransform.h>

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace prowl::bullet {

inline btVector3 Bt(Vec3 v) { return {v.x, v.y, v.z}; }
inline btQuaternion Bt(Quat q) { return {q.x, q.y, q.z, q.w}; }
inline Vec3 ToVec(const btVector3& v) {
    return {static_cast<float>(v.x()), static_cast<float>(v.y()), static_cast<float>(v.z())};
}
inline Quat ToQuat(const btQuaternion& q) {
    return Quat{static_cast<float>(q.x()), static_cast<float>(q.y()), static_cast<float>(q.z()),
                static_cast<float>(q.w())}.Normalized();
}
inline Vec3 Abs(Vec3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

/// A rigid placement (position and rotation).
struct Pose {
    Vec3 position;
    Quat rotation;
};
inline Pose Compose(const Pose& a, const Pose& b) {
    return {a.position + a.rotation * b.position, (a.rotation * b.rotation).Normalized()};
}
inline Pose Inverse(const Pose& a) {
    Quat inv = a.rotation.Inverse();
    return {inv * -a.position, inv};
}
inline btTransform ToBt(const Pose& p) { return btTransform(Bt(p.rotation), Bt(p.position)); }
inline Pose ToPose(const btTransform& t) { return {ToVec(t.getOrigin()), ToQuat(t.getRotation())}; }
inline Pose WorldPose(const GameObject& o) { return {o.Position(), o.Rotation()}; }

// Bullet must never see a non-finite number: an infinite or NaN bound takes a volume out
// of its simulation for good.
inline bool Finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline bool Finite(Quat q) { return std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w); }
inline bool Finite(const Pose& p) { return Finite(p.position) && Finite(p.rotation); }
inline bool Finite(const btTransform& t) {
    const btMatrix3x3& b = t.getBasis();
    return Finite(ToVec(t.getOrigin())) && Finite(ToVec(b[0])) && Finite(ToVec(b[1])) && Finite(ToVec(b[2]));
}

}  // namespace prowl::bullet
