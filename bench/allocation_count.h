// Counts the program's heap allocations, for benchmarks that report how many a
// frame makes: every malloc, calloc and realloc of the process, and so every
// operator new, with those SDL makes inside its own code, or inside the X
// libraries it presents through, counted apart. It replaces those functions,
// so a benchmark program includes it from its one source file.
#pragma once
#include <link.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <new>

inline std::atomic<long> allocations{0};
inline std::atomic<long> sdlAllocations{0};

namespace allocation_count {
// The executable code of SDL's library and of the X libraries it shows a
// window's surface through, found once.
struct Code {
    uintptr_t low = 0, high = 0;
};
inline Code libraries[8];
inline int libraryCount = 0;
inline bool looked = false;

inline bool countedAsSdl(const char* name) {
    for (const char* library : {"libSDL2-", "libX11.", "libxcb.", "libxcb-shm.", "libXext."})
        if (std::strstr(name, library)) return true;
    return false;
}

inline void findLibraries() {
    looked = true;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            if (!info->dlpi_name || !countedAsSdl(info->dlpi_name)) return 0;
            for (int i = 0; i < info->dlpi_phnum && libraryCount < 8; ++i) {
                const ElfW(Phdr)& p = info->dlpi_phdr[i];
                if (p.p_type != PT_LOAD || !(p.p_flags & PF_X)) continue;
                uintptr_t low = info->dlpi_addr + p.p_vaddr;
                libraries[libraryCount++] = Code{low, low + p.p_memsz};
            }
            return 0;
        },
        nullptr);
}

inline void count(void* caller) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!looked) findLibraries();
    auto at = reinterpret_cast<uintptr_t>(caller);
    for (int i = 0; i < libraryCount; ++i)
        if (at >= libraries[i].low && at < libraries[i].high) {
            sdlAllocations.fetch_add(1, std::memory_order_relaxed);
            return;
        }
}
}  // namespace allocation_count

extern "C" {
void* __libc_malloc(std::size_t n);
void* __libc_calloc(std::size_t n, std::size_t size);
void* __libc_realloc(void* p, std::size_t n);

void* malloc(std::size_t n) {
    allocation_count::count(__builtin_return_address(0));
    return __libc_malloc(n);
}
void* calloc(std::size_t n, std::size_t size) {
    allocation_count::count(__builtin_return_address(0));
    return __libc_calloc(n, size);
}
void* realloc(void* p, std::size_t n) {
    allocation_count::count(__builtin_return_address(0));
    return __libc_realloc(p, n);
}
}

// GCC cannot see that the replaced new and delete below pair malloc with free.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t n) {
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
