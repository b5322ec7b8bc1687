/*
 * Gives SchemaCopy one view of the input's schema, settings and counters from two different
 * origins. One class runs a new SQL query on the input connection for each question that needs the
 * database; the other filters entries and settings handed to it at construction and goes back to
 * the pages only for the counters. Both deliver the schema as the same Object records, and both
 * write the counters by stepping and resetting an insert statement the caller has prepared. The
 * classes are local to this file, so callers get them through the two factory functions at the
 * end.
 */
#include "engine/recovery/SchemaSource.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <utility>

#include "engine/DBModule.h"
#include "engine/Database.h"
#include "engine/PreparedStatement.h"
#include "engine/salvage/PageFormat.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"

namespace ostrell::recovery {

// A statement that does not prepare, a step that fails and a result without rows all give
// `fallback`, so a caller passing 0 cannot tell these from a stored 0.
std::int64_t FirstInteger(sqlite3* db, const std::string& sql, std::int64_t fallback)
{
    PreparedStatement s(db, sql);
    if (!s.ok() || s.step() != SQLITE_ROW)
        return fallback;
    return s.columnInt64(0);
}

// An empty string means either no answer or an empty value.
std::string FirstText(sqlite3* db, const std::string& sql)
{
    PreparedStatement s(db, sql);
    if (!s.ok() || s.step() != SQLITE_ROW)
        return {};
    return std::string(s.columnText(0));
}

namespace {

// Takes an own copy because the text SQLite hands out lasts only until the statement is stepped,
// reset or finalized, while callers keep it across rows.
std::string columnString(const PreparedStatement& statement, int column)
{
    return std::string(statement.columnText(column));
}

class InputSchema final : public SchemaSource {
public:
    explicit InputSchema(Database& input) : mInput(input) {}

    bool readable() const override { return mInput.handle() != nullptr; }
    Database* input() const override { return &mInput; }

    // The table list pragma knows which tables are a virtual table's shadow tables (for the modules
    // this SQLite has); a shadow table belongs to the virtual table whose name, with "_", is the
    // longest start of its own.
    Virtuals virtuals() const override
    {
        Virtuals found;
        sqlite3* in = mInput.handle();
        if (!in)
            return found;
        // Names are collected first and matched afterwards, because the list may name a shadow
        // table before the virtual table that owns it.
        std::vector<std::string> virtuals;
        std::vector<std::string> shadows;
        PreparedStatement list(in, "SELECT name, type, wr FROM pragma_table_list WHERE schema='main'");
        if (!list.ok())
            return found;
        while (list.step() == SQLITE_ROW) {
            const std::string name = columnString(list, 0);
            const std::string type = columnString(list, 1);
            if (type == "virtual")
                virtuals.push_back(name);
            else if (type == "shadow")
                shadows.push_back(name);
            // Applies to tables of every type, shadow tables included.
            if (list.columnInt64(2) != 0)
                found.withoutRowid.insert(DBModule::AsciiLower(name));
        }
        for (const std::string& shadow : shadows) {
            // Both sides are lowered because SQLite compares table names without regard to ASCII
            // case.
            const std::string shadowKey = DBModule::AsciiLower(shadow);
            const std::string* owner = nullptr;
            for (const std::string& table : virtuals) {
                const std::string prefix = DBModule::AsciiLower(table) + "_";
                // With virtual tables "docs" and "docs_fts", the shadow "docs_fts_data" starts
                // with both "docs_" and "docs_fts_"; the owner with 8 characters beats the one
                // with 4, whatever the list order.
                if (shadowKey.compare(0, prefix.size(), prefix) == 0 && (!owner || table.size() > owner->size()))
                    owner = &table;
            }
            // The key is lowered but the shadow keeps its own spelling. A shadow without an owner
            // is dropped, and a virtual table without shadows gets no entry.
            if (owner)
                found.shadows[DBModule::AsciiLower(*owner)].push_back(shadow);
        }
        return found;
    }

