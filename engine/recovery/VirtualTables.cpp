/*
 * Brings full-text and R*Tree virtual tables into the output through their shadow tables, the
 * ordinary tables in which such a module keeps its data. The text of a CREATE VIRTUAL TABLE
 * statement is parsed into a declaration, whose module, kind and content mode steer the later
 * steps. For a table whose declaration is known, the rows of each shadow table are copied; for
 * shadow tables left without one, a declaration is looked for in the schema and on the pages and
 * run over them. A last step checks the finished indexes and rebuilds those that need it. That
 * step reads the damage noted in the run's account, so it has to come after the copying.
 */
#include "engine/recovery/VirtualTables.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <map>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/RTreeRebuild.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunState.h"
#include "engine/recovery/SchemaCopy.h"
#include "engine/recovery/SchemaSource.h"
#include "engine/recovery/TableCopy.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/SchemaScan.h"

namespace ostrell::recovery {

namespace {

// The modules whose shadow tables the run knows: their suffixes, and one table only that module
// makes with the columns it gives it.
struct ModuleShape {
    // Lower case, because ParseVirtualDeclaration compares its lower-cased module name with this
    // exactly.
    const char* module;
    VirtualDeclaration::Kind kind;
    // Each suffix is appended to the virtual table's name: with "_node", a table places has the
    // shadow table places_node. They are lower case, as the names they are matched with are
    // lower-cased first.
    std::vector<std::string> suffixes;
    const char* marker;
    // Compared as a whole list with ColumnNames(), so both the order and the case of the names
    // count.
    std::vector<std::string> markerColumns;
};

const std::vector<ModuleShape>& knownModules()
{
    using Kind = VirtualDeclaration::Kind;
    // Shared by both older modules. A table need not have all of these: orphanShadowGroups asks
    // for the marker table and two names in total.
    static const std::vector<std::string> kOlderFullText = {"_content", "_segments", "_segdir", "_docsize", "_stat"};
    static const std::vector<std::string> kSegdir = {"level",     "idx", "start_block", "leaves_end_block",
                                                     "end_block", "root"};
    static const std::vector<ModuleShape> modules = {
        {"fts5",
         Kind::FullText,
         {"_data", "_idx", "_content", "_docsize", "_config"},
         "_idx",
         {"segid", "term", "pgno"}},
        {"fts4", Kind::FullText, kOlderFullText, "_segdir", kSegdir},
        {"fts3", Kind::FullText, kOlderFullText, "_segdir", kSegdir},
        {"rtree", Kind::RTree, {"_node", "_parent", "_rowid"}, "_node", {"nodeno", "data"}},
        {"rtree_i32", Kind::RTree, {"_node", "_parent", "_rowid"}, "_node", {"nodeno", "data"}},
    };
    return modules;
}

// Bytes with the high bit set count as part of a word, so that a UTF-8 name is not cut in the
// middle, which is also how SQLite reads identifiers.
bool isWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || (c & 0x80); }

// The position after the quoted text that starts at `at` (', ", ` or [), or sql.size().
std::size_t skipQuoted(const std::string& sql, std::size_t at)
{
    // A bracket closes with its counterpart, each other quote with itself.
    const char close = sql[at] == '[' ? ']' : sql[at];
    for (std::size_t i = at + 1; i < sql.size(); ++i) {
        if (sql[i] != close)
            continue;
        // A doubled quote is part of the text, but brackets have no such escape. In 'it''s' the
        // pair at 3 and 4 is stepped over and the quote at 6 closes, so the result is 7.
        if (close != ']' && i + 1 < sql.size() && sql[i + 1] == close) {
            ++i;
            continue;
        }
        return i + 1;
    }
    // Text that is never closed runs to the end, so a scan that continues from here simply stops.
    return sql.size();
}

bool isQuote(char c) { return c == '\'' || c == '"' || c == '`' || c == '['; }

std::string trimmed(const std::string& text)
{
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    return text.substr(begin, end - begin);
}

// A name or value as written, quotes taken off (a doubled quote inside stands for one).
std::string unquoted(const std::string& text)
{
    const std::string t = trimmed(text);
    // A lone quote character has no closing partner and is returned as it stands.
    if (t.size() < 2 || !isQuote(t[0]))
        return t;
    const char close = t[0] == '[' ? ']' : t[0];
    std::string out;
    // The last character is taken for the closing quote and left out, which also keeps t[i + 1] in
    // range. For 'a''b' the loop adds a, then one quote while skipping its double, then b.
    for (std::size_t i = 1; i + 1 < t.size(); ++i) {
        out += t[i];
        if (t[i] == close && close != ']' && t[i + 1] == close)
            ++i;
    }
    return out;
}

// NOCASE follows SQLite, which ignores ASCII case in table names. A query that fails counts as no
// such table.
bool tableExists(sqlite3* db, const std::string& name)
{
    PreparedStatement s(db, "SELECT 1 FROM sqlite_master WHERE type='table' AND name=?1 COLLATE NOCASE");
    return s.ok() && s.bindText(1, name) == SQLITE_OK && s.step() == SQLITE_ROW;
}

// Gives 0 when there is no page to start from: the table is missing, the query fails, or the table
// is virtual and has root page 0. The caller then leaves out the page pass.
std::uint32_t rootPageOf(sqlite3* db, const std::string& table)
{
    PreparedStatement s(db, "SELECT rootpage FROM sqlite_master WHERE type='table' AND name=?1");
    if (!s.ok() || s.bindText(1, table) != SQLITE_OK || s.step() != SQLITE_ROW)
        return 0;
    const std::int64_t root = s.columnInt64(0);
    // SQLite page numbers fit in 32 bits; a larger or negative value in a damaged schema must not
    // be cut down to some other page's number.
    return root > 0 && root <= 0xffffffffLL ? static_cast<std::uint32_t>(root) : 0;
}

std::int64_t countRows(sqlite3* db, const std::string& table, std::int64_t fallback)
{
    return FirstInteger(db, "SELECT count(*) FROM " + DBModule::SQLiteEscape(table), fallback);
}

// The text must be longer than the ending, so a table called just "_idx" does not match and the
// prefix cut off by the caller is never empty.
bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() > end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The losses of one shadow table become the virtual table's, each reason saying which.
void addLosses(TableAccount& account, const TableAccount& shadow)
{
    account.unreadableRows += shadow.unreadableRows;
    account.unreadableEstimated += shadow.unreadableEstimated;
    account.unreadablePages += shadow.unreadablePages;
    account.pagesOfUnknownRows += shadow.pagesOfUnknownRows;
    account.refused += shadow.refused;
    account.keptInLostAndFound += shadow.keptInLostAndFound;
    // The list of pages stops growing at kMaxReasons, while the counters above still take in the
    // full numbers.
    for (std::uint32_t page : shadow.badPages)
        if (account.badPages.size() < kMaxReasons)
            account.badPages.push_back(page);
    for (const std::string& reason : shadow.reasons)
        AddReason(account, "shadow table " + shadow.name + ": " + reason);
    // Row ids of the shadow tables are not the virtual table's.
    if (shadow.lostRows() > 0)
        account.moreLostRowids = true;
}

// The shadow table that holds one row per row of the virtual table, "" for none.
std::string contentShadow(const std::string& table, const VirtualDeclaration& declaration)
{
    // An R*Tree keeps its entries inside node blobs, many to a row, but its _rowid table has one
    // row for each entry, so that is the one to count.
    if (declaration.kind == VirtualDeclaration::Kind::RTree)
        return table + "_rowid";
    if (declaration.kind == VirtualDeclaration::Kind::FullText
        && declaration.content == VirtualDeclaration::Content::Own)
        return table + "_content";
    // Full-text tables with external content or none have no _content table, so CopyShadowTables
    // has to get their row count another way.
    return {};
}

// Empty when the table is missing or the query fails. ParseVirtualDeclaration finds no USING in
// that and returns its declaration unfilled.
std::string declarationOf(sqlite3* db, const std::string& table)
{
    PreparedStatement s(db, "SELECT sql FROM sqlite_master WHERE type='table' AND name=?1");
    if (!s.ok() || s.bindText(1, table) != SQLITE_OK || s.step() != SQLITE_ROW)
        return {};
    return std::string(s.columnText(0));
}

}  // namespace

