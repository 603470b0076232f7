// Size-class pools: 16-byte classes up to 1 KiB, carved from 64 KiB chunks.
#include "engine/ComponentPool.h"

#include <memory>
#include <mutex>
#include <new>
#include <vector>

namespace prowl {
namespace {

constexpr std::size_t Granule = 16;
constexpr std::size_t LargestPooled = 1024;
constexpr std::size_t ChunkBytes = 64 * 1024;

struct FreeNode {
    FreeNode* next;
};

struct SizeClass {
    FreeNode* free = nullptr;
    std::vector<std::unique_ptr<std::byte[]>> chunks;
};

struct Pools {
    std::mutex lock;  // components are made on the main thread, but be safe
    SizeClass classes[LargestPooled / Granule + 1];
};

Pools& State() {
    static Pools* p = new Pools();  // never destroyed: components may outlive static teardown
    return *p;
}

std::size_t ClassOf(std::size_t size) { return (size + Granule - 1) / Granule; }

// Under AddressSanitizer every component is its own heap block, so a use after destruction
// is caught rather than landing in a recycled slot.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool Pooling = false;
#else
constexpr bool Pooling = true;
#endif

}  // namespace

void* ComponentPool::Allocate(std::size_t size) {
    if (!Pooling || size > LargestPooled) return ::operator new(size);
    Pools& p = State();
    std::lock_guard guard(p.lock);
    SizeClass& c = p.classes[ClassOf(size)];
    if (!c.free) {
        std::size_t slot = ClassOf(size) * Granule;
        auto chunk = std::make_unique<std::byte[]>(ChunkBytes);
        // Thread the new slots in address order, so consecutive allocations are adjacent.
        FreeNode* head = nullptr;
        for (std::size_t off = (ChunkBytes / slot) * slot; off >= slot; off -= slot) {
            auto* n = reinterpret_cast<FreeNode*>(chunk.get() + off - slot);
            n->next = head;
            head = n;
        }
        c.free = head;
        c.chunks.push_back(std::move(chunk));
    }
    FreeNode* n = c.free;
    c.free = n->next;
    return n;
}

void ComponentPool::Free(void* ptr, std::size_t size) noexcept {
    if (!ptr) return;
    if (!Pooling || size > LargestPooled) {
        ::operator delete(ptr);
        return;
    }
    Pools& p = State();
    std::lock_guard guard(p.lock);
    SizeClass& c = p.classes[ClassOf(size)];
    auto* n = static_cast<FreeNode*>(ptr);
    n->next = c.free;
    c.free = n;
}

}  // namespace prowl
