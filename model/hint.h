// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A hint for the player: a mistake with its reason, the smallest next step from what the
// player knows, or a free choice.
#pragma once

#include "model/reasoning.h"
#include "model/state.h"

#include <cstdint>
#include <vector>

namespace diagora {

// What the player knows of each cell of the Size x Size board, by [row][column]: a cell
// with a number (1..N) that number alone; an empty cell with notes its notes, less the
// numbers that its row and column hold; any other empty cell every number of 1..N that
// its row and column do not hold (what the board shows).  A number outside 1..N knows
// nothing (0), and so does a noted cell whose notes all stand in its lines already.
// Notes above N and the cells beyond the block are left out (0).  Reads Size, numbers
// and notes (NumberBit(v) for the note v); writes nothing.  All 0 for a Size outside 4..6.
TCandidates Knowledge(const TGameState& state, const TNumbers& numbers, const TCandidates& notes);

enum class THintKind : std::uint8_t {
    WrongNumber, // the number at (Row, Col) cannot stay; Mistake says why
    WrongNotes,  // the notes at (Row, Col) hold no number a filling can have there
    NextStep,    // one application of one rule to what the player knows: Claim, Steps
    FreeChoice,  // no rule applies; one solution has Number at (Row, Col), others not
    OnlyChoice,  // no rule applies, yet every solution has Number at (Row, Col)
    Complete,    // every cell is filled and the numbers solve the puzzle
    NoSolution,  // no filling satisfies the circles, whatever the numbers (Row -1)
    NoSureHint,  // the bounded search was cut short before any hint was sure (Row -1)
};

// A cell (Row, Col), or the circle of point [Row][Col].
struct TSpot {
    std::int32_t Row = -1, Col = -1;
    friend bool operator==(const TSpot&, const TSpot&) = default;
};

// Why a number cannot stay.  The first four the board shows; the dead end reasoning
// from the numbers reaches.
enum class TMistakeKind : std::uint8_t {
    OutOfRange, // it is no number of 1..N
    Repeat,     // it stands twice in Line Index, at Other too
    Circle,     // the circle at Point cannot hold with it: with the number at Other, its
                // diagonal partner; with Other -1, alone ("e" and "o": by its parity; an
                // arithmetic circle: no number completes its diagonal)
    DeadEnd,    // reasoning from the numbers reaches a place that End names
    NoFilling,  // no filling keeps it with the other numbers; reasoning shows no place
};

// Where a dead end shows.
enum class TDeadEnd : std::uint8_t {
    Cell,   // Other is left with no number
    Line,   // Number has no place left in Line Index
    Circle, // no numbers at the corners of the circle at Point satisfy it
};

// Which numbers and notes make notes a mistake: no filling that keeps them has any of
// the notes in the cell.
enum class TNotesMistake : std::uint8_t {
    Alone,   // the numbers on the board
    Others,  // the numbers and every other cell's notes
    Earlier, // the numbers and the notes of the cells before it, in reading order
};

struct TMistake {
    TMistakeKind Kind = TMistakeKind::NoFilling; // WrongNumber
    TDeadEnd End = TDeadEnd::Cell;               // WrongNumber, DeadEnd
    TNotesMistake Notes = TNotesMistake::Alone;  // WrongNotes
    TLine Line = TLine::None;                    // Repeat, and a dead end's line
    std::int32_t Index = -1;
    TSpot Other;             // Repeat, Circle: the other cell; a dead end's cell
    TSpot Point;             // Circle, and a dead end's circle
    std::int32_t Number = 0; // Circle: the number at Other; a dead end's number without a place

    friend bool operator==(const TMistake&, const TMistake&) = default;
};

// What a step of reasoning says, in one sentence.
enum class TClaimKind : std::uint8_t {
    Keeps,    // Reason leaves each of Cells only Numbers
    RulesOut, // Reason takes Numbers from each of Cells, which keep more than a few
    Places,   // the cell of Reason must hold Reason.Number, by its rule
};

struct TClaim {
    TClaimKind Kind = TClaimKind::Places;
    // The rule and the facts of its reason (Source, Partner, Line, Index, Cells and
    // Numbers as TStep describes them); for Places the placement itself (Row, Col,
    // Number, and the Line and Index of a HiddenSingle).
    TStep Reason;
    TCellSet Cells = 0;     // the cells it changes
    TNumberSet Numbers = 0; // what they keep (Keeps) or lose (RulesOut); Places: the number

