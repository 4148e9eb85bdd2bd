// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon, decoded on first use, and the set-up of the application.
#include "ui/mainicon.h"

#include "presentation/catalogues.h"

#include <QApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QWidget>

#include <algorithm>
#include <array>

namespace {

constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};

// The largest size offered to the windowing system.  On X11 Qt converts every offered
// size into the window's icon property for the frame and the task bar, which draw at
// most 64 pixels; the two larger sizes would be nine tenths of its pixels, and menus
// and software centres take them from the installed theme icons instead.
constexpr int OfferedLargest = 64;

// QIcon's own engine decodes every file as soon as it is added, which costs a few
// milliseconds of start-up on platforms that never show a window icon.
class MainIconEngine : public QIconEngine {
public:
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        // The smallest picture at least as large as asked for, else the largest.
        std::size_t pick = IconSizes.size() - 1;
        for (std::size_t i = 0; i < IconSizes.size(); ++i) {
            if (IconSizes[i] >= size.width() && IconSizes[i] >= size.height()) {
                pick = i;
                break;
            }
        }
        QPixmap& picture = pictures_[pick];
        if (picture.isNull())
            picture = Decode(IconSizes[pick]);
        if (picture.size() == size || picture.isNull())
            return picture;
        return picture.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
    }

    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = std::min(size.width(), size.height());
        return {side, side}; // one of the pictures, or scaled from the next larger one
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : IconSizes)
            if (side <= OfferedLargest)
                sizes.append({side, side});
        return sizes;
    }

    QString key() const override { return QStringLiteral("MainIconEngine"); }
    QIconEngine* clone() const override { return new MainIconEngine(*this); }

private:
    // Qt's own PNG decoder only: with format detection on, the reader first asks
    // every image-format plugin (GIF, ICO, JPEG, ...) and so loads each of them.
    static QPixmap Decode(int side) {
        QImageReader reader(QStringLiteral(":/MAINICON/%1.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }

    std::array<QPixmap, IconSizes.size()> pictures_;
};

// Gives the application its window icon once the first frame of a window has been
// painted, so that the pictures are not decoded and converted on the way to it.
class IconAfterFirstFrame : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that it runs when the frame has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(MainIcon());
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }
};

// A standard icon of a style that is asked of the style only when it is first drawn
// or measured.
class DeferredStyleIcon : public QIconEngine {
public:
    DeferredStyleIcon(const QStyle* style, QStyle::StandardPixmap which)
        : style_(style), which_(which) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().pixmap(size, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        Icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return Icon().actualSize(size, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return Icon().availableSizes(mode, state);
    }
    QString key() const override { return QStringLiteral("DeferredStyleIcon"); }
    QIconEngine* clone() const override { return new DeferredStyleIcon(*this); }

private:
    const QIcon& Icon() {
        if (!asked_ && style_) {
            icon_ = style_->standardIcon(which_);
            asked_ = true;
        }
        return icon_;
    }

    QPointer<const QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
    bool asked_ = false;
};

// The platform's own style, except that the overflow button of a menu bar gets its
// icon only when it is drawn.  Every menu bar makes that button, which the game's
// window, wide enough for its three menus, never shows; asked at once, Qt decodes its
// pictures, and to find their format it first loads every image-format plugin and
// the libraries behind them (SVG, JPEG), some milliseconds and half a MiB.
class StartupStyle : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        if (which == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new DeferredStyleIcon(baseStyle(), which));
        return QProxyStyle::standardIcon(which, option, widget);
    }
};

} // namespace

QIcon MainIcon() {
    return QIcon(new MainIconEngine);
}

void InitApplication() {
    QApplication::setApplicationName("Diagora");
    diagora::words::LoadTranslations();
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("com.example.Diagora");
    // The menu bar stays in the window, below the title bar: no desktop's global menu
    // is looked for (on a desktop session that is a D-Bus round trip per start).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new StartupStyle);
    QCoreApplication::instance()->installEventFilter(
        new IconAfterFirstFrame(QCoreApplication::instance()));
}
