#include "engine/PreparedStatement.h"

#include "engine/ConnectionState.h"
#include "engine/StatementText.h"

#include <utility>

namespace ostrell {

PreparedStatement::PreparedStatement(std::shared_ptr<detail::Connection> connection,
                                     std::shared_ptr<detail::Statement> statement, std::string sql)
    : mConnection(std::move(connection)), mStatement(std::move(statement)), mSql(std::move(sql))
{
}

PreparedStatement::~PreparedStatement() = default;

std::unique_ptr<Cursor> PreparedStatement::query()
{
    // The compiled statement goes to the cursor; a second query compiles the text again, so that
    // earlier cursors keep their rows.
    std::shared_ptr<detail::Statement> statement = std::exchange(mStatement, nullptr);
    if (!mConnection->db) {
        mConnection->setError(SQLITE_MISUSE, "the database is not open");
        throw DatabaseError(mConnection->code, mConnection->message);
    }
    if (!statement) {
        statement = detail::compileOne(*mConnection, mSql);
        if (!statement)
            throw DatabaseError(mConnection->code, mConnection->message);
    }
    std::unique_ptr<Cursor> cursor(new Cursor(mConnection, std::move(statement)));
    const int rc = cursor->start();
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        mConnection->setFromHandle(rc);
        throw DatabaseError(mConnection->code, mConnection->message);
    }
    mConnection->setOk();
    return cursor;
}

}  // namespace ostrell
