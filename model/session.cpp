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
    TRecorder(TSession& session, TAction action)
        : session_(session), cells_(session.cells_), marks_(session.marks_) {
        change_.Action = action;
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

    // Records the cells that changed as a step of the history that belongs to cell
    // (row, col), taken back or done again: an operation on one cell.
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
        session_.RefreshMarks();
        const TMistakes& marks = session_.marks_;
        for (std::int32_t r = 0; r < 6; ++r) {
            for (std::int32_t c = 0; c < 6; ++c) {
                const TCell& now = session_.cells_[r][c];
                const bool mistakeBefore = marks_.Cells[r][c], mistakeNow = marks.Cells[r][c];
                if (now != cells_[r][c] || mistakeNow != mistakeBefore)
                    change_.Cells.push_back(
                        {r, c, cells_[r][c], now, false, false, mistakeBefore, mistakeNow});
            }
        }
        change_.HistoryChanged = historyChanged;
        const bool same = change_.Cells.empty() && marks.Circles == marks_.Circles &&
                          change_.PhaseBefore == session_.phase_ &&
                          change_.NoteModeBefore == session_.noteMode_ && !historyChanged;
        if (same && report == TReport::IfChanged)
            change_.Action = TAction::None;
        return std::move(change_);
    }

    // For Undo, Redo and Reopen: the step's operation and cell.
    void Replayed(TAction action, std::int32_t row, std::int32_t col) {
        change_.Replayed = action;
        change_.StepRow = row;
        change_.StepCol = row == -1 ? -1 : col;
    }

private:
    TSession& session_;
    const TCells cells_;
    const TMistakes marks_;
    TChange change_;
};

