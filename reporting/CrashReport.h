#pragma once
// The plain-text crash report of an exception that no handler caught:
//
//   Error: <class name>
//   <empty line>
//   <cleaned frames, one per line>
//   =
//   <raw frames, one per line>
//
// Lines end with "\n"; the text ends with the last raw frame (or with "=\n" when there is
// none). The exception's message is deliberately not part of the report: messages may carry
// user data such as a database key.
#include "reporting/ThrowTrace.h"

#include <optional>
#include <string>

namespace ostrell::reporting {

// "" for an absent exception.
std::string BuildReportText(const std::optional<ThrownException>& exception);

}  // namespace ostrell::reporting
