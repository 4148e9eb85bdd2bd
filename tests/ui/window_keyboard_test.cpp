// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Playing with the keyboard: digits, Delete, Backspace and arrows on the board,
// wherever the focus is, and the keys that buttons and memos keep for themselves.
#include "tests/ui/window_support.h"

#include <QHash>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>

using namespace uitest;

namespace {

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("<none>");
}

} // namespace

class WindowKeyboardTest : public WindowTest {
    Q_OBJECT

public:
    WindowKeyboardTest() : WindowTest(4242, Open::Active) {}

private slots:
    // Events: "cRC" a click on cell (r, c); "1".."6" a digit key, "kK" keypad digit K,
    // "^K" Ctrl with digit K; "Del", "BS"; arrows "L", "R", "U", "D"; the buttons "Done"
    // and "A" (Clear all) pressed without taking the focus.  Every sequence runs with the focus on
    // a number button and with no control focused, so the keys reach the board both ways.
    void keys_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("size");
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("red"); // the red cell "RC", or "" for none
        QTest::addColumn<QString>("board");
        const char* empty = "......|......|......|......|......|......";
        struct Row {
            const char* tag;
            int size;
            const char* events;
            const char* red;
            const char* board;
        };
        // clang-format off
        const Row rows[] = {
            {"digit into the selection",     6, "c23 3",              "23", "......|......|...3..|......|......|......"},
            {"digits overwrite",             6, "c23 3 5",            "23", "......|......|...5..|......|......|......"},
            {"keypad digit",                 6, "c23 k4",             "23", "......|......|...4..|......|......|......"},
            {"digit with nothing selected",  6, "4 k2",               "",   empty},
            {"6 on a 4 x 4 board",           4, "c33 6",              "33", "....|....|....|...6"},
            {"Ctrl and a digit",             6, "c23 ^3",             "23", empty},
            {"Delete",                       6, "c23 3 Del",          "23", empty},
            {"Backspace",                    6, "c23 3 BS",           "23", empty},
            {"Delete with nothing selected", 6, "c23 3 c23 Del",      "",   "......|......|...3..|......|......|......"},
            {"first arrow selects top left", 6, "D",                  "00", empty},
            {"left or up selects top left",  6, "L U",                "00", empty},
            // A click gives its cell the focus, and "Clear all" leaves it there: with
            // nothing selected, the first arrow selects the cell with the focus ring.
            {"arrow after a deselect",       6, "c23 c23 R",          "23", empty},
            {"arrows move the selection",    6, "c23 R D L L U",      "22", empty},
            {"right edge",                   6, "c05 R",              "05", empty},
            {"left edge",                    6, "c30 L",              "30", empty},
            {"top edge",                     6, "c02 U",              "02", empty},
            {"bottom edge",                  6, "c52 D",              "52", empty},
            {"edge of a 4 x 4 board",        4, "c33 R D",            "33", "....|....|....|...."},
            {"edge of a 5 x 5 board",        5, "c40 D L c04 R U",    "04", ".....|.....|.....|.....|....."},
            {"type along a row",             6, "c00 1 R 2 R 3",      "02", "123...|......|......|......|......|......"},
            {"selection kept after a write", 6, "c11 4 D 5 U 6",      "11", "......|.6....|.5....|......|......|......"},
            {"arrow after Clear all",        6, "c23 3 A R",          "23", empty},
            {"nothing after Done",           6, "c23 3 Done 5 Del R", "23", "......|......|...3..|......|......|......"},
        };
        // clang-format on
        for (const char* focus : {"bt3", "none"})
            for (const Row& row : rows)
                QTest::addRow("%s, focus %s", row.tag, focus)
                    << QString(focus) << row.size << QString(row.events) << QString(row.red)
                    << QString(row.board);
    }

    void keys() {
        QFETCH(QString, focus);
        QFETCH(int, size);
        QFETCH(QString, events);
        QFETCH(QString, red);
        QFETCH(QString, board);
        if (size != 6)
            NewPuzzleOfSize(*w, size);
        if (focus == "none") {
            if (QWidget* focused = QApplication::focusWidget())
                focused->clearFocus();
        } else {
            w->findChild<QWidget*>(focus)->setFocus(Qt::OtherFocusReason);
        }
        QCOMPARE(FocusName(), focus == "none" ? QString("<none>") : focus);

        const QHash<QString, Qt::Key> namedKeys{
            {"Del", Qt::Key_Delete}, {"BS", Qt::Key_Backspace}, {"L", Qt::Key_Left},
            {"R", Qt::Key_Right},    {"U", Qt::Key_Up},         {"D", Qt::Key_Down},
        };
        ModalBoxCloser closer;
        for (const QString& event : events.split(' ')) {
            const auto digitKey = [&](int k) { return Qt::Key(Qt::Key_0 + event[k].digitValue()); };
            const QString focusBefore = FocusName();
            if (event[0] == 'c' && event.size() == 3) {
                ClickCell(*w, event[1].digitValue(), event[2].digitValue());
                continue;
            }
            if (event == "Done") {
                Button(*w, "btDone")->click();
                // The offscreen platform does not give the window back its activation
                // when the message box closes, as a desktop does.
                w->activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(w.get()));
                continue;
            }
            if (event == "A") {
                Button(*w, "btClearAll")->click();
                continue;
            }
            if (event.size() == 1 && event[0].isDigit())
                PressKey(*w, digitKey(0));
            else if (event[0] == 'k')
                PressKey(*w, digitKey(1), Qt::KeypadModifier);
            else if (event[0] == '^')
                PressKey(*w, digitKey(1), Qt::ControlModifier);
            else if (namedKeys.contains(event))
                PressKey(*w, namedKeys.value(event));
            else
                QFAIL(qPrintable("unknown event " + event));
            // A key that selects a cell gives it the keyboard focus; no other key moves
            // the focus, and after "Done" none does.
            const QString selected =
                SelRow(*w) == -1 ? QString()
                                 : QStringLiteral("laGrid%1%2").arg(SelRow(*w)).arg(SelCol(*w));
            QVERIFY2(FocusName() == focusBefore || FocusName() == selected,
                     qPrintable(event + ": " + FocusName()));
        }

        QCOMPARE(Picture(*w), board);
        QList<QPoint> expectedRed;
        if (!red.isEmpty())
            expectedRed.append(QPoint(red[1].digitValue(), red[0].digitValue()));
        QCOMPARE(RedCells(*w), expectedRed);
        // While playing the red cell is the selection; "Done" leaves none.
        const bool playing = Button(*w, "btDone")->isEnabled();
        QCOMPARE(SelRow(*w), playing && !red.isEmpty() ? red[0].digitValue() : -1);
        QCOMPARE(SelCol(*w), playing && !red.isEmpty() ? red[1].digitValue() : -1);
        QCOMPARE(closer.Boxes().size(), events.contains("Done") ? 1 : 0);
    }

    // The player of a new game: only keys, the focus where the window put it when it
    // appeared, on the top left cell, which the first arrow selects.
    void wholePuzzleByKeyboard_data() { AddSizeLevelRows(); }

    void wholePuzzleByKeyboard() {
        QFETCH(int, size);
        QFETCH(int, level);
        w.reset();
        w = std::make_unique<TfDiagora>();
        w->findChild<QAction*>(QStringLiteral("mOptionsSize%1").arg(size))->trigger();
        w->findChild<QAction*>(QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
        Item(*w, "mPuzzleNew")->trigger();
        w->show();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(FocusName(), QString("laGrid00"));

        PressKey(*w, Qt::Key_Right);
        // Along the rows in a snake: right on even rows, left on odd ones.
        for (int r = 0; r < size; ++r) {
            for (int i = 0; i < size; ++i) {
                const int c = r % 2 == 0 ? i : size - 1 - i;
                QCOMPARE(SelRow(*w), r);
                QCOMPARE(SelCol(*w), c);
                const Qt::Key digit = Qt::Key(Qt::Key_0 + State(*w).Solution[r][c]);
                PressKey(*w, digit, (r + c) % 2 ? Qt::KeypadModifier : Qt::NoModifier);
                if (i + 1 < size)
                    PressKey(*w, r % 2 == 0 ? Qt::Key_Right : Qt::Key_Left);
            }
            if (r + 1 < size)
                PressKey(*w, Qt::Key_Down);
        }
        ModalBoxCloser closer;
        PressKey(*w, Qt::Key_Tab); // from the board, "Done" first
        QCOMPARE(FocusName(), QString("btDone"));
        PressKey(*w, Qt::Key_Space);
        QCOMPARE(closer.Boxes().size(), 1);
        QCOMPARE(closer.Boxes().front().text, SolvedText);
        QCOMPARE(PlayOf(*w), Play::Closed);
        // The focus is back on the board, at the last cell written, not on a button
        // that Return would press.
        const int last = size % 2 == 0 ? 0 : size - 1;
        QCOMPARE(w->focusWidget(), GridLabels(*w)[size - 1][last]);
    }

    // The keys come back to the board after everything that ends elsewhere: a new
    // puzzle, "Clear all", a hint, every message box, whichever button had the focus;
    // and a click on a button leaves the focus on the board.  The cell that gets it is
    // the selected one, else the one that had it last, else the top left one.
    void focusComesBackToTheBoard_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("cell"); // with the focus afterwards
        QTest::addColumn<int>("boxes");
        QTest::newRow("Puzzle > New") << "New"
                                      << "23" << 0;
        QTest::newRow("Puzzle > New onto a smaller board") << "New 4"
                                                           << "00" << 0;
        QTest::newRow("Clear all") << "Clear all"
                                   << "23" << 0;
        QTest::newRow("Puzzle > Check") << "Check"
                                        << "23" << 1;
        QTest::newRow("Help > About") << "About"
                                      << "23" << 1;
        QTest::newRow("Help > Source and copyright") << "Copyright"
                                                     << "23" << 1;
        QTest::newRow("a wrong Done") << "Done"
                                      << "23" << 1;
        QTest::newRow("a click on a number button") << "button"
                                                    << "23" << 0;
    }

    void focusComesBackToTheBoard() {
        QFETCH(QString, action);
        QFETCH(QString, cell);
        QFETCH(int, boxes);
        // The focus on the last cell clicked, (2, 3), or (4, 5) beyond a 4 x 4 board.
        const int r = action == "New 4" ? 4 : 2, c = action == "New 4" ? 5 : 3;
        ClickCell(*w, 5 - r, 5 - c);
        ClickCell(*w, r, c);
        if (action != "button" && action != "Check")
            ClickCell(*w, r, c); // and nothing selected
        Button(*w, "btDone")->setFocus(Qt::TabFocusReason);
        ModalBoxCloser closer;
        if (action == "New")
            PressKey(*w, Qt::Key_N, Qt::ControlModifier);
        else if (action == "New 4")
            NewPuzzleOfSize(*w, 4);
        else if (action == "Clear all")
            Button(*w, "btClearAll")->click();
        else if (action == "Check")
            PressKey(*w, Qt::Key_K, Qt::ControlModifier);
        else if (action == "About")
            Item(*w, "mHelpAbout")->trigger();
        else if (action == "Copyright")
            Item(*w, "mHelpCopyright")->trigger();
        else if (action == "Done")
            PressKey(*w, Qt::Key_Space);
        else
            Click(NumberButton(*w, 5));
        QCOMPARE(closer.Boxes().size(), boxes);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        if (action == "button") { // the click left the focus on "Done", where Tab put it
            QCOMPARE(FocusName(), QString("btDone"));
            QCOMPARE(GridLabels(*w)[2][3]->text(), QString("5"));
            return;
        }
        QCOMPARE(FocusName(), "laGrid" + cell);
    }

    // A click on a button never takes the focus from the cell that has it.
    void clicksLeaveTheFocusOnTheBoard() {
        ClickCell(*w, 3, 1);
        for (const char* name : {"bt2", "btClear", "btNotes", "btNotes", "btClearAll"}) {
            Click(Button(*w, name));
            QCOMPARE(FocusName(), QString("laGrid31"));
        }
    }

    // Tab, Shift+Tab and Space on a focused button do what they always did; from the
    // board, whichever button had the focus before, Tab reaches "Done" first and
    // Shift+Tab "Notes", the last of the order.
    void buttonsKeepTheirKeys() {
        for (QPushButton* before :
             {Button(*w, "btDone"), NumberButton(*w, 3), Button(*w, "btClearAll")}) {
            before->setFocus(Qt::OtherFocusReason);
            ClickCell(*w, 2, 3);
            QCOMPARE(FocusName(), QString("laGrid23"));
            PressKey(*w, Qt::Key_Tab);
            QCOMPARE(FocusName(), QString("btDone"));
            PressKey(*w, Qt::Key_Right);
            QCOMPARE(FocusName(), QString("laGrid24"));
            PressKey(*w, Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusName(), QString("btNotes"));
            ClickCell(*w, 2, 4); // deselects it
        }
        ClickCell(*w, 2, 3);
        Button(*w, "btClearAll")->setFocus(Qt::OtherFocusReason);
        QStringList back{FocusName()};
        for (int i = 0; i < 9; ++i) {
            PressKey(*w, Qt::Key_Backtab, Qt::ShiftModifier);
            back << FocusName();
        }
        QCOMPARE(back,
                 QString("btClearAll btClear bt6 bt5 bt4 bt3 bt2 bt1 btDone btNotes").split(' '));
        PressKey(*w, Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("btDone"));
        PressKey(*w, Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("bt1"));
        QCOMPARE(RedCells(*w), QList<QPoint>{QPoint(3, 2)}); // focus moves, the selection stays

        NumberButton(*w, 4)->setFocus(Qt::OtherFocusReason);
        PressKey(*w, Qt::Key_Space);
        QCOMPARE(GridLabels(*w)[2][3]->text(), QString("4"));
        Button(*w, "btClear")->setFocus(Qt::OtherFocusReason);
        PressKey(*w, Qt::Key_Space);
        QCOMPARE(GridLabels(*w)[2][3]->text(), QString());
    }

    // No dead end for the keyboard: after a wrong solution the focus is back on the
    // board, where one more Return reveals nothing; Tab reaches "Show", which Return
    // presses as Space would; Ctrl+N makes a new puzzle; Alt and a menu's letter opens
    // that menu and F10 the first one.
    void menusAndButtonsFromTheKeyboard() {
        ModalBoxCloser closer;
        Button(*w, "btDone")->setFocus(Qt::OtherFocusReason);
        PressKey(*w, Qt::Key_Return);
        QCOMPARE(closer.Boxes().size(), 1);
        QCOMPARE(closer.Boxes().front().text, FailedText);
        // (A desktop gives the window back its activation when the box closes.)
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(FocusName(), QString("laGrid00"));
        PressKey(*w, Qt::Key_Return);
        PressKey(*w, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(PlayOf(*w), Play::Failed);
        QCOMPARE(GridLabels(*w)[0][0]->text(), QString());
        for (int tabs = 0; tabs < 12 && FocusName() != "btShow"; ++tabs)
            PressKey(*w, Qt::Key_Tab);
        QCOMPARE(FocusName(), QString("btShow"));
        PressKey(*w, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(GridLabels(*w)[0][0]->text(), QString::number(State(*w).Solution[0][0]));
        QVERIFY(!Button(*w, "btShow")->isEnabled());

        PressKey(*w, Qt::Key_N, Qt::ControlModifier);
        QCOMPARE(PlayOf(*w), Play::Playing);
        QCOMPARE(GridLabels(*w)[0][0]->text(), QString());

        // The Notes button, toggled by Return like any other.
        Button(*w, "btNotes")->setFocus(Qt::OtherFocusReason);
        PressKey(*w, Qt::Key_Return);
        QVERIFY(Button(*w, "btNotes")->isChecked());

        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QMenu* menu;
        } openers[] = {
            {Qt::Key_P, Qt::AltModifier, Menu(*w, "mPuzzle")},
            {Qt::Key_O, Qt::AltModifier, Menu(*w, "mOptions")},
            {Qt::Key_H, Qt::AltModifier, Menu(*w, "mHelp")},
            {Qt::Key_F10, Qt::NoModifier, Menu(*w, "mPuzzle")},
        };
        for (const auto& opener : openers) {
            PressKey(*w, opener.key, opener.modifiers);
            QTRY_COMPARE(QApplication::activePopupWidget(), opener.menu);
            opener.menu->close();
            QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
        }

        // F10 opens the first menu as Alt and its letter do: with the keys on the menu
        // bar, so that Right opens the next menu without the focus, and with it the
        // screen reader, going back to the board in between.
        ClickCell(*w, 2, 2);
        PressKey(*w, Qt::Key_F10);
        QTRY_COMPARE(QApplication::activePopupWidget(), Menu(*w, "mPuzzle"));
        QCOMPARE(QApplication::focusWidget(), MenuBar(*w));
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Right);
        QTRY_COMPARE(QApplication::activePopupWidget(), Menu(*w, "mOptions"));
        QCOMPARE(QApplication::focusWidget(), MenuBar(*w));
        QCOMPARE(SelCol(*w), 2);
        QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
    }

    // A click into a memo gives it the focus, for selecting its text with Shift and
    // the arrows; the next key that plays (a digit, a note, an arrow, Backspace or
    // Delete) gives the focus back to the board and plays there, the memo's text as
    // it was.
    void memoGivesTheKeysBack_data() {
        QTest::addColumn<QString>("memo");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("cell"); // the selected cell after the key
        QTest::addColumn<QString>("board");
        const char* empty = "......|......|......|......|......|......";
        const struct {
            const char* tag;
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            const char* cell;
            const char* board;
        } keys[] = {
            {"Right", Qt::Key_Right, {}, "24", "......|......|...5..|......|......|......"},
            {"Left", Qt::Key_Left, {}, "22", "......|......|...5..|......|......|......"},
            {"Up", Qt::Key_Up, {}, "13", "......|......|...5..|......|......|......"},
            {"Down", Qt::Key_Down, {}, "33", "......|......|...5..|......|......|......"},
            {"digit", Qt::Key_4, {}, "23", "......|......|...4..|......|......|......"},
            {"keypad digit", Qt::Key_6, Qt::KeypadModifier, "23",
             "......|......|...6..|......|......|......"},
            {"Backspace", Qt::Key_Backspace, {}, "23", empty},
            {"Delete", Qt::Key_Delete, {}, "23", empty},
        };
        for (const char* memo : {"edRules", "edHelp"})
            for (const auto& key : keys)
                QTest::addRow("%s, %s", memo, key.tag)
                    << QString(memo) << int(key.key) << int(key.modifiers) << QString(key.cell)
                    << QString(key.board);
    }

    void memoGivesTheKeysBack() {
        QFETCH(QString, memo);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, cell);
        QFETCH(QString, board);
        auto* edit = w->findChild<QPlainTextEdit*>(memo);
        QVERIFY(edit);
        const QString text = edit->toPlainText();
        ClickCell(*w, 2, 3);
        PressKey(*w, Qt::Key_5);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        QCOMPARE(FocusName(), memo);
        QTextCursor start = edit->textCursor();
        start.movePosition(QTextCursor::Start);
        edit->setTextCursor(start);
        PressKey(*w, Qt::Key_Right, Qt::ShiftModifier);
        PressKey(*w, Qt::Key_Right, Qt::ShiftModifier);
        QCOMPARE(edit->textCursor().selectedText(), text.left(2));
        QCOMPARE(FocusName(), memo);

        PressKey(*w, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(FocusName(), "laGrid" + cell);
        QCOMPARE(SelRow(*w), cell[0].digitValue());
        QCOMPARE(SelCol(*w), cell[1].digitValue());
        QCOMPARE(Picture(*w), board);
        QCOMPARE(edit->toPlainText(), text);
    }

    // A note key from a memo plays too, and with no cell selected the first arrow
    // selects the cell that had the focus last.
    void memoGivesTheNotesAndArrowsBack() {
        auto* edit = Memo(*w, "edHelp");
        ClickCell(*w, 1, 4);
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        PressKey(*w, Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(GridLabels(*w)[1][4]->Notes(), diagora::NumberBit(2));
        QCOMPARE(FocusName(), QString("laGrid14"));
        ClickCell(*w, 1, 4); // deselected, the focus stays
        QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(4, 4));
        PressKey(*w, Qt::Key_Down);
        QCOMPARE(FocusName(), QString("laGrid14"));
        QCOMPARE(RedCells(*w), QList<QPoint>{QPoint(4, 1)});
    }
};

QTEST_MAIN(WindowKeyboardTest)
#include "window_keyboard_test.moc"
