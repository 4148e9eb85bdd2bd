// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the window tests: their fixture, the closer of modal message
// boxes, the player's clicks and a snapshot of everything the player can see of the game.
#pragma once

#include "presentation/catalogues.h"
#include "tests/oracle/oracle.h"
#include "tests/ui/window_probe.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cstdint>
#include <memory>
#include <utility>

namespace uitest {

// The offscreen platform warns, for every window it shows, that it cannot pass
// size hints on; that says nothing about the game, so the warning is dropped and
// every other message goes on to the test log.
inline void DropOffscreenSizeHintWarnings() {
    static QtMessageHandler next = nullptr;
    next = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext& context, const QString& message) {
            if (message.contains(QLatin1String("does not support propagateSizeHints()")))
                return;
            if (next)
                next(type, context, message);
        });
}

// The game's words in Language (one of the catalogues compiled in) while it lives,
// and the source's English again after it, as the window suites speak.  Make the
// window after it.
class Speaking {
public:
    explicit Speaking(const QString& Language) { diagora::words::LoadTranslations({Language}); }
    ~Speaking() { diagora::words::LoadTranslations({}); }
    Speaking(const Speaking&) = delete;
    Speaking& operator=(const Speaking&) = delete;
};

// A row of data per catalogue compiled into the game, named by its language, in a
// column "language".
inline void EveryLanguage() {
    QTest::addColumn<QString>("language");
    for (const QString& language : diagora::words::Catalogues())
        QTest::newRow(qPrintable(language)) << language;
}

// What a modal box showed before it was closed.
struct SeenBox {
    QString title;
    QString text;
    QString informative; // the text below the main one, where there is one
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QList<QMessageBox::StandardButton> buttons; // NoButton for a button of the game's own
    QStringList captions;                       // of the buttons, in the same order
    bool okIsDefault = false;
    Qt::TextInteractionFlags textFlags; // how the mouse and the keyboard reach its text
    // The outlines on the box's window while it was open: their geometry.
    QList<QRect> outlines;
    // Its texts that did not fit their room, the box off its screen's area included.
    QStringList cut;
};

// The texts of Box's labels and buttons that are wider (or, wrapped, taller) than their
// room, and Box's size where it leaves its screen's area for windows.
inline QStringList CutTexts(const QWidget& Box) {
    QStringList cut;
    for (const QLabel* label : Box.findChildren<QLabel*>()) {
        if (!label->isVisible() || label->text().isEmpty())
            continue;
        const bool fits = label->wordWrap()
                              ? label->heightForWidth(label->width()) <= label->height()
                              : label->sizeHint().width() <= label->width();
        if (!fits)
            cut.append(label->text());
    }
    for (const QPushButton* button : Box.findChildren<QPushButton*>()) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        if (button->isVisible() &&
            QFontMetrics(button->font()).horizontalAdvance(button->text()) > room.width())
            cut.append(button->text());
    }
    // (On a screen up to 1024 pixels wide Qt gives a box's text all of its width, and
    // the box's margins beyond it.)
    if (Box.screen() && Box.screen()->availableGeometry().width() > 1024 &&
        !Box.screen()->availableGeometry().contains(Box.frameGeometry()))
        cut.append(QStringLiteral("%1 x %2 off the screen's area %3 x %4")
                       .arg(Box.frameGeometry().width())
                       .arg(Box.frameGeometry().height())
                       .arg(Box.screen()->availableGeometry().width())
                       .arg(Box.screen()->availableGeometry().height()));
    return cut;
}

// Polls for a modal window while it lives, writes down what the box showed and
// presses its OK button (or the button of the object name given), so that a handler
// waiting in exec() returns.
class ModalBoxCloser {
public:
    explicit ModalBoxCloser(int intervalMs = 0, QString press = {}) : press_(std::move(press)) {
        timer_.setInterval(intervalMs);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
        timer_.start();
    }

