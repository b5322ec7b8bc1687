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
