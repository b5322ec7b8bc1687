// The run of one recovery: every table of a plan copied from the input into the output connection,
// with an account of what came back and what was lost.
//
// Per table, in one transaction on the output: the table's declaration, the copy through SQLite
// (one prepared SELECT that visits the row ids that exist, in order, and one prepared INSERT that
// names each row's real row id; one scan for a table without row ids), the page pass (the rows of
// the table's tree that SQLite could not bring, read from its pages), then the account line. A
// malformed page ends that table's copy through SQLite where it stands; the run goes on with the
// next table and the output is kept. A file whose schema SQLite cannot read has every table read
// from its pages alone. After the last table, pages that no tree reaches any more are searched
// (always for a file read from its pages, else only after a loss): their rows go back to their
// tables where the file proves it, the rest into a lost_and_found table. Only a file in which no
// table at all can be read, and whose orphan pages hold nothing either, ends as unrecoverable: the
// output is then removed.
//
// The run reports through a RecoveryObserver, on the thread that called run(). It may use one
// helper thread of its own to read while it writes; the observer is never called from it.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/recovery/DeletedRows.h"
#include "engine/salvage/TableRows.h"

namespace ostrell {
class Database;
}
namespace ostrell::salvage {
class PageSource;
}

namespace ostrell::recovery {

class RowSource;
class SchemaCopy;
struct RunState;

// One table to recover.
struct TablePlan {
    std::string name;
    std::int64_t bound = 0;      // the last row id the row-id copy reports progress against
    std::string create;          // its declaration as stored; "" when none could be found
    std::uint32_t rootPage = 0;  // from the pages: its b-tree's root page (0: not known)
};

struct RecoveryPlan {
    Database* input = nullptr;   // open, keyed where needed; only read
    std::string inputFile;       // its path, to tell whether another program changes it during the run
    Database* output = nullptr;  // created, keyed alike, ATTACH denied
    // The key (with its cipher prefix) and form that opened the input, for the run's own
    // connections to it; "" for an input without key.
    std::string inputKey;
    bool inputKeyHex = false;
    std::vector<TablePlan> tables;

    // From the pages: set for a file whose schema SQLite cannot read. Every table is then read by
    // walking its tree from `rootPage` alone; the declarations, indexes, views and triggers come
    // from `schema`, the settings from the pages' header. `input` may then be null or unreadable.
    std::shared_ptr<salvage::PageSource> pages;
    std::vector<salvage::SchemaEntry> schema;
    bool schemaFromScan = false;  // `schema` was gathered from records outside page 1's tree

    // After the live rows, search what the file remembers of deleted and overwritten rows into a
    // table of their own (see DeletedRows.h).
    bool deletedRows = false;
};

// Row ids between two rows that were read, where rows could not be read. An end that no read row
// bounds is open: `first` is then the lowest row id there can be, `last` the highest.
struct RowidRange {
    std::int64_t first = 0;
    std::int64_t last = 0;
    bool openBelow() const { return first == std::numeric_limits<std::int64_t>::min(); }
    bool openAbove() const { return last == std::numeric_limits<std::int64_t>::max(); }
};

// What the run did for one table.
struct TableAccount {
    std::string name;
    bool declarationAccepted = false;              // a declaration was found, and it is exactly one CREATE TABLE
    bool created = false;                          // the declaration ran on the output
    std::int64_t copied = 0;                       // rows read through SQLite and written
    bool movedWhole = false;                       // those rows' records were moved undecoded, the tree being whole
    std::int64_t addedFromPages = 0;               // rows the page pass found that the copy did not bring
    std::int64_t addedHidden = 0;                  // of those, cells a leaf's cell count no longer listed
    std::int64_t placedFromOrphans = 0;            // rows of pages no tree reached, put back on the file's evidence
    std::map<std::string, std::int64_t> placedBy;  // the same by evidence: "parent page", "index entries", ...
    std::int64_t unreadableRows = 0;               // rows (or cells) that could not be read
    // Of unreadableRows, the rows of leaves whose cells could not be read, counted from the cell
    // count their headers give: an estimate.
    std::int64_t unreadableEstimated = 0;
    std::int64_t unreadablePages = 0;  // pages whose rows could not be read at all
    // Of unreadablePages, those whose rows cannot even be counted (zeroed, overwritten, missing).
    std::int64_t pagesOfUnknownRows = 0;
    // Of those, the ones proven to have been interior pages (a leaf lies deeper), and whether the
    // root is one of them: such a page held no row itself.
    std::int64_t interiorPagesLost = 0;
    bool rootLost = false;
    std::vector<std::uint32_t> blankPages;  // the pages of its tree that are no b-tree page at all
    // Every page of unknown rows was proven to have held none that did not come back: its rows
    // all came back, from its pages or from pages no tree reached.
    bool pagesExplained = false;
    std::int64_t refused = 0;  // rows the output refused
    // Rows of its tree kept whole in lost_and_found, as the table cannot hold them (more fields
    // than it has columns); also counted in the run's lostAndFound.
    std::int64_t keptInLostAndFound = 0;
    std::vector<std::uint32_t> badPages;    // the first few unreadable pages
    std::vector<std::string> reasons;       // distinct reasons for losses, the first few
    std::vector<RowidRange> lostRowids;     // where the lost rows' row ids lie, the first few ranges
    bool moreLostRowids = false;            // losses beyond those ranges (or of unknown place) were met
    std::vector<RowidRange> refusedRowids;  // the row ids of the rows the output refused, the first few ranges
    bool moreRefusedRowids = false;         // refused rows beyond those ranges (or without row id) were met
    bool stoppedByDamage = false;           // the copy through SQLite met a malformed page
    bool stopped = false;                   // the run was stopped inside this table; later rows were not read
    // Not kept because the output failed inside its transaction: that failure is its error.
    bool lostWithOutput = false;

