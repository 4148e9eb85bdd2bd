// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader is told: the board's tree, its names and states, and the events of play.
#include "tests/ui/window_support.h"

#include "ui/accessibility.h"

#include <QAccessible>
#include <QHash>
#include <QMenuBar>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

using namespace uitest;

namespace {

// One event as the reader got it, with the name and state its object had then.
struct Told {
    QAccessible::Event type;
    QObject* object;
    QString name;
    QAccessible::State state;
    QAccessible::State changed; // for a state change
    qsizetype order;            // place in the log
};

QList<Told>& Log() {
    static QList<Told> log;
    return log;
}

void Record(QAccessibleEvent* event) {
    Told told{event->type(), event->object(), {}, {}, {}, Log().size()};
    if (QAccessibleInterface* iface = event->accessibleInterface()) {
        told.name = iface->text(QAccessible::Name);
        told.state = iface->state();
    }
    if (event->type() == QAccessible::StateChanged)
        told.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    Log().append(told);
}

QList<Told> EventsOf(QAccessible::Event type, const QObject* object = nullptr) {
    QList<Told> found;
    for (const Told& told : Log())
        if (told.type == type && (!object || told.object == object))
            found.append(told);
    return found;
}

QAccessibleInterface* A(QObject* object) {
    return QAccessible::queryAccessibleInterface(object);
}

QList<QAccessibleInterface*> Children(const QAccessibleInterface* iface) {
    QList<QAccessibleInterface*> children;
    for (int i = 0; i < iface->childCount(); ++i)
        children.append(iface->child(i));
    return children;
}

// The one group among the client area's children.
QAccessibleInterface* Board(TfDiagora& w) {
    QAccessibleInterface* board = nullptr;
    for (QAccessibleInterface* child : Children(A(Client(w)))) {
        if (child->role() != QAccessible::Grouping)
            continue;
        if (board)
            return nullptr;
        board = child;
    }
    return board;
}

QString CellTag(int r, int c) {
    return QStringLiteral("%1%2").arg(r).arg(c);
}

// The cell of this text as "RC", or an empty text for anything else.
QString CellTagOf(const TfDiagora& w, const QObject* object) {
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (GridLabels(w)[r][c] == object)
                return CellTag(r, c);
    return {};
}

// Every red cell, hidden ones included.
QSet<QString> AllRedCells(const TfDiagora& w) {
    QSet<QString> red;
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            if (GridShapes(w)[r][c]->BrushColor() == clRed)
                red.insert(CellTag(r, c));
    return red;
}

QString FocusName() {
    const QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString("<none>");
}

} // namespace

