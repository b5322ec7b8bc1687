// The codec's VFS shim. Its file object is CodecFile followed by the lower VFS's file object. Main
// database files, their rollback journals and WAL files, and temporary files are wrapped; every other
// file (super-journals) is opened directly by the lower VFS in the space SQLite gave us.
//
// Keying happens in xFileControl(SQLITE_FCNTL_PRAGMA) for the pragmas key and hexkey, once per key
// statement: the key is derived there and the file's format is found by checking page 1 against each
// candidate format. A new (empty) file gets an encrypted empty page 1 right away, so that SQLite reads
// the page size and reserve of the chosen format from it like from any existing file.
//
// Journal and WAL files find the state of their main database through a private file control sent
// to the main file's top-level object (sqlite3_database_file_object), so other shims may sit above.
#include "engine/VfsShim.h"
#include "engine/codec/Codec.h"
#include "engine/codec/KeyText.h"
#include "engine/codec/PageCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

namespace ostrell::codec {

namespace {

constexpr const char* kVfsName = "ostrell-codec";
// Private file control: a main database file of this shim answers with its MainState*.
constexpr int kFcntlCodecState = 0x4f535443;
constexpr std::uint8_t kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', 0};
constexpr int kWalHeaderBytes = 32;
constexpr int kWalFrameHeaderBytes = 24;

enum class Role { Main, Journal, Wal, Temp };
enum class Mode { Plain, Active, Failed };

// A key derived from a passphrase by PBKDF2, shared by every connection keyed with the same
// passphrase, format and salt while one of them is open: the run's own connections to its input
// (the page reader) and the output keyed like it would otherwise each pay the derivation again.
// The last connection to let go wipes it (SecretBytes), so no key outlives the connections.
struct DerivedKey {
    const PageFormat* format;
    SecretBytes passphrase;
    std::uint8_t salt[kSaltBytes];
    SecretBytes key;
};

std::mutex gDerivedMutex;
std::vector<std::weak_ptr<DerivedKey>> gDerived;
std::atomic<std::uint64_t> gDerivations{0};

bool sameSecret(const SecretBytes& a, std::span<const std::uint8_t> b)
{
    return a.size() == b.size() && (b.empty() || CRYPTO_memcmp(a.data(), b.data(), b.size()) == 0);
}

// The live key of `format` for `passphrase`, with that salt (or with any salt when salt is null).
std::shared_ptr<DerivedKey> findDerived(const PageFormat& format, std::span<const std::uint8_t> passphrase,
                                        const std::uint8_t* salt)
{
    const std::lock_guard<std::mutex> lock(gDerivedMutex);
    std::shared_ptr<DerivedKey> found;
    gDerived.erase(std::remove_if(gDerived.begin(), gDerived.end(),
                                  [](const std::weak_ptr<DerivedKey>& entry) { return entry.expired(); }),
                   gDerived.end());
    for (const std::weak_ptr<DerivedKey>& entry : gDerived) {
        std::shared_ptr<DerivedKey> key = entry.lock();
        if (key && key->format == &format && sameSecret(key->passphrase, passphrase)
            && (!salt || std::memcmp(key->salt, salt, kSaltBytes) == 0)) {
            found = std::move(key);
            break;
        }
    }
    return found;
}

std::shared_ptr<DerivedKey> shareDerived(const PageFormat& format, std::span<const std::uint8_t> passphrase,
                                         const PageCipher& cipher)
{
    auto key = std::make_shared<DerivedKey>();
    key->format = &format;
    key->passphrase = SecretBytes(passphrase.data(), passphrase.size());
    std::memcpy(key->salt, cipher.salt(), kSaltBytes);
    key->key = SecretBytes(cipher.encryptionKey(), static_cast<std::size_t>(format.keyBytes));
    const std::lock_guard<std::mutex> lock(gDerivedMutex);
    gDerived.push_back(key);
    return key;
}

// A cipher, and the shared key it was made from (null for raw keys and RC4, which cost nothing).
struct Keyed {
    std::unique_ptr<PageCipher> cipher;
    std::shared_ptr<DerivedKey> derived;
};

// Keying state of one main database file; its journal and WAL borrow it.
struct MainState {
    Mode mode = Mode::Plain;
    std::unique_ptr<PageCipher> cipher;
    std::shared_ptr<DerivedKey> derived;   // held while keyed, so other connections can share it
    std::vector<std::uint8_t> scratch;     // one WAL frame: encryption output, partial reads
    std::vector<std::uint8_t> page1Raw;    // page 1 as stored, and decrypted: serves the small
    std::vector<std::uint8_t> page1Plain;  // header reads SQLite makes at every transaction
    bool page1Cached = false;