    const QList<SeenBox>& Boxes() const { return boxes_; }
    QList<SeenBox> Take() { return std::exchange(boxes_, {}); }

private:
    void Poll() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal || !modal->isVisible())
            return;
        SeenBox seen;
        seen.title = modal->windowTitle();
        if (const QWidget* owner = modal->parentWidget())
            for (const QWidget* frame : owner->findChildren<QWidget*>("hintOutline"))
                if (frame->isVisible())
                    seen.outlines.append(frame->geometry());
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            seen.text = box->text();
            seen.informative = box->informativeText();
            seen.icon = box->icon();
            seen.textFlags = box->textInteractionFlags();
            for (QAbstractButton* button : box->buttons()) {
                seen.buttons.append(box->standardButton(button));
                seen.captions.append(button->text());
            }
            seen.okIsDefault =
                box->defaultButton() && box->defaultButton() == box->button(QMessageBox::Ok);
            seen.cut = CutTexts(*box);
            boxes_.append(seen);
            if (auto* chosen = box->findChild<QAbstractButton*>(press_);
                chosen && !press_.isEmpty())
                chosen->click();
            else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
                ok->click();
            else
                box->done(0);
            return;
        }
        boxes_.append(seen);
        modal->close();
    }

    QString press_;
    QTimer timer_;
    QList<SeenBox> boxes_;
};

// An information box with a single OK button, as every message of the game is.
inline bool IsInformationBox(const SeenBox& box) {
    return box.icon == QMessageBox::Information &&
           box.buttons == QList<QMessageBox::StandardButton>{QMessageBox::Ok};
}

// The box of a right "Done": the verdict alone, with "OK", the default, and beside it
// the button that starts the next puzzle.
inline bool IsVerdictOfAWin(const SeenBox& box) {
    return box.icon == QMessageBox::Information && box.buttons.size() == 2 &&
           box.buttons.contains(QMessageBox::Ok) &&
           box.captions.contains(QStringLiteral("Next puzzle")) && box.okIsDefault &&
           box.informative.isEmpty();
}

inline const QString SolvedText =
    QStringLiteral("You have successfully solved this Diagora puzzle!");
inline const QString FailedText =
    QStringLiteral("Sorry. Your numbers are no valid solution of this Diagora puzzle !");

// Puzzle codes that the code dialog refuses, among them each kind of fault it tells.
inline constexpr const char* FaultyCodes[] = {
    "",         "x",         "D",        "Dx",       "D2",
    "D1",       "D1x",       "D17",      "D16",      "D16x",
    "D148",     "D161B",     "D161BB",   "D161F1",   "D161B3E-B3E",
    "D161B3",   "D161B3x",   "D161B3A",  "D161B3Ax", "D161B3A99",
    "D161B3S9", "D161B3M99", "D161B3D9", "D141A1A2", "D143A1E"};

// Rows "4x4 level 1" .. "6x6 level 2" of a data table with columns size and level.
inline void AddSizeLevelRows() {
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("level");
    for (int size = 4; size <= 6; ++size)
        for (int level = 1; level <= 2; ++level)
            QTest::addRow("%dx%d level %d", size, size, level) << size << level;
}

// A window with a reproducible puzzle: the generator is seeded and Puzzle > New
// chosen, as the player would, right after construction.  Shown on screen.
inline std::unique_ptr<TfDiagora> SeededWindow(std::uint32_t seed) {
    auto window = std::make_unique<TfDiagora>();
    diagora::RandSeed(seed);
    Item(*window, "mPuzzleNew")->trigger();
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        return nullptr;
    return window;
}

// The fixture of the window suites: the offscreen platform's size-hint warnings
// dropped once; before each test function the window of one seed's puzzle, shown
// and, where keys and focus matter, made the active window; after it, gone.  A
// suite whose test functions open their own windows opens none (Open::Never); one
// that needs more declares the slot again and calls this one first.
class WindowTest : public QObject {
    Q_OBJECT

public:
    enum class Open { Never, Shown, Active };

protected:
    WindowTest(std::uint32_t seed, Open open) : seed_(seed), open_(open) {}

    std::unique_ptr<TfDiagora> w;

protected slots:
    void initTestCase() { DropOffscreenSizeHintWarnings(); }
    void init() {
        if (open_ == Open::Never)
            return;
        w = SeededWindow(seed_);
        QVERIFY(w);
        if (open_ == Open::Active) {
            w->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(w.get()));
        }
    }
    void cleanup() { w.reset(); }

private:
    std::uint32_t seed_;
    Open open_;
};

