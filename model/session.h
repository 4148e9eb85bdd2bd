// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's side of a puzzle: numbers and notes, play phase and history.
#pragma once

#include "model/hint.h"
#include "model/memory.h"
#include "model/rules.h"
#include "model/state.h"

#include <array>
#include <cstddef>
#include <cstdint>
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
// and its mark as a mistake.  The red mark is the window's: TSession leaves both
// false, and TPlay (model/play.h) fills them.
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
    Write,     // a number was written into or cleared from a cell
    Note,      // the notes of a cell changed
    NoteMode,  // number entry switched between numbers and notes
    Marks,     // the marking of mistakes was switched on or off
    ClearAll,  // every number and note of the board was emptied
    Done,      // the numbers were judged; Phase() tells the verdict
    Show,      // the generated solution was written into the cells
    Undo,      // a step of the history was taken back
    Redo,      // a step taken back was done again
    Reopen,    // a wrong "Done" was taken back: the board as it was before it, in play
    Hint,      // a hint's stage was shown, or its step taken (TPlay::Hint)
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
// after it are the session's own (and the selection and red marks TPlay's).
struct TChange {
    TAction Action = TAction::None;
    std::vector<TCellChange> Cells;
    // The selection before: the window's, filled by TPlay; -1 from TSession.
    std::int32_t SelRowBefore = -1;
    std::int32_t SelColBefore = -1;
    TPhase PhaseBefore = TPhase::Playing;
    bool NoteModeBefore = false;
    bool HistoryChanged = false; // CanUndo() or CanRedo() may have changed
    // For Undo, Redo and Reopen: the operation whose step was taken back or done
    // again (Write, Note, ClearAll, or Done for Reopen), and the cell that step
    // belongs to, which the selection moves to (-1 for none).
    TAction Replayed = TAction::None;
    std::int32_t StepRow = -1;
    std::int32_t StepCol = -1;
    // For NewPuzzle: the board the new puzzle replaced (6 x 6 without circles before
    // the first puzzle); Size 0 for every other action.
    TBoardShape Replaced;
    TPointSet BrokenBefore = 0; // the circles marked broken
};

// The points of State that show a circle, [0..N-2][0..N-2] of the Size x Size board.
// Reads only Size and the Op texts.
TPointSet CircleMask(const TGameState& State);

// The game as one player plays it: the state record (options and the puzzle) and
// what the player has entered, with the history of the board for undo and redo.
// Which cell is selected is not the session's to know: each entry operation takes
// the cell it acts on, and the history keeps, for each step, the cell it belongs to.
// Every operation returns what it changed; an operation that does not apply (input
// outside Playing, a cell outside the board, a number outside 1..6) changes nothing
// and returns a change whose Action is None.  Cells outside the Size x Size board
// keep what they held until a larger puzzle shows them again.
class TSession {
public:
    // The options and the puzzle on the board, which only the session's operations
    // change.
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
    // Cell (Row, Col), Row and Col in 0..5 (anything else is undefined).
    const TCell& Cell(std::int32_t Row, std::int32_t Col) const { return cells_[Row][Col]; }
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

    // Puzzle > New: GeneratePuzzle from the options, with the session's memory of the
    // puzzles dealt so far (so that none comes back too soon), the Size x Size cells
    // emptied of numbers and notes and unmarked, Playing, an empty history.  The note
    // mode stays as it was.
    TChange NewPuzzle();

    // A puzzle of the player's, as ReadPuzzleCode gives it (TCodeReading::Puzzle), on
    // the board as NewPuzzle puts a new one: its Size, Level, Solution and Operators
    // replace the puzzle's, the options and the memory stay as they are.  Puzzle's Size
    // must be 4 to 6 (anything else changes nothing and returns a change whose Action is
    // None); its Solution is what "Show" reveals.
    TChange EnterPuzzle(const TGameState& Puzzle);

    // The notes of the cells, whether or not a number hides them (NumberBit(v) for the
    // note v).
    TCandidates Notes() const;

    // The hint for the numbers and notes as they stand (FindHint); changes nothing.
    THint Hint() const { return FindHint(state_, Numbers(), Notes()); }

    // Writes Number (1 to 6, whatever the size) into cell (Row, Col) of the board, or
    // clears it for 0; the cell's notes stay beneath the number.  A written number also
    // leaves the notes of the other cells of its row and column.  One step of the
    // history, which belongs to (Row, Col); rewriting what stands there is no step,
    // but still reports a Write (with no cells) for whoever tells the player what the
    // cell holds.
    TChange WriteNumber(std::int32_t Row, std::int32_t Col, std::int32_t Number);

