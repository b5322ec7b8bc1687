// A whole recovery as the front-ends make it, without a window: the planner's steps 1 and 2 (the
// table list as found, open to changes), then the engine's run with its reports recorded. The
// messages are those the wizard and the console show for the steps' warnings and the summary.
// Users link ostrell_wizard for those words.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/recovery/RecoveryPlanner.h"
#include "engine/recovery/RecoveryRun.h"
#include "wizard/StepMessages.h"

namespace ostrell::test {

struct PlannedRecovery {
    std::string key;                          // the key typed in step 1
    bool deleted = false;                     // search the rows the file still remembers
    std::vector<recovery::TablePlan> tables;  // step 2's list, bounds as the run takes them
    std::string log;
    std::string errLabel;  // the error count as the wizard shows it during the run
    std::vector<std::string> messages;
    std::int64_t errorCount = 0;
    bool tableListRefused = false;  // step 2 found no table list; the output was removed
    recovery::RunAccount account;
    recovery::RecoveryPlanner planner;
    // Every progress report, as "table position/bound", in order.
    std::vector<std::string> progress;
    // Called with each log text as it comes; `stop` asks the run to stop, as a user would.
    std::function<void(const std::string& text, const std::function<void()>& stop)> onLog;
    // Called with each progress report as it comes, with the same `stop`.
    std::function<void(const std::string& table, std::int64_t position, const std::function<void()>& stop)> onProgress;

    // Steps 1 and 2; false with the message recorded when one of them refuses.
    bool Prepare(const std::filesystem::path& input, const std::filesystem::path& output)
    {
        const std::string in = input.string();
        const std::string out = output.string();
        recovery::PlanOutcome step = recovery::RecoveryPlanner::CheckOutput(in, out);
        if (step.ok())
            step = planner.openInput(in, key);
        if (step.ok())
            step = planner.createOutput(out);
        recovery::TableList list;
        if (step.ok()) {
            step = planner.listTables(list);
            // The output would stay behind empty: nothing will ever be written to it.
            tableListRefused = !step.ok();
            if (tableListRefused)
                planner.removeOutput();
        }
        if (!step.ok()) {
            messages.push_back(PlanMessage(step, in, out).text());
            return false;
        }
        if (list.noDeclaration)
            messages.push_back(NoDeclarationMessage());
        else if (list.boundMissing())
            messages.push_back(MissingBoundsMessage());
        tables.clear();
        for (const recovery::TableEntry& table : list.tables) {
            const std::int64_t bound = table.bound.value_or(recovery::kDefaultBound);
            tables.push_back({table.name, bound == 0 ? recovery::kDefaultBound : bound, table.create});
        }
        return true;
    }

    // Step 3 on the list in `tables`; the summary ends the messages.
    void Run()
    {
        Recorder recorder(*this);
        recovery::RecoveryPlan plan = planner.plan(tables);
        plan.deletedRows = deleted;
        recovery::RecoveryRun run(std::move(plan), recorder);
        recorder.stop = [&run] { run.requestStop(); };
        account = run.run();
        // As the front-ends: the run's own count is the one shown from its end on.
        errorCount = account.errors;
        errLabel = errorCount > 0 ? "Errors: " + std::to_string(errorCount) : "";
        messages.push_back(RunSummary(account.unrecoverable, errorCount, account.seconds));
    }

    // Steps 1 to 3; step 1 must pass. A table list that cannot be read ends it before the run.
    void Recover(const std::filesystem::path& input, const std::filesystem::path& output)
    {
        if (!Prepare(input, output)) {
            ASSERT_TRUE(tableListRefused) << messages.back();
            return;
        }
        Run();
    }

    bool LogHas(const std::string& line) const { return log.find(line + "\n") != std::string::npos; }

    // The log split at line ends; the empty piece after the last line end is dropped.
    std::vector<std::string> LogLines() const
    {
        std::vector<std::string> lines;
        size_t start = 0;
        for (size_t end; (end = log.find('\n', start)) != std::string::npos; start = end + 1)
            lines.push_back(log.substr(start, end - start));
        if (start < log.size())
            lines.push_back(log.substr(start));
        return lines;
    }

private:
    class Recorder final : public recovery::RecoveryObserver {
    public:
        explicit Recorder(PlannedRecovery& run) : mRun(run) {}
        void log(const std::string& text) override
        {
            mRun.log += text;
            if (mRun.onLog)
                mRun.onLog(text, stop);
        }
        void progress(const std::string& table, std::int64_t position, std::int64_t bound) override
        {
            mRun.progress.push_back(table + " " + std::to_string(position) + "/" + std::to_string(bound));
            if (mRun.onProgress)
                mRun.onProgress(table, position, stop);
        }
        void error(const std::string&, const std::string&) override
        {
            mRun.errLabel = "Errors: " + std::to_string(++mRun.errorCount);
        }

        std::function<void()> stop;

    private:
        PlannedRecovery& mRun;
    };
};

}  // namespace ostrell::test
