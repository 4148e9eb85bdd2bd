// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Puzzle codes in the window: Puzzle > "Copy puzzle code" to the clipboard, Puzzle >
// "Enter puzzle code…" from a code typed or pasted, what a code that is no puzzle is told,
// and a cancelled dialog that leaves the board alone.
#include "tests/ui/window_support.h"

#include "model/code.h"

#include <QAccessible>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolTip>

#include <algorithm>
#include <functional>

using namespace uitest;

namespace {

// A level 3 puzzle of 4 x 4: one filling, which its rules find.
const QString FourByFour = QStringLiteral("D1-4-3-A1A4-A2A5-B3A6");

// What the code dialog showed after the code was offered.
struct Offer {
    bool accepted = false; // the dialog closed after Return
    QString fault;         // the text below the field, empty while it is hidden
    QString selected;      // the field's selection
    int cursor = -1;       // and its cursor
    QString name;          // the field's accessible name
    QString description;   // and description
    bool focusInField = false;
    // After a blank typed at the end of the code: whether the fault still shows, and the
    // field's description then.
    bool faultAfterEdit = false;
    QString descriptionAfterEdit;
};

// How the player puts a code into the dialog's field: typed, pasted with Ctrl+V, or
// typed and then cancelled with Escape instead of Return.
enum class Entry { Typed, Pasted, Cancelled };

// Opens the code dialog by Open (Puzzle > "Enter puzzle code…" unless given), puts Code
// into its field by Entry, presses Return, writes down what the dialog then shows and,
// when it is still open, types a blank at the end, writes down what shows then and
// presses Escape.
Offer OfferCode(TfDiagora& w, const QString& code, Entry entry = Entry::Typed,
                const std::function<void()>& open = {}) {
    Offer offer;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        // (A dialog counts as an active QWindow while the window it belongs to is.)
        if (!dialog || dialog->objectName() != "fPuzzleCode" ||
            !QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }))
            return;
        seen = true;
        auto* field = dialog->findChild<QLineEdit*>("edCode");
        auto* fault = dialog->findChild<QLabel*>("laCodeFault");
        if (entry == Entry::Pasted) {
            QGuiApplication::clipboard()->setText(code);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            QTest::keyClicks(field, code);
        }
        if (entry != Entry::Cancelled)
            QTest::keyClick(field, Qt::Key_Return);
        offer.accepted = !dialog->isVisible();
        if (offer.accepted)
            return;
        offer.fault = fault->isVisible() ? fault->text() : QString();
        offer.selected = field->selectedText();
        offer.cursor = field->cursorPosition();
        offer.name = field->accessibleName();
        offer.description = field->accessibleDescription();
        offer.focusInField = field->hasFocus();
        QTest::keyClick(field, Qt::Key_End);
        QTest::keyClick(field, Qt::Key_Space);
        offer.faultAfterEdit = fault->isVisible();
        offer.descriptionAfterEdit = field->accessibleDescription();
        QTest::keyClick(field, Qt::Key_Escape);
    });
    if (open)
        open();
    else
        Item(w, "mPuzzleEnterCode")->trigger();
    if (!seen)
        qWarning("the code dialog did not open");
    return offer;
}

// The window in front again, as a window manager puts it once a dialog has closed.
bool InFrontAgain(TfDiagora& w) {
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

// The circles as the board shows them, "RC caption" point by point.
QStringList Circles(const TfDiagora& w) {
    QStringList circles;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            if (CircleShapes(w)[r][c]->isVisible())
                circles << QStringLiteral("%1%2 %3").arg(r).arg(c).arg(
                    CircleLabels(w)[r][c]->text());
    return circles;
}

// What the screen reader was told last, through the window's notification.
QString Told(const TfDiagora& w) {
    QWidget* announcement = Client(w)->findChild<QWidget*>("Announcement");
    QAccessibleInterface* notice = QAccessible::queryAccessibleInterface(announcement);
    return notice && notice->childCount() == 1 ? notice->child(0)->text(QAccessible::Name)
                                               : QString();
}

} // namespace

