// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's wish for less motion, from its settings files and its portal.
#include "ui/motion.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QDir>
#include <QSettings>
#include <QStandardPaths>
#include <QVariant>

namespace {

// A switch or a factor that is off: false, "false", 0 or "0".
bool SaysOff(const QVariant& value) {
    const QString text = value.toString().trimmed().toLower();
    bool number = false;
    const double factor = text.toDouble(&number);
    return text == QLatin1String("false") || (number && factor == 0);
}

bool FilesSayOff() {
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    const QSettings gtk(QDir(config).filePath(QStringLiteral("gtk-3.0/settings.ini")),
                        QSettings::IniFormat);
    const QVariant animations = gtk.value(QStringLiteral("Settings/gtk-enable-animations"));
    if (animations.isValid() && SaysOff(animations))
        return true;
    const QSettings kde(QDir(config).filePath(QStringLiteral("kdeglobals")), QSettings::IniFormat);
    const QVariant factor = kde.value(QStringLiteral("KDE/AnimationDurationFactor"));
    return factor.isValid() && SaysOff(factor);
}

// One setting of the desktop portal, or an invalid value where there is none to ask.
QVariant PortalSetting(const QDBusConnection& bus, const QString& group, const QString& key) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"),
        QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Settings"), QStringLiteral("Read"));
    call << group << key;
    call.setAutoStartService(false); // a portal that does not run is not started for this
    const QDBusMessage reply = bus.call(call, QDBus::Block, 250);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    QVariant value = reply.arguments().front();
    // The value comes wrapped in a variant, and in older portals in two.
    while (value.canConvert<QDBusVariant>())
        value = qvariant_cast<QDBusVariant>(value).variant();
    return value;
}

bool PortalSaysOff() {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return false; // no bus named: none is launched for this
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    const QVariant gnome = PortalSetting(bus, QStringLiteral("org.gnome.desktop.interface"),
                                         QStringLiteral("enable-animations"));
    if (gnome.isValid() && SaysOff(gnome))
        return true;
    const QVariant kde = PortalSetting(bus, QStringLiteral("org.kde.kdeglobals.KDE"),
                                       QStringLiteral("AnimationDurationFactor"));
    return kde.isValid() && SaysOff(kde);
}

} // namespace

bool DesktopReducesMotion() {
    return FilesSayOff() || PortalSaysOff();
}
