#include "rtl/Random.h"

#include <chrono>

namespace rtl {

namespace {
// A 64-bit linear congruential generator; its upper 32 bits are well mixed
// enough for dice, demand draws and exercise numbers.
std::uint64_t state = 0;

std::uint32_t Next()
{
    state = state * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<std::uint32_t>(state >> 32);
}
}  // namespace

void Randomize()
{
    auto now = std::chrono::system_clock::now().time_since_epoch();
    SetRandSeed(static_cast<std::uint64_t>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
}

void SetRandSeed(std::uint64_t seed)
{
    state = seed;
}

std::uint64_t RandSeed()
{
    return state;
}

int Random(int n)
{
    if (n <= 0)
        return 0;
    // Scaling instead of modulo keeps every value equally likely up to 2^-32.
    return static_cast<int>((static_cast<std::uint64_t>(Next()) * static_cast<std::uint64_t>(n)) >>
                            32);
}

double RandomReal()
{
    return Next() / 4294967296.0;
}

}  // namespace rtl
