// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window as it is built: frame, controls, circles, stacking, menus, tab
// order, and the board that each new puzzle puts on view.
#include "tests/ui/window_support.h"

#include <QAccessible>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <climits>
#include <memory>
#include <set>
#include <string>
#include <utility>

using namespace uitest;

namespace {

// Drives a real TfDiagora window through clicks, keys and menu actions and compares what Qt then
// reports about it with values written out by hand. The tests reach the window through w from the
// WindowTest base, and compare the puzzle data in w->State with what the widgets show.
// Table-driven tests take their expectations from a function with the same name plus "_data". One
// grid underlies most coordinates: cells are 60 pixels apart starting at (8, 224), and circles sit
// centred on the inner corners. A change to that layout therefore has to be carried into several
// tests at once.
const QStringList RulesLines{
    "Diagora rules:",
    "",
    "1. In each field of the NxN grid, write numbers from 1 to N, so that in each row and each "
    "column, each number is written exactly once.",
    "2. On some intersections of the grid lines there is a circle with a number and an operator "
    "(+, -, *, \u00F7).",
    "3. The circle number is the result of the operation, if the operator is applied to the "
    "number pairs of the two corresponding diagonals.",
    "4. An \"e\" or ab \"o\" instead of the number and operator mean that all numbers in the four "
    "neighbor cells must be even respectively odd.",
};

// The lines are joined with '\n' and compared with the memo's whole text, so a changed letter,
// space or blank line in the window makes the test fail. The empty strings stand for the blank
// lines between paragraphs.
const QStringList HelpLines{
    "Diagora application help:",
    "",
    "Click the field, where you want to place a number, then click a number button to write it "
    "into the selected field. Use the \"Clear\" button to clear the selected field.",
    "",
    "When you have written all your numbers, push the \"Done\" button to check the solution.",
};

// The caption a circle must show for its point, written out per operator.
QString ExpectedCaption(const diagora::TOperator& point) {
    // Even and odd points carry no number, so their caption is the bare letter. The others become
    // value, slash, sign: a Value of 7 with Op "+" gives "7/+".
    const std::string& op = point.Op;
    if (op == "e" || op == "o")
        return QString::fromLatin1(op.c_str());
    // The division sign is two bytes in Op, its UTF-8 form, but one QChar in the caption, which is
    // why the signs are mapped one by one instead of being copied byte for byte. An operator
    // outside the list yields a text that no caption equals, so the comparison fails and shows it.
    QString sign;
    if (op == "+")
        sign = "+";
    else if (op == "-")
        sign = "-";
    else if (op == "*")
        sign = "*";
    else if (op == "\xC3\xB7")
        sign = QChar(0x00F7);
    else
        return "<unknown operator>";
    return QString::number(point.Value) + "/" + sign;
}

// Circles a puzzle of this size and level shows: [min, max].
std::pair<int, int> CircleRange(int size, int level) {
    // Sizes 5 and 6 share one range at level 1. Any level other than 1 falls through to the
    // switch, and any size other than 4 or 5 takes its default, so a new level or size needs its
    // own case here.
    if (level == 1)
        return size == 4 ? std::pair{2, 3} : std::pair{3, 5};
    switch (size) {
    case 4:
        return {4, 6};
    case 5:
        return {5, 8};
    default:
        return {6, 10};
    }
}

int VisibleCircles(const TfDiagora& w) {
    int count = 0;
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            count += CircleShapes(w)[r][c]->isVisible() ? 1 : 0;
    return count;
}

// Qt paints sibling widgets in the order of the parent's child list, so a higher index means
// nearer to the viewer. An object that is not a direct child gives -1. The cast only satisfies
// indexOf(), which wants a non-const pointer; nothing is changed through it.
int IndexIn(const QWidget* parent, const QObject* child) {
    return static_cast<int>(parent->children().indexOf(const_cast<QObject*>(child)));
}

QAction* ChooseSize(TfDiagora& w, int size) {
    return size == 4   ? Item(w, "mOptionsSize4")
           : size == 5 ? Item(w, "mOptionsSize5")
                       : Item(w, "mOptionsSize6");
}

} // namespace

class WindowLayoutTest : public WindowTest {
    Q_OBJECT

public:
    WindowLayoutTest() : WindowTest(20240611, Open::Shown) {}

private slots:
    void windowFrame() {
        QCOMPARE(w->windowTitle(), QString("Diagora"));
        QCOMPARE(w->centralWidget(), Client(*w));
        QVERIFY(!MenuBar(*w)->isNativeMenuBar());
        // The client area starts right below the menu bar and is 1078 x 590.
        QCOMPARE(Client(*w)->geometry(), QRect(0, MenuBar(*w)->height(), 1078, 590));
        QCOMPARE(MenuBar(*w)->geometry().bottom() + 1, Client(*w)->y());
        QCOMPARE(w->size(), QSize(1078, 590 + MenuBar(*w)->height()));

        QCOMPARE(w->font().pixelSize(), 17);
        QVERIFY(!w->font().bold());

        const Qt::WindowFlags flags = w->windowFlags();
        QVERIFY(flags & Qt::WindowSystemMenuHint);
        QVERIFY(flags & Qt::WindowMinimizeButtonHint);
        QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
        QVERIFY(w->minimumSize() != w->maximumSize()); // resizable
    }

