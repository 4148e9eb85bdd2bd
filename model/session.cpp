// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's board and its history: every operation and the change it reports.
#include "model/session.h"

#include "model/rules.h"

#include <string>
#include <utility>

namespace diagora {

// Takes a picture of the session when an operation starts and, when it ends,
// reports the difference as the operation's change and records the cells whose
// entries changed as a step of the history.  Every operation works on the session
// directly and leaves the bookkeeping to this one place.
class TSession::TRecorder {
public:
    // The members copy cells, red marks and mistake marks by value, so an operation must build its
    // recorder before it touches the session; a change made earlier would be missing from the
    // report and from the history.
    TRecorder(TSession& session, TAction action)
        : session_(session), cells_(session.cells_), red_(session.red_), marks_(session.marks_) {
        change_.Action = action;
        change_.SelRowBefore = session.state_.SelRow;
        change_.SelColBefore = session.state_.SelCol;
        change_.PhaseBefore = session.phase_;
        change_.NoteModeBefore = session.noteMode_;
        if (action == TAction::NewPuzzle)
            change_.Replaced = session.Shape();
        change_.BrokenBefore = session.marks_.Circles;
    }

    // The cells whose number or notes changed, as a step of the history.
    THistoryStep Step() const {
        // Entries come out in reading order, which ClearAll relies on when it takes the first one.
        // The rows and columns to select stay at -1 until the caller sets them.
        THistoryStep step;
        step.Action = change_.Action;
        for (std::int32_t r = 0; r < 6; ++r)
            for (std::int32_t c = 0; c < 6; ++c)
                if (cells_[r][c] != session_.cells_[r][c])
                    step.Entries.push_back({r, c, cells_[r][c], session_.cells_[r][c]});
        return step;
    }

    // Records the cells that changed as a step of the history whose cell, taken back
    // or done again, is (row, col): an operation on one cell.
    THistory RecordCell(std::int32_t row, std::int32_t col) {
        // The cell is passed in because one write can change many entries: on a 6 x 6 board it may
        // strike a note from ten other cells, yet undo and redo should both land on the cell that
        // was written.
        THistoryStep step = Step();
        step.UndoRow = step.RedoRow = row;
        step.UndoCol = step.RedoCol = col;
        return session_.Record(std::move(step));
    }

    // The change since the picture.  An operation reported Always (a new puzzle,
    // "Done") keeps its action; any other that changed nothing reports None.
    TChange Finish(THistory history = THistory::Kept, TReport report = TReport::IfChanged) {
        const bool historyChanged = history == THistory::Changed;
        // The marks are computed here, after the operation has altered the cells and before the
        // comparison, so no operation has to refresh them itself. From here on marks holds the new
        // ones and marks_ the old.
        session_.RefreshMarks();
        const TMistakes& marks = session_.marks_;
        for (std::int32_t r = 0; r < 6; ++r) {
            for (std::int32_t c = 0; c < 6; ++c) {
                const TCell& now = session_.cells_[r][c];
                const bool redNow = session_.red_[r][c];
                const bool mistakeBefore = marks_.Cells[r][c], mistakeNow = marks.Cells[r][c];
                // A cell whose own entry stayed the same is still listed when its red mark or
                // mistake mark changed.
                if (now != cells_[r][c] || redNow != red_[r][c] || mistakeNow != mistakeBefore)
                    change_.Cells.push_back(
                        {r, c, cells_[r][c], now, red_[r][c], redNow, mistakeBefore, mistakeNow});
            }
        }
        change_.HistoryChanged = historyChanged;
        const bool same = change_.Cells.empty() && marks.Circles == marks_.Circles &&
                          change_.SelRowBefore == session_.state_.SelRow &&
                          change_.SelColBefore == session_.state_.SelCol &&
                          change_.PhaseBefore == session_.phase_ &&
                          change_.NoteModeBefore == session_.noteMode_ && !historyChanged;
        if (same && report == TReport::IfChanged)
            change_.Action = TAction::None;
        // A member is not moved by a plain return, hence the explicit move. It empties the
        // recorder's change, so Finish may be called once per recorder.
        return std::move(change_);
    }

