// Start-up probe: starts a Qt application, shows one window and exits as soon as the
// window's first frame has been painted, printing the steady clock's reading (in
// nanoseconds) at that moment.  window_bench runs it as a child process.
//
//   diagora_startup_probe empty   QApplication and an empty QMainWindow of the game's size
//   diagora_startup_probe game    the game, set up exactly as app/main.cpp does it
#include "ui/diagora_u1.h"
#include "ui/mainicon.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// The game window's size on the offscreen platform: the 1078 x 590 client area and
// the menu bar above it.
constexpr int EmptyWidth = 1078;
constexpr int EmptyHeight = 590 + 25;

// Quits the event loop once the watched widget has received its first paint event;
// the quit is queued so that the frame being painted is finished and flushed first.
class FirstPaintQuit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            // The moment of the first frame, on the clock the benchmark started from.
            const auto now = std::chrono::steady_clock::now().time_since_epoch();
            std::printf("%lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

int Usage() {
    std::fputs("usage: diagora_startup_probe empty|game\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 2)
        return Usage();
    const bool game = std::strcmp(argv[1], "game") == 0;
    if (!game && std::strcmp(argv[1], "empty") != 0)
        return Usage();

    int qtArgc = 1; // the mode is ours, not Qt's
    QApplication application(qtArgc, argv);
    FirstPaintQuit quitter;

    if (game) {
        InitApplication();
        TfDiagora window;
        window.centralWidget()->installEventFilter(&quitter);
        window.show();
        return QApplication::exec();
    }

    QMainWindow window;
    auto* client = new QWidget(&window);
    window.setCentralWidget(client);
    window.resize(EmptyWidth, EmptyHeight);
    client->installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
