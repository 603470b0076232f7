// Counts heap allocations of a benchmark program: include it in exactly one file of it.
#pragma once

#include <atomic>
#include <cstdlib>
#include <new>

// The counting operator new below pairs malloc with free on purpose.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

namespace prowl::bench {
inline std::atomic<long> allocations{0};
}  // namespace prowl::bench

void* operator new(std::size_t n) {
    prowl::bench::allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
