// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces of the board, its cells and circles, and the events a reader needs.
#include "ui/accessibility.h"

#include "ui/controls.h"

#include "presentation/words.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QHash>
#include <QMainWindow>
#include <QMenuBar>
#include <QPointer>

#include <bit>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int GridSize = 6;   // cells per row and column of the largest board
constexpr int PointsSize = 5; // interior points per row and column of the largest board

namespace words = diagora::words;
namespace say = diagora::words::say;

// What a control of the window is on the board.
struct BoardPlace {
    enum Kind { None, Cell, Circle, Keys } kind = None;
    int row = -1;
    int col = -1;
};

void Send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

void SendSelectedChanged(QObject* object) {
    QAccessible::State changed;
    changed.selected = true;
    Send(QAccessibleStateChangeEvent(object, changed));
}

// What a reader is told at once, wherever its focus is: a status bar outside the
// client area holds a notification, which is hidden, given its text and shown again
// for each message.  Orca speaks (and flashes in braille) every notification that
// appears, where it would drop a name change of the cell it is on.  The text is the
// name of a child, for braille, and each new text is told as a change of that name
// before the notification appears: AT-SPI clients keep the names they have read, and
// Qt's bridge tells them only through that event that a name is stale.
class TAnnouncements : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncements(QWidget* parent) : QWidget(parent) {}
};
class TAnnouncement : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncement(QWidget* parent) : QWidget(parent) {}
    QString message;
};
class TAnnouncementText : public QWidget {
    Q_OBJECT
public:
    explicit TAnnouncementText(TAnnouncement* parent) : QWidget(parent) {}
};

class BoardAnchor;

// Every control that belongs to a board, with its board and its place there: the
// window, its client area, the cells, the circles and the keys, entered once when the
// board is attached.  An accessibility query looks its control up here.
struct BoardMember {
    BoardAnchor* anchor = nullptr;
    BoardPlace place;
};
QHash<const QObject*, BoardMember>& ControlTable() {
    static QHash<const QObject*, BoardMember> table;
    return table;
}

// The board has no widget of its own: this object, a child of the window, stands
// for it, owns its interface (the accessibility cache deletes it with this object),
// and holds what the board is made of: the play it shows (the session, the selection
// and the red squares), its controls, the announcements and the label of the board's
// keys.
class BoardAnchor : public QObject {
    Q_OBJECT
public:
    BoardAnchor(QWidget& window, const diagora::TPlay& play, TBoardControls controls);
    ~BoardAnchor() override {
        for (auto member = ControlTable().begin(); member != ControlTable().end();)
            member = member->anchor == this ? ControlTable().erase(member) : std::next(member);
    }

    const diagora::TPlay& play; // the selection and the red squares
    const diagora::TSession& session;
    const TBoardControls controls;
    TAnnouncement* announcement = nullptr;
    QWidget* keys = nullptr; // the keys, read last when the reader enters the board
    // Whether the circles and keys of the puzzle in play have been heard: by the
    // announcement of the new puzzle, or when the reader first entered the board.
    // Until then a reader entering the board reads them, as labels of the board that
    // belong to nothing; afterwards each is tied to what it speaks of, and only the
    // cell is read.  Entering sets entered; the recital counts as heard once the
    // reader has had the time to ask for it, at the next change or focus move.
    bool recited = false;
    bool entered = false;
    // While the focus comes back to the board from a message box: the board has no
    // name, so that a reader, which says the containers of an object it comes to from
    // another window, says the cell alone.  Back when the focus next moves on from a
    // cell to another control of the window, when the reader has long asked for it.
    bool quietReturn = false;
    void SetQuietReturn(bool quiet);
    // The puzzle whose cells and circles the reader was last told of: they came and
    // went with it.
    std::int32_t toldSize = 0;
    std::uint32_t toldCircles = 0;

