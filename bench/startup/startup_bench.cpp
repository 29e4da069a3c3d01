// Starts the probes in turn, many times, and reports per probe the median time from the
// start of the process to the first paint of its window and the median peak memory (RSS).
//   startup_bench [RUNS]      (default 30; set QT_QPA_PLATFORM=offscreen without a display)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

namespace {

// One start of one probe: milliseconds from just before the fork to the first-paint clock the
// probe prints, and the child's peak RSS in megabytes.
struct Run {
    double milliseconds;
    double megabytes;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

// Runs program with its standard output on a pipe and reads all it prints until it closes. It
// fills run only if the child exited with status 0 and printed something; otherwise it returns
// false and leaves run unchanged.
bool startOnce(const char* program, Run& run) {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return false;
    // The clock is taken before fork, so fork and exec count toward start-up; the probe reads the
    // same CLOCK_MONOTONIC.
    const long long started = monotonicNanoseconds();
    const pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        execl(program, program, static_cast<char*>(nullptr));
        // Reached only if execl fails; 127 makes the parent's status check fail.
        _exit(127);
    }
    // The parent must drop its write end, or read would never return 0 and the loop would not end.
    close(pipeEnds[1]);
    std::string output;
    char buffer[64];
    for (ssize_t got; (got = read(pipeEnds[0], buffer, sizeof buffer)) > 0;)
        output.append(buffer, static_cast<std::size_t>(got));
    close(pipeEnds[0]);
    int status = 0;
    rusage usage{};
    if (wait4(child, &status, 0, &usage) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || output.empty())
        return false;
    // For example, a printed 5000300000000 against a started value of 5000000000000 gives 300.0
    // ms.
    run.milliseconds = static_cast<double>(std::atoll(output.c_str()) - started) / 1e6;
    run.megabytes = static_cast<double>(usage.ru_maxrss) / 1024.0;  // ru_maxrss is in KiB
    return true;
}

// Takes a copy, so sorting leaves the caller's vector alone; 1,2,3,4 gives 2.5. It needs at least
// one value, which runs >= 1 ensures.
double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
    // An argument of 0, a negative one or a non-number becomes one run.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 30;
    constexpr int Probes = 3;
    const char* programs[Probes] = {TESSARO_PROBE, BARE_DIALOG_PROBE, TEXT_DIALOG_PROBE};
    const char* names[Probes] = {"tessaro", "empty QDialog", "QDialog + text"};
    std::vector<double> times[Probes], memory[Probes];
    for (int i = 0; i < runs + 1; ++i) {
        for (int p = 0; p < Probes; ++p) {
            Run run{};
            if (!startOnce(programs[p], run)) {
                std::fprintf(stderr, "startup_bench: %s did not start\n", programs[p]);
                return 1;
            }
            if (i == 0) continue;  // the first round only warms the file cache
            times[p].push_back(run.milliseconds);
            memory[p].push_back(run.megabytes);
        }
    }
    std::printf("%-22s %14s %14s   (median of %d runs)\n", "program", "start-up [ms]",
                "peak RSS [MB]", runs);
    for (int p = 0; p < Probes; ++p)
        std::printf("%-22s %14.1f %14.1f\n", names[p], median(times[p]), median(memory[p]));
    // Ratios of tessaro's medians to each other probe's; 2.00 means twice the time or memory.
    for (int p = 1; p < Probes; ++p)
        std::printf("tessaro / %-12s %14.2f %14.2f\n", names[p],
                    median(times[0]) / median(times[p]), median(memory[0]) / median(memory[p]));
    return 0;
}
