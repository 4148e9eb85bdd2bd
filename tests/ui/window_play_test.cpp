// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing the game through the window's own controls: selection and entry, Done,
// Show and Clear all, the play states, the menus and their boxes, and a long
// random run of player events checked against the rules after every one.
#include "tests/oracle/oracle.h"
#include "tests/ui/window_support.h"

#include <QDesktopServices>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>

#ifndef CONFIGURED_WEBSITE_URL
#error "CONFIGURED_WEBSITE_URL must be set by the build"
#endif

using namespace uitest;

namespace {

// Receives the addresses that the window hands to the system's browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // The handler is named by the string "Open" in websiteItem and called through Qt's meta-object
    // system, so it has to stay a slot of a Q_OBJECT class with a single QUrl parameter. Renaming
    // it here alone would still compile, but the address would no longer arrive.
    void Open(const QUrl& url) { urls.append(url); }
};

// Watches for close events of a window.
class CloseWatcher : public QObject {
public:
    int closes = 0;
    // Returning false lets the event go on to the window, so the window closes as it would without
    // the watcher. The count is taken before the window itself handles the event.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close)
            ++closes;
        return false;
    }
};

QString SolutionPicture(const TfDiagora& w) {
    QStringList rows;
    for (int r = 0; r < State(w).Size; ++r) {
        QString row;
        for (int c = 0; c < State(w).Size; ++c)
            row += QString::number(State(w).Solution[r][c]);
        rows << row;
    }
    return rows.join('|');
}

bool BoardAllWhite(const TfDiagora& w) {
    for (int r = 0; r < State(w).Size; ++r)
        for (int c = 0; c < State(w).Size; ++c)
            if (GridShapes(w)[r][c]->BrushColor() != clWhite)
                return false;
    return true;
}

// Presses "Done" and returns the one box it showed.
SeenBox PressDone(TfDiagora& w) {
    ModalBoxCloser closer;
    Click(Button(w, "btDone"));
    const QList<SeenBox> boxes = closer.Take();
    if (boxes.size() == 1)
        return boxes.front();
    SeenBox none;
    none.title = QStringLiteral("<%1 boxes>").arg(boxes.size());
    return none;
}

} // namespace

class WindowPlayTest : public WindowTest {
    Q_OBJECT

public:
    WindowPlayTest() : WindowTest(777, Open::Shown) {}

private:
    // Reaches a play state from a fresh puzzle: "playing", "solved", "failed", "revealed".
    bool Reach(const QString& state) {
        if (state == "playing")
            return true;
        if (state == "solved") {
            EnterSolution(*w);
            return PressDone(*w).text == SolvedText;
        }
        if (PressDone(*w).text != FailedText)
            return false;
        if (state == "revealed")
            Click(Button(*w, "btShow"));
        return true;
    }

private slots:

