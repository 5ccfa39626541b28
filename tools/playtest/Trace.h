#pragma once

#include <bit>
#include <cstdint>

namespace gf {

// A fingerprint of a run: 64-bit FNV-1a over the exact bits of what it saw, word by word in order. Floats go in as
// their bit patterns, so that a change in the last place of any of them changes the whole.
class Trace {
public:
    void Add(uint32_t word) {
        constexpr uint64_t kPrime = 1099511628211u;
        mHash = (mHash ^ word) * kPrime;
    }
    void Add(int value) { Add(static_cast<uint32_t>(value)); }
    void Add(float value) { Add(std::bit_cast<uint32_t>(value)); }

    uint64_t Value() const { return mHash; }

private:
    uint64_t mHash = 14695981039346656037u;
};

}  // namespace gf
