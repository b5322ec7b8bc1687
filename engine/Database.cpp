#include "engine/Database.h"

#include "engine/ConnectionState.h"
#include "engine/ProtectVfs.h"
#include "engine/SqliteMemory.h"
#include "engine/StatementText.h"

#ifdef OSTRELL_HAVE_CODEC
#include "engine/codec/Codec.h"
#endif

#include <filesystem>
#include <system_error>
#include <utility>

namespace ostrell {

namespace {

// Process-wide settings that only take effect before SQLite initializes itself, so they are made
// while the program starts. Every connection is opened without its own mutex and used by one
// thread at a time, so the library's multi-thread mode is enough; without memory statistics,
// SQLite's allocator no longer takes a global mutex for each allocation and release, which the
// row-by-row recovery makes millions of, and a per-thread allocator serves them. Refused
// (harmlessly) if SQLite is already initialized.
const bool sqliteConfigured = [] {
    sqlite3_config(SQLITE_CONFIG_MULTITHREAD);
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    InstallSqliteAllocator();
    return true;
}();

// The VFS every connection goes through: the codec's when it is built in, else SQLite's default.
const char* baseVfsName()
{
#ifdef OSTRELL_HAVE_CODEC
    return codec::RegisterCodecVfs();
#else
    return nullptr;
#endif
}

// An absolute path, so that a file name starting with "file:" is never read as a URI with options.
std::string absolutePath(const std::string& path)
{
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    if (error)
        return path;
    return absolute.lexically_normal().string();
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
    const int rc = sqlite3_open_v2(absolutePath(mFile).c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, vfsName);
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

void Database::execute(const std::string& sql)
{
    std::shared_ptr<detail::Statement> statement = detail::compileOne(*mConnection, sql);
    if (!statement || !statement->stmt)
        return;
    int rc;
    do {
        rc = sqlite3_step(statement->stmt);
    } while (rc == SQLITE_ROW);
    if (rc == SQLITE_DONE)
        mConnection->setOk();
    else
        mConnection->setFromHandle(rc);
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
    execute("COMMIT;");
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

const std::string& Database::errorMessage() const { return mConnection->message; }

sqlite3* Database::handle() const { return mConnection->db; }

std::string Database::sqliteVersion() { return sqlite3_libversion(); }

std::string Database::layerVersion() { return "Ostrell SQLite layer 1.0"; }

}  // namespace ostrell
