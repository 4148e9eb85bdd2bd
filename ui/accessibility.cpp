// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Accessible interfaces of the board, its cells and circles, and the events a reader needs.
#include "ui/accessibility.h"

#include "ui/diagora_u1.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMenuBar>
#include <QPointer>

#include <array>

namespace {

constexpr int GridSize = 6;   // cells per row and column of the largest board
constexpr int PointsSize = 5; // interior points per row and column of the largest board

const QString MenuBarName = QStringLiteral("Main menu");

// The words a reader says for a circle's operator; an empty word for no circle.
QString OperatorWords(const std::string& op) {
    struct Words {
        const char* op;
        const char* words;
    };
    static const Words table[] = {
        {diagora::OpAdd, "plus"},       {diagora::OpSubtract, "minus"},
        {diagora::OpMultiply, "times"}, {diagora::OpDivide, "divided by"},
        {diagora::OpEven, "even"},      {diagora::OpOdd, "odd"},
    };
    for (const Words& entry : table)
        if (op == entry.op)
            return QString::fromLatin1(entry.words);
    return {};
}

// What a static text of the window is on the board.
struct BoardPlace {
    enum Kind { None, Cell, Circle } kind = None;
    int row = -1;
    int col = -1;
};

TfDiagora* WindowOf(const QWidget* widget) {
    return widget ? qobject_cast<TfDiagora*>(widget->window()) : nullptr;
}

BoardPlace PlaceOf(const TfDiagora& w, const QWidget* text) {
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            if (w.GridLabels[r][c] == text)
                return {BoardPlace::Cell, r, c};
    for (int r = 0; r < PointsSize; ++r)
        for (int c = 0; c < PointsSize; ++c)
            if (w.CircleLabels[r][c] == text)
                return {BoardPlace::Circle, r, c};
    return {};
}

bool Shown(const QWidget* widget) {
    return widget && !widget->isHidden();
}

bool IsRed(const TfDiagora& w, int r, int c) {
    return w.GridShapes[r][c] && w.GridShapes[r][c]->BrushColor() == clRed;
}

// The board as a reader walks it: the shown cells row by row, each row followed by
// the shown circles on the grid line below it.
QList<TStaticText*> BoardMembers(const TfDiagora& w) {
    QList<TStaticText*> members;
    for (int r = 0; r < GridSize; ++r) {
        for (int c = 0; c < GridSize; ++c)
            if (Shown(w.GridLabels[r][c]))
                members.append(w.GridLabels[r][c]);
        for (int c = 0; r < PointsSize && c < PointsSize; ++c)
            if (Shown(w.CircleLabels[r][c]))
                members.append(w.CircleLabels[r][c]);
    }
    return members;
}

int ShownCircles(const TfDiagora& w) {
    int circles = 0;
    for (const auto& row : w.CircleLabels)
        for (const TStaticText* label : row)
            circles += Shown(label) ? 1 : 0;
    return circles;
}

QString CellName(const TfDiagora& w, int r, int c) {
    return CellAccessibleName(r, c, w.GridLabels[r][c]->text(), IsRed(w, r, c));
}

void Send(QAccessibleEvent&& event) {
    QAccessible::updateAccessibility(&event);
}

void SendSelectedChanged(QObject* object) {
    QAccessible::State changed;
    changed.selected = true;
    Send(QAccessibleStateChangeEvent(object, changed));
}

// The board has no widget of its own: this object, a child of the window, stands
// for it, owns its interface (the accessibility cache deletes it with this object)
// and remembers what the reader was last told.
class BoardAnchor : public QObject {
    Q_OBJECT
public:
    explicit BoardAnchor(TfDiagora& window);

    TfDiagora* Window() const { return qobject_cast<TfDiagora*>(parent()); }

    QPointer<TStaticText> focusCell; // the cell that last got the reader's focus
    std::int32_t selRow = -1;
    std::int32_t selCol = -1;
    std::array<std::array<bool, GridSize>, GridSize> red{};
    QList<TStaticText*> members;
    QString name;
};

BoardAnchor* AnchorOf(const TfDiagora& w) {
    return w.findChild<BoardAnchor*>(QString(), Qt::FindDirectChildrenOnly);
}

// The board: a group of the shown cells and circles, named with its size and the
// number of circles.
class BoardInterface : public QAccessibleInterface {
public:
    explicit BoardInterface(BoardAnchor* anchor) : anchor_(anchor) {}

    bool isValid() const override { return anchor_ && anchor_->Window(); }
    QObject* object() const override { return anchor_; }
    QWindow* window() const override {
        TfDiagora* w = Window();
        return w ? w->windowHandle() : nullptr;
    }

