// Size-class pools for components, so components of one class lie together in memory and
// the per-frame hook passes walk them without scattering over the heap.
#pragma once

#include <cstddef>

namespace prowl {

class ComponentPool {
public:
    /// Memory for one component of `size` bytes; large sizes go to the global heap.
    static void* Allocate(std::size_t size);
    static void Free(void* p, std::size_t size) noexcept;
};

}  // namespace prowl
