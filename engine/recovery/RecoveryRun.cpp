#include "engine/recovery/RecoveryRun.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/TestHooks.h"
#include "engine/recovery/KeyOrder.h"
#include "engine/recovery/LostAndFound.h"
#include "engine/recovery/RowPipeline.h"
#include "engine/recovery/RunText.h"
#include "engine/recovery/SchemaCopy.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"
#include "engine/salvage/TableRows.h"

namespace ostrell::recovery {

namespace {

constexpr const char* kLineEnd = "\n";
// A "Recovered N/M records" line every this many row ids, for tables with a higher bound.
constexpr std::int64_t kLogInterval = 12000;
// The front-end hears where the copy stands every this many row ids.
constexpr std::int64_t kProgressInterval = 4096;
// A gap between two row ids that spans more "Recovered" lines than this gets only its last one:
// a table keyed by timestamps would otherwise log billions of lines for row ids that do not exist.
constexpr std::int64_t kMaxLinesPerGap = 64;
constexpr std::size_t kMaxReasons = 5;
// Tables whose bound is above this are read on a thread of their own while the run's thread
// writes; below it, starting a thread costs more than it saves.
constexpr std::int64_t kPipelineThreshold = 2048;
constexpr std::int64_t kFirstRowid = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kLastRowid = std::numeric_limits<std::int64_t>::max();

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    return static_cast<double>(micros.count()) / 1000000.0;
}

// Table names compare without regard to ASCII letter case, as SQLite compares them.
std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Failures of the output that no later statement can get past: the run stops at the first.
bool outputCannotGoOn(int code)
{
    switch (code) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_NOMEM:
    case SQLITE_NOTADB:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
    case SQLITE_PERM: return true;
    default: return false;
    }
}

// One compiled statement on a raw handle, finalized with its owner.
class Statement {
public:
    Statement(sqlite3* db, const std::string& sql) : mDb(db)
    {
        mCode = sqlite3_prepare_v3(db, sql.c_str(), static_cast<int>(sql.size()) + 1, SQLITE_PREPARE_PERSISTENT, &mStmt,
                                   nullptr);
        if (mCode != SQLITE_OK) {
            mMessage = sqlite3_errmsg(db);
            sqlite3_finalize(mStmt);
            mStmt = nullptr;
        }
    }
    ~Statement() { sqlite3_finalize(mStmt); }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    bool ok() const { return mStmt != nullptr; }
    int code() const { return mCode & 0xff; }
    const std::string& message() const { return mMessage; }
    sqlite3_stmt* get() const { return mStmt; }

    // Steps once; on failure keeps the code and message (the statement is reset by the caller).
    int step()
    {
        const int rc = sqlite3_step(mStmt);
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            mCode = rc;
            mMessage = sqlite3_errmsg(mDb);
        }
        return rc;
    }
    void reset() { sqlite3_reset(mStmt); }

private:
    sqlite3* mDb;
    sqlite3_stmt* mStmt = nullptr;
    int mCode = SQLITE_OK;
    std::string mMessage;
};

// The row id before `rowid`, without going below the smallest one.
std::int64_t justBefore(std::int64_t rowid) { return rowid == kFirstRowid ? rowid : rowid - 1; }

// The first multiple of `step` above `value` (value >= 0); kLastRowid when there is none.
std::int64_t nextMultiple(std::int64_t value, std::int64_t step)
{
    const std::int64_t index = value / step;
    return index >= kLastRowid / step ? kLastRowid : (index + 1) * step;
}

// Copies column `index` of the current row into `field`, reusing its buffer; the type is taken
// before anything could convert the value.
void readField(sqlite3_stmt* stmt, int index, DBModule::RowImage::Field& field)
{
    switch (sqlite3_column_type(stmt, index)) {
    case SQLITE_INTEGER:
        field.valueClass = DBModule::ClassInteger;
        field.integer = sqlite3_column_int64(stmt, index);
        field.bytes.clear();
        break;
    case SQLITE_FLOAT:
        field.valueClass = DBModule::ClassReal;
        field.real = sqlite3_column_double(stmt, index);
        field.bytes.clear();
        break;
    case SQLITE_BLOB: {
        field.valueClass = DBModule::ClassBlob;
        const void* data = sqlite3_column_blob(stmt, index);
        field.bytes.assign(static_cast<const char*>(data), static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
        break;
    }
    case SQLITE_TEXT: {
        field.valueClass = DBModule::ClassText;
        const unsigned char* data = sqlite3_column_text(stmt, index);
        field.bytes.assign(reinterpret_cast<const char*>(data),
                           static_cast<std::size_t>(sqlite3_column_bytes(stmt, index)));
        break;
    }
    default:
        field.valueClass = DBModule::ClassNull;
        field.bytes.clear();
        break;
    }
}

// Binds a field as parameter `index`, by its class, without copying its bytes.
int bindField(sqlite3_stmt* stmt, int index, const DBModule::RowImage::Field& field)
{
    switch (field.valueClass) {
    case DBModule::ClassInteger: return sqlite3_bind_int64(stmt, index, field.integer);
    case DBModule::ClassReal: return sqlite3_bind_double(stmt, index, field.real);
    // data() is never null, so an empty blob or text stays a value and does not become NULL.
    case DBModule::ClassBlob:
        return sqlite3_bind_blob64(stmt, index, field.bytes.data(), field.bytes.size(), SQLITE_STATIC);
    case DBModule::ClassText:
        return sqlite3_bind_text64(stmt, index, field.bytes.data(), field.bytes.size(), SQLITE_STATIC, SQLITE_UTF8);
    default: return sqlite3_bind_null(stmt, index);
    }
}

// Holds a read transaction on the input while a table is read: otherwise every step would open
// and close its own. A read transaction writes nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db) : mDb(db)
    {
        mOpen = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    }
    ~ReadTransaction()
    {
        if (mOpen)
            sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
    }
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* mDb;
    bool mOpen = false;
};

// The columns a table's rows are read from and written to: stored columns only (generated columns
// are computed by the output, hidden columns of virtual tables are not the table's data), and a
// name for the row id that no column has.
struct TableColumns {
    std::vector<std::string> names;
    std::string rowidName;  // "" when every name for the row id is taken by a column
    std::string why;        // when the columns could not be read
    // How the table's records on its pages are laid out: one entry per stored field, in record
    // order, with the column it holds and whether the output takes a value for it (a stored
    // generated column is computed there instead).
    struct Stored {
        std::string name;
        bool written = true;
        bool key = false;  // part of the primary key of a table without row ids
    };
    std::vector<Stored> record;
    int integerKey = -1;  // the record field of an INTEGER PRIMARY KEY (stored as NULL), or -1
};

TableColumns readColumns(sqlite3* db, const std::string& table)
{
    TableColumns columns;
    Statement info(db, "SELECT name, hidden, type, pk FROM pragma_table_xinfo(?1)");
    if (!info.ok()) {
        columns.why = info.message();
        return columns;
    }
    sqlite3_bind_text64(info.get(), 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::set<std::string> taken;
    int keyColumns = 0;
    int rc;
    while ((rc = info.step()) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 0));
        const std::string text(name ? name : "", static_cast<std::size_t>(sqlite3_column_bytes(info.get(), 0)));
        const int hidden = sqlite3_column_int(info.get(), 1);
        taken.insert(asciiLower(text));
        if (hidden == 0)
            columns.names.push_back(text);
        // A virtual generated column is not stored; hidden columns of virtual tables have no pages.
        if (hidden == 0 || hidden == 3)
            columns.record.push_back({text, hidden == 0, false});
        if (sqlite3_column_int(info.get(), 3) > 0) {
            ++keyColumns;
            const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.get(), 2));
            if (type && asciiLower(type) == "integer" && hidden == 0)
                columns.integerKey = static_cast<int>(columns.record.size()) - 1;
        }
    }
    if (keyColumns != 1)
        columns.integerKey = -1;
    if (rc != SQLITE_DONE) {
        columns.why = info.message();
        columns.names.clear();
        return columns;
    }
    if (columns.names.empty())
        columns.why = "the table has no columns that can be read";
    for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
        if (!taken.count(candidate)) {
            columns.rowidName = candidate;
            break;
        }
    }
    return columns;
}

