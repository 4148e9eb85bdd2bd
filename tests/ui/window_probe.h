// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window tests, the window benchmarks and the soak reach the game window: its
// controls by their object names, the board's controls by row and column, and the game
// itself, read only.  Everything they change they change through the controls, as a
// player does.
#pragma once

#include "ui/diagora_u1.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QString>

#include <cstdint>

// The one door into the window's private parts: the arrays of the board's controls
// and the play of the board, both read only.
struct TfDiagora::TestAccess {
    static const TGridShapes& GridShapes(const TfDiagora& w) { return w.GridShapes; }
    static const TGridLabels& GridLabels(const TfDiagora& w) { return w.GridLabels; }
    static const TCircleShapes& CircleShapes(const TfDiagora& w) { return w.CircleShapes; }
    static const TCircleLabels& CircleLabels(const TfDiagora& w) { return w.CircleLabels; }
    static const diagora::TPlay& Play(const TfDiagora& w) { return w.Play; }
};

namespace uitest {

// The control of w whose object name is name (the names of the layout and the menus:
// "btDone", "mPuzzleNew", "edRules"), or null when there is none of that kind.
template <typename Control> Control* Named(const TfDiagora& w, const QString& name) {
    return w.findChild<Control*>(name);
}
inline QPushButton* Button(const TfDiagora& w, const QString& name) {
    return Named<QPushButton>(w, name);
}
inline QAction* Item(const TfDiagora& w, const QString& name) {
    return Named<QAction>(w, name);
}
inline QMenu* Menu(const TfDiagora& w, const QString& name) {
    return Named<QMenu>(w, name);
}
inline QPlainTextEdit* Memo(const TfDiagora& w, const QString& name) {
    return Named<QPlainTextEdit>(w, name);
}
inline QMenuBar* MenuBar(const TfDiagora& w) {
    return w.menuBar();
}
// The client area below the menu bar, "Client".
inline QWidget* Client(const TfDiagora& w) {
    return w.centralWidget();
}

// The board's controls, [row][column] and [r][c].
inline const TGridShapes& GridShapes(const TfDiagora& w) {
    return TfDiagora::TestAccess::GridShapes(w);
}
inline const TGridLabels& GridLabels(const TfDiagora& w) {
    return TfDiagora::TestAccess::GridLabels(w);
}
inline const TCircleShapes& CircleShapes(const TfDiagora& w) {
    return TfDiagora::TestAccess::CircleShapes(w);
}
inline const TCircleLabels& CircleLabels(const TfDiagora& w) {
    return TfDiagora::TestAccess::CircleLabels(w);
}

// The game: the state record (options and puzzle) and the selected cell (-1 and -1
// for none).
inline const diagora::TGameState& State(const TfDiagora& w) {
    return TfDiagora::TestAccess::Play(w).State();
}
inline std::int32_t SelRow(const TfDiagora& w) {
    return TfDiagora::TestAccess::Play(w).SelRow();
}
inline std::int32_t SelCol(const TfDiagora& w) {
    return TfDiagora::TestAccess::Play(w).SelCol();
}

} // namespace uitest
