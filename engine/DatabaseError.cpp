/*
 * Passes the message to std::runtime_error for what() and keeps the code.
 */
#include "engine/DatabaseError.h"

namespace ostrell {

DatabaseError::DatabaseError(int code, const std::string& message) : std::runtime_error(message), mCode(code) {}

}  // namespace ostrell
