#include "engine/recovery/RecoveryRun.h"

#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <limits>
#include <system_error>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/ProtectVfs.h"
#include "engine/recovery/LostAndFound.h"
#include "engine/recovery/PlainAccount.h"
#include "engine/recovery/RowSource.h"
#include "engine/recovery/RunState.h"
#include "engine/recovery/RunText.h"
#include "engine/recovery/SchemaCopy.h"
#include "engine/recovery/TableCopy.h"
#include "engine/recovery/TablesAhead.h"
#include "engine/recovery/VirtualTables.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/WalFrames.h"

namespace ostrell::recovery {

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    return static_cast<double>(micros.count()) / 1000000.0;
}

// The orphan pass kept a row: placed back into a table or into lost_and_found.
bool keptAnyOrphanRow(const RunAccount& account)
{
    return account.lostAndFound > 0
           || std::any_of(account.tables.begin(), account.tables.end(),
                          [](const TableAccount& t) { return t.placedFromOrphans > 0; });
}

// What tells that another program changed the input in place: the main file's identity and, unless
// it is in WAL mode, its size and time of change. A writer in WAL mode appends to the -wal and its
// checkpoints copy committed pages back, while the run's read transaction keeps the state it reads.
std::vector<std::int64_t> InputStamps(const std::string& input)
{
    struct stat info {};
    if (input.empty() || ::stat(input.c_str(), &info) != 0)
        return {};
    std::vector<std::int64_t> stamps{static_cast<std::int64_t>(info.st_dev), static_cast<std::int64_t>(info.st_ino)};
    char versions[2] = {0, 0};
    std::ifstream file(input, std::ios::binary);
    const bool wal = file.seekg(18) && file.read(versions, 2) && versions[0] == 2 && versions[1] == 2;
    if (!wal)
        stamps.insert(stamps.end(), {static_cast<std::int64_t>(info.st_size),
                                     std::int64_t(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec});
    return stamps;
}

// After the orphan search: a table whose only losses are pages of unknown rows is whole when each
// of those pages is proven to have held no row of its own (an interior page: a leaf lies deeper, or
// the root of a table that has rows on other pages) and the file leaves no doubt about their
// children: every orphan page went back into a table, and every page that nothing explains is one
// that a table's walk already names.
void ExplainLostPages(RunAccount& account, const OrphanOutcome& outcome)
{
    if (outcome.emptyPages != 0 || outcome.orphanRowsKept != 0 || outcome.rowsNotKept != 0)
        return;
    std::set<std::uint32_t> named;
    for (const TableAccount& table : account.tables)
        named.insert(table.blankPages.begin(), table.blankPages.end());
    for (const std::uint32_t page : outcome.unexplainedPages)
        if (named.count(page) == 0)
            return;
    for (TableAccount& table : account.tables) {
        if (!table.created || table.pagesOfUnknownRows == 0 || table.unreadableRows != 0 || table.refused != 0)
            continue;
        const bool rootHeldNone = table.rootLost && table.recovered() > 0;
        table.pagesExplained = table.interiorPagesLost + (rootHeldNone ? 1 : 0) == table.pagesOfUnknownRows;
    }
}

// Rolls back what the output still has open.
void rollBackOpen(Database& output)
{
    if (output.isOpen() && !sqlite3_get_autocommit(output.handle()))
        (void)output.execute("ROLLBACK;");
}

// A write the disk refused leaves the transaction's rollback journal beside the output, which the
// connection keeps as a hot journal for whoever opens the file next. A read plays it back now,
// through the connection that holds the output's key; on a full disk that only rewrites pages the
// file already has.
void PlayBackJournal(Database& output)
{
    if (!output.isOpen())
        return;
    // A statement left standing where the failure stopped it keeps the file in its error state,
    // which reads nothing until no statement holds a page.
    for (sqlite3_stmt* statement = sqlite3_next_stmt(output.handle(), nullptr); statement != nullptr;
         statement = sqlite3_next_stmt(output.handle(), statement))
        (void)sqlite3_reset(statement);
    if (auto read = output.select("SELECT count(*) FROM sqlite_master;"))
        read->close();
}

// The journal of an output that no longer exists: nothing can need it, and a new file made under
// the same name later would be "rolled back" with it.
void RemoveOwnJournal(const std::string& output)
{
    if (output.empty())
        return;
    std::error_code ignored;
    std::filesystem::remove(output + "-journal", ignored);
}

}  // namespace

