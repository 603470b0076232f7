// MeshPreparation: what an upload makes of a mesh: shared vertices merged, large meshes chunked.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "backends/sdl/render/Frustum.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// A spatial part of a large mesh: its triangles are indices [first, first + count).
struct MeshChunk {
    int32_t first = 0, count = 0;
    Sphere bounds;
};

struct PreparedMesh {
    std::vector<Vertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<MeshChunk> chunks;
};

/// Faces are lit flat from their own plane, so vertex normals are not kept (they read as
/// zero), nor uvs unless `keepUv`; vertices then equal in position and colour are merged
/// and shaded once: every corner where faces of one colour meet. A mesh of at least
/// `chunkTriangles` × 4 triangles (a terrain) is also sorted into a grid of square chunks
/// over x and z of about `chunkTriangles` each, which the renderer culls one by one;
/// smaller meshes get no chunks.
PreparedMesh PrepareMesh(const Mesh& mesh, bool keepUv, size_t chunkTriangles = 512);

}  // namespace prowl
