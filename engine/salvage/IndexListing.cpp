#include "engine/salvage/IndexListing.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/salvage/BtreeWalker.h"
#include "engine/salvage/RecordDecoder.h"

namespace ostrell::salvage {
namespace {

constexpr std::uint64_t kFnvOffset = 1469598103934665603ull;
constexpr std::uint64_t kFnvPrime = 1099511628211ull;

void mix(std::uint64_t& digest, const void* data, std::size_t size)
{
    const auto* p = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i)
        digest = (digest ^ p[i]) * kFnvPrime;
}

// A value as the index and the table store it alike: a REAL column may keep a whole number as an
// integer in one record and as a real in another, so whole reals count as integers.
void mixValue(std::uint64_t& digest, const Field& field)
{
    int kind = field.kind;
    std::int64_t integer = field.integer;
    if (kind == KindReal && std::trunc(field.real) == field.real && std::fabs(field.real) < 9.0e18) {
        kind = KindInteger;
        integer = static_cast<std::int64_t>(field.real);
    }
    mix(digest, &kind, sizeof kind);
    if (kind == KindInteger)
        mix(digest, &integer, sizeof integer);
    else if (kind == KindReal)
        mix(digest, &field.real, sizeof field.real);
    else if (kind == KindText || kind == KindBlob) {
        const std::uint64_t size = field.bytes.size();
        mix(digest, &size, sizeof size);
        mix(digest, field.bytes.data(), field.bytes.size());
    }
}

// The digest of index `which`'s key for a row; false when the row does not hold every key column.
bool rowKey(const OrphanIndex& index, std::size_t which, std::int64_t rowid, const std::vector<Field>& fields,
            std::uint64_t& digest)
{
    digest = kFnvOffset;
    mix(digest, &which, sizeof which);
    Field id;
    id.kind = KindInteger;
    id.integer = rowid;
    for (const int field : index.fields) {
        if (field >= 0 && std::size_t(field) >= fields.size())
            return false;  // a column added later: its default is not on the page
        mixValue(digest, field < 0 ? id : fields[std::size_t(field)]);
    }
    return true;
}

class EntryVisitor final : public BtreeVisitor {
public:
    EntryVisitor(std::size_t which, std::size_t keys, const std::vector<std::int64_t>& wanted,
                 std::vector<std::pair<std::int64_t, std::uint64_t>>& entries)
        : mWhich(which), mKeys(keys), mWanted(wanted), mEntries(entries)
    {
    }
    void cell(const BtreeCell& cell) override
    {
        // An entry of a table with row ids: the key columns, then the row id.
        if (!decodeRecord(cell.payload, cell.payloadSize, mFields).ok || mFields.size() != mKeys + 1
            || mFields.back().kind != KindInteger
            || !std::binary_search(mWanted.begin(), mWanted.end(), mFields.back().integer))
            return;
        std::uint64_t digest = kFnvOffset;
        mix(digest, &mWhich, sizeof mWhich);
        for (std::size_t i = 0; i < mKeys; ++i)
            mixValue(digest, mFields[i]);
        mEntries.emplace_back(mFields.back().integer, digest);
    }

private:
    std::size_t mWhich;
    std::size_t mKeys;
    const std::vector<std::int64_t>& mWanted;
    std::vector<std::pair<std::int64_t, std::uint64_t>>& mEntries;
    std::vector<Field> mFields;
};

}  // namespace

void IndexListing::read(BtreeWalker& walker, const std::vector<OrphanIndex>& indexes,
                        const std::vector<std::int64_t>& wanted)
{
    mEntries.clear();
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        EntryVisitor visitor(i, indexes[i].fields.size(), wanted, mEntries);
        walker.walk(indexes[i].root, false, visitor);
    }
    std::sort(mEntries.begin(), mEntries.end());
}

bool IndexListing::lists(const std::vector<OrphanIndex>& indexes, std::int64_t rowid,
                         const std::vector<Field>& fields) const
{
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        std::uint64_t digest = 0;
        if (rowKey(indexes[i], i, rowid, fields, digest)
            && std::binary_search(mEntries.begin(), mEntries.end(), std::make_pair(rowid, digest)))
            return true;
    }
    return false;
}

}  // namespace ostrell::salvage
