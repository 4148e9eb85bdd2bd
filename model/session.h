// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's side of a puzzle: numbers and notes, selection, play phase and history.
#pragma once

#include "model/hint.h"
#include "model/rules.h"
#include "model/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace diagora {

// The four states of a puzzle on the board.  Only Playing takes input; Puzzle > New
// leads from each of them back to Playing.
enum class TPhase {
    Playing,  // "Done" can be pressed
    Solved,   // "Done" judged the numbers a solution
    Failed,   // "Done" judged them no solution; "Show" can be pressed
    Revealed, // "Show" wrote the generated solution
};

// What the player has put into one cell: a number (0 for none) and notes.  A
// number hides the notes without removing them.  Notes holds the note v as
// NumberBit(v), v in 1..6.
struct TCell {
    std::int32_t Number = 0;
    TNumberSet Notes = 0;
    friend bool operator==(const TCell&, const TCell&) = default;
};

using TCells = std::array<std::array<TCell, 6>, 6>;

// One cell before and after an operation, with its red mark (the brush colour of
// its square: the selected cell during play, and a cell that stays red after "Done")
// and its mark as a mistake.
struct TCellChange {
    std::int32_t Row = 0;
    std::int32_t Col = 0;
    TCell Before;
    TCell After;
    bool RedBefore = false;
    bool RedAfter = false;
    bool MistakeBefore = false;
    bool MistakeAfter = false;
};

// What an operation did.
enum class TAction {
    None,      // nothing changed
    NewPuzzle, // a new puzzle replaced the board
    Select,    // the selection or a red mark changed, nothing else
    Write,     // a number was written into or cleared from the selected cell
    Note,      // the notes of the selected cell changed
    NoteMode,  // number entry switched between numbers and notes
    Marks,     // the marking of mistakes was switched on or off
    ClearAll,  // every number and note of the board was emptied
    Done,      // the numbers were judged; Phase() tells the verdict
    Show,      // the generated solution was written into the cells
    Undo,      // a step of the history was taken back
    Redo,      // a step taken back was done again
    Reopen,    // a wrong "Done" was taken back: the board as it was before it, in play
};

// The shape of a board: its size and the points that show a circle.
struct TBoardShape {
    std::int32_t Size = 0;
    TPointSet Circles = 0;
    friend bool operator==(const TBoardShape&, const TBoardShape&) = default;
};

// What an operation changed, for whoever shows the board: every cell whose entry,
// red mark or mistake mark changed, each once and in reading order, and the
// selection, phase, mode and broken circles as they were before.  Their values
// after it are the session's own.
struct TChange {
    TAction Action = TAction::None;
    std::vector<TCellChange> Cells;
    std::int32_t SelRowBefore = -1;
    std::int32_t SelColBefore = -1;
    TPhase PhaseBefore = TPhase::Playing;
    bool NoteModeBefore = false;
    bool HistoryChanged = false; // CanUndo() or CanRedo() may have changed
    // For Undo and Redo: the operation whose step was taken back or done again
    // (Write, Note or ClearAll).
    TAction Replayed = TAction::None;
    // For NewPuzzle: the board the new puzzle replaced (6 x 6 without circles before
    // the first puzzle); Size 0 for every other action.
    TBoardShape Replaced;
    TPointSet BrokenBefore = 0; // the circles marked broken
};

// The points of State that show a circle, [0..N-2][0..N-2] of the Size x Size board.
// Reads only Size and the Op texts.
TPointSet CircleMask(const TGameState& State);

// The game as one player plays it: the state record (options, the puzzle, the
// selection) and what the player has entered, with the history of the board for
// undo and redo.  Every operation returns what it changed; an operation that does
// not apply (input outside Playing, no cell selected, a number outside 1..6)
// changes nothing and returns a change whose Action is None.  Cells outside the
// Size x Size board keep what they held until a larger puzzle shows them again.
class TSession {
public:
    // The options, the puzzle on the board and the selection (SelRow, SelCol), which
    // only the session's operations change.
    const TGameState& State() const { return state_; }
    // The size and circles of the puzzle on the board.
    TBoardShape Shape() const { return {state_.Size, CircleMask(state_)}; }

    // The options the next NewPuzzle reads, as chosen in the menu; changes nothing
    // else.  SizeOption must be 4, 5 or 6 and LevelOption 1 to LevelCount (GeneratePuzzle
    // clamps anything else).
    void SetOptions(std::int32_t SizeOption, std::int32_t LevelOption) {
        state_.SizeOption = SizeOption;
        state_.LevelOption = LevelOption;
    }

    TPhase Phase() const { return phase_; }
    const TCell& Cell(std::int32_t Row, std::int32_t Col) const { return cells_[Row][Col]; }
    bool Red(std::int32_t Row, std::int32_t Col) const { return red_[Row][Col]; }
    // True while the number buttons and digit keys toggle notes.
    bool NoteMode() const { return noteMode_; }
    // True while mistakes are marked; then Mistake() and Broken() tell the marks of
    // FindMistakes on the numbers as they stand, and otherwise nothing is marked.
    bool MarkMistakes() const { return markMistakes_; }
    bool Mistake(std::int32_t Row, std::int32_t Col) const { return marks_.Cells[Row][Col]; }
    bool Broken(std::int32_t Row, std::int32_t Col) const {
        return HasPoint(marks_.Circles, Row, Col);
    }
    TPointSet BrokenCircles() const { return marks_.Circles; }
    // True when Undo() or Redo() would change the board: during play, and Undo() also
    // after a wrong "Done" (until "Show" or a new puzzle).
    bool CanUndo() const;
    bool CanRedo() const;

