// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up probe: starts a Qt application, shows one window and exits as soon as the
// window's first frame has been painted, printing the steady clock's readings (in
// nanoseconds) at its first paint and when the frame is finished.  window_bench runs it
// as a child process.
//
//   diagora_startup_probe empty   QApplication and an empty QMainWindow of the game's size
//   diagora_startup_probe fair    the same window with a label, a plain-text box and six
//                                 buttons in the game's 17 px font: it pays for the same
//                                 font and text set-up as the game
//   diagora_startup_probe game    the game, set up exactly as app/main.cpp does it
#include "platform/application.h"
#include "platform/commandline.h"
#include "platform/screenreader.h"
#include "platform/startup.h"
#include "presentation/catalogues.h"
#include "ui/diagora_u1.h"
#include "ui/mainicon.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

// The game window's size: the 1078 x 590 client area and the menu bar above it.
constexpr int WindowWidth = 1078;
constexpr int WindowHeight = 590 + 25;
constexpr int WindowFontPixels = 17;

std::int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Prints two moments, on the steady clock in nanoseconds, and quits: the first paint,
// when the window starts painting its first frame, and the finished frame.  A window
// paints its frame, all its widgets and the flush to the screen, inside the one event
// (the first expose) that reaches it, so the frame is finished when the event that
// brought the first paint has been handled.  The quit is queued behind whatever that
// frame left to do next (the game's window icon), so that the peak resident size
// counts it.
class ProbeApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override {
        ++depth_;
        if (event->type() == QEvent::Paint && firstPaint_ == 0)
            firstPaint_ = NowNs();
        const bool result = QApplication::notify(receiver, event);
        if (--depth_ == 0 && firstPaint_ != 0 && !stamped_) {
            stamped_ = true;
            std::printf("%lld %lld\n", static_cast<long long>(firstPaint_),
                        static_cast<long long>(NowNs()));
            std::fflush(stdout);
            QMetaObject::invokeMethod(this, &QCoreApplication::quit, Qt::QueuedConnection);
        }
        return result;
    }

private:
    int depth_ = 0;
    std::int64_t firstPaint_ = 0;
    bool stamped_ = false;
};

// The fair baseline's controls, placed roughly where the game has its text and buttons.
void AddTextAndButtons(QWidget* client) {
    auto* title = new QLabel(QStringLiteral("A Qt main window with text"), client);
    title->setGeometry(336, 6, 406, 30);
    auto* text = new QPlainTextEdit(client);
    text->setGeometry(8, 51, 1064, 150);
    text->setPlainText(QStringLiteral(
        "This window holds a label, a plain-text box and six push buttons.\n\n"
        "It sets the same pixel font as the game, so that it pays for loading the font "
        "configuration, matching a face and shaping its text, as every window with text "
        "does before its first frame."));
    text->setReadOnly(true);
    for (int k = 0; k < 6; ++k) {
        auto* button = new QPushButton(QString::number(k + 1), client);
        button->setGeometry(400 + 48 * k, 419, 31, 31);
    }
}

int Usage() {
    std::fputs("usage: diagora_startup_probe empty|fair|game\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return Usage();
    const bool game = std::strcmp(argv[1], "game") == 0;
    const bool fair = std::strcmp(argv[1], "fair") == 0;
    if (!game && !fair && std::strcmp(argv[1], "empty") != 0)
        return Usage();

    int qtArgc = 1; // the mode is ours, not Qt's
    // The game's own start as in app/main.cpp: the command line and the desktop first.
    if (game) {
        if (const std::optional<int> status = AnswerCommandLine(qtArgc, argv))
            return *status;
        ShareOneHeap();
        diagora::words::QuietBrokenLocale();
        LaunchSessionBus();
        CatchPlatformFailure(AwaitSessionBusLaunch);
    }
    ProbeApplication application(qtArgc, argv);
    if (game)
        ReleasePlatformFailure();

    if (game) {
        InitApplication(MainIcon());
        diagora::words::LoadTranslations();
        OverlapStartUpWaits();
        FollowScreenReaders();
        TfDiagora window;
        window.show();
        return QApplication::exec();
    }

    QMainWindow window;
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    if (fair) {
        QFont font = QApplication::font();
        font.setPixelSize(WindowFontPixels);
        window.setFont(font);
        AddTextAndButtons(client);
    }
    window.resize(WindowWidth, WindowHeight);
    window.show();
    return QApplication::exec();
}
