// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// How the window looks: text contrast under light, dark and high-contrast palettes,
// texts whole in the face in use, and the board's lines at the display's scale.
#include "tests/ui/window_support.h"

#include "ui/motion.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontInfo>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSet>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>

#include <cmath>
#include <functional>

using namespace uitest;

namespace {

// WCAG's relative luminance and contrast ratio.
double Luminance(QColor colour) {
    const auto linear = [](int channel) {
        const double v = channel / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.red()) + 0.7152 * linear(colour.green()) +
           0.0722 * linear(colour.blue());
}

double Contrast(QColor a, QColor b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QString Hex(QColor colour) {
    return colour.name();
}

// A text on its surface as rendered: the surface is the most frequent colour of the
// area, the ink the pixel that stands out most from it.
struct Ink {
    QColor surface;
    QColor ink;
    double contrast = 1;

    QString Describe() const {
        return QStringLiteral("ink %1 on %2, %3 : 1")
            .arg(Hex(ink), Hex(surface))
            .arg(contrast, 0, 'f', 2);
    }
};

// Area is in logical pixels of the image's widget; Inside, when given, narrows it
// to the logical points it accepts.
Ink InkIn(const QImage& image, QRectF area, const std::function<bool(QPointF)>& inside = {}) {
    const qreal scale = image.devicePixelRatio();
    const QRect device = QRectF(area.topLeft() * scale, area.size() * scale).toRect();
    QHash<QRgb, int> counts;
    QList<QRgb> pixels;
    for (int y = device.top(); y <= device.bottom(); ++y) {
        for (int x = device.left(); x <= device.right(); ++x) {
            if (inside && !inside(QPointF(x + 0.5, y + 0.5) / scale))
                continue;
            const QRgb pixel = image.pixel(x, y) | 0xFF000000u;
            ++counts[pixel];
            pixels.append(pixel);
        }
    }
    Ink result;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > most) {
            most = it.value();
            result.surface = QColor(it.key());
        }
    }
    result.ink = result.surface;
    for (const QRgb pixel : pixels) {
        const double contrast = Contrast(QColor(pixel), result.surface);
        if (contrast > result.contrast) {
            result.contrast = contrast;
            result.ink = QColor(pixel);
        }
    }
    return result;
}

QRectF In(const QWidget* child, const QWidget* ancestor, QRect rect) {
    return QRectF(QRect(child->mapTo(ancestor, rect.topLeft()), rect.size()));
}

// The palettes that desktops hand a Qt program.  The light one is the platform's own.
QPalette DarkPalette() {
    QPalette p(QColor("#31363b"), QColor("#31363b"));
    p.setColor(QPalette::WindowText, QColor("#eff0f1"));
    p.setColor(QPalette::Text, QColor("#eff0f1"));
    p.setColor(QPalette::ButtonText, QColor("#eff0f1"));
    p.setColor(QPalette::Base, QColor("#232629"));
    p.setColor(QPalette::AlternateBase, QColor("#31363b"));
    p.setColor(QPalette::Highlight, QColor("#3daee9"));
    p.setColor(QPalette::HighlightedText, QColor("#eff0f1"));
    p.setColor(QPalette::ToolTipBase, QColor("#31363b"));
    p.setColor(QPalette::ToolTipText, QColor("#eff0f1"));
    p.setColor(QPalette::PlaceholderText, QColor("#7f8c8d"));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor("#6e7175"));
    return p;
}

QPalette HighContrastPalette() {
    QPalette p(Qt::white, Qt::black);
    p.setColor(QPalette::WindowText, Qt::white);
    p.setColor(QPalette::Text, Qt::white);
    p.setColor(QPalette::ButtonText, Qt::white);
    p.setColor(QPalette::Base, Qt::black);
    p.setColor(QPalette::Button, Qt::black);
    p.setColor(QPalette::Window, Qt::black);
    p.setColor(QPalette::Highlight, QColor("#1aebff"));
    p.setColor(QPalette::HighlightedText, Qt::black);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, QColor("#3ff23f"));
    return p;
}

} // namespace

class WindowLookTest : public WindowTest {
    Q_OBJECT

public:
    WindowLookTest() : WindowTest(0, Open::Never) {}

private:
    QPalette platformPalette;

