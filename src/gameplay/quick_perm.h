// The counting QuickPerm (a form of Heap's method): the order as it stands
// first, then each next order by one swap, every one of the n! orders once.
// The planners' ties go to the order this walk meets first.
#pragma once
#include <utility>

// Calls visit() on every order of items[0..n-1]; p holds n counters.
template <typename Items, typename Counters, typename Visit>
void quickPerm(Items& items, int n, Counters& p, Visit visit) {
    for (int i = 0; i < n; ++i) p[i] = 0;
    visit();
    for (;;) {
        int i = 1;
        while (i < n && p[i] >= i) p[i++] = 0;
        if (i >= n) return;
        int j = i % 2 == 1 ? p[i] : 0;
        std::swap(items[j], items[i]);
        visit();
        ++p[i];
    }
}
