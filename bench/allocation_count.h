// Counts the program's heap allocations, for benchmarks that report how many a
// frame makes. It replaces the global new and delete, so a benchmark program
// includes it from its one source file.
#pragma once
#include <atomic>
#include <cstdlib>
#include <new>

inline std::atomic<long> allocations{0};

// GCC cannot see that the replaced new and delete below pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
