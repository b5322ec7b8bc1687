// The reading side of the copy through SQLite of a table with row ids: its rows in row id order,
// one outcome at a time, with the "Recovered N/M records" lines and the progress of the row ids
// passed. Touches only the connection it is given, so it may run on a thread of its own.
#pragma once

#include <atomic>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/DBModule.h"
#include "engine/recovery/RowPipeline.h"

struct sqlite3;

namespace ostrell {
class PreparedStatement;
}

namespace ostrell::recovery {

struct TableLayout;

// A "Recovered N/M records" line every this many row ids, for tables with a higher bound.
inline constexpr std::int64_t kLogInterval = 12000;
// A gap between two row ids that spans more "Recovered" lines than this gets only its last one:
// a table keyed by timestamps would otherwise log billions of lines for row ids that do not exist.
inline constexpr std::int64_t kMaxLinesPerGap = 64;
// The front-end hears where the copy stands every this many row ids.
inline constexpr std::int64_t kProgressInterval = 4096;
inline constexpr std::int64_t kFirstRowid = std::numeric_limits<std::int64_t>::min();
inline constexpr std::int64_t kLastRowid = std::numeric_limits<std::int64_t>::max();

// The first multiple of `step` above `value` (value >= 0); kLastRowid when there is none.
std::int64_t NextMultiple(std::int64_t value, std::int64_t step);

// Copies column `index` of the statement's current row into `field`, reusing its buffer; the type
// is taken before anything could convert the value.
void ReadRowField(const PreparedStatement& statement, int index, DBModule::RowImage::Field& field);

// Holds a read transaction on the input while a table is read: otherwise every step would open
// and close its own. A read transaction writes nothing.
class ReadTransaction {
public:
    explicit ReadTransaction(sqlite3* db);
    ~ReadTransaction();
    ReadTransaction(const ReadTransaction&) = delete;
    ReadTransaction& operator=(const ReadTransaction&) = delete;

private:
    sqlite3* mDb;
    bool mOpen = false;
};

// Reads the rows of a table with row ids from the first row id on, in row id order, and hands each
// outcome to `sink`, with the log lines and progress of the row ids passed up to `bound`. One row
// that cannot be read costs only itself; a malformed page ends the reading there.
class RowidReader {
public:
    RowidReader(sqlite3* db, const std::string& table, const TableLayout& columns, std::int64_t bound,
                const std::atomic<bool>& stop);

    void read(RowStepSink& sink);
    // What read() reports of a table whose row ids run from 1 to `rows` without a gap, its rows
    // already copied another way: the same lines and progress, in the same order.
    void reportRowsFromOne(RowStepSink& sink, std::int64_t rows);

    // The reading could not start at all: one failure for the whole table.
    static void failTable(RowStepSink& sink, int code, const std::string& message);

private:
    // Reports the row ids passed up to `last` (at most the bound): the "Recovered" lines of the
    // multiples of the log interval and one progress step when a multiple of its interval was
    // crossed. False: the sink wants nothing more.
    bool passUpTo(RowStepSink& sink, std::int64_t last);
    // The first row id at or after `from`, read by its key alone.
    bool nextKey(std::int64_t from, std::int64_t& rowid);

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

}  // namespace ostrell::recovery
