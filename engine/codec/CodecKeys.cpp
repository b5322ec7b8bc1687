// Keying of the codec's main database files: a key statement's text parsed, the key derived (or
// shared with a connection open on the same passphrase) and checked against page 1, or a new file
// given its encrypted empty page 1.
#include "engine/codec/Codec.h"
#include "engine/codec/CodecFile.h"
#include "engine/codec/KeyText.h"
#include "engine/codec/PageCipher.h"

#include <openssl/crypto.h>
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

namespace internal {
namespace {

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

}  // namespace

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

}  // namespace internal

using internal::DerivedKey;
using internal::gDerivations;
using internal::gDerived;
using internal::gDerivedMutex;

std::uint64_t PassphraseDerivations() { return gDerivations.load(std::memory_order_relaxed); }

std::size_t LiveDerivedKeys()
{
    const std::lock_guard<std::mutex> lock(gDerivedMutex);
    return static_cast<std::size_t>(std::count_if(gDerived.begin(), gDerived.end(),
                                                  [](const std::weak_ptr<DerivedKey>& key) { return !key.expired(); }));
}

}  // namespace ostrell::codec
