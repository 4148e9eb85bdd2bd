// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The window on the screen it is started on, at the scale the desktop asks for: all of
// it, frame included, on the screen's area for windows; the layout at its own size where
// that fits, else drawn smaller as one, board and controls in proportion, no text cut.
// Run on the offscreen platform and, by screen_fit.sh, on X displays with a window
// manager, where the frame is measured in the server's own pixels too.
#include "tests/ui/window_support.h"

#include "ui/codedialog.h"
#include "ui/layout.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextCursor>
#include <QWindow>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

using namespace uitest;

Q_DECLARE_METATYPE(TGrowth)

namespace {

// A property of Count cardinals of window id on display, or none.
std::optional<QList<long>> Cardinals(Display* display, unsigned long id, const char* name,
                                     unsigned long count) {
    const Atom property = XInternAtom(display, name, True);
    Atom type = None;
    int format = 0;
    unsigned long items = 0, rest = 0;
    unsigned char* data = nullptr;
    std::optional<QList<long>> values;
    if (property != None &&
        XGetWindowProperty(display, id, property, 0, long(count), False, XA_CARDINAL, &type,
                           &format, &items, &rest, &data) == Success &&
        data && items >= count) {
        const auto* cardinals = reinterpret_cast<const long*>(data);
        values = QList<long>(cardinals, cardinals + count);
    }
    if (data)
        XFree(data);
    return values;
}

// The frame of window id on the X display named by DISPLAY and the screen's area for
// windows there, in the server's pixels: the window's place on the root window grown by
// the frame extents that the window manager gives it, and the root's work area.  None
// where there is no display or no such property.
struct TServerFrame {
    QRect frame, workArea;
};
std::optional<TServerFrame> XFrame(unsigned long id) {
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return std::nullopt;
    std::optional<TServerFrame> seen;
    XWindowAttributes attributes{};
    Window child = 0;
    int x = 0, y = 0;
    const auto edges = Cardinals(display, id, "_NET_FRAME_EXTENTS", 4); // left, right, top, bottom
    const auto area = Cardinals(display, DefaultRootWindow(display), "_NET_WORKAREA", 4);
    if (edges && area && XGetWindowAttributes(display, id, &attributes) &&
        XTranslateCoordinates(display, id, DefaultRootWindow(display), 0, 0, &x, &y, &child))
        seen =
            TServerFrame{QRect(QPoint(x - int((*edges)[0]), y - int((*edges)[2])),
                               QPoint(x + attributes.width - 1 + int((*edges)[1]),
                                      y + attributes.height - 1 + int((*edges)[3]))),
                         QRect(int((*area)[0]), int((*area)[1]), int((*area)[2]), int((*area)[3]))};
    XCloseDisplay(display);
    return seen;
}

// The names of the layout's controls beside the board that are shown, each of a block
// by its own name ("bt1" to "bt6"), with their places once Growth is given room.
QList<std::pair<QString, QRect>> PlacesBesideTheBoard(const TGrowth& growth) {
    QList<std::pair<QString, QRect>> places;
    for (const TControlLayout& row : FormControls()) {
        if ((!row.Visible && std::string_view(row.Name) != "edHint") || row.Rows > 1)
            continue; // the board's squares and texts, and the never-shown font sample
        for (int c = 0; c < row.Cols; ++c) {
            const QString name = QString::fromUtf8(row.Name);
            places.append({row.Cols > 1 ? name.arg(c + 1) : name,
                           Grown(row.Name, row.Geometry.translated(row.Step.x() * c, 0), growth)});
        }
    }
    return places;
}

// Where two of Places overlap, or one leaves Room or covers Board: a line each.
QStringList Clashes(const QList<std::pair<QString, QRect>>& places, const QRect& room,
                    const QRect& board) {
    QStringList clashes;
    for (qsizetype i = 0; i < places.size(); ++i) {
        const auto& [name, place] = places[i];
        if (!room.contains(place))
            clashes.append(name + " leaves the client area");
        if (place.intersects(board))
            clashes.append(name + " covers the board");
        for (qsizetype j = i + 1; j < places.size(); ++j)
            if (place.intersects(places[j].second))
                clashes.append(name + " overlaps " + places[j].first);
    }
    return clashes;
}

} // namespace

class WindowFitTest : public WindowTest {
    Q_OBJECT

public:
    WindowFitTest() : WindowTest(0, Open::Never) {}

private:
    // The room for the window's frame on its screen, and the zoom the window drew its
    // layout at.
    QRect available;
    qreal zoom = 0;

