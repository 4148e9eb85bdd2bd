// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The player's aids in the window: marked mistakes, their accessible names, and how
// the marks follow every change of the board; the hint beside the board, stage by stage.
#include "tests/ui/window_support.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollArea>
#include <QTest>

using namespace uitest;

namespace {

// The marked cells of the board as "RC" tags, in reading order.
QStringList Marked(const TfDiagora& w) {
    QStringList marked;
    for (int r = 0; r < State(w).Size; ++r)
        for (int c = 0; c < State(w).Size; ++c)
            if (GridLabels(w)[r][c]->Mistake())
                marked << QStringLiteral("%1%2").arg(r).arg(c);
    return marked;
}

QString NameOf(QObject* object) {
    return QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name);
}

} // namespace

class WindowAidsTest : public WindowTest {
    Q_OBJECT

public:
    WindowAidsTest() : WindowTest(4242, Open::Active) {}

private slots:
    // Options > "Mark mistakes": off when the game starts, and nothing is marked
    // until it is on; then the marks follow writing, clearing, undo, "Clear all"
    // and a new puzzle at once.
    void marksFollowTheBoard() {
        QCOMPARE(Item(*w, "mOptionsMarkMistakes")->text(), QString("Mark mistakes"));
        QVERIFY(Item(*w, "mOptionsMarkMistakes")->isCheckable());
        QVERIFY(!Item(*w, "mOptionsMarkMistakes")->isChecked());
        QCOMPARE(Menu(*w, "mOptions")->actions().last(), Item(*w, "mOptionsMarkMistakes"));

        ClickCell(*w, 1, 0);
        Click(NumberButton(*w, 4));
        ClickCell(*w, 1, 5);
        Click(NumberButton(*w, 4));
        QCOMPARE(Marked(*w), QStringList());
        QCOMPARE(NameOf(GridLabels(*w)[1][5]), QString("Row 2, column 6, 4, selected"));

        Item(*w, "mOptionsMarkMistakes")->trigger();
        QVERIFY(Item(*w, "mOptionsMarkMistakes")->isChecked());
        QCOMPARE(Marked(*w), QStringList({"10", "15"}));
        QCOMPARE(NameOf(GridLabels(*w)[1][5]), QString("Row 2, column 6, 4, mistake, selected"));
        QCOMPARE(NameOf(GridLabels(*w)[1][0]), QString("Row 2, column 1, 4, mistake"));

        ClickCell(*w, 4, 0);
        Click(NumberButton(*w, 4)); // the third 4 of column 0's line with (1, 0)
        QCOMPARE(Marked(*w), QStringList({"10", "15", "40"}));
        PressKey(*w, Qt::Key_Delete);
        QCOMPARE(Marked(*w), QStringList({"10", "15"}));
        PressKey(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Marked(*w), QStringList({"10", "15", "40"}));
        Click(Button(*w, "btClearAll"));
        QCOMPARE(Marked(*w), QStringList());
        PressKey(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Marked(*w), QStringList({"10", "15", "40"}));
        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(Marked(*w), QStringList());
        QVERIFY(Item(*w, "mOptionsMarkMistakes")->isChecked()); // the option stays

        // Off again: every mark goes.
        ClickCell(*w, 0, 0);
        Click(NumberButton(*w, 2));
        ClickCell(*w, 0, 1);
        Click(NumberButton(*w, 2));
        QCOMPARE(Marked(*w), QStringList({"00", "01"}));
        Item(*w, "mOptionsMarkMistakes")->trigger();
        QVERIFY(!Item(*w, "mOptionsMarkMistakes")->isChecked());
        QCOMPARE(Marked(*w), QStringList());
    }

