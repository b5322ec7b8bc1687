// The whole probe-and-copy path of one recovery, run over one input file without a display:
// the step-1 check (input opened protected, output created), the step-2 table list with its
// probes, the bounds as a user could have edited them (all through the RecoveryPlanner the
// front-ends use), then the engine's recovery run on what those steps left.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace ostrell::fuzz {

struct RecoverOutcome {
    bool started = false;  // the step-1 check passed and the table list was read
    int tables = 0;
    int64_t errors = 0;
    bool unrecoverable = false;
};

// Recovers `input` into `output` (deleted first). Bounds above `maxBound` are lowered to it so that
// a damaged file claiming billions of row ids stays quick. Never throws for a bad input; a crash,
// a sanitizer report or a hang here is a bug.
RecoverOutcome RecoverOnce(const std::filesystem::path& input, const std::filesystem::path& output, int64_t maxBound);

}  // namespace ostrell::fuzz
