// ostrell-bench: how fast and how lean a recovery is, next to what SQLite's own shell offers.
//
// Builds healthy databases in a temporary folder, then runs, several times each, the console
// front-end recovering them and the shell's ways of copying a database (.recover and .dump piped
// into a new database, VACUUM INTO as the floor nobody can beat). Prints the median wall time, the
// peak memory (the largest resident set of any run, summed over the processes of a pipeline) and
// each peer's time relative to Ostrell's, next to the figure each ratio should stay within. More
// shapes show how the cost grows: an encrypted copy of the main database, the main database with a
// page zeroed, many small tables, one table whose row ids are mostly gaps, the peak memory of a
// 10,000,000-row run, a folder of 1,000 small files recovered by one batch, and (only when asked
// for) files of 1 GB and 10 GB.
//
//   ostrell-bench [ROWS] [--runs N] [--cli PATH] [--sqlite3 PATH] [--recover-shell PATH] [--keep FOLDER]
//                 [--only SHAPE[,SHAPE...]] [--big-gb N]
#include "bench/BatchShape.h"
#include "bench/BigShape.h"
#include "bench/Measure.h"
#include "engine/codec/Codec.h"

#include <nlohmann/json.hpp>
#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

// POSIX leaves the declaration of environ to the program. ShellSupportsRecover hands it to
// posix_spawnp, so that the probed shell inherits this process's environment.
extern char** environ;

namespace ostrell::bench {

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- databases

void Exec(sqlite3* db, const std::string& sql)
{
    // SQLite allocates the message, so it is copied into a string and freed before the throw. It
    // can be null, hence the "?". The quoted SQL is cut at 200 characters to keep errors from the
    // long schema and insert texts readable.
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text + " in: " + sql.substr(0, 200));
    }
}

