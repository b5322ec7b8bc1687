// The batch shape of ostrell-bench: a folder of many small databases recovered by one
// `ostrell-cli --batch` against the same files recovered one command line at a time.
#pragma once

#include <filesystem>
#include <string>

namespace ostrell::bench {

// Builds `files` small databases below `folder`, measures both ways `runs` times in turns and
// prints the table and the ratio of the batch's wall time to the sum of the single runs.
void MeasureBatchShape(const std::string& cli, const std::filesystem::path& folder, int files, int runs,
                       const std::filesystem::path& errorLog);

}  // namespace ostrell::bench