    // Toggles the note Number (1..Size) of cell (Row, Col) while it holds no number.
    // One step of the history, which belongs to (Row, Col).
    TChange ToggleNote(std::int32_t Row, std::int32_t Col, std::int32_t Number);

    // A number button, digit key, "Clear" (0) or Delete on cell (Row, Col):
    // WriteNumber, or in note mode ToggleNote, where 0 empties the cell of its number
    // and notes at once.
    TChange Enter(std::int32_t Row, std::int32_t Col, std::int32_t Number);

    // Gives each listed cell of the board that holds no number exactly the notes listed
    // for it (those above Size left out), during play: a hint's step taken.  One step of
    // the history, which belongs to the first cell it changes; cells outside the board or
    // with a number stay as they are.
    TChange SetNotes(const std::vector<TCellNotes>& Cells);

    // Switches number entry between numbers and notes, in any phase.
    TChange SetNoteMode(bool On);

    // Switches the marking of mistakes on or off, in any phase; the marks follow
    // every later change at once.
    TChange SetMarkMistakes(bool On);

    // "Clear all" during play: every cell of the board unmarked and emptied of its
    // number and notes.  One step of the history when a number or note went; taken
    // back, it belongs to (Row, Col), the cell selected when it was made, or for a
    // cell outside the board (-1 and -1 for none) to the first cell it emptied; done
    // again, to none.
    TChange ClearAll(std::int32_t Row, std::int32_t Col);

    // "Done" during play: the texts judged by CheckSolution, the notes gone, Solved
    // or Failed.  Texts are the cells as the window shows them.  A right "Done" is
    // for good: the history is emptied.  A wrong one is a step of the history, which
    // belongs to (Row, Col), the cell selected when it was made (none for a cell
    // outside the board, -1 and -1): Undo() takes it back like any other, and nothing
    // does it again.
    TChange Done(const TCellTexts& Texts, std::int32_t Row, std::int32_t Col);

    // "Show" after a failed "Done": the generated solution in every cell of the
    // board, every cell unmarked, Revealed, an empty history.
    TChange Show();

    // Takes back the last step of the history, or does the last step taken back
    // again, during play; StepRow and StepCol of the change name the cell the step
    // belongs to.  After a failed "Done", Undo() takes the "Done" back: the board as
    // it was before it, with its history, Playing again (a change whose Action is
    // Reopen).  A "Done" taken back leaves the history: nothing redoes it.
    TChange Undo();
    TChange Redo();

private:
    // One step of the history: the cells it changed, the phase before and after it
    // (Playing and Playing but for a wrong "Done"), and the cell it belongs to when
    // it is taken back or done again (-1 for none).
    struct THistoryStep {
        struct TEntry {
            std::int32_t Row, Col;
            TCell Before, After;
        };
        std::vector<TEntry> Entries;
        TAction Action = TAction::None; // the operation that made it
        TPhase PhaseBefore = TPhase::Playing, PhaseAfter = TPhase::Playing;
        std::int32_t UndoRow = -1, UndoCol = -1;
        std::int32_t RedoRow = -1, RedoCol = -1;
    };

    class TRecorder;
    // Whether an operation changed the history (for TChange::HistoryChanged), and
    // whether its change is reported even when nothing else changed.
    enum class THistory : bool { Kept, Changed };
    enum class TReport : bool { IfChanged, Always };

    TChange Replay(const THistoryStep& step, bool forward, TAction action);
    // Adds step to the history after the steps in effect, dropping those taken back
    // unless step is a "Done", which is never done again and so goes in front of
    // them.  A step that changes neither a cell nor the phase is none, and leaves the
    // history Kept.
    THistory Record(THistoryStep step);
    void ForgetHistory();
    void RefreshMarks();
    // Every cell of the Size x Size board empty and unmarked.
    void EmptyBoard();
    // The board as a new puzzle begins: empty, Playing, no history.
    void BeginPuzzle();

    TGameState state_;
    TPuzzleMemory memory_;
    TCells cells_{};
    TPhase phase_ = TPhase::Playing;
    bool noteMode_ = false;
    bool markMistakes_ = false;
    TMistakes marks_;
    std::vector<THistoryStep> history_;
    std::size_t done_ = 0; // steps of history_ in effect; the rest can be redone
};

} // namespace diagora
