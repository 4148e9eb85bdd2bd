// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own new words, each whole and marked for translation, kept together.
#pragma once

#include <QCoreApplication>
#include <QString>

// The texts of the window's controls and boxes that have no place among the game's
// other words yet.
class TWindowWords {
    Q_DECLARE_TR_FUNCTIONS(TWindowWords)
public:
    // The button beside "OK" in the box of a right "Done": Puzzle > New at once.
    static QString NextPuzzle();
};
