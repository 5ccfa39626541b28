/*
 * Draws from a 64-bit state that each generator advances on its own, so cosmetic draws leave the
 * game's sequence alone. Both Range overloads serve scripted values first, without touching the
 * state, and InsideUnitSphere draws through them.
 */
#include "engine/core/Random.h"

#include <fmt/core.h>

#include <stdexcept>

namespace gf {

Random& Random::Game() {
    static Random generator(1);
    return generator;
}

Random& Random::General() {
    static Random generator(2);
    return generator;
}

Random& Random::Cosmetic() {
    static Random generator(3);
    return generator;
}

void Random::SeedAll(uint64_t seed) {
    Random seeder(seed);
    // The order of this list decides which generator gets which seed, so changing it changes what
    // a given seed produces.
    for (Random* generator : {&Game(), &General(), &Cosmetic()}) generator->Seed(seeder.Next());
}

void Random::Seed(uint64_t seed) {
    mState = seed;
    mScript.clear();
}

int Random::Range(int min, int max) {
    if (!mScript.empty()) return static_cast<int>(TakeScripted(std::min(min, max), std::max(min, max - 1)));
    // Widened because the distance between two ints may not fit in an int. Equal bounds return
    // before Next, which avoids a remainder by zero and leaves the state as it was.
    const int64_t span = int64_t{max} - min;
    if (span == 0) return min;
    const auto offset = static_cast<int64_t>(Next() % static_cast<uint64_t>(std::abs(span)));
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float Random::Range(float min, float max) {
    if (!mScript.empty()) {
        // A scripted 0.1 is to pass for a bound of 0.1f.
        mScript.front() = static_cast<float>(mScript.front());
        return static_cast<float>(TakeScripted(std::min(min, max), std::max(min, max)));
    }
    constexpr uint64_t kSteps = (1 << 24) - 1;
    // A float holds 24-bit integers exactly, so the fraction can be exactly 0 and exactly 1.
    return min + (max - min) * (static_cast<float>(Next() & kSteps) / kSteps);
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        // Points of the cube outside the sphere are thrown away, so the number of draws varies,
        // three to a try. The braces fix their order as x, y, z.
        const Vec3 point{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

void Random::Script(std::initializer_list<double> draws) {
    mScript.insert(mScript.end(), draws);
}

// SplitMix64. The standard distributions differ between libraries, which would break replays by seed.
uint64_t Random::Next() {
    uint64_t mixed = mState += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ mixed >> 30) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ mixed >> 27) * 0x94d049bb133111eb;
    return mixed ^ mixed >> 31;
}

double Random::TakeScripted(double low, double high) {
    const double value = mScript.front();
    mScript.pop_front();
    if (value < low || value > high) {
        throw std::logic_error(fmt::format("scripted draw {} is outside {}..{}", value, low, high));
    }
    return value;
}

}  // namespace gf
