// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every template of the game's words, filled from facts and written out whole in the
// English of the source.
#include "presentation/words.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

namespace diagora::words {
namespace {

// A text made when the test runs, once the catalogue is installed.
struct Sentence {
    // GoogleTest appends this name to the test's full name, so it may hold only letters, digits
    // and underscores and must be unique within its own suite. The same name may return in another
    // suite, as "none" does in HintsWhole, CodeFaults and Window, because the suite's prefix keeps
    // them apart.
    const char* Name;
    // Holds the call rather than its result. The tables are built while the tests are being
    // registered, before any test body runs, so a text made there could not yet come from the
    // installed catalogue.
    std::function<QString()> Got;
    const char* Want;
};
// GoogleTest finds this overload by the argument's namespace and calls it when it prints a
// parameter. Without it a failure would show the raw bytes of the struct, because a std::function
// has no printable form.
void PrintTo(const Sentence& p, std::ostream* os) {
    *os << p.Name;
}

// One fixture serves every table below. Each instantiation adds its own prefix, so a case runs
// under a name such as Parts/Words.AreWrittenWhole/sum, and a filter can pick a single table or a
// single sentence.
class Words : public ::testing::TestWithParam<Sentence> {};

// The single body behind all the tables: a new template needs only another Sentence in a table,
// not another test.
TEST_P(Words, AreWrittenWhole) {
    // The whole text must match, with its punctuation, spaces and plural forms. The comparison is
    // by content, as one side is a std::string, and a mismatch shows both texts in full.
    EXPECT_EQ(GetParam().Got().toStdString(), GetParam().Want);
}

// Used both as an argument of the templates and as the circle on the board of FourByFour(), so a
// change here alters the expected text of several tables.
const TOperator Sum8{OpAdd, 8};
// A parity circle compares with no number, so its value is 0 here, while the "even" case passes 9
// to show that the value stays out of the text.
const TOperator Odd{OpOdd, 0};
// Number n is bit n - 1 of the set. Read from the right, 0b1101 has bits 0, 2 and 3 set, which are
// the numbers 1, 3 and 4 that the note sentences list.
constexpr TNumberSet Notes134 = 0b1101;
// A cell is bit 6 * row + column, both counted from 0. For row 3 and column 1 that is bit 19, and
// the two bits of 3 fill 19 and 20: row 4, columns 2 and 3 as the player counts them. The constant
// is 64 bits wide because the cells of a 6 by 6 board need 36 bits.
constexpr TCellSet Row4Cols23 = 3ull << (6 * 3 + 1);

// Names, places and lists.
INSTANTIATE_TEST_SUITE_P(
    Parts, Words,
    ::testing::Values(
        Sentence{"sum", [] { return CircleWords(Sum8); }, "sum 8"},
        Sentence{"difference",
                 [] {
                     return CircleWords({OpSubtract, 1});
                 },
                 "difference 1"},
        Sentence{"product",
                 [] {
                     return CircleWords({OpMultiply, 12});
                 },
                 "product 12"},
        Sentence{"quotient",
                 [] {
                     return CircleWords({OpDivide, 2});
                 },
                 "quotient 2"},
        // The value of "e" and "o" is left over from other puzzles and never said.
        Sentence{"even",
                 [] {
                     return CircleWords({OpEven, 9});
                 },
                 "all even"},
        Sentence{"odd", [] { return CircleWords(Odd); }, "all odd"},
        Sentence{"no_circle",
                 [] {
                     return CircleWords({"", 3});
                 },
                 ""},
        Sentence{"quotient_rule",
                 [] {
                     // Division is the one rule among these whose sentence must say which number
                     // is divided by which; the sum's rule speaks just of "the two numbers", where
                     // the order makes no difference.
                     return CircleRule({OpDivide, 2});
                 },
                 "Quotient 2: on both diagonals the left number divided by the right one is 2."},
        Sentence{"odd_rule", [] { return CircleRule(Odd); },
                 "All odd: the four numbers round it are all odd."},
        Sentence{"sum_rule", [] { return CircleRule(Sum8); },
                 "Sum 8: on both diagonals the two numbers add up to 8."},
        Sentence{"unknown_rule",
                 [] {
                     return CircleRule({"x", 4});
                 },
                 ""},
        Sentence{"upper_left", [] { return CornerCircle(Sum8, CornerOf(2, 3, 1, 2)); },
                 "circle sum 8 at upper left"},
        Sentence{"upper_right", [] { return CornerCircle(Sum8, CornerOf(2, 3, 1, 3)); },
                 "circle sum 8 at upper right"},
        Sentence{"lower_left", [] { return CornerCircle(Odd, CornerOf(2, 3, 2, 2)); },
                 "circle all odd at lower left"},
        Sentence{"lower_right", [] { return CornerCircle(Odd, CornerOf(2, 3, 2, 3)); },
                 "circle all odd at lower right"},
        Sentence{"no_corner", [] { return CornerCircle(Sum8, CornerOf(2, 3, 0, 3)); }, ""},
        Sentence{"number", [] { return CellContent(5, Notes134, false); }, "5"},
        Sentence{"mistake", [] { return CellContent(5, 0, true); }, "5, mistake"},
        Sentence{"empty", [] { return CellContent(0, 0, false); }, "empty"},
        Sentence{"notes", [] { return CellContent(0, Notes134, false); }, "empty, notes 1, 3, 4"},
        // A cell among the cells of a line: its notes one item of the line.
        Sentence{"line_number", [] { return LineCellContent(5, Notes134, true); }, "5, mistake"},
        Sentence{"line_empty", [] { return LineCellContent(0, 0, false); }, "empty"},
        Sentence{"line_notes", [] { return LineCellContent(0, Notes134, false); },
                 "notes 1, 3 and 4"},
        Sentence{"cell_name", [] { return CellName(1, 2, "5", true); },
                 "Row 2, column 3, 5, selected"},
        Sentence{"cell_name_not_selected", [] { return CellName(5, 0, "empty", false); },
                 "Row 6, column 1, empty"},
        Sentence{"circle_name",
                 [] {
                     // A circle's point is counted from 0 and lies between its own row and column
                     // and the next ones: row 1 and column 2 become rows 2 and 3, columns 3 and 4.
                     // The last argument adds "broken" before the full stop.
                     return CircleName(1, 2, {OpAdd, 5}, true);
                 },
                 "sum 5, between rows 2 and 3, columns 3 and 4, broken."},
        Sentence{"circle_name_whole", [] { return CircleName(0, 3, Odd, false); },
                 "all odd, between rows 1 and 2, columns 4 and 5."},
        Sentence{"no_circle_name",
                 [] {
                     return CircleName(0, 0, {"x", 3}, false);
                 },
                 ""},
        Sentence{"board_name", [] { return BoardName(6, 4); }, "Diagora board, 6 by 6, 4 circles"},
        Sentence{"board_one_circle", [] { return BoardName(4, 1); },
                 "Diagora board, 4 by 4, 1 circle"},
        Sentence{"menu_bar", [] { return MainMenuName(); }, "Main menu"},
        Sentence{"list_none", [] { return List({}); }, ""},
        Sentence{"list_one", [] { return List({"a"}); }, "a"},
        Sentence{"list_two",
                 [] {
                     // Two items are joined by "and" alone, with no comma.
                     return List({"a", "b"});
                 },
                 "a and b"},
        Sentence{"list_three",
                 [] {
                     // From three items on, commas separate all but the last, which follows "and"
                     // without a comma before it. The sentences about rows, columns and numbers
                     // follow the same pattern, as in "notes 1, 3 and 4".
                     return List({"a", "b", "c"});
                 },
                 "a, b and c"},
        Sentence{"run",
                 [] {
                     // The same three items as in the case above, but joined by commas throughout:
                     // this form has no "and" before the last.
                     return Run({"a", "b", "c"});
                 },
                 "a, b, c"},
        Sentence{"sentences",
                 [] {
                     // The items bring their own full stops, and just a space goes between them.
                     // An item without its stop would run into the next one.
                     return Sentences({"One.", "Two.", "Three."});
                 },
                 "One. Two. Three."}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the game says.
INSTANTIATE_TEST_SUITE_P(
    Announcements, Words,
    ::testing::Values(
        Sentence{"new_puzzle", [] { return say::NewPuzzle(4, 1, 1, false, {}); },
                 "New puzzle, 4 by 4, level 1, 1 circle."},
        Sentence{"new_puzzle_with_circles",
                 [] {
                     // The arguments are size, level, number of circles, whether there is one
                     // solution, and the circles' own sentences. The count is passed by itself and
                     // not taken from the list: the case before says "1 circle" with an empty
                     // list. The circle texts must already end with a full stop, since they are
                     // added as they are.
                     return say::NewPuzzle(6, 4, 2, true, {"sum 8, here.", "all odd, there."});
                 },
                 "New puzzle, 6 by 6, level 4, 2 circles. It has one solution. sum 8, here. all "
                 "odd, there."},
        Sentence{"next_puzzle", [] { return say::NextPuzzle(5, 2); },
                 "The next puzzle is 5 by 5, level 2: Control+N starts it."},
        Sentence{"keys", [] { return say::BoardKeys(false); },
                 "Arrow keys move the red selection, the number keys write into the selected "
                 "cell, Delete clears it. Control with a number key toggles that note, N switches "
                 "the number keys to notes and back, Control+Z undoes, Control+Y redoes, H gives "
                 "a hint. R, C and O read the selected cell's row, column and circles, Control+K "
                 "checks what is written."},
        Sentence{"keys_one_solution", [] { return say::BoardKeys(true); },
                 "The puzzle has one solution. Arrow keys move the red selection, the number keys "
                 "write into the selected cell, Delete clears it. Control with a number key "
                 "toggles that note, N switches the number keys to notes and back, Control+Z "
                 "undoes, Control+Y redoes, H gives a hint. R, C and O read the selected cell's "
                 "row, column and circles, Control+K checks what is written."},
        Sentence{"notes_on", [] { return say::NotesOn(); }, "Notes on: the numbers write notes."},
        Sentence{"notes_off", [] { return say::NotesOff(); }, "Notes off."},
        Sentence{"marks_on", [] { return say::MarksOn(); }, "Mistakes are marked."},
        Sentence{"marks_off", [] { return say::MarksOff(); }, "Mistakes are not marked."},
        Sentence{"shown", [] { return say::SolutionShown(); }, "Solution shown."},
        Sentence{"holds", [] { return say::Holds("5"); }, "5."},
        Sentence{"cell_holds", [] { return say::CellHolds(1, 2, "empty"); },
                 "Row 2, column 3, empty."},
        Sentence{"reopened", [] { return say::Reopened(); }, "The puzzle is open again."},
        Sentence{"solved", [] { return say::Solved(); },
                 "The puzzle is solved. Control+N starts a new one."},
        Sentence{"failed", [] { return say::Failed(); },
                 "The puzzle is closed. Show reveals the solution, Control+Z opens the puzzle "
                 "again, Control+N starts a new one."},
        Sentence{"revealed", [] { return say::Revealed(); },
                 "The solution is shown. Control+N starts a new puzzle."},
        Sentence{"undone", [] { return say::Undone(1, 2, "empty"); },
                 "Undone: Row 2, column 3, empty."},
        Sentence{"redone", [] { return say::Redone(1, 2, "5"); }, "Redone: Row 2, column 3, 5."},
        Sentence{"undone_here", [] { return say::UndoneHere(); }, "Undone."},
        Sentence{"redone_here", [] { return say::RedoneHere(); }, "Redone."},
        Sentence{"clear_all_undone", [] { return say::ClearAllUndone(7); },
                 "Undone: 7 cells came back."},
        Sentence{"one_cell_back", [] { return say::ClearAllUndone(1); },
                 "Undone: 1 cell came back."},
        Sentence{"all_cleared", [] { return say::AllCleared(); }, "All cells cleared."},
        Sentence{"clear_all_redone", [] { return say::ClearAllRedone(); },
                 "Redone: all cells cleared."},
        Sentence{"notes_removed",
                 [] { return say::NotesRemoved(5, CellBit(3, 1) | CellBit(3, 2)); },
                 "Note 5 left row 4, columns 2 and 3."},
        Sentence{"note_removed", [] { return say::NotesRemoved(2, CellBit(0, 4)); },
                 "Note 2 left row 1, column 5."},
        Sentence{"notes_removed_apart",
                 [] { return say::NotesRemoved(1, CellBit(0, 4) | CellBit(2, 1)); },
                 "Note 1 left row 1, column 5 and row 3, column 2."},
        Sentence{"no_note_removed", [] { return say::NotesRemoved(1, 0); }, ""},
        Sentence{"no_cell_selected", [] { return say::NoCellSelected(); },
                 "No cell is selected: an arrow key or a click selects one."},
        Sentence{"no_note_on_number", [] { return say::NoNoteOnNumber(); },
                 "No notes in a filled cell."},
        Sentence{"note_too_large", [] { return say::NoteTooLarge(4); }, "Notes go up to 4."},
        Sentence{"row_reading",
                 [] {
                     // The first argument chooses row or column, and the index counts from 0, so 1
                     // is read as row 2. Semicolons part the cells because the text of one cell
                     // may hold a comma itself, as in "3, mistake".
                     return say::LineReading(true, 1, {"5", "notes 1 and 6", "3, mistake"});
                 },
                 "Row 2: 5; notes 1 and 6; 3, mistake."},
        Sentence{"column_reading",
                 [] {
                     // With false the index is that of a column: 3 is read as column 4.
                     return say::LineReading(false, 3, {"empty", "1"});
                 },
                 "Column 4: empty; 1."},
        Sentence{"corner_circles",
                 [] {
                     // Row and column are those of the cell, counted from 0, not those of a
                     // circle. The circle texts come ready made, in the wording of CornerCircle,
                     // and are joined by commas in the order given.
                     return say::CornerCirclesReading(
                         1, 2, {"circle sum 8 at upper right", "circle all odd at lower left"});
                 },
                 "Row 2, column 3: circle sum 8 at upper right, circle all odd at lower left."},
        Sentence{"no_corner_circles", [] { return say::CornerCirclesReading(0, 0, {}); },
                 "Row 1, column 1: no circle at its corners."},
        Sentence{"circle_broken",
                 [] {
                     // The circle is told by its place as seen from a cell, so no row or column
                     // appears; which cell is meant has to be clear to the listener already.
                     return say::CircleBroken({OpAdd, 7}, TCorner::LowerRight);
                 },
                 "Circle sum 7 at lower right broken."}),
    [](const auto& info) { return std::string(info.param.Name); });

// What Puzzle > Check finds, from its facts.
TProgress Found(std::int32_t Empty, TFinding Finding, std::int32_t Row = -1, std::int32_t Col = -1,
                std::int32_t Number = 0) {
    // The order must match the fields of TProgress, as the three last values are all plain numbers
    // and a swap would still compile. Rows and columns count from 0, and -1 stands where a finding
    // has none: a repeat in a row gives just Row and Number, a repeat in a column just Col and
    // Number, a broken circle Row and Col without a number.
    return {Empty, Finding, Row, Col, Number};
}
// The board behind the check results. A finding carries only places and numbers, so the sentence
// has to take the board's size and the circle's kind from this state.
TGameState FourByFour() {
    TGameState state;
    // Gives the limit in "5 is larger than 4".
    state.Size = 4;
    // The broken-circle cases must point at this same place, row 1 and column 2. The text then
    // names the circle from here as "sum 8" and places it between rows 2 and 3, columns 3 and 4.
    state.Operators[1][2] = Sum8;
    return state;
}

// Each result is a sentence on the empty cells followed by one on the finding. For Found(2,
// ColumnRepeat, -1, 3, 1) these are "2 cells are empty." and "Column 4 holds 1 more than once." A
// full board with nothing wrong is the exception: both facts merge into one sentence that leads on
// to "Done".
INSTANTIATE_TEST_SUITE_P(
    CheckResults, Words,
    ::testing::Values(
        Sentence{"fits", [] { return CheckText(FourByFour(), Found(3, TFinding::Fits)); },
                 "3 cells are empty. All that is written fits the rules."},
        Sentence{"one_empty", [] { return CheckText(FourByFour(), Found(1, TFinding::Fits)); },
                 "1 cell is empty. All that is written fits the rules."},
        Sentence{"full", [] { return CheckText(FourByFour(), Found(0, TFinding::Fits)); },
                 "Every cell is filled and all of it fits the rules: press \"Done\" to have the "
                 "numbers judged."},
        Sentence{"too_large",
                 [] { return CheckText(FourByFour(), Found(1, TFinding::TooLarge, 1, 2, 5)); },
                 "1 cell is empty. Row 2, column 3: 5 is larger than 4."},
        Sentence{"row_repeat",
                 [] { return CheckText(FourByFour(), Found(0, TFinding::RowRepeat, 1, -1, 5)); },
                 "No cell is empty. Row 2 holds 5 more than once."},
        Sentence{"column_repeat",
                 [] { return CheckText(FourByFour(), Found(2, TFinding::ColumnRepeat, -1, 3, 1)); },
                 "2 cells are empty. Column 4 holds 1 more than once."},
        Sentence{"circle",
                 [] { return CheckText(FourByFour(), Found(0, TFinding::CircleBroken, 1, 2)); },
                 "No cell is empty. The circle sum 8, between rows 2 and 3, columns 3 and 4, "
                 "does not hold."},
        Sentence{"no_board",
                 [] {
                     TGameState state;
                     // No puzzle has this size, as the sizes of a board are 4, 5 and 6.
                     state.Size = 7;
                     return CheckText(state, Found(0, TFinding::Fits));
                 },
                 ""},
        // Below the verdict of a wrong "Done".
        Sentence{"failed_done_empty",
                 [] { return FailedDoneText(FourByFour(), Found(3, TFinding::Fits), "Ctrl+Z"); },
                 "3 cells are empty. All that is written fits the rules. Puzzle > Undo (Ctrl+Z) "
                 "opens the board again."},
        Sentence{"failed_done_circle",
                 [] {
                     // The first part equals what CheckText gives for the same facts, and one more
                     // sentence on undoing follows. The shortcut is handed in as text and appears
                     // in the brackets unchanged, so the caller decides how the key is written.
                     return FailedDoneText(FourByFour(), Found(0, TFinding::CircleBroken, 1, 2),
                                           "Ctrl+Z");
                 },
                 "No cell is empty. The circle sum 8, between rows 2 and 3, columns 3 and 4, "
                 "does not hold. Puzzle > Undo (Ctrl+Z) opens the board again."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Hints, made by hand from their facts: a step told by its claim, a mistake by its reason.
THint NextStep(const TClaim& Claim) {
    // Built from the claim alone, so the hint and its claim cannot disagree in a test.
    THint hint;
    hint.Kind = THintKind::NextStep;
    hint.Claim = Claim;
    // Only claims made by Placing() fill these fields of the reason. For a claim made by Taking()
    // with AtCircle() or InLine() they keep the defaults of TStep, and the cells and numbers in
    // the text have to come from the claim's sets.
    hint.Row = Claim.Reason.Row, hint.Col = Claim.Reason.Col, hint.Number = Claim.Reason.Number;
    return hint;
}
// The common start of every step here: the rule is set and all else keeps the defaults of TStep.
// The helpers that call it then fill only the facts their kind of rule needs.
TStep Reason(TRule Rule) {
    TStep step;
    step.Rule = Rule;
    return step;
}
// A claim about notes. Numbers has opposite meanings by Keeps: with true these are the only
// numbers left in Cells, with false they are the ones removed from them. So 0b101 kept reads
// "leaves ... only 1 and 3", while 0b011 ruled out reads "rules out 1 and 2".
TClaim Taking(TStep Why, bool Keeps, TCellSet Cells, TNumberSet Numbers) {
    TClaim claim;
    claim.Kind = Keeps ? TClaimKind::Keeps : TClaimKind::RulesOut;
    claim.Reason = Why;
    claim.Cells = Cells;
    // These are the numbers the claim speaks of. They may differ from the numbers in the reason: a
    // pair of 5 and 6 can leave another cell only 1 and 3.
    claim.Numbers = Numbers;
    return claim;
}
// A claim that one cell must take one number. Row, Col and Index count from 0, but Number is the
// number itself, so Placing(NakedSingle, 0, 0, 2) tells of a 2 in row 1, column 1. Kind is left as
// TClaim sets it, unlike in Taking().
TClaim Placing(TRule Rule, std::int8_t Row, std::int8_t Col, std::int8_t Number,
               TLine Line = TLine::None, std::int8_t Index = -1) {
    TClaim claim;
    claim.Reason = Reason(Rule);
    claim.Reason.Row = Row, claim.Reason.Col = Col, claim.Reason.Number = Number;
    // Needed by a hidden single, whose sentence names the line in which the number has no other
    // place. A naked single is told by its cell alone and leaves the defaults, None and -1.
    claim.Reason.Line = Line, claim.Reason.Index = Index;
    // The same place and number again, now as sets with one member each, so the claim's sets agree
    // with the fields of its reason.
    claim.Cells = CellBit(Row, Col);
    claim.Numbers = NumberBit(Number);
    return claim;
}
// The board on which all the hints are told. The hint sentences name circles by looking them up
// here, so these two places and kinds are written into many expected texts; move or change one and
// those texts have to change as well.
TGameState Circles() {
    TGameState state;
    state.Size = 6;
    // Told as "o" by its caption and "all odd" in words, between rows 1 and 2, columns 1 and 2.
    state.Operators[0][0] = {OpOdd, 0};
    state.Operators[2][3] = {OpMultiply, 6};
    return state;
}
// A step reasoned from circles, whose two places must be those of the circles set in Circles(), or
// the sentence would find no circle to name.
TStep AtCircle(TRule Rule) {
    TStep step = Reason(Rule);
    step.SourceRow = 0, step.SourceCol = 0;
    // Set for every circle rule, though only the sentence for CirclePair names a second circle.
    // The other rules are thereby also shown to leave a partner out of their text.
    step.PartnerRow = 2, step.PartnerCol = 3;
    return step;
}
// A step reasoned from lines. For pairs, triples and hidden pairs Index is the one line meant. An
// X-wing or swordfish spans several lines and passes -1; its lines are then read from Cells, with
// Line telling whether the number was followed along rows or along columns.
TStep InLine(TRule Rule, TLine Line, std::int8_t Index, TCellSet Cells, TNumberSet Numbers) {
    TStep step = Reason(Rule);
    step.Line = Line, step.Index = Index, step.Cells = Cells, step.Numbers = Numbers;
    return step;
}
// Gives one stage of a hint alone, not the stages before it; HintText() is the call that strings
// them together. The defaults suit the largest group of cases, the reasons, with circles named by
// their captions.
QString Told(const THint& Hint, THintStage Stage = THintStage::Why,
             TCircleNames Names = TCircleNames::Captions) {
    return HintStage(Circles(), Hint, Stage, Names);
}
// A wrong number in a fixed cell, row 2, column 3 to the player. Number can be changed for the
// cases in which the number itself is at fault: 7 on a board of six, and 4 at an all-odd circle.
THint Wrong(TMistake Mistake, std::int32_t Number = 5) {
    THint hint;
    // Row and Col are the cell of the number to be cleared. Another cell that plays a part is
    // given separately, in the Other field of the mistake.
    hint.Kind = THintKind::WrongNumber, hint.Row = 1, hint.Col = 2, hint.Number = Number;
    hint.Mistake = Mistake;
    return hint;
}
// Sets the kind only. Which further fields count depends on that kind, and each case fills just
// those, so the cases also show what each sentence needs.
TMistake Mistake(TMistakeKind Kind) {
    TMistake mistake;
    mistake.Kind = Kind;
    return mistake;
}
// Wrong notes in one cell, with Why choosing the sentence: whether the notes fail against the
// numbers alone, against all the other notes too, or against those of the cells before it.
THint WrongNotes(TNotesMistake Why) {
    THint hint;
    // 0b1001 has bits 0 and 3 set, the notes 1 and 4; row 3 and column 0 are told as row 4, column
    // 1.
    hint.Kind = THintKind::WrongNotes, hint.Row = 3, hint.Col = 0, hint.Notes = 0b1001;
    hint.Mistake.Notes = Why;
    return hint;
}
// The four cells round the circle at point 0, 0: its own row and column and the next of each. They
// fill a whole block, so the text can give them as "rows 1 and 2, columns 1 and 2" instead of cell
// by cell.
const TCellSet Corners00 = CellBit(0, 0) | CellBit(0, 1) | CellBit(1, 0) | CellBit(1, 1);

// Where to look, the first stage of a step: the rule's place, a circle by its caption
// beside the board and by its words to a screen reader.
INSTANTIATE_TEST_SUITE_P(
    HintsWhere, Words,
    ::testing::Values(
        Sentence{
            "naked_single",
            [] { return Told(NextStep(Placing(TRule::NakedSingle, 1, 2, 5)), THintStage::Where); },
            "Look at row 2, column 3: only one number is left for it."},
        Sentence{"hidden_single",
                 [] {
                     // Index 2 is column 3. This stage gives away the number and the line but not
                     // the cell; that row 2 is the place comes only with the reason. A naked
                     // single does the reverse, naming the cell and holding back the number.
                     return Told(NextStep(Placing(TRule::HiddenSingle, 1, 2, 5, TLine::Column, 2)),
                                 THintStage::Where);
                 },
                 "Look at column 3: 5 has only one place left there."},
        Sentence{"circle",
                 [] {
                     // The claim is needed to build the hint, but none of its cells or numbers
                     // show at this stage: the player is told just which circle to look at.
                     return Told(NextStep(Taking(AtCircle(TRule::CircleDiagonal), false,
                                                 CellBit(1, 1), 0b1)),
                                 THintStage::Where);
                 },
                 "Look at the circle o between rows 1 and 2, columns 1 and 2."},
        Sentence{"circle_in_words",
                 [] {
                     // The same hint as in the case before. Only the way of naming circles
                     // differs, and "o" becomes "all odd", which can be understood when heard.
                     return Told(NextStep(Taking(AtCircle(TRule::CircleDiagonal), false,
                                                 CellBit(1, 1), 0b1)),
                                 THintStage::Where, TCircleNames::Words);
                 },
                 "Look at the circle all odd between rows 1 and 2, columns 1 and 2."},
        Sentence{"four_cells",
                 [] {
                     // Same circle and same claim as for the diagonal rule, so the added "the four
                     // cells round" comes from the rule alone.
                     return Told(NextStep(Taking(AtCircle(TRule::CircleFourCells), false,
                                                 CellBit(1, 1), 0b1)),
                                 THintStage::Where);
                 },
                 "Look at the four cells round the circle o between rows 1 and 2, columns 1 "
                 "and 2."},
        Sentence{"circle_and_lines",
                 [] {
                     return Told(NextStep(Taking(AtCircle(TRule::CircleAndLines), false,
                                                 CellBit(1, 1), 0b1)),
                                 THintStage::Where);
                 },
                 "Look at the circle o between rows 1 and 2, columns 1 and 2 with its rows and "
                 "columns."},
        Sentence{"circle_pair",
                 [] {
                     // Here the partner is used: both circles are named, each with its full place,
                     // the source first.
                     return Told(
                         NextStep(Taking(AtCircle(TRule::CirclePair), false, CellBit(1, 1), 0b1)),
                         THintStage::Where, TCircleNames::Words);
                 },
                 "Look at the circles all odd between rows 1 and 2, columns 1 and 2 and product "
                 "6 between rows 3 and 4, columns 4 and 5 together."},
        Sentence{"pair",
                 [] {
                     // Two sets of numbers are in play, 0b110000 (5 and 6) in the reason and 0b101
                     // (1 and 3) in the claim, and neither is told yet. The sentence says only
                     // that a pair exists in row 4.
                     return Told(NextStep(Taking(
                                     InLine(TRule::NakedPair, TLine::Row, 3, Row4Cols23, 0b110000),
                                     true, CellBit(3, 4), 0b101)),
                                 THintStage::Where);
                 },
                 "Look at row 4: two of its cells can hold only the same two numbers."},
        Sentence{"hidden_pair",
                 [] {
                     // The two places, rows 1 and 5 of column 2, are held back; the sentence names
                     // the line alone, by Index 1.
                     return Told(NextStep(Taking(InLine(TRule::HiddenPair, TLine::Column, 1,
                                                        CellBit(0, 1) | CellBit(4, 1), 0b11),
                                                 true, CellBit(0, 1), 0b11)),
                                 THintStage::Where);
                 },
                 "Look at column 2: two numbers fit only the same two cells there."},
        Sentence{"triple",
                 [] {
                     // The three cells need not be neighbours: columns 1, 3 and 6 of row 1 serve
                     // here, and the sentence gives neither them nor the numbers 1, 2 and 3.
                     return Told(NextStep(Taking(
                                     InLine(TRule::NakedTriple, TLine::Row, 0,
                                            CellBit(0, 0) | CellBit(0, 2) | CellBit(0, 5), 0b111),
                                     false, CellBit(0, 1), 0b1)),
                                 THintStage::Where);
                 },
                 "Look at row 1: three of its cells can hold only three numbers between them."},
        Sentence{"x_wing",
                 [] {
                     // The four crossings of rows 0 and 3 with columns 1 and 4, from which the
                     // text reads both the rows and the columns.
                     const TCellSet corners =
                         CellBit(0, 1) | CellBit(0, 4) | CellBit(3, 1) | CellBit(3, 4);
                     // 0b100 is the number 3. As the line is Row, the rows come first as the lines
                     // searched, and the columns are where the places lie. With Index at -1, "rows
                     // 1 and 4" can come only from the cells.
                     return Told(
                         NextStep(Taking(InLine(TRule::XWing, TLine::Row, -1, corners, 0b100),
                                         false, CellBit(1, 1), 0b100)),
                         THintStage::Where);
                 },
                 "Look at the places of 3 in rows 1 and 4: they lie in columns 2 and 5 alone."},
        Sentence{"swordfish",
                 [] {
                     // One cell in each of three columns and three rows is enough. The rows 0, 2,
                     // 4 and the columns 0, 3, 5 that occur in the set give "rows 1, 3 and 5" and
                     // "columns 1, 4 and 6".
                     const TCellSet places = CellBit(0, 0) | CellBit(2, 3) | CellBit(4, 5);
                     // With Column as the line the two parts change places compared with the
                     // X-wing above: columns are searched, and rows are where the places lie. The
                     // claim's 4 and 5 do not appear until the reason.
                     return Told(
                         NextStep(Taking(InLine(TRule::Swordfish, TLine::Column, -1, places, 0b1),
                                         true, CellBit(0, 2), 0b11000)),
                         THintStage::Where);
                 },
                 "Look at the places of 1 in columns 1, 4 and 6: they lie in rows 1, 3 and 5 "
                 "alone."}),
    [](const auto& info) { return std::string(info.param.Name); });

// The deduction, the second stage of a step: one template per rule and claim, the cells
// and numbers as sets: one cell, cells of a row, of a column, where rows and columns
// cross, and cells apart.
INSTANTIATE_TEST_SUITE_P(
    HintsWhy, Words,
    ::testing::Values(
        Sentence{"naked_single",
                 [] { return Told(NextStep(Placing(TRule::NakedSingle, 0, 0, 2))); },
                 "Only 2 is left for row 1, column 1, so it must be 2."},
        Sentence{
            "hidden_single",
            [] { return Told(NextStep(Placing(TRule::HiddenSingle, 1, 2, 5, TLine::Row, 1))); },
            "5 has no other place in row 2, so row 2, column 3 must be 5."},
        Sentence{"circle_keeps",
                 [] {
                     // Bit 1 of the set is the number 2. The text begins with "Its" because the
                     // sentence of the first stage has named the circle, so the two stages have to
                     // be read in that order.
                     return Told(NextStep(
                         Taking(AtCircle(TRule::CircleDiagonal), true, CellBit(1, 1), 0b10)));
                 },
                 "Its diagonals leave row 2, column 2 only 2."},
        Sentence{"circle_rules_out_at_its_corners",
                 [] {
                     // The cells are those round the circle itself, and being a full block they
                     // are told by rows and columns. 0b110000 is 5 and 6.
                     return Told(NextStep(
                         Taking(AtCircle(TRule::CircleDiagonal), false, Corners00, 0b110000)));
                 },
                 "Its diagonals rule out 5 and 6 in rows 1 and 2, columns 1 and 2."},
        Sentence{"pair_leaves",
                 [] {
                     // Reason and claim meet in one sentence: the pair 5 and 6 with its two cells
                     // comes from the step, while the cell in column 5 and what remains there, 1
                     // and 3, come from the claim. Mixing up the two sets would turn the statement
                     // round.
                     return Told(NextStep(
                         Taking(InLine(TRule::NakedPair, TLine::Row, 3, Row4Cols23, 0b110000), true,
                                CellBit(3, 4), 0b101)));
                 },
                 "The pair 5 and 6 in row 4, columns 2 and 3 leaves row 4, column 5 only 1 "
                 "and 3."},
        Sentence{"triple_rules_out",
                 [] {
                     // Cells of one column are told as that column with a list of rows. The claim
                     // may remove fewer numbers than the triple has: 1 and 2 of 1, 2 and 3.
                     return Told(NextStep(
                         Taking(InLine(TRule::NakedTriple, TLine::Column, 0,
                                       CellBit(0, 0) | CellBit(2, 0) | CellBit(5, 0), 0b111),
                                false, CellBit(1, 0) | CellBit(3, 0), 0b011)));
                 },
                 "The triple 1, 2 and 3 in column 1, rows 1, 3 and 6 rules out 1 and 2 in "
                 "column 1, rows 2 and 4."},
        Sentence{"hidden_pair",
                 [] {
                     // The reason and the claim cover the same two cells here, as a hidden pair
                     // clears the other numbers out of its own cells. The first half names them by
                     // columns alone, since the row has just been said; the second half gives them
                     // in full.
                     return Told(NextStep(
                         Taking(InLine(TRule::HiddenPair, TLine::Row, 3, Row4Cols23, 0b110000),
                                true, Row4Cols23, 0b110000)));
                 },
                 "In row 4, 5 and 6 fit only columns 2 and 3, which leaves row 4, columns 2 and "
                 "3 only 5 and 6."},
        Sentence{"x_wing_scattered_cells",
                 [] {
                     // The same four crossings as in the first stage, now giving the opening "In
                     // rows 1 and 4, 3 fits only columns 2 and 5".
                     const TCellSet corners =
                         CellBit(0, 1) | CellBit(0, 4) | CellBit(3, 1) | CellBit(3, 4);
                     // The three cells of the claim share no row or column, so each is written
                     // out. As every one holds a comma, a semicolon parts the first two and "and"
                     // comes before the last.
                     return Told(NextStep(
                         Taking(InLine(TRule::XWing, TLine::Row, -1, corners, 0b100), false,
                                CellBit(1, 1) | CellBit(2, 4) | CellBit(5, 5), 0b100)));
                 },
                 "In rows 1 and 4, 3 fits only columns 2 and 5, which rules out 3 in row 2, "
                 "column 2; row 3, column 5 and row 6, column 6."},
        Sentence{"swordfish_by_columns",
                 [] {
                     // The same places as in the first stage of this rule, so the two texts can be
                     // compared.
                     const TCellSet places = CellBit(0, 0) | CellBit(2, 3) | CellBit(4, 5);
                     // 0b1 is the number that is followed, 1, and 0b11000 is what remains in the
                     // cell of the claim, 4 and 5.
                     return Told(
                         NextStep(Taking(InLine(TRule::Swordfish, TLine::Column, -1, places, 0b1),
                                         true, CellBit(0, 2), 0b11000)));
                 },
                 "In columns 1, 4 and 6, 1 fits only rows 1, 3 and 5, which leaves row 1, "
                 "column 3 only 4 and 5."},
        Sentence{"four_cells_rule_out",
                 [] {
                     // "They" stands for the four cells named in the first stage. 0b10001 has bits
                     // 0 and 4 set, which gives 1 and 5.
                     return Told(NextStep(
                         Taking(AtCircle(TRule::CircleFourCells), false, CellBit(2, 0), 0b10001)));
                 },
                 "Taken together, they rule out 1 and 5 in row 3, column 1."},
        Sentence{"circle_and_lines",
                 [] {
                     // "It" is the circle named in the first stage. The rule's own reason goes
                     // before the claim, and 0b100 leaves only 3.
                     return Told(NextStep(
                         Taking(AtCircle(TRule::CircleAndLines), true, CellBit(0, 1), 0b100)));
                 },
                 "Keeping a place for every number in its rows and columns, it leaves row 1, "
                 "column 2 only 3."},
        Sentence{"circle_pair",
                 [] {
                     // "They" are the two circles here, though the opening is word for word that
                     // of the four cells; only the first stage tells the two apart. The cells of
                     // the claim share a row and are told as one row with two columns.
                     return Told(NextStep(Taking(AtCircle(TRule::CirclePair), false,
                                                 CellBit(1, 1) | CellBit(1, 3), 0b1)));
                 },
                 "Taken together, they rule out 1 in row 2, columns 2 and 4."}),
    [](const auto& info) { return std::string(info.param.Name); });

// Mistakes, each told where it is and then why; and the last stage of every hint.
INSTANTIATE_TEST_SUITE_P(
    HintsMistakes, Words,
    ::testing::Values(
        Sentence{"wrong_number_where",
                 [] { return Told(Wrong(Mistake(TMistakeKind::NoFilling)), THintStage::Where); },
                 "Row 2, column 3: the 5 there cannot stay."},
        Sentence{"out_of_range", [] { return Told(Wrong(Mistake(TMistakeKind::OutOfRange), 7)); },
                 "Only the numbers 1 to 6 go into this board."},
        Sentence{"twice_in_a_row",
                 [] {
                     TMistake m = Mistake(TMistakeKind::Repeat);
                     // Other is the second cell with the same number. The first is the hint's own,
                     // row 1 and column 2, so the shared row is named once and the two columns, 3
                     // and 6, are listed.
                     m.Line = TLine::Row, m.Index = 1, m.Other = {1, 5};
                     return Told(Wrong(m));
                 },
                 "Row 2 holds 5 twice, in columns 3 and 6."},
        Sentence{"twice_in_a_column",
                 [] {
                     TMistake m = Mistake(TMistakeKind::Repeat);
                     // The hint's own cell is in row 2 and the other one in row 1, yet the text
                     // says "rows 1 and 2": the places are told in rising order, not with the
                     // hint's cell first.
                     m.Line = TLine::Column, m.Index = 2, m.Other = {0, 2};
                     return Told(Wrong(m));
                 },
                 "Column 3 holds 5 twice, in rows 1 and 2."},
        Sentence{"against_its_partner",
                 [] {
                     TMistake m = Mistake(TMistakeKind::Circle);
                     // Point finds the circle, Other is the cell across its diagonal, and Number
                     // is what stands in that cell, the 4 of the text. It is not the hint's
                     // number, which is still 5. The hint's cell does not touch this circle, which
                     // makes no difference to the text as that cell is not mentioned.
                     m.Point = {2, 3}, m.Other = {3, 4}, m.Number = 4;
                     return Told(Wrong(m));
                 },
                 "With the 4 in row 4, column 5 on its diagonal, the circle 6/* between rows 3 "
                 "and 4, columns 4 and 5 does not hold."},
        Sentence{"against_a_parity",
                 [] {
                     TMistake m = Mistake(TMistakeKind::Circle);
                     // A parity circle judges each number by itself, so no cell across the
                     // diagonal is given.
                     m.Point = {0, 0};
                     // An even number is passed, as the default 5 would satisfy an all-odd circle
                     // and the facts would contradict each other.
                     return Told(Wrong(m, 4), THintStage::Why, TCircleNames::Words);
                 },
                 "The circle all odd between rows 1 and 2, columns 1 and 2 takes only odd "
                 "numbers."},
        Sentence{"without_a_partner",
                 [] {
                     TMistake m = Mistake(TMistakeKind::Circle);
                     // Again only Point is set, but it leads to the product circle, which needs
                     // two numbers. With no other cell given, the sentence says that no number
                     // across the diagonal would do.
                     m.Point = {2, 3};
                     return Told(Wrong(m));
                 },
                 "No number on its diagonal makes the circle 6/* between rows 3 and 4, columns 4 "
                 "and 5 hold."},
        Sentence{"dead_end_at_a_cell",
                 [] {
                     TMistake m = Mistake(TMistakeKind::DeadEnd);
                     // End tells what reasoning ran out of, and with it which fields count. For a
                     // cell it is Other, here 4 and 0, told as row 5, column 1.
                     m.End = TDeadEnd::Cell, m.Other = {4, 0};
                     return Told(Wrong(m));
                 },
                 "It leads to a dead end: reasoning from the numbers leaves row 5, column 1 no "
                 "number."},
        Sentence{"dead_end_in_a_line",
                 [] {
                     TMistake m = Mistake(TMistakeKind::DeadEnd);
                     // For a line three facts are needed: its direction, its index and the number
                     // left without a place. That is the mistake's own 2, not the 5 that the hint
                     // wants cleared.
                     m.End = TDeadEnd::Line, m.Line = TLine::Column, m.Index = 3, m.Number = 2;
                     return Told(Wrong(m));
                 },
                 "It leads to a dead end: reasoning from the numbers leaves 2 no place in column "
                 "4."},
        Sentence{"dead_end_at_a_circle",
                 [] {
                     TMistake m = Mistake(TMistakeKind::DeadEnd);
                     // For a circle Point is enough; its name and place are taken from the board.
                     m.End = TDeadEnd::Circle, m.Point = {2, 3};
                     return Told(Wrong(m));
                 },
                 "It leads to a dead end: reasoning from the numbers leaves the circle 6/* "
                 "between rows 3 and 4, columns 4 and 5 no numbers that satisfy it."},
        Sentence{"no_filling", [] { return Told(Wrong(Mistake(TMistakeKind::NoFilling))); },
                 "No solution keeps it together with the other numbers."},
        Sentence{"wrong_notes_where",
                 [] { return Told(WrongNotes(TNotesMistake::Alone), THintStage::Where); },
                 "Row 4, column 1: the notes 1 and 4 there are a mistake."},
        Sentence{"wrong_notes_alone", [] { return Told(WrongNotes(TNotesMistake::Alone)); },
                 "With the numbers on the board, no solution has any of them there."},
        Sentence{"wrong_notes_with_the_others",
                 [] { return Told(WrongNotes(TNotesMistake::Others)); },
                 "With the numbers and the other notes, no solution has any of them there."},
        Sentence{"wrong_notes_with_the_earlier",
                 [] { return Told(WrongNotes(TNotesMistake::Earlier)); },
                 "With the numbers and the notes of the cells before it, no solution has any of "
                 "them there."},
        Sentence{"wrong_number_cleared",
                 [] { return Told(Wrong(Mistake(TMistakeKind::NoFilling)), THintStage::Applied); },
                 "The 5 in row 2, column 3 is cleared."},
        Sentence{"wrong_notes_cleared",
                 [] { return Told(WrongNotes(TNotesMistake::Alone), THintStage::Applied); },
                 "The notes in row 4, column 1 are cleared."},
        Sentence{"placed",
                 [] {
                     // The last stage tells of the board as it stands once the hint has been
                     // carried out, so both the cell and the number are given.
                     return Told(NextStep(Placing(TRule::NakedSingle, 0, 0, 2)),
                                 THintStage::Applied);
                 },
                 "Row 1, column 1 now holds 2."},
        Sentence{"notes_left",
                 [] {
                     // The numbers 5 and 6 of the claim are not repeated. The sentence speaks of
                     // what the notes hold afterwards, in all four cells at once.
                     return Told(NextStep(Taking(AtCircle(TRule::CircleDiagonal), false, Corners00,
                                                 0b110000)),
                                 THintStage::Applied);
                 },
                 "The notes in rows 1 and 2, columns 1 and 2 now hold the numbers still possible "
                 "there."}),
    [](const auto& info) { return std::string(info.param.Name); });

// A hint about a choice or about no cell: one sentence, as it was before stages; and
// the whole of a hint as far as its stage, beside the board.
INSTANTIATE_TEST_SUITE_P(
    HintsWhole, Words,
    ::testing::Values(
        Sentence{"free_choice",
                 [] {
                     THint hint;
                     // A choice has its whole explanation in the first stage, so that stage
                     // already gives both the cell and the number, where a step would hold one of
                     // them back.
                     hint.Kind = THintKind::FreeChoice, hint.Row = 0, hint.Col = 3, hint.Number = 2;
                     return Told(hint, THintStage::Where);
                 },
                 "Row 1, column 4 can be 2: the puzzle allows more than one solution here."},
        Sentence{"only_choice",
                 [] {
                     THint hint;
                     // The same cell and number as in the free choice; the kind alone turns "can
                     // be" into "must be" and changes the reason.
                     hint.Kind = THintKind::OnlyChoice, hint.Row = 0, hint.Col = 3, hint.Number = 2;
                     return Told(hint, THintStage::Where);
                 },
                 "Row 1, column 4 must be 2: no other number there leads to a solution."},
        Sentence{"complete", [] { return Told(THint{}, THintStage::Where); },
                 "Every cell holds a number that fits: press \"Done\" to have them judged."},
        Sentence{"no_solution",
                 [] {
                     // No cell is filled in, since this hint is about the whole board.
                     THint hint;
                     hint.Kind = THintKind::NoSolution;
                     return Told(hint, THintStage::Where);
                 },
                 "No filling of the board satisfies all its circles: this puzzle has no "
                 "solution."},
        Sentence{"no_sure_hint",
                 [] {
                     // Like the hint for a puzzle without a solution it has no cell, and its text
                     // must not claim more than that the search came to no sure result.
                     THint hint;
                     hint.Kind = THintKind::NoSureHint;
                     return Told(hint, THintStage::Where);
                 },
                 "No sure hint could be found in good time for these numbers: try clearing some "
                 "of them."},
        Sentence{
            "none",
            [] { return Told(NextStep(Placing(TRule::NakedSingle, 0, 0, 2)), THintStage::None); },
            ""},
        Sentence{"whole_step",
                 [] {
                     // Three stages joined by spaces in their fixed order: where to look, why, and
                     // what was done. Each is the sentence that Told() gives for the same hint at
                     // that stage.
                     return HintText(Circles(), NextStep(Placing(TRule::NakedSingle, 0, 0, 2)),
                                     THintStage::Applied);
                 },
                 "Look at row 1, column 1: only one number is left for it. Only 2 is left for "
                 "row 1, column 1, so it must be 2. Row 1, column 1 now holds 2."},
        Sentence{"step_so_far",
                 [] {
                     // The stage is a limit: asking for the reason gives the first two sentences
                     // and leaves out the third. The way of naming circles is passed on to the
                     // stages.
                     return HintText(Circles(),
                                     NextStep(Taking(AtCircle(TRule::CircleDiagonal), true,
                                                     CellBit(1, 1), 0b10)),
                                     THintStage::Why, TCircleNames::Words);
                 },
                 "Look at the circle all odd between rows 1 and 2, columns 1 and 2. Its "
                 "diagonals leave row 2, column 2 only 2."},
        Sentence{"whole_choice",
                 [] {
                     // Asking for the last stage of a choice gives two sentences and not three,
                     // because its first one holds the reason as well. A hint about no cell, as in
                     // the case after this, stays at one sentence, having nothing to carry out.
                     THint hint;
                     hint.Kind = THintKind::FreeChoice, hint.Row = 0, hint.Col = 3, hint.Number = 2;
                     return HintText(Circles(), hint, THintStage::Applied);
                 },
                 "Row 1, column 4 can be 2: the puzzle allows more than one solution here. Row "
                 "1, column 4 now holds 2."},
        Sentence{"whole_of_no_cell",
                 [] { return HintText(Circles(), THint{}, THintStage::Applied); },
                 "Every cell holds a number that fits: press \"Done\" to have them judged."}),
    [](const auto& info) { return std::string(info.param.Name); });

// What is wrong with a puzzle code, told whole: each part that can be missing or out of
// place, at the end of the code or before another character, and each number out of its
// range.  (The window's tests show the rest in the dialog.)
QString FaultOf(const char* Code) {
    // Runs the reader and the wording together, so a case fails if either the place found or the
    // sentence made from it changes. Characters are counted from 1: in D1-7-1 the size is
    // character 4.
    return CodeFault(ReadPuzzleCode(Code));
}
// The ranges in the texts follow from the size read before. A board of 5 has points in rows 1 to
// 4, one of 6 has them from A1 to E5, and the level ends at 4 on a board of 4 but at 5 on a board
// of 5. In D1-6-1-B3E-b3o the second circle begins at character 12 and is told as B3, so small
// letters count as capitals. An impossible value, as in A1S5, is reported at character 8, where
// its circle begins.
INSTANTIATE_TEST_SUITE_P(
    CodeFaults, Words,
    ::testing::Values(
        Sentence{"version_missing", [] { return FaultOf("D"); },
                 "The code ends after its D: the version of the code, 1, should follow."},
        Sentence{"version_misplaced", [] { return FaultOf("Dx1"); },
                 "Character 2 is \"x\", but the version of the code, 1, should follow its D."},
        Sentence{"version_unknown", [] { return FaultOf("D2-6-1"); },
                 "Character 2: this game reads version 1 of the puzzle code, not version 2."},
        Sentence{"size_missing", [] { return FaultOf("d1 "); },
                 "The code ends before the size of the board: 4, 5 or 6 should follow D1."},
        Sentence{"size_misplaced", [] { return FaultOf("D1-x"); },
                 "Character 4 is \"x\", but the size of the board, 4, 5 or 6, should stand "
                 "there."},
        Sentence{"size_out_of_range", [] { return FaultOf("D1-7-1"); },
                 "Character 4: the size is 7, but a board is 4, 5 or 6 cells wide."},
        Sentence{"level_missing", [] { return FaultOf("D1-5"); },
                 "The code ends before the level: 1 to 5 should follow the size."},
        Sentence{"level_misplaced", [] { return FaultOf("D1-4-A1E"); },
                 "Character 6 is \"A\", but the level, 1 to 4, should follow the size."},
        Sentence{"row_missing", [] { return FaultOf("D1-5-1-B"); },
                 "The code ends after a column letter: the circle's row, 1 to 4, should follow."},
        Sentence{"row_misplaced", [] { return FaultOf("D1-5-1-BB2E"); },
                 "Character 9 is \"B\", but the circle's row, 1 to 4, should follow its column "
                 "letter."},
        Sentence{"row_zero", [] { return FaultOf("D1-6-1-A0E"); },
                 "Character 8: A0 is no point of a 6 x 6 board, whose circles stand at A1 to E5."},
        Sentence{"kind_missing", [] { return FaultOf("D1-6-1-B3"); },
                 "The code ends before the kind of its last circle: A (sum), S (difference), M "
                 "(product), D (quotient), E (all even) or O (all odd)."},
        Sentence{"number_misplaced", [] { return FaultOf("D1-6-1-B3S-C3E"); },
                 "Character 12 is \"C\", but the circle's number should follow its kind."},
        Sentence{"point_twice", [] { return FaultOf("D1-6-1-B3E-b3o"); },
                 "Character 12: B3 has a circle already, and a point holds one circle at most."},
        Sentence{"difference", [] { return FaultOf("D1-5-1-A1S5"); },
                 "Character 8: the difference 5 at A1 cannot be, as two numbers of 1 to 5 "
                 "differ by 0 to 4."},
        Sentence{"product", [] { return FaultOf("D1-6-1-A1M0"); },
                 "Character 8: the product 0 at A1 cannot be, as two numbers of 1 to 6 multiply "
                 "to 1 to 36."},
        Sentence{"quotient", [] { return FaultOf("D1-4-1-C3D5"); },
                 "Character 8: the quotient 5 at C3 cannot be, as one number of 1 to 4 divided "
                 "by another gives 1 to 4."},
        Sentence{"unseen_character", [] { return FaultOf("D1-6-1-\a"); },
                 "Character 8 is \"U+0007\", but a circle should begin there, with the letter "
                 "of its column, A to E."},
        Sentence{"copied", [] { return say::CodeCopied("D1-4-1-B2E"); },
                 "The puzzle code D1-4-1-B2E is on the clipboard."},
        Sentence{"none", [] { return FaultOf("D1-4-1-B2E"); }, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// The window's texts with a place of their own.
INSTANTIATE_TEST_SUITE_P(
    Window, Words,
    ::testing::Values(
        Sentence{"size_item", [] { return SizeItem(5); }, "5 x 5"},
        Sentence{"level_item", [] { return LevelItem(2); }, "Level 2"},
        Sentence{"level_item_promise", [] { return LevelItem(3); },
                 "Level 3: one solution by simple steps"},
        Sentence{"status", [] { return PuzzleStatus(6, 4, 6, 4); }, "6 x 6, level 4"},
        Sentence{"status_next", [] { return PuzzleStatus(6, 4, 5, 2); },
                 "6 x 6, level 4; the next puzzle: 5 x 5, level 2"},
        Sentence{"about", [] { return AboutText("1.0"); },
                 "Logic game: Diagora.\r\nFill the grid fields with numbers from 1 to N, in a "
                 "way, that all diagonal operations are fulfilled.\r\n\r\nVersion 1.0, \u00A9 2026 "
                 "the Diagora developers, released December 2026.\r\nSee also: Source and "
                 "copyright."},
        Sentence{"help_title", [] { return Text(TText::HelpTitle); }, "How to play - Diagora"},
        Sentence{"help_description", [] { return Text(TText::HelpDescription); },
                 "The rules, the keys, the levels and the aids of Diagora."},
        Sentence{"none", [] { return Text(TText::None); }, ""}),
    [](const auto& info) { return std::string(info.param.Name); });

// Every fixed text of the window has its words.
TEST(FixedTexts, EveryOneIsWritten) {
    // Walks the enumeration by number, so Caption and HintName must remain the first and last
    // texts that need words, with no gaps between them; a text added outside that range is not
    // visited. None has its own case in the table above. EXPECT lets the loop go on, so one run
    // lists every text that lacks its words, each by its number.
    for (int k = static_cast<int>(TText::Caption); k <= static_cast<int>(TText::HintName); ++k)
        EXPECT_FALSE(Text(static_cast<TText>(k)).isEmpty()) << "text " << k;
}

} // namespace
} // namespace diagora::words
