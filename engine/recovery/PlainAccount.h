// What a run brought back and what it lost, in plain words for the user, with what to do next:
// the text that closes the run's log, and that the console prints after its last line.
#pragma once

#include <string>

namespace ostrell::recovery {

struct RowidRange;
struct RunAccount;

// "row ids 1201 to 1271", "row id 7", "row ids above 900"; "" when neither end is known.
std::string RowidRangeText(const RowidRange& range);

// The account, one point a line, each with its line end.
std::string PlainAccount(const RunAccount& account);

}  // namespace ostrell::recovery
