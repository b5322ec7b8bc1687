// The run's opt-in last search: rows the input still remembers after they were deleted or
// overwritten (see salvage/DeletedCells.h), kept in a table of their own in the output, never among
// the live rows. A record identical to a live row of its table (same row id and values; same values
// when its row id is lost) is not kept, and the same record found in several places is kept once,
// from the place that tells the most (its row id known, its transaction committed).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

struct sqlite3;

namespace ostrell::salvage {
class PageSource;
}

namespace ostrell::recovery {

// What the search kept, for the log, the summary and the report.
struct DeletedAccount {
    bool searched = false;
    std::string table;      // the output table that holds them; "" when it could not be made
    std::int64_t rows = 0;  // rows kept in it
    std::int64_t reconstructed = 0;
    std::int64_t uncommitted = 0;  // from -wal frames whose transaction never committed
    // Rows kept per table ("" for rows of no likely table) and per source name.
    std::map<std::string, std::map<std::string, std::int64_t>> counts;
    std::string why;  // when nothing was kept: why, as a sentence
};

struct DeletedSearch {
    sqlite3* declarations = nullptr;  // the connection whose schema declares the tables
    sqlite3* output = nullptr;
    salvage::PageSource* pages = nullptr;
    std::string inputFile;   // its -wal and -journal are read beside it; "" for none
    bool encrypted = false;  // the -wal and journal pages cannot be read in clear
    // The rowid tables the output holds, with their root pages on the input.
    std::vector<std::pair<std::string, std::uint32_t>> tables;
    // The file's other b-trees: root page, and whether it is a rowid table.
    std::vector<std::pair<std::uint32_t, bool>> otherTrees;
};

// Searches, writes the table (always, empty when nothing was found) and gives its account.
// `onError` hears what the output refused.
DeletedAccount KeepDeletedRows(const DeletedSearch& search, const std::function<void(const std::string&)>& onError);

// The account's log lines, each ended by `lineEnd`.
std::string DeletedLines(const DeletedAccount& account, const char* lineEnd);

}  // namespace ostrell::recovery
