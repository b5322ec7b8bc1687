#include "SalvageOnce.h"

#include "engine/salvage/DeletedCells.h"
#include "engine/salvage/OrphanPlacer.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/SchemaScan.h"
#include "engine/salvage/TableRows.h"
#include "engine/salvage/TreeAudit.h"

#include <algorithm>
#include <cstring>

namespace ostrell::fuzz {

SalvageOutcome SalvageOnce(const std::uint8_t* data, std::size_t size)
{
    using namespace ostrell::salvage;
    SalvageOutcome outcome;
    auto source = PageSource::fromBytes(data, size);
    TableRows rows(*source);
    std::uint64_t checksum = 0;
    const RowCallback onRow = [&](std::int64_t rowid, const std::vector<Field>& fields) {
        checksum += static_cast<std::uint64_t>(rowid);
        for (const Field& field : fields)
            checksum +=
                static_cast<std::uint64_t>(field.kind) + field.bytes.size() + static_cast<std::uint64_t>(field.integer);
    };
    WalkStats schemaStats;
    const auto schema = ReadSchema(rows, source->textEncoding(), schemaStats);
    outcome.schemaRows = schema.size();
    WalkStats stats;
    for (const SchemaEntry& entry : schema) {
        if (entry.rootPage <= 0 || entry.rootPage > source->pageCount())
            continue;
        const bool intKey = entry.type == "table" && entry.sql.find("WITHOUT ROWID") == std::string::npos;
        rows.walk(static_cast<std::uint32_t>(entry.rootPage), intKey, onRow, stats);
    }
    outcome.rows = stats.rowsDecoded;
    outcome.unreadable = stats.cellsUnreadable + stats.pagesUnreadable;
    // The audit of the same trees, and the trees walked again as it reads them.
    std::vector<AuditTree> trees{AuditTree{1, true}};
    for (const SchemaEntry& entry : schema)
        if (entry.rootPage > 0 && entry.rootPage <= source->pageCount())
            trees.push_back(AuditTree{static_cast<std::uint32_t>(entry.rootPage),
                                      entry.type == "table" && entry.sql.find("WITHOUT ROWID") == std::string::npos});
    const FileAudit audit = AuditTrees(*source, trees);
    outcome.auditContradictions = audit.sharedPages.size() + audit.unreached.size() + audit.lostRoots.size();
    rows.useVerdicts(&audit.verdicts);
    WalkStats auditedStats;
    for (const AuditTree& tree : trees)
        rows.walk(tree.root, tree.intKey, onRow, auditedStats);
    rows.useVerdicts(nullptr);
    // As a file SQLite refuses is read: the schema found from page 1 or wherever it survives, then
    // every tree it names (at most the image's pages, each walk bounded by them).
    WalkStats foundStats;
    const FoundSchema found = FindSchema(*source, foundStats);
    outcome.foundSchemaRows = found.entries.size();
    for (const SchemaEntry& entry : found.entries) {
        if (entry.rootPage <= 0 || entry.rootPage > source->pageCount())
            continue;
        const bool intKey = entry.type == "table" && entry.sql.find("WITHOUT ROWID") == std::string::npos;
        rows.walk(static_cast<std::uint32_t>(entry.rootPage), intKey, onRow, foundStats);
    }
    outcome.foundRows = foundStats.rowsDecoded;
    outcome.btreePages = CountBtreePages(*source, 64);
    // Bounded: a fuzz input of up to 64 KiB has at most 128 pages.
    WalkStats everyPage;
    const std::uint32_t pages = std::min<std::uint32_t>(source->pageCount(), 256);
    for (std::uint32_t page = 1; page <= pages; ++page) {
        rows.walk(page, true, onRow, everyPage);
        rows.walk(page, false, onRow, everyPage);
    }
    // Orphan pages of the image, placed by the schema's tables as the run would ask: every declared
    // field taken as a column of no particular type, every tree marked damaged so fragments count.
    std::vector<OrphanTable> tables;
    std::vector<std::uint32_t> indexRoots;
    for (const SchemaEntry& entry : schema) {
        if (entry.rootPage <= 0 || entry.rootPage > source->pageCount())
            continue;
        if (entry.type == "index") {
            indexRoots.push_back(static_cast<std::uint32_t>(entry.rootPage));
        } else if (entry.type == "table") {
            OrphanTable table;
            table.root = static_cast<std::uint32_t>(entry.rootPage);
            table.withoutRowid = entry.sql.find("WITHOUT ROWID") != std::string::npos;
            table.fields.assign(1 + std::count(entry.sql.begin(), entry.sql.end(), ','), Affinity::Blob);
            table.damaged = true;
            tables.push_back(std::move(table));
        }
    }
    OrphanPlacer placer(*source, std::move(tables), std::move(indexRoots));
    placer.useVerdicts(&audit.verdicts);
    OrphanFindings findings = placer.find();
    for (const OrphanPage& page : findings.pages) {
        placer.rows(
            page,
            [&](const OrphanPage&, int, std::int64_t rowid, const std::vector<Field>& fields) {
                checksum += static_cast<std::uint64_t>(rowid) + fields.size();
            },
            findings.fragments);
    }
    outcome.orphanPages = findings.pages.size();

    // Deleted rows, searched as --deleted does: free space and freelist of the image, and the same
    // bytes read as a -wal and as a rollback journal.
    std::vector<DeletedTable> deletedTables;
    std::vector<std::pair<std::uint32_t, bool>> otherTrees;
    for (const SchemaEntry& entry : schema) {
        if (entry.rootPage <= 0 || entry.rootPage > source->pageCount())
            continue;
        const auto root = static_cast<std::uint32_t>(entry.rootPage);
        if (entry.type == "table" && entry.sql.find("WITHOUT ROWID") == std::string::npos) {
            DeletedTable table;
            table.root = root;
            table.shape.fields.assign(1 + std::count(entry.sql.begin(), entry.sql.end(), ','), Affinity::Blob);
            deletedTables.push_back(std::move(table));
        } else {
            otherTrees.emplace_back(root, false);
        }
    }
    DeletedCells deleted(*source, std::move(deletedTables), otherTrees);
    DeletedScan scan;
    deleted.scanFile(scan);
    const WalRead read = [data, size](std::int64_t offset, std::size_t count, unsigned char* out) {
        if (offset < 0 || static_cast<std::uint64_t>(offset) + count > size)
            return false;
        std::memcpy(out, data + offset, count);
        return true;
    };
    deleted.scanWal(static_cast<std::int64_t>(size), read, scan);
    deleted.scanJournal(static_cast<std::int64_t>(size), read, scan);
    for (const DeletedRecord& record : scan.records)
        checksum += record.page + record.fields.size();
    outcome.deletedRecords = scan.records.size();
    outcome.valueChecksum = checksum;
    return outcome;
}

}  // namespace ostrell::fuzz
