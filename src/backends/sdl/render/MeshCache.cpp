// Mesh uploads and their vertex layout.
#include "backends/sdl/render/MeshCache.h"

#include <cstddef>

namespace prowl {
namespace {

// Uploads a mesh the first time it is asked for and returns the stored entry afterwards, keyed by
// address and by whether uvs are kept. An entry counts only while its weak pointer shares
// ownership with the mesh passed in, since an address may be reused. Get records the vertex layout
// in the vertex array, and BindInstances must then aim the matrix inputs before a draw.
bool SameOwner(const std::weak_ptr<const Mesh>& a, const std::shared_ptr<const Mesh>& b) {
    return !a.owner_before(b) && !b.owner_before(a);
}

}  // namespace

const GpuMesh* MeshCache::Get(const std::shared_ptr<const Mesh>& mesh, bool withUv) {
    if (!mesh || mesh->indices.empty() || mesh->vertices.empty()) return nullptr;
    auto it = entries_.find({mesh.get(), withUv});
    if (it != entries_.end() && SameOwner(it->second.source, mesh) && !it->second.source.expired()) return &it->second;

    PreparedMesh prepared = PrepareMesh(*mesh, withUv);
    GpuMesh g;
    g.source = mesh;
    g.indexCount = static_cast<GLsizei>(prepared.indices.size());
    g.vertexCount = static_cast<GLsizei>(prepared.vertices.size());
    g.bounds = BoundingSphere(mesh->ComputeBounds());
    g.chunks = std::move(prepared.chunks);
    g.vao = MakeVertexArray();
    g.vertices = MakeBuffer();
    g.indices = MakeBuffer();
    glBindVertexArray(g.vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, g.vertices.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(prepared.vertices.size() * sizeof(Vertex)),
                 prepared.vertices.data(), GL_STATIC_DRAW);
    // The element buffer binding is stored in the bound vertex array, so draws need no index
    // buffer bind of their own.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.indices.Id());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(prepared.indices.size() * sizeof(uint32_t)),
                 prepared.indices.data(), GL_STATIC_DRAW);
    auto attribute = [](GLuint location, GLint size, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, size, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
    };
    attribute(0, 3, offsetof(Vertex, position));
    attribute(1, 3, offsetof(Vertex, normal));
    attribute(2, 4, offsetof(Vertex, color));
    attribute(3, 2, offsetof(Vertex, uv));
    // A matrix input takes four locations, one per column. Only the divisor is set here; the
    // pointers wait for BindInstances.
    for (GLuint i = 0; i < 4; ++i) {
        glEnableVertexAttribArray(4 + i);
        glVertexAttribDivisor(4 + i, 1);
    }
    glBindVertexArray(0);
    ++uploads_;
    if (it != entries_.end()) {
        it->second = std::move(g);
        return &it->second;
    }
    // Map elements stay put when the table rehashes, so pointers returned earlier survive this
    // insertion.
    return &entries_.emplace(std::pair(mesh.get(), withUv), std::move(g)).first->second;
}

void MeshCache::BindInstances(const GpuMesh& mesh, GLuint buffer, size_t offset) {
    glBindVertexArray(mesh.vao.Id());
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // The pointer call captures the buffer bound above. An offset of 192, the fourth matrix, puts
    // the columns at 192, 208, 224 and 240.
    for (GLuint i = 0; i < 4; ++i)
        glVertexAttribPointer(4 + i, 4, GL_FLOAT, GL_FALSE, sizeof(float) * 16,
                              reinterpret_cast<const void*>(offset + sizeof(float) * 4 * i));
}

void MeshCache::Sweep() {
    std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace prowl
