// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: fixed layout, board construction, presentation and play.
#include "ui/diagora_u1.h"

#include "ui/accessibility.h"
#include "ui/codedialog.h"
#include "ui/helpwindow.h"
#include "ui/layout.h"
#include "ui/motion.h"

#include "presentation/words.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDesktopServices>
#include <QFontDatabase>
#include <QFrame>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMargins>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QStyleOptionButton>
#include <QTextCursor>
#include <QTextLayout>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QVariantAnimation>
#include <QWindow>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformwindow.h>
#include <qpa/qwindowsysteminterface.h>

#include <algorithm>
#include <bit>
#include <memory>
#include <vector>

#ifndef DIAGORA_WEBSITE_URL
#error "DIAGORA_WEBSITE_URL must be set by the build"
#endif

#ifndef DIAGORA_VERSION
#error "DIAGORA_VERSION must be set by the build"
#endif

TfDiagora* fDiagora = nullptr;

namespace {

namespace words = diagora::words;
using words::TText;

QFont PixelFont(const QFont& base, int pixels, bool bold) {
    QFont font = base;
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// The layout's face when it is installed, else the system's, at the window font's
// size drawn at Zoom.  One family, not the face with the system's behind it: for a
// font with a list of families Qt asks fontconfig for the face's fallbacks as soon as
// it loads it, a sort of every installed font, where one family has them sought only
// for a character it lacks.
QFont WindowFont(qreal zoom) {
    QFont font = PixelFont(QApplication::font(), ZoomedPixels(Form.FontPixels, zoom), false);
    const QString face = QString::fromUtf8(Form.Face);
    // (hasFamily() would first run the face's name through fontconfig's substitutions.)
    if (QFontDatabase::families().contains(face))
        font.setFamily(face);
    return font;
}

// How long a closed dialog waits for the window to be in front again before it changes
// the board regardless.
constexpr int FocusPatienceMs = 300;

// A modal information box with an OK button, the default, below its text the
// informative text where there is one, and beside "OK", where Also names one, a button
// of that caption, named Name; true when that one closed the box.  How else it is
// closed does not matter.
bool MessageDlg(QWidget* parent, const QString& title, const QString& text,
                const QString& informative = {}, const QString& also = {},
                const char* name = nullptr) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setInformativeText(informative);
    QPushButton* other = nullptr;
    if (!also.isEmpty()) {
        other = box.addButton(also, QMessageBox::AcceptRole);
        other->setObjectName(name);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    // Once the box has laid its text out, as it does when it is shown.
    QTimer::singleShot(0, &box, [&box, parent] { FitMessageOnScreen(box, parent); });
    if (parent)
        QuietReturn(*parent);
    box.exec();
    return other && box.clickedButton() == other;
}

// A new memo's text control first lays out a document of its own, empty, in the
// application's font, and then drops it for the memo's.  The window never draws in
// that font (the system's: the memos and every other control have the window's), and
// loading it for that one line would cost some 350 KiB of resident memory at start,
// most of it the pages of the font's file that its loader reads.  So while the memo is
// made, the application's font is the window's font underlined, whose engine is the
// window font's own (an underline is drawn over the glyphs, not in them): the memo's
// parts are then told their fonts as they are otherwise, since that font is not theirs.
// Qt is not told of the change, so that it does not take the application's font for
// one the program chose, which would no longer follow the system's.  No other thread
// reads the application's font meanwhile (the font list's thread of the start reads
// only the list).
QPlainTextEdit* NewMemo(QWidget* parent) {
    QFont* const system = QGuiApplicationPrivate::app_font;
    QFont loaded = parent->font();
    loaded.setUnderline(true);
    if (system)
        QGuiApplicationPrivate::app_font = &loaded;
    auto* memo = new QPlainTextEdit(parent);
    QGuiApplicationPrivate::app_font = system;
    return memo;
}

QPlainTextEdit* MakeMemo(QWidget* parent) {
    QPlainTextEdit* memo = NewMemo(parent);
    memo->setReadOnly(true);
    memo->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    memo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFocusPolicy(Qt::ClickFocus); // clickable and selectable, not a tab stop
    QPalette palette = memo->palette();
    palette.setColor(QPalette::Text, ToQColor(clSurfaceText));
    palette.setColor(QPalette::Base, ToQColor(clCream));
    palette.setColor(QPalette::Highlight, ToQColor(clSelection));
    palette.setColor(QPalette::HighlightedText, ToQColor(clSelectionText));
    memo->setPalette(palette);
    return memo;
}

// A click leaves the keyboard focus where it was, on the board as a rule: the cell
// that the keys act on keeps its ring while the mouse presses the buttons.
QPushButton* MakeButton(QWidget* parent, bool tabStop, bool checkable) {
    auto* button = new TButton(parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(tabStop ? Qt::TabFocus : Qt::ClickFocus); // in the tab chain still
    button->setCheckable(checkable);
    return button;
}

// One control of the table, with the name, place and caption of its place in a block.
QWidget* MakeControl(QWidget* parent, const TControlLayout& row, const QString& name,
                     QRect geometry, const QString& caption) {
    QWidget* control = nullptr;
    switch (row.Kind) {
    case TControlKind::Shape: {
        auto* shape = new TShape(parent);
        shape->SetShape(TShapeType::stRectangle);
        shape->SetBrushColor(clWhite);
        control = shape;
        break;
    }
    case TControlKind::StaticText: {
        auto* text = new TStaticText(parent);
        text->setText(caption);
        control = text;
        break;
    }
    case TControlKind::Memo: {
        QPlainTextEdit* memo = MakeMemo(parent);
        memo->setPlainText(caption);
        control = memo;
        break;
    }
    case TControlKind::Button: {
        QPushButton* button = MakeButton(parent, row.TabStop, row.Checkable);
        button->setText(caption);
        control = button;
        break;
    }
    }
    control->setObjectName(name);
    control->setGeometry(geometry);
    if (row.FontPixels != 0)
        control->setFont(PixelFont(parent->font(), row.FontPixels, row.Bold));
    if (!row.Visible)
        control->hide();
    return control;
}

// Each control of the table in its order, by its row, with the name, place and
// caption of its place in a block.
template <typename Visit> void EachControl(Visit visit) {
    for (const TControlLayout& row : FormControls()) {
        const QString name = QString::fromUtf8(row.Name);
        const QString caption =
            row.Digits ? QString::fromUtf8(row.Digits) : words::Text(row.Caption);
        for (int r = 0; r < row.Rows; ++r) {
            for (int c = 0; c < row.Cols; ++c) {
                const QRect geometry = row.Geometry.translated(row.Step.x() * c, row.Step.y() * r);
                if (row.Rows > 1)
                    visit(row, name.arg(r).arg(c), geometry, caption);
                else if (row.Cols > 1)
                    visit(row, name.arg(c + 1), geometry,
                          caption.contains('%') ? caption.arg(c + 1) : caption);
                else
                    visit(row, name, geometry, caption);
            }
        }
    }
}

// Every control of the table, in its order, with Parent as their parent.
void ReadControls(QWidget* parent) {
    EachControl(
        [parent](const TControlLayout& row, const QString& name, QRect geometry,
                 const QString& caption) { MakeControl(parent, row, name, geometry, caption); });
}

// The mouse pointer over the board while the keys write notes: a pencil, its point
// at the lower left corner.
QCursor NoteCursor() {
    constexpr int Side = 32;
    QPixmap picture(Side, Side);
    picture.fill(Qt::transparent);
    {
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.translate(2, Side - 2);
        painter.rotate(-45);
        QPainterPath body; // along the x axis from its point
        body.moveTo(0, 0);
        body.lineTo(9, -4.5);
        body.lineTo(34, -4.5);
        body.lineTo(34, 4.5);
        body.lineTo(9, 4.5);
        body.closeSubpath();
        painter.setPen(QPen(Qt::black, 1.5));
        painter.setBrush(ToQColor(clYellow));
        painter.drawPath(body);
        painter.setBrush(Qt::black);
        painter.drawPolygon(QPolygonF({QPointF(0, 0), QPointF(4, -2), QPointF(4, 2)}));
        painter.setBrush(Qt::white);
        painter.drawRect(QRectF(28, -4.5, 6, 9));
    }
    return QCursor(picture, 1, Side - 2);
}

template <typename Control> Control* Named(const QWidget* parent, const QString& name) {
    return parent->findChild<Control*>(name, Qt::FindDirectChildrenOnly);
}

} // namespace

// A long message on a small or scaled screen would push "OK" off it.
void FitMessageOnScreen(QMessageBox& box, const QWidget* parent) {
    const QScreen* screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!screen || !label || !grid || !box.isVisible())
        return;
    const QRect available = screen->availableGeometry();
    const int room = available.height() * 2 / 3;
    if (box.frameGeometry().height() <= room)
        return;
    const int rest = box.frameGeometry().height() - label->height(); // frame, icon, button
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(grid->indexOf(label), &row, &column, &rows, &columns);
    grid->removeWidget(label);
    auto* scroll = new QScrollArea(&box);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setMinimumWidth(label->width() + scroll->verticalScrollBar()->sizeHint().width());
    scroll->setFixedHeight(std::max(room - rest, room / 2));
    scroll->setWidget(label);
    grid->addWidget(scroll, row, column, rows, columns);
    scroll->show();
    grid->activate();
    box.setFixedHeight(grid->totalMinimumSize().height()); // the box fixed its size when shown
    // Centred on the screen's area, as high as the box now is.
    const QRect frame = box.frameGeometry();
    box.move(box.x(),
             available.y() + (available.height() - frame.height()) / 2 + (box.y() - frame.y()));
}

namespace {

// An information box with the address, which the mouse or the keyboard selects and
// copies; one OK button, as every message of the game has.
void TellNoBrowser(QWidget* parent, const QString& address) {
    QMessageBox box(QMessageBox::Information, words::Text(TText::Caption),
                    words::NoBrowserText(address), QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    box.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QuietReturn(*parent);
    box.exec();
}

} // namespace

QString WebsiteAddress() {
    return QStringLiteral(DIAGORA_WEBSITE_URL);
}

TfDiagora::TfDiagora(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
    fDiagora = this;
    InstallAccessibility();
    ReadLayout();
    FormCreate();
}

TfDiagora::~TfDiagora() {
    // The focus leaves the window while the widget beneath closes it: no ring to show.
    disconnect(qApp, &QApplication::focusChanged, this, &TfDiagora::ShowFocusRing);
    if (fDiagora == this)
        fDiagora = nullptr;
}

void TfDiagora::ReadLayout() {
    setObjectName("fDiagora");
    setWindowTitle(words::Text(TText::Caption));
    setFont(WindowFont(1));

    BuildMenu();

    Client = new QWidget(this);
    Client->setObjectName("Client");
    setCentralWidget(Client);

    ReadControls(Client);

    StaticText1 = Named<TStaticText>(Client, "StaticText1");
    edRules = Named<QPlainTextEdit>(Client, "edRules");
    edHelp = Named<QPlainTextEdit>(Client, "edHelp");
    edHint = Named<QPlainTextEdit>(Client, "edHint");
    // The hint is read beside the board while the keys stay with it.
    edHint->setFocusPolicy(Qt::NoFocus);
    edHint->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    edHint->setAccessibleName(words::Text(TText::HintName));
    btShow = Named<QPushButton>(Client, "btShow");
    btDone = Named<QPushButton>(Client, "btDone");
    for (int k = 1; k <= 6; ++k)
        btNumbers[k - 1] = Named<QPushButton>(Client, QStringLiteral("bt%1").arg(k));
    btClear = Named<QPushButton>(Client, "btClear");
    btNotes = Named<QPushButton>(Client, "btNotes");
    btClearAll = Named<QPushButton>(Client, "btClearAll");
    stOperator = Named<TStaticText>(Client, "stOperator");
    stPuzzle = Named<TStaticText>(Client, "stPuzzle");
    stPuzzle->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // A click on a cell goes to the board's event filter, wherever in the cell it falls.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c)
            Named<TStaticText>(Client, QStringLiteral("laGrid%1%2").arg(r).arg(c))
                ->UseSurfaceText();
    connect(btShow, &QPushButton::clicked, this, &TfDiagora::btShowClick);
    connect(btDone, &QPushButton::clicked, this, &TfDiagora::btDoneClick);
    for (int k = 1; k <= 6; ++k)
        connect(btNumbers[k - 1], &QPushButton::clicked, this, [this, k] { btNumberClick(k); });
    connect(btClear, &QPushButton::clicked, this, &TfDiagora::btClearClick);
    // However the button changes, by a click, Space, the N key or an accessibility
    // client's "toggle" (which calls toggle() and raises no click), the note mode follows.
    connect(btNotes, &QPushButton::toggled, this, &TfDiagora::btNotesClick);
    connect(btClearAll, &QPushButton::clicked, this, &TfDiagora::btClearAllClick);

    // A focused button would take the arrow keys for moving the focus, and a memo
    // those that play for its text cursor.
    for (QPushButton* button : Client->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(this);
    edRules->installEventFilter(this);
    edHelp->installEventFilter(this);

    QWidget::setTabOrder(btDone, btNumbers[0]);
    for (int k = 1; k < 6; ++k)
        QWidget::setTabOrder(btNumbers[k - 1], btNumbers[k]);
    QWidget::setTabOrder(btNumbers[5], btClear);
    QWidget::setTabOrder(btClear, btClearAll);
    QWidget::setTabOrder(btClearAll, btShow);
    QWidget::setTabOrder(btShow, btNotes); // after the layout's own controls

    // Where a language needs more room than the layout's places give, they grow, and the
    // window with them.  The client area keeps that size whatever the menu bar's height,
    // and the window never gets smaller than that: it can only be made larger.  On a
    // screen too small for it, the whole layout is drawn smaller (PlaceOnScreen).
    stPuzzle->setWordWrap(true);
    TextGrowth = MeasureGrowth();
    LayOut(1);
    resize(Client->minimumSize() + QSize(0, mMenu->sizeHint().height()));
    PlaceOnScreen();
}

namespace {

// The height a read-only memo needs for every line of its text at its width, frame
// and margins included.
int MemoHeight(const QPlainTextEdit& memo) {
    const int margin = static_cast<int>(std::ceil(memo.document()->documentMargin()));
    const int frame = memo.frameWidth();
    const qreal width = memo.width() - 2 * frame - 2 * margin;
    int lines = 0;
    for (const QString& paragraph : memo.toPlainText().split('\n')) {
        QTextLayout layout(paragraph, memo.font());
        layout.setTextOption(memo.document()->defaultTextOption());
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            ++lines;
        }
        layout.endLayout();
    }
    return static_cast<int>(std::ceil(lines * QFontMetricsF(memo.font()).lineSpacing())) +
           2 * margin + 2 * frame + 1;
}

// The room, in the layout's pixels, that a button's text keeps on each side to the
// style's margins where a language's text widens the button.
constexpr int ButtonTextAir = 4;

// The width a button needs for Text on one line, inside the style's margins.
int ButtonWidth(const QPushButton& button, const QString& text) {
    QStyleOptionButton option;
    option.initFrom(&button);
    option.text = text;
    const QRect contents =
        button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
    return QFontMetrics(button.font()).horizontalAdvance(text) + button.width() - contents.width();
}

// The height that the longest of Texts needs in a label of Font, wrapped at Width.
int WrappedHeight(const QFont& font, const QStringList& texts, int width) {
    const QFontMetrics metrics(font);
    int height = 0;
    for (const QString& text : texts)
        height = std::max(
            height,
            metrics.boundingRect(QRect(0, 0, width, 10000), Qt::TextWordWrap, text).height());
    return height;
}

// The place of the layout's row Name, at the layout's own size.
QRect TablePlace(std::string_view Name) {
    for (const TControlLayout& row : FormControls())
        if (Name == row.Name)
            return row.Geometry;
    return {};
}

} // namespace

// What the window's texts need beyond the layout's places, in the layout's pixels:
// measured on the controls with their fonts at the zoom they are drawn at, and their
// widths there.  The status line is measured with each text it can show.
TGrowth TfDiagora::MeasureGrowth() const {
    TGrowth growth;
    // Drawn smaller, two pixels more for the rounding of the places and lines to whole
    // pixels.
    const int rounding = Zoom < 1 ? 2 : 0;
    const auto beyond = [this, rounding](int needed, int room) {
        return std::max(0, static_cast<int>(std::ceil((needed + rounding) / Zoom)) - room);
    };
    growth.TitleWider =
        beyond(QFontMetrics(StaticText1->font()).horizontalAdvance(StaticText1->text()) + 2,
               TablePlace("StaticText1").width());
    growth.TitleWider += growth.TitleWider % 2;
    growth.RulesTaller = beyond(MemoHeight(*edRules), TablePlace("edRules").height());
    growth.HelpTaller = beyond(MemoHeight(*edHelp), TablePlace("edHelp").height());
    // A button's text keeps some air to its frame, as the layout's own captions have.
    const auto buttonBeyond = [&beyond, this](const QPushButton* button) {
        return beyond(ButtonWidth(*button, button->text()) +
                          static_cast<int>(std::ceil(2 * ButtonTextAir * Zoom)),
                      TablePlace(button->objectName().toStdString()).width());
    };
    growth.ClearWider = buttonBeyond(btClear);
    growth.NotesWider = buttonBeyond(btNotes);
    for (const QPushButton* button : {btClearAll, btDone, btShow})
        growth.ColumnWider = std::max(growth.ColumnWider, buttonBeyond(button));
    QStringList statuses;
    for (int size = 4; size <= 6; ++size)
        for (int level = 1; level <= diagora::TopLevel(size); ++level)
            for (int next = 4; next <= 6; ++next)
                for (int nextLevel = 1; nextLevel <= diagora::TopLevel(next); ++nextLevel)
                    statuses.append(words::PuzzleStatus(size, level, next, nextLevel));
    const QRect status = Zoomed(Grown("stPuzzle", TablePlace("stPuzzle"), growth), Zoom);
    growth.StatusTaller = beyond(WrappedHeight(stPuzzle->font(), statuses, status.width()),
                                 TablePlace("stPuzzle").height());
    return growth;
}

// Every control at its place and size of the layout drawn at Zoom, and every font at
// its size there, with the room that the language's texts need at that size; the client
// area's least size with them.  The board's pieces are
// placed as FormCreate builds them, the edges for the board on view.
void TfDiagora::LayOut(qreal zoom) {
    Zoom = zoom;
    setFont(WindowFont(zoom));
    Growth = TextGrowth;
    PlaceControls(zoom);
    // Drawn smaller, the fonts' whole pixels may need more than the places in proportion.
    if (zoom != 1) {
        const TGrowth more = MeasureGrowth();
        TGrowth room = Growth;
        for (auto field : {&TGrowth::TitleWider, &TGrowth::RulesTaller, &TGrowth::HelpTaller,
                           &TGrowth::ClearWider, &TGrowth::NotesWider, &TGrowth::ColumnWider,
                           &TGrowth::StatusTaller})
            room.*field = std::max(room.*field, more.*field);
        if (room != Growth) {
            Growth = room;
            PlaceControls(zoom);
        }
    }
    Client->setMinimumSize(Zoomed(QRect(QPoint(), GrownClientSize(Growth)), zoom).size());
    // The outlines of a hint shown follow the board to its new places.
    if (DrawnStage != diagora::THintStage::None) {
        DrawnStage = diagora::THintStage::None;
        ShowHint();
    }
}

// Every control at its place and size of the layout drawn at Zoom with Growth, and every
// font at its size there.
void TfDiagora::PlaceControls(qreal zoom) {
    EachControl([this, zoom](const TControlLayout& row, const QString& name, QRect geometry,
                             const QString&) {
        QWidget* control = Named<QWidget>(Client, name);
        control->setGeometry(Zoomed(Grown(row.Name, geometry, Growth), zoom));
        if (row.FontPixels != 0)
            control->setFont(PixelFont(font(), ZoomedPixels(row.FontPixels, zoom), row.Bold));
    });
    if (CircleShapes[0][0]) {
        QFont circleFont = font();
        circleFont.setPixelSize(stOperator->font().pixelSize());
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                const QPoint cellCorner = Board.CellRect(r, c).topLeft();
                CircleShapes[r][c]->setGeometry(
                    Zoomed(Grown(nullptr,
                                 QRect(cellCorner + Board.CircleOffset,
                                       QSize(Board.CircleSize, Board.CircleSize)),
                                 Growth),
                           zoom));
                CircleLabels[r][c]->setGeometry(Zoomed(
                    Grown(nullptr, QRect(cellCorner + Board.CircleTextOffset, Board.CircleTextSize),
                          Growth),
                    zoom));
                CircleLabels[r][c]->setFont(circleFont);
            }
        }
    }
    if (laColumns) {
        QFont edgeFont = font();
        edgeFont.setPixelSize(ZoomedPixels(Board.EdgeFontPixels, zoom));
        const int n = std::max(DrawnSize, 1);
        laColumns->setGeometry(Zoomed(Grown(nullptr, Board.ColumnNumbersRect(n), Growth), zoom));
        laRows->setGeometry(Zoomed(Grown(nullptr, Board.RowNumbersRect(n), Growth), zoom));
        laColumns->setFont(edgeFont);
        laRows->setFont(edgeFont);
    }
}

