// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Following the accessibility bus: the bridge on the bus that runs, on once a reader wants it.
#include "platform/screenreader.h"

#include "platform/startup.h"

#include <QAccessible>
#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QQueue>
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
#include <QtGui/private/qspiapplicationadaptor_p.h>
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

// The bridge's connection object's enabledChanged(bool), after which the bridge may
// have built its objects; a signal of a class that Qt does not export, reached by name.
class TBridgeSignal : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
signals:
    void Changed();
public slots:
    void Receive(bool) { emit Changed(); }
};

#if DIAGORA_FOLLOWS_BRIDGE

const QString A11yService = QStringLiteral("org.a11y.Bus");
const QString A11yPath = QStringLiteral("/org/a11y/bus");
const QString StatusInterface = QStringLiteral("org.a11y.Status");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// The name Qt's bridge gives its connection to the accessibility bus.
const QString A11yConnectionName = QStringLiteral("a11y");
// Where the bridge's objects live on that bus, and the classes of the objects that
// its status update creates there (and creates again once they are gone): the
// adaptor, which owns the key forwarder (QSpiApplicationAdaptor), and the cache.  The
// device-event adaptor, made anew by each update too, is a D-Bus adaptor of the bridge
// itself, which the bridge's adaptor connector lists by interface.
const QString BridgePaths[] = {
    QStringLiteral("/org/a11y/atspi/accessible"),
    QStringLiteral("/org/a11y/atspi/cache"),
    QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
};
constexpr char AdaptorClass[] = "AtSpiAdaptor";
const char* const RebuiltClasses[] = {AdaptorClass, "QSpiDBusCache"};
constexpr char KeyForwarderClass[] = "QSpiApplicationAdaptor";
constexpr char DeviceEventClass[] = "DeviceEventControllerAdaptor";
constexpr char AdaptorConnectorClass[] = "QDBusAdaptorConnector";

bool IsA(const QObject* object, const char* className) {
    return std::strcmp(object->metaObject()->className(), className) == 0;
}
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
// The keys that the forwarder holds back until the accessibility bus has answered
// whether a screen reader took them.
struct HeldKeys {
    using Type = QQueue<QPair<QPointer<QObject>, QKeyEvent*>> QSpiApplicationAdaptor::*;
    friend Type MemberOf(HeldKeys);
};
template struct ExposeMember<BridgeConnection, &QSpiAccessibleBridge::dbusConnection>;
template struct ExposeMember<BridgeAdaptor, &QSpiAccessibleBridge::dbusAdaptor>;
template struct ExposeMember<HeldKeys, &QSpiApplicationAdaptor::keyEvents>;

// Sends the keys that the key forwarder holds back to their windows, as it does when
// the bus fails to answer, and empties its queue.  (Qt exports no run-time type of the
// forwarder's class, which the sanitizer's check of the cast would ask for.)
__attribute__((no_sanitize("vptr"))) void ReleaseHeldKeys(QObject* Forwarder) {
    auto& held = static_cast<QSpiApplicationAdaptor*>(Forwarder)->*MemberOf(HeldKeys{});
    while (!held.isEmpty()) {
        const auto [target, key] = held.dequeue();
        if (target)
            QCoreApplication::postEvent(target, key);
        else
            delete key;
    }
}

// Qt 6.4's key forwarder hands each key it held back to the window it was sent to, or,
// where that window has gone meanwhile (a key that closes a dialog, whose release
// arrives after the dialog went), drops it without deleting it: 88 bytes a key.
// Installed on each forwarder, the sink takes every key of a window that has gone just
// before the forwarder reads an answer of the bus (a queued call), so that such a key
// ends with the sink, which Qt deletes as it deletes every event it has delivered.
class TKeySink : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* Forwarder, QEvent* Event) override {
        if (Event->type() == QEvent::MetaCall)
            AdoptKeysOfGoneWindows(*Forwarder);
        return false;
    }
    bool event(QEvent* Event) override {
        return Event->type() == QEvent::KeyPress || Event->type() == QEvent::KeyRelease ||
               QObject::event(Event);
    }

