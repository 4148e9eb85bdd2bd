// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The room that a language's texts need beyond the layout's places.
#pragma once

// What the texts of a language need beyond the places of the layout, in its pixels (the
// layout drawn at its own size).  All zero for texts that fit their places, as the
// English of the source does: the layout is then the table's, place for place.
struct TGrowth {
    int TitleWider = 0;   // the title, in the middle of the window
    int RulesTaller = 0;  // the rules, and everything below them down with them
    int HelpTaller = 0;   // the help beside the board, and the controls below it
    int ClearWider = 0;   // "Clear", and "Notes" right of it along
    int NotesWider = 0;   // "Notes"
    int ColumnWider = 0;  // "Clear all", "Done" and "Show", a column of one width, leftwards
    int StatusTaller = 0; // the status line, in lines below one another
    bool operator==(const TGrowth&) const = default;
};
