#include "DeletedRowsGenerator.h"

#include <sqlite3.h>

#include <stdexcept>

#include "engine/Database.h"
#include "engine/Value.h"

namespace fs = std::filesystem;

namespace ostrell::test {

namespace {

// Two tables of different shapes: one with an INTEGER PRIMARY KEY first, one whose row id is its
// own and whose first column is a text.
const char* const kSchema = "CREATE TABLE items(id INTEGER PRIMARY KEY, name TEXT, qty INTEGER, price REAL, data BLOB);"
                            "CREATE TABLE codes(code TEXT, n INTEGER, note TEXT);";

std::string fill(int rows)
{
    const std::string n = std::to_string(rows);
    return "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < " + n
           + ") INSERT INTO items SELECT i, 'item ' || i || ' ' || substr('abcdefghijklmnopqrstuvwxyz', 1, i % 26),"
             " i * 7, i + 0.5, CAST(printf('%08x', (i * 2654435761) % 4294967296) AS BLOB) FROM k;"
             "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < "
           + n
           + ") INSERT INTO codes(rowid, code, n, note) SELECT i, 'C' || printf('%05d', i), i,"
             " CASE WHEN i % 3 = 0 THEN NULL ELSE 'note ' || i END FROM k;";
}

class Maker {
public:
    Maker(const fs::path& file, const std::string& keyStatement) : mDb(file.string())
    {
        if (!mDb.create() || (!keyStatement.empty() && !mDb.execute(keyStatement)))
            throw std::runtime_error("cannot create " + file.string());
    }

    void run(const std::string& sql)
    {
        char* message = nullptr;
        if (sqlite3_exec(mDb.handle(), sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            const std::string why = message ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error(sql + ": " + why);
        }
    }

    // The rows of `table` that `where` selects, as their records store them, into `gone`.
    void remember(const std::string& table, const std::string& where, std::vector<GoneRow>& gone,
                  const std::string& as = "-")
    {
        sqlite3_stmt* statement = nullptr;
        const std::string sql = "SELECT rowid, * FROM " + table + " WHERE " + where;
        if (sqlite3_prepare_v2(mDb.handle(), sql.c_str(), -1, &statement, nullptr) != SQLITE_OK)
            throw std::runtime_error(sql);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            GoneRow row;
            row.table = as == "-" ? table : as;
            row.rowid = sqlite3_column_int64(statement, 0);
            for (int c = 1; c < sqlite3_column_count(statement); ++c) {
                salvage::Field field;
                // items.id is its INTEGER PRIMARY KEY: the record keeps NULL there.
                const bool key = table == "items" && c == 1;
                switch (key ? SQLITE_NULL : sqlite3_column_type(statement, c)) {
                case SQLITE_INTEGER:
                    field.kind = KindInteger;
                    field.integer = sqlite3_column_int64(statement, c);
                    break;
                case SQLITE_FLOAT:
                    field.kind = KindReal;
                    field.real = sqlite3_column_double(statement, c);
                    break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const bool text = sqlite3_column_type(statement, c) == SQLITE_TEXT;
                    field.kind = text ? KindText : KindBlob;
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, c));
                    field.bytes.assign(bytes ? bytes : "", std::size_t(sqlite3_column_bytes(statement, c)));
                    break;
                }
                default: field.kind = KindNull;
                }
                row.fields.push_back(std::move(field));
            }
            gone.push_back(std::move(row));
        }
        sqlite3_finalize(statement);
    }

    // Remembers the rows `where` selects, then deletes them.
    void remove(const std::string& table, const std::string& where, std::vector<GoneRow>& gone)
    {
        remember(table, where, gone);
        run("DELETE FROM " + table + " WHERE " + where + ";");
    }

    // The file and its companions as they are now, the connection still open: what a crash or a
    // copy taken meanwhile leaves.
    void snapshot(const fs::path& from, const fs::path& to)
    {
        for (const char* suffix : {"", "-wal", "-journal"}) {
            const fs::path source = from.string() + suffix;
            if (fs::exists(source))
                fs::copy_file(source, to.string() + suffix, fs::copy_options::overwrite_existing);
        }
    }

private:
    Database mDb;
};

}  // namespace