    QWidget* Control(const QString& name) { return Client(*w)->findChild<QWidget*>(name); }

    // Rect of the layout at the window's zoom, each edge within a pixel of where the
    // arithmetic puts it.
    bool Near(const QRect& seen, const QRect& layout) const {
        const auto near = [](int a, qreal b) { return std::abs(a - b) <= 1.0; };
        return near(seen.left(), layout.left() * zoom) && near(seen.top(), layout.top() * zoom) &&
               near(seen.left() + seen.width(), (layout.left() + layout.width()) * zoom) &&
               near(seen.top() + seen.height(), (layout.top() + layout.height()) * zoom);
    }

private slots:
    // The window as the program makes it, shown and placed: it is placed once its
    // frame is known, which a window manager tells once it has framed the window.
    void init() {
        w = std::make_unique<TfDiagora>();
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.get()));
        QTRY_VERIFY_WITH_TIMEOUT(!w->windowHandle()->frameMargins().isNull(), 5000);
        available = w->screen()->availableGeometry();
        QTRY_VERIFY2_WITH_TIMEOUT(available.contains(w->frameGeometry()),
                                  qPrintable(QStringLiteral("frame %1,%2 %3 x %4 at scale %5")
                                                 .arg(w->frameGeometry().x())
                                                 .arg(w->frameGeometry().y())
                                                 .arg(w->frameGeometry().width())
                                                 .arg(w->frameGeometry().height())
                                                 .arg(w->devicePixelRatio())),
                                  5000);
        QTest::qWait(200); // a last move of the window manager's
        zoom = Client(*w)->width() / 1078.0;
    }

    // All of the window on the screen's area, frame included, and in the server's own
    // pixels on an X display; drawn at the layout's size where that fits there, else
    // as large as fits.
    void fitsTheScreen() {
        const QRect frame = w->frameGeometry();
        const QString where = QStringLiteral("frame %1,%2 %3 x %4 on %5,%6 %7 x %8 at scale %9")
                                  .arg(frame.x())
                                  .arg(frame.y())
                                  .arg(frame.width())
                                  .arg(frame.height())
                                  .arg(available.x())
                                  .arg(available.y())
                                  .arg(available.width())
                                  .arg(available.height())
                                  .arg(w->devicePixelRatio());
        QVERIFY2(available.contains(frame), qPrintable(where));
        if (QGuiApplication::platformName() == "xcb") {
            const std::optional<TServerFrame> server = XFrame(w->winId());
            QVERIFY2(server, "no frame extents or work area on the X display");
            const QRect device = server->frame;
            QVERIFY2(server->workArea.contains(device),
                     qPrintable(where + QStringLiteral(", on the server %1,%2 to %3,%4 in %5,%6 "
                                                       "%7 x %8")
                                            .arg(device.left())
                                            .arg(device.top())
                                            .arg(device.right())
                                            .arg(device.bottom())
                                            .arg(server->workArea.x())
                                            .arg(server->workArea.y())
                                            .arg(server->workArea.width())
                                            .arg(server->workArea.height())));
        }

        const QMargins margins = w->windowHandle()->frameMargins();
        const QSize room = available.size().shrunkBy(margins);
        const QSize whole = QSize(1078, 590) + QSize(0, MenuBar(*w)->sizeHint().height());
        if (zoom == 1) {
            QCOMPARE(Client(*w)->size(), QSize(1078, 590));
            return;
        }
        // Smaller only as far as the room asks: the width or the height about fills it.
        QVERIFY2(whole.width() > room.width() || whole.height() > room.height() + 2,
                 qPrintable(where + QStringLiteral(", drawn at %1 though it fits").arg(zoom)));
        QVERIFY2(w->width() >= room.width() * 0.97 || w->height() >= room.height() * 0.97,
                 qPrintable(where + QStringLiteral(", drawn at %1").arg(zoom)));
        // Never made smaller than that (a pixel's rounding aside).
        const QSize slack = w->size() - w->minimumSize();
        QVERIFY2(std::abs(slack.width()) <= 1 && std::abs(slack.height()) <= 1,
                 qPrintable(where + QStringLiteral(", least size %1 x %2")
                                        .arg(w->minimumWidth())
                                        .arg(w->minimumHeight())));
    }

    // Every control at its place and size times the zoom, each circle on the corner of
    // its four cells, the squares abutting, the fonts in proportion.
    void keepsItsProportions() {
        QVERIFY(zoom > 0.25 && zoom <= 1);
        QVERIFY(std::abs(Client(*w)->height() - 590 * zoom) <= 1);
        const struct {
            const char* name;
            QRect layout;
            int pixels; // 0: the window font
        } controls[] = {
            {"StaticText1", {336, 6, 406, 30}, 20}, {"edRules", {8, 51, 1064, 150}, 0},
            {"edHelp", {400, 224, 672, 176}, 0},    {"btShow", {978, 553, 94, 31}, 0},
            {"btDone", {978, 512, 94, 31}, 0},      {"bt1", {400, 419, 31, 31}, 0},
            {"bt6", {640, 419, 31, 31}, 0},         {"btClear", {688, 419, 94, 31}, 0},
            {"btClearAll", {978, 419, 94, 31}, 0},  {"laGrid00", {8, 234, 60, 40}, 25},
            {"laGrid55", {308, 534, 60, 40}, 25},   {"shGrid34", {248, 404, 60, 60}, 0},
        };
        for (const auto& control : controls) {
            QWidget* widget = Control(control.name);
            QVERIFY2(widget, control.name);
            QVERIFY2(Near(widget->geometry(), control.layout),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4 x %5, zoom %6")
                                    .arg(control.name)
                                    .arg(widget->x())
                                    .arg(widget->y())
                                    .arg(widget->width())
                                    .arg(widget->height())
                                    .arg(zoom)));
            const int pixels = control.pixels ? control.pixels : 17;
            const int seen = widget->font().pixelSize();
            // (The zoom read back from the client area's width is a little off.)
            QVERIFY2(
                seen <= pixels * zoom + 0.05 && seen >= pixels * zoom - 1,
                qPrintable(QStringLiteral("%1: font of %2 pixels").arg(control.name).arg(seen)));
        }
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                const QRect square = GridShapes(*w)[r][c]->geometry();
                if (c < 5)
                    QCOMPARE(square.right() + 1, GridShapes(*w)[r][c + 1]->x());
                if (r < 5)
                    QCOMPARE(square.bottom() + 1, GridShapes(*w)[r + 1][c]->y());
                if (r < 5 && c < 5) {
                    const QPointF centre = QRectF(CircleShapes(*w)[r][c]->geometry()).center();
                    const QPointF corner = QPointF(square.bottomRight()) + QPointF(1, 1);
                    QVERIFY(std::hypot(centre.x() - corner.x(), centre.y() - corner.y()) <= 1.5);
                    QVERIFY(std::abs(CircleShapes(*w)[r][c]->width() - 40 * zoom) <= 1);
                }
            }
        }
    }

    // No text cut, in every language the game has, the pseudo-locale's included: every
    // line of both memos on view, the captions of the buttons, the title, the status
    // line with each text it can show, the three menus on the menu bar, the cells'
    // digits and the widest circle captions inside their controls.
    void nothingIsCut_data() { EveryLanguage(); }
    void nothingIsCut() {
        QFETCH(QString, language);
        const Speaking speaking(language);
        w.reset();
        init(); // the window in the language, shown and placed
        if (QTest::currentTestFailed())
            return;
        for (const char* name : {"edRules", "edHelp"}) {
            auto* memo = Client(*w)->findChild<QPlainTextEdit*>(name);
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            QVERIFY2(memo->cursorRect(end).bottom() < memo->viewport()->height(),
                     qPrintable(QStringLiteral("%1: last line at %2 of %3")
                                    .arg(name)
                                    .arg(memo->cursorRect(end).bottom())
                                    .arg(memo->viewport()->height())));
        }
        for (QPushButton* button : Client(*w)->findChildren<QPushButton*>()) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const QRect space =
                button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
            QVERIFY2(QFontMetrics(button->font()).horizontalAdvance(button->text()) <=
                         space.width(),
                     qPrintable(button->objectName() + ": " + button->text()));
        }
        const auto fits = [](const QWidget* widget, const QString& text) {
            const QFontMetrics metrics(widget->font());
            return metrics.horizontalAdvance(text) <= widget->width() &&
                   metrics.ascent() <= widget->height();
        };
        auto* title = Client(*w)->findChild<QLabel*>("StaticText1");
        QVERIFY2(fits(title, title->text()), qPrintable(title->text()));
        QVERIFY(fits(GridLabels(*w)[0][0], "6"));
        for (const QString& caption : {QString("30/*"), QString("12/") + QChar(0x00F7)})
            QVERIFY2(fits(CircleLabels(*w)[0][0], caption), qPrintable(caption));

        auto* status = Client(*w)->findChild<QLabel*>("stPuzzle");
        const QString shown = status->text();
        for (int size = 4; size <= 6; ++size)
            for (int level = 1; level <= diagora::TopLevel(size); ++level)
                for (int next = 4; next <= 6; ++next)
                    for (int nextLevel = 1; nextLevel <= diagora::TopLevel(next); ++nextLevel) {
                        status->setText(diagora::words::PuzzleStatus(size, level, next, nextLevel));
                        const QRect room = status->contentsRect();
                        const QRect needed = status->fontMetrics().boundingRect(
                            room, Qt::TextWordWrap | int(status->alignment()), status->text());
                        QVERIFY2(room.contains(needed), qPrintable(status->text()));
                    }
        status->setText(shown);

        QMenuBar* bar = w->menuBar();
        for (QAction* menu : bar->actions())
            QVERIFY2(bar->rect().contains(bar->actionGeometry(menu)), qPrintable(menu->text()));
        // Every menu and submenu, shown, as wide as its items ask for and on the screen.
        for (QMenu* menu : bar->findChildren<QMenu*>()) {
            menu->popup(available.topLeft());
            QVERIFY(QTest::qWaitForWindowExposed(menu));
            QVERIFY2(menu->width() >= menu->sizeHint().width() &&
                         available.contains(menu->geometry()),
                     qPrintable(menu->title()));
            menu->hide();
        }

        // The grown places apart from one another and from the board, in the client area.
        QList<std::pair<QString, QRect>> places;
        for (const auto& [name, layout] : PlacesBesideTheBoard({}))
            places.append({name, Control(name)->geometry()});
        QRect board = Control("laColumns")->geometry() | Control("laRows")->geometry();
        for (const auto& row : GridShapes(*w))
            for (const TShape* square : row)
                board |= square->geometry();
        const QStringList clashes = Clashes(places, Client(*w)->rect(), board);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
    }

    // In every language and at every size and level: the status line; each stage of a
    // hint on the next step and of one on a wrong number, the stage just told on view
    // whole in the pane beside the board; and the boxes of Check, a wrong "Done", a right
    // one and those of Help, every text of them whole in its room.
    void everySizeAndLevelFits_data() { EveryLanguage(); }
    void everySizeAndLevelFits() {
        QFETCH(QString, language);
        const Speaking speaking(language);
        w.reset();
        init();
        if (QTest::currentTestFailed())
            return;
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        auto* status = Client(*w)->findChild<QLabel*>("stPuzzle");
        auto* pane = Client(*w)->findChild<QPlainTextEdit*>("edHint");
        const auto action = [this](const QString& name) { return w->findChild<QAction*>(name); };
        QStringList faults;
        // The three stages of the hint the board gives now.
        const auto hintStages = [&](const QString& where) {
            QString told;
            for (int press = 0; press < 3 && !faults.size(); ++press) {
                action("mPuzzleHint")->trigger();
                if (!pane->isVisible())
                    break; // the step taken, the board changed
                const QString text = pane->toPlainText();
                QTextCursor from(pane->document()), end(pane->document());
                from.setPosition(text.startsWith(told) ? int(told.size()) : 0);
                end.movePosition(QTextCursor::End);
                if (pane->cursorRect(from).top() < 0 ||
                    pane->cursorRect(end).bottom() >= pane->viewport()->height() ||
                    pane->horizontalScrollBar()->isVisible())
                    faults.append(where + QStringLiteral("the hint ") + text.mid(from.position()));
                told = text;
            }
        };
        ModalBoxCloser closer;
        qsizetype boxes = 3; // the right "Done"'s, and Help's two
        for (int size = 4; size <= 6; ++size) {
            for (int level = 1; level <= diagora::TopLevel(size); ++level) {
                action(QStringLiteral("mOptionsSize%1").arg(size))->trigger();
                action(QStringLiteral("mOptionsLevel%1").arg(level))->trigger();
                action("mPuzzleNew")->trigger();
                const QString where = QStringLiteral("%1 x %1, level %2: ").arg(size).arg(level);
                const QRect room = status->contentsRect();
                if (!room.contains(status->fontMetrics().boundingRect(
                        room, Qt::TextWordWrap | int(status->alignment()), status->text())))
                    faults.append(where + status->text());
                ClickCell(*w, 0, 0);
                hintStages(where);
                // A number the solution has elsewhere in its row.
                Click(Button(*w, "btClearAll"));
                ClickCell(*w, 0, 1);
                Click(NumberButton(*w, State(*w).Solution[0][0]));
                hintStages(where);
                action("mPuzzleCheck")->trigger();
                Click(Button(*w, "btDone"));
                action("mPuzzleUndo")->trigger();
                boxes += 2;
            }
        }
        Click(Button(*w, "btClearAll"));
        EnterSolution(*w);
        Click(Button(*w, "btDone"));
        for (const char* help : {"mHelpCopyright", "mHelpAbout"})
            action(help)->trigger();
        for (const SeenBox& box : closer.Boxes())
            for (const QString& text : box.cut)
                faults.append(box.title + QStringLiteral(": ") + box.text.left(50) +
                              QStringLiteral(": ") + text);
        QCOMPARE(closer.Boxes().size(), boxes);
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    }

    // In every language, each fault of a puzzle code that the dialog can tell is on view
    // whole, in the room the dialog gives it.
    void codeFaultsFit_data() { EveryLanguage(); }
    void codeFaultsFit() {
        QFETCH(QString, language);
        const Speaking speaking(language);
        TCodeDialog dialog(w.get());
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        auto* field = dialog.findChild<QLineEdit*>("edCode");
        auto* fault = dialog.findChild<QLabel*>("laCodeFault");
        for (const char* code : FaultyCodes) {
            field->setText(QString::fromLatin1(code));
            dialog.accept();
            QCoreApplication::processEvents(); // the dialog's layout takes the new text
            QVERIFY2(dialog.isVisible(), code);
            const int needed = fault->heightForWidth(fault->width());
            QVERIFY2(needed <= fault->height(), qPrintable(QStringLiteral("%1: %2 of %3 pixels: %4")
                                                               .arg(code)
                                                               .arg(needed)
                                                               .arg(fault->height())
                                                               .arg(fault->text())));
            QVERIFY2(dialog.rect().contains(fault->geometry()), code);
        }
    }

    // However much room the texts ask for, the places beside the board stay apart, off
    // the board and in the client area, which never gets smaller than the layout's; with
    // nothing asked for, they are the layout's own.
    void grownPlacesStayApart_data() {
        QTest::addColumn<TGrowth>("growth");
        QTest::newRow("none") << TGrowth{};
        QTest::newRow("every text") << TGrowth{40, 60, 50, 30, 30, 40, 20};
        QTest::newRow("title wider than the window") << TGrowth{.TitleWider = 700};
        QTest::newRow("notes push the column") << TGrowth{.ClearWider = 120, .NotesWider = 60};
        QTest::newRow("a wide column") << TGrowth{.ColumnWider = 150};
        QTest::newRow("tall help, status") << TGrowth{.HelpTaller = 200, .StatusTaller = 40};
    }
    void grownPlacesStayApart() {
        QFETCH(TGrowth, growth);
        const QSize client = GrownClientSize(growth);
        QVERIFY(client.width() >= Form.ClientSize.width());
        QVERIFY(client.height() >= Form.ClientSize.height());
        const QRect board = Grown(nullptr, Board.ColumnNumbersRect(6), growth) |
                            Grown(nullptr, Board.RowNumbersRect(6), growth) |
                            Grown(nullptr, Board.CellRect(0, 0), growth) |
                            Grown(nullptr, Board.CellRect(5, 5), growth);
        const auto places = PlacesBesideTheBoard(growth);
        const QStringList clashes = Clashes(places, QRect(QPoint(), client), board);
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
        if (growth == TGrowth{}) {
            QCOMPARE(client, Form.ClientSize);
            for (const TControlLayout& row : FormControls())
                QCOMPARE(Grown(row.Name, row.Geometry, growth), row.Geometry);
        }
        // The column of "Clear all", "Done" and "Show": one width, one right edge, at
        // least the window's margin right of it.
        const QRect clearAll = Grown("btClearAll", QRect(978, 419, 94, 31), growth);
        for (const char* name : {"btDone", "btShow"}) {
            const auto it = std::find_if(places.begin(), places.end(),
                                         [name](const auto& place) { return place.first == name; });
            QCOMPARE(it->second.left(), clearAll.left());
            QCOMPARE(it->second.right(), clearAll.right());
        }
        QVERIFY(client.width() - 1 - clearAll.right() >= Form.ClientSize.width() - 1 - 1071);
    }

    // The board plays at that size: a click on the band of a cell selects it, a digit
    // goes into it.
    void playsAtThatSize() {
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        const QRect square = GridShapes(*w)[2][3]->geometry();
        ClickAt(*w, QPoint(square.center().x(), square.top() + 2));
        QCOMPARE(SelRow(*w), 2);
        QCOMPARE(SelCol(*w), 3);
        PressKey(*w, Qt::Key_4);
        QCOMPARE(GridLabels(*w)[2][3]->text(), QString("4"));
    }
};

QTEST_MAIN(WindowFitTest)
#include "window_fit_test.moc"
