#include "engine/recovery/TableTransfer.h"

#include <sqlite3.h>

#include <cstdio>
#include <utility>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/PreparedStatement.h"
#include "engine/ProtectVfs.h"
#include "engine/codec/Codec.h"

namespace ostrell::recovery {

namespace {

constexpr const char* kSavepoint = "ostrell_transfer";
// How many virtual machine steps pass between two looks at the stop flag during a transfer.
constexpr int kStopCheckSteps = 10000;

// A URI's path or value: everything but the unreserved characters and '/' escaped.
std::string uriEscape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || byte == '/'
            || byte == '-' || byte == '_' || byte == '.' || byte == '~') {
            out += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", byte);
            out += escaped;
        }
    }
    return out;
}

bool run(sqlite3* db, const std::string& sql)
{
    return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Runs `sql` on the output with ATTACH and DETACH allowed for it alone.
bool runAllowingAttach(Database& output, const std::string& sql, const std::string& parameter)
{
    sqlite3* db = output.handle();
    sqlite3_limit(db, SQLITE_LIMIT_ATTACHED, 1);
    sqlite3_set_authorizer(db, nullptr, nullptr);
    bool ok = false;
    {
        PreparedStatement statement(db, sql);
        ok = statement.ok() && (parameter.empty() || statement.bindText(1, parameter) == SQLITE_OK)
             && statement.step() == SQLITE_DONE;
    }
    output.denyAttach();
    return ok;
}

// Whether SQLite compiled `sql` with its transfer of records, which moves the rows whole, never
// taken apart into columns (that would pass each value through the output's column types). Where
// the output's table has a key of its own, the program holds the usual insert as well, for a table
// that is not empty: the caller makes sure it is.
bool compilesAsTransfer(sqlite3* db, const std::string& sql)
{
    PreparedStatement explain(db, "EXPLAIN " + sql);
    if (!explain.ok())
        return false;
    while (explain.step() == SQLITE_ROW) {
        const std::string_view opcode = explain.columnText(1);
        if (opcode == "RowData" || opcode == "RowCell")
            return true;
    }
    return false;
}

// Why the output's `table` cannot take records as the input stores them; "" when it can. An index
// would be moved from the input's own tree, not built from the rows: such tables are copied row by
// row, as are those with generated columns, computed anew there.
std::string shapeDoubt(sqlite3* db, const std::string& table)
{
    PreparedStatement indexes(db, "SELECT count(*) FROM main.sqlite_master WHERE type = 'index' AND tbl_name = ?1");
    if (!indexes.ok() || indexes.bindText(1, table) != SQLITE_OK || indexes.step() != SQLITE_ROW)
        return "the table's indexes cannot be read";
    if (indexes.columnInt64(0) != 0)
        return "the table has indexes";
    PreparedStatement columns(db, "SELECT ifnull(max(hidden IN (2, 3)), 0) FROM pragma_table_xinfo(?1, 'main')");
    if (!columns.ok() || columns.bindText(1, table) != SQLITE_OK || columns.step() != SQLITE_ROW)
        return "the table's columns cannot be read";
    if (columns.columnInt64(0) != 0)
        return "the table has generated columns";
    return "";
}

// Every record the output's `table` now holds is well formed and keeps the table's declaration
// (NOT NULL, CHECK, STRICT): what SQLite checks of each row the copy row by row writes. A record
// the audit of the pages passed can still be malformed inside.
bool keepsItsDeclaration(sqlite3* db, const std::string& name)
{
    PreparedStatement check(db, "PRAGMA main.quick_check(" + name + ")");
    return check.ok() && check.step() == SQLITE_ROW && check.columnText(0) == "ok" && check.step() == SQLITE_DONE;
}

std::int64_t countRows(sqlite3* db, const std::string& table)
{
    PreparedStatement count(db, "SELECT count(*) FROM main." + table);
    return count.ok() && count.step() == SQLITE_ROW ? count.columnInt64(0) : -1;
}

}  // namespace

InputAttachment::InputAttachment(Database& output, std::string inputFile)
    : mOutput(output), mInputFile(std::move(inputFile))
{
}

