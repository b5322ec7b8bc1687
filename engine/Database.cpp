#include "engine/Database.h"

#include "engine/ConnectionState.h"
#include "engine/ProtectVfs.h"
#include "engine/StatementText.h"

#include "engine/codec/Codec.h"

#include <cctype>
#include <filesystem>
#include <string_view>
#include <system_error>
#include <utility>

namespace ostrell {

namespace {

// Process-wide settings that only take effect before SQLite initializes itself, so they are made
// while the program starts. Every connection is opened without its own mutex and used by one
// thread at a time, so the library's multi-thread mode is enough; without memory statistics,
// SQLite's allocator takes no global mutex for each allocation and release. Refused (harmlessly)
// if SQLite is already initialized.
const bool sqliteConfigured = [] {
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
}();

// The VFS every connection goes through: the codec's (which passes unkeyed files through as they are).
const char* baseVfsName() { return codec::RegisterCodecVfs(); }

// An absolute path, so that a file name starting with "file:" is never read as a URI with options.
std::string absolutePath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    return absolute.lexically_normal().string();
}

int denyAttachAuthorizer(void*, int action, const char*, const char*, const char*, const char*)
{
    return (action == SQLITE_ATTACH || action == SQLITE_DETACH) ? SQLITE_DENY : SQLITE_OK;
}

// The next keyword (letters only) from `pos`, upper-cased; "" when none stands there.
std::string nextWord(std::string_view sql, std::size_t& pos)
{
    pos = detail::skipBlanks(sql, pos, false);
    std::string word;
    while (pos < sql.size() && std::isalpha(static_cast<unsigned char>(sql[pos]))) {
        word += static_cast<char>(std::toupper(static_cast<unsigned char>(sql[pos])));
        ++pos;
    }
    return word;
}

}  // namespace

Database::Database() : mConnection(std::make_shared<detail::Connection>()) {}

Database::Database(std::string file) : mFile(std::move(file)), mConnection(std::make_shared<detail::Connection>()) {}

Database::~Database() { close(); }

void Database::setFile(std::string path) { mFile = std::move(path); }

bool Database::open(OpenMode mode)
{
    const char* vfs = baseVfsName();
    if (mode == OpenMode::Protected) {
        vfs = RegisterProtectVfs(vfs);
        if (!vfs) {
            close();
            mConnection->setError(SQLITE_ERROR, "cannot register the protecting file layer");
            return false;
        }
    }
    return openWith(SQLITE_OPEN_READWRITE, vfs, mode);
}

bool Database::create()
{
    std::error_code error;
    if (!mFile.empty() && std::filesystem::symlink_status(mFile, error).type() != std::filesystem::file_type::not_found
        && !error) {
        close();
        mConnection->setError(SQLITE_CANTOPEN, "a file already exists at that place");
        return false;
    }
    return openWith(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, baseVfsName(), OpenMode::ReadWrite);
}

bool Database::openWith(int flags, const char* vfsName, OpenMode mode)
{
    close();
    // A fresh state: cursors of an earlier connection must never reach this one.
    mConnection = std::make_shared<detail::Connection>();
    if (mFile.empty()) {
        mConnection->setError(SQLITE_CANTOPEN, "no file given");
        return false;
    }
    sqlite3* db = nullptr;
    // The path is absolute, so it is never read as a URI itself; the flag lets the engine's own
    // ATTACH name the file layer of the file it attaches (statements from a file cannot attach).
    const int rc =
        sqlite3_open_v2(absolutePath(mFile).c_str(), &db, flags | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, vfsName);
    mConnection->db = db;
    if (rc != SQLITE_OK) {
        mConnection->setFromHandle(rc);
        sqlite3_close_v2(db);
        mConnection->db = nullptr;
        return false;
    }
    sqlite3_extended_result_codes(db, 0);
    if (mode == OpenMode::Protected) {
        // Closing would otherwise checkpoint a WAL into the in-memory copy: work for nothing.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }
    mConnection->setOk();
    return true;
}

bool Database::isOpen() const { return mConnection->db != nullptr; }

bool Database::execute(const std::string& sql)
{
    std::shared_ptr<detail::Statement> statement = detail::compileOne(*mConnection, sql);
    if (!statement)
        return false;
    if (!statement->stmt)
        return !mConnection->failed;
    int rc;
    do {
        rc = sqlite3_step(statement->stmt);
    } while (rc == SQLITE_ROW);
    if (rc == SQLITE_DONE) {
        mConnection->setOk();
        return true;
    }
    mConnection->setFromHandle(rc);
    return false;
}

std::unique_ptr<Cursor> Database::select(const std::string& sql)
{
    std::shared_ptr<detail::Statement> statement = detail::compileOne(*mConnection, sql);
    if (!statement)
        return nullptr;
    std::unique_ptr<Cursor> cursor(new Cursor(mConnection, std::move(statement)));
    const int rc = cursor->start();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        mConnection->setFromHandle(rc);
        return nullptr;
    }
    mConnection->setOk();
    return cursor;
}

