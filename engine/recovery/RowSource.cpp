#include "engine/recovery/RowSource.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunState.h"
#include "engine/recovery/RunText.h"
#include "engine/recovery/TableCopy.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/TableRows.h"

namespace ostrell::recovery {

namespace {

constexpr const char* kWithoutRowidLine = "Table has no row ids: copying it by one scan in primary key order.";

bool validRoot(std::int64_t root) { return root > 0 && root <= std::numeric_limits<std::uint32_t>::max(); }

// Through SQLite: every table read by the input connection, then the page pass over its tree for
// what SQLite could not bring (when the pages can be opened at all).
class SqliteSource final : public RowSource {
public:
    SqliteSource(const RecoveryPlan& plan, RunState& state) : mPlan(plan), mState(state) {}

    void open() override
    {
        Database& input = *mPlan.input;
        if (mPlan.tables.empty())
            return;
        // The tables without row ids, asked once: the table list pragma lists the whole schema on
        // every call, which would make a run over many tables cost the square of their number.
        for (auto rows = input.select("SELECT name FROM pragma_table_list WHERE schema='main' AND wr;");
             rows && !rows->atEnd(); rows->next())
            mWithoutRowid.insert(DBModule::AsciiLower(rows->field(1).textValue()));
        // The pages as SQLite sees them, for the page pass; opened before any read transaction of the
        // run so that a -wal can be applied to them. Without it the run copies through SQLite alone.
        mPageSource = salvage::PageSource::openProtected(input, DBModule::KeyPragma(mPlan.inputKey, mPlan.inputKeyHex));
        if (!mPageSource)
            return;
        mTableRows = std::make_unique<salvage::TableRows>(*mPageSource);
        for (auto rows = input.select("SELECT name, rootpage FROM sqlite_master WHERE type='table';");
             rows && !rows->atEnd(); rows->next()) {
            const std::int64_t root = rows->field(2).integerValue();
            if (validRoot(root))
                mRootPages.emplace(DBModule::AsciiLower(rows->field(1).textValue()), static_cast<std::uint32_t>(root));
        }
        // SQLite reads one tree under every letter case of a name: the file's evidence picks the
        // schema row that keeps it, whose tree is then read from its pages.
        mClashes = ResolveNameClashes(input.handle(), *mTableRows);
        for (const auto& [name, clash] : mClashes)
            if (clash.keep && clash.root != 0)
                mRootPages[DBModule::AsciiLower(name)] = clash.root;
    }

    const NameClash* nameClash(const TablePlan& table) const override
    {
        const auto found = mClashes.find(table.name);
        return found == mClashes.end() ? nullptr : &found->second;
    }

    void setAsideTree(const TablePlan& table, std::uint32_t root, const std::string& reason) override
    {
        if (!mTableRows || root == 0)
            return;
        // The tree's own pages say whether its rows have row ids: its declaration lost its name.
        std::string page;
        const bool read = mPageSource->read(root, page) && page.size() > 100;
        const auto type = read ? static_cast<unsigned char>(page[root == 1 ? 100 : 0]) : salvage::kTableLeaf;
        const bool intKey = type != salvage::kIndexLeaf && type != salvage::kIndexInterior;
        salvage::WalkStats stats;
        const salvage::TableRows& rows = *mTableRows;
        mTableRows->walk(
            root, intKey,
            [&](std::int64_t rowid, const std::vector<salvage::Field>& fields) {
                SetAsideRow kept;
                kept.table = table.name;
                kept.row.page = rows.place().page;
                kept.row.cell = rows.place().cell;
                kept.row.hasRowid = intKey;
                kept.row.rowid = rowid;
                kept.row.reason = reason;
                kept.row.fields = fields;
                mState.setAside.push_back(std::move(kept));
            },
            stats);
    }

    std::unique_ptr<SchemaCopy> schemaCopy(SchemaCopy::LogFn log, SchemaCopy::ErrorFn error) override
    {
        return std::make_unique<SchemaCopy>(SchemaSource::FromInput(*mPlan.input), *mPlan.output, std::move(log),
                                            std::move(error));
    }

    bool writesOutput() const override { return !mPlan.tables.empty(); }
    sqlite3* input() const override { return mPlan.input->handle(); }

    std::optional<bool> withoutRowidBeforeDeclaring(const TablePlan& table) const override
    {
        return isWithoutRowid(table);
    }

