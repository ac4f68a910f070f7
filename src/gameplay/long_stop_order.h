// Ordering a queue too long to try every order of: from a few starting
// orders (each stop where it lengthens the drive least, that order driven
// backwards, the queue as it stands) each is improved by small changes (a
// run of up to three stops moved elsewhere, a run driven the other way
// round) for as long as one of them makes it better.
#pragma once
#include <algorithm>
#include <numeric>
#include <vector>

namespace long_stop_order {

// Stops 0..n-1 in the order they were inserted; leg(from, to) is the drive
// between two stops, from -1 meaning the vehicle's own position.
template <class Leg>
std::vector<int> cheapestInsertion(int n, Leg leg) {
    std::vector<int> order;
    for (int s = 0; s < n; ++s) {
        size_t best = 0;
        float least = 0;
        for (size_t i = 0; i <= order.size(); ++i) {
            int before = i ? order[i - 1] : -1;
            float added = leg(before, s);
            if (i < order.size()) added += leg(s, order[i]) - leg(before, order[i]);
            if (i == 0 || added < least) best = i, least = added;
        }
        order.insert(order.begin() + long(best), s);
    }
    return order;
}

// The run order[from, from + length) put back in so that it starts at
// place `to` of what is left.
inline std::vector<int> moved(const std::vector<int>& order, size_t from, size_t length, size_t to) {
    std::vector<int> rest(order);
    std::vector<int> run(rest.begin() + long(from), rest.begin() + long(from + length));
    rest.erase(rest.begin() + long(from), rest.begin() + long(from + length));
    rest.insert(rest.begin() + long(to), run.begin(), run.end());
    return rest;
}

inline std::vector<int> reversed(const std::vector<int>& order, size_t from, size_t to) {
    std::vector<int> turned(order);
    std::reverse(turned.begin() + long(from), turned.begin() + long(to) + 1);
    return turned;
}

// The orders the small changes start from.
template <class Leg>
std::vector<std::vector<int>> startingOrders(int n, Leg leg) {
    std::vector<int> inserted = cheapestInsertion(n, leg), queued(static_cast<size_t>(n));
    std::iota(queued.begin(), queued.end(), 0);
    return {inserted, {inserted.rbegin(), inserted.rend()}, queued};
}

// Tries every small change of `order` once; kept(candidate) scores it and
// says whether it is better than `order` (and then takes its score as the
// one to beat). Returns whether some change was kept, leaving `order` the
// kept one.
template <class Kept>
bool improveOnce(std::vector<int>& order, Kept& kept) {
    size_t n = order.size();
    bool improved = false;
    for (size_t length = 1; length <= 3 && length < n; ++length)
        for (size_t from = 0; from + length <= n; ++from)
            for (size_t to = 0; to + length <= n; ++to) {
                if (to == from) continue;
                std::vector<int> candidate = moved(order, from, length, to);
                if (kept(candidate)) order = std::move(candidate), improved = true;
            }
    for (size_t from = 0; from + 1 < n; ++from)
        for (size_t to = from + 1; to < n; ++to) {
            std::vector<int> candidate = reversed(order, from, to);
            if (kept(candidate)) order = std::move(candidate), improved = true;
        }
    return improved;
}

// Every kept change is strictly better, so this ends; the rounds are
// bounded all the same, so one planning never stalls a frame.
template <class Kept>
void improve(std::vector<int>& order, Kept kept) {
    for (int round = 0; round < 32; ++round)
        if (!improveOnce(order, kept)) return;
}

// The whole rule: each starting order improved for as long as rank(order)
// (any value compared with >, higher better) rates a change higher. Answers
// the highest rank reached.
template <class Leg, class RankOf>
auto search(int n, Leg leg, RankOf rank) {
    decltype(rank(std::vector<int>{})) best{};
    bool first = true;
    for (std::vector<int>& order : startingOrders(n, leg)) {
        auto current = rank(order);
        improve(order, [&](const std::vector<int>& candidate) {
            auto tried = rank(candidate);
            return tried > current ? (current = tried, true) : false;
        });
        if (first || current > best) best = current, first = false;
    }
    return best;
}

}  // namespace long_stop_order