    ~MainState() { reset(); }

    void wipeBuffers()
    {
        if (!scratch.empty())
            OPENSSL_cleanse(scratch.data(), scratch.size());
        if (!page1Plain.empty())
            OPENSSL_cleanse(page1Plain.data(), page1Plain.size());
        scratch.clear();
        page1Raw.clear();
        page1Plain.clear();
        page1Cached = false;
    }

    void reset()
    {
        wipeBuffers();
        cipher.reset();
        derived.reset();
        mode = Mode::Plain;
    }

    void fail()
    {
        reset();
        mode = Mode::Failed;
    }

    void activate(Keyed chosen)
    {
        wipeBuffers();
        cipher = std::move(chosen.cipher);
        derived = std::move(chosen.derived);
        const std::size_t size = static_cast<std::size_t>(cipher->pageSize());
        scratch.assign(size + kWalFrameHeaderBytes, 0);
        page1Raw.assign(size, 0);
        page1Plain.assign(size, 0);
        mode = Mode::Active;
    }
};

// A temporary file (statement journal, temporary database, sorter spill) under a random key of its
// own, in AES-256-CTR keyed by file offset: pages of an encrypted database pass through such files in
// clear otherwise. The key exists only in memory and dies with the file, which SQLite deletes anyway.
struct TempCipher {
    EVP_CIPHER_CTX* ctx = nullptr;
    std::uint8_t key[32] = {};
    std::vector<std::uint8_t> buffer;  // encryption output of one write

    ~TempCipher()
    {
        EVP_CIPHER_CTX_free(ctx);
        OPENSSL_cleanse(key, sizeof key);
        if (!buffer.empty())
            OPENSSL_cleanse(buffer.data(), buffer.size());
    }

    bool init()
    {
        ctx = EVP_CIPHER_CTX_new();
        return ctx && RAND_bytes(key, sizeof key) == 1
               && EVP_EncryptInit_ex(ctx, EVP_aes_256_ctr(), nullptr, key, nullptr) == 1;
    }

