/*
 * Encrypts, checks and decrypts database pages in four formats. A factory method derives or takes
 * the key and, for AES, has initAes set up OpenSSL contexts that the page calls reuse with a new
 * IV. AES pages are CBC ciphertext followed by a reserve with IV and HMAC; RC4 pages are XORed
 * whole with one cached keystream and carry no check value. For AES, verify has to run before
 * decrypt, which works in place and zeroes the reserve. The calls change shared contexts and
 * buffers, so one PageCipher must not serve two threads at once.
 */
#include "engine/codec/PageCipher.h"

#include <openssl/core_names.h>
#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/params.h>
#include <openssl/rand.h>

#include <algorithm>
#include <cstring>

namespace ostrell::codec {

// The last number is the reserve at the end of a page: 80 is 16 IV bytes plus 64 HMAC bytes. In
// the 1024-byte formats 16 + 20 = 36 is raised to 48, which leaves 1024 - 48 = 976 data bytes, or
// 61 whole AES blocks. CBC without padding needs whole blocks.
const PageFormat kAes256Current{"aes-256 (4096/sha512)", CipherKind::Aes, 32, 256000, true, 64, 4096, 80};
const PageFormat kAes256Legacy{"aes-256 (1024/sha1)", CipherKind::Aes, 32, 64000, false, 20, 1024, 48};
const PageFormat kAes128Legacy{"aes-128 (1024/sha1)", CipherKind::Aes, 16, 64000, false, 20, 1024, 48};
// Page size 0 is a placeholder: setPageSize has to supply the real one before encrypt or decrypt,
// which would otherwise cover zero bytes.
const PageFormat kRc4Whole{"rc4 (whole page)", CipherKind::Rc4, 16, 0, false, 0, 0, 0};

namespace {
constexpr std::uint8_t kSqliteHeader[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f',
                                            'o', 'r', 'm', 'a', 't', ' ', '3', 0};
constexpr int kMaxHmacBytes = 64;

// out = in XOR stream, eight bytes at a time (in may be out).
void xorStream(std::uint8_t* out, const std::uint8_t* in, const std::uint8_t* stream, std::size_t size)
{
    // Copying through local words keeps unaligned buffers legal; 100 bytes take twelve rounds here
    // and four single bytes below.
    std::size_t i = 0;
    for (; i + 8 <= size; i += 8) {
        std::uint64_t a, b;
        std::memcpy(&a, in + i, 8);
        std::memcpy(&b, stream + i, 8);
        a ^= b;
        std::memcpy(out + i, &a, 8);
    }
    for (; i < size; ++i)
        out[i] = in[i] ^ stream[i];
}
}  // namespace

// --- SecretBytes ----------------------------------------------------------------------------------

SecretBytes::SecretBytes(std::size_t size) : mBytes(size, 0) {}
SecretBytes::SecretBytes(const std::uint8_t* data, std::size_t size) : mBytes(data, data + size) {}
SecretBytes::SecretBytes(const SecretBytes& other) : mBytes(other.mBytes) {}
SecretBytes& SecretBytes::operator=(const SecretBytes& other)
{
    // In a self-assignment clear would wipe the source. Otherwise it must run before the copy,
    // since the vector may free its old buffer while growing and leave the old secret in the heap.
    if (this != &other) {
        clear();
        mBytes = other.mBytes;
    }
    return *this;
}
SecretBytes::~SecretBytes() { clear(); }
void SecretBytes::clear()
{
    if (!mBytes.empty())
        OPENSSL_cleanse(mBytes.data(), mBytes.size());
    mBytes.clear();
}

// --- primitives -------------------------------------------------------------------------------------

bool Pbkdf2(std::span<const std::uint8_t> password, std::span<const std::uint8_t> salt, int iterations, bool sha512,
            std::uint8_t* out, std::size_t outBytes)
{
    // An empty span may have a null data pointer, so an empty password is passed as a real address
    // with length 0.
    static const std::uint8_t kEmpty = 0;
    const char* pass = reinterpret_cast<const char*>(password.empty() ? &kEmpty : password.data());
    return PKCS5_PBKDF2_HMAC(pass, static_cast<int>(password.size()), salt.data(), static_cast<int>(salt.size()),
                             iterations, sha512 ? EVP_sha512() : EVP_sha1(), static_cast<int>(outBytes), out)
           == 1;
}

Rc4::Rc4(std::span<const std::uint8_t> key)
{
    for (int i = 0; i < 256; ++i)
        mState[i] = static_cast<std::uint8_t>(i);
    // The key schedule below takes an index modulo the key length, so an empty key stops here and
    // leaves the identity permutation.
    if (key.empty())
        return;
    std::uint8_t j = 0;
    for (int i = 0; i < 256; ++i) {
        j = static_cast<std::uint8_t>(j + mState[i] + key[i % key.size()]);
        std::swap(mState[i], mState[j]);
    }
}

Rc4::~Rc4() { OPENSSL_cleanse(mState, sizeof mState); }

// The position stays in mI and mJ, so successive calls continue one stream. Zeroed data turns into
// the keystream itself, which rc4Keystream relies on.
void Rc4::apply(std::uint8_t* data, std::size_t size)
{
    for (std::size_t n = 0; n < size; ++n) {
        mI = static_cast<std::uint8_t>(mI + 1);
        mJ = static_cast<std::uint8_t>(mJ + mState[mI]);
        std::swap(mState[mI], mState[mJ]);
        data[n] ^= mState[static_cast<std::uint8_t>(mState[mI] + mState[mJ])];
    }
}

// Tests plaintext header fields up to byte 23 and ignores the first 16 bytes. The page size is
// big-endian, 0x10 0x00 being 4096, and 1 stands for 65536, which does not fit in two bytes.
// SQLite's file format fixes the values 64, 32 and 32, so a header decrypted with a wrong key is
// very unlikely to pass.
bool HeaderMatchesFormat(const std::uint8_t* header, int pageSize, int reserve)
{
    const int stored = (header[16] << 8) | header[17];
    const int size = stored == 1 ? 65536 : stored;
    return size == pageSize && header[20] == reserve && header[21] == 64 && header[22] == 32 && header[23] == 32;
}

static void put32(std::uint8_t* p, std::uint32_t v)
{
    p[0] = static_cast<std::uint8_t>(v >> 24);
    p[1] = static_cast<std::uint8_t>(v >> 16);
    p[2] = static_cast<std::uint8_t>(v >> 8);
    p[3] = static_cast<std::uint8_t>(v);
}

void BuildEmptyPage1(std::uint8_t* out, int pageSize, int reserve)
{
    std::memset(out, 0, static_cast<std::size_t>(pageSize));
    std::memcpy(out, kSqliteHeader, sizeof kSqliteHeader);
    const int storedSize = pageSize == 65536 ? 1 : pageSize;
    out[16] = static_cast<std::uint8_t>(storedSize >> 8);
    out[17] = static_cast<std::uint8_t>(storedSize);
    out[18] = 1;  // legacy write and read versions: rollback journal
    out[19] = 1;
    out[20] = static_cast<std::uint8_t>(reserve);
    out[21] = 64;
    out[22] = 32;
    out[23] = 32;
    // A non-zero change counter makes a connection that saw the file empty drop its cached pages.
    put32(out + 24, 1);
    put32(out + 28, 1);  // database size in pages, valid because 92..95 equals the change counter
    put32(out + 92, 1);
    // Root page of sqlite_schema: an empty leaf table b-tree page.
    const int usable = pageSize - reserve;
    // 0x0D marks a leaf table page; its cell count stays zero from the memset. The cell content
    // area starts at the end of the usable space: 4096 - 80 = 4016 is stored as 0x0F 0xB0, and
    // 65536 as 0.
    out[100] = 0x0D;
    out[105] = static_cast<std::uint8_t>((usable == 65536 ? 0 : usable) >> 8);
    out[106] = static_cast<std::uint8_t>(usable);
}

// --- PageCipher ---------------------------------------------------------------------------------------

struct PageCipher::Contexts {
    EVP_CIPHER_CTX* encrypt = nullptr;
    EVP_CIPHER_CTX* decrypt = nullptr;
    EVP_MAC* mac = nullptr;
    EVP_MAC_CTX* hmac = nullptr;
    ~Contexts()
    {
        // The free functions accept null, so this also serves RC4 ciphers, which leave all four
        // unset, and an initAes that stopped halfway.
        EVP_CIPHER_CTX_free(encrypt);
        EVP_CIPHER_CTX_free(decrypt);
        EVP_MAC_CTX_free(hmac);
        EVP_MAC_free(mac);
    }
};

PageCipher::PageCipher(const PageFormat& format)
    : mFormat(format), mPageSize(format.pageSize), mCtx(std::make_unique<Contexts>())
{
}

PageCipher::~PageCipher() { OPENSSL_cleanse(mSalt, sizeof mSalt); }

void PageCipher::setPageSize(int pageSize)
{
    mPageSize = pageSize;
    mKeystream.clear();
}

// Expects mKey and mSalt to be filled in; on false the factories discard the cipher.
bool PageCipher::initAes()
{
    const EVP_CIPHER* cipher = mFormat.keyBytes == 16 ? EVP_aes_128_cbc() : EVP_aes_256_cbc();
    mCtx->encrypt = EVP_CIPHER_CTX_new();
    mCtx->decrypt = EVP_CIPHER_CTX_new();
    mCtx->mac = EVP_MAC_fetch(nullptr, "HMAC", nullptr);
    if (!mCtx->encrypt || !mCtx->decrypt || !mCtx->mac)
        return false;
    mCtx->hmac = EVP_MAC_CTX_new(mCtx->mac);
    if (!mCtx->hmac)
        return false;
    if (EVP_EncryptInit_ex(mCtx->encrypt, cipher, nullptr, mKey.data(), nullptr) != 1
        || EVP_DecryptInit_ex(mCtx->decrypt, cipher, nullptr, mKey.data(), nullptr) != 1)
        return false;
    // With padding on, OpenSSL would add a block when encrypting and hold back the last one when
    // decrypting; the data area has no room for an extra block.
    EVP_CIPHER_CTX_set_padding(mCtx->encrypt, 0);
    EVP_CIPHER_CTX_set_padding(mCtx->decrypt, 0);

    // HMAC key: PBKDF2 of the encryption key with the salt XOR 0x3a, two iterations.
    std::uint8_t hmacSalt[kSaltBytes];
    for (std::size_t i = 0; i < kSaltBytes; ++i)
        hmacSalt[i] = mSalt[i] ^ 0x3a;
    mHmacKey = SecretBytes(static_cast<std::size_t>(mFormat.keyBytes));
    if (!Pbkdf2(mKey.span(), hmacSalt, 2, mFormat.sha512, mHmacKey.data(), mHmacKey.size()))
        return false;
    char digest[8];
    std::strcpy(digest, mFormat.sha512 ? "SHA512" : "SHA1");
    OSSL_PARAM params[] = {OSSL_PARAM_construct_utf8_string(OSSL_MAC_PARAM_DIGEST, digest, 0),
                           OSSL_PARAM_construct_end()};
    // Sets the key once; computeHmac restarts the context with a null key, which keeps this one.
    return EVP_MAC_init(mCtx->hmac, mHmacKey.data(), mHmacKey.size(), params) == 1;
}

// A wrong passphrase is not noticed here: it yields a working cipher with another key, and verify
// then fails. Null means an unsuited format or an OpenSSL failure.
std::unique_ptr<PageCipher> PageCipher::fromPassphrase(const PageFormat& format,
                                                       std::span<const std::uint8_t> passphrase,
                                                       const std::uint8_t salt[kSaltBytes])
{
    if (format.cipher != CipherKind::Aes)
        return nullptr;
    std::unique_ptr<PageCipher> cipher(new PageCipher(format));
    std::memcpy(cipher->mSalt, salt, kSaltBytes);
    cipher->mKey = SecretBytes(static_cast<std::size_t>(format.keyBytes));
    if (!Pbkdf2(passphrase, {salt, kSaltBytes}, format.kdfIterations, format.sha512, cipher->mKey.data(),
                cipher->mKey.size()))
        return nullptr;
    if (!cipher->initAes())
        return nullptr;
    return cipher;
}

// Skips the slow derivation but still needs the file's salt: initAes derives the HMAC key from it
// and encrypt writes it into page 1.
std::unique_ptr<PageCipher> PageCipher::fromRawKey(const PageFormat& format, std::span<const std::uint8_t> key,
                                                   const std::uint8_t salt[kSaltBytes])
{
    if (format.cipher != CipherKind::Aes || key.size() != static_cast<std::size_t>(format.keyBytes))
        return nullptr;
    std::unique_ptr<PageCipher> cipher(new PageCipher(format));
    std::memcpy(cipher->mSalt, salt, kSaltBytes);
    cipher->mKey = SecretBytes(key.data(), key.size());
    if (!cipher->initAes())
        return nullptr;
    return cipher;
}

std::unique_ptr<PageCipher> PageCipher::fromRc4Password(std::span<const std::uint8_t> password)
{
    std::unique_ptr<PageCipher> cipher(new PageCipher(kRc4Whole));
    std::uint8_t digest[EVP_MAX_MD_SIZE];
    unsigned int digestBytes = 0;
    static const std::uint8_t kEmpty = 0;
    if (EVP_Digest(password.empty() ? &kEmpty : password.data(), password.size(), digest, &digestBytes, EVP_sha1(),
                   nullptr)
        != 1)
        return nullptr;
    // The key is the first 16 of the 20 SHA-1 bytes.
    cipher->mKey = SecretBytes(digest, static_cast<std::size_t>(kRc4Whole.keyBytes));
    OPENSSL_cleanse(digest, sizeof digest);
    return cipher;
}

// The pointer stays valid until a longer request or setPageSize replaces the buffer. A request
// shorter than a page still generates a whole page's worth, so the next full page needs no
// rebuild.
const std::uint8_t* PageCipher::rc4Keystream(std::size_t bytes)
{
    if (mKeystream.size() < bytes) {
        // Every page starts the keystream afresh, so one page's worth serves all pages.
        mKeystream = SecretBytes(std::max<std::size_t>(bytes, static_cast<std::size_t>(mPageSize)));
        Rc4 rc4(mKey.span());
        rc4.apply(mKeystream.data(), mKeystream.size());
    }
    return mKeystream.data();
}

void PageCipher::computeHmac(std::uint32_t pgno, const std::uint8_t* page, std::uint8_t* out)
{
    // The MAC covers ciphertext and IV but not itself or the filler: bytes 0 to 4031 of a
    // 4096-byte page with reserve 80, starting at 16 on page 1, where the salt is left out. Adding
    // the page number, low byte first, makes a page moved to another place fail the check.
    const std::size_t start = pgno == 1 ? kSaltBytes : 0;
    const std::size_t end = static_cast<std::size_t>(mPageSize - mFormat.reserve) + kIvBytes;
    const std::uint8_t number[4] = {static_cast<std::uint8_t>(pgno), static_cast<std::uint8_t>(pgno >> 8),
                                    static_cast<std::uint8_t>(pgno >> 16), static_cast<std::uint8_t>(pgno >> 24)};
    std::size_t length = 0;
    if (EVP_MAC_init(mCtx->hmac, nullptr, 0, nullptr) != 1 || EVP_MAC_update(mCtx->hmac, page + start, end - start) != 1
        || EVP_MAC_update(mCtx->hmac, number, sizeof number) != 1
        || EVP_MAC_final(mCtx->hmac, out, &length, kMaxHmacBytes) != 1) {
        // A failing MAC must never match a stored one.
        std::memset(out, 0, kMaxHmacBytes);
        out[0] = 1;
        out[kMaxHmacBytes - 1] = 0xff;
    }
}

// The generator is asked for many pages' reserves at once: a call of its own per page costs about
// as much as the page's encryption.
bool PageCipher::randomBytes(std::uint8_t* out, std::size_t count)
{
    constexpr std::size_t kPoolBytes = 4096;
    if (count > kPoolBytes)
        return RAND_bytes(out, static_cast<int>(count)) == 1;
    // A remainder too small for the request is dropped by the refill: 4096 bytes serve 51 reserves
    // of 80, and the last 16 go unused.
    if (mRandomPool.size() - mRandomUsed < count) {
        if (mRandomPool.empty())
            mRandomPool = SecretBytes(kPoolBytes);
        if (RAND_bytes(mRandomPool.data(), static_cast<int>(kPoolBytes)) != 1)
            return false;
        mRandomUsed = 0;
    }
    std::memcpy(out, mRandomPool.data() + mRandomUsed, count);
    mRandomUsed += count;
    return true;
}

bool PageCipher::encrypt(std::uint32_t pgno, const std::uint8_t* in, std::uint8_t* out)
{
    const std::size_t size = static_cast<std::size_t>(mPageSize);
    if (mFormat.cipher == CipherKind::Rc4) {
        xorStream(out, in, rc4Keystream(size), size);
        return true;
    }
    // The first 16 bytes of page 1 are not encrypted: they are SQLite's fixed magic, and the salt
    // takes their place in the file. Decryption puts the magic back.
    const std::size_t start = pgno == 1 ? kSaltBytes : 0;
    const std::size_t dataEnd = size - static_cast<std::size_t>(mFormat.reserve);
    // Random filler first, then the IV (its first 16 bytes) and the HMAC are placed over it.
    if (!randomBytes(out + dataEnd, static_cast<std::size_t>(mFormat.reserve)))
        return false;
    // With a 1024-byte page and reserve 48, the data ends at 976, the IV fills 976 to 991, the
    // HMAC goes to 992 to 1011, and filler stays in 1012 to 1023.
    const std::uint8_t* iv = out + dataEnd;
    int produced = 0;
    if (EVP_EncryptInit_ex(mCtx->encrypt, nullptr, nullptr, nullptr, iv) != 1
        || EVP_EncryptUpdate(mCtx->encrypt, out + start, &produced, in + start, static_cast<int>(dataEnd - start)) != 1
        || static_cast<std::size_t>(produced) != dataEnd - start)
        return false;
    if (pgno == 1)
        std::memcpy(out, mSalt, kSaltBytes);
    std::uint8_t mac[kMaxHmacBytes];
    // This has to come after the encryption, because the MAC is computed over the finished
    // ciphertext and the IV in out.
    computeHmac(pgno, out, mac);
    std::memcpy(out + dataEnd + kIvBytes, mac, static_cast<std::size_t>(mFormat.hmacBytes));
    return true;
}

// For RC4, true says nothing about key or content; the caller needs another test, such as
// HeaderMatchesFormat on the decrypted header.
bool PageCipher::verify(std::uint32_t pgno, const std::uint8_t* page)
{
    if (mFormat.cipher == CipherKind::Rc4)
        return true;
    std::uint8_t mac[kMaxHmacBytes];
    computeHmac(pgno, page, mac);
    const std::size_t at = static_cast<std::size_t>(mPageSize - mFormat.reserve) + kIvBytes;
    return CRYPTO_memcmp(mac, page + at, static_cast<std::size_t>(mFormat.hmacBytes)) == 0;
}

void PageCipher::decrypt(std::uint32_t pgno, std::uint8_t* page)
{
    const std::size_t size = static_cast<std::size_t>(mPageSize);
    if (mFormat.cipher == CipherKind::Rc4) {
        xorStream(page, page, rc4Keystream(size), size);
        return;
    }
    const std::size_t start = pgno == 1 ? kSaltBytes : 0;
    const std::size_t dataEnd = size - static_cast<std::size_t>(mFormat.reserve);
    std::uint8_t iv[kIvBytes];
    std::memcpy(iv, page + dataEnd, kIvBytes);
    int produced = 0;
    if (EVP_DecryptInit_ex(mCtx->decrypt, nullptr, nullptr, nullptr, iv) != 1
        || EVP_DecryptUpdate(mCtx->decrypt, page + start, &produced, page + start, static_cast<int>(dataEnd - start))
               != 1) {
        // Never hand ciphertext to SQLite as if it were a page.
        std::memset(page, 0, size);
    }
    if (pgno == 1)
        std::memcpy(page, kSqliteHeader, sizeof kSqliteHeader);
    // SQLite's own page buffers hold zeros in the reserved bytes (it never writes there), and the WAL
    // checksums it computes cover them: hand them back as zeros, not as IV and MAC.
    std::memset(page + dataEnd, 0, static_cast<std::size_t>(mFormat.reserve));
}

// Gives a look at the start of page 1 while page itself stays ciphertext. For AES the IV lies
// behind the data area, so the full page must be present even when few bytes are wanted.
void PageCipher::decryptPage1Prefix(const std::uint8_t* page, std::uint8_t* out, std::size_t bytes)
{
    if (mFormat.cipher == CipherKind::Rc4) {
        xorStream(out, page, rc4Keystream(bytes), bytes);
        return;
    }
    // CBC: the blocks needed, decrypted with the page's IV; only whole blocks of the data area.
    const std::size_t dataEnd = static_cast<std::size_t>(mPageSize - mFormat.reserve);
    std::size_t end = std::min(bytes, dataEnd);
    // Rounds up to whole blocks after the salt: bytes = 100 gives 16 + ((84 + 15) / 16) * 16 =
    // 112, so 96 bytes are decrypted and 100 copied out.
    end = kSaltBytes + ((end - kSaltBytes + 15) / 16) * 16;
    std::uint8_t iv[kIvBytes];
    std::memcpy(iv, page + dataEnd, kIvBytes);
    std::vector<std::uint8_t> plain(end, 0);
    int produced = 0;
    if (EVP_DecryptInit_ex(mCtx->decrypt, nullptr, nullptr, nullptr, iv) != 1
        || EVP_DecryptUpdate(mCtx->decrypt, plain.data() + kSaltBytes, &produced, page + kSaltBytes,
                             static_cast<int>(end - kSaltBytes))
               != 1)
        std::fill(plain.begin(), plain.end(), 0);
    std::memcpy(plain.data(), kSqliteHeader, sizeof kSqliteHeader);
    std::memcpy(out, plain.data(), std::min(bytes, end));
    // A request reaching into the reserve gets zeros there, just as decrypt leaves them.
    if (bytes > end)
        std::memset(out + end, 0, bytes - end);
    OPENSSL_cleanse(plain.data(), plain.size());
}

}  // namespace ostrell::codec