    const std::string& declaration(const TablePlan& table, const SchemaCopy& schema) const override
    {
        return schema.rowsDeclaration(table.name, table.create);
    }

    bool copyRows(const TablePlan& table, TableAccount& account, TableCopy& copy, SchemaCopy& schema) override
    {
        sqlite3* in = mPlan.input->handle();
        if (const NameClash* clash = nameClash(table); clash != nullptr && clash->keep)
            return copyFromOwnTree(table, account, copy, clash->root);
        const bool withoutRowid = isWithoutRowid(table);
        // A table copied under another declaration is read by the columns that one has.
        TableLayout columns =
            ReadTableLayout(schema.beginRows(table.name, table.create) ? mPlan.output->handle() : in, table.name);
        bool goOn = true;
        if (!columns.why.empty()) {
            if (columns.why.find("malformed") != std::string::npos)
                account.stoppedByDamage = true;
            ++account.unreadableRows;
            AddReason(account, columns.why);
            mState.rowError(columns.why, "");
        } else if (const std::uint32_t root = widerThanASelect(table, columns, withoutRowid); root != 0) {
            return copyFromOwnTree(table, account, copy, root);
        } else if (schema.isVirtualWithShadows(table.name)) {
            goOn = schema.copyVirtual(table.name, account, mState.account.outputFailed);
        } else {
            goOn = withoutRowid ? copy.copyByScan(columns) : copy.copyByRowid(columns);
        }
        if (copy.aborted())
            return false;
        if (goOn && columns.why.empty() && mTableRows) {
            const auto root = mRootPages.find(DBModule::AsciiLower(table.name));
            if (root != mRootPages.end() && (!withoutRowid || ApplyKeyOrder(in, table.name, columns)))
                goOn = copy.pagePass(*mTableRows, mPageSource->textEncoding(), root->second, columns, withoutRowid);
            if (copy.aborted())
                return false;
        }
        if (account.stoppedByDamage && columns.why.empty() && !copy.pagePassDone()) {
            // Without the page pass, what SQLite could not read counts as one loss of this table.
            const std::string message = copy.damageMessage();
            ++account.unreadableRows;
            AddReason(account, message);
            mState.rowError("Table " + table.name + ": " + message, "");
        }
        return goOn;
    }

    bool everyTreeLost() const override { return mState.anyDamaged && !mState.anyReadable; }

    // A whole file costs nothing here: only a run that lost something looks for orphans. A table
    // that could not be declared leaves its pages to them too.
    bool searchesOrphans() const override
    {
        return mPageSource
                   && std::any_of(mState.account.tables.begin(), mState.account.tables.end(),
                                  [](const TableAccount& t) {
                                      return !t.created || t.stoppedByDamage || t.unreadableRows || t.unreadablePages;
                                  })
               || !mState.setAside.empty();
    }

    salvage::PageSource* pages() const override { return mPageSource.get(); }

    OrphanMap orphanMap() const override
    {
        OrphanMap map;
        map.rootPages = mRootPages;
        map.withoutRowid = mWithoutRowid;
        for (const auto& [name, root] : mRootPages)
            map.tablesOnFile.emplace_back(name, root);
        for (const auto& [name, clash] : mClashes)
            if (!clash.keep && !clash.sharesTree && clash.root != 0) {
                map.tablesOnFile.emplace_back(name, clash.root);
                map.keptApart.insert(clash.root);
            }
        for (auto rows = mPlan.input->select("SELECT rootpage FROM sqlite_master WHERE type='index';");
             rows && !rows->atEnd(); rows->next()) {
            const std::int64_t root = rows->field(1).integerValue();
            if (validRoot(root))
                map.indexRoots.push_back(static_cast<std::uint32_t>(root));
        }
        map.declarations = mPlan.input->handle();
        return map;
    }

    void closeInput() override { mPlan.input->close(); }

private:
    // SQLite cannot select a row id beside as many columns as the table has: the root page of its
    // tree, whose pages then give the rows; 0 when a SELECT can name them all, or no tree is known.
    std::uint32_t widerThanASelect(const TablePlan& table, const TableLayout& columns, bool withoutRowid) const
    {
        const int limit = sqlite3_limit(mPlan.input->handle(), SQLITE_LIMIT_COLUMN, -1);
        if (withoutRowid || !mTableRows || columns.names.size() + 1 <= static_cast<std::size_t>(limit))
            return 0;
        const auto root = mRootPages.find(DBModule::AsciiLower(table.name));
        return root == mRootPages.end() ? 0 : root->second;
    }