class WindowAccessibilityTest : public WindowTest {
    Q_OBJECT

public:
    WindowAccessibilityTest() : WindowTest(777, Open::Active) {}

private:
    // One event of a test's list, as the player or the reader makes it: "cRC" a click
    // on cell (r, c), "pRC" the reader's press action on it, "1".."6" a digit key, "^K"
    // Ctrl with digit K (a note), "bK" number button K, "Del"; arrows "L", "R", "U",
    // "D"; "z" and "y" undo and redo; "A" Clear all, "Done", "Show", "N" Puzzle > New,
    // "n" the N key and "Notes" its button (the note mode),
    // "N4" a new 4 x 4 puzzle; "oK" and "lK" Options > size K x K and level K;
    // "M" Options > "Mark mistakes"; "X" numbers that break
    // the first circle, written into its four cells with its top left one last; "S" the
    // solution, cell by cell; "Rk", "Ck", "Ok" the keys that read the row, the column
    // and the circles of the selected cell.  False for an event of no such name.
    bool Play(const QString& event) {
        const QHash<QString, Qt::Key> keys{
            {"Del", Qt::Key_Delete}, {"L", Qt::Key_Left}, {"R", Qt::Key_Right},
            {"U", Qt::Key_Up},       {"D", Qt::Key_Down},
        };
        const auto digit = [&](int k) { return event[k].digitValue(); };
        if (event.size() == 3 && (event[0] == 'c' || event[0] == 'p')) {
            if (event[0] == 'c')
                ClickCell(*w, digit(1), digit(2));
            else
                A(GridLabels(*w)[digit(1)][digit(2)])
                    ->actionInterface()
                    ->doAction(QAccessibleActionInterface::pressAction());
        } else if (event.size() == 2 && event[0] == 'b') {
            Click(NumberButton(*w, digit(1)));
        } else if (event.size() == 1 && event[0].isDigit()) {
            PressKey(*w, Qt::Key(Qt::Key_0 + digit(0)));
        } else if (event.size() == 2 && event[0] == '^') {
            PressKey(*w, Qt::Key(Qt::Key_0 + digit(1)), Qt::ControlModifier);
        } else if (event == "z" || event == "y") {
            PressKey(*w, event == "z" ? Qt::Key_Z : Qt::Key_Y, Qt::ControlModifier);
        } else if (keys.contains(event)) {
            PressKey(*w, keys.value(event));
        } else if (event == "A") {
            Button(*w, "btClearAll")->click();
        } else if (event == "Done" || event == "Show") {
            (event == "Done" ? Button(*w, "btDone") : Button(*w, "btShow"))->click();
            // A desktop gives the window back its activation when the box closes, and
            // with it the menus' shortcuts; the offscreen platform does not.
            w->activateWindow();
            if (!QTest::qWaitForWindowActive(w.get()))
                return false;
        } else if (event == "H" || event == "SH") {
            PressKey(*w, Qt::Key_H, event == "SH" ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (event == "N") {
            Item(*w, "mPuzzleNew")->trigger();
        } else if (event == "n") {
            PressKey(*w, Qt::Key_N);
        } else if (event == "Notes") {
            Click(Button(*w, "btNotes"));
        } else if (event == "N4") {
            NewPuzzleOfSize(*w, 4);
        } else if (event.size() == 2 && (event[0] == 'o' || event[0] == 'l')) {
            const QString item = event[0] == 'o' ? "mOptionsSize%1" : "mOptionsLevel%1";
            Item(*w, item.arg(digit(1)))->trigger();
        } else if (event == "M") {
            Item(*w, "mOptionsMarkMistakes")->trigger();
        } else if (event == "S") {
            EnterSolution(*w);
        } else if (event == "Rk" || event == "Ck" || event == "Ok") {
            PressKey(*w, event[0] == 'R' ? Qt::Key_R : event[0] == 'C' ? Qt::Key_C : Qt::Key_O);
        } else if (event == "X") {
            const int point = FirstCircle(*w), r = point / 5, c = point % 5;
            const std::array<int, 4> numbers = BreakingNumbers(*w, r, c);
            for (const int k : {3, 1, 2, 0}) {
                ClickCell(*w, r + k / 2, c + k % 2);
                PressKey(*w, Qt::Key(Qt::Key_0 + numbers[k]));
            }
        } else {
            return false;
        }
        return true;
    }

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        QAccessible::installUpdateHandler(Record);
        // No assistive technology asks for the offscreen platform's accessibility:
        // switch it on as a reader would, or no event is sent at all.
        QPlatformAccessibility* platform =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(platform);
        platform->setActive(true);
        QVERIFY(QAccessible::isActive());
    }
    void init() {
        WindowTest::init();
        Log().clear();
    }

    void names_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        const auto circle = [](const char* op, int value) { return diagora::TOperator{op, value}; };
        QTest::addRow("empty cell")
            << CellAccessibleName(1, 2, "", false) << "Row 2, column 3, empty";
        QTest::addRow("filled cell")
            << CellAccessibleName(1, 2, "5", false) << "Row 2, column 3, 5";
        QTest::addRow("selected cell")
            << CellAccessibleName(5, 0, "", true) << "Row 6, column 1, empty, selected";
        const diagora::TNumberSet notes134 =
            diagora::NumberBit(1) | diagora::NumberBit(3) | diagora::NumberBit(4);
        QTest::addRow("notes") << CellAccessibleName(1, 2, "", false, notes134)
                               << "Row 2, column 3, empty, notes 1, 3, 4";
        QTest::addRow("notes, selected")
            << CellAccessibleName(1, 2, "", true, diagora::NumberBit(6))
            << "Row 2, column 3, empty, notes 6, selected";
        QTest::addRow("a number hides the notes")
            << CellAccessibleName(1, 2, "5", true, notes134) << "Row 2, column 3, 5, selected";
        QTest::addRow("plus") << CircleAccessibleName(1, 2, circle(diagora::OpAdd, 5))
                              << "sum 5, between rows 2 and 3, columns 3 and 4.";
        QTest::addRow("minus") << CircleAccessibleName(0, 0, circle(diagora::OpSubtract, 1))
                               << "difference 1, between rows 1 and 2, columns 1 and 2.";
        QTest::addRow("times") << CircleAccessibleName(4, 4, circle(diagora::OpMultiply, 30))
                               << "product 30, between rows 5 and 6, columns 5 and 6.";
        QTest::addRow("quotient") << CircleAccessibleName(3, 0, circle(diagora::OpDivide, 2))
                                  << "quotient 2, between rows 4 and 5, columns 1 and 2.";
        // The value of an even or odd circle is left over from earlier puzzles.
        QTest::addRow("even") << CircleAccessibleName(2, 1, circle(diagora::OpEven, 9))
                              << "all even, between rows 3 and 4, columns 2 and 3.";
        QTest::addRow("odd") << CircleAccessibleName(0, 3, circle(diagora::OpOdd, 0))
                             << "all odd, between rows 1 and 2, columns 4 and 5.";
        QTest::addRow("no circle") << CircleAccessibleName(0, 0, circle("", 4)) << "";
        QTest::addRow("board") << BoardAccessibleName(6, 4) << "Diagora board, 6 by 6, 4 circles";
        QTest::addRow("board, one circle")
            << BoardAccessibleName(4, 1) << "Diagora board, 4 by 4, 1 circle";
    }
    void names() {
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(name, expected);
    }

