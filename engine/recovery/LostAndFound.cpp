#include "engine/recovery/LostAndFound.h"

#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <set>

#include "engine/DBModule.h"
#include "engine/PreparedStatement.h"
#include "engine/recovery/DeclaredChecks.h"
#include "engine/recovery/TableLayout.h"
#include "engine/salvage/OrphanPlacer.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::recovery {

namespace {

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
    TableLayout columns = ReadTableLayout(db, table);
    if (!columns.why.empty())
        return layout;
    // Records of a table without row ids follow the primary key's b-tree, key columns first: the
    // order the page pass reads.
    if (withoutRowid && !ApplyKeyOrder(db, table, columns))
        return layout;
    for (const TableLayout::Stored& stored : columns.record) {
        if (stored.key)
            layout.keys.push_back(layout.names.size());
        layout.names.push_back(stored.name);
        layout.written.push_back(stored.written);
        layout.affinities.push_back(salvage::AffinityOf(stored.type));
    }
    layout.integerKey = columns.integerKey;
    if (withoutRowid) {
        layout.ok = !layout.keys.empty();
        return layout;
    }
    layout.rowidName = columns.rowidName;
    layout.ok = !layout.rowidName.empty();
    return layout;
}

std::string quoted(const std::string& name) { return DBModule::QuoteIdentifier(name); }

// The target's indexes whose every key column is a stored field of its record; an index on an
// expression or a virtual column says nothing a page can be checked against.
std::vector<salvage::OrphanIndex> indexKeys(sqlite3* db, const OrphanTarget& target, const Layout& layout)
{
    std::vector<salvage::OrphanIndex> indexes;
    for (const auto& [name, root] : target.indexes) {
        PreparedStatement info(db, "SELECT name FROM pragma_index_xinfo(?1) WHERE key ORDER BY seqno");
        if (!info.ok() || info.bindText(1, name) != SQLITE_OK)
            continue;
        salvage::OrphanIndex index;
        index.root = root;
        bool stored = true;
        while (stored && info.step() == SQLITE_ROW) {
            const auto column = info.columnType(0) == SQLITE_NULL
                                    ? layout.names.end()
                                    : std::find(layout.names.begin(), layout.names.end(), info.columnText(0));
            stored = column != layout.names.end();
            if (stored) {
                const int field = static_cast<int>(column - layout.names.begin());
                index.fields.push_back(field == layout.integerKey ? -1 : field);
            }
        }
        if (stored && !index.fields.empty())
            indexes.push_back(std::move(index));
    }
    return indexes;
}

// Per record field of the layout: whether its column is declared NOT NULL.
std::vector<bool> notNullFields(sqlite3* db, const std::string& table, const Layout& layout)
{
    std::vector<bool> notNull(layout.names.size(), false);
    PreparedStatement info(db, "SELECT name, \"notnull\" FROM pragma_table_xinfo(?1)");
    if (!info.ok() || info.bindText(1, table) != SQLITE_OK)
        return notNull;
    while (info.step() == SQLITE_ROW) {
        const auto column = std::find(layout.names.begin(), layout.names.end(), info.columnText(0));
        if (column != layout.names.end() && info.columnInt64(1) != 0)
            notNull[std::size_t(column - layout.names.begin())] = true;
    }
    return notNull;
}

// The record shape of one of SQLite's own tables, whose declaration the output may not have: its
// columns declare no type.
std::vector<salvage::Affinity> internalShape(const std::string& name)
{
    const std::string lower = DBModule::AsciiLower(name);
    std::size_t columns = 0;
    if (lower == "sqlite_sequence")
        columns = 2;
    else if (lower == "sqlite_stat1")
        columns = 3;
    else if (lower == "sqlite_stat4" || lower == "sqlite_stat3")
        columns = lower == "sqlite_stat4" ? 6 : 5;
    return std::vector<salvage::Affinity>(columns, salvage::Affinity::Blob);
}

}  // namespace

