// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help > "How to play": a window beside the game with the rules, the keys, the levels and the aids.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QRect>
#include <QSize>

class QTextBrowser;

// The text is docs/how-to-play.md, the README's own section, compiled into the program
// and translated into the game's language, shown as Markdown in the desktop's colours
// and font.  Not modal: the game goes on
// while it is open, and Escape or "Close" hides it.
class THelpWindow : public QDialog {
    Q_OBJECT
public:
    explicit THelpWindow(QWidget* parent);

    QTextBrowser* Text = nullptr; // read-only, with a text cursor for the keyboard
};

// The Markdown text of the help in the game's language, from the program's resources.
// Reads nothing else.
QString HowToPlayText();

// Where the help window's frame goes, for a help of inner size help, with the game
// window's frame at game, window frames of the margins frame, and the screen's area for
// windows area: beside the game, on its right where the area has room for at least the
// narrowest help that stands beside (480 pixels inside), else on its left, and no wider
// than that room or than help; where neither side has that room, at the area's right
// edge over the game's right part, so that the board on the game's left stays in sight.
// Its top is level with the game's, moved up as far as the area needs; it is never
// larger than the area.  Reads only its arguments.
QRect HelpWindowPlace(QSize help, const QRect& game, const QMargins& frame, const QRect& area);

// Shows the help window of owner, made at the first call and kept as owner's child,
// placed by HelpWindowPlace; raises and activates it, and puts the focus into its text.
// Writes nothing of the game.
THelpWindow* ShowHowToPlay(QWidget* owner);
