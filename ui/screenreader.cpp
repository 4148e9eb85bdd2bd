// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Following the accessibility bus: the bridge on the bus that runs, on once a reader wants it.
#include "ui/screenreader.h"

#include "ui/startup.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <QVariantMap>
#include <QWidget>
#include <QtGlobal>

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

// The follower works on members of Qt's accessibility bridge that are no API: it is
// built only for the Qt it was written for, and runs only with that Qt.
#define DIAGORA_FOLLOWS_BRIDGE (QT_VERSION == QT_VERSION_CHECK(6, 4, 2))
#if DIAGORA_FOLLOWS_BRIDGE
#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>
class AtSpiAdaptor; // the bridge's, declared by its header outside Qt's namespace
#endif

namespace {

constexpr char BridgeQtVersion[] = "6.4.2";

// org.freedesktop.DBus.Properties.PropertiesChanged, which the session bus delivers
// by the slot's signature, as a signal with the interface's name.
class TPropertiesSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void Changed(const QString& Interface);
public slots:
    void Receive(const QString& Interface, const QVariantMap&, const QStringList&) {
        emit Changed(Interface);
    }
};

#if DIAGORA_FOLLOWS_BRIDGE

const QString A11yService = QStringLiteral("org.a11y.Bus");
const QString A11yPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The name Qt's bridge gives its connection to the accessibility bus.
const QString A11yConnectionName = QStringLiteral("a11y");
// Where the bridge's objects live on that bus, and the classes of the objects that
// its status update creates there (and creates again once they are gone).  Its
// device-event adaptor stays, since Qt's list of the bridge's adaptors keeps a pointer
// to it: the update adds one more of those small forwarders for each new bus.
const QString BridgePaths[] = {
    QStringLiteral("/org/a11y/atspi/accessible"),
    QStringLiteral("/org/a11y/atspi/cache"),
    QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
};
const char* const RebuiltClasses[] = {"AtSpiAdaptor", "QSpiDBusCache"};
// Changes of the bus come in bursts (a new launcher, its name, its status): one
// look at the bus after the last of them.
constexpr int SettleMs = 50;