// A connection for building or checking a database. With a key it goes through Ostrell's codec,
// which is the only thing that writes or reads the encrypted copies here.
class Db {
public:
    explicit Db(const fs::path& file, bool create = true, const std::string& key = {})
    {
        // SQLite would otherwise open the old database, and the builders' CREATE TABLE statements
        // would fail on tables that are already there.
        if (create)
            fs::remove(file);
        int flags = create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        // A null name selects SQLite's default VFS, so unkeyed connections do not pass through the
        // codec.
        const char* vfs = key.empty() ? nullptr : ostrell::codec::RegisterCodecVfs();
        if (sqlite3_open_v2(file.c_str(), &mDb, flags, vfs) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        if (!key.empty())
            Exec(mDb, "PRAGMA key='" + key + "';");
        // Without a rollback journal and without syncs the build is faster, but a transaction
        // cannot be rolled back. That is acceptable because a failed build ends in an exception
        // and the next one starts by deleting the file.
        if (create)
            Exec(mDb, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    }
    // sqlite3_close_v2 also accepts a connection with unfinalized statements, which is the state
    // left behind when Step throws in the middle of a builder. It does nothing for a null handle.
    ~Db() { sqlite3_close_v2(mDb); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* get() const { return mDb; }

    // The caller owns the statement and must finalize it. The -1 lets SQLite read up to the
    // terminating zero; it compiles just the first statement of the text.
    sqlite3_stmt* Prepare(const std::string& sql)
    {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(mDb, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(mDb)) + " in: " + sql);
        return stmt;
    }
    // For statements that return no rows: a row counts as an error here, as does any failure. The
    // reset makes the statement ready for the next execution but keeps its bindings, so a loop
    // must bind every column again, NULLs included, or the previous row's value would be stored
    // once more.
    void Step(sqlite3_stmt* stmt)
    {
        if (sqlite3_step(stmt) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(mDb));
        sqlite3_reset(stmt);
    }
    // The first column of the first row as an integer. When there is no row, or the step fails,
    // the result is -1, a value no count(*) can have.
    int64_t Scalar(const std::string& sql)
    {
        sqlite3_stmt* stmt = Prepare(sql);
        int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* mDb = nullptr;
};

// `count` random words joined by single spaces, without one at either end; a count of 0 gives an
// empty string. The people table relies on this: it cuts a two-word name at its first space.
std::string Words(std::mt19937& random, int count)
{
    static const char* const kWords[] = {"amber",  "bolt",  "cedar", "delta", "ember", "fjord",  "garnet", "harbor",
                                         "iris",   "jade",  "kelp",  "lumen", "maple", "nectar", "onyx",   "pine",
                                         "quartz", "raven", "sage",  "tide",  "umber", "velvet", "willow", "zinc"};
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i)
            out += ' ';
        // 24 is the number of entries in kWords and has to change together with the list.
        out += kWords[random() % 24];
    }
    return out;
}

// About 1,000,000 rows over three tables of mixed types plus a table of long texts and blobs that
// need overflow pages; about 70 bytes per row on disk, like a typical application database.
void BuildMainDatabase(const fs::path& file, int64_t rows)
{
    Db db(file);
    // The fixed seed makes repeated builds with one binary and one row count draw the same
    // sequence, so runs on different days measure the same content. Adding or removing a call to
    // random() changes every value drawn after it.
    std::mt19937 random(20261215);
    Exec(db.get(),
         "BEGIN;"
         "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer INTEGER, amount REAL, note TEXT, created TEXT);"
         "CREATE TABLE events (id INTEGER PRIMARY KEY, kind TEXT, payload BLOB, score REAL, flag INTEGER);"
         "CREATE TABLE people (name TEXT, email TEXT, age INTEGER, balance NUMERIC);"
         "CREATE TABLE documents (id INTEGER PRIMARY KEY, title TEXT, body TEXT, attachment BLOB);");
    // People takes the remainder, so that the three tables add up to `rows` whatever the rounding:
    // 1,000,000 gives 450,000 + 350,000 + 200,000, and 1,001 gives 450 + 350 + 201. The documents
    // come on top of this sum.
    const int64_t orders = rows * 45 / 100, events = rows * 35 / 100, people = rows - orders - events;

    // One prepared statement serves a whole table, and all the tables share the transaction opened
    // above; a commit per row would make the build far slower.
    sqlite3_stmt* stmt = db.Prepare("INSERT INTO orders VALUES (?,?,?,?,?);");
    for (int64_t k = 1; k <= orders; ++k) {
        sqlite3_bind_int64(stmt, 1, k);
        sqlite3_bind_int64(stmt, 2, int64_t(random() % 50000));
        // The added third of a cent gives the amount a long fraction: a draw of 12,345 becomes
        // 123.45333..., which takes many digits to carry through SQL text.
        sqlite3_bind_double(stmt, 3, double(random() % 1000000) / 100.0 + 0.01 / 3);
        // Every seventh note is NULL, bound explicitly because the binding of the previous row
        // would otherwise still be in place. In the other branch SQLITE_TRANSIENT makes SQLite
        // copy the words at once, since the temporary string is gone after the statement.
        if (k % 7 == 0)
            sqlite3_bind_null(stmt, 4);
        else
            sqlite3_bind_text(stmt, 4, Words(random, 1 + int(random() % 4)).c_str(), -1, SQLITE_TRANSIENT);
        char date[32];
        // Days stop at 28, so that every month and day combination is a real date.
        std::snprintf(date, sizeof date, "2026-%02u-%02u %02u:%02u", 1 + unsigned(random() % 12),
                      1 + unsigned(random() % 28), unsigned(random() % 24), unsigned(random() % 60));
        sqlite3_bind_text(stmt, 5, date, -1, SQLITE_TRANSIENT);
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);

    stmt = db.Prepare("INSERT INTO events VALUES (?,?,?,?,?);");
    for (int64_t k = 1; k <= events; ++k) {
        uint8_t payload[24];
        // Between 4 and 23 bytes, which stays inside the 24-byte buffer.
        size_t size = 4 + random() % 20;
        for (size_t i = 0; i < size; ++i)
            payload[i] = uint8_t(random());
        sqlite3_bind_int64(stmt, 1, k);
        // The apostrophe in "view's" has to be escaped when a peer writes the row as SQL text.
        // Both literals live as long as the program, so SQLITE_STATIC can spare the copy.
        sqlite3_bind_text(stmt, 2, k % 3 ? "click" : "view's", -1, SQLITE_STATIC);
        sqlite3_bind_blob(stmt, 3, payload, int(size), SQLITE_TRANSIENT);
        // Four of five scores are a 32-bit draw divided by 2^20: from 0 to just below 4096, and
        // exact as a double, so no rounding takes place here.
        if (k % 5 == 0)
            sqlite3_bind_null(stmt, 4);
        else
            sqlite3_bind_double(stmt, 4, std::ldexp(double(random()), -20));
        // Odd rows get large values of up to 52 bits and even rows small negative ones, for
        // example -6 for row 6, so the column mixes integer sizes and signs.
        sqlite3_bind_int64(stmt, 5, k % 2 ? int64_t(random()) << 20 : -int64_t(k));
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);

    // This table has no INTEGER PRIMARY KEY, so SQLite assigns the row ids itself, in insertion
    // order.
    stmt = db.Prepare("INSERT INTO people VALUES (?,?,?,?);");
    for (int64_t k = 1; k <= people; ++k) {
        std::string name = Words(random, 2);
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        // The first word of the name followed by k, for example "amber7" before the @ sign. The
        // number makes each address different even when names repeat.
        std::string email = name.substr(0, name.find(' ')) + std::to_string(k) + "@example.org";
        sqlite3_bind_text(stmt, 2, email.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 3, 18 + int64_t(random() % 70));
        // Odd rows store an integer. Even rows bind the text "12.75", which the column's NUMERIC
        // affinity turns into a real number on insertion, so the column holds two storage types.
        if (k % 2)
            sqlite3_bind_int64(stmt, 4, int64_t(random() % 10000));
        else
            sqlite3_bind_text(stmt, 4, "12.75", -1, SQLITE_STATIC);
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);

    stmt = db.Prepare("INSERT INTO documents VALUES (?,?,?,?);");
    // One document per 2,000 rows, but at least 20: the default of 1,000,000 rows gives 500, and
    // 1,000 rows still give 20 instead of none.
    const int64_t documents = std::max<int64_t>(20, rows / 2000);
    std::vector<uint8_t> attachment(40000);
    for (int64_t k = 1; k <= documents; ++k) {
        std::string body;
        // A target between 3,000 and 22,999 bytes. The loop appends whole lines of 12 words, so
        // the body ends slightly above the target.
        size_t length = 3000 + random() % 20000;
        while (body.size() < length)
            body += Words(random, 12) + ".\n";
        for (auto& b : attachment)
            b = uint8_t(random());
        sqlite3_bind_int64(stmt, 1, k);
        sqlite3_bind_text(stmt, 2, ("Document " + std::to_string(k)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, body.c_str(), -1, SQLITE_TRANSIENT);
        // At most 2,000 + 37,999 = 39,999 bytes, within the 40,000 of the buffer. Even the
        // smallest document has 5,000 bytes of body and attachment, more than one 4,096-byte page,
        // and so needs overflow pages.
        sqlite3_bind_blob(stmt, 4, attachment.data(), int(2000 + random() % 38000), SQLITE_TRANSIENT);
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);
    Exec(db.get(), "COMMIT;");
}

// `tables` small tables of 10 rows each.
void BuildManyTables(const fs::path& file, int tables)
{
    Db db(file);
    // One transaction around all the tables: with 10,000 of them, a commit for each CREATE and
    // each INSERT would dominate the build.
    Exec(db.get(), "BEGIN;");
    for (int t = 0; t < tables; ++t) {
        const std::string name = std::string("t").append(std::to_string(t));
        Exec(db.get(), "CREATE TABLE " + name + " (id INTEGER PRIMARY KEY, v TEXT, n REAL);");
        // The recursive query counts x from 1 to 10, so row 3 of a table is (3, 'value 3', 1.5).
        Exec(db.get(), "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<10) "
                       "INSERT INTO "
                           + name + " SELECT x, 'value ' || x, x * 0.5 FROM k;");
    }
    Exec(db.get(), "COMMIT;");
}

// 10,000 rows; with `spacing` 1000 their row ids reach 10,000,000 and nearly every row id is a gap.
void BuildGapTable(const fs::path& file, int64_t spacing)
{
    Db db(file);
    Exec(db.get(), "BEGIN; CREATE TABLE sparse (id INTEGER PRIMARY KEY, v TEXT, n INTEGER);");
    // Row x gets the id x * spacing. With 1000 the ids are 1000, 2000, ... 10,000,000, with 999
    // unused ids before each row; with 1 they run from 1 to 10,000 without a gap. The other
    // columns do not depend on the spacing, so both files hold the same values.
    Exec(db.get(), "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<10000) "
                   "INSERT INTO sparse SELECT x * "
                       + std::to_string(spacing) + ", 'row ' || x, x FROM k;");
    Exec(db.get(), "COMMIT;");
}

// Throws when the file cannot be opened or the table does not exist. A caller that expects either
// goes through TryCountRows.
int64_t CountRows(const fs::path& file, const std::string& table, const std::string& key = {})
{
    Db db(file, false, key);
    return db.Scalar("SELECT count(*) FROM \"" + table + "\";");
}

// The rows of `table`, or nothing when the file or the table cannot be read.
std::optional<int64_t> TryCountRows(const fs::path& file, const std::string& table)
{
    try {
        // Opening the file and preparing the query both report failure by exception, so a file
        // that was not written and a table that is absent, such as lost_and_found, end up as the
        // same empty result.
        return CountRows(file, table);
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

// One table of `rows` short mixed rows (about 30 bytes each on disk), written by SQLite itself in
// one statement so that ten million rows take seconds rather than minutes.
void BuildLongTable(const fs::path& file, int64_t rows)
{
    Db db(file);
    // The counter x drives all columns: row 5 is sensor 5, value 5 / 7.0 and a NULL unit, because
    // 5 % 3 is 2. The units therefore take turns as degC, NULL and kPa.
    Exec(db.get(), "BEGIN; CREATE TABLE measures (id INTEGER PRIMARY KEY, sensor INTEGER, value REAL, unit TEXT);"
                   "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<"
                       + std::to_string(rows)
                       + ") "
                         "INSERT INTO measures SELECT x, x % 977, (x % 100003) / 7.0, "
                         "CASE x % 3 WHEN 0 THEN 'kPa' WHEN 1 THEN 'degC' ELSE NULL END FROM k; COMMIT;");
}

// The tables of `plain` with the same rows, in a new file encrypted by Ostrell's codec with `key`.
void BuildEncryptedCopy(const fs::path& plain, const fs::path& file, const std::string& key)
{
    // The new encrypted file is the main database of this connection and the plain one is attached
    // to it, so an unqualified CREATE TABLE lands in the encrypted file.
    Db db(file, true, key);
    Exec(db.get(), "ATTACH '" + plain.string() + "' AS plain; BEGIN;");
    std::vector<std::pair<std::string, std::string>> tables;
    // In LIKE an underscore matches any character, so it is escaped to exclude exactly the names
    // that start with "sqlite_". Those are SQLite's own tables, and it refuses a CREATE TABLE for
    // such a name.
    sqlite3_stmt* stmt = db.Prepare("SELECT name, sql FROM plain.sqlite_master WHERE type = 'table' "
                                    "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' ORDER BY rowid;");
    // The list is read to its end and the statement finalized before the first table is created,
    // so no query is open on a schema while the loop below adds to one.
    while (sqlite3_step(stmt) == SQLITE_ROW)
        tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)));
    sqlite3_finalize(stmt);
    for (const auto& [name, sql] : tables) {
        Exec(db.get(), sql + ";");
        // Row ids follow in scan order, so a table without an INTEGER PRIMARY KEY keeps them too.
        Exec(db.get(), "INSERT INTO main.\"" + name + "\" SELECT * FROM plain.\"" + name + "\" ORDER BY rowid;");
    }
    // The detach has to follow the commit, because SQLite will not detach a database that the open
    // transaction still uses.
    Exec(db.get(), "COMMIT; DETACH plain;");
}

// ---------------------------------------------------------------- damage

uint32_t BigEndian(const uint8_t* p, int bytes)
{
    // Works for up to 4 bytes, the width of the result. The bytes 0x01 0x02 give 1 * 256 + 2 =
    // 258.
    uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// The pages of one table b-tree, each list in key order: the leaves, and the interior pages
// below the root.
struct TreePages {
    // A table that fits on one page has its root as the only leaf and no interior pages.
    std::vector<uint32_t> leaves;
    std::vector<uint32_t> interior;
};

// Collects the pages by walking the raw file depth first, without SQLite. Children are visited
// from the left-most to the right-most, which yields the key order of both lists.
void WalkTable(std::ifstream& file, uint32_t pageSize, uint32_t page, int depth, TreePages& out)
{
    // A cycle in the page pointers would otherwise recurse without end. Real table trees are far
    // shallower, since each interior page has many children.
    if (depth > 20)
        throw std::runtime_error("table b-tree deeper than 20 levels");
    std::vector<uint8_t> data(pageSize);
    // Pages are numbered from 1, so page 3 of a file with 4,096-byte pages starts at byte 8,192.
    file.seekg(std::streamoff(page - 1) * pageSize);
    if (!file.read(reinterpret_cast<char*>(data.data()), pageSize))
        throw std::runtime_error("short read of a page");
    // Page 1 begins with the 100-byte file header, and its b-tree header comes after that. The
    // cell offsets used below still count from the start of the page, which is why they are added
    // to data.data() and not to `header`.
    const uint8_t* header = data.data() + (page == 1 ? 100 : 0);
    // 0x0d marks a leaf of a table b-tree and 0x05 an interior page. Index pages have other values
    // and raise the error below, so a WITHOUT ROWID table, which is stored as an index tree,
    // cannot be walked.
    if (header[0] == 0x0d) {
        out.leaves.push_back(page);
        return;
    }
    if (header[0] != 0x05)
        throw std::runtime_error("page " + std::to_string(page) + " is no table b-tree page");
    // The root is left out because zeroing it would cut off the whole table instead of a part of
    // it.
    if (depth > 0)
        out.interior.push_back(page);
    const uint32_t cells = BigEndian(header + 3, 2);
    // The array of 2-byte cell offsets starts 12 bytes into an interior header. Each cell begins
    // with the 4-byte number of its left child: for i = 2 the offset is read at header + 16, and
    // the child's number at that place in the page.
    for (uint32_t i = 0; i < cells; ++i)
        WalkTable(file, pageSize, BigEndian(data.data() + BigEndian(header + 12 + 2 * i, 2), 4), depth + 1, out);
    // The right-most child has no cell; its number is in the header at offset 8. It holds the
    // largest keys, so it comes last.
    WalkTable(file, pageSize, BigEndian(header + 8, 4), depth + 1, out);
}

// Where to damage a healthy file: the table with the most leaf pages, a leaf in the middle of it,
// and an interior page (not the root) in the middle of it.
struct DamageTargets {
    // All fields describe the same table and are filled in together by FindDamageTargets.
    std::string table;
    uint32_t pageSize = 0;
    uint32_t leaf = 0;
    uint32_t interior = 0;  // 0 when the tree has no level between root and leaves
    size_t leafCount = 0;
};

DamageTargets FindDamageTargets(const fs::path& healthy)
{
    std::vector<std::pair<std::string, uint32_t>> roots;
    uint32_t pageSize = 0;
    {
        Db db(healthy, false);
        pageSize = uint32_t(db.Scalar("PRAGMA page_size;"));
        // Virtual tables have root page 0 and no b-tree of their own, so they are skipped. The
        // inner block closes the connection before the file is read directly.
        sqlite3_stmt* stmt =
            db.Prepare("SELECT name, rootpage FROM sqlite_master WHERE type = 'table' AND rootpage > 0;");
        while (sqlite3_step(stmt) == SQLITE_ROW)
            roots.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                               uint32_t(sqlite3_column_int64(stmt, 1)));
        sqlite3_finalize(stmt);
    }
    std::ifstream file(healthy, std::ios::binary);
    DamageTargets best;
    best.pageSize = pageSize;
    for (const auto& [name, root] : roots) {
        TreePages pages;
        WalkTable(file, pageSize, root, 0, pages);
        // The first table wins a tie. Starting from a count of 0, any table that was walked
        // replaces the empty initial value.
        if (pages.leaves.size() <= best.leafCount)
            continue;
        best.table = name;
        best.leafCount = pages.leaves.size();
        // The middle by position: of 5 leaves, index 5 / 2 = 2 is the third. A page there has
        // neighbours on both sides that stay intact.
        best.leaf = pages.leaves[pages.leaves.size() / 2];
        best.interior = pages.interior.empty() ? 0 : pages.interior[pages.interior.size() / 2];
    }
    if (best.leafCount == 0)
        throw std::runtime_error("no table with leaf pages in " + healthy.string());
    return best;
}

// A copy of `healthy` with page `page` overwritten by zeros.
void CopyWithZeroedPage(const fs::path& healthy, const fs::path& damaged, uint32_t pageSize, uint32_t page)
{
    // The healthy file serves several cases and shapes, so the damage goes into a copy. The stream
    // is opened for reading and writing because opening it for output alone would truncate the
    // copy.
    fs::copy_file(healthy, damaged, fs::copy_options::overwrite_existing);
    std::fstream file(damaged, std::ios::binary | std::ios::in | std::ios::out);
    const std::vector<char> zeros(pageSize, 0);
    // Same numbering as in WalkTable: page 1 is at offset 0. Exactly one page is overwritten, so
    // the file keeps its size and the pages after it stay in place.
    file.seekp(std::streamoff(page - 1) * pageSize);
    if (!file.write(zeros.data(), pageSize))
        throw std::runtime_error("cannot damage " + damaged.string());
}

// Debian's shell has the .recover command but not the page virtual table it needs; try it on a
// tiny file and look at the result rather than guessing from the version.
bool ShellSupportsRecover(const std::string& shell, const fs::path& folder)
{
    // A one-row database is enough for the probe: a shell that can recover must print an INSERT
    // with the value 42.
    fs::path probe = folder / "recover-probe.db";
    {
        Db db(probe);
        Exec(db.get(), "CREATE TABLE t (x); INSERT INTO t VALUES (42);");
    }
    fs::path out = folder / "recover-probe.sql", err = folder / "recover-probe.err";
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The child reads from /dev/null, so it cannot wait for input from the terminal. Its output
    // and its errors go to separate files, because whether anything was written to stderr is part
    // of the verdict.
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = {shell, probe.string(), ".recover"};
    std::vector<char*> argv;
    // argv points into the strings of `args`, which must therefore not be changed until the spawn.
    // The closing null pointer is how posix_spawnp finds the end of the list.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    // The p variant searches the PATH when the name has no slash, so plain "sqlite3" works as well
    // as a full path.
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0)
        return false;
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit status 0 alone is not enough: a shell that printed any message to stderr is rejected
    // too, even if it went on to write SQL.
    bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::file_size(err) == 0;
    std::string sql;
    if (FILE* f = std::fopen(out.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0)
            sql.append(buffer, n);
        std::fclose(f);
    }
    return clean && sql.find("INSERT") != std::string::npos && sql.find("42") != std::string::npos;
}

