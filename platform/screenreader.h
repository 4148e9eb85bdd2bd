// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Screen readers and accessibility buses that come and go while the game runs.
#pragma once

// Where the accessibility bridge uses the session bus (xcb and Wayland), and the game
// was built with and runs on the Qt whose bridge it knows (6.4.2), follows the
// desktop's accessibility bus from now on: a screen reader started after the game,
// stopped and started again, or a bus started anew finds the game, whose bridge Qt
// 6.4 sets up only once, when it starts.  Reads and writes nothing of the game's;
// elsewhere, and without a session bus, it does nothing.  Call it once, after the
// bridge exists (OverlapStartUpWaits).
void FollowScreenReaders();
