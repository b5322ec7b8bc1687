// A whole recovery as the front-ends make it, for the corpus tests: the planner's steps 1 and 2,
// then the engine's run with its reports recorded.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "CorpusOracle.h"
#include "PlannedRecovery.h"
#include "TestDatabases.h"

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

using PlannedRun = ostrell::test::PlannedRecovery;

}  // namespace ostrell::corpus
