// SPDX-FileCopyrightText: 2026 the Diagora developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmarks of the game window: Puzzle > New with its repaint, the construction of
// the window with its first puzzle, the choice of the catalogues at start, and the
// whole process from start to first frame against two baselines (through
// diagora_startup_probe).
#include "platform/application.h"
#include "tests/ui/window_probe.h"
#include "ui/mainicon.h"

#include "presentation/catalogues.h"

#include "paint_counter.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

using uitest::Client;
using uitest::Item;
using uitest::State;
using Clock = std::chrono::steady_clock;

double Millis(Clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

// Nearest-rank percentile of a sorted sample, 0 < p <= 100.
double Percentile(const std::vector<double>& sorted, double p) {
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * sorted.size()));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

void ReportSpread(benchmark::State& st, std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    st.counters["p50_ms"] = Percentile(ms, 50);
    st.counters["p99_ms"] = Percentile(ms, 99);
    st.counters["max_ms"] = ms.back();
}

void WatchPaints(QWidget* client, PaintCounter& counter) {
    client->installEventFilter(&counter);
    for (QWidget* child : client->findChildren<QWidget*>())
        child->installEventFilter(&counter);
}

// Shows the window and lets the event loop paint its first frame.
void ShowAndPaint(TfDiagora& window) {
    window.show();
    for (int k = 0; k < 5; ++k)
        QCoreApplication::processEvents();
}

// Constructing the window, which lays it out, runs FormCreate and builds the first
// 6 x 6 level 1 puzzle.  Destruction is not timed.  The first window of the process
// also pays for the style and the fonts that the later ones find ready; when this
// benchmark makes it, "first_ms" reports it.
bool firstWindowMade = false;

void BM_WindowConstruct(benchmark::State& st) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(st.max_iterations));
    double first = -1;
    for (auto _ : st) {
        const Clock::time_point start = Clock::now();
        auto window = std::make_unique<TfDiagora>();
        const Clock::duration took = Clock::now() - start;
        st.SetIterationTime(std::chrono::duration<double>(took).count());
        ms.push_back(Millis(took));
        if (!firstWindowMade) {
            first = ms.back();
            firstWindowMade = true;
        }
        st.PauseTiming();
        window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        st.ResumeTiming();
    }
    std::sort(ms.begin(), ms.end());
    st.counters["median_ms"] = Percentile(ms, 50);
    st.counters["p99_ms"] = Percentile(ms, 99);
    if (first >= 0)
        st.counters["first_ms"] = first;
}
BENCHMARK(BM_WindowConstruct)->Iterations(200)->UseManualTime()->Unit(benchmark::kMillisecond);

// The start's choice and installation of the catalogues for the environment's language
// (as main() makes it): for English, and for a language the game has no
// catalogue of, the English plural forms alone, from the program's resources.
void BM_LoadTranslations(benchmark::State& st) {
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(st.max_iterations));
    for (auto _ : st) {
        const Clock::time_point start = Clock::now();
        diagora::words::LoadTranslations();
        const Clock::duration took = Clock::now() - start;
        st.SetIterationTime(std::chrono::duration<double>(took).count());
        ms.push_back(Millis(took));
    }
    ReportSpread(st, ms);
}
BENCHMARK(BM_LoadTranslations)->Iterations(1000)->UseManualTime()->Unit(benchmark::kMicrosecond);

// A shown and painted window whose next puzzles are 6 x 6 at level 2, drawn from a
// fixed seed (set after FormCreate, which seeds from the clock).
void PrepareNew6Level2(TfDiagora& window) {
    Item(window, "mOptionsSize6")->trigger();
    Item(window, "mOptionsLevel2")->trigger();
    diagora::RandSeed(1);
    ShowAndPaint(window);
}

// Puzzle > New, 6 x 6 at level 2, on a shown window: the trigger (generation and
// presentation) and then one turn of the event loop, which delivers the pending
// update request and so paints the changed controls into the window's backing store.
void BM_PuzzleNew6Level2(benchmark::State& st) {
    TfDiagora window;
    PrepareNew6Level2(window);
    PaintCounter counter;
    WatchPaints(Client(window), counter);

    QAction* newPuzzle = Item(window, "mPuzzleNew");
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(st.max_iterations));
    for (auto _ : st) {
        const Clock::time_point start = Clock::now();
        newPuzzle->trigger();
        QCoreApplication::processEvents();
        const Clock::duration took = Clock::now() - start;
        st.SetIterationTime(std::chrono::duration<double>(took).count());
        ms.push_back(Millis(took));
    }
    if (State(window).Size != 6 || State(window).Level != 2)
        st.SkipWithError("the puzzle was not 6 x 6 at level 2");
    ReportSpread(st, ms);
    st.counters["paints_per_new"] = static_cast<double>(counter.paints) / ms.size();
}
BENCHMARK(BM_PuzzleNew6Level2)->Iterations(2000)->UseManualTime()->Unit(benchmark::kMillisecond);