    // The window on its screen: at the layout's place where the whole window fits the
    // screen's area for windows, else moved as little as that asks for.  The suite runs
    // on an offscreen screen of 2560 x 1600 and again on 1280 x 800 and 1400 x 900; the
    // offscreen frame is 2 pixels on every side.
    void placement() {
        const QSize screen = w->screen()->availableGeometry().size();
        const QRect frame = w->frameGeometry();
        QCOMPARE(frame.size(), w->size().grownBy(w->windowHandle()->frameMargins()));
        const struct {
            QSize screen;
            QPoint place;
        } expected[] = {
            {{2560, 1600}, {248, 56}}, // fits: the layout's place
            {{1280, 800}, {198, 56}},  // 1082 wide: moved left until it ends at 1280
            {{1400, 900}, {248, 56}},  // fits: the layout's place
        };
        for (const auto& row : expected) {
            if (row.screen != screen)
                continue;
            QCOMPARE(frame.topLeft(), row.place);
            return;
        }
        QSKIP(qPrintable(QStringLiteral("no expected place for a screen of %1 x %2")
                             .arg(screen.width())
                             .arg(screen.height())));
    }

    void fitOnScreen_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QPoint>("place");
        // These rows pass plain rectangles to FitOnScreen, so they cover screens and panels that
        // the platform running the suite does not have. The frame ends at x = 1330 and y = 696
        // where it stands.
        const QRect frame(248, 56, 1082, 640);
        QTest::newRow("fits") << frame << QRect(0, 0, 1400, 900) << QPoint(248, 56);
        QTest::newRow("fits exactly") << frame << QRect(248, 56, 1082, 640) << QPoint(248, 56);
        QTest::newRow("too wide there") << frame << QRect(0, 0, 1280, 800) << QPoint(198, 56);
        // The frame would end at 696, beyond 680, so it moves up to 680 - 640 = 40 while x stays
        // at 248. Each axis is corrected by itself.
        QTest::newRow("too high there") << frame << QRect(0, 0, 1400, 680) << QPoint(248, 40);
        // The available area begins at 80, below the frame's 56, so the top moves down to 80. From
        // there the frame ends at 720, still within the area's end at 900.
        QTest::newRow("a panel above") << frame << QRect(0, 80, 1400, 820) << QPoint(248, 80);
        QTest::newRow("a panel on the left")
            << frame << QRect(300, 0, 1100, 900) << QPoint(300, 56);
        // Both 1082 > 1024 and 640 > 600 overflow. No place can show the whole frame, and the top
        // left corner wins, which keeps the title bar and the menus in reach.
        QTest::newRow("larger than the screen") << frame << QRect(0, 0, 1024, 600) << QPoint(0, 0);
        // The area need not start at 0: here the frame lies left of it and is moved to its left
        // edge, 1400, while y = 56 already fits.
        QTest::newRow("a screen to the right")
            << frame << QRect(1400, 0, 1280, 800) << QPoint(1400, 56);
    }
    void fitOnScreen() {
        QFETCH(QRect, frame);
        QFETCH(QRect, available);
        QFETCH(QPoint, place);
        QCOMPARE(FitOnScreen(frame, available), place);
    }

    // The whole client area stays visible: the window can be made larger, never smaller.
    void minimumSize() {
        const QSize layout(1078, 590 + MenuBar(*w)->height());
        QCOMPARE(w->minimumSize(), layout);
        w->resize(400, 300);
        QTRY_COMPARE(w->size(), layout);
        QCOMPARE(Client(*w)->geometry(), QRect(0, MenuBar(*w)->height(), 1078, 590));
    }

    void enlargingKeepsEveryControl() {
        QList<QPair<QWidget*, QRect>> before;
        for (QWidget* child : Client(*w)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            before.append({child, child->geometry()});
        w->resize(1400, 900);
        QTRY_COMPARE(w->size(), QSize(1400, 900));
        for (const auto& [child, geometry] : before)
            QCOMPARE(child->geometry(), geometry);
    }

    void controls_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QRect>("geometry");
        QTest::addColumn<QString>("caption"); // null: the control has none
        QTest::addColumn<int>("pixels");      // 0: the control has no text
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("shown");

        const auto row = [](const QString& name, const char* kind, QRect geometry,
                            const QString& caption, int pixels, bool bold, bool shown = true) {
            QTest::newRow(qPrintable(name))
                << QString(kind) << geometry << caption << pixels << bold << shown;
        };
        row("StaticText1", "TStaticText", {336, 6, 406, 30}, "Logic game: Diagora.", 20, true);
        row("edRules", "QPlainTextEdit", {8, 51, 1064, 150}, RulesLines.join('\n'), 17, false);
        row("edHelp", "QPlainTextEdit", {400, 224, 672, 176}, HelpLines.join('\n'), 17, false);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const QString digits = QStringLiteral("%1%2").arg(r).arg(c);
                row("shGrid" + digits, "TShape", {8 + 60 * c, 224 + 60 * r, 60, 60}, QString(), 0,
                    false);
                // The layout's "1" is emptied by the first puzzle.
                row("laGrid" + digits, "TStaticText", {8 + 60 * c, 234 + 60 * r, 60, 40}, "", 25,
                    true);
            }
        }
        row("btShow", "QPushButton", {978, 553, 94, 31}, "Show", 17, false);
        row("btDone", "QPushButton", {978, 512, 94, 31}, "Done", 17, false);
        for (int k = 1; k <= 6; ++k)
            row(QStringLiteral("bt%1").arg(k), "QPushButton", {400 + 48 * (k - 1), 419, 31, 31},
                QString::number(k), 17, false);
        row("btClear", "QPushButton", {688, 419, 94, 31}, "Clear", 17, false);
        row("btClearAll", "QPushButton", {978, 419, 94, 31}, "Clear all", 17, false);
        row("stOperator", "TStaticText", {400, 560, 50, 24}, "Font", 15, true, false);
        // Hidden until the first hint.
        row("edHint", "QPlainTextEdit", {400, 458, 568, 90}, "", 17, false, false);
    }

    void controls() {
        QFETCH(QString, kind);
        QFETCH(QRect, geometry);
        QFETCH(QString, caption);
        QFETCH(int, pixels);
        QFETCH(bool, bold);
        QFETCH(bool, shown);

        const QString name = QTest::currentDataTag();
        const auto found = w->findChildren<QWidget*>(name);
        QCOMPARE(found.size(), 1);
        QWidget* control = found.front();
        QCOMPARE(control->parentWidget(), Client(*w));
        QVERIFY2(control->inherits(qPrintable(kind)), control->metaObject()->className());
        QCOMPARE(control->geometry(), geometry);
        QCOMPARE(control->isVisible(), shown);
        if (pixels != 0) {
            QCOMPARE(control->font().pixelSize(), pixels);
            QCOMPARE(control->font().bold(), bold);
        }

        if (auto* text = qobject_cast<TStaticText*>(control)) {
            QCOMPARE(text->text(), caption);
            QVERIFY(text->alignment() & Qt::AlignHCenter);
            QVERIFY(!text->autoFillBackground()); // transparent
            QCOMPARE(text->frameShape(), QFrame::NoFrame);
            QCOMPARE(text->focusPolicy(), Qt::NoFocus);
        } else if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) {
            QCOMPARE(memo->toPlainText(), caption);
            QVERIFY(memo->isReadOnly());
            QCOMPARE(memo->palette().color(QPalette::Base), QColor(255, 251, 240));
            // The hint scrolls a text too long for it, and never takes the board's keys.
            const bool hint = name == "edHint";
            QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QCOMPARE(memo->verticalScrollBarPolicy(),
                     hint ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
            QVERIFY(!memo->horizontalScrollBar()->isVisible());
            QVERIFY(!memo->verticalScrollBar()->isVisible());
            QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
            // clicked into, never tabbed to
            QCOMPARE(memo->focusPolicy(), hint ? Qt::NoFocus : Qt::ClickFocus);
            QVERIFY(memo->textInteractionFlags() & Qt::TextSelectableByMouse);
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), caption);
        } else if (auto* shape = qobject_cast<TShape*>(control)) {
            QCOMPARE(shape->Shape(), TShapeType::stRectangle);
            QCOMPARE(shape->BrushColor(), clWhite);
        }
    }

    void memoRejectsTyping() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QTest::mouseClick(Memo(*w, "edRules")->viewport(), Qt::LeftButton, {}, QPoint(40, 10));
        QCOMPARE(QApplication::focusWidget(), Memo(*w, "edRules"));
        QTest::keyClicks(Memo(*w, "edRules"), "xyz");
        QTest::keyClick(Memo(*w, "edRules"), Qt::Key_Backspace);
        QCOMPARE(Memo(*w, "edRules")->toPlainText(), RulesLines.join('\n'));
    }

    // The memos are made while the application's font is briefly another: a new window
    // leaves it as it was, and each memo, its text and its parts have the window's font
    // as inherited fonts, which follow the window's when it changes.
    void memosInheritTheWindowFont() {
        const QFont system = QApplication::font();
        auto second = std::make_unique<TfDiagora>();
        QCOMPARE(QApplication::font(), system);
        QCOMPARE(QApplication::font().resolveMask(), system.resolveMask());
        for (const char* name : {"edRules", "edHelp", "edHint"}) {
            QPlainTextEdit* memo = Memo(*second, name);
            const QFont window = Client(*second)->font();
            QCOMPARE(memo->font(), window);
            QCOMPARE(memo->font().resolveMask() & window.resolveMask(), window.resolveMask());
            QCOMPARE(memo->document()->defaultFont(), window);
            for (QWidget* part : memo->findChildren<QWidget*>()) {
                QCOMPARE(part->font(), window);
                QCOMPARE(part->font().resolveMask(), memo->font().resolveMask());
            }
        }
    }

    void circleGeometry_data() {
        QTest::addColumn<int>("r");
        QTest::addColumn<int>("c");
        QTest::addColumn<QPoint>("shapeAt");
        QTest::addColumn<QPoint>("textAt");
        QTest::newRow("[0][0]") << 0 << 0 << QPoint(48, 264) << QPoint(50, 272);
        QTest::newRow("[4][4]") << 4 << 4 << QPoint(288, 504) << QPoint(290, 512);
    }

    void circleGeometry() {
        QFETCH(int, r);
        QFETCH(int, c);
        QFETCH(QPoint, shapeAt);
        QFETCH(QPoint, textAt);
        QCOMPARE(CircleShapes(*w)[r][c]->geometry(), QRect(shapeAt, QSize(40, 40)));
        QCOMPARE(CircleLabels(*w)[r][c]->geometry(), QRect(textAt, QSize(36, 17)));
        // The centre is the corner that the four cells of the point share.
        QCOMPARE(shapeAt + QPoint(20, 20), GridShapes(*w)[r + 1][c + 1]->pos());
    }

    void everyCircle() {
        std::set<const QWidget*> distinct;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                TShape* shape = CircleShapes(*w)[r][c];
                TStaticText* text = CircleLabels(*w)[r][c];
                QVERIFY(shape && text);
                distinct.insert(shape);
                distinct.insert(text);
                QCOMPARE(shape->parentWidget(), Client(*w));
                QCOMPARE(text->parentWidget(), Client(*w));
                QCOMPARE(shape->geometry(), QRect(48 + 60 * c, 264 + 60 * r, 40, 40));
                QCOMPARE(text->geometry(), QRect(50 + 60 * c, 272 + 60 * r, 36, 17));
                QCOMPARE(shape->Shape(), TShapeType::stCircle);
                QCOMPARE(shape->BrushColor(), clYellow);
                QCOMPARE(text->font().pixelSize(), 15);
                QVERIFY(!text->font().bold());
                QCOMPARE(text->font().weight(), QFont::Normal);
                QCOMPARE(text->font().family(), w->font().family());
                QVERIFY(text->alignment() & Qt::AlignHCenter);
                QVERIFY(!text->autoFillBackground());
            }
        }
        QCOMPARE(distinct.size(), size_t{50});
        // The arrays name the layout's cells by row and column.
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                QCOMPARE(GridShapes(*w)[r][c]->objectName(),
                         QStringLiteral("shGrid%1%2").arg(r).arg(c));
                QCOMPARE(GridLabels(*w)[r][c]->objectName(),
                         QStringLiteral("laGrid%1%2").arg(r).arg(c));
            }
        }
    }

    void stackingOrder() {
        const QWidget* client = Client(*w);
        int topShape = -1;
        int topCellSquare = -1;
        int lowestCircle = INT_MAX;
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                topCellSquare = std::max(topCellSquare, IndexIn(client, GridShapes(*w)[r][c]));
        topShape = topCellSquare;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const int index = IndexIn(client, CircleShapes(*w)[r][c]);
                lowestCircle = std::min(lowestCircle, index);
                topShape = std::max(topShape, index);
            }
        }
        QVERIFY2(lowestCircle > topCellSquare, "a circle lies beneath a cell square");
        // Every text, button and memo lies above every shape.
        for (QWidget* child : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (qobject_cast<TShape*>(child))
                continue;
            QVERIFY2(IndexIn(client, child) > topShape,
                     qPrintable(child->objectName() + " lies beneath a shape"));
        }
    }

    // What the player hits where a circle overlaps cells: texts, then circle, then square.
    void stackingAtOverlaps() {
        int r = -1, c = -1;
        for (int i = 0; i < 25 && r < 0; ++i)
            if (CircleShapes(*w)[i / 5][i % 5]->isVisible())
                r = i / 5, c = i % 5;
        QVERIFY(r >= 0);
        const QPoint corner = CircleShapes(*w)[r][c]->pos();
        QWidget* client = Client(*w);
        // Circle over the number text of cell (r, c).
        QCOMPARE(client->childAt(corner + QPoint(10, 5)), GridLabels(*w)[r][c]);
        // Circle text over circle over cell square (r, c + 1).
        QCOMPARE(client->childAt(corner + QPoint(20, 14)), CircleLabels(*w)[r][c]);
        // Circle over cell square (r + 1, c + 1), in the band between number texts.
        QCOMPARE(client->childAt(corner + QPoint(30, 27)), CircleShapes(*w)[r][c]);
        // Circle under the number text of cell (r + 1, c + 1).
        QCOMPARE(client->childAt(corner + QPoint(30, 35)), GridLabels(*w)[r + 1][c + 1]);
        // A bare band of a cell square without a circle.
        QCOMPARE(client->childAt(QPoint(8 + 5, 224 + 3)), GridShapes(*w)[0][0]);
    }

    // The status line in the free part below the buttons: the size and level of the
    // puzzle on the board, and those of the next one while the Options menu names
    // others; in the window's colours, and read by a screen reader as its text.
    void statusLine() {
        auto* status = Named<TStaticText>(*w, "stPuzzle");
        QVERIFY(status);
        QCOMPARE(status->geometry(), QRect(400, 553, 560, 31));
        QVERIFY(status->isVisible());
        for (QWidget* other : Client(*w)->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (other != status && other->isVisible())
                QVERIFY2(!other->geometry().intersects(status->geometry()),
                         qPrintable(other->objectName()));
        QCOMPARE(status->text(), QString("6 x 6, level 1"));
        Item(*w, "mOptionsSize5")->trigger();
        QCOMPARE(status->text(), QString("6 x 6, level 1; the next puzzle: 5 x 5, level 1"));
        Item(*w, "mOptionsLevel3")->trigger();
        QCOMPARE(status->text(), QString("6 x 6, level 1; the next puzzle: 5 x 5, level 3"));
        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(status->text(), QString("5 x 5, level 3"));
        // 4 x 4 has no level 5: its level 4 is what comes.
        Item(*w, "mOptionsLevel5")->trigger();
        Item(*w, "mOptionsSize4")->trigger();
        QCOMPARE(status->text(), QString("5 x 5, level 3; the next puzzle: 4 x 4, level 4"));
        QCOMPARE(QAccessible::queryAccessibleInterface(status)->text(QAccessible::Name),
                 status->text());
    }

    void menuTree() {
        // Object names in menu order; a submenu's items follow it in brackets.
        const auto dump = [](const auto& self, const QList<QAction*>& actions) -> QString {
            QStringList parts;
            for (QAction* action : actions) {
                if (QMenu* sub = action->menu())
                    parts << sub->objectName() + "[" + self(self, sub->actions()) + "]";
                else
                    parts << action->objectName();
            }
            return parts.join(' ');
        };
        QCOMPARE(dump(dump, MenuBar(*w)->actions()),
                 QString("mPuzzle[mPuzzleNew mPuzzleUndo mPuzzleRedo mPuzzleHint mPuzzleCheck "
                         "MenuItem3 mPuzzleCopyCode mPuzzleEnterCode MenuItem4 mPuzzleExit] "
                         "mOptions[mOptionsSize[mOptionsSize4 mOptionsSize5 mOptionsSize6] "
                         "mOptionsLevel[mOptionsLevel1 mOptionsLevel2 mOptionsLevel3 "
                         "mOptionsLevel4 mOptionsLevel5] mOptionsMarkMistakes] "
                         "mHelp[mHelpHowToPlay MenuItem2 mHelpCopyright mHelpWebsite MenuItem1 "
                         "mHelpAbout]"));
    }

    // Every item's caption, with the letter that Alt opens it with marked by "&" on
    // the three menus of the bar, and the keys of the items that have them.
    void menuItems_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("keys");
        const auto row = [](const char* name, const QString& caption, bool checkable = false,
                            bool checked = false, const QString& keys = {}) {
            QTest::newRow(name) << caption << checkable << checked << keys;
        };
        row("mPuzzle", "&Puzzle");
        row("mPuzzleNew", "New", false, false, "Ctrl+N");
        row("MenuItem3", "");
        row("mPuzzleCopyCode", "Copy puzzle code", false, false, "Ctrl+Shift+C");
        row("mPuzzleEnterCode", "Enter puzzle code\u2026", false, false, "Ctrl+Shift+V");
        row("MenuItem4", "");
        row("mPuzzleExit", "Exit", false, false, "Ctrl+Q");
        row("mOptions", "&Options");
        row("mOptionsSize", "Puzzle size");
        row("mOptionsSize4", "4 x 4", true, false);
        row("mOptionsSize5", "5 x 5", true, false);
        row("mOptionsSize6", "6 x 6", true, true);
        row("mOptionsLevel", "Game level");
        row("mOptionsLevel1", "Level 1", true, true);
        row("mOptionsLevel2", "Level 2", true, false);
        // The levels beyond the first two say what their puzzles promise.
        row("mOptionsLevel3", "Level 3: one solution by simple steps", true, false);
        row("mOptionsLevel4", "Level 4: one solution by harder steps", true, false);
        row("mOptionsLevel5", "Level 5: one solution by the hardest steps", true, false);
        row("mHelp", "&Help");
        row("mHelpHowToPlay", "How to play", false, false, "F1");
        row("MenuItem2", "");
        row("mHelpCopyright", "Source and copyright");
        row("mHelpWebsite", "\"Ponderama\" website");
        row("MenuItem1", "");
        row("mHelpAbout", "About");
    }

    void menuItems() {
        QFETCH(QString, caption);
        QFETCH(bool, checkable);
        QFETCH(bool, checked);
        QFETCH(QString, keys);
        const QString name = QTest::currentDataTag();
        QAction* item = nullptr;
        // Menus are looked up first because the name belongs to the QMenu; its entry in the parent
        // menu is reached through menuAction(). Plain items are found as QAction by their own
        // name.
        if (auto* menu = w->findChild<QMenu*>(name))
            item = menu->menuAction();
        else
            item = w->findChild<QAction*>(name);
        QVERIFY(item);
        QCOMPARE(item->isSeparator(), name.startsWith("MenuItem"));
        QCOMPARE(item->text(), caption);
        if (item->menu())
            QCOMPARE(item->menu()->title(), caption);
        QStringList shortcuts;
        for (const QKeySequence& key : item->shortcuts())
            shortcuts << key.toString(QKeySequence::PortableText);
        QCOMPARE(shortcuts.join(", "), keys);
        QCOMPARE(item->isCheckable(), checkable);
        QCOMPARE(item->isChecked(), checked);
        QCOMPARE(item->actionGroup(), nullptr); // check marks are not exclusive by themselves
        QVERIFY(item->isEnabled());
    }

    void tabOrder_data() {
        QTest::addColumn<bool>("failed");
        QTest::addColumn<QStringList>("order");
        // Each list runs past its last stop back to the start, so the wrap-around is tested along
        // with the order.
        QTest::newRow("playing") << false
                                 << QString("btDone bt1 bt2 bt3 bt4 bt5 bt6 btClear btClearAll "
                                            "btNotes btDone bt1")
                                        .split(' ');
        // After a wrong solution "Show" is the enabled one of the three, and a tab stop.
        QTest::newRow("failed")
            << true << QString("bt1 bt2 bt3 bt4 bt5 bt6 btClear btShow btNotes bt1").split(' ');
    }

    void tabOrder() {
        QFETCH(bool, failed);
        QFETCH(QStringList, order);
        if (failed) {
            ModalBoxCloser closer;
            Click(Button(*w, "btDone"));
            QCOMPARE(closer.Boxes().size(), 1);
            QVERIFY(Button(*w, "btShow")->isEnabled());
        }
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        w->findChild<QWidget*>(order.front())->setFocus(Qt::OtherFocusReason);
        QStringList seen{QApplication::focusWidget()->objectName()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen << QApplication::focusWidget()->objectName();
        }
        QCOMPARE(seen, order);

        // Only the nine buttons take the focus by the Tab key, and "Show" while it can
        // be pressed.
        QStringList tabStops;
        for (QWidget* child : Client(*w)->findChildren<QWidget*>())
            if (child->focusPolicy() & Qt::TabFocus)
                tabStops << child->objectName();
        tabStops.sort();
        QStringList expected{"bt1", "bt2",     "bt3",        "bt4",    "bt5",
                             "bt6", "btClear", "btClearAll", "btDone", "btNotes"};
        if (failed)
            expected.append("btShow");
        QCOMPARE(tabStops, expected);
    }

    // The puzzle the window shows when it first appears, before any reseeding.
    void firstPuzzle() {
        w.reset();
        w = std::make_unique<TfDiagora>();
        QCOMPARE(fDiagora, w.get());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QCOMPARE(State(*w).Size, 6);
        QCOMPARE(State(*w).Level, 1);
        QCOMPARE(State(*w).SizeOption, 6);
        QCOMPARE(State(*w).LevelOption, 1);
        QCOMPARE(SelRow(*w), -1);
        QCOMPARE(SelCol(*w), -1);
        QVERIFY(Item(*w, "mOptionsSize6")->isChecked() && Item(*w, "mOptionsLevel1")->isChecked());
        QVERIFY(!Item(*w, "mOptionsSize4")->isChecked() &&
                !Item(*w, "mOptionsSize5")->isChecked() &&
                !Item(*w, "mOptionsLevel2")->isChecked());
        QVERIFY(!Item(*w, "mOptionsLevel3")->isChecked() &&
                !Item(*w, "mOptionsLevel4")->isChecked());
        const int circles = VisibleCircles(*w);
        QVERIFY2(circles >= 3 && circles <= 5, qPrintable(QString::number(circles)));
        QCOMPARE(PlayOf(*w), Play::Playing);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                QVERIFY(GridShapes(*w)[r][c]->isVisible() && GridLabels(*w)[r][c]->isVisible());
                QCOMPARE(GridShapes(*w)[r][c]->BrushColor(), clWhite);
                QCOMPARE(GridLabels(*w)[r][c]->text(), QString());
            }
        }
    }

    void smallerBoardAndBack_data() {
        QTest::addColumn<int>("size");
        QTest::newRow("4 x 4") << 4;
        QTest::newRow("5 x 5") << 5;
    }

    void smallerBoardAndBack() {
        QFETCH(int, size);
        const QSize windowSize = w->size();
        const QSize clientSize = Client(*w)->size();

        // Numbers in every cell of the 6 x 6 board, and the far corner selected.
        EnterSolution(*w);
        ClickCell(*w, 5, 5);
        ClickCell(*w, 5, 5);
        ClickCell(*w, 5, 4);
        QCOMPARE(GridShapes(*w)[5][4]->BrushColor(), clRed);
        const Snapshot full = Snapshot::Of(*w);

        ChooseSize(*w, size)->trigger();
        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(State(*w).Size, size);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const bool onBoard = r < size && c < size;
                QCOMPARE(GridShapes(*w)[r][c]->isVisible(), onBoard);
                QCOMPARE(GridLabels(*w)[r][c]->isVisible(), onBoard);
                if (onBoard) {
                    QCOMPARE(GridShapes(*w)[r][c]->BrushColor(), clWhite);
                    QCOMPARE(GridLabels(*w)[r][c]->text(), QString());
                } else {
                    // Out of view, the cells keep what they held.
                    QCOMPARE(GridLabels(*w)[r][c]->text(), full.texts[r][c]);
                    QCOMPARE(GridShapes(*w)[r][c]->BrushColor(), full.colours[r][c]);
                }
            }
        }
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (r >= size - 1 || c >= size - 1) {
                    QVERIFY(!CircleShapes(*w)[r][c]->isVisible());
                    QVERIFY(!CircleLabels(*w)[r][c]->isVisible());
                }
            }
        }
        QCOMPARE(w->size(), windowSize);
        QCOMPARE(Client(*w)->size(), clientSize);

        Item(*w, "mOptionsSize6")->trigger();
        Item(*w, "mPuzzleNew")->trigger();
        QCOMPARE(State(*w).Size, 6);
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                QVERIFY(GridShapes(*w)[r][c]->isVisible() && GridLabels(*w)[r][c]->isVisible());
                QCOMPARE(GridShapes(*w)[r][c]->BrushColor(), clWhite);
                QCOMPARE(GridLabels(*w)[r][c]->text(), QString());
            }
        }
        QCOMPARE(w->size(), windowSize);
    }

    void circleCaptions_data() { AddSizeLevelRows(); }

    void circleCaptions() {
        QFETCH(int, size);
        QFETCH(int, level);
        ChooseSize(*w, size)->trigger();
        (level == 1 ? Item(*w, "mOptionsLevel1") : Item(*w, "mOptionsLevel2"))->trigger();
        const QRegularExpression form(QString("^(\\d{1,2}/[-+*") + QChar(0x00F7) + "]|e|o)$");
        const auto [least, most] = CircleRange(size, level);
        std::set<std::string> kinds;
        for (int puzzle = 0; puzzle < 40; ++puzzle) {
            Item(*w, "mPuzzleNew")->trigger();
            QCOMPARE(State(*w).Size, size);
            QCOMPARE(State(*w).Level, level);
            for (int r = 0; r < 5; ++r) {
                for (int c = 0; c < 5; ++c) {
                    const diagora::TOperator& point = State(*w).Operators[r][c];
                    const bool clue = !point.Op.empty();
                    QCOMPARE(CircleShapes(*w)[r][c]->isVisible(), clue);
                    QCOMPARE(CircleLabels(*w)[r][c]->isVisible(), clue);
                    if (!clue)
                        continue;
                    QVERIFY(r < size - 1 && c < size - 1);
                    kinds.insert(point.Op);
                    const QString caption = CircleLabels(*w)[r][c]->text();
                    QCOMPARE(caption, ExpectedCaption(point));
                    QVERIFY2(form.match(caption).hasMatch(), qPrintable(caption));
                }
            }
            const int circles = VisibleCircles(*w);
            QVERIFY2(circles >= least && circles <= most, qPrintable(QString::number(circles)));
        }
        if (size == 6) // every kind of circle has been drawn
            QCOMPARE(kinds.size(), size_t{6});
    }

    // A click anywhere in a cell is a click on that cell: on its number text, on the
    // bare band of its square above or below the text, or on the part of a circle or
    // a circle's caption that lies over it.  The points are taken from the first
    // circle's centre, the corner of cells (r, c), (r, c + 1), (r + 1, c) and
    // (r + 1, c + 1); each names the control that lies on top there.
    void clicksAnywhereInACell_data() {
        QTest::addColumn<QPoint>("offset"); // from the circle's centre, or a cell's corner
        QTest::addColumn<bool>("fromCircle");
        QTest::addColumn<QString>("onTop");
        QTest::addColumn<QPoint>("cell"); // column and row from (c, r)
        QTest::newRow("number text") << QPoint(30, 30) << false << "text" << QPoint(0, 0);
        QTest::newRow("band above") << QPoint(30, 4) << false << "square" << QPoint(0, 0);
        QTest::newRow("band below") << QPoint(30, 55) << false << "square" << QPoint(0, 0);
        QTest::newRow("corner of the band") << QPoint(1, 1) << false << "square" << QPoint(0, 0);
        QTest::newRow("circle over the band below")
            << QPoint(-19, -3) << true << "circle" << QPoint(0, 0);
        QTest::newRow("circle over the band above")
            << QPoint(12, 8) << true << "circle" << QPoint(1, 1);
        QTest::newRow("caption over the band below")
            << QPoint(10, -5) << true << "caption" << QPoint(1, 0);
        QTest::newRow("caption over the band above")
            << QPoint(-10, 3) << true << "caption" << QPoint(0, 1);
    }

    void clicksAnywhereInACell() {
        QFETCH(QPoint, offset);
        QFETCH(bool, fromCircle);
        QFETCH(QString, onTop);
        QFETCH(QPoint, cell);
        const int point = FirstCircle(*w);
        QVERIFY(point >= 0);
        const int pr = point / 5, pc = point % 5;
        // Without a circle the cell is the circle's upper left one, its square's corner.
        const QPoint at = fromCircle ? QRect(CircleShapes(*w)[pr][pc]->geometry()).center() +
                                           QPoint(1, 1) + offset
                                     : GridShapes(*w)[pr][pc]->pos() + offset;
        const int r = pr + (fromCircle ? cell.y() : 0), c = pc + (fromCircle ? cell.x() : 0);
        QWidget* const expectedOnTop =
            onTop == "text"     ? static_cast<QWidget*>(GridLabels(*w)[r][c])
            : onTop == "square" ? static_cast<QWidget*>(GridShapes(*w)[r][c])
            : onTop == "circle" ? static_cast<QWidget*>(CircleShapes(*w)[pr][pc])
                                : static_cast<QWidget*>(CircleLabels(*w)[pr][pc]);
        QCOMPARE(Client(*w)->childAt(at), expectedOnTop);
        QVERIFY(GridShapes(*w)[r][c]->geometry().contains(at));

        ClickAt(*w, at); // selects the cell
        QCOMPARE(SelRow(*w), r);
        QCOMPARE(SelCol(*w), c);
        QCOMPARE(RedCells(*w), QList<QPoint>{QPoint(c, r)});
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[r][c]);
        ClickAt(*w, at); // and lets it go again
        QCOMPARE(SelRow(*w), -1);
        QVERIFY(RedCells(*w).isEmpty());

        // A tap there is a click too.
        const std::unique_ptr<QPointingDevice> touchscreen(QTest::createTouchDevice());
        QWidget* target = Client(*w)->childAt(at);
        QTest::touchEvent(target, touchscreen.get())
            .press(0, target->mapFrom(Client(*w), at), target);
        QTest::touchEvent(target, touchscreen.get())
            .release(0, target->mapFrom(Client(*w), at), target);
        QTRY_COMPARE(SelRow(*w), r);
        QCOMPARE(SelCol(*w), c);
    }

    // A press in one cell released in another clicks neither.
    void dragBetweenCellsSelectsNothing() {
        const QPoint from = GridShapes(*w)[1][1]->geometry().center();
        const QPoint to = GridShapes(*w)[1][2]->geometry().center();
        QWidget* pressed = Client(*w)->childAt(from);
        QTest::mousePress(pressed, Qt::LeftButton, {}, pressed->mapFrom(Client(*w), from));
        QTest::mouseRelease(pressed, Qt::LeftButton, {}, pressed->mapFrom(Client(*w), to));
        QCOMPARE(SelRow(*w), -1);
        QVERIFY(RedCells(*w).isEmpty());
    }

    // Clicks off the board's cells change nothing: on the title, a memo, the numbers
    // along the board's edges and the gap between the board and the help text.
    void clicksOffTheBoard_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("selected");
        for (const bool selected : {false, true}) {
            const char* suffix = selected ? ", a cell selected" : "";
            for (const char* target :
                 {"title", "memo", "column numbers", "row numbers", "beside the board"})
                QTest::addRow("%s%s", target, suffix) << QString(target) << selected;
        }
    }

    void clicksOffTheBoard() {
        QFETCH(QString, target);
        QFETCH(bool, selected);
        ClickCell(*w, 2, 2);
        Click(NumberButton(*w, 3));
        if (!selected)
            ClickCell(*w, 2, 2);

        const Snapshot before = Snapshot::Of(*w);
        for (int k = 0; k < 2; ++k) { // twice: a second click never deselects either
            if (target == "title")
                QTest::mouseClick(Named<TStaticText>(*w, "StaticText1"), Qt::LeftButton);
            else if (target == "memo")
                QTest::mouseClick(Memo(*w, "edHelp")->viewport(), Qt::LeftButton);
            else if (target == "column numbers")
                ClickAt(*w, Named<QWidget>(*w, "laColumns")->geometry().center());
            else if (target == "row numbers")
                ClickAt(*w, Named<QWidget>(*w, "laRows")->geometry().center());
            else
                ClickAt(*w, QPoint(395, 300));
        }
        const Snapshot after = Snapshot::Of(*w);
        QVERIFY2(Snapshot::Difference(before, after).isEmpty(),
                 qPrintable(Snapshot::Difference(before, after)));
    }
};

// Supplies main() with the QApplication that widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in a source file, not in a header, and its meta-object
// code must see that definition.
QTEST_MAIN(WindowLayoutTest)
#include "window_layout_test.moc"
