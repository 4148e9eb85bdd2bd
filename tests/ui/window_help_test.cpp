// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help > "How to play": F1 opens it beside the game and on the screen, it names every key
// and level of the window, a screen reader reads it, and it takes the desktop's colours.
#include "tests/ui/window_support.h"
#include "ui/helpwindow.h"

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QMenu>
#include <QMenuBar>
#include <QPalette>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextBrowser>

using namespace uitest;

namespace {

// The rows of the Markdown table under the heading (in the help's language), each cell
// trimmed, the header row and the line below it left out: the rows of the keys, the
// levels.
QList<QStringList> TableRows(const QString& markdown, const char* heading) {
    QList<QStringList> rows;
    const QString title = QCoreApplication::translate("HowToPlay", heading);
    const qsizetype start = markdown.indexOf("\n### " + title + "\n");
    if (start < 0)
        return rows;
    const qsizetype end = markdown.indexOf("\n### ", start + 1);
    const QStringList lines = markdown.mid(start, end < 0 ? -1 : end - start).split('\n');
    bool header = true; // the header row and the line below it name no key
    for (const QString& line : lines) {
        if (!line.startsWith('|'))
            continue;
        if (header) {
            header = !line.startsWith("|---");
            continue;
        }
        QStringList cells = line.mid(1, line.size() - 2).split('|');
        for (QString& cell : cells)
            cell = cell.trimmed();
        rows.append(cells);
    }
    return rows;
}

// The first cells of the rows, split at ", ": the "Key" column of the keys, the
// "Level" column of the levels.
QSet<QString> FirstColumn(const QList<QStringList>& rows) {
    QSet<QString> names;
    for (const QStringList& row : rows)
        for (const QString& name : row.value(0).split(", "))
            names.insert(name);
    return names;
}

// Mean lightness of the help text's visible page, 0 (black) to 1 (white).
double Lightness(QTextBrowser& text) {
    const QImage image = text.viewport()->grab().toImage();
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += QColor(image.pixel(x, y)).lightnessF();
    return sum / (image.width() * image.height());
}

} // namespace

class WindowHelpTest : public WindowTest {
    Q_OBJECT

public:
    WindowHelpTest() : WindowTest(2828, Open::Active) {}

private:
    THelpWindow* Help() const {
        return w->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    }

private slots:

