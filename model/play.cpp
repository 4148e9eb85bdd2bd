// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The selection and the red squares over the session, and the changes they report.
#include "model/play.h"

#include <utility>

namespace diagora {

// Reads the size of the current board, so on 4 x 4 a row of 4 is outside although Red has six
// rows. Callers test this before they index Red with a cell that comes from the window.
bool TPlay::OnBoard(std::int32_t Row, std::int32_t Col) const {
    const std::int32_t n = session_.State().Size;
    return Row >= 0 && Row < n && Col >= 0 && Col < n;
}

// Fills the before values from the session as it is now, so the phase, note mode and broken
// circles read as unaltered. Cells stays empty.
TChange TPlay::Unchanged() const {
    TChange change;
    change.PhaseBefore = session_.Phase();
    change.NoteModeBefore = session_.NoteMode();
    change.BrokenBefore = session_.BrokenCircles();
    return change;
}

// Merges two sources in one walk over the cells: the entries the session made and the squares
// whose colour differs from Before. It must run after both session_ and view_ have their new
// values, since it reads the present from them.
TChange TPlay::Report(TChange Change, TAction Action, const TView& Before) const {
    Change.SelRowBefore = Before.SelRow;
    Change.SelColBefore = Before.SelCol;
    // The session's cells and the squares that turned red or white, in reading order.
    std::vector<TCellChange> cells;
    // The walk only ever looks at the front entry, so this relies on Change.Cells being in reading
    // order: an entry out of place would hold back all those after it.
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
            // A square that only changed colour gets an entry whose cell and mistake mark are the
            // same before and after, so a reader sees nothing but the red mark differ.
            TCellChange change =
                entry ? *next++ : TCellChange{r, c, cell, cell, false, false, mistake, mistake};
            change.RedBefore = redBefore;
            change.RedAfter = redNow;
            marked = marked || redBefore != redNow;
            cells.push_back(change);
        }
    }
    // Replaced only after the walk, because next points into the old list.
    Change.Cells = std::move(cells);
    const bool moved = Before.SelRow != view_.SelRow || Before.SelCol != view_.SelCol;
    // An action the session named itself is kept. Action fills in only where the session did
    // nothing but the view changed, as when a click moves the selection.
    if (Change.Action == TAction::None && (marked || moved))
        Change.Action = Action;
    return Change;
}

void TPlay::Select(std::int32_t Row, std::int32_t Col) {
    // The old square is whitened before the new one is reddened; the other way round, selecting
    // the same cell again would leave it white.
    if (view_.SelRow != -1 && view_.SelCol != -1)
        view_.Red[view_.SelRow][view_.SelCol] = false;
    view_.SelRow = Row;
    view_.SelCol = Row == -1 ? -1 : Col;
    if (Row != -1)
        view_.Red[Row][Col] = true;
}

// Takes the size from the session, so after a new puzzle it must run once the session has its new
// board. Going from 6 x 6 to 4 x 4, only the 16 squares of the new board are whitened.
void TPlay::Whiten() {
    const std::int32_t n = session_.State().Size;
    for (std::int32_t r = 0; r < n; ++r)
        for (std::int32_t c = 0; c < n; ++c)
            view_.Red[r][c] = false;
    view_.SelRow = -1;
    view_.SelCol = -1;
}

TChange TPlay::NewPuzzle() {
    // A copy, not a reference: Whiten overwrites view_, and Report needs the old marks to find the
    // differences.
    const TView before = view_;
    TChange change = session_.NewPuzzle();
    Whiten();
    return Finish(std::move(change), TAction::NewPuzzle, before);
}

TChange TPlay::EnterPuzzle(const TGameState& Puzzle) {
    const TView before = view_;
    TChange change = session_.EnterPuzzle(Puzzle);
    // Leaves before Whiten, so a refused puzzle costs the player neither the selection nor a red
    // square.
    if (change.Action == TAction::None)
        return Unchanged();
    Whiten();
    return Finish(std::move(change), TAction::NewPuzzle, before);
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
    // When the click did not apply, before equals view_, and Report leaves the action as Unchanged
    // gave it.
    return Finish(Unchanged(), TAction::Select, before);
}

TChange TPlay::MoveSelection(std::int32_t dRow, std::int32_t dCol) {
    if (view_.SelRow == -1 || view_.SelCol == -1)
        return SelectCell(0, 0);
    const std::int32_t row = view_.SelRow + dRow;
    const std::int32_t col = view_.SelCol + dCol;
    // The selection stops at the edge and does not wrap: on 4 x 4, one step right from column 3
    // gives column 4, which is refused.
    if (!OnBoard(row, col))
        return Finish(Unchanged(), TAction::Select, view_);
    return SelectCell(row, col);
}

TChange TPlay::MoveSelectionTo(std::int32_t Row, std::int32_t Col) {
    // SelectCell would toggle a red cell off, so a cell already selected has to be caught here.
    if (OnBoard(Row, Col) && view_.Red[Row][Col] && view_.SelRow == Row && view_.SelCol == Col)
        return Finish(Unchanged(), TAction::Select, view_);
    return SelectCell(Row, Col);
}

TChange TPlay::WriteNumber(std::int32_t Number) {
    // The selection does not move, so view_ itself can serve as Before. With nothing selected the
    // session is given -1 and -1.
    return Finish(session_.WriteNumber(view_.SelRow, view_.SelCol, Number), TAction::Write, view_);
}

