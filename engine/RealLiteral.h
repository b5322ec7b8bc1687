// SQL literals for REAL values that SQLite reads back as the identical double.
#pragma once

#include <string>
#include <string_view>

namespace ostrell {

// The SQL literal of a REAL. Usually realText(value) (e.g. "0.30000000000000004", "3.0",
// "1e999"); SQLite's own decimal reader is not correctly rounded for every double, so when it
// would read that text back as a different double, the literal is an exact expression instead:
// the 53-bit mantissa as an integer scaled by powers of two, e.g. "(CAST(3 AS REAL)/1024)".
// NaN gives NULL (SQLite stores NaN as NULL).
std::string realLiteral(double value);
// The same literal, appended to `out`.
void appendRealLiteral(double value, std::string& out);

// True when SQLite reads text (a decimal literal without sign) back as exactly value.
bool sqliteReadsBack(std::string_view text, double value);

}  // namespace ostrell