std::unique_ptr<PreparedStatement> Database::prepare(const std::string& sql)
{
    std::shared_ptr<detail::Statement> statement = detail::compileOne(*mConnection, sql);
    return std::unique_ptr<PreparedStatement>(new PreparedStatement(mConnection, std::move(statement), sql));
}

void Database::commit()
{
    if (!mConnection->db) {
        mConnection->setError(SQLITE_MISUSE, "the database is not open");
        return;
    }
    if (sqlite3_get_autocommit(mConnection->db)) {
        mConnection->setOk();
        return;
    }
    (void)execute("COMMIT;");
}

bool Database::syncToDisk()
{
    if (!mConnection->db) {
        mConnection->setError(SQLITE_MISUSE, "the database is not open");
        return false;
    }
    sqlite3_file* file = nullptr;
    int rc = sqlite3_file_control(mConnection->db, "main", SQLITE_FCNTL_FILE_POINTER, &file);
    if (rc == SQLITE_OK && file && file->pMethods)
        rc = file->pMethods->xSync(file, SQLITE_SYNC_FULL);
    if (rc != SQLITE_OK) {
        mConnection->setError(rc, sqlite3_errstr(rc));
        return false;
    }
    mConnection->setOk();
    return true;
}

void Database::close()
{
    if (mConnection->db) {
        sqlite3_close_v2(mConnection->db);
        mConnection->db = nullptr;
    }
    mConnection->setOk();
}

bool Database::error() const { return mConnection->failed; }

int Database::errorCode() const { return mConnection->code; }

bool Database::isCorrupt() const { return mConnection->code == SQLITE_CORRUPT; }

bool Database::isNotADatabase() const { return mConnection->code == SQLITE_NOTADB; }

const std::string& Database::errorMessage() const { return mConnection->message; }

void Database::denyAttach()
{
    if (!mConnection->db)
        return;
    sqlite3_limit(mConnection->db, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_set_authorizer(mConnection->db, denyAttachAuthorizer, nullptr);
}

void Database::setInterruptCheck(const InterruptCheck& check)
{
    mInterruptCheck = check;
    if (mConnection->db)
        sqlite3_progress_handler(mConnection->db, check.check ? check.steps : 0, check.check, check.context);
}

bool Database::isOneCreateStatement(const std::string& sql, CreateKind kind, std::string& why)
{
    static const char* const kKindNames[] = {"TABLE", "INDEX", "VIEW", "TRIGGER"};
    const char* wanted = kKindNames[static_cast<int>(kind)];
    std::size_t pos = 0;
    std::string word = nextWord(sql, pos);
    if (word == "CREATE") {
        word = nextWord(sql, pos);
        if ((kind == CreateKind::Table && word == "VIRTUAL") || (kind == CreateKind::Index && word == "UNIQUE"))
            word = nextWord(sql, pos);
    }
    if (word != wanted) {
        why = std::string("not a CREATE ") + wanted + " statement";
        return false;
    }
    if (!mConnection->db)
        return true;
    // SQLite finds where the first statement ends; anything after it but blanks, comments and
    // semicolons is a second statement.
    sqlite3_stmt* statement = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(mConnection->db, sql.c_str(), static_cast<int>(sql.size()), &statement, &tail);
    sqlite3_finalize(statement);
    if (rc != SQLITE_OK || tail == nullptr)
        return true;
    if (detail::holdsStatement(std::string_view(tail, static_cast<std::size_t>(sql.c_str() + sql.size() - tail)))) {
        why = "more than one statement";
        return false;
    }
    return true;
}

sqlite3* Database::handle() const { return mConnection->db; }

std::string Database::sqliteVersion() { return sqlite3_libversion(); }

std::string Database::layerVersion() { return "Ostrell SQLite layer 1.0"; }

}  // namespace ostrell
