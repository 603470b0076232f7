// InstanceBatcher: groups the placements of a frame's draws by mesh and material.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/Math.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace prowl {

/// One instanced draw: `count` placements of one mesh with one material, the placements
/// being Matrices()[first .. first + count).
struct Batch {
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    uint32_t first = 0;
    uint32_t count = 0;
};

/// Collects a pass's draws (mesh renderers and instanced props alike) and turns them into
/// as few batches as there are distinct mesh and material pairs. Materials are compared by
/// value. Batches come out sorted by mesh, then material, and each keeps its placements in
/// the order they were added. The pointers must stay valid until the batches are drawn.
class InstanceBatcher {
public:
    void Clear();
    void Add(const Mesh* mesh, const Material* material, const Mat4& placement);
    /// Groups what was added since Clear.
    void Build();

    std::span<const Batch> Batches() const { return batches_; }
    std::span<const Mat4> Matrices() const { return sorted_; }
    size_t InstanceCount() const { return sorted_.size(); }

private:
    struct Item {
        const Mesh* mesh;
        const Material* material;
        uint32_t index;
    };
    std::vector<Item> items_;
    std::vector<Mat4> placements_;
    std::vector<Mat4> sorted_;
    std::vector<Batch> batches_;
};

/// A strict order on materials, for sorting them.
bool MaterialLess(const Material& a, const Material& b);

}  // namespace prowl