TChange TPlay::ToggleNote(std::int32_t Number) {
    return Finish(session_.ToggleNote(view_.SelRow, view_.SelCol, Number), TAction::Note, view_);
}

TChange TPlay::Enter(std::int32_t Number) {
    return Finish(session_.Enter(view_.SelRow, view_.SelCol, Number), TAction::Write, view_);
}

TChange TPlay::SetNoteMode(bool On) {
    return Finish(session_.SetNoteMode(On), TAction::NoteMode, view_);
}

TChange TPlay::SetMarkMistakes(bool On) {
    return Finish(session_.SetMarkMistakes(On), TAction::Marks, view_);
}

TChange TPlay::ClearAll() {
    const TView before = view_;
    // Read before the session acts, and the selection is handed over before Whiten forgets it.
    // Outside play the board is not whitened, so the red square of a wrong "Done" survives.
    const bool playing = session_.Phase() == TPhase::Playing;
    TChange change = session_.ClearAll(view_.SelRow, view_.SelCol);
    if (playing)
        Whiten();
    return Finish(std::move(change), TAction::ClearAll, before);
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
    return Finish(std::move(change), TAction::Done, before);
}

TChange TPlay::Show() {
    const TView before = view_;
    TChange change = session_.Show();
    if (change.Action != TAction::None)
        Whiten();
    return Finish(std::move(change), TAction::Show, before);
}

THintStage NextStage(const THint& Hint, THintStage Stage) {
    const bool told = Hint.Kind == THintKind::WrongNumber || Hint.Kind == THintKind::WrongNotes ||
                      Hint.Kind == THintKind::NextStep;
    const bool choice = Hint.Kind == THintKind::FreeChoice || Hint.Kind == THintKind::OnlyChoice;
    switch (Stage) {
    case THintStage::Where:
        return told ? THintStage::Why : choice ? THintStage::Applied : THintStage::Where;
    case THintStage::Why:
        return THintStage::Applied;
    case THintStage::None:
    case THintStage::Applied:
        break;
    }
    return THintStage::Where;
}

// Other methods ask here rather than read stage_, so outside play a hint counts as not shown
// whatever stage_ holds.
THintStage TPlay::HintStage() const {
    return session_.Phase() == TPhase::Playing ? stage_ : THintStage::None;
}

// Call it after the session's operation, as it compares PhaseBefore with the present phase. A new
// puzzle is tested by its action, because one dealt during play leaves the phase at Playing.
// Selecting a cell or altering only a mark keeps the hint.
TChange TPlay::Finish(TChange Change, TAction Action, const TView& Before) {
    bool changed = Change.Action == TAction::NewPuzzle || Change.PhaseBefore != session_.Phase();
    for (const TCellChange& cell : Change.Cells)
        changed = changed || cell.Before != cell.After;
    if (changed)
        stage_ = THintStage::None;
    return Report(std::move(Change), Action, Before);
}

TChange TPlay::Told() const {
    TChange change = Unchanged();
    change.Action = TAction::Hint;
    change.SelRowBefore = view_.SelRow;
    change.SelColBefore = view_.SelCol;
    return change;
}

TChange TPlay::Hint() {
    if (session_.Phase() != TPhase::Playing)
        return Unchanged();
    const THintStage now = HintStage();
    const THintStage next = NextStage(hint_, now);
    // A hint already applied is spent, so the session is asked again. For a NextStep hint the
    // presses run Where, Why, Applied, and the fourth fetches a new hint.
    if (now == THintStage::None || now == THintStage::Applied) {
        hint_ = session_.Hint();
        stage_ = THintStage::Where;
        return Told();
    }
    stage_ = next;
    if (next != THintStage::Applied)
        return Told();
    const TView before = view_;
    TChange change;
    switch (hint_.Kind) {
    case THintKind::WrongNumber:
        change = session_.WriteNumber(hint_.Row, hint_.Col, 0);
        break;
    case THintKind::WrongNotes:
    case THintKind::NextStep:
        // A Number other than 0 is a placement; with 0 the step only narrows notes, to those in
        // Leaves.
        change = hint_.Number != 0 ? session_.WriteNumber(hint_.Row, hint_.Col, hint_.Number)
                                   : session_.SetNotes(hint_.Leaves);
        break;
    default:
        change = session_.WriteNumber(hint_.Row, hint_.Col, hint_.Number);
        break;
    }
    // Report and not Finish: the step alters a cell, and Finish would take that as a reason to
    // reset the stage from Applied to None.
    change = Report(std::move(change), TAction::Hint, before);
    // Report keeps the session's own action for the write or the notes, so it is overwritten here.
    change.Action = TAction::Hint;
    return change;
}

TChange TPlay::DismissHint() {
    if (HintStage() == THintStage::None)
        return Unchanged();
    stage_ = THintStage::None;
    return Told();
}

TChange TPlay::Undo() {
    const TView before = view_;
    TChange change = session_.Undo();
    // Select whitens the square selected until now and reddens the step's cell; a StepRow of -1
    // just clears the selection. If nothing was taken back, the selection stays.
    if (change.Action != TAction::None)
        Select(change.StepRow, change.StepCol);
    return Finish(std::move(change), TAction::Undo, before);
}

TChange TPlay::Redo() {
    const TView before = view_;
    TChange change = session_.Redo();
    if (change.Action != TAction::None)
        Select(change.StepRow, change.StepCol);
    return Finish(std::move(change), TAction::Redo, before);
}

} // namespace diagora