fs::path SelfFolder()
{
    // /proc/self/exe links to the running binary whatever directory it was started from. If the
    // link cannot be read, the current directory takes its place.
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

// The shell with a working .recover that the measuring machines share, when it is there: beside
// the repository (scripts/bench.sh runs from its root), or found from this program's place in
// build-*/bin/.
std::string DefaultRecoverShell()
{
    const fs::path relative = fs::path("..") / "shared" / "tools" / "sqlite3-dbpage";
    for (const fs::path& candidate : {relative, SelfFolder() / ".." / ".." / relative}) {
        if (access(candidate.c_str(), X_OK) == 0)
            return fs::weakly_canonical(candidate).string();
    }
    return {};
}

// These names are what --only accepts. The order here does not matter to the run: Main goes
// through the shapes in its own fixed sequence.
const std::vector<std::string> kShapes = {"main", "encrypted", "damaged", "tables",
                                          "gaps", "memory",    "deleted", "batch"};
// Shapes that run only when --only names them: they take long and much disk.
const std::vector<std::string> kAskedShapes = {"big"};

void Usage()
{
    // The defaults named in this text are set separately at the top of Main and have to be kept in
    // step with it.
    std::cout << "usage: ostrell-bench [ROWS] [--runs N] [--cli PATH] [--sqlite3 PATH] [--recover-shell PATH]\n"
                 "                     [--keep FOLDER] [--only SHAPE[,SHAPE...]] [--big-gb N]\n"
                 "  ROWS     rows of the main database (default 1000000)\n"
                 "  --runs   runs per measurement; the median is shown (default 3)\n"
                 "  --cli    the ostrell-cli to measure (default: the one beside this program)\n"
                 "  --sqlite3 the SQLite shell of the peers (default: sqlite3 on the PATH)\n"
                 "  --recover-shell a SQLite shell whose .recover works, piped into --sqlite3 as one more\n"
                 "           peer on the healthy and the damaged files (default: ../shared/tools/sqlite3-dbpage\n"
                 "           when it exists, else --sqlite3 if its .recover works)\n"
                 "  --keep   build the databases in FOLDER and keep them (default: a temporary folder)\n"
                 "  --only   the shapes to run, by name, comma-separated (default: all):\n"
                 "             main       the healthy main database against .dump, .recover and VACUUM INTO\n"
                 "             encrypted  the main database encrypted (aes256), against the plain file\n"
                 "             damaged    the main database with one leaf page, then one interior page,\n"
                 "                        zeroed, against the healthy file; rows brought back per table\n"
                 "             tables     1,000 and 10,000 tables of 10 rows\n"
                 "             gaps       10,000 rows whose row ids reach 10,000,000\n"
                 "             memory     peak memory of one run on 10,000,000 rows (about 250 MB of disk;\n"
                 "                        one run whatever --runs says: --only memory alone)\n"
                 "             deleted    the healthy main database with --deleted, against the run without\n"
                 "             batch      1,000 small databases: one --batch against one run per file\n"
                 "             big        only when named: files of 1 GB and --big-gb GB (default 10) recovered\n"
                 "                        once each, time per GB and peak memory; the disk space (2.2 times the\n"
                 "                        larger file) is checked first\n";
}

}  // namespace

