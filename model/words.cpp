// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The words for cells, lines, circles and corners, and the sentences the game says.
#include "model/words.h"

#include <vector>

namespace diagora {
namespace {

// Decimal digits with no padding or grouping; a negative value keeps its minus sign. Callers that
// name rows, columns or lines add 1 before calling, since indexes count from 0 and the words from
// 1.
std::string Number(std::int32_t value) {
    return std::to_string(value);
}

// "Row 2" from "row 2": a line's words at the start of a sentence.
std::string Capitalised(std::string_view words) {
    std::string text(words);
    // Only an ASCII letter a to z is changed. Text that begins with a digit, a capital or a brace
    // comes back as it was, so capitalising twice does no harm.
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z')
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    return text;
}

// Each circle's words and its rule: {1} is the circle's number.
struct TCircleText {
    const char* Op;
    const char* Words;
    const char* Rule;
};
// CircleWords and CircleRuleWords both read this table, so an operator without a row here gets the
// empty text from both. The even and odd rows have no place {1}, so the number passed with them is
// not written.
constexpr TCircleText CircleTexts[] = {
    {OpAdd, "sum {1}", "Sum {1}: on both diagonals the two numbers add up to {1}."},
    {OpSubtract, "difference {1}",
     "Difference {1}: on both diagonals the larger number is {1} more than the smaller one."},
    {OpMultiply, "product {1}",
     "Product {1}: on both diagonals the two numbers multiplied give {1}."},
    {OpDivide, "quotient {1}",
     "Quotient {1}: on both diagonals the left number divided by the right one is {1}."},
    {OpEven, "all even", "All even: the four numbers round it are all even."},
    {OpOdd, "all odd", "All odd: the four numbers round it are all odd."},
};

// Compares the text of Op, not pointers, and returns an entry of the static table, which stays
// valid for the whole run. The result is null for an empty Op or one with no row, so callers test
// it before use.
const TCircleText* CircleTextOf(const TOperator& point) {
    for (const TCircleText& text : CircleTexts)
        if (point.Op == text.Op)
            return &text;
    return nullptr;
}

constexpr int MostNumbers = 6; // of the largest board, and its lines per side

// The numbers of set (bit i for i + 1, up to MostNumbers) in order, as words.
std::vector<std::string> Members(std::uint64_t set) {
    // Set 13, binary 1101, gives "1", "3" and "4". Bits from the seventh up are ignored. The wide
    // parameter lets number sets and line sets share this function.
    std::vector<std::string> members;
    for (int i = 0; i < MostNumbers; ++i)
        if (set >> i & 1u)
            members.push_back(std::to_string(i + 1));
    return members;
}

// Template with its places filled by the Count values at Values.
std::string FillPlaces(std::string_view Template, const std::string_view* Values,
                       std::size_t Count) {
    // The template is read once and values go straight to the output, so braces inside a value are
    // never taken for places. This lets a filled sentence be passed as a value to another
    // template. A place may occur more than once: "{1} by {1}, {2}" with "6" and "4 circles" gives
    // "6 by 6, 4 circles".
    std::string text;
    for (std::size_t i = 0; i < Template.size(); ++i) {
        // A place is a brace, one digit from 1 and a brace.
        if (Template[i] == '{' && i + 2 < Template.size() && Template[i + 2] == '}' &&
            Template[i + 1] >= '1' && Template[i + 1] <= '9') {
            // '1' becomes index 0. With a single digit, a template can reach nine values at most.
            const std::size_t place = static_cast<std::size_t>(Template[i + 1] - '1');
            // Without a value for the place, control falls through and copies the opening brace;
            // the next two rounds copy the digit and the closing brace.
            if (place < Count) {
                text += Values[place];
                // Together with the loop's own step this passes the three characters of the place.
                i += 2;
                continue;
            }
        }
        text += Template[i];
    }
    return text;
}

} // namespace

std::string Fill(std::string_view Template, std::initializer_list<std::string_view> Values) {
    // The views may point at temporary strings made in the caller's argument list. These live
    // until the call is over, which is enough because the result is an owned string and no view is
    // kept.
    return FillPlaces(Template, Values.begin(), Values.size());
}

std::string CellWords(std::int32_t Row, std::int32_t Col) {
    return Fill("Row {1}, column {2}", {Number(Row + 1), Number(Col + 1)});
}

std::string LineWords(bool Row, std::int32_t Index) {
    return Fill(Row ? "row {1}" : "column {1}", {Number(Index + 1)});
}

std::string CircleWords(const TOperator& Point) {
    const TCircleText* text = CircleTextOf(Point);
    return text ? Fill(text->Words, {Number(Point.Value)}) : std::string();
}

std::string CircleRuleWords(const TOperator& Point) {
    const TCircleText* text = CircleTextOf(Point);
    return text ? Fill(text->Rule, {Number(Point.Value)}) : std::string();
}

std::string CirclePlaceWords(std::int32_t Row, std::int32_t Col) {
    return Fill("between {1}", {PointWords(Row, Col)});
}

std::string CornerWords(std::int32_t Row, std::int32_t Col, std::int32_t PointRow,
                        std::int32_t PointCol) {
    // Point [r][c] touches rows r and r + 1, so a cell one row below the point has the circle at
    // its upper edge. Cell (2, 3) with point [1][3] gives up 1 and left 0: "upper right".
    const std::int32_t up = Row - PointRow, left = Col - PointCol; // 0 or 1 at a corner
    if ((up != 0 && up != 1) || (left != 0 && left != 1))
        return {};
    return Fill("{1} {2}", {up == 1 ? "upper" : "lower", left == 1 ? "left" : "right"});
}

std::string CornerCircleWords(std::string_view Circle, std::string_view Corner) {
    return Fill("circle {1} at {2}", {Circle, Corner});
}

std::string CountWords(std::int32_t Count, std::string_view Noun, std::string_view Nouns) {
    // Exactly 1 takes the singular, so zero reads as "0 cells".
    return Fill("{1} {2}", {Number(Count), Count == 1 ? Noun : Nouns});
}

std::string CellContentWords(std::int32_t Number, TNumberSet Notes, bool Mistake) {
    // A number hides the notes, whatever Notes holds. The parameter Number also hides the helper
    // function of that name here, hence the direct call to std::to_string.
    if (Number != 0)
        return Fill(Mistake ? "{1}, mistake" : "{1}", {std::to_string(Number)});
    // The test is on the listed members, not on Notes being zero, so a set with bits only above
    // the sixth reads as plain "empty" rather than as notes with nothing after them.
    return Members(Notes).empty() ? "empty"
                                  : Fill("empty, notes {1}", {NumbersWords(Notes, TList::Commas)});
}

std::string BoardWords(std::int32_t Size, std::int32_t Circles) {
    return Fill("{1} by {1}, {2}", {Number(Size), CountWords(Circles, "circle", "circles")});
}

std::string CellName(std::string_view Cell, std::string_view Content, bool Selected) {
    return Fill(Selected ? "{1}, {2}, selected" : "{1}, {2}", {Cell, Content});
}

std::string CircleName(std::string_view Circle, std::string_view Place, bool Broken) {
    return Fill(Broken ? "{1}, {2}, broken." : "{1}, {2}.", {Circle, Place});
}

std::string BoardName(std::string_view Board) {
    return Fill("Diagora board, {1}", {Board});
}

std::string Joined(std::string_view First, std::string_view Then) {
    return Fill("{1} {2}", {First, Then});
}

std::string Sentences(const std::vector<std::string>& Each) {
    return ListWords(Each, TList::Sentences);
}

std::string MainMenuName() {
    return "Main menu";
}
std::string HelpDescription() {
    return "The rules, the keys, the levels and the aids of Diagora.";
}

namespace say {

std::string Holds(std::string_view Content) {
    return Fill("{1}.", {Content});
}
std::string CellHolds(std::string_view Cell, std::string_view Content) {
    return Fill("{1}, {2}.", {Cell, Content});
}

std::string NewPuzzle(std::string_view Board, bool OneSolution,
                      const std::vector<std::string>& Circles) {
    std::vector<std::string> sentences{
        Fill(OneSolution ? "New puzzle, {1}. It has one solution." : "New puzzle, {1}.", {Board})};
    // The circles follow in the order given. Each must already end with its full stop, because
    // Sentences puts only a blank between items.
    sentences.insert(sentences.end(), Circles.begin(), Circles.end());
    return Sentences(sentences);
}
std::string BoardKeys(bool OneSolution) {
    const std::string keys =
        "Arrow keys move the red selection, the number keys write into the selected cell, "
        "Delete clears it. Control with a number key toggles that note, N switches the "
        "number keys to notes and back, Control+Z undoes, Control+Y redoes, H gives a hint. "
        "R, C and O read the selected cell's row, column and circles, Control+K checks what "
        "is written.";
    return OneSolution ? Fill("The puzzle has one solution. {1}", {keys}) : keys;
}
std::string NotesOn() {
    return "Notes on: the numbers write notes.";
}
std::string NotesOff() {
    return "Notes off.";
}
std::string MarksOn() {
    return "Mistakes are marked.";
}
std::string MarksOff() {
    return "Mistakes are not marked.";
}
std::string SolutionShown() {
    return "Solution shown.";
}

std::string Reopened() {
    return "The puzzle is open again.";
}
std::string Solved() {
    return "The puzzle is solved. Control+N starts a new one.";
}
std::string Failed() {
    return "The puzzle is closed. Show reveals the solution, Control+Z opens the puzzle again, "
           "Control+N starts a new one.";
}
std::string Revealed() {
    return "The solution is shown. Control+N starts a new puzzle.";
}
std::string Undone(std::string_view Cell, std::string_view Content) {
    return Fill("Undone: {1}, {2}.", {Cell, Content});
}
std::string Redone(std::string_view Cell, std::string_view Content) {
    return Fill("Redone: {1}, {2}.", {Cell, Content});
}
std::string UndoneHere() {
    return "Undone.";
}
std::string RedoneHere() {
    return "Redone.";
}
std::string ClearAllUndone(std::int32_t Cells) {
    return Fill("Undone: {1} came back.", {CountWords(Cells, "cell", "cells")});
}
std::string AllCleared() {
    return "All cells cleared.";
}
std::string ClearAllRedone() {
    return "Redone: all cells cleared.";
}
std::string NotesRemoved(std::int32_t Note, std::int32_t Cells) {
    return Fill("Note {1} left {2}.",
                {Number(Note), CountWords(Cells, "other cell", "other cells")});
}
std::string NoNoteOnNumber() {
    return "No notes in a filled cell.";
}
std::string NoteTooLarge(std::int32_t Size) {
    return Fill("Notes go up to {1}.", {Number(Size)});
}
std::string LineReading(std::string_view Line, const std::vector<std::string>& Contents) {
    // LineWords gives lower case, so the line is capitalised here; the contents keep their own
    // case.
    return Fill("{1}: {2}.", {Capitalised(Line), ListWords(Contents, TList::Commas)});
}
std::string CornerCirclesReading(std::string_view Cell, const std::vector<std::string>& Circles) {
    // The cell's words go in unchanged, as CellWords already begins with a capital.
    return Circles.empty() ? Fill("{1}: no circle at its corners.", {Cell})
                           : Fill("{1}: {2}.", {Cell, ListWords(Circles, TList::Commas)});
}
std::string CircleBroken(std::string_view Circle, std::string_view Corner) {
    return Fill("Circle {1} at {2} broken.", {Circle, Corner});
}

std::string EmptyCells(std::int32_t Count) {
    if (Count == 0)
        return "No cell is empty.";
    // The verb is chosen here and the noun in CountWords, both by whether Count is 1, so the two
    // agree.
    return Fill(Count == 1 ? "{1} is empty." : "{1} are empty.",
                {CountWords(Count, "cell", "cells")});
}
std::string AllFits(std::string_view Empty) {
    return Fill("{1} All that is written fits the rules.", {Empty});
}
std::string FullAndFitting() {
    return "Every cell is filled and all of it fits the rules: press \"Done\" to have the "
           "numbers judged.";
}
std::string TooLarge(std::string_view Empty, std::string_view Cell, std::int32_t Value,
                     std::int32_t Size) {
    return Fill("{1} {2}: {3} is larger than {4}.", {Empty, Cell, Number(Value), Number(Size)});
}
std::string LineRepeat(std::string_view Empty, std::string_view Line, std::int32_t Value) {
    // Empty is a whole sentence, so the line opens a second one and needs its capital.
    return Fill("{1} {2} holds {3} more than once.", {Empty, Capitalised(Line), Number(Value)});
}
std::string CircleDoesNotHold(std::string_view Empty, std::string_view Circle,
                              std::string_view Place) {
    return Fill("{1} The circle {2}, {3}, does not hold.", {Empty, Circle, Place});
}

} // namespace say

std::string FillWords(const char* Template, std::initializer_list<std::string> Parts) {
    // FillPlaces wants views lying side by side in memory, while Parts holds strings. The views
    // borrow from Parts, which outlives this call.
    std::vector<std::string_view> values(Parts.begin(), Parts.end());
    // Capitalising comes after filling: a template such as "{1} must be {2}" begins with a brace,
    // and only the filled text shows the letter to change.
    return Capitalised(FillPlaces(Template, values.data(), values.size()));
}

std::string ListWords(const std::vector<std::string>& Items, TList Kind) {
    // Between two items, and before the last one.
    struct TSeparators {
        TList Kind;
        const char* Between;
        const char* Last;
    };
    static constexpr TSeparators Separators[] = {
        {TList::And, ", ", " and "},
        {TList::Commas, ", ", ", "},
        {TList::Groups, "; ", " and "},
        {TList::Sentences, " ", " "},
    };
    // The And separators stand in for a Kind that has no row.
    const TSeparators* separators = &Separators[0];
    for (const TSeparators& each : Separators)
        if (each.Kind == Kind)
            separators = &each;
    std::string text;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        // The separator goes before each item but the first. With two items only Last is used, as
        // in "5 and 6"; with three, Between comes first, as in "1, 3 and 4".
        if (i > 0)
            text += i + 1 == Items.size() ? separators->Last : separators->Between;
        text += Items[i];
    }
    return text;
}

