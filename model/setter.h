// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Inside the model: the making of puzzles of levels 3 to 5.
#pragma once

#include "model/memory.h"
#include "model/state.h"

namespace diagora::detail {

// A puzzle of level Level (3 to 5, at most TopLevel(Size)) on a board of size Size, both
// already set, into Solution and Operators as GeneratePuzzle describes, remembered in
// memory.
void SetPuzzle(TGameState& state, TPuzzleMemory& memory);

} // namespace diagora::detail