    QWidget* Window() const { return static_cast<QWidget*>(parent()); }
    // The cell that has the keyboard focus of the window (also while another window,
    // a message box, is active), or null.
    QWidget* FocusedCell() const {
        QWidget* focus = Window()->focusWidget();
        return PlaceOf(focus).kind == BoardPlace::Cell ? focus : nullptr;
    }

    void Announce(const QString& message) {
        announcement->hide();
        announcement->message = message;
        Send(QAccessibleEvent(announcement->findChild<TAnnouncementText*>(),
                              QAccessible::NameChanged));
        announcement->show();
    }

    BoardPlace PlaceOf(const QObject* object) const {
        const auto member = ControlTable().constFind(object);
        return member != ControlTable().cend() && member->anchor == this ? member->place
                                                                         : BoardPlace{};
    }

    // The board as a reader walks it: the cells of the puzzle row by row, each row
    // followed by the circles on the grid line below it, and the keys last; built
    // again only when the puzzle's size or circles differ from the list's.
    const QList<QWidget*>& Members() const {
        if (walk.size != session.State().Size || walk.circles != Circles() ||
            walk.members.isEmpty()) {
            walk.size = session.State().Size;
            walk.circles = Circles();
            walk.members = MembersOf(walk.size, walk.circles);
            walk.members.append(keys);
            walk.index.clear();
            for (qsizetype i = 0; i < walk.members.size(); ++i)
                walk.index.insert(walk.members[i], static_cast<int>(i));
        }
        return walk.members;
    }
    // Where member stands in Members(), or -1.
    int IndexOf(const QObject* member) const {
        Members();
        return walk.index.value(member, -1);
    }
    QList<QWidget*> MembersOf(std::int32_t size, std::uint32_t circles) const {
        QList<QWidget*> members;
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c)
                members.append(controls.Cells[r][c]);
            for (int c = 0; r < PointsSize && c < PointsSize; ++c)
                if (diagora::HasPoint(circles, r, c))
                    members.append(controls.Circles[r][c]);
        }
        return members;
    }
    std::uint32_t Circles() const { return diagora::CircleMask(session.State()); }

    QString CellName(int r, int c) const {
        const diagora::TCell& cell = session.Cell(r, c);
        return CellAccessibleName(r, c, cell.Number == 0 ? QString() : QString::number(cell.Number),
                                  play.Red(r, c), cell.Notes, session.Mistake(r, c));
    }
    QString CircleName(int r, int c) const {
        return CircleAccessibleName(r, c, session.State().Operators[r][c], session.Broken(r, c));
    }
    // What a cell holds, as the confirmation of a change says it: "5", "5, mistake",
    // "empty", "empty, notes 1, 3".
    QString Content(int r, int c) const {
        const diagora::TCell& cell = session.Cell(r, c);
        return words::CellContent(cell.Number, cell.Notes, session.Mistake(r, c));
    }
    // The circles at the corners of cell (r, c), each as "circle sum 7 at lower right".
    QStringList CornerCircles(int r, int c) const {
        QStringList circles;
        for (int pr = r - 1; pr <= r; ++pr)
            for (int pc = c - 1; pc <= c; ++pc)
                if (pr >= 0 && pc >= 0 && pr < PointsSize && pc < PointsSize &&
                    diagora::HasPoint(Circles(), pr, pc))
                    circles.append(words::CornerCircle(session.State().Operators[pr][pc],
                                                       diagora::CornerOf(r, c, pr, pc)));
        return circles;
    }
    // Marks the recital heard when the reader has entered the board since.
    void SettleRecital() {
        if (entered)
            recited = true;
        entered = false;
    }
    QString Description() const;

private:
    struct Walk {
        std::int32_t size = -1;
        std::uint32_t circles = 0;
        QList<QWidget*> members;
        QHash<const QObject*, int> index;
    };
    mutable Walk walk;
};

// The board that Control (its window, client area, a cell, circle or the keys)
// belongs to, or null.
BoardAnchor* AnchorOf(const QObject* control) {
    return ControlTable().value(control).anchor;
}

