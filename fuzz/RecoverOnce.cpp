/*
 * Drives a planner through open, create, list and plan in that order, then gives the finished plan
 * to a single run and copies its account into the outcome. Each step needs the one before it, so a
 * failed step returns early with `started` still false and the counts at zero.
 */
#include "RecoverOnce.h"

#include <utility>
#include <vector>

#include "engine/recovery/RecoveryPlanner.h"
#include "engine/recovery/RecoveryRun.h"

namespace ostrell::fuzz {

namespace {

// The run's reports go nowhere: the fuzzer looks for crashes, hangs and sanitizer reports.
class QuietObserver final : public recovery::RecoveryObserver {
public:
    void log(const std::string&) override {}
    void progress(const std::string&, int64_t, int64_t) override {}
    void error(const std::string&, const std::string&) override {}
};

}  // namespace

RecoverOutcome RecoverOnce(const std::filesystem::path& input, const std::filesystem::path& output, int64_t maxBound)
{
    RecoverOutcome outcome;
    std::error_code ignored;
    std::filesystem::remove(output, ignored);

    recovery::RecoveryPlanner planner;
    if (!planner.openInput(input.string(), "").ok() || !planner.createOutput(output.string()).ok())
        return outcome;
    recovery::TableList list;
    if (!planner.listTables(list).ok()) {
        planner.removeOutput();
        return outcome;
    }
    // An empty list ends the attempt only when it was not built from pages; with `fromPages` set,
    // the run goes ahead with zero tables.
    if (list.tables.empty() && !list.fromPages)
        return outcome;
    outcome.started = true;
    outcome.tables = static_cast<int>(list.tables.size());
    std::vector<recovery::TablePlan> tables;
    for (recovery::TableEntry& table : list.tables) {
        // With `maxBound` 64, a bound of 0 or 5000 becomes 64 and 10 stays 10; a missing bound
        // takes the default first, then the same limit.
        int64_t bound = table.bound.value_or(recovery::kDefaultBound);
        if (bound == 0 || bound > maxBound)
            bound = maxBound;
        // The bound can still be 0 here only if `maxBound` is 0, and then the default applies
        // uncapped.
        tables.push_back(
            {std::move(table.name), bound == 0 ? recovery::kDefaultBound : bound, std::move(table.create)});
    }

    // Step 3 is the engine's run itself, on the connections and table list the steps left.
    recovery::RecoveryPlan plan = planner.plan(std::move(tables));
    QuietObserver observer;
    recovery::RecoveryRun run(std::move(plan), observer);
    const recovery::RunAccount account = run.run();
    outcome.errors = account.errors;
    outcome.unrecoverable = account.unrecoverable;
    return outcome;
}

}  // namespace ostrell::fuzz
