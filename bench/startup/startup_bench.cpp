// Start-up cost of Tovalin against an empty Qt window: time from starting the process to the
// window shown, and peak resident memory, both programs started in turn, offscreen.
// Usage: startup_bench [runs per program]   (default 21). Exit code 1 if a run fails.

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

extern char** environ;

namespace {

constexpr int kDefaultRuns = 21;

struct Program {
    const char* name;
    const char* path;
    const char* argument; // or nullptr
    std::vector<double> milliseconds;
    std::vector<double> peakMebibytes;
};

struct Run {
    double milliseconds;
    double peakMebibytes;
};

long long MonotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1'000'000'000LL + now.tv_nsec;
}

std::vector<char*> OffscreenEnvironment(std::vector<std::string>& storage) {
    storage.clear();
    for (char** e = environ; *e != nullptr; ++e) {
        if (std::string(*e).rfind("QT_QPA_PLATFORM=", 0) != 0) {
            storage.emplace_back(*e);
        }
    }
    storage.emplace_back("QT_QPA_PLATFORM=offscreen");
    std::vector<char*> pointers;
    for (std::string& s : storage) {
        pointers.push_back(s.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// Starts the program, reads its "shown" line and waits for its end. Gives "" on success, else
// what went wrong.
std::string RunOnce(const Program& program, Run& run) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        return "no pipe to read it from";
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
    // Qt's notes about the offscreen platform would drown the table.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::vector<std::string> storage;
    std::vector<char*> environment = OffscreenEnvironment(storage);
    char* argv[] = {const_cast<char*>(program.path), const_cast<char*>(program.argument), nullptr};

    const long long started = MonotonicNanoseconds();
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.path, &actions, nullptr, argv, environment.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeFds[1]);
    if (spawned != 0) {
        close(pipeFds[0]);
        return std::string("cannot be started: ") + std::strerror(spawned);
    }
    FILE* output = fdopen(pipeFds[0], "r");
    long long shown = 0;
    const bool reported = output != nullptr && std::fscanf(output, "shown %lld", &shown) == 1;
    if (output != nullptr) {
        std::fclose(output);
    }
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child) {
        return "lost track of it";
    }
    if (WIFSIGNALED(status)) {
        return "was ended by signal " + std::to_string(WTERMSIG(status)) +
               (reported ? " after its window was shown" : "");
    }
    if (WEXITSTATUS(status) != 0) {
        return "ended with exit code " + std::to_string(WEXITSTATUS(status));
    }
    if (!reported) {
        return "ended without showing its window";
    }
    run.milliseconds = (shown - started) / 1e6;
    run.peakMebibytes = usage.ru_maxrss / 1024.0; // ru_maxrss is in KiB
    return "";
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 != 0 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : kDefaultRuns;
    if (runs < 1) {
        std::fputs("usage: startup_bench [runs per program]\n", stderr);
        return 1;
    }
    // The window with one label is for reading the table only: it shows how much of the
    // difference is Qt loading its fonts, which an empty window never does.
    Program programs[] = {{"empty Qt window", EMPTY_WINDOW_SHOWN, nullptr, {}, {}},
                          {"tovalin", TOVALIN_SHOWN, nullptr, {}, {}},
                          {"Qt window with a label", EMPTY_WINDOW_SHOWN, "--text", {}, {}}};
    // One run each first, not counted: it loads the libraries into the page cache.
    for (int i = -1; i < runs; ++i) {
        for (Program& p : programs) {
            Run run{};
            const std::string failure = RunOnce(p, run);
            if (!failure.empty()) {
                std::fprintf(stderr, "startup_bench: %s %s\n", p.path, failure.c_str());
                return 1;
            }
            if (i >= 0) {
                p.milliseconds.push_back(run.milliseconds);
                p.peakMebibytes.push_back(run.peakMebibytes);
            }
        }
    }
    std::printf("start-up to the window shown, offscreen, median of %d runs each\n", runs);
    std::printf("%-24s %12s %14s\n", "", "time [ms]", "peak RSS [MiB]");
    for (const Program& p : programs) {
        std::printf("%-24s %12.1f %14.1f\n", p.name, Median(p.milliseconds),
                    Median(p.peakMebibytes));
    }
    const auto ratio = [&](const char* name, const Program& yardstick, const char* note) {
        std::printf("%-24s %12.2f %14.2f%s%s\n", name,
                    Median(programs[1].milliseconds) / Median(yardstick.milliseconds),
                    Median(programs[1].peakMebibytes) / Median(yardstick.peakMebibytes),
                    *note != '\0' ? "   " : "", note);
    };
    ratio("tovalin / empty window", programs[0], "(goal <= 1.2)");
    ratio("tovalin / with a label", programs[2], "");
    return 0;
}