QPoint FitOnScreen(const QRect& Frame, const QRect& Available) {
    const auto fit = [](int at, int size, int low, int end) {
        return std::max(low, std::min(at, end - size));
    };
    return {fit(Frame.x(), Frame.width(), Available.x(), Available.x() + Available.width()),
            fit(Frame.y(), Frame.height(), Available.y(), Available.y() + Available.height())};
}

// The layout's place, moved as little as the available area of its screen asks for
// the whole window, its frame as far as it is known; where the window is larger than
// that area, the whole layout drawn smaller, as much as makes the window fit, board
// and controls alike.  Before the window is shown no frame is known, and a window
// manager tells its frame only once it has framed the window: so it runs when the
// window is created and shown, and again while the frame it is told settles.
void TfDiagora::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(Form.Place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Until the window manager tells its frame, room is kept for one of the usual
    // size, so that the window it maps fits with its frame and is not put elsewhere.
    const QMargins frame = FrameKnown() ? FrameMargins() : QMargins(4, 32, 4, 4);
    PlacedFrame = FrameKnown() ? frame : QMargins();
    const QRect available = screen->availableGeometry();
    // At a scale of a fraction the window's place and size are rounded to device
    // pixels apart, each a pixel either way: two logical pixels to spare keep all of it
    // on the screen.
    const qreal scale = screen->devicePixelRatio();
    const int spare = scale == std::floor(scale) ? 0 : 2;
    const QSize room = available.size().shrunkBy(frame) - QSize(spare, spare);
    const auto laidOut = [this] {
        return Client->minimumSize() + QSize(0, mMenu->sizeHint().height());
    };
    const auto fits = [&room](QSize size) {
        return size.width() <= room.width() && size.height() <= room.height();
    };
    // The largest zoom up to 1 at which the window fits: the client area's share of the
    // room, the menu bar's height taken to change with the zoom as its font does; a
    // round or two more where the fonts' whole pixels leave it too large.
    const qreal menu = mMenu->sizeHint().height() / Zoom;
    const QSize client = GrownClientSize(Growth);
    qreal zoom = std::min(
        {1.0, room.width() / qreal(client.width()), room.height() / (client.height() + menu)});
    const auto rounded = [](qreal z) { return std::clamp(std::floor(z * 1000) / 1000, 0.25, 1.0); };
    zoom = rounded(zoom);
    const qreal before = Zoom;
    for (int round = 0; round < 4; ++round) {
        if (zoom != Zoom)
            LayOut(zoom);
        const QSize size = laidOut();
        if (fits(size) || zoom == 0.25)
            break;
        zoom =
            rounded(std::min(zoom * 0.995, zoom * std::min(room.width() / qreal(size.width()),
                                                           room.height() / qreal(size.height()))));
    }
    // Its size, where the zoom changed it, and its place in one request: the window's
    // least size first let down, so that nothing holds the new size back.
    const QSize size = Zoom != before || !isVisible() ? laidOut() : this->size();
    const QPoint place =
        FitOnScreen(QRect(Form.Place, size.grownBy(frame) + QSize(spare, spare)), available);
    // (At a scale of a fraction the least size is a pixel less, so that its rounding to
    // device pixels never asks the window manager for more than the window has.)
    const QSize least = laidOut() - QSize(spare / 2, spare / 2);
    setMinimumSize(minimumSize().boundedTo(least));
    setGeometry(QRect(place + QPoint(frame.left(), frame.top()), size));
    setMinimumSize(least);
}

