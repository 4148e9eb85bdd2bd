// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every word the game shows or says, from the facts of the model, in the language of
// the catalogue installed (the English of the source without one).
#pragma once

#include "model/code.h"
#include "model/hint.h"
#include "model/play.h"
#include "model/progress.h"
#include "model/reasoning.h"
#include "model/state.h"

#include <QLocale>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace diagora::words {

// The locale whose lists and numbers the texts use: SourceLocale() until SetLocale
// names the locale of another catalogue.  Reads and writes nothing else.
QLocale Locale();
void SetLocale(const QLocale& Locale);
// The English of the source, whose lists have no comma before the last "and": "1, 3
// and 4".
QLocale SourceLocale();

// Each of Items in turn, as the language lists them: "1, 3 and 4".  The empty text for
// none, the item alone for one.
QString List(const QStringList& Items);
// Each of Items in turn without a last "and": "5, empty, 3".
QString Run(const QStringList& Items);
// Whole sentences one after the other: "Notes off. Solution shown."
QString Sentences(const QStringList& Each);

// --- Names on the board.  Rows and columns (Row, Col) count from 0 and are written
// one more, as on the board's edges; a number is written as given.

// What a cell holds: "5", "5, mistake" for a number marked as one, "empty", or
// "empty, notes 1, 3, 4" (the notes are left out for a number).
QString CellContent(std::int32_t Number, TNumberSet Notes, bool Mistake);
// A cell among the cells of a line read in turn: "5", "5, mistake", "empty", or "notes
// 1 and 6" (the notes are left out for a number).
QString LineCellContent(std::int32_t Number, TNumberSet Notes, bool Mistake);
// A circle in words: "sum 8", "difference 1", "product 12", "quotient 2", "all even"
// or "all odd"; the empty text for no circle or an Op this game never writes.
QString CircleWords(const TOperator& Circle);
// A circle's rule, whole: "Quotient 2: on both diagonals the left number divided by
// the right one is 2."  The empty text where CircleWords gives one.
QString CircleRule(const TOperator& Circle);
// A circle at a corner of a cell: "circle sum 8 at upper right"; the empty text for
// TCorner::None.
QString CornerCircle(const TOperator& Circle, TCorner Corner);
// The names a screen reader reads: a cell, "Row 2, column 3, 5, selected" (Content is
// CellContent); a circle at point [Row][Col], "sum 5, between rows 2 and 3, columns 3
// and 4, broken." (the empty text where CircleWords gives one); the board, "Diagora
// board, 6 by 6, 4 circles"; the menu bar.
QString CellName(std::int32_t Row, std::int32_t Col, const QString& Content, bool Selected);
QString CircleName(std::int32_t Row, std::int32_t Col, const TOperator& Circle, bool Broken);
QString BoardName(std::int32_t Size, std::int32_t Circles);
QString MainMenuName();

// --- What is said when something happens.  Each is a whole sentence with its full
// stop; Content is CellContent, Circles and Contents lists of CornerCircle and
// CellContent texts, Circle and Corner as for CornerCircle.
namespace say {
// "New puzzle, 6 by 6, level 4, 4 circles.", with "It has one solution." where
// OneSolution, then CircleNames (each a CircleName), one after the other.
QString NewPuzzle(std::int32_t Size, std::int32_t Level, std::int32_t Circles, bool OneSolution,
                  const QStringList& CircleNames);
// A size or level chosen: "The next puzzle is 5 by 5, level 2: Control+N starts it."
QString NextPuzzle(std::int32_t Size, std::int32_t Level);
// The board's keys, with "The puzzle has one solution." first where OneSolution.
QString BoardKeys(bool OneSolution);
QString NotesOn();
QString NotesOff();
QString MarksOn();
QString MarksOff();
QString SolutionShown();
// What a cell holds now, told after a change: "5." where the reader is on the cell,
// "Row 2, column 3, 5." elsewhere.
QString Holds(const QString& Content);
QString CellHolds(std::int32_t Row, std::int32_t Col, const QString& Content);
// A number written that took note Note out of the other cells of set Cells, those that
// show their notes: "Note 5 left row 4, columns 2 and 3."  The empty text for none.
QString NotesRemoved(std::int32_t Note, TCellSet Cells);
// A circle broken by a write: "Circle sum 7 at lower right broken."
QString CircleBroken(const TOperator& Circle, TCorner Corner);
// After a wrong "Done" was taken back.
QString Reopened();
// What a key or click on a closed board can still lead to.
QString Solved();   // after a right "Done": only a new puzzle
QString Failed();   // after a wrong "Done": Show, Undo, a new puzzle
QString Revealed(); // after "Show": only a new puzzle
// "Undone: Row 2, column 3, empty." and "Redone: ...", of the cell the step changed.
QString Undone(std::int32_t Row, std::int32_t Col, const QString& Content);
QString Redone(std::int32_t Row, std::int32_t Col, const QString& Content);
// An undo or redo whose cell the reader has just been told: "Undone." and "Redone."
QString UndoneHere();
QString RedoneHere();
// An undone "Clear all": "Undone: 7 cells came back."; "Clear all" and a redone one.
QString ClearAllUndone(std::int32_t Cells);
QString AllCleared();
QString ClearAllRedone();
// Refused keys: a note in a cell that holds a number; a note above the board's size;
// a number or note with no cell selected.
QString NoNoteOnNumber();
QString NoteTooLarge(std::int32_t Size);
QString NoCellSelected();
// "Row 2: 5; empty; notes 1 and 6; 3." (Row true) or "Column 3: ..." for line Index,
// Contents each a LineCellContent.
QString LineReading(bool Row, std::int32_t Index, const QStringList& Contents);
// "Row 2, column 3: circle sum 8 at upper right, circle all odd at lower left.", or
// "Row 2, column 3: no circle at its corners." for no Circles.
QString CornerCirclesReading(std::int32_t Row, std::int32_t Col, const QStringList& Circles);
// Puzzle > "Copy puzzle code": "The puzzle code D1-4-1-B2E is on the clipboard.", Code
// as given.
QString CodeCopied(const QString& Code);
} // namespace say