    // The cells' numbers as the board shows them: "1" to "6", or the empty text;
    // and as numbers, 0 for an empty cell.
    TCellTexts Texts() const;
    TNumbers Numbers() const;

    // Puzzle > New: GeneratePuzzle from the options, the Size x Size cells emptied
    // of numbers and notes and unmarked, no selection, Playing, an empty history.
    // The note mode stays as it was.
    TChange NewPuzzle();

    // A click on cell (Row, Col), during play only: the red cell is deselected,
    // any other becomes the selected red one.  Row and Col outside 0..5 change
    // nothing.
    TChange SelectCell(std::int32_t Row, std::int32_t Col);

    // An arrow key: selects the neighbouring cell (dRow, dCol) as a click on it
    // would; with nothing selected, the top left cell; at the board's edge nothing.
    TChange MoveSelection(std::int32_t dRow, std::int32_t dCol);

    // Selects cell (Row, Col) during play, and leaves it selected when it is already:
    // the cell a hint names.  Row and Col outside the board change nothing.
    TChange MoveSelectionTo(std::int32_t Row, std::int32_t Col);

    // The hint for the numbers as they stand (FindHint); changes nothing.
    THint Hint() const { return FindHint(state_, Numbers()); }

    // Writes Number (1 to 6, whatever the size) into the selected cell, or clears
    // it for 0; the cell's notes stay beneath the number.  A written number also
    // leaves the notes of the other cells of its row and column.  One step of the
    // history; rewriting what stands there is no step, but still reports a Write
    // (with no cells) for whoever tells the player what the cell holds.
    TChange WriteNumber(std::int32_t Number);

    // Toggles the note Number (1..Size) of the selected cell while it holds no
    // number.  One step of the history.
    TChange ToggleNote(std::int32_t Number);

    // A number button, digit key, "Clear" (0) or Delete: WriteNumber, or in note
    // mode ToggleNote, where 0 empties the cell of its number and notes at once.
    TChange Enter(std::int32_t Number);

    // Switches number entry between numbers and notes, in any phase.
    TChange SetNoteMode(bool On);

    // Switches the marking of mistakes on or off, in any phase; the marks follow
    // every later change at once.
    TChange SetMarkMistakes(bool On);

    // "Clear all" during play: every cell of the board unmarked and emptied of its
    // number and notes, no selection.  One step of the history when a number or
    // note went.
    TChange ClearAll();

    // "Done" during play: no selection (a red cell stays red), the texts judged by
    // CheckSolution, the notes gone, Solved or Failed.  Texts are the cells as the
    // window shows them.  A failed "Done" keeps the board as it was before it (numbers,
    // notes, red cells, selection and history), for Undo() to bring back.
    TChange Done(const TCellTexts& Texts);

    // "Show" after a failed "Done": the generated solution in every cell of the
    // board, every cell unmarked, Revealed.  The board before "Done" is forgotten.
    TChange Show();

    // Takes back the last step of the history, or does the last step taken back
    // again, during play; the selection moves to the cell that changed (none after
    // a redone "Clear all").  After a failed "Done", Undo() takes the "Done" back
    // instead: the board exactly as it was before it, with its history, Playing
    // again (a change whose Action is Reopen).  Nothing redoes a "Done".
    TChange Undo();
    TChange Redo();

private:
    // One step of the history: the cells it changed, and the cell to select after
    // it is taken back or done again (-1 for none).
    struct THistoryStep {
        struct TEntry {
            std::int32_t Row, Col;
            TCell Before, After;
        };
        std::vector<TEntry> Entries;
        TAction Action = TAction::None; // the operation that made it
        std::int32_t UndoRow = -1, UndoCol = -1;
        std::int32_t RedoRow = -1, RedoCol = -1;
    };

    class TRecorder;
    // Whether an operation changed the history (for TChange::HistoryChanged), and
    // whether its change is reported even when nothing else changed.
    enum class THistory : bool { Kept, Changed };
    enum class TReport : bool { IfChanged, Always };

    TChange Replay(const THistoryStep& step, bool forward, TAction action);
    // Adds step to the history, dropping the steps taken back; a step without
    // entries is none, and leaves the history Kept.
    THistory Record(THistoryStep step);
    void RefreshMarks();
    // Every cell of the Size x Size board empty and unmarked, no selection.
    void EmptyBoard();

    TGameState state_;
    TCells cells_{};
    std::array<std::array<bool, 6>, 6> red_{};
    TPhase phase_ = TPhase::Playing;
    bool noteMode_ = false;
    bool markMistakes_ = false;
    TMistakes marks_;
    std::vector<THistoryStep> history_;
    std::size_t done_ = 0; // steps of history_ in effect; the rest can be redone

    // The board as a failed "Done" found it, until the "Done" is taken back, "Show"
    // is pressed or a new puzzle comes.
    struct TBeforeDone {
        TCells Cells;
        std::array<std::array<bool, 6>, 6> Red;
        std::int32_t SelRow, SelCol;
        std::vector<THistoryStep> History;
        std::size_t Done;
    };
    std::optional<TBeforeDone> beforeDone_;
};

} // namespace diagora
