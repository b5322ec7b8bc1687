// Internals shared by the access layer's classes; not for use outside engine/.
#pragma once

#include <sqlite3.h>

#include <string>
#include <utility>

namespace ostrell::detail {

// The open handle and the error state of one connection. Shared by the Database and every cursor
// and prepared statement made from it, so a cursor can report its failures to the connection.
struct Connection {
    sqlite3* db = nullptr;
    bool failed = false;
    int code = 0;
    std::string message;

    Connection() = default;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;
    ~Connection()
    {
        // close_v2 defers the release until the last statement is finalized.
        if (db)
            sqlite3_close_v2(db);
    }

    void setOk()
    {
        failed = false;
        code = 0;
        message.clear();
    }
    void setError(int resultCode, std::string text)
    {
        failed = true;
        code = resultCode & 0xff;
        message = std::move(text);
    }
    // Takes the code from a failed call and the message from the handle.
    void setFromHandle(int resultCode)
    {
        const char* text = db ? sqlite3_errmsg(db) : sqlite3_errstr(resultCode);
        setError(resultCode, text ? text : "");
    }
};

// One compiled statement, finalized when the last owner lets go.
struct Statement {
    sqlite3_stmt* stmt = nullptr;

    explicit Statement(sqlite3_stmt* compiled) : stmt(compiled) {}
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;
    ~Statement() { sqlite3_finalize(stmt); }
};

}  // namespace ostrell::detail