    // Events: "cRC" a click on cell (r, c), "bK" number button K, "x" Clear, "A" Clear all.
    void selectionAndEntry_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("selected"); // "RC", or "" for none
        QTest::addColumn<QString>("board");    // texts after the events, rows joined by '|'
        // Takes plain C strings and converts them once, so that each case below fits on one line.
        // The columns are streamed in the order in which they were added above.
        const auto row = [](const char* tag, int size, const char* events, const char* selected,
                            const char* board) {
            QTest::newRow(tag) << size << QString(events) << QString(selected) << QString(board);
        };
        const char* empty = "......|......|......|......|......|......";
        // clang-format off
        row("select",                          6, "c23",               "23", empty);
        // A click toggles: on the selected cell it takes the selection away, on another cell it
        // moves it. An odd number of clicks on one cell in a row therefore leaves it selected, an
        // even number does not.
        row("second click deselects",          6, "c23 c23",           "",   empty);
        row("select again after deselect",     6, "c23 c23 c23",       "23", empty);
        row("move the selection",              6, "c23 c41",           "41", empty);
        row("move, then back",                 6, "c23 c41 c23",       "23", empty);
        row("number into the selected cell",   6, "c23 b3",            "23", "......|......|...3..|......|......|......");
        row("3 then 5 overwrite",              6, "c23 b3 b5",         "23", "......|......|...5..|......|......|......");
        row("number with nothing selected",    6, "b4 x",              "",   empty);
        row("number after a deselect",         6, "c23 c23 b4",        "",   empty);
        row("clear the selected cell",         6, "c23 b6 x",          "23", empty);
        row("clear an empty selected cell",    6, "c00 x",             "00", empty);
        // The second c00 deselects the cell, so the x that follows finds nothing to clear and the
        // 2 stays.
        row("clear with nothing selected",     6, "c00 b2 c00 x",      "",   "2.....|......|......|......|......|......");
        row("numbers only into the new one",   6, "c00 b1 c55 b2",     "55", "1.....|......|......|......|......|.....2");
        row("deselect keeps the number",       6, "c11 b4 c11",        "",   "......|.4....|......|......|......|......");
        row("a filled cell selected again",    6, "c11 b4 c22 c11 b1", "11", "......|.1....|......|......|......|......");
        // "Clear all" drops the selection as well as the numbers, so the b3 after it has no cell
        // to go to and the board stays empty.
        row("clear all, then nowhere to write", 6, "c11 b4 c22 b2 A b3", "", empty);
        // The number buttons are not limited by the board's size: a 6 can be written on a 4 x 4
        // board, and it is left to "Done" to refuse it.
        row("6 on a 4 x 4 board",              4, "c33 b6",            "33", "....|....|....|...6");
        row("5 on a 5 x 5 board",              5, "c04 b5",            "04", "....5|.....|.....|.....|.....");
        // clang-format on
    }

    void selectionAndEntry() {
        QFETCH(int, size);
        QFETCH(QString, events);
        QFETCH(QString, selected);
        QFETCH(QString, board);
        if (size != 6) {
            Item(*w, QStringLiteral("mOptionsSize%1").arg(size))->trigger();
            Item(*w, "mPuzzleNew")->trigger();
        }
        for (const QString& event : events.split(' ')) {
            switch (event[0].toLatin1()) {
            case 'c':
                ClickCell(*w, event[1].digitValue(), event[2].digitValue());
                break;
            case 'b':
                Click(NumberButton(*w, event[1].digitValue()));
                break;
            case 'x':
                Click(Button(*w, "btClear"));
                break;
            case 'A':
                Click(Button(*w, "btClearAll"));
                break;
            }
        }
        QCOMPARE(Picture(*w), board);
        const QList<QPoint> red = RedCells(*w);
        if (selected.isEmpty()) {
            QCOMPARE(red.size(), 0);
            QCOMPARE(SelRow(*w), -1);
            QCOMPARE(SelCol(*w), -1);
        } else {
            const int r = selected[0].digitValue(), c = selected[1].digitValue();
            QCOMPARE(red, QList<QPoint>{QPoint(c, r)});
            QCOMPARE(SelRow(*w), r);
            QCOMPARE(SelCol(*w), c);
        }
        QCOMPARE(PlayOf(*w), Play::Playing);
    }

    void solvedByThePlayer_data() { AddSizeLevelRows(); }

    void solvedByThePlayer() {
        QFETCH(int, size);
        QFETCH(int, level);
        Item(*w, QStringLiteral("mOptionsSize%1").arg(size))->trigger();
        Item(*w, QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
        Item(*w, "mPuzzleNew")->trigger();
        EnterSolution(*w);
        const QString entered = Picture(*w);
        QCOMPARE(entered, SolutionPicture(*w));

        const SeenBox box = PressDone(*w);
        QCOMPARE(box.title, QString("Diagora"));
        QCOMPARE(box.text, SolvedText);
        QVERIFY(IsVerdictOfAWin(box));
        QCOMPARE(PlayOf(*w), Play::Closed);
        QVERIFY(!Button(*w, "btShow")->isEnabled());
        QCOMPARE(Picture(*w), entered); // the player's numbers stay
        QCOMPARE(SelRow(*w), -1);
        // The last cell entered was selected when "Done" was pressed: a win leaves no
        // red mark.
        QCOMPARE(RedCells(*w), QList<QPoint>{});

        // The board takes no more input, and the disabled buttons raise no click.
        const Snapshot before = Snapshot::Of(*w);
        ClickCell(*w, 0, 0);
        ClickCell(*w, size - 1, size - 1);
        Click(NumberButton(*w, 1));
        Click(Button(*w, "btClear"));
        ModalBoxCloser closer;
        Click(Button(*w, "btDone"));
        Click(Button(*w, "btShow"));
        Click(Button(*w, "btClearAll"));
        QCOMPARE(closer.Boxes().size(), 0);
        QVERIFY(Snapshot::Difference(before, Snapshot::Of(*w)).isEmpty());
    }

    // The button beside "OK" in the box of a win: the next puzzle at once, of the
    // puzzle's size and level, in play and with the keys on the board; "OK" leaves
    // the solved board as it is.
    void nextPuzzleFromTheVerdict() {
        Item(*w, "mOptionsSize5")->trigger();
        Item(*w, "mOptionsLevel3")->trigger();
        Item(*w, "mPuzzleNew")->trigger();
        EnterSolution(*w);
        const QString solved = Picture(*w);
        {
            ModalBoxCloser closer(0, "btNextPuzzle");
            Click(Button(*w, "btDone"));
            QCOMPARE(closer.Boxes().size(), 1);
            QCOMPARE(closer.Boxes().front().text, SolvedText);
        }
        QCOMPARE(PlayOf(*w), Play::Playing);
        QCOMPARE(State(*w).Size, 5);
        QCOMPARE(State(*w).Level, 3);
        QCOMPARE(Picture(*w), QString(".....|.....|.....|.....|....."));
        QVERIFY(Picture(*w) != solved);
        QVERIFY(RedCells(*w).isEmpty());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QVERIFY(qobject_cast<TStaticText*>(QApplication::focusWidget()));

        // A wrong verdict offers nothing beside its "OK".
        ModalBoxCloser closer;
        Click(Button(*w, "btDone"));
        QCOMPARE(closer.Boxes().size(), 1);
        QVERIFY(IsInformationBox(closer.Boxes().front()));
    }

    // A wrong "Done" says what it found below its verdict (%1 stands for the number the
    // damage wrote twice into its row), without a word of the solution.
    void wrongBoardThenShow_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("damage");
        QTest::addColumn<QString>("found");
        const QString fits = "All that is written fits the rules.";
        QTest::newRow("empty board") << 6 << "empty"
                                     << "36 cells are empty. " + fits;
        QTest::newRow("empty 4 x 4 board") << 4 << "empty"
                                           << "16 cells are empty. " + fits;
        QTest::newRow("solution with one cell cleared") << 6 << "clear"
                                                        << "1 cell is empty. " + fits;
        QTest::newRow("solution with a repeated number")
            << 5 << "repeat"
            << "No cell is empty. Row 2 holds %1 more than once.";
        QTest::newRow("solution with a 5 on a 4 x 4 board")
            << 4 << "five"
            << "No cell is empty. Row 2, column 3: 5 is larger than 4.";
    }

    void wrongBoardThenShow() {
        QFETCH(int, size);
        QFETCH(QString, damage);
        QFETCH(QString, found);
        if (size != 6) {
            Item(*w, QStringLiteral("mOptionsSize%1").arg(size))->trigger();
            Item(*w, "mPuzzleNew")->trigger();
        }
        if (found.contains("%1"))
            found = found.arg(State(*w).Solution[1][1]);
        if (damage != "empty") {
            EnterSolution(*w);
            ClickCell(*w, 1, 2);
            if (damage == "clear")
                Click(Button(*w, "btClear"));
            else if (damage == "repeat") // the number of its left neighbour
                Click(NumberButton(*w, State(*w).Solution[1][1]));
            else
                Click(NumberButton(*w, 5));
            ClickCell(*w, 1, 2);
        }
        const QString entered = Picture(*w);

        const SeenBox box = PressDone(*w);
        QCOMPARE(box.title, QString("Diagora"));
        QCOMPARE(box.text, FailedText); // the verdict alone
        QVERIFY(IsInformationBox(box));
        // Below it what was found, first the empty cells, and the way back.
        QCOMPARE(box.informative, found + " Puzzle > Undo (Ctrl+Z) opens the board again.");
        QCOMPARE(PlayOf(*w), Play::Failed);
        QCOMPARE(Picture(*w), entered);

        Click(Button(*w, "btShow"));
        QCOMPARE(Picture(*w), SolutionPicture(*w));
        QVERIFY(BoardAllWhite(*w));
        QCOMPARE(PlayOf(*w), Play::Closed);
        QCOMPARE(SelRow(*w), -1);
    }

    // A 4 x 4 board whose diagonals agree under every circle's operator, but on a
    // number other than the one some circle shows: "Done" calls it no solution.
    // The board is the generated solution with its numbers renamed.
    void diagonalsAgreeingOnAnotherNumber() {
        Item(*w, "mOptionsSize4")->trigger();
        using Square = std::array<std::array<int, 4>, 4>;
        const auto fits = [&](const Square& g) { // agree everywhere, miss somewhere
            bool missed = false;
            for (int r = 0; r < 3; ++r) {
                for (int c = 0; c < 3; ++c) {
                    const diagora::TOperator& point = State(*w).Operators[r][c];
                    const double tl = g[r][c], tr = g[r][c + 1], bl = g[r + 1][c],
                                 br = g[r + 1][c + 1];
                    double first = 0, second = 0;
                    if (point.Op == diagora::OpAdd)
                        first = tl + br, second = tr + bl;
                    else if (point.Op == diagora::OpSubtract)
                        first = std::abs(tl - br), second = std::abs(tr - bl);
                    else if (point.Op == diagora::OpMultiply)
                        first = tl * br, second = tr * bl;
                    else if (point.Op == diagora::OpDivide)
                        first = tl / br, second = bl / tr;
                    else if (!point.Op.empty())
                        return false; // "e" and "o" never appear on 4 x 4 boards
                    if (first != second)
                        return false;
                    missed = missed || (!point.Op.empty() && first != point.Value);
                }
            }
            return missed;
        };
        Square board{};
        bool found = false;
        for (int puzzle = 0; puzzle < 50 && !found; ++puzzle) {
            Item(*w, "mPuzzleNew")->trigger();
            std::array<int, 5> name{0, 1, 2, 3, 4}; // name[k]: what k is written as
            while (!found && std::next_permutation(name.begin() + 1, name.end())) {
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        board[r][c] = name[State(*w).Solution[r][c]];
                found = fits(board);
            }
        }
        QVERIFY(found);
        for (int r = 0; r < 4; ++r) {
            for (int c = 0; c < 4; ++c) {
                ClickCell(*w, r, c);
                Click(NumberButton(*w, board[r][c]));
            }
        }
        QCOMPARE(PressDone(*w).text, FailedText);
        QCOMPARE(PlayOf(*w), Play::Failed);
    }

    void doneWhileACellIsSelected() {
        ClickCell(*w, 3, 1);
        Click(NumberButton(*w, 4));
        QCOMPARE(PressDone(*w).text, FailedText);
        QCOMPARE(SelRow(*w), -1);
        QCOMPARE(SelCol(*w), -1);
        QCOMPARE(RedCells(*w), QList<QPoint>{QPoint(1, 3)});

        const Snapshot before = Snapshot::Of(*w);
        ClickCell(*w, 3, 1); // would deselect while playing
        ClickCell(*w, 0, 5); // would select while playing
        for (int digit = 1; digit <= 6; ++digit)
            Click(NumberButton(*w, digit));
        Click(Button(*w, "btClear"));
        QVERIFY2(Snapshot::Difference(before, Snapshot::Of(*w)).isEmpty(),
                 qPrintable(Snapshot::Difference(before, Snapshot::Of(*w))));

        Click(Button(*w, "btShow"));
        QVERIFY(BoardAllWhite(*w));
        QCOMPARE(Picture(*w), SolutionPicture(*w));
    }

    void clearAll_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("6 x 6") << 6;
        QTest::newRow("4 x 4 after a filled 6 x 6") << 4;
    }

    void clearAll() {
        QFETCH(int, size);
        EnterSolution(*w);
        if (size != 6) { // the cells beyond the board keep the 6 x 6 numbers, unseen
            Item(*w, QStringLiteral("mOptionsSize%1").arg(size))->trigger();
            Item(*w, "mPuzzleNew")->trigger();
            EnterSolution(*w);
        }
        ClickCell(*w, 1, 1);
        const Snapshot before = Snapshot::Of(*w);

        Click(Button(*w, "btClearAll"));
        const Snapshot after = Snapshot::Of(*w);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                if (r < size && c < size) {
                    QCOMPARE(after.texts[r][c], QString());
                    QCOMPARE(after.colours[r][c], clWhite);
                } else {
                    QCOMPARE(after.texts[r][c], before.texts[r][c]);
                    QCOMPARE(after.colours[r][c], before.colours[r][c]);
                }
            }
        }
        QCOMPARE(after.selRow, -1);
        QCOMPARE(after.selCol, -1);
        QCOMPARE(PlayOf(*w), Play::Playing);
        QVERIFY(after.circlesShown == before.circlesShown);
        QVERIFY(after.circleTexts == before.circleTexts);

        // Nothing is selected: a number goes nowhere; play goes on.
        Click(NumberButton(*w, 2));
        QCOMPARE(Picture(*w), QStringList(size, QString(size, '.')).join('|'));
        EnterSolution(*w);
        QCOMPARE(PressDone(*w).text, SolvedText);
    }

    void playStates_data() {
        QTest::addColumn<QString>("state");
        // Held as an int, so that Play does not have to be registered with Qt's meta-type system;
        // the test turns it back with Play(play).
        QTest::addColumn<int>("play");
        QTest::newRow("playing") << "playing" << int(Play::Playing);
        QTest::newRow("solved") << "solved" << int(Play::Closed);
        QTest::newRow("failed") << "failed" << int(Play::Failed);
        QTest::newRow("revealed") << "revealed" << int(Play::Closed);
    }

    // Every state shows its buttons; Puzzle > New leads from each back to playing.
    void playStates() {
        QFETCH(QString, state);
        QFETCH(int, play);
        QVERIFY(Reach(state));
        QCOMPARE(PlayOf(*w), Play(play));
        if (state == "playing") { // Clear all stays in the playing state
            Click(Button(*w, "btClearAll"));
            QCOMPARE(PlayOf(*w), Play::Playing);
        }
        const QString oldSolution = SolutionPicture(*w);
        ClickCell(*w, 0, 0);

        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(PlayOf(*w), Play::Playing);
        QVERIFY(SolutionPicture(*w) != oldSolution);
        QCOMPARE(Picture(*w), QStringList(6, "......").join('|'));
        QVERIFY(BoardAllWhite(*w));
        QCOMPARE(SelRow(*w), -1);
        QCOMPARE(SelCol(*w), -1);
        // A number goes nowhere until a cell is clicked.
        Click(NumberButton(*w, 3));
        QCOMPARE(Picture(*w), QStringList(6, "......").join('|'));
    }

    void optionItems_data() {
        QTest::addColumn<QStringList>("items");
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("level");
        // The expected values start from 6 x 6 and level 1, the options in force when each row
        // begins. A row that picks only a size therefore expects level 1, and one that picks only
        // a level expects size 6.
        QTest::newRow("4 x 4") << QStringList{"mOptionsSize4"} << 4 << 1;
        QTest::newRow("5 x 5, then Level 2")
            << QStringList{"mOptionsSize5", "mOptionsLevel2"} << 5 << 2;
        QTest::newRow("6 x 6, already checked") << QStringList{"mOptionsSize6"} << 6 << 1;
        QTest::newRow("Level 1, already checked") << QStringList{"mOptionsLevel1"} << 6 << 1;
        QTest::newRow("Level 2, then Level 1")
            << QStringList{"mOptionsLevel2", "mOptionsLevel1"} << 6 << 1;
        QTest::newRow("5 x 5, then 4 x 4")
            << QStringList{"mOptionsSize5", "mOptionsSize4"} << 4 << 1;
        QTest::newRow("every size in turn")
            << QStringList{"mOptionsSize4", "mOptionsSize5", "mOptionsSize6", "mOptionsSize5"} << 5
            << 1;
        QTest::newRow("each item twice")
            << QStringList{"mOptionsSize4", "mOptionsSize4", "mOptionsLevel2", "mOptionsLevel2"}
            << 4 << 2;
        QTest::newRow("Level 3") << QStringList{"mOptionsLevel3"} << 6 << 3;
        QTest::newRow("4 x 4, then Level 4")
            << QStringList{"mOptionsSize4", "mOptionsLevel4"} << 4 << 4;
        QTest::newRow("Level 4, then Level 3")
            << QStringList{"mOptionsLevel4", "mOptionsLevel3"} << 6 << 3;
        QTest::newRow("Level 3, then Level 1")
            << QStringList{"mOptionsLevel3", "mOptionsLevel1"} << 6 << 1;
        QTest::newRow("5 x 5, then Level 5")
            << QStringList{"mOptionsSize5", "mOptionsLevel5"} << 5 << 5;
        // 4 x 4 has no level 5: the item is off, and a level 5 chosen before becomes 4.
        QTest::newRow("Level 5, then 4 x 4")
            << QStringList{"mOptionsLevel5", "mOptionsSize4"} << 4 << 4;
        // Triggering a disabled action does nothing in Qt, so the level stays at 1. The order of
        // the two choices matters: the row above ends at level 4, this one at level 1.
        QTest::newRow("4 x 4, then Level 5")
            << QStringList{"mOptionsSize4", "mOptionsLevel5"} << 4 << 1;
    }

    void optionItems() {
        QFETCH(QStringList, items);
        QFETCH(int, size);
        QFETCH(int, level);
        // A half-filled board with a selected cell.
        ClickCell(*w, 0, 0);
        Click(NumberButton(*w, 2));
        ClickCell(*w, 4, 5);
        Click(NumberButton(*w, 6));
        const Snapshot before = Snapshot::Of(*w);

        for (const QString& name : items)
            Item(*w, name)->trigger();
        QCOMPARE(Item(*w, "mOptionsLevel5")->isEnabled(), size != 4);
        Snapshot after = Snapshot::Of(*w);
        const QStringList checks{QStringLiteral("mOptionsSize%1").arg(size),
                                 QStringLiteral("mOptionsLevel%1").arg(level)};
        QCOMPARE(after.checked, checks);
        QCOMPARE(State(*w).SizeOption, size);
        QCOMPARE(State(*w).LevelOption, level);
        // The board, its puzzle, its entries and its selection are untouched.
        after.checked = before.checked;
        after.sizeOption = before.sizeOption;
        after.levelOption = before.levelOption;
        QVERIFY2(Snapshot::Difference(before, after).isEmpty(),
                 qPrintable(Snapshot::Difference(before, after)));
        Click(NumberButton(*w, 1));
        QCOMPARE(GridLabels(*w)[4][5]->text(), QString("1"));

        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(State(*w).Size, size);
        QCOMPARE(State(*w).Level, level);
        QCOMPARE(Snapshot::Of(*w).checked, checks);
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                QCOMPARE(GridLabels(*w)[r][c]->isVisible(), r < size && c < size);
    }

    // Levels 3 to 5 on every size they have: the puzzle on the board has exactly one
    // solution, which the level's rules finish (at levels 4 and 5 not those of the
    // tier below); a wrong board fails, "Show" reveals the solution, and the next
    // puzzle, entered, is solved.
    void oneSolutionLevels_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("level");
        // TopLevel gives the highest level of each size, so the rows follow the game's own limit
        // and no size gets a level that its menu would refuse.
        for (int size = 4; size <= 6; ++size)
            for (int level = 3; level <= diagora::TopLevel(size); ++level)
                QTest::addRow("%dx%d level %d", size, size, level) << size << level;
    }

    void oneSolutionLevels() {
        QFETCH(int, size);
        QFETCH(int, level);
        Item(*w, QStringLiteral("mOptionsSize%1").arg(size))->trigger();
        Item(*w, QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(State(*w).Level, level);
        QCOMPARE(diagora::CountSolutions(State(*w), 2), 1);
        const auto finishes = [&](diagora::TTier tier) {
            return diagora::ReasonOutcome(State(*w), {}, tier) == diagora::TOutcome::Finished;
        };
        QVERIFY(finishes(static_cast<diagora::TTier>(level - 2)));
        if (level > 3)
            QVERIFY(!finishes(static_cast<diagora::TTier>(level - 3)));
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(CircleShapes(*w)[r][c]->isVisible(),
                         !State(*w).Operators[r][c].Op.empty());

        QCOMPARE(PressDone(*w).text, FailedText);
        Click(Button(*w, "btShow"));
        QCOMPARE(Picture(*w), SolutionPicture(*w));

        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(State(*w).Level, level);
        EnterSolution(*w);
        QCOMPARE(PressDone(*w).text, SolvedText);
    }

    void helpBoxes() {
        ClickCell(*w, 2, 3);
        Click(NumberButton(*w, 5));
        const Snapshot before = Snapshot::Of(*w);
        ModalBoxCloser closer;

        Item(*w, "mHelpAbout")->trigger();
        Item(*w, "mHelpCopyright")->trigger();
        const QList<SeenBox> boxes = closer.Take();
        QCOMPARE(boxes.size(), 2);

        const SeenBox& about = boxes[0];
        QCOMPARE(about.title, QString("About \"Diagora\""));
        QVERIFY(IsInformationBox(about));
        const QStringList lines = about.text.split("\r\n");
        QCOMPARE(lines.size(), 5);
        QCOMPARE(lines[0], QString("Logic game: Diagora."));
        QCOMPARE(lines[1], QString("Fill the grid fields with numbers from 1 to N, in a way, that "
                                   "all diagonal operations are fulfilled."));
        QCOMPARE(lines[2], QString());
        QVERIFY2(lines[3].startsWith(QStringLiteral("Version " CONFIGURED_VERSION ", ")),
                 qPrintable(lines[3]));
        QCOMPARE(lines[4], QString("See also: Source and copyright."));
        for (const QString& line : lines)
            QVERIFY(!line.contains('\r') && !line.contains('\n'));

        const SeenBox& source = boxes[1];
        QCOMPARE(source.title, QString("Diagora"));
        QVERIFY(IsInformationBox(source));
        QVERIFY(!source.text.trimmed().isEmpty());
        QVERIFY2(!source.text.contains('\r') && !source.text.contains('\n'),
                 "one paragraph without line breaks");
        QVERIFY(source.text.contains("Ponderama"));
        QVERIFY(source.text.contains("freeware", Qt::CaseInsensitive));
        QVERIFY(source.text.contains("open source", Qt::CaseInsensitive));

        QVERIFY(Snapshot::Difference(before, Snapshot::Of(*w)).isEmpty());
    }

    void websiteItem() {
        const QString configured = QStringLiteral(CONFIGURED_WEBSITE_URL);
        QCOMPARE(WebsiteAddress(), configured);
        const QUrl address(configured);
        QVERIFY(address.isValid() && !address.scheme().isEmpty());

        UrlCatcher catcher;
        QDesktopServices::setUrlHandler(address.scheme(), &catcher, "Open");
        ModalBoxCloser closer;
        Item(*w, "mHelpWebsite")->trigger();
        QDesktopServices::unsetUrlHandler(address.scheme());

        QCOMPARE(catcher.urls, QList<QUrl>{address});
        QCOMPARE(catcher.urls.front().toString(), configured);
        QCOMPARE(closer.Boxes().size(), 0); // nothing is shown where a browser took it
        QCOMPARE(PlayOf(*w), Play::Playing);

        // Where no web browser takes it (the offscreen platform opens no address), a
        // box shows the address on a line of its own, to be selected and copied.
        QVERIFY(!QDesktopServices::openUrl(address));
        Item(*w, "mHelpWebsite")->trigger();
        QCOMPARE(closer.Boxes().size(), 1);
        const SeenBox& box = closer.Boxes().front();
        QCOMPARE(box.title, QString("Diagora"));
        QVERIFY(IsInformationBox(box));
        QVERIFY2(box.text.split('\n').contains(configured), qPrintable(box.text));
        QVERIFY(box.textFlags.testFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard));
        QCOMPARE(PlayOf(*w), Play::Playing);
    }

    void exitInTheMiddleOfAPuzzle() {
        ClickCell(*w, 1, 1);
        Click(NumberButton(*w, 1));
        CloseWatcher watcher;
        w->installEventFilter(&watcher);
        ModalBoxCloser closer;
        Item(*w, "mPuzzleExit")->trigger();
        QCOMPARE(watcher.closes, 1);
        QVERIFY(!w->isVisible());
        QCOMPARE(closer.Boxes().size(), 0); // no question asked
        w->removeEventFilter(&watcher);
    }

    // Thousands of random player events, each followed by the rules' checks: the
    // window must agree with an independent account of what the player did.
    void randomPlay_data() {
        QTest::addColumn<std::uint32_t>("seed");
        QTest::newRow("seed 1") << std::uint32_t{1};
        QTest::newRow("seed 20240611") << std::uint32_t{20240611};
    }

    void randomPlay() {
        QFETCH(std::uint32_t, seed);
        w.reset();
        w = std::make_unique<TfDiagora>();
        diagora::RandSeed(seed);
        Item(*w, "mPuzzleNew")->trigger();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        std::mt19937 events(seed);
        ModalBoxCloser closer;

        // What the player should see: numbers and notes (bit v - 1 for the note v),
        // the red cells, the note mode and the history of the board.
        int n = 6, sizeOption = 6, levelOption = 1;
        using Texts = std::array<std::array<QString, 6>, 6>;
        using Notes = std::array<std::array<int, 6>, 6>;
        Texts texts{};
        Notes notes{};
        std::array<std::array<bool, 6>, 6> red{};
        int selRow = -1, selCol = -1;
        Play play = Play::Playing;
        bool noteMode = false;
        // A step: the board before and after it, and the cell selected after taking
        // it back and after doing it again (-1 for none).
        struct Step {
            Texts textsBefore, textsAfter;
            Notes notesBefore, notesAfter;
            int undoRow, undoCol, redoRow, redoCol;
        };
        std::vector<Step> history;
        std::size_t inEffect = 0;
        const auto forget = [&] { history.clear(), inEffect = 0; };
        // The board as a wrong "Done" found it, which an undo brings back.
        struct BeforeDone {
            Texts texts;
            Notes notes;
            std::array<std::array<bool, 6>, 6> red;
            int selRow, selCol;
            std::vector<Step> history;
            std::size_t inEffect;
        };
        std::optional<BeforeDone> beforeDone;

        const auto newPuzzle = [&] {
            n = sizeOption;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    texts[r][c].clear(), notes[r][c] = 0, red[r][c] = false;
            selRow = selCol = -1;
            play = Play::Playing;
            forget();
            beforeDone.reset();
        };
        // Records the change from (textsBefore, notesBefore) as a step, if it is one.
        const auto record = [&](const Texts& textsBefore, const Notes& notesBefore, int undoRow,
                                int undoCol, int redoRow, int redoCol) {
            if (textsBefore == texts && notesBefore == notes)
                return;
            history.resize(inEffect);
            history.push_back(
                {textsBefore, texts, notesBefore, notes, undoRow, undoCol, redoRow, redoCol});
            inEffect = history.size();
        };
        const auto selectOnly = [&](int r, int c) {
            if (selRow != -1)
                red[selRow][selCol] = false;
            selRow = r, selCol = r == -1 ? -1 : c;
            if (r != -1)
                red[r][c] = true;
        };
        const auto undo = [&] {
            if (play == Play::Failed && beforeDone) {
                texts = beforeDone->texts, notes = beforeDone->notes, red = beforeDone->red;
                selRow = beforeDone->selRow, selCol = beforeDone->selCol;
                history = beforeDone->history, inEffect = beforeDone->inEffect;
                beforeDone.reset();
                play = Play::Playing;
                return;
            }
            if (play != Play::Playing || inEffect == 0)
                return;
            const Step& step = history[--inEffect];
            texts = step.textsBefore, notes = step.notesBefore;
            selectOnly(step.undoRow, step.undoCol);
        };
        const auto redo = [&] {
            if (play != Play::Playing || inEffect == history.size())
                return;
            const Step& step = history[inEffect++];
            texts = step.textsAfter, notes = step.notesAfter;
            selectOnly(step.redoRow, step.redoCol);
        };
        const auto toggleNote = [&](int digit) {
            if (play != Play::Playing || selRow == -1 || digit > n ||
                !texts[selRow][selCol].isEmpty())
                return;
            const Texts textsBefore = texts;
            const Notes notesBefore = notes;
            notes[selRow][selCol] ^= 1 << (digit - 1);
            record(textsBefore, notesBefore, selRow, selCol, selRow, selCol);
        };
        const auto cellClicked = [&](int r, int c) {
            if (play != Play::Playing)
                return;
            if (red[r][c]) {
                red[r][c] = false;
                selRow = selCol = -1;
                return;
            }
            if (selRow != -1)
                red[selRow][selCol] = false;
            red[r][c] = true;
            selRow = r, selCol = c;
        };
        // A number button, digit key, "Clear" or Delete: in note mode a digit toggles
        // its note and a clear empties the cell; otherwise the number is written and
        // leaves the notes of its row and column.
        const auto write = [&](const QString& text) {
            if (play != Play::Playing || selRow == -1)
                return;
            if (noteMode && !text.isEmpty()) {
                toggleNote(text.toInt());
                return;
            }
            const Texts textsBefore = texts;
            const Notes notesBefore = notes;
            texts[selRow][selCol] = text;
            if (noteMode)
                notes[selRow][selCol] = 0;
            for (int k = 0; k < n && !text.isEmpty(); ++k) {
                if (k != selCol)
                    notes[selRow][k] &= ~(1 << (text.toInt() - 1));
                if (k != selRow)
                    notes[k][selCol] &= ~(1 << (text.toInt() - 1));
            }
            record(textsBefore, notesBefore, selRow, selCol, selRow, selCol);
        };
        // An arrow key: the neighbouring cell as if clicked, the top left one when
        // nothing is selected, nothing at the edge.
        // The cell whose text had the keyboard focus last, as the window showed it
        // after each event (-1 for none yet).
        int focusRow = -1, focusCol = -1;
        const auto focusedCell = [&]() -> QPoint {
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    if (QApplication::focusWidget() == GridLabels(*w)[r][c])
                        return {c, r};
            return {-1, -1};
        };
        // With no cell selected, an arrow selects the cell with the focus (a memo hands
        // the focus to the board first: to the cell that had it last, else the top left
        // one), else the top left one.
        const auto arrow = [&](int dRow, int dCol, bool fromMemo) {
            if (play != Play::Playing)
                return;
            if (selRow == -1) {
                QPoint at = focusedCell();
                if (fromMemo)
                    at = focusRow >= 0 && focusRow < n && focusCol < n ? QPoint(focusCol, focusRow)
                                                                       : QPoint(0, 0);
                if (at.x() == -1)
                    at = QPoint(0, 0);
                cellClicked(at.y(), at.x());
                return;
            }
            const int r = selRow + dRow, c = selCol + dCol;
            if (r >= 0 && r < n && c >= 0 && c < n)
                cellClicked(r, c);
        };
        // Where the keys go: a button, a memo or no control at all (or a cell, which a
        // click or the window gives the focus).
        const QStringList focusTargets{"btDone",     "bt1",     "bt6",    "btClear",
                                       "btClearAll", "edRules", "edHelp", ""};

        constexpr int eventCount = 12000;
        constexpr int maxDone = 400;
        int doneCount = 0, solvedCount = 0, shownCount = 0, newCount = 0;
        std::size_t maxHistory = 0;
        int undone = 0; // events after which a step could be done again
        const QStringList options{"mOptionsSize4",  "mOptionsSize5",  "mOptionsSize6",
                                  "mOptionsLevel1", "mOptionsLevel2", "mOptionsLevel3",
                                  "mOptionsLevel4", "mOptionsLevel5"};
        const QStringList valid{"", "1", "2", "3", "4", "5", "6"};
        const auto pressDone = [&] {
            diagora::TCellTexts cells;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    cells[r][c] = texts[r][c].toStdString();
            Click(Button(*w, "btDone"));
            const QList<SeenBox> boxes = closer.Take();
            if (play != Play::Playing) { // a disabled button raises no click
                QCOMPARE(boxes.size(), 0);
                return;
            }
            ++doneCount;
            const bool solved = diagora_oracle::Solves(State(*w), cells);
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes[0].title, QString("Diagora"));
            QCOMPARE(boxes[0].text, solved ? SolvedText : FailedText);
            solvedCount += solved ? 1 : 0;
            if (!solved)
                beforeDone = BeforeDone{texts, notes, red, selRow, selCol, history, inEffect};
            else // a win leaves no red mark on the board
                for (int r = 0; r < n; ++r)
                    for (int c = 0; c < n; ++c)
                        red[r][c] = false;
            selRow = selCol = -1;
            play = solved ? Play::Closed : Play::Failed;
            for (int r = 0; r < n; ++r)
                for (int c = 0; c < n; ++c)
                    notes[r][c] = 0;
            forget();
            // A desktop gives the window back its activation when the box closes, and
            // with it the shortcuts of its menus; the offscreen platform does not.
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
        };

        for (int i = 0; i < eventCount; ++i) {
            const int kind = std::uniform_int_distribution<int>(0, 1099)(events);
            const auto below = [&](int k) {
                return std::uniform_int_distribution<int>(0, k - 1)(events);
            };
            QString what;
            if (kind < 300) { // a click at the middle of a cell's number text, hidden ones too
                const int r = below(6), c = below(6);
                what = QStringLiteral("cell %1%2").arg(r).arg(c);
                QWidget* target = ClickAt(*w, QPoint(38 + 60 * c, 254 + 60 * r));
                const bool onBoard = r < n && c < n;
                QVERIFY2(target ==
                             (onBoard ? static_cast<QWidget*>(GridLabels(*w)[r][c]) : Client(*w)),
                         qPrintable(what));
                if (onBoard)
                    cellClicked(r, c);
            } else if (kind < 440) { // a key, to whichever control has the focus
                QWidget* focus = QApplication::focusWidget();
                const bool memo = focus == Memo(*w, "edRules") || focus == Memo(*w, "edHelp");
                const int key = below(12);
                what = QStringLiteral("key %1 at %2")
                           .arg(key)
                           .arg(focus ? focus->objectName() : QString("<none>"));
                if (key < 6) {
                    const bool keypad = below(2) == 1;
                    PressKey(*w, Qt::Key(Qt::Key_1 + key),
                             keypad ? Qt::KeypadModifier : Qt::NoModifier);
                    write(QString::number(key + 1));
                } else if (key < 8) {
                    PressKey(*w, key == 6 ? Qt::Key_Delete : Qt::Key_Backspace);
                    write(QString());
                } else {
                    constexpr Qt::Key arrows[] = {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up,
                                                  Qt::Key_Down};
                    constexpr int dRow[] = {0, 0, -1, 1}, dCol[] = {-1, 1, 0, 0};
                    PressKey(*w, arrows[key - 8]);
                    arrow(dRow[key - 8], dCol[key - 8], memo); // a memo hands it on
                }
            } else if (kind < 450) {
                const QString& name = focusTargets[below(focusTargets.size())];
                what = "focus to " + (name.isEmpty() ? QString("<none>") : name);
                if (name.isEmpty()) {
                    if (QWidget* focus = QApplication::focusWidget())
                        focus->clearFocus();
                } else {
                    w->findChild<QWidget*>(name)->setFocus(Qt::OtherFocusReason);
                }
            } else if (kind < 550) { // anywhere on the board: texts, circles, bare bands
                const QPoint at(8 + below(360), 224 + below(360));
                what = QStringLiteral("point %1,%2").arg(at.x()).arg(at.y());
                ClickAt(*w, at);
                // Whatever lies on top there, the click is on the cell of that point.
                const int r = (at.y() - 224) / 60, c = (at.x() - 8) / 60;
                if (r < n && c < n)
                    cellClicked(r, c);
            } else if (kind < 820) {
                const int digit = 1 + below(6);
                what = QStringLiteral("button %1").arg(digit);
                Click(NumberButton(*w, digit));
                write(QString::number(digit));
            } else if (kind < 880) {
                what = "Clear";
                Click(Button(*w, "btClear"));
                write(QString());
            } else if (kind < 900) {
                what = "Clear all";
                Click(Button(*w, "btClearAll"));
                if (play == Play::Playing) {
                    const Texts textsBefore = texts;
                    const Notes notesBefore = notes;
                    const int oldRow = selRow, oldCol = selCol;
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c)
                            texts[r][c].clear(), notes[r][c] = 0, red[r][c] = false;
                    selRow = selCol = -1;
                    // Taken back, it selects the cell that was selected, or the first
                    // cell that it emptied; done again, none.
                    int undoRow = oldRow, undoCol = oldCol;
                    for (int k = 0; k < 36 && undoRow == -1; ++k)
                        if (textsBefore[k / 6][k % 6] != texts[k / 6][k % 6] ||
                            notesBefore[k / 6][k % 6] != notes[k / 6][k % 6])
                            undoRow = k / 6, undoCol = k % 6;
                    record(textsBefore, notesBefore, undoRow, undoCol, -1, -1);
                }
            } else if (kind < 930 && doneCount < maxDone) {
                what = "Done";
                pressDone();
            } else if (kind < 945) {
                what = "Show";
                Click(Button(*w, "btShow"));
                if (play == Play::Failed) {
                    ++shownCount;
                    beforeDone.reset();
                    for (int r = 0; r < n; ++r)
                        for (int c = 0; c < n; ++c)
                            texts[r][c] = QString::number(State(*w).Solution[r][c]),
                            notes[r][c] = 0, red[r][c] = false;
                    play = Play::Closed;
                }
            } else if (kind < 955) {
                what = "the solution, cell by cell";
                if (noteMode) { // numbers, not notes
                    Click(Button(*w, "btNotes"));
                    noteMode = false;
                }
                for (int r = 0; r < n; ++r) {
                    for (int c = 0; c < n; ++c) {
                        ClickCell(*w, r, c);
                        cellClicked(r, c);
                        Click(NumberButton(*w, State(*w).Solution[r][c]));
                        write(QString::number(State(*w).Solution[r][c]));
                    }
                }
                if (below(2) == 0 && doneCount < maxDone) {
                    what += ", then Done";
                    pressDone();
                }
            } else if (kind >= 1000 && kind < 1040) { // Ctrl and a digit: a note
                const int digit = 1 + below(6);
                what = QStringLiteral("Ctrl+%1").arg(digit);
                PressKey(*w, Qt::Key(Qt::Key_0 + digit),
                         below(2) ? Qt::ControlModifier : Qt::ControlModifier | Qt::KeypadModifier);
                toggleNote(digit);
            } else if (kind >= 1000 && kind < 1050) { // the note mode, by button or N key
                const bool key = below(2) == 1;
                what = key ? "N" : "Notes";
                if (key)
                    PressKey(*w, Qt::Key_N);
                else
                    Click(Button(*w, "btNotes"));
                noteMode = !noteMode;
            } else if (kind >= 1000 && kind < 1080) {
                const int how = below(3);
                what = QStringLiteral("undo %1").arg(how);
                if (how == 2)
                    Item(*w, "mPuzzleUndo")->trigger();
                else
                    PressKey(*w, Qt::Key_Z, Qt::ControlModifier);
                undo();
            } else if (kind >= 1000) {
                const int how = below(3);
                what = QStringLiteral("redo %1").arg(how);
                if (how == 2)
                    Item(*w, "mPuzzleRedo")->trigger();
                else if (how == 1)
                    PressKey(*w, Qt::Key_Y, Qt::ControlModifier);
                else
                    PressKey(*w, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
                redo();
            } else if (kind < 970) {
                what = "New";
                ++newCount;
                Item(*w, "mPuzzleNew")->trigger();
                newPuzzle();
            } else {
                const QString& name = options[below(options.size())];
                what = name;
                Item(*w, name)->trigger();
                // 4 x 4 has no level 5: its item is off there, and choosing 4 x 4 makes
                // a level 5 chosen before level 4.
                if (name.startsWith("mOptionsSize"))
                    sizeOption = name.back().digitValue();
                else if (name != "mOptionsLevel5" || sizeOption != 4)
                    levelOption = name.back().digitValue();
                if (sizeOption == 4 && levelOption == 5)
                    levelOption = 4;
            }

            if (QTest::currentTestFailed()) // in pressDone
                return;
            if (const QPoint cell = focusedCell(); cell.x() != -1)
                focusRow = cell.y(), focusCol = cell.x();
            // The window against the account above.
            const QString at = QStringLiteral("after event %1 (%2)").arg(i).arg(what);
            QVERIFY2(PlayOf(*w) != Play::Invalid, qPrintable(at));
            QVERIFY2(PlayOf(*w) == play, qPrintable(at + ": " + PlayName(PlayOf(*w))));
            QVERIFY2(State(*w).Size == n, qPrintable(at));
            QVERIFY2(SelRow(*w) == selRow && SelCol(*w) == selCol, qPrintable(at));
            QVERIFY2(State(*w).SizeOption == sizeOption && State(*w).LevelOption == levelOption,
                     qPrintable(at));
            const QList<QPoint> redCells = RedCells(*w);
            if (play == Play::Playing) {
                // At most one red cell, and it is the selected one.
                QVERIFY2(redCells.size() <= 1, qPrintable(at));
                QVERIFY2(redCells.isEmpty() ? selRow == -1
                                            : redCells.front() == QPoint(selCol, selRow),
                         qPrintable(at));
            } else {
                QVERIFY2(selRow == -1, qPrintable(at));
            }
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 6; ++c) {
                    const QString text = GridLabels(*w)[r][c]->text();
                    QVERIFY2(valid.contains(text), qPrintable(at));
                    QVERIFY2(text == texts[r][c],
                             qPrintable(at + QStringLiteral(": cell %1%2").arg(r).arg(c)));
                    QVERIFY2(GridLabels(*w)[r][c]->Notes() == notes[r][c],
                             qPrintable(at + QStringLiteral(": notes %1%2").arg(r).arg(c)));
                    QVERIFY2((GridShapes(*w)[r][c]->BrushColor() == clRed) == red[r][c],
                             qPrintable(at));
                    QVERIFY2(GridLabels(*w)[r][c]->isVisible() == (r < n && c < n), qPrintable(at));
                }
            }
            QVERIFY2(Item(*w, "mOptionsSize4")->isChecked() == (sizeOption == 4) &&
                         Item(*w, "mOptionsSize5")->isChecked() == (sizeOption == 5) &&
                         Item(*w, "mOptionsSize6")->isChecked() == (sizeOption == 6) &&
                         Item(*w, "mOptionsLevel1")->isChecked() == (levelOption == 1) &&
                         Item(*w, "mOptionsLevel2")->isChecked() == (levelOption == 2),
                     qPrintable(at));
            QVERIFY2(Button(*w, "btNotes")->isChecked() == noteMode, qPrintable(at));
            QVERIFY2(Item(*w, "mPuzzleUndo")->isEnabled() ==
                         ((play == Play::Playing && inEffect > 0) ||
                          (play == Play::Failed && beforeDone)),
                     qPrintable(at));
            QVERIFY2(Item(*w, "mPuzzleRedo")->isEnabled() ==
                         (play == Play::Playing && inEffect < history.size()),
                     qPrintable(at));
            maxHistory = std::max(maxHistory, history.size());
            undone += inEffect < history.size() ? 1 : 0;
            QVERIFY2(Item(*w, "mOptionsLevel3")->isChecked() == (levelOption == 3) &&
                         Item(*w, "mOptionsLevel4")->isChecked() == (levelOption == 4) &&
                         Item(*w, "mOptionsLevel5")->isChecked() == (levelOption == 5) &&
                         Item(*w, "mOptionsLevel5")->isEnabled() == (sizeOption != 4),
                     qPrintable(at));
        }
        qInfo("%d events: %d times Done, %d solved, %d revealed, %d new puzzles", eventCount,
              doneCount, solvedCount, shownCount, newCount);
        // The run went through every state more than once.
        QVERIFY(doneCount > 50);
        QVERIFY(solvedCount > 5);
        QVERIFY(shownCount > 5);
        QVERIFY(newCount > 50);
        qInfo("the longest history held %zu steps; %d events left a step to redo", maxHistory,
              undone);
        QVERIFY(maxHistory > 10);
        QVERIFY(undone > 100);
    }
};

// Expands to a main that sets up the application and runs the private slots as tests. The classes
// with Q_OBJECT are declared in a .cpp, so the generated .moc has to be included after them.
QTEST_MAIN(WindowPlayTest)
#include "window_play_test.moc"