// A table without row ids stores its primary key columns first: the record layout comes from the
// primary key's index. False: the layout could not be read (the page pass is then left out).
bool readKeyOrder(sqlite3* db, const std::string& table, TableColumns& columns)
{
    std::vector<std::string> names;
    for (const auto& stored : columns.record)
        names.push_back(stored.name);
    std::vector<KeyOrderField> order;
    if (!ReadKeyOrder(db, table, names, order))
        return false;
    std::vector<TableColumns::Stored> record;
    for (const KeyOrderField& field : order)
        record.push_back({columns.record[field.column].name, columns.record[field.column].written, field.key});
    columns.record = std::move(record);
    columns.integerKey = -1;
    return true;
}

std::string columnList(const std::vector<std::string>& names)
{
    std::string list;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            list += ',';
        list += DBModule::QuoteIdentifier(names[i]);
    }
    return list;
}

std::string placeholders(std::size_t count)
{
    std::string list;
    for (std::size_t i = 0; i < count; ++i)
        list += i ? ",?" : "?";
    return list;
}

void addReason(TableAccount& account, const std::string& reason)
{
    if (account.reasons.size() < kMaxReasons
        && std::find(account.reasons.begin(), account.reasons.end(), reason) == account.reasons.end())
        account.reasons.push_back(reason);
}

// Reads the rows of a table with row ids from the first row id on, in row id order, and hands each
// outcome to `sink`, with the log lines and progress of the row ids passed up to `bound`. One row
// that cannot be read costs only itself; a malformed page ends the reading there. Touches only `db`.
class RowReader {
public:
    RowReader(sqlite3* db, const std::string& table, const TableColumns& columns, std::int64_t bound,
              const std::atomic<bool>& stop)
        : mDb(db), mBound(bound), mStop(stop)
    {
        const std::string q = DBModule::SQLiteEscape(table);
        const std::string rowid = DBModule::QuoteIdentifier(columns.rowidName);
        mSelectSql = "SELECT " + rowid + "," + columnList(columns.names) + " FROM " + q + " WHERE " + rowid
                     + ">=?1 ORDER BY " + rowid;
        mNextKeySql = "SELECT " + rowid + " FROM " + q + " WHERE " + rowid + ">=?1 ORDER BY " + rowid + " LIMIT 1";
        auto names = std::make_shared<std::vector<std::string>>();
        names->push_back(columns.rowidName);
        names->insert(names->end(), columns.names.begin(), columns.names.end());
        mNames = std::move(names);
    }

    void read(RowStepSink& sink)
    {
        ReadTransaction reading(mDb);
        Statement select(mDb, mSelectSql);
        if (!select.ok()) {
            failTable(sink, select.code(), select.message());
            return;
        }
        const int columns = sqlite3_column_count(select.get());
        std::int64_t from = kFirstRowid;
        for (;;) {
            sqlite3_bind_int64(select.get(), 1, from);
            int rc;
            while ((rc = select.step()) == SQLITE_ROW) {
                if (mStop.load(std::memory_order_relaxed))
                    return select.reset();
                const std::int64_t rowid = sqlite3_column_int64(select.get(), 0);
                if (mHaveRead && rowid <= mLastRead) {
                    // A table's tree hands out row ids in rising order; one that does not comes from
                    // a damaged page (a leaf of another table, say) and is not this table's row.
                    RowStep& step = sink.next();
                    step.kind = RowStep::Kind::ReadFailed;
                    step.code = SQLITE_CORRUPT;
                    step.rowid = rowid;
                    step.text = "a row out of order in the table's damaged tree";
                    if (!sink.commit())
                        return select.reset();
                    continue;
                }
                if (!passUpTo(sink, justBefore(rowid)))
                    return select.reset();
                OSTRELL_CRASH_POINT("ReadRow");
                RowStep& step = sink.next();
                step.kind = RowStep::Kind::Insert;
                step.rowid = rowid;
                step.row.names = mNames;
                step.row.fields.resize(static_cast<std::size_t>(columns));
                for (int i = 0; i < columns; ++i)
                    readField(select.get(), i, step.row.fields[static_cast<std::size_t>(i)]);
                if (!sink.commit())
                    return select.reset();
                mLastRead = rowid;
                mHaveRead = true;
                if (rowid == kLastRowid) {
                    select.reset();
                    passUpTo(sink, mBound);
                    return;
                }
            }
            select.reset();
            if (rc == SQLITE_DONE) {
                passUpTo(sink, mBound);
                return;
            }
            // A row that cannot be read: find the next row id by its key alone, count that row and
            // go on after it; where the key cannot be read either, the copy through SQLite ends.
            const int code = select.code() & 0xff;
            const std::string message = select.message();
            const std::int64_t resumeAt = mHaveRead ? std::max(from, mLastRead + 1) : from;
            std::int64_t failed = 0;
            if ((mHaveRead && mLastRead == kLastRowid) || !nextKey(resumeAt, failed) || failed < resumeAt) {
                RowStep& step = sink.next();
                step.kind = RowStep::Kind::Damaged;
                step.code = code;
                step.rowid = mHaveRead ? mLastRead : kFirstRowid;
                step.text = message;
                sink.commit();
                return;
            }
            if (!passUpTo(sink, justBefore(failed)))
                return;
            RowStep& step = sink.next();
            step.kind = RowStep::Kind::ReadFailed;
            step.code = code;
            step.rowid = failed;
            step.text = message;
            if (!sink.commit())
                return;
            mLastRead = failed;
            mHaveRead = true;
            if (failed == kLastRowid) {
                passUpTo(sink, mBound);
                return;
            }
            from = failed + 1;
        }
    }

    // The reading could not start at all: one failure for the whole table.
    static void failTable(RowStepSink& sink, int code, const std::string& message)
    {
        RowStep& step = sink.next();
        step.kind = code == SQLITE_CORRUPT ? RowStep::Kind::Damaged : RowStep::Kind::ReadFailed;
        step.code = code;
        step.rowid = kFirstRowid;
        step.text = message;
        sink.commit();
    }

private:
    // Reports the row ids passed up to `last` (at most the bound): the "Recovered" lines of the
    // multiples of the log interval and one progress step when a multiple of its interval was
    // crossed. False: the sink wants nothing more.
    bool passUpTo(RowStepSink& sink, std::int64_t last)
    {
        last = std::min(last, mBound);
        if (last <= mPassed)
            return true;
        const std::int64_t before = mPassed;
        mPassed = last;
        if (mBound > kLogInterval) {
            std::int64_t first = nextMultiple(before, kLogInterval);
            const std::int64_t lastLine = last / kLogInterval * kLogInterval;
            if (first <= lastLine && (lastLine - first) / kLogInterval >= kMaxLinesPerGap)
                first = lastLine;
            for (std::int64_t rowid = first; rowid <= lastLine && rowid > 0; rowid += kLogInterval) {
                RowStep& log = sink.next();
                log.kind = RowStep::Kind::Log;
                log.rowid = rowid;
                log.text = "Recovered " + std::to_string(rowid) + "/" + std::to_string(mBound) + " records" + kLineEnd;
                if (!sink.commit())
                    return false;
                if (rowid > kLastRowid - kLogInterval)
                    break;
            }
        }
        std::int64_t first = nextMultiple(before, kProgressInterval);
        const std::int64_t lastStep = last / kProgressInterval * kProgressInterval;
        if (first <= lastStep && (lastStep - first) / kProgressInterval >= kMaxLinesPerGap)
            first = lastStep;
        for (std::int64_t rowid = first; rowid <= lastStep && rowid > 0; rowid += kProgressInterval) {
            RowStep& progress = sink.next();
            progress.kind = RowStep::Kind::Progress;
            progress.rowid = rowid;
            if (!sink.commit())
                return false;
            if (rowid > kLastRowid - kProgressInterval)
                break;
        }
        return true;
    }

