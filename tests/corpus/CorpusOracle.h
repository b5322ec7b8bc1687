// The corpus tests' oracle: a recovered output held against the healthy file it was damaged from,
// table by table, by row id and typed value. A row may be missing (the damage took it, and the
// caller counts what it allows), but a row the output holds must be the very row its table held.
#pragma once

#include <gtest/gtest.h>

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "CorpusGenerator.h"

namespace ostrell::corpus {

// The output's tables by name.
inline std::set<std::string> TablesOf(const std::filesystem::path& file)
{
    std::set<std::string> names;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type='table'", -1, &stmt, nullptr)
            == SQLITE_OK)
            while (sqlite3_step(stmt) == SQLITE_ROW)
                names.insert(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return names;
}

// One table's rows by row id, in the healthy file and in the output.
struct TableRows {
    std::map<int64_t, Row> original;
    std::map<int64_t, Row> recovered;  // empty where the output lacks the table

    size_t Missing() const { return original.size() - recovered.size(); }
};

// Reads `table` from both files and checks every row the output holds: its row id must be one the
// healthy file's same table held (else a deleted row came back live, or a row went into a table it
// did not come from), a fatal failure, so call it through ASSERT_NO_FATAL_FAILURE; its typed values
// must be those the row held, a failure that lets the check go on. `log` (the run's) is shown with
// the first failure.
inline void ExpectOnlyItsOwnRows(const std::filesystem::path& healthy, const std::filesystem::path& output,
                                 const std::string& table, const std::string& log, TableRows& rows)
{
    rows.original = ReadRowsByRowid(healthy, table);
    rows.recovered = TablesOf(output).count(table) ? ReadRowsByRowid(output, table) : std::map<int64_t, Row>{};
    bool logShown = false;
    for (const auto& [rowid, row] : rows.recovered) {
        const auto was = rows.original.find(rowid);
        ASSERT_TRUE(was != rows.original.end())
            << table << ": row id " << rowid << " was never this table's (a deleted row or another table's) "
            << Describe(row) << "\n"
            << log;
        const bool same = row == was->second;
        EXPECT_TRUE(same) << table << " " << rowid << ": " << Describe(row) << " was " << Describe(was->second)
                          << (same || logShown ? "" : "\n" + log);
        logShown = logShown || !same;
    }
}

// How many rows of `table` whose leaf is not one of `skippedLeaves` the output lacks.
inline size_t MissingOffLeaves(const TableLayout& table, const TableRows& rows, const std::set<uint32_t>& skippedLeaves)
{
    size_t missing = 0;
    for (const auto& [rowid, pages] : table.rowPages)
        if (!skippedLeaves.count(pages.back()) && !rows.recovered.count(rowid))
            ++missing;
    return missing;
}

}  // namespace ostrell::corpus
