// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's one random generator.
#include "model/random.h"

#include <chrono>

namespace diagora {

void Randomize() {
    // A millisecond tick count: the 32 low bits of a steady clock, as a start-up
    // seed that differs between runs started at different moments.
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now().time_since_epoch());
    RandSeed(static_cast<std::uint32_t>(ms.count()));
}

void RandSeed(std::uint32_t seed) {
    detail::generator.seed(seed);
}

} // namespace diagora