// Names come in declaration order, which the comparison with a module's marker columns relies on.
// A query that cannot be prepared gives an empty list.
std::vector<std::string> ColumnNames(sqlite3* db, const std::string& table)
{
    std::vector<std::string> names;
    PreparedStatement columns(db, "SELECT name FROM pragma_table_info(" + DBModule::SQLiteEscape(table) + ")");
    while (columns.ok() && columns.step() == SQLITE_ROW)
        names.emplace_back(columns.columnText(0));
    return names;
}

// On success `why` is left untouched, so callers can chain calls with && and find the first
// failure's message in it.
bool ExecSql(sqlite3* db, const std::string& sql, std::string& why)
{
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK)
        return true;
    // SQLite may fail without handing over a message, for instance when memory runs out, and then
    // the connection's own error text is used. The message belongs to the caller and goes back
    // through sqlite3_free, which accepts null.
    why = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    return false;
}

// Works on the text alone and needs no module loaded. CREATE VIRTUAL TABLE "using" USING fts5(a,
// content='docs') gives module fts5, the arguments a and content='docs', and from the latter
// external content in docs. Without a USING the declaration comes back unfilled; with an unlisted
// module only the module name is set.
VirtualDeclaration ParseVirtualDeclaration(const std::string& sql)
{
    VirtualDeclaration declaration;
    // The word USING outside quotes, then the module's name and its arguments.
    std::size_t at = 0;
    std::size_t using_ = std::string::npos;
    while (at < sql.size()) {
        // Quoted text is stepped over whole, so a table whose quoted name is or contains "using"
        // is not mistaken for the keyword.
        if (isQuote(sql[at])) {
            at = skipQuoted(sql, at);
            continue;
        }
        if (!isWordChar(sql[at])) {
            ++at;
            continue;
        }
        // The whole word is read before it is compared, so a name such as housing does not match.
        const std::size_t start = at;
        while (at < sql.size() && isWordChar(sql[at]))
            ++at;
        if (DBModule::AsciiLower(sql.substr(start, at - start)) == "using") {
            using_ = at;
            break;
        }
    }
    if (using_ == std::string::npos)
        return declaration;
    at = using_;
    while (at < sql.size() && std::isspace(static_cast<unsigned char>(sql[at])))
        ++at;
    // The module's name may itself be quoted; `end` stops just behind it in either form.
    std::size_t end = at;
    if (end < sql.size() && isQuote(sql[end]))
        end = skipQuoted(sql, end);
    else
        while (end < sql.size() && isWordChar(sql[end]))
            ++end;
    declaration.module = DBModule::AsciiLower(unquoted(sql.substr(at, end - at)));
    // The arguments, split at the commas outside quotes and brackets.
    std::vector<std::string> arguments;
    const std::size_t open = sql.find('(', end);
    if (open != std::string::npos) {
        std::string current;
        // Counts brackets opened inside an argument, so that a comma within them does not split
        // it: (a, f(x, y), b) gives three arguments.
        int depth = 0;
        for (std::size_t i = open + 1; i < sql.size(); ++i) {
            const char c = sql[i];
            if (isQuote(c)) {
                const std::size_t next = skipQuoted(sql, i);
                current += sql.substr(i, next - i);
                // One less than the position after the quote, because the loop's own ++i follows.
                i = next - 1;
                continue;
            }
            if (c == '(')
                ++depth;
            // At depth 0 this is the bracket that ends the list. An inner one only lowers the
            // depth and is then kept as part of the argument's text.
            if (c == ')' && depth-- == 0)
                break;
            if (c == ',' && depth == 0) {
                arguments.push_back(current);
                current.clear();
                continue;
            }
            current += c;
        }
        // The last argument has no comma after it. An empty list yields one empty argument, which
        // the search for '=' below passes over.
        arguments.push_back(current);
    }
    for (const ModuleShape& shape : knownModules()) {
        if (declaration.module == shape.module) {
            declaration.kind = shape.kind;
            declaration.shadowSuffixes = shape.suffixes;
        }
    }
    if (declaration.kind != VirtualDeclaration::Kind::FullText)
        return declaration;
    for (const std::string& argument : arguments) {
        // Split at the first '='. The whole option name is compared, without quotes or case, so
        // Content = "docs" is taken while content_rowid=id is not, and neither is a plain column
        // called content.
        const std::size_t equals = argument.find('=');
        if (equals == std::string::npos || DBModule::AsciiLower(unquoted(argument.substr(0, equals))) != "content")
            continue;
        // The option with an empty value means that no content is kept, and any other value names
        // the table holding it. If the option is repeated, the last one counts.
        declaration.contentTable = unquoted(argument.substr(equals + 1));
        declaration.content = declaration.contentTable.empty() ? VirtualDeclaration::Content::None
                                                               : VirtualDeclaration::Content::External;
    }
    return declaration;
}