class WindowCodeTest : public WindowTest {
    Q_OBJECT

public:
    WindowCodeTest() : WindowTest(3535, Open::Active) {}

private slots:
    // Copied at every size and level, in play or not, the code is the board's: entered
    // after another puzzle, it brings back the same circles, size and level.  Ctrl+Shift+C
    // copies as the item does, and the reader is told the code.
    void copiedCodeBringsThePuzzleBack_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("level");
        for (int size = 4; size <= 6; ++size)
            for (int level = 1; level <= diagora::TopLevel(size); ++level)
                QTest::addRow("%dx%d level %d", size, size, level) << size << level;
    }
    void copiedCodeBringsThePuzzleBack() {
        QFETCH(int, size);
        QFETCH(int, level);
        w->findChild<QAction*>(QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
        NewPuzzleOfSize(*w, size);
        if (level == 1) { // a closed board copies as an open one
            ModalBoxCloser closer;
            Click(Button(*w, "btDone"));
        }
        QGuiApplication::clipboard()->clear();
        if (level % 2 == 0)
            PressKey(*w, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        else
            Item(*w, "mPuzzleCopyCode")->trigger();
        const QString code = QGuiApplication::clipboard()->text();
        QCOMPARE(code, QString::fromStdString(diagora::PuzzleCode(State(*w))));
        const QString told = "The puzzle code " + code + " is on the clipboard.";
        QCOMPARE(Told(*w), told);
        QCOMPARE(QToolTip::text(), told);

        const QStringList circles = Circles(*w);
        const diagora::TOperators operators = State(*w).Operators;
        NewPuzzleOfSize(*w, size == 4 ? 6 : 4);
        QVERIFY(OfferCode(*w, code, Entry::Pasted).accepted);
        QVERIFY(InFrontAgain(*w));
        QCOMPARE(State(*w).Size, size);
        QCOMPARE(State(*w).Level, level);
        QCOMPARE(Circles(*w), circles);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c)
                QCOMPARE(State(*w).Operators[r][c].Op, operators[r][c].Op);
        QCOMPARE(PlayOf(*w), Play::Playing);
    }

    // A code typed freely (small letters, blanks) puts its puzzle on the board as a new
    // one: the cells empty and white, nothing to undo, the options as they were, the
    // puzzle told as a new one; it plays, judges and undoes as any other.
    void enteredPuzzleIsPlayed() {
        ClickCell(*w, 0, 0);
        Click(NumberButton(*w, 3));
        const Snapshot before = Snapshot::Of(*w);
        const Offer offer = OfferCode(*w, "d1 4 3  a1a4 a2a5 b3a6", Entry::Typed, [this] {
            PressKey(*w, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        });
        QVERIFY(offer.accepted);
        // Without a window manager to put the window in front again, after a moment.
        QCOMPARE(State(*w).Size, 6);
        QTRY_COMPARE(State(*w).Size, 4);
        QCOMPARE(State(*w).Level, 3);
        QCOMPARE(Circles(*w), QStringList({"00 4/+", "10 5/+", "21 6/+"}));
        QCOMPARE(Picture(*w), QString("....|....|....|...."));
        QVERIFY(RedCells(*w).isEmpty());
        QCOMPARE(PlayOf(*w), Play::Playing);
        QVERIFY(!Item(*w, "mPuzzleUndo")->isEnabled());
        const Snapshot after = Snapshot::Of(*w);
        QCOMPARE(after.sizeOption, before.sizeOption);
        QCOMPARE(after.levelOption, before.levelOption);
        QCOMPARE(after.checked, before.checked);
        QVERIFY2(
            Told(*w).startsWith("New puzzle, 4 by 4, level 3, 3 circles. It has one solution. sum "
                                "4, between rows 1 and 2, columns 1 and 2."),
            qPrintable(Told(*w)));

        // Undo takes back what is written on it, and no more.
        ClickCell(*w, 0, 0);
        Click(NumberButton(*w, 2));
        Item(*w, "mPuzzleUndo")->trigger();
        QCOMPARE(Picture(*w), QString("....|....|....|...."));
        QVERIFY(!Item(*w, "mPuzzleUndo")->isEnabled());
        ClickCell(*w, 0, 0); // let go of the cell the undo selected

        // Its one filling is a solution; any other is not.
        ModalBoxCloser closer;
        EnterSolution(*w);
        Click(Button(*w, "btDone"));
        QCOMPARE(closer.Boxes().size(), 1);
        QCOMPARE(closer.Boxes()[0].text, SolvedText);

        // After it, a new puzzle of the options as ever.
        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(State(*w).Size, before.sizeOption);
    }

    // A code that is no puzzle keeps the dialog open with the code as typed: the fault
    // below the field, the characters at fault selected (the cursor at the end where the
    // code stops too soon), the focus in the field, the fault as its description and told
    // to the reader.  Editing the code puts the fault away and the field's own description
    // back; Escape then leaves the board as it was, numbers, selection, history and all.
    void codeThatIsNoPuzzle_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fault");
        QTest::addColumn<QString>("selected"); // or "|N": the cursor at N, nothing selected
        // clang-format off
        QTest::newRow("empty") << " - "
            << "The code is empty: a puzzle code begins with D1, as in D1-6-5-A1S2-B3A7."
            << " - ";
        QTest::newRow("not a code") << "hello"
            << "Character 1 is \"h\", but a puzzle code begins with the letter D." << "h";
        QTest::newRow("kind") << "D1-6-1-B3X7"
            << "Character 10 is \"X\", but the circle's kind should stand there: A (sum), S "
               "(difference), M (product), D (quotient), E (all even) or O (all odd)."
            << "X";
        QTest::newRow("stops before a number") << "D1-6-1-B3A "
            << "The code ends before the number of its last circle." << "|11";
        QTest::newRow("level of a 4 x 4") << "D1-4-5-A1E"
            << "Character 6: the level is 5, but a 4 x 4 board has levels 1 to 4." << "5";
        QTest::newRow("point beyond the board") << "D1-5-1-A1E-e2o"
            << "Character 12: E2 is no point of a 5 x 5 board, whose circles stand at A1 to D4."
            << "e2";
        QTest::newRow("sum out of range") << "D1-4-1-B2A9"
            << "Character 8: the sum 9 at B2 cannot be, as two numbers of 1 to 4 add up to 2 to 8."
            << "B2A9";
        // A character beyond U+FFFF is one character of the code and two of a QString.
        QTest::newRow("emoji") << "D1-6-1 \U0001F600"
            << "Character 8 is \"\U0001F600\", but a circle should begin there, with the letter "
               "of its column, A to E."
            << "\U0001F600";
        QTest::newRow("no filling") << "D1-4-1-A1A2"
            << "No filling of the board fits all the circles of this code, so it names no puzzle."
            << "D1-4-1-A1A2";
        QTest::newRow("several fillings") << "D1-4-3-A1E"
            << "The circles of this code allow more than one filling, but a puzzle of level 3 has "
               "exactly one: with level 1 or 2 the code names a puzzle."
            << "D1-4-3-A1E";
        // clang-format on
    }
    void codeThatIsNoPuzzle() {
        QFETCH(QString, code);
        QFETCH(QString, fault);
        QFETCH(QString, selected);
        ClickCell(*w, 2, 2);
        Click(NumberButton(*w, 4));
        ClickCell(*w, 1, 3);
        const Snapshot before = Snapshot::Of(*w);
        // Typed as a player types, but for a character no key writes, which is pasted.
        const bool pasted =
            std::any_of(code.begin(), code.end(), [](QChar ch) { return ch.unicode() > 127; });
        const Offer offer = OfferCode(*w, code, pasted ? Entry::Pasted : Entry::Typed);
        QVERIFY(!offer.accepted);
        QCOMPARE(offer.fault, fault);
        if (selected.startsWith('|')) {
            QCOMPARE(offer.selected, QString());
            QCOMPARE(offer.cursor, selected.mid(1).toInt());
        } else {
            QCOMPARE(offer.selected, selected);
        }
        QVERIFY(offer.focusInField);
        QCOMPARE(offer.name, QString("Puzzle code"));
        QCOMPARE(offer.description, fault);
        QCOMPARE(Told(*w), fault);
        QVERIFY(!offer.faultAfterEdit);
        QCOMPARE(offer.descriptionAfterEdit,
                 QString("The size, the level and the circles of a puzzle, as in "
                         "D1-6-5-A1S2-B3A7."));
        QCOMPARE(Snapshot::Difference(Snapshot::Of(*w), before), QString());
        QVERIFY(Item(*w, "mPuzzleUndo")->isEnabled());
    }

    // Cancelled with a puzzle's code in it, the dialog changes nothing.
    void cancelChangesNothing() {
        ClickCell(*w, 0, 1);
        Click(NumberButton(*w, 2));
        const Snapshot before = Snapshot::Of(*w);
        const QStringList circles = Circles(*w);
        const Offer offer = OfferCode(*w, FourByFour, Entry::Cancelled);
        QVERIFY(!offer.accepted);
        QCOMPARE(offer.fault, QString());
        QCOMPARE(Snapshot::Difference(Snapshot::Of(*w), before), QString());
        QCOMPARE(Circles(*w), circles);
        QVERIFY(Item(*w, "mPuzzleUndo")->isEnabled());
    }
};

QTEST_MAIN(WindowCodeTest)
#include "window_code_test.moc"