// The frame's width on each side in logical pixels, each rounded up from the window
// manager's device pixels: Qt's own rounds them, and a border of one device pixel at a
// scale of 1.5 comes out 0 or 1 by where the window stands.
QMargins TfDiagora::FrameMargins() const {
    const QPlatformWindow* platform = windowHandle() ? windowHandle()->handle() : nullptr;
    if (!platform)
        return {};
    const QMargins device = platform->frameMargins();
    const qreal scale = windowHandle()->devicePixelRatio();
    const auto up = [scale](int pixels) { return static_cast<int>(std::ceil(pixels / scale)); };
    return {up(device.left()), up(device.top()), up(device.right()), up(device.bottom())};
}

bool TfDiagora::FrameKnown() const {
    return windowHandle() && !windowHandle()->frameMargins().isNull();
}

void TfDiagora::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placement_ != TPlacement::Layout)
        return;
    placement_ = TPlacement::Settling;
    PlaceOnScreen();
    // A window manager tells the frame once it has framed the window, without an event
    // of Qt's where the window does not move then, and Qt may read it while it is only
    // half framed: the window is placed again whenever the frame is known anew, until
    // it has stayed the same for a moment, or a few seconds have passed (a display
    // without a window manager never tells one).
    auto* settle = new QTimer(this);
    settle->setInterval(25);
    connect(settle, &QTimer::timeout, this, [this, settle, ticks = 0, steady = 0]() mutable {
        const bool known = FrameKnown();
        if (known && FrameMargins() != PlacedFrame) {
            PlaceOnScreen();
            steady = 0;
        } else if (known) {
            ++steady;
        }
        if (steady == 8 || ++ticks == 200) {
            placement_ = TPlacement::Done;
            settle->deleteLater();
        }
    });
    settle->start();
}

