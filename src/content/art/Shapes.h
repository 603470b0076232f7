// Small placement helpers shared by the model builders.
#pragma once

#include "engine/Math.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// Shortest rotation turning direction `from` onto direction `to`.
Quat FromToRotation(Vec3 from, Vec3 to);

/// Turns about the x, y and z axes, in degrees.
inline Quat RotX(float degrees) { return Quat::AngleAxis(degrees, Vec3::Right()); }
inline Quat RotY(float degrees) { return Quat::AngleAxis(degrees, Vec3::Up()); }
inline Quat RotZ(float degrees) { return Quat::AngleAxis(degrees, Vec3::Forward()); }

/// Placement from position, rotation and scale.
inline Mat4 Place(Vec3 position, Quat rotation = {}, Vec3 scale = Vec3::One()) {
    return Mat4::TRS(position, rotation, scale);
}

/// A capped n-sided rod from `from` to `to`, `radius` at its start and `endRadius` at its end.
void Stick(MeshBuilder& builder, Vec3 from, Vec3 to, float radius, float endRadius, Color color, int sides = 4);

/// Gives `to` the faces coloured `from` whose normal points down more than `threshold`
/// (normal.y below -threshold): the pale underside of fur.
void TintUnderside(Mesh& mesh, Color from, Color to, float threshold);

}  // namespace prowl