    QAccessibleInterface* parent() const override {
        TfDiagora* w = Window();
        return w ? QAccessible::queryAccessibleInterface(w->Client) : nullptr;
    }
    int childCount() const override { return Members().size(); }
    QAccessibleInterface* child(int index) const override {
        const QList<TStaticText*> members = Members();
        if (index < 0 || index >= members.size())
            return nullptr;
        return QAccessible::queryAccessibleInterface(members[index]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        if (!child)
            return -1;
        return Members().indexOf(qobject_cast<TStaticText*>(child->object()));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (TStaticText* member : Members()) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(member);
            if (iface && iface->rect().contains(x, y))
                return iface;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override {
        if (!anchor_ || !Members().contains(anchor_->focusCell.data()))
            return nullptr;
        return QAccessible::queryAccessibleInterface(anchor_->focusCell.data());
    }

    QString text(QAccessible::Text t) const override {
        TfDiagora* w = Window();
        if (!w)
            return {};
        switch (t) {
        case QAccessible::Name:
            return BoardAccessibleName(w->State.Size, ShownCircles(*w));
        case QAccessible::Description: {
            // Levels 3 and 4 make puzzles whose circles allow exactly one filling.
            const QString keys = QStringLiteral("Arrow keys move the red selection, the number "
                                                "keys write into the selected cell, Delete "
                                                "clears it.");
            return w->State.Level >= 3 ? QStringLiteral("The puzzle has one solution. ") + keys
                                       : keys;
        }
        default:
            return {};
        }
    }
    void setText(QAccessible::Text, const QString&) override {}

    // The squares of the shown cells.
    QRect rect() const override {
        TfDiagora* w = Window();
        if (!w || !w->Client)
            return {};
        QRect bounds;
        for (const auto& row : w->GridShapes)
            for (const TShape* shape : row)
                if (Shown(shape))
                    bounds |= shape->geometry();
        return bounds.isNull() ? QRect()
                               : QRect(w->Client->mapToGlobal(bounds.topLeft()), bounds.size());
    }
    QAccessible::Role role() const override { return QAccessible::Grouping; }
    QAccessible::State state() const override {
        QAccessible::State s;
        TfDiagora* w = Window();
        s.invisible = !w || !w->isVisible();
        s.offscreen = s.invisible;
        return s;
    }

private:
    TfDiagora* Window() const { return anchor_ ? anchor_->Window() : nullptr; }
    QList<TStaticText*> Members() const {
        TfDiagora* w = Window();
        return w ? BoardMembers(*w) : QList<TStaticText*>{};
    }

    QPointer<BoardAnchor> anchor_;
};

BoardAnchor::BoardAnchor(TfDiagora& window) : QObject(&window) {
    QAccessible::registerAccessibleInterface(new BoardInterface(this));
    // The keyboard focus moving to a control takes the reader's focus off the cell.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now)
            focusCell = nullptr;
    });
}

QAccessibleInterface* BoardInterfaceOf(const TfDiagora& w) {
    BoardAnchor* anchor = AnchorOf(w);
    return anchor ? QAccessible::queryAccessibleInterface(anchor) : nullptr;
}

// A static text of the window.  A cell speaks its place, its number and whether it
// is the red one, and can be pressed like a click; a circle speaks its place and
// meaning.  Both belong to the board.  Any other text is named by its caption.
class TextInterface : public QAccessibleWidget {
public:
    explicit TextInterface(TStaticText* text) : QAccessibleWidget(text, QAccessible::StaticText) {}

    QAccessible::Role role() const override {
        return Place().kind == BoardPlace::Cell ? QAccessible::Cell : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name)
            return QAccessibleWidget::text(t);
        const BoardPlace place = Place();
        TfDiagora* w = WindowOf(widget());
        if (place.kind == BoardPlace::Cell)
            return CellName(*w, place.row, place.col);
        if (place.kind == BoardPlace::Circle)
            return CircleAccessibleName(place.row, place.col,
                                        w->State.Operators[place.row][place.col]);
        const QString name = widget()->accessibleName();
        return name.isEmpty() ? static_cast<const QLabel*>(widget())->text() : name;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        const BoardPlace place = Place();
        if (place.kind != BoardPlace::Cell)
            return s;
        TfDiagora* w = WindowOf(widget());
        const BoardAnchor* anchor = AnchorOf(*w);
        s.selectable = true;
        s.selected = IsRed(*w, place.row, place.col);
        s.focusable = true;
        s.focused = anchor && anchor->focusCell == widget() && w->isActiveWindow();
        return s;
    }

    QAccessibleInterface* parent() const override {
        // Also while hidden, so that a reader is told that it left the board.
        TfDiagora* w = WindowOf(widget());
        if (Place().kind != BoardPlace::None)
            if (QAccessibleInterface* board = BoardInterfaceOf(*w))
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
        if (place.kind == BoardPlace::Cell && action == pressAction())
            WindowOf(widget())->laGridClick(place.row, place.col);
        else
            QAccessibleWidget::doAction(action);
    }

private:
    BoardPlace Place() const {
        const TfDiagora* w = WindowOf(widget());
        return w ? PlaceOf(*w, widget()) : BoardPlace{};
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
        TfDiagora* w = WindowOf(widget());
        QAccessibleInterface* board = nullptr;
        if (w && w->Client == widget())
            board = BoardInterfaceOf(*w);
        for (QObject* object : widget()->children()) {
            auto* child = qobject_cast<QWidget*>(object);
            if (!child || child->isWindow() || child->isHidden())
                continue;
            if (qobject_cast<TShape*>(child))
                continue;
            if (w && PlaceOf(*w, child).kind != BoardPlace::None) {
                // The board stands where the first cell text stands.
                if (board && PlaceOf(*w, child).kind == BoardPlace::Cell &&
                    !children.contains(board))
                    children.append(board);
                continue;
            }
            if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(child))
                children.append(iface);
        }
        return children;
    }
};

