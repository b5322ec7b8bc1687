// RunProgress: how far a recovery run has come, as a share of its whole plan, and how long it
// still needs. Each table weighs its row id bound (at least one), so a table of two million rows
// counts for what it costs and a table of ten rows barely moves the bar. Plain arithmetic, no
// clock of its own: the caller gives the elapsed time.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace ostrell {

class RunProgress {
public:
    // `names` and `bounds` are the plan's tables in the order the run copies them.
    RunProgress(std::vector<std::string> names, const std::vector<std::int64_t>& bounds);

    // The run opened table `name`: the tables before it are done. A name not in the plan (a table
    // the run adds of its own) changes nothing.
    void startTable(const std::string& name);
    // The run has passed `position` row ids (or rows) of table `name`.
    void update(const std::string& name, std::int64_t position);
    // The share done, from 0 to `scale`.
    int share(int scale) const;
    // Seconds still needed at `elapsed` seconds into the run; none while too little is done to tell.
    std::optional<double> secondsLeft(double elapsed) const;

private:
    // The index of `name` at or after the current table; -1 when the plan has none.
    int find(const std::string& name) const;

    std::vector<std::string> mNames;
    std::vector<double> mBefore;  // weight of the tables before each table
    std::vector<double> mWeight;
    double mTotal = 0;
    int mCurrent = -1;
    double mDone = 0;  // weight done, the current table's part included
};

// "Less than a minute left", "About 1 minute left", "About 2 hours 5 minutes left".
std::string TimeLeftText(double seconds);

}  // namespace ostrell