// The shadow tables are copied as stored rather than the virtual table's rows written through its
// module: that keeps each index as the input holds it, which is also the only way to bring back a
// contentless full-text table (its rows cannot be read back as text). Each is read like any table,
// so the pages SQLite cannot read give their rows too.
ShadowCopy CopyShadowTables(RunState& state, sqlite3* in, sqlite3* out, const std::string& table,
                            const std::vector<std::string>& shadows, salvage::TableRows* pages, int textEncoding,
                            TableAccount& account)
{
    const VirtualDeclaration declaration = ParseVirtualDeclaration(declarationOf(in, table));
    // Decided from the input's declaration, and lower-cased for the comparison with each shadow
    // name at the end of the loop.
    const std::string content = DBModule::AsciiLower(contentShadow(table, declaration));
    bool contentCounted = false;
    for (const std::string& shadow : shadows) {
        // Each shadow table gets an account of its own first, because its copied rows are not rows
        // of the virtual table; only chosen figures are carried over below.
        TableAccount part;
        part.name = shadow;
        // Used when a table, or the rest of it, gives nothing more. How many rows that is cannot
        // be told, so it counts as one unreadable row, with the reason.
        const auto lose = [&](const std::string& why) {
            ++part.unreadableRows;
            AddReason(part, why);
            state.rowError("Table " + table + ": shadow table " + shadow + ": " + why, "");
        };
        std::string why;
        TableLayout columns = ReadTableLayout(in, shadow);
        // The output's shadow tables are not empty: declaring a virtual table makes the module
        // write starting rows, such as the empty root node of an R*Tree. They would clash with the
        // copied rows or mix with them.
        if (!ExecSql(out, "DELETE FROM " + DBModule::SQLiteEscape(shadow), why)) {
            // A shadow table that this SQLite's module does not make (another version wrote it).
            lose("it could not be written: " + why);
        } else if (!columns.why.empty()) {
            lose("it could not be read: " + columns.why);
        } else {
            TablePlan plan;
            plan.name = shadow;
            TableCopy copy(state, in, out, part, plan);
            const bool withoutRowid = IsWithoutRowid(in, shadow);
            // A WITHOUT ROWID table, such as the _idx and _config tables of fts5, has no row ids
            // to walk by, so it is read in one scan.
            bool goOn = withoutRowid ? copy.copyByScan(columns) : copy.copyByRowid(columns);
            if (copy.aborted())
                return ShadowCopy::OutputCorrupt;
            const std::uint32_t root = pages ? rootPageOf(in, shadow) : 0;
            // Records of a WITHOUT ROWID table store the key columns first, not in declared order.
            // Raw pages can be read into the right columns only once ApplyKeyOrder has succeeded;
            // otherwise the pass is left out.
            if (goOn && root != 0 && (!withoutRowid || ApplyKeyOrder(in, shadow, columns)))
                goOn = copy.pagePass(*pages, textEncoding, root, columns, withoutRowid);
            if (copy.aborted())
                return ShadowCopy::OutputCorrupt;
            // Damage that stopped SQLite's own reading counts as a loss here only if the page pass
            // did not get done after it.
            if (part.stoppedByDamage && !copy.pagePassDone())
                lose(copy.damageMessage());
            // This return, like the two for a corrupt output, leaves before addLosses, so the
            // current shadow table's figures do not reach `account`; those of the tables before it
            // already have.
            if (!goOn)
                return ShadowCopy::Stop;
        }
        // These figures are set, not added. If docs_content gave 900 rows and docs_data 40, the
        // full-text table docs counts 900 copied rows.
        if (DBModule::AsciiLower(shadow) == content) {
            account.copied = part.copied;
            account.addedFromPages = part.addedFromPages;
            account.addedHidden = part.addedHidden;
            contentCounted = true;
        }
        addLosses(account, part);
    }
    // The count as the input's module answers it: the output's module still holds what it cached
    // when the declaration ran.
    if (!contentCounted)
        account.copied = countRows(in, table, 0);
    return ShadowCopy::Done;
}