// Options > Puzzle size > "Size x Size", then Puzzle > New, as the player chooses them.
inline void NewPuzzleOfSize(TfDiagora& window, int size) {
    window.findChild<QAction*>(QStringLiteral("mOptionsSize%1").arg(size))->trigger();
    Item(window, "mPuzzleNew")->trigger();
}

// The player's actions.
inline void ClickCell(TfDiagora& w, int r, int c) {
    QTest::mouseClick(GridLabels(w)[r][c], Qt::LeftButton);
}
inline void Click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}
inline QPushButton* NumberButton(TfDiagora& w, int digit) {
    return Button(w, QStringLiteral("bt%1").arg(digit));
}

// A key as the system delivers it: to the control with the focus, or to the
// window itself when no control has it.
inline void PressKey(TfDiagora& w, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* focus = QApplication::focusWidget();
    QTest::keyClick(focus ? focus : static_cast<QWidget*>(&w), key, modifiers);
}

// A left click at a point of the client area, delivered to whatever visible
// control lies on top there (the client area itself where there is none).
inline QWidget* ClickAt(TfDiagora& w, QPoint clientPos) {
    QWidget* target = Client(w)->childAt(clientPos);
    if (!target)
        target = Client(w);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(Client(w), clientPos));
    return target;
}

// Enters the generated solution through clicks: each cell, then its digit.
inline void EnterSolution(TfDiagora& w) {
    for (int r = 0; r < State(w).Size; ++r) {
        for (int c = 0; c < State(w).Size; ++c) {
            ClickCell(w, r, c);
            Click(NumberButton(w, State(w).Solution[r][c]));
        }
    }
}

// The three play states that the buttons show (solved and revealed look alike).
enum class Play { Playing, Closed, Failed, Invalid };

inline Play PlayOf(const TfDiagora& w) {
    const bool done = Button(w, "btDone")->isEnabled();
    const bool show = Button(w, "btShow")->isEnabled();
    const bool clearAll = Button(w, "btClearAll")->isEnabled();
    if (done && clearAll && !show)
        return Play::Playing;
    if (!done && !clearAll && !show)
        return Play::Closed;
    if (!done && !clearAll && show)
        return Play::Failed;
    return Play::Invalid;
}

inline const char* PlayName(Play play) {
    switch (play) {
    case Play::Playing:
        return "playing";
    case Play::Closed:
        return "closed";
    case Play::Failed:
        return "failed";
    case Play::Invalid:
        break;
    }
    return "invalid";
}

// Everything of the game that the player can see or that the next action reads.
struct Snapshot {
    std::array<std::array<QString, 6>, 6> texts;
    std::array<std::array<TColor, 6>, 6> colours{};
    std::array<std::array<bool, 6>, 6> cellsShown{};
    std::array<std::array<bool, 5>, 5> circlesShown{};
    std::array<std::array<QString, 5>, 5> circleTexts;
    bool done = false, show = false, clearAll = false;
    std::int32_t selRow = 0, selCol = 0, size = 0, level = 0, sizeOption = 0, levelOption = 0;
    QStringList checked;