    // XORs the keystream for file bytes [offset, offset + size) into out (in may equal out).
    bool apply(const std::uint8_t* in, std::uint8_t* out, int size, sqlite3_int64 offset)
    {
        std::uint8_t counter[16] = {};
        auto block = static_cast<std::uint64_t>(offset / 16);
        for (int i = 15; i >= 8; --i, block >>= 8)
            counter[i] = static_cast<std::uint8_t>(block);
        std::uint8_t skip[16];
        int produced = 0;
        const int lead = static_cast<int>(offset % 16);
        if (EVP_EncryptInit_ex(ctx, nullptr, nullptr, nullptr, counter) != 1)
            return false;
        if (lead && EVP_EncryptUpdate(ctx, skip, &produced, skip, lead) != 1)
            return false;
        return EVP_EncryptUpdate(ctx, out, &produced, in, size) == 1;
    }
};

// What a journal file remembers between SQLite's reads of one record during a rollback.
struct JournalPlayback {
    sqlite3_int64 magicAt;  // offset of the last header whose magic SQLite read; -1: none
    bool haveNonce;
    std::uint32_t nonce;      // checksum initialiser of that header
    sqlite3_int64 pageAt;     // offset of the last page image read; -1: none
    std::uint32_t storedSum;  // record checksum sums over the image as stored and as decrypted
    std::uint32_t plainSum;
};

struct CodecFile {
    sqlite3_file base;
    Role role;
    MainState* state;  // owned by a Main file; borrowed (owner's) for Journal and Wal
    TempCipher* temp;  // owned by a Temp file
    JournalPlayback playback;
    sqlite3_file* lower;
};

constexpr int kLowerOffset = static_cast<int>((sizeof(CodecFile) + 7) & ~std::size_t{7});

sqlite3_vfs gVfs;

sqlite3_vfs* lowerVfs() { return static_cast<sqlite3_vfs*>(gVfs.pAppData); }
CodecFile* asCodec(sqlite3_file* file) { return reinterpret_cast<CodecFile*>(file); }
sqlite3_file* lowerFile(sqlite3_file* file) { return asCodec(file)->lower; }
sqlite3_vfs* lowerOf(sqlite3_vfs* vfs) { return static_cast<sqlite3_vfs*>(vfs->pAppData); }
using PassThrough = detail::FilePassThrough<lowerFile>;

int lowerRead(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    return f->lower->pMethods->xRead(f->lower, out, amount, offset);
}
int lowerWrite(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    return f->lower->pMethods->xWrite(f->lower, in, amount, offset);
}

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

// --- keying ---------------------------------------------------------------------------------------------------

const PageFormat& newFileFormat(KeyFamily family)
{
    switch (family) {
    case KeyFamily::Aes128: return kAes128Legacy;
    case KeyFamily::Aes256V3: return kAes256Legacy;
    case KeyFamily::Rc4: return kRc4Whole;
    case KeyFamily::Aes256: break;
    }
    return kAes256Current;
}

Keyed deriveCipher(const PageFormat& format, const KeySpec& keySpec, const std::uint8_t* salt)
{
    Keyed keyed;
    if (format.cipher == CipherKind::Rc4) {
        keyed.cipher = PageCipher::fromRc4Password(keySpec.secret.span());
    } else if (keySpec.raw) {
        keyed.cipher = PageCipher::fromRawKey(format, keySpec.secret.span(), salt);
    } else if ((keyed.derived = findDerived(format, keySpec.secret.span(), salt))) {
        keyed.cipher = PageCipher::fromRawKey(format, keyed.derived->key.span(), salt);
    } else {
        keyed.cipher = PageCipher::fromPassphrase(format, keySpec.secret.span(), salt);
        gDerivations.fetch_add(1, std::memory_order_relaxed);
        if (keyed.cipher)
            keyed.derived = shareDerived(format, keySpec.secret.span(), *keyed.cipher);
    }
    if (!keyed.cipher)
        keyed.derived.reset();
    return keyed;
}

constexpr int kNewRc4PageSize = 4096;

// Empty file: choose the format of the family, write an encrypted empty page 1.
void keyNewFile(CodecFile* f, const KeySpec& keySpec)
{
    MainState& s = *f->state;
    const PageFormat& format = newFileFormat(keySpec.family);
    std::uint8_t salt[kSaltBytes];
    // A new file keyed with the passphrase of a file open now (the output of a recovery, keyed
    // like its input) takes that file's salt, and so its derived key: the same secret guards the
    // same rows, and the copy does not pay the deliberately slow derivation a second time.
    std::shared_ptr<DerivedKey> shared;
    if (!keySpec.hasSalt && !keySpec.raw && format.cipher == CipherKind::Aes)
        shared = findDerived(format, keySpec.secret.span(), nullptr);
    if (keySpec.hasSalt) {
        std::memcpy(salt, keySpec.salt, kSaltBytes);
    } else if (shared) {
        std::memcpy(salt, shared->salt, kSaltBytes);
    } else if (RAND_bytes(salt, kSaltBytes) != 1) {
        s.fail();
        return;
    }
    shared.reset();
    Keyed keyed = deriveCipher(format, keySpec, salt);
    if (!keyed.cipher) {
        s.fail();
        return;
    }
    std::unique_ptr<PageCipher>& cipher = keyed.cipher;
    if (format.cipher == CipherKind::Rc4)
        cipher->setPageSize(kNewRc4PageSize);
    const int size = cipher->pageSize();
    std::vector<std::uint8_t> plain(static_cast<std::size_t>(size)), stored(static_cast<std::size_t>(size));
    BuildEmptyPage1(plain.data(), size, cipher->reserve());
    if (!cipher->encrypt(1, plain.data(), stored.data()) || lowerWrite(f, stored.data(), size, 0) != SQLITE_OK) {
        s.fail();
        return;
    }
    s.activate(std::move(keyed));
}

bool validPageSize(int size) { return size >= 512 && size <= 65536 && (size & (size - 1)) == 0; }

// Existing file: the first candidate format whose page-1 MAC matches wins; failing that (a damaged
// page 1), the first whose decrypted header has the format's page size and reserve.
void keyExistingFile(CodecFile* f, const KeySpec& keySpec)
{
    MainState& s = *f->state;
    constexpr int kReadBytes = 4096;
    std::vector<std::uint8_t> raw(kReadBytes, 0);
    const int rc = lowerRead(f, raw.data(), kReadBytes, 0);
    if (rc != SQLITE_OK && rc != SQLITE_IOERR_SHORT_READ) {
        s.fail();
        return;
    }
    // SQLite's header in clear rules out every layout before any key is derived: the AES layouts
    // begin with the random salt, the RC4 one encrypts the header too.
    if (std::memcmp(raw.data(), kSqliteHeader, sizeof kSqliteHeader) == 0) {
        s.fail();
        return;
    }
    if (keySpec.family == KeyFamily::Rc4) {
        Keyed keyed = deriveCipher(kRc4Whole, keySpec, nullptr);
        std::unique_ptr<PageCipher>& cipher = keyed.cipher;
        std::uint8_t header[100];
        if (!cipher) {
            s.fail();
            return;
        }
        cipher->decryptPage1Prefix(raw.data(), header, sizeof header);
        const int stored = (header[16] << 8) | header[17];
        const int size = stored == 1 ? 65536 : stored;
        if (std::memcmp(header, kSqliteHeader, sizeof kSqliteHeader) != 0 || !validPageSize(size)) {
            s.fail();
            return;
        }
        cipher->setPageSize(size);
        s.activate(std::move(keyed));
        return;
    }
    std::vector<const PageFormat*> formats;
    if (keySpec.family == KeyFamily::Aes128) {
        formats = {&kAes128Legacy};
    } else if (keySpec.family == KeyFamily::Aes256V3) {
        formats = {&kAes256Legacy};
    } else {
        formats = {&kAes256Current, &kAes256Legacy};
    }
    const std::uint8_t* salt = keySpec.hasSalt ? keySpec.salt : raw.data();
    std::vector<Keyed> derived;
    for (const PageFormat* format : formats) {
        Keyed keyed = deriveCipher(*format, keySpec, salt);
        if (!keyed.cipher)
            continue;
        if (keyed.cipher->verify(1, raw.data())) {
            s.activate(std::move(keyed));
            return;
        }
        derived.push_back(std::move(keyed));
    }
    for (Keyed& keyed : derived) {
        std::uint8_t header[100];
        keyed.cipher->decryptPage1Prefix(raw.data(), header, sizeof header);
        if (HeaderMatchesFormat(header, keyed.cipher->pageSize(), keyed.cipher->reserve())) {
            s.activate(std::move(keyed));
            return;
        }
    }
    s.fail();
}

void applyKey(CodecFile* f, const char* value, bool hex)
{
    MainState& s = *f->state;
    s.reset();
    const KeySpec keySpec = ParseKeyText(value ? value : "", hex);
    if (!keySpec.valid) {
        s.fail();
        return;
    }
    sqlite3_int64 size = 0;
    if (f->lower->pMethods->xFileSize(f->lower, &size) != SQLITE_OK) {
        s.fail();
        return;
    }
    if (size == 0)
        keyNewFile(f, keySpec);
    else
        keyExistingFile(f, keySpec);
}

// --- io methods -----------------------------------------------------------------------------------------------

int xClose(sqlite3_file* file)
{
    CodecFile* f = asCodec(file);
    int rc = SQLITE_OK;
    if (f->lower->pMethods)
        rc = f->lower->pMethods->xClose(f->lower);
    if (f->role == Role::Main)
        delete f->state;
    delete f->temp;
    f->state = nullptr;
    f->temp = nullptr;
    return rc;
}

int xRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset)
{
    CodecFile* f = asCodec(file);
    switch (f->role) {
    case Role::Main: return mainRead(f, out, amount, offset);
    case Role::Journal: return journalRead(f, out, amount, offset);
    case Role::Wal: return walRead(f, out, amount, offset);
    case Role::Temp: return tempRead(f, out, amount, offset);
    }
    return SQLITE_IOERR_READ;
}

int xWrite(sqlite3_file* file, const void* in, int amount, sqlite3_int64 offset)
{
    CodecFile* f = asCodec(file);
    switch (f->role) {
    case Role::Main: return mainWrite(f, in, amount, offset);
    case Role::Journal: return journalWrite(f, in, amount, offset);
    case Role::Wal: return walWrite(f, in, amount, offset);
    case Role::Temp: return tempWrite(f, in, amount, offset);
    }
    return SQLITE_IOERR_WRITE;
}

int xFileControl(sqlite3_file* file, int op, void* arg)
{
    CodecFile* f = asCodec(file);
    if (f->role == Role::Main) {
        if (op == kFcntlCodecState) {
            *static_cast<MainState**>(arg) = f->state;
            return SQLITE_OK;
        }
        if (op == SQLITE_FCNTL_PRAGMA) {
            char** a = static_cast<char**>(arg);
            const bool isKey = a[1] && sqlite3_stricmp(a[1], "key") == 0;
            const bool isHexKey = a[1] && sqlite3_stricmp(a[1], "hexkey") == 0;
            if (isKey || isHexKey) {
                // Only a key statement with a value keys the file; the statement yields no row.
                if (a[2])
                    applyKey(f, a[2], isHexKey);
                return SQLITE_OK;
            }
        }
    }
    return PassThrough::xFileControl(file, op, arg);
}

int xFetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out)
{
    CodecFile* f = asCodec(file);
    // Memory-mapped pages would bypass decryption: only a file without a key may use them.
    if (f->role != Role::Main || f->state->mode != Mode::Plain || f->lower->pMethods->iVersion < 3) {
        *out = nullptr;
        return SQLITE_OK;
    }
    return f->lower->pMethods->xFetch(f->lower, offset, amount, out);
}

