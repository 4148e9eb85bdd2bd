// Start-up probe: starts a Qt application, shows one window and exits as soon as the
// window's first frame has been painted, printing the steady clock's reading (in
// nanoseconds) at that moment.  window_bench runs it as a child process.
//
//   diagora_startup_probe empty   QApplication and an empty QMainWindow of the game's size
//   diagora_startup_probe fair    the same window with a label, a plain-text box and six
//                                 buttons in the game's 17 px font: it pays for the same
//                                 font and text set-up as the game
//   diagora_startup_probe game    the game, set up exactly as app/main.cpp does it
#include "ui/diagora_u1.h"
#include "ui/mainicon.h"

#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

#include <chrono>
#include <cstdio>
#include <cstring>

namespace {

// The game window's size: the 1078 x 590 client area and the menu bar above it.
constexpr int WindowWidth = 1078;
constexpr int WindowHeight = 590 + 25;
constexpr int WindowFontPixels = 17;

// Prints the moment of the first frame once the watched widget's first paint has
// been handled, then quits.  The paint of a top-level window is one pass over all its
// widgets followed by the flush to the screen, all inside one event; the queued call
// runs once that event is done, so the moment is that of the finished frame.
class FirstFrameQuit : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QMetaObject::invokeMethod(
                qApp,
                [] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf("%lld\n", static_cast<long long>(
                                              std::chrono::duration_cast<std::chrono::nanoseconds>(
                                                  now)
                                                  .count()));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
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
    QApplication application(qtArgc, argv);
    FirstFrameQuit quitter;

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
    if (fair) {
        QFont font = QApplication::font();
        font.setPixelSize(WindowFontPixels);
        window.setFont(font);
        AddTextAndButtons(client);
    }
    window.resize(WindowWidth, WindowHeight);
    client->installEventFilter(&quitter);
    window.show();
    return QApplication::exec();
}
