// MeshCollider: the triangle list and its checks.
#include "engine/physics/MeshCollider.h"

#include <algorithm>
#include <string>

#include "engine/Log.h"

namespace prowl {

// Takes over a triangle list only if it is well formed, and otherwise leaves the mesh empty.
void MeshCollider::SetMesh(std::vector<Vec3> vertices, std::vector<uint32_t> indices) {
    // Raised before the checks, so a rejected list also changes Shape() and the old volume gets
    // rebuilt.
    ++revision_;
    bool inRange = std::all_of(indices.begin(), indices.end(), [&](uint32_t i) { return i < vertices.size(); });
    // 7 indices fail (7 % 3 is 1); an empty list passes without a warning.
    if (indices.size() % 3 != 0 || !inRange) {
        Debug::Warn("MeshCollider: " + std::to_string(indices.size()) +
                    " indices into " + std::to_string(vertices.size()) + " vertices do not make triangles; the mesh is empty");
        vertices_.clear();
        indices_.clear();
        return;
    }
    vertices_ = std::move(vertices);
    indices_ = std::move(indices);
}

void MeshCollider::Bind(Binder& b) {
    b.ReadOnly("triangleCount", &MeshCollider::TriangleCount);
}

}  // namespace prowl