std::string FreeTableName(const std::string& base, const std::vector<std::string>& taken)
{
    std::set<std::string> names;
    for (const std::string& name : taken)
        names.insert(DBModule::AsciiLower(name));
    std::string name = base;
    for (int n = 1; names.count(DBModule::AsciiLower(name)); ++n)
        name = base + "_" + std::to_string(n);
    return name;
}

namespace {

// Whether a kept row could be one of the table's: no more values than its record holds, each of a
// kind its column could store.
bool fitsShape(const Layout& layout, const std::vector<salvage::Field>& fields)
{
    if (fields.empty() || fields.size() > layout.affinities.size())
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (!salvage::KindFits(fields[i].kind, layout.affinities[i]))
            return false;
    return true;
}

// Per target, the kept rows whose shape fits it and no other target, most first: where the user
// looks first for the rows' table. A shape is no proof, so the rows stay where they are.
std::vector<std::pair<std::string, std::int64_t>> fitsOfOne(const std::vector<salvage::LostRow>& rows,
                                                            const std::vector<OrphanTarget>& targets,
                                                            const std::vector<Layout>& layouts)
{
    std::vector<std::int64_t> counts(targets.size(), 0);
    for (const salvage::LostRow& row : rows) {
        std::size_t fit = targets.size();
        int fitting = 0;
        for (std::size_t t = 0; t < targets.size() && fitting < 2; ++t) {
            if (fitsShape(layouts[t], row.fields)) {
                fit = t;
                ++fitting;
            }
        }
        if (fitting == 1)
            ++counts[fit];
    }
    std::vector<std::pair<std::string, std::int64_t>> fits;
    for (std::size_t t = 0; t < targets.size(); ++t)
        if (counts[t] > 0)
            fits.emplace_back(targets[t].name, counts[t]);
    std::stable_sort(fits.begin(), fits.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
    return fits;
}

}  // namespace

std::string LostAndFoundName(const std::vector<std::string>& taken) { return FreeTableName("lost_and_found", taken); }

OrphanOutcome RecoverOrphans(sqlite3* input, sqlite3* output, salvage::PageSource& source,
                             const std::vector<OrphanTarget>& targets, const std::vector<std::uint32_t>& indexRoots,
                             const std::vector<SetAsideRow>& setAside,
                             const std::function<void(const std::string& message)>& onError,
                             const salvage::PageVerdicts* verdicts)
{
    OrphanOutcome outcome;
    std::vector<Layout> layouts;
    std::vector<salvage::OrphanTable> tables;
    // The reason of a row of a tree whose declaration is lost names its root; one text per target,
    // kept while the rows point at it.
    std::vector<std::string> reasons;
    reasons.reserve(targets.size());
    DeclaredChecks checks(source.textEncoding());
    for (const OrphanTarget& target : targets) {
        reasons.push_back(target.lostDeclaration ? "declaration lost, root page " + std::to_string(target.root)
                                                 : std::string("orphan page"));
        if (target.lostDeclaration) {
            salvage::OrphanTable table;
            table.root = target.root;
            table.lostDeclaration = true;
            tables.push_back(std::move(table));
            layouts.emplace_back();
            continue;
        }
        // A table that takes no rows still competes for them with its shape: a page that fits it
        // as well as another table is no other table's by its shape alone.
        Layout layout = readLayout(input, target.name, target.withoutRowid);
        if (!layout.ok && layout.affinities.empty())
            layout.affinities = internalShape(target.name);
        if (!target.takesRows)
            layout.ok = false;
        salvage::OrphanTable table;
        table.root = target.root;
        table.withoutRowid = target.withoutRowid;
        table.fields = layout.affinities;  // none when unknown: no record fits it
        table.integerKey = target.withoutRowid ? -1 : layout.integerKey;
        table.damaged = target.damaged;
        if (!target.withoutRowid && layout.ok) {
            table.indexes = indexKeys(input, target, layout);
            table.notNull = notNullFields(input, target.name, layout);
            table.admits =
                checks.forTable(input, target.name, layout.names, layout.written, layout.integerKey, layout.rowidName);
        }
        if (DBModule::AsciiLower(target.name).compare(0, 7, "sqlite_") == 0)
            for (const OrphanTarget& other : targets)
                table.firstFieldNames.push_back(DBModule::AsciiLower(other.name));
        tables.push_back(std::move(table));
        layouts.push_back(std::move(layout));
    }
    salvage::OrphanPlacer placer(source, std::move(tables), indexRoots);
    placer.useVerdicts(verdicts);
    salvage::OrphanFindings findings = placer.find();
    outcome.emptyPages = static_cast<std::int64_t>(findings.emptyPages);
    outcome.unexplainedPages = std::move(findings.unexplainedPages);
    if (findings.pages.empty() && findings.fragments.empty() && setAside.empty())
        return outcome;

    const int encoding = source.textEncoding();
    if (sqlite3_exec(output, "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        outcome.outputFailed = true;
        return outcome;
    }
    std::vector<salvage::LostRow> lost = std::move(findings.fragments);
    // In lost, in this order: the fragments, the rows of orphan pages, the rows set aside.
    const std::size_t fragmentsEnd = lost.size();
    // Rows of orphan pages known to be of a table (by their place in lost): the placer adds its own
    // fragments between them, so the rows are not numbered apart.
    std::map<std::size_t, std::string> attributed;
    for (const salvage::OrphanPage& page : findings.pages) {
        const bool placeable = page.table >= 0 && layouts[std::size_t(page.table)].ok;
        const OrphanTarget* target = placeable ? &targets[std::size_t(page.table)] : nullptr;
        const Layout* layout = placeable ? &layouts[std::size_t(page.table)] : nullptr;
        // Which rows the output already holds, asked by the row id or by the primary key.
        std::unique_ptr<PreparedStatement> exists;
        if (placeable) {
            std::string lookup;
            if (target->withoutRowid) {
                for (std::size_t k = 0; k < layout->keys.size(); ++k)
                    lookup +=
                        (k ? " AND " : "") + quoted(layout->names[layout->keys[k]]) + "=?" + std::to_string(k + 1);
            } else {
                lookup = quoted(layout->rowidName) + "=?1";
            }
            exists = std::make_unique<PreparedStatement>(output,
                                                         "SELECT 1 FROM " + quoted(target->name) + " WHERE " + lookup);
        }
        // Rows the evidence could not give to one table name the tables it could not choose between.
        std::string orphanReason = "orphan page";
        for (std::size_t k = 0; k < page.candidates.size(); ++k) {
            orphanReason += k ? ", " : "; candidate tables: ";
            orphanReason += targets[std::size_t(page.candidates[k])].name;
        }
        std::vector<std::unique_ptr<PreparedStatement>> inserts;  // by field count
        placer.rows(
            page,
            [&](const salvage::OrphanPage&, int cell, std::int64_t rowid, const std::vector<salvage::Field>& fields) {
                // A record shorter than its primary key cannot be one of the table's rows.
                const bool fits = placeable && fields.size() <= layout->names.size()
                                  && (!target->withoutRowid || fields.size() > layout->keys.back());
                if (!fits || !exists->ok()) {
                    // A page the evidence gives to a table that takes no rows (it was not created)
                    // holds that table's rows: they are counted as its own.
                    if (page.table >= 0 && !targets[std::size_t(page.table)].takesRows)
                        attributed[lost.size()] = targets[std::size_t(page.table)].name;
                    salvage::LostRow row;
                    row.page = page.page;
                    row.cell = cell;
                    row.hasRowid = page.intKey;
                    row.rowid = rowid;
                    row.reason = orphanReason;
                    if (page.table >= 0 && targets[std::size_t(page.table)].lostDeclaration) {
                        row.reason = reasons[std::size_t(page.table)].c_str();
                        row.lostRoot = targets[std::size_t(page.table)].root;
                    }
                    row.fields = fields;
                    lost.push_back(std::move(row));
                    return;
                }
                // A row id or primary key the output already holds keeps the row it has.
                if (target->withoutRowid) {
                    for (std::size_t k = 0; k < layout->keys.size(); ++k)
                        (void)salvage::bindField(*exists, static_cast<int>(k) + 1, fields[layout->keys[k]], encoding);
                } else {
                    (void)exists->bindInt64(1, rowid);
                }
                const int found = exists->step();
                exists->reset();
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
                    insert =
                        std::make_unique<PreparedStatement>(output, "INSERT OR ABORT INTO " + quoted(target->name)
                                                                        + " (" + columns + ") VALUES (" + values + ")");
                }
                if (!insert->ok())
                    return;
                BindPageRow(*insert, !target->withoutRowid, rowid, fields, layout->written, layout->integerKey,
                            encoding);
                const int rc = insert->step();
                insert->reset();
                if (rc == SQLITE_DONE) {
                    ++*target->placed;
                    if (target->placedBy && page.evidence)
                        ++(*target->placedBy)[page.evidence];
                    return;
                }
                ++*target->refused;
                onError("Table " + target->name + ": " + insert->errorMessage());
            },
            lost);
    }

    const std::size_t orphansEnd = lost.size();
    for (const SetAsideRow& row : setAside)
        lost.push_back(row.row);
    if (!lost.empty()) {
        outcome.fits = fitsOfOne(lost, targets, layouts);
        std::vector<std::string> taken;
        {
            PreparedStatement names(output, "SELECT name FROM sqlite_schema");
            while (names.ok() && names.step() == SQLITE_ROW)
                taken.emplace_back(names.columnText(0));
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
            outcome.rowsNotKept = static_cast<std::int64_t>(lost.size());
        } else {
            PreparedStatement insert(output,
                                     "INSERT INTO " + quoted(outcome.lostAndFoundName) + " VALUES (" + values + ")");
            for (std::size_t at = 0; at < lost.size(); ++at) {
                const salvage::LostRow& row = lost[at];
                if (!insert.ok()) {
                    outcome.rowsNotKept += static_cast<std::int64_t>(lost.size() - at);
                    break;
                }
                (void)insert.bindInt64(1, row.page);
                (void)insert.bindInt64(2, row.cell);
                if (row.hasRowid)
                    (void)insert.bindInt64(3, row.rowid);
                else
                    (void)insert.bindNull(3);
                (void)insert.bindInt64(4, static_cast<std::int64_t>(row.fields.size()));
                (void)insert.bindText(5, row.reason);
                for (std::size_t i = 0; i < width; ++i) {
                    if (i < row.fields.size())
                        (void)salvage::bindField(insert, static_cast<int>(i) + 6, row.fields[i], encoding);
                    else
                        (void)insert.bindNull(static_cast<int>(i) + 6);
                }
                if (insert.step() == SQLITE_DONE) {
                    ++outcome.lostAndFoundRows;
                    if (row.lostRoot)
                        ++outcome.lostDeclarationRows[row.lostRoot];
                    if (at < fragmentsEnd)
                        ++outcome.fragmentRows;
                    else if (at < orphansEnd && attributed.count(at) == 0)
                        ++outcome.orphanRowsKept;
                    else if (at < orphansEnd)
                        ++outcome.setAsideKept[attributed[at]];
                    else
                        ++outcome.setAsideKept[setAside[at - orphansEnd].table];
                } else {
                    ++outcome.rowsNotKept;
                    onError(std::string("Unable to keep a row in ") + outcome.lostAndFoundName + ": "
                            + insert.errorMessage());
                }
                insert.reset();
                insert.clearBindings();
            }
        }
    }
    if (sqlite3_exec(output, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_exec(output, "ROLLBACK", nullptr, nullptr, nullptr);
        outcome.outputFailed = true;
        outcome.rowsNotKept += outcome.lostAndFoundRows;
        outcome.lostAndFoundRows = outcome.fragmentRows = outcome.orphanRowsKept = 0;
        outcome.setAsideKept.clear();
    }
    return outcome;
}

}  // namespace ostrell::recovery