InputAttachment::~InputAttachment() { detach(); }

const char* InputAttachment::schemaName() { return "ostrell_input"; }

bool InputAttachment::probe()
{
    if (!mOutput.isOpen() || !sqlite3_get_autocommit(mOutput.handle()))
        return false;
    mUsable = true;
    mUsable = attach();
    detach();
    return mUsable && !mAttached;
}

bool InputAttachment::attach()
{
    if (mAttached)
        return true;
    if (!mUsable || !mOutput.isOpen() || mInputFile.empty() || mInputFile.front() != '/')
        return false;
    const char* vfs = RegisterProtectVfs(codec::RegisterCodecVfs());
    if (!vfs)
        return false;
    const std::string uri = "file:" + uriEscape(mInputFile) + "?vfs=" + uriEscape(vfs);
    if (!runAllowingAttach(mOutput, std::string("ATTACH ?1 AS ") + schemaName(), uri))
        return false;
    mAttached = true;
    // Only the input itself, through the protecting layer, may stand there.
    const char* attached = sqlite3_db_filename(mOutput.handle(), schemaName());
    if (attached == nullptr || mInputFile != attached) {
        detach();
        return false;
    }
    return true;
}

void InputAttachment::detach()
{
    if (!mAttached)
        return;
    if (!mOutput.isOpen() || runAllowingAttach(mOutput, std::string("DETACH ") + schemaName(), ""))
        mAttached = false;
}

TransferOutcome TransferRecords(sqlite3* output, const std::string& table, std::int64_t rows,
                                const std::atomic<bool>& stop, std::string& why)
{
    const std::string name = DBModule::QuoteIdentifier(table);
    const std::string sql = "INSERT INTO main." + name + " SELECT * FROM " + InputAttachment::schemaName() + "." + name;
    why = shapeDoubt(output, table);
    if (!why.empty())
        return TransferOutcome::NotTaken;
    if (countRows(output, name) != 0 || !compilesAsTransfer(output, sql)) {
        why = "the output's table takes its rows in another shape";
        return TransferOutcome::NotTaken;
    }
    if (!run(output, std::string("SAVEPOINT ") + kSavepoint)) {
        why = sqlite3_errmsg(output);
        return TransferOutcome::NotTaken;
    }
    sqlite3_progress_handler(
        output, kStopCheckSteps,
        [](void* flag) { return static_cast<const std::atomic<bool>*>(flag)->load(std::memory_order_relaxed) ? 1 : 0; },
        const_cast<std::atomic<bool>*>(&stop));
    int rc;
    {
        PreparedStatement insert(output, sql);
        rc = insert.ok() ? insert.step() : insert.errorCode();
        if (rc != SQLITE_DONE)
            why = insert.errorMessage();
    }
    sqlite3_progress_handler(output, 0, nullptr, nullptr);
    // The count SQLite gives is checked against the audit's.
    if (rc == SQLITE_DONE) {
        const std::int64_t written = sqlite3_changes64(output) == rows ? rows : countRows(output, name);
        if (written != rows)
            why =
                "the transfer wrote " + std::to_string(written) + " rows where the pages hold " + std::to_string(rows);
        else if (!keepsItsDeclaration(output, name))
            why = "a record is malformed or breaks the table's declaration";
        else if (run(output, std::string("RELEASE ") + kSavepoint))
            return TransferOutcome::Done;
        else
            why = sqlite3_errmsg(output);
    }
    // A read error of the input or a stop makes SQLite roll back the whole transaction, the
    // table's declaration with it.
    if (sqlite3_get_autocommit(output))
        return TransferOutcome::TableLost;
    // Nothing of it stays: the copy row by row starts on an empty table.
    const bool undone = run(output, std::string("ROLLBACK TO ") + kSavepoint)
                        && run(output, std::string("RELEASE ") + kSavepoint) && countRows(output, name) == 0;
    return undone ? TransferOutcome::NotTaken : TransferOutcome::Failed;
}

}  // namespace ostrell::recovery
