// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told about the game window: the board, its cells and circles.
#pragma once

#include "model/play.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QWidget;

// Installs, once per process, the factory that gives the window's client area (a
// plain widget that is a main window's central widget) and the static texts the
// game's own accessible interfaces.  Reads and writes nothing else.  Call it before the first
// window creates its controls, so that no control is cached with a plain interface;
// later calls do nothing.
void InstallAccessibility();

// The board's controls as the window built them, [row][column] and [r][c] as in the
// game state, and what the reader's press action on a cell does.
struct TBoardControls {
    QWidget* Client = nullptr;
    std::array<std::array<QWidget*, 6>, 6> Squares{};
    std::array<std::array<QWidget*, 6>, 6> Cells{};
    std::array<std::array<QWidget*, 5>, 5> Circles{};
    std::function<void(std::int32_t Row, std::int32_t Col)> Press;
};

// Makes the board of Window known to screen readers: a group of the cells and
// circles of the puzzle in play, named from Play (its session, selection and red
// squares), which must outlive Window.  Reads Play whenever a reader asks and writes
// only accessibility data; the controls are left alone.  Call it once, after the
// controls exist and before the first BoardChanged.
void AttachBoard(QWidget& Window, const diagora::TPlay& Play, TBoardControls Controls);

// Whether BoardChanged moves the focus to a newly selected cell now (Follow), or
// leaves that to the window (Later: for a cell selected before a message box, which
// gets the focus once the box is closed, told once).
enum class TReaderFocus { Follow, Later };

// Tells screen readers what Change did to the board of Window (attached by
// AttachBoard), after the window has shown it: the cells and circles that came or
// went with a new puzzle, the names of the cells that changed, their selected
// state, and an announcement of what happened, each thing once.  With Follow, a
// newly selected cell (and the cell an undo or redo changed) gets the keyboard
// focus, which tells the reader; a cell selected while it has the focus already has
// its name announced.  A change whose Action is None sends nothing.
void BoardChanged(QWidget& Window, const diagora::TChange& Change,
                  TReaderFocus Focus = TReaderFocus::Follow);

// Before a message box or a menu of Window opens: when the focus comes back from it to
// the board, a screen reader says the cell alone, not the board around it again.  The
// board's name is empty until the focus next moves on from a cell to another control of
// Window (the menu bar is none).  A Window without a board is left alone.
void QuietReturn(QWidget& Window);

// Announces Message to screen readers at once, wherever their focus is, as the
// announcements of BoardChanged are; an empty Message, or a Window without a
// board, sends nothing.  Writes nothing else.
void Tell(QWidget& Window, const QString& Message);

// What the row, column or circle keys read of the selected cell of Window's board, or
// where none is selected of the cell with the keyboard focus: "Row 2: 5; empty; notes
// 1 and 3; empty." (every cell's content), "Column 3: …", or "Row 2, column 3: circle
// sum 8 at upper right." ("… no circle at its corners.").  The empty text when there
// is no such cell or Window has no board.  Reads only.
enum class TReading { Row, Column, Circles };
QString Reading(const QWidget& Window, TReading What);

// "Row 2, column 3, 5", "Row 2, column 3, empty", with the notes of an empty cell
// ("Row 2, column 3, empty, notes 1, 3, 4"), ", mistake" for a number marked as one,
// and ", selected" last for the red cell; Row and Col count from 0 and are written
// as given, one more.  Text is the cell's caption as it stands; Notes are left out
// when it holds a number.
QString CellAccessibleName(std::int32_t Row, std::int32_t Col, const QString& Text, bool Selected,
                           diagora::TNumberSet Notes = 0, bool Mistake = false);

// "sum 5, between rows 2 and 3, columns 3 and 4.", "all even, between rows ...", for
// the circle at interior point [Row][Col] (from 0), with ", broken" last for a
// circle marked broken.  An empty or unknown Op gives an empty text.
QString CircleAccessibleName(std::int32_t Row, std::int32_t Col, const diagora::TOperator& Point,
                             bool Broken = false);

// "Diagora board, 6 by 6, 4 circles" ("1 circle" for one).
QString BoardAccessibleName(std::int32_t Size, std::int32_t Circles);
