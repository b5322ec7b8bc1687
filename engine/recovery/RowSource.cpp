#include "engine/recovery/RowSource.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunState.h"
#include "engine/recovery/RunText.h"
#include "engine/recovery/TableCopy.h"
#include "engine/recovery/TableLayout.h"
#include "engine/recovery/TableTransfer.h"
#include "engine/recovery/VirtualTables.h"
#include "engine/salvage/HeaderRepair.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/TableRows.h"
#include "engine/salvage/TreeAudit.h"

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
        auditPages();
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

    // Where a tree is big enough for the copy of whole tables, the input is tried as an
    // attachment of the output once, before any table's transaction. Not a keyed input: the file
    // layer keys a file through a statement on its connection, which an ATTACH cannot run before
    // SQLite reads the attached schema.
    void beforeTables() override
    {
        if (!mPlan.inputKey.empty() || !mTableRows
            || std::none_of(mAudit.trees.begin(), mAudit.trees.end(),
                            [](const salvage::TreeReport& tree) { return tree.pagesReached >= kTransferPages; }))
            return;
        const char* file = sqlite3_db_filename(mPlan.input->handle(), "main");
        mAttachment = std::make_unique<InputAttachment>(*mPlan.output, file ? file : "");
        if (!mAttachment->probe())
            mAttachment.reset();
    }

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
        const std::string lower = DBModule::AsciiLower(table.name);
        if (columns.why.empty() && mTableRows && !schema.isVirtualWithShadows(table.name)) {
            const auto refused = mTreeRefused.find(lower);
            if (refused != mTreeRefused.end()) {
                // Its root page leads to another table's rows: none of them is this table's, and
                // its own pages are for the search of the pages no tree reaches, where only their
                // shape can bring them back: a loss until proven otherwise.
                mContradicted = true;
                ++account.unreadablePages;
                AddReason(account, refused->second);
                const std::string line = "Table " + table.name + ": its pages contradict what SQLite reads ("
                                         + refused->second
                                         + "); its rows are looked for among the pages no tree "
                                           "reaches.";
                mState.log(line + kLineEnd);
                mState.error(line, "");
                return true;
            }
            const std::string doubt = doubtOf(lower, columns);
            if (!doubt.empty()) {
                contradiction(table, account, doubt);
                return readFromPages(table, account, copy, columns, withoutRowid);
            }
        }
        if (!columns.why.empty()) {
            if (columns.why.find("malformed") != std::string::npos)
                account.stoppedByDamage = true;
            ++account.unreadableRows;
            AddReason(account, columns.why);
            mState.rowError(columns.why, "");
        } else if (const std::uint32_t root = widerThanASelect(table, columns, withoutRowid); root != 0) {
            return copyFromOwnTree(table, account, copy, root);
        } else if (schema.isVirtualWithShadows(table.name)) {
            const ShadowCopy shadows =
                CopyShadowTables(mState, in, mPlan.output->handle(), table.name, schema.shadowsOf(table.name),
                                 mTableRows.get(), mPageSource ? mPageSource->textEncoding() : 1, account);
            if (shadows == ShadowCopy::OutputCorrupt)
                mState.abort = true;
            goOn = shadows == ShadowCopy::Done;
        } else if (const std::optional<bool> moved = copyWhole(table, schema, copy, columns, withoutRowid)) {
            goOn = *moved;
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
        if (goOn && columns.why.empty() && mTableRows && !schema.isVirtualWithShadows(table.name)) {
            const std::string doubt = countDoubt(table, account);
            if (!doubt.empty()) {
                // What SQLite brought is not what the pages hold: its rows are taken back and the
                // table is read from its pages.
                if (!mPlan.output->execute("DELETE FROM " + DBModule::SQLiteEscape(table.name) + ";"))
                    return false;
                account.copied = 0;
                account.movedWhole = false;
                contradiction(table, account, doubt);
                return readFromPages(table, account, copy, columns, withoutRowid);
            }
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

    // The input lets go of the output with the table's transaction.
    void tableKept(const TablePlan&) override
    {
        if (mAttachment)
            mAttachment->detach();
    }

    bool everyTreeLost() const override { return mState.anyDamaged && !mState.anyReadable; }

    // A whole file costs nothing here: only a run that lost something looks for orphans. A table
    // that could not be declared leaves its pages to them too.
    bool searchesOrphans() const override
    {
        return mPageSource
               && (mAudit.anyContradiction() || mContradicted || !mState.setAside.empty()
                   || std::any_of(mState.account.tables.begin(), mState.account.tables.end(),
                                  [](const TableAccount& t) {
                                      return !t.created || t.stoppedByDamage || t.unreadableRows || t.unreadablePages;
                                  }));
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
        for (auto rows = mPlan.input->select("SELECT rootpage, name, tbl_name FROM sqlite_master WHERE type='index';");
             rows && !rows->atEnd(); rows->next()) {
            const std::int64_t root = rows->field(1).integerValue();
            if (!validRoot(root))
                continue;
            map.indexRoots.push_back(static_cast<std::uint32_t>(root));
            map.indexes.push_back(
                {rows->field(2).textValue(), rows->field(3).textValue(), static_cast<std::uint32_t>(root)});
        }
        map.declarations = mPlan.input->handle();
        map.verdicts = &mAudit.verdicts;
        // A table whose root page leads elsewhere has its own tree somewhere among those: it is
        // placed by its shape, not kept as nameless.
        if (mTreeRefused.empty())
            map.lostRoots = mAudit.lostRoots;
        for (const auto& refused : mTreeRefused)
            map.withoutTree.insert(refused.first);
        return map;
    }

    void closeInput() override
    {
        mAttachment.reset();
        mPlan.input->close();
    }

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

    // One schema row of a table or an index.
    struct SchemaRow {
        std::int64_t rowid = 0;
        bool table = false;
        std::string name;  // lower case
        std::uint32_t root = 0;
    };

    // Every tree of the schema checked against its pages, once, before any table is read; two
    // tables that name one root page are settled here.
    void auditPages()
    {
        std::vector<SchemaRow> schemaRows;
        for (auto rows = mPlan.input->select("SELECT rowid, type, name, rootpage FROM sqlite_master "
                                             "WHERE type IN ('table','index');");
             rows && !rows->atEnd(); rows->next()) {
            const std::int64_t root = rows->field(4).integerValue();
            if (!validRoot(root))
                continue;
            schemaRows.push_back(SchemaRow{rows->field(1).integerValue(), rows->field(2).textValue() == "table",
                                           DBModule::AsciiLower(rows->field(3).textValue()),
                                           static_cast<std::uint32_t>(root)});
        }
        std::vector<salvage::AuditTree> trees{salvage::AuditTree{1, true}};
        std::map<std::uint32_t, std::size_t> treeAt{{1, 0}};
        std::map<std::uint32_t, std::vector<const SchemaRow*>> tablesAt;
        for (const SchemaRow& row : schemaRows) {
            const auto [at, added] = treeAt.emplace(row.root, trees.size());
            if (added)
                trees.push_back(salvage::AuditTree{row.root, row.table && mWithoutRowid.count(row.name) == 0});
            if (!row.table)
                continue;
            mTreeOf[row.name] = at->second;
            tablesAt[row.root].push_back(&row);
        }
        const auto start = std::chrono::steady_clock::now();
        mAudit = salvage::AuditTrees(*mPageSource, trees);
        mState.account.verifySeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        mTableRows->useVerdicts(&mAudit.verdicts);
        for (const auto& [root, tables] : tablesAt) {
            const SchemaRow* owner = root == 1 ? nullptr : ownerOf(mAudit.trees[treeAt[root]], tables);
            for (const SchemaRow* row : tables) {
                if (row == owner) {
                    mRootPages.emplace(row->name, root);
                    continue;
                }
                mTreeRefused[row->name] = "its root page " + std::to_string(root) + " is "
                                          + (owner ? "table " + owner->name + "'s" : std::string("the schema's"))
                                          + " too";
            }
        }
        const salvage::TreeReport& schemaTree = mAudit.trees.front();
        if (schemaTree.contradicted())
            doubtful("The schema's pages contradict what SQLite reads (" + describe(schemaTree)
                     + "): tables it does not name are looked for among the pages no tree reaches.");
    }

    // Of the tables that name one root page, the one its tree is: the only one whose stored columns
    // match the most fields its records hold, else the newest schema row.
    const SchemaRow* ownerOf(const salvage::TreeReport& tree, const std::vector<const SchemaRow*>& tables) const
    {
        if (tables.size() == 1)
            return tables.front();
        std::vector<const SchemaRow*> fitting;
        for (const SchemaRow* row : tables) {
            const auto columns = mPlan.input->select("SELECT count(*) FROM pragma_table_xinfo("
                                                     + DBModule::SQLiteEscape(row->name) + ") WHERE hidden IN (0,3);");
            if (columns && !columns->atEnd()
                && static_cast<std::size_t>(columns->field(1).integerValue()) == tree.maxFieldCount)
                fitting.push_back(row);
        }
        if (fitting.size() == 1)
            return fitting.front();
        return *std::max_element(tables.begin(), tables.end(),
                                 [](const SchemaRow* a, const SchemaRow* b) { return a->rowid < b->rowid; });
    }

    static std::string describe(const salvage::TreeReport& tree)
    {
        if (tree.pagesRefused != 0)
            return std::string(tree.refusedReason) + " at page " + std::to_string(tree.firstRefusedPage);
        if (!tree.excluded.empty())
            return "page " + std::to_string(tree.excluded.front()) + " belongs to another tree";
        return "a page whose type byte reads as the other kind";
    }

    // Why SQLite's reading of the table cannot be trusted; "" when nothing says so.
    std::string doubtOf(const std::string& lower, const TableLayout& columns) const
    {
        const auto tree = mTreeOf.find(lower);
        if (tree == mTreeOf.end())
            return "";
        const salvage::TreeReport& report = mAudit.trees[tree->second];
        if (report.misleads())
            return describe(report);
        if (report.maxFieldCount > columns.record.size())
            return "records with more fields than the table has columns";
        return "";
    }

    // After a clean copy through SQLite: it brought every row the table's leaves hold, or it did
    // not read the table's own tree.
    std::string countDoubt(const TablePlan& table, const TableAccount& account) const
    {
        const auto tree = mTreeOf.find(DBModule::AsciiLower(table.name));
        if (tree == mTreeOf.end() || account.stoppedByDamage || account.unreadableRows || account.unreadablePages
            || account.stopped)
            return "";
        const salvage::TreeReport& report = mAudit.trees[tree->second];
        // A clean read over a malformed page read something it should not have.
        if (report.pagesMalformed != 0)
            return describe(report);
        // A bound below the table's highest row id leaves rows out on purpose.
        if (report.anyRowid && table.bound < report.highRowid)
            return "";
        const auto read = static_cast<std::uint64_t>(account.copied + account.refused);
        if (read == report.leafCells)
            return "";
        return "SQLite read " + std::to_string(read) + " rows where its leaves hold "
               + std::to_string(report.leafCells);
    }

    // A table the audit found whole, big enough to pay for attaching the input: its records moved
    // undecoded (see TableTransfer.h). nullopt: it is for the copy row by row.
    std::optional<bool> copyWhole(const TablePlan& table, const SchemaCopy& schema, TableCopy& copy,
                                  const TableLayout& columns, bool withoutRowid)
    {
        const auto tree = mTreeOf.find(DBModule::AsciiLower(table.name));
        if (!mAttachment || tree == mTreeOf.end() || mRootPages.count(tree->first) == 0)
            return std::nullopt;
        const std::int64_t rows = RowsToTransfer(mAudit.trees[tree->second], columns, withoutRowid);
        if (rows == 0 || !mAttachment->attach())
            return std::nullopt;
        Database& output = *mPlan.output;
        // Where the output rolled back the table's transaction: the input is let go first (BEGIN
        // EXCLUSIVE would lock every attached file), and a table declared ahead is still there.
        return copy.copyWhole(columns, withoutRowid, rows, output.interruptCheck(), [&] {
            if (!sqlite3_get_autocommit(output.handle()))
                return true;
            mAttachment->detach();
            return !mAttachment->attached() && output.execute("BEGIN EXCLUSIVE;")
                   && (HasTable(output.handle(), table.name) || output.execute(declaration(table, schema)));
        });
    }

    // Said, not counted: what the pages give instead is counted by what it loses.
    void doubtful(const std::string& line) { mState.log(line + kLineEnd); }

    void contradiction(const TablePlan& table, TableAccount& account, const std::string& why)
    {
        mContradicted = true;
        AddReason(account, why);
        doubtful("Table " + table.name + ": its pages contradict what SQLite reads (" + why
                 + "); it is read from its pages.");
    }

    // The table's rows from its own pages alone, walked as the audit reads them.
    bool readFromPages(const TablePlan& table, TableAccount& account, TableCopy& copy, TableLayout& columns,
                       bool withoutRowid)
    {
        copy.readFromPagesOnly();
        const auto root = mRootPages.find(DBModule::AsciiLower(table.name));
        if (root == mRootPages.end())
            return true;
        if (withoutRowid && !ApplyKeyOrder(mPlan.input->handle(), table.name, columns)) {
            const std::string why = "the order of its primary key could not be read";
            ++account.unreadableRows;
            AddReason(account, why);
            mState.error("Table " + table.name + ": " + why, "");
            return true;
        }
        const bool goOn = copy.pagePass(*mTableRows, mPageSource->textEncoding(), root->second, columns, withoutRowid);
        return !copy.aborted() && goOn;
    }

    const RecoveryPlan& mPlan;
    RunState& mState;
    std::set<std::string> mWithoutRowid;  // lower case
    std::unique_ptr<salvage::PageSource> mPageSource;
    std::unique_ptr<salvage::TableRows> mTableRows;
    std::map<std::string, std::uint32_t> mRootPages;  // lower case; tables whose tree is their own
    salvage::FileAudit mAudit;
    std::map<std::string, std::size_t> mTreeOf;       // lower case table name -> its tree in mAudit
    std::map<std::string, std::string> mTreeRefused;  // lower case: tables whose root leads elsewhere, why
    bool mContradicted = false;                       // a table's pages contradicted SQLite's reading
    std::map<std::string, NameClash> mClashes;        // exact names
    std::unique_ptr<InputAttachment> mAttachment;     // none: no table is copied whole
};

// The output's settings as the pages' header holds them; what the header lost takes SQLite's default.
FileSettings settingsFromHeader(salvage::PageSource& pages)
{
    const salvage::DatabaseHeader& header = pages.header();
    FileSettings settings;
    settings.encoding = salvage::EncodingName(pages.textEncoding());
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
                       + salvage::EncodingName(mSource.textEncoding()) + " taken from the pages." + kLineEnd);
        for (const std::string& line : salvage::HeaderRepairLines(mSource))
            mState.log(line + kLineEnd);
        if (mPlan.tables.empty())
            mState.log(std::string("No table declaration survives in the file: its rows are kept in lost_and_found "
                                   "without their tables' names.")
                       + kLineEnd);
        else if (mPlan.schemaFromScan)
            mState.log(
                std::string("The schema's pages are damaged: the tables were found from the records left on the pages.")
                + kLineEnd);
        mState.log(kLineEnd);
        auditTrees();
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
            else if (entry.type == "index" && validRoot(entry.rootPage)) {
                map.indexRoots.push_back(static_cast<std::uint32_t>(entry.rootPage));
                map.indexes.push_back({entry.name, entry.tableName, static_cast<std::uint32_t>(entry.rootPage)});
            }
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
    // The trees the schema names, audited together: a leaf in its own row id order below keys
    // from an older state is still its table's where no other tree reaches it. Only that verdict
    // is taken: the tables are read from their pages whatever else the audit finds.
    void auditTrees()
    {
        std::vector<salvage::AuditTree> trees{salvage::AuditTree{1, true}};
        std::set<std::uint32_t> roots{1};
        std::string page;
        for (const salvage::SchemaEntry& entry : mPlan.schema) {
            if ((entry.type != "table" && entry.type != "index") || !validRoot(entry.rootPage)
                || entry.rootPage > mSource.pageCount())
                continue;
            const auto root = static_cast<std::uint32_t>(entry.rootPage);
            if (!roots.insert(root).second || !mSource.read(root, page) || page.empty())
                continue;
            const auto type = static_cast<unsigned char>(page[0]);
            if (type == salvage::kTableLeaf || type == salvage::kTableInterior || type == salvage::kIndexLeaf
                || type == salvage::kIndexInterior)
                trees.push_back(
                    salvage::AuditTree{root, type == salvage::kTableLeaf || type == salvage::kTableInterior});
        }
        mVerdicts.ownOrder = salvage::AuditTrees(mSource, trees).verdicts.ownOrder;
        mTableRows.useVerdicts(&mVerdicts);
    }

    const RecoveryPlan& mPlan;
    RunState& mState;
    salvage::PageSource& mSource;
    salvage::PageVerdicts mVerdicts;  // declared before the walks that use it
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
