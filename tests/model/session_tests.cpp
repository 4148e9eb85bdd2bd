// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's session: scripts of moves against the board, selection, phase and
// history they must leave, the changes the operations report, and a long random run.
#include "support.h"

#include <gtest/gtest.h>

#include <ostream>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace diagora_test {
namespace {

using diagora::TAction;
using diagora::TChange;
using diagora::TPhase;
using diagora::TPlay;

const char* PhaseName(TPhase phase) {
    switch (phase) {
    case TPhase::Playing:
        return "playing";
    case TPhase::Solved:
        return "solved";
    case TPhase::Failed:
        return "failed";
    case TPhase::Revealed:
        return "revealed";
    }
    return "?";
}

// The board as rows joined by '|': per cell its number, its notes in brackets, or
// '.' for neither ("5(13)": a 5 over the notes 1 and 3); '*' marks a red cell.
std::string Picture(const TPlay& s) {
    std::string picture;
    for (int r = 0; r < s.State().Size; ++r) {
        if (r > 0)
            picture += '|';
        for (int c = 0; c < s.State().Size; ++c) {
            const diagora::TCell& cell = s.Session().Cell(r, c);
            if (cell.Number != 0)
                picture += static_cast<char>('0' + cell.Number);
            else if (cell.Notes == 0)
                picture += '.';
            if (cell.Notes != 0) {
                picture += '(';
                for (int v = 1; v <= 6; ++v)
                    if (cell.Notes & diagora::NumberBit(v))
                        picture += static_cast<char>('0' + v);
                picture += ')';
            }
            if (s.Red(r, c))
                picture += '*';
        }
    }
    return picture;
}

std::string Selection(const TPlay& s) {
    if (s.SelRow() == -1)
        return "-";
    return std::to_string(s.SelRow()) + std::to_string(s.SelCol());
}

// A 4 x 4 puzzle of level 1, the same one on every run.
TPlay Fresh() {
    TPlay s;
    s.SetOptions(4, s.State().LevelOption);
    diagora::RandSeed(4242);
    s.NewPuzzle();
    return s;
}

// Plays one move of a script:
//   cRC  click cell (r, c)     L R U D  arrow keys       0..6  number button ("0": Clear)
//   nK   Ctrl + digit K        M  the note mode on/off   A     Clear all
//   Done "Done" with the board's own texts               Show  "Show"
//   Sol  the generated solution, cell by cell            z y   undo, redo
//   New  Puzzle > New (with the same options)             H Esc Puzzle > Hint, Escape
TChange Play(TPlay& s, const std::string& move) {
    if (move.size() == 3 && move[0] == 'c')
        return s.SelectCell(move[1] - '0', move[2] - '0');
    if (move.size() == 1 && move[0] >= '0' && move[0] <= '6')
        return s.Enter(move[0] - '0');
    if (move.size() == 2 && move[0] == 'n')
        return s.ToggleNote(move[1] - '0');
    if (move == "L" || move == "R" || move == "U" || move == "D")
        return s.MoveSelection(move == "U"   ? -1
                               : move == "D" ? 1
                                             : 0,
                               move == "L"   ? -1
                               : move == "R" ? 1
                                             : 0);
    if (move == "M")
        return s.SetNoteMode(!s.Session().NoteMode());
    if (move == "A")
        return s.ClearAll();
    if (move == "Done")
        return s.Done(s.Session().Texts());
    if (move == "Show")
        return s.Show();
    if (move == "z")
        return s.Undo();
    if (move == "y")
        return s.Redo();
    if (move == "New")
        return s.NewPuzzle();
    if (move == "H")
        return s.Hint();
    if (move == "Esc")
        return s.DismissHint();
    if (move == "Sol") {
        TChange last;
        for (int r = 0; r < s.State().Size; ++r) {
            for (int c = 0; c < s.State().Size; ++c) {
                if (!s.Red(r, c))
                    s.SelectCell(r, c);
                last = s.WriteNumber(s.State().Solution[r][c]);
            }
        }
        return last;
    }
    ADD_FAILURE() << "unknown move " << move;
    return {};
}

struct Script {
    const char* name;
    const char* moves;
    const char* board; // Picture() afterwards
    const char* selection;
    TPhase phase;
    bool canUndo, canRedo;
};

void PrintTo(const Script& s, std::ostream* os) {
    *os << s.name << ": " << s.moves;
}

class Scripts : public ::testing::TestWithParam<Script> {};

TEST_P(Scripts, LeaveTheBoardSelectionAndPhase) {
    const Script& p = GetParam();
    TPlay s = Fresh();
    std::istringstream moves(p.moves);
    for (std::string move; moves >> move;)
        Play(s, move);
    EXPECT_EQ(Picture(s), p.board);
    EXPECT_EQ(Selection(s), p.selection);
    EXPECT_EQ(PhaseName(s.Session().Phase()), std::string(PhaseName(p.phase)));
    EXPECT_EQ(s.Session().CanUndo(), p.canUndo);
    EXPECT_EQ(s.Session().CanRedo(), p.canRedo);
}

constexpr TPhase Playing = TPhase::Playing;

INSTANTIATE_TEST_SUITE_P(
    Table, Scripts,
    ::testing::Values(
        // Selection, as a click and as the arrow keys.
        Script{"Select", "c12", "....|...*.|....|....", "12", Playing, false, false},
        Script{"SelectTwiceDeselects", "c12 c12", "....|....|....|....", "-", Playing, false,
               false},
        Script{"SelectAnother", "c12 c30", "....|....|....|.*...", "30", Playing, false, false},
        Script{"FirstArrowTopLeft", "D", ".*...|....|....|....", "00", Playing, false, false},
        Script{"ArrowsStopAtTheEdge", "c03 R U D", "....|....*|....|....", "13", Playing, false,
               false},
        Script{"NoCellOutsideTheBoard", "c45", "....|....|....|....", "-", Playing, false, false},
        // Numbers: any of 1..6, also above the size; Clear; nothing without a selection.
        Script{"WriteOverwrite", "c00 3 5", "5*...|....|....|....", "00", Playing, true, false},
        Script{"SixOnFourByFour", "c00 6", "6*...|....|....|....", "00", Playing, true, false},
        Script{"ClearTheCell", "c00 3 0", ".*...|....|....|....", "00", Playing, true, false},
        Script{"NoSelectionNoWrite", "3 c00 c00 4", "....|....|....|....", "-", Playing, false,
               false},
        // Notes: toggled, hidden under a number and back when it is cleared; none
        // above the size and none in a filled cell.
        Script{"Notes", "c11 n1 n3 n1", "....|.(3)*..|....|....", "11", Playing, true, false},
        Script{"NotesUnderANumber", "c11 n1 n3 2 n4", "....|.2(13)*..|....|....", "11", Playing,
               true, false},
        Script{"NotesBack", "c11 n1 n3 2 0", "....|.(13)*..|....|....", "11", Playing, true, false},
        Script{"NoNoteAboveTheSize", "c11 n5 n6", "....|..*..|....|....", "11", Playing, false,
               false},
        Script{"NoteModeButtons", "c11 M 1 2 1 M 4", "....|.4(2)*..|....|....", "11", Playing, true,
               false},
        Script{"NoteModeClearEmptiesTheCell", "c11 3 M 0", "....|..*..|....|....", "11", Playing,
               true, false},
        Script{"NoteModeClearOnNotes", "c11 n2 n4 M 0 M", "....|..*..|....|....", "11", Playing,
               true, false},
        // A written number leaves the notes of its row and column, and only those.
        Script{"NumberLeavesRowAndColumnNotes", "c01 n2 n3 c10 n2 n3 c22 n2 c13 n2 n3 c11 2",
               ".(3)..|(3)2*.(3)|..(2).|....", "11", Playing, true, false},
        Script{"UndoWritesTheNotesBack", "c01 n2 n3 c10 n2 n3 c22 n2 c13 n2 n3 c11 2 c33 z",
               ".(23)..|(23).*.(23)|..(2).|....", "11", Playing, true, true},
        // Clear all: numbers and notes, no selection; undone as one step.
        Script{"ClearAll", "c00 1 c11 n2 A", "....|....|....|....", "-", Playing, true, false},
        Script{"ClearAllUndone", "c00 1 c11 n2 A z", "1...|.(2)*..|....|....", "11", Playing, true,
               true},
        Script{"ClearAllUndoneWithoutSelection", "c00 1 c11 n2 c11 A z", "1*...|.(2)..|....|....",
               "00", Playing, true, true},
        Script{"ClearAllRedone", "c00 1 c11 n2 A z y", "....|....|....|....", "-", Playing, true,
               false},
        Script{"ClearAllOfAnEmptyBoardIsNoStep", "c00 A", "....|....|....|....", "-", Playing,
               false, false},
        // Undo and redo move the selection to the cell that changed.
        Script{"UndoSelectsTheCell", "c00 1 c33 2 c21 z", "1...|....|....|....*", "33", Playing,
               true, true},
        Script{"UndoTwiceRedoOnce", "c00 1 c33 2 z z y", "1*...|....|....|....", "00", Playing,
               true, true},
        Script{"NewStepDropsTheRedo", "c00 1 c33 2 z c12 3", "1...|..3*.|....|....", "12", Playing,
               true, false},
        Script{"RewritingIsNoStep", "c00 1 1 1 z", ".*...|....|....|....", "00", Playing, false,
               true},
        Script{"UndoWithNothingToUndo", "c00 z y", ".*...|....|....|....", "00", Playing, false,
               false},
        // Done and Show: the board closes, notes go, a red cell stays red after a wrong
        // Done; a right one leaves no red cell.
        Script{"DoneOnAnEmptyBoard", "c21 n1 Done", "....|....|..*..|....", "-", TPhase::Failed,
               true, false},
        Script{"InputAfterDone", "c21 Done c00 5 n1 A", "....|....|..*..|....", "-", TPhase::Failed,
               true, false},
        // Undo takes back a wrong Done: numbers, notes, red cell, selection and history as
        // they were; nothing redoes the Done, and a right Done or Show is for good.
        Script{"UndoReopensAWrongDone", "c00 1 c11 n2 Done z", "1...|.(2)*..|....|....", "11",
               Playing, true, false},
        Script{"ReopenedPlayGoesOn", "c00 1 c11 n2 Done z z z", ".*...|....|....|....", "00",
               Playing, false, true},
        Script{"NoRedoOfDone", "c00 1 Done z y", "1*...|....|....|....", "00", Playing, true,
               false},
        Script{"DoneAgainAfterReopen", "c00 1 Done z Done", "1*...|....|....|....", "-",
               TPhase::Failed, true, false},
        // A wrong Done is a step of the history like any other: the steps that could
        // be done again before it can be after it is taken back.
        Script{"RedoKeptOverAReopenedDone", "c00 1 c11 2 z Done z", "1...|..*..|....|....", "11",
               Playing, true, true},
        Script{"RedoAfterAReopenedDone", "c00 1 c11 2 z Done z y", "1...|.2*..|....|....", "11",
               Playing, true, false},
        Script{"NoUndoAfterShow", "c21 3 Done Show z", "1234|4312|2143|3421", "-", TPhase::Revealed,
               false, false},
        Script{"NoUndoAfterASolvedDone", "Sol Done z", "1234|4312|2143|3421", "-", TPhase::Solved,
               false, false},
        Script{"ShowAfterFailed", "c21 3 Done Show", "1234|4312|2143|3421", "-", TPhase::Revealed,
               false, false},
        Script{"SolvedAndClosed", "Sol Done Show", "1234|4312|2143|3421", "-", TPhase::Solved,
               false, false},
        Script{"NewAfterShow", "c00 1 Done Show New c00 n2", "(2)*...|....|....|....", "00",
               Playing, true, false}));

// A hint told in stages on the board of Fresh(): where, why, then its step taken as one
// step of the history, leaving the selection alone; any change of the board, Escape,
// "Done" or a new puzzle puts it away.  Each row: moves, then the stage, the kind of the
// hint shown, the board and the selection.
struct HintScript {
    const char* name;
    const char* moves;
    diagora::THintStage stage;
    diagora::THintKind kind;
    const char* board;
    const char* selection;
};

void PrintTo(const HintScript& s, std::ostream* os) {
    *os << s.name << ": " << s.moves;
}

class HintScripts : public ::testing::TestWithParam<HintScript> {};

TEST_P(HintScripts, TellAHintStageByStage) {
    const HintScript& p = GetParam();
    TPlay s = Fresh();
    std::istringstream moves(p.moves);
    for (std::string move; moves >> move;)
        Play(s, move);
    EXPECT_EQ(s.HintStage(), p.stage);
    if (p.stage != diagora::THintStage::None) {
        EXPECT_EQ(s.ShownHint().Kind, p.kind);
    }
    EXPECT_EQ(Picture(s), p.board);
    EXPECT_EQ(Selection(s), p.selection);
}

using diagora::THintKind;
using diagora::THintStage;

INSTANTIATE_TEST_SUITE_P(
    Table, HintScripts,
    ::testing::Values(
        // The board's circles leave the first cell free: said, then written.
        HintScript{"AChoiceIsSaid", "c33 H", THintStage::Where, THintKind::FreeChoice,
                   "....|....|....|....*", "33"},
        HintScript{"AChoiceIsWritten", "c33 H H", THintStage::Applied, THintKind::FreeChoice,
                   "1...|....|....|....*", "33"},
        HintScript{"TheWrittenChoiceIsOneStep", "c33 H H z", THintStage::None,
                   THintKind::FreeChoice, ".*...|....|....|....", "00"},
        // Then the circle 5/+ below it: where, why, and the notes it leaves.
        HintScript{"ThenAStep", "H H H", THintStage::Where, THintKind::NextStep,
                   "1...|....|....|....", "-"},
        HintScript{"ItsDeduction", "H H H H", THintStage::Why, THintKind::NextStep,
                   "1...|....|....|....", "-"},
        HintScript{"ItsNotes", "H H H H H", THintStage::Applied, THintKind::NextStep,
                   "1...|.(123)..|.(123)..|....", "-"},
        HintScript{"ItsNotesAreOneStep", "H H H H H z", THintStage::None, THintKind::NextStep,
                   "1...|..*..|....|....", "11"},
        HintScript{"ASelectionKeepsTheStage", "H H H H c20", THintStage::Why, THintKind::NextStep,
                   "1...|....|.*...|....", "20"},
        // Any change of the board, Escape, Done and a new puzzle put it away.
        HintScript{"AWriteStartsOver", "H H H c20 2", THintStage::None, THintKind::NextStep,
                   "1...|....|2*...|....", "20"},
        HintScript{"AWriteThenHint", "H H H c20 2 H", THintStage::Where, THintKind::NextStep,
                   "1...|....|2*...|....", "20"},
        HintScript{"Escape", "H Esc", THintStage::None, THintKind::FreeChoice,
                   "....|....|....|....", "-"},
        HintScript{"EscapeThenHintAgain", "H Esc H", THintStage::Where, THintKind::FreeChoice,
                   "....|....|....|....", "-"},
        HintScript{"Done", "H Done", THintStage::None, THintKind::FreeChoice, "....|....|....|....",
                   "-"},
        HintScript{"NoHintOnAClosedBoard", "Done H", THintStage::None, THintKind::FreeChoice,
                   "....|....|....|....", "-"},
        HintScript{"NewPuzzle", "H New", THintStage::None, THintKind::FreeChoice,
                   "....|....|....|....", "-"},
        // A wrong number: where, why, then cleared, its notes back.
        HintScript{"AWrongNumber", "c11 n2 1 c10 1 H H", THintStage::Why, THintKind::WrongNumber,
                   "....|1*1(2)..|....|....", "10"},
        HintScript{"AWrongNumberCleared", "c11 n2 1 c10 1 H H H", THintStage::Applied,
                   THintKind::WrongNumber, "....|1*(2)..|....|....", "10"},
        // Wrong notes: cleared.
        HintScript{"WrongNotesCleared", "c00 2 c01 n2 H H H", THintStage::Applied,
                   THintKind::WrongNotes, "2.*..|....|....|....", "01"},
        // A full board that solves the puzzle: said again and again.
        HintScript{"Complete", "Sol H H H", THintStage::Where, THintKind::Complete,
                   "1234|4312|2143|3421*", "33"}));

// The changes the operations report: the cells, in reading order, each once.
TEST(SessionChange, NamesEveryChangedCellOnce) {
    TPlay s = Fresh();
    const TChange select = s.SelectCell(1, 1);
    EXPECT_EQ(select.Action, TAction::Select);
    ASSERT_EQ(select.Cells.size(), 1u);
    EXPECT_TRUE(!select.Cells[0].RedBefore && select.Cells[0].RedAfter);
    EXPECT_EQ(select.SelRowBefore, -1);

    s.SelectCell(0, 1);
    s.ToggleNote(2);
    s.SelectCell(1, 1);
    const TChange write = s.WriteNumber(2);
    EXPECT_EQ(write.Action, TAction::Write);
    EXPECT_TRUE(write.HistoryChanged);
    // The note 2 leaves cell (0, 1) in the same column, then (1, 1) gets the 2.
    ASSERT_EQ(write.Cells.size(), 2u);
    EXPECT_EQ(write.Cells[0].Row * 10 + write.Cells[0].Col, 1);
    EXPECT_EQ(write.Cells[0].After.Notes, 0);
    EXPECT_EQ(write.Cells[1].After.Number, 2);

    // A move that does not apply reports nothing.
    EXPECT_EQ(s.ToggleNote(5).Action, TAction::None);
    EXPECT_EQ(s.MoveSelection(-1, 0).Action, TAction::Select);
    EXPECT_EQ(s.MoveSelection(-1, 0).Action, TAction::None);
    EXPECT_EQ(s.SetNoteMode(false).Action, TAction::None);

    const TChange undo = s.Undo();
    EXPECT_EQ(undo.Action, TAction::Undo);
    EXPECT_EQ(undo.SelRowBefore, 0);
    EXPECT_EQ(s.SelRow(), 1);
    EXPECT_EQ(s.Session().Cell(0, 1).Notes, diagora::NumberBit(2));

    const TChange fresh = s.NewPuzzle();
    EXPECT_EQ(fresh.Action, TAction::NewPuzzle);
    EXPECT_FALSE(s.Session().CanUndo());
}

// An undo tells which step it took back; taking back a wrong Done is a change of its
// own, from the failed phase.
TEST(SessionChange, NamesWhatWasTakenBack) {
    TPlay s = Fresh();
    s.SelectCell(0, 0);
    s.WriteNumber(1);
    s.ClearAll();
    EXPECT_EQ(s.Undo().Replayed, TAction::ClearAll);
    EXPECT_EQ(s.Undo().Replayed, TAction::Write);
    EXPECT_EQ(s.Redo().Replayed, TAction::Write);

    s.Done(s.Session().Texts());
    const TChange reopen = s.Undo();
    EXPECT_EQ(reopen.Action, TAction::Reopen);
    EXPECT_EQ(reopen.PhaseBefore, TPhase::Failed);
    EXPECT_EQ(s.Session().Phase(), TPhase::Playing);
    EXPECT_TRUE(reopen.HistoryChanged);
    EXPECT_EQ(s.Undo().Replayed, TAction::Write); // the history came back with the board
}

// The session knows no selection: each entry names its cell, and a step taken back
// names the cell it belongs to, for the window to select.
TEST(SessionCells, EntriesActOnTheCellTheyAreGiven) {
    diagora::TSession s;
    s.SetOptions(4, 1);
    diagora::RandSeed(4242);
    s.NewPuzzle();
    EXPECT_EQ(s.WriteNumber(2, 3, 4).Action, TAction::Write);
    EXPECT_EQ(s.Cell(2, 3).Number, 4);
    EXPECT_EQ(s.ToggleNote(0, 1, 2).Action, TAction::Note);
    EXPECT_EQ(s.Cell(0, 1).Notes, diagora::NumberBit(2));
    // No cell, or one outside the 4 x 4 board.
    for (const auto& [row, col] : {std::pair{-1, -1}, std::pair{4, 0}, std::pair{0, 4}}) {
        EXPECT_EQ(s.WriteNumber(row, col, 1).Action, TAction::None) << row << col;
        EXPECT_EQ(s.ToggleNote(row, col, 1).Action, TAction::None) << row << col;
        EXPECT_EQ(s.Enter(row, col, 0).Action, TAction::None) << row << col;
    }
    const TChange undo = s.Undo();
    EXPECT_EQ(undo.Replayed, TAction::Note);
    EXPECT_EQ(undo.StepRow * 10 + undo.StepCol, 1);
    EXPECT_EQ(undo.SelRowBefore, -1); // the window's, which the session leaves alone

    // "Clear all" comes back to the cell it is given, else to the first it emptied.
    s.ClearAll(3, 3);
    const TChange toGiven = s.Undo();
    EXPECT_EQ(toGiven.StepRow * 10 + toGiven.StepCol, 33);
    s.ClearAll(-1, -1);
    const TChange toFirst = s.Undo();
    EXPECT_EQ(toFirst.StepRow * 10 + toFirst.StepCol, 23);

    // A wrong "Done" comes back to the cell it is given, or to none.
    for (const auto& [row, col] : {std::pair{1, 2}, std::pair{-1, -1}}) {
        s.Done(s.Texts(), row, col);
        const TChange reopen = s.Undo();
        EXPECT_EQ(reopen.Action, TAction::Reopen);
        EXPECT_EQ(reopen.Replayed, TAction::Done);
        EXPECT_EQ(reopen.StepRow, row);
        EXPECT_EQ(reopen.StepCol, col);
        EXPECT_TRUE(s.CanRedo()); // the "Clear all" taken back, not the "Done"
    }
}

// A puzzle read from a code replaces the board as a new one does and is judged as any
// other; the options stay as chosen.  A board that is no puzzle changes nothing.
TEST(SessionCode, EntersThePuzzleOfACode) {
    TPlay s = Fresh();
    s.SetOptions(6, 2);
    s.SelectCell(0, 0);
    s.WriteNumber(1);
    const diagora::TBoardShape before = s.Session().Shape();
    const diagora::TCodeReading code = diagora::ReadPuzzleCode("D1-5-3-A1O-C1S2-D2S3-B3A8-B4A7");
    ASSERT_EQ(code.Fault, diagora::TCodeFault::None);

    const TChange entered = s.EnterPuzzle(code.Puzzle);
    EXPECT_EQ(entered.Action, TAction::NewPuzzle);
    EXPECT_EQ(entered.Replaced, before);
    EXPECT_EQ(entered.SelRowBefore * 10 + entered.SelColBefore, 0);
    EXPECT_EQ(s.State().Size, 5);
    EXPECT_EQ(s.State().Level, 3);
    EXPECT_EQ(diagora::PuzzleCode(s.State()), "D1-5-3-A1O-C1S2-D2S3-B3A8-B4A7");
    EXPECT_EQ(s.State().SizeOption, 6);
    EXPECT_EQ(s.State().LevelOption, 2);
    EXPECT_EQ(Picture(s), ".....|.....|.....|.....|.....");
    EXPECT_EQ(Selection(s), "-");
    EXPECT_EQ(s.Session().Phase(), TPhase::Playing);
    EXPECT_FALSE(s.Session().CanUndo());
    Play(s, "Sol");
    Play(s, "Done");
    EXPECT_EQ(s.Session().Phase(), TPhase::Solved);

    TGameState none;
    none.Size = 3;
    EXPECT_EQ(s.EnterPuzzle(none).Action, TAction::None);
    EXPECT_EQ(s.State().Size, 5);
    EXPECT_EQ(s.Session().Phase(), TPhase::Solved);
}

// The marks of mistakes follow every change at once, and the change names every
// cell whose mark changed, also the one not written.
TEST(SessionMarks, FollowEveryChange) {
    TPlay s = Fresh();
    const auto marked = [&s] {
        std::string cells;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                if (s.Session().Mistake(r, c))
                    cells += std::to_string(r) + std::to_string(c) + " ";
        return cells;
    };
    Play(s, "c00");
    Play(s, "3");
    Play(s, "c03");
    Play(s, "3");
    EXPECT_EQ(marked(), ""); // off at the start
    const TChange on = s.SetMarkMistakes(true);
    EXPECT_EQ(on.Action, TAction::Marks);
    EXPECT_EQ(on.Cells.size(), 2u);
    EXPECT_EQ(marked(), "00 03 ");

    const TChange cleared = Play(s, "0"); // (0, 3) cleared: (0, 0) is no mistake now
    ASSERT_EQ(cleared.Cells.size(), 2u);
    EXPECT_TRUE(cleared.Cells[0].MistakeBefore && !cleared.Cells[0].MistakeAfter);
    EXPECT_EQ(marked(), "");
    Play(s, "z");
    EXPECT_EQ(marked(), "00 03 ");
    Play(s, "A");
    EXPECT_EQ(marked(), "");
    Play(s, "z");
    EXPECT_EQ(marked(), "00 03 ");
    EXPECT_EQ(s.SetMarkMistakes(true).Action, TAction::None);
    Play(s, "New");
    EXPECT_EQ(marked(), "");
    EXPECT_TRUE(s.Session().MarkMistakes());

    // A circle breaks once its four cells are filled with numbers that do not hold
    // it, and the change that breaks it says it was whole before.
    int pr = -1, pc = -1;
    for (int k = 0; k < 9 && pr == -1; ++k)
        if (!s.State().Operators[k / 3][k % 3].Op.empty())
            pr = k / 3, pc = k % 3;
    ASSERT_NE(pr, -1);
    bool broke = false;
    for (int numbers = 0; numbers < 256 && !broke; ++numbers) {
        for (int k = 0; k < 4 && !broke; ++k) {
            s.SelectCell(pr + k / 2, pc + k % 2);
            const TChange write = s.WriteNumber(1 + (numbers >> (2 * k) & 3));
            broke = s.Session().Broken(pr, pc);
            if (broke) {
                EXPECT_EQ(write.BrokenBefore & (1u << (5 * pr + pc)), 0u);
            }
        }
    }
    EXPECT_TRUE(broke);
    const TChange off = s.SetMarkMistakes(false);
    EXPECT_EQ(off.Action, TAction::Marks);
    EXPECT_EQ(s.Session().BrokenCircles(), 0u);
    EXPECT_FALSE(s.Session().Broken(pr, pc));
}

// Random play: during play the red cell is the selection; taking back every step
// leaves the board as the puzzle began, and doing them all again as it was.
TEST(SessionHistory, UndoAllAndRedoAllOverRandomPlay) {
    TPlay s = Fresh();
    std::mt19937 random(7);
    const std::vector<std::string> moves{"c00", "c12", "c33", "c21", "L", "R", "U",
                                         "D",   "0",   "1",   "3",   "4", "6", "n1",
                                         "n2",  "n4",  "M",   "A",   "z", "z", "y"};
    const std::string empty = Picture(Fresh());
    for (int round = 0; round < 40; ++round) {
        for (int i = 0; i < 60; ++i)
            Play(s, moves[random() % moves.size()]);
        int reds = 0;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                reds += s.Red(r, c) ? 1 : 0;
        ASSERT_EQ(reds, s.SelRow() == -1 ? 0 : 1);
        if (s.SelRow() != -1) {
            ASSERT_TRUE(s.Red(s.SelRow(), s.SelCol()));
        }

        const std::string now = Picture(s);
        const auto withoutMarks = [](std::string picture) {
            std::erase(picture, '*');
            return picture;
        };
        int steps = 0;
        for (; s.Session().CanUndo(); ++steps)
            s.Undo();
        ASSERT_EQ(withoutMarks(Picture(s)), empty) << "round " << round;
        for (int k = 0; k < steps; ++k)
            ASSERT_EQ(s.Redo().Action, TAction::Redo);
        ASSERT_EQ(withoutMarks(Picture(s)), withoutMarks(now)) << "round " << round;
    }
}

// Random play with "Done" among the moves: a wrong "Done" taken back leaves the
// board, its red square, the selection and what can be undone and redone exactly as
// they were before it, and undoing every step from there leaves the puzzle as it began.
TEST(SessionHistory, AWrongDoneTakenBackLeavesEverythingAsItWas) {
    TPlay s = Fresh();
    std::mt19937 random(11);
    const std::vector<std::string> moves{"c00", "c12", "c33", "D",  "R", "0",    "1", "2",
                                         "3",   "4",   "n1",  "n3", "A", "Done", "z", "y"};
    const std::string empty = Picture(Fresh());
    int reopened = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::string move = moves[random() % moves.size()];
        const std::string board = Picture(s), selection = Selection(s);
        const bool canRedo = s.Session().CanRedo();
        Play(s, move);
        if (move != "Done" || s.Session().Phase() != TPhase::Failed)
            continue;
        ASSERT_EQ(s.Undo().Action, TAction::Reopen);
        ++reopened;
        ASSERT_EQ(Picture(s), board) << "move " << i;
        ASSERT_EQ(Selection(s), selection) << "move " << i;
        ASSERT_EQ(s.Session().CanRedo(), canRedo) << "move " << i;
        ASSERT_EQ(s.Session().Phase(), TPhase::Playing);
    }
    EXPECT_GT(reopened, 100);
    while (s.Session().CanUndo())
        s.Undo();
    std::string now = Picture(s);
    std::erase(now, '*');
    EXPECT_EQ(now, empty);
}

} // namespace
} // namespace diagora_test