    FileSettings settings(bool keyed) const override
    {
        sqlite3* in = mInput.handle();
        FileSettings settings;
        settings.userVersion = FirstInteger(in, "PRAGMA user_version", 0);
        settings.applicationId = FirstInteger(in, "PRAGMA application_id", 0);
        // A file in WAL mode says so in its header; a protected connection may answer another mode.
        settings.wal = DBModule::AsciiLower(FirstText(in, "PRAGMA journal_mode")) == "wal";
        if (!settings.wal && !keyed) {
            unsigned char header[salvage::HeaderReadVersion + 1] = {};
            if (std::FILE* file = std::fopen(mInput.file().c_str(), "rb")) {
                // SQLite marks WAL mode by a 2 in both version bytes. A file too short to fill the
                // buffer leaves `wal` false.
                settings.wal = std::fread(header, 1, sizeof header, file) == sizeof header
                               && header[salvage::HeaderWriteVersion] == 2 && header[salvage::HeaderReadVersion] == 2;
                std::fclose(file);
            }
        }
        settings.encoding = FirstText(in, "PRAGMA encoding");
        settings.pageSize = FirstInteger(in, "PRAGMA page_size", 0);
        settings.autoVacuum = FirstInteger(in, "PRAGMA auto_vacuum", 0);
        return settings;
    }

    std::vector<Object> tablesAndIndexes() const override
    {
        std::vector<Object> objects;
        // Indexes that SQLite makes itself for UNIQUE and PRIMARY KEY have a NULL sql and are left
        // out; they come into being with their table's declaration.
        PreparedStatement list(mInput.handle(), "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type IN "
                                                "('table','index') AND sql IS NOT NULL ORDER BY rowid");
        while (list.ok() && list.step() == SQLITE_ROW)
            objects.push_back(
                {columnString(list, 0), columnString(list, 1), columnString(list, 2), columnString(list, 3)});
        return objects;
    }

    bool indexesViewsTriggers(std::vector<Object>& objects, std::string& why) const override
    {
        // The CASE ranks the types 0, 1 and 2, and rowid keeps the stored order within each.
        // Results are appended to `objects`, which is not cleared.
        PreparedStatement list(
            mInput.handle(),
            "SELECT type, name, tbl_name, sql FROM sqlite_master WHERE type IN ('index','view','trigger') "
            "AND sql IS NOT NULL ORDER BY CASE type WHEN 'index' THEN 0 WHEN 'view' THEN 1 "
            "ELSE 2 END, rowid");
        if (!list.ok()) {
            why = list.errorMessage();
            return false;
        }
        while (list.step() == SQLITE_ROW)
            objects.push_back(
                {columnString(list, 0), columnString(list, 1), columnString(list, 2), columnString(list, 3)});
        return true;
    }

    bool hasSequence() const override
    {
        // count(*) yields a row even when nothing matches, so the fallback 0 only stands for a
        // failed query, which then counts as no counters.
        return FirstInteger(mInput.handle(),
                            "SELECT count(*) FROM sqlite_master WHERE type='table' AND name='sqlite_sequence'", 0)
               != 0;
    }

    bool writeSequence(PreparedStatement& insert, std::string& why) const override
    {
        PreparedStatement select(mInput.handle(), "SELECT name, seq FROM sqlite_sequence");
        if (!select.ok()) {
            why = select.errorMessage();
            return false;
        }
        int rc;
        while ((rc = select.step()) == SQLITE_ROW) {
            (void)insert.bindColumnOf(1, select, 0);
            (void)insert.bindColumnOf(2, select, 1);
            const bool written = insert.step() == SQLITE_DONE;
            // Reset comes before the result is checked, so the caller's statement is left ready
            // for reuse on failure too.
            insert.reset();
            if (!written)
                return false;
        }
        // The loop ends on anything but a row; only SQLITE_DONE proves that the last counter was
        // reached. Counters inserted before a failure are not taken back here.
        if (rc != SQLITE_DONE) {
            why = select.errorMessage();
            return false;
        }
        return true;
    }

private:
    Database& mInput;
};

// Needs no SQLite connection to the input. The entries and settings do not change after
// construction, so repeated calls give the same answers.
class PagesSchema final : public SchemaSource {
public:
    PagesSchema(salvage::PageSource& pages, std::vector<salvage::SchemaEntry> schema, FileSettings settings)
        : mPages(pages), mSchema(std::move(schema)), mSettings(std::move(settings))
    {
    }