const sqlite3_io_methods kIoMethods = {
    3,
    xClose,
    xRead,
    xWrite,
    PassThrough::xTruncate,
    PassThrough::xSync,
    PassThrough::xFileSize,
    PassThrough::xLock,
    PassThrough::xUnlock,
    PassThrough::xCheckReservedLock,
    xFileControl,
    PassThrough::xSectorSize,
    PassThrough::xDeviceCharacteristics,
    PassThrough::xShmMap,
    PassThrough::xShmLock,
    PassThrough::xShmBarrier,
    PassThrough::xShmUnmap,
    xFetch,
    PassThrough::xUnfetch,
};

// --- vfs methods ----------------------------------------------------------------------------------------------

MainState* ownerState(const char* journalOrWalName)
{
    if (!journalOrWalName)
        return nullptr;
    sqlite3_file* top = sqlite3_database_file_object(journalOrWalName);
    if (!top || !top->pMethods || !top->pMethods->xFileControl)
        return nullptr;
    MainState* state = nullptr;
    if (top->pMethods->xFileControl(top, kFcntlCodecState, &state) != SQLITE_OK)
        return nullptr;
    return state;
}

constexpr int kTempFiles =
    SQLITE_OPEN_TEMP_DB | SQLITE_OPEN_TEMP_JOURNAL | SQLITE_OPEN_SUBJOURNAL | SQLITE_OPEN_TRANSIENT_DB;

int xOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
{
    sqlite3_vfs* lower = lowerVfs();
    Role role;
    MainState* state = nullptr;
    if (flags & SQLITE_OPEN_MAIN_DB) {
        role = Role::Main;
    } else if (flags & (SQLITE_OPEN_MAIN_JOURNAL | SQLITE_OPEN_WAL)) {
        role = (flags & SQLITE_OPEN_WAL) ? Role::Wal : Role::Journal;
        state = ownerState(name);
        if (!state)
            return lower->xOpen(lower, name, file, flags, outFlags);
    } else if (flags & kTempFiles) {
        role = Role::Temp;
    } else {
        return lower->xOpen(lower, name, file, flags, outFlags);
    }
    CodecFile* f = asCodec(file);
    std::memset(f, 0, sizeof *f);
    f->lower = reinterpret_cast<sqlite3_file*>(reinterpret_cast<char*>(file) + kLowerOffset);
    std::memset(f->lower, 0, static_cast<std::size_t>(lower->szOsFile));
    const int rc = lower->xOpen(lower, name, f->lower, flags, outFlags);
    if (rc != SQLITE_OK) {
        f->base.pMethods = nullptr;
        return rc;
    }
    f->role = role;
    if (role == Role::Main) {
        state = new (std::nothrow) MainState;
        if (!state) {
            f->lower->pMethods->xClose(f->lower);
            f->base.pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    }
    if (role == Role::Temp) {
        f->temp = new (std::nothrow) TempCipher;
        if (!f->temp || !f->temp->init()) {
            delete f->temp;
            f->temp = nullptr;
            f->lower->pMethods->xClose(f->lower);
            f->base.pMethods = nullptr;
            return SQLITE_NOMEM;
        }
    }
    f->state = state;
    f->playback.magicAt = -1;
    f->playback.pageAt = -1;
    f->base.pMethods = &kIoMethods;
    return SQLITE_OK;
}

}  // namespace

