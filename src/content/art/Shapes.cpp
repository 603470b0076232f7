// Rods between points, rotations between directions, and underside tinting.
#include "content/art/Shapes.h"

namespace prowl {

// Turns directions into rotations, and uses them to lay rods between two points and recolour faces
// that look down. Stick relies on FromToRotation to swing an upright cylinder onto its line.
Quat FromToRotation(Vec3 from, Vec3 to) {
    Vec3 a = from.Normalized(), b = to.Normalized();
    float d = Dot(a, b);
    if (d > 0.99999f) return {};
    if (d < -0.99999f) {
        // Opposite directions: half a turn about any axis across them.
        Vec3 axis = Cross(a, Vec3::Right());
        if (axis.LengthSquared() < 1e-6f) axis = Cross(a, Vec3::Up());
        return Quat::AngleAxis(180, axis);
    }
    Vec3 c = Cross(a, b);
    // The cross product with 1 + d is the wanted quaternion before scaling: x onto y gives (0, 0,
    // 1, 1), a quarter turn about z. Opposite directions would give all zeros, hence the branch
    // above.
    return Quat{c.x, c.y, c.z, 1 + d}.Normalized();
}

void Stick(MeshBuilder& builder, Vec3 from, Vec3 to, float radius, float endRadius, Color color, int sides) {
    Vec3 d = to - from;
    float length = d.Length();
    if (length <= 0) return;
    builder.Cylinder(radius, endRadius, length, sides, color, Place((from + to) * 0.5f, FromToRotation(Vec3::Up(), d)));
}

void TintUnderside(Mesh& mesh, Color from, Color to, float threshold) {
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        Vertex& a = mesh.vertices[mesh.indices[i]];
        if (!(a.color == from) || a.normal.y >= -threshold) continue;
        for (size_t k = 0; k < 3; ++k) mesh.vertices[mesh.indices[i + k]].color = to;
    }
}

}  // namespace prowl
