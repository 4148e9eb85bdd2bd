// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader started while the game runs: following the accessibility bus's status.
#pragma once

// True where FollowScreenReaders can work: the game was built with, and runs on, the
// Qt whose accessibility bridge it knows (6.4.2).  Reads only Qt's version.
bool FollowsScreenReaders();

// Where the accessibility bridge uses the session bus (xcb and Wayland) and
// FollowsScreenReaders(), follows the desktop's accessibility bus from now on: a
// screen reader started after the game, stopped and started again, or a bus that is
// started anew finds the game, whose bridge Qt 6.4 sets up only once, when it starts.
// Reads and writes nothing of the game's; elsewhere, and without a session bus, it
// does nothing.  Call it once, after the bridge exists (OverlapStartUpWaits).
void FollowScreenReaders();
