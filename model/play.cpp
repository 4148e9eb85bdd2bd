// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The selection and the red squares over the session, and the changes they report.
#include "model/play.h"

#include <utility>

namespace diagora {

bool TPlay::OnBoard(std::int32_t Row, std::int32_t Col) const {
    const std::int32_t n = session_.State().Size;
    return Row >= 0 && Row < n && Col >= 0 && Col < n;
}

TChange TPlay::Unchanged() const {
    TChange change;
    change.PhaseBefore = session_.Phase();
    change.NoteModeBefore = session_.NoteMode();
    change.BrokenBefore = session_.BrokenCircles();
    return change;
}

TChange TPlay::Report(TChange Change, TAction Action, const TView& Before) const {
    Change.SelRowBefore = Before.SelRow;
    Change.SelColBefore = Before.SelCol;
    // The session's cells and the squares that turned red or white, in reading order.
    std::vector<TCellChange> cells;
    auto next = Change.Cells.cbegin();
    bool marked = false;
    for (std::int32_t r = 0; r < 6; ++r) {
        for (std::int32_t c = 0; c < 6; ++c) {
            const bool entry = next != Change.Cells.cend() && next->Row == r && next->Col == c;
            const bool redBefore = Before.Red[r][c], redNow = view_.Red[r][c];
            if (!entry && redBefore == redNow)
                continue;
            const TCell& cell = session_.Cell(r, c);
            const bool mistake = session_.Mistake(r, c);
            TCellChange change =
                entry ? *next++ : TCellChange{r, c, cell, cell, false, false, mistake, mistake};
            change.RedBefore = redBefore;
            change.RedAfter = redNow;
            marked = marked || redBefore != redNow;
            cells.push_back(change);
        }
    }
    Change.Cells = std::move(cells);
    const bool moved = Before.SelRow != view_.SelRow || Before.SelCol != view_.SelCol;
    if (Change.Action == TAction::None && (marked || moved))
        Change.Action = Action;
    return Change;
}

void TPlay::Select(std::int32_t Row, std::int32_t Col) {
    if (view_.SelRow != -1 && view_.SelCol != -1)
        view_.Red[view_.SelRow][view_.SelCol] = false;
    view_.SelRow = Row;
    view_.SelCol = Row == -1 ? -1 : Col;
    if (Row != -1)
        view_.Red[Row][Col] = true;
}

void TPlay::Whiten() {
    const std::int32_t n = session_.State().Size;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            view_.Red[r][c] = false;
    view_.SelRow = -1;
    view_.SelCol = -1;
}

TChange TPlay::NewPuzzle() {
    const TView before = view_;
    TChange change = session_.NewPuzzle();
    Whiten();
    return Report(std::move(change), TAction::NewPuzzle, before);
}

TChange TPlay::EnterPuzzle(const TGameState& Puzzle) {
    const TView before = view_;
    TChange change = session_.EnterPuzzle(Puzzle);
    if (change.Action == TAction::None)
        return Unchanged();
    Whiten();
    return Report(std::move(change), TAction::NewPuzzle, before);
}

TChange TPlay::SelectCell(std::int32_t Row, std::int32_t Col) {
    const TView before = view_;
    if (session_.Phase() == TPhase::Playing && OnBoard(Row, Col)) {
        if (view_.Red[Row][Col]) {
            view_.Red[Row][Col] = false;
            view_.SelRow = -1;
            view_.SelCol = -1;
        } else {
            Select(Row, Col);
        }
    }
    return Report(Unchanged(), TAction::Select, before);
}

TChange TPlay::MoveSelection(std::int32_t dRow, std::int32_t dCol) {
    if (view_.SelRow == -1 || view_.SelCol == -1)
        return SelectCell(0, 0);
    const std::int32_t row = view_.SelRow + dRow;
    const std::int32_t col = view_.SelCol + dCol;
    if (!OnBoard(row, col))
        return Report(Unchanged(), TAction::Select, view_);
    return SelectCell(row, col);
}

TChange TPlay::MoveSelectionTo(std::int32_t Row, std::int32_t Col) {
    if (OnBoard(Row, Col) && view_.Red[Row][Col] && view_.SelRow == Row && view_.SelCol == Col)
        return Report(Unchanged(), TAction::Select, view_);
    return SelectCell(Row, Col);
}

TChange TPlay::WriteNumber(std::int32_t Number) {
    return Report(session_.WriteNumber(view_.SelRow, view_.SelCol, Number), TAction::Write, view_);
}

TChange TPlay::ToggleNote(std::int32_t Number) {
    return Report(session_.ToggleNote(view_.SelRow, view_.SelCol, Number), TAction::Note, view_);
}

TChange TPlay::Enter(std::int32_t Number) {
    return Report(session_.Enter(view_.SelRow, view_.SelCol, Number), TAction::Write, view_);
}

TChange TPlay::SetNoteMode(bool On) {
    return Report(session_.SetNoteMode(On), TAction::NoteMode, view_);
}

TChange TPlay::SetMarkMistakes(bool On) {
    return Report(session_.SetMarkMistakes(On), TAction::Marks, view_);
}

TChange TPlay::ClearAll() {
    const TView before = view_;
    const bool playing = session_.Phase() == TPhase::Playing;
    TChange change = session_.ClearAll(view_.SelRow, view_.SelCol);
    if (playing)
        Whiten();
    return Report(std::move(change), TAction::ClearAll, before);
}

TChange TPlay::Done(const TCellTexts& Texts) {
    const TView before = view_;
    TChange change = session_.Done(Texts, view_.SelRow, view_.SelCol);
    if (session_.Phase() == TPhase::Solved) {
        Whiten(); // a win leaves no mark on the board
    } else if (change.Action != TAction::None) {
        view_.SelRow = -1;
        view_.SelCol = -1;
    }
    return Report(std::move(change), TAction::Done, before);
}

TChange TPlay::Show() {
    const TView before = view_;
    TChange change = session_.Show();
    if (change.Action != TAction::None)
        Whiten();
    return Report(std::move(change), TAction::Show, before);
}

TChange TPlay::Undo() {
    const TView before = view_;
    TChange change = session_.Undo();
    if (change.Action != TAction::None)
        Select(change.StepRow, change.StepCol);
    return Report(std::move(change), TAction::Undo, before);
}

TChange TPlay::Redo() {
    const TView before = view_;
    TChange change = session_.Redo();
    if (change.Action != TAction::None)
        Select(change.StepRow, change.StepCol);
    return Report(std::move(change), TAction::Redo, before);
}

} // namespace diagora
