// MeshCache: meshes uploaded to the GPU once, found again by the Mesh they came from.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "backends/sdl/render/Frustum.h"
#include "backends/sdl/render/GlObjects.h"
#include "backends/sdl/render/MeshPreparation.h"
#include "engine/render/Mesh.h"

namespace prowl {

struct GpuMesh {
    GlVertexArray vao;
    GlBuffer vertices, indices;
    GLsizei indexCount = 0;
    GLsizei vertexCount = 0;
    Sphere bounds;
    /// Large meshes (a terrain) come in chunks that are culled one by one; empty for the rest.
    std::vector<MeshChunk> chunks;
    std::weak_ptr<const Mesh> source;
};

/// Each vertex array reads the mesh's vertices at locations 0..3 and, with a divisor of one,
/// a placement matrix at 4..7 from whatever buffer BindInstances points it to. Meshes are
/// immutable, so an entry stays valid for as long as its Mesh lives; entries of meshes that
/// are gone are freed by Sweep (a new Mesh at a recycled address is uploaded afresh).
class MeshCache {
public:
    /// The uploaded mesh; null for a mesh without triangles. Textured draws need the uvs,
    /// which the others go without (see PrepareMesh): each kind is uploaded once.
    const GpuMesh* Get(const std::shared_ptr<const Mesh>& mesh, bool withUv = false);
    /// The entry of a mesh already fetched with Get this frame, or null.
    const GpuMesh* Find(const Mesh* mesh, bool withUv = false) const {
        auto it = entries_.find({mesh, withUv});
        return it == entries_.end() ? nullptr : &it->second;
    }
    /// Points the mesh's placement inputs at `buffer`, starting `offset` bytes in.
    static void BindInstances(const GpuMesh& mesh, GLuint buffer, size_t offset);
    /// Frees the entries whose meshes have been destroyed.
    void Sweep();
    size_t Size() const { return entries_.size(); }
    uint64_t Uploads() const { return uploads_; }

private:
    struct KeyHash {
        size_t operator()(const std::pair<const Mesh*, bool>& k) const {
            return std::hash<const Mesh*>()(k.first) ^ static_cast<size_t>(k.second);
        }
    };
    std::unordered_map<std::pair<const Mesh*, bool>, GpuMesh, KeyHash> entries_;
    uint64_t uploads_ = 0;
};

}  // namespace prowl