    // The first row id at or after `from`, read by its key alone.
    bool nextKey(std::int64_t from, std::int64_t& rowid)
    {
        Statement next(mDb, mNextKeySql);
        if (!next.ok())
            return false;
        sqlite3_bind_int64(next.get(), 1, from);
        if (next.step() != SQLITE_ROW)
            return false;
        rowid = sqlite3_column_int64(next.get(), 0);
        return true;
    }

    sqlite3* mDb;
    std::int64_t mBound;
    const std::atomic<bool>& mStop;
    std::string mSelectSql;
    std::string mNextKeySql;
    std::shared_ptr<const std::vector<std::string>> mNames;
    std::int64_t mPassed = 0;  // row ids 1 to mPassed have been reported passed
    std::int64_t mLastRead = kFirstRowid;
    bool mHaveRead = false;  // mLastRead holds a row id read
};

// Applies steps as they come, on the thread that reads.
template <typename Apply>
class ApplyNow final : public RowStepSink {
public:
    explicit ApplyNow(Apply& apply) : mApply(apply) {}
    RowStep& next() override { return mStep; }
    bool commit() override { return mApply(mStep); }

private:
    Apply& mApply;
    RowStep mStep;
};

}  // namespace

// ---------------------------------------------------------------------------------------------

RecoveryRun::RecoveryRun(RecoveryPlan plan, RecoveryObserver& observer) : mPlan(std::move(plan)), mObserver(observer) {}

void RecoveryRun::recordError(RunAccount& run, const std::string& message, const std::string& statement)
{
    ++run.errors;
    mObserver.error(message, statement);
}

std::string RecoveryRun::AccountLine(const TableAccount& account)
{
    std::string line = "Rows: " + GroupedNumber(account.copied) + " copied";
    if (account.addedFromPages)
        line += ", " + GroupedNumber(account.addedFromPages) + " added from pages";
    if (account.placedFromOrphans)
        line += ", " + GroupedNumber(account.placedFromOrphans) + " placed from orphan pages";
    if (account.unreadableRows)
        line += ", " + GroupedNumber(account.unreadableRows) + " unreadable";
    if (account.unreadablePages) {
        line += ", " + GroupedNumber(account.unreadablePages) + (account.unreadablePages == 1 ? " page" : " pages")
                + " unreadable";
    }
    if (!account.badPages.empty()) {
        line += account.badPages.size() == 1 ? " (page " : " (pages ";
        for (std::size_t i = 0; i < account.badPages.size(); ++i)
            line += (i ? ", " : "") + std::to_string(account.badPages[i]);
        if (static_cast<std::int64_t>(account.badPages.size()) < account.unreadablePages)
            line += ", ...";
        line += ")";
    }
    if (account.refused)
        line += ", " + GroupedNumber(account.refused) + " refused by the new database";
    line += ".";
    if (!account.reasons.empty()) {
        line += " Why: ";
        for (std::size_t i = 0; i < account.reasons.size(); ++i)
            line += (i ? "; " : "") + account.reasons[i];
        line += ".";
    }
    return line;
}

// The copy of one table, inside the output's transaction.
class RecoveryRun::TableCopy {
public:
    TableCopy(RecoveryRun& run, RunAccount& account, TableAccount& table, const TablePlan& plan)
        : mRun(run), mAccount(account), mTable(table), mPlan(plan)
    {
    }

    // False: the run cannot go on (mAbort or mAccount.outputFailed say why).
    bool copyByRowid(const TableColumns& columns)
    {
        sqlite3* in = mRun.mPlan.input->handle();
        sqlite3* out = mRun.mPlan.output->handle();
        if (columns.rowidName.empty()) {
            // Every name of the row id is a column's: no statement can ask for it.
            mTable.stoppedByDamage = true;
            addReason(mTable, "the row ids cannot be named, every name for them is a column's");
            return true;
        }
        const std::string insertSql = "INSERT OR ABORT INTO " + DBModule::SQLiteEscape(mPlan.name) + " ("
                                      + DBModule::QuoteIdentifier(columns.rowidName) + "," + columnList(columns.names)
                                      + ") VALUES (" + placeholders(columns.names.size() + 1) + ")";
        mInsert = std::make_unique<Statement>(out, insertSql);
        if (!mInsert->ok())
            return failTableOnOutput(mInsert->code(), mInsert->message());

        RowReader reader(in, mPlan.name, columns, mPlan.bound, mRun.mStopRequested);
        auto apply = [this](RowStep& step) { return applyStep(step); };
        if (mPlan.bound <= kPipelineThreshold || std::thread::hardware_concurrency() < 2) {
            ApplyNow<decltype(apply)> sink(apply);
            reader.read(sink);
        } else {
            readOnSecondThread(reader, apply);
        }
        // The reader also ends at a stop before it hands on a row: the table was cut short all the same.
        if (mRun.stopRequested())
            mStopRun = true;
        return !mStopRun;
    }

    // Tables without row ids: one scan in primary key order. A scan that cannot start or breaks off
    // keeps what it read and costs one error.
    bool copyByScan(const TableColumns& columns)
    {
        sqlite3* in = mRun.mPlan.input->handle();
        sqlite3* out = mRun.mPlan.output->handle();
        const std::string q = DBModule::SQLiteEscape(mPlan.name);
        const std::string list = columnList(columns.names);
        mInsert = std::make_unique<Statement>(out, "INSERT OR ABORT INTO " + q + " (" + list + ") VALUES ("
                                                       + placeholders(columns.names.size()) + ")");
        if (!mInsert->ok())
            return failTableOnOutput(mInsert->code(), mInsert->message());
        ReadTransaction reading(in);
        Statement select(in, "SELECT " + list + " FROM " + q);
        if (!select.ok()) {
            unreadable(select.message());
            return true;
        }
        auto names = std::make_shared<const std::vector<std::string>>(columns.names);
        RowStep step;
        step.kind = RowStep::Kind::Insert;
        step.row.names = names;
        step.row.fields.resize(columns.names.size());
        int rc;
        std::int64_t rows = 0;
        while ((rc = select.step()) == SQLITE_ROW) {
            if (mRun.stopRequested()) {
                mStopRun = true;
                return false;
            }
            for (std::size_t i = 0; i < columns.names.size(); ++i)
                readField(select.get(), static_cast<int>(i), step.row.fields[i]);
            if (!applyStep(step))
                return false;
            if (++rows % kProgressInterval == 0)
                mRun.mObserver.progress(mPlan.name, rows, 0);
        }
        if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
            // What the scan could not reach is left to the page pass.
            mTable.stoppedByDamage = true;
            mDamageMessage = select.message();
        }
        return true;
    }

    bool aborted() const { return mAbort; }

