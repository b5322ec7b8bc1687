// The one exception of the access layer.
#pragma once

#include <stdexcept>
#include <string>

namespace ostrell {

// Raised only by PreparedStatement::query(); carries SQLite's primary result code, which is also
// left in the connection's error state.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message);
    int code() const noexcept { return mCode; }

private:
    int mCode;
};

}  // namespace ostrell
