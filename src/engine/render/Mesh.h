// Triangle meshes with vertex colours, and a builder of flat-shaded low-poly primitives.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"

namespace prowl {

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Color color;
    Vec2 uv;
};

/// Axis-aligned box. A default one is empty (min above max) and grows by Encapsulate.
struct Bounds {
    Vec3 min{1e30f, 1e30f, 1e30f};
    Vec3 max{-1e30f, -1e30f, -1e30f};

    bool IsEmpty() const { return min.x > max.x || min.y > max.y || min.z > max.z; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return max - min; }
    void Encapsulate(Vec3 p);
    void Encapsulate(const Bounds& b);
};

/// Indexed triangles, counter-clockwise seen from outside (the side the normal points to).
/// MeshBuilder's primitives give every triangle its own three vertices, so each face
/// carries its own normal and colour; an appended mesh keeps its own vertex sharing.
struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;

    size_t TriangleCount() const { return indices.size() / 3; }
    /// Box around every vertex; empty for a mesh without vertices.
    Bounds ComputeBounds() const;
    /// Gives each triangle's vertices that triangle's face normal (after moving vertices).
    void RecalculateFlatNormals();
};

/// One cross-section of a loft: an ellipse with `sides` corners in the plane z = `z`.
struct LoftRing {
    float z = 0;
    Vec2 centre;                 ///< offset of the ring's middle in x and y
    Vec2 radius{1, 1};           ///< half-extent in x and y; zero for a pointed end
    Color color = Color::White();  ///< colour of the band that starts here and of a cap here
};

/// Appends flat-shaded, vertex-coloured primitives into one mesh. Each primitive is made
/// around its own origin and placed by `transform`; a mirroring transform keeps the
/// outward winding. Closed primitives (box, frustum, cylinder, cone, sphere, loft) are
/// watertight shells; a quad is one open face. Triangles of zero area are left out.
class MeshBuilder {
public:
    /// Box of `size` centred on the origin; uv 0..1 on each face.
    MeshBuilder& Box(Vec3 size, Color color, const Mat4& transform = {});
    /// Box tapered along y: x/z extents `bottom` at y = -height/2 and `top` at
    /// y = +height/2, the top face shifted by `topOffset` (x, z). A zero top extent
    /// is allowed (a pyramid or a wedge).
    MeshBuilder& Frustum(Vec2 bottom, Vec2 top, float height, Color color, const Mat4& transform = {},
                         Vec2 topOffset = {});
    /// Capped n-sided prism along y from -height/2 to +height/2; radii may differ and the
    /// top radius may be 0 (a cone). `sides` is clamped to at least 3.
    MeshBuilder& Cylinder(float bottomRadius, float topRadius, float height, int sides, Color color,
                          const Mat4& transform = {});
    MeshBuilder& Cone(float radius, float height, int sides, Color color, const Mat4& transform = {}) {
        return Cylinder(radius, 0, height, sides, color, transform);
    }
    /// Icosphere: 20 faces at subdivision 0, 80 at 1, 320 at 2 (clamped to 0..3).
    MeshBuilder& Sphere(float radius, int subdivisions, Color color, const Mat4& transform = {});
    /// Capped tube through the rings, which must have rising z; fewer than two rings add nothing.
    MeshBuilder& Loft(std::span<const LoftRing> rings, int sides, const Mat4& transform = {});
    /// Open square of `size` (x, z) in the y = 0 plane, facing +y.
    MeshBuilder& Quad(Vec2 size, Color color, const Mat4& transform = {});
    /// One face, counter-clockwise seen from the side it faces, in mesh space.
    MeshBuilder& Triangle(Vec3 a, Vec3 b, Vec3 c, Color color, Vec2 uvA = {}, Vec2 uvB = {}, Vec2 uvC = {});
    /// Another mesh, placed by `transform`; its normals turn with it, its colours stay.
    MeshBuilder& Append(const Mesh& mesh, const Mat4& transform = {});

    size_t TriangleCount() const { return mesh_.TriangleCount(); }
    const Mesh& Peek() const { return mesh_; }
    /// Hands the mesh over; the builder starts empty again.
    Mesh Build();

private:
    Mesh mesh_;
};

}  // namespace prowl
