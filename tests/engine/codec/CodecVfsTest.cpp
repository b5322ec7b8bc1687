// The codec shim against real files: the published samples, keys that open nothing, and files it
// writes itself (checked with libcrypto directly).
#include "engine/codec/Codec.h"
#include "engine/codec/PageCipher.h"
#include "tests/engine/codec/CodecVfsFixture.h"
#include "tests/engine/codec/EncryptedFixture.h"
#include "tests/engine/codec/TestHex.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <sqlite3.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace ostrell::codec {
namespace {

// Test cases print as their names.
template <typename Case>
requires requires(const Case& c) { c.name; }
// GoogleTest finds this by argument-dependent lookup, because the case structs live in the same
// namespace. Without it a failing case would be printed as raw bytes. The constraint keeps the
// template away from types that have no name member.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

namespace fs = std::filesystem;
using namespace testing;  // the fixture, the connection and the encrypted files

// --- the published samples ------------------------------------------------------------------------------

struct SampleCase {
    const char* name;
    const char* file;
    // The part before the colon selects the cipher and layout, the rest is the key itself.
    const char* keyText;
    // True when the part after the colon is written in hexadecimal digits.
    bool hex;
    const char* format;
};

// One file is opened through several spellings of its key: with hex set, 14 digits act as a
// passphrase, 64 as a raw 32-byte key, and 96 as that key followed by a 16-byte salt. The aes256
// prefix must open both layouts, while aes256v3 stands for the legacy one alone; kKeyOutcomes
// holds the opposite case, where it meets the current layout.
const SampleCase kSamples[] = {
    {"current_layout_passphrase", "sqlcipher-4.0-testkey.db", "aes256:testkey", false, "aes-256 (4096/sha512)"},
    {"legacy_layout_falls_back", "sqlcipher-3.0-testkey.db", "aes256:testkey", false, "aes-256 (1024/sha1)"},
    {"current_layout_hex_passphrase", "sqlcipher-4.0-testkey.db", "aes256:746573746b6579", true,
     "aes-256 (4096/sha512)"},
    {"current_layout_raw_key", "sqlcipher-4.0-testkey.db",
     "aes256:a880be464199392c1a8ea25b02f16a1ceac943f61ac5500213bfe3aaf672fd54", true, "aes-256 (4096/sha512)"},
    {"current_layout_raw_key_and_salt", "sqlcipher-4.0-testkey.db",
     "aes256:a880be464199392c1a8ea25b02f16a1ceac943f61ac5500213bfe3aaf672fd54"
     "7c51d8eec8a8e1a7657556ee7f9af2b6",
     true, "aes-256 (4096/sha512)"},
    {"legacy_layout_only", "sqlcipher-3.0-testkey.db", "aes256v3:testkey", false, "aes-256 (1024/sha1)"},
    {"legacy_layout_raw_key", "sqlcipher-3.0-testkey.db",
     "aes256:3d984e8901f555a3830f2f46a2d5e037bde324259cf05b2fd4dcfd2568ff981a", true, "aes-256 (1024/sha1)"},
};

class PublishedSamples : public CodecVfs, public ::testing::WithParamInterface<SampleCase> {};

TEST_P(PublishedSamples, OpenAndReadAllRows)
{
    const SampleCase& c = GetParam();
    const fs::path file = sample(c.file);
    // Taken before any connection exists, as the reference for the comparison at the end.
    const auto before = readFile(file);
    {
        // The inner scope closes the connection before the file is read again, so a write made as
        // late as the close would also show up.
        Connection db(OpenKeyed(file, c.keyText, c.hex, SQLITE_OPEN_READWRITE));
        ASSERT_TRUE(db.db);
        EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
        EXPECT_EQ(ActiveFormat(db.db), c.format);
        EXPECT_EQ(db.integer("SELECT count(*) FROM t1"), 78536);
        // The check walks the whole database, so damage in pages the count never touched is
        // noticed too.
        EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
        // The exact cell values are compared for the 3.0 sample only. DISTINCT with a fixed order
        // reduces its rows to four pairs, which makes one short string enough.
        if (std::string(c.file).find("3.0") != std::string::npos) {
            EXPECT_EQ(db.text("SELECT group_concat(a || '=' || b, ',') FROM "
                              "(SELECT DISTINCT a, b FROM t1 ORDER BY 1, 2)"),
                      "1=1,1=2,one=one,one=two");
        }
    }
    EXPECT_EQ(readFile(file), before);  // reading changes nothing
}

// The generator's names become part of the test name, as in
// Files/PublishedSamples.OpenAndReadAllRows/legacy_layout_only. They must be unique within the
// table and use only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, PublishedSamples, ::testing::ValuesIn(kSamples),
                         [](const auto& info) { return std::string(info.param.name); });

