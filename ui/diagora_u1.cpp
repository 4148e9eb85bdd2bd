// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The game window: fixed layout, board construction, presentation and play.
#include "ui/diagora_u1.h"

#include "ui/accessibility.h"
#include "ui/codedialog.h"
#include "ui/helpwindow.h"
#include "ui/layout.h"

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
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QToolTip>
#include <QUrl>
#include <QWindow>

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

// The layout's face when it is installed, else the system's.  One family, not the
// face with the system's behind it: for a font with a list of families Qt asks
// fontconfig for the face's fallbacks as soon as it loads it, a sort of every
// installed font, where one family has them sought only for a character it lacks.
QFont WindowFont() {
    QFont font = PixelFont(QApplication::font(), Form.FontPixels, false);
    const QString face = QString::fromUtf8(Form.Face);
    // (hasFamily() would first run the face's name through fontconfig's substitutions.)
    if (QFontDatabase::families().contains(face))
        font.setFamily(face);
    return font;
}

// How long a closed dialog waits for the window to be in front again before it changes
// the board regardless.
constexpr int FocusPatienceMs = 300;

// A modal information box with one OK button; how it is closed does not matter.
void MessageDlg(QWidget* parent, const QString& title, const QString& text) {
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    box.setTextFormat(Qt::PlainText);
    // Once the box has laid its text out, as it does when it is shown.
    QTimer::singleShot(0, &box, [&box, parent] { FitMessageOnScreen(box, parent); });
    box.exec();
}

QPlainTextEdit* MakeMemo(QWidget* parent) {
    auto* memo = new QPlainTextEdit(parent);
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

QPushButton* MakeButton(QWidget* parent, bool tabStop, bool checkable) {
    auto* button = new TButton(parent);
    button->setAutoDefault(false);
    button->setFocusPolicy(tabStop ? Qt::StrongFocus : Qt::ClickFocus);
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

// Every control of the table, in its order, with Parent as their parent.
void ReadControls(QWidget* parent) {
    for (const TControlLayout& row : FormControls()) {
        const QString name = QString::fromUtf8(row.Name);
        const QString caption =
            row.Digits ? QString::fromUtf8(row.Digits) : words::Text(row.Caption);
        for (int r = 0; r < row.Rows; ++r) {
            for (int c = 0; c < row.Cols; ++c) {
                const QRect geometry = row.Geometry.translated(row.Step.x() * c, row.Step.y() * r);
                if (row.Rows > 1)
                    MakeControl(parent, row, name.arg(r).arg(c), geometry, caption);
                else if (row.Cols > 1)
                    MakeControl(parent, row, name.arg(c + 1), geometry,
                                caption.contains('%') ? caption.arg(c + 1) : caption);
                else
                    MakeControl(parent, row, name, geometry, caption);
            }
        }
    }
}

template <typename Control> Control* Named(const QWidget* parent, const QString& name) {
    return parent->findChild<Control*>(name, Qt::FindDirectChildrenOnly);
}

QString CircleCaption(const diagora::TOperator& point) {
    const QString op = QString::fromStdString(point.Op);
    if (point.Op == diagora::OpEven || point.Op == diagora::OpOdd)
        return op;
    return QString::number(point.Value) + '/' + op;
}

} // namespace

// A long hint's chain of steps on a small or scaled screen would push "OK" off it.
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
    if (fDiagora == this)
        fDiagora = nullptr;
}