void TfDiagora::BuildMenu() {
    mMenu = menuBar();
    mMenu->setObjectName("mMenu");
    mMenu->setNativeMenuBar(false); // the client area starts right below it

    auto menu = [](QMenu* parent, const char* name, const QString& caption) {
        QMenu* sub = parent->addMenu(caption);
        sub->setObjectName(name);
        return sub;
    };
    auto item = [this](QMenu* parent, const char* name, const QString& caption,
                       void (TfDiagora::*handler)(), bool checkable = false,
                       const QList<QKeySequence>& keys = {}) {
        QAction* action = parent->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(checkable);
        action->setShortcutVisibleInContextMenu(false);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };

    // The three menus open with Alt and their first letter, as in other programs.
    mPuzzle = mMenu->addMenu(words::Text(TText::PuzzleMenu));
    mPuzzle->setObjectName("mPuzzle");
    mPuzzleNew = item(mPuzzle, "mPuzzleNew", words::Text(TText::New), &TfDiagora::mPuzzleNewClick,
                      false, {QKeySequence(Qt::CTRL | Qt::Key_N)});
    mPuzzleUndo = item(mPuzzle, "mPuzzleUndo", words::Text(TText::Undo),
                       &TfDiagora::mPuzzleUndoClick, false, {QKeySequence(Qt::CTRL | Qt::Key_Z)});
    mPuzzleRedo =
        item(mPuzzle, "mPuzzleRedo", words::Text(TText::Redo), &TfDiagora::mPuzzleRedoClick, false,
             {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    mPuzzleHint = item(mPuzzle, "mPuzzleHint", words::Text(TText::Hint),
                       &TfDiagora::mPuzzleHintClick, false, {QKeySequence(Qt::Key_H)});
    mPuzzleCheck = item(mPuzzle, "mPuzzleCheck", words::Text(TText::Check),
                        &TfDiagora::mPuzzleCheckClick, false, {QKeySequence(Qt::CTRL | Qt::Key_K)});
    mPuzzleUndo->setEnabled(false);
    mPuzzleRedo->setEnabled(false);
    MenuItem3 = mPuzzle->addSeparator();
    MenuItem3->setObjectName("MenuItem3");
    mPuzzleCopyCode = item(mPuzzle, "mPuzzleCopyCode", words::Text(TText::CopyCode),
                           &TfDiagora::mPuzzleCopyCodeClick, false,
                           {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)});
    mPuzzleEnterCode = item(mPuzzle, "mPuzzleEnterCode", words::Text(TText::EnterCode),
                            &TfDiagora::mPuzzleEnterCodeClick, false,
                            {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V)});
    MenuItem4 = mPuzzle->addSeparator();
    MenuItem4->setObjectName("MenuItem4");
    mPuzzleExit = item(mPuzzle, "mPuzzleExit", words::Text(TText::Exit),
                       &TfDiagora::mPuzzleExitClick, false, {QKeySequence(Qt::CTRL | Qt::Key_Q)});

    mOptions = mMenu->addMenu(words::Text(TText::OptionsMenu));
    mOptions->setObjectName("mOptions");
    mOptionsSize = menu(mOptions, "mOptionsSize", words::Text(TText::SizeMenu));
    mOptionsSize4 = item(mOptionsSize, "mOptionsSize4", words::SizeItem(4),
                         &TfDiagora::mOptionsSize4Click, true);
    mOptionsSize5 = item(mOptionsSize, "mOptionsSize5", words::SizeItem(5),
                         &TfDiagora::mOptionsSize5Click, true);
    mOptionsSize6 = item(mOptionsSize, "mOptionsSize6", words::SizeItem(6),
                         &TfDiagora::mOptionsSize6Click, true);
    mOptionsSize6->setChecked(true);
    mOptionsLevel = menu(mOptions, "mOptionsLevel", words::Text(TText::LevelMenu));
    mOptionsLevel1 = item(mOptionsLevel, "mOptionsLevel1", words::LevelItem(1),
                          &TfDiagora::mOptionsLevel1Click, true);
    mOptionsLevel2 = item(mOptionsLevel, "mOptionsLevel2", words::LevelItem(2),
                          &TfDiagora::mOptionsLevel2Click, true);
    mOptionsLevel3 = item(mOptionsLevel, "mOptionsLevel3", words::LevelItem(3),
                          &TfDiagora::mOptionsLevel3Click, true);
    mOptionsLevel4 = item(mOptionsLevel, "mOptionsLevel4", words::LevelItem(4),
                          &TfDiagora::mOptionsLevel4Click, true);
    mOptionsLevel5 = item(mOptionsLevel, "mOptionsLevel5", words::LevelItem(5),
                          &TfDiagora::mOptionsLevel5Click, true);
    // Level 5 needs a larger board than 4 x 4: the item is off while 4 x 4 is chosen,
    // and says why.
    mOptionsLevel5->setToolTip(words::Text(TText::LevelFiveNeeds));
    mOptionsLevel->setToolTipsVisible(true);
    mOptionsLevel1->setChecked(true);
    // Off at start-up: the game is played as ever until the player asks for marks.
    mOptionsMarkMistakes = item(mOptions, "mOptionsMarkMistakes", words::Text(TText::MarkMistakes),
                                &TfDiagora::mOptionsMarkMistakesClick, true);

    mHelp = mMenu->addMenu(words::Text(TText::HelpMenu));
    mHelp->setObjectName("mHelp");
    mHelpHowToPlay = item(mHelp, "mHelpHowToPlay", words::Text(TText::HowToPlay),
                          &TfDiagora::mHelpHowToPlayClick, false, {QKeySequence(Qt::Key_F1)});
    MenuItem2 = mHelp->addSeparator();
    MenuItem2->setObjectName("MenuItem2");
    mHelpCopyright = item(mHelp, "mHelpCopyright", words::Text(TText::Copyright),
                          &TfDiagora::mHelpCopyrightClick);
    mHelpWebsite =
        item(mHelp, "mHelpWebsite", words::Text(TText::Website), &TfDiagora::mHelpWebsiteClick);
    MenuItem1 = mHelp->addSeparator();
    MenuItem1->setObjectName("MenuItem1");
    mHelpAbout = item(mHelp, "mHelpAbout", words::Text(TText::About), &TfDiagora::mHelpAboutClick);

    // A menu closed, the focus comes back to the board as from a box.
    for (QMenu* menu : {mPuzzle, mOptions, mHelp})
        connect(menu, &QMenu::aboutToShow, this, [this] { QuietReturn(*this); });

    // F10 opens the menu bar at its first menu, wherever the focus is, as Alt with that
    // menu's letter does: the menu bar then keeps the keys, so that Left and Right go
    // from menu to menu (a menu merely popped up hands them back to the board).
    auto* openMenuBar = new QAction(this);
    openMenuBar->setObjectName("mMenuKey");
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenuBar, &QAction::triggered, this, [this] {
        const QKeySequence letter = QKeySequence::mnemonic(mPuzzle->title());
        if (letter.isEmpty() || !windowHandle()) {
            mMenu->setActiveAction(mPuzzle->menuAction());
            return;
        }
        const QKeyCombination key = letter[0];
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            QWindowSystemInterface::handleKeyEvent<QWindowSystemInterface::AsynchronousDelivery>(
                windowHandle(), type, key.key(), key.keyboardModifiers());
    });
    addAction(openMenuBar);
}

