// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version and a start without a desktop.
#include "ui/commandline.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#ifndef DIAGORA_VERSION
#error "DIAGORA_VERSION must be set by the build"
#endif

namespace {

constexpr const char* Usage =
    "Usage: diagora [--help | --version]\n"
    "\n"
    "Diagora, a logic game of Latin squares and diagonal clues, in a window of its own.\n"
    "It takes no arguments for play: start it and choose Help > \"How to play\" (F1) for\n"
    "the rules, the keys, the levels and the aids.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "The game needs a graphical desktop (X11 or Wayland).  See also diagora(6).\n";

constexpr const char* Version = "diagora " DIAGORA_VERSION "\n"
                                "Copyright (C) 2026 the Diagora developers\n"
                                "License GPL-3.0-or-later: the GNU GPL, version 3 or later.\n";

constexpr const char* NoDesktop = "diagora: the game needs a graphical desktop (X11 or Wayland)";

// A variable set to the empty string counts as unset, so DISPLAY="" is treated like no DISPLAY at
// all.
bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

int Print(const char* text) {
    std::fputs(text, stdout);
    // Output to stdout may be buffered, so a failed write can show up only at the flush; ferror
    // also catches one that fputs met earlier. The result is used directly as the exit status.
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// The messages that Qt logs while the platform starts, held until it has.
struct THeldMessage {
    QtMsgType Type;
    // Owned copies, because the log context holds bare pointers that need not outlive the handler
    // call.
    std::string File, Function, Category;
    int Line;
    QString Text;
};
// Guards Held, since Qt may call the message handler from more than one thread.
std::mutex HeldLock;
std::vector<THeldMessage> Held;
QtMessageHandler Before = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort next; nothing of the program has run yet, so it ends here.
        std::fprintf(stderr, "%s; the display could not be opened.\n", NoDesktop);
        std::fflush(stderr);
        // Ends without static destructors or atexit handlers. Messages already in Held are
        // dropped, and the fatal text itself is not printed.
        std::_Exit(1);
    }
    const std::lock_guard lock(HeldLock);
    // Building a std::string from a null pointer is undefined, so null becomes empty here and is
    // turned back into null on release.
    auto copy = [](const char* s) { return std::string(s ? s : ""); };
    Held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                    context.line, text});
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    bool platformArgument = false;
    // The first of the help and version options wins: "--version --help" prints the version. A
    // platform argument only sets a flag, so "-platform xcb --help" still prints the usage.
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--")
            break;
        if (argument == "--help" || argument == "-h")
            return Print(Usage);
        if (argument == "--version")
            return Print(Version);
        if (argument == "-platform" || argument == "--platform" ||
            argument.starts_with("-platform=") || argument.starts_with("--platform="))
            platformArgument = true;
    }
    if (!platformArgument && !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") &&
        !Set("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s; neither DISPLAY nor WAYLAND_DISPLAY is set.\n", NoDesktop);
        return 1;
    }
    return std::nullopt;
}

void CatchPlatformFailure() {
    Before = qInstallMessageHandler(HoldMessage);
}

void ReleasePlatformFailure() {
    // The earlier handler goes back first, so that messages logged from here on reach it directly
    // instead of being added to Held.
    qInstallMessageHandler(Before);
    std::vector<THeldMessage> held;
    {
        // The lock covers only the swap; the messages are passed on in their original order
        // without it.
        const std::lock_guard lock(HeldLock);
        held.swap(Held);
    }
    // (An empty text stands for the null pointer that Qt gives where it knows nothing.)
    auto text = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    for (const THeldMessage& message : held) {
        // The context borrows pointers into message, which stays alive in held throughout the
        // call.
        const QMessageLogContext context(text(message.File), message.Line, text(message.Function),
                                         text(message.Category));
        if (Before)
            Before(message.Type, context, message.Text);
    }
}
