// A whole recovery as the front-ends make it, for the corpus tests: the planner's steps 1 and 2,
// then the engine's run with its reports recorded.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "TestDatabases.h"
#include "engine/recovery/RecoveryPlanner.h"
#include "engine/recovery/RecoveryRun.h"
#include "wizard/StepMessages.h"

namespace ostrell::corpus {

namespace fs = std::filesystem;

using TempFolder = ostrell::test::TempDir;

inline void RunSql(const fs::path& file, const std::string& sql)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error);
    std::string message = error ? error : "";
    sqlite3_free(error);
    sqlite3_close(db);
    ASSERT_EQ(rc, SQLITE_OK) << message;
}

// Steps 1 and 2 with the key in `key` and the bounds as found, then the run. The messages are
// the ones the wizard shows for the steps' warnings and the summary, the error label the one it
// shows during the run.
struct PlannedRun {
    std::string key;
    std::string log;
    std::string errLabel;
    std::vector<std::string> messages;
    std::int64_t errorCount = 0;
    recovery::RunAccount account;
    recovery::RecoveryPlanner planner;

    void Recover(const fs::path& input, const fs::path& output)
    {
        const std::string in = input.string();
        const std::string out = output.string();
        recovery::PlanOutcome step = recovery::RecoveryPlanner::CheckOutput(in, out);
        if (step.ok())
            step = planner.openInput(in, key);
        if (step.ok())
            step = planner.createOutput(out);
        ASSERT_TRUE(step.ok()) << PlanMessage(step, in, out).text();
        recovery::TableList list;
        step = planner.listTables(list);
        if (!step.ok()) {
            planner.removeOutput();
            messages.push_back(PlanMessage(step, in, out).text());
            return;
        }
        if (list.noDeclaration)
            messages.push_back(NoDeclarationMessage());
        else if (list.boundMissing())
            messages.push_back(MissingBoundsMessage());
        std::vector<recovery::TablePlan> tables;
        for (const recovery::TableEntry& table : list.tables) {
            const std::int64_t bound = table.bound.value_or(recovery::kDefaultBound);
            tables.push_back({table.name, bound == 0 ? recovery::kDefaultBound : bound, table.create});
        }
        Recorder recorder(*this);
        recovery::RecoveryRun run(planner.plan(std::move(tables)), recorder);
        account = run.run();
        messages.push_back(RunSummary(account.unrecoverable, errorCount, account.seconds));
    }
    bool LogHas(const std::string& line) const { return log.find(line + "\n") != std::string::npos; }

private:
    class Recorder final : public recovery::RecoveryObserver {
    public:
        explicit Recorder(PlannedRun& run) : mRun(run) {}
        void log(const std::string& text) override { mRun.log += text; }
        void progress(const std::string&, std::int64_t, std::int64_t) override {}
        void error(const std::string&, const std::string&) override
        {
            mRun.errLabel = "Errors: " + std::to_string(++mRun.errorCount);
        }

    private:
        PlannedRun& mRun;
    };
};

}  // namespace ostrell::corpus
