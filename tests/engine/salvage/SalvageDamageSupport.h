// Helpers shared by the salvage tests of damaged files: the corpus's tables as the walk reads them,
// the check of a walk's rows against SQLite's reading of the healthy file, and healthy files of a
// chosen geometry.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "CorpusGenerator.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::salvage::test {

struct TableShape {
    const char* name;
    int rowidColumn;  // the INTEGER PRIMARY KEY column, -1 when none
    int realColumn;   // a REAL-affinity column, -1 when none
};

inline const TableShape kTables[] = {
    {"mixed", 0, 2},
    {"plain", -1, -1},
    {"longs", 0, -1},
    {"counter", 0, -1},
};

// Walks every table of `shapes` from its healthy root page and checks the rows against SQLite's
// reading of the healthy file: each row exactly as SQLite reads it, none twice, none invented,
// every row whose pages the damage left alone back, and no row lost silently. Returns the rows lost.
std::uint64_t expectIntactRowsBack(PageSource& source, const std::filesystem::path& healthy,
                                   const corpus::FileLayout& layout, const corpus::DamageReport& report,
                                   const std::vector<TableShape>& shapes);

// Runs `sql` on `db`; a failure of the test (not fatal) when SQLite refuses it.
void execOrFail(sqlite3* db, const std::string& sql);

// A healthy file of a chosen geometry: "items" (no integer key, many leaves under an interior page),
// "notes" (integer key, long texts on overflow pages), and `extraTables` small tables with long
// CREATE texts, so that the schema spans several pages when there are many.
void writeDatabase(const std::filesystem::path& file, int pageSize, const char* encoding, int reserved,
                   int extraTables = 0);

}  // namespace ostrell::salvage::test
