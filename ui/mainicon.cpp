// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The application icon, decoded on first use.
#include "ui/mainicon.h"

#include <QIconEngine>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QResource>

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
    // The sizes offered to the windowing system from their raw pixels, which the build
    // makes from the PNGs and stores uncompressed (ui/CMakeLists.txt): read in place,
    // without the PNG decoder and zlib, whose code and buffers would be most of what
    // the window icon costs.  The larger ones from the PNGs, with Qt's own decoder
    // only: with format detection on, the reader first asks every image-format plugin
    // (GIF, ICO, JPEG, ...) and so loads each of them.
    static QPixmap Decode(int side) {
        if (side <= OfferedLargest) {
            const QResource raw(QStringLiteral(":/MAINICON/%1.rgba").arg(side));
            const qsizetype rowBytes = qsizetype(side) * 4; // red, green, blue, alpha
            // (QImage reads its pixels as words: the data must be aligned to them.)
            if (raw.compressionAlgorithm() == QResource::NoCompression &&
                raw.size() == rowBytes * side &&
                reinterpret_cast<quintptr>(raw.data()) % alignof(quint32) == 0)
                return QPixmap::fromImage(
                    QImage(raw.data(), side, side, rowBytes, QImage::Format_RGBA8888));
        }
        QImageReader reader(QStringLiteral(":/MAINICON/%1.png").arg(side), "png");
        reader.setAutoDetectImageFormat(false);
        return QPixmap::fromImage(reader.read());
    }

    std::array<QPixmap, IconSizes.size()> pictures_;
};

} // namespace

QIcon MainIcon() {
    return QIcon(new MainIconEngine);
}
