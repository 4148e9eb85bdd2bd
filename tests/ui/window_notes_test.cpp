// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Notes and the history through the window: keys, buttons and menu items against the
// cells, their notes, the red cell and the state of the Undo and Redo items.
#include "tests/ui/window_support.h"

#include <QAccessible>
#include <QHash>
#include <QMenu>
#include <QTest>

using namespace uitest;

namespace {

// The board as the player sees it: per cell its number, its notes in brackets, or
// '.' for neither; a number above notes shows both ("2(13)"), as the notes come back
// when the number goes.
QString NotesPicture(const TfDiagora& w) {
    QStringList rows;
    for (int r = 0; r < State(w).Size; ++r) {
        QString row;
        for (int c = 0; c < State(w).Size; ++c) {
            const TStaticText* cell = GridLabels(w)[r][c];
            row += cell->text();
            if (cell->Notes() != 0) {
                row += '(';
                for (int v = 1; v <= 6; ++v)
                    if (cell->Notes() >> (v - 1) & 1)
                        row += QString::number(v);
                row += ')';
            } else if (cell->text().isEmpty()) {
                row += '.';
            }
        }
        rows << row;
    }
    return rows.join('|');
}

} // namespace

class WindowNotesTest : public WindowTest {
    Q_OBJECT

public:
    WindowNotesTest() : WindowTest(4242, Open::Active) {}

private slots:
    void init() {
        WindowTest::init();
        QVERIFY(w);
        NewPuzzleOfSize(*w, 4);
    }

