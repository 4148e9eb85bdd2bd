// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Diagora: starts the application, shows the one game window and runs until it closes.
#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/screenreader.h"
#include "platform/startup.h"
#include "presentation/catalogues.h"
#include "ui/diagora_u1.h"
#include "ui/mainicon.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    if (const std::optional<int> status = AnswerCommandLine(argc, argv))
        return *status;                  // --help, --version, a wrong argument or no desktop
    ShareOneHeap();                      // before any thread allocates
    diagora::words::QuietBrokenLocale(); // an unknown or broken locale: English, quietly
    LaunchSessionBus();                  // where none runs, before any second thread exists
    // A display that cannot be opened: one line, not Qt's abort, and no dbus-launch left.
    CatchPlatformFailure(AwaitSessionBusLaunch);
    QApplication application(argc, argv);
    ReleasePlatformFailure();
    InitApplication(MainIcon());
    diagora::words::LoadTranslations(); // the catalogues of the environment's language
    OverlapStartUpWaits(); // the font list read while the accessibility bridge connects
    FollowScreenReaders(); // and a screen reader started later finds the game

    TfDiagora window; // sets fDiagora and builds the first puzzle before it is shown
    window.show();
    return QApplication::exec();
}