// Qt 6.4's bridge reads whether a screen reader is on (org.a11y.Status) once, when it
// starts, and builds its objects once, on the connection to the accessibility bus it
// has then; neither follows a screen reader started later nor a new bus.  Its
// connection object and its adaptor are private members: an explicit instantiation
// may name a private member (access is not checked there) and hands its address to
// the friend functions below, which is all this reads.
struct BridgeConnection {
    using Type = DBusConnection* QSpiAccessibleBridge::*;
    friend Type MemberOf(BridgeConnection);
};
struct BridgeAdaptor {
    using Type = AtSpiAdaptor* QSpiAccessibleBridge::*;
    friend Type MemberOf(BridgeAdaptor);
};
template <typename Tag, typename Tag::Type Member> struct ExposeMember {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
template struct ExposeMember<BridgeConnection, &QSpiAccessibleBridge::dbusConnection>;
template struct ExposeMember<BridgeAdaptor, &QSpiAccessibleBridge::dbusAdaptor>;

// Looks at the session bus whenever the accessibility bus gets a new owner or its
// status changes, on the GUI thread and only from replies (never while a call of its
// own is pending), and then puts the bridge, active, on the bus that runs, from the
// moment a screen reader (or the always-on variable) wants it.  It never runs the bridge's
// own status slot, which calls the accessibility bus blocking and aborts in libdbus
// when that connection has died.
class TBusFollower : public QObject {
public:
    TBusFollower(QDBusConnection Session, QSpiAccessibleBridge& Bridge, DBusConnection& Connection)
        : QObject(qApp), session(std::move(Session)), bridge(Bridge), connection(Connection) {
        // The bridge's own watcher would run its status slot on a new bus; that is
        // ours to do now.
        for (auto* watcher : connection.findChildren<QDBusServiceWatcher*>())
            QObject::disconnect(watcher, nullptr, &connection, nullptr);

        settle.setSingleShot(true);
        settle.setInterval(SettleMs);
        connect(&settle, &QTimer::timeout, this, &TBusFollower::Ask);
        auto* owner = new QDBusServiceWatcher(A11yService, session,
                                              QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& NewOwner) {
                    if (!NewOwner.isEmpty())
                        settle.start();
                });
        auto* properties = new TPropertiesSignal(this);
        connect(properties, &TPropertiesSignal::Changed, this, [this](const QString& Interface) {
            if (Interface == StatusInterface)
                settle.start();
        });
        session.connect(A11yService, A11yPath, PropertiesInterface,
                        QStringLiteral("PropertiesChanged"), properties,
                        SLOT(Receive(QString, QVariantMap, QStringList)));
        // The status may have changed since the bridge read it.
        settle.start();
    }

private:
    // Asks for the status and, where it wants the bridge, for the bus's address, which
    // goes to Serve().
    void Ask() {
        if (asking) {
            again = true;
            return;
        }
        asking = true;
        QDBusMessage getAll = QDBusMessage::createMethodCall(
            A11yService, A11yPath, PropertiesInterface, QStringLiteral("GetAll"));
        getAll << StatusInterface;
        // Only a bus that runs is asked: the session bus would start the accessibility
        // bus's launcher for the question, which no screen reader asked for.
        getAll.setAutoStartService(false);
        auto* status = new QDBusPendingCallWatcher(session.asyncCall(getAll), this);
        connect(status, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher* Call) {
                    Call->deleteLater();
                    const QDBusPendingReply<QVariantMap> reply = *Call;
                    if (reply.isError())
                        return Done();
                    // As Qt's bridge does, once on it stays on: a client that never
                    // sets the status (or the display's bus address) may have it on.
                    const QVariantMap values = reply.value();
                    const bool wanted =
                        bridge.isActive() ||
                        qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON") ||
                        values.value(QStringLiteral("ScreenReaderEnabled")).toBool() ||
                        values.value(QStringLiteral("IsEnabled")).toBool();
                    if (!wanted)
                        return Done();
                    QDBusMessage getAddress = QDBusMessage::createMethodCall(
                        A11yService, A11yPath, A11yService, QStringLiteral("GetAddress"));
                    getAddress.setAutoStartService(false);
                    auto* address =
                        new QDBusPendingCallWatcher(session.asyncCall(getAddress), this);
                    connect(address, &QDBusPendingCallWatcher::finished, this,
                            [this](QDBusPendingCallWatcher* Call) {
                                Call->deleteLater();
                                const QDBusPendingReply<QString> reply = *Call;
                                if (!reply.isError() && !reply.value().isEmpty())
                                    Serve(reply.value());
                                Done();
                            });
                });
    }

    void Done() {
        asking = false;
        if (std::exchange(again, false))
            Ask();
    }

    // Puts the bridge, active, on the accessibility bus at Address.
    void Serve(const QString& Address) {
        const bool connected = bridge.dBusConnection().isConnected();
        // The bus the bridge found by itself at the start is taken as the one that runs.
        if (connected && served.isEmpty())
            served = Address;
        if (!connected || served != Address) {
            Rebuild(Address);
            if (!bridge.dBusConnection().isConnected())
                return;
        } else if (bridge.isActive()) {
            return;
        }
        bridge.enabledChanged(true); // builds its objects where there are none
        // A screen reader that arrived after the focus did learns where it is.
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }

    // Drops the bridge's objects on the bus it used and connects it to Address.
    void Rebuild(const QString& Address) {
        QDBusConnection old = bridge.dBusConnection();
        for (const QString& path : BridgePaths)
            old.unregisterObject(path, QDBusConnection::UnregisterTree);
        bridge.*MemberOf(BridgeAdaptor{}) = nullptr;
        const QObjectList children = bridge.children(); // a copy: deleting changes the list
        for (QObject* child : children) {
            const char* name = child->metaObject()->className();
            if (std::any_of(
                    std::begin(RebuiltClasses), std::end(RebuiltClasses),
                    [name](const char* Rebuilt) { return std::strcmp(name, Rebuilt) == 0; }))
                delete child;
        }
        // Until now the name held the old connection, which a new connection under the
        // same name would be again.
        QDBusConnection::disconnectFromBus(A11yConnectionName);
        QMetaObject::invokeMethod(&connection, "connectA11yBus", Qt::DirectConnection,
                                  Q_ARG(QString, Address));
        served = bridge.dBusConnection().isConnected() ? Address : QString();
    }

    QDBusConnection session;
    QSpiAccessibleBridge& bridge;
    DBusConnection& connection;
    QTimer settle;
    QString served; // the address of the bus the bridge's objects are on
    bool asking = false;
    bool again = false;
};

#endif

} // namespace

void FollowScreenReaders() {
#if DIAGORA_FOLLOWS_BRIDGE
    // Built with 6.4.2, the game may run on a later Qt 6, whose bridge differs inside;
    // on other platforms the accessibility is no bridge of this kind.
    if (std::strcmp(qVersion(), BridgeQtVersion) != 0 || !AccessibilityUsesSessionBus())
        return;
    QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
    DBusConnection* connection = bridge ? bridge->*MemberOf(BridgeConnection{}) : nullptr;
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!connection || !session.isConnected())
        return;
    new TBusFollower(session, *bridge, *connection);
#else
    (void)BridgeQtVersion;
#endif
}

#include "screenreader.moc"