private:
    // The table's rows cannot be read at all, or no further: one error with the reason.
    void unreadable(const std::string& message)
    {
        ++mTable.unreadableRows;
        addReason(mTable, message);
        mRun.recordError(mAccount, message, "");
    }

    bool failTableOnOutput(int code, const std::string& message)
    {
        if (code == SQLITE_CORRUPT) {
            mAbort = true;
            return false;
        }
        mRun.recordError(mAccount, message, "");
        addReason(mTable, message);
        if (outputCannotGoOn(code)) {
            mAccount.outputFailed = true;
            return false;
        }
        return true;
    }

    // Does what one step asks for on the output and the observer; false: stop reading.
    bool applyStep(RowStep& step)
    {
        switch (step.kind) {
        case RowStep::Kind::Insert: {
            sqlite3_stmt* insert = mInsert->get();
            for (std::size_t i = 0; i < step.row.fields.size(); ++i)
                bindField(insert, static_cast<int>(i) + 1, step.row.fields[i]);
            const int rc = mInsert->step();
            mInsert->reset();
            if (rc == SQLITE_DONE) {
                ++mTable.copied;
                break;
            }
            const int code = rc & 0xff;
            if (code == SQLITE_CORRUPT) {
                mAbort = mStopRun = true;
                return false;
            }
            if (outputCannotGoOn(code)) {
                mRun.recordError(mAccount, mInsert->message(), "");
                addReason(mTable, mInsert->message());
                mAccount.outputFailed = mStopRun = true;
                return false;
            }
            // The output refuses this row: count it, with the statement that would write it.
            std::string statement;
            DBModule::BuildInsertSQL(mPlan.name, step.row, statement);
            ++mTable.refused;
            addReason(mTable, mInsert->message());
            mRun.recordError(mAccount, mInsert->message(), statement);
            break;
        }
        case RowStep::Kind::ReadFailed:
            if (step.rowid == kFirstRowid) {
                unreadable(step.text);
            } else {
                mReadFaults = true;
                ++mTable.unreadableRows;
                addReason(mTable, step.text);
                mRun.recordError(mAccount, step.text, "");
            }
            break;
        case RowStep::Kind::Damaged:
            mTable.stoppedByDamage = true;
            mDamageMessage = step.text;
            mDamageAfter = step.rowid;
            break;
        case RowStep::Kind::Log: mRun.log(step.text); break;
        case RowStep::Kind::Progress: mRun.mObserver.progress(mPlan.name, step.rowid, mPlan.bound); break;
        }
        if (mRun.stopRequested()) {
            mStopRun = true;
            return false;
        }
        return true;
    }

    // Reads on a thread of its own while this thread writes, in the order read.
    template <typename Apply>
    void readOnSecondThread(RowReader& reader, Apply& apply)
    {
        BatchChannel channel;
        std::thread thread([&] {
            std::exception_ptr failure;
            try {
                ChannelSink sink(channel);
                reader.read(sink);
                sink.flush();
            } catch (...) {
                failure = std::current_exception();
            }
            channel.finish(failure);
        });
        // Whatever happens here, the reader is stopped and joined before the input is used again.
        struct Join {
            BatchChannel& channel;
            std::thread& thread;
            ~Join()
            {
                channel.stop();
                thread.join();
            }
        } join{channel, thread};

        RowBatch batch;
        bool going = true;
        while (going && channel.pop(batch)) {
            for (std::size_t i = 0; i < batch.used && going; ++i)
                going = apply(batch.steps[i]);
            channel.giveBack(std::move(batch));
            batch = RowBatch{};
        }
        if (going) {
            if (std::exception_ptr failure = channel.failure())
                std::rethrow_exception(failure);
        }
    }

public:
    // The page pass: reads the table's tree page by page and adds every row the copy through
    // SQLite did not bring (past a malformed page, rows it could not read), with its row id and
    // its values as stored; counts the cells and pages that hold nothing readable. False: the run
    // cannot go on.
    bool pagePass(salvage::TableRows& pages, int textEncoding, std::uint32_t rootPage, const TableColumns& columns,
                  bool withoutRowid)
    {
        sqlite3* out = mRun.mPlan.output->handle();
        const std::string q = DBModule::SQLiteEscape(mPlan.name);
        // Where SQLite read the whole tree without a fault, the same tree walked by its child
        // pointers holds no row it did not bring: nothing to do.
        if (!mPagesOnly && !mTable.stoppedByDamage && !mReadFaults && mTable.unreadableRows == 0) {
            mPagePassDone = true;
            return true;
        }
        // Which rows the output may already hold, asked by the row id or the primary key.
        std::string lookup;
        std::vector<std::size_t> keyFields;
        if (withoutRowid) {
            for (std::size_t i = 0; i < columns.record.size(); ++i) {
                if (!columns.record[i].key)
                    continue;
                lookup += lookup.empty() ? " WHERE " : " AND ";
                lookup +=
                    DBModule::QuoteIdentifier(columns.record[i].name) + "=?" + std::to_string(keyFields.size() + 1);
                keyFields.push_back(i);
            }
            if (keyFields.empty())
                return true;
        } else if (!columns.rowidName.empty()) {
            lookup = " WHERE " + DBModule::QuoteIdentifier(columns.rowidName) + "=?1";
        }
        std::unique_ptr<Statement> exists;
        if (!lookup.empty()) {
            exists = std::make_unique<Statement>(out, "SELECT 1 FROM " + q + lookup);
            if (!exists->ok())
                return failTableOnOutput(exists->code(), exists->message());
        }
        // One INSERT per record length: a record written before columns were added is shorter.
        std::map<std::size_t, std::unique_ptr<Statement>> inserts;
        const auto insertFor = [&](std::size_t fieldCount) -> Statement* {
            auto& insert = inserts[fieldCount];
            if (!insert) {
                std::vector<std::string> names;
                const bool namesRowid = !withoutRowid && !columns.rowidName.empty();
                if (namesRowid)
                    names.push_back(columns.rowidName);
                for (std::size_t i = 0; i < fieldCount; ++i)
                    if (columns.record[i].written)
                        names.push_back(columns.record[i].name);
                insert = std::make_unique<Statement>(out, "INSERT OR ABORT INTO " + q + " (" + columnList(names)
                                                              + ") VALUES (" + placeholders(names.size()) + ")");
            }
            return insert.get();
        };

        bool going = true;
        salvage::WalkStats stats;
        std::uint64_t tooWide = 0;
        pages.walk(
            rootPage, !withoutRowid,
            [&](std::int64_t rowid, const std::vector<salvage::Field>& fields) {
                if (!going)
                    return;
                if (mPagesOnly && !pagesProgress(rowid, withoutRowid)) {
                    going = false;
                    return;
                }
                if (fields.size() > columns.record.size()) {
                    ++tooWide;  // more values than the table has columns: not one of its rows
                    return;
                }
                if (exists) {
                    sqlite3_stmt* ask = exists->get();
                    if (withoutRowid) {
                        for (std::size_t k = 0; k < keyFields.size(); ++k) {
                            if (keyFields[k] >= fields.size())
                                return;
                            salvage::bindField(ask, static_cast<int>(k) + 1, fields[keyFields[k]], textEncoding);
                        }
                    } else {
                        sqlite3_bind_int64(ask, 1, rowid);
                    }
                    const int rc = exists->step();
                    exists->reset();
                    if (rc == SQLITE_ROW)
                        return;
                }
                Statement* insert = insertFor(fields.size());
                if (!insert->ok()) {
                    going = failTableOnOutput(insert->code(), insert->message());
                    return;
                }
                sqlite3_stmt* stmt = insert->get();
                int parameter = 1;
                if (!withoutRowid && !columns.rowidName.empty())
                    sqlite3_bind_int64(stmt, parameter++, rowid);
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (!columns.record[i].written)
                        continue;
                    if (static_cast<int>(i) == columns.integerKey && fields[i].kind == KindNull)
                        sqlite3_bind_int64(stmt, parameter++, rowid);  // the row id is that column's value
                    else
                        salvage::bindField(stmt, parameter++, fields[i], textEncoding);
                }
                const int rc = insert->step();
                insert->reset();
                if (rc == SQLITE_DONE) {
                    ++mTable.addedFromPages;
                    return;
                }
                const int code = rc & 0xff;
                if (code == SQLITE_CORRUPT || outputCannotGoOn(code)) {
                    going = failTableOnOutput(code, insert->message());
                    return;
                }
                ++mTable.refused;
                addReason(mTable, insert->message());
                mRun.recordError(mAccount, insert->message(), "");
            },
            stats);
        if (!going)
            return false;

        const std::uint64_t cellsLost = stats.cellsUnreadable + tooWide;
        mTable.unreadableRows += static_cast<std::int64_t>(cellsLost);
        mTable.unreadablePages += static_cast<std::int64_t>(stats.pagesUnreadable);
        for (const auto& problem : stats.problems) {
            if (mTable.badPages.size() < kMaxReasons
                && std::find(mTable.badPages.begin(), mTable.badPages.end(), problem.page) == mTable.badPages.end())
                mTable.badPages.push_back(problem.page);
            addReason(mTable, problem.reason);
        }
        if (tooWide)
            addReason(mTable, "records with more values than the table has columns");
        // One error per row or page lost; the first ones say where and why.
        for (std::uint64_t i = 0; i < cellsLost + stats.pagesUnreadable; ++i) {
            std::string message = "Table " + mPlan.name + ": ";
            if (i < stats.problems.size()) {
                const auto& problem = stats.problems[i];
                message += (problem.cell < 0 ? "page " : "a row on page ") + std::to_string(problem.page)
                           + " could not be read (" + problem.reason + ")";
            } else {
                message += std::string(i < cellsLost ? "a row" : "a page") + " could not be read";
            }
            mRun.recordError(mAccount, message, "");
        }
        mPagePassDone = true;
        return true;
    }

    bool pagePassDone() const { return mPagePassDone; }

    // The table is read from its pages alone: the page pass brings every row, with the progress
    // and the "Recovered" lines the copy through SQLite would give.
    void readFromPagesOnly() { mPagesOnly = true; }
    bool stoppedRun() const { return mStopRun; }

    // What stopped the copy through SQLite, and after which row id.
    std::string damageMessage() const
    {
        return mDamageAfter == kFirstRowid ? mDamageMessage
                                           : mDamageMessage + " after row id " + std::to_string(mDamageAfter);
    }