    // The board's description names the keys and, for a puzzle of level 3 or 4, says
    // that it has one solution; it follows the puzzle on the board, not the option.
    void description_data() {
        QTest::addColumn<int>("level");
        for (int level = 1; level <= 4; ++level)
            QTest::addRow("level %d", level) << level;
    }
    void description() {
        QFETCH(int, level);
        const QString one = QStringLiteral("The puzzle has one solution. ");
        w->findChild<QAction*>(QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
        QVERIFY(!Board(*w)->text(QAccessible::Description).contains(one)); // still level 1
        Item(*w, "mPuzzleNew")->trigger();
        const QString description = Board(*w)->text(QAccessible::Description);
        QVERIFY(description.contains("Delete clears it."));
        QCOMPARE(description.startsWith(one), level >= 3);
    }

    // The tree after one or more new puzzles: the board with exactly the shown
    // cells and circles, in reading order, and nothing hidden anywhere.  Rows: the
    // sizes of the puzzles made after the first 6 x 6 one, the board's name and the
    // names of the last puzzle's circles in reading order.
    void tree_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<QString>("boardName");
        QTest::addColumn<QStringList>("circleNames");
        QTest::addRow("6x6") << QList<int>{} << "Diagora board, 6 by 6, 3 circles"
                             << QStringList{"difference 1, between rows 3 and 4, columns 1 and 2.",
                                            "sum 6, between rows 4 and 5, columns 1 and 2.",
                                            "quotient 2, between rows 4 and 5, columns 5 and 6."};
        QTest::addRow("5x5 after 6x6")
            << QList<int>{5} << "Diagora board, 5 by 5, 3 circles"
            << QStringList{"sum 6, between rows 3 and 4, columns 1 and 2.",
                           "difference 2, between rows 3 and 4, columns 3 and 4.",
                           "sum 7, between rows 4 and 5, columns 4 and 5."};
        QTest::addRow("4x4 after 6x6")
            << QList<int>{4} << "Diagora board, 4 by 4, 2 circles"
            << QStringList{"sum 5, between rows 1 and 2, columns 3 and 4.",
                           "quotient 1, between rows 2 and 3, columns 3 and 4."};
        QTest::addRow("6x6 after 4x4")
            << QList<int>{4, 6} << "Diagora board, 6 by 6, 3 circles"
            << QStringList{"product 6, between rows 1 and 2, columns 3 and 4.",
                           "difference 3, between rows 3 and 4, columns 3 and 4.",
                           "difference 2, between rows 5 and 6, columns 3 and 4."};
    }
    void tree() {
        QFETCH(QList<int>, sizes);
        QFETCH(QString, boardName);
        QFETCH(QStringList, circleNames);
        QSet<QObject*> shownBefore;
        for (int size : sizes) {
            shownBefore.clear();
            for (QAccessibleInterface* child : Children(Board(*w)))
                shownBefore.insert(child->object());
            Log().clear();
            NewPuzzleOfSize(*w, size);
        }
        const int n = State(*w).Size;

        QAccessibleInterface* client = A(Client(*w));
        QAccessibleInterface* board = Board(*w);
        QVERIFY(board);
        QCOMPARE(board->parent(), client);
        for (QAccessibleInterface* child : Children(client)) {
            QCOMPARE(child->parent(), client);
            if (child == board)
                continue;
            auto* widget = qobject_cast<QWidget*>(child->object());
            QVERIFY(widget && !widget->isHidden());
            QVERIFY(!qobject_cast<TShape*>(widget));
            // The numbers along the edges are the cells' rows and columns, which their
            // names say: no control of their own.
            QVERIFY(!qobject_cast<TBoardEdge*>(widget));
        }
        QVERIFY(!Children(client).contains(A(Named<TStaticText>(*w, "stOperator"))));
        QVERIFY(!MenuBar(*w)->accessibleName().isEmpty());

        // Reading order: each row of cells, then the circles below it.
        QList<QObject*> expected;
        QHash<QObject*, QString> names;
        QSet<QObject*> cells;
        int circles = 0;
        for (int r = 0; r < n; ++r) {
            for (int c = 0; c < n; ++c) {
                expected.append(GridLabels(*w)[r][c]);
                cells.insert(GridLabels(*w)[r][c]);
                names.insert(GridLabels(*w)[r][c],
                             QStringLiteral("Row %1, column %2, empty").arg(r + 1).arg(c + 1));
            }
            for (int c = 0; r < n - 1 && c < n - 1; ++c) {
                if (State(*w).Operators[r][c].Op.empty())
                    continue;
                expected.append(CircleLabels(*w)[r][c]);
                names.insert(CircleLabels(*w)[r][c], circleNames.value(circles++));
            }
        }
        QCOMPARE(circles, circleNames.size());
        QCOMPARE(board->text(QAccessible::Name), boardName);
        QVERIFY(!board->text(QAccessible::Description).isEmpty());
        // Last, a label of the board's keys, which a reader reads after the circles
        // when it enters the board.
        QWidget* keys = Client(*w)->findChild<QWidget*>("BoardKeys");
        QVERIFY(keys);
        expected.append(keys);
        names.insert(keys, board->text(QAccessible::Description));

        const QList<QAccessibleInterface*> children = Children(board);
        QCOMPARE(children.size(), expected.size());
        for (int i = 0; i < children.size(); ++i) {
            QAccessibleInterface* child = children[i];
            QCOMPARE(child->object(), expected[i]);
            QCOMPARE(child->text(QAccessible::Name), names.value(expected[i]));
            QCOMPARE(child->parent(), board);
            QCOMPARE(board->indexOfChild(child), i);
            const bool cell = cells.contains(expected[i]);
            QCOMPARE(child->role(), cell ? QAccessible::Cell : QAccessible::StaticText);
            QVERIFY(!child->state().invisible);
            QCOMPARE(child->state().selectable, cell);
            QVERIFY(!child->state().selected);
        }

        // The reader is told which cells and circles left the board and which came.
        QSet<QObject*> gone, came;
        for (const Told& told : EventsOf(QAccessible::ObjectDestroyed))
            gone.insert(told.object);
        for (const Told& told : EventsOf(QAccessible::ObjectCreated))
            came.insert(told.object);
        if (!sizes.isEmpty()) {
            const QSet<QObject*> shownNow(expected.begin(), expected.end());
            QCOMPARE(gone, QSet<QObject*>(shownBefore).subtract(shownNow));
            QCOMPARE(came, QSet<QObject*>(shownNow).subtract(shownBefore));
        }
    }