    // A table SQLite would read another schema row's tree for: its rows from its own tree alone,
    // under the columns its declaration gave the output.
    bool copyFromOwnTree(const TablePlan& table, TableAccount& account, TableCopy& copy, std::uint32_t root)
    {
        sqlite3* out = mPlan.output->handle();
        const bool withoutRowid = IsWithoutRowid(out, table.name);
        TableLayout columns = ReadTableLayout(out, table.name);
        copy.readFromPagesOnly();
        std::string unreadable = columns.why;
        if (unreadable.empty() && (!mTableRows || root == 0))
            unreadable = "its tree cannot be read from its pages";
        else if (unreadable.empty() && withoutRowid && !ApplyKeyOrder(out, table.name, columns))
            unreadable = "the order of its primary key could not be read";
        if (unreadable.empty())
            return copy.pagePass(*mTableRows, mPageSource->textEncoding(), root, columns, withoutRowid);
        ++account.unreadableRows;
        AddReason(account, unreadable);
        mState.rowError("Table " + table.name + ": " + unreadable, "");
        return true;
    }

    bool isWithoutRowid(const TablePlan& table) const
    {
        return mWithoutRowid.count(DBModule::AsciiLower(table.name)) != 0;
    }

    const RecoveryPlan& mPlan;
    RunState& mState;
    std::set<std::string> mWithoutRowid;  // lower case
    std::unique_ptr<salvage::PageSource> mPageSource;
    std::unique_ptr<salvage::TableRows> mTableRows;
    std::map<std::string, std::uint32_t> mRootPages;  // lower case
    std::map<std::string, NameClash> mClashes;        // exact names
};

std::string encodingName(int encoding)
{
    return encoding == salvage::EncodingUtf16le   ? "UTF-16le"
           : encoding == salvage::EncodingUtf16be ? "UTF-16be"
                                                  : "UTF-8";
}

// The output's settings as the pages' header holds them; what the header lost takes SQLite's default.
FileSettings settingsFromHeader(salvage::PageSource& pages)
{
    const salvage::DatabaseHeader& header = pages.header();
    FileSettings settings;
    settings.encoding = encodingName(pages.textEncoding());
    settings.pageSize = pages.pageSize();
    settings.userVersion = static_cast<std::int32_t>(header.userVersion);
    settings.applicationId = static_cast<std::int32_t>(header.applicationId);
    // Each field on its own: a header damaged in one place still tells the others.
    std::string first;
    if (pages.read(1, first) && first.size() >= salvage::HeaderSize) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(first.data());
        settings.wal = bytes[salvage::HeaderWriteVersion] == 2 && bytes[salvage::HeaderReadVersion] == 2;
        if (header.largestRootPage != 0 && !header.repaired.largestRootPage)
            settings.autoVacuum = salvage::be32(bytes + salvage::HeaderIncrementalVacuum) == 1 ? 2 : 1;
    }
    return settings;
}

// From the pages alone: every table read by walking its tree from its root page; the declarations
// from the schema found on the pages, run on the output first, say how its records lay out.
class PagesSource final : public RowSource {
public:
    PagesSource(const RecoveryPlan& plan, RunState& state)
        : mPlan(plan), mState(state), mSource(*plan.pages), mTableRows(*plan.pages)
    {
    }

    // Says first how the file was read: a damaged header, and where the tables were found.
    void open() override
    {
        const salvage::DatabaseHeader& header = mSource.header();
        if (header.repaired.any() || header.schemaFormat < 1 || header.schemaFormat > 4)
            mState.log("The file header is damaged: page size " + std::to_string(mSource.pageSize()) + ", "
                       + std::to_string(mSource.pageCount()) + " pages and text encoding "
                       + encodingName(mSource.textEncoding()) + " taken from the pages." + kLineEnd);
        if (mPlan.tables.empty())
            mState.log(std::string("No table declaration survives in the file: its rows are kept in lost_and_found "
                                   "without their tables' names.")
                       + kLineEnd);
        else if (mPlan.schemaFromScan)
            mState.log(
                std::string("The schema's pages are damaged: the tables were found from the records left on the pages.")
                + kLineEnd);
        mState.log(kLineEnd);
    }

