#pragma once

#include <cstdint>

namespace lottery {

// The set bits of a mask. std::popcount calls out to the runtime library on the baseline x86-64
// target, and the wheel searches and the ticket check count bits in their innermost loops.
constexpr int CountBits(std::uint64_t mask) {
    mask = mask - ((mask >> 1) & 0x5555555555555555u);
    mask = (mask & 0x3333333333333333u) + ((mask >> 2) & 0x3333333333333333u);
    mask = (mask + (mask >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
    return static_cast<int>((mask * 0x0101010101010101u) >> 56);
}

} // namespace lottery