    // F1, wherever the focus is in the game, opens the help beside it, with the focus in
    // its text; a second F1 comes back to the same window; Escape puts it away.
    void f1OpensTheHelp() {
        QVERIFY(!Help());
        QCOMPARE(Menu(*w, "mHelp")->actions().first(), Item(*w, "mHelpHowToPlay"));
        QCOMPARE(Item(*w, "mHelpHowToPlay")->text(), QString("How to play"));

        ClickCell(*w, 1, 1);
        PressKey(*w, Qt::Key_F1);
        THelpWindow* help = Help();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QVERIFY(!help->isModal());
        QCOMPARE(help->windowTitle(), QString("How to play - Diagora"));
        // On the screen whole, at every scale (the test runs at 1.5 too).
        QVERIFY(help->screen()->availableGeometry().contains(help->frameGeometry()));
        QTRY_COMPARE(QApplication::focusWidget(), help->Text);
        QVERIFY(help->Text->isReadOnly());
        QCOMPARE(help->Text->toMarkdown().isEmpty(), false);
        QVERIFY(help->Text->toPlainText().startsWith("How to play"));

        // The game is not held up: the selected cell takes a number from its button.
        Click(NumberButton(*w, 3));
        QCOMPARE(GridLabels(*w)[1][1]->text(), QString("3"));

        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        PressKey(*w, Qt::Key_F1);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(w->findChildren<THelpWindow*>().size(), 1);

        QTest::keyClick(help->Text, Qt::Key_Escape);
        QTRY_VERIFY(!help->isVisible());
        // Put away, it gives the keys back to the board, at the selected cell.
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[1][1]);
        // The arrow keys reach the text again when it is reopened from the menu.
        Item(*w, "mHelpHowToPlay")->trigger();
        QTRY_COMPARE(QApplication::focusWidget(), help->Text);
        QTest::keyClick(help->Text, Qt::Key_End, Qt::ControlModifier);
        QCOMPARE(help->Text->textCursor().atEnd(), true);
    }

    // In every language, every key of the window's menus and actions stands in the keys
    // table as the menus name it, on the row of its item; every item of Options > Game
    // level stands in the levels table; and the row of F10 names the letter of every
    // menu: a new key or level without its line, or a translation that names them
    // otherwise than the menus, fails.
    void namesEveryKeyAndLevel_data() { EveryLanguage(); }
    void namesEveryKeyAndLevel() {
        QFETCH(QString, language);
        const Speaking speaking(language);
        TfDiagora window;
        const QString markdown = HowToPlayText();
        QVERIFY(markdown.startsWith(
            "## " + QCoreApplication::translate("HowToPlay", "How to play") + "\n"));
        const QList<QStringList> keyRows = TableRows(markdown, "The keys");
        const QSet<QString> keys = FirstColumn(keyRows);
        QVERIFY(
            keys.contains(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText)));
        const auto rowOf = [&](const QString& key) {
            for (const QStringList& row : keyRows)
                if (row.value(0).split(", ").contains(key))
                    return row.join(" | ");
            return QString();
        };
        for (const QAction* action : window.findChildren<QAction*>()) {
            for (const QKeySequence& sequence : action->shortcuts()) {
                const QString key = sequence.toString(QKeySequence::NativeText);
                QVERIFY2(keys.contains(key), qPrintable(key + " of " + action->objectName()));
                const QString item = QString(action->text()).remove('&');
                QVERIFY2(rowOf(key).contains(item), qPrintable(rowOf(key) + " lacks " + item));
            }
        }
        for (const QMenu* menu :
             window.menuBar()->findChildren<QMenu*>(Qt::FindDirectChildrenOnly)) {
            const QString title = menu->title();
            const QString alt = QKeySequence(Qt::ALT | QKeySequence::mnemonic(title)[0].key())
                                    .toString(QKeySequence::NativeText);
            QVERIFY2(rowOf("F10").contains(alt), qPrintable(rowOf("F10") + " lacks " + alt));
        }

        const QSet<QString> levels = FirstColumn(TableRows(markdown, "The levels"));
        QCOMPARE(levels.size(), Menu(window, "mOptionsLevel")->actions().size());
        for (const QAction* level : Menu(window, "mOptionsLevel")->actions())
            QVERIFY2(levels.contains(level->text()), qPrintable(level->text()));

        // Each operator with its example, and in English the direction of the quotient.
        for (const char* circle : {"| 5/+ |", "| 2/- |", "| 6/\\* |", "| 2/÷ |", "| e |", "| o |"})
            QVERIFY2(markdown.contains(QString::fromUtf8(circle)), circle);
        if (language == "en")
            QVERIFY(markdown.contains(QRegularExpression(
                R"(the left column's number is divided by\s+the right column's)")));
    }

    // Beside the game where the screen has room, on the right first, narrowed down to
    // the room but no further than 480 pixels; else over the game's right part at the
    // screen's right edge; level with the game's top, moved up as far as the screen
    // needs.  The game's frame as Openbox draws it (1078 x 614 inside, 25 above).
    void helpGoesBesideTheGame_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("game"); // the frame's top left corner
        QTest::addColumn<QRect>("expected");
        const int w = 1078 + 2;
        // clang-format off
        QTest::newRow("room on the right")     << QRect(0, 0, 2560, 1440) << QPoint(248, 56)  << QRect(248 + w, 56, 722, 786);
        QTest::newRow("narrowed on the right") << QRect(0, 0, 1920, 1080) << QPoint(248, 56)  << QRect(248 + w, 56, 1920 - 248 - w, 786);
        QTest::newRow("room on the left only") << QRect(0, 0, 1920, 1080) << QPoint(840, 56)  << QRect(840 - 722, 56, 722, 786);
        QTest::newRow("no room: at the edge")  << QRect(0, 0, 1400, 900)  << QPoint(248, 56)  << QRect(1400 - 722, 56, 722, 786);
        QTest::newRow("moved up to fit")       << QRect(0, 0, 1400, 900)  << QPoint(248, 200) << QRect(1400 - 722, 900 - 786, 722, 786);
        QTest::newRow("a second screen")       << QRect(1920, 30, 1920, 1050) << QPoint(1920 + 248, 86) << QRect(1920 + 248 + w, 86, 1920 - 248 - w, 786);
        // clang-format on
    }
    void helpGoesBesideTheGame() {
        QFETCH(QRect, area);
        QFETCH(QPoint, game);
        QFETCH(QRect, expected);
        const QMargins frame(1, 25, 1, 1);
        const QRect gameFrame(game, QSize(1078, 614).grownBy(frame));
        const QRect place = HelpWindowPlace(QSize(720, 760), gameFrame, frame, area);
        QCOMPARE(place, expected);
        QVERIFY(area.contains(place));
        QVERIFY(place.width() - 2 >= 480);
    }

    // A screen reader finds the text by its name and reads it through the text
    // interface, from the text cursor on.
    void aScreenReaderReadsIt() {
        THelpWindow* help = ShowHowToPlay(w.get());
        QAccessibleInterface* text = QAccessible::queryAccessibleInterface(help->Text);
        QVERIFY(text);
        QCOMPARE(text->text(QAccessible::Name), QString("How to play"));
        QVERIFY(!text->text(QAccessible::Description).isEmpty());
        QVERIFY(text->state().focusable);
        QAccessibleTextInterface* reading = text->textInterface();
        QVERIFY(reading);
        QVERIFY(reading->characterCount() > 1000);
        QCOMPARE(reading->text(0, 11), QString("How to play"));
        QCOMPARE(QAccessible::queryAccessibleInterface(help)->text(QAccessible::Name),
                 QString("How to play - Diagora"));
    }

    // The page is drawn in the desktop's colours: light on a light palette, dark on a
    // dark one, and the document brings no colour of its own.
    void takesTheDesktopsColours() {
        THelpWindow* help = ShowHowToPlay(w.get());
        QVERIFY(QTest::qWaitForWindowExposed(help));
        QVERIFY(!help->Text->toHtml().contains(QRegularExpression("color:|bgcolor")));
        QVERIFY(Lightness(*help->Text) > 0.8);

        const QPalette light = QApplication::palette();
        QPalette dark = light;
        dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
        dark.setColor(QPalette::Window, QColor(0x30, 0x30, 0x30));
        dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
        QApplication::setPalette(dark);
        // (The change reaches the widgets through the event loop.)
        QTRY_COMPARE(help->Text->palette().color(QPalette::Base), dark.color(QPalette::Base));
        const double lightness = Lightness(*help->Text);
        QApplication::setPalette(light);
        QVERIFY2(lightness < 0.3, qPrintable(QString::number(lightness)));
    }
};

QTEST_MAIN(WindowHelpTest)
#include "window_help_test.moc"
