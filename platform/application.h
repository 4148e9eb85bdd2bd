// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up that the executable gives the application.
#pragma once

#include <QIcon>

// Names the application (and the desktop entry it belongs to), keeps the menu bar in the
// window, sets the platform's style with the icons that a window of the game never
// shows left until they are drawn, and, once the first frame of a window has been
// painted, gives the application WindowIcon as its window icon.  Call once after the
// QApplication exists, before the window is built.
void InitApplication(const QIcon& WindowIcon);
