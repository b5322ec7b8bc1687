/*
 * Helpers for tests that create, damage and compare SQLite files. sameRows() steps through the
 * same query on two files side by side and reports the first difference; sameDatabase() builds on
 * it and then compares schema and settings. Connection and Statement own their SQLite handles and
 * throw when one cannot be made; the comparisons turn that into a failed assertion, while runSql()
 * and queryText() let it through. Connections are opened per call and closed on return, so no
 * helper keeps a file open between calls.
 */
#include "TestDatabases.h"

#include <sqlite3.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <vector>

namespace ostrell::test {
namespace fs = std::filesystem;

namespace {

struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(const fs::path& file, int flags = SQLITE_OPEN_READONLY)
    {
        // SQLite usually hands back a handle even when opening fails. It must be closed here,
        // because the destructor does not run for an object whose constructor throws, and the
        // message is copied first because it belongs to the handle.
        if (sqlite3_open_v2(file.c_str(), &db, flags, nullptr) != SQLITE_OK) {
            std::string message = db ? sqlite3_errmsg(db) : "out of memory";
            sqlite3_close(db);
            db = nullptr;
            throw std::runtime_error("cannot open " + file.string() + ": " + message);
        }
        // Fixtures rename abs to Mine for a function only their writer had; a reader here has it too,
        // so that what depends on it can be compared.
        sqlite3_create_function_v2(
            db, "mine", 1, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
            [](sqlite3_context* context, int, sqlite3_value** args) {
                sqlite3_value* value = args[0];
                // Behaves like abs: -3 gives 3, NULL stays NULL, and other types are read as a
                // real number, so the text '-2.5' gives 2.5.
                if (sqlite3_value_type(value) == SQLITE_INTEGER) {
                    const sqlite3_int64 n = sqlite3_value_int64(value);
                    sqlite3_result_int64(context, n < 0 ? -n : n);
                } else if (sqlite3_value_type(value) == SQLITE_NULL) {
                    sqlite3_result_null(context);
                } else {
                    const double x = sqlite3_value_double(value);
                    sqlite3_result_double(context, x < 0 ? -x : x);
                }
            },
            nullptr, nullptr, nullptr);
    }
    ~Connection() { sqlite3_close(db); }
};

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    Statement(sqlite3* db, const std::string& sql)
    {
        // A failed prepare leaves the statement null, so the throw leaks nothing.
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error("cannot prepare " + sql + ": " + sqlite3_errmsg(db));
        }
    }
    // Takes over a statement the caller prepared, for callers that handle a prepare error
    // themselves. Null is allowed, since finalizing null does nothing.
    explicit Statement(sqlite3_stmt* prepared) : stmt(prepared) {}
    ~Statement() { sqlite3_finalize(stmt); }
};

// Doubles each quote inside the name, so a"b becomes "a""b" and any table name can stand in a
// query.
std::string quoteName(const std::string& name)
{
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

std::string describe(sqlite3_stmt* stmt, int i)
{
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_NULL: return "NULL";
    case SQLITE_INTEGER: return "integer " + std::to_string(sqlite3_column_int64(stmt, i));
    case SQLITE_FLOAT: {
        std::ostringstream s;
        // 17 significant digits are enough to print two different doubles differently.
        s.precision(17);
        s << "real " << sqlite3_column_double(stmt, i);
        return s.str();
    }
    case SQLITE_TEXT:
        return "text '"
               + std::string(reinterpret_cast<const char*>(sqlite3_column_text(stmt, i)), sqlite3_column_bytes(stmt, i))
               + "'";
    // Only the length of a blob is shown; its content is compared in sameValue().
    default: return "blob of " + std::to_string(sqlite3_column_bytes(stmt, i)) + " bytes";
    }
}

bool sameValue(sqlite3_stmt* a, sqlite3_stmt* b, int i)
{
    const int type = sqlite3_column_type(a, i);
    // The storage class has to match as well: integer 1 and real 1.0 count as different.
    if (type != sqlite3_column_type(b, i))
        return false;
    switch (type) {
    case SQLITE_NULL: return true;
    case SQLITE_INTEGER: return sqlite3_column_int64(a, i) == sqlite3_column_int64(b, i);
    case SQLITE_FLOAT: {
        const double x = sqlite3_column_double(a, i);
        const double y = sqlite3_column_double(b, i);
        // Compares the bits and not the numbers, so 0.0 and -0.0 differ.
        return std::memcmp(&x, &y, sizeof x) == 0;
    }
    default: {
        // The pointer is fetched before the size: asking for text may convert the value, and the
        // byte count then refers to the converted form.
        const void* x =
            type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(a, i)) : sqlite3_column_blob(a, i);
        const int nx = sqlite3_column_bytes(a, i);
        const void* y =
            type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(b, i)) : sqlite3_column_blob(b, i);
        const int ny = sqlite3_column_bytes(b, i);
        // SQLite returns a null pointer for an empty blob, which must not be passed to memcmp.
        return nx == ny && (nx == 0 || std::memcmp(x, y, nx) == 0);
    }
    }
}