    bool readable() const override { return true; }
    Database* input() const override { return nullptr; }
    Virtuals virtuals() const override { return {}; }
    // The argument has no effect, since the settings were determined before this object was made.
    FileSettings settings(bool) const override { return mSettings; }

    std::vector<Object> tablesAndIndexes() const override
    {
        std::vector<Object> objects;
        for (const salvage::SchemaEntry& entry : mSchema)
            if ((entry.type == "table" || entry.type == "index") && entry.hasSql)
                objects.push_back({entry.type, entry.name, entry.tableName, entry.sql});
        return objects;
    }

    bool indexesViewsTriggers(std::vector<Object>& objects, std::string&) const override
    {
        // One pass per type produces the required order from entries in any order: view v, index
        // i, trigger t, index j come out as i, j, v, t.
        for (const char* type : {"index", "view", "trigger"})
            for (const salvage::SchemaEntry& entry : mSchema)
                if (entry.type == type && entry.hasSql && !entry.sql.empty())
                    objects.push_back({entry.type, entry.name, entry.tableName, entry.sql});
        return true;
    }

    // The counters as sqlite_sequence's own pages hold them, when its root page is known.
    bool hasSequence() const override
    {
        const salvage::SchemaEntry* entry = sequence();
        // Page numbers start at 1. This range check is what lets writeSequence() narrow the root
        // page to 32 bits and start walking there.
        return entry && entry->rootPage > 0 && entry->rootPage <= mPages.pageCount();
    }

    // Call only after hasSequence() returned true, because the entry and its root page are used
    // here without another check.
    bool writeSequence(PreparedStatement& insert, std::string&) const override
    {
        bool ok = true;
        // Text in a record is stored in the file's own encoding, so binding a field needs to know
        // which one that is.
        const int encoding = mPages.textEncoding();
        salvage::WalkStats stats;
        salvage::WalkTable(
            mPages, static_cast<std::uint32_t>(sequence()->rootPage), true,
            [&](std::int64_t, const std::vector<salvage::Field>& fields) {
                // The callback cannot stop the walk, so after a failed insert it ignores the
                // remaining rows. A row without exactly two fields is no name and counter pair and
                // is passed over.
                if (!ok || fields.size() != 2)
                    return;
                (void)salvage::bindField(insert, 1, fields[0], encoding);
                (void)salvage::bindField(insert, 2, fields[1], encoding);
                ok = insert.step() == SQLITE_DONE;
                insert.reset();
            },
            stats);
        return ok;
    }

private:
    const salvage::SchemaEntry* sequence() const
    {
        // The first match wins if the entries hold duplicates. The pointer returned refers into
        // `mSchema`.
        const auto entry = std::find_if(mSchema.begin(), mSchema.end(), [](const salvage::SchemaEntry& e) {
            return e.type == "table" && DBModule::AsciiLower(e.name) == "sqlite_sequence";
        });
        return entry == mSchema.end() ? nullptr : &*entry;
    }

    salvage::PageSource& mPages;
    std::vector<salvage::SchemaEntry> mSchema;
    FileSettings mSettings;
};

}  // namespace

std::unique_ptr<SchemaSource> SchemaSource::FromInput(Database& input) { return std::make_unique<InputSchema>(input); }

// Entries and settings are taken by value and moved in, so only `pages` stays shared with the
// caller.
std::unique_ptr<SchemaSource> SchemaSource::FromPages(salvage::PageSource& pages,
                                                      std::vector<salvage::SchemaEntry> schema, FileSettings settings)
{
    return std::make_unique<PagesSchema>(pages, std::move(schema), std::move(settings));
}

}  // namespace ostrell::recovery