    QImage Render() {
        QApplication::processEvents();
        return Client(*w)->grab().toImage();
    }

private slots:
    void initTestCase() {
        WindowTest::initTestCase();
        platformPalette = QApplication::palette();
    }
    void cleanup() {
        WindowTest::cleanup();
        QApplication::setPalette(platformPalette);
    }

    void contrast_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << platformPalette;
        QTest::newRow("dark") << DarkPalette();
        QTest::newRow("high contrast") << HighContrastPalette();
    }

    // Numbers written, one of them in the selected cell, and a line of a memo selected.
    void contrast() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(20240611);
        QVERIFY(w);
        // A 6 in cell (0, 0), left white, and a 4 in the selected cell (2, 3).
        const struct {
            int row, col;
            TColor surface;
        } cells[] = {{0, 0, clWhite}, {2, 3, clRed}};
        ClickCell(*w, 0, 0);
        Click(NumberButton(*w, 6));
        ClickCell(*w, 2, 3);
        Click(NumberButton(*w, 4));
        QTextCursor line(Memo(*w, "edHelp")->document());
        line.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        Memo(*w, "edHelp")->setTextCursor(line);
        const QImage image = Render();

        // The window's own background and title follow the palette.
        const Ink title = InkIn(image, Named<TStaticText>(*w, "StaticText1")->geometry());
        QCOMPARE(Hex(title.surface), Hex(palette.color(QPalette::Window)));
        QVERIFY2(Contrast(title.ink, palette.color(QPalette::WindowText)) < 1.2,
                 qPrintable(title.Describe()));

        // The board: digits on white and on red.
        for (const auto& cell : cells) {
            const QRect label = GridLabels(*w)[cell.row][cell.col]->geometry();
            const Ink digit = InkIn(image, label.adjusted(8, 2, -8, -2));
            QCOMPARE(Hex(digit.surface), Hex(ToQColor(cell.surface)));
            QVERIFY2(digit.contrast >= 4.5, qPrintable(digit.Describe()));
        }

        // Every circle's caption on its yellow, inside the circle's outline.
        int circles = 0;
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                if (CircleLabels(*w)[r][c]->isHidden())
                    continue;
                ++circles;
                const QPointF centre = QRectF(CircleShapes(*w)[r][c]->geometry()).center();
                const Ink caption =
                    InkIn(image, CircleLabels(*w)[r][c]->geometry(), [centre](QPointF p) {
                        return std::hypot(p.x() - centre.x(), p.y() - centre.y()) < 17;
                    });
                QCOMPARE(Hex(caption.surface), Hex(ToQColor(clYellow)));
                QVERIFY2(caption.contrast >= 4.5, qPrintable(caption.Describe()));
            }
        }
        QVERIFY(circles > 0);

        // The memos: text on cream, and the selected line.
        const QRect selected = Memo(*w, "edHelp")
                                   ->cursorRect(QTextCursor(Memo(*w, "edHelp")->document()))
                                   .united(Memo(*w, "edHelp")->cursorRect(line));
        const QRect viewport = Memo(*w, "edHelp")->viewport()->rect();
        const struct {
            const char* what;
            QPlainTextEdit* memo;
            QRect area; // in the memo's viewport
            TColor surface;
        } memoTexts[] = {
            {"rules", Memo(*w, "edRules"), Memo(*w, "edRules")->viewport()->rect(), clCream},
            {"help", Memo(*w, "edHelp"), viewport.adjusted(0, selected.bottom() + 2, 0, 0),
             clCream},
            {"selected help line", Memo(*w, "edHelp"), selected.adjusted(2, 1, -2, -1),
             clSelection},
        };
        for (const auto& text : memoTexts) {
            const Ink ink = InkIn(image, In(text.memo->viewport(), Client(*w), text.area));
            QVERIFY2(Hex(ink.surface) == Hex(ToQColor(text.surface)),
                     qPrintable(QString(text.what) + ": " + ink.Describe()));
            QVERIFY2(ink.contrast >= 4.5, qPrintable(QString(text.what) + ": " + ink.Describe()));
        }
    }

    void focusMark_data() { contrast_data(); }

    // A button with the keyboard focus shows it, also when a click or the program
    // gave it the focus: a mark inside its left edge that stands out from its face by
    // 3 : 1 at least, where the same band of a button without the focus shows none.
    void focusMark() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(11);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        for (QPushButton* button : {NumberButton(*w, 3), Button(*w, "btClear"),
                                    Button(*w, "btNotes"), Button(*w, "btDone")}) {
            const QRectF band(2, 8, 8, button->height() - 16);
            button->clearFocus();
            const Ink without = InkIn(button->grab().toImage(), band);
            button->setFocus(Qt::MouseFocusReason);
            QVERIFY(button->hasFocus());
            const Ink with = InkIn(button->grab().toImage(), band);
            QVERIFY2(without.contrast < 1.5, qPrintable(without.Describe()));
            QVERIFY2(with.contrast >= 3, qPrintable(button->objectName() + ": " + with.Describe()));
        }
    }

    void notes_data() { contrast_data(); }

    // All six notes in a white cell and in the selected red one: each dark enough on
    // its surface, in its own place and whole there (as much ink as the digit drawn
    // alone), clear of the circles that may stand on the cell's corners (radius 20),
    // and at least 40 % of a number's height, at every scale.
    void notes() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(20240611);
        QVERIFY(w);
        // Both cells have a circle on a corner: (4, 1) below left, (1, 4) above right.
        const struct {
            int row, col;
            TColor surface;
        } cells[] = {{4, 1, clWhite}, {1, 4, clRed}};
        for (const auto& cell : cells) {
            ClickCell(*w, cell.row, cell.col);
            for (int v = 1; v <= 6; ++v)
                PressKey(*w, Qt::Key(Qt::Key_0 + v), Qt::ControlModifier);
        }
        const QImage image = Render();
        const qreal scale = image.devicePixelRatio();
        QFont noteFont = GridLabels(*w)[0][0]->font();
        noteFont.setPixelSize(TStaticText::NotePixels);
        noteFont.setBold(true);
        // The height of a number's ink: the digits of the cell font drawn alone.
        const auto inkHeight = [scale](const QFont& font, const QString& digits) {
            QImage image((QSizeF(60, 40) * scale).toSize(), QImage::Format_RGB32);
            image.fill(Qt::white);
            {
                QPainter painter(&image);
                painter.scale(scale, scale);
                painter.setFont(font);
                painter.setPen(Qt::black);
                painter.drawText(QRectF(0, 0, 60, 40), Qt::AlignCenter, digits);
            }
            int top = image.height(), bottom = -1;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x)
                    if (qGray(image.pixel(x, y)) < 128)
                        top = std::min(top, y), bottom = std::max(bottom, y);
            return (bottom - top + 1) / scale;
        };
        const qreal numberHeight = inkHeight(GridLabels(*w)[0][0]->font(), "123456");
        QVERIFY(numberHeight > 10);

        for (const auto& cell : cells) {
            const QRectF square = GridShapes(*w)[cell.row][cell.col]->geometry();
            const QRect label = GridLabels(*w)[cell.row][cell.col]->geometry();
            const QString where = QStringLiteral("cell %1%2").arg(cell.row).arg(cell.col);
            const QColor surface = ToQColor(cell.surface);
            // How far a logical point is from the nearest corner of the square.
            const auto fromCorners = [&square](QPointF at) {
                double nearest = 1e9;
                for (const QPointF corner : {square.topLeft(), square.topRight(),
                                             square.bottomLeft(), square.bottomRight()})
                    nearest =
                        std::min(nearest, std::hypot(at.x() - corner.x(), at.y() - corner.y()));
                return nearest;
            };
            QSet<QPair<int, int>> places;
            for (int v = 1; v <= 6; ++v) {
                // The place of note v: 1 2 3 above, 4 5 6 below, none shared.
                const QPointF centre = QPointF(label.topLeft()) + TStaticText::NoteCentre(v);
                places.insert({qRound(centre.x()), qRound(centre.y())});
                QVERIFY(centre.x() - label.left() == 16 + 14 * ((v - 1) % 3));
                QVERIFY((centre.y() < label.center().y()) == (v <= 3));
                const QRectF place(centre - QPointF(7, 7.5), QSizeF(14, 15));
                const Ink note = InkIn(image, place);
                const QString what = where + QStringLiteral(" note %1: ").arg(v) + note.Describe();
                QVERIFY2(Hex(note.surface) == Hex(surface), qPrintable(what));
                QVERIFY2(note.contrast >= 4.5, qPrintable(what));

                // The digit drawn alone in the same place: none of its ink where a
                // corner's circle would cover it, and the board shows all of it.
                QImage alone((place.size() * scale).toSize(), QImage::Format_RGB32);
                alone.fill(surface);
                {
                    QPainter painter(&alone);
                    painter.setFont(noteFont);
                    painter.setPen(Qt::black);
                    painter.scale(scale, scale);
                    painter.drawText(QRectF(-3, -2.5, 20, 20), Qt::AlignCenter, QString::number(v));
                }
                QRect expected, seen; // the ink's bounds, in device pixels of the place
                const QPoint origin = (place.topLeft() * scale).toPoint();
                for (int y = 0; y < alone.height(); ++y) {
                    for (int x = 0; x < alone.width(); ++x) {
                        const QPointF at = QPointF(origin + QPoint(x, y)) / scale;
                        if (Contrast(QColor(alone.pixel(x, y)), surface) >= 2) {
                            expected |= QRect(x, y, 1, 1);
                            QVERIFY2(fromCorners(at) >= 20,
                                     qPrintable(what + " under a corner's circle"));
                        }
                        if (fromCorners(at) >= 20.5 &&
                            Contrast(QColor(image.pixel(origin + QPoint(x, y))), surface) >= 2)
                            seen |= QRect(x, y, 1, 1);
                    }
                }
                QVERIFY2(!expected.isEmpty() && std::abs(seen.width() - expected.width()) <= 1 &&
                             std::abs(seen.height() - expected.height()) <= 1,
                         qPrintable(what + QStringLiteral(", ink %1 x %2 where the digit alone "
                                                          "has %3 x %4")
                                               .arg(seen.width())
                                               .arg(seen.height())
                                               .arg(expected.width())
                                               .arg(expected.height())));
                QVERIFY2(seen.height() / scale >= 0.4 * numberHeight,
                         qPrintable(what + QStringLiteral(", %1 high where a number is %2")
                                               .arg(seen.height() / scale)
                                               .arg(numberHeight)));
            }
            QCOMPARE(places.size(), 6);
        }
    }

    void focusRing_data() { contrast_data(); }

    // The cell that has the keyboard focus shows a ring inside its square, 3 : 1 at
    // least against the cell on white and on the red of the selection, where a cell
    // without the focus shows its own colour; solid while the keys write numbers,
    // dashed while they write notes.
    void focusRing() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(20240611);
        QVERIFY(w);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w.get()));
        // A point in the middle of the ring's top side, and the ring's colour runs
        // along it.
        const auto ringPoint = [this](int r, int c) {
            const QRect square = GridShapes(*w)[r][c]->geometry();
            return QPointF(square.center().x() + 0.5, square.top() + 3.5);
        };
        const auto pixel = [](const QImage& image, QPointF at) {
            return QColor(image.pixel((at * image.devicePixelRatio()).toPoint()));
        };
        const auto runs = [&](const QImage& image, int r, int c) {
            const QRect square = GridShapes(*w)[r][c]->geometry();
            const QColor ring = pixel(image, ringPoint(r, c));
            int count = 0;
            bool on = false;
            for (qreal x = square.left() + 8; x < square.right() - 8; x += 0.5) {
                const bool now = pixel(image, QPointF(x, ringPoint(r, c).y())) == ring;
                count += now && !on ? 1 : 0;
                on = now;
            }
            return count;
        };
        // The window opened with the focus on the top left cell, none selected.
        QCOMPARE(QApplication::focusWidget(), GridLabels(*w)[0][0]);
        QImage image = Render();
        QVERIFY2(Contrast(pixel(image, ringPoint(0, 0)), Qt::white) >= 3,
                 qPrintable(Hex(pixel(image, ringPoint(0, 0)))));
        QCOMPARE(Hex(pixel(image, ringPoint(1, 1))), Hex(Qt::white));
        QCOMPARE(runs(image, 0, 0), 1);

        ClickCell(*w, 2, 3); // selected and focused: red with the ring
        image = Render();
        QCOMPARE(Hex(pixel(image, ringPoint(0, 0))), Hex(Qt::white));
        const QColor onRed = pixel(image, ringPoint(2, 3));
        QVERIFY2(Contrast(onRed, ToQColor(clRed)) >= 3, qPrintable(Hex(onRed)));
        const QRect square = GridShapes(*w)[2][3]->geometry();
        QCOMPARE(Hex(pixel(image, QPointF(square.center()) + QPointF(0.5, 12))),
                 Hex(ToQColor(clRed)));

        PressKey(*w, Qt::Key_N); // notes: the ring in dashes
        image = Render();
        QVERIFY2(runs(image, 2, 3) >= 3, qPrintable(QString::number(runs(image, 2, 3))));
        PressKey(*w, Qt::Key_N);
        QCOMPARE(runs(Render(), 2, 3), 1);
    }

    void notesButton_data() { contrast_data(); }

    // "Notes" down stands out from "Notes" up by 3 : 1 at least in every palette, its
    // caption 4.5 : 1 on its face.
    void notesButton() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(11);
        QVERIFY(w);
        QPushButton* notes = Button(*w, "btNotes");
        const QRectF face = QRectF(notes->rect()).adjusted(4, 4, -4, -4);
        const Ink up = InkIn(notes->grab().toImage(), face);
        Click(notes);
        QVERIFY(notes->isChecked());
        const Ink down = InkIn(notes->grab().toImage(), face);
        QVERIFY2(Contrast(up.surface, down.surface) >= 3,
                 qPrintable(up.Describe() + " / " + down.Describe()));
        QVERIFY2(down.contrast >= 4.5, qPrintable(down.Describe()));
    }

    void edgeNumbers_data() { contrast_data(); }

    // The numbers along the board's edges: 1 to N, each on its column above the
    // board and beside its row, dark on white in every palette.
    void edgeNumbers() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(11);
        QVERIFY(w);
        for (const int size : {6, 4}) {
            if (size != 6)
                NewPuzzleOfSize(*w, size);
            const QImage image = Render();
            const QWidget* columns = Named<QWidget>(*w, "laColumns");
            const QWidget* rows = Named<QWidget>(*w, "laRows");
            for (int k = 0; k < size; ++k) {
                const QRect column = GridShapes(*w)[0][k]->geometry();
                const QRect row = GridShapes(*w)[k][size - 1]->geometry();
                const struct {
                    const char* what;
                    QRectF place;
                } numbers[] = {
                    {"column", QRectF(column.left() + 4, columns->y() + 1, column.width() - 8,
                                      columns->height() - 2)},
                    {"row",
                     QRectF(rows->x() + 1, row.top() + 4, rows->width() - 2, row.height() - 8)},
                };
                for (const auto& number : numbers) {
                    const Ink ink = InkIn(image, number.place);
                    const QString what =
                        QStringLiteral("%1 %2 of %3: ").arg(number.what).arg(k + 1).arg(size) +
                        ink.Describe();
                    QVERIFY2(Hex(ink.surface) == Hex(Qt::white), qPrintable(what));
                    QVERIFY2(ink.contrast >= 4.5, qPrintable(what));
                }
            }
            // Nothing drawn beyond the board's size.
            QCOMPARE(columns->width(), GridShapes(*w)[0][size - 1]->geometry().right() + 1 -
                                           GridShapes(*w)[0][0]->x());
            QCOMPARE(rows->height(), GridShapes(*w)[size - 1][0]->geometry().bottom() + 1 -
                                         GridShapes(*w)[0][0]->y());
        }
    }

    // What the desktop says of motion that is only for show: GTK's and KDE's settings
    // files under XDG_CONFIG_HOME (no session bus, so no portal to ask).
    void desktopMotion_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("reduced");
        const QString gtk = "gtk-3.0/settings.ini", kde = "kdeglobals";
        QTest::newRow("nothing set") << QString() << QString() << false;
        QTest::newRow("GTK animations off") << gtk << "[Settings]\ngtk-enable-animations=false\n"
                                            << true;
        QTest::newRow("GTK animations 0") << gtk << "[Settings]\ngtk-enable-animations=0\n" << true;
        QTest::newRow("GTK animations on")
            << gtk << "[Settings]\ngtk-theme-name=Adwaita\ngtk-enable-animations=true\n"
            << false;
        QTest::newRow("KDE without animations")
            << kde << "[General]\nColorScheme=Breeze\n\n[KDE]\nAnimationDurationFactor=0\n"
            << true;
        QTest::newRow("KDE with faster animations") << kde << "[KDE]\nAnimationDurationFactor=0.5\n"
                                                    << false;
    }
    void desktopMotion() {
        QFETCH(QString, file);
        QFETCH(QString, text);
        QFETCH(bool, reduced);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        if (!file.isEmpty()) {
            QVERIFY(QDir(config.path()).mkpath(QFileInfo(file).path()));
            QFile settings(config.filePath(file));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write(text.toUtf8());
        }
        const QByteArray home = qgetenv("XDG_CONFIG_HOME"),
                         bus = qgetenv("DBUS_SESSION_BUS_ADDRESS");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        qunsetenv("DBUS_SESSION_BUS_ADDRESS");
        const bool seen = DesktopReducesMotion();
        qputenv("XDG_CONFIG_HOME", home);
        if (!bus.isEmpty())
            qputenv("DBUS_SESSION_BUS_ADDRESS", bus);
        QCOMPARE(seen, reduced);
    }

    void solvedLook_data() {
        QTest::addColumn<bool>("reduced");
        QTest::newRow("motion") << false;
        QTest::newRow("reduced motion") << true;
    }

    // A win: while its verdict is read, the cells of the board drawn pale green, black
    // digits on it, for a moment; white again afterwards.  None of it where the desktop
    // asks for less motion.
    void solvedLook() {
        QFETCH(bool, reduced);
        QTemporaryDir config;
        QVERIFY(config.isValid());
        if (reduced) {
            QVERIFY(QDir(config.path()).mkpath("gtk-3.0"));
            QFile settings(config.filePath("gtk-3.0/settings.ini"));
            QVERIFY(settings.open(QIODevice::WriteOnly));
            settings.write("[Settings]\ngtk-enable-animations=false\n");
        }
        const QByteArray home = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        w = SeededWindow(7);
        QVERIFY(w);
        EnterSolution(*w);
        qreal tint = -1;
        QImage image;
        QTimer::singleShot(600, [&] { // in the middle of the look, with the box open
            tint = GridShapes(*w)[0][0]->Tint();
            image = Render();
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(QMessageBox::Ok)->click();
        });
        Click(Button(*w, "btDone"));
        qputenv("XDG_CONFIG_HOME", home);
        QCOMPARE(PlayOf(*w), Play::Closed);
        const QRect square = GridShapes(*w)[0][0]->geometry();
        const QColor corner(image.pixel(
            (QPointF(square.topLeft() + QPoint(6, 6)) * image.devicePixelRatio()).toPoint()));
        if (reduced) {
            QCOMPARE(tint, 0.0);
            QCOMPARE(Hex(corner), Hex(Qt::white));
            return;
        }
        QCOMPARE(tint, 1.0);
        QCOMPARE(Hex(corner), Hex(ToQColor(clSolved)));
        const Ink digit = InkIn(image, GridLabels(*w)[0][0]->geometry().adjusted(12, 4, -12, -4));
        QVERIFY2(digit.contrast >= 4.5, qPrintable(digit.Describe()));
        QTRY_COMPARE_WITH_TIMEOUT(GridShapes(*w)[0][0]->Tint(), 0.0, 3000);
        for (int r = 0; r < State(*w).Size; ++r)
            for (int c = 0; c < State(*w).Size; ++c)
                QCOMPARE(GridShapes(*w)[r][c]->BrushColor(), clWhite);
    }

    void marks_data() { contrast_data(); }

    // Marked mistakes: a repeated number dark red and underlined on white, in a white
    // cell and in the selected red one, and a broken circle with a red ring.
    void marks() {
        QFETCH(QPalette, palette);
        QApplication::setPalette(palette);
        w = SeededWindow(20240611);
        QVERIFY(w);
        Item(*w, "mOptionsMarkMistakes")->trigger();
        const int point = FirstCircle(*w);
        QVERIFY(point >= 0);
        const int pr = point / 5, pc = point % 5;
        FillCircle(*w, pr, pc, BreakingNumbers(*w, pr, pc));
        QVERIFY(CircleShapes(*w)[pr][pc]->Ring());
        // The same number twice in the last row, the second one left selected.
        const int n = State(*w).Size;
        ClickCell(*w, n - 1, 0);
        Click(NumberButton(*w, 2));
        ClickCell(*w, n - 1, n - 1);
        Click(NumberButton(*w, 2));
        const QImage image = Render();
        const qreal scale = image.devicePixelRatio();

        for (const int col : {0, n - 1}) {
            TStaticText* cell = GridLabels(*w)[n - 1][col];
            QVERIFY(cell->Mistake());
            const QString where = QStringLiteral("cell %1%2").arg(n - 1).arg(col);
            // The digit on its white patch, at the middle of the text.
            const QPointF middle = QRectF(cell->geometry()).center();
            const Ink digit = InkIn(image, QRectF(middle - QPointF(7, 12), QSizeF(14, 24)));
            QVERIFY2(Hex(digit.surface) == Hex(ToQColor(clWhite)),
                     qPrintable(where + ": " + digit.Describe()));
            QVERIFY2(digit.contrast >= 4.5, qPrintable(where + ": " + digit.Describe()));
            QVERIFY2(digit.ink.red() > 3 * digit.ink.green() + 40,
                     qPrintable(where + ": not red, " + digit.Describe()));
            // Underlined: the lowest row of ink runs across the whole digit.
            const QRectF patch(middle - QPointF(14, 18), QSizeF(28, 36));
            const QRect area = QRectF(patch.topLeft() * scale, patch.size() * scale).toRect();
            int lowest = -1, left = area.right(), right = area.left();
            for (int y = area.top(); y <= area.bottom(); ++y) {
                for (int x = area.left(); x <= area.right(); ++x) {
                    if (Contrast(QColor(image.pixel(x, y)), Qt::white) < 3 ||
                        qAbs(QColor(image.pixel(x, y)).red() - 255) < 30)
                        continue; // white, or the red of the cell
                    lowest = y, left = std::min(left, x), right = std::max(right, x);
                }
            }
            QVERIFY2(lowest >= 0, qPrintable(where));
            int run = 0;
            for (int x = left; x <= right; ++x)
                run += Contrast(QColor(image.pixel(x, lowest)), Qt::white) >= 3 ? 1 : 0;
            QVERIFY2(run >= 0.8 * (right - left + 1),
                     qPrintable(where + QStringLiteral(": lowest ink %1 of %2 pixels wide")
                                            .arg(run)
                                            .arg(right - left + 1)));
        }

        // The ring: the middle of the circle's three-pixel edge red all round (the
        // circle is drawn in its bounds less one pixel, around their centre).
        const QPointF centre = QPointF(CircleShapes(*w)[pr][pc]->pos()) + QPointF(19.5, 19.5);
        int red = 0, samples = 0;
        for (int degrees = 0; degrees < 360; degrees += 10) {
            const double a = degrees * M_PI / 180;
            const QPointF at = (centre + QPointF(std::cos(a), std::sin(a)) * 18) * scale;
            const QColor ring(image.pixel(int(std::floor(at.x())), int(std::floor(at.y()))));
            ++samples;
            red += ring.red() > 3 * ring.green() + 40 && ring.red() > 120 ? 1 : 0;
        }
        QVERIFY2(red == samples, qPrintable(QStringLiteral("%1 of %2 red").arg(red).arg(samples)));
        QCOMPARE(CircleShapes(*w)[pr][pc]->Ring(), true);
    }

    // Every line of both memos on view at once, in the face the window uses.
    void memosShowEveryLine() {
        w = SeededWindow(7);
        QVERIFY(w);
        for (QPlainTextEdit* memo : {Memo(*w, "edRules"), Memo(*w, "edHelp")}) {
            const QString face = QFontInfo(memo->font()).family();
            QTextCursor end(memo->document());
            end.movePosition(QTextCursor::End);
            const QRect first = memo->cursorRect(QTextCursor(memo->document()));
            const QRect last = memo->cursorRect(end);
            QVERIFY2(first.top() >= 0 && last.bottom() < memo->viewport()->height(),
                     qPrintable(QStringLiteral("%1 in %2: lines from %3 to %4 of %5")
                                    .arg(memo->objectName(), face)
                                    .arg(first.top())
                                    .arg(last.bottom())
                                    .arg(memo->viewport()->height())));
            QCOMPARE(memo->verticalScrollBar()->maximum(), 0);
        }
    }

    void captionsFit_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("room");
        QTest::newRow("title") << "StaticText1"
                               << "Logic game: Diagora." << QSize(406, 30);
        QTest::newRow("widest circle caption") << "circle"
                                               << "30/*" << QSize(36, 17);
        QTest::newRow("circle caption with the division sign")
            << "circle" << QString("12/") + QChar(0x00F7) << QSize(36, 17);
        for (const char* digit : {"1", "4", "6"})
            QTest::addRow("cell digit %s", digit) << "laGrid00" << digit << QSize(60, 40);
        QTest::newRow("Clear all") << "btClearAll"
                                   << "Clear all" << QSize(94, 31);
    }

    void captionsFit() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QSize, room);
        w = SeededWindow(7);
        QVERIFY(w);
        QWidget* widget =
            control == "circle" ? CircleLabels(*w)[0][0] : Client(*w)->findChild<QWidget*>(control);
        QVERIFY(widget);
        QCOMPARE(widget->size(), room);
        QRect space = widget->rect();
        if (auto* button = qobject_cast<QPushButton*>(widget)) {
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = text;
            space = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        }
        const QFontMetrics metrics(widget->font());
        const QSize needed(metrics.horizontalAdvance(text), metrics.height());
        QVERIFY2(needed.width() <= space.width() && needed.height() <= space.height(),
                 qPrintable(QStringLiteral("%1 in %2: needs %3 x %4, has %5 x %6")
                                .arg(text, QFontInfo(widget->font()).family())
                                .arg(needed.width())
                                .arg(needed.height())
                                .arg(space.width())
                                .arg(space.height())));
    }

    // Through the middle of every row and every column of an empty board: seven dark
    // lines, the outer ones as wide as one pixel enlarged, the inner ones twice that
    // (two outlines side by side), each at its place and none broken by a gap.
    void boardLinesWhole() {
        w = SeededWindow(7);
        QVERIFY(w);
        if (QWidget* focus = QApplication::focusWidget()) // no focus ring in the way
            focus->clearFocus();
        const QImage image = Render();
        const qreal scale = image.devicePixelRatio();
        const auto dark = [&](int x, int y) { return qGray(image.pixel(x, y)) < 80; };

        int outerWidth = -1;
        for (const bool across : {true, false}) {
            for (int k = 0; k < 6; ++k) {
                // Logical edges of the 6 x 6 board, 8 + 60 i across and 224 + 60 i down.
                const int middle = qRound(((across ? 224 : 8) + 60 * k + 30) * scale);
                const int first = across ? 8 : 224;
                QList<QPair<int, int>> runs; // start, length, in device pixels
                const int end = qRound((first + 360 + 4) * scale);
                for (int i = qRound((first - 4) * scale); i < end; ++i) {
                    const bool on = across ? dark(i, middle) : dark(middle, i);
                    if (on && (runs.isEmpty() || runs.back().first + runs.back().second != i))
                        runs.append({i, 1});
                    else if (on)
                        ++runs.back().second;
                }
                const QString where = QStringLiteral("%1 %2 at scale %3")
                                          .arg(across ? "row" : "column")
                                          .arg(k)
                                          .arg(scale);
                QVERIFY2(runs.size() == 7,
                         qPrintable(where + QStringLiteral(": %1 lines").arg(runs.size())));
                if (outerWidth < 0)
                    outerWidth = runs.front().second;
                QVERIFY2(std::abs(outerWidth - scale) <= 0.5,
                         qPrintable(where + QStringLiteral(": outline %1").arg(outerWidth)));
                for (int line = 0; line <= 6; ++line) {
                    const int edge = qRound((first + 60 * line) * scale);
                    const bool outer = line == 0 || line == 6;
                    const int width = outer ? outerWidth : 2 * outerWidth;
                    const int start = line == 0 ? edge : edge - (outer ? width : outerWidth);
                    QVERIFY2(runs[line] == qMakePair(start, width),
                             qPrintable(where + QStringLiteral(": line %1 at %2 + %3, not %4 + %5")
                                                    .arg(line)
                                                    .arg(runs[line].first)
                                                    .arg(runs[line].second)
                                                    .arg(start)
                                                    .arg(width)));
                }
            }
        }
    }
};

QTEST_MAIN(WindowLookTest)
#include "window_look_test.moc"
