// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Every sentence of the game's words, composed from its parts and written out whole.
#include "model/reasoning.h"
#include "model/words.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace diagora {
namespace {

// One row of the suites below, filled by position as Name, Got, Want. A row is an aggregate, so
// Name and Want, which share a type, would still compile if swapped. GoogleTest builds the rows
// while it registers the parameterized tests, before the first test body runs. A function that
// crashes while it composes a Got therefore ends the whole program instead of failing one row.
struct Sentence {
    // Becomes the last part of the test's full name through the lambda that closes each suite:
    // "sum" in Parts runs as Parts/Words.AreWrittenWhole/sum. GoogleTest accepts only letters,
    // digits and underscores here and stops at registration when a name occurs twice in one suite.
    // The same name in two suites is fine, because the suite's prefix keeps them apart.
    const char* Name;
    // The text under test, held by value, so it outlives the call that composed it. In the Hints
    // suite it can take two fills: the inner one puts "5 and 6" and "row 4, columns 2 and 3" into
    // the fifth and sixth places of the rule's Reason, with empty texts for the four places before
    // them. The result then goes into hintwords::Leaves as its first value, ahead of the cell and
    // the numbers left.
    std::string Got;
    // The whole sentence as a literal, which lives as long as the program, so the bare pointer
    // needs no owner. It is typed out by hand and not built from the same templates, otherwise a
    // slip in a template would show up on both sides and pass. Long sentences are split into
    // adjacent literals that the compiler joins without adding anything: the blank between two
    // words has to stand inside one of the pieces, as in "all odd, " followed by "there.".
    const char* Want;
};
// GoogleTest finds this function by argument-dependent lookup when it prints a parameter, so it
// has to stay in the same namespace as Sentence. Without it a failing test would show its
// parameter as a dump of the struct's bytes, since Sentence has no stream operator. The name is
// enough here, because the failed comparison prints both texts itself.
void PrintTo(const Sentence& p, std::ostream* os) {
    *os << p.Name;
}

// Holds no state: GoogleTest makes a fresh object for every row, and the row reaches the test
// through GetParam(). The four suites below (Parts, Announcements, CheckResults and Hints) all
// instantiate this one fixture, so a second TEST_P on it would run over the rows of all four.
// Words that need another kind of check want a fixture of their own.
class Words : public ::testing::TestWithParam<Sentence> {};

TEST_P(Words, AreWrittenWhole) {
    // Compares contents, not addresses, because Got is a std::string; with a char pointer on both
    // sides EXPECT_EQ would compare the pointers. The match is exact in case, spacing and closing
    // stop: "row 4" from LineWords and "Row 2, column 3" from CellWords differ in their first
    // letter, and that difference is tested. Where nothing is to be said, as for a circle with an
    // empty Op, Want is "" and Got must be empty too.
    EXPECT_EQ(GetParam().Got, GetParam().Want);
}

// A circle with a number: the words take both the kind and the value, giving "sum 8". Like the two
// constants after it, it has to be defined above the suites, whose rows name it.
const TOperator Sum8{OpAdd, 8};
// A circle without a number: its words are "all odd", and the 0 appears neither there nor in the
// rule's sentence. Both rows share this constant, so the short name and the full rule are tested
// on the same circle.
const TOperator Odd{OpOdd, 0};
// Bit k - 1 stands for the number k: 0b1101 has bits 0, 2 and 3 set, which reads as 1, 3 and 4.
// The literal is written from the highest number down, so its rightmost digit is the number 1. Row
// and column sets count the same way, as 0b1000 giving "row 4" shows. With a 5 in the cell these
// notes must vanish from the words, leaving "5"; with 0 in the cell they follow "empty".
constexpr std::uint8_t Notes134 = 0b1101;

// Names, places and lists.
INSTANTIATE_TEST_SUITE_P(
    Parts, Words,
    ::testing::Values(
        Sentence{"fill_places_in_any_order", Fill("{2}, {1} and {2}", {"a", "b"}), "b, a and b"},
        Sentence{"fill_keeps_unknown_places", Fill("{1} {3} {x}", {"a"}), "a {3} {x}"},
        Sentence{"cell", CellWords(1, 2), "Row 2, column 3"},
        Sentence{"row", LineWords(true, 3), "row 4"},
        Sentence{"column", LineWords(false, 0), "column 1"},
        Sentence{"sum", CircleWords(Sum8), "sum 8"},
        Sentence{"difference", CircleWords({OpSubtract, 1}), "difference 1"},
        Sentence{"product", CircleWords({OpMultiply, 12}), "product 12"},
        Sentence{"quotient", CircleWords({OpDivide, 2}), "quotient 2"},
        Sentence{"even", CircleWords({OpEven, 0}), "all even"},
        Sentence{"odd", CircleWords(Odd), "all odd"},
        Sentence{"no_circle", CircleWords({"", 3}), ""},
        Sentence{"quotient_rule", CircleRuleWords({OpDivide, 2}),
                 "Quotient 2: on both diagonals the left number divided by the right one is 2."},
        Sentence{"odd_rule", CircleRuleWords(Odd),
                 "All odd: the four numbers round it are all odd."},
        Sentence{"circle_place", CirclePlaceWords(1, 2), "between rows 2 and 3, columns 3 and 4"},
        Sentence{"point", PointWords(1, 2), "rows 2 and 3, columns 3 and 4"},
        Sentence{"upper_left", CornerWords(2, 3, 1, 2), "upper left"},
        Sentence{"lower_right", CornerWords(2, 3, 2, 3), "lower right"},
        Sentence{"no_corner", CornerWords(2, 3, 0, 3), ""},
        Sentence{"corner_circle", CornerCircleWords("sum 8", "upper right"),
                 "circle sum 8 at upper right"},
        Sentence{"one_cell", CountWords(1, "cell", "cells"), "1 cell"},
        Sentence{"cells", CountWords(3, "cell", "cells"), "3 cells"},
        Sentence{"number", CellContentWords(5, Notes134, false), "5"},
        Sentence{"mistake", CellContentWords(5, 0, true), "5, mistake"},
        Sentence{"empty", CellContentWords(0, 0, false), "empty"},
        Sentence{"notes", CellContentWords(0, Notes134, false), "empty, notes 1, 3, 4"},
        Sentence{"board", BoardWords(6, 4), "6 by 6, 4 circles"},
        Sentence{"board_one_circle", BoardWords(4, 1), "4 by 4, 1 circle"},
        Sentence{"cell_name", CellName("Row 2, column 3", "5", true),
                 "Row 2, column 3, 5, selected"},
        Sentence{"circle_name", CircleName("sum 5", "between rows 2 and 3, columns 3 and 4", true),
                 "sum 5, between rows 2 and 3, columns 3 and 4, broken."},
        Sentence{"board_name", BoardName("6 by 6, 4 circles"), "Diagora board, 6 by 6, 4 circles"},
        Sentence{"menu_bar", MainMenuName(), "Main menu"},
        Sentence{"help", HelpDescription(),
                 "The rules, the keys, the levels and the aids of Diagora."},
        Sentence{"list_none", ListWords({}, TList::And), ""},
        Sentence{"list_one", ListWords({"a"}, TList::And), "a"},
        Sentence{"list_two", ListWords({"a", "b"}, TList::And), "a and b"},
        Sentence{"list_three", ListWords({"a", "b", "c"}, TList::And), "a, b and c"},
        Sentence{"list_commas", ListWords({"a", "b", "c"}, TList::Commas), "a, b, c"},
        Sentence{"list_groups", ListWords({"a, b", "c, d", "e, f"}, TList::Groups),
                 "a, b; c, d and e, f"},
        Sentence{"sentences", Sentences({"One.", "Two.", "Three."}), "One. Two. Three."},
        Sentence{"numbers", NumbersWords(0b110010), "2, 5 and 6"},
        Sentence{"numbers_commas", NumbersWords(Notes134, TList::Commas), "1, 3, 4"},
        Sentence{"one_row", LinesWords(true, 0b1000), "row 4"},
        Sentence{"columns", LinesWords(false, 0b1101), "columns 1, 3 and 4"},
        Sentence{"one_cell_of_set", CellsWords(1ull << (6 * 3 + 1)), "row 4, column 2"},
        Sentence{"cells_of_a_row", CellsWords(3ull << (6 * 3 + 1)), "row 4, columns 2 and 3"},
        Sentence{"cells_of_a_column", CellsWords(1ull << 4 | 1ull << (6 * 2 + 4)),
                 "column 5, rows 1 and 3"},
        Sentence{"scattered_cells", CellsWords(1ull << 1 | 1ull << (6 * 2 + 3) | 1ull << 35),
                 "row 1, column 2; row 3, column 4 and row 6, column 6"}),
    [](const auto& info) { return std::string(info.param.Name); });

// What the game says.
INSTANTIATE_TEST_SUITE_P(
    Announcements, Words,
    ::testing::Values(
        Sentence{"new_puzzle", say::NewPuzzle("4 by 4, 1 circle", false, {}),
                 "New puzzle, 4 by 4, 1 circle."},
        Sentence{"new_puzzle_with_circles",
                 say::NewPuzzle("6 by 6, 2 circles", true, {"sum 8, here.", "all odd, there."}),
                 "New puzzle, 6 by 6, 2 circles. It has one solution. sum 8, here. all odd, "
                 "there."},
        Sentence{"keys", say::BoardKeys(false),
                 "Arrow keys move the red selection, the number keys write into the selected "
                 "cell, Delete clears it. Control with a number key toggles that note, N switches "
                 "the number keys to notes and back, Control+Z undoes, Control+Y redoes, H gives "
                 "a hint. R, C and O read the selected cell's row, column and circles, Control+K "
                 "checks what is written."},
        Sentence{"keys_one_solution", say::BoardKeys(true),
                 "The puzzle has one solution. Arrow keys move the red selection, the number keys "
                 "write into the selected cell, Delete clears it. Control with a number key "
                 "toggles that note, N switches the number keys to notes and back, Control+Z "
                 "undoes, Control+Y redoes, H gives a hint. R, C and O read the selected cell's "
                 "row, column and circles, Control+K checks what is written."},
        Sentence{"notes_on", say::NotesOn(), "Notes on: the numbers write notes."},
        Sentence{"notes_off", say::NotesOff(), "Notes off."},
        Sentence{"marks_on", say::MarksOn(), "Mistakes are marked."},
        Sentence{"marks_off", say::MarksOff(), "Mistakes are not marked."},
        Sentence{"shown", say::SolutionShown(), "Solution shown."},
        Sentence{"holds", say::Holds("5"), "5."},
        Sentence{"cell_holds", say::CellHolds("Row 2, column 3", "empty"),
                 "Row 2, column 3, empty."},
        Sentence{"reopened", say::Reopened(), "The puzzle is open again."},
        Sentence{"solved", say::Solved(), "The puzzle is solved. Control+N starts a new one."},
        Sentence{"failed", say::Failed(),
                 "The puzzle is closed. Show reveals the solution, Control+Z opens the puzzle "
                 "again, Control+N starts a new one."},
        Sentence{"revealed", say::Revealed(),
                 "The solution is shown. Control+N starts a new puzzle."},
        Sentence{"undone", say::Undone("Row 2, column 3", "empty"),
                 "Undone: Row 2, column 3, empty."},
        Sentence{"redone", say::Redone("Row 2, column 3", "5"), "Redone: Row 2, column 3, 5."},
        Sentence{"undone_here", say::UndoneHere(), "Undone."},
        Sentence{"redone_here", say::RedoneHere(), "Redone."},
        Sentence{"clear_all_undone", say::ClearAllUndone(7), "Undone: 7 cells came back."},
        Sentence{"one_cell_back", say::ClearAllUndone(1), "Undone: 1 cell came back."},
        Sentence{"all_cleared", say::AllCleared(), "All cells cleared."},
        Sentence{"clear_all_redone", say::ClearAllRedone(), "Redone: all cells cleared."},
        Sentence{"notes_removed", say::NotesRemoved(5, 3), "Note 5 left 3 other cells."},
        Sentence{"note_removed", say::NotesRemoved(2, 1), "Note 2 left 1 other cell."},
        Sentence{"no_note_on_number", say::NoNoteOnNumber(), "No notes in a filled cell."},
        Sentence{"note_too_large", say::NoteTooLarge(4), "Notes go up to 4."},
        Sentence{"row_reading", say::LineReading("row 2", {"5", "empty", "3, mistake"}),
                 "Row 2: 5, empty, 3, mistake."},
        Sentence{"corner_circles",
                 say::CornerCirclesReading("Row 2, column 3", {"circle sum 8 at upper right",
                                                               "circle all odd at lower left"}),
                 "Row 2, column 3: circle sum 8 at upper right, circle all odd at lower left."},
        Sentence{"no_corner_circles", say::CornerCirclesReading("Row 1, column 1", {}),
                 "Row 1, column 1: no circle at its corners."},
        Sentence{"circle_broken", say::CircleBroken("sum 7", "lower right"),
                 "Circle sum 7 at lower right broken."},
        Sentence{"joined", Joined("5.", "Note 5 left 1 other cell."),
                 "5. Note 5 left 1 other cell."}),
    [](const auto& info) { return std::string(info.param.Name); });

// What Puzzle > Check finds.
INSTANTIATE_TEST_SUITE_P(
    CheckResults, Words,
    ::testing::Values(
        Sentence{"none_empty", say::EmptyCells(0), "No cell is empty."},
        Sentence{"one_empty", say::EmptyCells(1), "1 cell is empty."},
        Sentence{"some_empty", say::EmptyCells(3), "3 cells are empty."},
        Sentence{"fits", say::AllFits("3 cells are empty."),
                 "3 cells are empty. All that is written fits the rules."},
        Sentence{"full", say::FullAndFitting(),
                 "Every cell is filled and all of it fits the rules: press \"Done\" to have the "
                 "numbers judged."},
        Sentence{"too_large", say::TooLarge("1 cell is empty.", "Row 2, column 3", 5, 4),
                 "1 cell is empty. Row 2, column 3: 5 is larger than 4."},
        Sentence{"repeat", say::LineRepeat("No cell is empty.", "row 2", 5),
                 "No cell is empty. Row 2 holds 5 more than once."},
        Sentence{"circle",
                 say::CircleDoesNotHold("No cell is empty.", "sum 8",
                                        "between rows 2 and 3, columns 3 and 4"),
                 "No cell is empty. The circle sum 8, between rows 2 and 3, columns 3 and 4, "
                 "does not hold."}),
    [](const auto& info) { return std::string(info.param.Name); });

// The sentences of a hint, each template filled whole.
INSTANTIATE_TEST_SUITE_P(
    Hints, Words,
    ::testing::Values(
        Sentence{"leaves",
                 FillWords(hintwords::Leaves,
                           {FillWords(RuleEntry(TRule::NakedPair).Reason,
                                      {"", "", "", "", "5 and 6", "row 4, columns 2 and 3"}),
                            "row 4, column 5", "1 and 3"}),
                 "The pair 5 and 6 in row 4, columns 2 and 3 leaves row 4, column 5 only 1 "
                 "and 3."},
        Sentence{"rules_out_plural",
                 FillWords(hintwords::RuleOutPlural,
                           {FillWords(RuleEntry(TRule::CircleFourCells).Reason,
                                      {"all odd", "rows 1 and 2, columns 1 and 2"}),
                            "row 3, column 1", "1 and 5"}),
                 "The four cells round the circle all odd (rows 1 and 2, columns 1 and 2) rule "
                 "out 1 and 5 in row 3, column 1."},
        Sentence{"fish_lower_case_first",
                 FillWords(hintwords::Leaves, {FillWords(RuleEntry(TRule::XWing).Reason,
                                                         {"", "", "", "", "3", "", "",
                                                          "rows 1 and 4", "columns 2 and 5"}),
                                               "row 2, column 2", "4"}),
                 "In rows 1 and 4, 3 fits only columns 2 and 5, which leaves row 2, column 2 "
                 "only 4."},
        Sentence{"hidden_single",
                 FillWords(RuleEntry(TRule::HiddenSingle).Alone, {"Row 2, column 3", "5", "row 2"}),
                 "Row 2, column 3 must be 5: 5 has no other place in row 2."},
        Sentence{"so_naked_single",
                 FillWords(RuleEntry(TRule::NakedSingle).After, {"row 2, column 3", "5"}),
                 "So row 2, column 3 must be 5."},
        Sentence{"naked_single",
                 FillWords(RuleEntry(TRule::NakedSingle).Alone, {"Row 1, column 1", "2"}),
                 "Row 1, column 1 must be 2: every other number stands in its row or column "
                 "already."},
        Sentence{"wrong_number", Fill(hintwords::WrongNumber, {"Row 2, column 3", "5"}),
                 "Row 2, column 3: the 5 there cannot be part of a solution."},
        Sentence{"free_choice", Fill(hintwords::FreeChoice, {"Row 1, column 4", "2"}),
                 "Row 1, column 4 can be 2: the puzzle allows more than one solution here."},
        Sentence{"only_choice", Fill(hintwords::OnlyChoice, {"Row 1, column 4", "2"}),
                 "Row 1, column 4 must be 2: no other number there leads to a solution."},
        Sentence{"complete", hintwords::Complete,
                 "Every cell holds a number that fits: press \"Done\" to have them judged."}),
    [](const auto& info) { return std::string(info.param.Name); });

} // namespace
} // namespace diagora