private:
    // (The same cast as ReleaseHeldKeys's.)
    __attribute__((no_sanitize("vptr"))) void AdoptKeysOfGoneWindows(QObject& Forwarder) {
        auto& held = static_cast<QSpiApplicationAdaptor&>(Forwarder).*MemberOf(HeldKeys{});
        for (auto& [target, key] : held)
            if (!target)
                target = this;
    }
};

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

        // Whenever the bridge has built its objects, by itself or for Serve, its key
        // forwarder gets the sink.
        auto* built = new TBridgeSignal(this);
        QObject::connect(&connection, SIGNAL(enabledChanged(bool)), built, SLOT(Receive(bool)));
        connect(built, &TBridgeSignal::Changed, this, &TBusFollower::GuardKeyForwarders);
        GuardKeyForwarders();
        // Keys held back when the game ends would outlive it in Qt's queue (the release
        // of the key that ended it); they go with the other events that Qt discards.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            for (QObject* forwarder : KeyForwarders())
                ReleaseHeldKeys(forwarder);
        });

        settle.setSingleShot(true);
        settle.setInterval(SettleMs);
        connect(&settle, &QTimer::timeout, this, &TBusFollower::Ask);
        auto* owner = new QDBusServiceWatcher(A11yService, session,
                                              QDBusServiceWatcher::WatchForOwnerChange, this);
        connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this,
                [this](const QString&, const QString&, const QString& NewOwner) {
                    if (NewOwner.isEmpty())
                        Drop(); // the bus has gone with its launcher
                    else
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
        // The bus the bridge found by itself at the start, with its objects there, is
        // taken as the one that runs.
        if (connected && served.isEmpty() && bridge.*MemberOf(BridgeAdaptor{}))
            served = Address;
        if (!connected || served != Address) {
            Rebuild(Address);
            if (!bridge.dBusConnection().isConnected())
                return;
        } else if (bridge.isActive()) {
            return;
        }
        bridge.enabledChanged(true); // builds its objects where there are none
        GuardKeyForwarders();
        DropOldDeviceEvents();
        // A screen reader that arrived after the focus did learns where it is.
        if (QWidget* focus = QApplication::focusWidget()) {
            QAccessibleEvent event(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&event);
        }
    }

    // The key forwarders of the bridge's adaptors (one, or none).
    QList<QObject*> KeyForwarders() const {
        QList<QObject*> forwarders;
        for (QObject* child : bridge.children())
            if (IsA(child, AdaptorClass))
                for (QObject* forwarder : child->children())
                    if (IsA(forwarder, KeyForwarderClass))
                        forwarders.append(forwarder);
        return forwarders;
    }

    void GuardKeyForwarders() {
        for (QObject* forwarder : KeyForwarders())
            forwarder->installEventFilter(&keySink);
    }

    // Takes the bridge's objects off the bus it used, which may be gone: nothing is
    // sent there any more, and the key forwarder goes with the adaptor, so that keys no
    // longer wait for that bus (and each fail there with a warning).  The keys it still
    // held go to their windows, as after a failed answer.  The bridge stays active.
    void Drop() {
        QDBusConnection old = bridge.dBusConnection();
        for (const QString& path : BridgePaths)
            old.unregisterObject(path, QDBusConnection::UnregisterTree);
        bridge.*MemberOf(BridgeAdaptor{}) = nullptr;
        const QObjectList children = bridge.children(); // a copy: deleting changes the list
        for (QObject* child : children) {
            if (!std::any_of(std::begin(RebuiltClasses), std::end(RebuiltClasses),
                             [child](const char* Rebuilt) { return IsA(child, Rebuilt); }))
                continue;
            for (QObject* forwarder : child->children())
                if (IsA(forwarder, KeyForwarderClass))
                    ReleaseHeldKeys(forwarder);
            delete child;
        }
        served.clear();
    }

    // Drops the bridge's objects and connects it to the accessibility bus at Address,
    // where its status update (through the bridge's connection object) builds them anew.
    void Rebuild(const QString& Address) {
        Drop();
        // Until now the name held the old connection, which a new connection under the
        // same name would be again.
        QDBusConnection::disconnectFromBus(A11yConnectionName);
        QMetaObject::invokeMethod(&connection, "connectA11yBus", Qt::DirectConnection,
                                  Q_ARG(QString, Address));
        served = bridge.dBusConnection().isConnected() ? Address : QString();
    }

    // Each status update that built the bridge's objects made a device-event adaptor;
    // the newest serves.  Once the bridge's adaptor connector lists it in place of the
    // older ones (its polish, which Qt would run later), they go.
    void DropOldDeviceEvents() {
        QList<QObject*> adaptors;
        for (QObject* child : bridge.children())
            if (IsA(child, DeviceEventClass))
                adaptors.append(child);
        if (adaptors.size() < 2)
            return;
        for (QObject* child : bridge.children())
            if (IsA(child, AdaptorConnectorClass))
                QMetaObject::invokeMethod(child, "polish", Qt::DirectConnection);
        adaptors.removeLast();
        qDeleteAll(adaptors);
    }

    QDBusConnection session;
    QSpiAccessibleBridge& bridge;
    DBusConnection& connection;
    QTimer settle;
    TKeySink keySink;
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
