// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Help > "How to play": the help text in a window of its own.
#include "ui/helpwindow.h"

#include "presentation/words.h"

#include <QDialogButtonBox>
#include <QGuiApplication>
#include <QScreen>
#include <QTextBrowser>
#include <QTextFrame>
#include <QTextTable>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Room for the tables' widest rows in the desktop's usual font; a smaller screen gets
// four fifths of its height and width, with room for the frame beside.
constexpr QSize PreferredSize(720, 760);
// The narrowest the help is made to stand beside the game rather than over it: the
// tables' rows wrap, every column still readable.
constexpr int MinimumBesideWidth = 480;

// Single lines between the cells of the tables, in the colour Qt gives borders on light
// and dark palettes alike, with some room round the text.
void TidyTables(QTextDocument& document) {
    for (QTextFrame* frame : document.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table)
            continue;
        QTextTableFormat format = table->format();
        format.setBorderCollapse(true);
        format.setBorder(1);
        format.setCellSpacing(0);
        format.setCellPadding(4);
        table->setFormat(format);
    }
}

// Puts the help window where HelpWindowPlace says, its frame taken to be as wide as the
// game window's: Qt's own placing keeps only the inner part on the screen.
void Place(QWidget& help, const QWidget& owner) {
    const QRect inner = owner.geometry(), outer = owner.frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    const QRect place =
        HelpWindowPlace(help.size(), outer, frame, owner.screen()->availableGeometry());
    help.resize(place.marginsRemoved(frame).size());
    help.move(place.topLeft()); // a window's position is that of its frame
}

} // namespace

QRect HelpWindowPlace(QSize help, const QRect& game, const QMargins& frame, const QRect& area) {
    QRect place = QRect(QPoint(), help).marginsAdded(frame);
    place.setWidth(std::min(place.width(), area.width()));
    place.setHeight(std::min(place.height(), area.height()));
    const int roomRight = area.right() - game.right();
    const int roomLeft = game.left() - area.left();
    const int least = std::min(MinimumBesideWidth + frame.left() + frame.right(), place.width());
    if (roomRight >= least) {
        place.setWidth(std::min(place.width(), roomRight));
        place.moveLeft(game.right() + 1);
    } else if (roomLeft >= least) {
        place.setWidth(std::min(place.width(), roomLeft));
        place.moveRight(game.left() - 1);
    } else {
        place.moveRight(area.right()); // over the game's right part, the board in sight
    }
    place.moveTop(std::max(std::min(game.top(), area.bottom() - place.height() + 1), area.top()));
    return place;
}

QString HowToPlayText() {
    return diagora::words::HowToPlay();
}

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
    setObjectName("HelpWindow");
    setWindowTitle(diagora::words::Text(diagora::words::TText::HelpTitle));
    setModal(false);

    Text = new QTextBrowser(this);
    Text->setObjectName("HelpText");
    Text->setAccessibleName(diagora::words::Text(diagora::words::TText::HelpName));
    Text->setAccessibleDescription(diagora::words::Text(diagora::words::TText::HelpDescription));
    // The arrow keys move a text cursor, as a screen reader's reading by line and word needs.
    Text->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    Text->setOpenLinks(false);
    Text->setMarkdown(HowToPlayText());
    TidyTables(*Text->document());

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Text);
    layout->addWidget(buttons);

    QSize size = PreferredSize;
    if (const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize() * 0.8);
    resize(size);
}

THelpWindow* ShowHowToPlay(QWidget* owner) {
    auto* help = owner->findChild<THelpWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (!help) {
        help = new THelpWindow(owner);
        Place(*help, *owner);
    }
    help->show();
    help->raise();
    help->activateWindow();
    help->Text->setFocus(Qt::ActiveWindowFocusReason);
    return help;
}
