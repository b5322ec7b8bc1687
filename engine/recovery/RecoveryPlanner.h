// RecoveryPlanner: everything a recovery needs before its run, for every front-end alike.
//
// It opens the damaged input (protected, with the key forms tried in their order), checks and
// creates the output so that no file of the input is ever harmed, reads the table list with the
// tables' bounds and declarations (from SQLite, or from the pages when SQLite cannot read the
// schema) and makes the RecoveryPlan for the tables the user kept. It owns both connections and
// the page source; they live as long as the planner does.
//
// Each step answers with a coded outcome and its detail (SQLite's message, what a file is); the
// words the user reads are the front-end's.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/recovery/RecoveryRun.h"
#include "engine/salvage/TableRows.h"

namespace ostrell {
class Database;
}
namespace ostrell::salvage {
class PageSource;
}

namespace ostrell::recovery {

// Row id bound used where step 2 found none and for a bound that reads as 0: it only measures the
// progress, the rows past it are copied all the same.
inline constexpr std::int64_t kDefaultBound = 100000;

enum class PlanStatus {
    Ok,
    InputNotRegularFile,   // detail: what it is ("a folder", "a named pipe", ...)
    InputUnopenable,       // detail: SQLite's message
    InputInUse,            // another program's lock held it past the wait
    InputNotADatabase,     // and its bytes do not look encrypted
    InputSeemsEncrypted,   // no key was given; the bytes look encrypted
    InputWrongKey,         // no form of the key opened it
    OutputIsInput,         // the same file, through any path or link
    OutputBelongsToInput,  // one is a -journal, -wal or -shm companion of the other
    OutputNotRegularFile,  // it exists and is no regular file; detail: what it is
    OutputUncreatable,     // detail: SQLite's message
    TablesUnreadable,      // neither SQLite nor the pages give a table list
};

struct PlanOutcome {
    PlanStatus status = PlanStatus::Ok;
    std::string detail;
    bool ok() const { return status == PlanStatus::Ok; }
};

// One table as step 2 lists it.
struct TableEntry {
    std::string name;
    std::optional<std::int64_t> bound;  // the highest row id found; none when no probe answered
    std::string create;                 // its declaration as stored; "" when none survives
};

struct TableList {
    std::vector<TableEntry> tables;
    bool fromPages = false;      // SQLite could not read the schema: the run reads the pages
    bool noDeclaration = false;  // from the pages, and no table declaration survives at all
    bool boundMissing() const;
};

// What a file's own bytes say it is, before any open: how a folder of files is sorted.
enum class FileLook {
    Database,        // it begins with SQLite's header
    DatabasePages,   // no header, but its pages hold b-trees: a damaged database
    MaybeEncrypted,  // random-looking bytes: an encrypted database, or compressed data of any kind
    Other,           // text, zeros, a plain format: nothing a recovery could read
};

class RecoveryPlanner {
public:
    RecoveryPlanner();
    ~RecoveryPlanner();
    RecoveryPlanner(const RecoveryPlanner&) = delete;
    RecoveryPlanner& operator=(const RecoveryPlanner&) = delete;

    // Why writing `output` would harm `input`: the same file (as typed or resolved: links, hard
    // links), or either one a companion (-journal, -wal, -shm) of the other. Ok when it would not.
    static PlanOutcome OutputClash(const std::string& input, const std::string& output);
    // Only the first direction of OutputClash: `path` is the input or one of its companions. For a
    // file written by other means than SQLite, which has no companions of its own.
    static bool TouchesInput(const std::string& input, const std::string& path);
    // OutputClash, then an output that exists and is no regular file (never deleted, even when
    // replacing was asked for).
    static PlanOutcome CheckOutput(const std::string& input, const std::string& output);
    // The look of the regular file at `path`, by the checks openInput makes (an unreadable file is
    // Other). Reads only the file, never through SQLite.
    static FileLook Look(const std::string& path);

    // Opens the input read-only and protected. With an empty key: one open and probe; otherwise
    // the key's forms in their order until one reads. A file SQLite does not read as a database is
    // still accepted when its pages hold b-trees. Closes what an earlier call opened.
    PlanOutcome openInput(const std::string& path, const std::string& key);
    // After openInput: checks the output against the input, deletes an old output file, creates
    // the output, denies ATTACH on it and keys it as the input is keyed.
    PlanOutcome createOutput(const std::string& path);
    // After openInput: the tables with their bounds and declarations, by name. Fails only when
    // neither SQLite nor the pages give a list.
    PlanOutcome listTables(TableList& list);
    // The run's plan for `tables` (what the user kept of the list, bounds as edited).
    RecoveryPlan plan(std::vector<TablePlan> tables) const;

    Database* input() const { return mInput.get(); }
    Database* output() const { return mOutput.get(); }
    // The table list came from the pages (set by listTables).
    bool fromPages() const { return mRunFromPages; }
    // The cipher family of the key that opened the input ("aes256", "aes128", "rc4"); "" when the
    // input needed no key. Never the key itself.
    std::string inputCipher() const;
    // Closes the output and deletes the file createOutput made; nothing when there is none.
    void removeOutput();
    // After a run: a connection of its own to the output createOutput made, opened protected (only
    // read) and keyed as the output was; null when there is no output or it cannot be read.
    std::unique_ptr<Database> openOutputForReading() const;
    // Closes both connections and forgets the input.
    void reset();

private:
    bool openConnection(PlanOutcome& outcome);
    // Takes the input from its pages (the header repaired where they contradict it) when a page
    // holds a row; with `onlyWhenHeaderOverruled`, only when they overrule a header field SQLite
    // takes as it is (page size, reserved bytes, encoding, page count).
    bool acceptFromPages(bool onlyWhenHeaderOverruled = false);
    bool schemaReadsWhenLenient();
    bool tablesFromPages(TableList& list);

    std::string mInputPath;
    std::optional<std::string> mOutputPath;
    std::unique_ptr<Database> mInput;
    std::unique_ptr<Database> mOutput;
    // The key text (with its prefix) and form that opened the input; empty without key.
    std::string mInputKey;
    bool mInputKeyHex = false;
    // The key text the output was given; empty without key.
    std::string mOutputKey;
    // Reading from the pages: the source (kept from openInput when it accepted the input), the
    // schema found on it, and whether the run reads from it.
    std::shared_ptr<salvage::PageSource> mPages;
    std::vector<salvage::SchemaEntry> mPagesSchema;
    bool mPagesSchemaScanned = false;
    bool mAcceptedFromPages = false;
    bool mRunFromPages = false;
};

}  // namespace ostrell::recovery
