#include "engine/recovery/LostAndFound.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/DBModule.h"
#include "engine/recovery/KeyOrder.h"
#include "engine/salvage/OrphanPlacer.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::recovery {

namespace {

std::string asciiLower(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

struct Stmt {
    Stmt(sqlite3* db, const std::string& sql) { sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr); }
    ~Stmt() { sqlite3_finalize(stmt); }
    Stmt(const Stmt&) = delete;
    Stmt& operator=(const Stmt&) = delete;
    sqlite3_stmt* stmt = nullptr;
};

// How a table's records are laid out, and how a row of it is written.
struct Layout {
    std::vector<salvage::Affinity> affinities;
    std::vector<std::string> names;  // per record field
    std::vector<bool> written;       // a stored generated column is computed by the output
    std::vector<std::size_t> keys;   // record fields of the primary key of a table without row ids
    int integerKey = -1;
    std::string rowidName;  // "" for a table without row ids
    bool ok = false;
};

Layout readLayout(sqlite3* db, const std::string& table, bool withoutRowid)
{
    Layout layout;
    Stmt info(db, "SELECT name, hidden, type, pk FROM pragma_table_xinfo(?1)");
    if (!info.stmt)
        return layout;
    sqlite3_bind_text64(info.stmt, 1, table.data(), table.size(), SQLITE_STATIC, SQLITE_UTF8);
    std::set<std::string> taken;
    int keys = 0;
    int key = -1;
    while (sqlite3_step(info.stmt) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 0));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(info.stmt, 2));
        const int hidden = sqlite3_column_int(info.stmt, 1);
        const std::string text = name ? name : "";
        taken.insert(asciiLower(text));
        if (hidden != 0 && hidden != 3)
            continue;
        if (sqlite3_column_int(info.stmt, 3) > 0) {
            ++keys;
            if (type && asciiLower(type) == "integer" && hidden == 0)
                key = static_cast<int>(layout.names.size());
        }
        layout.names.push_back(text);
        layout.written.push_back(hidden == 0);
        layout.affinities.push_back(salvage::AffinityOf(type ? type : ""));
    }
    layout.integerKey = keys == 1 ? key : -1;
    if (withoutRowid) {
        // Records follow the primary key's b-tree, key columns first: the order the page pass reads.
        std::vector<KeyOrderField> order;
        if (layout.names.empty() || !ReadKeyOrder(db, table, layout.names, order))
            return layout;
        Layout ordered;
        for (const KeyOrderField& field : order) {
            if (field.key)
                ordered.keys.push_back(ordered.names.size());
            ordered.names.push_back(layout.names[field.column]);
            ordered.written.push_back(layout.written[field.column]);
            ordered.affinities.push_back(layout.affinities[field.column]);
        }
        ordered.ok = !ordered.keys.empty();
        return ordered;
    }
    for (const char* candidate : {"rowid", "_rowid_", "oid"})
        if (!taken.count(candidate)) {
            layout.rowidName = candidate;
            break;
        }
    layout.ok = !layout.names.empty() && !layout.rowidName.empty();
    return layout;
}

std::string quoted(const std::string& name) { return DBModule::QuoteIdentifier(name); }

}  // namespace

std::string LostAndFoundName(const std::vector<std::string>& taken)
{
    std::set<std::string> names;
    for (const std::string& name : taken)
        names.insert(asciiLower(name));
    std::string name = "lost_and_found";
    for (int n = 1; names.count(name); ++n)
        name = "lost_and_found_" + std::to_string(n);
    return name;
}

