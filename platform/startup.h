// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: one heap for every thread, the session bus launched early and the first
// waits of the window overlapped.
#pragma once

// Has every thread of the program allocate from the main thread's heap.  glibc's
// malloc gives each new thread that allocates an arena of its own (up to eight per
// core), which keeps the blocks it frees for that thread alone: for the few threads
// of a Qt program that allocate little (the X11 reader, the D-Bus thread, the font
// list's thread of OverlapStartUpWaits), some hundreds of KiB of resident memory at
// start that the main thread cannot use.  Elsewhere it does nothing.  Call it once,
// first in main(), before any second thread exists.
void ShareOneHeap();

// True on the platforms whose accessibility bridge talks to the session bus (xcb and
// Wayland).  Reads only the platform's name.
bool AccessibilityUsesSessionBus();

// Where no session bus can be found without launching one (DBUS_SESSION_BUS_ADDRESS
// unset, no bus socket in XDG_RUNTIME_DIR) and an X display is named, starts
// dbus-launch now, as libdbus would start it later from inside Qt, by a fork beside
// Qt's threads: posix_spawn, with nothing of it on the terminal.  Where a session bus
// is known it starts nothing.  Its answer is read by OverlapStartUpWaits.  Reads the
// environment and the machine id; where dbus-launch cannot be started, sets
// DBUS_SESSION_BUS_ADDRESS to an address that names no bus, so that libdbus fails at
// once, as it would after its own fork.  Call it once, first in main(), before the
// QApplication exists.
void LaunchSessionBus();

// Waits until the dbus-launch of LaunchSessionBus, where it still runs, has ended, and
// drops its answer: for a program that ends before its window, so that no process it
// started is left running.  (A display that cannot be opened ends dbus-launch at once.)
// Does nothing where none was started or its answer has been read.
void AwaitSessionBusLaunch();

// The first two waits of a Qt program with a window, made to overlap: where the
// accessibility bridge asks the session bus whether a screen reader runs (xcb and
// Wayland), the list of installed fonts is read on a pool thread meanwhile (the
// application must wait for the global pool before it ends), and the bridge is
// created and connected here, blocking.  First it sets DBUS_SESSION_BUS_ADDRESS to
// the bus that LaunchSessionBus started (or to an address that names no bus where
// none started), so that libdbus never forks while the font thread runs.  Elsewhere
// it does nothing.  Writes nothing else of the game's.  Call it once a QApplication
// exists, before the window is built.
void OverlapStartUpWaits();