// Finds the virtual table that a shadow table belongs to, provided it was created on the output;
// otherwise the result is empty. The returned pointer leads into account.tables, so it holds only
// as long as that vector is not changed in size.
ShadowOwner FindShadowOwner(RunAccount& account, const std::vector<TablePlan>& tables, const SchemaCopy& schema,
                            const std::string& shadow)
{
    const std::string lower = DBModule::AsciiLower(shadow);
    for (const TablePlan& table : tables) {
        const std::vector<std::string>& shadows = schema.shadowsOf(table.name);
        if (std::none_of(shadows.begin(), shadows.end(),
                         [&lower](const std::string& s) { return DBModule::AsciiLower(s) == lower; }))
            continue;
        for (TableAccount& owner : account.tables) {
            if (owner.name != table.name || !owner.created)
                continue;
            const std::string content = contentShadow(table.name, ParseVirtualDeclaration(table.create));
            // The second value tells whether a row of this shadow table stands for one row of its
            // owner, as in contentShadow.
            return ShadowOwner{&owner, DBModule::AsciiLower(content) == lower};
        }
    }
    return {};
}

namespace {

// Moves the rows of `from` into `to` (same columns), row ids kept.
bool moveRows(sqlite3* out, const std::string& from, const std::string& to, std::string& why)
{
    TableLayout columns = ReadTableLayout(out, to);
    if (!columns.why.empty()) {
        why = columns.why;
        return false;
    }
    std::vector<std::string> names = columns.names;
    // Without the row id in the column list, SQLite could number the rows afresh, and the module's
    // tables refer to each other's rows by id. A WITHOUT ROWID table has none to name.
    if (!IsWithoutRowid(out, to) && !columns.rowidName.empty())
        names.insert(names.begin(), columns.rowidName);
    const std::string list = ColumnList(names);
    // The DELETE removes the starting rows the new declaration wrote. The source is dropped only
    // after its rows went in, and declareOver's savepoint undoes the whole chain if a step fails.
    return ExecSql(out, "DELETE FROM " + DBModule::SQLiteEscape(to), why)
           && ExecSql(out,
                      "INSERT INTO " + DBModule::SQLiteEscape(to) + " (" + list + ") SELECT " + list + " FROM "
                          + DBModule::SQLiteEscape(from),
                      why)
           && ExecSql(out, "DROP TABLE " + DBModule::SQLiteEscape(from), why);
}

// Declares a virtual table by `sql` over the ordinary tables that hold its shadow tables' rows: they are
// set aside under other names, the declaration makes its own shadow tables, and their rows move in.
bool declareOver(sqlite3* out, const std::string& sql, const std::vector<std::string>& shadows, std::string& why)
{
    // A savepoint works both inside an open transaction and outside one, and lets a declaration
    // that fails leave the tables as they were for the next candidate.
    if (!ExecSql(out, "SAVEPOINT ostrell_virtual", why))
        return false;
    std::vector<std::pair<std::string, std::string>> moved;  // shadow, its rows' place meanwhile
    bool ok = true;
    for (std::size_t i = 0; ok && i < shadows.size(); ++i) {
        // The names have to be free before the declaration runs, since the module creates tables
        // under them. The position keeps the substitutes apart: docs_data as the first becomes
        // ostrell_shadow_0_docs_data.
        std::string aside = "ostrell_shadow_" + std::to_string(i) + "_" + shadows[i];
        ok = ExecSql(
            out, "ALTER TABLE " + DBModule::SQLiteEscape(shadows[i]) + " RENAME TO " + DBModule::SQLiteEscape(aside),
            why);
        moved.emplace_back(shadows[i], std::move(aside));
    }
    // Has to stand between the two loops: after the old tables are out of the way, and before
    // their rows can move into the ones made here.
    ok = ok && ExecSql(out, sql, why);
    for (std::size_t i = 0; ok && i < moved.size(); ++i) {
        if (tableExists(out, moved[i].first))
            ok = moveRows(out, moved[i].second, moved[i].first, why);
        else  // not one the module makes: it stays an ordinary table, under its name
            ok = ExecSql(out,
                         "ALTER TABLE " + DBModule::SQLiteEscape(moved[i].second) + " RENAME TO "
                             + DBModule::SQLiteEscape(moved[i].first),
                         why);
    }
    // The clean-up writes its messages here so that `why` still holds the failure that caused it.
    std::string ignored;
    // ROLLBACK TO undoes the work but keeps the savepoint open; the RELEASE after it closes it.
    if (!ok) {
        (void)ExecSql(out, "ROLLBACK TO ostrell_virtual", ignored);
        (void)ExecSql(out, "RELEASE ostrell_virtual", ignored);
        return false;
    }
    return ExecSql(out, "RELEASE ostrell_virtual", why);
}

std::string howToMakeAgain(const std::string& table, const std::string& module)
{
    const std::string q = DBModule::QuoteIdentifier(table);
    // The 'rebuild' command belongs to the full-text modules, so the R*Tree advice ends with
    // copying the rows.
    if (module == "rtree")
        return "to make it again, rename them, declare it (CREATE VIRTUAL TABLE " + q
               + " USING rtree(id, ...) with as many coordinates as before) and copy their rows into its "
                 "shadow tables of the same names.";
    return "to make it again, rename them, declare it (CREATE VIRTUAL TABLE " + q + " USING " + module
           + "(...) with its columns) and copy their rows into its shadow tables of the same names, then run "
             "INSERT INTO "
           + q + "(" + q + ") VALUES('rebuild').";
}

// Shadow tables with no virtual table: prefix (lower case) -> module guessed from their names, and
// the tables.
std::map<std::string, std::pair<std::string, std::vector<std::string>>> orphanShadowGroups(sqlite3* out)
{
    // Names are read into a list first, in name order, because every module below goes through
    // them again.
    std::vector<std::string> tables;
    PreparedStatement list(out, "SELECT name FROM sqlite_master WHERE type='table' ORDER BY name");
    while (list.ok() && list.step() == SQLITE_ROW)
        tables.emplace_back(list.columnText(0));
    std::map<std::string, std::pair<std::string, std::vector<std::string>>> groups;
    for (const ModuleShape& module : knownModules()) {
        // For example, docs_idx with the columns segid, term and pgno gives the prefix docs, and
        // with docs_data beside it the two form an fts5 group. If a table docs exists, the shadow
        // tables have their owner and are no orphans.
        for (const std::string& marked : tables) {
            const std::string lower = DBModule::AsciiLower(marked);
            if (!endsWith(lower, module.marker))
                continue;
            // Lower-casing ASCII letters changes no lengths, so the size of this prefix also cuts
            // the name as it was written.
            const std::string prefix = lower.substr(0, lower.size() - std::string(module.marker).size());
            // A table of the user's that happens to end so is no shadow table: the module's own
            // columns tell.
            if (groups.count(prefix) || tableExists(out, marked.substr(0, prefix.size()))
                || ColumnNames(out, marked) != module.markerColumns)
                continue;
            std::vector<std::string> found;
            for (const std::string& table : tables)
                for (const std::string& suffix : module.suffixes)
                    if (DBModule::AsciiLower(table) == prefix + suffix)
                        found.push_back(table);
            // One table of such a name may be anybody's; two or more of one module's are its.
            if (found.size() >= 2)
                groups[prefix] = {module.module, std::move(found)};
        }
    }
    return groups;
}

}  // namespace

