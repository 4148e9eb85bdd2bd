// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// --help, --version and a start without a desktop.
#include "platform/commandline.h"

#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#ifndef DIAGORA_VERSION
#error "DIAGORA_VERSION must be set by the build"
#endif

namespace {

constexpr std::string_view Usage =
    "Usage: diagora [--help | --version]\n"
    "\n"
    "Diagora, a logic game of Latin squares and diagonal clues, in a window of its own.\n"
    "It takes no arguments for play: start it and choose Help > \"How to play\" (F1) for\n"
    "the rules, the keys, the levels and the aids.\n"
    "\n"
    "  -h, --help     print this help and exit\n"
    "      --version  print the version and exit\n"
    "\n"
    "Qt's own options, such as -platform NAME, -style NAME or -reverse, go on to Qt.\n"
    "The game needs a graphical desktop (X11 or Wayland).  See also diagora(6).\n";

constexpr std::string_view Version = "diagora " DIAGORA_VERSION "\n"
                                     "Copyright (C) 2026 the Diagora developers\n"
                                     "License GPL-3.0-or-later: the GNU GPL, version 3 or later.\n";

constexpr const char* NoDesktop = "diagora: the game needs a graphical desktop (X11 or Wayland)";

// The options of Qt 6.4 that the application object and the xcb platform take, after
// one dash or two, and whether the next argument is the option's value; "-style=",
// "-stylesheet=" and "-qmljsdebugger=" carry theirs joined.
struct TQtOption {
    std::string_view Name;
    bool Valued;
};
constexpr TQtOption QtOptions[] = {
    {"platform", true},
    {"platformpluginpath", true},
    {"platformtheme", true},
    {"plugin", true},
    {"qwindowgeometry", true},
    {"geometry", true},
    {"qwindowtitle", true},
    {"title", true},
    {"qwindowicon", true},
    {"icon", true},
    {"session", true},
    {"style", true},
    {"stylesheet", true},
    {"display", true},
    {"name", true},
    {"visual", true},
    {"reverse", false},
    {"testability", false},
    {"widgetcount", false},
    {"nograb", false},
    {"dograb", false},
    {"qdevel", false},
    {"qdebug", false},
};
constexpr std::string_view QtJoinedOptions[] = {"style=", "stylesheet=", "qmljsdebugger="};

bool Set(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

int Print(std::string_view text) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
}

// A command line the game does not take: the fault, with the argument in quotes, and
// the usage line on standard error; exit status 2.
int Refuse(std::string_view before, std::string_view argument, std::string_view after = {}) {
    const std::string_view usageLine = Usage.substr(0, Usage.find('\n') + 1);
    std::string text = "diagora: ";
    text.append(before).append("'").append(argument).append("'").append(after);
    text.append("\n").append(usageLine);
    std::fwrite(text.data(), 1, text.size(), stderr);
    return 2;
}

// The option's name without its one or two dashes, or empty for no option.
std::string_view OptionName(std::string_view argument) {
    if (argument.size() < 2 || argument[0] != '-')
        return {};
    argument.remove_prefix(argument[1] == '-' ? 2 : 1);
    return argument;
}

// The messages that Qt logs while the platform starts, held until it has.
struct THeldMessage {
    QtMsgType Type;
    std::string File, Function, Category;
    int Line;
    QString Text;
};
std::mutex HeldLock;
std::vector<THeldMessage> Held;
QtMessageHandler Before = nullptr;

void (*BeforeExit)() = nullptr;

void HoldMessage(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    if (type == QtFatalMsg) {
        // Qt would abort next; nothing of the program has run yet, so it ends here.
        if (BeforeExit)
            BeforeExit();
        std::fprintf(stderr, "%s; the display could not be opened.\n", NoDesktop);
        std::fflush(stderr);
        std::_Exit(1);
    }
    const std::lock_guard lock(HeldLock);
    auto copy = [](const char* s) { return std::string(s ? s : ""); };
    Held.push_back({type, copy(context.file), copy(context.function), copy(context.category),
                    context.line, text});
}

} // namespace

std::optional<int> AnswerCommandLine(int argc, char* argv[]) {
    bool desktopArgument = false; // -platform, or -display for xcb
    for (int k = 1; k < argc; ++k) {
        const std::string_view argument = argv[k];
        if (argument == "--") {
            if (k + 1 < argc)
                return Refuse("unexpected argument ", argv[k + 1]);
            break;
        }
        if (argument == "--help" || argument == "-h")
            return Print(Usage);
        if (argument == "--version")
            return Print(Version);
        const std::string_view name = OptionName(argument);
        if (name.empty())
            return Refuse(argument.starts_with('-') ? "unknown option " : "unexpected argument ",
                          argument);
        if (std::any_of(std::begin(QtJoinedOptions), std::end(QtJoinedOptions),
                        [name](std::string_view joined) { return name.starts_with(joined); }))
            continue;
        const auto* option =
            std::find_if(std::begin(QtOptions), std::end(QtOptions),
                         [name](const TQtOption& known) { return known.Name == name; });
        if (option == std::end(QtOptions))
            return Refuse("unknown option ", argument);
        if (option->Valued && ++k == argc)
            return Refuse("option ", argument, " needs a value");
        desktopArgument = desktopArgument || name == "platform" || name == "display";
    }
    if (!desktopArgument && !Set("QT_QPA_PLATFORM") && !Set("DISPLAY") && !Set("WAYLAND_DISPLAY")) {
        std::fprintf(stderr, "%s; neither DISPLAY nor WAYLAND_DISPLAY is set.\n", NoDesktop);
        return 1;
    }
    return std::nullopt;
}

void CatchPlatformFailure(void (*Cleanup)()) {
    BeforeExit = Cleanup;
    Before = qInstallMessageHandler(HoldMessage);
}

void ReleasePlatformFailure() {
    qInstallMessageHandler(Before);
    std::vector<THeldMessage> held;
    {
        const std::lock_guard lock(HeldLock);
        held.swap(Held);
    }
    // (An empty text stands for the null pointer that Qt gives where it knows nothing.)
    auto text = [](const std::string& s) { return s.empty() ? nullptr : s.c_str(); };
    for (const THeldMessage& message : held) {
        const QMessageLogContext context(text(message.File), message.Line, text(message.Function),
                                         text(message.Category));
        if (Before)
            Before(message.Type, context, message.Text);
    }
}