std::string NumbersWords(TNumberSet Numbers, TList Kind) {
    return ListWords(Members(Numbers), Kind);
}

std::string LinesWords(bool Rows, std::uint32_t Lines) {
    // Lines & (Lines - 1) drops the lowest set bit, so zero remains for a single line: 4 & 3 is 0,
    // but 6 & 5 is 4. The empty set is excluded and takes the plural.
    const bool one = Lines != 0 && (Lines & (Lines - 1)) == 0;
    // Indexed by two bools, false first: columns before rows, plural before singular.
    const char* const Templates[2][2] = {{"columns {1}", "column {1}"}, {"rows {1}", "row {1}"}};
    return Fill(Templates[Rows][one], {ListWords(Members(Lines), TList::And)});
}

std::string CellsWords(std::uint64_t Cells) {
    // The rows and columns that the cells touch, each as a set of lines. Cell 20 sets row bit 20 /
    // 6 = 3 and column bit 20 % 6 = 2, read out as row 4, column 3.
    std::uint32_t rows = 0, cols = 0;
    for (int cell = 0; cell < 36; ++cell) {
        if (Cells >> cell & 1u) {
            rows |= 1u << (cell / CellStride);
            cols |= 1u << (cell % CellStride);
        }
    }
    const auto single = [](std::uint32_t set) { return set != 0 && (set & (set - 1)) == 0; };
    // With one row, the columns describe the cells exactly. A lone cell passes this test and the
    // next, so testing rows first names its row first.
    if (single(rows))
        return Fill("{1}, {2}", {LinesWords(true, rows), LinesWords(false, cols)});
    if (single(cols))
        return Fill("{1}, {2}", {LinesWords(false, cols), LinesWords(true, rows)});
    // Cells over several rows and columns are named one by one, since line sets would claim too
    // much: (0, 0) and (1, 1) touch two rows and two columns, which cross in four cells. An empty
    // set also arrives here and gives the empty text.
    std::vector<std::string> each;
    for (int cell = 0; cell < 36; ++cell)
        if (Cells >> cell & 1u)
            each.push_back(Fill("{1}, {2}", {LineWords(true, cell / CellStride),
                                             LineWords(false, cell % CellStride)}));
    return ListWords(each, TList::Groups);
}

std::string PointWords(std::int32_t PointRow, std::int32_t PointCol) {
    // The point lies between lines PointRow and PointRow + 1 counted from 0, which are PointRow +
    // 1 and PointRow + 2 in words; columns work alike.
    return Fill(
        "rows {1} and {2}, columns {3} and {4}",
        {Number(PointRow + 1), Number(PointRow + 2), Number(PointCol + 1), Number(PointCol + 2)});
}

} // namespace diagora
