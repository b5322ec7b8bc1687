#include "engine/recovery/TableCopy.h"

#include <sqlite3.h>

#include <algorithm>
#include <exception>
#include <map>
#include <thread>
#include <vector>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/LossPlaces.h"
#include "engine/recovery/RowPipeline.h"
#include "engine/recovery/RowidReader.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/RecordDecoder.h"

namespace ostrell::recovery {

namespace {

// Tables whose bound is above this are read on a thread of their own while the run's thread
// writes; below it, starting a thread costs more than it saves.
constexpr std::int64_t kPipelineThreshold = 2048;

// Binds a field as parameter `index`, by its class, without copying its bytes.
int bindRowField(PreparedStatement& statement, int index, const DBModule::RowImage::Field& field)
{
    switch (field.valueClass) {
    case DBModule::ClassInteger: return statement.bindInt64(index, field.integer);
    case DBModule::ClassReal: return statement.bindDouble(index, field.real);
    case DBModule::ClassBlob: return statement.bindBlob(index, field.bytes);
    case DBModule::ClassText: return statement.bindText(index, field.bytes);
    default: return statement.bindNull(index);
    }
}

ValueClass classOf(const DBModule::RowImage::Field& field)
{
    switch (field.valueClass) {
    case DBModule::ClassInteger: return ValueClass::Integer;
    case DBModule::ClassReal: return ValueClass::Real;
    case DBModule::ClassText: return ValueClass::Text;
    default: return ValueClass::Other;
    }
}

ValueClass classOf(const salvage::Field& field)
{
    switch (field.kind) {
    case KindInteger: return ValueClass::Integer;
    case KindReal: return ValueClass::Real;
    case KindText: return ValueClass::Text;
    default: return ValueClass::Other;
    }
}

}  // namespace

TableCopy::TableCopy(RunState& state, sqlite3* input, sqlite3* output, TableAccount& table, const TablePlan& plan)
    : mState(state), mInput(input), mOutput(output), mTable(table), mPlan(plan), mNextLogAt(kLogInterval),
      mNextProgressAt(kProgressInterval), mDamageAfter(kFirstRowid)
{
}

TableCopy::~TableCopy() = default;

bool TableCopy::copyByRowid(const TableLayout& columns)
{
    sqlite3* in = mInput;
    sqlite3* out = mOutput;
    if (columns.rowidName.empty()) {
        // Every name of the row id is a column's: no statement can ask for it.
        mTable.stoppedByDamage = true;
        AddReason(mTable, "the row ids cannot be named, every name for them is a column's");
        return true;
    }
    const std::string insertSql = "INSERT OR ABORT INTO " + DBModule::SQLiteEscape(mPlan.name) + " ("
                                  + DBModule::QuoteIdentifier(columns.rowidName) + "," + ColumnList(columns.names)
                                  + ") VALUES (" + Placeholders(columns.names.size() + 1) + ")";
    mInsert = std::make_unique<PreparedStatement>(out, insertSql, PreparedStatement::Use::Persistent);
    if (!mInsert->ok())
        return failTableOnOutput(mInsert->errorCode(), mInsert->errorMessage());
    checkValuesAgainst(columns, true);

    // Rows a stop still owes are read whatever the stop says; applyStep() ends the reading after them.
    const std::atomic<bool> unasked{false};
    RowidReader reader(in, mPlan.name, columns, mPlan.bound, mOwed > 0 ? unasked : mState.stopFlag);
    auto apply = [this](RowStep& step) { return applyStep(step); };
    if (mPlan.bound <= kPipelineThreshold || std::thread::hardware_concurrency() < 2) {
        ApplyNow<decltype(apply)> sink(apply);
        reader.read(sink);
    } else {
        readOnSecondThread(reader, apply);
    }
    // The reader also ends at a stop before it hands on a row: the table was cut short all the same.
    if (mState.stopRequested())
        mStopRun = true;
    return !mStopRun;
}

bool TableCopy::copyByScan(const TableLayout& columns)
{
    sqlite3* in = mInput;
    sqlite3* out = mOutput;
    const std::string q = DBModule::SQLiteEscape(mPlan.name);
    const std::string list = ColumnList(columns.names);
    mInsert = std::make_unique<PreparedStatement>(
        out, "INSERT OR ABORT INTO " + q + " (" + list + ") VALUES (" + Placeholders(columns.names.size()) + ")",
        PreparedStatement::Use::Persistent);
    if (!mInsert->ok())
        return failTableOnOutput(mInsert->errorCode(), mInsert->errorMessage());
    checkValuesAgainst(columns, false);
    ReadTransaction reading(in);
    PreparedStatement select(in, "SELECT " + list + " FROM " + q, PreparedStatement::Use::Persistent);
    if (!select.ok()) {
        unreadable(select.errorMessage());
        return true;
    }
    auto names = std::make_shared<const std::vector<std::string>>(columns.names);
    RowStep step;
    step.kind = RowStep::Kind::Insert;
    step.rowid = kFirstRowid;  // not known: the rows are asked for without it
    step.row.names = names;
    step.row.fields.resize(columns.names.size());
    int rc;
    std::int64_t rows = 0;
    while ((rc = select.step()) == SQLITE_ROW) {
        if (mState.stopRequested() && rows >= mOwed) {
            mStopRun = true;
            return false;
        }
        for (std::size_t i = 0; i < columns.names.size(); ++i)
            ReadRowField(select, static_cast<int>(i), step.row.fields[i]);
        step.rowid = rows + 1;  // its place in the scan, for what a stop owes
        if (!applyStep(step))
            return false;
        if (++rows % kProgressInterval == 0 && rows > mShown)
            mState.progress(mPlan.name, rows, 0);
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        // What the scan could not reach is left to the page pass.
        mTable.stoppedByDamage = true;
        mDamageMessage = select.errorMessage();
    }
    return true;
}

void TableCopy::unreadable(const std::string& message)
{
    ++mTable.unreadableRows;
    AddReason(mTable, message);
    mState.rowError(message, "");
}

bool TableCopy::failTableOnOutput(int code, const std::string& message)
{
    if (code == SQLITE_CORRUPT) {
        mAbort = true;
        return false;
    }
    mState.error(message, "");
    AddReason(mTable, message);
    if (OutputCannotGoOn(code)) {
        mState.account.outputFailed = true;
        return false;
    }
    return true;
}

void TableCopy::checkValuesAgainst(const TableLayout& columns, bool rowidFirst)
{
    mAffinities.clear();
    if (rowidFirst)
        mAffinities.push_back(salvage::Affinity::Blob);
    for (const TableLayout::Stored& stored : columns.record)
        if (stored.written)
            mAffinities.push_back(salvage::AffinityOf(stored.type));
    mValuesChecked = mTakeAsGiven && !mAsked
                     && std::any_of(mAffinities.begin(), mAffinities.end(),
                                    [](salvage::Affinity affinity) { return affinity != salvage::Affinity::Blob; });
}

void TableCopy::valueWouldChange()
{
    // Asked once: a table whose columns cannot take values as given gets them converted as before.
    mValuesChecked = false;
    mAsked = true;
    (void)mTakeAsGiven();
}

bool TableCopy::applyStep(RowStep& step)
{
    // Past the rows a stop owes: the copy ends there.
    if (mOwed > 0 && step.kind == RowStep::Kind::Insert && step.rowid > mOwed) {
        mStopRun = true;
        return false;
    }
    switch (step.kind) {
    case RowStep::Kind::Insert: {
        PreparedStatement& insert = *mInsert;
        if (mValuesChecked) {
            const std::size_t count = std::min(step.row.fields.size(), mAffinities.size());
            for (std::size_t i = 0; i < count; ++i) {
                const DBModule::RowImage::Field& field = step.row.fields[i];
                if (AffinityChanges(mAffinities[i], classOf(field), field.real, field.bytes, 1)) {
                    valueWouldChange();
                    break;
                }
            }
        }
        for (std::size_t i = 0; i < step.row.fields.size(); ++i)
            (void)bindRowField(insert, static_cast<int>(i) + 1, step.row.fields[i]);
        mHandedOn = std::max(mHandedOn, step.rowid);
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
        if (OutputCannotGoOn(code)) {
            mState.error(mInsert->errorMessage(), "");
            AddReason(mTable, mInsert->errorMessage());
            mState.account.outputFailed = mStopRun = true;
            return false;
        }
        // The output refuses this row: count it, with the statement that would write it.
        std::string statement;
        DBModule::BuildInsertSQL(mPlan.name, step.row, statement);
        ++mTable.refused;
        if (step.rowid != kFirstRowid) {
            NoteRowids(mTable.refusedRowids, mTable.moreRefusedRowids, step.rowid, step.rowid);
            mRefusedInCopy.insert(std::upper_bound(mRefusedInCopy.begin(), mRefusedInCopy.end(), step.rowid),
                                  step.rowid);
        } else {
            mTable.moreRefusedRowids = true;
        }
        AddReason(mTable, mInsert->errorMessage());
        mState.rowError(mInsert->errorMessage(), statement);
        break;
    }
    case RowStep::Kind::ReadFailed:
        if (step.rowid == kFirstRowid) {
            unreadable(step.text);
        } else {
            // A row id at or below one handed on already came out of order, from another tree.
            if (step.rowid > mHandedOn)
                NoteRowids(mTable.lostRowids, mTable.moreLostRowids, step.rowid, step.rowid);
            else
                mTable.moreLostRowids = true;
            mHandedOn = std::max(mHandedOn, step.rowid);
            mReadFaults = true;
            ++mTable.unreadableRows;
            AddReason(mTable, step.text);
            mState.rowError(step.text, "");
        }
        break;
    case RowStep::Kind::Damaged:
        mTable.stoppedByDamage = true;
        mDamageMessage = step.text;
        mDamageAfter = step.rowid;
        break;
    // The page pass goes on from where these left off.
    case RowStep::Kind::Log:
        mState.log(step.text);
        mNextLogAt = NextMultiple(step.rowid, kLogInterval);
        break;
    case RowStep::Kind::Progress:
        if (step.rowid > mShown)
            mState.progress(mPlan.name, step.rowid, mPlan.bound);
        mNextProgressAt = NextMultiple(step.rowid, kProgressInterval);
        break;
    }
    // What a stop owes goes up to the progress told last, its lines included.
    const bool owed =
        mOwed > 0 && (step.rowid < mOwed || (step.rowid == mOwed && step.kind != RowStep::Kind::Progress));
    if (mState.stopRequested() && !owed) {
        mStopRun = true;
        return false;
    }
    return true;
}

template <typename Apply>
void TableCopy::readOnSecondThread(RowidReader& reader, Apply& apply)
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

bool TableCopy::pagePass(salvage::TableRows& pages, int textEncoding, std::uint32_t rootPage,
                         const TableLayout& columns, bool withoutRowid)
{
    sqlite3* out = mOutput;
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
            lookup += DBModule::QuoteIdentifier(columns.record[i].name) + "=?" + std::to_string(keyFields.size() + 1);
            keyFields.push_back(i);
        }
        if (keyFields.empty())
            return true;
    } else if (!columns.rowidName.empty()) {
        lookup = " WHERE " + DBModule::QuoteIdentifier(columns.rowidName) + "=?1";
    }
    std::unique_ptr<PreparedStatement> exists;
    if (!lookup.empty()) {
        exists =
            std::make_unique<PreparedStatement>(out, "SELECT 1 FROM " + q + lookup, PreparedStatement::Use::Persistent);
        if (!exists->ok())
            return failTableOnOutput(exists->errorCode(), exists->errorMessage());
    }
    // One INSERT per record length: a record written before columns were added is shorter.
    std::map<std::size_t, std::unique_ptr<PreparedStatement>> inserts;
    const auto insertFor = [&](std::size_t fieldCount) -> PreparedStatement* {
        auto& insert = inserts[fieldCount];
        if (!insert) {
            std::vector<std::string> names;
            const bool namesRowid = !withoutRowid && !columns.rowidName.empty();
            if (namesRowid)
                names.push_back(columns.rowidName);
            for (std::size_t i = 0; i < fieldCount; ++i)
                if (columns.record[i].written)
                    names.push_back(columns.record[i].name);
            insert = std::make_unique<PreparedStatement>(out,
                                                         "INSERT OR ABORT INTO " + q + " (" + ColumnList(names)
                                                             + ") VALUES (" + Placeholders(names.size()) + ")",
                                                         PreparedStatement::Use::Persistent);
        }
        return insert.get();
    };

    // The affinity of each record field's column; empty when no value needs checking.
    std::vector<salvage::Affinity> fieldAffinities;
    if (mTakeAsGiven && !mAsked) {
        for (const TableLayout::Stored& stored : columns.record)
            fieldAffinities.push_back(stored.written ? salvage::AffinityOf(stored.type) : salvage::Affinity::Blob);
        if (std::all_of(fieldAffinities.begin(), fieldAffinities.end(),
                        [](salvage::Affinity affinity) { return affinity == salvage::Affinity::Blob; }))
            fieldAffinities.clear();
    }

    bool going = true;
    salvage::WalkStats stats;
    std::uint64_t tooWide = 0;
    std::uint64_t hiddenSeen = 0;  // stats.hiddenRows before the row at hand
    std::uint64_t outsideBounds = 0;
    std::uint64_t outsideBoundsApart = 0;
    LossPlaces places(mTable);
    const auto setAside = [&](std::int64_t rowid, const std::vector<salvage::Field>& fields, std::string reason) {
        SetAsideRow kept;
        kept.table = mPlan.name;
        kept.row.page = pages.place().page;
        kept.row.cell = pages.place().cell;
        kept.row.hasRowid = !withoutRowid;
        kept.row.rowid = rowid;
        kept.row.reason = std::move(reason);
        kept.row.fields = fields;
        mState.setAside.push_back(std::move(kept));
    };
    pages.walk(
        rootPage, !withoutRowid,
        [&](std::int64_t rowid, const std::vector<salvage::Field>& fields) {
            const bool hidden = stats.hiddenRows != hiddenSeen;
            hiddenSeen = stats.hiddenRows;
            if (!going)
                return;
            if ((mPagesOnly || !withoutRowid) && !pagesProgress(rowid, withoutRowid)) {
                going = false;
                return;
            }
            if (!withoutRowid)
                places.row(rowid, stats.cellsUnreadable + stats.pagesUnreadable);
            if (fields.size() > columns.record.size()) {
                // More values than the table has columns: it cannot hold the record, which is kept
                // whole in lost_and_found rather than cut to fit.
                ++tooWide;
                setAside(rowid, fields, "more fields than table " + mPlan.name + " has columns");
                return;
            }
            const bool weak = pages.place().outsideBounds;
            if (weak && fields.size() != columns.record.size()) {
                // Only its pointer says the leaf is this table's: a record of another shape is kept
                // apart rather than taken on that word.
                ++outsideBoundsApart;
                setAside(rowid, fields,
                         "row ids outside the range its parent page gives, and not table " + mPlan.name + "'s shape");
                return;
            }
            if (exists) {
                PreparedStatement& ask = *exists;
                if (withoutRowid) {
                    for (std::size_t k = 0; k < keyFields.size(); ++k) {
                        if (keyFields[k] >= fields.size())
                            return;
                        (void)salvage::bindField(ask, static_cast<int>(k) + 1, fields[keyFields[k]], textEncoding);
                    }
                } else {
                    (void)ask.bindInt64(1, rowid);
                }
                const int rc = exists->step();
                exists->reset();
                // Refused by the output once already, and counted then.
                if (!withoutRowid && std::binary_search(mRefusedInCopy.begin(), mRefusedInCopy.end(), rowid))
                    return;
                if (rc == SQLITE_ROW) {
                    // Read from the pages alone, the row id is held by a row of a leaf whose
                    // parent's keys agree with it: that copy stays, this one is kept apart.
                    if (weak && mPagesOnly) {
                        ++outsideBoundsApart;
                        setAside(rowid, fields, "row id already held by another row of table " + mPlan.name);
                    }
                    return;
                }
            }
            if (!fieldAffinities.empty() && !mAsked) {
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (static_cast<int>(i) != columns.integerKey
                        && AffinityChanges(fieldAffinities[i], classOf(fields[i]), fields[i].real, fields[i].bytes,
                                           textEncoding)) {
                        valueWouldChange();
                        break;
                    }
                }
            }
            PreparedStatement* insert = insertFor(fields.size());
            if (!insert->ok()) {
                going = failTableOnOutput(insert->errorCode(), insert->errorMessage());
                return;
            }
            PreparedStatement& stmt = *insert;
            int parameter = 1;
            if (!withoutRowid && !columns.rowidName.empty())
                (void)stmt.bindInt64(parameter++, rowid);
            for (std::size_t i = 0; i < fields.size(); ++i) {
                if (!columns.record[i].written)
                    continue;
                if (static_cast<int>(i) == columns.integerKey && fields[i].kind == KindNull)
                    (void)stmt.bindInt64(parameter++, rowid);  // the row id is that column's value
                else
                    (void)salvage::bindField(stmt, parameter++, fields[i], textEncoding);
            }
            const int rc = insert->step();
            insert->reset();
            if (rc == SQLITE_DONE) {
                ++mTable.addedFromPages;
                mTable.addedHidden += hidden ? 1 : 0;
                outsideBounds += weak ? 1 : 0;
                return;
            }
            const int code = rc & 0xff;
            if (code == SQLITE_CORRUPT || OutputCannotGoOn(code)) {
                going = failTableOnOutput(code, insert->errorMessage());
                return;
            }
            ++mTable.refused;
            if (!withoutRowid)
                places.lostRow(rowid);
            else
                mTable.moreRefusedRowids = true;
            AddReason(mTable, insert->errorMessage());
            mState.rowError(insert->errorMessage(), "");
        },
        stats);
    if (!going)
        return false;
    if (!withoutRowid)
        places.end(stats.cellsUnreadable + stats.pagesUnreadable);
    if (mTable.addedHidden)
        mState.log("Table " + mPlan.name + ": rows found in page space no cell pointer lists: "
                   + std::to_string(mTable.addedHidden) + kLineEnd);
    if (outsideBounds)
        mState.log("Table " + mPlan.name + ": rows taken from leaves in their own row id order whose parent page's keys"
                   + " disagree: " + std::to_string(outsideBounds) + kLineEnd);
    if (outsideBoundsApart) {
        const std::string what = std::to_string(outsideBoundsApart)
                                 + " rows of leaves whose parent page's keys disagree kept in lost_and_found";
        AddReason(mTable, what);
        mState.rowError("Table " + mPlan.name + ": " + what, "");
    }

    mTable.unreadableRows += static_cast<std::int64_t>(stats.cellsUnreadable);
    mTable.unreadableEstimated += static_cast<std::int64_t>(stats.cellsEstimated);
    mTable.unreadablePages += static_cast<std::int64_t>(stats.pagesUnreadable);
    mTable.pagesOfUnknownRows += static_cast<std::int64_t>(stats.pagesUnreadable - stats.leavesEstimated);
    for (const salvage::WalkStats::BlankPage& blank : stats.blankPages) {
        mTable.blankPages.push_back(blank.page);
        if (blank.depth == 0)
            mTable.rootLost = true;
        else if (stats.interior(blank))
            ++mTable.interiorPagesLost;
    }
    // Each leaf counted from its cell count is one page below, not one error per estimated row.
    const std::uint64_t cellsLost = stats.cellsUnreadable - stats.cellsEstimated;
    for (const auto& problem : stats.problems) {
        if (mTable.badPages.size() < kMaxReasons
            && std::find(mTable.badPages.begin(), mTable.badPages.end(), problem.page) == mTable.badPages.end())
            mTable.badPages.push_back(problem.page);
        AddReason(mTable, problem.reason);
    }
    if (tooWide) {
        AddReason(mTable, "records with more values than the table has columns, kept in lost_and_found");
        mState.rowError("Table " + mPlan.name + ": " + std::to_string(tooWide)
                            + " records with more values than the table has columns, kept in lost_and_found",
                        "");
    }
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
        mState.rowError(message, "");
    }
    mPagePassDone = true;
    return true;
}