private:
    // One more row walked in pages mode; false: the run was asked to stop.
    bool pagesProgress(std::int64_t rowid, bool withoutRowid)
    {
        if (mRun.stopRequested()) {
            mStopRun = true;
            mTable.stopped = true;
            return false;
        }
        // As the copy through SQLite: the multiples of the interval passed, of row ids where the
        // table has them, else of rows.
        const std::int64_t position = withoutRowid ? ++mPagesRows : rowid;
        if (position >= mNextProgressAt) {
            const std::int64_t step = position / kProgressInterval * kProgressInterval;
            mRun.mObserver.progress(mPlan.name, step, withoutRowid ? 0 : mPlan.bound);
            mNextProgressAt = nextMultiple(step, kProgressInterval);
        }
        if (!withoutRowid && mPlan.bound > kLogInterval && rowid >= mNextLogAt) {
            const std::int64_t line = std::min(rowid, mPlan.bound) / kLogInterval * kLogInterval;
            if (line > 0)
                mRun.log("Recovered " + std::to_string(line) + "/" + std::to_string(mPlan.bound) + " records"
                         + kLineEnd);
            mNextLogAt = line >= mPlan.bound ? kLastRowid : nextMultiple(std::max<std::int64_t>(line, 0), kLogInterval);
        }
        return true;
    }

    RecoveryRun& mRun;
    RunAccount& mAccount;
    TableAccount& mTable;
    const TablePlan& mPlan;
    bool mPagesOnly = false;
    std::int64_t mPagesRows = 0;
    std::int64_t mNextLogAt = kLogInterval;
    std::int64_t mNextProgressAt = kProgressInterval;
    std::unique_ptr<Statement> mInsert;
    std::string mDamageMessage;
    std::int64_t mDamageAfter = kFirstRowid;
    bool mReadFaults = false;  // a row could not be read, or came out of order
    bool mPagePassDone = false;
    bool mAbort = false;
    bool mStopRun = false;
};

// Pages no tree reaches any more: their rows back to their tables where the file proves it, the
// rest (and the partly readable records) in lost_and_found.
void RecoveryRun::recoverOrphans(salvage::PageSource& source, const std::map<std::string, std::uint32_t>& rootPages,
                                 const std::set<std::string>& withoutRowidTables, RunAccount& account)
{
    std::vector<OrphanTarget> targets;
    for (TableAccount& table : account.tables) {
        const auto root = rootPages.find(asciiLower(table.name));
        if (!table.created || root == rootPages.end())
            continue;
        OrphanTarget target;
        target.name = table.name;
        target.root = root->second;
        target.withoutRowid = withoutRowidTables.count(asciiLower(table.name)) != 0;
        target.damaged = table.stoppedByDamage || table.unreadableRows || table.unreadablePages;
        target.placed = &table.placedFromOrphans;
        target.refused = &table.refused;
        targets.push_back(std::move(target));
    }
    // SQLite's own tables (sqlite_sequence, statistics) are not copied as tables: their pages are
    // known all the same, and no orphan row may be taken for theirs.
    std::int64_t internalRows = 0;
    const auto addInternal = [&](const std::string& name, std::int64_t root) {
        if (asciiLower(name).compare(0, 7, "sqlite_") != 0 || root <= 0
            || root > std::numeric_limits<std::uint32_t>::max())
            return;
        OrphanTarget target;
        target.name = name;
        target.root = static_cast<std::uint32_t>(root);
        target.takesRows = false;
        target.placed = target.refused = &internalRows;
        targets.push_back(std::move(target));
    };
    if (mPlan.pages) {
        for (const salvage::SchemaEntry& entry : mPlan.schema)
            if (entry.type == "table")
                addInternal(entry.name, entry.rootPage);
    } else {
        for (const auto& [name, root] : rootPages)
            addInternal(name, root);
    }
    std::vector<std::uint32_t> indexRoots;
    if (mPlan.pages) {
        for (const salvage::SchemaEntry& entry : mPlan.schema)
            if (entry.type == "index" && entry.rootPage > 0
                && entry.rootPage <= std::numeric_limits<std::uint32_t>::max())
                indexRoots.push_back(static_cast<std::uint32_t>(entry.rootPage));
    } else {
        for (auto rows = mPlan.input->select("SELECT rootpage FROM sqlite_master WHERE type='index';");
             rows && !rows->atEnd(); rows->next()) {
            const std::int64_t root = rows->field(1).integerValue();
            if (root > 0 && root <= std::numeric_limits<std::uint32_t>::max())
                indexRoots.push_back(static_cast<std::uint32_t>(root));
        }
    }
    // From the pages the input connection knows no table: the output's declarations say the same.
    sqlite3* declarations = mPlan.pages ? mPlan.output->handle() : mPlan.input->handle();
    const OrphanOutcome outcome =
        RecoverOrphans(declarations, mPlan.output->handle(), source, targets, indexRoots,
                       [this, &account](const std::string& message) { recordError(account, message, ""); });
    account.lostAndFound = outcome.lostAndFoundRows;
    account.lostAndFoundTable = outcome.lostAndFoundName;
    account.orphanPagesEmpty = outcome.emptyPages;
    if (outcome.outputFailed)
        account.outputFailed = true;
    for (const TableAccount& table : account.tables)
        if (table.placedFromOrphans)
            log("Table " + table.name + ": " + GroupedNumber(table.placedFromOrphans)
                + " rows placed from orphan pages." + kLineEnd);
    if (account.lostAndFound)
        log("Rows kept in " + account.lostAndFoundTable + ": " + GroupedNumber(account.lostAndFound) + "." + kLineEnd);
    if (account.orphanPagesEmpty)
        log("Orphan pages that held nothing readable: " + GroupedNumber(account.orphanPagesEmpty) + "." + kLineEnd);
}

