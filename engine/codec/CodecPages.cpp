// The codec's page transforms by file role: the main database file, its rollback journal and WAL
// under the database's key, temporary files under a keystream of their own.
#include "engine/codec/CodecFile.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstring>

namespace ostrell::codec::internal {

namespace {

bool allZero(const std::uint8_t* data, std::size_t size)
{
    for (std::size_t i = 0; i < size; ++i)
        if (data[i])
            return false;
    return true;
}

std::uint32_t bigEndian32(const std::uint8_t* p)
{
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// Reads the big-endian page number stored at `offset` of a journal or WAL; 0 when unreadable.
std::uint32_t readPageNumber(CodecFile* f, sqlite3_int64 offset)
{
    std::uint8_t bytes[4];
    if (lowerRead(f, bytes, 4, offset) != SQLITE_OK)
        return 0;
    return bigEndian32(bytes);
}

// Decrypts one stored page in place. A page that was never written (all zeros) stays zeros. The MAC
// is not checked here: a page whose MAC fails would be decrypted and handed to SQLite all the same
// (its own checks then decide what is lost), and skipping the check keeps reading nearly as fast as
// reading a plain file. The key itself is checked against page 1 once, when it is applied.
void decryptStored(MainState& s, std::uint32_t pgno, std::uint8_t* page)
{
    if (allZero(page, static_cast<std::size_t>(s.cipher->pageSize())))
        return;
    s.cipher->decrypt(pgno, page);
}

// --- main database file -------------------------------------------------------------------------------

// Plaintext of page `pgno` for a read that covers only part of it. Page 1 is cached because SQLite
// reads its header at the start of every transaction.
int plainPage(CodecFile* f, std::uint32_t pgno, const std::uint8_t** plain)
{
    MainState& s = *f->state;
    const int size = s.cipher->pageSize();
    std::uint8_t* buffer = s.scratch.data();
    std::memset(buffer, 0, static_cast<std::size_t>(size));
    const int rc = lowerRead(f, buffer, size, static_cast<sqlite3_int64>(pgno - 1) * size);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    if (pgno == 1) {
        if (!s.page1Cached || std::memcmp(buffer, s.page1Raw.data(), static_cast<std::size_t>(size)) != 0) {
            std::memcpy(s.page1Raw.data(), buffer, static_cast<std::size_t>(size));
            decryptStored(s, 1, buffer);
            std::memcpy(s.page1Plain.data(), buffer, static_cast<std::size_t>(size));
            s.page1Cached = true;
        }
        *plain = s.page1Plain.data();
        return rc;
    }
    decryptStored(s, pgno, buffer);
    *plain = buffer;
    return rc;
}

int mainRead(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    MainState& s = *f->state;
    if (s.mode == Mode::Plain)
        return lowerRead(f, out, amount, offset);
    if (s.mode == Mode::Failed) {
        // Zeros: SQLite finds no database header and reports SQLITE_NOTADB.
        std::memset(out, 0, static_cast<std::size_t>(amount));
        return SQLITE_OK;
    }
    auto* bytes = static_cast<std::uint8_t*>(out);
    const int size = s.cipher->pageSize();
    if (offset % size == 0 && amount % size == 0) {
        const int rc = lowerRead(f, out, amount, offset);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        const auto first = static_cast<std::uint32_t>(offset / size) + 1;
        for (int k = 0; k < amount / size; ++k)
            decryptStored(s, first + static_cast<std::uint32_t>(k), bytes + k * size);
        return rc;
    }
    int result = SQLITE_OK;
    while (amount > 0) {
        const auto pgno = static_cast<std::uint32_t>(offset / size) + 1;
        const int within = static_cast<int>(offset % size);
        const int take = std::min(amount, size - within);
        const std::uint8_t* plain = nullptr;
        const int rc = plainPage(f, pgno, &plain);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        if (rc != SQLITE_OK)
            result = rc;
        std::memcpy(bytes, plain + within, static_cast<std::size_t>(take));
        bytes += take;
        offset += take;
        amount -= take;
    }
    return result;
}

int mainWrite(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    MainState& s = *f->state;
    if (s.mode == Mode::Plain)
        return lowerWrite(f, in, amount, offset);
    if (s.mode == Mode::Failed)
        return SQLITE_IOERR_WRITE;
    const int size = s.cipher->pageSize();
    // SQLite writes whole pages; anything else would land in clear, so refuse it.
    if (offset % size != 0 || amount % size != 0)
        return SQLITE_IOERR_WRITE;
    const auto* bytes = static_cast<const std::uint8_t*>(in);
    for (int k = 0; k < amount / size; ++k) {
        const auto pgno = static_cast<std::uint32_t>(offset / size) + 1 + static_cast<std::uint32_t>(k);
        if (!s.cipher->encrypt(pgno, bytes + k * size, s.scratch.data()))
            return SQLITE_IOERR_WRITE;
        const int rc = lowerWrite(f, s.scratch.data(), size, offset + static_cast<sqlite3_int64>(k) * size);
        if (rc != SQLITE_OK)
            return rc;
        if (pgno == 1)
            s.page1Cached = false;
    }
    return SQLITE_OK;
}

// --- rollback journal -----------------------------------------------------------------------------------
// A journal record is a 4-byte page number, the page image and a 4-byte checksum, starting after a
// header of a multiple of 512 bytes; so page images, and nothing else of page size, start at an offset
// of 4 modulo 8.

bool isJournalPage(const MainState& s, int amount, sqlite3_int64 offset)
{
    return amount == s.cipher->pageSize() && offset >= 4 && offset % 8 == 4;
}

constexpr std::uint8_t kJournalMagic[8] = {0xd9, 0xd5, 0x05, 0xf9, 0x20, 0xa1, 0x63, 0xd7};

// SQLite's record checksum without its initialiser: every 200th byte from the end of the page.
std::uint32_t journalSampleSum(const std::uint8_t* page, int size)
{
    std::uint32_t sum = 0;
    for (int i = size - 200; i > 0; i -= 200)
        sum += page[i];
    return sum;
}

void putBigEndian32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

// Rollback reads a record as page number, page image, checksum. Other encrypting builds of SQLite
// write the checksum over the encrypted image, this shim over the plaintext; for a hot journal of the
// former the checksum that SQLite reads is restated over the decrypted image, once the stored one
// has been verified with the header's initialiser, so that the rollback goes through.
int journalRead(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    MainState* s = f->state;
    if (!s || s->mode != Mode::Active)
        return lowerRead(f, out, amount, offset);
    JournalPlayback& p = f->playback;
    auto* bytes = static_cast<std::uint8_t*>(out);
    if (isJournalPage(*s, amount, offset)) {
        const int rc = lowerRead(f, out, amount, offset);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        p.pageAt = offset;
        p.storedSum = journalSampleSum(bytes, amount);
        decryptStored(*s, readPageNumber(f, offset - 4), bytes);
        p.plainSum = journalSampleSum(bytes, amount);
        return rc;
    }
    const int rc = lowerRead(f, out, amount, offset);
    if (rc != SQLITE_OK)
        return rc;
    if (amount == 8 && std::memcmp(bytes, kJournalMagic, sizeof kJournalMagic) == 0) {
        p.magicAt = offset;
        p.haveNonce = false;
    } else if (amount == 4 && p.magicAt >= 0 && offset == p.magicAt + 12) {
        p.nonce = bigEndian32(bytes);
        p.haveNonce = true;
    } else if (amount == 4 && p.haveNonce && p.pageAt >= 0 && offset == p.pageAt + s->cipher->pageSize()) {
        const std::uint32_t stored = bigEndian32(bytes);
        if (stored == p.nonce + p.storedSum && stored != p.nonce + p.plainSum)
            putBigEndian32(bytes, p.nonce + p.plainSum);
        p.pageAt = -1;
    }
    return rc;
}

int journalWrite(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    MainState* s = f->state;
    if (!s || s->mode == Mode::Plain)
        return lowerWrite(f, in, amount, offset);
    if (s->mode == Mode::Failed)
        return SQLITE_IOERR_WRITE;
    if (!isJournalPage(*s, amount, offset))
        return lowerWrite(f, in, amount, offset);
    const std::uint32_t pgno = readPageNumber(f, offset - 4);
    if (!s->cipher->encrypt(pgno, static_cast<const std::uint8_t*>(in), s->scratch.data()))
        return SQLITE_IOERR_WRITE;
    return lowerWrite(f, s->scratch.data(), amount, offset);
}

// --- WAL ----------------------------------------------------------------------------------------------------
// A 32-byte header, then frames of a 24-byte header (page number first) and one page image.

// The running checksum SQLite keeps over a WAL: pairs of 32-bit words, in the byte order the WAL
// header's magic number names.
void walChecksum(bool bigEndian, const std::uint8_t* data, std::size_t size, std::uint32_t sum[2])
{
    for (std::size_t i = 0; i + 8 <= size; i += 8) {
        std::uint32_t x0, x1;
        if (bigEndian) {
            x0 = bigEndian32(data + i);
            x1 = bigEndian32(data + i + 4);
        } else {
            x0 = std::uint32_t{data[i]} | (std::uint32_t{data[i + 1]} << 8) | (std::uint32_t{data[i + 2]} << 16)
                 | (std::uint32_t{data[i + 3]} << 24);
            x1 = std::uint32_t{data[i + 4]} | (std::uint32_t{data[i + 5]} << 8) | (std::uint32_t{data[i + 6]} << 16)
                 | (std::uint32_t{data[i + 7]} << 24);
        }
        sum[0] += x0 + sum[1];
        sum[1] += x1 + sum[0];
    }
}

// True when the frame just read (header and page image as stored) carries a checksum computed over
// the encrypted image. Other encrypting builds of SQLite write their WAL that way; this shim sums the
// plaintext. Such a frame is handed to SQLite's WAL recovery as stored, so that its checksum holds;
// the page itself is decrypted whenever SQLite reads it as a page.
bool walChecksumCoversStoredImage(CodecFile* f, const std::uint8_t* frame, std::size_t frameBytes, sqlite3_int64 offset)
{
    std::uint8_t header[kWalHeaderBytes];
    if (lowerRead(f, header, kWalHeaderBytes, 0) != SQLITE_OK)
        return false;
    const std::uint32_t magic = bigEndian32(header);
    if ((magic & 0xfffffffe) != 0x377f0682)
        return false;
    std::uint8_t previous[8];
    if (offset == kWalHeaderBytes) {
        std::memcpy(previous, header + 24, 8);
    } else if (lowerRead(f, previous, 8, offset - static_cast<sqlite3_int64>(frameBytes) + 16) != SQLITE_OK) {
        return false;
    }
    std::uint32_t sum[2] = {bigEndian32(previous), bigEndian32(previous + 4)};
    const bool bigEndian = (magic & 1) != 0;
    walChecksum(bigEndian, frame, 8, sum);
    walChecksum(bigEndian, frame + kWalFrameHeaderBytes, frameBytes - kWalFrameHeaderBytes, sum);
    return sum[0] == bigEndian32(frame + 16) && sum[1] == bigEndian32(frame + 20);
}

int walRead(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    MainState* s = f->state;
    if (!s || s->mode != Mode::Active)
        return lowerRead(f, out, amount, offset);
    const int size = s->cipher->pageSize();
    const sqlite3_int64 frame = size + kWalFrameHeaderBytes;
    const sqlite3_int64 within = offset >= kWalHeaderBytes ? (offset - kWalHeaderBytes) % frame : -1;
    auto* bytes = static_cast<std::uint8_t*>(out);
    if (amount == size && within == kWalFrameHeaderBytes) {
        const int rc = lowerRead(f, out, amount, offset);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        decryptStored(*s, readPageNumber(f, offset - kWalFrameHeaderBytes), bytes);
        return rc;
    }
    if (amount == frame && within == 0) {
        // Whole frames are read by WAL recovery, which checks their checksums.
        const int rc = lowerRead(f, out, amount, offset);
        if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
            return rc;
        if (rc == SQLITE_OK && walChecksumCoversStoredImage(f, bytes, static_cast<std::size_t>(amount), offset))
            return rc;
        decryptStored(*s, bigEndian32(bytes), bytes + kWalFrameHeaderBytes);
        return rc;
    }
    return lowerRead(f, out, amount, offset);
}

int walWrite(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    MainState* s = f->state;
    if (!s || s->mode == Mode::Plain)
        return lowerWrite(f, in, amount, offset);
    if (s->mode == Mode::Failed)
        return SQLITE_IOERR_WRITE;
    const int size = s->cipher->pageSize();
    const sqlite3_int64 frame = size + kWalFrameHeaderBytes;
    const sqlite3_int64 within = offset >= kWalHeaderBytes ? (offset - kWalHeaderBytes) % frame : -1;
    const auto* bytes = static_cast<const std::uint8_t*>(in);
    std::uint8_t* buffer = s->scratch.data();
    if (amount == size && within == kWalFrameHeaderBytes) {
        const std::uint32_t pgno = readPageNumber(f, offset - kWalFrameHeaderBytes);
        if (!s->cipher->encrypt(pgno, bytes, buffer))
            return SQLITE_IOERR_WRITE;
        return lowerWrite(f, buffer, amount, offset);
    }
    if (amount == frame && within == 0) {
        std::memcpy(buffer, bytes, kWalFrameHeaderBytes);
        if (!s->cipher->encrypt(bigEndian32(bytes), bytes + kWalFrameHeaderBytes, buffer + kWalFrameHeaderBytes))
            return SQLITE_IOERR_WRITE;
        return lowerWrite(f, buffer, amount, offset);
    }
    // What is left in clear: the WAL header and frame headers. A write reaching into a page image in
    // any other way (SQLite splits one only when padding to sectors, which power-safe overwrite avoids)
    // is refused rather than written in clear.
    const bool walHeader = offset + amount <= kWalHeaderBytes;
    const bool frameHeader = within >= 0 && within + amount <= kWalFrameHeaderBytes;
    if (!walHeader && !frameHeader)
        return SQLITE_IOERR_WRITE;
    return lowerWrite(f, in, amount, offset);
}

// --- temporary files -----------------------------------------------------------------------------------------

int tempRead(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    const int rc = lowerRead(f, out, amount, offset);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ)
        return rc;
    int valid = amount;
    if (rc == SQLITE_IOERR_SHORT_READ) {
        // Past the end SQLite expects zeros, not keystream.
        sqlite3_int64 size = 0;
        if (f->lower->pMethods->xFileSize(f->lower, &size) != SQLITE_OK)
            size = offset;
        valid = static_cast<int>(std::clamp<sqlite3_int64>(size - offset, 0, amount));
    }
    auto* bytes = static_cast<std::uint8_t*>(out);
    if (valid > 0 && !f->temp->apply(bytes, bytes, valid, offset))
        return SQLITE_IOERR_READ;
    if (valid < amount)
        std::memset(bytes + valid, 0, static_cast<std::size_t>(amount - valid));
    return rc;
}

int tempWrite(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    TempCipher& t = *f->temp;
    if (t.buffer.size() < static_cast<std::size_t>(amount))
        t.buffer.resize(static_cast<std::size_t>(amount));
    if (!t.apply(static_cast<const std::uint8_t*>(in), t.buffer.data(), amount, offset))
        return SQLITE_IOERR_WRITE;
    return lowerWrite(f, t.buffer.data(), amount, offset);
}

}  // namespace

int readThrough(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    switch (f->role) {
    case Role::Main: return mainRead(f, out, amount, offset);
    case Role::Journal: return journalRead(f, out, amount, offset);
    case Role::Wal: return walRead(f, out, amount, offset);
    case Role::Temp: return tempRead(f, out, amount, offset);
    }
    return SQLITE_IOERR_READ;
}

int writeThrough(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    switch (f->role) {
    case Role::Main: return mainWrite(f, in, amount, offset);
    case Role::Journal: return journalWrite(f, in, amount, offset);
    case Role::Wal: return walWrite(f, in, amount, offset);
    case Role::Temp: return tempWrite(f, in, amount, offset);
    }
    return SQLITE_IOERR_WRITE;
}

}  // namespace ostrell::codec::internal
