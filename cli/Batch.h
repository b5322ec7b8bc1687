// Batch mode of ostrell-cli: every database of a folder recovered into another folder.
//
// Each file is recovered by a child process of this same program, as if it had been named on its
// own command line: one damaged file that brings a child down costs only that file, the children
// share nothing but the disk, and every rule of a single recovery holds for each of them. Up to
// `--jobs` children run at once; a signal stops the batch from starting more and is handed on to
// the children that run.
#pragma once

#include <string>

#include "cli/Options.h"

namespace ostrell::cli {

// Runs the batch that `options` describe; `key` ("" for none) is handed to every child that needs
// it through a pipe, never on a command line. Returns the program's exit status: the worst of the
// files', 128 plus the signal's number when stopped, 3 when the batch cannot start.
int RunBatch(const Options& options, const std::string& key);

}  // namespace ostrell::cli
