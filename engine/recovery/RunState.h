// What a recovery run has come to so far, shared by all its steps in place of flags of their own,
// and how those steps report: log lines, progress and errors reach the observer through here.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>

#include <vector>

#include "engine/recovery/LostAndFound.h"
#include "engine/recovery/RecoveryRun.h"

namespace ostrell::recovery {

inline constexpr const char* kLineEnd = "\n";
// A table's account keeps this many distinct reasons and bad pages at most.
inline constexpr std::size_t kMaxReasons = 5;

struct RunState {
    RunState(RecoveryObserver& observer, const std::atomic<bool>& stopFlag) : observer(observer), stopFlag(stopFlag) {}

    // The account also says whether the output failed (the run stops) and whether it was stopped.
    RunAccount account;
    bool abort = false;        // the run ends as unrecoverable: the output is removed
    bool anyReadable = false;  // a table brought rows through its own tree, or lost none
    bool anyDamaged = false;   // a table's copy through SQLite met a malformed page
    bool orphansDone = false;  // the pages no tree reaches were searched
    // Rows the tables' page passes could not write into their tables, for lost_and_found.
    std::vector<SetAsideRow> setAside;

    RecoveryObserver& observer;
    const std::atomic<bool>& stopFlag;

    bool stopRequested() const { return stopFlag.load(std::memory_order_relaxed); }
    void log(const std::string& text) { observer.log(text); }
    void progress(const std::string& table, std::int64_t position, std::int64_t bound)
    {
        observer.progress(table, position, bound);
    }
    // One more error about no table's rows: counted as one, and told to the observer.
    void error(const std::string& message, const std::string& statement)
    {
        ++account.otherErrors;
        observer.error(message, statement);
    }
    // A loss that the account of a table or of lost_and_found already counts: only told.
    void rowError(const std::string& message, const std::string& statement) { observer.error(message, statement); }
};

// Adds a reason for a loss to the table's account, once, and only the first few.
void AddReason(TableAccount& account, const std::string& reason);

// Failures of the output that no later statement can get past: the run stops at the first.
bool OutputCannotGoOn(int code);

}  // namespace ostrell::recovery