void TfDiagora::FormCreate() {
    // Each cell square and number text by the row and column digits that end its
    // name, in one pass over the client area's children.
    for (QObject* child : Client->children()) {
        const QString name = child->objectName();
        if (name.size() != 8)
            continue;
        const int r = name[6].digitValue();
        const int c = name[7].digitValue();
        if (r < 0 || r > 5 || c < 0 || c > 5)
            continue;
        if (name.startsWith(QLatin1StringView("shGrid")))
            GridShapes[r][c] = static_cast<TShape*>(child);
        else if (name.startsWith(QLatin1StringView("laGrid")))
            GridLabels[r][c] = static_cast<TStaticText*>(child);
    }

    // Circles sit above the cell squares and below every text, button and memo.
    QFont circleFont = font();
    circleFont.setPixelSize(stOperator->font().pixelSize());
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            const QPoint cellCorner = GridShapes[r][c]->pos();

            auto* shape = new TShape(Client);
            CircleShapes[r][c] = shape;
            shape->SetShape(TShapeType::stCircle);
            shape->resize(Board.CircleSize, Board.CircleSize);
            shape->SetBrushColor(clYellow);
            shape->move(cellCorner + Board.CircleOffset);
            shape->hide();
            shape->stackUnder(StaticText1);

            auto* label = new TStaticText(Client);
            CircleLabels[r][c] = label;
            label->resize(Board.CircleTextSize);
            label->setFont(circleFont);
            label->UseSurfaceText();
            label->move(cellCorner + Board.CircleTextOffset);
            label->hide();
        }
    }

    // The numbers along the edges, above the shapes like every text.
    QFont edgeFont = font();
    edgeFont.setPixelSize(Board.EdgeFontPixels);
    laColumns = new TBoardEdge(TBoardEdge::TLine::Columns, Client);
    laColumns->setObjectName("laColumns");
    laRows = new TBoardEdge(TBoardEdge::TLine::Rows, Client);
    laRows->setObjectName("laRows");
    for (TBoardEdge* edge : {laColumns, laRows})
        edge->setFont(edgeFont);
    if (Zoom != 1)
        LayOut(Zoom); // the screen asked for a smaller layout before the board was built

    // A click anywhere in a cell, on its square, its text or a circle over it, is a
    // click on that cell.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            GridShapes[r][c]->installEventFilter(this);
            GridLabels[r][c]->installEventFilter(this);
        }
    }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            CircleShapes[r][c]->installEventFilter(this);
            CircleLabels[r][c]->installEventFilter(this);
        }
    }
    // The ring follows the keyboard focus, wherever it comes from.
    connect(qApp, &QApplication::focusChanged, this, &TfDiagora::ShowFocusRing);

    TBoardControls board;
    board.Client = Client;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            board.Squares[r][c] = GridShapes[r][c];
            board.Cells[r][c] = GridLabels[r][c];
        }
    }
    for (int r = 0; r < 5; ++r)
        for (int c = 0; c < 5; ++c)
            board.Circles[r][c] = CircleLabels[r][c];
    board.Press = [this](std::int32_t Row, std::int32_t Col) { laGridClick(Row, Col); };
    AttachBoard(*this, Play, std::move(board));

    diagora::Randomize();

    Play.SetOptions(6, 1);

    mPuzzleNew->trigger();
}

// The keys then act on the board: the focus stays on the cell that had it where that
// cell is on the new board, else it goes to the top left one.
void TfDiagora::mPuzzleNewClick() {
    Present(Play.NewPuzzle()); // "Done" and "Clear all" enabled, "Show" disabled
    FocusBoard();
}

void TfDiagora::mPuzzleUndoClick() {
    Present(Play.Undo());
}

void TfDiagora::mPuzzleRedoClick() {
    Present(Play.Redo());
}

// The next stage of the hint (TPlay::Hint): shown beside the board and told to a
// screen reader, the focus left where it is.
void TfDiagora::mPuzzleHintClick() {
    if (Session.Phase() != diagora::TPhase::Playing)
        return;
    Present(Play.Hint());
}

// The hint pane and the outlines as the play's hint stands: hidden with none; else the
// hint as far as its stage, and until its step is taken the outlines of that stage in
// the memos' selection blue, where to look and then the cells and circles its reason
// names too: a circle's ring above everything on the board, a cell's frame below the
// circles, so that no frame crosses a caption.
void TfDiagora::ShowHint() {
    const diagora::THintStage stage = Play.HintStage();
    const diagora::THint& hint = Play.ShownHint();
    if (stage == DrawnStage && (stage == diagora::THintStage::None || hint == DrawnHint))
        return;
    DrawnStage = stage;
    DrawnHint = hint;
    for (QWidget* frame : HintOutlines)
        delete frame;
    HintOutlines.clear();
    if (stage == diagora::THintStage::None) {
        edHint->hide();
        edHint->clear();
        return;
    }
    edHint->setPlainText(words::HintText(State, hint, stage));
    edHint->show();
    // The stage just told in sight, where the text is longer than the pane.
    edHint->moveCursor(QTextCursor::End);
    edHint->ensureCursorVisible();
    if (stage == diagora::THintStage::Applied)
        return;
    const auto outline = [&](const QWidget* shape, int radius, QWidget* under) {
        auto* frame = new QFrame(Client);
        HintOutlines.push_back(frame);
        frame->setObjectName("hintOutline");
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        frame->setStyleSheet(QStringLiteral("border: 3px solid %1; border-radius: %2px;")
                                 .arg(ToQColor(clSelection).name())
                                 .arg(radius));
        frame->setGeometry(shape->geometry());
        if (under)
            frame->stackUnder(under);
        else
            frame->raise();
        frame->show();
    };
    std::vector<diagora::TSpot> cells = hint.Look.Cells, circles = hint.Look.Circles;
    if (stage == diagora::THintStage::Why) {
        for (const diagora::TSpot& cell : hint.Shows.Cells)
            if (std::find(cells.begin(), cells.end(), cell) == cells.end())
                cells.push_back(cell);
        for (const diagora::TSpot& point : hint.Shows.Circles)
            if (std::find(circles.begin(), circles.end(), point) == circles.end())
                circles.push_back(point);
    }
    // The circles were stacked in creation order, so the first lies below all others.
    for (const diagora::TSpot& cell : cells)
        outline(GridShapes[cell.Row][cell.Col], 0, CircleShapes[0][0]);
    for (const diagora::TSpot& point : circles)
        outline(CircleShapes[point.Row][point.Col], CircleShapes[0][0]->width() / 2, nullptr);
}

