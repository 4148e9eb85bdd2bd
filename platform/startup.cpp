// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: one heap for every thread, dbus-launch by posix_spawn where libdbus would
// fork it, and the font list read while the bridge connects.
//
// Where a desktop session provides its bus (DBUS_SESSION_BUS_ADDRESS, or the user's bus
// socket XDG_RUNTIME_DIR/bus of a systemd session), nothing is started: libdbus connects
// to that bus and launches none, and Qt 6.4 launches nothing either, since its
// accessibility bridge only asks whether the accessibility bus's name has an owner and
// never activates it (nor does FollowScreenReaders).  Only where no bus is known and an
// X display is named does libdbus launch one ("autolaunch:"): it forks dbus-launch from
// inside Qt, beside Qt's threads, with the child's output and errors in pipes of its own.
// The game starts that same dbus-launch first, by posix_spawn, with its standard output
// in a pipe and its standard input and error on /dev/null, so that nothing it writes
// reaches the terminal (dbus-launch tells a display it cannot open on standard error).
// Its first process ends with its answer; the bus it leaves behind, a dbus-daemon and
// dbus-launch's watcher, belongs to the X display: every program of the display finds
// it there, and the watcher ends it when the display closes.
#include "platform/startup.h"

#include <QAccessible>
#include <QByteArray>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QThreadPool>

#include <cerrno>

#include <fcntl.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

bool AccessibilityUsesSessionBus() {
    const QString platform = QGuiApplication::platformName();
    return platform.startsWith(QLatin1StringView("xcb")) ||
           platform.startsWith(QLatin1StringView("wayland"));
}

namespace {

// The session bus that LaunchSessionBus started: dbus-launch's process and the pipe
// of its answer, or -1.
struct LaunchedBus {
    pid_t pid = -1;
    int answer = -1;
} launchedBus;

// Where libdbus would find a session bus without launching one: the variable, or
// the user's bus socket (XDG_RUNTIME_DIR/bus, a socket of this user).
bool SessionBusKnown() {
    if (qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        return true;
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    struct stat socket {};
    return !runtime.isEmpty() && stat((runtime + "/bus").constData(), &socket) == 0 &&
           S_ISSOCK(socket.st_mode) && socket.st_uid == getuid();
}

// The machine id that dbus-launch files the bus under, or empty.
QByteArray MachineId() {
    for (const char* path : {"/etc/machine-id", "/var/lib/dbus/machine-id"}) {
        const int file = open(path, O_RDONLY | O_CLOEXEC);
        if (file < 0)
            continue;
        char id[32];
        const ssize_t got = read(file, id, sizeof id);
        close(file);
        if (got == sizeof id)
            return QByteArray(id, sizeof id);
    }
    return {};
}

// Set where no bus could be launched: connecting to it fails at once, as libdbus's
// own attempt would have failed, but without a fork.
constexpr char NoSessionBus[] = "unix:path=/dev/null/no-session-bus";

// The address dbus-launch answered (--binary-syntax: the address up to a NUL, then
// its pids), after it has ended; empty on any failure.
QByteArray LaunchedBusAddress() {
    QByteArray answer;
    char chunk[512];
    for (ssize_t got; (got = read(launchedBus.answer, chunk, sizeof chunk)) != 0;) {
        if (got > 0)
            answer.append(chunk, got);
        else if (errno != EINTR)
            break;
    }
    close(launchedBus.answer);
    int status = 0;
    while (waitpid(launchedBus.pid, &status, 0) < 0 && errno == EINTR) {
    }
    launchedBus = {};
    const qsizetype end = answer.indexOf('\0');
    return end > 0 && WIFEXITED(status) && WEXITSTATUS(status) == 0 ? answer.left(end)
                                                                    : QByteArray();
}

} // namespace

void ShareOneHeap() {
#if defined(__GLIBC__)
    // One arena: the threads take turns at its lock, which they seldom wait for.
    mallopt(M_ARENA_MAX, 1);
#endif
}

void LaunchSessionBus() {
    // libdbus launches a bus only for X11, where it files it under the display.
    if (SessionBusKnown() || qEnvironmentVariableIsEmpty("DISPLAY") || launchedBus.pid >= 0)
        return;
    const QByteArray id = MachineId();
    if (id.isEmpty())
        return; // libdbus fails without one too, before it forks
    QByteArray autolaunch = "--autolaunch=" + id;
    char name[] = "dbus-launch";
    char binary[] = "--binary-syntax";
    char quiet[] = "--close-stderr";
    char* arguments[] = {name, autolaunch.data(), binary, quiet, nullptr};

    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0)
        return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    const int failed = posix_spawnp(&pid, name, &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (failed != 0) {
        close(ends[0]);
        qputenv("DBUS_SESSION_BUS_ADDRESS", NoSessionBus);
        return;
    }
    launchedBus = {pid, ends[0]};
}

void AwaitSessionBusLaunch() {
    if (launchedBus.pid >= 0)
        (void)LaunchedBusAddress();
}

void OverlapStartUpWaits() {
    if (launchedBus.pid >= 0) {
        const QByteArray address = LaunchedBusAddress();
        qputenv("DBUS_SESSION_BUS_ADDRESS", address.isEmpty() ? QByteArray(NoSessionBus) : address);
    }
    if (!AccessibilityUsesSessionBus())
        return;
    // The bridge is created at the first accessibility event and asks the session
    // bus, blocking, whether a screen reader runs: a few round trips (a bus that
    // LaunchSessionBus started is up by now, and libdbus launches none of its own).
    // The list of installed fonts, the first thing a window needs, is read meanwhile.  Only here:
    // the offscreen platform creates its font database lazily, which a second
    // thread must not race.
    QThreadPool::globalInstance()->start([] { (void)QFontDatabase::families(); });
    (void)QAccessible::isActive();
}
