// A compiled statement of the access layer.
#pragma once

#include <memory>
#include <string>

#include "engine/Cursor.h"
#include "engine/DatabaseError.h"

namespace ostrell {

namespace detail {
struct Connection;  // shared by a Database and the cursors/statements made from it
struct Statement;   // one compiled statement
}  // namespace detail

// A compiled statement. prepare() failures show in the connection's error state, not here.
class PreparedStatement {
public:
    ~PreparedStatement();
    PreparedStatement(const PreparedStatement&) = delete;
    PreparedStatement& operator=(const PreparedStatement&) = delete;

    // Runs the statement (no parameters) and returns its cursor, on the first row.
    // Throws DatabaseError on failure; its code is also left in the connection's error state.
    // Each call runs the statement anew; a cursor from an earlier call keeps its own copy.
    std::unique_ptr<Cursor> query();

private:
    friend class Database;
    PreparedStatement(std::shared_ptr<detail::Connection> connection, std::shared_ptr<detail::Statement> statement,
                      std::string sql);

    std::shared_ptr<detail::Connection> mConnection;
    std::shared_ptr<detail::Statement> mStatement;  // null once handed to a cursor
    std::string mSql;
};

}  // namespace ostrell