// Judges what is written so far by the rules alone; the board stays open.
void TfDiagora::mPuzzleCheckClick() {
    if (Session.Phase() != diagora::TPhase::Playing)
        return;
    Inform(words::Text(TText::Caption),
           words::CheckText(State, diagora::CheckProgress(State, Session.Numbers())));
}

// A message box, and after it the keys on the board again.
void TfDiagora::Inform(const QString& Title, const QString& Text) {
    MessageDlg(this, Title, Text);
    FocusBoard();
}

// The keyboard focus on cell (Row, Col), which tells a screen reader the cell: at once
// while the window is active, else when it is active again.
void TfDiagora::FocusBoard(std::int32_t Row, std::int32_t Col) {
    GridLabels[Row][Col]->setFocus(Qt::OtherFocusReason);
}

// The keyboard focus on the board: on the selected cell, else on the cell that had it
// last where that is on the board, else on the top left one.
void TfDiagora::FocusBoard() {
    std::int32_t row = Play.SelRow(), col = Play.SelCol();
    if (row == -1 || col == -1) {
        row = FocusRow;
        col = FocusCol;
    }
    if (row < 0 || row >= State.Size || col < 0 || col >= State.Size)
        row = col = 0;
    FocusBoard(row, col);
}

// The ring on the square of the cell whose text has the keyboard focus, dashed while
// the keys write notes; no ring elsewhere.
void TfDiagora::ShowFocusRing() {
    const QWidget* focus = QApplication::focusWidget();
    const TFocusRing ring = Session.NoteMode() ? TFocusRing::Notes : TFocusRing::Numbers;
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const bool focused = GridLabels[r][c] == focus;
            GridShapes[r][c]->SetFocusRing(focused ? ring : TFocusRing::None);
            if (focused) {
                FocusRow = r;
                FocusCol = c;
            }
        }
    }
}

// Note mode on the board: the focus ring's dashes and a pencil for the mouse pointer.
void TfDiagora::ShowNoteMode() {
    ShowFocusRing();
    static const QCursor pencil = NoteCursor();
    const bool notes = Session.NoteMode();
    const auto point = [&](QWidget* piece) {
        if (notes)
            piece->setCursor(pencil);
        else
            piece->unsetCursor();
    };
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            point(GridShapes[r][c]);
            point(GridLabels[r][c]);
        }
    }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            point(CircleShapes[r][c]);
            point(CircleLabels[r][c]);
        }
    }
}

// A solved board, for a moment: its cells drawn pale green and back, unless the
// desktop asks for no motion that is only for show.
void TfDiagora::ShowSolvedLook() {
    if (DesktopReducesMotion())
        return;
    if (!SolvedLook) {
        SolvedLook = new QVariantAnimation(this);
        SolvedLook->setDuration(1600);
        SolvedLook->setStartValue(0.0);
        SolvedLook->setKeyValueAt(0.25, 1.0);
        SolvedLook->setKeyValueAt(0.6, 1.0);
        SolvedLook->setEndValue(0.0);
        connect(SolvedLook, &QVariantAnimation::valueChanged, this, [this](const QVariant& tint) {
            for (int r = 0; r < State.Size; ++r)
                for (int c = 0; c < State.Size; ++c)
                    GridShapes[r][c]->SetTint(tint.toReal());
        });
    }
    SolvedLook->stop();
    SolvedLook->start();
}

// A key or click on a closed board: what can be done now.
void TfDiagora::TellClosed() {
    switch (Session.Phase()) {
    case diagora::TPhase::Solved:
        Tell(*this, words::say::Solved());
        break;
    case diagora::TPhase::Failed:
        Tell(*this, words::say::Failed());
        break;
    case diagora::TPhase::Revealed:
        Tell(*this, words::say::Revealed());
        break;
    case diagora::TPhase::Playing:
        break;
    }
}

// A number or note (Note) that the session refused during play: with no cell
// selected, or a note in a cell with a number or above the board's size.
void TfDiagora::TellRefused(std::int32_t Number, bool Note) {
    if (Session.Phase() != diagora::TPhase::Playing)
        return;
    if (Play.SelRow() == -1)
        Tell(*this, words::say::NoCellSelected());
    else if (Note && Session.Cell(Play.SelRow(), Play.SelCol()).Number != 0)
        Tell(*this, words::say::NoNoteOnNumber());
    else if (Note && Number > State.Size)
        Tell(*this, words::say::NoteTooLarge(State.Size));
}

// The code of the puzzle on the board, whatever its state, to the clipboard: said to a
// screen reader and shown for a moment below the menu bar.
void TfDiagora::mPuzzleCopyCodeClick() {
    const QString code = QString::fromStdString(diagora::PuzzleCode(State));
    if (code.isEmpty())
        return;
    QGuiApplication::clipboard()->setText(code);
    const QString copied = words::say::CodeCopied(code);
    QToolTip::showText(Client->mapToGlobal(QPoint(0, 0)), copied, Client);
    Tell(*this, copied);
}

// A puzzle from a code on the board as a new one, once the window is in front again, as
// a desktop puts it when the dialog has closed: a screen reader has then told the window
// and its focus, and tells the new puzzle after them, whole.  Where nothing puts the
// window in front in time (no window manager), the puzzle comes all the same.  Cancelled,
// the dialog leaves the board as it was.
void TfDiagora::mPuzzleEnterCodeClick() {
    TCodeDialog dialog(this);
    QuietReturn(*this);
    if (dialog.exec() != QDialog::Accepted) {
        FocusBoard();
        return;
    }
    const auto enter = [this, puzzle = dialog.Puzzle()] {
        Present(Play.EnterPuzzle(puzzle));
        FocusBoard();
    };
    if (isActiveWindow()) {
        enter();
        return;
    }
    // Whichever comes first; the wait ends with the object that both are tied to.
    auto* waiting = new QObject(this);
    const auto done = std::make_shared<bool>(false);
    const auto once = [this, waiting, done, enter](bool timeUp) {
        if (*done || (!timeUp && !isActiveWindow()))
            return;
        *done = true;
        waiting->deleteLater();
        enter();
    };
    connect(qApp, &QGuiApplication::focusWindowChanged, waiting, [once] { once(false); });
    QTimer::singleShot(FocusPatienceMs, waiting, [once] { once(true); });
}

// The status line: the size and level of the puzzle on the board, and those of the
// next one where the options name others.
void TfDiagora::ShowStatus() {
    stPuzzle->setText(
        words::PuzzleStatus(State.Size, State.Level, State.SizeOption, State.LevelOption));
}

// A size or level chosen: the status line, and to a screen reader, that it comes with
// the next puzzle.
void TfDiagora::OptionsChosen() {
    ShowStatus();
    Tell(*this, words::say::NextPuzzle(State.SizeOption, State.LevelOption));
}

void TfDiagora::mPuzzleExitClick() {
    close();
}

void TfDiagora::SetSizeOption(std::int32_t Size) {
    mOptionsSize4->setChecked(Size == 4);
    mOptionsSize5->setChecked(Size == 5);
    mOptionsSize6->setChecked(Size == 6);
    Play.SetOptions(Size, State.LevelOption);
    mOptionsLevel5->setEnabled(diagora::TopLevel(Size) >= 5);
    if (State.LevelOption > diagora::TopLevel(Size))
        SetLevelOption(diagora::TopLevel(Size));
}

void TfDiagora::SetLevelOption(std::int32_t Level) {
    mOptionsLevel1->setChecked(Level == 1);
    mOptionsLevel2->setChecked(Level == 2);
    mOptionsLevel3->setChecked(Level == 3);
    mOptionsLevel4->setChecked(Level == 4);
    mOptionsLevel5->setChecked(Level == 5);
    Play.SetOptions(State.SizeOption, Level);
}

