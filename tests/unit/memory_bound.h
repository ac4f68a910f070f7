// Runs a piece of work in a child process whose address space may grow by no
// more than a given number of bytes, for readers fed hostile counts and sizes.
// Under the address sanitizer, which reserves terabytes up front, no limit is
// set and only the work's ending is checked.
#pragma once
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VANTRO_TEST_UNDER_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define VANTRO_TEST_UNDER_ASAN 1
#endif

// The address space of this process now, in bytes.
inline rlim_t addressSpaceNow() {
    unsigned long pages = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%lu", &pages) != 1) pages = 0;
        std::fclose(f);
    }
    return rlim_t(pages) * rlim_t(sysconf(_SC_PAGESIZE));
}

// True when work ended normally in the child, within `bytes` more than this
// process holds now; an allocation beyond it fails there, never here.
inline bool endsWithin(rlim_t bytes, const std::function<void()>& work) {
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
#ifndef VANTRO_TEST_UNDER_ASAN
        const rlimit limit{addressSpaceNow() + bytes, addressSpaceNow() + bytes};
        setrlimit(RLIMIT_AS, &limit);
#endif
        work();
        std::fflush(nullptr);
        _exit(0);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}
