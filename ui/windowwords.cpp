// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window's own new words.
#include "ui/windowwords.h"

QString TWindowWords::NextPuzzle() {
    //: a button in the box that says the puzzle is solved; starts the next one
    return tr("Next puzzle", "button");
}
