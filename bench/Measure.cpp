/*
 * Starts commands as child processes, takes their wall time and peak memory, and prints the
 * figures as tables and ratios. RunPipeline does a single run; MeasureTogether calls it in rounds
 * and reduces the runs to one Summary per peer. A Summary without a median marks a peer with no
 * usable time, and both printing functions test for that before dividing.
 */
#include "bench/Measure.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

namespace ostrell::bench {

namespace fs = std::filesystem;

// Runs one command, or a pipeline of two (the first's stdout into the second's stdin); other
// output goes to /dev/null. Wall time from the first spawn to the last exit. An exit status up to
// `highestGoodStatus` counts as success (ostrell-cli says 1 when it lost rows of a damaged file).
Measurement RunPipeline(const std::vector<Command>& commands, const fs::path& errorLog, int highestGoodStatus)
{
    Measurement m;
    std::vector<pid_t> pids;
    int pipeFds[2] = {-1, -1};
    // The list must hold one or two commands: a pipe exists only for exactly two, and -1 marks its
    // absence below.
    if (commands.size() == 2 && pipe(pipeFds) != 0)
        throw std::runtime_error("pipe failed");
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < commands.size(); ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (i == 0)
            posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        else
            posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        if (commands.size() == 2 && i == 0)
            posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        else
            posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        // File actions run in the order added, so the ends are closed after being duplicated onto
        // 0 and 1. A reader that kept a copy of the write end would never see end of input.
        if (pipeFds[0] >= 0) {
            posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
            posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        }
        std::vector<char*> argv;
        // The pointers borrow from `commands`, which outlives the spawn call. The array must end
        // in a null pointer.
        for (const auto& a : commands[i].args)
            argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        // Looks the program up in PATH and returns the error number itself, which is why strerror
        // gets rc and not errno.
        int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0)
            throw std::runtime_error("cannot start " + commands[i].args[0] + ": " + std::strerror(rc));
        pids.push_back(pid);
    }
    // The parent has to drop its copies before waiting, or the second command would wait for input
    // forever and so would the loop below.
    if (pipeFds[0] >= 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
    }
    for (pid_t pid : pids) {
        int status = 0;
        struct rusage usage {};
        // wait4 reports the usage of this one child, so each process of a pipeline contributes its
        // own peak. The sum can exceed what was in use at any one moment, since the peaks need not
        // coincide.
        if (wait4(pid, &status, 0, &usage) != pid)
            throw std::runtime_error("wait4 failed");
        m.peakKilobytes += usage.ru_maxrss;
        // A death by signal is reported the way shells do, as 128 plus the signal: signal 9
        // becomes 137. If both commands fail, the text of the second one remains.
        if (!WIFEXITED(status) || WEXITSTATUS(status) > highestGoodStatus) {
            m.ok = false;
            m.failure =
                "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        }
    }
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m;
}

// Runs every peer `runs` times, taking turns (one run of each, then the next round), so that a
// slow spell of the machine falls on all of them alike. Median wall time, largest peak memory.
std::vector<Summary> MeasureTogether(const std::vector<Peer>& peers, int runs, const fs::path& errorLog)
{
    std::vector<Summary> summaries;
    std::vector<std::vector<double>> times(peers.size());
    for (const Peer& peer : peers)
        summaries.push_back(Summary{peer.name, std::nullopt, 0, ""});
    for (int r = 0; r < runs; ++r) {
        for (size_t i = 0; i < peers.size(); ++i) {
            Summary& s = summaries[i];
            // The note doubles as the failure flag, so one failed run also discards the times
            // already collected for that peer.
            if (!s.note.empty())
                continue;  // failed once: not run again
            // Preparation, like `after` below, falls outside the measured time. It is called
            // without a check, so every peer must set it.
            peers[i].prepare();
            Measurement m = RunPipeline(peers[i].make(), errorLog, peers[i].highestGoodStatus);
            if (!m.ok) {
                std::ifstream in(errorLog);
                std::stringstream text;
                text << in.rdbuf();
                std::string log = text.str();
                // The log is opened for appending, so the newest messages are at its end, and that
                // is the part kept.
                if (log.size() > 400)
                    log = "..." + log.substr(log.size() - 400);
                s.note = "failed (" + m.failure + "): " + log;
                continue;
            }
            times[i].push_back(m.seconds);
            s.peakKilobytes = std::max(s.peakKilobytes, m.peakKilobytes);
            if (peers[i].after)
                peers[i].after();
        }
    }
    for (size_t i = 0; i < peers.size(); ++i) {
        if (!summaries[i].note.empty() || times[i].empty())
            continue;
        std::sort(times[i].begin(), times[i].end());
        // With 5 runs this is the third fastest. With an even number it is the upper of the two
        // middle values, index 2 of 4, not their mean.
        summaries[i].medianSeconds = times[i][times[i].size() / 2];
    }
    return summaries;
}

// The reference is recognised by address, not by name, so it must be an element of `rows` itself
// to get "-" in the ratio column. A copy would be shown as 1.00.
void PrintTable(const std::vector<Summary>& rows, const Summary& reference)
{
    std::printf("  %-48s %12s %14s %16s\n", "peer", "median s", "peak MB", "time / Ostrell");
    for (const auto& s : rows) {
        if (!s.medianSeconds) {
            std::printf("  %-48s %s\n", s.name.c_str(), s.note.c_str());
            continue;
        }
        char ratio[32] = "-";
        if (&s != &reference && reference.medianSeconds && *reference.medianSeconds > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", *s.medianSeconds / *reference.medianSeconds);
        std::printf("  %-48s %12.2f %14.1f %16s\n", s.name.c_str(), *s.medianSeconds, s.peakKilobytes / 1024.0, ratio);
    }
    std::fflush(stdout);
}

// "a / b: 0.42 (target: at most 0.4, missed)"; nothing when a figure is missing.
void PrintRatio(const std::string& what, const Summary& numerator, const Summary& denominator, double target)
{
    if (!numerator.medianSeconds || !denominator.medianSeconds || *denominator.medianSeconds <= 0) {
        std::printf("  %s: no figure (a run failed)\n", what.c_str());
        return;
    }
    // The verdict uses the unrounded ratio: 0.404 against a target of 0.4 prints as 0.40 and still
    // counts as missed.
    const double ratio = *numerator.medianSeconds / *denominator.medianSeconds;
    std::printf("  %s: %.2f (target: at most %.1f, %s)\n", what.c_str(), ratio, target,
                ratio <= target ? "met" : "missed");
    std::fflush(stdout);
}

}  // namespace ostrell::bench
