// Texts of the recovery run's log that front-ends also show.
#pragma once

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <string>

namespace ostrell::recovery {

struct RunAccount;
struct WalAccount;

// Seconds with two decimals and no leading zero ("12.34", 0.5 -> ".50").
std::string FormatSeconds(double seconds);

// A count with thousands separated by commas ("4,840"), for messages; log lines write counts bare.
std::string GroupedNumber(std::int64_t value);

// Names are cut to this many characters in tables: a long one would push every number away.
inline constexpr std::size_t kNameCellWidth = 40;

// How many characters `text` shows: UTF-8 sequences count once, a byte that is not valid UTF-8
// counts on its own.
std::size_t TextWidth(const std::string& text);

// `text` as one cell of a table: control characters shown as '?', and cut to `width` characters
// with an ellipsis when longer.
std::string CellText(const std::string& text, std::size_t width);

// Names longer than this are cut in their middle on the summary's lines.
inline constexpr std::size_t kNameLineWidth = 80;

// `text` with control characters shown as '?', cut in its middle with an ellipsis to `width`
// characters when longer (width > 1).
std::string MiddleCut(const std::string& text, std::size_t width);

// The log's line about a damaged -wal, without line end ("The -wal file is damaged: ...").
std::string WalLine(const WalAccount& wal);

// The table of every table's account that closes the log (with its line ends), "" without tables.
// Its columns line up in a fixed-pitch font on a screen wide enough for them.
std::string SummaryTable(const RunAccount& account);

// The same account as one line per table, outcome first and only the counts that are not 0
// ("orders: rows lost; 871 copied, 4086 from pages, 1 unreadable page."): for a log that wraps
// its lines in a proportional font, where a table's columns would not line up.
std::string SummaryLines(const RunAccount& account);

// What heads a saved log.
struct LogFacts {
    std::string program;  // name and version, "ostrell-cli 1.8.1"
    std::string input;
    std::string output;
    bool outputEncrypted = false;  // keyed like the input
    std::time_t when = 0;          // the run's start
};

// The lines that head a saved log, the last one empty.
std::string LogHeader(const LogFacts& facts);

}  // namespace ostrell::recovery
