// The database access layer: every SQLite file the program touches is reached through these
// classes. They wrap the SQLite C API with RAII and keep, per connection, an error state that
// every operation updates (flag, SQLite's primary result code, message; 0 and "" after a success).
//
// Threading: a connection and everything made from it (cursors, prepared statements) is used by
// one thread at a time; connections are opened without SQLite's own per-connection mutex.
//
// Kind codes (the type of the value stored in the current row, per column):
//   0  NULL     19 INTEGER (64-bit)     7 REAL (double)     15 BLOB     5 TEXT
// DBModule::DatabaseIntTypeToSQLite sorts them into the classes null/integer/real/blob/text.
#pragma once

#include <memory>
#include <string>

#include "engine/Cursor.h"
#include "engine/DatabaseError.h"
#include "engine/PreparedStatement.h"
#include "engine/Value.h"

struct sqlite3;

namespace ostrell {

namespace detail {
struct Connection;  // shared by a Database and the cursors/statements made from it
struct Statement;   // one compiled statement
}  // namespace detail

// One connection, bound to a file.
class Database {
public:
    // ReadWrite: an ordinary read-write open of an existing file.
    // Protected: the file, its -wal and its -journal are never written and no -shm is made;
    //   SQLite's own writes (hot-journal rollback, WAL checkpoints, ...) stay in memory, while
    //   rows committed in an existing -wal are still read. Statements that write appear to
    //   succeed but only change that in-memory copy.
    enum class OpenMode { ReadWrite, Protected };

    Database();
    explicit Database(std::string file);
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // Binds the connection to a file; takes effect at the next open()/create().
    void setFile(std::string path);
    const std::string& file() const { return mFile; }

    // Opens the existing file (never creates one). False: error state set. Opening does not read
    // the file yet: a file that is not a database (or lacks its key) fails at the first statement
    // with code 26. Every connection goes through the encryption codec's VFS.
    // The path is made absolute first, so a name starting with "file:" is never read as a URI.
    [[nodiscard]] bool open(OpenMode mode = OpenMode::ReadWrite);
    // Creates a new empty database file and opens it read-write. Fails (false, error state set)
    // when a file already exists at that path: callers delete an old file first.
    [[nodiscard]] bool create();
    bool isOpen() const;

    // Runs exactly one statement to its end. Text after the first statement other than blanks and
    // comments is an error and then nothing is run. True on success; false with the error state
    // set (a later statement clears it, so a caller that must not lose a failure checks here).
    [[nodiscard]] bool execute(const std::string& sql);
    // Runs one statement and returns its cursor; nullptr with the error state set on failure.
    std::unique_ptr<Cursor> select(const std::string& sql);
    // Compiles one statement. Failure: errorCode() != 0 (a statement object is still returned,
    // and its query() then throws DatabaseError).
    std::unique_ptr<PreparedStatement> prepare(const std::string& sql);
    // Commits the open transaction, if any (none open: success, nothing done).
    void commit();
    // Makes what was written to the main database file durable: one sync of the file, whatever
    // the connection's synchronous setting. False with the error state set when the sync fails.
    [[nodiscard]] bool syncToDisk();
    // Closes the connection; cursors still alive report "at end" from then on.
    void close();

    bool error() const;
    int errorCode() const;
    // The result codes the recovery tells apart, named: a malformed image (SQLITE_CORRUPT), a file
    // that is not a database or lacks its key (SQLITE_NOTADB).
    bool isCorrupt() const;
    bool isNotADatabase() const;
    const std::string& errorMessage() const;

    // ---- guards for text taken from a damaged file ----
    // What a CREATE statement taken from the input's schema may create.
    enum class CreateKind { Table, Index, View, Trigger };
    // Makes the connection unable to attach or detach databases, so no statement it runs can
    // reach another file. Call right after the connection is opened.
    void denyAttach();
    // True when `sql` is exactly one CREATE statement of that kind (CREATE TABLE also takes
    // CREATE VIRTUAL TABLE; CREATE INDEX also UNIQUE, CREATE VIEW and TRIGGER also TEMP forms are
    // refused, they would not belong to the file), trailing blanks, comments and semicolons
    // allowed, as SQLite on this connection parses it. When false, `why` says what is wrong. A
    // statement SQLite cannot compile (a table that already exists) passes: running it reports
    // the database's own error.
    bool isOneCreateStatement(const std::string& sql, CreateKind kind, std::string& why);

    // A check SQLite runs every `steps` virtual machine steps of this connection's statements;
    // nonzero interrupts the statement. Kept here so that a part of the run that needs the
    // connection's progress handler for a while can still ask it, and give it back after.
    struct InterruptCheck {
        int steps = 0;
        int (*check)(void*) = nullptr;
        void* context = nullptr;
    };
    void setInterruptCheck(const InterruptCheck& check);
    const InterruptCheck& interruptCheck() const { return mInterruptCheck; }

    sqlite3* handle() const;  // for engine internals and tests only; nullptr when closed

    static std::string sqliteVersion();  // the SQLite library's version text, e.g. "3.40.1"
    static std::string layerVersion();   // this access layer's own version text

private:
    bool openWith(int flags, const char* vfsName, OpenMode mode);
    // Compiles the single statement of sql; nullptr with the error state set on failure.
    std::shared_ptr<detail::Statement> compile(const std::string& sql);

    std::string mFile;
    // Never null: holds the handle (null while closed) and the error state. A fresh one is made
    // for every open, so cursors of an earlier connection never reach a later one.
    std::shared_ptr<detail::Connection> mConnection;
    InterruptCheck mInterruptCheck;
};

}  // namespace ostrell