    void Replayed(TAction action) { change_.Replayed = action; }

private:
    TSession& session_;
    const TCells cells_;
    const std::array<std::array<bool, 6>, 6> red_;
    const TMistakes marks_;
    TChange change_;
};

namespace {

// The limit is Size, not the 6 of the arrays: on a 4 x 4 board row 4 is refused although cells_
// has storage for it.
bool OnBoard(const TGameState& state, std::int32_t row, std::int32_t col) {
    return row >= 0 && row < state.Size && col >= 0 && col < state.Size;
}

bool HasSelection(const TGameState& state) {
    return state.SelRow != -1 && state.SelCol != -1;
}

} // namespace

TPointSet CircleMask(const TGameState& State) {
    TPointSet mask = 0;
    // A circle sits between four cells, so a board has one row and column of points fewer than
    // cells: Size 4 gives r and c from 0 to 2, nine points. The bound of 5 keeps the range within
    // a 6 x 6 board's points.
    for (std::int32_t r = 0; r + 1 < State.Size && r < 5; ++r)
        for (std::int32_t c = 0; c + 1 < State.Size && c < 5; ++c)
            if (!State.Operators[r][c].Op.empty())
                mask |= PointBit(r, c);
    return mask;
}

bool TSession::CanUndo() const {
    // A failed "Done" empties the history, so in that phase the saved board decides, not done_.
    return (phase_ == TPhase::Playing && done_ > 0) ||
           (phase_ == TPhase::Failed && beforeDone_.has_value());
}

bool TSession::CanRedo() const {
    // Steps before index done_ are in effect and those from done_ on were taken back, so equality
    // means nothing is left to redo.
    return phase_ == TPhase::Playing && done_ < history_.size();
}

TCellTexts TSession::Texts() const {
    TCellTexts texts;
    for (std::int32_t r = 0; r < 6; ++r)
        for (std::int32_t c = 0; c < 6; ++c)
            if (cells_[r][c].Number != 0)
                texts[r][c] = std::to_string(cells_[r][c].Number);
    return texts;
}

TNumbers TSession::Numbers() const {
    // All 36 cells are copied, including those outside a smaller board with whatever they still
    // hold.
    TNumbers numbers{};
    for (std::int32_t r = 0; r < 6; ++r)
        for (std::int32_t c = 0; c < 6; ++c)
            numbers[r][c] = cells_[r][c].Number;
    return numbers;
}

void TSession::RefreshMarks() {
    marks_ = markMistakes_ ? FindMistakes(state_, Numbers()) : TMistakes{};
}

TChange TSession::SetMarkMistakes(bool On) {
    TRecorder recorder(*this, TAction::Marks);
    // The switch itself is not among the things Finish compares. On a board without mistakes no
    // mark would change, and the action would come out as None unless it is reported Always.
    const bool switched = markMistakes_ != On;
    markMistakes_ = On;
    return recorder.Finish(THistory::Kept, switched ? TReport::Always : TReport::IfChanged);
}

void TSession::EmptyBoard() {
    // The loops follow the current Size, so NewPuzzle calls this after GeneratePuzzle. Going from
    // 4 x 4 to 6 x 6 the other way round, rows and columns 4 and 5 would keep old entries.
    for (std::int32_t r = 0; r < state_.Size; ++r) {
        for (std::int32_t c = 0; c < state_.Size; ++c) {
            cells_[r][c] = TCell{};
            red_[r][c] = false;
        }
    }
    state_.SelRow = -1;
    state_.SelCol = -1;
}

TChange TSession::NewPuzzle() {
    TRecorder recorder(*this, TAction::NewPuzzle);
    GeneratePuzzle(state_);
    EmptyBoard();
    phase_ = TPhase::Playing;
    // Old steps hold entries of the previous puzzle, and replaying one would write them onto the
    // new board; the same goes for the board saved by a failed "Done".
    history_.clear();
    done_ = 0;
    beforeDone_.reset();
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::SelectCell(std::int32_t Row, std::int32_t Col) {
    TRecorder recorder(*this, TAction::Select);
    if (phase_ != TPhase::Playing || !OnBoard(state_, Row, Col))
        return recorder.Finish();
    // The clicked cell's mark, not the stored selection, decides a deselect; during
    // play the two agree.
    if (red_[Row][Col]) {
        red_[Row][Col] = false;
        state_.SelRow = -1;
        state_.SelCol = -1;
        return recorder.Finish();
    }
    // The old mark goes before the new one is set, which keeps at most one cell red during play.
    if (HasSelection(state_))
        red_[state_.SelRow][state_.SelCol] = false;
    red_[Row][Col] = true;
    state_.SelRow = Row;
    state_.SelCol = Col;
    return recorder.Finish();
}

TChange TSession::MoveSelection(std::int32_t dRow, std::int32_t dCol) {
    if (!HasSelection(state_))
        return SelectCell(0, 0);
    const std::int32_t row = state_.SelRow + dRow;
    const std::int32_t col = state_.SelCol + dCol;
    // The target is not pulled back onto the board: that would name the selected cell again, and
    // SelectCell would deselect it.
    if (!OnBoard(state_, row, col))
        return TRecorder(*this, TAction::Select).Finish();
    return SelectCell(row, col);
}

TChange TSession::MoveSelectionTo(std::int32_t Row, std::int32_t Col) {
    // SelectCell toggles, so a cell that is already selected must not reach it. OnBoard comes
    // first because it guards the index into red_.
    if (OnBoard(state_, Row, Col) && red_[Row][Col] && state_.SelRow == Row && state_.SelCol == Col)
        return TRecorder(*this, TAction::Select).Finish();
    return SelectCell(Row, Col);
}

TSession::THistory TSession::Record(THistoryStep step) {
    // This test precedes the resize so that an operation that changed no entry does not cost the
    // player the steps still open to redo.
    if (step.Entries.empty())
        return THistory::Kept;
    // With five steps of which two were taken back, done_ is 3: the resize keeps three, the new
    // step makes four, and done_ becomes 4.
    history_.resize(done_);
    history_.push_back(std::move(step));
    done_ = history_.size();
    return THistory::Changed;
}

TChange TSession::WriteNumber(std::int32_t Number) {
    TRecorder recorder(*this, TAction::Write);
    if (phase_ != TPhase::Playing || !HasSelection(state_) || Number < 0 || Number > 6)
        return recorder.Finish();
    const std::int32_t row = state_.SelRow, col = state_.SelCol;
    cells_[row][col].Number = Number;
    // What every player does by hand next: the number leaves the notes of its
    // row and column.
    if (Number != 0) {
        // The written cell is skipped both ways because its own notes stay beneath the number. The
        // struck notes end up in the same history step, so one undo brings them back with the old
        // number.
        for (std::int32_t k = 0; k < state_.Size; ++k) {
            if (k != col)
                cells_[row][k].Notes &= static_cast<TNumberSet>(~NumberBit(Number));
            if (k != row)
                cells_[k][col].Notes &= static_cast<TNumberSet>(~NumberBit(Number));
        }
    }
    // A write that applies is told even when it leaves the cell as it was, so that
    // a player who cannot see it hears what the cell holds.
    return recorder.Finish(recorder.RecordCell(row, col), TReport::Always);
}

TChange TSession::ToggleNote(std::int32_t Number) {
    TRecorder recorder(*this, TAction::Note);
    if (phase_ != TPhase::Playing || !HasSelection(state_) || Number < 1 || Number > state_.Size)
        return recorder.Finish();
    TCell& cell = cells_[state_.SelRow][state_.SelCol];
    // Notes under a number are hidden, so toggling one here would change something the player
    // cannot see.
    if (cell.Number != 0)
        return recorder.Finish();
    // Exclusive or adds the note if absent and removes it if present, so an accepted toggle always
    // changes the cell and makes a step.
    cell.Notes ^= NumberBit(Number);
    return recorder.Finish(recorder.RecordCell(state_.SelRow, state_.SelCol));
}

TChange TSession::Enter(std::int32_t Number) {
    if (!noteMode_)
        return WriteNumber(Number);
    if (Number != 0)
        return ToggleNote(Number);
    // Zero is handled here because ToggleNote refuses it. Clearing a cell that is already empty
    // makes no step but is still reported as a Note.
    TRecorder recorder(*this, TAction::Note);
    if (phase_ != TPhase::Playing || !HasSelection(state_))
        return recorder.Finish();
    cells_[state_.SelRow][state_.SelCol] = TCell{};
    return recorder.Finish(recorder.RecordCell(state_.SelRow, state_.SelCol), TReport::Always);
}

TChange TSession::SetNoteMode(bool On) {
    TRecorder recorder(*this, TAction::NoteMode);
    noteMode_ = On;
    return recorder.Finish();
}

TChange TSession::ClearAll() {
    TRecorder recorder(*this, TAction::ClearAll);
    if (phase_ != TPhase::Playing)
        return recorder.Finish();
    // EmptyBoard resets the selection to -1, so it is read first for the undo position.
    const std::int32_t selRow = state_.SelRow, selCol = state_.SelCol;
    EmptyBoard();
    THistoryStep step = recorder.Step();
    // A board without entries yields no step, and front() needs at least one entry. A lost
    // selection or red mark is still reported by Finish.
    if (!step.Entries.empty()) {
        // Taking it back returns to the cell that was selected, or to the first
        // cell that it emptied; doing it again leaves no cell selected, as it did.
        step.UndoRow = selRow != -1 ? selRow : step.Entries.front().Row;
        step.UndoCol = selRow != -1 ? selCol : step.Entries.front().Col;
    }
    return recorder.Finish(Record(std::move(step)));
}

TChange TSession::Done(const TCellTexts& Texts) {
    TRecorder recorder(*this, TAction::Done);
    if (phase_ != TPhase::Playing)
        return recorder.Finish();
    const bool solved = CheckSolution(state_, Texts);
    // The copy is taken before the selection, notes and history are wiped below, since Undo
    // restores exactly these. A solved board saves nothing and so cannot be reopened.
    if (!solved)
        beforeDone_ = TBeforeDone{cells_, red_, state_.SelRow, state_.SelCol, history_, done_};
    state_.SelRow = -1;
    state_.SelCol = -1;
    // Only the notes go; the numbers stay on the board as they were judged.
    for (std::int32_t r = 0; r < state_.Size; ++r)
        for (std::int32_t c = 0; c < state_.Size; ++c)
            cells_[r][c].Notes = 0;
    phase_ = solved ? TPhase::Solved : TPhase::Failed;
    history_.clear();
    done_ = 0;
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::Show() {
    TRecorder recorder(*this, TAction::Show);
    if (phase_ != TPhase::Failed)
        return recorder.Finish();
    for (std::int32_t r = 0; r < state_.Size; ++r) {
        for (std::int32_t c = 0; c < state_.Size; ++c) {
            // The whole entry is replaced, so a cell the player had right and that carried no mark
            // does not show up among the changed cells.
            cells_[r][c] = TCell{state_.Solution[r][c], 0};
            red_[r][c] = false;
        }
    }
    phase_ = TPhase::Revealed;
    beforeDone_.reset();
    return recorder.Finish(THistory::Kept, TReport::Always);
}

TChange TSession::Replay(const THistoryStep& step, bool forward, TAction action) {
    TRecorder recorder(*this, action);
    recorder.Replayed(step.Action);
    // Entries hold the complete cell from both sides, so nothing is recomputed: struck notes
    // return or vanish together with the number.
    for (const THistoryStep::TEntry& entry : step.Entries)
        cells_[entry.Row][entry.Col] = forward ? entry.After : entry.Before;
    const std::int32_t row = forward ? step.RedoRow : step.UndoRow;
    const std::int32_t col = forward ? step.RedoCol : step.UndoCol;
    // The old mark must be cleared before the new one is set. When both are the same cell, the
    // reverse order would leave it selected but not red.
    if (HasSelection(state_))
        red_[state_.SelRow][state_.SelCol] = false;
    state_.SelRow = row;
    state_.SelCol = row == -1 ? -1 : col;
    if (row != -1)
        red_[row][col] = true;
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::Undo() {
    if (phase_ == TPhase::Failed && beforeDone_) {
        TRecorder recorder(*this, TAction::Reopen);
        // The saved board is moved into a local and the member reset, so that nothing is saved
        // while the phase is Playing.
        TBeforeDone before = std::move(*beforeDone_);
        beforeDone_.reset();
        cells_ = before.Cells;
        red_ = before.Red;
        state_.SelRow = before.SelRow;
        state_.SelCol = before.SelCol;
        history_ = std::move(before.History);
        done_ = before.Done;
        phase_ = TPhase::Playing;
        return recorder.Finish(THistory::Changed, TReport::Always);
    }
    if (!CanUndo())
        return TRecorder(*this, TAction::Undo).Finish();
    // After the decrement done_ is the index of the step to take back: from 3 it drops to 2, and
    // history_[2] is the third step. The step stays in history_ for Redo.
    --done_;
    return Replay(history_[done_], false, TAction::Undo);
}

TChange TSession::Redo() {
    if (!CanRedo())
        return TRecorder(*this, TAction::Redo).Finish();
    // The mirror of Undo: done_ goes from 2 to 3 and history_[2] is applied forward. Replay takes
    // the step by reference, so it must leave history_ alone.
    ++done_;
    return Replay(history_[done_ - 1], true, TAction::Redo);
}

} // namespace diagora
