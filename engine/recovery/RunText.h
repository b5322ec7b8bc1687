// Texts of the recovery run's log that front-ends also show.
#pragma once

#include <cstdint>
#include <string>

namespace ostrell::recovery {

struct RunAccount;
struct WalAccount;

// Seconds with two decimals and no leading zero ("12.34", 0.5 -> ".50").
std::string FormatSeconds(double seconds);

// A count with thousands separated by commas ("4,840").
std::string GroupedNumber(std::int64_t value);

// The log's line about a damaged -wal, without line end ("The -wal file is damaged: ...").
std::string WalLine(const WalAccount& wal);

// The table of every table's account that closes the log (with its line ends), "" without tables.
std::string SummaryTable(const RunAccount& account);

}  // namespace ostrell::recovery
