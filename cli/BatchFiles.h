// The files of a batch: which files of the input folder are recovered, which are skipped and why,
// and where each one's output goes. Nothing here writes a file or opens one through SQLite.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ostrell::cli {

// Why the folders cannot serve a batch ("" when they can): the input is no folder, the output is
// no folder, or one of them is, holds or lies inside the other. Writing the output may then never
// touch a file of the input.
std::string BatchFoldersProblem(const std::filesystem::path& input, const std::filesystem::path& output);

// `inner` is `outer` or lies below it; both canonical.
bool LiesWithin(const std::filesystem::path& inner, const std::filesystem::path& outer);

struct BatchEntry {
    std::string relative;  // below the input folder, '/' between its parts
    // Set when the listing already decides: the reason it is skipped (a companion, no regular file).
    std::optional<std::string> skipped;
    // Set when it cannot even be looked at (an unreadable folder): a loss, not a choice.
    std::optional<std::string> failed;
};

// Every entry of `input` (and of its subfolders when `recursive`), by relative name. A -wal,
// -journal or -shm file is skipped: it goes with its database, which reads it. Symbolic links are
// skipped rather than followed: their targets may lie anywhere, even in the output folder.
std::vector<BatchEntry> ListBatchFolder(const std::filesystem::path& input, bool recursive);

// What becomes of one regular file, decided from its bytes.
struct FileVerdict {
    enum Kind { Recover, TryKey, Skip, Fail } kind = Skip;
    std::string reason;  // for Skip and Fail
};

// Recover: a database by its header or its pages. TryKey: random-looking bytes and a key was
// given; recovered only if the key opens it. Skip: anything else, with the reason. Fail: it
// cannot be read.
FileVerdict JudgeFile(const std::filesystem::path& file, bool haveKey);

}  // namespace ostrell::cli