void TfDiagora::mOptionsSize4Click() {
    SetSizeOption(4);
    OptionsChosen();
}
void TfDiagora::mOptionsSize5Click() {
    SetSizeOption(5);
    OptionsChosen();
}
void TfDiagora::mOptionsSize6Click() {
    SetSizeOption(6);
    OptionsChosen();
}
void TfDiagora::mOptionsLevel1Click() {
    SetLevelOption(1);
    OptionsChosen();
}
void TfDiagora::mOptionsLevel2Click() {
    SetLevelOption(2);
    OptionsChosen();
}
void TfDiagora::mOptionsLevel3Click() {
    SetLevelOption(3);
    OptionsChosen();
}
void TfDiagora::mOptionsLevel4Click() {
    SetLevelOption(4);
    OptionsChosen();
}
void TfDiagora::mOptionsLevel5Click() {
    SetLevelOption(5);
    OptionsChosen();
}

void TfDiagora::mOptionsMarkMistakesClick() {
    Present(Play.SetMarkMistakes(!Session.MarkMistakes()));
}

void TfDiagora::mHelpHowToPlayClick() {
    THelpWindow* help = ShowHowToPlay(this);
    // Put away, it gives the keys back to the board.
    connect(help, &QDialog::finished, this, qOverload<>(&TfDiagora::FocusBoard),
            Qt::UniqueConnection);
}

void TfDiagora::mHelpCopyrightClick() {
    Inform(words::Text(TText::Caption), words::Text(TText::CopyrightText));
}

void TfDiagora::mHelpWebsiteClick() {
    const QString address = WebsiteAddress();
    if (!QDesktopServices::openUrl(QUrl(address))) {
        TellNoBrowser(this, address);
        FocusBoard();
    }
}

void TfDiagora::mHelpAboutClick() {
    Inform(words::Text(TText::AboutTitle), words::AboutText(QStringLiteral(DIAGORA_VERSION)));
}

void TfDiagora::laGridClick(std::int32_t Row, std::int32_t Col) {
    if (Session.Phase() != diagora::TPhase::Playing)
        TellClosed();
    Present(Play.SelectCell(Row, Col));
}

void TfDiagora::btNumberClick(std::int32_t Digit) {
    const diagora::TChange change = Play.Enter(Digit); // a note while "Notes" is down
    if (change.Action == diagora::TAction::None)
        TellRefused(Digit, Session.NoteMode());
    Present(change);
}

void TfDiagora::btClearClick() {
    Present(Play.Enter(0));
}

void TfDiagora::btNotesClick() {
    Present(Play.SetNoteMode(btNotes->isChecked()));
}

void TfDiagora::btDoneClick() {
    // The cells are judged as they stand, and the message is read before the
    // buttons change.
    diagora::TCellTexts texts;
    for (int r = 0; r < State.Size; ++r)
        for (int c = 0; c < State.Size; ++c)
            texts[r][c] = GridLabels[r][c]->text().toStdString();
    const diagora::TChange change = Play.Done(texts);
    if (change.Action == diagora::TAction::None)
        return;
    const bool solved = Session.Phase() == diagora::TPhase::Solved;
    if (solved) {
        // A win: the red mark gone and the board glowing while the verdict is read.
        for (const diagora::TCellChange& cell : change.Cells)
            ShowCell(cell.Row, cell.Col);
        ShowSolvedLook();
    }
    // The verdict alone as the box's text; a right one offers the next puzzle beside
    // "OK", below a wrong one stands what was found and how to go back.
    const QString found =
        solved ? QString()
               : words::FailedDoneText(State, diagora::CheckProgress(State, Session.Numbers()),
                                       mPuzzleUndo->shortcut().toString(QKeySequence::NativeText));
    const bool next = MessageDlg(
        this, words::Text(TText::Caption), words::Text(solved ? TText::Solved : TText::NotSolved),
        found, solved ? words::Text(TText::NextPuzzle) : QString(), "btNextPuzzle");
    Present(change);
    if (next) {
        mPuzzleNew->trigger();
        return;
    }
    // The keys back on the board, at the cell that was selected or had the focus: no
    // button under the focus that one more Return would press.
    if (change.SelRowBefore != -1)
        FocusBoard(change.SelRowBefore, change.SelColBefore);
    else
        FocusBoard();
    TellClosed();
}

void TfDiagora::btShowClick() {
    Present(Play.Show());
}

void TfDiagora::btClearAllClick() {
    Present(Play.ClearAll());
    FocusBoard();
}

// Brings the controls in line with what Change did to the play, the one way
// from a change to the controls: a new puzzle's board and circles, the cells it
// names, what a screen reader is told (with the keyboard focus on a newly selected
// cell, unless FocusNow is false), the buttons of the play state, the note mode, the
// marking of mistakes, the menu items that depend on them, and the hint.
void TfDiagora::Present(const diagora::TChange& Change, bool FocusNow) {
    if (Change.Action == diagora::TAction::None)
        return;
    if (Change.Action == diagora::TAction::NewPuzzle)
        ShowStatus();
    if (Change.Action == diagora::TAction::NewPuzzle && SolvedLook) {
        SolvedLook->stop();
        for (int r = 0; r < 6; ++r)
            for (int c = 0; c < 6; ++c)
                GridShapes[r][c]->SetTint(0);
    }
    ShowPuzzle();
    for (const diagora::TCellChange& cell : Change.Cells)
        ShowCell(cell.Row, cell.Col);
    // The rings of the circles that broke or mended.
    for (std::uint32_t ring = Change.BrokenBefore ^ Session.BrokenCircles(); ring != 0;
         ring &= ring - 1) {
        const int point = std::countr_zero(ring);
        const int r = diagora::PointRow(point), c = diagora::PointCol(point);
        CircleShapes[r][c]->SetRing(Session.Broken(r, c));
    }
    // The reader is told before the buttons change, so that the focus moves once: to
    // the cell a reopened board had selected rather than on from a disabled "Show",
    // and, the solution shown, to the board rather than on from "Show" to "Notes".
    if (Change.Action == diagora::TAction::Show && btShow->hasFocus())
        FocusBoard();
    BoardChanged(*this, Change, FocusNow ? TReaderFocus::Follow : TReaderFocus::Later);

    const diagora::TPhase phase = Session.Phase();
    if (Change.Action == diagora::TAction::NewPuzzle || phase != Change.PhaseBefore) {
        const bool playing = phase == diagora::TPhase::Playing;
        const bool failed = phase == diagora::TPhase::Failed;
        // "Show" is a tab stop while it can be pressed; the focus stays on the board.
        btShow->setFocusPolicy(failed ? Qt::TabFocus : Qt::ClickFocus);
        if (failed)
            btShow->setEnabled(true);
        btDone->setEnabled(playing);
        btClearAll->setEnabled(playing);
        // A board opened again without a selected cell: the keys on the board.
        if (playing && btShow->hasFocus())
            FocusBoard();
        if (!failed)
            btShow->setEnabled(false);
    }
    btNotes->setChecked(Session.NoteMode());
    if (Change.Action == diagora::TAction::NoteMode)
        ShowNoteMode();
    mOptionsMarkMistakes->setChecked(Session.MarkMistakes());
    mPuzzleUndo->setEnabled(Session.CanUndo());
    mPuzzleRedo->setEnabled(Session.CanRedo());
    mPuzzleHint->setEnabled(phase == diagora::TPhase::Playing);
    mPuzzleCheck->setEnabled(phase == diagora::TPhase::Playing);
    ShowHint();
}

