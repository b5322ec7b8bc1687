// Measuring commands for ostrell-bench: wall time and peak memory of a command or a pipeline of
// two, several peers measured in turns, and the tables and ratios printed from them.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ostrell::bench {

struct Command {
    std::vector<std::string> args;
};

struct Measurement {
    double seconds = 0;
    long peakKilobytes = 0;  // summed over the processes of one pipeline
    bool ok = true;
    std::string failure;
};

struct Summary {
    std::string name;
    std::optional<double> medianSeconds;
    long peakKilobytes = 0;
    std::string note;
};

// One way of copying the database: the commands it runs, and what must happen before each run.
struct Peer {
    std::string name;
    std::function<std::vector<Command>()> make;
    std::function<void()> prepare;
    int highestGoodStatus = 0;
    std::function<void()> after = nullptr;  // after each run that succeeded, when set
};

// Runs one command, or a pipeline of two (the first's stdout into the second's stdin); other
// output goes to /dev/null, standard error to `errorLog`. Wall time from the first spawn to the
// last exit. An exit status up to `highestGoodStatus` counts as success (ostrell-cli says 1 when
// it lost rows of a damaged file).
Measurement RunPipeline(const std::vector<Command>& commands, const std::filesystem::path& errorLog,
                        int highestGoodStatus = 0);

// Runs every peer `runs` times, taking turns (one run of each, then the next round), so that a
// slow spell of the machine falls on all of them alike. Median wall time, largest peak memory.
std::vector<Summary> MeasureTogether(const std::vector<Peer>& peers, int runs, const std::filesystem::path& errorLog);

// The peers with their medians, peak memory and time relative to `reference`.
void PrintTable(const std::vector<Summary>& rows, const Summary& reference);

// "a / b: 0.42 (target: at most 0.4, missed)"; "no figure" when a figure is missing.
void PrintRatio(const std::string& what, const Summary& numerator, const Summary& denominator, double target);

}  // namespace ostrell::bench