void TfDiagora::ReadLayout() {
    setObjectName("fDiagora");
    setWindowTitle(words::Text(TText::Caption));
    setFont(WindowFont());

    BuildMenu();

    Client = new QWidget(this);
    Client->setObjectName("Client");
    setCentralWidget(Client);

    ReadControls(Client);

    StaticText1 = Named<TStaticText>(Client, "StaticText1");
    edRules = Named<QPlainTextEdit>(Client, "edRules");
    edHelp = Named<QPlainTextEdit>(Client, "edHelp");
    btShow = Named<QPushButton>(Client, "btShow");
    btDone = Named<QPushButton>(Client, "btDone");
    for (int k = 1; k <= 6; ++k)
        btNumbers[k - 1] = Named<QPushButton>(Client, QStringLiteral("bt%1").arg(k));
    btClear = Named<QPushButton>(Client, "btClear");
    btNotes = Named<QPushButton>(Client, "btNotes");
    btClearAll = Named<QPushButton>(Client, "btClearAll");
    stOperator = Named<TStaticText>(Client, "stOperator");

    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            auto* label = Named<TStaticText>(Client, QStringLiteral("laGrid%1%2").arg(r).arg(c));
            label->UseSurfaceText();
            connect(label, &TStaticText::clicked, this, [this, r, c] {
                // A memo keeps the arrow keys while it has the focus; a click on
                // the board gives them back to the board.
                if (QWidget* focus = focusWidget(); focus == edRules || focus == edHelp)
                    focus->clearFocus();
                laGridClick(r, c);
            });
        }
    }
    connect(btShow, &QPushButton::clicked, this, &TfDiagora::btShowClick);
    connect(btDone, &QPushButton::clicked, this, &TfDiagora::btDoneClick);
    for (int k = 1; k <= 6; ++k)
        connect(btNumbers[k - 1], &QPushButton::clicked, this, [this, k] { btNumberClick(k); });
    connect(btClear, &QPushButton::clicked, this, &TfDiagora::btClearClick);
    // However the button changes, by a click, Space, the N key or an accessibility
    // client's "toggle" (which calls toggle() and raises no click), the note mode follows.
    connect(btNotes, &QPushButton::toggled, this, &TfDiagora::btNotesClick);
    connect(btClearAll, &QPushButton::clicked, this, &TfDiagora::btClearAllClick);

    // A focused button would take the arrow keys for moving the focus.
    for (QPushButton* button : Client->findChildren<QPushButton*>(Qt::FindDirectChildrenOnly))
        button->installEventFilter(this);

    QWidget::setTabOrder(btDone, btNumbers[0]);
    for (int k = 1; k < 6; ++k)
        QWidget::setTabOrder(btNumbers[k - 1], btNumbers[k]);
    QWidget::setTabOrder(btNumbers[5], btClear);
    QWidget::setTabOrder(btClear, btClearAll);
    QWidget::setTabOrder(btClearAll, btShow);
    QWidget::setTabOrder(btShow, btNotes); // after the layout's own controls

    // The client area keeps its size whatever the menu bar's height, and the window
    // never gets smaller than that: it can only be made larger.
    Client->setMinimumSize(Form.ClientSize);
    resize(Form.ClientSize + QSize(0, mMenu->sizeHint().height()));
    PlaceOnScreen();
}

QPoint FitOnScreen(const QRect& Frame, const QRect& Available) {
    const auto fit = [](int at, int size, int low, int end) {
        return std::max(low, std::min(at, end - size));
    };
    return {fit(Frame.x(), Frame.width(), Available.x(), Available.x() + Available.width()),
            fit(Frame.y(), Frame.height(), Available.y(), Available.y() + Available.height())};
}

// The layout's place, moved as little as the available area of its screen asks for
// the whole window, its frame as far as it is known.  Before the window is shown no
// frame is known, and a window manager tells its frame only once it has framed the
// window: so it runs when the window is shown, and once more when the frame shows up.
void TfDiagora::PlaceOnScreen() {
    const QScreen* screen = QGuiApplication::screenAt(Form.Place);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    move(FitOnScreen(QRect(Form.Place, size().grownBy(frame)), screen->availableGeometry()));
}

bool TfDiagora::FrameKnown() const {
    return windowHandle() && !windowHandle()->frameMargins().isNull();
}

void TfDiagora::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placement_ == TPlacement::Layout) {
        PlaceOnScreen();
        placement_ = FrameKnown() ? TPlacement::Done : TPlacement::AwaitingFrame;
    }
}

