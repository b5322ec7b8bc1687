// Page ciphers of the encrypted database formats Ostrell reads and writes, and their key derivation.
//
// An encrypted file keeps SQLite's page layout: every page is encrypted on its own, so a page can be
// read, written or lost without touching its neighbours. The AES formats keep a per-page IV and HMAC
// in the page's reserved bytes and the file's salt in clear in the first 16 bytes of page 1; the RC4
// format encrypts each whole page with the same keystream and keeps nothing beside the data.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace ostrell::codec {

// Bytes that are wiped (OPENSSL_cleanse) when they are released or replaced.
class SecretBytes {
public:
    SecretBytes() = default;
    explicit SecretBytes(std::size_t size);
    SecretBytes(const std::uint8_t* data, std::size_t size);
    SecretBytes(const SecretBytes& other);
    SecretBytes& operator=(const SecretBytes& other);
    ~SecretBytes();

    std::uint8_t* data() { return mBytes.data(); }
    const std::uint8_t* data() const { return mBytes.data(); }
    std::size_t size() const { return mBytes.size(); }
    bool empty() const { return mBytes.empty(); }
    std::span<const std::uint8_t> span() const { return {mBytes.data(), mBytes.size()}; }
    void clear();

private:
    std::vector<std::uint8_t> mBytes;
};

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kIvBytes = 16;

enum class CipherKind { Aes, Rc4 };

// Everything that tells one encrypted format from another.
struct PageFormat {
    const char* name;
    CipherKind cipher;
    int keyBytes;       // AES key (and HMAC key) length; RC4 key length
    int kdfIterations;  // PBKDF2 iterations for a passphrase (AES only)
    bool sha512;        // PBKDF2 and page HMAC hash: SHA-512, else SHA-1 (AES only)
    int hmacBytes;      // stored HMAC length (AES only)
    int pageSize;       // page size of the format; 0 when the file's own header says (RC4)
    int reserve;        // bytes kept at the end of every page for IV, HMAC and filler
};

// AES-256-CBC, PBKDF2-HMAC-SHA512 256000, HMAC-SHA512, 4096-byte pages, 80 reserved bytes.
extern const PageFormat kAes256Current;
// AES-256-CBC, PBKDF2-HMAC-SHA1 64000, HMAC-SHA1, 1024-byte pages, 48 reserved bytes.
extern const PageFormat kAes256Legacy;
// As kAes256Legacy with AES-128-CBC and a 16-byte key.
extern const PageFormat kAes128Legacy;
// Whole-page RC4 with a 128-bit key from SHA-1 of the password; keystream restarts on every page.
extern const PageFormat kRc4Whole;

// PBKDF2-HMAC with SHA-1 or SHA-512. Returns false when libcrypto fails.
[[nodiscard]] bool Pbkdf2(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations,
                          bool sha512, std::uint8_t* out, std::size_t outBytes);

// Plain RC4 keystream generator (the format needs nothing else of it).
class Rc4 {
public:
    explicit Rc4(std::span<const std::uint8_t> key);
    ~Rc4();
    void apply(std::uint8_t* data, std::size_t size);  // XORs the next keystream bytes into data
private:
    std::uint8_t mState[256];
    std::uint8_t mI = 0, mJ = 0;
};

// The keys of one database and the reusable cipher contexts of one format. Not thread-safe: one
// connection's files use it, and SQLite serialises those. Key material is wiped on destruction.
class PageCipher {
public:
    ~PageCipher();
    PageCipher(const PageCipher&) = delete;
    PageCipher& operator=(const PageCipher&) = delete;

    // AES formats. The encryption key is PBKDF2(passphrase, salt) or the raw key itself (which must
    // have format.keyBytes bytes); the HMAC key is always derived from it. nullptr on libcrypto failure.
    static std::unique_ptr<PageCipher> fromPassphrase(const PageFormat& format,
                                                      std::span<const std::uint8_t> passphrase,
                                                      const std::uint8_t salt[kSaltBytes]);
    static std::unique_ptr<PageCipher> fromRawKey(const PageFormat& format, std::span<const std::uint8_t> key,
                                                  const std::uint8_t salt[kSaltBytes]);
    // RC4 format: key = first 16 bytes of SHA-1(password).
    static std::unique_ptr<PageCipher> fromRc4Password(std::span<const std::uint8_t> password);

    const PageFormat& format() const { return mFormat; }
    int pageSize() const { return mPageSize; }
    int reserve() const { return mFormat.reserve; }
    // Sets the page size of a format whose file header decides it (RC4). Power of two, 512..65536.
    void setPageSize(int pageSize);
    const std::uint8_t* salt() const { return mSalt; }
    const std::uint8_t* encryptionKey() const { return mKey.data(); }
    const std::uint8_t* hmacKey() const { return mHmacKey.data(); }

    // Encrypts the plaintext page `pgno` (pageSize() bytes) into out; in and out must not overlap.
    // Page 1 gets the salt in its first 16 bytes. Returns false only when libcrypto fails.
    [[nodiscard]] bool encrypt(std::uint32_t pgno, const std::uint8_t* in, std::uint8_t* out);
    // True when the stored HMAC of the encrypted page matches (always true for RC4).
    bool verify(std::uint32_t pgno, const std::uint8_t* page);
    // Decrypts the page in place, whatever its HMAC says; page 1 gets SQLite's header string back and
    // the reserved bytes read as zeros.
    void decrypt(std::uint32_t pgno, std::uint8_t* page);
    // Decrypts only the first `bytes` bytes of page 1 (bytes <= pageSize()) into out: enough to read
    // the header without the page size being known (RC4), or to judge a page 1 whose HMAC failed.
    void decryptPage1Prefix(const std::uint8_t* page, std::uint8_t* out, std::size_t bytes);

private:
    explicit PageCipher(const PageFormat& format);
    bool initAes();
    void computeHmac(std::uint32_t pgno, const std::uint8_t* page, std::uint8_t* out);
    const std::uint8_t* rc4Keystream(std::size_t bytes);
    // Fresh random bytes for a page's reserve, from a pool the generator refills.
    bool randomBytes(std::uint8_t* out, std::size_t count);

    PageFormat mFormat;
    int mPageSize;
    std::uint8_t mSalt[kSaltBytes] = {};
    SecretBytes mKey;
    SecretBytes mHmacKey;
    SecretBytes mKeystream;   // RC4: the keystream of one page (identical for every page)
    SecretBytes mRandomPool;  // random bytes; those before mRandomUsed were handed out
    std::size_t mRandomUsed = 0;
    struct Contexts;
    std::unique_ptr<Contexts> mCtx;
};

// True when bytes 16..23 of a decrypted page 1 hold the page size and reserve of the format and
// SQLite's fixed payload fractions: how a page 1 with a damaged HMAC is still recognised.
bool HeaderMatchesFormat(const std::uint8_t* header, int pageSize, int reserve);

// The 100-byte header and empty root page of a new database in pageSize pages with `reserve`
// reserved bytes, as SQLite itself would write it; out receives pageSize bytes.
void BuildEmptyPage1(std::uint8_t* out, int pageSize, int reserve);

}  // namespace ostrell::codec
