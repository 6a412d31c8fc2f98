// Time to the first window and resident memory of the program, against an empty window's.
// Needs an X display on which nothing else opens windows.

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include <X11/Xlib.h>
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kRounds = 9;
constexpr std::chrono::milliseconds kTimeToSettle(400);
constexpr unsigned kPatienceSeconds = 120;

struct Costs {
    std::vector<double> milliseconds;
    std::vector<double> mebibytes;
};

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double resident_mebibytes(pid_t process) {
    long size = 0;
    long resident = 0;
    std::ifstream(fmt::format("/proc/{}/statm", process)) >> size >> resident;
    return static_cast<double>(resident * getpagesize()) / (1 << 20);
}

void measure(Display* display, const char* program, Costs& costs) {
    XSync(display, True);
    const auto start = Clock::now();
    const pid_t process = fork();
    if (process == 0) {
        execl(program, program, "-c", "7", nullptr);
        _exit(1);
    }
    XEvent event{};
    while (event.type != MapNotify) {
        XNextEvent(display, &event);
    }
    costs.milliseconds.push_back(
        std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    std::this_thread::sleep_for(kTimeToSettle);
    costs.mebibytes.push_back(resident_mebibytes(process));
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
}

void report(const char* what, const char* unit, double program, double empty) {
    fmt::print("{}: {:.0f} {} against {:.0f} {} for an empty window, ratio {:.2f} (goal 2)\n", what,
               program, unit, empty, unit, program / empty);
}

}  // namespace

int main() {
    Display* display = XOpenDisplay(nullptr);
    std::string home = std::filesystem::temp_directory_path() / "tessmark-bench-XXXXXX";
    if (display == nullptr || mkdtemp(home.data()) == nullptr) {
        fmt::print(stderr, "needs an X display and a temporary folder\n");
        return 1;
    }
    for (const char* name : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR"}) {
        setenv(name, home.c_str(), 1);
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    alarm(kPatienceSeconds);
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    Costs program;
    Costs empty;
    for (int round = 0; round < kRounds; ++round) {
        measure(display, EMPTY_WINDOW, empty);
        measure(display, TESSMARK, program);
    }
    std::filesystem::remove_all(home);
    report("time to the first window", "ms", median(program.milliseconds),
           median(empty.milliseconds));
    report("resident memory", "MiB", median(program.mebibytes), median(empty.mebibytes));
}