// What Puzzle > Check found on State's board: the empty cells, then the first fault
// or that all fits ("3 cells are empty. Row 2 holds 5 more than once.").  Reads
// Size and the circle of a CircleBroken; the empty text for a Size outside 4..6.
QString CheckText(const TGameState& State, const TProgress& Progress);
// Below the verdict of a wrong "Done": what was found, as CheckText says it, and that
// Puzzle > Undo (its key UndoKey, "Ctrl+Z") opens the board again.
QString FailedDoneText(const TGameState& State, const TProgress& Progress, const QString& UndoKey);

// The puzzle on the board, as the window's status line shows it: "6 x 6, level 4"; and
// where the options name another for the next puzzle, "6 x 6, level 4; the next
// puzzle: 5 x 5, level 2".
QString PuzzleStatus(std::int32_t Size, std::int32_t Level, std::int32_t NextSize,
                     std::int32_t NextLevel);

// A circle's caption as the board draws it: "5/+", "12/*", "e".
QString CircleCaption(const TOperator& Circle);

// How a hint names a circle: by its caption as drawn ("the circle 5/+"), beside the
// board, or by its words ("the circle sum 5"), which a screen reader says as meant.
enum class TCircleNames { Captions, Words };

// One stage of a hint, one or two whole sentences: Where, "Look at the circle 5/+
// between rows 2 and 3, columns 3 and 4." (the rule's words, a mistake, a choice, or
// the whole of a hint about no cell); Why, "Its diagonals rule out 5 and 6 in rows 2 and
// 3, columns 3 and 4." (the deduction, or why the mistake is one); Applied, what its
// step wrote.  The empty text for None and for a stage the hint does not have
// (NextStage).  Reads Size and the circles the hint names.
QString HintStage(const TGameState& State, const THint& Hint, THintStage Stage,
                  TCircleNames Names = TCircleNames::Captions);
// The hint as far as Stage: each of its stages from Where to Stage, one after the other;
// the empty text for None.
QString HintText(const TGameState& State, const THint& Hint, THintStage Stage,
                 TCircleNames Names = TCircleNames::Captions);

// What is wrong with a puzzle code, from its reading (ReadPuzzleCode): one sentence that
// says where (the fault's first character, counted from 1 as the text's characters are,
// blanks and marks included), which part and what should stand there or what the board
// allows, "Character 7 is "X", but the circle's kind should stand there: A (sum), ...".
// A point is named as the code names it, "B3".  Reads Fault, Position, Expected, Found,
// Number, Size, Level, Row, Col and Op; the empty text for TCodeFault::None.
QString CodeFault(const TCodeReading& Reading);

// A rule of the reasoning: its name and its statement in one sentence (the README's
// list of rules), found by the rule's key in RuleTable; the empty text for a rule
// outside it.
QString RuleName(TRule Rule);
QString RuleStatement(TRule Rule);
// Whether every rule of RuleTable has its words, each found by its own key, and every
// key of the words is a rule's: the table of words and RuleTable agree.
bool EveryRuleHasWords();

// The window's fixed texts.
enum class TText {
    None,    // no text: the empty text
    Caption, // the game's name: the window's and its boxes' title
    Heading, // above the rules
    Rules,   // the rules, whole, in lines
    Help,    // the short help beside the board, in lines
    Show,    // the buttons
    Done,
    Clear,
    Notes,
    ClearAll,
    FontSample, // the never-shown sample of the circle texts' font
    PuzzleMenu, // the menus and their items
    New,
    Undo,
    Redo,
    Hint,
    Check,
    Exit,
    OptionsMenu,
    SizeMenu,
    LevelMenu,
    LevelFiveNeeds, // why "Level 5" is off on a 4 x 4 board
    MarkMistakes,
    HelpMenu,
    HowToPlay,
    Copyright,
    Website,
    About,
    Solved, // the verdicts of "Done"
    NotSolved,
    CopyrightText,
    AboutTitle,
    HelpTitle,       // the help window's title
    HelpName,        // its text as a screen reader names it,
    HelpDescription, // and describes it
    CopyCode,        // Puzzle > "Copy puzzle code"
    EnterCode,       // Puzzle > "Enter puzzle code…"
    CodeTitle,       // the title of the dialog that takes a code,
    CodePrompt,      // the line above its field,
    CodeName,        // the field as a screen reader names it,
    CodeDescription, // and describes it
    NextPuzzle,      // the button beside "OK" in the box of a right "Done"
    HintName,        // the hint beside the board, as a screen reader names it
};
QString Text(TText Which);
// The menu items of a board size, "4 x 4", and of a level, "Level 1"; those of levels
// 3 to 5 say after the level's name what its puzzles promise.
QString SizeItem(std::int32_t Size);
QString LevelItem(std::int32_t Level);
// Help > About: the game, with Version, in lines that end with CR LF.
QString AboutText(const QString& Version);
// Help > "How to play": the Markdown of docs/how-to-play.md with each of its units (a
// heading, a paragraph, an item of a list, a cell of a table) in the language of the
// catalogue installed, the English where it has none.  Reads the help's skeleton that
// the build compiles into the program; the empty text without it.
QString HowToPlay();
// Help > "Ponderama" website where no web browser took Address: what happened, and the
// address on a line of its own, to be selected and copied.
QString NoBrowserText(const QString& Address);

} // namespace diagora::words
