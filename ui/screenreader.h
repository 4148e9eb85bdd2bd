// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A screen reader started while the game runs: following the accessibility bus's status.
#pragma once

// Where the accessibility bridge uses the session bus (xcb and Wayland), follows the
// status of the desktop's accessibility bus from now on, so that a screen reader
// started after the game finds it: Qt reads that status only when its bridge starts.
// Reads and writes nothing of the game's; elsewhere, and without a session bus, it
// does nothing.  Call it once, after the bridge exists (OverlapStartUpWaits).
void FollowScreenReaders();