// The puzzle in play, where it differs from the one drawn: the cells of its size
// shown, white and empty as the session left them, the others hidden, and its
// circles with their captions and rules.
void TfDiagora::ShowPuzzle() {
    const int n = State.Size;
    const auto same = [](const diagora::TOperator& a, const diagora::TOperator& b) {
        return a.Op == b.Op && a.Value == b.Value;
    };
    bool drawn = DrawnSize == n;
    for (int r = 0; r < 5 && drawn; ++r)
        for (int c = 0; c < 5 && drawn; ++c)
            drawn = same(DrawnOperators[r][c], State.Operators[r][c]);
    if (drawn)
        return;
    DrawnSize = n;
    DrawnOperators = State.Operators;
    laColumns->setGeometry(Zoomed(Grown(nullptr, Board.ColumnNumbersRect(n), Growth), Zoom));
    laRows->setGeometry(Zoomed(Grown(nullptr, Board.RowNumbersRect(n), Growth), Zoom));
    laColumns->SetCount(n);
    laRows->SetCount(n);

    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const bool onBoard = r < n && c < n;
            GridShapes[r][c]->setVisible(onBoard);
            GridLabels[r][c]->setVisible(onBoard);
        }
    }
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 5; ++c) {
            CircleShapes[r][c]->hide();
            CircleLabels[r][c]->hide();
        }
    }
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            ShowCell(r, c);
    for (int r = 0; r < n - 1; ++r) {
        for (int c = 0; c < n - 1; ++c) {
            const diagora::TOperator& point = State.Operators[r][c];
            if (point.Op.empty())
                continue;
            CircleShapes[r][c]->show();
            CircleLabels[r][c]->show();
            CircleLabels[r][c]->setText(words::CircleCaption(point));
            // The rule whole where the pointer rests, "÷" with its direction.
            const QString rule = words::CircleRule(point);
            CircleShapes[r][c]->setToolTip(rule);
            CircleLabels[r][c]->setToolTip(rule);
        }
    }
}

// Cell (Row, Col) as the session holds it, its number or notes, and red or white as
// the play marks it.
void TfDiagora::ShowCell(std::int32_t Row, std::int32_t Col) {
    const diagora::TCell& cell = Session.Cell(Row, Col);
    GridLabels[Row][Col]->setText(cell.Number == 0 ? QString() : QString::number(cell.Number));
    GridLabels[Row][Col]->SetNotes(cell.Notes);
    GridLabels[Row][Col]->SetMistake(Session.Mistake(Row, Col));
    GridShapes[Row][Col]->SetBrushColor(Play.Red(Row, Col) ? clRed : clWhite);
}

// The keyboard plays as the mouse does: digits as the number buttons, Delete and
// Backspace as "Clear", arrows as a click on the neighbouring cell (with no cell
// selected, on the cell with the focus, else the top left one), N as "Notes"; Ctrl
// with a digit toggles that note; R, C and O read the selected cell's row, column and
// circles to a screen reader, Shift+H the hint shown; Escape puts the hint away.  The
// keys reach the board when a button has the focus (through the event filter), when a
// cell has it or when nothing else wanted them; a memo with the focus hands the keys
// that play to the board, and the focus with them.  Like a click, a key changes nothing
// once "Done" is disabled: the keys that would are answered with what the closed board
// allows, and the arrows still belong to the board rather than moving the focus.
bool TfDiagora::BoardKey(const QKeyEvent& key) {
    const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
    const bool digit = key.key() >= Qt::Key_1 && key.key() <= Qt::Key_6;
    const bool playing = Session.Phase() == diagora::TPhase::Playing;
    if (modifiers == Qt::ControlModifier && digit) {
        if (!playing) {
            TellClosed();
            return true;
        }
        const diagora::TChange change = Play.ToggleNote(key.key() - Qt::Key_0);
        if (change.Action == diagora::TAction::None)
            TellRefused(key.key() - Qt::Key_0, true);
        Present(change);
        return true;
    }
    // Shift+H reads the hint shown again; Escape puts it away.
    if (modifiers == Qt::ShiftModifier && key.key() == Qt::Key_H) {
        if (Play.HintStage() != diagora::THintStage::None)
            Tell(*this, words::HintText(State, Play.ShownHint(), Play.HintStage(),
                                        words::TCircleNames::Words));
        return true;
    }
    if (modifiers == Qt::NoModifier && key.key() == Qt::Key_Escape &&
        Play.HintStage() != diagora::THintStage::None) {
        Present(Play.DismissHint());
        return true;
    }
    if (modifiers != Qt::NoModifier)
        return false;
    const auto read = [this](TReading what) {
        Tell(*this, Reading(*this, what));
        return true;
    };
    switch (key.key()) {
    case Qt::Key_R:
        return read(TReading::Row);
    case Qt::Key_C:
        return read(TReading::Column);
    case Qt::Key_O:
        return read(TReading::Circles);
    default:
        break;
    }
    // A closed board answers the keys that would change it with what can be done now.
    const bool boardKey = digit || key.key() == Qt::Key_H || key.key() == Qt::Key_Delete ||
                          key.key() == Qt::Key_Backspace || key.key() == Qt::Key_Left ||
                          key.key() == Qt::Key_Right || key.key() == Qt::Key_Up ||
                          key.key() == Qt::Key_Down;
    if (!playing && boardKey) {
        TellClosed();
        return true;
    }
    if (digit) {
        btNumberClick(key.key() - Qt::Key_0);
        return true;
    }
    const auto move = [this](std::int32_t dRow, std::int32_t dCol) {
        // With no cell selected, the first arrow selects the cell with the focus ring.
        if (Play.SelRow() == -1 && FocusRow != -1 &&
            QApplication::focusWidget() == GridLabels[FocusRow][FocusCol])
            Present(Play.MoveSelectionTo(FocusRow, FocusCol));
        else
            Present(Play.MoveSelection(dRow, dCol));
        return true;
    };
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        btClearClick();
        return true;
    case Qt::Key_N:
        btNotes->click();
        return true;
    case Qt::Key_Left:
        return move(0, -1);
    case Qt::Key_Right:
        return move(0, 1);
    case Qt::Key_Up:
        return move(-1, 0);
    case Qt::Key_Down:
        return move(1, 0);
    default:
        return false;
    }
}

void TfDiagora::keyPressEvent(QKeyEvent* event) {
    if (BoardKey(*event))
        event->accept();
    else
        QMainWindow::keyPressEvent(event);
}

// A press of the left button in a cell and its release in the same cell are a click
// on that cell, whatever piece of the board they fall on; a press that ends elsewhere
// is none.  The focus goes to the cell, so that the keys act there.
bool TfDiagora::BoardMouse(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto& mouse = *static_cast<QMouseEvent*>(event);
    if (mouse.button() != Qt::LeftButton)
        return false;
    const QPoint at = static_cast<QWidget*>(watched)->mapTo(Client, mouse.position().toPoint());
    std::int32_t row = -1, col = -1;
    for (int r = 0; r < State.Size && row == -1; ++r)
        for (int c = 0; c < State.Size && row == -1; ++c)
            if (GridShapes[r][c]->geometry().contains(at))
                row = r, col = c;
    if (type != QEvent::MouseButtonRelease) {
        PressRow = row;
        PressCol = col;
        return true;
    }
    const bool click = row != -1 && row == PressRow && col == PressCol;
    PressRow = PressCol = -1;
    if (click) {
        laGridClick(row, col);
        if (!GridLabels[row][col]->hasFocus())
            FocusBoard(row, col);
    }
    return true;
}

bool TfDiagora::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) {
        if ((qobject_cast<TShape*>(watched) || qobject_cast<TStaticText*>(watched)) &&
            BoardMouse(watched, event))
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (watched == edRules || watched == edHelp) {
        // The keys that play take the focus back to the board; the memo keeps the
        // others, Shift with an arrow to select its text among them.
        const Qt::KeyboardModifiers modifiers = key.modifiers() & ~Qt::KeypadModifier;
        const int k = key.key();
        const bool digit = k >= Qt::Key_1 && k <= Qt::Key_6 &&
                           (modifiers == Qt::NoModifier || modifiers == Qt::ControlModifier);
        const bool plain = modifiers == Qt::NoModifier &&
                           (k == Qt::Key_Left || k == Qt::Key_Right || k == Qt::Key_Up ||
                            k == Qt::Key_Down || k == Qt::Key_Backspace || k == Qt::Key_Delete);
        if (!digit && !plain)
            return QMainWindow::eventFilter(watched, event);
        FocusBoard();
        BoardKey(key);
        return true;
    }
    if (BoardKey(key))
        return true;
    // Return presses a focused button, as Space does.
    const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
    if (auto* button = qobject_cast<QPushButton*>(watched);
        button && enter && (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        button->click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}