// Generation and presentation alone, without the repaint, to tell the two apart.
void BM_PuzzleNew6Level2NoPaint(benchmark::State& st) {
    TfDiagora window;
    PrepareNew6Level2(window);

    QAction* newPuzzle = Item(window, "mPuzzleNew");
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(st.max_iterations));
    for (auto _ : st) {
        const Clock::time_point start = Clock::now();
        newPuzzle->trigger();
        const Clock::duration took = Clock::now() - start;
        st.SetIterationTime(std::chrono::duration<double>(took).count());
        ms.push_back(Millis(took));
        st.PauseTiming();
        QCoreApplication::processEvents(); // keep the pending paints out of the next sample
        st.ResumeTiming();
    }
    ReportSpread(st, ms);
}
BENCHMARK(BM_PuzzleNew6Level2NoPaint)
    ->Iterations(2000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// Whole processes of the probe, from fork to the first frame, in each of its modes:
// the game against an empty Qt window and against the fair baseline, a window with
// text and buttons that pays for the same font set-up.  Each round runs the three in
// turn, starting with a different one each time; the medians, the ratios and the
// differences of peak resident memory are printed after all benchmarks, with the
// targets against the fair baseline.
struct ChildRun {
    double firstPaintMs = 0; // fork to the first paint event of the window
    double firstFrameMs = 0; // fork to the finished first frame
    double maxRssMiB = 0;
    bool ok = false;
};

enum ProbeMode { ProbeEmpty, ProbeFair, ProbeGame, ProbeModes };
constexpr std::array<const char*, ProbeModes> ProbeModeNames{"empty", "fair", "game"};
constexpr int StartupRounds = 30;

// Targets of the game against the fair baseline.
constexpr double FrameRatioTarget = 1.15;
constexpr double RssOverTargetMiB = 1.5;

std::string ProbePath() {
    std::error_code error;
    const std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", error);
    return (self.parent_path() / "diagora_startup_probe").string();
}

// The platform the probes run on: the caller's choice if any, else X11 when there is
// a display (the window icon, for one, costs only there), else offscreen.  Read
// before main() picks offscreen for this process.
std::string ProbePlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        return qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        return "xcb";
    return "offscreen";
}
const std::string probePlatform = ProbePlatform();

// Where the probes find the session bus that Qt's accessibility bridge connects to
// before the first frame.  Without one named on X11, every probe runs dbus-launch, a
// wait of some milliseconds: the game by itself before its application exists
// (platform/startup.cpp), the baselines through libdbus, as any Qt program does.  The
// first of them starts the display's bus and the later ones find it there.  A desktop
// session has its own bus.
std::string SessionBus() {
    if (!qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"))
        return "the session's own (DBUS_SESSION_BUS_ADDRESS)";
    if (probePlatform == "xcb")
        return "none set, so each program asks dbus-launch for the display's\n"
               "(the game itself, the baselines through libdbus)";
    return "none";
}

std::vector<std::string> ProbeEnvironment() {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "QT_QPA_PLATFORM=", 16) != 0)
            env.emplace_back(*entry);
    env.push_back("QT_QPA_PLATFORM=" + probePlatform);
    return env;
}

ChildRun RunProbe(const std::string& probe, const char* mode) {
    // Everything the child needs is prepared before the fork: between fork and exec
    // it makes only async-signal-safe calls.
    static const std::vector<std::string> env = ProbeEnvironment();
    std::vector<char*> envp;
    for (const std::string& entry : env)
        envp.push_back(const_cast<char*>(entry.c_str()));
    envp.push_back(nullptr);
    char* const argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};

    ChildRun run;
    int out[2];
    if (pipe(out) != 0)
        return run;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid < 0)
        return run;
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);                     // the moment of the first frame
        const int devNull = open("/dev/null", O_WRONLY); // the probe's warnings are noise here
        if (devNull >= 0)
            dup2(devNull, STDERR_FILENO);
        execve(argv[0], argv, envp.data());
        _exit(127);
    }
    close(out[1]);
    int status = 0;
    rusage usage{};
    const bool waited = wait4(pid, &status, 0, &usage) == pid;
    char text[64] = {};
    const ssize_t got = read(out[0], text, sizeof text - 1);
    close(out[0]);
    if (!waited || got <= 0)
        return run;
    long long paintNs = 0, frameNs = 0;
    if (std::sscanf(text, "%lld %lld", &paintNs, &frameNs) != 2)
        return run;
    run.firstPaintMs = Millis(Clock::time_point(std::chrono::nanoseconds(paintNs)) - start);
    run.firstFrameMs = Millis(Clock::time_point(std::chrono::nanoseconds(frameNs)) - start);
    run.maxRssMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // ru_maxrss is in KiB
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// Medians per probe mode, kept for the summary that main() prints.
struct StartupMedians {
    std::array<double, ProbeModes> paintMs{};
    std::array<double, ProbeModes> frameMs{};
    std::array<double, ProbeModes> rssMiB{};
    bool measured = false;
};
StartupMedians startup;