OrphanOutcome RecoverOrphans(sqlite3* input, sqlite3* output, salvage::PageSource& source,
                             const std::vector<OrphanTarget>& targets, const std::vector<std::uint32_t>& indexRoots,
                             const std::function<void(const std::string& message)>& onError)
{
    OrphanOutcome outcome;
    std::vector<Layout> layouts;
    std::vector<salvage::OrphanTable> tables;
    for (const OrphanTarget& target : targets) {
        Layout layout = target.takesRows ? readLayout(input, target.name, target.withoutRowid) : Layout{};
        salvage::OrphanTable table;
        table.root = target.root;
        table.withoutRowid = target.withoutRowid;
        table.fields = layout.affinities;  // none for a table that takes no rows: no record fits it
        table.integerKey = target.withoutRowid ? -1 : layout.integerKey;
        table.damaged = target.damaged;
        tables.push_back(std::move(table));
        layouts.push_back(std::move(layout));
    }
    salvage::OrphanPlacer placer(source, std::move(tables), indexRoots);
    salvage::OrphanFindings findings = placer.find();
    outcome.emptyPages = static_cast<std::int64_t>(findings.emptyPages);
    if (findings.pages.empty() && findings.fragments.empty())
        return outcome;

    const int encoding = source.textEncoding();
    if (sqlite3_exec(output, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        outcome.outputFailed = true;
        return outcome;
    }
    std::vector<salvage::LostRow> lost = std::move(findings.fragments);
    for (const salvage::OrphanPage& page : findings.pages) {
        const bool placeable = page.table >= 0 && layouts[std::size_t(page.table)].ok;
        const OrphanTarget* target = placeable ? &targets[std::size_t(page.table)] : nullptr;
        const Layout* layout = placeable ? &layouts[std::size_t(page.table)] : nullptr;
        // Which rows the output already holds, asked by the row id or by the primary key.
        std::unique_ptr<Stmt> exists;
        if (placeable) {
            std::string lookup;
            if (target->withoutRowid) {
                for (std::size_t k = 0; k < layout->keys.size(); ++k)
                    lookup +=
                        (k ? " AND " : "") + quoted(layout->names[layout->keys[k]]) + "=?" + std::to_string(k + 1);
            } else {
                lookup = quoted(layout->rowidName) + "=?1";
            }
            exists = std::make_unique<Stmt>(output, "SELECT 1 FROM " + quoted(target->name) + " WHERE " + lookup);
        }
        std::vector<std::unique_ptr<Stmt>> inserts;  // by field count
        placer.rows(
            page,
            [&](const salvage::OrphanPage&, int cell, std::int64_t rowid, const std::vector<salvage::Field>& fields) {
                // A record shorter than its primary key cannot be one of the table's rows.
                const bool fits = placeable && fields.size() <= layout->names.size()
                                  && (!target->withoutRowid || fields.size() > layout->keys.back());
                if (!fits || !exists->stmt) {
                    salvage::LostRow row;
                    row.page = page.page;
                    row.cell = cell;
                    row.hasRowid = page.intKey;
                    row.rowid = rowid;
                    row.reason = "orphan page";
                    row.fields = fields;
                    lost.push_back(std::move(row));
                    return;
                }
                // A row id or primary key the output already holds keeps the row it has.
                if (target->withoutRowid) {
                    for (std::size_t k = 0; k < layout->keys.size(); ++k)
                        salvage::bindField(exists->stmt, static_cast<int>(k) + 1, fields[layout->keys[k]], encoding);
                } else {
                    sqlite3_bind_int64(exists->stmt, 1, rowid);
                }
                const int found = sqlite3_step(exists->stmt);
                sqlite3_reset(exists->stmt);
                if (found == SQLITE_ROW)
                    return;
                if (inserts.size() <= fields.size())
                    inserts.resize(fields.size() + 1);
                auto& insert = inserts[fields.size()];
                if (!insert) {
                    std::vector<std::string> names;
                    if (!target->withoutRowid)
                        names.push_back(layout->rowidName);
                    for (std::size_t i = 0; i < fields.size(); ++i)
                        if (layout->written[i])
                            names.push_back(layout->names[i]);
                    std::string columns, values;
                    for (std::size_t i = 0; i < names.size(); ++i) {
                        if (i)
                            columns += ',';
                        columns += quoted(names[i]);
                        values += i ? ",?" : "?";
                    }
                    insert = std::make_unique<Stmt>(output, "INSERT OR ABORT INTO " + quoted(target->name) + " ("
                                                                + columns + ") VALUES (" + values + ")");
                }
                if (!insert->stmt)
                    return;
                int parameter = 1;
                if (!target->withoutRowid)
                    sqlite3_bind_int64(insert->stmt, parameter++, rowid);
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (!layout->written[i])
                        continue;
                    if (static_cast<int>(i) == layout->integerKey && fields[i].kind == KindNull)
                        sqlite3_bind_int64(insert->stmt, parameter++, rowid);
                    else
                        salvage::bindField(insert->stmt, parameter++, fields[i], encoding);
                }
                const int rc = sqlite3_step(insert->stmt);
                sqlite3_reset(insert->stmt);
                if (rc == SQLITE_DONE) {
                    ++*target->placed;
                    return;
                }
                ++*target->refused;
                onError("Table " + target->name + ": " + sqlite3_errmsg(output));
            },
            lost);
    }

    if (!lost.empty()) {
        std::vector<std::string> taken;
        {
            Stmt names(output, "SELECT name FROM sqlite_schema");
            while (names.stmt && sqlite3_step(names.stmt) == SQLITE_ROW)
                taken.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(names.stmt, 0)));
        }
        for (const OrphanTarget& target : targets)
            taken.push_back(target.name);
        outcome.lostAndFoundName = LostAndFoundName(taken);
        std::size_t width = 0;
        for (const auto& row : lost)
            width = std::max(width, row.fields.size());
        std::string create = "CREATE TABLE " + quoted(outcome.lostAndFoundName)
                             + " (source_page INTEGER, cell INTEGER, row_id INTEGER, field_count INTEGER, reason TEXT";
        std::string values = "?,?,?,?,?";
        for (std::size_t i = 0; i < width; ++i) {
            create += ", c" + std::to_string(i);
            values += ",?";
        }
        create += ")";
        if (sqlite3_exec(output, create.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
            onError(std::string("Unable to create ") + outcome.lostAndFoundName + ": " + sqlite3_errmsg(output));
            outcome.lostAndFoundName.clear();
        } else {
            Stmt insert(output, "INSERT INTO " + quoted(outcome.lostAndFoundName) + " VALUES (" + values + ")");
            for (const auto& row : lost) {
                if (!insert.stmt)
                    break;
                sqlite3_bind_int64(insert.stmt, 1, row.page);
                sqlite3_bind_int64(insert.stmt, 2, row.cell);
                if (row.hasRowid)
                    sqlite3_bind_int64(insert.stmt, 3, row.rowid);
                else
                    sqlite3_bind_null(insert.stmt, 3);
                sqlite3_bind_int64(insert.stmt, 4, static_cast<std::int64_t>(row.fields.size()));
                sqlite3_bind_text(insert.stmt, 5, row.reason, -1, SQLITE_STATIC);
                for (std::size_t i = 0; i < width; ++i) {
                    if (i < row.fields.size())
                        salvage::bindField(insert.stmt, static_cast<int>(i) + 6, row.fields[i], encoding);
                    else
                        sqlite3_bind_null(insert.stmt, static_cast<int>(i) + 6);
                }
                if (sqlite3_step(insert.stmt) == SQLITE_DONE)
                    ++outcome.lostAndFoundRows;
                else
                    onError(std::string("Unable to keep a row in ") + outcome.lostAndFoundName + ": "
                            + sqlite3_errmsg(output));
                sqlite3_reset(insert.stmt);
                sqlite3_clear_bindings(insert.stmt);
            }
        }
    }
    if (sqlite3_exec(output, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(output, "ROLLBACK", nullptr, nullptr, nullptr);
        outcome.outputFailed = true;
        outcome.lostAndFoundRows = 0;
    }
    return outcome;
}

}  // namespace ostrell::recovery
