#include "engine/salvage/SchemaScan.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/PageSource.h"

namespace ostrell::salvage {

namespace {

bool IsSchemaType(const std::string& type)
{
    return type == "table" || type == "index" || type == "view" || type == "trigger";
}

// A record of the schema table's shape, converted; false when it is not one.
bool AsSchemaEntry(std::int64_t rowid, const std::vector<Field>& fields, int encoding, SchemaEntry& entry)
{
    if (fields.size() != 5 || fields[0].kind != KindText || fields[1].kind != KindText ||
        fields[2].kind != KindText || fields[3].kind != KindInteger ||
        (fields[4].kind != KindText && fields[4].kind != KindNull))
        return false;
    entry = SchemaEntry{};
    entry.rowid = rowid;
    entry.type = textAsUtf8(fields[0].bytes, encoding);
    entry.name = textAsUtf8(fields[1].bytes, encoding);
    entry.tableName = textAsUtf8(fields[2].bytes, encoding);
    entry.rootPage = fields[3].integer;
    entry.hasSql = fields[4].kind == KindText;
    entry.sql = entry.hasSql ? textAsUtf8(fields[4].bytes, encoding) : std::string();
    if (!IsSchemaType(entry.type) || entry.name.empty())
        return false;
    if (entry.hasSql && entry.sql.compare(0, 6, "CREATE") != 0)
        return false;
    return true;
}

// Reads a page's first bytes as a b-tree page header; true when they are well-formed.
bool LooksLikeBtreePage(const std::string& page, std::uint32_t pgno, std::uint32_t usable)
{
    const auto* b = reinterpret_cast<const unsigned char*>(page.data()) + (pgno == 1 ? 100 : 0);
    const bool interior = b[0] == 0x02 || b[0] == 0x05;
    if (!interior && b[0] != 0x0a && b[0] != 0x0d)
        return false;
    const std::uint32_t offset = pgno == 1 ? 100 : 0;
    const std::uint32_t cells = (std::uint32_t(b[3]) << 8) | b[4];
    const std::uint32_t content = ((std::uint32_t(b[5]) << 8) | b[6]) == 0 ? 65536 : ((std::uint32_t(b[5]) << 8) | b[6]);
    const std::uint32_t headerEnd = offset + (interior ? 12 : 8) + 2 * cells;
    if (headerEnd > usable || (cells > 0 && (content < headerEnd || content >= usable)))
        return false;
    for (std::uint32_t i = 0; i < cells; ++i) {
        const unsigned char* p = b + (interior ? 12 : 8) + 2 * i;
        const std::uint32_t cell = (std::uint32_t(p[0]) << 8) | p[1];
        if (cell < headerEnd || cell >= usable)
            return false;
    }
    return true;
}

// Collects the schema-shaped records of one page read as a single-page tree.
class SchemaCollector final : public BtreeVisitor {
public:
    SchemaCollector(int encoding, std::vector<SchemaEntry>& found) : mEncoding(encoding), mFound(found) {}
    void cell(const BtreeCell& cell) override
    {
        if (!cell.hasRowid)
            return;
        if (!decodeRecord(cell.payload, cell.payloadSize, mFields).ok)
            return;
        SchemaEntry entry;
        if (AsSchemaEntry(cell.rowid, mFields, mEncoding, entry))
            mFound.push_back(std::move(entry));
    }

private:
    int mEncoding;
    std::vector<SchemaEntry>& mFound;
    std::vector<Field> mFields;
};

// One entry per name (the newest), and per root page (the newest).
std::vector<SchemaEntry> NewestConsistent(std::vector<SchemaEntry> all)
{
    std::stable_sort(all.begin(), all.end(),
                     [](const SchemaEntry& a, const SchemaEntry& b) { return a.rowid > b.rowid; });
    std::map<std::string, bool> names;
    std::map<std::int64_t, bool> roots;
    std::vector<SchemaEntry> kept;
    for (SchemaEntry& entry : all) {
        if (names.count(entry.name))
            continue;
        if (entry.rootPage > 0 && roots.count(entry.rootPage))
            continue;
        names[entry.name] = true;
        if (entry.rootPage > 0)
            roots[entry.rootPage] = true;
        kept.push_back(std::move(entry));
    }
    std::reverse(kept.begin(), kept.end());
    return kept;
}

}  // namespace

FoundSchema FindSchema(PageSource& source, WalkStats& stats)
{
    FoundSchema result;
    std::vector<SchemaEntry> tree;
    {
        TableRows rows(source);
        rows.walk(
            1, true,
            [&](std::int64_t rowid, const std::vector<Field>& fields) {
                SchemaEntry entry;
                if (AsSchemaEntry(rowid, fields, source.textEncoding(), entry)) {
                    tree.push_back(std::move(entry));
                } else {
                    --stats.rowsDecoded;
                    ++stats.cellsUnreadable;
                }
            },
            stats);
    }
    if (stats.complete()) {
        result.entries = std::move(tree);
        result.fromTree = true;
        return result;
    }

    std::vector<SchemaEntry> all = tree;
    BtreeWalker walker(source);
    std::string page;
    for (std::uint32_t pgno = 2; pgno <= source.pageCount(); ++pgno) {
        if (source.isReservedPage(pgno) || !source.read(pgno, page) || page[0] != 0x0d)
            continue;
        if (!LooksLikeBtreePage(page, pgno, source.usableSize()))
            continue;
        std::vector<SchemaEntry> found;
        SchemaCollector collector(source.textEncoding(), found);
        walker.walk(pgno, true, collector);
        result.scannedRecords += found.size();
        all.insert(all.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
    }
    result.entries = NewestConsistent(std::move(all));
    return result;
}

std::uint32_t CountBtreePages(PageSource& source, std::uint32_t enough)
{
    std::uint32_t count = 0;
    std::string page;
    for (std::uint32_t pgno = 1; pgno <= source.pageCount() && count < enough; ++pgno) {
        if (source.isReservedPage(pgno) || !source.read(pgno, page))
            continue;
        if (LooksLikeBtreePage(page, pgno, source.usableSize()))
            ++count;
    }
    return count;
}

}  // namespace ostrell::salvage
