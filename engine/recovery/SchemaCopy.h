// What the recovery run brings to the output besides the rows of ordinary tables: the input's file
// settings, the content of virtual tables, the AUTOINCREMENT counters, and the indexes, views and
// triggers, so that the rescued file is the input less only what the damage cost.
//
// Order within a run: prepareOutput() on the fresh output before the first table, and
// finishOutput() after the last table (the shadow tables of virtual tables: see VirtualTables.h).
// Everything runs on the run's thread.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/recovery/SchemaSource.h"

struct sqlite3;
struct sqlite3_context;
struct sqlite3_value;

namespace ostrell {
class Database;
}

namespace ostrell::recovery {

struct TableAccount;

class SchemaCopy {
public:
    using LogFn = std::function<void(const std::string& text)>;
    using ErrorFn = std::function<void(const std::string& message, const std::string& statement)>;

    // Reads the schema and settings from `source`; the output must outlive this object (it
    // registers a callback on it).
    SchemaCopy(std::unique_ptr<SchemaSource> source, Database& output, LogFn log, ErrorFn error);
    ~SchemaCopy();
    SchemaCopy(const SchemaCopy&) = delete;
    SchemaCopy& operator=(const SchemaCopy&) = delete;

    // On the still empty output: the input's text encoding, page size (not for a keyed output,
    // whose page layout the codec fixes) and auto-vacuum; stored rows are not judged again by
    // CHECK constraints; a collation the output lacks compares as BINARY; a function that a table
    // or index declaration names and the output lacks gets a stand-in that fails when called. False:
    // the output could not be written (an error was reported).
    bool prepareOutput(bool keyed);

    // The declaration `table`'s rows are copied under: `declaration` itself, or for a table whose
    // generated columns would call a stand-in, the same with its stored generated columns as
    // ordinary columns (their stored values are copied as they are) and its virtual ones computing
    // NULL without NOT NULL (nothing of them is stored). endRows() then puts the input's own back.
    const std::string& rowsDeclaration(const std::string& table, const std::string& declaration) const;
    // After the table's declaration ran on the output: true when its rows are copied under the other
    // declaration, whose columns are then the ones to read (as the output declares them); says so
    // in the log.
    bool beginRows(const std::string& table, const std::string& declaration);
    // Before the table's COMMIT: the input's declaration replaces the one the rows were copied
    // under. False: it could not (`why` says why); the table is not to be kept.
    bool endRows(const std::string& table, std::string& why);

    // Inside the table's transaction, when one of its values would be changed by its column's
    // declared type: the table's declaration on the output becomes one whose columns take every
    // value as it is given (types taken out), checked to keep the table's columns and indexes, and
    // endRows() puts the input's back. Says so in the log. False: the declaration stays as it was.
    bool takeValuesAsGiven(const std::string& table);

    // True when `table` is a virtual table whose data lives in shadow tables of the input.
    bool isVirtualWithShadows(const std::string& table) const;

    // The shadow tables of virtual table `table` as the input names them; empty for none.
    const std::vector<std::string>& shadowsOf(const std::string& table) const;

    // After the last table: sqlite_sequence, then indexes, views and triggers from their stored
    // statements (triggers last, so none fired during the copy), the query planner's statistics
    // (sqlite_stat1, sqlite_stat4) as stored, then user_version, application_id and WAL journal
    // mode. A statement that fails is reported and the rest goes on. An index under a collation not
    // known here is left out and reported with its statement.
    void finishOutput();

    // Where the names go of the indexes that need a REINDEX where the input's program runs, and of
    // those that could not be made on the output; both lists must outlive this object's work.
    void noteIndexesIn(std::vector<std::string>& rebuild, std::vector<std::string>& missing)
    {
        mRebuild = &rebuild;
        mMissing = &missing;
    }

private:
    static int compareBinary(void*, int, const void*, int, const void*);
    static void collationNeeded(void* self, sqlite3* db, int textRep, const char* name);
    static void unknownFunction(sqlite3_context* context, int, sqlite3_value**);
    void standInForUnknownFunctions();
    void routeGeneratedColumns(sqlite3* scratch, const std::string& table, const std::string& declaration);
    bool exec(const std::string& sql, std::string& why);
    // Replaces the declaration of `table` on the output by `declaration` through writable_schema;
    // a new schema version makes SQLite read it again.
    bool replaceDeclaration(const std::string& table, const std::string& declaration, std::string& why);
    void copySequence();
    void recreateObjects();
    // Per object of `objects`: true when it was made ahead of the others, with many indexes.
    std::vector<bool> indexesAhead(const std::vector<SchemaSource::Object>& objects);
    // The collations not known here that `index` of the output sorts by, as "a, b"; "" for none.
    std::string standInCollations(const std::string& index);
    // Says which indexes of `table`'s own constraints were built under a stand-in collation.
    void reportConstraintCollations(const std::string& table);
    void copyStatistics();
    void copySettings();

    std::unique_ptr<SchemaSource> mSource;
    Database& mOutput;
    LogFn mLog;
    ErrorFn mError;
    std::vector<std::string>* mRebuild = nullptr;
    std::vector<std::string>* mMissing = nullptr;
    // Virtual table (lower case) -> its shadow tables as the input names them.
    std::map<std::string, std::vector<std::string>> mShadows;
    std::set<std::string> mWithoutRowid;  // lower-case names of tables without row ids
    std::set<std::string> mCollationsAdded;
    // Names of the stand-in functions (lower case) and the message each fails with; node-based, so
    // that a message's address, given to SQLite, stays put.
    std::map<std::string, std::string> mFunctionsAdded;
    bool mCallbackSet = false;
    // Tables (lower case) whose generated columns call a stand-in: the input's declaration and the
    // one their rows are copied under.
    struct RowsRoute {
        std::string declaration;
        std::string rowsDeclaration;
    };
    std::map<std::string, RowsRoute> mRoutes;
    std::string mRowsUnder;  // the table (lower case) whose rows are being copied under its other declaration
    std::string mPutBack;    // the declaration endRows() puts back for mRowsUnder
    // The input's settings that are applied after the rows.
    std::int64_t mUserVersion = 0;
    std::int64_t mApplicationId = 0;
    bool mWal = false;
};

}  // namespace ostrell::recovery