// Works on the output after its tables are there, and does something only for shadow tables whose
// virtual table is missing. Each group ends either with a declaration made again or with a
// reported error that tells how to do it by hand.
void RestoreVirtualTables(RunState& state, Database& output, salvage::PageSource* pages,
                          const std::vector<salvage::SchemaEntry>& schema)
{
    sqlite3* out = output.handle();
    const auto groups = orphanShadowGroups(out);
    if (groups.empty())
        return;
    // Where a declaration may survive: the schema the run read, then every schema-shaped record of
    // the file's pages (old versions on freed pages too), newest first.
    std::vector<salvage::SchemaEntry> found = schema;
    if (pages) {
        std::vector<salvage::SchemaEntry> scanned = salvage::ScanSchemaRecords(*pages);
        // A higher row id in the schema table usually means a later entry. The sort is stable, so
        // entries with equal ids stay in the order the scan found them.
        std::stable_sort(
            scanned.begin(), scanned.end(),
            [](const salvage::SchemaEntry& a, const salvage::SchemaEntry& b) { return a.rowid > b.rowid; });
        // Appended behind the schema that was read, so its entries are tried before anything found
        // by scanning.
        found.insert(found.end(), scanned.begin(), scanned.end());
    }
    for (const auto& [prefix, group] : groups) {
        // The prefix is lower case; the name for messages and for counting takes its spelling from
        // the first shadow table.
        const std::string name = group.second.front().substr(0, prefix.size());
        bool declared = false;
        // The same statement often lies on several pages; each text is tried once per group.
        std::set<std::string> tried;
        for (const salvage::SchemaEntry& entry : found) {
            std::string why;
            // A virtual table has root page 0, which sets its entry apart from ordinary tables.
            // The text may come from a damaged page and is about to be run, so it must also be one
            // single CREATE statement and begin with the 20 characters of "create virtual table",
            // the form in which SQLite stores such declarations.
            if (entry.type != "table" || !entry.hasSql || entry.rootPage != 0
                || DBModule::AsciiLower(entry.name) != prefix || !tried.insert(entry.sql).second
                || ParseVirtualDeclaration(entry.sql).module != group.first
                || !output.isOneCreateStatement(entry.sql, Database::CreateKind::Table, why)
                || DBModule::AsciiLower(trimmed(entry.sql).substr(0, 20)) != "create virtual table")
                continue;
            if (!declareOver(out, entry.sql, group.second, why)) {
                state.log("Table " + name + ": a declaration found on the pages could not be made again (" + why + ")."
                          + kLineEnd);
                // declareOver has rolled back, so the shadow tables are under their own names
                // again and an older declaration can be tried.
                continue;
            }
            state.log("Table " + name
                      + ": its virtual table declaration, found on the pages, is made again over "
                        "its shadow tables: "
                      + entry.sql + kLineEnd);
            declared = true;
            for (TableAccount& account : state.account.tables) {
                if (DBModule::AsciiLower(account.name) != prefix || account.created)
                    continue;
                // The rows it stands for came back in its shadow tables.
                account.created = account.declarationAccepted = true;
                // The reasons noted so far explain why the table was not made, which no longer
                // holds.
                account.reasons.clear();
                account.copied = countRows(out, name, 0);
            }
            break;
        }
        if (declared)
            continue;
        std::string names;
        for (const std::string& table : group.second)
            names += (names.empty() ? "" : ", ") + table;
        const std::string line = "Table " + name + ": the declaration of this " + group.first
                                 + " virtual table is lost; its shadow tables came back as ordinary tables (" + names
                                 + "): " + howToMakeAgain(name, group.first);
        state.log(line + kLineEnd);
        state.error(line, "");
    }
}