void BM_StartupToFirstFrame(benchmark::State& st) {
    const std::string probe = ProbePath();
    // One untimed round first, so that every mode finds the file and font caches warm.
    for (const char* mode : ProbeModeNames) {
        if (!RunProbe(probe, mode).ok) {
            st.SkipWithError(("cannot run " + probe + " " + mode).c_str());
            return;
        }
    }
    std::array<std::vector<double>, ProbeModes> paintMs, frameMs, rssMiB;
    int round = 0;
    for (auto _ : st) {
        double took = 0;
        for (int k = 0; k < ProbeModes; ++k) {
            const int mode = (round + k) % ProbeModes;
            const ChildRun run = RunProbe(probe, ProbeModeNames[mode]);
            if (!run.ok) {
                st.SkipWithError("a probe run failed");
                return;
            }
            paintMs[mode].push_back(run.firstPaintMs);
            frameMs[mode].push_back(run.firstFrameMs);
            rssMiB[mode].push_back(run.maxRssMiB);
            took += run.firstFrameMs;
        }
        st.SetIterationTime(took / 1000.0);
        ++round;
    }
    for (int mode = 0; mode < ProbeModes; ++mode) {
        startup.paintMs[mode] = Median(paintMs[mode]);
        startup.frameMs[mode] = Median(frameMs[mode]);
        startup.rssMiB[mode] = Median(rssMiB[mode]);
    }
    startup.measured = true;
    st.SetLabel(probePlatform);
    st.counters["fair_frame_ms"] = startup.frameMs[ProbeFair];
    st.counters["game_frame_ms"] = startup.frameMs[ProbeGame];
    st.counters["frame_x_fair"] = startup.frameMs[ProbeGame] / startup.frameMs[ProbeFair];
    st.counters["paint_x_fair"] = startup.paintMs[ProbeGame] / startup.paintMs[ProbeFair];
    st.counters["rss_over_fair_MiB"] = startup.rssMiB[ProbeGame] - startup.rssMiB[ProbeFair];
}
BENCHMARK(BM_StartupToFirstFrame)
    ->Iterations(StartupRounds)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// The start-up table: both baselines, the game, and the game against each of them.
void PrintStartupSummary() {
    if (!startup.measured)
        return;
    const auto& p = startup.paintMs;
    const auto& f = startup.frameMs;
    const auto& m = startup.rssMiB;
    std::printf("\nStart-up on %s, medians of %d rounds, from launch to the first paint and\n"
                "to the finished first frame; session bus: %s:\n",
                probePlatform.c_str(), StartupRounds, SessionBus().c_str());
    std::printf("  %-34s %11s %11s %11s\n", "", "first paint", "frame", "peak RSS");
    const std::array<const char*, ProbeModes> names{"empty Qt main window",
                                                    "fair baseline (text and buttons)", "Diagora"};
    for (int mode = 0; mode < ProbeModes; ++mode)
        std::printf("  %-34s %8.1f ms %8.1f ms %7.1f MiB\n", names[mode], p[mode], f[mode],
                    m[mode]);
    for (const ProbeMode base : {ProbeEmpty, ProbeFair}) {
        std::printf("  Diagora against %-18s %8.2f x  %8.2f x  %+6.1f MiB (%.2f x)\n",
                    base == ProbeFair ? "the fair baseline" : "the empty window",
                    p[ProbeGame] / p[base], f[ProbeGame] / f[base], m[ProbeGame] - m[base],
                    m[ProbeGame] / m[base]);
    }
    const auto met = [](bool ok) { return ok ? "met" : "MISSED"; };
    std::printf("  targets against the fair baseline: first frame <= %.2f x (%s; first paint "
                "%s), peak RSS <= +%.1f MiB (%s)\n",
                FrameRatioTarget, met(f[ProbeGame] <= FrameRatioTarget * f[ProbeFair]),
                met(p[ProbeGame] <= FrameRatioTarget * p[ProbeFair]), RssOverTargetMiB,
                met(m[ProbeGame] - m[ProbeFair] <= RssOverTargetMiB));
}

} // namespace

int main(int argc, char** argv) {
    // The window runs without a display unless a platform is chosen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    QApplication application(qtArgc, argv);
    InitApplication(MainIcon());
    diagora::words::LoadTranslations();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    PrintStartupSummary();
    benchmark::Shutdown();
    return 0;
}