    // Events: "cRC" a click on cell (r, c); "K" digit key K, "^K" Ctrl+K, "^kK" Ctrl with
    // keypad K; "bK" number button K, "bC" Clear, "bN" Notes; "sN" Space on the focused
    // Notes button; "aN" its accessibility action "toggle"; "N" the N key, "Del";
    // "z" Ctrl+Z, "Z" Ctrl+Shift+Z, "y" Ctrl+Y; "mU", "mR" Puzzle > Undo and Redo; "A"
    // Clear all, "Done", "New".  Keys go to a focused number button and to no control.
    void sequences_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("board");
        QTest::addColumn<QString>("red");   // "RC", or "" for none
        QTest::addColumn<QString>("state"); // Undo, Redo and Notes: "+" on, "-" off
        const char* empty = "....|....|....|....";
        struct Row {
            const char* tag;
            const char* events;
            const char* board;
            const char* red;
            const char* state;
        };
        // clang-format off
        const Row rows[] = {
            {"Ctrl and digits toggle notes", "c11 ^1 ^3 ^1",           "....|.(3)..|....|....", "11", "+--"},
            {"Ctrl and keypad digits",       "c11 ^k2 ^k4",            "....|.(24)..|....|....", "11", "+--"},
            {"no note without a selection",  "^2",                     empty,                   "",   "---"},
            {"no note above the size",       "c11 ^5 ^6",              empty,                   "11", "---"},
            {"Notes button",                 "c11 bN b1 b2 b5 b6",     "....|.(12)..|....|....", "11", "+-+"},
            {"N key, then a number",         "c11 N 1 4 N 3",          "....|.3(14)..|....|....", "11", "+--"},
            {"Space on the Notes button",    "c11 sN 1 4 sN 3",        "....|.3(14)..|....|....", "11", "+--"},
            {"a screen reader's toggle",     "c11 aN 1 4 aN 3",        "....|.3(14)..|....|....", "11", "+--"},
            {"toggle, then a click",         "c11 aN 2 bN 3 aN",       "....|.3(2)..|....|....", "11", "+-+"},
            {"Clear in note mode",           "c11 ^1 bN bC",           empty,                   "11", "+-+"},
            {"Delete clears the number only", "c11 ^1 ^2 3 Del",       "....|.(12)..|....|....", "11", "+--"},
            {"a number leaves its lines' notes", "c01 ^2 c10 ^2 c22 ^2 c11 2", "....|.2..|..(2).|....", "11", "+--"},
            {"undo with the keys",           "c00 1 c33 2 z",          "1...|....|....|....",   "33", "++-"},
            {"redo with Ctrl+Shift+Z",       "c00 1 c33 2 z z Z",      "1...|....|....|....",   "00", "++-"},
            {"redo with Ctrl+Y",             "c00 1 z y",              "1...|....|....|....",   "00", "+--"},
            {"undo brings the notes back",   "c01 ^2 c11 2 c33 z",     ".(2)..|....|....|....", "11", "++-"},
            {"menu items",                   "c00 1 c11 ^3 mU mU mR",  "1...|....|....|....",   "00", "++-"},
            {"Clear all undone",             "c00 1 c11 ^2 A z",       "1...|.(2)..|....|....", "11", "++-"},
            {"undo reopens a wrong Done",    "c00 1 c11 ^2 Done z",    "1...|.(2)..|....|....", "11", "+--"},
            {"New empties the history",      "c00 1 z New",            empty,                   "",   "---"},
        };
        // clang-format on
        for (const char* focus : {"bt3", "none"})
            for (const Row& row : rows)
                QTest::addRow("%s, focus %s", row.tag, focus)
                    << QString(focus) << QString(row.events) << QString(row.board)
                    << QString(row.red) << QString(row.state);
    }

    void sequences() {
        QFETCH(QString, focus);
        QFETCH(QString, events);
        QFETCH(QString, board);
        QFETCH(QString, red);
        QFETCH(QString, state);
        const auto takeFocus = [&] {
            if (focus == "none") {
                if (QWidget* focused = QApplication::focusWidget())
                    focused->clearFocus();
            } else {
                w->findChild<QWidget*>(focus)->setFocus(Qt::OtherFocusReason);
            }
        };
        takeFocus();
        const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys{
            {"N", {Qt::Key_N, Qt::NoModifier}},
            {"Del", {Qt::Key_Delete, Qt::NoModifier}},
            {"z", {Qt::Key_Z, Qt::ControlModifier}},
            {"Z", {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier}},
            {"y", {Qt::Key_Y, Qt::ControlModifier}},
        };
        ModalBoxCloser closer;
        for (const QString& event : events.split(' ')) {
            const auto digit = [&](int k) { return Qt::Key(Qt::Key_0 + event[k].digitValue()); };
            if (event[0] == 'c' && event.size() == 3) {
                ClickCell(*w, event[1].digitValue(), event[2].digitValue());
            } else if (event.size() == 1 && event[0].isDigit()) {
                PressKey(*w, digit(0));
            } else if (event.startsWith("^k")) {
                PressKey(*w, digit(2), Qt::ControlModifier | Qt::KeypadModifier);
            } else if (event[0] == '^') {
                PressKey(*w, digit(1), Qt::ControlModifier);
            } else if (event == "bC" || event == "bN") {
                // Clicked as the player clicks, then the keys' focus as it was.
                Click(event == "bC" ? Button(*w, "btClear") : Button(*w, "btNotes"));
                takeFocus();
            } else if (event == "sN") {
                Button(*w, "btNotes")->setFocus(Qt::OtherFocusReason);
                PressKey(*w, Qt::Key_Space);
                takeFocus();
            } else if (event == "aN") {
                // As a screen reader toggles a check box: the button's toggle(), no click.
                QAccessibleInterface* notes =
                    QAccessible::queryAccessibleInterface(Button(*w, "btNotes"));
                QVERIFY(notes && notes->actionInterface());
                const QString toggle = QAccessibleActionInterface::toggleAction();
                QVERIFY(notes->actionInterface()->actionNames().contains(toggle));
                notes->actionInterface()->doAction(toggle);
            } else if (event[0] == 'b') {
                Click(NumberButton(*w, event[1].digitValue()));
                takeFocus();
            } else if (keys.contains(event)) {
                PressKey(*w, keys.value(event).first, keys.value(event).second);
            } else if (event == "mU" || event == "mR") {
                (event == "mU" ? Item(*w, "mPuzzleUndo") : Item(*w, "mPuzzleRedo"))->trigger();
            } else if (event == "A") {
                Button(*w, "btClearAll")->click();
            } else if (event == "Done") {
                Button(*w, "btDone")->click();
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w.get()));
                takeFocus();
            } else if (event == "New") {
                Item(*w, "mPuzzleNew")->trigger();
            } else {
                QFAIL(qPrintable("unknown event " + event));
            }
        }

        QCOMPARE(NotesPicture(*w), board);
        QList<QPoint> expectedRed;
        if (!red.isEmpty())
            expectedRed.append(QPoint(red[1].digitValue(), red[0].digitValue()));
        QCOMPARE(RedCells(*w), expectedRed);
        const auto on = [](bool b) { return b ? '+' : '-'; };
        QCOMPARE(QString{on(Item(*w, "mPuzzleUndo")->isEnabled())} +
                     on(Item(*w, "mPuzzleRedo")->isEnabled()) +
                     on(Button(*w, "btNotes")->isChecked()),
                 state);
    }

    // The new controls: the checkable "Notes" button in the free part of the button
    // row, last in the tab order and pressed with the N key too (a click leaves the
    // keyboard focus on the board), and the history's menu items with their keys.
    void controls() {
        QCOMPARE(Button(*w, "btNotes")->text(), QString("Notes"));
        QVERIFY(Button(*w, "btNotes")->isCheckable());
        QVERIFY(!Button(*w, "btNotes")->isChecked());
        QCOMPARE(Button(*w, "btNotes")->geometry(), QRect(800, 419, 94, 31));
        QCOMPARE(Button(*w, "btNotes")->focusPolicy(), Qt::TabFocus);
        for (QWidget* other : Client(*w)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != Button(*w, "btNotes") && !other->isHidden())
                QVERIFY2(!other->geometry().intersects(Button(*w, "btNotes")->geometry()),
                         qPrintable(other->objectName()));

        QCOMPARE(Item(*w, "mPuzzleUndo")->text(), QString("Undo"));
        QCOMPARE(Item(*w, "mPuzzleRedo")->text(), QString("Redo"));
        QCOMPARE(Item(*w, "mPuzzleUndo")->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+Z")});
        QCOMPARE(Item(*w, "mPuzzleRedo")->shortcuts(),
                 (QList<QKeySequence>{QKeySequence("Ctrl+Shift+Z"), QKeySequence("Ctrl+Y")}));
        QCOMPARE(Menu(*w, "mPuzzle")->actions().indexOf(Item(*w, "mPuzzleUndo")), 1);
        QCOMPARE(Menu(*w, "mPuzzle")->actions().indexOf(Item(*w, "mPuzzleRedo")), 2);
    }

    // "Show" writes the solution over numbers and notes alike.
    void showLeavesNoNotes() {
        ModalBoxCloser closer;
        ClickCell(*w, 0, 0);
        PressKey(*w, Qt::Key_1, Qt::ControlModifier);
        Button(*w, "btDone")->click();
        Button(*w, "btShow")->click();
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                QCOMPARE(GridLabels(*w)[r][c]->Notes(), 0);
        QVERIFY(!Item(*w, "mPuzzleUndo")->isEnabled());
    }
};

QTEST_MAIN(WindowNotesTest)
#include "window_notes_test.moc"