namespace {

// The full-text modules take commands as an insert into the hidden column that bears the table's
// own name, with the command as its value.
bool command(sqlite3* out, const std::string& table, const char* what, std::string& why)
{
    const std::string q = DBModule::QuoteIdentifier(table);
    return ExecSql(out, "INSERT INTO " + q + "(" + q + ") VALUES('" + what + "')", why);
}

// The table's own check; an external-content table of the newer module holds its index against
// the content only when asked to with rank 1.
bool integrityCheck(sqlite3* out, const std::string& table, const VirtualDeclaration& declaration, std::string& why)
{
    if (declaration.module != "fts5" || declaration.content != VirtualDeclaration::Content::External)
        return command(out, table, "integrity-check", why);
    const std::string q = DBModule::QuoteIdentifier(table);
    return ExecSql(out, "INSERT INTO " + q + "(" + q + ", rank) VALUES('integrity-check', 1)", why);
}

// An index the copy left whole (and that passes its own check) stays as the input had it; any
// other is rebuilt from its content, where it has one.
void rebuildFullText(RunState& state, sqlite3* out, const std::string& table, const VirtualDeclaration& declaration,
                     bool damaged)
{
    const std::string q = DBModule::QuoteIdentifier(table);
    std::string why;
    // A damaged copy goes on to the rebuild without being asked for its own check first.
    if (!damaged && integrityCheck(out, table, declaration, why))
        return;
    // A contentless table has nothing to rebuild from and goes straight to the check below.
    if (declaration.content != VirtualDeclaration::Content::None) {
        // BEGIN fails inside a transaction, so none may be open on the output here. The rebuild is
        // kept only if its COMMIT succeeds too.
        const bool rebuilt =
            ExecSql(out, "BEGIN", why) && command(out, table, "rebuild", why) && ExecSql(out, "COMMIT", why);
        if (!rebuilt) {
            std::string ignored;
            (void)ExecSql(out, "ROLLBACK", ignored);
            const std::string line = "Full-text table " + table + ": its index could not be rebuilt (" + why
                                     + "); once its content is back, run INSERT INTO " + q + "(" + q
                                     + ") VALUES('rebuild').";
            state.log(line + kLineEnd);
            state.error(line, "");
            return;
        }
    }
    // Reached after a rebuild, or for a contentless table without one. A contentless index that
    // passes is left as copied, and nothing is logged, since nothing was rebuilt.
    if (integrityCheck(out, table, declaration, why)) {
        if (declaration.content != VirtualDeclaration::Content::None)
            state.log("Full-text table " + table + ": its index was rebuilt from its content." + kLineEnd);
        return;
    }
    std::string line = "Full-text table " + table + ": its index fails its own check (" + why + ")";
    if (declaration.content == VirtualDeclaration::Content::None)
        line += "; it keeps no copy of its documents, so the index cannot be rebuilt: make the table again and "
                "insert its documents anew.";
    else
        line += "; after its content table is complete, run INSERT INTO " + q + "(" + q + ") VALUES('rebuild').";
    state.log(line + kLineEnd);
    state.error(line, "");
}

// Whether the copy of `table` (with `shadows`, or of a table named like its shadow tables) did
// not come back as the input held it.
bool copiedWithDamage(const RunAccount& account, const std::string& table, bool shadows)
{
    const std::string lower = DBModule::AsciiLower(table);
    // Rows gained from pages or orphans count as well as rows lost, because an index copied as
    // stored need not know of them. Matching by prefix can take in an unrelated table such as
    // docs_archive, at the cost of a rebuild that was not needed.
    return std::any_of(account.tables.begin(), account.tables.end(), [&lower, shadows](const TableAccount& t) {
        const std::string name = DBModule::AsciiLower(t.name);
        return (name == lower || (shadows && name.rfind(lower + "_", 0) == 0))
               && (t.lostSomething() || t.addedFromPages > 0 || t.placedFromOrphans > 0);
    });
}

// rtreecheck answers "ok" or a description of what is wrong. If it cannot be run, the error
// message serves as the verdict, so anything other than "ok" counts as a failure.
std::string rtreeVerdict(sqlite3* out, const std::string& table)
{
    PreparedStatement check(out, "SELECT rtreecheck(" + DBModule::SQLiteEscape(table) + ")");
    if (!check.ok() || check.step() != SQLITE_ROW)
        return check.errorMessage();
    return std::string(check.columnText(0));
}

// An R*Tree that fails its check is made again from the entries of its leaf nodes; the rows it
// stands for in the account are then those that came back.
void checkRTree(RunState& state, sqlite3* out, const std::string& table, const std::string& declaration)
{
    const std::string verdict = rtreeVerdict(out, table);
    if (verdict == "ok")
        return;
    std::int64_t entries = 0;
    std::string why;
    // The rebuilt tree has to pass the same check before it is accepted. The log line still quotes
    // the first verdict, the reason for the rebuild.
    if (RebuildRTree(out, table, declaration, entries, why) && rtreeVerdict(out, table) == "ok") {
        state.log("R*Tree " + table + ": rebuilt from the entries its leaf nodes still hold (" + std::to_string(entries)
                  + "), as its check failed: " + verdict + kLineEnd);
        for (TableAccount& account : state.account.tables) {
            if (DBModule::AsciiLower(account.name) != DBModule::AsciiLower(table) || account.recovered() <= entries)
                continue;
            // Takes the rows that did not return off the copied ones first, then off those from
            // pages, neither going below zero. With 10 copied, 50 from pages, recovered() at 60
            // and 30 entries, 30 are over: 10 come off `copied`, leaving 0, and 20 off
            // `addedFromPages`, leaving 30.
            const std::int64_t over = account.recovered() - entries;
            const std::int64_t fromCopy = std::min(over, account.copied);
            account.copied -= fromCopy;
            account.addedFromPages -= std::min(over - fromCopy, account.addedFromPages);
        }
        return;
    }
    // `why` can be empty here, when the rebuild itself ran but the new tree failed its check; the
    // brackets are then left out.
    const std::string line = "R*Tree " + table + ": its check fails (" + verdict + ") and it could not be rebuilt"
                             + (why.empty() ? std::string() : " (" + why + ")")
                             + "; make it again from the rows it still gives (CREATE VIRTUAL TABLE ... USING "
                               "rtree, then INSERT ... SELECT * FROM "
                             + DBModule::QuoteIdentifier(table) + ").";
    state.log(line + kLineEnd);
    state.error(line, "");
}

}  // namespace

