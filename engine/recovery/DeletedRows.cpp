/*
 * Collects rows that were deleted from a database but still lie in its pages, its -wal or its
 * -journal, and stores those that are no longer live in a new table of the output. KeepDeletedRows
 * prepares a Target for each table, gathers candidate records into one DeletedScan, ranks them,
 * drops repeats and live rows, and inserts the rest in a single transaction. The Targets carry
 * what the live test needs, including a list of value hashes filled only when a record without a
 * row id asks for it. The resulting DeletedAccount is what DeletedLines turns into report text.
 */
#include "engine/recovery/DeletedRows.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>
#include <tuple>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/LostAndFound.h"
#include "engine/recovery/RunText.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/DeletedCells.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/TableRows.h"

namespace ostrell::recovery {

namespace {

using salvage::DeletedRecord;
using salvage::DeletedSource;
using salvage::Field;

// A companion file read through a read-only descriptor.
class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const std::string& path) : mFd(::open(path.c_str(), O_RDONLY | O_CLOEXEC))
    {
        struct stat info {};
        // A file that is missing or cannot be opened keeps size 0, which the caller treats as
        // nothing to scan, not as an error.
        if (mFd >= 0 && ::fstat(mFd, &info) == 0)
            mSize = info.st_size;
    }
    ~ReadOnlyFile()
    {
        if (mFd >= 0)
            ::close(mFd);
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    std::int64_t size() const { return mSize; }
    salvage::WalRead reader() const
    {
        // The reader captures the descriptor number, not the object, so it works only while this
        // ReadOnlyFile exists.
        return [fd = mFd](std::int64_t offset, std::size_t size, unsigned char* out) {
            std::size_t done = 0;
            // pread may return fewer bytes than asked, so it is repeated from where it stopped.
            // Reaching the end of the file early counts as failure, though out may then be partly
            // filled.
            while (done < size) {
                const ssize_t n = ::pread(fd, out + done, size - done, offset + std::int64_t(done));
                if (n <= 0)
                    return false;
                done += std::size_t(n);
            }
            return true;
        };
    }

private:
    int mFd = -1;
    std::int64_t mSize = 0;
};

// The values of a record as one comparable text: kind, then the value's bytes.
std::string valueKey(const std::vector<Field>& fields)
{
    std::string key;
    // The kind byte keeps integer 1 and real 1.0 apart, and a kind with no branch below adds that
    // byte alone. The length before text and blobs keeps neighbours from running together:
    // "ab","c" is written with 2:ab and 1:c, "a","bc" with 1:a and 2:bc.
    for (const Field& field : fields) {
        key += static_cast<char>(field.kind);
        if (field.kind == KindInteger)
            key.append(reinterpret_cast<const char*>(&field.integer), sizeof field.integer);
        else if (field.kind == KindReal)
            key.append(reinterpret_cast<const char*>(&field.real), sizeof field.real);
        else if (field.kind == KindText || field.kind == KindBlob)
            key += std::to_string(field.bytes.size()) + ':' + field.bytes;
    }
    return key;
}

// The place that tells the most comes first: a known row id, a committed transaction, a whole
// record.
int sourceRank(DeletedSource source)
{
    // Lower sorts first. This is the last sort key, so it decides only between records equal in
    // row id, commit state and wholeness.
    switch (source) {
    case DeletedSource::FreelistPage: return 0;
    case DeletedSource::Unallocated: return 1;
    case DeletedSource::JournalPage: return 2;
    case DeletedSource::WalFrame: return 3;
    case DeletedSource::Freeblock: return 4;
    }
    return 5;
}

// One table of the output, as the search compares with it.
struct Target {
    std::string name;
    salvage::RecordShape shape;
    std::uint32_t root = 0;
    std::unique_ptr<PreparedStatement> byRowid;  // its row of a row id, with these values
    // These are parameter numbers of byRowid, not flags. With an integer key, a plain column, a
    // generated column and another plain column, the list is -1, 2, -1, 3.
    std::vector<int> compared;                   // record fields compared (-1 not)
    // The values of every row its tree holds, hashed and sorted; read on first need.
    bool valuesRead = false;
    std::vector<std::size_t> liveValues;
};

Target makeTarget(sqlite3* declarations, sqlite3* output, const std::string& name, std::uint32_t root)
{
    Target target;
    target.name = name;
    target.root = root;
    const TableLayout layout = ReadTableLayout(declarations, name);
    // A table whose layout cannot be used is still returned, with its name and root only, so it
    // keeps its place in the list and the table numbers of the others stay right.
    if (!layout.why.empty() || layout.rowidName.empty())
        return target;
    std::string where;
    // Parameter 1 is the row id, so the values start at 2.
    int parameter = 2;
    for (std::size_t i = 0; i < layout.record.size(); ++i) {
        const TableLayout::Stored& stored = layout.record[i];
        target.shape.fields.push_back(salvage::AffinityOf(stored.type));
        // An INTEGER PRIMARY KEY is stored as NULL in the record because its value is the row id,
        // which ?1 already compares. A generated column that is not written has no value given by
        // the row.
        const bool compared = stored.written && static_cast<int>(i) != layout.integerKey;
        target.compared.push_back(compared ? parameter : -1);
        // IS, not =, because a NULL compared with = never matches, and a live row holding a NULL
        // would then look deleted.
        if (compared)
            where += " AND " + DBModule::QuoteIdentifier(stored.name) + " IS ?" + std::to_string(parameter++);
    }
    target.shape.integerKey = layout.integerKey;
    const std::string from = "SELECT 1 FROM " + DBModule::QuoteIdentifier(name) + " WHERE ";
    // For t(id INTEGER PRIMARY KEY, a, b) this reads, quoting aside, SELECT 1 FROM t WHERE id = ?1
    // AND a IS ?2 AND b IS ?3, with id standing for whatever name the layout gives the row id.
    target.byRowid = std::make_unique<PreparedStatement>(output, from + DBModule::QuoteIdentifier(layout.rowidName)
                                                                     + " = ?1" + where);
    return target;
}

// Whether `record` is a live row of `target`: by its row id in the output, or, when the row id is
// lost, by its values among the rows of the table's tree (a scan of the output for each record
// would cost the square of a large table). Records are compared as stored.
bool isLive(Target& target, const DeletedRecord& record, int encoding, salvage::PageSource& pages)
{
    if (!salvage::ShapeFits(target.shape, record.fields))
        return false;
    if (!record.hasRowid) {
        if (!target.valuesRead) {
            // Set before the walk, so a tree that yields no rows is not walked again for each
            // record.
            target.valuesRead = true;
            salvage::WalkStats stats;
            salvage::WalkTable(
                pages, target.root, true,
                [&target](std::int64_t, const std::vector<Field>& fields) {
                    // One hash is kept per row instead of its text, so memory does not grow with
                    // the size of the values. The binary search below needs the list sorted.
                    target.liveValues.push_back(std::hash<std::string>()(valueKey(fields)));
                },
                stats);
            std::sort(target.liveValues.begin(), target.liveValues.end());
        }
        return std::binary_search(target.liveValues.begin(), target.liveValues.end(),
                                  std::hash<std::string>()(valueKey(record.fields)));
    }
    // Both the row id and the values must match. If row 5 held 'a' and now holds 'b', an old
    // record 5 with 'a' finds nothing here and is kept as an earlier version.
    PreparedStatement& query = *target.byRowid;
    if (!query.ok())
        return false;
    (void)query.bindInt64(1, record.rowid);
    for (std::size_t i = 0; i < record.fields.size(); ++i)
        if (target.compared[i] > 0)
            (void)salvage::bindField(query, target.compared[i], record.fields[i], encoding);
    const bool live = query.step() == SQLITE_ROW;
    query.reset();
    return live;
}

std::string whyNothing(const salvage::DeletedScan& scan)
{
    const std::uint64_t zeroed = scan.carve.zeroedFreeblocks + scan.zeroedFreePages;
    // Counts the free blocks and free pages that are not zeroed. With 5 free blocks, all zeroed,
    // and 2 free pages, one zeroed, kept is 0 + 1 = 1 and zeroed is 6, so the last answer below
    // applies.
    const std::uint64_t kept =
        scan.carve.freeblocks - scan.carve.zeroedFreeblocks + scan.freePages - scan.zeroedFreePages;
    // Must be tested before the next condition, which also holds when everything was zeroed and
    // would give the wrong reason.
    if (zeroed > 0 && kept == 0 && scan.walFrames == 0 && scan.journalPages == 0)
        return "the file's free blocks and free pages are zero-filled, as deleting with secure_delete on "
               "leaves them";
    if (kept == 0 && scan.walFrames == 0 && scan.journalPages == 0)
        return "the file has no free blocks, no free pages, no -wal frames and no journal pages, and its "
               "unallocated space holds no older rows";
    return "what its free space holds is a copy of a live row or cannot be rebuilt exactly";
}

}  // namespace