    std::unique_ptr<SchemaCopy> schemaCopy(SchemaCopy::LogFn log, SchemaCopy::ErrorFn error) override
    {
        return std::make_unique<SchemaCopy>(SchemaSource::FromPages(mSource, mPlan.schema, settingsFromHeader(mSource)),
                                            *mPlan.output, std::move(log), std::move(error));
    }

    // The file is damaged by definition: even without a table its pages are searched and the output
    // is finished.
    bool writesOutput() const override { return true; }

    // Without a single declaration every row is nameless: the orphan search keeps them all.
    void beforeTables() override
    {
        if (mPlan.tables.empty())
            mState.rowError("No table declaration survives in the file.", "");
    }

    sqlite3* input() const override { return nullptr; }

    std::optional<bool> withoutRowidBeforeDeclaring(const TablePlan&) const override { return std::nullopt; }

    const std::string& declaration(const TablePlan& table, const SchemaCopy&) const override { return table.create; }

    bool copyRows(const TablePlan& table, TableAccount& account, TableCopy& copy, SchemaCopy&) override
    {
        sqlite3* out = mPlan.output->handle();
        // The columns as the output declared them: the same declaration the pages were written under.
        const bool withoutRowid = IsWithoutRowid(out, table.name);
        if (withoutRowid)
            mState.log(std::string(kWithoutRowidLine) + kLineEnd);
        TableLayout columns = ReadTableLayout(out, table.name);
        copy.readFromPagesOnly();
        std::string unreadable;
        if (!columns.why.empty())
            unreadable = columns.why;
        else if (table.rootPage == 0 || table.rootPage > mSource.pageCount())
            unreadable = "its root page is not in the file";
        else if (withoutRowid && !ApplyKeyOrder(out, table.name, columns))
            unreadable = "the order of its primary key could not be read";
        if (unreadable.empty())
            return copy.pagePass(mTableRows, mSource.textEncoding(), table.rootPage, columns, withoutRowid);
        ++account.unreadableRows;
        AddReason(account, unreadable);
        mState.rowError("Table " + table.name + ": " + unreadable, "");
        return true;
    }

    void tableKept(const TablePlan& table) override
    {
        if (table.rootPage == 0)
            return;
        mRootPages.emplace(DBModule::AsciiLower(table.name), table.rootPage);
        if (IsWithoutRowid(mPlan.output->handle(), table.name))
            mWithoutRowid.insert(DBModule::AsciiLower(table.name));
    }

    bool everyTreeLost() const override
    {
        return !mPlan.tables.empty() && !mState.anyReadable && !mState.account.stopped && !mState.account.outputFailed;
    }

    // The file is damaged by definition: pages the found schema does not reach are looked at.
    bool searchesOrphans() const override { return true; }

    salvage::PageSource* pages() const override { return &mSource; }

    OrphanMap orphanMap() const override
    {
        OrphanMap map;
        map.rootPages = mRootPages;
        map.withoutRowid = mWithoutRowid;
        for (const salvage::SchemaEntry& entry : mPlan.schema) {
            if (entry.type == "table")
                map.tablesOnFile.emplace_back(entry.name, entry.rootPage);
            else if (entry.type == "index" && validRoot(entry.rootPage))
                map.indexRoots.push_back(static_cast<std::uint32_t>(entry.rootPage));
        }
        // The input connection knows no table: the output's declarations say the same.
        map.declarations = mPlan.output->handle();
        return map;
    }

    void closeInput() override
    {
        if (mPlan.input)
            mPlan.input->close();
    }

private:
    const RecoveryPlan& mPlan;
    RunState& mState;
    salvage::PageSource& mSource;
    salvage::TableRows mTableRows;
    std::map<std::string, std::uint32_t> mRootPages;  // lower case; the tables kept
    std::set<std::string> mWithoutRowid;              // lower case; the tables kept
};

}  // namespace

std::unique_ptr<RowSource> RowSource::ForPlan(const RecoveryPlan& plan, RunState& state)
{
    if (plan.pages)
        return std::make_unique<PagesSource>(plan, state);
    return std::make_unique<SqliteSource>(plan, state);
}

}  // namespace ostrell::recovery