std::string TableCopy::damageMessage() const
{
    return mDamageAfter == kFirstRowid ? mDamageMessage
                                       : mDamageMessage + " after row id " + std::to_string(mDamageAfter);
}

bool TableCopy::pagesProgress(std::int64_t rowid, bool withoutRowid)
{
    // After a copy through SQLite the page pass only completes the table: a stop waits for it.
    if (mPagesOnly && mState.stopRequested()) {
        mStopRun = true;
        mTable.stopped = true;
        return false;
    }
    // As the copy through SQLite: the multiples of the interval passed, of row ids where the
    // table has them, else of rows.
    const std::int64_t position = withoutRowid ? ++mPagesRows : rowid;
    if (position >= mNextProgressAt) {
        const std::int64_t step = position / kProgressInterval * kProgressInterval;
        mState.progress(mPlan.name, step, withoutRowid ? 0 : mPlan.bound);
        mNextProgressAt = NextMultiple(step, kProgressInterval);
    }
    if (!withoutRowid && mPlan.bound > kLogInterval && rowid >= mNextLogAt) {
        const std::int64_t last = std::min(rowid, mPlan.bound) / kLogInterval * kLogInterval;
        std::int64_t line = mNextLogAt;
        if (last >= line && (last - line) / kLogInterval >= kMaxLinesPerGap)
            line = last;
        for (; line <= last && line > 0; line += kLogInterval) {
            mState.log("Recovered " + std::to_string(line) + "/" + std::to_string(mPlan.bound) + " records" + kLineEnd);
            if (line > kLastRowid - kLogInterval)
                break;
        }
        // Past the bound no line is due any more.
        mNextLogAt = last >= mNextLogAt ? NextMultiple(last, kLogInterval) : kLastRowid;
    }
    return true;
}

}  // namespace ostrell::recovery