const char* RegisterCodecVfs()
{
    static std::once_flag once;
    static const char* name = nullptr;
    std::call_once(once, [] {
        if (sqlite3_initialize() != SQLITE_OK)
            return;
        sqlite3_vfs* lower = sqlite3_vfs_find(nullptr);
        if (!lower)
            return;
        if (sqlite3_vfs* existing = sqlite3_vfs_find(kVfsName)) {
            name = existing->zName;
            return;
        }
        gVfs = sqlite3_vfs{};
        gVfs.iVersion = 2;
        gVfs.szOsFile = kLowerOffset + lower->szOsFile;
        gVfs.mxPathname = lower->mxPathname;
        gVfs.zName = kVfsName;
        gVfs.pAppData = lower;
        detail::VfsPassThrough<lowerOf>::fill(gVfs);
        gVfs.xOpen = xOpen;
        if (sqlite3_vfs_register(&gVfs, 0) == SQLITE_OK)
            name = kVfsName;
    });
    return name;
}

std::string KeyTextForSameFormat(sqlite3* db, const std::string& keyText)
{
    MainState* state = nullptr;
    if (!db || sqlite3_file_control(db, "main", kFcntlCodecState, &state) != SQLITE_OK || !state
        || state->mode != Mode::Active || std::strcmp(state->cipher->format().name, kAes256Legacy.name) != 0)
        return keyText;
    // Only "aes256:" and a text without a prefix open both layouts; the key after it stays as it is.
    std::size_t prefixLength = 0;
    if (KeyPrefix(keyText, prefixLength) != KeyFamily::Aes256)
        return keyText;
    return "aes256v3:" + keyText.substr(prefixLength);
}

std::uint64_t PassphraseDerivations() { return gDerivations.load(std::memory_order_relaxed); }

std::size_t LiveDerivedKeys()
{
    const std::lock_guard<std::mutex> lock(gDerivedMutex);
    return static_cast<std::size_t>(std::count_if(gDerived.begin(), gDerived.end(),
                                                  [](const std::weak_ptr<DerivedKey>& key) { return !key.expired(); }));
}

std::string ActiveFormat(sqlite3* db)
{
    MainState* state = nullptr;
    if (!db || sqlite3_file_control(db, "main", kFcntlCodecState, &state) != SQLITE_OK || !state)
        return "";
    switch (state->mode) {
    case Mode::Plain: return "";
    case Mode::Failed: return "none";
    case Mode::Active: break;
    }
    return state->cipher->format().name;
}

}  // namespace ostrell::codec