    std::int64_t recovered() const { return copied + addedFromPages + placedFromOrphans; }
    // Rows the table lost for good: unreadable (estimates included), refused, and one for each page
    // whose rows cannot be counted and did not all come back.
    std::int64_t lostRows() const { return unreadableRows + refused + (pagesExplained ? 0 : pagesOfUnknownRows); }
    // Not whole: rows of its own tree are not back in it. A table whose rows all came back is whole
    // whatever path brought them.
    bool lostSomething() const { return !created || lostRows() > 0 || keptInLostAndFound > 0; }
};

// What was set aside of a damaged -wal (see salvage/WalFrames.h); all zero for a sound one.
struct WalAccount {
    bool damaged = false;        // a frame or the header of the -wal was damaged
    bool headerRebuilt = false;  // its header's salts were taken from its frames
    std::int64_t framesDamaged = 0;
    std::int64_t framesInDamagedTransactions = 0;  // sound frames of a transaction with a damaged one
    std::int64_t framesUnfinished = 0;             // after the last commit
    std::int64_t framesOlderGeneration = 0;        // left from before the -wal started over
    std::int64_t transactionsAfterDamage = 0;      // read although SQLite alone would have stopped before

    std::int64_t framesSetAside() const
    {
        return framesDamaged + framesInDamagedTransactions + framesUnfinished + framesOlderGeneration;
    }
};

struct RunAccount {
    std::vector<TableAccount> tables;
    WalAccount wal;
    // What the user lost or must look at, counted once at the end of the run (see CountErrors()):
    // the number "completed with N errors", the error indicator, the report and the status show.
    std::int64_t errors = 0;
    // Errors that are about no table's rows (the output, the -wal, an index): one each.
    std::int64_t otherErrors = 0;
    std::int64_t lostAndFound = 0;           // rows kept in lostAndFoundTable: read, but of no proven table
    std::int64_t lostAndFoundFragments = 0;  // of those, partly readable records a table counts as unreadable
    std::int64_t rowsNotKept = 0;            // rows for lostAndFoundTable that the output refused
    std::string lostAndFoundTable;           // "" when none was needed
    // Rows of lostAndFoundTable whose shape fits one table of the file only, per such table, most first.
    std::vector<std::pair<std::string, std::int64_t>> lostAndFoundFits;
    std::vector<std::string> indexesToRebuild;  // built in another order than the input's: REINDEX there
    std::vector<std::string> indexesMissing;    // could not be made on the output
    std::int64_t orphanPagesEmpty = 0;          // orphan pages that held nothing readable
    // Tables whose declaration is lost, by root page, with the rows of theirs kept in lost_and_found.
    std::vector<std::pair<std::uint32_t, std::int64_t>> lostDeclarations;
    bool unrecoverable = false;  // no table could be read; the output was removed
    bool stopped = false;        // requestStop() ended the run early; what was copied is kept
    bool outputFailed = false;   // the output could not be written any more; the run stopped
    bool inputChanged = false;   // another program changed the input (or its -wal) during the run
    DeletedAccount deleted;      // searched only when the plan asks
    double seconds = 0;          // the whole run
    double verifySeconds = 0;    // of it, checking every tree against its pages before the copy
};

// How the run talks back. Called on the run's thread only.
class RecoveryObserver {
public:
    virtual ~RecoveryObserver() = default;
    // Text to add to the run's log (whole lines, each with its "\n").
    virtual void log(const std::string& text) = 0;
    // How far the copy of `table` has come: `position` of `bound` row ids passed (a scan without
    // row ids reports the rows copied so far with bound 0).
    virtual void progress(const std::string& table, std::int64_t position, std::int64_t bound) = 0;
    // One more error: why, and the statement the output refused ("" when none).
    virtual void error(const std::string& message, const std::string& statement) = 0;
    // The run's account in plain words, after its last log line. A front-end that ends the run
    // with a message of its own may show it after that message instead; by default it is logged.
    virtual void plainAccount(const std::string& text) { log(text); }
    // Whether the log is shown wrapped in a proportional font: its summary then comes as a line
    // per table, as a table's columns would not line up there.
    virtual bool logWraps() const { return false; }
};

// The run's error count: every row lost (estimates included) or refused, every row kept in
// lost_and_found or left out of it, one per table not created and per page whose rows cannot be
// counted, and the errors about no table's rows. Zero only when every row came back in its table.
std::int64_t CountErrors(const RunAccount& account);

class RecoveryRun {
public:
    // The plan's connections must stay alive during run(); the observer too.
    RecoveryRun(RecoveryPlan plan, RecoveryObserver& observer);
    RecoveryRun(const RecoveryRun&) = delete;
    RecoveryRun& operator=(const RecoveryRun&) = delete;

