// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line and the desktop, settled before the application object exists.
#pragma once

#include <optional>

// The exit status when the game is not to start, else nullopt.  Reads argv and the
// environment, and writes to standard output or error only:
// - "--help" or "-h": prints the usage, 0; "--version": prints "diagora VERSION", 0;
//   1 when standard output cannot be written;
// - an option that neither the game nor Qt takes ("diagora: unknown option '--bogus'"),
//   a Qt option without its value, or any argument that is no option (also after a
//   "--"): that line and the usage line on standard error, 2;
// - no desktop: DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM unset or empty and no
//   "-platform" or "-display" argument: one line on standard error that the game needs
//   a graphical desktop, 1.
// The arguments are read in order, and the first that decides ends the reading.  Qt's
// own options (-platform, -style, -reverse, ...) are left to Qt: the game takes none
// for play.
std::optional<int> AnswerCommandLine(int argc, char* argv[]);

// From CatchPlatformFailure() until ReleasePlatformFailure(), a platform plugin that
// cannot start (a display named but not there) ends the program with the same one line
// and exit status 1 instead of Qt's abort, after BeforeExit (when not null) has run;
// Qt's messages meanwhile are held and passed on to the handler before when it is
// released.  Call the pair around the construction of the application object, once each.
void CatchPlatformFailure(void (*BeforeExit)());
void ReleasePlatformFailure();
