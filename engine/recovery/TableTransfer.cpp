#include "engine/recovery/TableTransfer.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/PreparedStatement.h"
#include "engine/ProtectVfs.h"
#include "engine/codec/Codec.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/TreeAudit.h"

namespace ostrell::recovery {

namespace {

constexpr const char* kSavepoint = "ostrell_transfer";
// How many virtual machine steps pass between two looks at the stop flag during a transfer: a few
// hundred records, so that records of megabytes still let the progress move every second.
constexpr int kStopCheckSteps = 1000;
// What a row copied row by row costs, in rows moved whole (measured on tables of small rows).
constexpr std::int64_t kRowByRowCost = 8;
// About the rows the copy row by row writes in two seconds.
constexpr std::int64_t kRowsCopiedAgainAtOnce = 1 << 20;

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

// Where SQLite compiled `sql` with its transfer of records, which moves the rows whole, never
// taken apart into columns (that would pass each value through the output's column types): the
// loop that moves one record. Where the output's table has a key of its own, the program holds the
// usual insert as well, for a table that is not empty: the caller makes sure it is.
struct TransferLoop {
    bool found = false;
    std::int64_t start = 0;  // the address of its first instruction
    std::int64_t steps = 1;  // the instructions it runs for each record
};

TransferLoop transferLoop(sqlite3* db, const std::string& sql)
{
    TransferLoop loop;
    PreparedStatement explain(db, "EXPLAIN " + sql);
    if (!explain.ok())
        return loop;
    while (explain.step() == SQLITE_ROW) {
        const std::string_view opcode = explain.columnText(1);
        if (opcode == "RowData" || opcode == "RowCell") {
            loop.found = true;
        } else if (loop.found && opcode == "Next") {
            const std::int64_t at = explain.columnInt64(0);
            loop.start = std::min(explain.columnInt64(3), at);
            loop.steps = at - loop.start + 1;
            break;
        }
    }
    return loop;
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

// Looks at the stop and the connection's own check every kStopCheckSteps steps of the move, and
// counts the records moved by the steps run.
struct Watching {
    const TransferWatch& watch;
    TransferLoop loop;
    std::int64_t rows;
    bool counting = true;    // false once the records are in: the check that follows moves none
    bool finishing = false;  // a stop came, and ending the move is sooner than copying again
    std::int64_t calls = 0;
    std::int64_t moved = 0;
    TransferOutcome interrupted = TransferOutcome::Done;

    static int onSteps(void* context)
    {
        auto& watching = *static_cast<Watching*>(context);
        const Database::InterruptCheck& halt = watching.watch.halt;
        if (halt.check && halt.check(halt.context) != 0) {
            watching.interrupted = TransferOutcome::Halted;
            return 1;
        }
        if (!watching.finishing && watching.watch.stop.load(std::memory_order_relaxed)) {
            if (!watching.finishSooner()) {
                watching.interrupted = TransferOutcome::Stopped;
                return 1;
            }
            watching.finishing = true;
        }
        if (watching.counting) {
            // At least this many steps ran; the record under way and those before the loop are
            // not counted.
            const std::int64_t steps = ++watching.calls * kStopCheckSteps - watching.loop.start;
            watching.moved = std::clamp<std::int64_t>(steps / watching.loop.steps - 1, 0, watching.rows);
            if (watching.watch.moved)
                watching.watch.moved(watching.moved);
        }
        return 0;
    }

    // A stop keeps the rows moved so far by copying them again row by row (the move takes back
    // everything it wrote when it is interrupted). Up to a second or two of that is what a stop
    // does; beyond it, ending the move is chosen where it is sooner, and keeps the whole table.
    bool finishSooner() const
    {
        return !counting || (moved > kRowsCopiedAgainAtOnce && rows - moved < moved * kRowByRowCost);
    }
};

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

std::int64_t RowsToTransfer(const salvage::TreeReport& tree, const TableLayout& columns, bool withoutRowid)
{
    if (tree.contradicted() || tree.pagesMalformed != 0 || tree.pagesReached < kTransferPages)
        return 0;
    const auto rows = static_cast<std::int64_t>(tree.leafCells);
    if (!withoutRowid && (columns.rowidName.empty() || !tree.anyRowid || tree.lowRowid != 1 || tree.highRowid != rows))
        return 0;
    return rows;
}

bool HasTable(sqlite3* db, const std::string& table)
{
    PreparedStatement find(db, "SELECT 1 FROM main.sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    return find.ok() && find.bindText(1, table) == SQLITE_OK && find.step() == SQLITE_ROW;
}

TransferOutcome TransferRecords(sqlite3* output, const std::string& table, std::int64_t rows,
                                const TransferWatch& watch, std::string& why)
{
    const std::string name = DBModule::QuoteIdentifier(table);
    const std::string sql = "INSERT INTO main." + name + " SELECT * FROM " + InputAttachment::schemaName() + "." + name;
    why = shapeDoubt(output, table);
    if (!why.empty())
        return TransferOutcome::NotTaken;
    Watching watching{watch, transferLoop(output, sql), rows};
    if (countRows(output, name) != 0 || !watching.loop.found) {
        why = "the output's table takes its rows in another shape";
        return TransferOutcome::NotTaken;
    }
    if (!run(output, std::string("SAVEPOINT ") + kSavepoint)) {
        why = sqlite3_errmsg(output);
        return TransferOutcome::NotTaken;
    }
    // The check of the records is watched as well: it reads every page of the table again.
    sqlite3_progress_handler(output, kStopCheckSteps, &Watching::onSteps, &watching);
    int rc;
    {
        PreparedStatement insert(output, sql);
        rc = insert.ok() ? insert.step() : insert.errorCode();
        if (rc != SQLITE_DONE)
            why = insert.errorMessage();
    }
    watching.counting = false;
    // The count SQLite gives is checked against the audit's.
    bool done = false;
    if (rc == SQLITE_DONE) {
        const std::int64_t written = sqlite3_changes64(output) == rows ? rows : countRows(output, name);
        if (written != rows)
            why =
                "the transfer wrote " + std::to_string(written) + " rows where the pages hold " + std::to_string(rows);
        else if (!keepsItsDeclaration(output, name))
            why = "a record is malformed or breaks the table's declaration";
        else
            done = run(output, std::string("RELEASE ") + kSavepoint);
        if (!done && why.empty())
            why = sqlite3_errmsg(output);
    }
    const Database::InterruptCheck& halt = watch.halt;
    sqlite3_progress_handler(output, halt.check ? halt.steps : 0, halt.check, halt.context);
    if (done)
        return TransferOutcome::Done;
    // An interrupted write, like a read error of the input, makes SQLite roll back the whole
    // transaction, the table's declaration with it.
    const bool lost = sqlite3_get_autocommit(output) != 0;
    // Nothing of it stays: the copy row by row starts on an empty table.
    const bool undone = lost
                        || (run(output, std::string("ROLLBACK TO ") + kSavepoint)
                            && run(output, std::string("RELEASE ") + kSavepoint) && countRows(output, name) == 0);
    if (!undone)
        return TransferOutcome::Failed;
    if (watching.interrupted != TransferOutcome::Done)
        return watching.interrupted;
    return lost ? TransferOutcome::TableLost : TransferOutcome::NotTaken;
}

}  // namespace ostrell::recovery