namespace {

// The orphan pass kept a row: placed back into a table or into lost_and_found.
bool KeptAnyOrphanRow(const RunAccount& account)
{
    return account.lostAndFound > 0
           || std::any_of(account.tables.begin(), account.tables.end(),
                          [](const TableAccount& t) { return t.placedFromOrphans > 0; });
}

}  // namespace

RecoveryRun::Declared RecoveryRun::declareTable(const std::string& declaration, const TablePlan& table,
                                                RunAccount& account, TableAccount& tableAccount)
{
    Database& output = *mPlan.output;
    if (!output.execute("BEGIN EXCLUSIVE;")) {
        recordError(account, "Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
        return Declared::Refused;
    }
    if (output.execute(declaration))
        return Declared::Yes;
    if (output.isCorrupt())
        return Declared::Abort;
    addReason(tableAccount, output.errorMessage());
    recordError(account, output.errorMessage(), table.create);
    if (!output.execute("ROLLBACK;")) {
        recordError(account, "Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    return Declared::Refused;
}

RunAccount RecoveryRun::abandon(RunAccount& account, double seconds)
{
    Database& output = *mPlan.output;
    (void)output.execute("ROLLBACK;");
    if (mPlan.input)
        mPlan.input->close();
    output.close();
    // The output does not survive an aborted run, committed tables included.
    if (!output.file().empty()) {
        std::error_code ignored;
        std::filesystem::remove(output.file(), ignored);
    }
    log(std::string(kLineEnd) + "Database recovering aborted." + kLineEnd);
    account.unrecoverable = true;
    account.seconds = seconds;
    return account;
}

RunAccount RecoveryRun::run()
{
    if (mPlan.pages)
        return runFromPages();
    RunAccount account;
    Database& input = *mPlan.input;
    Database& output = *mPlan.output;
    log(std::string("Database recovering started...") + kLineEnd + kLineEnd);
    const Clock::time_point runStart = Clock::now();

    // The tables without row ids, asked once: the table list pragma lists the whole schema on every
    // call, which would make a run over many tables cost the square of their number.
    std::set<std::string> withoutRowidTables;
    if (!mPlan.tables.empty()) {
        for (auto rows = input.select("SELECT name FROM pragma_table_list WHERE schema='main' AND wr;");
             rows && !rows->atEnd(); rows->next())
            withoutRowidTables.insert(asciiLower(rows->field(1).textValue()));
    }

    // The pages as SQLite sees them, for the page pass; opened before any read transaction of the
    // run so that a -wal can be applied to them. Without it the run copies through SQLite alone.
    std::unique_ptr<salvage::PageSource> pageSource;
    std::unique_ptr<salvage::TableRows> pages;
    std::map<std::string, std::uint32_t> rootPages;
    if (!mPlan.tables.empty()) {
        pageSource = salvage::PageSource::openProtected(input, DBModule::KeyPragma(mPlan.inputKey, mPlan.inputKeyHex));
        if (pageSource) {
            pages = std::make_unique<salvage::TableRows>(*pageSource);
            for (auto rows = input.select("SELECT name, rootpage FROM sqlite_master WHERE type='table';");
                 rows && !rows->atEnd(); rows->next()) {
                const std::int64_t root = rows->field(2).integerValue();
                if (root > 0 && root <= std::numeric_limits<std::uint32_t>::max())
                    rootPages.emplace(asciiLower(rows->field(1).textValue()), static_cast<std::uint32_t>(root));
            }
        }
    }

    SchemaCopy schema(
        input, output, [this](const std::string& text) { log(text); },
        [this, &account](const std::string& message, const std::string& statement) {
            recordError(account, message, statement);
        });
    if (!mPlan.tables.empty() && !schema.prepareOutput(!mPlan.inputKey.empty()))
        account.outputFailed = true;
    // The output is a new file only this run writes. A commit per table need not wait for the
    // disk: a crash of the program still leaves every committed table, and the run syncs the file
    // once at its end, before it calls itself finished. Foreign keys stay off while rows arrive in
    // table order (the setting cannot change inside a transaction, so not per table).
    if (!mPlan.tables.empty() && !account.outputFailed
        && (!output.execute("PRAGMA synchronous = OFF;") || !output.execute("PRAGMA foreign_keys = 0;"))) {
        recordError(account, "Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }

    bool abort = false;
    bool anyReadable = false;
    bool anyDamaged = false;
    for (const TablePlan& table : mPlan.tables) {
        if (account.outputFailed)
            break;
        if (stopRequested()) {
            account.stopped = true;
            break;
        }
        TableAccount& tableAccount = openTable(table, account);
        if (!tableAccount.declarationAccepted)
            continue;
        const bool withoutRowid = withoutRowidTables.count(asciiLower(table.name)) != 0;
        if (withoutRowid)
            log(std::string("Table has no row ids: copying it by one scan in primary key order.") + kLineEnd);

        const Clock::time_point tableStart = Clock::now();
        const Declared declared =
            declareTable(schema.rowsDeclaration(table.name, table.create), table, account, tableAccount);
        if (declared == Declared::Abort)
            abort = true;
        if (declared == Declared::Abort || account.outputFailed)
            break;
        if (declared == Declared::Refused)
            continue;
        tableAccount.created = true;

        // A table copied under another declaration is read by the columns that one has.
        TableColumns columns =
            readColumns(schema.beginRows(table.name, table.create) ? output.handle() : input.handle(), table.name);
        TableCopy copy(*this, account, tableAccount, table);
        bool goOn = true;
        if (!columns.why.empty()) {
            if (columns.why.find("malformed") != std::string::npos)
                tableAccount.stoppedByDamage = true;
            ++tableAccount.unreadableRows;
            addReason(tableAccount, columns.why);
            recordError(account, columns.why, "");
        } else if (schema.isVirtualWithShadows(table.name)) {
            goOn = schema.copyVirtual(table.name, tableAccount, account.outputFailed);
        } else {
            goOn = withoutRowid ? copy.copyByScan(columns) : copy.copyByRowid(columns);
        }
        if (copy.aborted()) {
            abort = true;
            break;
        }
        if (goOn && columns.why.empty() && pages) {
            const auto root = rootPages.find(asciiLower(table.name));
            if (root != rootPages.end() && (!withoutRowid || readKeyOrder(input.handle(), table.name, columns)))
                goOn = copy.pagePass(*pages, pageSource->textEncoding(), root->second, columns, withoutRowid);
            if (copy.aborted()) {
                abort = true;
                break;
            }
        }
        if (tableAccount.stoppedByDamage && columns.why.empty() && !copy.pagePassDone()) {
            // Without the page pass, what SQLite could not read counts as one loss of this table.
            const std::string message = copy.damageMessage();
            ++tableAccount.unreadableRows;
            addReason(tableAccount, message);
            recordError(account, "Table " + table.name + ": " + message, "");
        }
        if (tableAccount.stoppedByDamage)
            anyDamaged = true;
        if (tableAccount.recovered() > 0
            || (!tableAccount.stoppedByDamage && !tableAccount.unreadableRows && !tableAccount.unreadablePages))
            anyReadable = true;

        if (account.outputFailed) {
            // The output gave up inside this table's transaction, which SQLite may already have
            // rolled back: nothing of the table is kept, and a COMMIT would only add a second error
            // with a wrong reason. The end of the run rolls back what is left.
            tableAccount.created = false;
            tableAccount.copied = 0;
            tableAccount.addedFromPages = 0;
            break;
        }
        std::string unsaved;
        if (!schema.endRows(table.name, unsaved) || !output.execute("COMMIT;")) {
            const std::string message = unsaved.empty() ? output.errorMessage() : unsaved;
            (void)output.execute("ROLLBACK;");
            tableAccount.created = false;
            tableAccount.copied = 0;
            tableAccount.addedFromPages = 0;
            addReason(tableAccount, message);
            recordError(account, "Unable to save table " + table.name + " in the new database: " + message, "");
            account.outputFailed = true;
            break;
        }
        log("Table recovered in " + FormatSeconds(secondsSince(tableStart)) + " seconds." + kLineEnd);
        log(AccountLine(tableAccount) + kLineEnd + kLineEnd + kLineEnd);
        if (!goOn) {
            if (stopRequested())
                account.stopped = tableAccount.stopped = true;
            break;
        }
    }

    // No table gave a row through its own tree: the pages no tree reaches may still hold them all
    // (every root destroyed). Only when they hold nothing either is the run given up.
    bool orphansDone = false;
    if (!abort && anyDamaged && !anyReadable) {
        if (pages && !account.outputFailed && !account.stopped) {
            if (output.isOpen() && !sqlite3_get_autocommit(output.handle()))
                (void)output.execute("ROLLBACK;");
            recoverOrphans(*pageSource, rootPages, withoutRowidTables, account);
            orphansDone = true;
        }
        abort = !account.outputFailed && !KeptAnyOrphanRow(account);
    }
    if (abort)
        return abandon(account, secondsSince(runStart));

    if (output.isOpen() && !sqlite3_get_autocommit(output.handle()))
        (void)output.execute("ROLLBACK;");
    // A whole file costs nothing here: only a run that lost something looks for orphans. A table
    // that could not be declared leaves its pages to them too. Foreign keys are still off: a row
    // whose parent the damage took is kept all the same.
    const bool anyLoss = std::any_of(account.tables.begin(), account.tables.end(), [](const TableAccount& t) {
        return !t.created || t.stoppedByDamage || t.unreadableRows || t.unreadablePages;
    });
    if (anyLoss && pages && !orphansDone && !account.outputFailed && !account.stopped)
        recoverOrphans(*pageSource, rootPages, withoutRowidTables, account);
    if (output.isOpen() && !mPlan.tables.empty() && !account.outputFailed
        && !output.execute("PRAGMA foreign_keys = 1;")) {
        recordError(account, "Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    if (!account.outputFailed && !mPlan.tables.empty())
        schema.finishOutput();
    // Whatever was committed, a stopped or failed run's tables too, reaches the disk here. Only a
    // run whose sync succeeds is finished; a failed output already told its own reason.
    if (output.isOpen() && !mPlan.tables.empty() && !output.syncToDisk() && !account.outputFailed) {
        recordError(account, "Unable to save the new database to the disk: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    output.close();
    input.close();
    if (account.outputFailed)
        log(std::string("The new database cannot be written any more: the recovery stopped.") + kLineEnd);
    if (account.stopped)
        log(std::string("The recovery was stopped before its end; every row copied until then is kept.") + kLineEnd);
    log(SummaryTable(account));
    account.seconds = secondsSince(runStart);
    log(std::string(kLineEnd) + "Database recovering finished in " + FormatSeconds(account.seconds) + " seconds."
        + kLineEnd);
    return account;
}

// ---------------------------------------------------------------------------------------------
// From the pages alone: a file whose schema SQLite cannot read.

namespace {

std::uint32_t bigEndian32(const std::string& bytes, std::size_t at)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The output's settings as the pages' header holds them; what the header lost takes SQLite's default.
SchemaCopy::FileSettings settingsFromHeader(salvage::PageSource& pages)
{
    const salvage::DatabaseHeader& header = pages.header();
    SchemaCopy::FileSettings settings;
    settings.encoding = pages.textEncoding() == salvage::EncodingUtf16le   ? "UTF-16le"
                        : pages.textEncoding() == salvage::EncodingUtf16be ? "UTF-16be"
                                                                           : "UTF-8";
    settings.pageSize = pages.pageSize();
    settings.userVersion = static_cast<std::int32_t>(header.userVersion);
    settings.applicationId = static_cast<std::int32_t>(header.applicationId);
    // Each field on its own: a header damaged in one place still tells the others.
    std::string first;
    if (pages.read(1, first) && first.size() >= 100) {
        settings.wal = first[18] == 2 && first[19] == 2;
        if (header.largestRootPage != 0 && !header.repaired.largestRootPage)
            settings.autoVacuum = bigEndian32(first, 64) == 1 ? 2 : 1;
    }
    return settings;
}

std::string encodingName(int encoding)
{
    return encoding == salvage::EncodingUtf16le   ? "UTF-16le"
           : encoding == salvage::EncodingUtf16be ? "UTF-16be"
                                                  : "UTF-8";
}

// Whether the table just declared on the output stores its rows without row ids. The pragma is
// given the name: unfiltered it makes a row of every table, and a run over many tables would pay
// the square of their number.
bool declaredWithoutRowid(sqlite3* output, const std::string& table)
{
    Statement ask(output, "SELECT wr FROM pragma_table_list(?1) WHERE schema='main'");
    if (!ask.ok())
        return false;
    sqlite3_bind_text64(ask.get(), 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
    return ask.step() == SQLITE_ROW && sqlite3_column_int(ask.get(), 0) != 0;
}

}  // namespace

TableAccount& RecoveryRun::openTable(const TablePlan& table, RunAccount& account)
{
    account.tables.push_back(TableAccount{});
    TableAccount& tableAccount = account.tables.back();
    tableAccount.name = table.name;
    if (table.create.empty()) {
        const std::string message = "Unable to retrieve CREATE TABLE sql statement for table " + table.name;
        log("ERROR: " + message + kLineEnd);
        addReason(tableAccount, "no declaration");
        recordError(account, message, "");
        return tableAccount;
    }
    log("Recovering table: " + table.name + kLineEnd);
    log("Maximum rowid value: " + std::to_string(table.bound) + kLineEnd);
    log("Table declaration: " + table.create + kLineEnd);

    // Only ever one CREATE TABLE: the text comes from the damaged file.
    std::string why;
    if (!mPlan.output->isOneCreateStatement(table.create, Database::CreateKind::Table, why)) {
        addReason(tableAccount, why);
        recordError(account, "Refused to run the declaration of table " + table.name + ": " + why, table.create);
        return tableAccount;
    }
    tableAccount.declarationAccepted = true;
    return tableAccount;
}

void RecoveryRun::recoverTableFromPages(const TablePlan& table, salvage::TableRows& pages, RunAccount& account,
                                        bool& abort, bool& stop)
{
    Database& output = *mPlan.output;
    TableAccount& tableAccount = openTable(table, account);
    if (!tableAccount.declarationAccepted)
        return;

    const Clock::time_point tableStart = Clock::now();
    const Declared declared = declareTable(table.create, table, account, tableAccount);
    if (declared == Declared::Abort)
        abort = true;
    if (declared != Declared::Yes)
        return;
    tableAccount.created = true;

    // The columns as the output declared them: the same declaration the pages were written under.
    const bool withoutRowid = declaredWithoutRowid(output.handle(), table.name);
    if (withoutRowid)
        log(std::string("Table has no row ids: copying it by one scan in primary key order.") + kLineEnd);
    TableColumns columns = readColumns(output.handle(), table.name);
    TableCopy copy(*this, account, tableAccount, table);
    copy.readFromPagesOnly();
    bool goOn = true;
    std::string unreadable;
    if (!columns.why.empty())
        unreadable = columns.why;
    else if (table.rootPage == 0 || table.rootPage > mPlan.pages->pageCount())
        unreadable = "its root page is not in the file";
    else if (withoutRowid && !readKeyOrder(output.handle(), table.name, columns))
        unreadable = "the order of its primary key could not be read";
    if (!unreadable.empty()) {
        ++tableAccount.unreadableRows;
        addReason(tableAccount, unreadable);
        recordError(account, "Table " + table.name + ": " + unreadable, "");
    } else {
        goOn = copy.pagePass(pages, mPlan.pages->textEncoding(), table.rootPage, columns, withoutRowid);
        if (copy.aborted()) {
            abort = true;
            return;
        }
    }
    if (account.outputFailed) {
        tableAccount.created = false;
        tableAccount.addedFromPages = 0;
        return;
    }
    if (!output.execute("COMMIT;")) {
        const std::string message = output.errorMessage();
        (void)output.execute("ROLLBACK;");
        tableAccount.created = false;
        tableAccount.addedFromPages = 0;
        addReason(tableAccount, message);
        recordError(account, "Unable to save table " + table.name + " in the new database: " + message, "");
        account.outputFailed = true;
        return;
    }
    log("Table recovered in " + FormatSeconds(secondsSince(tableStart)) + " seconds." + kLineEnd);
    log(AccountLine(tableAccount) + kLineEnd + kLineEnd + kLineEnd);
    if (!goOn && (copy.stoppedRun() || stopRequested()))
        stop = true;
}

RunAccount RecoveryRun::runFromPages()
{
    RunAccount account;
    Database& output = *mPlan.output;
    salvage::PageSource& source = *mPlan.pages;
    log(std::string("Database recovering started...") + kLineEnd + kLineEnd);
    const Clock::time_point runStart = Clock::now();

    const salvage::DatabaseHeader& header = source.header();
    if (header.repaired.any() || header.schemaFormat < 1 || header.schemaFormat > 4)
        log("The file header is damaged: page size " + std::to_string(source.pageSize()) + ", "
            + std::to_string(source.pageCount()) + " pages and text encoding " + encodingName(source.textEncoding())
            + " taken from the pages." + kLineEnd);
    if (mPlan.tables.empty())
        log(std::string("No table declaration survives in the file: its rows are kept in lost_and_found without "
                        "their tables' names.")
            + kLineEnd);
    else if (mPlan.schemaFromScan)
        log(std::string("The schema's pages are damaged: the tables were found from the records left on the pages.")
            + kLineEnd);
    log(kLineEnd);

    SchemaCopy schema(
        output, settingsFromHeader(source), mPlan.schema, source, [this](const std::string& text) { log(text); },
        [this, &account](const std::string& message, const std::string& statement) {
            recordError(account, message, statement);
        });
    if (!schema.prepareOutput(!mPlan.inputKey.empty()))
        account.outputFailed = true;
    // As for the copy through SQLite: commits need not wait for the disk, the file is synced once at
    // the end, and foreign keys stay off while the rows arrive.
    if (!account.outputFailed
        && (!output.execute("PRAGMA synchronous = OFF;") || !output.execute("PRAGMA foreign_keys = 0;"))) {
        recordError(account, "Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    // Without a single declaration every row is nameless: the orphan pass below keeps them all.
    if (mPlan.tables.empty())
        recordError(account, "No table declaration survives in the file.", "");

    salvage::TableRows pages(source);
    std::map<std::string, std::uint32_t> rootPages;
    std::set<std::string> withoutRowidTables;
    bool abort = false;
    bool anyReadable = false;
    for (const TablePlan& table : mPlan.tables) {
        if (account.outputFailed)
            break;
        if (stopRequested()) {
            account.stopped = true;
            break;
        }
        bool stop = false;
        recoverTableFromPages(table, pages, account, abort, stop);
        if (abort)
            break;
        const TableAccount& done = account.tables.back();
        if (done.created && table.rootPage != 0) {
            rootPages.emplace(asciiLower(table.name), table.rootPage);
            if (declaredWithoutRowid(output.handle(), table.name))
                withoutRowidTables.insert(asciiLower(table.name));
        }
        if (done.recovered() > 0 || (done.created && !done.unreadableRows && !done.unreadablePages))
            anyReadable = true;
        if (stop) {
            account.stopped = true;
            break;
        }
    }

    // As in the copy through SQLite: every tree unreadable, the orphan pages may still hold the rows.
    bool orphansDone = false;
    if (!abort && !mPlan.tables.empty() && !anyReadable && !account.stopped && !account.outputFailed) {
        if (output.isOpen() && !sqlite3_get_autocommit(output.handle()))
            (void)output.execute("ROLLBACK;");
        recoverOrphans(source, rootPages, withoutRowidTables, account);
        orphansDone = true;
        abort = !account.outputFailed && !KeptAnyOrphanRow(account);
    }
    if (abort)
        return abandon(account, secondsSince(runStart));

    if (output.isOpen() && !sqlite3_get_autocommit(output.handle()))
        (void)output.execute("ROLLBACK;");
    // The file is damaged by definition: pages the found schema does not reach are looked at.
    if (!orphansDone && !account.outputFailed && !account.stopped)
        recoverOrphans(source, rootPages, withoutRowidTables, account);
    if (output.isOpen() && !account.outputFailed && !output.execute("PRAGMA foreign_keys = 1;")) {
        recordError(account, "Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    if (!account.outputFailed)
        schema.finishOutput();
    if (output.isOpen() && !output.syncToDisk() && !account.outputFailed) {
        recordError(account, "Unable to save the new database to the disk: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    output.close();
    if (mPlan.input)
        mPlan.input->close();
    if (account.outputFailed)
        log(std::string("The new database cannot be written any more: the recovery stopped.") + kLineEnd);
    if (account.stopped)
        log(std::string("The recovery was stopped before its end; every row copied until then is kept.") + kLineEnd);
    log(SummaryTable(account));
    account.seconds = secondsSince(runStart);
    log(std::string(kLineEnd) + "Database recovering finished in " + FormatSeconds(account.seconds) + " seconds."
        + kLineEnd);
    return account;
}

}  // namespace ostrell::recovery
