// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Diagora: starts the application, shows the one game window and runs until it closes.
#include "ui/commandline.h"
#include "ui/diagora_u1.h"
#include "ui/mainicon.h"
#include "ui/screenreader.h"
#include "ui/startup.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status; // --help, --version, a wrong argument or no desktop
    LaunchSessionBus(); // where none runs, before any second thread exists
    // A display that cannot be opened: one line, not Qt's abort, and no dbus-launch left.
    CatchPlatformFailure(AwaitSessionBusLaunch);
    QApplication application(argc, argv);
    ReleasePlatformFailure();
    InitApplication();
    OverlapStartUpWaits(); // the font list read while the accessibility bridge connects
    FollowScreenReaders(); // and a screen reader started later finds the game

    TfDiagora window; // sets fDiagora and builds the first puzzle before it is shown
    window.show();
    return QApplication::exec();
}
