/*
 * Settles what a batch may touch before any recovery starts. BatchFoldersProblem has to pass
 * first, since ListBatchFolder takes the input folder as readable and disjoint from the output.
 * The listing decides what a name and a file type can decide; an entry it leaves with neither
 * `skipped` nor `failed` set still needs JudgeFile, which goes by the file's content. Nothing is
 * shared between calls, so several threads can judge different files at once.
 */
#include "cli/BatchFiles.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <set>
#include <system_error>

#include "engine/recovery/RecoveryPlanner.h"

namespace ostrell::cli {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCompanionEnds[] = {"-wal", "-journal", "-shm"};

// The text must be longer than the ending: a file named just "-wal" is no companion, as no
// database name would be left.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

std::string kindOf(fs::file_type type)
{
    switch (type) {
    case fs::file_type::symlink: return "a symbolic link";
    case fs::file_type::fifo: return "a named pipe";
    case fs::file_type::socket: return "a socket";
    case fs::file_type::block: return "a block device";
    case fs::file_type::character: return "a character device";
    default: return "not a regular file";
    }
}

// Appends to `entries` depth first; `prefix` is the folder's path below the input, empty at the
// top. A folder that cannot be read becomes a failed entry of its own ("." for the top), so the
// loss shows in the results and the other folders are still listed.
void listFolder(const fs::path& folder, const std::string& prefix, bool recursive, std::vector<BatchEntry>& entries)
{
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        entries.push_back({prefix.empty() ? "." : prefix, std::nullopt, "the folder cannot be read: " + ec.message()});
        return;
    }
    std::set<std::string> names;
    std::vector<std::pair<std::string, fs::file_type>> found;
    // All names are gathered before any is judged, because a directory has no fixed order and
    // "a.db-wal" may turn up before "a.db". A failed increment ends the loop; what was found until
    // then is kept beside the failed entry.
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        found.emplace_back(name, it->symlink_status(ec).type());
        names.insert(name);
    }
    if (ec)
        entries.push_back({prefix.empty() ? "." : prefix, std::nullopt, "the folder cannot be read: " + ec.message()});
    for (const auto& item : found) {
        const std::string relative = prefix.empty() ? item.first : prefix + "/" + item.first;
        // Types come from symlink_status, so a link to a folder is not descended into and cannot
        // cause a loop.
        if (item.second == fs::file_type::directory) {
            if (recursive)
                listFolder(folder / item.first, relative, recursive, entries);
            continue;
        }
        BatchEntry entry{relative, std::nullopt, std::nullopt};
        for (const char* end : kCompanionEnds) {
            if (!endsWith(item.first, end))
                continue;
            const std::string database = item.first.substr(0, item.first.size() - std::strlen(end));
            entry.skipped = names.count(database) != 0
                                ? "goes with the database " + database + ", which reads it"
                                : std::string("a ") + end + " file whose database " + database + " is not there";
            break;
        }
        if (!entry.skipped && item.second != fs::file_type::regular)
            entry.skipped = kindOf(item.second);
        entries.push_back(std::move(entry));
    }
}

}  // namespace

bool LiesWithin(const fs::path& inner, const fs::path& outer)
{
    // Compares whole path parts, not characters: "/data/in2" is not within "/data/in", while
    // "/data/in/x" is.
    const auto mismatch = std::mismatch(outer.begin(), outer.end(), inner.begin(), inner.end());
    // A trailing empty part ("dir/") is no difference.
    return mismatch.first == outer.end() || (std::next(mismatch.first) == outer.end() && mismatch.first->empty());
}

std::string BatchFoldersProblem(const fs::path& input, const fs::path& output)
{
    std::error_code ec;
    if (!fs::is_directory(input, ec))
        return input.string() + " is not a folder";
    const fs::file_status outputStatus = fs::status(output, ec);
    if (fs::exists(outputStatus) && !fs::is_directory(outputStatus))
        return output.string() + " is not a folder";
    const fs::path in = fs::canonical(input, ec);
    if (ec)
        return "cannot read the folder " + input.string() + ": " + ec.message();
    // The output folder may not exist yet, so only its existing part can be resolved; canonical
    // would fail here.
    const fs::path out = fs::weakly_canonical(fs::absolute(output, ec), ec);
    if (ec)
        return "cannot reach the folder " + output.string() + ": " + ec.message();
    if (LiesWithin(out, in))
        return "the output folder " + output.string() + " is, or lies inside, the input folder " + input.string()
               + "; nothing is ever written there";
    // With output "/data" and input "/data/in", the entry "in/a.db" would be written to
    // "/data/in/a.db".
    if (LiesWithin(in, out))
        return "the output folder " + output.string() + " holds the input folder " + input.string()
               + "; an output could land on an input";
    return "";
}

std::vector<BatchEntry> ListBatchFolder(const fs::path& input, bool recursive)
{
    std::vector<BatchEntry> entries;
    listFolder(input, "", recursive, entries);
    std::sort(entries.begin(), entries.end(),
              [](const BatchEntry& a, const BatchEntry& b) { return a.relative < b.relative; });
    return entries;
}

FileVerdict JudgeFile(const fs::path& file, bool haveKey)
{
    // Asked before the look: an unreadable file would otherwise pass for one of no known kind.
    if (::access(file.c_str(), R_OK) != 0)
        return {FileVerdict::Fail, std::string("cannot be read: ") + std::strerror(errno)};
    std::error_code ec;
    // A failed size query returns the largest value, not 0, so such a file goes on to the look
    // instead of passing for empty.
    if (fs::file_size(file, ec) == 0 && !ec)
        return {FileVerdict::Skip, "empty"};
    switch (recovery::RecoveryPlanner::Look(file.string())) {
    case recovery::FileLook::Database:
    case recovery::FileLook::DatabasePages: return {FileVerdict::Recover, ""};
    case recovery::FileLook::MaybeEncrypted:
        if (haveKey)
            return {FileVerdict::TryKey, ""};
        return {FileVerdict::Skip, "its bytes look encrypted, and no key was given"};
    case recovery::FileLook::Other: break;
    }
    return {FileVerdict::Skip, "not a database: no SQLite header and no database pages"};
}

}  // namespace ostrell::cli