// Returns 0 after a complete run, 2 for bad arguments or a missing ostrell-cli, and 1 when an
// exception ended the measurements. A missed target is printed and does not change the status.
int Main(int argc, char** argv)
{
    int64_t rows = 1000000;
    int runs = 3;
    std::string cli = (SelfFolder() / "ostrell-cli").string();
    std::string shell = "sqlite3";
    std::optional<std::string> recoverShellOption;
    std::vector<std::string> shapes = kShapes;
    std::optional<fs::path> keep;
    int bigGigabytes = 10;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        // Takes the next argument and moves i past it, so the loop does not read the value as an
        // option. When an option is the last argument, the program ends here with status 2.
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        // atoi gives 0 for text that is no number, which the lower bound turns into one run. In
        // the same way --big-gb cannot go below 2 and ROWS not below 1,000.
        if (arg == "--runs")
            runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--cli")
            cli = value();
        else if (arg == "--sqlite3")
            shell = value();
        else if (arg == "--recover-shell")
            recoverShellOption = value();
        else if (arg == "--keep")
            keep = value();
        else if (arg == "--big-gb")
            bigGigabytes = std::max(2, std::atoi(value().c_str()));
        else if (arg == "--only") {
            // The default list is dropped first, so --only main,tables leaves just those two, and
            // a second --only replaces the first. An empty name, as between two commas, counts as
            // unknown.
            shapes.clear();
            std::stringstream list(value());
            for (std::string name; std::getline(list, name, ',');) {
                if (std::find(kShapes.begin(), kShapes.end(), name) != kShapes.end()
                    || std::find(kAskedShapes.begin(), kAskedShapes.end(), name) != kAskedShapes.end())
                    shapes.push_back(name);
                else {
                    std::cerr << "ostrell-bench: no shape named '" << name << "'\n";
                    Usage();
                    return 2;
                }
            }
        } else if (arg == "-h" || arg == "--help") {
            Usage();
            return 0;
        } else if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0])))
            rows = std::max<int64_t>(1000, std::atoll(arg.c_str()));
        else {
            Usage();
            return 2;
        }
    }
    auto wanted = [&shapes](const char* shape) {
        return std::find(shapes.begin(), shapes.end(), shape) != shapes.end();
    };
    // access looks at the path as given and does not search the PATH, so --cli needs a path to the
    // file, unlike --sqlite3.
    if (access(cli.c_str(), X_OK) != 0) {
        std::cerr << "ostrell-bench: no ostrell-cli at " << cli << " (build it, or pass --cli)\n";
        return 2;
    }

    // The process id keeps benchmarks that run at the same time out of each other's files.
    fs::path folder = keep ? *keep : fs::temp_directory_path() / ("ostrell-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path errors = folder / "errors.log";
    fs::remove(errors);
    int status = 0;
    try {
        // These helpers return callables that build the command line when they are run. The paths
        // and options are captured by value, as callers pass temporaries and elements of growing
        // vectors; cli and the shells are captured by reference and outlive every use in this
        // function.
        auto ostrell = [&](const fs::path& in, const fs::path& out, std::vector<std::string> options = {}) {
            return [&cli, in, out, options] {
                std::vector<std::string> args{cli};
                args.insert(args.end(), options.begin(), options.end());
                args.push_back(in.string());
                args.push_back(out.string());
                return std::vector<Command>{{args}};
            };
        };
        // The peers need an output that does not exist yet: a shell reading SQL would add to the
        // old database and fail on its tables. The journal goes as well, because SQLite could take
        // a leftover one for an interrupted transaction and roll it back into the new file.
        auto clear = [](const fs::path& out) {
            return [out] {
                fs::remove(out);
                fs::remove(out.string() + "-journal");
            };
        };
        auto dump = [&shell](const fs::path& in, const fs::path& out) {
            return [&shell, in, out] {
                return std::vector<Command>{{{shell, in.string(), ".dump"}}, {{shell, out.string()}}};
            };
        };
        // VACUUM INTO refuses a target that already has content, so it depends on the output
        // having been cleared.
        auto vacuum = [&shell](const fs::path& in, const fs::path& out) {
            return [&shell, in, out] {
                return std::vector<Command>{{{shell, in.string(), "VACUUM INTO '" + out.string() + "'"}}};
            };
        };

        // The .recover peer: the given shell, else the shared one, else the ordinary shell, each
        // only when a probe shows its .recover works.
        std::string recoverShell, recoverMissing;
        {
            std::vector<std::string> candidates;
            // A shell named by the user is the only candidate: if its probe fails there is no
            // fallback, and the tables show the peer as missing.
            if (recoverShellOption)
                candidates.push_back(*recoverShellOption);
            else {
                if (std::string shared = DefaultRecoverShell(); !shared.empty())
                    candidates.push_back(shared);
                candidates.push_back(shell);
            }
            for (const std::string& candidate : candidates) {
                if (ShellSupportsRecover(candidate, folder)) {
                    recoverShell = candidate;
                    break;
                }
            }
            if (recoverShell.empty())
                recoverMissing = "no shell with a working .recover (tried " + candidates[0] + ")";
        }
        // Whichever shell does the recovering, the ordinary one loads the SQL into the new
        // database.
        auto recover = [&recoverShell, &shell](const fs::path& in, const fs::path& out) {
            return [&recoverShell, &shell, in, out] {
                return std::vector<Command>{{{recoverShell, in.string(), ".recover"}}, {{shell, out.string()}}};
            };
        };

        std::printf("Ostrell benchmark: %s, SQLite %s, %d run(s) each, median shown\n", cli.c_str(),
                    sqlite3_libversion(), runs);
        std::printf(".recover peer: %s\n", recoverShell.empty() ? recoverMissing.c_str() : recoverShell.c_str());

        // The healthy main database, built once for the shapes that share it.
        const fs::path healthy = folder / "healthy.db";
        const std::vector<std::string> mainTables = {"orders", "events", "people", "documents"};
        // Each shape that needs the database calls buildHealthy itself, so any selection with
        // --only works and the file is built at most once. The shapes must leave healthy.db as it
        // is, since later ones read it again.
        bool healthyBuilt = false;
        auto buildHealthy = [&] {
            if (healthyBuilt)
                return;
            auto t0 = std::chrono::steady_clock::now();
            BuildMainDatabase(healthy, rows);
            std::printf("\nMain database: %lld rows in orders, events, people + %lld long documents, %.1f MB (built in "
                        "%.1f s)\n",
                        (long long)rows, (long long)CountRows(healthy, "documents"), fs::file_size(healthy) / 1048576.0,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            healthyBuilt = true;
        };
        // Empty when `output` holds as many rows as `input` in every table of the main database.
        auto sameCounts = [&](const fs::path& input, const fs::path& output,
                              const std::string& key = {}) -> std::string {
            // Compares counts, not contents. Only the output is opened with the key, as the input
            // is the plain file in each call. A table that is absent from the output makes
            // CountRows throw, which ends the benchmark through the handler at the bottom.
            for (const std::string& table : mainTables) {
                if (CountRows(output, table, key) != CountRows(input, table))
                    return "recovered a different number of rows in " + table;
            }
            return {};
        };

        if (wanted("main")) {
            buildHealthy();
            const fs::path output = folder / "out.db";
            std::printf("\n1. Healthy main database\n");
            // The ostrell-cli run is checked once: it must recover every row.
            clear(output)();
            RunPipeline(ostrell(healthy, output)(), errors);
            const std::string wrongCount = sameCounts(healthy, output);
            // Each run's report says how much of it went to checking the trees against their pages.
            const fs::path report = folder / "report.json";
            std::vector<double> verifyShares;
            Peer measured{"ostrell-cli", ostrell(healthy, output, {"--report", report.string()}), clear(output)};
            measured.after = [&] {
                std::ifstream in(report);
                // With exceptions turned off, a missing or broken report yields a value that is no
                // object, and the run simply adds no share. A run of 2.0 s with 0.1 s of checking
                // adds 0.05.
                const nlohmann::json facts = nlohmann::json::parse(in, nullptr, false);
                if (facts.is_object() && facts.value("seconds", 0.0) > 0)
                    verifyShares.push_back(facts.value("verify_seconds", 0.0) / facts.value("seconds", 0.0));
                // Removed after reading, so that a later run which writes no report is not
                // credited with this one.
                fs::remove(report);
            };
            std::vector<Peer> peers{measured};
            if (!recoverShell.empty())
                peers.push_back({"sqlite3 .recover | sqlite3", recover(healthy, output), clear(output)});
            peers.push_back({"sqlite3 .dump | sqlite3", dump(healthy, output), clear(output)});
            peers.push_back({"sqlite3 VACUUM INTO (floor)", vacuum(healthy, output), clear(output)});
            std::vector<Summary> results = MeasureTogether(peers, runs, errors);
            // The check was made before the timed runs, but its result can be entered only now
            // that the row exists. Without a median the row shows the note and gives no time to
            // compare with.
            if (!wrongCount.empty()) {
                results[0].note = wrongCount;
                results[0].medianSeconds.reset();
            }
            // The placeholder takes the place the .recover peer would have had, so that .dump is
            // at index 2 and VACUUM INTO at index 3 in both cases, as the ratios below expect.
            if (recoverShell.empty())
                results.insert(results.begin() + 1,
                               Summary{"sqlite3 .recover | sqlite3", std::nullopt, 0, recoverMissing});
            PrintTable(results, results[0]);
            // A limit of 0.1 asks for a tenth of the peer's time. The 1.3 for VACUUM INTO allows
            // 30% more time than SQLite's own plain copy.
            PrintRatio("Ostrell / .dump | sqlite3", results[0], results[2], 0.1);
            PrintRatio("Ostrell / VACUUM INTO", results[0], results[3], 1.3);
            if (!verifyShares.empty()) {
                std::sort(verifyShares.begin(), verifyShares.end());
                const double share = verifyShares[verifyShares.size() / 2];
                std::printf(
                    "  Ostrell's check of every tree against its pages: %.1f%% of its run (target: at most 10%%, "
                    "%s)\n",
                    100 * share, share <= 0.10 ? "met" : "missed");
            }
            fs::remove(output);
        }

        if (wanted("encrypted")) {
            buildHealthy();
            const fs::path encrypted = folder / "encrypted.db", keyFile = folder / "key.txt";
            const fs::path plainOut = folder / "out-plain.db", encryptedOut = folder / "out-encrypted.db";
            // The file is keyed as Ostrell keys it ("aes256:" + passphrase); the user hands over the
            // passphrase alone, and the program finds the cipher.
            const std::string passphrase = "ostrell bench passphrase", key = "aes256:" + passphrase;
            auto t0 = std::chrono::steady_clock::now();
            BuildEncryptedCopy(healthy, encrypted, key);
            {
                std::ofstream out(keyFile);
                out << passphrase << "\n";
            }
            // The passphrase file is made readable and writable for its owner alone before the
            // command line uses it.
            fs::permissions(keyFile, fs::perms::owner_read | fs::perms::owner_write);
            std::printf("\n2. Encrypted input: the main database encrypted by Ostrell's codec (aes256, passphrase), "
                        "%.1f MB (built in %.1f s)\n",
                        fs::file_size(encrypted) / 1048576.0,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            std::vector<Summary> results = MeasureTogether(
                {{"ostrell-cli, plain input", ostrell(healthy, plainOut), clear(plainOut)},
                 {"ostrell-cli --key-file, encrypted input",
                  ostrell(encrypted, encryptedOut, {"--key-file", keyFile.string()}), clear(encryptedOut)}},
                runs, errors);
            // The output of an encrypted input gets the same key.
            if (results[1].medianSeconds) {
                // Counted only after a successful measurement, because after a failed one the
                // output may not exist. Clearing the median keeps a fast but incomplete recovery
                // out of the ratio.
                if (std::string wrong = sameCounts(healthy, encryptedOut, key); !wrong.empty()) {
                    results[1].note = wrong;
                    results[1].medianSeconds.reset();
                }
            }
            PrintTable(results, results[0]);
            PrintRatio("encrypted / plain input", results[1], results[0], 1.1);
            fs::remove(plainOut);
            fs::remove(encryptedOut);
            fs::remove(encrypted);
        }

        if (wanted("damaged")) {
            buildHealthy();
            const DamageTargets targets = FindDamageTargets(healthy);
            struct Case {
                std::string label;
                fs::path input;
                uint32_t page;
                double target;
            };
            std::vector<Case> cases;
            cases.push_back(
                {"leaf page " + std::to_string(targets.leaf), folder / "damaged-leaf.db", targets.leaf, 1.3});
            // Page 0 does not exist and stands for a tree without a level between root and leaves.
            // A small ROWS value can lead to this; the leaf case then runs alone.
            if (targets.interior)
                cases.push_back({"interior page " + std::to_string(targets.interior), folder / "damaged-interior.db",
                                 targets.interior, 1.3});
            std::printf(
                "\n3. Damaged input: the main database with one page of %s (%zu leaf pages) zeroed in its middle\n",
                targets.table.c_str(), targets.leafCount);
            if (!targets.interior)
                std::printf("  (%s has no interior page below its root: no interior case)\n", targets.table.c_str());
            for (const Case& c : cases)
                CopyWithZeroedPage(healthy, c.input, targets.pageSize, c.page);

            // Each peer writes its own output, so that the last round's files can be compared.
            std::vector<Peer> peers;
            // Index 0 in both lists is the healthy run and index 1 + i the damaged case i. The
            // table of recovered rows below uses the same positions.
            std::vector<fs::path> ostrellOut{folder / "out-healthy.db"}, recoverOut{folder / "out-healthy-recover.db"};
            peers.push_back({"ostrell-cli, healthy", ostrell(healthy, ostrellOut[0]), clear(ostrellOut[0])});
            for (size_t i = 0; i < cases.size(); ++i) {
                ostrellOut.push_back(folder / ("out-damaged-" + std::to_string(i) + ".db"));
                peers.push_back({"ostrell-cli, " + cases[i].label, ostrell(cases[i].input, ostrellOut.back()),
                                 clear(ostrellOut.back()), 1});
            }
            if (!recoverShell.empty()) {
                peers.push_back(
                    {"sqlite3 .recover | sqlite3, healthy", recover(healthy, recoverOut[0]), clear(recoverOut[0])});
                for (size_t i = 0; i < cases.size(); ++i) {
                    recoverOut.push_back(folder / ("out-damaged-recover-" + std::to_string(i) + ".db"));
                    peers.push_back({"sqlite3 .recover | sqlite3, " + cases[i].label,
                                     recover(cases[i].input, recoverOut.back()), clear(recoverOut.back())});
                }
            }
            std::vector<Summary> results = MeasureTogether(peers, runs, errors);
            if (results[0].medianSeconds) {
                // Only the healthy run must return every row; after damage fewer rows are
                // expected, and they are listed per table instead.
                if (std::string wrong = sameCounts(healthy, ostrellOut[0]); !wrong.empty()) {
                    results[0].note = wrong;
                    results[0].medianSeconds.reset();
                }
            }
            if (recoverShell.empty())
                results.push_back(Summary{"sqlite3 .recover | sqlite3", std::nullopt, 0, recoverMissing});
            PrintTable(results, results[0]);
            // Position 0 is the healthy run and the damaged ones follow in the order of `cases`,
            // so case i is at 1 + i.
            for (size_t i = 0; i < cases.size(); ++i)
                PrintRatio("Ostrell, " + cases[i].label + " / healthy", results[1 + i], results[0], cases[i].target);

            // Rows brought back per table, and whether Ostrell has every row .recover found, in the
            // table .recover put it in.
            for (size_t i = 0; i < cases.size(); ++i) {
                // The .recover peers come after all of Ostrell's, again with the healthy run
                // first. With two cases the order is 0 to 2 for Ostrell, 3 for .recover on the
                // healthy file, and 4 and 5 for its damaged cases: 1 + 2 + 1 + i.
                const bool withRecover = !recoverShell.empty() && results[1 + cases.size() + 1 + i].medianSeconds;
                std::printf("  rows brought back, %s:\n  %-12s %10s %10s %10s %s\n", cases[i].label.c_str(), "table",
                            "healthy", "Ostrell", ".recover",
                            withRecover ? "  .recover rows missing from Ostrell's table" : "");
                std::vector<std::string> tables = mainTables;
                // .recover creates lost_and_found only when it has rows it cannot assign, so the
                // line appears only if the table is there.
                if (withRecover && TryCountRows(recoverOut[1 + i], "lost_and_found"))
                    tables.push_back("lost_and_found");
                bool covered = true;
                for (const std::string& table : tables) {
                    auto text = [](std::optional<int64_t> n) { return n ? std::to_string(*n) : std::string("-"); };
                    const std::optional<int64_t> byOstrell = TryCountRows(ostrellOut[1 + i], table);
                    const std::optional<int64_t> byRecover =
                        withRecover ? TryCountRows(recoverOut[1 + i], table) : std::nullopt;
                    std::string missing;
                    if (withRecover && byRecover && *byRecover > 0) {
                        // If Ostrell's output lacks the table, all the rows .recover found count
                        // as missing. Otherwise the query below replaces this number.
                        int64_t count = *byRecover;
                        if (byOstrell) {
                            Db db(ostrellOut[1 + i], false);
                            Exec(db.get(), "ATTACH '" + recoverOut[1 + i].string() + "' AS r;");
                            // EXCEPT compares whole rows and drops duplicates. If .recover has the
                            // rows A, B, B, C and Ostrell has A and C, one row is missing.
                            // Ostrell's extra rows do not count against it.
                            count = db.Scalar("SELECT count(*) FROM (SELECT * FROM r.\"" + table
                                              + "\" EXCEPT SELECT * FROM main.\"" + table + "\");");
                        }
                        missing = std::to_string(count);
                        // .recover's orphans belong to no table of the input: shown, not judged.
                        if (table == "lost_and_found")
                            missing += " (rows .recover could not place in a table)";
                        else
                            covered = covered && count == 0;
                    }
                    std::printf("  %-12s %10s %10s %10s   %s\n", table.c_str(),
                                text(TryCountRows(healthy, table)).c_str(), text(byOstrell).c_str(),
                                text(byRecover).c_str(), missing.c_str());
                }
                if (withRecover)
                    std::printf(
                        "  Ostrell brings back every row .recover puts in the input's tables, in the same tables: %s\n",
                        covered ? "yes" : "NO");
            }
            std::fflush(stdout);
            for (const fs::path& out : ostrellOut)
                fs::remove(out);
            for (const fs::path& out : recoverOut)
                fs::remove(out);
            for (const Case& c : cases)
                fs::remove(c.input);
        }

        if (wanted("tables")) {
            std::printf("\n4. Many small tables (10 rows each): cost should grow linearly\n");
            std::vector<Summary> results, dumps, vacuums;
            // The smaller size runs first, so in each of the three lists index 0 is 1,000 tables
            // and index 1 is 10,000. The ratios below depend on this order.
            for (int tables : {1000, 10000}) {
                const fs::path input = folder / ("tables-" + std::to_string(tables) + ".db");
                const fs::path output = folder / "out-tables.db";
                BuildManyTables(input, tables);
                const std::string label = ", " + std::to_string(tables) + " tables";
                const std::vector<Summary> three =
                    MeasureTogether({{"ostrell-cli" + label, ostrell(input, output), clear(output)},
                                     {"sqlite3 .dump | sqlite3" + label, dump(input, output), clear(output)},
                                     {"sqlite3 VACUUM INTO" + label, vacuum(input, output), clear(output)}},
                                    runs, errors);
                results.push_back(three[0]);
                dumps.push_back(three[1]);
                vacuums.push_back(three[2]);
                fs::remove(output);
                fs::remove(input);
            }
            std::vector<Summary> table = results;
            table.insert(table.end(), dumps.begin(), dumps.end());
            table.insert(table.end(), vacuums.begin(), vacuums.end());
            PrintTable(table, table[0]);
            // Ten times the tables at the same cost per table gives 10, so a limit of 12 leaves
            // 20% for growth that is not quite linear.
            PrintRatio("Ostrell, 10,000 tables / 1,000 tables", results[1], results[0], 12.0);
            // The peers' growth is printed for comparison only, without a target. It is skipped
            // when either time is missing or the divisor would be zero.
            auto growth = [](const std::vector<Summary>& pair, const char* who) {
                if (pair[0].medianSeconds && pair[1].medianSeconds && *pair[0].medianSeconds > 0)
                    std::printf("  %s, 10,000 tables / 1,000 tables: %.1f\n", who,
                                *pair[1].medianSeconds / *pair[0].medianSeconds);
            };
            growth(dumps, "sqlite3 .dump | sqlite3");
            growth(vacuums, "sqlite3 VACUUM INTO");
        }

        if (wanted("gaps")) {
            std::printf("\n5. Row ids without a row: 10,000 rows spread up to row id 10,000,000\n");
            const fs::path sparse = folder / "sparse.db", dense = folder / "dense.db", output = folder / "out-gaps.db";
            BuildGapTable(sparse, 1000);
            BuildGapTable(dense, 1);
            const std::vector<Summary> results =
                MeasureTogether({{"ostrell-cli, 10,000 rows dense", ostrell(dense, output), clear(output)},
                                 {"ostrell-cli, same rows, bound 10,000,000", ostrell(sparse, output), clear(output)}},
                                runs, errors);
            PrintTable(results, results[0]);
            if (results[0].medianSeconds && results[1].medianSeconds) {
                // The files differ only in their row ids, so the extra time belongs to the
                // 10,000,000 - 10,000 = 9,990,000 unused ids. Half a second more comes to 0.05 us
                // for each; the limit of 2.5 us corresponds to about 25 s.
                double perGap = (*results[1].medianSeconds - *results[0].medianSeconds) / (10000000.0 - 10000.0) * 1e6;
                std::printf("  a row id without a row costs %.2f us (target: at most 2.5 us, %s)\n", perGap,
                            perGap <= 2.5 ? "met" : "missed");
            }
            fs::remove(output);
            fs::remove(sparse);
            fs::remove(dense);
        }

        if (wanted("memory")) {
            const int64_t longRows = 10000000;
            const fs::path input = folder / "long.db", output = folder / "out-long.db";
            auto t0 = std::chrono::steady_clock::now();
            BuildLongTable(input, longRows);
            std::printf("\n6. Peak memory: one table of %lld rows, %.1f MB (built in %.1f s), recovered once\n",
                        (long long)longRows, fs::file_size(input) / 1048576.0,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            std::fflush(stdout);
            // The 1 replaces `runs`: the peak memory is wanted here, and a run over this many rows
            // takes long.
            std::vector<Summary> results =
                MeasureTogether({{"ostrell-cli", ostrell(input, output), clear(output)}}, 1, errors);
            // A low peak means nothing if rows were lost, so the count is checked before the
            // figure is judged. A failed run has no median, and its output is not opened.
            if (results[0].medianSeconds && CountRows(output, "measures") != longRows) {
                results[0].note = "recovered a different number of rows";
                results[0].medianSeconds.reset();
            }
            PrintTable(results, results[0]);
            if (results[0].medianSeconds) {
                // The peak is in kilobytes: 40,960 becomes 40.0 MB. Exactly 64 MB would already
                // miss the target.
                const double megabytes = results[0].peakKilobytes / 1024.0;
                std::printf("  Ostrell's peak memory: %.1f MB (target: under 64 MB, %s)\n", megabytes,
                            megabytes < 64 ? "met" : "missed");
            }
            fs::remove(output);
            fs::remove(input);
        }

        if (wanted("deleted")) {
            buildHealthy();
            const fs::path output = folder / "out.db", searched = folder / "out-deleted.db";
            std::printf("\n7. Deleted rows searched on the healthy main database, against the run without\n");
            // Both runs read the same healthy file and write to different outputs, so the ratio
            // shows what the search for deleted rows costs when the file is intact.
            std::vector<Summary> results =
                MeasureTogether({{"ostrell-cli", ostrell(healthy, output), clear(output)},
                                 {"ostrell-cli --deleted", ostrell(healthy, searched, {"--deleted"}), clear(searched)}},
                                runs, errors);
            PrintTable(results, results[0]);
            PrintRatio("--deleted / without", results[1], results[0], 1.5);
            fs::remove(output);
            fs::remove(searched);
        }
        if (wanted("batch"))
            MeasureBatchShape(cli, folder, 1000, runs, errors);
        if (wanted("big"))
            MeasureBigShape(cli, folder, bigGigabytes, errors);
    } catch (const std::exception& e) {
        // An exception from any shape lands here and the shapes after it do not run. Control still
        // reaches the cleanup below.
        std::cerr << "ostrell-bench: " << e.what() << "\n";
        status = 1;
    }
    if (!keep) {
        // With an error code remove_all does not throw, so a file that cannot be deleted neither
        // hides the result nor changes the status. A folder given with --keep is not removed.
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return status;
}

}  // namespace ostrell::bench

int main(int argc, char** argv) { return ostrell::bench::Main(argc, argv); }