    // Events as Play() names them.  After every event each cell whose name or red
    // colour changed is told so exactly once, and no other cell is; focus lists the
    // cells that got the reader's focus, in order.
    void announcements_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("focus");
        struct Row {
            const char* tag;
            const char* events;
            const char* focus;
        };
        // clang-format off
        const Row rows[] = {
            {"click",                  "c23",           "23"},
            {"reader's press",         "p23 p41",       "23 41"},
            {"arrows",                 "c23 R D L L U", "23 24 34 33 32 22"},
            // The focus is on the top left cell already: the first arrow selects it.
            {"first arrow",            "D",             ""},
            {"arrow at the edge",      "c05 R",         "05"},
            {"deselect and reselect",  "c23 c23 c23",   "23"},
            {"digit, button, Delete",  "c23 5 b4 Del",  "23"},
            {"Clear all",              "c23 5 R 2 A",   "23 24"},
            // The board keeps the focus through the verdict's box, and the reader is
            // told the cell again when the window is active again.
            {"Done, then keys",        "c23 5 Done R 3", "23 23"},
            {"Show",                   "c23 Done Show", "23 23"},
            {"new puzzle",             "c23 5 N",       "23"},
            {"notes",                  "c23 ^3 ^5 ^3 6 Del", "23"},
            {"undo and redo",          "c23 5 c41 z y", "23 41 23"},
            {"a number leaves notes",  "c21 ^4 c23 ^4 c03 ^4 c33 4 z", "21 23 03 33"},
            // The focused cell gone with the larger board: the focus on the top left one.
            {"4 x 4 after 6 x 6",      "c55 N4 c33 R",  "55 00 33"},
        };
        // clang-format on
        for (const Row& row : rows)
            QTest::addRow("%s", row.tag) << QString(row.events) << QString(row.focus);
    }
    void announcements() {
        QFETCH(QString, events);
        QFETCH(QString, focus);
        const auto cellNames = [this] {
            std::array<std::array<QString, 6>, 6> names;
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 6; ++c)
                    names[r][c] = A(GridLabels(*w)[r][c])->text(QAccessible::Name);
            return names;
        };

        ModalBoxCloser closer;
        QStringList focused;
        for (const QString& event : events.split(' ')) {
            const auto names = cellNames();
            const QSet<QString> red = AllRedCells(*w);
            const QString boardName = Board(*w)->text(QAccessible::Name);
            Log().clear();

            QVERIFY2(Play(event), qPrintable("unknown event " + event));

            const auto after = cellNames();
            const QSet<QString> redAfter = AllRedCells(*w);
            // Buttons that are clicked take the keyboard focus and say so themselves.
            QList<Told> focusEvents = EventsOf(QAccessible::Focus);
            focusEvents.removeIf(
                [this](const Told& told) { return CellTagOf(*w, told.object).isEmpty(); });
            QVERIFY2(focusEvents.size() <= 1, qPrintable(event));
            const QObject* focusTarget = nullptr;
            qsizetype focusAt = -1;
            if (!focusEvents.isEmpty()) {
                const Told& told = focusEvents.front();
                focusTarget = told.object;
                focusAt = told.order;
                // The reader gets the new cell with its full name and its states: the
                // red one is said to be selected, any other (on a new board, or after
                // the solution is shown) not.
                const bool red = redAfter.contains(CellTagOf(*w, told.object));
                QVERIFY(told.name.endsWith(", selected") == red);
                QVERIFY(told.state.focused && told.state.selected == red);
                focused << CellTagOf(*w, told.object);
            }
            for (int r = 0; r < 6; ++r) {
                for (int c = 0; c < 6; ++c) {
                    TStaticText* cell = GridLabels(*w)[r][c];
                    const QString where = event + " " + CellTag(r, c);
                    const QList<Told> renamed = EventsOf(QAccessible::NameChanged, cell);
                    QVERIFY2(renamed.size() == (names[r][c] != after[r][c] ? 1 : 0),
                             qPrintable(where));
                    if (!renamed.isEmpty())
                        QCOMPARE(renamed.front().name, after[r][c]);
                    // Only the newly focused cell speaks before its focus event.
                    if (!renamed.isEmpty() && cell != focusTarget)
                        QVERIFY2(renamed.front().order > focusAt, qPrintable(where));
                    const bool wasRed = red.contains(CellTag(r, c));
                    const bool isRed = redAfter.contains(CellTag(r, c));
                    QVERIFY2(EventsOf(QAccessible::StateChanged, cell).size() ==
                                 (wasRed != isRed ? 1 : 0),
                             qPrintable(where));
                    QCOMPARE(A(cell)->state().selected, isRed);
                }
            }
            const QString boardNow = Board(*w)->text(QAccessible::Name);
            QCOMPARE(EventsOf(QAccessible::NameChanged, Board(*w)->object()).size(),
                     boardName != boardNow ? 1 : 0);
        }
        QCOMPARE(focused.join(' '), focus);
    }

    // What a reader is told at once after a change, through the notification that
    // appears in the status bar: the content of the cell (with its place when the
    // keyboard focus is elsewhere), and what the bigger steps did.
    // Events as Play() names them.
    void spoken_data() {
        QTest::addColumn<QString>("events");
        QTest::addColumn<QString>("spoken"); // a regular expression
        // clang-format off
        QTest::newRow("digit")                   << "c23 5"         << "^5\\.$";
        // Selected where the reader is already: no second focus event, its name told.
        QTest::newRow("first arrow")             << "D"             << "^Row 1, column 1, empty, selected$";
        QTest::newRow("reselected")              << "c23 c23 c23"   << "^Row 3, column 4, empty, selected$";
        // A click on a number button leaves the focus, and the reader, on the cell.
        QTest::newRow("number button")           << "c23 b4"        << "^4\\.$";
        QTest::newRow("Delete")                  << "c23 5 Del"     << "^empty\\.$";
        QTest::newRow("Delete on an empty cell") << "c23 Del"       << "^empty\\.$";
        QTest::newRow("notes")                   << "c23 ^3 ^5"     << "^empty, notes 3, 5\\.$";
        QTest::newRow("note mode by its key")    << "n"             << "^Notes on: the numbers write notes\\.$";
        QTest::newRow("note mode off by button") << "c23 n Notes"    << "^Notes off\\.$";
        QTest::newRow("note mode on by button")  << "Notes"         << "^Notes on: the numbers write notes\\.$";
        QTest::newRow("mistake")                 << "M c00 3 c01 3" << "^3, mistake\\.$";
        QTest::newRow("broken circle")           << "M X"           << "\\. Circle [^.]+ at lower right broken\\.$";
        QTest::newRow("Clear all")               << "c23 5 A"       << "^All cells cleared\\.$";
        QTest::newRow("Show")                    << "c23 Done Show" << "^Solution shown\\.$";
        QTest::newRow("undo")                    << "c23 5 z"       << "^Undone: Row 3, column 4, empty\\.$";
        QTest::newRow("redo")                    << "c23 5 z y"     << "^Redone: Row 3, column 4, 5\\.$";
        // The focus moving with an undo has told the cell already.
        QTest::newRow("undo elsewhere")          << "c23 5 c41 z"   << "^Undone\\.$";
        QTest::newRow("Clear all undone")        << "c23 5 R 2 A z" << "^Undone: 2 cells came back\\.$";
        QTest::newRow("Clear all redone")        << "c23 5 A z y"   << "^Redone: all cells cleared\\.$";
        // The cells a number took a note out of, named; none whose notes a number hides.
        QTest::newRow("notes a number takes")    << "c21 ^4 c03 ^4 c23 4" << "^4\\. Note 4 left row 1, column 4 and row 3, column 2\\.$";
        QTest::newRow("notes under a number")    << "c21 ^4 5 c03 ^4 c23 4" << "^4\\. Note 4 left row 1, column 4\\.$";
        QTest::newRow("no note seen taken")      << "c21 ^4 5 c23 4" << "^4\\.$";
        QTest::newRow("no note on a number")     << "c23 5 ^3"      << "^No notes in a filled cell\\.$";
        QTest::newRow("no note above the size")  << "N4 c00 ^6"     << "^Notes go up to 4\\.$";
        QTest::newRow("wrong Done taken back")   << "c23 5 Done z"  << "^The puzzle is open again\\.$";
        QTest::newRow("key after a wrong Done")  << "c23 Done R"    << "^The puzzle is closed\\. Show reveals the solution, Control\\+Z opens the puzzle again, Control\\+N starts a new one\\.$";
        QTest::newRow("click after a wrong Done") << "c23 Done c00" << "^The puzzle is closed\\. Show";
        QTest::newRow("key after Show")          << "c23 Done Show 5" << "^The solution is shown\\. Control\\+N starts a new puzzle\\.$";
        QTest::newRow("right Done")              << "S Done"        << "^The puzzle is solved\\. Control\\+N starts a new one\\.$";
        QTest::newRow("key after a right Done")  << "S Done Del"    << "^The puzzle is solved\\. Control\\+N";
        // A line read cell by cell, each cell one item, its notes within it.
        QTest::newRow("row")                     << "c20 5 R 3 Rk"  << "^Row 3: 5; 3; empty; empty; empty; empty\\.$";
        QTest::newRow("column")                  << "c03 ^2 ^6 D 4 Ck" << "^Column 4: notes 2 and 6; 4; empty; empty; empty; empty\\.$";
        // After "Show" no cell is selected: the keys read the line of the focused cell.
        QTest::newRow("row after Show")          << "c23 Done Show Rk" << "^Row 3: [1-6]; [1-6]; [1-6]; [1-6]; [1-6]; [1-6]\\.$";
        QTest::newRow("circles after Show")      << "c00 Done Show Ok" << "^Row 1, column 1: ";
        // Keys that do nothing say why.
        QTest::newRow("digit, no cell selected") << "5"             << "^No cell is selected: an arrow key or a click selects one\\.$";
        QTest::newRow("note, no cell selected")  << "^5"            << "^No cell is selected: an arrow key or a click selects one\\.$";
        QTest::newRow("button, no cell selected") << "b5"           << "^No cell is selected: an arrow key or a click selects one\\.$";
        // A size or level chosen says when it comes.
        QTest::newRow("size chosen")             << "o5"            << "^The next puzzle is 5 by 5, level 1: Control\\+N starts it\\.$";
        QTest::newRow("level chosen")            << "o5 l3"         << "^The next puzzle is 5 by 5, level 3: Control\\+N starts it\\.$";
        QTest::newRow("circles")                 << "c00 Ok"        << "^Row 1, column 1: (no circle at its corners|circle [^.]+ at lower right)\\.$";
        // A hint, stage by stage, its circles in words; Shift+H reads all of it again.
        QTest::newRow("hint")                    << "c23 H"         << "^Look at the circle (sum|difference|product|quotient) \\d+ between rows \\d and \\d, columns \\d and \\d\\.$";
        QTest::newRow("hint's deduction")        << "c23 H H"       << "^Its diagonals (rule out|leave) [^.]+\\.$";
        QTest::newRow("hint read again")         << "c23 H H SH"    << "^Look at the circle [^.]+\\. Its diagonals [^.]+\\.$";
        QTest::newRow("hint taken")              << "c23 H H H"     << "^The notes in [^.]+ now hold the numbers still possible there\\.$";
        QTest::newRow("new puzzle")              << "N"
            << "^New puzzle, 6 by 6, level 1, \\d+ circles?\\.( [^.]+, between rows \\d and \\d, columns \\d and \\d\\.)+$";
        // clang-format on
    }
    void spoken() {
        QFETCH(QString, events);
        QFETCH(QString, spoken);
        QWidget* announcement = Client(*w)->findChild<QWidget*>("Announcement");
        QVERIFY(announcement);
        ModalBoxCloser closer;
        for (const QString& event : events.split(' ')) {
            Log().clear();
            QVERIFY2(Play(event), qPrintable("unknown event " + event));
        }
        // The last event made the notification appear, with its text as its child's
        // name, told renamed before it appeared (a reader that keeps names reads it anew).
        const QList<Told> shown = EventsOf(QAccessible::ObjectShow, announcement);
        QVERIFY(!shown.isEmpty());
        QAccessibleInterface* notice = A(announcement);
        QCOMPARE(notice->role(), QAccessible::Notification);
        QCOMPARE(notice->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(notice->childCount(), 1);
        const QString text = notice->child(0)->text(QAccessible::Name);
        QVERIFY2(QRegularExpression(spoken).match(text).hasMatch(), qPrintable(text));
        const QList<Told> renamed = EventsOf(QAccessible::NameChanged, notice->child(0)->object());
        QVERIFY(!renamed.isEmpty());
        QCOMPARE(renamed.back().name, text);
        QVERIFY(renamed.back().order < shown.back().order);
    }

    // A cell is described by the circles at its corners, read after its name; a cell
    // with none has no description.  The puzzle of the suite's seed has the circles
    // difference 1 at point (2, 0), sum 6 at (3, 0) and quotient 2 at (3, 4).
    void cornerCircles() {
        const QStringList expected{
            "20: circle difference 1 at lower right",
            "21: circle difference 1 at lower left",
            "30: circle difference 1 at upper right, circle sum 6 at lower right",
            "31: circle difference 1 at upper left, circle sum 6 at lower left",
            "34: circle quotient 2 at lower right",
            "35: circle quotient 2 at lower left",
            "40: circle sum 6 at upper right",
            "41: circle sum 6 at upper left",
            "44: circle quotient 2 at upper right",
            "45: circle quotient 2 at upper left",
        };
        QStringList described;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const QString text = A(GridLabels(*w)[r][c])->text(QAccessible::Description);
                if (!text.isEmpty())
                    described << QStringLiteral("%1%2: %3").arg(r).arg(c).arg(text);
            }
        }
        QCOMPARE(described, expected);
    }

    // A number written or cleared is told once, with the cell's whole new name (and
    // the announcement's text renamed as it says it).
    void digitIsTold() {
        const QObject* announced = Client(*w)->findChild<QWidget*>("Announcement")->children()[0];
        ClickCell(*w, 1, 2);
        const QList<std::pair<Qt::Key, QString>> steps{
            {Qt::Key_5, "Row 2, column 3, 5, selected"},
            {Qt::Key_Delete, "Row 2, column 3, empty, selected"},
        };
        for (const auto& [key, name] : steps) {
            Log().clear();
            PressKey(*w, key);
            QList<Told> renamed = EventsOf(QAccessible::NameChanged);
            renamed.removeIf([announced](const Told& told) { return told.object == announced; });
            QCOMPARE(renamed.size(), 1);
            QCOMPARE(renamed.front().object, GridLabels(*w)[1][2]);
            QCOMPARE(renamed.front().name, name);
        }
    }

    // The reader's focus stays on the selected cell until the keyboard focus moves
    // to a control; the next arrow brings it back to the board.
    void focusFollowsTheKeyboard() {
        ClickCell(*w, 2, 3);
        QAccessibleInterface* cell = A(GridLabels(*w)[2][3]);
        QVERIFY(cell->state().focused);
        QCOMPARE(Board(*w)->focusChild(), cell);

        PressKey(*w, Qt::Key_Tab);
        QVERIFY(!cell->state().focused);
        QCOMPARE(Board(*w)->focusChild(), nullptr);

        Log().clear();
        PressKey(*w, Qt::Key_Right);
        QCOMPARE(EventsOf(QAccessible::Focus).size(), 1);
        QCOMPARE(EventsOf(QAccessible::Focus).front().object, GridLabels(*w)[2][4]);
        QVERIFY(A(GridLabels(*w)[2][4])->state().focused);
    }

    // The circles and the keys are read once per puzzle: a reader entering the board
    // reads the labels in it that belong to nothing, so they are tied to their cells
    // once heard, by the first entry after start-up (from the next change on) or by
    // the announcement of a new puzzle made while the window is in front.
    void recitalOnce() {
        const auto tied = [this] {
            QList<QWidget*> labels{Client(*w)->findChild<QWidget*>("BoardKeys")};
            for (int k = 0; k < 25; ++k)
                if (!State(*w).Operators[k / 5][k % 5].Op.empty())
                    labels << CircleLabels(*w)[k / 5][k % 5];
            int count = 0;
            for (QWidget* label : labels)
                count += A(label)->relations(QAccessible::AllRelations).isEmpty() ? 0 : 1;
            return count == labels.size() ? 1 : count == 0 ? 0 : -1;
        };
        // The puzzle came before the window was shown, which has the focus on the
        // board: the reader entered it with the window, and reads them now.
        QCOMPARE(tied(), 0);
        PressKey(*w, Qt::Key_Right);
        QCOMPARE(tied(), 1);
        // A circle is tied to its four cells.
        const int point = FirstCircle(*w);
        const auto relations =
            A(CircleLabels(*w)[point / 5][point % 5])->relations(QAccessible::AllRelations);
        QCOMPARE(relations.size(), 4);
        QCOMPARE(relations[3].first->object(), GridLabels(*w)[point / 5 + 1][point % 5 + 1]);
        PressKey(*w, Qt::Key_Tab);
        PressKey(*w, Qt::Key_Right);
        QCOMPARE(tied(), 1);
        PressKey(*w, Qt::Key_N, Qt::ControlModifier); // told with the new puzzle
        QCOMPARE(tied(), 1);
    }

    // Coming back to the board from a box or a menu, the reader is told the cell alone:
    // the board has no name until the focus moves on between the window's controls,
    // each change told by a name event.
    void quietReturn() {
        Board(*w); // the board's interface, before anything is told
        ClickCell(*w, 2, 3);
        const QString name = Board(*w)->text(QAccessible::Name);
        QVERIFY(!name.isEmpty());
        // The box opened from a button: on its way back the focus may stop there.
        Button(*w, "btDone")->setFocus(Qt::TabFocusReason);
        Log().clear();
        {
            ModalBoxCloser closer;
            Item(*w, "mHelpAbout")->trigger();
            QCOMPARE(closer.Boxes().size(), 1);
        }
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[2][3]);
        QCOMPARE(Board(*w)->text(QAccessible::Name), QString());
        QCOMPARE(EventsOf(QAccessible::NameChanged, Board(*w)->object()).size(), 1);
        PressKey(*w, Qt::Key_Tab); // on from the cell to "Done": named again
        QCOMPARE(Board(*w)->text(QAccessible::Name), name);
        QCOMPARE(EventsOf(QAccessible::NameChanged, Board(*w)->object()).size(), 2);

        // A menu from "Done", and the focus back to the board through the button it
        // came from, as a desktop may bring it back before the window puts it there.
        Menu(*w, "mOptions")->popup(QPoint());
        QTRY_COMPARE(QApplication::activePopupWidget(), Menu(*w, "mOptions"));
        Menu(*w, "mOptions")->close();
        QTRY_COMPARE(QApplication::activePopupWidget(), nullptr);
        QCOMPARE(FocusName(), QString("btDone"));
        GridLabels(*w)[2][3]->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Board(*w)->text(QAccessible::Name), QString());
        PressKey(*w, Qt::Key_Right); // on to the next cell
        QCOMPARE(Board(*w)->text(QAccessible::Name), name);
    }

    // A hint leaves the keyboard focus where it is, on the board, and tells the reader
    // no cell; after a right "Done" the board has the focus.
    void focusAfterBoxes() {
        ClickCell(*w, 2, 3);
        Log().clear();
        ModalBoxCloser closer;
        for (int stage = 0; stage < 3; ++stage)
            PressKey(*w, Qt::Key_H);
        QCOMPARE(closer.Boxes().size(), 0);
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[2][3]);
        QVERIFY(EventsOf(QAccessible::Focus).isEmpty());

        ClickCell(*w, 2, 3); // deselects the cell
        EnterSolution(*w);
        Button(*w, "btDone")->setFocus(Qt::OtherFocusReason);
        Button(*w, "btDone")->click();
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(closer.Boxes().last().text, SolvedText);
        const int n = State(*w).Size;
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[n - 1][n - 1]);
    }
};

QTEST_MAIN(WindowAccessibilityTest)
#include "window_accessibility_test.moc"