namespace {

// The limit is Size, not the 6 of the arrays: on a 4 x 4 board row 4 is refused although cells_
// has storage for it.
bool OnBoard(const TGameState& state, std::int32_t row, std::int32_t col) {
    return row >= 0 && row < state.Size && col >= 0 && col < state.Size;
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
    // After a wrong "Done" the step in effect last is the "Done".
    return done_ > 0 && (phase_ == TPhase::Playing || phase_ == TPhase::Failed);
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

TCandidates TSession::Notes() const {
    TCandidates notes{};
    for (std::int32_t r = 0; r < 6; ++r)
        for (std::int32_t c = 0; c < 6; ++c)
            notes[r][c] = cells_[r][c].Notes;
    return notes;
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
    for (std::int32_t r = 0; r < state_.Size; ++r)
        for (std::int32_t c = 0; c < state_.Size; ++c)
            cells_[r][c] = TCell{};
}

void TSession::ForgetHistory() {
    history_.clear();
    done_ = 0;
}

void TSession::BeginPuzzle() {
    EmptyBoard();
    phase_ = TPhase::Playing;
    ForgetHistory();
}

TChange TSession::NewPuzzle() {
    TRecorder recorder(*this, TAction::NewPuzzle);
    GeneratePuzzle(state_, memory_);
    BeginPuzzle();
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::EnterPuzzle(const TGameState& Puzzle) {
    if (Puzzle.Size < 4 || Puzzle.Size > 6)
        return TRecorder(*this, TAction::None).Finish();
    TRecorder recorder(*this, TAction::NewPuzzle);
    state_.Size = Puzzle.Size;
    state_.Level = Puzzle.Level;
    state_.Solution = Puzzle.Solution;
    state_.Operators = Puzzle.Operators;
    BeginPuzzle();
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TSession::THistory TSession::Record(THistoryStep step) {
    if (step.Entries.empty() && step.PhaseBefore == step.PhaseAfter)
        return THistory::Kept;
    if (step.Action != TAction::Done)
        history_.resize(done_);
    history_.insert(history_.begin() + static_cast<std::ptrdiff_t>(done_), std::move(step));
    ++done_;
    return THistory::Changed;
}

TChange TSession::WriteNumber(std::int32_t Row, std::int32_t Col, std::int32_t Number) {
    TRecorder recorder(*this, TAction::Write);
    if (phase_ != TPhase::Playing || !OnBoard(state_, Row, Col) || Number < 0 || Number > 6)
        return recorder.Finish();
    cells_[Row][Col].Number = Number;
    // What every player does by hand next: the number leaves the notes of its
    // row and column.
    if (Number != 0) {
        for (std::int32_t k = 0; k < state_.Size; ++k) {
            if (k != Col)
                cells_[Row][k].Notes &= static_cast<TNumberSet>(~NumberBit(Number));
            if (k != Row)
                cells_[k][Col].Notes &= static_cast<TNumberSet>(~NumberBit(Number));
        }
    }
    // A write that applies is told even when it leaves the cell as it was, so that
    // a player who cannot see it hears what the cell holds.
    return recorder.Finish(recorder.RecordCell(Row, Col), TReport::Always);
}

TChange TSession::ToggleNote(std::int32_t Row, std::int32_t Col, std::int32_t Number) {
    TRecorder recorder(*this, TAction::Note);
    if (phase_ != TPhase::Playing || !OnBoard(state_, Row, Col) || Number < 1 ||
        Number > state_.Size)
        return recorder.Finish();
    TCell& cell = cells_[Row][Col];
    if (cell.Number != 0)
        return recorder.Finish();
    cell.Notes ^= NumberBit(Number);
    return recorder.Finish(recorder.RecordCell(Row, Col));
}

TChange TSession::Enter(std::int32_t Row, std::int32_t Col, std::int32_t Number) {
    if (!noteMode_)
        return WriteNumber(Row, Col, Number);
    if (Number != 0)
        return ToggleNote(Row, Col, Number);
    TRecorder recorder(*this, TAction::Note);
    if (phase_ != TPhase::Playing || !OnBoard(state_, Row, Col))
        return recorder.Finish();
    cells_[Row][Col] = TCell{};
    return recorder.Finish(recorder.RecordCell(Row, Col), TReport::Always);
}

TChange TSession::SetNotes(const std::vector<TCellNotes>& Cells) {
    TRecorder recorder(*this, TAction::Note);
    if (phase_ != TPhase::Playing)
        return recorder.Finish();
    std::int32_t row = -1, col = -1;
    for (const TCellNotes& entry : Cells) {
        if (!OnBoard(state_, entry.Row, entry.Col))
            continue;
        TCell& cell = cells_[entry.Row][entry.Col];
        const auto notes = static_cast<TNumberSet>(entry.Notes & AllNumbers(state_.Size));
        if (cell.Number != 0 || cell.Notes == notes)
            continue;
        cell.Notes = notes;
        if (row == -1)
            row = entry.Row, col = entry.Col;
    }
    return recorder.Finish(recorder.RecordCell(row, col));
}

TChange TSession::SetNoteMode(bool On) {
    TRecorder recorder(*this, TAction::NoteMode);
    noteMode_ = On;
    return recorder.Finish();
}

TChange TSession::ClearAll(std::int32_t Row, std::int32_t Col) {
    TRecorder recorder(*this, TAction::ClearAll);
    if (phase_ != TPhase::Playing)
        return recorder.Finish();
    EmptyBoard();
    THistoryStep step = recorder.Step();
    if (!step.Entries.empty()) {
        // Taking it back returns to the cell that was selected, or to the first
        // cell that it emptied; doing it again leaves no cell selected, as it did.
        const bool given = OnBoard(state_, Row, Col);
        step.UndoRow = given ? Row : step.Entries.front().Row;
        step.UndoCol = given ? Col : step.Entries.front().Col;
    }
    return recorder.Finish(Record(std::move(step)));
}

TChange TSession::Done(const TCellTexts& Texts, std::int32_t Row, std::int32_t Col) {
    TRecorder recorder(*this, TAction::Done);
    if (phase_ != TPhase::Playing)
        return recorder.Finish();
    const bool solved = CheckSolution(state_, Texts);
    for (std::int32_t r = 0; r < state_.Size; ++r)
        for (std::int32_t c = 0; c < state_.Size; ++c)
            cells_[r][c].Notes = 0;
    phase_ = solved ? TPhase::Solved : TPhase::Failed;
    if (solved) {
        ForgetHistory();
    } else {
        THistoryStep step = recorder.Step();
        step.PhaseAfter = TPhase::Failed;
        const bool given = OnBoard(state_, Row, Col);
        step.UndoRow = given ? Row : -1;
        step.UndoCol = given ? Col : -1;
        Record(std::move(step));
    }
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::Show() {
    TRecorder recorder(*this, TAction::Show);
    if (phase_ != TPhase::Failed)
        return recorder.Finish();
    for (std::int32_t r = 0; r < state_.Size; ++r)
        for (std::int32_t c = 0; c < state_.Size; ++c)
            cells_[r][c] = TCell{state_.Solution[r][c], 0};
    phase_ = TPhase::Revealed;
    ForgetHistory();
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::Replay(const THistoryStep& step, bool forward, TAction action) {
    TRecorder recorder(*this, action);
    for (const THistoryStep::TEntry& entry : step.Entries)
        cells_[entry.Row][entry.Col] = forward ? entry.After : entry.Before;
    phase_ = forward ? step.PhaseAfter : step.PhaseBefore;
    recorder.Replayed(step.Action, forward ? step.RedoRow : step.UndoRow,
                      forward ? step.RedoCol : step.UndoCol);
    return recorder.Finish(THistory::Changed, TReport::Always);
}

TChange TSession::Undo() {
    if (!CanUndo())
        return TRecorder(*this, TAction::Undo).Finish();
    --done_;
    const THistoryStep step = history_[done_];
    if (step.Action != TAction::Done)
        return Replay(step, false, TAction::Undo);
    history_.erase(history_.begin() + static_cast<std::ptrdiff_t>(done_));
    return Replay(step, false, TAction::Reopen);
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