    // Puzzle > "Hint", or the H key, stage by stage beside the board, never in a box:
    // first where to look, then why, the outlines of each stage on the board; the
    // selection, the keyboard focus and the board stay as they were.  Rows: the level,
    // the numbers written first (cell "RC" and digit), the text after the first and the
    // second press, and the cells and circles outlined after each (each "RC").
    void hint_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("level");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("where");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("whereOutlines");
        QTest::addColumn<QString>("whyOutlines");
        QTest::newRow("wrong number")
            << 6 << 1 << "104 154"
            << "Row 2, column 1: the 4 there cannot stay."
            << "Row 2, column 1: the 4 there cannot stay. Row 2 holds 4 twice, in columns 1 and 6."
            << "10"
            << "10 11 12 13 14 15";
        QTest::newRow("next step")
            << 6 << 3 << ""
            << "Look at the circle e between rows 1 and 2, columns 2 and 3."
            << "Look at the circle e between rows 1 and 2, columns 2 and 3. Its diagonals rule "
               "out 1, 3 and 5 in rows 1 and 2, columns 2 and 3."
            << "c01"
            << "01 02 11 12 c01";
        QTest::newRow("free choice")
            << 4 << 1 << ""
            << "Row 1, column 1 can be 1: the puzzle allows more than one solution here."
            << "Row 1, column 1 can be 1: the puzzle allows more than one solution here. Row 1, "
               "column 1 now holds 1."
            << "00"
            << "";
    }
    void hint() {
        QFETCH(int, size);
        QFETCH(int, level);
        QFETCH(QString, written);
        QFETCH(QString, where);
        QFETCH(QString, why);
        QFETCH(QString, whereOutlines);
        QFETCH(QString, whyOutlines);
        w->findChild<QAction*>(QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
        NewPuzzleOfSize(*w, size);
        for (const QString& entry : written.split(' ', Qt::SkipEmptyParts)) {
            ClickCell(*w, entry[0].digitValue(), entry[1].digitValue());
            Click(NumberButton(*w, entry[2].digitValue()));
        }
        ClickCell(*w, size - 1, size - 1);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QPlainTextEdit* pane = Memo(*w, "edHint");
        QVERIFY(!pane->isVisible());
        const QString before = Picture(*w);
        // The outlines shown, "RC" for a cell's and "cRC" for a circle's, in their order.
        const auto outlined = [this] {
            QStringList spots;
            for (const QWidget* frame : Client(*w)->findChildren<QWidget*>("hintOutline")) {
                for (int k = 0; k < 36; ++k)
                    if (frame->geometry() == GridShapes(*w)[k / 6][k % 6]->geometry())
                        spots << QStringLiteral("%1%2").arg(k / 6).arg(k % 6);
                for (int k = 0; k < 25; ++k)
                    if (frame->geometry() == CircleShapes(*w)[k / 5][k % 5]->geometry())
                        spots << QStringLiteral("c%1%2").arg(k / 5).arg(k % 5);
            }
            return spots.join(' ');
        };

        ModalBoxCloser closer;
        PressKey(*w, Qt::Key_H);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->toPlainText(), where);
        QCOMPARE(outlined(), whereOutlines);
        Item(*w, "mPuzzleHint")->trigger();
        QCOMPARE(pane->toPlainText(), why);
        QCOMPARE(outlined(), whyOutlines);
        QCOMPARE(closer.Boxes().size(), 0);
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[size - 1][size - 1]);
        QCOMPARE(RedCells(*w), QList<QPoint>{QPoint(size - 1, size - 1)});
        if (whyOutlines.isEmpty()) { // the choice, written
            QVERIFY(Picture(*w) != before);
        } else {
            QCOMPARE(Picture(*w), before);
        }
    }

    // The hint and its outlines stay while the selection moves, and go when the board
    // changes or with Escape; its third stage takes its step, one step of "Undo".  The
    // pane covers no cell and no circle, and a player who never asks for a hint never
    // sees it.
    void hintStaysUntilTheBoardChanges() {
        QPlainTextEdit* pane = Memo(*w, "edHint");
        QVERIFY(!pane->isVisible());
        QCOMPARE(pane->focusPolicy(), Qt::NoFocus);
        for (int k = 0; k < 36; ++k)
            QVERIFY(!pane->geometry().intersects(GridShapes(*w)[k / 6][k % 6]->geometry()));
        for (int k = 0; k < 25; ++k)
            QVERIFY(!pane->geometry().intersects(CircleShapes(*w)[k / 5][k % 5]->geometry()));
        const auto outlines = [this] {
            return Client(*w)->findChildren<QWidget*>("hintOutline").size();
        };
        ClickCell(*w, 0, 0);
        PressKey(*w, Qt::Key_H);
        QVERIFY(pane->isVisible());
        QVERIFY(outlines() > 0);
        const QString told = pane->toPlainText();
        PressKey(*w, Qt::Key_Right);
        QVERIFY(pane->isVisible());
        QCOMPARE(pane->toPlainText(), told);
        PressKey(*w, Qt::Key_Escape);
        QVERIFY(!pane->isVisible());
        QCOMPARE(outlines(), 0);
        PressKey(*w, Qt::Key_H);
        QCOMPARE(pane->toPlainText(), told);
        PressKey(*w, Qt::Key_4);
        QVERIFY(!pane->isVisible());
        QCOMPARE(outlines(), 0);
        PressKey(*w, Qt::Key_Z, Qt::ControlModifier);

        // Taken: the board changes as the hint says, the outlines go, the pane says so
        // until the next change; one undo puts the board back.
        const auto board = [this] {
            QStringList cells;
            for (int k = 0; k < 36; ++k)
                cells << GridLabels(*w)[k / 6][k % 6]->text() +
                             QString::number(GridLabels(*w)[k / 6][k % 6]->Notes());
            return cells.join(' ');
        };
        const QString before = board();
        for (int stage = 0; stage < 3; ++stage)
            PressKey(*w, Qt::Key_H);
        QVERIFY(pane->isVisible());
        QVERIFY(pane->toPlainText().startsWith(told));
        QCOMPARE(outlines(), 0);
        QVERIFY(board() != before);
        PressKey(*w, Qt::Key_Z, Qt::ControlModifier);
        QVERIFY(!pane->isVisible());
        QCOMPARE(board(), before);
    }

    // The item in the Puzzle menu, with its key, only while the board is open.
    // A long message keeps the box, and its "OK", within the screen; a short text keeps
    // the plain box.
    void longMessageFitsTheScreen() {
        const int screenHeight = QGuiApplication::primaryScreen()->availableGeometry().height();
        for (const int sentences : {1, 400}) {
            QMessageBox box(QMessageBox::Information, "Diagora",
                            QString("The circle sum 8 (rows 2 and 3, columns 3 and 4) rules out "
                                    "1 in row 2, column 3. ")
                                .repeated(sentences),
                            QMessageBox::Ok);
            box.setTextFormat(Qt::PlainText);
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            FitMessageOnScreen(box, nullptr);
            QCOMPARE(box.findChild<QScrollArea*>() != nullptr, sentences > 1);
            QVERIFY2(box.frameGeometry().height() <= screenHeight && box.frameGeometry().top() >= 0,
                     qPrintable(QString::number(box.frameGeometry().height())));
            QVERIFY(box.button(QMessageBox::Ok)->isVisible());
        }
    }

    void hintItem() {
        QCOMPARE(Item(*w, "mPuzzleHint")->text(), QString("Hint"));
        QCOMPARE(Item(*w, "mPuzzleHint")->shortcuts(),
                 QList<QKeySequence>{QKeySequence(Qt::Key_H)});
        QCOMPARE(Menu(*w, "mPuzzle")->actions().indexOf(Item(*w, "mPuzzleHint")),
                 Menu(*w, "mPuzzle")->actions().indexOf(Item(*w, "mPuzzleRedo")) + 1);
        QVERIFY(Item(*w, "mPuzzleHint")->isEnabled());
        ModalBoxCloser closer;
        Button(*w, "btDone")->click();
        QVERIFY(!Item(*w, "mPuzzleHint")->isEnabled());
        closer.Take();
        PressKey(*w, Qt::Key_H);
        QCOMPARE(closer.Boxes().size(), 0);
        Item(*w, "mPuzzleNew")->trigger();
        QVERIFY(Item(*w, "mPuzzleHint")->isEnabled());
    }

    // A circle whose four cells are filled and which does not hold gets its ring,
    // and its accessible name ends with ", broken."; mended, both go.
    void brokenCircle() {
        Item(*w, "mOptionsMarkMistakes")->trigger();
        const int point = FirstCircle(*w);
        QVERIFY(point >= 0);
        const int r = point / 5, c = point % 5;
        const QString whole = NameOf(CircleLabels(*w)[r][c]);
        QVERIFY(whole.endsWith('.') && !whole.endsWith(", broken."));
        FillCircle(*w, r, c, BreakingNumbers(*w, r, c));
        QVERIFY(CircleShapes(*w)[r][c]->Ring());
        QCOMPARE(NameOf(CircleLabels(*w)[r][c]), whole.chopped(1) + ", broken.");

        // Its own numbers from the solution hold it again.
        FillCircle(*w, r, c,
                   {State(*w).Solution[r][c], State(*w).Solution[r][c + 1],
                    State(*w).Solution[r + 1][c], State(*w).Solution[r + 1][c + 1]});
        QVERIFY(!CircleShapes(*w)[r][c]->Ring());
        QCOMPARE(NameOf(CircleLabels(*w)[r][c]), whole);
    }

    // Puzzle > "Check" (Ctrl+K) tells what CheckProgress finds in the numbers written,
    // in the game's information box, and leaves the board open and as it was; after
    // "Done" it cannot be chosen.
    void check() {
        QCOMPARE(Item(*w, "mPuzzleCheck")->text(), QString("Check"));
        QCOMPARE(Item(*w, "mPuzzleCheck")->shortcuts(),
                 QList<QKeySequence>{QKeySequence("Ctrl+K")});
        QCOMPARE(Menu(*w, "mPuzzle")->actions().indexOf(Item(*w, "mPuzzleCheck")),
                 Menu(*w, "mPuzzle")->actions().indexOf(Item(*w, "mPuzzleHint")) + 1);
        ClickCell(*w, 0, 0);
        PressKey(*w, Qt::Key_3);
        ClickCell(*w, 0, 4);
        PressKey(*w, Qt::Key_3);
        const Snapshot before = Snapshot::Of(*w);
        ModalBoxCloser closer;
        PressKey(*w, Qt::Key_K, Qt::ControlModifier);
        QCOMPARE(closer.Boxes().size(), 1);
        QVERIFY(IsInformationBox(closer.Boxes()[0]));
        QCOMPARE(closer.Boxes()[0].title, QString("Diagora"));
        QCOMPARE(closer.Boxes()[0].text,
                 QString("34 cells are empty. Row 1 holds 3 more than once."));
        QCOMPARE(Snapshot::Difference(before, Snapshot::Of(*w)), QString());

        Button(*w, "btDone")->click();
        QVERIFY(!Item(*w, "mPuzzleCheck")->isEnabled());
        closer.Take();
        Item(*w, "mPuzzleCheck")->trigger();
        QCOMPARE(closer.Boxes().size(), 0);
    }

    // Each circle tells its rule whole where the pointer rests, and to a screen
    // reader as its description; its caption stays the layout's "5/+".  The circles
    // of the puzzle of the suite's seed, each at its point, with its rule.
    void circleRules() {
        const struct {
            int row, col;
            const char* caption;
            const char* rule;
        } circles[] = {
            {0, 4, "6/*", "Product 6: on both diagonals the two numbers multiplied give 6."},
            {2, 0, "5/+", "Sum 5: on both diagonals the two numbers add up to 5."},
            {2, 3, "1/-",
             "Difference 1: on both diagonals the larger number is 1 more than the smaller one."},
        };
        QStringList shown, expected;
        for (int k = 0; k < 25; ++k)
            if (!State(*w).Operators[k / 5][k % 5].Op.empty())
                shown << QStringLiteral("%1%2").arg(k / 5).arg(k % 5);
        for (const auto& circle : circles) {
            expected << QStringLiteral("%1%2").arg(circle.row).arg(circle.col);
            const QString rule = QString::fromUtf8(circle.rule);
            auto* label = CircleLabels(*w)[circle.row][circle.col];
            QCOMPARE(label->toolTip(), rule);
            QCOMPARE(CircleShapes(*w)[circle.row][circle.col]->toolTip(), rule);
            QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Description),
                     rule);
            QCOMPARE(label->text(), QString::fromUtf8(circle.caption));
        }
        QCOMPARE(shown, expected);
    }

    // Undo after a wrong "Done": the board as it was, numbers, notes and red cell,
    // "Done" and "Clear all" enabled and "Show" disabled, and the selected cell with
    // the focus, which it kept through the verdict; after "Show" nothing is undone.
    void undoReopensAWrongDone() {
        ClickCell(*w, 2, 2);
        PressKey(*w, Qt::Key_4, Qt::ControlModifier);
        ClickCell(*w, 1, 1);
        PressKey(*w, Qt::Key_5);
        const Snapshot before = Snapshot::Of(*w);
        ModalBoxCloser closer;
        Button(*w, "btDone")->click();
        QCOMPARE(closer.Take()[0].text, FailedText);
        QCOMPARE(PlayOf(*w), Play::Failed);
        QVERIFY(Item(*w, "mPuzzleUndo")->isEnabled());
        QVERIFY(!Item(*w, "mPuzzleRedo")->isEnabled());
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[1][1]);

        PressKey(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Snapshot::Difference(before, Snapshot::Of(*w)), QString());
        QCOMPARE(PlayOf(*w), Play::Playing);
        QCOMPARE(GridLabels(*w)[2][2]->Notes(), diagora::NumberBit(4));
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[1][1]);
        PressKey(*w, Qt::Key_Z, Qt::ControlModifier); // play goes on: the 5 goes
        QCOMPARE(GridLabels(*w)[1][1]->text(), QString());

        Button(*w, "btDone")->click();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[1][1]);
        Button(*w, "btShow")->setFocus(Qt::TabFocusReason);
        PressKey(*w, Qt::Key_Space);
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[1][1]); // not on to "Notes"
        QVERIFY(!Item(*w, "mPuzzleUndo")->isEnabled());
        const Snapshot shown = Snapshot::Of(*w);
        PressKey(*w, Qt::Key_Z, Qt::ControlModifier);
        QCOMPARE(Snapshot::Difference(shown, Snapshot::Of(*w)), QString());
    }
};

QTEST_MAIN(WindowAidsTest)
#include "window_aids_test.moc"
