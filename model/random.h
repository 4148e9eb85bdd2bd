// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one random generator, seeded once at start-up.
#pragma once

#include <array>
#include <cstdint>

namespace diagora {

namespace detail {

// xoshiro128++ (Blackman and Vigna): 128 bits of state, period 2^128 - 1, and
// output that passes the usual statistical batteries.  A 6 x 6 square takes some
// 238,000 attempts, each about one draw, so the draw must cost a handful of
// instructions; a Mersenne Twister costs three to four times as much here.
class Xoshiro128pp {
public:
    using result_type = std::uint32_t;

    void seed(std::uint32_t value) {
        // SplitMix32-style expansion: any seed, 0 included, gives a non-zero state.
        for (auto& word : s_) {
            value += 0x9E3779B9u;
            std::uint32_t z = value;
            z = (z ^ (z >> 16)) * 0x85EBCA6Bu;
            z = (z ^ (z >> 13)) * 0xC2B2AE35u;
            word = z ^ (z >> 16);
        }
    }

    std::uint32_t operator()() {
        const std::uint32_t result = Rotl(s_[0] + s_[3], 7) + s_[0];
        const std::uint32_t t = s_[1] << 9;
        s_[2] ^= s_[0];
        s_[3] ^= s_[1];
        s_[1] ^= s_[2];
        s_[0] ^= s_[3];
        s_[2] ^= t;
        s_[3] = Rotl(s_[3], 11);
        return result;
    }

private:
    static std::uint32_t Rotl(std::uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
    std::array<std::uint32_t, 4> s_{0x9E3779B9u, 0x243F6A88u, 0xB7E15162u, 0x7F4A7C15u};
};

// Defined here rather than behind a call: the square generator draws millions of
// numbers per puzzle, and each must stay a few instructions.
inline Xoshiro128pp generator;

} // namespace detail

// Seeds the generator from a millisecond clock; called once when the game starts.
void Randomize();

// Seeds the generator with a fixed value, for reproducible tests and benchmarks.
void RandSeed(std::uint32_t seed);

// A uniformly drawn integer in 0..n-1, for 1 <= n <= 2^31 - 1, without modulo bias.
inline std::int32_t Random(std::int32_t n) {
    // Lemire's multiply-and-shift: the high word of x * n is uniform over 0..n-1
    // once the low word is outside the (2^32 mod n) values that would favour the
    // smallest results; those are redrawn.
    const auto range = static_cast<std::uint32_t>(n);
    detail::Xoshiro128pp& gen = detail::generator;
    std::uint64_t m = std::uint64_t{gen()} * range;
    auto low = static_cast<std::uint32_t>(m);
    if (low < range) {
        const std::uint32_t threshold = (0u - range) % range;
        while (low < threshold) {
            m = std::uint64_t{gen()} * range;
            low = static_cast<std::uint32_t>(m);
        }
    }
    return static_cast<std::int32_t>(m >> 32);
}

// Random(n) for an n known at compile time: the same draw, with the rejection
// threshold folded into a constant.
template <std::uint32_t N> inline std::uint32_t RandomBelow() {
    static_assert(N >= 1 && N <= 0x7FFFFFFFu);
    constexpr std::uint32_t threshold = (0u - N) % N;
    std::uint64_t m = std::uint64_t{detail::generator()} * N;
    while (static_cast<std::uint32_t>(m) < threshold)
        m = std::uint64_t{detail::generator()} * N;
    return static_cast<std::uint32_t>(m >> 32);
}

} // namespace diagora
