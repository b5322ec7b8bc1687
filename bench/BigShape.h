// The big-file shape of ostrell-bench: a file of about 1 GB and one of about 10 GB, each a few
// tables built by recursive INSERTs, recovered once each: time per GB and peak memory.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrell::bench {

// Checks the disk space first (each file and its output, at the same time); builds, measures and
// removes the files one size at a time. `gigabytes` is the large size (10 unless told).
void MeasureBigShape(const std::string& cli, const std::filesystem::path& folder, int gigabytes,
                     const std::filesystem::path& errorLog);

}  // namespace ostrell::bench
