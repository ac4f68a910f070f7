// What a building remembers of its map id's numbers in a route cache.
#pragma once
#include <cstdint>

struct RouteNumbers {
    std::uint64_t cache = 0;  // the stamp of the cache that gave them; 0: none
    int start = -1, destination = -1;
};
