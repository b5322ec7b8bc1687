// The words the user reads for what the recovery's steps answer: one place for the wizard and the
// console program, so that both say the same thing.
#pragma once

#include <cstdint>
#include <string>

#include "engine/recovery/RecoveryPlanner.h"

namespace ostrell {

// Where the unrecoverable message sends the user.
inline constexpr const char* kSqliteCliDocumentation = "https://sqlite.org/cli.html";

// A message and its detail; a message box shows them with an empty line between.
struct StepMessage {
    std::string message;
    std::string detail;
    std::string text() const { return message + "\n\n" + detail; }
};

// The last path component of `path`, as messages name a file.
std::string FileName(const std::string& path);

// What a step's outcome (not Ok) tells the user. `input` and `output` are the paths as chosen.
StepMessage PlanMessage(const recovery::PlanOutcome& outcome, const std::string& input, const std::string& output);

// Step 2: some tables have no bound; the default stands in.
std::string MissingBoundsMessage();
// The same for the console program, which has no list to type into: its option names the way.
std::string MissingBoundsConsoleMessage();
// Step 2 from the pages: no table declaration survives; the rows go to lost_and_found.
std::string NoDeclarationMessage();

// Step 2: the input holds no table to recover (the console program says the same).
StepMessage NoTablesMessage(const std::string& input);

// Asked when the user closes the window or presses Escape during a run, with its two answers.
std::string StopQuestion(const std::string& output);
inline constexpr const char* kStopAnswer = "Stop Recovering";
inline constexpr const char* kGoOnAnswer = "Continue";

// The summary after a run that was not cancelled: unrecoverable, or completed with its time or
// its error count.
std::string RunSummary(bool unrecoverable, std::int64_t errors, double seconds);

}  // namespace ostrell