    static Snapshot Of(const TfDiagora& w) {
        Snapshot s;
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                s.texts[r][c] = GridLabels(w)[r][c]->text();
                s.colours[r][c] = GridShapes(w)[r][c]->BrushColor();
                s.cellsShown[r][c] = !GridShapes(w)[r][c]->isHidden();
            }
        }
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                s.circlesShown[r][c] = !CircleShapes(w)[r][c]->isHidden();
                s.circleTexts[r][c] = CircleLabels(w)[r][c]->text();
            }
        }
        s.done = Button(w, "btDone")->isEnabled();
        s.show = Button(w, "btShow")->isEnabled();
        s.clearAll = Button(w, "btClearAll")->isEnabled();
        s.selRow = SelRow(w);
        s.selCol = SelCol(w);
        s.size = State(w).Size;
        s.level = State(w).Level;
        s.sizeOption = State(w).SizeOption;
        s.levelOption = State(w).LevelOption;
        for (const QAction* item :
             {Item(w, "mOptionsSize4"), Item(w, "mOptionsSize5"), Item(w, "mOptionsSize6"),
              Item(w, "mOptionsLevel1"), Item(w, "mOptionsLevel2"), Item(w, "mOptionsLevel3"),
              Item(w, "mOptionsLevel4"), Item(w, "mOptionsLevel5")})
            if (item->isChecked())
                s.checked.append(item->objectName());
        return s;
    }

    // The first difference, in words, or an empty text when there is none.
    static QString Difference(const Snapshot& a, const Snapshot& b) {
        const auto cell = [](const char* what, int r, int c) {
            return QStringLiteral("%1 (%2, %3)").arg(what).arg(r).arg(c);
        };
        for (int r = 0; r < 6; ++r) {
            for (int c = 0; c < 6; ++c) {
                if (a.texts[r][c] != b.texts[r][c])
                    return cell("text of cell", r, c) + ": '" + a.texts[r][c] + "' vs '" +
                           b.texts[r][c] + "'";
                if (a.colours[r][c] != b.colours[r][c])
                    return cell("colour of cell", r, c);
                if (a.cellsShown[r][c] != b.cellsShown[r][c])
                    return cell("visibility of cell", r, c);
            }
        }
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (a.circlesShown[r][c] != b.circlesShown[r][c])
                    return cell("visibility of circle", r, c);
                if (a.circleTexts[r][c] != b.circleTexts[r][c])
                    return cell("caption of circle", r, c);
            }
        }
        if (a.done != b.done || a.show != b.show || a.clearAll != b.clearAll)
            return "button states";
        if (a.selRow != b.selRow || a.selCol != b.selCol)
            return QStringLiteral("selection (%1, %2) vs (%3, %4)")
                .arg(a.selRow)
                .arg(a.selCol)
                .arg(b.selRow)
                .arg(b.selCol);
        if (a.size != b.size || a.level != b.level)
            return "size or level of the puzzle";
        if (a.sizeOption != b.sizeOption || a.levelOption != b.levelOption)
            return "options";
        if (a.checked != b.checked)
            return "check marks " + a.checked.join(',') + " vs " + b.checked.join(',');
        return {};
    }
};

// Board texts as a compact picture: rows separated by '|', '.' for an empty cell.
inline QString Picture(const TfDiagora& w) {
    QStringList rows;
    for (int r = 0; r < State(w).Size; ++r) {
        QString row;
        for (int c = 0; c < State(w).Size; ++c) {
            const QString text = GridLabels(w)[r][c]->text();
            row += text.isEmpty() ? QString(".") : text;
        }
        rows << row;
    }
    return rows.join('|');
}

// Four numbers for the cells of the circle at point [r][c] (tl, tr, bl, br), none twice
// in a row or a column, that break it by the rules oracle; found by trying them in turn.
inline std::array<int, 4> BreakingNumbers(const TfDiagora& w, int r, int c) {
    for (int k = 0; k < 6 * 6 * 6 * 6; ++k) {
        const std::array<int, 4> v{1 + k % 6, 1 + k / 6 % 6, 1 + k / 36 % 6, 1 + k / 216};
        if (v[0] > State(w).Size || v[1] > State(w).Size || v[2] > State(w).Size ||
            v[3] > State(w).Size || v[0] == v[1] || v[2] == v[3] || v[0] == v[2] || v[1] == v[3])
            continue;
        if (!diagora_oracle::CircleHolds(State(w).Operators[r][c], v[0], v[1], v[2], v[3]))
            return v;
    }
    return {};
}

// Writes numbers into the four cells of the circle at point [r][c], by clicks.
inline void FillCircle(TfDiagora& w, int r, int c, const std::array<int, 4>& numbers) {
    for (int k = 0; k < 4; ++k) {
        QTest::mouseClick(GridLabels(w)[r + k / 2][c + k % 2], Qt::LeftButton);
        QTest::mouseClick(NumberButton(w, numbers[k]), Qt::LeftButton);
    }
}

// The first point of the board with a circle, as r * 5 + c, or -1.
inline int FirstCircle(const TfDiagora& w) {
    for (int k = 0; k < 25; ++k)
        if (!State(w).Operators[k / 5][k % 5].Op.empty())
            return k;
    return -1;
}

// The cells of the N x N board that are red.
inline QList<QPoint> RedCells(const TfDiagora& w) {
    QList<QPoint> red;
    for (int r = 0; r < State(w).Size; ++r)
        for (int c = 0; c < State(w).Size; ++c)
            if (GridShapes(w)[r][c]->BrushColor() == clRed)
                red.append(QPoint(c, r));
    return red;
}

} // namespace uitest
