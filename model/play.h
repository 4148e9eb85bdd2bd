// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The board as the window plays it: the session, the selected cell and the red squares.
#pragma once

#include "model/session.h"

#include <array>
#include <cstdint>

namespace diagora {

// The stages in which a hint is told, one a press of Puzzle > Hint.
enum class THintStage : std::uint8_t {
    None,    // no hint is shown
    Where,   // where to look, and which rule or which mistake
    Why,     // the deduction, or the reason of the mistake
    Applied, // the step taken: the number written or cleared, or the notes left
};

// The stage of Hint that follows Stage: a mistake and a step go from Where to Why and
// then to Applied; a free or only choice, told whole at once, from Where to Applied; a
// hint about no cell stays at Where.  After Applied, and for None, Where (a new hint).
// Reads only Hint's Kind.
THintStage NextStage(const THint& Hint, THintStage Stage);

// The window's side of the game: which cell is selected (SelRow, SelCol, -1 and -1
// for none) and which cell squares are red, over the session that holds the numbers,
// notes, phase and history.  It takes the player's actions, hands each entry to the
// session with the selected cell, and reports one change: the session's with the
// selection before it and every red mark that changed.
//
// The selection and the red marks are what the window shows, not part of the game:
// the session judges, hints and keeps its history without them.  The window owns
// one TPlay as its presenter.  It is written without Qt and so lives in the model's
// library rather than in ui/: the model's tests and benchmarks then play exactly what
// the window plays, selection rules included, and the window keeps only its controls.
//
// During play at most one square is red, the selected cell's; a wrong "Done" leaves no
// cell selected and the red square red until "Show" or a new puzzle whitens the board,
// a right one leaves the board white.
class TPlay {
public:
    // The game, read only: every change goes through the operations below.
    const TSession& Session() const { return session_; }
    const TGameState& State() const { return session_.State(); }
    std::int32_t SelRow() const { return view_.SelRow; }
    std::int32_t SelCol() const { return view_.SelCol; }
    // Whether the square of cell (Row, Col), Row and Col in 0..5, is red.
    bool Red(std::int32_t Row, std::int32_t Col) const { return view_.Red[Row][Col]; }

    // The options the next NewPuzzle reads (TSession::SetOptions); the board, the
    // selection and the red squares stay as they are.
    void SetOptions(std::int32_t SizeOption, std::int32_t LevelOption) {
        session_.SetOptions(SizeOption, LevelOption);
    }

    // Every operation below writes only the session and the selection and red
    // squares, and returns the session's change with the selection before it and
    // every square that turned red or white among its cells.  One that does not apply
    // (input outside play, no cell selected, a cell outside the board, a number the
    // session refuses) changes nothing and returns a change whose Action is None.

    // Puzzle > New (TSession::NewPuzzle): the squares of the new Size x Size board
    // white, no selection.  Squares beyond the board keep their colour until a larger
    // board shows them again.
    TChange NewPuzzle();

    // A puzzle read from a code (TSession::EnterPuzzle) on the board as NewPuzzle puts a
    // new one: the squares white, no selection.  A Puzzle that the session refuses
    // changes nothing.
    TChange EnterPuzzle(const TGameState& Puzzle);

    // A click on cell (Row, Col), during play only: the red cell is deselected,
    // any other becomes the selected red one.  The clicked cell's mark decides, not
    // the stored selection (during play the two agree).  Row and Col outside the
    // board change nothing.  The session is left alone.
    TChange SelectCell(std::int32_t Row, std::int32_t Col);

    // An arrow key: selects the neighbouring cell (dRow, dCol) as a click on it
    // would; with nothing selected, the top left cell; at the board's edge nothing.
    TChange MoveSelection(std::int32_t dRow, std::int32_t dCol);

    // Selects cell (Row, Col) during play, and leaves it selected when it is already:
    // the cell a hint names.  Row and Col outside the board change nothing.
    TChange MoveSelectionTo(std::int32_t Row, std::int32_t Col);

    // TSession::WriteNumber, ToggleNote and Enter on the selected cell, which stays
    // selected and red; with none selected they change nothing.
    TChange WriteNumber(std::int32_t Number);
    TChange ToggleNote(std::int32_t Number);
    TChange Enter(std::int32_t Number);

    // TSession::SetNoteMode and SetMarkMistakes, in any phase; the selection and the
    // red squares stay.
    TChange SetNoteMode(bool On);
    TChange SetMarkMistakes(bool On);

    // "Clear all" during play (TSession::ClearAll, which comes back to the selected
    // cell when it is taken back): every square of the board white, no selection.
    TChange ClearAll();

    // "Done" during play (TSession::Done, which a wrong verdict's undo brings back to
    // the selected cell): no selection; after a wrong verdict a red square stays red,
    // after a right one every square of the board is white.
    TChange Done(const TCellTexts& Texts);

    // "Show" after a failed "Done" (TSession::Show): every square of the board white.
    TChange Show();

    // Puzzle > Hint, during play.  With no hint shown (HintStage() None, or Applied) the
    // session's hint for the board, at stage Where; else its next stage (NextStage), and
    // at Applied its step is taken: the number of a placement or a choice written into its
    // cell, a wrong number cleared (TSession::WriteNumber), the cells a step takes numbers
    // from left only those still possible, a wrong note's cell none (TSession::SetNotes),
    // one step of the history either way.  Returns that step's change, whose Action is
    // Hint, or for any other stage a change whose Action is Hint and which changes
    // nothing.  The selection and the red squares stay as they are.
    TChange Hint();
    // Escape: the hint shown is put away (HintStage() None).  A change whose Action is
    // Hint when one was shown, else None; nothing else changes.
    TChange DismissHint();
    // The hint shown and its stage: None before the first hint, after DismissHint, and as
    // soon as another operation changes the board's numbers or notes, or its phase (a
    // new puzzle among them); the step a hint takes leaves it at Applied.  The hint is
    // that of the last Hint() while the stage is not None.
    THintStage HintStage() const;
    const THint& ShownHint() const { return hint_; }

    // TSession::Undo and Redo; the selection moves to the cell of the step (none
    // after a redone "Clear all"), which turns red, and the square of the cell
    // selected before turns white.  A wrong "Done" taken back finds the square it
    // left red and selects it again: the board is as it was before the "Done".
    TChange Undo();
    TChange Redo();

private:
    // What the window shows over the session: the selection and the red squares.
    struct TView {
        std::int32_t SelRow = -1;
        std::int32_t SelCol = -1;
        std::array<std::array<bool, 6>, 6> Red{};
    };

    // Change, made by the session, with the selection as it was Before and the red
    // marks that differ from Before's merged into its cells; Action stands for it
    // when only the selection or a red mark changed.
    TChange Report(TChange Change, TAction Action, const TView& Before) const;
    // The change of an operation that left the session as it was.
    TChange Unchanged() const;
    // The selection at (Row, Col), red, the square of the one before white; Row -1
    // for none.
    void Select(std::int32_t Row, std::int32_t Col);
    // Every square of the Size x Size board white, no selection.
    void Whiten();
    bool OnBoard(std::int32_t Row, std::int32_t Col) const;

    // Report, which puts the hint away when Change altered a cell's number or notes or
    // the phase.
    TChange Finish(TChange Change, TAction Action, const TView& Before);
    // The change that a hint's stage reports when the board stays as it is.
    TChange Told() const;

    TSession session_;
    TView view_;
    // The hint shown, and its stage.
    THint hint_;
    THintStage stage_ = THintStage::None;
};

} // namespace diagora
