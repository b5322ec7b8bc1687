#include "engine/salvage/OrphanPlacer.h"

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/IndexListing.h"
#include "engine/salvage/PageSource.h"
#include "engine/salvage/RecordDecoder.h"

#include <algorithm>

// Placing an orphan page by what its records hold: the columns their table could have stored,
// the indexes that list them, the shape that only one table fits.
namespace ostrell::salvage {

namespace {

std::string upper(const std::string& text)
{
    std::string out = text;
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

}  // namespace

Affinity AffinityOf(const std::string& declaredType)
{
    const std::string type = upper(declaredType);
    if (type.find("INT") != std::string::npos)
        return Affinity::Integer;
    if (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos
        || type.find("TEXT") != std::string::npos)
        return Affinity::Text;
    if (type.empty() || type.find("BLOB") != std::string::npos)
        return Affinity::Blob;
    if (type.find("REAL") != std::string::npos || type.find("FLOA") != std::string::npos
        || type.find("DOUB") != std::string::npos)
        return Affinity::Real;
    return Affinity::Numeric;
}

bool KindFits(int kind, Affinity affinity)
{
    switch (affinity) {
    // A numeric column keeps a text only when it does not read as a number; taking every text as
    // a misfit is stricter, which costs a placement at worst and never a wrong one.
    case Affinity::Integer:
    case Affinity::Real:
    case Affinity::Numeric: return kind != KindText;
    case Affinity::Text: return kind != KindInteger && kind != KindReal;
    case Affinity::Blob: return true;
    }
    return true;
}

bool RecordFits(const OrphanTable& table, const std::vector<Field>& fields, bool strictly)
{
    // Fewer fields than columns: columns added later keep their defaults.
    if (fields.empty() || fields.size() > table.fields.size())
        return false;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int kind = fields[i].kind;
        // SQLite stores an INTEGER PRIMARY KEY as NULL: a value there is another table's column.
        if (static_cast<int>(i) == table.integerKey) {
            if (kind != KindNull)
                return false;
        } else if (strictly ? !KindFits(kind, table.fields[i])
                            : table.fields[i] == Affinity::Text && (kind == KindInteger || kind == KindReal)) {
            return false;  // a TEXT column turns every number into text
        }
    }
    return true;
}

void OrphanPlacer::wholeRecords(std::uint32_t pgno, std::vector<std::int64_t>& rowids,
                                std::vector<std::vector<Field>>* records)
{
    std::vector<LostRow> ignored;
    OrphanPage probe;
    probe.page = pgno;
    rows(
        probe,
        [&](const OrphanPage&, int, std::int64_t rowid, const std::vector<Field>& fields) {
            rowids.push_back(rowid);
            if (records)
                records->push_back(fields);
        },
        ignored);
}

bool OrphanPlacer::fitsShape(std::size_t t, const std::vector<std::vector<Field>>& records) const
{
    const OrphanTable& table = mTables[t];
    if (table.withoutRowid || table.fields.empty())
        return false;
    for (const auto& fields : records) {
        // A record shorter than the table's columns is an old row of a table that gained columns
        // later, so its own tree holds one as short; else it is likely another table's, one whose
        // declaration is lost.
        if (!RecordFits(table, fields, true) || (fields.size() != table.fields.size() && fields.size() < mShortest[t]))
            return false;
        if (table.firstFieldNames.empty())
            continue;
        std::string name = fields[0].kind == KindText ? textAsUtf8(fields[0].bytes, mSource.textEncoding()) : "";
        for (char& c : name)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        const auto& names = table.firstFieldNames;
        if (fields[0].kind != KindText || std::find(names.begin(), names.end(), name) == names.end())
            return false;
    }
    return true;
}

std::vector<int> OrphanPlacer::byShape(const std::vector<std::int64_t>& rowids,
                                       const std::vector<std::vector<Field>>& records)
{
    std::vector<int> found;
    if (records.empty())
        return found;
    const auto [low, high] = std::minmax_element(rowids.begin(), rowids.end());
    // Every table of the file competes, those that take no rows too.
    for (std::size_t t = 0; t < mTables.size(); ++t) {
        if (!fitsShape(t, records))
            continue;
        // The page's row ids must fall into one gap of the table: none of its rows lies between them.
        const auto& known = mRowids[t];
        const auto first = std::lower_bound(known.begin(), known.end(), *low);
        if (first != known.end() && *first <= *high)
            continue;
        found.push_back(static_cast<int>(t));
    }
    return found;
}

std::vector<int> OrphanPlacer::byIndex(const std::vector<std::int64_t>& rowids,
                                       const std::vector<std::vector<Field>>& records)
{
    std::vector<int> found;
    if (mOrphanRowids.empty() || records.empty())
        return found;
    // Every row of the page listed by an index of the table.
    for (std::size_t t = 0; t < mTables.size(); ++t) {
        const OrphanTable& table = mTables[t];
        if (table.withoutRowid || table.indexes.empty())
            continue;
        if (!mListings[t]) {
            mListings[t] = std::make_unique<IndexListing>();
            BtreeWalker walker(mSource);
            mListings[t]->read(walker, table.indexes, mOrphanRowids);
        }
        const IndexListing& listing = *mListings[t];
        bool listed = true;
        for (std::size_t r = 0; r < records.size() && listed; ++r)
            listed = listing.lists(table.indexes, rowids[r], records[r]);
        if (listed)
            found.push_back(static_cast<int>(t));
    }
    return found;
}

}  // namespace ostrell::salvage
