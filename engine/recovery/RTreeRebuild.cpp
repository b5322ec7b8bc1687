/*
 * Builds an R-tree table of the output anew from the entries in its leaf nodes. RebuildRTree works
 * out the number of coordinates from the column names, and gatherEntries decodes the node blobs
 * into a temporary table; a second one takes the auxiliary columns. Both copies must be complete
 * before the table is dropped, because its shadow tables go with it. Drop, declaration, insert and
 * triggers run inside one savepoint, so a failure there brings the old table back.
 */
#include "engine/recovery/RTreeRebuild.h"

#include <sqlite3.h>

#include <cstring>
#include <vector>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/SchemaSource.h"
#include "engine/recovery/TableLayout.h"
#include "engine/recovery/VirtualTables.h"

namespace ostrell::recovery {

namespace {

// Both work tables live in the temp schema, which belongs to the connection, so they do not become
// part of the output file.
constexpr const char* kEntries = "temp.ostrell_rtree_entries";
constexpr const char* kAux = "temp.ostrell_rtree_aux";

// Each byte is widened before its shift: as a plain int, a first byte of 0x80 or more would be
// shifted into the sign bit.
std::uint32_t be32(const unsigned char* p)
{
    return (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
}

// The entries of the leaf nodes into kEntries(id, c1 ... cN); false when the nodes cannot be read.
bool gatherEntries(sqlite3* out, const std::string& table, std::size_t coordinates, bool integers, std::string& why)
{
    // Four coordinates give the columns id, c1 to c4 and the parameters ?1 to ?5.
    std::string columns = "id INTEGER PRIMARY KEY";
    std::string places = "?1";
    for (std::size_t i = 1; i <= coordinates; ++i) {
        columns += ", c" + std::to_string(i);
        places += ", ?" + std::to_string(i + 1);
    }
    if (!ExecSql(out, std::string("CREATE TABLE ") + kEntries + "(" + columns + ")", why))
        return false;
    // Prepared only after the table exists. OR IGNORE keeps the first entry read for an id and
    // lets a repeated id pass without ending the rebuild.
    PreparedStatement insert(out, std::string("INSERT OR IGNORE INTO ") + kEntries + " VALUES(" + places + ")");
    const std::string node = DBModule::SQLiteEscape(table + "_node");
    // A leaf is a node that some row is mapped to and that is no other node's parent. Inner nodes
    // must stay out: their entries carry child node numbers where leaves carry row ids.
    PreparedStatement leaves(out, "SELECT data FROM " + node + " WHERE nodeno IN (SELECT nodeno FROM "
                                      + DBModule::SQLiteEscape(table + "_rowid") + ") AND nodeno NOT IN (SELECT "
                                      + "parentnode FROM " + DBModule::SQLiteEscape(table + "_parent") + ")");
    if (!insert.ok() || !leaves.ok()) {
        why = insert.ok() ? leaves.errorMessage() : insert.errorMessage();
        return false;
    }
    // An 8-byte id and 4 bytes per coordinate: 24 bytes for four coordinates.
    const std::size_t entrySize = 8 + 4 * coordinates;
    int rc;
    while ((rc = leaves.step()) == SQLITE_ROW) {
        const std::string_view data = leaves.columnBlob(0);
        const auto* p = reinterpret_cast<const unsigned char*>(data.data());
        // A blob too short for the 4-byte node header is passed over, and the other leaves are
        // still read.
        if (data.size() < 4)
            continue;
        const std::size_t count = (std::size_t(p[2]) << 8) | p[3];
        // The stored count is held against the blob's real size. With 24-byte entries, a blob of
        // 1000 bytes yields at most 41, since 4 + 41 * 24 = 988 and one more would end at 1012.
        for (std::size_t e = 0; e < count && 4 + (e + 1) * entrySize <= data.size(); ++e) {
            const unsigned char* entry = p + 4 + e * entrySize;
            const std::uint64_t id = (std::uint64_t(be32(entry)) << 32) | be32(entry + 4);
            (void)insert.bindInt64(1, static_cast<std::int64_t>(id));
            for (std::size_t c = 0; c < coordinates; ++c) {
                const std::uint32_t bits = be32(entry + 8 + 4 * c);
                if (integers) {
                    (void)insert.bindInt64(int(c) + 2, static_cast<std::int32_t>(bits));
                } else {
                    // The stored bits are the float itself, so they are copied, not converted as a
                    // number; the double bound afterwards holds any float value exactly.
                    float value;
                    std::memcpy(&value, &bits, sizeof value);
                    (void)insert.bindDouble(int(c) + 2, value);
                }
            }
            // The result is kept before the reset, which has to happen in any case: SQLite refuses
            // new bindings on a statement that was stepped and not reset.
            const int written = insert.step();
            insert.reset();
            if (written != SQLITE_DONE) {
                why = insert.errorMessage();
                return false;
            }
        }
    }
    // Any result but a row ends the loop; only SQLITE_DONE means that all leaves were read.
    if (rc != SQLITE_DONE) {
        why = leaves.errorMessage();
        return false;
    }
    return true;
}

}  // namespace

bool RebuildRTree(sqlite3* out, const std::string& table, const std::string& declaration, std::int64_t& entries,
                  std::string& why)
{
    const bool integers = ParseVirtualDeclaration(declaration).module == "rtree_i32";
    const std::vector<std::string> names = ColumnNames(out, table);
    std::vector<std::string> auxStored = ColumnNames(out, table + "_rowid");  // rowid, nodeno, a0, a1 ...
    // The last test keeps the subtraction below from wrapping around.
    if (names.size() < 3 || auxStored.size() < 2 || names.size() < 1 + auxStored.size() - 2) {
        why = "its columns cannot be read";
        return false;
    }
    auxStored.erase(auxStored.begin(), auxStored.begin() + 2);
    // The table's columns are the id, the coordinates, then the auxiliary ones. Seven names with
    // two auxiliary columns leave 7 - 1 - 2 = 4 coordinates.
    const std::size_t coordinates = names.size() - 1 - auxStored.size();
    std::string ignored;
    (void)ExecSql(out, std::string("DROP TABLE IF EXISTS ") + kEntries, ignored);
    (void)ExecSql(out, std::string("DROP TABLE IF EXISTS ") + kAux, ignored);
    // Dropping a table deletes its triggers, so their statements are saved first.
    std::vector<std::string> triggers;
    PreparedStatement list(out, "SELECT sql FROM sqlite_master WHERE type='trigger' AND sql IS NOT NULL AND "
                                "tbl_name="
                                    + DBModule::SQLiteEscape(table));
    while (list.ok() && list.step() == SQLITE_ROW)
        triggers.emplace_back(list.columnText(0));
    // An unfinished SELECT on this connection would make SQLite refuse the DROP TABLE below.
    list.reset();

    // `values` must follow the column order of `names`: id, coordinates, auxiliary columns. The
    // latter are renamed a0, a1, ... so that the insert needs no quoting.
    std::string auxSelect = "SELECT rowid AS id";
    std::string values = "e.id";
    for (std::size_t c = 1; c <= coordinates; ++c)
        values += ", e.c" + std::to_string(c);
    for (std::size_t a = 0; a < auxStored.size(); ++a) {
        auxSelect += ", " + DBModule::QuoteIdentifier(auxStored[a]) + " AS a" + std::to_string(a);
        values += ", x.a" + std::to_string(a);
    }
    const std::string q = DBModule::SQLiteEscape(table);
    bool ok = gatherEntries(out, table, coordinates, integers, why)
              && ExecSql(out,
                         std::string("CREATE TABLE ") + kAux + " AS " + auxSelect + " FROM "
                             + DBModule::SQLiteEscape(table + "_rowid"),
                         why)
              && ExecSql(out, "SAVEPOINT ostrell_rtree", why);
    if (ok) {
        // The LEFT JOIN keeps entries whose id has no row in the auxiliary copy; those columns
        // become NULL.
        ok = ExecSql(out, "DROP TABLE " + q, why) && ExecSql(out, declaration, why)
             && ExecSql(out,
                        "INSERT INTO " + q + " (" + ColumnList(names) + ") SELECT " + values + " FROM " + kEntries
                            + " AS e LEFT JOIN " + kAux + " AS x ON x.id = e.id ORDER BY e.id",
                        why);
        // Run after the insert, so that the triggers do not fire for the restored rows.
        for (std::size_t i = 0; ok && i < triggers.size(); ++i)
            ok = ExecSql(out, triggers[i], why);
        // ROLLBACK TO undoes the changes but leaves the savepoint open, hence the RELEASE after
        // it. Both write to `ignored`, so that `why` keeps the first error.
        if (ok) {
            ok = ExecSql(out, "RELEASE ostrell_rtree", why);
        } else {
            (void)ExecSql(out, "ROLLBACK TO ostrell_rtree", ignored);
            (void)ExecSql(out, "RELEASE ostrell_rtree", ignored);
        }
    }
    entries = ok ? FirstInteger(out, "SELECT count(*) FROM " + q, 0) : 0;
    (void)ExecSql(out, std::string("DROP TABLE IF EXISTS ") + kEntries, ignored);
    (void)ExecSql(out, std::string("DROP TABLE IF EXISTS ") + kAux, ignored);
    return ok;
}

}  // namespace ostrell::recovery