    friend bool operator==(const TClaim&, const TClaim&) = default;
};

// Cells and the points of circles, to be outlined.
struct TSpots {
    std::vector<TSpot> Cells, Circles;
    friend bool operator==(const TSpots&, const TSpots&) = default;
};

// A cell and the notes a hint leaves it.
struct TCellNotes {
    std::int32_t Row = -1, Col = -1;
    TNumberSet Notes = 0;
    friend bool operator==(const TCellNotes&, const TCellNotes&) = default;
};

struct THint {
    THintKind Kind = THintKind::Complete;
    // The cell the hint is about: the wrong number or notes, the cell placed, the first
    // cell a step takes numbers from, the choice; -1 for a hint about no cell.
    std::int32_t Row = -1;
    std::int32_t Col = -1;
    std::int32_t Number = 0;        // the wrong number, the number placed or chosen; 0 for none
    TMistake Mistake;               // WrongNumber, WrongNotes: why
    TNumberSet Notes = 0;           // WrongNotes: the notes, as the player wrote them
    TClaim Claim;                   // NextStep: what it says
    std::vector<TStep> Steps;       // NextStep: a step a cell it changes, Removed what that loses
    std::vector<TPremise> Premises; // NextStep: what it uses, a cell each
    TSpots Look;                    // where to look: the place of the rule, or of the mistake
    TSpots Shows;                   // the further cells and circles its reason names
    // NextStep taking numbers: each cell it changes with the numbers still possible there;
    // WrongNotes: its cell with none.  Empty for every other hint.
    std::vector<TCellNotes> Leaves;

    friend bool operator==(const THint&, const THint&) = default;
};

// The most numbers a claim's cells may keep for it to say what they keep rather than
// what they lose.
inline constexpr int FewNumbers = 2;

// The hint for the board: the player's numbers (1..N, 0 for an empty cell; any other
// number is a wrong one) and notes (NumberBit(v) for the note v, 0 for none; the notes of
// a cell with a number are hidden and not read), the Size x Size blocks read, in this order:
// - when the numbers cannot be completed to a filling that CheckSolution accepts: a
//   number that cannot stay (NoSolution instead when the circles allow no filling of the
//   empty board).  Where the board shows why, the first fault: a number outside 1..N, a
//   number twice in a row, then in a column, then a circle that the numbers round it
//   break; of two numbers that break a rule together, the one that no filling has there,
//   else the one whose clearing lets the others be completed, else the later one.  Else
//   the first number whose clearing lets the others be completed, else the first that
//   the numbers before it (those kept) cannot be completed with, with the place where
//   reasoning from them shows the dead end (the easiest tier that shows one);
// - when the numbers and the notes together cannot be completed: notes that leave out the
//   cell's true number, the first in reading order.  The true number of a cell is the
//   one that the fillings keeping the rest have there: notes are a mistake when no
//   filling that keeps the numbers has any of them in their cell (Alone); failing
//   that, when none that keeps the numbers and every other cell's notes does (Others);
//   failing that, the first whose notes the notes before it cannot keep (Earlier).  On
//   a puzzle with one solution the first is the solution's number; with several, notes
//   that some filling of the rest allows are no mistake;
// - otherwise the easiest single application of one rule (RuleTable) to what the player
//   knows (Knowledge) that places a number or takes at least one from a cell: the
//   lowest tier, then the fewest cells among its premises, then the order of the table
//   and of the rule's own search.  The steps of one application that leave their
//   cells alike are one step: a placement; the cells a pair, triple or fish takes from;
//   the cells a circle takes the same numbers from.  A deduction that the notes already
//   record is no step.  A chain of steps is never needed: the rules only narrow what
//   cells may hold and stop at one fixed point whatever their order, so wherever
//   reasoning from what the player knows would place or take anything, some rule
//   applies to it at once;
// - otherwise, where no rule applies, the first empty cell whose number differs
//   between the fillings that keep what the player knows, with the number of one of
//   them; or, with one such filling, the first empty cell with its number;
// - a full board that solves the puzzle is Complete.
// Every answer is true of every filling that keeps the numbers and the notes: a step
// takes only numbers that none of them has, and places only the number all of them
// have.  The solver's work is bounded by HintSearchNodes search steps in all, a few
// milliseconds; every answer stays true when the search is cut short, only less
// particular (a number that cannot stay with the others, notes that are surely a
// mistake; NoSureHint where nothing is sure).  Reads Size, Op and Value, never Solution,
// and writes nothing.  A Size outside 4..6 gives Complete with no cell.
THint FindHint(const TGameState& state, const TNumbers& numbers, const TCandidates& notes);
// The hint for numbers without notes.
THint FindHint(const TGameState& state, const TNumbers& numbers);

// The work FindHint gives the solver: search steps for all its calls together.
inline constexpr std::int64_t HintSearchNodes = 20000;

// FindHint with another bound on the solver's work (at least one step per call is
// always taken); for tests of the answers when the search is cut short.
THint FindHint(const TGameState& state, const TNumbers& numbers, const TCandidates& notes,
               std::int64_t searchNodes);

} // namespace diagora
