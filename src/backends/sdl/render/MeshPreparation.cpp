// Vertex merging and spatial chunking of meshes before upload.
#include "backends/sdl/render/MeshPreparation.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace prowl {
namespace {

// Rewrites a mesh for upload: vertices are merged through a hash map by their float values, and
// indices are redirected to the merged ones. Large meshes then have their triangles regrouped by
// grid cell, so that each chunk is one contiguous index range with its own bounding sphere.
constexpr size_t VertexFloats = sizeof(Vertex) / sizeof(float);
static_assert(VertexFloats * sizeof(float) == sizeof(Vertex), "a vertex is plain floats");

std::array<float, VertexFloats> Floats(const Vertex& v) {
    std::array<float, VertexFloats> f;
    std::memcpy(f.data(), &v, sizeof(Vertex));
    return f;
}

/// Vertices are equal when their values are: -0 and 0 count as the same.
struct VertexHash {
    size_t operator()(const Vertex& v) const {
        size_t h = 1469598103934665603ull;
        for (float f : Floats(v)) {
            // Equality treats -0 and 0 as the same, so both must hash alike or equal vertices
            // would land in different buckets.
            float canonical = f == 0 ? 0.0f : f;
            uint32_t bits;
            std::memcpy(&bits, &canonical, sizeof bits);
            h = (h ^ bits) * 1099511628211ull;
        }
        return h;
    }
};
struct VertexEqual {
    bool operator()(const Vertex& a, const Vertex& b) const { return Floats(a) == Floats(b); }
};

}  // namespace

PreparedMesh PrepareMesh(const Mesh& mesh, bool keepUv, size_t chunkTriangles) {
    PreparedMesh out;
    std::unordered_map<Vertex, uint32_t, VertexHash, VertexEqual> seen;
    seen.reserve(mesh.vertices.size());
    std::vector<uint32_t> remap(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        Vertex v = mesh.vertices[i];
        // Cleared before the lookup, so corners that differ only in their normals merge.
        v.normal = {};
        if (!keepUv) v.uv = {};
        auto [it, added] = seen.try_emplace(v, static_cast<uint32_t>(out.vertices.size()));
        if (added) out.vertices.push_back(v);
        remap[i] = it->second;
    }
    // Indices left over after the last whole triangle are dropped.
    size_t triangles = mesh.indices.size() / 3;
    out.indices.reserve(triangles * 3);
    if (triangles < chunkTriangles * 4) {
        for (size_t i = 0; i < triangles * 3; ++i) out.indices.push_back(remap[mesh.indices[i]]);
        return out;
    }
    Bounds box = mesh.ComputeBounds();
    // With 512 per chunk, 5000 triangles give a ratio of about 9.8, a root of about 3.1 and so 4
    // cells a side, 16 in all.
    int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(triangles) / static_cast<double>(chunkTriangles))));
    Vec3 size = box.Size();
    auto cellOf = [&](float v, float lo, float extent) {
        // The clamp keeps a point on the far edge in the last cell; a flat extent would divide by
        // zero and uses cell 0.
        return extent > 0 ? std::clamp(static_cast<int>((v - lo) / extent * static_cast<float>(side)), 0, side - 1) : 0;
    };
    std::vector<std::vector<uint32_t>> cells(static_cast<size_t>(side * side));
    for (size_t t = 0; t < triangles; ++t) {
        // The centroid decides the cell, so a triangle spanning a border is still drawn by exactly
        // one chunk.
        Vec3 c = (mesh.vertices[mesh.indices[t * 3]].position + mesh.vertices[mesh.indices[t * 3 + 1]].position +
                  mesh.vertices[mesh.indices[t * 3 + 2]].position) / 3.0f;
        cells[static_cast<size_t>(cellOf(c.z, box.min.z, size.z) * side + cellOf(c.x, box.min.x, size.x))].push_back(
            static_cast<uint32_t>(t));
    }
    for (const std::vector<uint32_t>& cell : cells) {
        if (cell.empty()) continue;
        MeshChunk chunk;
        chunk.first = static_cast<int32_t>(out.indices.size());
        Bounds b;
        for (uint32_t t : cell)
            for (int k = 0; k < 3; ++k) {
                uint32_t index = mesh.indices[t * 3 + static_cast<uint32_t>(k)];
                out.indices.push_back(remap[index]);
                // Bounds grow from whole triangles, not from the cell, because corners can reach
                // into neighbouring cells.
                b.Encapsulate(mesh.vertices[index].position);
            }
        chunk.count = static_cast<int32_t>(out.indices.size()) - chunk.first;
        chunk.bounds = BoundingSphere(b);
        out.chunks.push_back(chunk);
    }
    return out;
}

}  // namespace prowl
