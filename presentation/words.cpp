// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every template of the game's words, one whole sentence or name per kind of fact, in
// the order a translator meets them: the board's names, what the screen reader is
// told, the check, the rules of the reasoning with the sentences of a hint that applies
// each, the other sentences of the hints, and the window's fixed texts.
#include "presentation/words.h"

#include "model/rules.h"

#include <QChar>
#include <QCoreApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <bit>
#include <iterator>
#include <string_view>

namespace diagora::words {
namespace {

// The translation contexts, one per part of the game.
struct Board {
    Q_DECLARE_TR_FUNCTIONS(Board)
};
struct Speech {
    Q_DECLARE_TR_FUNCTIONS(Speech)
};
struct Check {
    Q_DECLARE_TR_FUNCTIONS(Check)
};
struct Hint {
    Q_DECLARE_TR_FUNCTIONS(Hint)
};
struct Rules {
    Q_DECLARE_TR_FUNCTIONS(Rules)
};
struct Window {
    Q_DECLARE_TR_FUNCTIONS(Window)
};
struct Codes {
    Q_DECLARE_TR_FUNCTIONS(Codes)
};

QLocale& WordsLocale() {
    static QLocale locale = SourceLocale();
    return locale;
}

QString Num(std::int32_t Value) {
    return WordsLocale().toString(Value);
}

// The numbers of a set of numbers (bit v - 1 for v) or of lines (bit i for line i,
// written i + 1), in order.
QStringList Members(std::uint32_t Set) {
    QStringList members;
    for (int i = 0; i < 32; ++i)
        if (Set >> i & 1u)
            members.append(Num(i + 1));
    return members;
}

// Each of Items joined to the next by Join, a template of two places.
QString Folded(const QStringList& Items, const QString& Join) {
    QString text = Items.value(0);
    for (qsizetype i = 1; i < Items.size(); ++i)
        text = Join.arg(text, Items[i]);
    return text;
}

} // namespace

QLocale Locale() {
    return WordsLocale();
}

void SetLocale(const QLocale& Locale) {
    WordsLocale() = Locale;
}

// British English lists so.
QLocale SourceLocale() {
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

QString List(const QStringList& Items) {
    return WordsLocale().createSeparatedList(Items);
}

QString Run(const QStringList& Items) {
    //: Two items of a list read one after another without "and": a cell's notes, the
    //: cells of a row, the circles round a cell.
    return Folded(Items, Board::tr("%1, %2", "items in a run"));
}

QString Sentences(const QStringList& Each) {
    //: Two whole sentences one after the other.
    return Folded(Each, Speech::tr("%1 %2", "one sentence after another"));
}

// ---------------------------------------------------------------------------------
// The names of the board: cells, lines, circles and corners.
namespace {

// The lines of a set (bit i for line i) with their noun: "row 4", "rows 2 and 5".
QString Lines(bool Rows, std::uint32_t Set) {
    const int count = std::popcount(Set);
    //: Some rows of the board, named by their numbers: "row 4", "rows 2 and 5".
    return Rows ? Board::tr("row(s) %1", "lines", count).arg(List(Members(Set)))
                //: Some columns of the board: "column 4", "columns 2 and 5".
                : Board::tr("column(s) %1", "lines", count).arg(List(Members(Set)));
}

// The rows (Rows) or columns a set of cells spans.
std::uint32_t LinesOf(TCellSet Cells, bool Rows) {
    std::uint32_t lines = 0;
    for (int cell = 0; cell < 36; ++cell)
        if (Cells >> cell & 1u)
            lines |= 1u << (Rows ? cell / CellStride : cell % CellStride);
    return lines;
}

// The cells of a set within a sentence: "row 4, column 2", "row 4, columns 2 and 3",
// "column 5, rows 1 and 3", "rows 2 and 3, columns 3 and 4" where they are every cell
// of their rows and columns that cross, or "row 1, column 2; row 3, column 4 and row 6,
// column 6".
QString CellSet(TCellSet Set) {
    const std::uint32_t rows = LinesOf(Set, true), cols = LinesOf(Set, false);
    if (std::popcount(rows) == 1)
        //: Cells of one row within a sentence: "row 4, column 2", "row 4, columns 2 and 3".
        return Board::tr("row %1, column(s) %2", "cells of one row", std::popcount(cols))
            .arg(Num(std::countr_zero(rows) + 1), List(Members(cols)));
    if (std::popcount(cols) == 1)
        //: Cells of one column within a sentence: "column 5, rows 1 and 3".
        return Board::tr("column %1, row(s) %2", "cells of one column", std::popcount(rows))
            .arg(Num(std::countr_zero(cols) + 1), List(Members(rows)));
    if (std::popcount(Set) == std::popcount(rows) * std::popcount(cols))
        //: Every cell where some rows and some columns cross, within a sentence: "rows 2
        //: and 3, columns 3 and 4".
        return Board::tr("rows %1, columns %2", "cells where rows and columns cross")
            .arg(List(Members(rows)), List(Members(cols)));
    QString text;
    int named = 0;
    for (int cell = 0; cell < 36; ++cell) {
        if (!(Set >> cell & 1u))
            continue;
        //: One cell within a sentence.
        const QString one = Board::tr("row %1, column %2")
                                .arg(Num(cell / CellStride + 1), Num(cell % CellStride + 1));
        ++named;
        if (named == 1)
            text = one;
        else if (named == std::popcount(Set))
            //: Before the last of cells in several rows and columns: "row 1, column 2;
            //: row 3, column 4 and row 6, column 6".
            text = Board::tr("%1 and %2", "the last of scattered cells").arg(text, one);
        else
            //: Between cells in several rows and columns, each with a comma of its own.
            text = Board::tr("%1; %2", "scattered cells").arg(text, one);
    }
    return text;
}

// Where the circle of point [Row][Col] stands: "rows 2 and 3, columns 3 and 4".
QString Place(std::int32_t Row, std::int32_t Col) {
    //: Where a circle stands: between two rows and two columns.
    return Board::tr("rows %1 and %2, columns %3 and %4")
        .arg(Num(Row + 1), Num(Row + 2), Num(Col + 1), Num(Col + 2));
}

QString Corner(TCorner Corner) {
    switch (Corner) {
    case TCorner::UpperLeft:
        //: Where a circle stands on a cell: "circle sum 8 at upper left".
        return Board::tr("upper left");
    case TCorner::UpperRight:
        return Board::tr("upper right");
    case TCorner::LowerLeft:
        return Board::tr("lower left");
    case TCorner::LowerRight:
        return Board::tr("lower right");
    case TCorner::None:
        break;
    }
    return {};
}

} // namespace

QString CellContent(std::int32_t Number, TNumberSet Notes, bool Mistake) {
    if (Number != 0)
        //: A cell's number that is marked as a mistake.
        return Mistake ? Board::tr("%1, mistake").arg(Num(Number)) : Num(Number);
    if (Notes == 0)
        //: What a cell holds: no number.
        return Board::tr("empty", "a cell");
    //: What a cell holds: no number, and the notes written into it ("1, 3, 4").
    return Board::tr("empty, notes %1").arg(Run(Members(Notes)));
}

QString LineCellContent(std::int32_t Number, TNumberSet Notes, bool Mistake) {
    if (Number != 0 || Notes == 0)
        return CellContent(Number, Notes, Mistake);
    //: A cell among the cells of a row or column read in turn: no number, the notes
    //: written into it ("1 and 6").
    return Board::tr("notes %1", "a cell of a line").arg(List(Members(Notes)));
}

QString CircleWords(const TOperator& Circle) {
    const QString value = Num(Circle.Value);
    //: A circle in words, for a screen reader: "+" with its number.
    if (Circle.Op == OpAdd)
        return Board::tr("sum %1").arg(value);
    //: A circle "-" with its number.
    if (Circle.Op == OpSubtract)
        return Board::tr("difference %1").arg(value);
    //: A circle "*" with its number.
    if (Circle.Op == OpMultiply)
        return Board::tr("product %1").arg(value);
    //: A circle "÷" with its number.
    if (Circle.Op == OpDivide)
        return Board::tr("quotient %1").arg(value);
    //: The circle "e": its four numbers are even.
    if (Circle.Op == OpEven)
        return Board::tr("all even");
    //: The circle "o": its four numbers are odd.
    if (Circle.Op == OpOdd)
        return Board::tr("all odd");
    return {};
}

QString CircleRule(const TOperator& Circle) {
    const QString value = Num(Circle.Value);
    //: A circle's rule, where the pointer rests on it and for a screen reader.
    if (Circle.Op == OpAdd)
        return Board::tr("Sum %1: on both diagonals the two numbers add up to %1.").arg(value);
    if (Circle.Op == OpSubtract)
        return Board::tr("Difference %1: on both diagonals the larger number is %1 more than the "
                         "smaller one.")
            .arg(value);
    if (Circle.Op == OpMultiply)
        return Board::tr("Product %1: on both diagonals the two numbers multiplied give %1.")
            .arg(value);
    if (Circle.Op == OpDivide)
        return Board::tr("Quotient %1: on both diagonals the left number divided by the right "
                         "one is %1.")
            .arg(value);
    if (Circle.Op == OpEven)
        return Board::tr("All even: the four numbers round it are all even.");
    if (Circle.Op == OpOdd)
        return Board::tr("All odd: the four numbers round it are all odd.");
    return {};
}

QString CornerCircle(const TOperator& Circle, TCorner Where) {
    if (Where == TCorner::None)
        return {};
    //: A circle at a corner of a cell: its words ("sum 8") and the corner ("upper right").
    return Board::tr("circle %1 at %2").arg(CircleWords(Circle), Corner(Where));
}

QString CellName(std::int32_t Row, std::int32_t Col, const QString& Content, bool Selected) {
    //: A cell as a screen reader names it: its row, column and content; the red one
    //: is "selected".
    return Selected ? Board::tr("Row %1, column %2, %3, selected")
                          .arg(Num(Row + 1), Num(Col + 1), Content)
                    : Board::tr("Row %1, column %2, %3").arg(Num(Row + 1), Num(Col + 1), Content);
}

QString CircleName(std::int32_t Row, std::int32_t Col, const TOperator& Circle, bool Broken) {
    const QString words = CircleWords(Circle);
    if (words.isEmpty())
        return {};
    //: A circle as a screen reader names it: its words ("sum 5") and where it stands.
    return Broken ? Board::tr("%1, between rows %2 and %3, columns %4 and %5, broken.")
                        .arg(words, Num(Row + 1), Num(Row + 2), Num(Col + 1), Num(Col + 2))
                  : Board::tr("%1, between rows %2 and %3, columns %4 and %5.")
                        .arg(words, Num(Row + 1), Num(Row + 2), Num(Col + 1), Num(Col + 2));
}

QString BoardName(std::int32_t Size, std::int32_t Circles) {
    //: The board as a screen reader names it: its size and how many circles it has.
    return Board::tr("Diagora board, %1 by %1, %n circle(s)", nullptr, Circles).arg(Num(Size));
}

QString MainMenuName() {
    //: The menu bar, as a screen reader names it.
    return Board::tr("Main menu");
}

// ---------------------------------------------------------------------------------
// What the screen reader is told when something happens.
namespace say {

QString NewPuzzle(std::int32_t Size, std::int32_t Level, std::int32_t Circles, bool OneSolution,
                  const QStringList& CircleNames) {
    //: A new puzzle: the board's size, its level and how many circles it has.
    QStringList sentences{
        Speech::tr("New puzzle, %1 by %1, level %2, %n circle(s).", nullptr, Circles)
            .arg(Num(Size), Num(Level))};
    if (OneSolution)
        //: After "New puzzle, ...", on the levels whose puzzles have one solution.
        sentences.append(Speech::tr("It has one solution."));
    return Sentences(sentences + CircleNames);
}

QString NextPuzzle(std::int32_t Size, std::int32_t Level) {
    //: A size or level chosen in the Options menu, which only a new puzzle takes.
    return Speech::tr("The next puzzle is %1 by %1, level %2: Control+N starts it.")
        .arg(Num(Size), Num(Level));
}

QString BoardKeys(bool OneSolution) {
    //: What a screen reader reads last when it enters the board: the keys of the game.
    const QString keys = Speech::tr(
        "Arrow keys move the red selection, the number keys write into the selected cell, "
        "Delete clears it. Control with a number key toggles that note, N switches the "
        "number keys to notes and back, Control+Z undoes, Control+Y redoes, H gives a hint. "
        "R, C and O read the selected cell's row, column and circles, Control+K checks what "
        "is written.");
    //: Before the keys, on the levels whose puzzles have one solution.
    return OneSolution ? Sentences({Speech::tr("The puzzle has one solution."), keys}) : keys;
}

QString NotesOn() {
    return Speech::tr("Notes on: the numbers write notes.");
}
QString NotesOff() {
    return Speech::tr("Notes off.");
}
QString MarksOn() {
    return Speech::tr("Mistakes are marked.");
}
QString MarksOff() {
    return Speech::tr("Mistakes are not marked.");
}
QString SolutionShown() {
    return Speech::tr("Solution shown.");
}

QString Holds(const QString& Content) {
    //: What the cell the reader is on holds after a change: "5.", "empty."
    return Speech::tr("%1.", "a cell's content").arg(Content);
}
QString CellHolds(std::int32_t Row, std::int32_t Col, const QString& Content) {
    //: What a cell holds after a change, told where the reader is elsewhere.
    return Speech::tr("Row %1, column %2, %3.").arg(Num(Row + 1), Num(Col + 1), Content);
}
QString NotesRemoved(std::int32_t Note, TCellSet Cells) {
    if (Cells == 0)
        return {};
    //: A number was written: the same note was taken out of other cells of its row
    //: and column ("row 4, columns 2 and 3").
    return Speech::tr("Note %1 left %2.").arg(Num(Note), CellSet(Cells));
}
QString CircleBroken(const TOperator& Circle, TCorner Where) {
    //: A number was written that a circle at a corner of its cell cannot have.
    return Speech::tr("Circle %1 at %2 broken.").arg(CircleWords(Circle), Corner(Where));
}

QString Reopened() {
    //: A wrong "Done" was undone.
    return Speech::tr("The puzzle is open again.");
}
QString Solved() {
    //: A key pressed after a right "Done".
    return Speech::tr("The puzzle is solved. Control+N starts a new one.");
}
QString Failed() {
    //: A key pressed after a wrong "Done".
    return Speech::tr("The puzzle is closed. Show reveals the solution, Control+Z opens the "
                      "puzzle again, Control+N starts a new one.");
}
QString Revealed() {
    //: A key pressed after "Show".
    return Speech::tr("The solution is shown. Control+N starts a new puzzle.");
}
QString Undone(std::int32_t Row, std::int32_t Col, const QString& Content) {
    //: An undo, with the cell it changed and what that holds now.
    return Speech::tr("Undone: Row %1, column %2, %3.").arg(Num(Row + 1), Num(Col + 1), Content);
}
QString Redone(std::int32_t Row, std::int32_t Col, const QString& Content) {
    return Speech::tr("Redone: Row %1, column %2, %3.").arg(Num(Row + 1), Num(Col + 1), Content);
}
QString UndoneHere() {
    //: An undo whose cell the reader has just been told.
    return Speech::tr("Undone.");
}
QString RedoneHere() {
    return Speech::tr("Redone.");
}
QString ClearAllUndone(std::int32_t Cells) {
    //: An undone "Clear all": the cells that got their numbers and notes back.
    return Speech::tr("Undone: %n cell(s) came back.", nullptr, Cells);
}
QString AllCleared() {
    return Speech::tr("All cells cleared.");
}
QString ClearAllRedone() {
    return Speech::tr("Redone: all cells cleared.");
}
QString NoNoteOnNumber() {
    //: A note key in a cell that holds a number.
    return Speech::tr("No notes in a filled cell.");
}
QString NoteTooLarge(std::int32_t Size) {
    //: A note key above the board's size.
    return Speech::tr("Notes go up to %1.").arg(Num(Size));
}
QString NoCellSelected() {
    //: A number or note key while no cell is selected.
    return Speech::tr("No cell is selected: an arrow key or a click selects one.");
}
QString LineReading(bool Row, std::int32_t Index, const QStringList& Contents) {
    //: Two cells of a row or column read in turn, each of which may hold commas of its
    //: own ("5, mistake; notes 1 and 6").
    const QString cells = Folded(Contents, Speech::tr("%1; %2", "cells of a line"));
    //: The R key: every cell of the selected cell's row, in order ("5; empty; 3").
    return Row ? Speech::tr("Row %1: %2.").arg(Num(Index + 1), cells)
               //: The C key: every cell of the selected cell's column.
               : Speech::tr("Column %1: %2.").arg(Num(Index + 1), cells);
}
QString CornerCirclesReading(std::int32_t Row, std::int32_t Col, const QStringList& Circles) {
    if (Circles.isEmpty())
        //: The O key on a cell without a circle at its corners.
        return Speech::tr("Row %1, column %2: no circle at its corners.")
            .arg(Num(Row + 1), Num(Col + 1));
    //: The O key: the circles at the selected cell's corners.
    return Speech::tr("Row %1, column %2: %3.").arg(Num(Row + 1), Num(Col + 1), Run(Circles));
}

QString CodeCopied(const QString& Code) {
    //: Puzzle > "Copy puzzle code", told to a screen reader and shown beside the menu;
    //: %1 is the code, letters and digits that every language writes alike.
    return Speech::tr("The puzzle code %1 is on the clipboard.").arg(Code);
}

} // namespace say

// ---------------------------------------------------------------------------------
// Puzzle > Check: the empty cells, then what was found.
QString CheckText(const TGameState& State, const TProgress& Progress) {
    if (State.Size < 4 || State.Size > 6)
        return {};
    //: Puzzle > Check, first: how many cells are empty.
    const QString empty = Progress.Empty == 0
                              ? Check::tr("No cell is empty.")
                              : Check::tr("%n cell(s) are empty.", nullptr, Progress.Empty);
    const QString row = Num(Progress.Row + 1), col = Num(Progress.Col + 1);
    const QString number = Num(Progress.Number);
    switch (Progress.Finding) {
    case TFinding::Fits:
        if (Progress.Empty == 0)
            return Check::tr("Every cell is filled and all of it fits the rules: press \"Done\" "
                             "to have the numbers judged.");
        //: After the empty cells, when nothing written breaks a rule.
        return Sentences({empty, Check::tr("All that is written fits the rules.")});
    case TFinding::TooLarge:
        //: A number above the board's size (%4).
        return Sentences({empty, Check::tr("Row %1, column %2: %3 is larger than %4.")
                                     .arg(row, col, number, Num(State.Size))});
    case TFinding::RowRepeat:
        return Sentences({empty, Check::tr("Row %1 holds %2 more than once.").arg(row, number)});
    case TFinding::ColumnRepeat:
        return Sentences({empty, Check::tr("Column %1 holds %2 more than once.").arg(col, number)});
    case TFinding::CircleBroken:
        //: A circle that the numbers round it break: its words ("sum 8") and its place.
        return Sentences({empty, Check::tr("The circle %1, between rows %2 and %3, columns %4 "
                                           "and %5, does not hold.")
                                     .arg(CircleWords(State.Operators[Progress.Row][Progress.Col]),
                                          row, Num(Progress.Row + 2), col, Num(Progress.Col + 2))});
    }
    return empty;
}

QString FailedDoneText(const TGameState& State, const TProgress& Progress, const QString& UndoKey) {
    //: Below the verdict of a wrong "Done", after what was found: %1 is the key of
    //: Puzzle > Undo, "Ctrl+Z".
    return Sentences({CheckText(State, Progress),
                      Check::tr("Puzzle > Undo (%1) opens the board again.").arg(UndoKey)});
}

QString PuzzleStatus(std::int32_t Size, std::int32_t Level, std::int32_t NextSize,
                     std::int32_t NextLevel) {
    if (Size == NextSize && Level == NextLevel)
        //: The status line: the size and level of the puzzle on the board.
        return Window::tr("%1 x %1, level %2", "status").arg(Num(Size), Num(Level));
    //: The status line, when the Options menu names another size or level for the next
    //: puzzle.
    return Window::tr("%1 x %1, level %2; the next puzzle: %3 x %3, level %4", "status")
        .arg(Num(Size), Num(Level), Num(NextSize), Num(NextLevel));
}

// ---------------------------------------------------------------------------------
// The rules of the reasoning, found by their keys in RuleTable: each one's name and
// statement (the README's list of rules), and the sentences of a hint that applies it:
// where to look, then what it keeps, rules out or places.  The sentences of a hint take
// numbered places, the same for every rule, each using the ones it needs:
//   %1 the circle (its caption, or its words to a screen reader), %2 where it stands;
//   %3 and %4 the same of a second circle; %5 the rule's row or column;
//   %6 the cells of its group (a pair, triple, or a number's places), %7 the numbers
//   of the group; %8 the rows (or columns) those cells lie in, along the rule's line,
//   %9 the lines that cross them there;
//   %10 the cells the step changes, %11 the numbers it leaves them or rules out there,
//   %12 the number it places.
namespace {

struct TRuleWords {
    const char* Key; // the rule's key in RuleTable
    const char* Name;
    const char* Statement;
    const char* Look; // where to look, and which rule
    const char* Keeps;
    const char* RulesOut;
    const char* Places;
};

constexpr TRuleWords RuleWords[] = {
    {"exclusion", QT_TRANSLATE_NOOP("Rules", "Exclusion"),
     QT_TRANSLATE_NOOP("Rules", "A placed number leaves the candidates of the other cells of its "
                                "row and column."),
     nullptr, nullptr, nullptr, nullptr},
    {"naked-single", QT_TRANSLATE_NOOP("Rules", "Naked single"),
     QT_TRANSLATE_NOOP("Rules", "A cell with one candidate left gets that number."),
     //: Where to look for a cell (%10) with one number left.
     QT_TRANSLATE_NOOP("Hint", "Look at %10: only one number is left for it."), nullptr, nullptr,
     //: The cell (%10) has one number (%12) left.
     QT_TRANSLATE_NOOP("Hint", "Only %12 is left for %10, so it must be %12.")},
    {"hidden-single", QT_TRANSLATE_NOOP("Rules", "Hidden single"),
     QT_TRANSLATE_NOOP("Rules", "A number with one place left in a line goes there."),
     //: Where to look for a number (%12) with one place left in a row or column (%5).
     QT_TRANSLATE_NOOP("Hint", "Look at %5: %12 has only one place left there."), nullptr, nullptr,
     //: The number (%12) has one place left in a line (%5), the cell %10.
     QT_TRANSLATE_NOOP("Hint", "%12 has no other place in %5, so %10 must be %12.")},
    {"circle-diagonal", QT_TRANSLATE_NOOP("Rules", "Circle diagonal"),
     QT_TRANSLATE_NOOP("Rules", "A circle keeps in each corner only the numbers that some "
                                "candidate of the opposite corner completes to its number on "
                                "their diagonal; \"e\" keeps even, \"o\" odd numbers."),
     //: Where to look: a circle (%1, "5/+") and where it stands (%2, "rows 2 and 3,
     //: columns 3 and 4").
     QT_TRANSLATE_NOOP("Hint", "Look at the circle %1 between %2."),
     //: What the circle's diagonals leave some of its cells (%10): only the numbers %11.
     QT_TRANSLATE_NOOP("Hint", "Its diagonals leave %10 only %11."),
     //: The numbers (%11) that the circle's diagonals rule out in some of its cells (%10).
     QT_TRANSLATE_NOOP("Hint", "Its diagonals rule out %11 in %10."), nullptr},
    {"naked-pair", QT_TRANSLATE_NOOP("Rules", "Naked pair"),
     QT_TRANSLATE_NOOP("Rules", "Two cells of a line that can hold only the same two numbers: "
                                "those numbers leave the rest of the line."),
     //: Where to look: a row or column (%5).
     QT_TRANSLATE_NOOP("Hint", "Look at %5: two of its cells can hold only the same two numbers."),
     //: Two cells of a line (%6) that hold only the numbers %7 between them leave other
     //: cells (%10) only %11.
     QT_TRANSLATE_NOOP("Hint", "The pair %7 in %6 leaves %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "The pair %7 in %6 rules out %11 in %10."), nullptr},
    {"hidden-pair", QT_TRANSLATE_NOOP("Rules", "Hidden pair"),
     QT_TRANSLATE_NOOP("Rules", "Two numbers that can go only into the same two cells of a line: "
                                "those cells keep only those two."),
     QT_TRANSLATE_NOOP("Hint", "Look at %5: two numbers fit only the same two cells there."),
     //: Two numbers (%7) that fit only two cells of a line (%5), in the lines that cross
     //: it there (%9).
     QT_TRANSLATE_NOOP("Hint", "In %5, %7 fit only %9, which leaves %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "In %5, %7 fit only %9, which rules out %11 in %10."), nullptr},
    {"circle-four-cells", QT_TRANSLATE_NOOP("Rules", "Circle's four cells"),
     QT_TRANSLATE_NOOP("Rules", "A circle keeps a candidate only if some choice of all four "
                                "corners, different along rows and columns, satisfies it."),
     //: Where to look: the four cells round a circle (%1) and where it stands (%2).
     QT_TRANSLATE_NOOP("Hint", "Look at the four cells round the circle %1 between %2."),
     //: What the four cells taken together leave some of them (%10).
     QT_TRANSLATE_NOOP("Hint", "Taken together, they leave %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "Taken together, they rule out %11 in %10."), nullptr},
    {"naked-triple", QT_TRANSLATE_NOOP("Rules", "Naked triple"),
     QT_TRANSLATE_NOOP("Rules", "Three cells of a line that can hold only three numbers between "
                                "them: those numbers leave the rest of the line."),
     QT_TRANSLATE_NOOP("Hint",
                       "Look at %5: three of its cells can hold only three numbers between them."),
     //: Three cells of a line (%6) that hold only the numbers %7 between them.
     QT_TRANSLATE_NOOP("Hint", "The triple %7 in %6 leaves %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "The triple %7 in %6 rules out %11 in %10."), nullptr},
    {"x-wing", QT_TRANSLATE_NOOP("Rules", "X-wing"),
     QT_TRANSLATE_NOOP("Rules", "A number whose places in two rows lie in the same two columns "
                                "leaves the rest of those columns (and the same with rows and "
                                "columns swapped)."),
     //: Where to look: the places of a number (%7) in some rows or columns (%8), which lie
     //: in as many lines across (%9).
     QT_TRANSLATE_NOOP("Hint", "Look at the places of %7 in %8: they lie in %9 alone."),
     //: A number (%7) whose places in some lines (%8) lie in as many crossing lines (%9).
     QT_TRANSLATE_NOOP("Hint", "In %8, %7 fits only %9, which leaves %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "In %8, %7 fits only %9, which rules out %11 in %10."), nullptr},
    {"swordfish", QT_TRANSLATE_NOOP("Rules", "Swordfish"),
     QT_TRANSLATE_NOOP("Rules", "The same over three rows whose places lie in three columns."),
     QT_TRANSLATE_NOOP("Hint", "Look at the places of %7 in %8: they lie in %9 alone."),
     QT_TRANSLATE_NOOP("Hint", "In %8, %7 fits only %9, which leaves %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "In %8, %7 fits only %9, which rules out %11 in %10."), nullptr},
    {"circle-and-lines", QT_TRANSLATE_NOOP("Rules", "Circle and its lines"),
     QT_TRANSLATE_NOOP("Rules", "A circle keeps a candidate only if some choice of its four "
                                "corners leaves each of its two rows and two columns a place for "
                                "every number still missing there."),
     //: Where to look: a circle (%1, where it stands %2) with its two rows and two columns.
     QT_TRANSLATE_NOOP("Hint", "Look at the circle %1 between %2 with its rows and columns."),
     //: What the circle leaves some of its cells (%10) so that its rows and columns keep a
     //: place for every number.
     QT_TRANSLATE_NOOP("Hint", "Keeping a place for every number in its rows and columns, it "
                               "leaves %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "Keeping a place for every number in its rows and columns, it "
                               "rules out %11 in %10."),
     nullptr},
    {"circle-pair", QT_TRANSLATE_NOOP("Rules", "Circle pair"),
     QT_TRANSLATE_NOOP("Rules", "Two circles whose cells share a row or a column keep a candidate "
                                "only if some choice of all their corners, different along rows "
                                "and columns, satisfies both."),
     //: Where to look: two circles (%1 and %3, where they stand %2 and %4), taken together.
     QT_TRANSLATE_NOOP("Hint", "Look at the circles %1 between %2 and %3 between %4 together."),
     QT_TRANSLATE_NOOP("Hint", "Taken together, they leave %10 only %11."),
     QT_TRANSLATE_NOOP("Hint", "Taken together, they rule out %11 in %10."), nullptr},
};

// The words of a rule, by its key; null for a rule without words (which a test rules out).
const TRuleWords* WordsOf(TRule Rule) {
    if (static_cast<std::size_t>(Rule) >= std::size(RuleTable))
        return nullptr;
    const std::string_view key = RuleEntry(Rule).Key;
    for (const TRuleWords& words : RuleWords)
        if (key == words.Key)
            return &words;
    return nullptr;
}

// Template with each of its places %1 to %99 replaced by that item of Items (the empty
// text beyond them), by number, however many of them it uses: QString::arg would fill
// the lowest places first.
QString Fill(const QString& Template, const QStringList& Items) {
    QString text;
    for (qsizetype i = 0; i < Template.size(); ++i) {
        int place = 0, digits = 0;
        while (Template[i] == '%' && digits < 2 && i + 1 + digits < Template.size() &&
               Template[i + 1 + digits].isDigit())
            place = 10 * place + Template[i + 1 + digits++].digitValue();
        if (digits == 0) {
            text += Template[i];
            continue;
        }
        text += Items.value(place - 1);
        i += digits;
    }
    return text;
}

// How a hint names circles.
QString CircleNamed(const TOperator& Circle, TCircleNames Names) {
    return Names == TCircleNames::Words ? CircleWords(Circle) : CircleCaption(Circle);
}

// The numbered places of a hint's sentences, from its claim.
QStringList StepItems(const TGameState& State, const TClaim& Claim, TCircleNames Names) {
    const TStep& step = Claim.Reason;
    const bool rows = step.Line != TLine::Column;
    const auto circle = [&](std::int32_t r, std::int32_t c) {
        return r >= 0 ? CircleNamed(State.Operators[r][c], Names) : QString();
    };
    const auto place = [&](std::int32_t r, std::int32_t c) {
        return r >= 0 ? Place(r, c) : QString();
    };
    return {circle(step.SourceRow, step.SourceCol),
            place(step.SourceRow, step.SourceCol),
            circle(step.PartnerRow, step.PartnerCol),
            place(step.PartnerRow, step.PartnerCol),
            step.Index >= 0 ? Lines(rows, 1u << step.Index) : QString(),
            step.Cells ? CellSet(step.Cells) : QString(),
            List(Members(step.Numbers)),
            step.Cells ? Lines(rows, LinesOf(step.Cells, rows)) : QString(),
            step.Cells ? Lines(!rows, LinesOf(step.Cells, !rows)) : QString(),
            CellSet(Claim.Cells),
            List(Members(Claim.Numbers)),
            Num(step.Number)};
}

QString RuleText(const char* Template, const TGameState& State, const TClaim& Claim,
                 TCircleNames Names) {
    return Template
               ? Fill(QCoreApplication::translate("Hint", Template), StepItems(State, Claim, Names))
               : QString();
}

// Why a number cannot stay.
QString WrongWhy(const TGameState& State, const THint& Found, TCircleNames Names) {
    const TMistake& mistake = Found.Mistake;
    const auto circle = [&](TSpot point) {
        return CircleNamed(State.Operators[point.Row][point.Col], Names);
    };
    const auto cell = [](TSpot at) { return CellSet(CellBit(at.Row, at.Col)); };
    switch (mistake.Kind) {
    case TMistakeKind::OutOfRange:
        //: Why a number cannot stay: it is larger than the board (%1 is its size).
        return Hint::tr("Only the numbers 1 to %1 go into this board.").arg(Num(State.Size));
    case TMistakeKind::Repeat: {
        const bool row = mistake.Line == TLine::Row;
        const std::uint32_t lines = row ? (1u << Found.Col | 1u << mistake.Other.Col)
                                        : (1u << Found.Row | 1u << mistake.Other.Row);
        //: Why a number (%2) cannot stay: it stands twice in a row (%1), in two columns (%3).
        return row ? Hint::tr("Row %1 holds %2 twice, in %3.")
                         .arg(Num(mistake.Index + 1), Num(Found.Number), Lines(false, lines))
                   //: Why a number (%2) cannot stay: it stands twice in a column (%1).
                   : Hint::tr("Column %1 holds %2 twice, in %3.")
                         .arg(Num(mistake.Index + 1), Num(Found.Number), Lines(true, lines));
    }
    case TMistakeKind::Circle: {
        const QString at = Place(mistake.Point.Row, mistake.Point.Col);
        if (mistake.Other.Row >= 0)
            //: Why a number cannot stay: with the number (%1) in the cell (%2) on its
            //: diagonal, a circle (%3, where it stands %4) does not hold.
            return Hint::tr("With the %1 in %2 on its diagonal, the circle %3 between %4 does "
                            "not hold.")
                .arg(Num(mistake.Number), cell(mistake.Other), circle(mistake.Point), at);
        const std::string& op = State.Operators[mistake.Point.Row][mistake.Point.Col].Op;
        if (op == OpEven)
            //: Why a number cannot stay at a corner of the circle "e" (%1, where it stands %2).
            return Hint::tr("The circle %1 between %2 takes only even numbers.")
                .arg(circle(mistake.Point), at);
        if (op == OpOdd)
            return Hint::tr("The circle %1 between %2 takes only odd numbers.")
                .arg(circle(mistake.Point), at);
        //: Why a number cannot stay at a corner of a circle (%1, where it stands %2): no
        //: number makes its diagonal give the circle's number.
        return Hint::tr("No number on its diagonal makes the circle %1 between %2 hold.")
            .arg(circle(mistake.Point), at);
    }
    case TMistakeKind::DeadEnd:
        switch (mistake.End) {
        case TDeadEnd::Cell:
            //: Why a number cannot stay: reasoning from the numbers on the board leaves a
            //: cell (%1) no number.
            return Hint::tr("It leads to a dead end: reasoning from the numbers leaves %1 no "
                            "number.")
                .arg(cell(mistake.Other));
        case TDeadEnd::Line:
            //: Why a number cannot stay: reasoning from the numbers leaves a number (%1) no
            //: place in a row or column (%2).
            return Hint::tr("It leads to a dead end: reasoning from the numbers leaves %1 no "
                            "place in %2.")
                .arg(Num(mistake.Number), Lines(mistake.Line == TLine::Row, 1u << mistake.Index));
        case TDeadEnd::Circle:
            //: Why a number cannot stay: reasoning from the numbers leaves a circle (%1,
            //: where it stands %2) no numbers round it that satisfy it.
            return Hint::tr("It leads to a dead end: reasoning from the numbers leaves the "
                            "circle %1 between %2 no numbers that satisfy it.")
                .arg(circle(mistake.Point), Place(mistake.Point.Row, mistake.Point.Col));
        }
        break;
    case TMistakeKind::NoFilling:
        return Hint::tr("No solution keeps it together with the other numbers.");
    }
    return {};
}

// Why notes are a mistake.
QString NotesWhy(const TMistake& Mistake) {
    switch (Mistake.Notes) {
    case TNotesMistake::Alone:
        //: Why notes are a mistake: no solution has any of them in their cell.
        return Hint::tr("With the numbers on the board, no solution has any of them there.");
    case TNotesMistake::Others:
        return Hint::tr("With the numbers and the other notes, no solution has any of them "
                        "there.");
    case TNotesMistake::Earlier:
        //: "Before it": in reading order, row by row.
        return Hint::tr("With the numbers and the notes of the cells before it, no solution "
                        "has any of them there.");
    }
    return {};
}

} // namespace

QString CircleCaption(const TOperator& Circle) {
    const QString op = QString::fromStdString(Circle.Op);
    if (Circle.Op == OpEven || Circle.Op == OpOdd)
        return op;
    return QString::number(Circle.Value) + '/' + op;
}

QString HintStage(const TGameState& State, const THint& Found, THintStage Stage,
                  TCircleNames Names) {
    const QString row = Num(Found.Row + 1), col = Num(Found.Col + 1), number = Num(Found.Number);
    const TRuleWords* rule = WordsOf(Found.Claim.Reason.Rule);
    switch (Stage) {
    case THintStage::None:
        return {};
    case THintStage::Where:
        switch (Found.Kind) {
        case THintKind::WrongNumber:
            //: The first stage of a hint on a wrong number (%3) in a cell.
            return Hint::tr("Row %1, column %2: the %3 there cannot stay.").arg(row, col, number);
        case THintKind::WrongNotes:
            //: The first stage of a hint on wrong notes (%3, "1 and 4") in a cell.
            return Hint::tr("Row %1, column %2: the notes %3 there are a mistake.")
                .arg(row, col, List(Members(Found.Notes)));
        case THintKind::NextStep:
            return rule ? RuleText(rule->Look, State, Found.Claim, Names) : QString();
        case THintKind::FreeChoice:
            return Hint::tr("Row %1, column %2 can be %3: the puzzle allows more than one "
                            "solution here.")
                .arg(row, col, number);
        case THintKind::OnlyChoice:
            return Hint::tr("Row %1, column %2 must be %3: no other number there leads to a "
                            "solution.")
                .arg(row, col, number);
        case THintKind::Complete:
            return Hint::tr(
                "Every cell holds a number that fits: press \"Done\" to have them judged.");
        case THintKind::NoSolution:
            return Hint::tr("No filling of the board satisfies all its circles: this puzzle has "
                            "no solution.");
        case THintKind::NoSureHint:
            return Hint::tr("No sure hint could be found in good time for these numbers: try "
                            "clearing some of them.");
        }
        break;
    case THintStage::Why:
        switch (Found.Kind) {
        case THintKind::WrongNumber:
            return WrongWhy(State, Found, Names);
        case THintKind::WrongNotes:
            return NotesWhy(Found.Mistake);
        case THintKind::NextStep:
            if (!rule)
                return {};
            return RuleText(Found.Claim.Kind == TClaimKind::Places  ? rule->Places
                            : Found.Claim.Kind == TClaimKind::Keeps ? rule->Keeps
                                                                    : rule->RulesOut,
                            State, Found.Claim, Names);
        default:
            break;
        }
        break;
    case THintStage::Applied:
        switch (Found.Kind) {
        case THintKind::WrongNumber:
            //: The last stage of a hint: the wrong number (%3) taken out of its cell.
            return Hint::tr("The %3 in row %1, column %2 is cleared.").arg(row, col, number);
        case THintKind::WrongNotes:
            return Hint::tr("The notes in row %1, column %2 are cleared.").arg(row, col);
        case THintKind::NextStep:
            if (Found.Number == 0)
                //: The last stage of a hint: the notes of some cells (%1) left the numbers
                //: the step did not rule out.
                return Hint::tr("The notes in %1 now hold the numbers still possible there.")
                    .arg(CellSet(Found.Claim.Cells));
            [[fallthrough]];
        case THintKind::FreeChoice:
        case THintKind::OnlyChoice:
            //: The last stage of a hint: its number (%3) written into its cell.
            return Hint::tr("Row %1, column %2 now holds %3.").arg(row, col, number);
        default:
            break;
        }
        break;
    }
    return {};
}

QString HintText(const TGameState& State, const THint& Found, THintStage Stage,
                 TCircleNames Names) {
    QStringList told;
    if (Stage == THintStage::None)
        return {};
    for (THintStage stage = THintStage::Where;; stage = NextStage(Found, stage)) {
        told.append(HintStage(State, Found, stage, Names));
        if (stage == Stage || NextStage(Found, stage) == THintStage::Where)
            break;
    }
    return Sentences(told);
}

QString RuleName(TRule Rule) {
    const TRuleWords* words = WordsOf(Rule);
    return words ? QCoreApplication::translate("Rules", words->Name) : QString();
}

QString RuleStatement(TRule Rule) {
    const TRuleWords* words = WordsOf(Rule);
    return words ? QCoreApplication::translate("Rules", words->Statement) : QString();
}

bool EveryRuleHasWords() {
    for (const TRuleWords& words : RuleWords) {
        const auto rule =
            std::find_if(std::begin(RuleTable), std::end(RuleTable),
                         [&](const TRuleEntry& r) { return std::string_view(r.Key) == words.Key; });
        if (rule == std::end(RuleTable) || WordsOf(rule->Rule) != &words)
            return false;
    }
    return std::size(RuleWords) == std::size(RuleTable);
}

// ---------------------------------------------------------------------------------
// Puzzle codes: what is wrong with one.  A code such as "D1-6-5-A1S2-B3A7" is the
// letter D, the version 1, the size, the level, then a group per circle: its point (a
// column letter and a row digit, "B3"), its kind (A, S, M, D, E, O) and for the first
// four its number.  Its letters and digits stay as they are in every language.
namespace {

// The character of a Syntax fault as the player sees it: itself, or for one that shows
// nothing its number, "U+0007".
QString Shown(char32_t Found) {
    if (QChar::isPrint(Found))
        return QString::fromUcs4(&Found, 1);
    return QStringLiteral("U+%1").arg(static_cast<unsigned>(Found), 4, 16, QChar('0')).toUpper();
}

// A point as a code names it: the letter of its column, the digit of its row ("B3");
// the digit 0 reads as row -1.
QString PointName(std::int32_t Row, std::int32_t Col) {
    return QString(QChar(u'A' + Col)) + QString::number(Row + 1);
}

// A Syntax fault: at character Place stands Found (0: the text ends there), and Part
// should, on a board of Size (0 before the size is read).
QString SyntaxFault(TCodePart Part, const QString& Place, char32_t Found, std::int32_t Size) {
    const bool end = Found == 0;
    const QString found = end ? QString() : Shown(Found);
    const std::int32_t n = Size == 0 ? 6 : Size;
    switch (Part) {
    case TCodePart::Marker:
        //: %1 is where a character stands in the code, counted from 1 (blanks and dashes
        //: included), %2 the character; here the first one that is not a blank or a dash.
        return Codes::tr("Character %1 is \"%2\", but a puzzle code begins with the letter D.")
            .arg(Place, found);
    case TCodePart::Version:
        if (end)
            //: A code that stops after its first letter, "D".
            return Codes::tr("The code ends after its D: the version of the code, 1, should "
                             "follow.");
        return Codes::tr("Character %1 is \"%2\", but the version of the code, 1, should follow "
                         "its D.")
            .arg(Place, found);
    case TCodePart::Size:
        if (end)
            return Codes::tr("The code ends before the size of the board: 4, 5 or 6 should follow "
                             "D1.");
        return Codes::tr("Character %1 is \"%2\", but the size of the board, 4, 5 or 6, should "
                         "stand there.")
            .arg(Place, found);
    case TCodePart::Level:
        if (end)
            //: %1 is the board's highest level, 4 or 5.
            return Codes::tr("The code ends before the level: 1 to %1 should follow the size.")
                .arg(Num(TopLevel(n)));
        //: %3 is the board's highest level, 4 or 5.
        return Codes::tr("Character %1 is \"%2\", but the level, 1 to %3, should follow the size.")
            .arg(Place, found, Num(TopLevel(n)));
    case TCodePart::Column:
        //: Where a circle should begin: %3 is the letter of the board's last column of
        //: circles ("E" on a 6 x 6 board).
        return Codes::tr("Character %1 is \"%2\", but a circle should begin there, with the "
                         "letter of its column, A to %3.")
            .arg(Place, found, QString(QChar(u'A' + n - 2)));
    case TCodePart::Row:
        if (end)
            //: %1 is the board's last row of circles, its size less one.
            return Codes::tr("The code ends after a column letter: the circle's row, 1 to %1, "
                             "should follow.")
                .arg(Num(n - 1));
        //: %3 is the board's last row of circles, its size less one.
        return Codes::tr("Character %1 is \"%2\", but the circle's row, 1 to %3, should follow "
                         "its column letter.")
            .arg(Place, found, Num(n - 1));
    case TCodePart::Kind:
        if (end)
            //: The letters of the kinds of circle stay as they are in every language.
            return Codes::tr("The code ends before the kind of its last circle: A (sum), S "
                             "(difference), M (product), D (quotient), E (all even) or O (all "
                             "odd).");
        //: The letters of the kinds of circle stay as they are in every language.
        return Codes::tr("Character %1 is \"%2\", but the circle's kind should stand there: A "
                         "(sum), S (difference), M (product), D (quotient), E (all even) or O "
                         "(all odd).")
            .arg(Place, found);
    case TCodePart::Number:
        if (end)
            return Codes::tr("The code ends before the number of its last circle.");
        return Codes::tr("Character %1 is \"%2\", but the circle's number should follow its kind.")
            .arg(Place, found);
    case TCodePart::None:
        break;
    }
    return {};
}

// A Value fault: the circle Op with Number at Point on a board of Size, whose circles
// of that kind carry Low to High.
QString ValueFault(const std::string& Op, const QString& Place, const QString& Number,
                   const QString& Point, std::int32_t Size) {
    const TValueRange range = ValueRange(Op, Size);
    const QString size = Num(Size), low = Num(range.Low), high = Num(range.High);
    if (Op == OpAdd)
        //: %1 the place of the circle in the code, %2 its number, %3 its point ("B3"),
        //: %4 the board's size, %5 and %6 the sums that the board allows.
        return Codes::tr("Character %1: the sum %2 at %3 cannot be, as two numbers of 1 to %4 "
                         "add up to %5 to %6.")
            .arg(Place, Number, Point, size, low, high);
    if (Op == OpSubtract)
        return Codes::tr("Character %1: the difference %2 at %3 cannot be, as two numbers of 1 to "
                         "%4 differ by %5 to %6.")
            .arg(Place, Number, Point, size, low, high);
    if (Op == OpMultiply)
        return Codes::tr("Character %1: the product %2 at %3 cannot be, as two numbers of 1 to %4 "
                         "multiply to %5 to %6.")
            .arg(Place, Number, Point, size, low, high);
    if (Op == OpDivide)
        return Codes::tr("Character %1: the quotient %2 at %3 cannot be, as one number of 1 to %4 "
                         "divided by another gives %5 to %6.")
            .arg(Place, Number, Point, size, low, high);
    return {};
}

} // namespace

QString CodeFault(const TCodeReading& Reading) {
    const QString place = Num(Reading.Position + 1);
    const QString number = Num(Reading.Number);
    const QString point = PointName(Reading.Row, Reading.Col);
    switch (Reading.Fault) {
    case TCodeFault::None:
        break;
    case TCodeFault::Empty:
        //: A code of nothing but blanks; the example code stays as it is.
        return Codes::tr("The code is empty: a puzzle code begins with D1, as in "
                         "D1-6-5-A1S2-B3A7.");
    case TCodeFault::Syntax:
        return SyntaxFault(Reading.Expected, place, Reading.Found, Reading.Size);
    case TCodeFault::Version:
        return Codes::tr("Character %1: this game reads version 1 of the puzzle code, not version "
                         "%2.")
            .arg(place, number);
    case TCodeFault::Size:
        return Codes::tr("Character %1: the size is %2, but a board is 4, 5 or 6 cells wide.")
            .arg(place, number);
    case TCodeFault::Level:
        //: %3 the board's size, %4 its highest level.
        return Codes::tr("Character %1: the level is %2, but a %3 x %3 board has levels 1 to %4.")
            .arg(place, number, Num(Reading.Size), Num(TopLevel(Reading.Size)));
    case TCodeFault::Point:
        //: %2 the point as the code names it ("F2"), %4 the board's last point ("E5").
        return Codes::tr("Character %1: %2 is no point of a %3 x %3 board, whose circles stand at "
                         "A1 to %4.")
            .arg(place, point, Num(Reading.Size), PointName(Reading.Size - 2, Reading.Size - 2));
    case TCodeFault::PointTwice:
        return Codes::tr("Character %1: %2 has a circle already, and a point holds one circle at "
                         "most.")
            .arg(place, point);
    case TCodeFault::Value:
        return ValueFault(Reading.Op, place, number, point, Reading.Size);
    case TCodeFault::NoFilling:
        return Codes::tr("No filling of the board fits all the circles of this code, so it names "
                         "no puzzle.");
    case TCodeFault::SeveralFillings:
        //: Levels 3 to 5 promise one filling; levels 1 and 2 take any number of them.
        return Codes::tr("The circles of this code allow more than one filling, but a puzzle of "
                         "level %1 has exactly one: with level 1 or 2 the code names a puzzle.")
            .arg(Num(Reading.Level));
    }
    return {};
}

// ---------------------------------------------------------------------------------
// The window's fixed texts: captions, the rules and the help beside the board, the
// menus and the messages.
QString Text(TText Which) {
    switch (Which) {
    case TText::None:
        break;
    case TText::Caption:
        //: The game's name: the title of its window and of its message boxes.
        return Window::tr("Diagora");
    case TText::Heading:
        //: Above the rules, in large bold letters.
        return Window::tr("Logic game: Diagora.");
    case TText::Rules:
        //: The rules above the board, a line each ("ab" is a slip of the original
        //: English for "a").
        return Window::tr(
            "Diagora rules:\n"
            "\n"
            "1. In each field of the NxN grid, write numbers from 1 to N, so that in each row and "
            "each column, each number is written exactly once.\n"
            "2. On some intersections of the grid lines there is a circle with a number and an "
            "operator (+, -, *, \u00F7).\n"
            "3. The circle number is the result of the operation, if the operator is applied to "
            "the number pairs of the two corresponding diagonals.\n"
            "4. An \"e\" or ab \"o\" instead of the number and operator mean that all numbers in "
            "the four neighbor cells must be even respectively odd.");
    case TText::Help:
        //: The short help beside the board.
        return Window::tr("Diagora application help:\n"
                          "\n"
                          "Click the field, where you want to place a number, then click a "
                          "number button to write it into the selected field. Use the \"Clear\" "
                          "button to clear the selected field.\n"
                          "\n"
                          "When you have written all your numbers, push the \"Done\" button to "
                          "check the solution.");
    case TText::Show:
        //: The button that writes the solution in after a wrong "Done".
        return Window::tr("Show", "button");
    case TText::Done:
        //: The button that has the numbers judged.
        return Window::tr("Done", "button");
    case TText::Clear:
        //: The button that clears the selected cell.
        return Window::tr("Clear", "button");
    case TText::Notes:
        //: The button that switches the number buttons to notes and back.
        return Window::tr("Notes", "button");
    case TText::ClearAll:
        return Window::tr("Clear all", "button");
    case TText::FontSample:
        //: A text never shown: the sample whose font the circles' texts take.
        return Window::tr("Font", "never shown");
    case TText::PuzzleMenu:
        //: A menu; the letter after "&" opens it with Alt.
        return Window::tr("&Puzzle", "menu");
    case TText::New:
        //: Menu item: a new puzzle.
        return Window::tr("New", "menu item");
    case TText::Undo:
        return Window::tr("Undo", "menu item");
    case TText::Redo:
        return Window::tr("Redo", "menu item");
    case TText::Hint:
        return Window::tr("Hint", "menu item");
    case TText::Check:
        //: Menu item: judge what is written so far by the rules alone.
        return Window::tr("Check", "menu item");
    case TText::Exit:
        return Window::tr("Exit", "menu item");
    case TText::OptionsMenu:
        return Window::tr("&Options", "menu");
    case TText::SizeMenu:
        return Window::tr("Puzzle size", "menu");
    case TText::LevelMenu:
        return Window::tr("Game level", "menu");
    case TText::LevelFiveNeeds:
        //: Where the pointer rests on the item "Level 5" while a 4 x 4 board is chosen.
        return Window::tr("Level 5 needs a 5 x 5 or 6 x 6 board.");
    case TText::MarkMistakes:
        return Window::tr("Mark mistakes", "menu item");
    case TText::HelpMenu:
        return Window::tr("&Help", "menu");
    case TText::HowToPlay:
        //: Menu item that opens the help window.
        return Window::tr("How to play", "menu item");
    case TText::Copyright:
        return Window::tr("Source and copyright", "menu item");
    case TText::Website:
        //: Menu item that opens the puzzle website in the browser.
        return Window::tr("\"Ponderama\" website", "menu item");
    case TText::About:
        return Window::tr("About", "menu item");
    case TText::Solved:
        //: The verdict of "Done" on a solution.
        return Window::tr("You have successfully solved this Diagora puzzle!");
    case TText::NotSolved:
        //: The verdict of "Done" on numbers that are no solution (the blank before "!" is
        //: the original's).
        return Window::tr("Sorry. Your numbers are no valid solution of this Diagora puzzle !");
    case TText::CopyrightText:
        //: Help > "Source and copyright".
        return Window::tr(
            "The Diagora puzzle type was found on the \"Ponderama\" puzzle website, which "
            "publishes it among many other logic puzzles; it was probably invented by the author "
            "of that website. The website offers its puzzles for free, non-commercial use, "
            "provided their source is named, so the puzzle type is used here on those terms. The "
            "Diagora application itself is freeware and open source, like all the puzzle and "
            "other applications on its author's own website.");
    case TText::AboutTitle:
        return Window::tr("About \"Diagora\"", "the title of the About box");
    case TText::HelpTitle:
        //: The title of the help window.
        return Window::tr("How to play - Diagora");
    case TText::HelpName:
        //: The help window's text, as a screen reader names it.
        return Window::tr("How to play", "the help text");
    case TText::HelpDescription:
        //: The help window's text, as a screen reader describes it.
        return Window::tr("The rules, the keys, the levels and the aids of Diagora.");
    case TText::CopyCode:
        //: Menu item: the code of the puzzle on the board to the clipboard, to share it.
        return Window::tr("Copy puzzle code", "menu item");
    case TText::EnterCode:
        //: Menu item that opens a dialog to type or paste a puzzle code.
        return Window::tr("Enter puzzle code\u2026", "menu item");
    case TText::CodeTitle:
        //: The title of the dialog of Puzzle > "Enter puzzle code…".
        return Window::tr("Enter puzzle code - Diagora");
    case TText::CodePrompt:
        //: Above the field of that dialog.
        return Window::tr("Type or paste the code of a puzzle, as Puzzle > \"Copy puzzle code\" "
                          "gives it:");
    case TText::CodeName:
        //: The dialog's field, as a screen reader names it.
        return Window::tr("Puzzle code", "the field");
    case TText::CodeDescription:
        //: The dialog's field, as a screen reader describes it; the example code stays as
        //: it is.
        return Window::tr("The size, the level and the circles of a puzzle, as in "
                          "D1-6-5-A1S2-B3A7.");
    case TText::NextPuzzle:
        //: A button in the box that says the puzzle is solved: starts the next one.
        return Window::tr("Next puzzle", "button");
    case TText::HintName:
        //: The hint shown beside the board, as a screen reader names it.
        return Window::tr("Hint", "the text beside the board");
    }
    return {};
}

QString SizeItem(std::int32_t Size) {
    //: Menu item of a board size: "4 x 4".
    return Window::tr("%1 x %1", "menu item").arg(Num(Size));
}

QString LevelItem(std::int32_t Level) {
    switch (Level) {
    case 3:
        //: Menu item of a level beyond the first two, with what its puzzles promise.
        return Window::tr("Level 3: one solution by simple steps", "menu item");
    case 4:
        return Window::tr("Level 4: one solution by harder steps", "menu item");
    case 5:
        return Window::tr("Level 5: one solution by the hardest steps", "menu item");
    default:
        //: Menu item of a level: "Level 1".
        return Window::tr("Level %1", "menu item").arg(Num(Level));
    }
}

QString AboutText(const QString& Version) {
    //: Help > About, in lines; %1 is the version.
    return Window::tr("Logic game: Diagora.\r\n"
                      "Fill the grid fields with numbers from 1 to N, in a way, that all diagonal "
                      "operations are fulfilled.\r\n"
                      "\r\n"
                      "Version %1, \u00A9 2026 the Diagora developers, released December 2026.\r\n"
                      "See also: Source and copyright.")
        .arg(Version);
}

QString NoBrowserText(const QString& Address) {
    //: Help > "Ponderama" website, where no web browser could be started; %1 is the
    //: address, on a line of its own for the player to select and copy.
    return Window::tr("No web browser could be started for the \"Ponderama\" website.\n"
                      "Its address, to select and copy into a browser:\n\n%1")
        .arg(Address);
}

// The help's skeleton is its text in pieces, the layout first: every second piece a
// unit, translated in the context that the build gave the help's units.
QString HowToPlay() {
    QFile file(QStringLiteral(":/help/how-to-play.json"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonArray pieces = QJsonDocument::fromJson(file.readAll()).array();
    QString text;
    for (qsizetype k = 0; k < pieces.size(); ++k) {
        const QString piece = pieces[k].toString();
        text += k % 2 == 0 ? piece
                           : QCoreApplication::translate("HowToPlay", piece.toUtf8().constData());
    }
    return text;
}

} // namespace diagora::words
