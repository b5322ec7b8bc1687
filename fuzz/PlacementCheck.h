// The second promise checked on a damaged copy of a healthy file: no row in a table whose tree did
// not hold it. The damage may change a row's bytes, which makes a row that no table held (nothing
// to say about it); a row of the output that is exactly another table's row, and not its own
// table's, was put where it does not belong.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "CorpusGenerator.h"

namespace ostrell::fuzz {

class HealthyRows {
public:
    // Reads every table of `healthy`, and its schema rows as one more table.
    explicit HealthyRows(const std::filesystem::path& healthy);

    // "" when every row of every table of `output` (lost_and_found aside) is a row of that table in
    // the healthy file, or of none; else the first row that only another table held, described.
    std::string misplaced(const std::filesystem::path& output) const;

    std::uintmax_t fileSize() const { return mFileSize; }

private:
    std::map<std::string, std::set<corpus::Row>> mTables;  // lower-case name -> (row id, values...)
    std::uintmax_t mFileSize = 0;
};

}  // namespace ostrell::fuzz