// The board: a group of the cells and circles of the puzzle, named with its size
// and the number of circles.
class BoardInterface : public QAccessibleInterface {
public:
    explicit BoardInterface(BoardAnchor* anchor) : anchor_(anchor) {}

    bool isValid() const override { return anchor_; }
    QObject* object() const override { return anchor_; }
    QWindow* window() const override {
        QWidget* w = Window();
        return w ? w->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        return anchor_ ? QAccessible::queryAccessibleInterface(anchor_->controls.Client) : nullptr;
    }
    int childCount() const override { return Members().size(); }
    QAccessibleInterface* child(int index) const override {
        const QList<QWidget*> members = Members();
        if (index < 0 || index >= members.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(members[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return anchor_ ? anchor_->IndexOf(child->object()) : -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QWidget* member : Members()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(member);
            if (iface && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        QWidget* cell = anchor_ ? anchor_->FocusedCell() : nullptr;
        if (!cell || !cell->hasFocus() || anchor_->IndexOf(cell) < 0)
            return nullptr;
        return QAccessible::queryAccessibleInterface(cell);
    }

    QString text(QAccessible::Text t) const override {
        if (!anchor_)
            return {};
        switch (t) {
        case QAccessible::Name:
            if (anchor_->quietReturn)
                return {};
            return BoardAccessibleName(anchor_->session.State().Size,
                                       std::popcount(anchor_->Circles()));
        case QAccessible::Description:
            return anchor_->Description();
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The squares of the board's cells.
    QRect rect() const override {
        if (!anchor_ || !anchor_->controls.Client)
            return {};
        QRect bounds;
        const std::int32_t n = anchor_->session.State().Size;
        for (int r = 0; r < n; ++r)
            for (int c = 0; c < n; ++c)
                bounds |= anchor_->controls.Squares[r][c]->geometry();
        return bounds.isNull()
                   ? QRect()
                   : QRect(anchor_->controls.Client->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        QWidget* w = Window();
        s.invisible = !w || !w->isVisible();
        s.offscreen = s.invisible;
        return s;
    }

private:
    QWidget* Window() const {
        return anchor_ ? qobject_cast<QWidget*>(anchor_->parent()) : nullptr;
    }
    QList<QWidget*> Members() const { return anchor_ ? anchor_->Members() : QList<QWidget*>{}; }

    QPointer<BoardAnchor> anchor_;
};

QString BoardAnchor::Description() const {
    // Levels 3 to 5 make puzzles whose circles allow exactly one filling.
    return say::BoardKeys(session.State().Level >= 3);
}

BoardAnchor::BoardAnchor(QWidget& window, const diagora::TPlay& play, TBoardControls controls)
    : QObject(&window), play(play), session(play.Session()), controls(std::move(controls)) {
    // Outside the client area, so never seen; shown, so that its notification can be.
    auto* bar = new TAnnouncements(this->controls.Client);
    bar->setObjectName(QStringLiteral("Announcements"));
    bar->setGeometry(-200, -200, 150, 20);
    announcement = new TAnnouncement(bar);
    announcement->setObjectName(QStringLiteral("Announcement"));
    new TAnnouncementText(announcement);
    announcement->hide();
    // The keys: a label that paints nothing, one pixel at the board's lower right so
    // that a reader that reads the board's labels in the order of their places comes
    // to it last.
    auto* label = new TStaticText(this->controls.Client);
    label->setObjectName(QStringLiteral("BoardKeys"));
    label->resize(1, 1);
    keys = label;
    // The table of the board's controls.
    ControlTable().insert(&window, {this, {}});
    ControlTable().insert(this->controls.Client, {this, {}});
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            ControlTable().insert(this->controls.Cells[r][c], {this, {BoardPlace::Cell, r, c}});
    for (int r = 0; r < PointsSize; ++r)
        for (int c = 0; c < PointsSize; ++c)
            ControlTable().insert(this->controls.Circles[r][c], {this, {BoardPlace::Circle, r, c}});
    ControlTable().insert(keys, {this, {BoardPlace::Keys}});
    toldSize = session.State().Size;
    toldCircles = Circles();
    QAccessible::registerAccessibleInterface(new BoardInterface(this));
    // The reader entering the board from elsewhere hears the recital while it is due.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* before, QWidget* now) {
        const bool inBefore = PlaceOf(before).kind == BoardPlace::Cell;
        const bool inNow = PlaceOf(now).kind == BoardPlace::Cell;
        // The reader back on the board moves on from its cell to another control of the
        // window: the board is named again.  (On its way back the focus may stop at the
        // control that had it before the box, and the menu bar has it while a menu is
        // open: neither counts.)
        if (inBefore && now && now->window() == Window() && !qobject_cast<QMenuBar*>(now))
            SetQuietReturn(false);
        if (inBefore != inNow)
            SettleRecital();
        if (inNow && !inBefore && !recited)
            entered = true;
    });
}

QAccessibleInterface* BoardInterfaceOf(BoardAnchor* anchor) {
    return anchor ? QAccessible::queryAccessibleInterface(anchor) : nullptr;
}

void BoardAnchor::SetQuietReturn(bool quiet) {
    if (quietReturn == quiet)
        return;
    quietReturn = quiet;
    // A reader keeps names it was told: it is told this one has changed, of an object
    // that is not its focus, which it does not say.
    if (QAccessibleInterface* board = BoardInterfaceOf(this))
        Send(QAccessibleEvent(board, QAccessible::NameChanged));
}

// A static text of the window.  A cell speaks its place, its number or notes and
// whether it is the red one, and can be pressed like a click; a circle speaks its
// place and meaning.  Both belong to the board.  Any other text is named by its
// caption.
class TextInterface : public QAccessibleWidget {
public:
    explicit TextInterface(TStaticText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return Place().kind == BoardPlace::Cell ? QAccessible::Cell : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        // A cell is described by the circles at its corners, which a reader says
        // after its name, when it arrives on the cell.
        // A circle is described by its rule, whole.
        if (t == QAccessible::Description) {
            const BoardPlace place = Place();
            if (place.kind == BoardPlace::Cell)
                return words::Run(AnchorOf(widget())->CornerCircles(place.row, place.col));
            if (place.kind == BoardPlace::Circle)
                return words::CircleRule(
                    AnchorOf(widget())->session.State().Operators[place.row][place.col]);
        }
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const BoardPlace place = Place();
        if (place.kind == BoardPlace::Cell)
            return AnchorOf(widget())->CellName(place.row, place.col);
        if (place.kind == BoardPlace::Circle)
            return AnchorOf(widget())->CircleName(place.row, place.col);
        if (place.kind == BoardPlace::Keys)
            return AnchorOf(widget())->Description();
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const BoardPlace place = Place();
        if (place.kind != BoardPlace::Cell)
            return s;
        const BoardAnchor* anchor = AnchorOf(widget());
        s.selectable = true;
        s.selected = anchor->play.Red(place.row, place.col);
        s.focusable = true;
        s.focused = widget()->hasFocus();
        return s;
    }

    // Once the recital of the puzzle has been heard, each circle is tied to its four
    // cells and the keys to the cells of the board, so that a reader entering the
    // board no longer reads them as labels that belong to nothing.
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        QList<QPair<QAccessibleInterface*, QAccessible::Relation>> related;
        const BoardAnchor* anchor = AnchorOf(widget());
        const BoardPlace place = Place();
        if (!anchor || !anchor->recited || !(match & QAccessible::Controlled))
            return related;
        const auto add = [&](int r, int c) {
            if (QAccessibleInterface* cell =
                    QAccessible::queryAccessibleInterface(anchor->controls.Cells[r][c]))
                related.append({cell, QAccessible::Controlled});
        };
        if (place.kind == BoardPlace::Circle) {
            for (int k = 0; k < 4; ++k)
                add(place.row + k / 2, place.col + k % 2);
        } else if (place.kind == BoardPlace::Keys) {
            add(0, 0);
        }
        return related;
    }

    QAccessibleInterface* parent() const override {
        // Also while hidden, so that a reader is told that it left the board.
        if (Place().kind != BoardPlace::None)
            if (QAccessibleInterface* board = BoardInterfaceOf(AnchorOf(widget())))
                return board;
        return QAccessibleWidget::parent();
    }

    QStringList actionNames() const override {
        if (Place().kind == BoardPlace::Cell)
            return {pressAction()};
        return QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        const BoardPlace place = Place();
        if (place.kind == BoardPlace::Cell && action == pressAction()) {
            if (const BoardAnchor* anchor = AnchorOf(widget()); anchor && anchor->controls.Press)
                anchor->controls.Press(place.row, place.col);
        } else {
            QAccessibleWidget::doAction(action);
        }
    }

private:
    BoardPlace Place() const {
        const BoardAnchor* anchor = AnchorOf(widget());
        return anchor ? anchor->PlaceOf(widget()) : BoardPlace{};
    }
};

// The client area: its shown controls in their order, with the board in place of
// the cell squares, cell texts and circles, and nothing that is hidden.
class ClientInterface : public QAccessibleWidget {
public:
    explicit ClientInterface(QWidget* client) : QAccessibleWidget(client) {}

    int childCount() const override { return Children().size(); }
    QAccessibleInterface* child(int index) const override {
        const QList<QAccessibleInterface*> children = Children();
        return index >= 0 && index < children.size() ? children[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        return child ? Children().indexOf(const_cast<QAccessibleInterface*>(child)) : -1;
    }

private:
    QList<QAccessibleInterface*> Children() const {
        QList<QAccessibleInterface*> children;
        BoardAnchor* anchor = AnchorOf(widget());
        if (anchor && anchor->controls.Client != widget())
            anchor = nullptr;
        QAccessibleInterface* board = BoardInterfaceOf(anchor);
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || child->isHidden())
                continue;
            // The squares and the edges' numbers: the cells' names say them.
            if (qobject_cast<TShape*>(child) || qobject_cast<TBoardEdge*>(child))
                continue;
            if (const BoardPlace place = anchor ? anchor->PlaceOf(child) : BoardPlace{};
                place.kind != BoardPlace::None) {
                // The board stands where the first cell text stands.
                if (board && place.kind == BoardPlace::Cell && !children.contains(board))
                    children.append(board);
                continue;
            }
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
                children.append(iface);
        }
        return children;
    }
};

// The announcements: a status bar, its notification, and the notification's text.
class AnnouncementTextInterface : public QAccessibleWidget {
public:
    explicit AnnouncementTextInterface(QWidget* text)
        : QAccessibleWidget(text, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return static_cast<const TAnnouncement*>(widget()->parentWidget())->message;
        return QAccessibleWidget::text(t);
    }
};

// The client area: a plain widget that is the central widget of a main window.
bool IsClientArea(const QWidget* widget) {
    const auto* window = qobject_cast<const QMainWindow*>(widget->parentWidget());
    return widget->metaObject() == &QWidget::staticMetaObject && window &&
           window->centralWidget() == widget;
}

// The interfaces of the game's own controls, chosen by what each control is.  Qt
// asks once per class of the object, most derived first: each answer is given at
// the first.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* text = qobject_cast<TStaticText*>(object))
        return new TextInterface(text);
    if (auto* bar = qobject_cast<TAnnouncements*>(object))
        return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto* announcement = qobject_cast<TAnnouncement*>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    if (auto* text = qobject_cast<TAnnouncementText*>(object))
        return new AnnouncementTextInterface(text);
    if (auto* widget = qobject_cast<QWidget*>(object); widget && IsClientArea(widget))
        return new ClientInterface(widget);
    return nullptr;
}

// Keeps a control's accessible name as the name the reader is told: a caption
// change then sends no event of its own, and each change is told once, here.
void Rename(QWidget* control, const QString& name) {
    if (control->accessibleName() != name)
        control->setAccessibleName(name);
}

// What a reader is told of a change, for the changes that the focus does not tell:
// the new content of the selected cell after a write or a note ("5.", with its place
// when the reader is elsewhere: "Row 2, column 3, 5."), the notes a number took out
// of other cells, what "Clear all", "Show", undo and redo did, a new puzzle with its
// circles one sentence each (once per puzzle), and the modes.  An undo or redo that
// moved the reader's focus says only "Undone." or "Redone.", since the focus has just
// told the cell; one on the cell the reader is on says the cell's new content.
QString Announcement(BoardAnchor& anchor, const diagora::TChange& change, bool onCell,
                     bool focusMoved) {
    using diagora::TAction;
    const diagora::TSession& session = anchor.session;
    const std::int32_t row = anchor.play.SelRow(), col = anchor.play.SelCol();
    switch (change.Action) {
    case TAction::Write:
    case TAction::Note: {
        if (row == -1)
            return {};
        const QString content = anchor.Content(row, col);
        QStringList message{onCell ? say::Holds(content) : say::CellHolds(row, col, content)};
        // The notes that the number took out of its row and column, in the cells that
        // show them: those under a number are out of sight and hearing.
        const std::int32_t number = session.Cell(row, col).Number;
        diagora::TCellSet lost = 0;
        for (const diagora::TCellChange& cell : change.Cells)
            if ((cell.Row != row || cell.Col != col) && cell.Before.Notes != cell.After.Notes &&
                cell.After.Number == 0)
                lost |= diagora::CellBit(cell.Row, cell.Col);
        if (change.Action == TAction::Write && number != 0 && lost != 0)
            message.append(say::NotesRemoved(number, lost));
        // A write can break only the circles at the corners of its cell.
        for (std::uint32_t broke = session.BrokenCircles() & ~change.BrokenBefore; broke != 0;
             broke &= broke - 1) {
            const int point = std::countr_zero(broke);
            const std::int32_t pr = diagora::PointRow(point), pc = diagora::PointCol(point);
            message.append(say::CircleBroken(session.State().Operators[pr][pc],
                                             diagora::CornerOf(row, col, pr, pc)));
        }
        return words::Sentences(message);
    }
    case TAction::Undo:
    case TAction::Redo: {
        const bool undo = change.Action == TAction::Undo;
        // A "Clear all" taken back brings back every cell it emptied.
        std::int32_t back = 0;
        for (const diagora::TCellChange& cell : change.Cells)
            if (cell.Before != cell.After)
                ++back;
        if (change.Replayed == TAction::ClearAll)
            return undo ? say::ClearAllUndone(back) : say::ClearAllRedone();
        if (focusMoved)
            return undo ? say::UndoneHere() : say::RedoneHere();
        return undo ? say::Undone(row, col, anchor.Content(row, col))
                    : say::Redone(row, col, anchor.Content(row, col));
    }
    case TAction::Reopen:
        return say::Reopened();
    case TAction::ClearAll:
        return say::AllCleared();
    case TAction::Show:
        return say::SolutionShown();
    case TAction::NoteMode:
        return session.NoteMode() ? say::NotesOn() : say::NotesOff();
    case TAction::Marks:
        return session.MarkMistakes() ? say::MarksOn() : say::MarksOff();
    case TAction::Hint:
        // The stage just shown, once; Shift+H reads the whole hint again.
        return words::HintStage(session.State(), anchor.play.ShownHint(), anchor.play.HintStage(),
                                words::TCircleNames::Words);
    case TAction::NewPuzzle: {
        // Heard now only while the window is in front; otherwise, as at start-up, the
        // reader hears the circles when it first enters the board.
        anchor.recited = anchor.Window()->isVisible() && anchor.Window()->isActiveWindow();
        anchor.entered = false;
        const std::int32_t circles = std::popcount(anchor.Circles());
        QStringList names;
        for (int r = 0; r < PointsSize; ++r)
            for (int c = 0; c < PointsSize; ++c)
                if (diagora::HasPoint(anchor.Circles(), r, c))
                    names.append(anchor.CircleName(r, c));
        return say::NewPuzzle(session.State().Size, session.State().Level, circles,
                              session.State().Level >= 3, names);
    }
    case TAction::None:
    case TAction::Select:
    case TAction::Done:
        break;
    }
    return {};
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

void AttachBoard(QWidget& Window, const diagora::TPlay& Play, TBoardControls Controls) {
    auto* anchor = new BoardAnchor(Window, Play, std::move(Controls));
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            Rename(anchor->controls.Cells[r][c], anchor->CellName(r, c));
    if (auto* bar = Window.findChild<QMenuBar*>(); bar && bar->accessibleName().isEmpty())
        bar->setAccessibleName(words::MainMenuName());
}

void BoardChanged(QWidget& Window, const diagora::TChange& Change, TReaderFocus Focus) {
    BoardAnchor* anchor = AnchorOf(&Window);
    if (!anchor || Change.Action == diagora::TAction::None)
        return;
    const diagora::TSession& session = anchor->session;
    const TBoardControls& controls = anchor->controls;
    // A recital due when the reader entered the board has been heard by now.
    anchor->SettleRecital();

    if (Change.Action == diagora::TAction::NewPuzzle || anchor->toldSize != session.State().Size ||
        anchor->toldCircles != anchor->Circles()) {
        // Cells and circles that came or went with the new puzzle.
        QList<QWidget*> before = anchor->MembersOf(anchor->toldSize, anchor->toldCircles);
        before.append(anchor->keys);
        const QList<QWidget*> now = anchor->Members();
        const std::int32_t n = session.State().Size;
        anchor->keys->move(controls.Squares[n - 1][n - 1]->geometry().bottomRight() - QPoint(1, 1));
        for (QWidget* gone : before)
            if (!now.contains(gone))
                Send(QAccessibleEvent(gone, QAccessible::ObjectDestroyed));
        for (QWidget* came : now)
            if (!before.contains(came))
                Send(QAccessibleEvent(came, QAccessible::ObjectCreated));
        const QString nameBefore =
            BoardAccessibleName(anchor->toldSize, std::popcount(anchor->toldCircles));
        anchor->toldSize = session.State().Size;
        anchor->toldCircles = anchor->Circles();
        if (QAccessibleInterface* board = BoardInterfaceOf(anchor);
            board && board->text(QAccessible::Name) != nameBefore)
            Send(QAccessibleEvent(board, QAccessible::NameChanged));
        for (int r = 0; r < PointsSize; ++r)
            for (int c = 0; c < PointsSize; ++c)
                if (diagora::HasPoint(anchor->Circles(), r, c))
                    Rename(controls.Circles[r][c], anchor->CircleName(r, c));
    }

    // Circles that broke or mended say so in their names.
    for (std::uint32_t changed = Change.BrokenBefore ^ session.BrokenCircles(); changed != 0;
         changed &= changed - 1) {
        const int point = std::countr_zero(changed);
        const std::int32_t r = diagora::PointRow(point), c = diagora::PointCol(point);
        if (diagora::HasPoint(anchor->Circles(), r, c))
            Rename(controls.Circles[r][c], anchor->CircleName(r, c));
    }

    const auto tellCell = [&](const diagora::TCellChange& cell) {
        Rename(controls.Cells[cell.Row][cell.Col], anchor->CellName(cell.Row, cell.Col));
        if (cell.RedBefore != cell.RedAfter)
            SendSelectedChanged(controls.Cells[cell.Row][cell.Col]);
    };

    // A newly selected cell gets the keyboard focus, and with it the reader's, told
    // after its own name and state and before the changes of the cell it was moved
    // from; so does the cell that an undo or redo changed, wherever the focus was.  A
    // cell that has the focus already and is selected is told by an announcement.
    const std::int32_t row = anchor->play.SelRow(), col = anchor->play.SelCol();
    QWidget* selected = row != -1 && col != -1 ? controls.Cells[row][col] : nullptr;
    // Whether the reader was on the cell that the change is about, before it.
    const bool onCell = selected && selected->hasFocus();
    const bool replayed = Change.Action == diagora::TAction::Undo ||
                          Change.Action == diagora::TAction::Redo ||
                          Change.Action == diagora::TAction::Reopen;
    const bool moved =
        selected && (replayed || row != Change.SelRowBefore || col != Change.SelColBefore);
    bool focusMoved = false, retold = false;
    if (moved) {
        for (const diagora::TCellChange& cell : Change.Cells)
            if (cell.Row == row && cell.Col == col)
                tellCell(cell);
        if (Focus == TReaderFocus::Follow) {
            if (!selected->hasFocus()) {
                selected->setFocus(Qt::OtherFocusReason); // which the reader is told
                focusMoved = selected->hasFocus();
                // A window in the background takes the focus only when it comes to the
                // front; a reader pressing a cell there is told the cell at once.
                if (!focusMoved && !anchor->Window()->isActiveWindow()) {
                    Send(QAccessibleEvent(selected, QAccessible::Focus));
                    focusMoved = true;
                }
            } else if (!replayed) {
                // The cell the reader is on, selected: a reader takes no second focus
                // event for the object it is on, so its name is announced.
                retold = true;
            }
        }
    }
    for (const diagora::TCellChange& cell : Change.Cells)
        if (!moved || cell.Row != row || cell.Col != col)
            tellCell(cell);

    QString message = Announcement(*anchor, Change, onCell, focusMoved);
    if (message.isEmpty() && retold)
        message = anchor->CellName(row, col);
    if (!message.isEmpty())
        anchor->Announce(message);
}

void QuietReturn(QWidget& Window) {
    if (BoardAnchor* anchor = AnchorOf(&Window))
        anchor->SetQuietReturn(true);
}

void Tell(QWidget& Window, const QString& Message) {
    if (BoardAnchor* anchor = AnchorOf(&Window); anchor && !Message.isEmpty())
        anchor->Announce(Message);
}

QString Reading(const QWidget& Window, TReading What) {
    const BoardAnchor* anchor = AnchorOf(&Window);
    if (!anchor)
        return {};
    const diagora::TSession& session = anchor->session;
    // The selected cell, else the one with the focus: after "Show" none is selected.
    std::int32_t row = anchor->play.SelRow(), col = anchor->play.SelCol();
    if (row == -1 || col == -1) {
        const BoardPlace focused = anchor->PlaceOf(anchor->FocusedCell());
        row = focused.row;
        col = focused.col;
    }
    if (row == -1 || col == -1 || row >= session.State().Size || col >= session.State().Size)
        return {};
    if (What == TReading::Circles)
        return say::CornerCirclesReading(row, col, anchor->CornerCircles(row, col));
    const bool across = What == TReading::Row;
    QStringList contents;
    for (std::int32_t k = 0; k < session.State().Size; ++k) {
        const diagora::TCell& cell = across ? session.Cell(row, k) : session.Cell(k, col);
        contents.append(words::LineCellContent(
            cell.Number, cell.Notes, across ? session.Mistake(row, k) : session.Mistake(k, col)));
    }
    return say::LineReading(across, across ? row : col, contents);
}

QString CellAccessibleName(std::int32_t Row, std::int32_t Col, const QString& Text, bool Selected,
                           diagora::TNumberSet Notes, bool Mistake) {
    return words::CellName(
        Row, Col, words::CellContent(Text.isEmpty() ? 0 : Text.toInt(), Notes, Mistake), Selected);
}

QString CircleAccessibleName(std::int32_t Row, std::int32_t Col, const diagora::TOperator& Point,
                             bool Broken) {
    return words::CircleName(Row, Col, Point, Broken);
}

QString BoardAccessibleName(std::int32_t Size, std::int32_t Circles) {
    return words::BoardName(Size, Circles);
}

#include "accessibility.moc"
