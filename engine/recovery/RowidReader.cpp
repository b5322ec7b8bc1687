/*
 * Walks one table in row id order and turns what it meets into steps for a sink: rows, failures,
 * log lines and progress. read() runs one ordered select; when a step of it fails, nextKey() looks
 * up the failing row's key alone and the select starts again behind it. passUpTo() puts the log
 * and progress steps between the rows and keeps in mPassed how far they have come. A step is
 * filled between sink.next() and sink.commit(), and a false from commit() ends the work.
 */
#include "engine/recovery/RowidReader.h"

#include <sqlite3.h>

#include <algorithm>

#include "engine/PreparedStatement.h"
#include "engine/TestHooks.h"
#include "engine/recovery/RunState.h"
#include "engine/recovery/TableLayout.h"

namespace ostrell::recovery {

namespace {

// The row id before `rowid`, without going below the smallest one.
std::int64_t justBefore(std::int64_t rowid) { return rowid == kFirstRowid ? rowid : rowid - 1; }

}  // namespace

// Comparing the quotient before multiplying keeps (index + 1) * step from overflowing. With a step
// of 4096, 4095 gives 4096 and 4096 gives 8192, so a multiple already passed does not come again.
std::int64_t NextMultiple(std::int64_t value, std::int64_t step)
{
    const std::int64_t index = value / step;
    return index >= kLastRowid / step ? kLastRowid : (index + 1) * step;
}

// SQLite's memory for a text or blob lasts only until the statement moves on, so the bytes are
// copied. integer and real keep their former value when the class is another, so readers must go
// by valueClass.
void ReadRowField(const PreparedStatement& statement, int index, DBModule::RowImage::Field& field)
{
    switch (statement.columnType(index)) {
    case SQLITE_INTEGER:
        field.valueClass = DBModule::ClassInteger;
        field.integer = statement.columnInt64(index);
        field.bytes.clear();
        break;
    case SQLITE_FLOAT:
        field.valueClass = DBModule::ClassReal;
        field.real = statement.columnDouble(index);
        field.bytes.clear();
        break;
    case SQLITE_BLOB: {
        field.valueClass = DBModule::ClassBlob;
        const std::string_view bytes = statement.columnBlob(index);
        field.bytes.assign(bytes.data(), bytes.size());
        break;
    }
    case SQLITE_TEXT: {
        field.valueClass = DBModule::ClassText;
        const std::string_view bytes = statement.columnText(index);
        field.bytes.assign(bytes.data(), bytes.size());
        break;
    }
    default:
        field.valueClass = DBModule::ClassNull;
        field.bytes.clear();
        break;
    }
}

// BEGIN fails when the connection is already inside a transaction; mOpen then stays false and the
// destructor leaves that transaction alone.
ReadTransaction::ReadTransaction(sqlite3* db) : mDb(db)
{
    mOpen = sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
}

ReadTransaction::~ReadTransaction()
{
    if (mOpen)
        sqlite3_exec(mDb, "COMMIT", nullptr, nullptr, nullptr);
}

RowidReader::RowidReader(sqlite3* db, const std::string& table, const TableLayout& columns, std::int64_t bound,
                         const std::atomic<bool>& stop)
    : mDb(db), mBound(bound), mStop(stop)
{
    const std::string q = DBModule::SQLiteEscape(table);
    const std::string rowid = DBModule::QuoteIdentifier(columns.rowidName);
    mSelectSql = "SELECT " + rowid + "," + ColumnList(columns.names) + " FROM " + q + " WHERE " + rowid
                 + ">=?1 ORDER BY " + rowid;
    mNextKeySql = "SELECT " + rowid + " FROM " + q + " WHERE " + rowid + ">=?1 ORDER BY " + rowid + " LIMIT 1";
    // One list shared by the rows, in the order of the select's columns: the row id first.
    auto names = std::make_shared<std::vector<std::string>>();
    names->push_back(columns.rowidName);
    names->insert(names->end(), columns.names.begin(), columns.names.end());
    mNames = std::move(names);
}

void RowidReader::read(RowStepSink& sink)
{
    // Declared before the statement, so that the COMMIT comes after the select is destroyed.
    ReadTransaction reading(mDb);
    PreparedStatement select(mDb, mSelectSql, PreparedStatement::Use::Persistent);
    if (!select.ok()) {
        failTable(sink, select.errorCode(), select.errorMessage());
        return;
    }
    const int columns = select.columnCount();
    std::int64_t from = kFirstRowid;
    // Another turn comes only after an unreadable row and starts at a higher `from`, so no row is
    // read twice.
    for (;;) {
        (void)select.bindInt64(1, from);
        int rc;
        while ((rc = select.step()) == SQLITE_ROW) {
            if (mStop.load(std::memory_order_relaxed))
                return select.reset();
            const std::int64_t rowid = select.columnInt64(0);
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
                // mLastRead stays as it is: of the row ids 5, 9, 7, 10 the 7 is reported and the
                // 10 is still taken as a row.
                continue;
            }
            // The row's own id is not passed yet: the progress step for 4096 comes after row 4096,
            // with the next row or the end.
            if (!passUpTo(sink, justBefore(rowid)))
                return select.reset();
            OSTRELL_CRASH_POINT("ReadRow");
            RowStep& step = sink.next();
            step.kind = RowStep::Kind::Insert;
            step.rowid = rowid;
            step.row.names = mNames;
            step.row.fields.resize(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i)
                ReadRowField(select, i, step.row.fields[static_cast<std::size_t>(i)]);
            if (!sink.commit())
                return select.reset();
            mLastRead = rowid;
            mHaveRead = true;
            // No row id follows the largest one, and leaving here keeps mLastRead + 1 further down
            // from overflowing.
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
        const int code = select.errorCode();
        // Copied before nextKey() runs another statement, which replaces the connection's last
        // error.
        const std::string message = select.errorMessage();
        // Say rows up to 41 were read and the next step fails: the search starts at 42. If it
        // finds 45, ids up to 44 are passed, 45 is reported as failed and the select starts again
        // at 46.
        const std::int64_t resumeAt = mHaveRead ? std::max(from, mLastRead + 1) : from;
        std::int64_t failed = 0;
        // A key below resumeAt would send the loop back over rows already handled, so it ends the
        // reading too. The remaining row ids are not passed, so log and progress stay where the
        // reading stopped.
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

// Within one passUpTo() call log lines come before progress steps, so the places passed decide the
// order. With 5000 rows and a bound of 20000 it passes 4096, then goes to 20000 at once: the line
// for 12000, then the progress of 8192, 12288 and 16384, as in read().
void RowidReader::reportRowsFromOne(RowStepSink& sink, std::int64_t rows)
{
    // read() passes the row ids up to the one before each row, one at a time: only the multiples
    // of the two intervals make a step, so those are the places to pass.
    std::int64_t line = kLogInterval;
    std::int64_t progress = kProgressInterval;
    for (;;) {
        const std::int64_t at = std::min(line, progress);
        if (at > rows - 1 || at > mBound)
            break;
        if (!passUpTo(sink, at))
            return;
        // Both move on where they meet, as at 1536000.
        line += at == line ? kLogInterval : 0;
        progress += at == progress ? kProgressInterval : 0;
    }
    passUpTo(sink, mBound);
}

// No row was reached, so the step carries the smallest row id; SQLITE_CORRUPT alone is told as
// damage.
void RowidReader::failTable(RowStepSink& sink, int code, const std::string& message)
{
    RowStep& step = sink.next();
    step.kind = code == SQLITE_CORRUPT ? RowStep::Kind::Damaged : RowStep::Kind::ReadFailed;
    step.code = code;
    step.rowid = kFirstRowid;
    step.text = message;
    sink.commit();
}

// mPassed starts at 0, so row ids below 1 give no steps.
bool RowidReader::passUpTo(RowStepSink& sink, std::int64_t last)
{
    last = std::min(last, mBound);
    if (last <= mPassed)
        return true;
    const std::int64_t before = mPassed;
    mPassed = last;
    if (mBound > kLogInterval) {
        std::int64_t first = NextMultiple(before, kLogInterval);
        const std::int64_t lastLine = last / kLogInterval * kLogInterval;
        // From 0, a gap up to 768000 holds 64 lines and gets them all; one up to 780000 holds 65
        // and gets just the last.
        if (first <= lastLine && (lastLine - first) / kLogInterval >= kMaxLinesPerGap)
            first = lastLine;
        for (std::int64_t rowid = first; rowid <= lastLine && rowid > 0; rowid += kLogInterval) {
            RowStep& log = sink.next();
            log.kind = RowStep::Kind::Log;
            log.rowid = rowid;
            log.text = "Recovered " + std::to_string(rowid) + "/" + std::to_string(mBound) + " records" + kLineEnd;
            if (!sink.commit())
                return false;
            // Adding another interval from here would overflow.
            if (rowid > kLastRowid - kLogInterval)
                break;
        }
    }
    std::int64_t first = NextMultiple(before, kProgressInterval);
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

// Asking for the key alone can succeed where the full row fails, for example when the row's
// overflow pages are damaged. The result is false also when no row is left, and `rowid` is then
// untouched.
bool RowidReader::nextKey(std::int64_t from, std::int64_t& rowid)
{
    PreparedStatement next(mDb, mNextKeySql, PreparedStatement::Use::Persistent);
    if (!next.ok())
        return false;
    if (next.bindInt64(1, from) != SQLITE_OK)
        return false;
    if (next.step() != SQLITE_ROW)
        return false;
    rowid = next.columnInt64(0);
    return true;
}

}  // namespace ostrell::recovery
