// The application icon: six PNG sizes in the resources, decoded on first use.
#include "ui/mainicon.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <array>

namespace {

constexpr std::array<int, 6> IconSizes{16, 32, 48, 64, 128, 256};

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
            picture.load(QStringLiteral(":/MAINICON/%1.png").arg(IconSizes[pick]), "PNG");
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
        for (const int available : IconSizes)
            if (available == side)
                return {side, side};
        return {side, side}; // scaled from the next larger picture
    }

    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (const int side : IconSizes)
            sizes.append({side, side});
        return sizes;
    }

    QString key() const override { return QStringLiteral("MainIconEngine"); }
    QIconEngine* clone() const override { return new MainIconEngine(*this); }

private:
    std::array<QPixmap, IconSizes.size()> pictures_;
};

} // namespace

QIcon MainIcon() {
    return QIcon(new MainIconEngine);
}

void InitApplication() {
    QApplication::setApplicationName("Diagora");
    // Lets Wayland desktops match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName("com.example.Diagora");
    QApplication::setWindowIcon(MainIcon());
}