RecoveryRun::RecoveryRun(RecoveryPlan plan, RecoveryObserver& observer) : mPlan(std::move(plan)), mTail(observer) {}

void RecoveryRun::LogTail::log(const std::string& text)
{
    for (const char c : text) {
        mEmptyLine = c == '\n' && mLast == '\n';
        mLast = c;
    }
    mObserver.log(text);
}

// One sequence for both sources: the output prepared, then per table declare -> copy -> account ->
// commit, then one ending.
RunAccount RecoveryRun::run()
{
    RunState state(mTail, mStopRequested);
    const std::unique_ptr<RowSource> source = RowSource::ForPlan(mPlan, state);
    Database& output = *mPlan.output;
    log(std::string("Database recovering started...") + kLineEnd + kLineEnd);
    const Clock::time_point runStart = Clock::now();
    mInputStamps = InputStamps(mPlan.inputFile);

    source->open();
    const std::unique_ptr<SchemaCopy> schema = source->schemaCopy(
        [this](const std::string& text) { log(text); },
        [&state](const std::string& message, const std::string& statement) { state.error(message, statement); });
    RunAccount& account = state.account;
    schema->noteIndexesIn(account.indexesToRebuild, account.indexesMissing);
    if (source->writesOutput() && !schema->prepareOutput(!mPlan.inputKey.empty()))
        account.outputFailed = true;
    // The output is a new file only this run writes. A commit per table need not wait for the
    // disk: a crash of the program still leaves every committed table, and the run syncs the file
    // once at its end, before it calls itself finished. Foreign keys stay off while rows arrive in
    // table order (the setting cannot change inside a transaction, so not per table).
    if (source->writesOutput() && !account.outputFailed
        && (!output.execute("PRAGMA synchronous = OFF;") || !output.execute("PRAGMA foreign_keys = 0;"))) {
        state.error("Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    source->beforeTables();
    noteWal(state);

    mAhead.assign(mPlan.tables.size(), 0);
    for (std::size_t i = 0; i < mPlan.tables.size(); ++i) {
        if (account.outputFailed)
            break;
        if (stopRequested()) {
            account.stopped = true;
            break;
        }
        if (source->writesOutput() && mAhead[i] == 0)
            declareAhead(i, *source, *schema);
        if (!recoverTable(mPlan.tables[i], *source, *schema, state))
            break;
    }
    dropUnreached(state);
    return finish(*source, *schema, state, runStart);
}

void RecoveryRun::noteWal(RunState& state)
{
    salvage::WalFrames frames;
    if (!mPlan.input || !mPlan.input->isOpen() || !ProtectedWalFrames(mPlan.input->handle(), frames)
        || !frames.isDamaged())
        return;
    WalAccount& wal = state.account.wal;
    wal.damaged = true;
    wal.headerRebuilt = frames.headerRebuilt;
    wal.framesDamaged = frames.damaged;
    wal.framesInDamagedTransactions = frames.inDamagedTransactions;
    wal.framesUnfinished = frames.unfinished;
    wal.framesOlderGeneration = frames.olderGeneration;
    wal.transactionsAfterDamage = frames.transactionsAfterDamage;
    const std::string line = WalLine(wal);
    log(line + kLineEnd);
    // What a damaged frame held is lost, so the run is not a whole recovery.
    if (wal.framesDamaged > 0)
        state.error(line, "");
}

TableAccount& RecoveryRun::openTable(const TablePlan& table, RunState& state)
{
    state.account.tables.push_back(TableAccount{});
    TableAccount& tableAccount = state.account.tables.back();
    tableAccount.name = table.name;
    if (table.create.empty()) {
        const std::string message = "Unable to retrieve CREATE TABLE sql statement for table " + table.name;
        log("ERROR: " + message + kLineEnd);
        AddReason(tableAccount, "no declaration");
        state.rowError(message, "");
        return tableAccount;
    }
    log("Recovering table: " + table.name + kLineEnd);
    log("Maximum rowid value: " + std::to_string(table.bound) + kLineEnd);
    log("Table declaration: " + table.create + kLineEnd);

    // Only ever one CREATE TABLE: the text comes from the damaged file. A table declared ahead
    // passed that check before.
    std::string why;
    if (!declaredAhead(table) && !mPlan.output->isOneCreateStatement(table.create, Database::CreateKind::Table, why)) {
        AddReason(tableAccount, why);
        state.rowError("Refused to run the declaration of table " + table.name + ": " + why, table.create);
        log(AccountLine(tableAccount) + kLineEnd);
        return tableAccount;
    }
    tableAccount.declarationAccepted = true;
    return tableAccount;
}

void RecoveryRun::declareAhead(std::size_t from, RowSource& source, const SchemaCopy& schema)
{
    // Below this many, declaring them together saves less than it costs.
    constexpr std::size_t kFewest = 8;
    std::vector<AheadTable> ahead;
    std::size_t end = from;
    for (; end < mPlan.tables.size(); ++end) {
        const TablePlan& table = mPlan.tables[end];
        std::string why;
        // Virtual tables make tables of their own, and a clash of names is told at its turn.
        if (table.create.rfind("CREATE TABLE ", 0) != 0 || source.nameClash(table) != nullptr
            || !mPlan.output->isOneCreateStatement(table.create, Database::CreateKind::Table, why))
            break;
        const std::string& declaration = source.declaration(table, schema);
        if (declaration.rfind("CREATE TABLE ", 0) != 0)
            break;
        ahead.push_back({table.name, declaration});
    }
    std::fill(mAhead.begin() + static_cast<std::ptrdiff_t>(from), mAhead.begin() + static_cast<std::ptrdiff_t>(end), 2);
    if (end == from)
        mAhead[from] = 2;
    if (ahead.size() < kFewest)
        return;
    const std::vector<bool> declared = DeclareTablesAhead(mPlan.output->handle(), ahead);
    for (std::size_t i = 0; i < declared.size(); ++i)
        if (declared[i])
            mAhead[from + i] = 1;
}

bool RecoveryRun::declaredAhead(const TablePlan& table) const
{
    const auto at = static_cast<std::size_t>(&table - mPlan.tables.data());
    return at < mAhead.size() && mAhead[at] == 1;
}

void RecoveryRun::dropUnreached(RunState& state)
{
    std::vector<std::string> unreached;
    for (std::size_t i = 0; i < mAhead.size(); ++i)
        if (mAhead[i] == 1)
            unreached.push_back(mPlan.tables[i].name);
    Database& output = *mPlan.output;
    if (unreached.empty() || state.account.outputFailed || state.abort || !sqlite3_get_autocommit(output.handle()))
        return;
    std::string why;
    if (!DropTables(output.handle(), unreached, why)) {
        state.error("Unable to write the new database: " + why, "");
        state.account.outputFailed = true;
    }
}

RecoveryRun::Declared RecoveryRun::declareTable(const std::string& declaration, const TablePlan& table, RunState& state,
                                                TableAccount& tableAccount)
{
    Database& output = *mPlan.output;
    if (!output.execute("BEGIN EXCLUSIVE;")) {
        state.error("Unable to write the new database: " + output.errorMessage(), "");
        state.account.outputFailed = true;
        return Declared::Refused;
    }
    // Declared ahead: the transaction holds its rows alone.
    if (declaredAhead(table)) {
        mAhead[static_cast<std::size_t>(&table - mPlan.tables.data())] = 2;
        return Declared::Yes;
    }
    if (output.execute(declaration))
        return Declared::Yes;
    if (output.isCorrupt())
        return Declared::Abort;
    AddReason(tableAccount, output.errorMessage());
    state.rowError(output.errorMessage(), table.create);
    if (!output.execute("ROLLBACK;")) {
        state.error("Unable to write the new database: " + output.errorMessage(), "");
        state.account.outputFailed = true;
    }
    return Declared::Refused;
}

bool RecoveryRun::recoverTable(const TablePlan& table, RowSource& source, SchemaCopy& schema, RunState& state)
{
    Database& output = *mPlan.output;
    RunAccount& account = state.account;
    TableAccount& tableAccount = openTable(table, state);
    if (!tableAccount.declarationAccepted)
        return true;
    if (const NameClash* clash = source.nameClash(table); clash != nullptr && !clash->keep) {
        // Its name is another table's: not created, and its own rows kept apart, never in the other.
        AddReason(tableAccount, clash->reason);
        const std::string kept = clash->sharesTree ? "" : "; the rows of its tree are kept in lost_and_found";
        log("Table " + table.name + " is not created: " + clash->reason + kept + "." + kLineEnd);
        state.rowError("Table " + table.name + " is not created: " + clash->reason, table.create);
        if (!clash->sharesTree)
            source.setAsideTree(table, clash->root, clash->reason);
        return true;
    }
    if (source.withoutRowidBeforeDeclaring(table).value_or(false))
        log(std::string("Table has no row ids: copying it by one scan in primary key order.") + kLineEnd);

    const Clock::time_point tableStart = Clock::now();
    const Declared declared = declareTable(source.declaration(table, schema), table, state, tableAccount);
    if (declared == Declared::Abort)
        state.abort = true;
    if (declared == Declared::Abort || account.outputFailed)
        return false;
    if (declared == Declared::Refused) {
        // The block ends with why the table is missing; a failed output says so at the run's end.
        if (!account.outputFailed)
            log(AccountLine(tableAccount) + kLineEnd);
        return true;
    }
    tableAccount.created = true;

    TableCopy copy(state, source.input(), output.handle(), tableAccount, table);
    copy.whenAValueWouldChange([&schema, &table] { return schema.takeValuesAsGiven(table.name); });
    const bool goOn = source.copyRows(table, tableAccount, copy, schema);
    if (copy.aborted()) {
        state.abort = true;
        return false;
    }
    if (tableAccount.stoppedByDamage)
        state.anyDamaged = true;
    if (tableAccount.recovered() > 0
        || (!tableAccount.stoppedByDamage && !tableAccount.unreadableRows && !tableAccount.unreadablePages))
        state.anyReadable = true;

    if (account.outputFailed) {
        // The output gave up inside this table's transaction, which SQLite may already have
        // rolled back: nothing of the table is kept, and a COMMIT would only add a second error
        // with a wrong reason. The end of the run rolls back what is left.
        tableAccount.created = false;
        tableAccount.lostWithOutput = true;
        tableAccount.copied = 0;
        tableAccount.addedFromPages = 0;
        return false;
    }
    std::string unsaved;
    if (!schema.endRows(table.name, unsaved) || !output.execute("COMMIT;")) {
        const std::string message = unsaved.empty() ? output.errorMessage() : unsaved;
        (void)output.execute("ROLLBACK;");
        tableAccount.created = false;
        tableAccount.lostWithOutput = true;
        tableAccount.copied = 0;
        tableAccount.addedFromPages = 0;
        AddReason(tableAccount, message);
        state.error("Unable to save table " + table.name + " in the new database: " + message, "");
        account.outputFailed = true;
        return false;
    }
    source.tableKept(table);
    log(AccountLine(tableAccount) + kLineEnd);
    log("Table recovered in " + FormatSeconds(secondsSince(tableStart)) + " seconds." + kLineEnd + kLineEnd + kLineEnd);
    if (!goOn) {
        if (copy.stoppedRun() || stopRequested())
            account.stopped = tableAccount.stopped = true;
        return false;
    }
    return true;
}

RunAccount RecoveryRun::finish(RowSource& source, SchemaCopy& schema, RunState& state,
                               std::chrono::steady_clock::time_point runStart)
{
    Database& output = *mPlan.output;
    RunAccount& account = state.account;
    // What was read of a file another program wrote meanwhile may not hang together: not damage.
    if (InputStamps(mPlan.inputFile) != mInputStamps) {
        account.inputChanged = true;
        const std::string line =
            "The input file was changed by another program during the recovery: what was read may not "
            "hang together. Run the recovery again once no program writes to it.";
        log(line + kLineEnd);
        state.error(line, "");
    }
    // No table gave a row through its own tree: the pages no tree reaches may still hold them all
    // (every root destroyed). Only when they hold nothing either is the run given up.
    if (!state.abort && source.everyTreeLost()) {
        if (source.pages() && !account.outputFailed && !account.stopped) {
            rollBackOpen(output);
            recoverOrphans(source, state, schema);
            state.orphansDone = true;
        }
        state.abort = !account.outputFailed && !keptAnyOrphanRow(account);
    }
    if (state.abort)
        return abandon(state, secondsSince(runStart));

    rollBackOpen(output);
    // Foreign keys are still off: a row whose parent the damage took is kept all the same.
    if (source.searchesOrphans() && !state.orphansDone && !account.outputFailed && !account.stopped)
        recoverOrphans(source, state, schema);
    if (mPlan.deletedRows && !account.outputFailed && !account.stopped)
        recoverDeleted(source, state);
    const bool writes = source.writesOutput();
    if (output.isOpen() && writes && !account.outputFailed && !output.execute("PRAGMA foreign_keys = 1;")) {
        state.error("Unable to write the new database: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    if (!account.outputFailed && writes) {
        RestoreVirtualTables(state, output, source.pages(), mPlan.schema);
        schema.finishOutput();
        RebuildVirtualIndexes(state, output.handle(), mPlan.pages != nullptr);
    }
    // Whatever was committed, a stopped or failed run's tables too, reaches the disk here. Only a
    // run whose sync succeeds is finished; a failed output already told its own reason.
    if (output.isOpen() && writes && !output.syncToDisk() && !account.outputFailed) {
        state.error("Unable to save the new database to the disk: " + output.errorMessage(), "");
        account.outputFailed = true;
    }
    // A journal whose playback the disk refuses too stays: the output's committed tables need it.
    if (account.outputFailed)
        PlayBackJournal(output);
    output.close();
    source.closeInput();
    if (account.outputFailed)
        log(std::string("The new database cannot be written any more: the recovery stopped.") + kLineEnd);
    if (account.stopped)
        log(std::string("The recovery was stopped before its end; every row copied until then is kept.") + kLineEnd);
    account.errors = CountErrors(account);
    // The notes of the run's end and the summary stand apart, before the empty lines that lead to
    // the last line.
    const std::string summary = mTail.logWraps() ? SummaryLines(account) : SummaryTable(account);
    if (!summary.empty() && !mTail.endsInEmptyLine())
        log(kLineEnd);
    log(summary);
    if (!mTail.endsInEmptyLine())
        log(std::string(kLineEnd) + kLineEnd);
    account.seconds = secondsSince(runStart);
    log(std::string(kLineEnd) + "Database recovering finished in " + FormatSeconds(account.seconds) + " seconds."
        + kLineEnd);
    mTail.plainAccount(std::string(kLineEnd) + PlainAccount(account));
    return account;
}

RunAccount RecoveryRun::abandon(RunState& state, double seconds)
{
    Database& output = *mPlan.output;
    (void)output.execute("ROLLBACK;");
    if (mPlan.input)
        mPlan.input->close();
    output.close();
    // The output does not survive an aborted run, committed tables included.
    if (!output.file().empty()) {
        std::error_code ignored;
        std::filesystem::remove(output.file(), ignored);
        RemoveOwnJournal(output.file());
    }
    log(std::string(kLineEnd) + "Database recovering aborted." + kLineEnd);
    state.account.unrecoverable = true;
    state.account.seconds = seconds;
    state.account.errors = CountErrors(state.account);
    mTail.plainAccount(std::string(kLineEnd) + PlainAccount(state.account));
    return state.account;
}

// Pages no tree reaches any more: their rows back to their tables where the file proves it, the
// rest (and the partly readable records) in lost_and_found.
void RecoveryRun::recoverOrphans(RowSource& source, RunState& state, const SchemaCopy& schema)
{
    RunAccount& account = state.account;
    const OrphanMap map = source.orphanMap();
    std::vector<OrphanTarget> targets;
    std::int64_t internalRows = 0;
    for (TableAccount& table : account.tables) {
        const auto root = map.rootPages.find(DBModule::AsciiLower(table.name));
        if (!table.created) {
            // A table the run could not create takes no row, and its pages are left to the orphan
            // search (its rows kept in lost_and_found); its shape, where known, still competes.
            OrphanTarget target;
            target.name = table.name;
            target.withoutRowid = map.withoutRowid.count(DBModule::AsciiLower(table.name)) != 0;
            target.takesRows = false;
            target.placed = target.refused = &internalRows;
            targets.push_back(std::move(target));
            continue;
        }
        if (root == map.rootPages.end() && map.withoutTree.count(DBModule::AsciiLower(table.name))) {
            // Its root page is another tree's: its own pages are found among the orphans.
            OrphanTarget target;
            target.name = table.name;
            target.withoutRowid = map.withoutRowid.count(DBModule::AsciiLower(table.name)) != 0;
            target.damaged = true;
            target.placed = &table.placedFromOrphans;
            target.placedBy = &table.placedBy;
            target.refused = &table.refused;
            targets.push_back(std::move(target));
            continue;
        }
        if (root == map.rootPages.end())
            continue;
        OrphanTarget target;
        target.name = table.name;
        target.root = root->second;
        target.withoutRowid = map.withoutRowid.count(DBModule::AsciiLower(table.name)) != 0;
        target.damaged = table.stoppedByDamage || table.unreadableRows || table.unreadablePages;
        target.placed = &table.placedFromOrphans;
        target.placedBy = &table.placedBy;
        target.refused = &table.refused;
        for (const IndexOnFile& index : map.indexes)
            if (DBModule::AsciiLower(index.table) == DBModule::AsciiLower(table.name))
                target.indexes.emplace_back(index.name, index.root);
        targets.push_back(std::move(target));
    }
    // The other tables of the file (SQLite's own, shadow tables of virtual tables) take no orphan
    // rows: their pages are known all the same, and a page whose shape
    // fits one of them as well is no copied table's by its shape.
    for (const auto& entry : map.tablesOnFile) {
        const std::string& name = entry.first;
        const auto root = entry.second;
        if (root <= 0 || root > std::numeric_limits<std::uint32_t>::max())
            continue;
        // A tree whose rows were kept apart is known by its root alone: its name is another's.
        const bool apart = map.keptApart.count(static_cast<std::uint32_t>(root)) != 0;
        const bool known = std::any_of(targets.begin(), targets.end(), [&](const OrphanTarget& target) {
            return target.root == static_cast<std::uint32_t>(root)
                   || (!apart && DBModule::AsciiLower(target.name) == DBModule::AsciiLower(name));
        });
        if (known)
            continue;
        OrphanTarget target;
        target.name = name;
        target.root = static_cast<std::uint32_t>(root);
        target.withoutRowid = map.withoutRowid.count(DBModule::AsciiLower(name)) != 0;
        target.takesRows = false;
        target.placed = target.refused = &internalRows;
        // A shadow table of a virtual table the output holds takes back what its pages prove its own.
        if (const ShadowOwner owner = FindShadowOwner(account, mPlan.tables, schema, name); owner.account) {
            target.takesRows = true;
            target.damaged = true;
            target.placed = owner.holdsRows ? &owner.account->placedFromOrphans : &internalRows;
            target.refused = &owner.account->refused;
        }
        targets.push_back(std::move(target));
    }
    for (std::uint32_t root : map.lostRoots) {
        OrphanTarget target;
        target.root = root;
        target.takesRows = false;
        target.lostDeclaration = true;
        target.placed = target.refused = &internalRows;
        targets.push_back(std::move(target));
    }
    const OrphanOutcome outcome = RecoverOrphans(
        map.declarations, mPlan.output->handle(), *source.pages(), targets, map.indexRoots, state.setAside,
        [&state](const std::string& message) { state.rowError(message, ""); }, map.verdicts);
    account.lostAndFound = outcome.lostAndFoundRows;
    account.lostAndFoundFragments = outcome.fragmentRows;
    account.rowsNotKept = outcome.rowsNotKept;
    for (TableAccount& table : account.tables)
        table.keptInLostAndFound = outcome.keptFor(table.name);
    ExplainLostPages(account, outcome);
    account.lostAndFoundTable = outcome.lostAndFoundName;
    account.lostAndFoundFits = outcome.fits;
    account.orphanPagesEmpty = outcome.emptyPages;
    if (outcome.outputFailed)
        account.outputFailed = true;
    for (const TableAccount& table : account.tables) {
        if (!table.placedFromOrphans)
            continue;
        std::string by;
        for (const auto& [evidence, rows] : table.placedBy)
            by += (by.empty() ? " (" : ", ") + evidence + ": " + std::to_string(rows);
        log("Table " + table.name + ": " + std::to_string(table.placedFromOrphans) + " rows placed from orphan pages"
            + (by.empty() ? "" : by + ")") + "." + kLineEnd);
    }
    if (account.lostAndFound)
        log("Rows kept in " + account.lostAndFoundTable + ": " + std::to_string(account.lostAndFound) + "." + kLineEnd);
    if (account.orphanPagesEmpty)
        log("Orphan pages that held nothing readable: " + std::to_string(account.orphanPagesEmpty) + "." + kLineEnd);
    // A table without its declaration is a loss even with every row kept: its name and columns are gone.
    for (const auto& [root, rows] : outcome.lostDeclarationRows) {
        account.lostDeclarations.emplace_back(root, rows);
        const std::string line = "A table whose declaration is lost had its root at page " + std::to_string(root) + ": "
                                 + std::to_string(rows) + " rows kept in " + account.lostAndFoundTable + ".";
        log(line + kLineEnd);
        state.error(line, "");
    }
}

// Rows the file remembers after they were deleted or overwritten, into a table of their own.
void RecoveryRun::recoverDeleted(RowSource& source, RunState& state)
{
    DeletedAccount& deleted = state.account.deleted;
    deleted.searched = true;
    if (!source.pages()) {
        deleted.why = "the input's pages cannot be read";
        log("No deleted rows were searched for: " + deleted.why + "." + kLineEnd);
        return;
    }
    const OrphanMap map = source.orphanMap();
    DeletedSearch search;
    search.declarations = map.declarations;
    search.output = mPlan.output->handle();
    search.pages = source.pages();
    search.inputFile = mPlan.input ? mPlan.input->file() : std::string();
    search.encrypted = !mPlan.inputKey.empty();
    std::set<std::uint32_t> searched;
    for (const TableAccount& table : state.account.tables) {
        const std::string lower = DBModule::AsciiLower(table.name);
        const auto root = map.rootPages.find(lower);
        if (!table.created || root == map.rootPages.end() || map.withoutRowid.count(lower))
            continue;
        search.tables.emplace_back(table.name, root->second);
        searched.insert(root->second);
    }
    for (const auto& entry : map.tablesOnFile) {
        const bool rowid = !map.withoutRowid.count(DBModule::AsciiLower(entry.first));
        if (entry.second > 0 && entry.second <= std::numeric_limits<std::uint32_t>::max()
            && !searched.count(static_cast<std::uint32_t>(entry.second)))
            search.otherTrees.emplace_back(static_cast<std::uint32_t>(entry.second), rowid);
    }
    for (const std::uint32_t root : map.indexRoots)
        search.otherTrees.emplace_back(root, false);
    deleted = KeepDeletedRows(search, [&state](const std::string& message) { state.error(message, ""); });
    log(DeletedLines(deleted, kLineEnd));
}

}  // namespace ostrell::recovery
