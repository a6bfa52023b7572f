#pragma once
// One program-wide pseudo-random sequence: tests seed it, games seed it
// from the clock. Not for anything that must be unpredictable.
#include <cstdint>

namespace rtl {

void Randomize();  // seed from the clock
void SetRandSeed(std::uint64_t seed);
std::uint64_t RandSeed();  // the current state, to repeat a run

// Whole number 0 .. n-1; 0 when n <= 0.
int Random(int n);
// Real in [0, 1).
double RandomReal();

}  // namespace rtl
