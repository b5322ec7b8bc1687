// The codec shim's file object and the keying state it shares between the files of one database:
// the shim (CodecVfs.cpp), the keying (CodecKeys.cpp) and the page transforms by file role
// (CodecPages.cpp) work on it. Private to the codec.
#pragma once

#include "engine/codec/PageCipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace ostrell::codec::internal {

// Private file control: a main database file of this shim answers with its MainState*.
inline constexpr int kFcntlCodecState = 0x4f535443;
inline constexpr std::uint8_t kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                                   'o', 'r', 'm', 'a', 't', ' ', '3', 0};
inline constexpr int kWalHeaderBytes = 32;
inline constexpr int kWalFrameHeaderBytes = 24;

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

inline int lowerRead(CodecFile* f, void* out, int amount, sqlite3_int64 offset)
{
    return f->lower->pMethods->xRead(f->lower, out, amount, offset);
}
inline int lowerWrite(CodecFile* f, const void* in, int amount, sqlite3_int64 offset)
{
    return f->lower->pMethods->xWrite(f->lower, in, amount, offset);
}

// Keys the main database file `f` from the text of a key or hexkey statement; on failure its state
// is Failed, and it reads as zeros.
void applyKey(CodecFile* f, const char* value, bool hex);

// SQLite's reads and writes of `f`, through the transform of its role: pages of a keyed main file,
// journal or WAL are decrypted and encrypted, temporary files pass through their own keystream.
int readThrough(CodecFile* f, void* out, int amount, sqlite3_int64 offset);
int writeThrough(CodecFile* f, const void* in, int amount, sqlite3_int64 offset);

}  // namespace ostrell::codec::internal
