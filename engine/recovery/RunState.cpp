#include "engine/recovery/RunState.h"

#include <sqlite3.h>

#include <algorithm>

namespace ostrell::recovery {

void AddReason(TableAccount& account, const std::string& reason)
{
    if (account.reasons.size() < kMaxReasons
        && std::find(account.reasons.begin(), account.reasons.end(), reason) == account.reasons.end())
        account.reasons.push_back(reason);
}

std::int64_t CountErrors(const RunAccount& account)
{
    // A partly readable record is one of its table's unreadable rows already.
    std::int64_t errors =
        account.otherErrors + account.lostAndFound - account.lostAndFoundFragments + account.rowsNotKept;
    // A table not created counts as its rows where lost_and_found holds them, else as one.
    for (const TableAccount& table : account.tables)
        errors += table.lostRows() + (table.created || table.lostWithOutput || table.keptInLostAndFound > 0 ? 0 : 1);
    return errors;
}

bool OutputCannotGoOn(int code)
{
    switch (code) {
    case SQLITE_FULL:
    case SQLITE_IOERR:
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY:
    case SQLITE_NOMEM:
    case SQLITE_NOTADB:
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_PROTOCOL:
    case SQLITE_PERM: return true;
    default: return false;
    }
}

}  // namespace ostrell::recovery