DeletedAccount KeepDeletedRows(const DeletedSearch& search, const std::function<void(const std::string&)>& onError)
{
    DeletedAccount account;
    account.searched = true;
    salvage::PageSource& pages = *search.pages;
    const int encoding = pages.textEncoding();

    std::vector<Target> targets;
    std::vector<salvage::DeletedTable> tables;
    // targets and tables are filled in step: a record's table number is later used as an index
    // into targets.
    for (const auto& table : search.tables) {
        targets.push_back(makeTarget(search.declarations, search.output, table.first, table.second));
        tables.push_back({table.second, targets.back().shape});
    }
    salvage::DeletedScan scan;
    salvage::DeletedCells cells(pages, tables, search.otherTrees);
    cells.scanFile(scan);
    // The companion files are read as raw bytes with no decryption on the way, so those of an
    // encrypted input are skipped.
    if (!search.inputFile.empty() && !search.encrypted) {
        // The variable lives until the end of the if statement, which keeps the descriptor open
        // while the scan uses its reader.
        if (const ReadOnlyFile wal(search.inputFile + "-wal"); wal.size() > 0)
            cells.scanWal(wal.size(), wal.reader(), scan);
        if (const ReadOnlyFile journal(search.inputFile + "-journal"); journal.size() > 0)
            cells.scanJournal(journal.size(), journal.reader(), scan);
    }

    std::vector<std::size_t> order(scan.records.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // false sorts before true, hence the negations. A whole, committed free block record with a
    // row id ranks (0,0,0,4) and precedes a free page record without one, (1,0,0,0).
    const auto rank = [&scan](std::size_t i) {
        const DeletedRecord& r = scan.records[i];
        return std::make_tuple(!r.hasRowid, !r.committed, r.reconstructed, sourceRank(r.source));
    };
    // Stable, so records of equal rank stay in the order the scan found them.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) { return rank(a) < rank(b); });

    std::set<std::tuple<int, std::int64_t, std::string>> seenRows;  // table, row id, values
    std::set<std::pair<int, std::string>> seenValues;               // table, values
    std::vector<const DeletedRecord*> kept;
    std::size_t width = 0;
    for (const std::size_t i : order) {
        const DeletedRecord& record = scan.records[i];
        const std::string key = valueKey(record.fields);
        // Records with a row id come first, so one without adds nothing once its values were seen.
        // With the same values, row 5 and row 7 both go on, a second row 5 is dropped, and so is a
        // copy with no row id.
        if (seenValues.count({record.table, key})
            && (!record.hasRowid || seenRows.count({record.table, record.rowid, key})))
            continue;
        // A record of no certain table is live when it is a row of any table it fits.
        bool live = false;
        for (std::size_t t = 0; t < targets.size() && !live; ++t)
            if (record.table < 0 || record.table == static_cast<int>(t))
                live = isLive(targets[t], record, encoding, pages);
        // Noted before the live test takes effect, so further copies of a live row are dropped
        // without another lookup.
        seenValues.insert({record.table, key});
        if (record.hasRowid)
            seenRows.insert({record.table, record.rowid, key});
        if (live)
            continue;
        // Pointers into scan.records stay valid because nothing is added to the scan from here on.
        kept.push_back(&record);
        width = std::max(width, record.fields.size());
    }

    std::vector<std::string> taken;
    {
        PreparedStatement names(search.output, "SELECT name FROM sqlite_schema");
        while (names.ok() && names.step() == SQLITE_ROW)
            taken.emplace_back(names.columnText(0));
    }
    // The searched tables' names count as taken whether or not the output already holds them.
    for (const auto& table : search.tables)
        taken.push_back(table.first);
    const std::string name = FreeTableName("deleted_rows", taken);
    // Nine fixed columns, then c0, c1 and so on up to the widest kept record. field_count tells a
    // stored NULL from a column the record never had: with 2 fields and a width of 3, c2 is NULL
    // and field_count is 2.
    std::string create = "CREATE TABLE " + DBModule::QuoteIdentifier(name)
                         + " (table_name TEXT, source TEXT, page INTEGER, cell_offset INTEGER, row_id INTEGER,"
                           " record TEXT, wal_frame INTEGER, committed INTEGER, field_count INTEGER";
    std::string values = "?,?,?,?,?,?,?,?,?";
    for (std::size_t i = 0; i < width; ++i) {
        create += ", c" + std::to_string(i);
        values += ",?";
    }
    create += ")";
    // The table is created inside the transaction, so a rollback removes it with its rows. It is
    // created even when kept is empty.
    if (sqlite3_exec(search.output, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK
        || sqlite3_exec(search.output, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        onError("Unable to create " + name + ": " + sqlite3_errmsg(search.output));
        sqlite3_exec(search.output, "ROLLBACK", nullptr, nullptr, nullptr);
        return account;
    }
    PreparedStatement insert(search.output,
                             "INSERT INTO " + DBModule::QuoteIdentifier(name) + " VALUES (" + values + ")");
    for (const DeletedRecord* record : kept) {
        if (!insert.ok())
            break;
        // An empty name stands for no certain table: it is stored as NULL but stays the key under
        // which the row is counted.
        const std::string table = record->table >= 0 ? targets[std::size_t(record->table)].name : std::string();
        const char* source = salvage::DeletedSourceName(record->source);
        (void)(table.empty() ? insert.bindNull(1) : insert.bindText(1, table));
        (void)insert.bindText(2, source);
        (void)insert.bindInt64(3, record->page);
        (void)insert.bindInt64(4, record->offset);
        (void)(record->hasRowid ? insert.bindInt64(5, record->rowid) : insert.bindNull(5));
        (void)insert.bindText(6, record->reconstructed ? "reconstructed" : "whole");
        (void)(record->source == DeletedSource::WalFrame ? insert.bindInt64(7, record->frame) : insert.bindNull(7));
        (void)insert.bindInt64(8, record->committed ? 1 : 0);
        (void)insert.bindInt64(9, static_cast<std::int64_t>(record->fields.size()));
        // The values follow the nine fixed parameters, so field 0 is bound to parameter 10.
        for (std::size_t i = 0; i < width; ++i) {
            if (i < record->fields.size())
                (void)salvage::bindField(insert, static_cast<int>(i) + 10, record->fields[i], encoding);
            else
                (void)insert.bindNull(static_cast<int>(i) + 10);
        }
        // A row that fails is reported and the loop goes on; only stored rows are counted.
        if (insert.step() == SQLITE_DONE) {
            ++account.rows;
            ++account.counts[table][source];
            account.reconstructed += record->reconstructed ? 1 : 0;
            account.uncommitted += record->committed ? 0 : 1;
        } else {
            onError("Unable to keep a row in " + name + ": " + insert.errorMessage());
        }
        insert.reset();
        insert.clearBindings();
    }
    if (sqlite3_exec(search.output, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        onError("Unable to save " + name + ": " + sqlite3_errmsg(search.output));
        sqlite3_exec(search.output, "ROLLBACK", nullptr, nullptr, nullptr);
        // The rollback took the rows away, so their counts go too. account.table is still empty,
        // which makes DeletedLines print nothing.
        account.rows = account.reconstructed = account.uncommitted = 0;
        account.counts.clear();
        return account;
    }
    // Set only after the commit, so a name here means that the table exists in the output.
    account.table = name;
    if (account.rows == 0)
        account.why = whyNothing(scan);
    return account;
}

std::string DeletedLines(const DeletedAccount& account, const char* lineEnd)
{
    if (!account.searched || account.table.empty())
        return {};
    if (account.rows == 0)
        return "No deleted rows were found: " + account.why + "." + lineEnd;
    std::string text = "Deleted rows kept in " + account.table + ": " + std::to_string(account.rows) + "." + lineEnd;
    // Sums the counts of each place for one table: 3 from x and 2 from y give "5 (x 3, y 2)".
    for (const auto& table : account.counts) {
        std::int64_t total = 0;
        std::string parts;
        for (const auto& source : table.second) {
            total += source.second;
            parts += (parts.empty() ? "" : ", ") + source.first + " " + std::to_string(source.second);
        }
        text += (table.first.empty() ? std::string("Deleted rows of no certain table: ")
                                     : "Deleted rows of table " + table.first + ": ")
                + std::to_string(total) + " (" + parts + ")." + lineEnd;
    }
    // This count and the next are parts of the total above, not additions to it.
    if (account.reconstructed)
        text += "Rebuilt from free blocks whose first bytes were overwritten: " + std::to_string(account.reconstructed)
                + "." + lineEnd;
    if (account.uncommitted)
        text += "From -wal frames of a transaction that never committed (never data of the database): "
                + std::to_string(account.uncommitted) + "." + lineEnd;
    return text;
}

}  // namespace ostrell::recovery