    // Runs the whole plan. On return both connections are closed.
    RunAccount run();

    // From any thread: the run stops after the row it is writing, commits what was copied and
    // returns with `stopped` set.
    void requestStop() { mStopRequested.store(true, std::memory_order_relaxed); }

    // The account's line for one table, as the log shows it after the table's block.
    static std::string AccountLine(const TableAccount& account);

private:
    // Hands everything on to the run's observer, minding whether the log so far ends in an empty
    // line: the run's closing lines keep their distance from what comes before them.
    class LogTail final : public RecoveryObserver {
    public:
        explicit LogTail(RecoveryObserver& observer) : mObserver(observer) {}
        void log(const std::string& text) override;
        void progress(const std::string& table, std::int64_t position, std::int64_t bound) override
        {
            mObserver.progress(table, position, bound);
        }
        void error(const std::string& message, const std::string& statement) override
        {
            mObserver.error(message, statement);
        }
        void plainAccount(const std::string& text) override { mObserver.plainAccount(text); }
        bool logWraps() const override { return mObserver.logWraps(); }
        bool endsInEmptyLine() const { return mEmptyLine; }

    private:
        RecoveryObserver& mObserver;
        char mLast = '\0';
        bool mEmptyLine = false;
    };

    bool stopRequested() const { return mStopRequested.load(std::memory_order_relaxed); }
    // One table: declared, copied, accounted and committed. False: the run goes no further.
    bool recoverTable(const TablePlan& table, RowSource& source, SchemaCopy& schema, RunState& state);
    // Adds the table's account and its opening log lines, and checks its declaration; the account
    // says whether the declaration may run (if not, the error is recorded).
    TableAccount& openTable(const TablePlan& table, RunState& state);
    // Opens the table's transaction and runs its declaration. Refused: the declaration failed (its
    // error recorded, the transaction rolled back) or the output could not be written (outputFailed
    // set); Abort: the output reports a malformed image.
    enum class Declared { Yes, Refused, Abort };
    Declared declareTable(const std::string& declaration, const TablePlan& table, RunState& state,
                          TableAccount& tableAccount);
    // The one ending of every run: the orphan search, what is open rolled back, foreign keys on,
    // the schema's remaining objects and settings, the sync, the summary; or the unrecoverable end.
    RunAccount finish(RowSource& source, SchemaCopy& schema, RunState& state,
                      std::chrono::steady_clock::time_point runStart);
    // Ends an unrecoverable run: what it wrote is rolled back and the output removed.
    RunAccount abandon(RunState& state, double seconds);
    void recoverOrphans(RowSource& source, RunState& state, const SchemaCopy& schema);
    void recoverDeleted(RowSource& source, RunState& state);
    // The account of a damaged -wal of the input, its log line, and the error when frames that
    // held committed data were set aside.
    void noteWal(RunState& state);
    void log(const std::string& text) { mTail.log(text); }
    // Before the table at `from` in the plan: declares it and the plain tables after it up to the
    // next that must be declared on its own, when they are many (see TablesAhead.h).
    void declareAhead(std::size_t from, RowSource& source, const SchemaCopy& schema);
    // `table` (of the plan) was declared ahead and its turn has not come.
    bool declaredAhead(const TablePlan& table) const;
    // After the loop over the tables: the tables declared ahead that the run did not reach go.
    void dropUnreached(RunState& state);

    RecoveryPlan mPlan;
    // Per table of the plan: 0 not looked at, 1 declared ahead (until its turn), 2 declared on its own.
    std::vector<char> mAhead;
    // The input as it was when the run started (see RecoveryRun.cpp).
    std::vector<std::int64_t> mInputStamps;
    LogTail mTail;
    std::atomic<bool> mStopRequested{false};
};

}  // namespace ostrell::recovery