// --- keys that open nothing -------------------------------------------------------------------------------

struct WrongKeyCase {
    const char* name;
    const char* file;  // sample file, or "plain" for an unencrypted database
    const char* keyText;
    bool hex;
    int expected;
};

// Malformed hexadecimal text, such as the 13 digits of odd_hex, must surface as SQLITE_NOTADB from
// the probe and not as a failed open, which would give -1. A key on an unencrypted file is an
// error as well, so it may not be silently ignored.
const WrongKeyCase kKeyOutcomes[] = {
    {"wrong_passphrase", "sqlcipher-4.0-testkey.db", "aes256:testkeY", false, SQLITE_NOTADB},
    {"wrong_prefix_aes128", "sqlcipher-4.0-testkey.db", "aes128:testkey", false, SQLITE_NOTADB},
    {"wrong_prefix_rc4", "sqlcipher-3.0-testkey.db", "rc4:testkey", false, SQLITE_NOTADB},
    {"legacy_prefix_on_current_layout", "sqlcipher-4.0-testkey.db", "aes256v3:testkey", false, SQLITE_NOTADB},
    {"no_key_on_encrypted", "sqlcipher-4.0-testkey.db", "", false, SQLITE_NOTADB},
    {"invalid_hex", "sqlcipher-4.0-testkey.db", "aes256:testkey", true, SQLITE_NOTADB},
    {"odd_hex", "sqlcipher-4.0-testkey.db", "aes256:746573746b657", true, SQLITE_NOTADB},
    {"wrong_raw_key", "sqlcipher-4.0-testkey.db",
     "aes256:0000000000000000000000000000000000000000000000000000000000000000", true, SQLITE_NOTADB},
    {"unencrypted_without_key", "plain", "", false, SQLITE_OK},
    {"unencrypted_with_key", "plain", "aes256:testkey", false, SQLITE_NOTADB},
};

class KeyOutcomes : public CodecVfs, public ::testing::WithParamInterface<WrongKeyCase> {};

