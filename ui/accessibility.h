// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the game window: the board, its cells and circles.
#pragma once

#include "model/state.h"

#include <QString>

#include <cstdint>

class TfDiagora;

// Installs, once per process, the factory that gives the window's client area and
// its static texts the game's own accessible interfaces.  Reads and writes nothing
// else.  Call it before the first window creates its controls, so that no control
// is cached with a plain interface; later calls do nothing.
void InstallAccessibility();

// True on the platforms whose accessibility bridge talks to the session bus (X11 and
// Wayland).  Reads only the platform's name.
bool AccessibilityUsesSessionBus();

// Creates the platform's accessibility bridge now rather than at the first
// accessibility event, and returns when it is connected.  Where the bridge uses the
// session bus it asks it, blocking, whether a screen reader runs: a few round trips,
// or, where no bus runs yet, the milliseconds that libdbus takes to launch one.
// Reads and writes nothing of the game's; elsewhere it does nothing.  Call it once a
// QApplication exists.
void ConnectAccessibility();

// Brings what a screen reader is told in line with the board as it stands: the
// accessible names of the cells and circles, the board's name and its children,
// and the events that make a reader update (name and state changes, the focus on
// a newly selected cell).  Reads the window's cells, circles and selection and
// writes only accessibility data; the board itself is left alone.  Calling it
// when nothing changed sends nothing.
void BoardChanged(TfDiagora& window);

// "Row 2, column 3, 5", "Row 2, column 3, empty", with ", selected" for the red
// cell; Row and Col count from 0 and are written as given, one more.  Text is the
// cell's caption as it stands.
QString CellAccessibleName(std::int32_t Row, std::int32_t Col, const QString& Text, bool Selected);

// "5 plus, between rows 2 and 3, columns 3 and 4", "even, between rows ...", for
// the circle at interior point [Row][Col] (from 0).  An empty or unknown Op gives
// an empty text.
QString CircleAccessibleName(std::int32_t Row, std::int32_t Col, const diagora::TOperator& Point);

// "Diagora board, 6 by 6, 4 circles" ("1 circle" for one).
QString BoardAccessibleName(std::int32_t Size, std::int32_t Circles);