QAccessibleInterface* Factory(const QString& className, QObject* object) {
    if (className == QLatin1String("TStaticText"))
        return new TextInterface(static_cast<TStaticText*>(object));
    if (className == QLatin1String("QWidget") && qobject_cast<TfDiagora*>(object->parent()))
        return new ClientInterface(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(Factory);
        return true;
    }();
    (void)installed;
}

bool AccessibilityUsesSessionBus() {
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1StringView("xcb")) ||
           platform.startsWith(QLatin1StringView("wayland"));
}

void ConnectAccessibility() {
    (void)QAccessible::isActive();
}

QString CellAccessibleName(std::int32_t Row, std::int32_t Col, const QString& Text, bool Selected) {
    QString name = QStringLiteral("Row %1, column %2, %3")
                       .arg(Row + 1)
                       .arg(Col + 1)
                       .arg(Text.isEmpty() ? QStringLiteral("empty") : Text);
    if (Selected)
        name += QStringLiteral(", selected");
    return name;
}

QString CircleAccessibleName(std::int32_t Row, std::int32_t Col, const diagora::TOperator& Point) {
    const QString words = OperatorWords(Point.Op);
    if (words.isEmpty())
        return {};
    const bool parity = Point.Op == diagora::OpEven || Point.Op == diagora::OpOdd;
    return QStringLiteral("%1, between rows %2 and %3, columns %4 and %5")
        .arg(parity ? words : QString::number(Point.Value) + ' ' + words)
        .arg(Row + 1)
        .arg(Row + 2)
        .arg(Col + 1)
        .arg(Col + 2);
}

QString BoardAccessibleName(std::int32_t Size, std::int32_t Circles) {
    return QStringLiteral("Diagora board, %1 by %1, %2 %3")
        .arg(Size)
        .arg(Circles)
        .arg(Circles == 1 ? QStringLiteral("circle") : QStringLiteral("circles"));
}

void BoardChanged(TfDiagora& w) {
    BoardAnchor* anchor = AnchorOf(w);
    if (!anchor)
        anchor = new BoardAnchor(w);
    if (w.mMenu && w.mMenu->accessibleName().isEmpty())
        w.mMenu->setAccessibleName(MenuBarName);

    // Cells and circles that came or went with a new puzzle.
    const QList<TStaticText*> members = BoardMembers(w);
    for (TStaticText* gone : std::as_const(anchor->members))
        if (!members.contains(gone))
            Send(QAccessibleEvent(gone, QAccessible::ObjectDestroyed));
    for (TStaticText* came : members)
        if (!anchor->members.contains(came))
            Send(QAccessibleEvent(came, QAccessible::ObjectCreated));
    anchor->members = members;

    if (const QString name = BoardAccessibleName(w.State.Size, ShownCircles(w));
        name != anchor->name) {
        anchor->name = name;
        if (QAccessibleInterface* board = BoardInterfaceOf(w))
            Send(QAccessibleEvent(board, QAccessible::NameChanged));
    }

    // The names are kept as the texts' accessible names as well: a caption change
    // then sends no event of its own, and each change is told once, here.
    const auto tellCell = [&w, anchor](int r, int c) {
        TStaticText* label = w.GridLabels[r][c];
        if (const QString name = CellName(w, r, c); label->accessibleName() != name)
            label->setAccessibleName(name);
        if (const bool red = IsRed(w, r, c); anchor->red[r][c] != red) {
            anchor->red[r][c] = red;
            SendSelectedChanged(label);
        }
    };

    // A newly selected cell gets the reader's focus, told after its own name and
    // state and before the changes of the cell it was moved from.
    const bool moved = w.State.SelRow != -1 && w.State.SelCol != -1 &&
                       (w.State.SelRow != anchor->selRow || w.State.SelCol != anchor->selCol);
    anchor->selRow = w.State.SelRow;
    anchor->selCol = w.State.SelCol;
    if (moved) {
        TStaticText* cell = w.GridLabels[w.State.SelRow][w.State.SelCol];
        tellCell(w.State.SelRow, w.State.SelCol);
        anchor->focusCell = cell;
        Send(QAccessibleEvent(cell, QAccessible::Focus));
    }
    for (int r = 0; r < GridSize; ++r)
        for (int c = 0; c < GridSize; ++c)
            tellCell(r, c);

    if (anchor->focusCell && anchor->focusCell->isHidden())
        anchor->focusCell = nullptr;

    for (int r = 0; r < PointsSize; ++r) {
        for (int c = 0; c < PointsSize; ++c) {
            TStaticText* label = w.CircleLabels[r][c];
            if (!Shown(label))
                continue;
            if (const QString name = CircleAccessibleName(r, c, w.State.Operators[r][c]);
                label->accessibleName() != name)
                label->setAccessibleName(name);
        }
    }
}

#include "accessibility.moc"