TEST_P(KeyOutcomes, ProbeAnswers)
{
    const WrongKeyCase& c = GetParam();
    fs::path file;
    if (std::string(c.file) == "plain") {
        file = path("plain.db");
        // The helper's result is compared with an empty string, so any message it returns instead
        // is printed with the failure. The file must exist before the probe, which opens its own
        // connection.
        ASSERT_EQ(CreateEncryptedDatabase(file, "", "CREATE TABLE t(a); INSERT INTO t VALUES(1);"), "");
    } else {
        file = sample(c.file);
    }
    EXPECT_EQ(probe(file, c.keyText, c.hex), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyOutcomes, ::testing::ValuesIn(kKeyOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodecVfs, UnencryptedFileIsByteForByteWhatTheDefaultVfsWrites)
{
    const fs::path file = path("plain.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "", "CREATE TABLE t(a TEXT); INSERT INTO t VALUES('visible text');"), "");
    const auto bytes = readFile(file);
    // Guards the memcmp below, which reads 16 bytes.
    ASSERT_GE(bytes.size(), 16u);
    // The 16 bytes are the 15 visible characters plus the literal's terminating zero, which
    // belongs to SQLite's file header.
    EXPECT_EQ(std::memcmp(bytes.data(), "SQLite format 3", 16), 0);
    EXPECT_TRUE(contains(bytes, "visible text"));
    sqlite3* raw = nullptr;
    // A null VFS name selects SQLite's default VFS, and no key is given, so the file has to be
    // readable as an ordinary database.
    ASSERT_EQ(sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    Connection plain(raw);
    EXPECT_EQ(plain.text("SELECT a FROM t"), "visible text");
}

// --- files the codec writes ---------------------------------------------------------------------------------

struct NewFileCase {
    const char* name;
    const char* keyText;
    bool hex;
    const char* format;
    int pageSize;
};

// The page size follows from the key's prefix: 1024 for aes128 and aes256v3, 4096 for aes256 and
// rc4. The apostrophe in pa'ss would end an SQL string literal early if it were not escaped on the
// way into the key statement.
const NewFileCase kNewFiles[] = {
    {"aes256_passphrase", "aes256:pa'ss", false, "aes-256 (4096/sha512)", 4096},
    {"aes128_passphrase", "aes128:pass", false, "aes-128 (1024/sha1)", 1024},
    {"aes256v3_passphrase", "aes256v3:pass", false, "aes-256 (1024/sha1)", 1024},
    {"rc4_passphrase", "rc4:pass", false, "rc4 (whole page)", 4096},
    {"aes256_raw_key", "aes256:000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f", true,
     "aes-256 (4096/sha512)", 4096},
    {"aes256_hex_passphrase", "aes256:70617373", true, "aes-256 (4096/sha512)", 4096},
    {"rc4_hex_password", "rc4:70617373", true, "rc4 (whole page)", 4096},
};

class NewEncryptedFiles : public CodecVfs, public ::testing::WithParamInterface<NewFileCase> {};

TEST_P(NewEncryptedFiles, RoundTripAndNothingInClear)
{
    const NewFileCase& c = GetParam();
    const fs::path file = path("new.db");
    // Each note has at least 14 bytes, so 2000 rows need over 28,000 bytes. The table therefore
    // spans several pages even at 4096 bytes, and later pages are tested along with page 1.
    ASSERT_EQ(CreateEncryptedDatabase(file, c.keyText,
                                      "CREATE TABLE secret(id INTEGER PRIMARY KEY, note TEXT);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
                                      "INSERT INTO secret SELECT i, 'confidential-' || i FROM n;",
                                      c.hex),
              "");
    const auto bytes = readFile(file);
    EXPECT_FALSE(contains(bytes, "confidential-"));
    EXPECT_FALSE(contains(bytes, "SQLite format 3"));
    EXPECT_FALSE(contains(bytes, "CREATE TABLE"));
    // IV and MAC have to fit inside the page; anything appended per page would break this
    // multiple.
    EXPECT_EQ(bytes.size() % static_cast<std::size_t>(c.pageSize), 0u);

    Connection db(OpenKeyed(file, c.keyText, c.hex, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
    EXPECT_EQ(ActiveFormat(db.db), c.format);
    EXPECT_EQ(db.integer("PRAGMA page_size"), c.pageSize);
    EXPECT_EQ(db.integer("SELECT count(*) FROM secret"), 2000);
    EXPECT_EQ(db.text("SELECT note FROM secret WHERE id=1234"), "confidential-1234");
    EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
    // One more character makes a different passphrase. In the hexadecimal cases it makes the digit
    // count odd, 8 becoming 9 and 64 becoming 65, so the key text is malformed. Both must end in
    // the same SQLITE_NOTADB.
    EXPECT_EQ(probe(file, std::string(c.keyText) + "0", c.hex), SQLITE_NOTADB);
}

INSTANTIATE_TEST_SUITE_P(Keys, NewEncryptedFiles, ::testing::ValuesIn(kNewFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// An AES file written by the codec, checked page by page with libcrypto alone: salt in clear, key
// by PBKDF2, HMAC over ciphertext + IV + page number, AES-CBC over the rest.
struct LayoutCase {
    const char* name;
    const char* keyText;
    int pageSize;
    // Bytes at the end of each page kept for the 16-byte IV, the MAC and any filler.
    int reserve;
    int iterations;
    // Selects SHA-512 or SHA-1, for the key derivation and the page HMAC alike.
    bool sha512;
    int keyBytes;
};

// With SHA-512 the reserve is exactly 16 + 64 = 80. With SHA-1 it is 16 + 20 = 36, raised to 48 so
// that the data stays a multiple of the 16-byte AES block: 1024 - 48 = 976 = 61 * 16.
const LayoutCase kLayouts[] = {
    {"aes256_current_layout", "aes256:layout", 4096, 80, 256000, true, 32},
    {"aes128_legacy_layout", "aes128:layout", 1024, 48, 64000, false, 16},
    {"aes256_legacy_layout", "aes256v3:layout", 1024, 48, 64000, false, 32},
};

class IndependentDecryption : public CodecVfs, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(IndependentDecryption, EveryPageVerifiesAndDecrypts)
{
    const LayoutCase& c = GetParam();
    const fs::path file = path("layout.db");
    ASSERT_EQ(
        CreateEncryptedDatabase(file, c.keyText, "CREATE TABLE t(x TEXT); INSERT INTO t VALUES('needle-in-page');"),
        "");
    const auto bytes = readFile(file);
    ASSERT_EQ(bytes.size() % static_cast<std::size_t>(c.pageSize), 0u);
    const EVP_MD* md = c.sha512 ? EVP_sha512() : EVP_sha1();
    const int keyBytes = c.keyBytes;
    const EVP_CIPHER* aes = keyBytes == 32 ? EVP_aes_256_cbc() : EVP_aes_128_cbc();
    const std::string keyText = c.keyText;
    const std::string passphrase = keyText.substr(keyText.find(':') + 1);
    std::uint8_t key[32], hmacKey[32], hmacSalt[16];
    // The first 16 bytes of the file are the salt, so the key can be derived from the passphrase
    // and the file alone.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), bytes.data(), 16, c.iterations,
                                md, keyBytes, key),
              1);
    for (int i = 0; i < 16; ++i)
        hmacSalt[i] = bytes[static_cast<std::size_t>(i)] ^ 0x3a;
    // The HMAC key is derived from the encryption key, not from the passphrase. It uses the masked
    // salt from the loop above and just 2 iterations, since the costly derivation is already done.
    ASSERT_EQ(PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(key), keyBytes, hmacSalt, 16, 2, md, keyBytes, hmacKey),
              1);

    std::string plaintext;
    const std::size_t pages = bytes.size() / static_cast<std::size_t>(c.pageSize);
    for (std::size_t index = 0; index < pages; ++index) {
        const std::uint8_t* page = bytes.data() + index * static_cast<std::size_t>(c.pageSize);
        // SQLite numbers pages from 1, and this number goes into the MAC.
        const std::uint32_t pgno = static_cast<std::uint32_t>(index + 1);
        // On page 1 the salt takes the first 16 bytes. It is neither encrypted nor covered by the
        // MAC.
        const std::size_t start = pgno == 1 ? 16 : 0;
        const std::size_t dataEnd = static_cast<std::size_t>(c.pageSize - c.reserve);
        // Ciphertext and the IV right behind it. For page 1 of the current layout this is bytes 16
        // to 4031, so 4016 bytes before the page number is added.
        std::vector<std::uint8_t> macInput(page + start, page + dataEnd + 16);
        // Appends the page number as four bytes, lowest first: page 1 gives 01 00 00 00. A page
        // moved to another position would therefore fail its check.
        for (int shift = 0; shift < 32; shift += 8)
            macInput.push_back(static_cast<std::uint8_t>(pgno >> shift));
        std::uint8_t mac[64];
        unsigned int macBytes = 0;
        HMAC(md, hmacKey, keyBytes, macInput.data(), macInput.size(), mac, &macBytes);
        // Compares only as many bytes as the digest has, 64 or 20. In the legacy layout the last
        // 1024 - 976 - 16 - 20 = 12 bytes of the page are filler and stay unchecked.
        EXPECT_EQ(ToHex(mac, macBytes), ToHex(page + dataEnd + 16, macBytes)) << "page " << pgno;

        std::vector<std::uint8_t> plain(dataEnd - start);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int produced = 0;
        // Each page carries its own IV at the start of the reserve, so pages decrypt independently
        // of each other.
        EVP_DecryptInit_ex(ctx, aes, nullptr, key, page + dataEnd);
        // Pages hold whole blocks without padding. With padding on, the update call would hold
        // back the last block; with it off, all data comes out there and no final call is needed.
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_DecryptUpdate(ctx, plain.data(), &produced, page + start, static_cast<int>(plain.size()));
        EVP_CIPHER_CTX_free(ctx);
        // Since the salt replaces the first 16 header bytes, plain[0] is file offset 16. The page
        // size is stored high byte first, so 0x10 0x00 reads as 4096.
        if (pgno == 1) {
            // Header fields that follow the salt: page size, versions, reserve, payload fractions.
            EXPECT_EQ((plain[0] << 8) | plain[1], c.pageSize);
            EXPECT_EQ(plain[4], c.reserve);
            EXPECT_EQ(plain[5], 64);
        }
        plaintext.append(plain.begin(), plain.end());
    }
    // Finding the row and the schema text proves that the decrypted bytes are the real content,
    // which a matching MAC alone would not show.
    EXPECT_NE(plaintext.find("needle-in-page"), std::string::npos);
    EXPECT_NE(plaintext.find("CREATE TABLE t(x TEXT)"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Layouts, IndependentDecryption, ::testing::ValuesIn(kLayouts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodecVfs, CodecWrittenFileReadsLikeThePublishedSample)
{
    // Salt and raw key given: the file's first page must verify with the sample's derived key.
    const fs::path file = path("salted.db");
    const std::string keyText =
        "aes256:a880be464199392c1a8ea25b02f16a1ceac943f61ac5500213bfe3aaf672fd547c51d8eec8a8e1a7657556ee7f9af2b6";
    ASSERT_EQ(CreateEncryptedDatabase(file, keyText, "CREATE TABLE t(a); INSERT INTO t VALUES(42);", true), "");
    const auto bytes = readFile(file);
    // The last 32 digits of the key text are the salt, and they must appear unencrypted at the
    // start of the new file.
    EXPECT_EQ(ToHex(bytes.data(), 16), "7c51d8eec8a8e1a7657556ee7f9af2b6");
    // The passphrase of the sample opens it: same salt, same derived key.
    Connection db(OpenKeyed(file, "aes256:testkey", false, SQLITE_OPEN_READWRITE));
    // A read that fails would give 0 through integer(), so 42 also proves that the key was
    // accepted.
    EXPECT_EQ(db.integer("SELECT a FROM t"), 42);
}

// A whole-page RC4 file built in the test from a plain database: key = first 16 bytes of SHA-1 of
// the password, every page (page 1 included) XORed with the keystream from its start.
TEST_F(CodecVfs, Rc4FileBuiltFromItsDescriptionOpens)
{
    const fs::path file = path("rc4.db");
    // The page size has to be set before the first table is created, because it is fixed once the
    // database has content.
    ASSERT_EQ(CreateEncryptedDatabase(file, "",
                                      "PRAGMA page_size=1024; CREATE TABLE t(v TEXT);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<300) "
                                      "INSERT INTO t SELECT 'rc4row-' || i FROM n;"),
              "");
    auto bytes = readFile(file);
    ASSERT_EQ(bytes.size() % 1024, 0u);
    const std::string password = "legacy";
    std::uint8_t digest[20];
    unsigned int digestBytes = 0;
    ASSERT_EQ(EVP_Digest(password.data(), password.size(), digest, &digestBytes, EVP_sha1(), nullptr), 1);
    // XOR with zeros leaves the keystream itself, so applying the cipher to an empty page yields
    // the bytes needed below.
    std::vector<std::uint8_t> keystream(1024, 0);
    Rc4(std::span<const std::uint8_t>(digest, 16)).apply(keystream.data(), keystream.size());
    // The modulo restarts the keystream on each page: byte 1024, the first of page 2, uses
    // keystream[0] again. Running on across the file would make everything after page 1
    // unreadable.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= keystream[i % 1024];
    // Replaces the plain database under the same name, before the codec opens it.
    writeFile(file, bytes);
    EXPECT_FALSE(contains(bytes, "rc4row-"));

    Connection db(OpenKeyed(file, "rc4:" + password, false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
    EXPECT_EQ(db.integer("PRAGMA page_size"), 1024);
    EXPECT_EQ(db.integer("SELECT count(*) FROM t WHERE v LIKE 'rc4row-%'"), 300);
    // Hexadecimal form of the same password.
    EXPECT_EQ(probe(file, "rc4:6c6567616379", true), SQLITE_OK);
    // A change of case alters the SHA-1 digest and with it the key, so page 1 no longer decrypts
    // to a valid header.
    EXPECT_EQ(probe(file, "rc4:Legacy", false), SQLITE_NOTADB);
}

}  // namespace
}  // namespace ostrell::codec
