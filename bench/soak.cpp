// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Soak of the game window: Puzzle > New 10,000 times in one window, and its resident memory.
//
// The puzzles are chosen from the running event loop, one per turn of it, so that the
// window repaints (and deletes what was handed to deleteLater) between puzzles just as
// it does while a player clicks.  The program exits with 1 when the resident memory grew
// by the limit or more, or when a puzzle did not have the size and level chosen for it.
#include "model/rules.h"
#include "platform/application.h"
#include "presentation/catalogues.h"
#include "tests/ui/window_probe.h"
#include "ui/mainicon.h"

#include "paint_counter.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QTimer>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

using uitest::Item;
using uitest::State;

constexpr int Sizes = 3;                    // 4 x 4 .. 6 x 6
constexpr int Levels = diagora::LevelCount; // levels 1 .. 5
constexpr int SizeLevelCount = Sizes * Levels;
constexpr int WarmUpPuzzles = 5 * SizeLevelCount; // before the first reading
constexpr int SoakPuzzles = 10'000;               // between the two readings
constexpr long GrowthLimitKiB = 1024;             // 1 MiB

// The resident set of this process (VmRSS in /proc/self/status) in KiB, or -1 when it
// cannot be read.
long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

// One size and level, as the Options menu chooses them.
struct SizeLevel {
    QAction* sizeItem;
    QAction* levelItem;
    std::int32_t size;
    std::int32_t level;
};

class Soak {
public:
    explicit Soak(TfDiagora& window) : window_(window), newPuzzle_(Item(window, "mPuzzleNew")) {
        const std::array<QAction*, Sizes> sizeItems{Item(window, "mOptionsSize4"),
                                                    Item(window, "mOptionsSize5"),
                                                    Item(window, "mOptionsSize6")};
        const std::array<QAction*, Levels> levelItems{
            Item(window, "mOptionsLevel1"), Item(window, "mOptionsLevel2"),
            Item(window, "mOptionsLevel3"), Item(window, "mOptionsLevel4"),
            Item(window, "mOptionsLevel5")};
        // A level above the board's top (level 5 on 4 x 4) is an item that is off: the
        // level chosen before it, the top, stays.
        for (int s = 0; s < Sizes; ++s)
            for (int l = 0; l < Levels; ++l)
                choices_[static_cast<std::size_t>(Levels * s + l)] = {
                    sizeItems[static_cast<std::size_t>(s)], levelItems[static_cast<std::size_t>(l)],
                    4 + s, std::min(1 + l, diagora::TopLevel(4 + s))};
        QCoreApplication::instance()->installEventFilter(&paints_);
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] { Step(); });
    }

    void Start() { timer_.start(); }

private:
    // One puzzle per turn of the event loop; the readings before the first soak puzzle
    // and after the last.
    void Step() {
        if (made_ == WarmUpPuzzles) {
            startKiB_ = ResidentKiB();
            startPaints_ = paints_.paints;
            start_ = Clock::now();
        }
        if (made_ == WarmUpPuzzles + SoakPuzzles) {
            Finish();
            return;
        }
        const SizeLevel& choice = choices_[static_cast<std::size_t>(made_ % SizeLevelCount)];
        choice.sizeItem->trigger();
        choice.levelItem->trigger();
        newPuzzle_->trigger();
        if (State(window_).Size != choice.size || State(window_).Level != choice.level) {
            std::printf("soak: puzzle %d is %d x %d at level %d, not %d x %d at level %d\n",
                        made_ + 1, State(window_).Size, State(window_).Size, State(window_).Level,
                        choice.size, choice.size, choice.level);
            Stop(EXIT_FAILURE);
            return;
        }
        ++made_;
    }

    void Finish() {
        const double seconds = std::chrono::duration<double>(Clock::now() - start_).count();
        const long endKiB = ResidentKiB();
        if (startKiB_ < 0 || endKiB < 0) {
            std::printf("soak: cannot read VmRSS from /proc/self/status\n");
            Stop(EXIT_FAILURE);
            return;
        }
        const long growthKiB = endKiB - startKiB_;
        const double paintsPerPuzzle =
            static_cast<double>(paints_.paints - startPaints_) / SoakPuzzles;
        std::printf("soak: %d warm-up puzzles, then %d x Puzzle > New, round robin over "
                    "4 x 4 to 6 x 6 at levels 1 to 5\n",
                    WarmUpPuzzles, SoakPuzzles);
        std::printf("soak: resident at the start %ld KiB, at the end %ld KiB, growth %+ld KiB "
                    "(limit %ld KiB)\n",
                    startKiB_, endKiB, growthKiB, GrowthLimitKiB);
        std::printf("soak: elapsed %.1f s, %.2f ms and %.1f paint events per puzzle\n", seconds,
                    seconds * 1000.0 / SoakPuzzles, paintsPerPuzzle);
        const bool grew = growthKiB >= GrowthLimitKiB;
        std::printf("soak: %s\n",
                    grew ? "FAILED, the resident memory grew by the limit or more" : "passed");
        Stop(grew ? EXIT_FAILURE : EXIT_SUCCESS);
    }

    void Stop(int exitCode) {
        timer_.stop();
        std::fflush(stdout);
        QCoreApplication::exit(exitCode);
    }

    using Clock = std::chrono::steady_clock;

    TfDiagora& window_;
    QAction* newPuzzle_;
    std::array<SizeLevel, SizeLevelCount> choices_{};
    QTimer timer_;
    PaintCounter paints_;
    int made_ = 0;
    long startKiB_ = -1;
    long long startPaints_ = 0;
    Clock::time_point start_;
};

} // namespace

int main(int argc, char** argv) {
    // The window runs without a display unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    InitApplication(MainIcon());
    diagora::words::LoadTranslations();

    TfDiagora window;
    Soak soak(window);
    window.show();
    soak.Start();
    return QApplication::exec();
}
