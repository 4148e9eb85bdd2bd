// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The set-up of the application: its names, its style and its window icon.
#include "platform/application.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>

#include <utility>

namespace {

// Gives the application its window icon once the first frame of a window has been
// painted, so that the pictures are not decoded and converted on the way to it.
class IconAfterFirstFrame : public QObject {
public:
    IconAfterFirstFrame(QIcon Icon, QObject* Parent) : QObject(Parent), icon_(std::move(Icon)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType()) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that it runs when the frame has been painted and flushed.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    QApplication::setWindowIcon(icon_);
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QIcon icon_;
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

void InitApplication(const QIcon& WindowIcon) {
    QApplication::setApplicationName("Diagora");
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("com.example.Diagora");
    // The menu bar stays in the window, below the title bar: no desktop's global menu
    // is looked for (on a desktop session that is a D-Bus round trip per start).
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication::setStyle(new StartupStyle);
    QCoreApplication::instance()->installEventFilter(
        new IconAfterFirstFrame(WindowIcon, QCoreApplication::instance()));
}
