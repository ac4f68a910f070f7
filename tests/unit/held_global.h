// Holds one of the game's globals for as long as a test (or its fixture)
// lives, then puts back the value it found, also when an assertion ends the
// test early: no test leaves a global pointing into its own objects.
#pragma once
#include <type_traits>
#include <utility>

template <class T>
class HeldGlobal {
public:
    // Keeps the global's value; the test may change the global freely.
    explicit HeldGlobal(T& global) : global(global), kept(global) {}
    // Keeps the global's value and sets the test's in its place.
    HeldGlobal(T& global, std::type_identity_t<T> value) : global(global), kept(std::exchange(global, std::move(value))) {}
    ~HeldGlobal() { global = std::move(kept); }
    HeldGlobal(const HeldGlobal&) = delete;
    HeldGlobal& operator=(const HeldGlobal&) = delete;

private:
    T& global;
    T kept;
};