void TfDiagora::moveEvent(QMoveEvent* event) {
    QMainWindow::moveEvent(event);
    if (placement_ == TPlacement::AwaitingFrame && FrameKnown()) {
        placement_ = TPlacement::Done;
        PlaceOnScreen();
    }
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

    // F10 opens the menu bar at its first menu, wherever the focus is.
    auto* openMenuBar = new QAction(this);
    openMenuBar->setObjectName("mMenuKey");
    openMenuBar->setShortcut(QKeySequence(Qt::Key_F10));
    connect(openMenuBar, &QAction::triggered, this,
            [this] { mMenu->setActiveAction(mPuzzle->menuAction()); });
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

void TfDiagora::mPuzzleNewClick() {
    Present(Play.NewPuzzle()); // "Done" and "Clear all" enabled, "Show" disabled
}

void TfDiagora::mPuzzleUndoClick() {
    Present(Play.Undo());
}

void TfDiagora::mPuzzleRedoClick() {
    Present(Play.Redo());
}

// Selects the cell that the hint is about, then tells the hint; writes nothing.  The
// cell gets the keyboard focus once the box is closed, so that the reader says it once.
void TfDiagora::mPuzzleHintClick() {
    if (Session.Phase() != diagora::TPhase::Playing)
        return;
    const diagora::THint hint = Session.Hint();
    if (hint.Row != -1)
        Present(Play.MoveSelectionTo(hint.Row, hint.Col), false);
    // While the box is open the cells and circles that its explanation names are
    // outlined, in the memos' selection blue: a circle's ring above everything on the
    // board, a cell's frame below the circles, so that no frame crosses a caption.
    std::vector<std::unique_ptr<QFrame>> outlines;
    const auto outline = [&](const QWidget* shape, int radius, QWidget* under) {
        auto& frame = outlines.emplace_back(std::make_unique<QFrame>(shape->parentWidget()));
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
    // The circles were stacked in creation order, so the first lies below all others.
    for (const diagora::TSpot& cell : hint.Cells)
        outline(GridShapes[cell.Row][cell.Col], 0, CircleShapes[0][0]);
    for (const diagora::TSpot& point : hint.Circles)
        outline(CircleShapes[point.Row][point.Col], Board.CircleSize / 2, nullptr);
    MessageDlg(this, words::Text(TText::Caption), words::HintText(State, hint));
    if (hint.Row != -1)
        FocusBoard(hint.Row, hint.Col);
}

// Judges what is written so far by the rules alone; the board stays open.
void TfDiagora::mPuzzleCheckClick() {
    if (Session.Phase() != diagora::TPhase::Playing)
        return;
    MessageDlg(this, words::Text(TText::Caption),
               words::CheckText(State, diagora::CheckProgress(State, Session.Numbers())));
}

// The keyboard focus on cell (Row, Col), which tells a screen reader the cell: at once
// while the window is active, else when it is active again.
void TfDiagora::FocusBoard(std::int32_t Row, std::int32_t Col) {
    GridLabels[Row][Col]->setFocus(Qt::OtherFocusReason);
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

// A note that the session refused during play: in a cell with a number, or above the
// board's size.
void TfDiagora::TellRefusedNote(std::int32_t Number) {
    if (Session.Phase() != diagora::TPhase::Playing || Play.SelRow() == -1)
        return;
    if (Session.Cell(Play.SelRow(), Play.SelCol()).Number != 0)
        Tell(*this, words::say::NoNoteOnNumber());
    else if (Number > State.Size)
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
    if (dialog.exec() != QDialog::Accepted)
        return;
    const auto enter = [this, puzzle = dialog.Puzzle()] { Present(Play.EnterPuzzle(puzzle)); };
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
}
void TfDiagora::mOptionsSize5Click() {
    SetSizeOption(5);
}
void TfDiagora::mOptionsSize6Click() {
    SetSizeOption(6);
}
void TfDiagora::mOptionsLevel1Click() {
    SetLevelOption(1);
}
void TfDiagora::mOptionsLevel2Click() {
    SetLevelOption(2);
}
void TfDiagora::mOptionsLevel3Click() {
    SetLevelOption(3);
}
void TfDiagora::mOptionsLevel4Click() {
    SetLevelOption(4);
}
void TfDiagora::mOptionsLevel5Click() {
    SetLevelOption(5);
}

void TfDiagora::mOptionsMarkMistakesClick() {
    Present(Play.SetMarkMistakes(!Session.MarkMistakes()));
}

void TfDiagora::mHelpHowToPlayClick() {
    ShowHowToPlay(this);
}

void TfDiagora::mHelpCopyrightClick() {
    MessageDlg(this, words::Text(TText::Caption), words::Text(TText::CopyrightText));
}

void TfDiagora::mHelpWebsiteClick() {
    const QString address = WebsiteAddress();
    if (!QDesktopServices::openUrl(QUrl(address)))
        TellNoBrowser(this, address);
}

void TfDiagora::mHelpAboutClick() {
    MessageDlg(this, words::Text(TText::AboutTitle),
               words::AboutText(QStringLiteral(DIAGORA_VERSION)));
}

void TfDiagora::laGridClick(std::int32_t Row, std::int32_t Col) {
    if (Session.Phase() != diagora::TPhase::Playing)
        TellClosed();
    Present(Play.SelectCell(Row, Col));
}

void TfDiagora::btNumberClick(std::int32_t Digit) {
    const diagora::TChange change = Play.Enter(Digit); // a note while "Notes" is down
    if (change.Action == diagora::TAction::None && Session.NoteMode())
        TellRefusedNote(Digit);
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
    MessageDlg(this, words::Text(TText::Caption),
               words::Text(solved ? TText::Solved : TText::NotSolved));
    Present(change);
    // After a wrong solution "Show" has the focus; after a right one the board, at the
    // cell that was selected (still red) or the first.
    if (solved)
        FocusBoard(change.SelRowBefore == -1 ? 0 : change.SelRowBefore,
                   change.SelColBefore == -1 ? 0 : change.SelColBefore);
    TellClosed();
}

void TfDiagora::btShowClick() {
    Present(Play.Show());
}

void TfDiagora::btClearAllClick() {
    Present(Play.ClearAll());
}

// Brings the controls in line with what Change did to the play, the one way
// from a change to the controls: a new puzzle's board and circles, the cells it
// names, what a screen reader is told (with the keyboard focus on a newly selected
// cell, unless FocusNow is false), the buttons of the play state, the note mode, the
// marking of mistakes and the menu items that depend on them.
void TfDiagora::Present(const diagora::TChange& Change, bool FocusNow) {
    if (Change.Action == diagora::TAction::None)
        return;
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
        FocusBoard(0, 0);
    BoardChanged(*this, Change, FocusNow ? TReaderFocus::Follow : TReaderFocus::Later);

    const diagora::TPhase phase = Session.Phase();
    if (Change.Action == diagora::TAction::NewPuzzle || phase != Change.PhaseBefore) {
        const bool playing = phase == diagora::TPhase::Playing;
        const bool failed = phase == diagora::TPhase::Failed;
        // "Show" is a tab stop while it can be pressed, and after a wrong solution
        // it takes the focus: it is the one step the game offers next.
        btShow->setFocusPolicy(failed ? Qt::StrongFocus : Qt::ClickFocus);
        if (failed)
            btShow->setEnabled(true);
        btDone->setEnabled(playing);
        btClearAll->setEnabled(playing);
        // A board opened again without a selected cell: "Done", where the player was.
        if (playing && btShow->hasFocus())
            btDone->setFocus(Qt::OtherFocusReason);
        if (failed)
            btShow->setFocus(Qt::OtherFocusReason);
        else
            btShow->setEnabled(false);
    }
    btNotes->setChecked(Session.NoteMode());
    mOptionsMarkMistakes->setChecked(Session.MarkMistakes());
    mPuzzleUndo->setEnabled(Session.CanUndo());
    mPuzzleRedo->setEnabled(Session.CanRedo());
    mPuzzleHint->setEnabled(phase == diagora::TPhase::Playing);
    mPuzzleCheck->setEnabled(phase == diagora::TPhase::Playing);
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
            CircleLabels[r][c]->setText(CircleCaption(point));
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
// Backspace as "Clear", arrows as a click on the neighbouring cell, N as "Notes";
// Ctrl with a digit toggles that note; R, C and O read the selected cell's row,
// column and circles to a screen reader.  The keys reach the board when a button has
// the focus (through the event filter), when a cell has it or when nothing else
// wanted them; a memo with the focus keeps its arrow keys.  Like a click, a key
// changes nothing once "Done" is disabled: the keys that would are answered with what
// the closed board allows, and the arrows still belong to the board rather than
// moving the focus.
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
            TellRefusedNote(key.key() - Qt::Key_0);
        Present(change);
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
    switch (key.key()) {
    case Qt::Key_Delete:
    case Qt::Key_Backspace:
        btClearClick();
        return true;
    case Qt::Key_N:
        btNotes->click();
        return true;
    case Qt::Key_Left:
        Present(Play.MoveSelection(0, -1));
        return true;
    case Qt::Key_Right:
        Present(Play.MoveSelection(0, 1));
        return true;
    case Qt::Key_Up:
        Present(Play.MoveSelection(-1, 0));
        return true;
    case Qt::Key_Down:
        Present(Play.MoveSelection(1, 0));
        return true;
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

bool TfDiagora::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress)
        return QMainWindow::eventFilter(watched, event);
    const auto& key = *static_cast<QKeyEvent*>(event);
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
