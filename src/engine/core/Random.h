#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/core/Math.h"

namespace gf {

// A seeded generator that draws the same numbers on every platform.
class Random {
public:
    explicit Random(uint64_t seed = 0) { Seed(seed); }

    // The generator of the game's rules.
    static Random& Game();
    // Shuffles and identifiers, apart from the rules' sequence of draws.
    static Random& General();
    // Sparks, feathers and idle motion: nothing that it decides may change a result.
    static Random& Cosmetic();
    static void SeedAll(uint64_t seed);

    // Also forgets a script.
    void Seed(uint64_t seed);

    // From `min` up to, not including, `max`; `min` when they are equal. Reversed bounds count down from `min`.
    int Range(int min, int max);
    // Both ends included.
    float Range(float min, float max);
    Vec3 InsideUnitSphere();
    // An element of the list, or `T{}` from an empty one.
    template <class T>
    T Pick(const std::vector<T>& list) {
        return list.empty() ? T{} : list[Range(0, static_cast<int>(list.size()))];
    }

    // For tests: the next calls of Range answer these values as they stand. One outside its range throws.
    void Script(std::initializer_list<double> draws);
    size_t ScriptedDrawsLeft() const { return mScript.size(); }

private:
    uint64_t Next();
    double TakeScripted(double low, double high);

    uint64_t mState = 0;
    std::deque<double> mScript;
};

}  // namespace gf
