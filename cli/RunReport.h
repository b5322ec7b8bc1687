// RunReport: the account of a recovery run as JSON, for scripts. The fields are described in the
// console program's Help page and in the README; a field once published keeps its name and type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/recovery/RecoveryRun.h"

namespace ostrell::cli {

// What the report is made of, besides the run's own account.
struct ReportFacts {
    std::string input;                 // the damaged database, as an absolute path
    std::string output;                // the new database, as an absolute path
    bool outputKept = false;           // the output file is there after the run
    std::string cipher;                // cipher family of the input's key; "" without key
    std::vector<std::string> tables;   // every table of the run, in run order
    std::vector<std::int64_t> bounds;  // parallel to `tables`
};

// "recovered", "recovered with losses", "unrecoverable", "stopped" or "output failed".
std::string RunOutcome(const recovery::RunAccount& account);

// "whole", "rows lost", "not created", "stopped" (the run stopped inside the table) or, for a
// table of the run that the account does not reach, "not reached".
std::string TableOutcome(const recovery::TableAccount& table);

nlohmann::ordered_json RunReport(const ReportFacts& facts, const recovery::RunAccount& account);

}  // namespace ostrell::cli