// With `fromPages` set, each full-text index that has content is rebuilt even if its copy looks
// whole. R*Trees do not depend on it: their check alone decides.
void RebuildVirtualIndexes(RunState& state, sqlite3* out, bool fromPages)
{
    // The list is complete and its statement reset before any work starts, so that no open read of
    // the schema stands in the way of rebuilds that write and commit.
    std::vector<std::pair<std::string, std::string>> tables;
    PreparedStatement list(out, "SELECT name, sql FROM sqlite_master WHERE type='table' AND sql LIKE 'create "
                                "virtual table%' ORDER BY name");
    while (list.ok() && list.step() == SQLITE_ROW)
        tables.emplace_back(list.columnText(0), list.columnText(1));
    list.reset();
    for (const auto& [name, sql] : tables) {
        const VirtualDeclaration declaration = ParseVirtualDeclaration(sql);
        // An external-content index also depends on a table outside its shadow tables, so damage
        // to that table alone leads to a rebuild. Only that table itself is looked up, hence the
        // false. Virtual tables of other kinds are left alone.
        if (declaration.kind == VirtualDeclaration::Kind::FullText)
            rebuildFullText(state, out, name, declaration,
                            fromPages || copiedWithDamage(state.account, name, true)
                                || (declaration.content == VirtualDeclaration::Content::External
                                    && copiedWithDamage(state.account, declaration.contentTable, false)));
        else if (declaration.kind == VirtualDeclaration::Kind::RTree)
            checkRTree(state, out, name, sql);
    }
}

}  // namespace ostrell::recovery