std::vector<DeletedCase> MakeDeletedCases(const fs::path& folder)
{
    std::vector<DeletedCase> cases;
    const auto start = [&](const std::string& name, const std::string& key = "",
                           const std::string& keyStatement = "") -> DeletedCase& {
        cases.push_back({name, folder / (name + ".db"), key, keyStatement, {}});
        return cases.back();
    };
    const std::string plain = "PRAGMA secure_delete = OFF;";

    {
        DeletedCase& c = start("single-rows");
        Maker m(c.file, "");
        m.run(plain + kSchema + fill(400));
        m.remove("items", "id % 11 = 3", c.gone);
        m.remove("codes", "rowid % 13 = 5", c.gone);
    }
    {
        // Row ids of three bytes: the free-block header takes the payload size and the row id
        // only, and a one-byte row id reading must not compete.
        DeletedCase& c = start("large-row-ids");
        Maker m(c.file, "");
        m.run(plain + kSchema
              + "WITH RECURSIVE k(i) AS (SELECT 20000 UNION ALL SELECT i+1 FROM k WHERE i < 30000)"
                " INSERT INTO codes(rowid, code, n, note) SELECT i, 'code ' || i, i, NULL FROM k;");
        m.remove("codes", "rowid % 4 = 1", c.gone);
    }
    {
        DeletedCase& c = start("whole-pages");
        Maker m(c.file, "");
        m.run(plain + kSchema + fill(400));
        m.remove("items", "id BETWEEN 100 AND 260", c.gone);
    }
    {
        DeletedCase& c = start("dropped-table");
        Maker m(c.file, "");
        m.run(plain + kSchema + fill(50)
              + "CREATE TABLE gone(a TEXT, b TEXT, c INTEGER, d INTEGER);"
                "WITH RECURSIVE k(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM k WHERE i < 300)"
                " INSERT INTO gone SELECT 'a' || i, 'b' || (i * 3), i, -i FROM k;"
                // Rows longer than a page: their overflow pages are freed with them.
                "WITH RECURSIVE k(i) AS (SELECT 301 UNION ALL SELECT i+1 FROM k WHERE i < 306)"
                " INSERT INTO gone SELECT 'long ' || i, hex(zeroblob(3000 + i)), i, -i FROM k;");
        m.remember("gone", "1", c.gone, "");
        m.run("DROP TABLE gone;");
    }
    {
        DeletedCase& c = start("updates");
        Maker m(c.file, "");
        m.run(plain + kSchema + fill(300));
        m.remember("items", "id % 17 = 1", c.gone);
        m.run("UPDATE items SET name = name || ' (renamed)' WHERE id % 17 = 1;");
    }
    {
        DeletedCase& c = start("wal");
        const fs::path work = folder / "wal-work.db";
        Maker m(work, "");
        m.run(plain + "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + kSchema + fill(300));
        m.remove("items", "id % 9 = 4", c.gone);
        // Same-size values written in place: only the -wal's older frames keep what they were.
        m.remember("codes", "rowid % 10 = 7", c.gone);
        m.run("UPDATE codes SET n = n + 1 WHERE rowid % 10 = 7;");
        m.snapshot(work, c.file);
    }
    {
        DeletedCase& c = start("wal-checkpointed");
        const fs::path work = folder / "walcp-work.db";
        Maker m(work, "");
        m.run(plain + "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + kSchema + fill(300));
        m.remove("codes", "rowid % 8 = 1", c.gone);
        m.run("PRAGMA wal_checkpoint(PASSIVE);");
        m.remove("items", "id % 12 = 5", c.gone);
        m.snapshot(work, c.file);
    }
    {
        // A transaction larger than the page cache spills frames into the -wal before its commit;
        // the program stops before the commit. Its rows are only ever reported as uncommitted.
        DeletedCase& c = start("wal-uncommitted");
        const fs::path work = folder / "walun-work.db";
        Maker m(work, "");
        m.run(plain + "PRAGMA journal_mode = WAL; PRAGMA wal_autocheckpoint = 0;" + kSchema + fill(300));
        m.remove("items", "id % 15 = 8", c.gone);
        m.run("PRAGMA cache_size = 2; BEGIN; UPDATE items SET name = 'draft ' || id WHERE id % 3 = 0;");
        const std::size_t committed = c.gone.size();
        m.remember("items", "id % 3 = 0", c.gone);
        for (std::size_t i = committed; i < c.gone.size(); ++i)
            c.gone[i].committed = false;
        m.snapshot(work, c.file);
        m.run("ROLLBACK;");
    }
    {
        DeletedCase& c = start("persist-journal");
        Maker m(c.file, "");
        m.run(plain + "PRAGMA journal_mode = PERSIST;" + kSchema + fill(300));
        m.remove("items", "id % 10 = 2", c.gone);
        // Written in place: only the journal keeps the values before this transaction.
        m.remember("codes", "rowid % 9 = 2", c.gone);
        m.run("UPDATE codes SET n = n + 1 WHERE rowid % 9 = 2;");
    }
    {
        DeletedCase& c = start("encrypted", "correct horse", "PRAGMA key='aes256:correct horse';");
        Maker m(c.file, c.keyStatement);
        m.run(plain + kSchema + fill(300));
        m.remove("items", "id % 7 = 6", c.gone);
        m.remove("codes", "rowid BETWEEN 40 AND 200", c.gone);
    }
    {
        // Deleted with the free space scrubbed: nothing is left to find.
        DeletedCase& c = start("secure-delete");
        Maker m(c.file, "");
        m.run(std::string("PRAGMA secure_delete = ON;") + kSchema + fill(300));
        m.run("DELETE FROM items WHERE id % 5 = 0; DELETE FROM codes WHERE rowid BETWEEN 10 AND 250;");
    }
    return cases;
}

}  // namespace ostrell::test
