// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle > "Enter puzzle code…": the dialog that takes a puzzle code, typed or pasted.
#pragma once

#include "model/code.h"

#include <QDialog>

class QLabel;
class QLineEdit;

// A field for the code (edCode) and, below it, what is wrong with the code last offered
// (laCodeFault, hidden while there is nothing to say).  OK or Return reads the code: one
// that names a puzzle closes the dialog as accepted and leaves the puzzle in Puzzle();
// any other keeps the dialog open with the code as it stands, says what is wrong, selects
// the characters at fault (or puts the cursor at the end, where the code stops too soon)
// and keeps the focus in the field, whose accessible description is then the fault; a
// screen reader is told it at once, through the announcements of the window that parent
// is (Tell).  Editing the code puts the fault away.  Cancel or Escape closes the dialog
// as rejected.  Reads and writes nothing of the game.
class TCodeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TCodeDialog(QWidget* parent);

    // The puzzle of the accepted code: Size, Level, Operators and a filling in Solution;
    // a new TGameState before a code was accepted.
    const diagora::TGameState& Puzzle() const { return reading_.Puzzle; }

    void accept() override;

private:
    void ShowFault();
    void HideFault();

    QLineEdit* edCode = nullptr;
    QLabel* laCodeFault = nullptr;
    QLabel* imCodeFault = nullptr; // the warning sign beside the fault
    diagora::TCodeReading reading_;
};
