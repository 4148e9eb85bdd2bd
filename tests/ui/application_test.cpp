// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application set-up: the window icon after the first frame, and the styles' icons.
#include "platform/application.h"
#include "presentation/catalogues.h"
#include "tests/ui/window_support.h"
#include "ui/mainicon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QResource>
#include <QStyle>
#include <QTest>

using namespace uitest;

namespace {

QImage Normalised(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class ApplicationTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        DropOffscreenSizeHintWarnings();
        InitApplication(MainIcon());
        diagora::words::LoadTranslations();
    }

    // The icon is not there while the window is built and shown, only once its first
    // frame has been painted; then the window has it, offered up to 64 pixels.
    void windowIconAfterFirstFrame() {
        TfDiagora window;
        QVERIFY(QApplication::windowIcon().isNull());
        window.show();
        QVERIFY(window.windowIcon().isNull()); // nothing painted yet
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(!QApplication::windowIcon().isNull());

        const QList<QSize> offered{{16, 16}, {32, 32}, {48, 48}, {64, 64}};
        QCOMPARE(QApplication::windowIcon().availableSizes(), offered);
        QCOMPARE(window.windowIcon().availableSizes(), offered);
    }

    // Each of the six sizes is drawn from its own picture in the resources, and a size
    // in between from the next larger one.
    void iconDrawsEverySize_data() {
        QTest::addColumn<int>("side");
        QTest::addColumn<int>("picture");
        for (const int side : {16, 32, 48, 64, 128, 256})
            QTest::addRow("%d", side) << side << side;
        QTest::addRow("20 from 32") << 20 << 32;
        QTest::addRow("300 from 256") << 300 << 256;
    }
    void iconDrawsEverySize() {
        QFETCH(int, side);
        QFETCH(int, picture);
        const QImage file(QStringLiteral(":/MAINICON/%1.png").arg(picture));
        QVERIFY(!file.isNull());
        const QImage drawn = MainIcon().pixmap(side, side).toImage();
        QCOMPARE(drawn.size(), QSize(side, side));
        const QImage expected =
            side == picture ? file
                            : QPixmap::fromImage(file)
                                  .scaled(side, side, Qt::KeepAspectRatio, Qt::SmoothTransformation)
                                  .toImage();
        QCOMPARE(Normalised(drawn), Normalised(expected));
    }

    // The sizes offered to the windowing system are also there as raw pixels, stored
    // uncompressed, so that the icon can be read in place (iconDrawsEverySize checks
    // what they draw against the PNGs).
    void offeredSizesHaveRawPixels() {
        for (const int side : {16, 32, 48, 64}) {
            const QResource raw(QStringLiteral(":/MAINICON/%1.rgba").arg(side));
            QVERIFY2(raw.isValid(), qPrintable(raw.fileName()));
            QCOMPARE(raw.compressionAlgorithm(), QResource::NoCompression);
            QCOMPARE(raw.size(), qint64(side) * side * 4);
        }
    }

    // The menu bar's overflow icon, asked for at once and read later, still draws.
    void styleIconsStillDraw() {
        const QIcon overflow =
            QApplication::style()->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
        QVERIFY(!overflow.pixmap(16, 16).isNull());
        QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation).isNull());
        QVERIFY(QCoreApplication::testAttribute(Qt::AA_DontUseNativeMenuBar));
    }
};

QTEST_MAIN(ApplicationTest)
#include "application_test.moc"
