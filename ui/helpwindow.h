// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help > "How to play": a window beside the game with the rules, the keys, the levels and the aids.
#pragma once

#include <QDialog>

class QTextBrowser;

// The text is docs/how-to-play.md, the README's own section, compiled into the program
// and shown as Markdown in the desktop's colours and font.  Not modal: the game goes on
// while it is open, and Escape or "Close" hides it.
class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent);

    QTextBrowser* Text = nullptr; // read-only, with a text cursor for the keyboard
};

// The Markdown text of the help, from the program's resources.  Reads nothing else.
QString HowToPlayText();

// Shows the help window of owner, made at the first call and kept as owner's child,
// raises and activates it, and puts the focus into its text.  Writes nothing of the game.
THelpWindow* ShowHowToPlay(QWidget* owner);