// Whether the table's rows have row ids that a query can name (a column named _rowid_ hides them).
bool hasRowids(sqlite3* db, const std::string& table)
{
    sqlite3_stmt* raw = nullptr;
    // `wr` is 1 for a WITHOUT ROWID table. The inner count is not zero when a column has the name
    // _rowid_ in any letter case. Both uses of ?1 are filled by the single bind.
    const std::string sql = "SELECT wr, (SELECT count(*) FROM pragma_table_xinfo(?1) WHERE lower(name)='_rowid_') "
                            "FROM pragma_table_list WHERE schema='main' AND name=?1";
    // When the query cannot be prepared, the table counts as having no row ids and only its
    // columns are compared.
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK)
        return false;
    Statement s(raw);
    sqlite3_bind_text(raw, 1, table.c_str(), -1, SQLITE_TRANSIENT);
    return sqlite3_step(raw) == SQLITE_ROW && sqlite3_column_int(raw, 0) == 0 && sqlite3_column_int(raw, 1) == 0;
}

// The rows of `sql` as text, one line per row, fields described by kind.
std::vector<std::string> rowsOf(sqlite3* db, const std::string& sql)
{
    Statement s(db, sql);
    std::vector<std::string> rows;
    while (sqlite3_step(s.stmt) == SQLITE_ROW) {
        std::string row;
        // A row reads like "integer 3 | text 'a'"; the kind is part of the text, so 3 and '3' stay
        // apart.
        for (int i = 0; i < sqlite3_column_count(s.stmt); ++i)
            row += (i ? " | " : "") + describe(s.stmt, i);
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TempDir::TempDir()
{
    std::random_device random;
    for (;;) {
        mPath = fs::temp_directory_path() / ("ostrell-test-" + std::to_string(random()));
        // Returns false when the directory already exists, and another number is tried, so two
        // tests never share one. Other errors throw.
        if (fs::create_directory(mPath))
            break;
    }
}

TempDir::~TempDir()
{
    std::error_code ignored;
    // The overload with an error code reports instead of throwing, which matters in a destructor.
    fs::remove_all(mPath, ignored);
}

void runSql(const fs::path& file, const std::string& sql)
{
    // Creates the file when it is absent, unlike the read-only default that the other helpers use.
    Connection c(file, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    char* error = nullptr;
    // Execution stops at the first statement that fails; what earlier statements committed stays
    // in the file.
    if (sqlite3_exec(c.db, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        ADD_FAILURE() << "SQL failed on " << file << ": " << message << "\n" << sql;
    }
}

std::string queryText(const fs::path& file, const std::string& sql)
{
    // Opened read-only, so a missing file throws and is not created.
    Connection c(file);
    Statement s(c.db, sql);
    if (sqlite3_step(s.stmt) != SQLITE_ROW)
        return "";
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    // NULL, an empty text and a query without rows all come back as "".
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(s.stmt, 0)) : "";
}

std::string readBytes(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return "";
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void overwriteBytes(const fs::path& file, int64_t offset, int64_t count, unsigned char fill)
{
    // Opening for input and output keeps the existing content, where output alone would truncate
    // the file. A missing file is not created and fails the assertion.
    std::fstream io(file, std::ios::binary | std::ios::in | std::ios::out);
    ASSERT_TRUE(io) << "cannot open " << file;
    io.seekp(offset);
    const std::string bytes(static_cast<size_t>(count), static_cast<char>(fill));
    io.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(io) << "cannot write " << count << " bytes at " << offset << " of " << file;
}

void overwritePage(const fs::path& file, int64_t page, int pageSize, unsigned char fill)
{
    // Pages count from 1: page 3 of 4096 bytes covers the bytes 8192 to 12287.
    overwriteBytes(file, (page - 1) * pageSize, pageSize, fill);
}

::testing::AssertionResult sameRows(const fs::path& expected, const fs::path& actual)
{
    try {
        Connection a(expected);
        Connection b(actual);
        std::vector<std::string> tables;
        {
            // The underscore is escaped because in LIKE it matches any character; unescaped, a
            // user's table "sqlitex" would be skipped too. The list comes from the expected file
            // alone, so an extra table in the actual one is not noticed here but by the schema
            // query in sameDatabase().
            Statement list(a.db, "SELECT name FROM sqlite_master WHERE type='table' AND name NOT LIKE 'sqlite\\_%' "
                                 "ESCAPE '\\' ORDER BY name");
            while (sqlite3_step(list.stmt) == SQLITE_ROW) {
                tables.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(list.stmt, 0)));
            }
        }
        // Without this, a file with no tables would match anything.
        if (tables.empty())
            return ::testing::AssertionFailure() << expected << " has no table to compare";
        for (const std::string& table : tables) {
            std::string sql = "SELECT * FROM " + quoteName(table);
            // Selecting the row id makes rows with equal columns but different ids count as
            // different. The expected file decides, and the same query then runs on both.
            if (hasRowids(a.db, table))
                sql = "SELECT _rowid_ AS \"row id\", * FROM " + quoteName(table);
            Statement x(a.db, sql);
            sqlite3_stmt* y = nullptr;
            // Prepared by hand and not through the throwing constructor, so that the failure can
            // name the table and the file.
            const int rc = sqlite3_prepare_v2(b.db, sql.c_str(), -1, &y, nullptr);
            Statement ys(y);
            if (rc != SQLITE_OK) {
                return ::testing::AssertionFailure()
                       << "table " << table << " unreadable in " << actual << ": " << sqlite3_errmsg(b.db);
            }
            const int columns = sqlite3_column_count(x.stmt);
            if (columns != sqlite3_column_count(ys.stmt)) {
                return ::testing::AssertionFailure() << "table " << table << ": column count differs";
            }
            for (int i = 0; i < columns; ++i) {
                if (std::strcmp(sqlite3_column_name(x.stmt, i), sqlite3_column_name(ys.stmt, i)) != 0) {
                    return ::testing::AssertionFailure()
                           << "table " << table << ": column " << i << " named differently";
                }
            }
            for (int64_t row = 1;; ++row) {
                // Rows are paired by position, in the order each file returns them. Both
                // statements step before the results are compared, so a file that ends early shows
                // as two different codes: a missing row if the expected one goes on, an extra row
                // otherwise.
                const int rx = sqlite3_step(x.stmt);
                const int ry = sqlite3_step(ys.stmt);
                if (rx != ry) {
                    return ::testing::AssertionFailure()
                           << "table " << table << ": row " << row << " is "
                           << (rx == SQLITE_ROW ? "missing from " : "extra in ") << actual;
                }
                // The codes are equal at this point, so both sides stopped on the same row.
                if (rx != SQLITE_ROW)
                    break;
                for (int i = 0; i < columns; ++i) {
                    if (!sameValue(x.stmt, ys.stmt, i)) {
                        return ::testing::AssertionFailure()
                               << "table " << table << ", row " << row << ", column " << sqlite3_column_name(x.stmt, i)
                               << ": expected " << describe(x.stmt, i) << ", got " << describe(ys.stmt, i);
                    }
                }
            }
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << e.what();
    }
}

::testing::AssertionResult sameDatabase(const fs::path& expected, const fs::path& actual)
{
    // Runs first because its failure names the table, row and column.
    if (auto rows = sameRows(expected, actual); !rows)
        return rows;
    try {
        Connection a(expected);
        Connection b(actual);
        // The root pages are not selected, so two files may place their tables on different pages
        // and still match.
        const char* const queries[] = {"SELECT type, name, tbl_name, sql FROM sqlite_master ORDER BY type, name",
                                       "PRAGMA encoding",
                                       "PRAGMA page_size",
                                       "PRAGMA auto_vacuum",
                                       "PRAGMA journal_mode",
                                       "PRAGMA user_version",
                                       "PRAGMA application_id"};
        for (const char* query : queries) {
            const auto x = rowsOf(a.db, query);
            const auto y = rowsOf(b.db, query);
            if (x != y) {
                return ::testing::AssertionFailure() << query << " differs: expected " << ::testing::PrintToString(x)
                                                     << ", got " << ::testing::PrintToString(y);
            }
        }
        return ::testing::AssertionSuccess();
    } catch (const std::exception& e) {
        return ::testing::AssertionFailure() << e.what();
    }
}

void expectSameRows(const fs::path& expected, const fs::path& actual) { EXPECT_TRUE(sameRows(expected, actual)); }

void makeSocket(const fs::path& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // Strictly smaller, so that the terminating zero fits in the fixed array as well.
    ASSERT_LT(path.string().size(), sizeof address.sun_path);
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    // Binding creates the socket's entry in the file system, and closing the descriptor does not
    // remove it.
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    ::close(fd);
}

}  // namespace ostrell::test
