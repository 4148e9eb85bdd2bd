// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Following the accessibility bus: the bridge reads the status again on every change.
#include "ui/screenreader.h"

#include "ui/accessibility.h"

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <QtGui/private/dbusconnection_p.h>
#include <QtGui/private/qspiaccessiblebridge_p.h>

namespace {

// Qt 6.4's bridge asks the accessibility bus once, when it starts, whether a screen
// reader is on (org.a11y.Status); its connection object only connects to the bus
// and registers the application from the slot that does that, serviceRegistered(),
// and nothing runs the slot again when the status changes.  This runs it again on
// every change.  The connection object is a private member of the bridge: an
// explicit instantiation may name a private member (access is not checked there),
// and hands its address to the friend function below, which is all this reads.
struct BridgeConnection {
    using Type = DBusConnection* QSpiAccessibleBridge::*;
    friend Type MemberOf(BridgeConnection);
};
template <typename Tag, typename Tag::Type Member> struct ExposeMember {
    friend typename Tag::Type MemberOf(Tag) { return Member; }
};
template struct ExposeMember<BridgeConnection, &QSpiAccessibleBridge::dbusConnection>;

class TStatusFollower : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

public slots:
    // org.freedesktop.DBus.Properties.PropertiesChanged of the bus launcher.
    void StatusChanged(const QString& interface, const QVariantMap&, const QStringList&) {
        if (interface != QLatin1StringView("org.a11y.Status"))
            return;
        QSpiAccessibleBridge* bridge = QSpiAccessibleBridge::instance();
        DBusConnection* connection = bridge ? bridge->*MemberOf(BridgeConnection{}) : nullptr;
        // By name: the slot is private, and the meta-object of the connection's class
        // is not exported; its virtual metaObject() is all the call needs.
        if (connection)
            QMetaObject::invokeMethod(connection, "serviceRegistered", Qt::QueuedConnection);
    }
};

} // namespace

void FollowScreenReaders() {
    // Elsewhere the platform's accessibility is no bridge of this kind.
    if (!AccessibilityUsesSessionBus())
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* follower = new TStatusFollower(qApp);
    bus.connect(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                QStringLiteral("org.freedesktop.DBus.Properties"),
                QStringLiteral("PropertiesChanged"), follower,
                SLOT(StatusChanged(QString, QVariantMap, QStringList)));
}

#include "screenreader.moc"
