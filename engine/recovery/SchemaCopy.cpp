#include "engine/recovery/SchemaCopy.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RowsDeclaration.h"
#include "engine/recovery/TableLayout.h"
#include "engine/recovery/TablesAhead.h"

namespace ostrell::recovery {

namespace {

std::string columnString(const PreparedStatement& statement, int column)
{
    return std::string(statement.columnText(column));
}

// What SQLite makes of a table: its columns, the indexes its constraints make, and its kind. With
// `asRows`, as it should read when declared by DeclarationForRows(): stored generated columns
// ordinary, virtual ones without NOT NULL.
std::string shapeOf(sqlite3* db, const std::string& table, bool asRows, bool withTypes = true)
{
    const std::string name = DBModule::SQLiteEscape(table);
    std::string shape;
    PreparedStatement columns(db,
                              "SELECT cid, name, type, pk, hidden, \"notnull\" FROM pragma_table_xinfo(" + name + ")");
    while (columns.ok() && columns.step() == SQLITE_ROW) {
        int hidden = static_cast<int>(columns.columnInt64(4));
        int notNull = static_cast<int>(columns.columnInt64(5));
        if (asRows && hidden == 2)
            notNull = 0;
        if (asRows && hidden == 3)
            hidden = 0;
        shape += columnString(columns, 0) + "|" + columnString(columns, 1) + "|"
                 + (withTypes ? columnString(columns, 2) : std::string()) + "|" + columnString(columns, 3) + "|"
                 + std::to_string(hidden) + "|" + std::to_string(notNull) + "\n";
    }
    PreparedStatement indexes(
        db, "SELECT l.name, l.\"unique\", l.origin, l.partial, x.seqno, x.cid, x.name, x.\"desc\", x.coll, "
            "x.key FROM pragma_index_list("
                + name
                + ") AS l, pragma_index_xinfo(l.name) AS x "
                  "ORDER BY l.name, x.seqno");
    while (indexes.ok() && indexes.step() == SQLITE_ROW)
        for (int i = 0; i < 10; ++i)
            shape += columnString(indexes, i) + (i < 9 ? "|" : "\n");
    PreparedStatement kind(db, "SELECT type, wr, strict FROM pragma_table_list(" + name + ") WHERE schema = 'main'");
    while (kind.ok() && kind.step() == SQLITE_ROW)
        shape += columnString(kind, 0) + "|" + columnString(kind, 1) + "|" + columnString(kind, 2) + "\n";
    return shape;
}

const char* kindName(const std::string& type)
{
    if (type == "index")
        return "Index";
    if (type == "view")
        return "View";
    return "Trigger";
}

}  // namespace

SchemaCopy::SchemaCopy(std::unique_ptr<SchemaSource> source, Database& output, LogFn log, ErrorFn error)
    : mSource(std::move(source)), mOutput(output), mLog(std::move(log)), mError(std::move(error))
{
    SchemaSource::Virtuals virtuals = mSource->virtuals();
    mShadows = std::move(virtuals.shadows);
    mWithoutRowid = std::move(virtuals.withoutRowid);
}

SchemaCopy::~SchemaCopy()
{
    if (mCallbackSet && mOutput.handle())
        sqlite3_collation_needed(mOutput.handle(), nullptr, nullptr);
}

int SchemaCopy::compareBinary(void*, int leftSize, const void* left, int rightSize, const void* right)
{
    const int common = leftSize < rightSize ? leftSize : rightSize;
    const int order = common > 0 ? std::memcmp(left, right, static_cast<std::size_t>(common)) : 0;
    return order != 0 ? order : leftSize - rightSize;
}

void SchemaCopy::collationNeeded(void* self, sqlite3* db, int /*textRep*/, const char* name)
{
    auto* copy = static_cast<SchemaCopy*>(self);
    if (!name || sqlite3_create_collation_v2(db, name, SQLITE_UTF8, nullptr, compareBinary, nullptr) != SQLITE_OK)
        return;
    if (copy->mCollationsAdded.insert(DBModule::AsciiLower(name)).second)
        copy->mLog("Collation " + std::string(name)
                   + " is not known here: it compares as BINARY in the new database.\n");
}

void SchemaCopy::unknownFunction(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_error(context, static_cast<const std::string*>(sqlite3_user_data(context))->c_str(), -1);
}

// SQLite refuses a CREATE TABLE whose CHECK or generated column, and a CREATE INDEX whose
// expression, calls a function it does not know, even where the copy never calls it (CHECK
// constraints are not judged). Of the ways to still make them, a stand-in of the same name that
// fails whenever it is called changes least: the declarations stay as the input has them and no
// stored value is made up. Whatever does call it fails and is reported with that reason: an
// expression index over rows. The rows of a table with a generated column over it are copied
// under another declaration (see routeGeneratedColumns), as SQLite computes generated columns on
// every INSERT, virtual ones too. The names are found by making the input's tables and indexes in
// an empty database in memory.
void SchemaCopy::standInForUnknownFunctions()
{
    sqlite3* out = mOutput.handle();
    // The declarations: the input's, or those found on the pages. Each table is declared in the
    // scratch database with its own indexes only, then dropped: a schema change costs SQLite a walk
    // over the whole schema, so a scratch database holding every table would make many tables cost
    // the square of their number (and a page of memory each).
    struct Declaration {
        bool index;
        std::string name, table, sql;
    };
    std::vector<Declaration> tables;
    std::multimap<std::string, Declaration> indexes;  // by their table's lower-case name
    for (const SchemaSource::Object& object : mSource->tablesAndIndexes()) {
        if (object.type == "index")
            indexes.emplace(DBModule::AsciiLower(object.table),
                            Declaration{true, object.name, object.table, object.sql});
        else
            tables.push_back(Declaration{false, object.name, object.table, object.sql});
    }
    std::vector<const Declaration*> order;  // null: drop the table declared last
    std::set<std::string> declared;
    // A table declaration names a function only in a DEFAULT, CHECK or generated (AS) clause: one
    // without any of these words, and without indexes, need not be declared there at all.
    auto mayNameAFunction = [](const std::string& sql) {
        const std::string text = DBModule::AsciiLower(sql);
        return text.find("default") != std::string::npos || text.find("check") != std::string::npos
               || text.find("as") != std::string::npos;
    };
    for (const Declaration& table : tables) {
        const auto [first, last] = indexes.equal_range(DBModule::AsciiLower(table.name));
        declared.insert(DBModule::AsciiLower(table.name));
        if (first == last && !mayNameAFunction(table.sql))
            continue;
        order.push_back(&table);
        for (auto it = first; it != last; ++it)
            order.push_back(&it->second);
        order.push_back(nullptr);
    }
    for (const auto& [table, index] : indexes)
        if (!declared.count(table))
            order.push_back(&index);
    sqlite3* scratch = nullptr;
    if (sqlite3_open_v2(":memory:", &scratch, SQLITE_OPEN_READWRITE | SQLITE_OPEN_MEMORY, nullptr) != SQLITE_OK) {
        sqlite3_close(scratch);
        return;
    }
    sqlite3_limit(scratch, SQLITE_LIMIT_ATTACHED, 0);
    sqlite3_collation_needed(scratch, nullptr, [](void*, sqlite3* db, int, const char* name) {
        sqlite3_create_collation_v2(db, name, SQLITE_UTF8, nullptr, compareBinary, nullptr);
    });
    // The functions a declaration calls, as SQLite resolves them (lower case).
    std::set<std::string> called;
    sqlite3_set_authorizer(
        scratch,
        [](void* names, int action, const char*, const char* function, const char*, const char*) {
            if (action == SQLITE_FUNCTION && function)
                static_cast<std::set<std::string>*>(names)->insert(DBModule::AsciiLower(function));
            return SQLITE_OK;
        },
        &called);
    constexpr const char* kNoSuchFunction = "no such function: ";
    constexpr int kFlags = SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS;
    const Declaration* lastTable = nullptr;
    for (const Declaration* declaration : order) {
        if (!declaration) {
            const std::string drop = "DROP TABLE IF EXISTS main." + DBModule::SQLiteEscape(lastTable->name);
            (void)sqlite3_exec(scratch, drop.c_str(), nullptr, nullptr, nullptr);
            continue;
        }
        if (!declaration->index)
            lastTable = declaration;
        const std::string& sql = declaration->sql;
        std::string why;
        if (!mOutput.isOneCreateStatement(
                sql, declaration->index ? Database::CreateKind::Index : Database::CreateKind::Table, why))
            continue;
        // One name per attempt; a declaration rarely names more than a few.
        bool made = false;
        for (int attempt = 0; attempt < 16; ++attempt) {
            called.clear();
            if (sqlite3_exec(scratch, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
                made = true;
                break;
            }
            const std::string message = sqlite3_errmsg(scratch);
            if (message.compare(0, std::strlen(kNoSuchFunction), kNoSuchFunction) != 0)
                break;
            const std::string name = message.substr(std::strlen(kNoSuchFunction));
            // A function only the output knows (none today) is the output's to answer.
            const std::string known = "SELECT count(*) FROM pragma_function_list WHERE name = "
                                      + DBModule::SQLiteEscape(DBModule::AsciiLower(name));
            if (FirstInteger(out, known, 0) != 0)
                break;
            auto [added, isNew] =
                mFunctionsAdded.emplace(DBModule::AsciiLower(name), "function " + name + " is not known here");
            if (!isNew
                || sqlite3_create_function_v2(scratch, name.c_str(), -1, kFlags, nullptr, unknownFunction, nullptr,
                                              nullptr, nullptr)
                       != SQLITE_OK
                || sqlite3_create_function_v2(out, name.c_str(), -1, kFlags, &added->second, unknownFunction, nullptr,
                                              nullptr, nullptr)
                       != SQLITE_OK)
                break;
            mLog("Function " + name
                 + " is not known here: the new database has a stand-in of that name that fails "
                   "when called, so that the declarations naming it are kept as they are.\n");
        }
        if (made && !declaration->index && std::any_of(called.begin(), called.end(), [&](const std::string& function) {
                return mFunctionsAdded.count(function) != 0;
            }))
            routeGeneratedColumns(scratch, declaration->name, sql);
    }
    sqlite3_close(scratch);
}

// A table whose generated columns call a stand-in loses every row if SQLite computes them while the
// rows are copied. A virtual column is not stored, so computing NULL in its place changes no byte;
// a stored one holds in each record what the function gave when the row was written, so the copy
// writes that value as an ordinary column would, and SQLite stores it at the same place. Both
// come from one other declaration, checked here against the input's (columns, their order and
// kinds, the indexes of its constraints) before it is used. No route where a constraint's index
// holds a virtual column: the index would store NULL for what the function gives. Such a table,
// like one whose declaration cannot be changed safely, keeps its rows refused with the stand-in's
// reason: no value is made up.
void SchemaCopy::routeGeneratedColumns(sqlite3* scratch, const std::string& table, const std::string& declaration)
{
    const std::string name = DBModule::SQLiteEscape(table);
    std::vector<int> hidden;
    std::string virtuals;
    PreparedStatement columns(scratch, "SELECT hidden, cid FROM pragma_table_xinfo(" + name + ")");
    while (columns.ok() && columns.step() == SQLITE_ROW) {
        hidden.push_back(static_cast<int>(columns.columnInt64(0)));
        if (hidden.back() == 2)
            virtuals += (virtuals.empty() ? "" : ",") + columnString(columns, 1);
    }
    if (std::none_of(hidden.begin(), hidden.end(), [](int kind) { return kind == 2 || kind == 3; }))
        return;
    if (!virtuals.empty()
        && FirstInteger(scratch,
                        "SELECT count(*) FROM pragma_index_list(" + name
                            + ") AS l, pragma_index_xinfo(l.name) "
                              "AS x WHERE l.origin IN ('u', 'pk') AND x.cid IN ("
                            + virtuals + ")",
                        1)
               != 0)
        return;
    const std::string rows = DeclarationForRows(declaration, hidden);
    if (rows.empty())
        return;
    const std::string expected = shapeOf(scratch, table, true);
    const std::string drop = "DROP TABLE main." + name;
    bool same = false;
    if (sqlite3_exec(scratch, drop.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK)
        return;
    if (sqlite3_exec(scratch, rows.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK) {
        same = shapeOf(scratch, table, false) == expected;
        (void)sqlite3_exec(scratch, drop.c_str(), nullptr, nullptr, nullptr);
    }
    // The table's own indexes are declared after it.
    if (sqlite3_exec(scratch, declaration.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK && same)
        mRoutes[DBModule::AsciiLower(table)] = RowsRoute{declaration, rows};
}

const std::string& SchemaCopy::rowsDeclaration(const std::string& table, const std::string& declaration) const
{
    const auto route = mRoutes.find(DBModule::AsciiLower(table));
    return route != mRoutes.end() && route->second.declaration == declaration ? route->second.rowsDeclaration
                                                                              : declaration;
}

bool SchemaCopy::beginRows(const std::string& table, const std::string& declaration)
{
    mRowsUnder.clear();
    const auto route = mRoutes.find(DBModule::AsciiLower(table));
    if (route == mRoutes.end() || route->second.declaration != declaration)
        return false;
    mRowsUnder = DBModule::AsciiLower(table);
    mPutBack = route->second.declaration;
    mLog("Table " + table
         + " has generated columns that call a function not known here: its rows are copied with "
           "the stored values as they are, and its virtual columns are not computed while they are copied.\n");
    return true;
}

bool SchemaCopy::endRows(const std::string& table, std::string& why)
{
    if (!mCollationsAdded.empty())
        reportConstraintCollations(table);
    if (mRowsUnder.empty() || mRowsUnder != DBModule::AsciiLower(table))
        return true;
    mRowsUnder.clear();
    // The rows are in; the input's declaration is put back in their place.
    return replaceDeclaration(table, mPutBack, why);
}

bool SchemaCopy::replaceDeclaration(const std::string& table, const std::string& declaration, std::string& why)
{
    sqlite3* out = mOutput.handle();
    const std::int64_t version = FirstInteger(out, "PRAGMA schema_version", -1);
    const std::string name = DBModule::SQLiteEscape(table);
    bool ok = version >= 0 && exec("PRAGMA writable_schema = ON", why)
              && exec("UPDATE sqlite_master SET sql = " + DBModule::SQLiteEscape(declaration)
                          + " WHERE type = 'table' AND name = " + name + " COLLATE NOCASE",
                      why);
    std::string off;
    ok = exec("PRAGMA writable_schema = OFF", off) && ok;
    ok = ok && exec("PRAGMA schema_version = " + std::to_string(version + 1), why);
    if (ok
        && FirstText(out, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = " + name + " COLLATE NOCASE")
               != declaration) {
        ok = false;
        why = "its declaration could not be put back";
    }
    if (!ok && why.empty())
        why = off.empty() ? "its declaration could not be put back" : off;
    return ok;
}

// A column's declared type converts some values on INSERT (integer 5 into a TEXT column becomes
// '5', text '0123' into an INTEGER one becomes 123); the input holds them unconverted when its
// declaration was changed after they were written. Such a table's rows go in under the same
// declaration without those types, which converts nothing and, as SQLite stores a record the
// same whatever the declared types, leaves the file as the input's declaration would read it.
// Computed columns and the row id's own column keep their types: those decide what is computed
// and which column is the row id.
bool SchemaCopy::takeValuesAsGiven(const std::string& table)
{
    sqlite3* out = mOutput.handle();
    const std::string name = DBModule::SQLiteEscape(table);
    const std::string current =
        FirstText(out, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = " + name + " COLLATE NOCASE");
    const bool strict =
        FirstInteger(out, "SELECT strict FROM pragma_table_list(" + name + ") WHERE schema = 'main'", 0) != 0;
    const bool withoutRowid =
        FirstInteger(out, "SELECT wr FROM pragma_table_list(" + name + ") WHERE schema = 'main'", 0) != 0;
    std::vector<bool> keep;
    int keys = 0;
    int integerKey = -1;
    PreparedStatement columns(out, "SELECT hidden, pk, lower(type) FROM pragma_table_xinfo(" + name + ")");
    while (columns.ok() && columns.step() == SQLITE_ROW) {
        keep.push_back(columns.columnInt64(0) != 0);
        if (columns.columnInt64(1) > 0) {
            ++keys;
            if (columnString(columns, 2) == "integer")
                integerKey = static_cast<int>(keep.size()) - 1;
        }
    }
    if (keys == 1 && integerKey >= 0 && !withoutRowid)
        keep[static_cast<std::size_t>(integerKey)] = true;
    const std::string typeless = DeclarationWithoutTypes(current, keep, strict ? " ANY" : "");
    const std::string expected = shapeOf(out, table, false, false);
    std::string why = "its declaration could not be changed";
    bool ok = !typeless.empty() && replaceDeclaration(table, typeless, why);
    if (ok && shapeOf(out, table, false, false) != expected) {
        ok = false;
        why = "its declaration could not be changed";
        std::string ignored;
        (void)replaceDeclaration(table, current, ignored);
    }
    if (!ok) {
        const std::string message = "Table " + table
                                    + " holds values that its declared column types change, and its declaration "
                                      "could not be changed for them: "
                                    + why;
        mLog(message + "\n");
        mError(message, "");
        return false;
    }
    if (mRowsUnder.empty()) {
        mRowsUnder = DBModule::AsciiLower(table);
        mPutBack = current;
    }
    mLog("Table " + table
         + " holds values that its declared column types would change: its rows are copied with every value as "
           "stored, and its declaration is put back after them.\n");
    return true;
}

bool SchemaCopy::exec(const std::string& sql, std::string& why)
{
    if (mOutput.execute(sql))
        return true;
    why = mOutput.errorMessage();
    return false;
}

bool SchemaCopy::prepareOutput(bool keyed)
{
    sqlite3* out = mOutput.handle();
    if (!mSource->readable() || !out)
        return true;
    const FileSettings file = mSource->settings(keyed);
    mUserVersion = file.userVersion;
    mApplicationId = file.applicationId;
    mWal = file.wal;
    const std::string& encoding = file.encoding;
    const std::int64_t pageSize = file.pageSize;
    const std::int64_t autoVacuum = file.autoVacuum;

    std::vector<std::string> settings;
    if (!encoding.empty())
        settings.push_back("PRAGMA encoding=" + DBModule::SQLiteEscape(encoding));
    if (!keyed && pageSize > 0)
        settings.push_back("PRAGMA page_size=" + std::to_string(pageSize));
    if (autoVacuum > 0 && autoVacuum <= 2)
        settings.push_back("PRAGMA auto_vacuum=" + std::to_string(autoVacuum));
    // Rows come back as stored: a CHECK the damaged file's rows break is not the copy's to judge.
    settings.push_back("PRAGMA ignore_check_constraints=ON");
    for (const std::string& setting : settings) {
        std::string why;
        if (!exec(setting, why)) {
            mError("Unable to write the new database: " + why, setting);
            return false;
        }
    }
    sqlite3_collation_needed(out, this, collationNeeded);
    mCallbackSet = true;
    standInForUnknownFunctions();
    return true;
}

bool SchemaCopy::isVirtualWithShadows(const std::string& table) const
{
    return mShadows.count(DBModule::AsciiLower(table)) != 0;
}

const std::vector<std::string>& SchemaCopy::shadowsOf(const std::string& table) const
{
    static const std::vector<std::string> kNone;
    const auto found = mShadows.find(DBModule::AsciiLower(table));
    return found == mShadows.end() ? kNone : found->second;
}

void SchemaCopy::copySequence()
{
    if (!mSource->hasSequence()
        || FirstInteger(mOutput.handle(), "SELECT count(*) FROM sqlite_master WHERE name='sqlite_sequence'", 0) == 0)
        return;
    std::string why;
    bool ok = exec("BEGIN", why) && exec("DELETE FROM sqlite_sequence", why);
    if (ok) {
        PreparedStatement insert(mOutput.handle(), "INSERT INTO sqlite_sequence(name, seq) VALUES (?1, ?2)");
        ok = insert.ok() && mSource->writeSequence(insert, why);
        if (!ok && why.empty())
            why = sqlite3_errmsg(mOutput.handle());
    }
    if (ok && exec("COMMIT", why))
        return;
    (void)mOutput.execute("ROLLBACK");
    mLog("The AUTOINCREMENT counters could not be copied: " + why + "\n");
    mError("The AUTOINCREMENT counters could not be copied: " + why, "");
}

void SchemaCopy::recreateObjects()
{
    std::vector<SchemaSource::Object> objects;
    std::string unread;
    if (!mSource->indexesViewsTriggers(objects, unread)) {
        mLog("Indexes, views and triggers could not be read: " + unread + "\n");
        mError("Indexes, views and triggers could not be read: " + unread, "");
        return;
    }
    const std::vector<bool> made = indexesAhead(objects);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const auto& [type, name, table, sql] = objects[i];
        const Database::CreateKind kind = type == "index"  ? Database::CreateKind::Index
                                          : type == "view" ? Database::CreateKind::View
                                                           : Database::CreateKind::Trigger;
        std::string why;
        if (made[i] || (mOutput.isOneCreateStatement(sql, kind, why) && exec(sql, why))) {
            // An index sorted by a stand-in is in another order than the program that defines the
            // collation expects: there it would miss rows and fail integrity_check. It is left out,
            // and the statement that makes it whole is given to run there; a table's rows need no
            // separate index, so nothing else is lost.
            const std::string collations =
                kind == Database::CreateKind::Index && !mCollationsAdded.empty() ? standInCollations(name) : "";
            if (collations.empty())
                continue;
            (void)exec("DROP INDEX " + DBModule::SQLiteEscape(name), why);
            const std::string message = "Index " + name + " is left out: it sorts by collation " + collations
                                        + ", not known here. Run its statement where the collation is defined: " + sql;
            if (mMissing)
                mMissing->push_back(name);
            mLog(message + "\n");
            mError(message, sql);
            continue;
        }
        const std::string message = std::string(kindName(type)) + " " + name + " could not be recreated: " + why;
        if (mMissing && kind == Database::CreateKind::Index)
            mMissing->push_back(name);
        mLog(message + "\n");
        mError(message, sql);
    }
}

// Many indexes are made together, a group at a time against a schema of their own tables only
// (see TablesAhead.h): one by one, each would cost SQLite walks of the whole schema. Only plain
// statements on ordinary tables go ahead; the rest, and any that fails there, are run in turn as
// ever, so their messages are SQLite's usual ones.
std::vector<bool> SchemaCopy::indexesAhead(const std::vector<SchemaSource::Object>& objects)
{
    // Below this many, making them together saves less than it costs.
    constexpr std::size_t kFewest = 8;
    std::set<std::string> shadows;
    for (const auto& [table, names] : mShadows)
        for (const std::string& shadow : names)
            shadows.insert(DBModule::AsciiLower(shadow));
    // A collation not known here is announced in the log when a statement first needs it: an
    // index that may name one, by itself or through its table's columns, keeps its turn.
    const auto mayCollate = [](const std::string& sql) {
        return DBModule::AsciiLower(sql).find("collate") != std::string::npos;
    };
    std::set<std::string> collating;
    for (const SchemaSource::Object& object : mSource->tablesAndIndexes())
        if (object.type == "table" && mayCollate(object.sql))
            collating.insert(DBModule::AsciiLower(object.name));
    std::vector<AheadIndex> ahead;
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        const SchemaSource::Object& object = objects[i];
        const std::string table = DBModule::AsciiLower(object.table);
        std::string why;
        // Names SQLite reserves are refused only while the schema is not writable, as it is there.
        if (object.type != "index" || DBModule::AsciiLower(object.name).rfind("sqlite_", 0) == 0
            || table.rfind("sqlite_", 0) == 0 || shadows.count(table) != 0 || isVirtualWithShadows(object.table)
            || mayCollate(object.sql) || collating.count(table) != 0
            || !mOutput.isOneCreateStatement(object.sql, Database::CreateKind::Index, why))
            continue;
        ahead.push_back({object.name, object.table, object.sql});
        at.push_back(i);
    }
    std::vector<bool> made(objects.size(), false);
    if (ahead.size() < kFewest)
        return made;
    const std::vector<bool> done = CreateIndexesAhead(mOutput.handle(), ahead);
    for (std::size_t i = 0; i < done.size(); ++i)
        made[at[i]] = done[i];
    return made;
}

std::string SchemaCopy::standInCollations(const std::string& index)
{
    std::string names;
    PreparedStatement columns(mOutput.handle(), "SELECT DISTINCT coll FROM pragma_index_xinfo("
                                                    + DBModule::SQLiteEscape(index) + ") WHERE key = 1");
    while (columns.ok() && columns.step() == SQLITE_ROW) {
        const std::string collation = columnString(columns, 0);
        if (mCollationsAdded.count(DBModule::AsciiLower(collation)))
            names += (names.empty() ? "" : ", ") + collation;
    }
    return names;
}

// A UNIQUE or PRIMARY KEY's index cannot be left out without its table: the rows come back, the
// index is in BINARY order, and REINDEX in the program that defines the collation puts it right.
void SchemaCopy::reportConstraintCollations(const std::string& table)
{
    PreparedStatement indexes(mOutput.handle(), "SELECT name FROM pragma_index_list(" + DBModule::SQLiteEscape(table)
                                                    + ") WHERE origin IN ('u', 'pk') ORDER BY name");
    while (indexes.ok() && indexes.step() == SQLITE_ROW) {
        const std::string index = columnString(indexes, 0);
        const std::string collations = standInCollations(index);
        if (collations.empty())
            continue;
        // The rows are kept, but the index is not what the input's program expects: a loss to
        // report, so the run does not call itself whole.
        const std::string message = "Table " + table + ": the index of its UNIQUE or PRIMARY KEY constraint (" + index
                                    + ") is built in BINARY order, as collation " + collations
                                    + " is not known here. Run REINDEX where the collation is defined.";
        if (mRebuild)
            mRebuild->push_back(index);
        mLog(message + "\n");
        mError(message, "");
    }
}

// The statistics the input's query planner used, as stored: ANALYZE would compute other ones from
// what came back. They go in after the indexes they describe exist.
void SchemaCopy::copyStatistics()
{
    const Database* input = mSource->input();
    if (!input || !input->handle())
        return;
    sqlite3* in = input->handle();
    for (const std::string table : {"sqlite_stat1", "sqlite_stat4"}) {
        const std::string declaration =
            FirstText(in, "SELECT sql FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'");
        if (declaration.empty())
            continue;
        std::string why;
        PreparedStatement select(in, "SELECT * FROM " + table);
        bool ok = select.ok() && mOutput.isOneCreateStatement(declaration, Database::CreateKind::Table, why);
        if (!select.ok())
            why = select.errorMessage();
        // SQLite reserves the name: only writable_schema lets it be declared as the input has it.
        if (ok
            && FirstInteger(mOutput.handle(),
                            "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = '" + table + "'", 0)
                   == 0) {
            std::string off;
            ok = exec("PRAGMA writable_schema = ON", why) && exec(declaration, why);
            ok = exec("PRAGMA writable_schema = OFF", off) && ok;
            if (!ok && why.empty())
                why = off;
        }
        ok = ok && exec("BEGIN", why) && exec("DELETE FROM " + table, why);
        if (ok) {
            const int columns = select.columnCount();
            PreparedStatement insert(mOutput.handle(), "INSERT INTO " + table + " VALUES ("
                                                           + Placeholders(static_cast<std::size_t>(columns)) + ")");
            ok = insert.ok();
            int rc = SQLITE_DONE;
            while (ok && (rc = select.step()) == SQLITE_ROW) {
                for (int i = 0; i < columns; ++i)
                    (void)insert.bindColumnOf(i + 1, select, i);
                ok = insert.step() == SQLITE_DONE;
                insert.reset();
            }
            if (!ok)
                why = insert.errorMessage();
            else if (rc != SQLITE_DONE) {
                ok = false;
                why = select.errorMessage();
            }
        }
        if (ok && exec("COMMIT", why))
            continue;
        if (!sqlite3_get_autocommit(mOutput.handle()))
            (void)mOutput.execute("ROLLBACK");
        const std::string message = "The statistics in " + table + " could not be copied: " + why;
        mLog(message + "\n");
        mError(message, "");
    }
}

void SchemaCopy::copySettings()
{
    std::vector<std::string> settings = {"PRAGMA user_version=" + std::to_string(mUserVersion),
                                         "PRAGMA application_id=" + std::to_string(mApplicationId)};
    if (mWal)
        settings.push_back("PRAGMA journal_mode=WAL");
    for (const std::string& setting : settings) {
        std::string why;
        if (!exec(setting, why)) {
            mLog("The setting " + setting.substr(7) + " could not be kept: " + why + "\n");
            mError("The setting " + setting.substr(7) + " could not be kept: " + why, setting);
        }
    }
}

void SchemaCopy::finishOutput()
{
    if (!mSource->readable() || !mOutput.handle())
        return;
    copySequence();
    recreateObjects();
    copyStatistics();
    copySettings();
}

}  // namespace ostrell::recovery
