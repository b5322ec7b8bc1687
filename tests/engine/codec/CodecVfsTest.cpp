// The codec shim against real files: the published samples, files it writes itself (checked with
// libcrypto directly), wrong keys, damaged pages, rollback journals and WAL.
#include "engine/codec/Codec.h"
#include "engine/codec/PageCipher.h"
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
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

namespace fs = std::filesystem;
using testing::CreateEncryptedDatabase;
using testing::FromHex;
using testing::OpenKeyed;
using testing::ToHex;

constexpr const char* kProbe = "SELECT * FROM sqlite_master LIMIT 1;";

// One connection, closed at scope end.
struct Connection {
    sqlite3* db = nullptr;
    explicit Connection(sqlite3* handle) : db(handle) {}
    ~Connection() { sqlite3_close(db); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    int exec(const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr); }
    // First column of the first row as text ("" when there is none); rc receives the outcome.
    std::string text(const std::string& sql, int* rc = nullptr)
    {
        sqlite3_stmt* stmt = nullptr;
        std::string out;
        int result = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
        if (result == SQLITE_OK) {
            result = sqlite3_step(stmt);
            if (result == SQLITE_ROW) {
                if (const unsigned char* t = sqlite3_column_text(stmt, 0))
                    out = reinterpret_cast<const char*>(t);
                result = SQLITE_OK;
            } else if (result == SQLITE_DONE) {
                result = SQLITE_OK;
            }
        }
        sqlite3_finalize(stmt);
        if (rc)
            *rc = result;
        return out;
    }
    long long integer(const std::string& sql) { return std::stoll("0" + text(sql)); }
};

class CodecVfs : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(RegisterCodecVfs(), nullptr);
        std::random_device random;
        mDir = fs::temp_directory_path() / ("ostrell-codec-" + std::to_string(random()) + std::to_string(random()));
        fs::create_directories(mDir);
    }
    void TearDown() override
    {
        std::error_code ignored;
        fs::remove_all(mDir, ignored);
    }

    fs::path path(const std::string& name) const { return mDir / name; }

    fs::path sample(const std::string& name) const
    {
        const char* data = std::getenv("OSTRELL_TEST_DATA");
        const fs::path source = fs::path(data ? data : "tests/data") / "sqlcipher" / name;
        const fs::path copy = path(name);
        fs::copy_file(source, copy, fs::copy_options::overwrite_existing);
        fs::permissions(copy, fs::perms::owner_read | fs::perms::owner_write);
        return copy;
    }

    static std::vector<std::uint8_t> readFile(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void writeFile(const fs::path& file, const std::vector<std::uint8_t>& bytes)
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    static bool contains(const std::vector<std::uint8_t>& haystack, const std::string& needle)
    {
        return std::search(haystack.begin(), haystack.end(), needle.begin(), needle.end()) != haystack.end();
    }

    // Probe as the wizard runs it: the key statement (unless empty), then the probe query.
    static int probe(const fs::path& file, const std::string& keyText, bool hex)
    {
        Connection c(OpenKeyed(file, keyText, hex, SQLITE_OPEN_READWRITE));
        if (!c.db)
            return -1;
        return c.exec(kProbe);
    }

    fs::path mDir;
};

// --- the published samples ------------------------------------------------------------------------------

struct SampleCase {
    const char* name;
    const char* file;
    const char* keyText;
    bool hex;
    const char* format;
};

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
    const auto before = readFile(file);
    {
        Connection db(OpenKeyed(file, c.keyText, c.hex, SQLITE_OPEN_READWRITE));
        ASSERT_TRUE(db.db);
        EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
        EXPECT_EQ(ActiveFormat(db.db), c.format);
        EXPECT_EQ(db.integer("SELECT count(*) FROM t1"), 78536);
        EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
        if (std::string(c.file).find("3.0") != std::string::npos) {
            EXPECT_EQ(db.text("SELECT group_concat(a || '=' || b, ',') FROM "
                              "(SELECT DISTINCT a, b FROM t1 ORDER BY 1, 2)"),
                      "1=1,1=2,one=one,one=two");
        }
    }
    EXPECT_EQ(readFile(file), before);  // reading changes nothing
}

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
    ASSERT_GE(bytes.size(), 16u);
    EXPECT_EQ(std::memcmp(bytes.data(), "SQLite format 3", 16), 0);
    EXPECT_TRUE(contains(bytes, "visible text"));
    sqlite3* raw = nullptr;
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
    EXPECT_EQ(bytes.size() % static_cast<std::size_t>(c.pageSize), 0u);

    Connection db(OpenKeyed(file, c.keyText, c.hex, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
    EXPECT_EQ(ActiveFormat(db.db), c.format);
    EXPECT_EQ(db.integer("PRAGMA page_size"), c.pageSize);
    EXPECT_EQ(db.integer("SELECT count(*) FROM secret"), 2000);
    EXPECT_EQ(db.text("SELECT note FROM secret WHERE id=1234"), "confidential-1234");
    EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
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
    int reserve;
    int iterations;
    bool sha512;
    int keyBytes;
};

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
    ASSERT_EQ(PKCS5_PBKDF2_HMAC(passphrase.data(), static_cast<int>(passphrase.size()), bytes.data(), 16, c.iterations,
                                md, keyBytes, key),
              1);
    for (int i = 0; i < 16; ++i)
        hmacSalt[i] = bytes[static_cast<std::size_t>(i)] ^ 0x3a;
    ASSERT_EQ(PKCS5_PBKDF2_HMAC(reinterpret_cast<const char*>(key), keyBytes, hmacSalt, 16, 2, md, keyBytes, hmacKey),
              1);

    std::string plaintext;
    const std::size_t pages = bytes.size() / static_cast<std::size_t>(c.pageSize);
    for (std::size_t index = 0; index < pages; ++index) {
        const std::uint8_t* page = bytes.data() + index * static_cast<std::size_t>(c.pageSize);
        const std::uint32_t pgno = static_cast<std::uint32_t>(index + 1);
        const std::size_t start = pgno == 1 ? 16 : 0;
        const std::size_t dataEnd = static_cast<std::size_t>(c.pageSize - c.reserve);
        std::vector<std::uint8_t> macInput(page + start, page + dataEnd + 16);
        for (int shift = 0; shift < 32; shift += 8)
            macInput.push_back(static_cast<std::uint8_t>(pgno >> shift));
        std::uint8_t mac[64];
        unsigned int macBytes = 0;
        HMAC(md, hmacKey, keyBytes, macInput.data(), macInput.size(), mac, &macBytes);
        EXPECT_EQ(ToHex(mac, macBytes), ToHex(page + dataEnd + 16, macBytes)) << "page " << pgno;

        std::vector<std::uint8_t> plain(dataEnd - start);
        EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
        int produced = 0;
        EVP_DecryptInit_ex(ctx, aes, nullptr, key, page + dataEnd);
        EVP_CIPHER_CTX_set_padding(ctx, 0);
        EVP_DecryptUpdate(ctx, plain.data(), &produced, page + start, static_cast<int>(plain.size()));
        EVP_CIPHER_CTX_free(ctx);
        if (pgno == 1) {
            // Header fields that follow the salt: page size, versions, reserve, payload fractions.
            EXPECT_EQ((plain[0] << 8) | plain[1], c.pageSize);
            EXPECT_EQ(plain[4], c.reserve);
            EXPECT_EQ(plain[5], 64);
        }
        plaintext.append(plain.begin(), plain.end());
    }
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
    EXPECT_EQ(ToHex(bytes.data(), 16), "7c51d8eec8a8e1a7657556ee7f9af2b6");
    // The passphrase of the sample opens it: same salt, same derived key.
    Connection db(OpenKeyed(file, "aes256:testkey", false, SQLITE_OPEN_READWRITE));
    EXPECT_EQ(db.integer("SELECT a FROM t"), 42);
}

// A whole-page RC4 file built in the test from a plain database: key = first 16 bytes of SHA-1 of
// the password, every page (page 1 included) XORed with the keystream from its start.
TEST_F(CodecVfs, Rc4FileBuiltFromItsDescriptionOpens)
{
    const fs::path file = path("rc4.db");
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
    std::vector<std::uint8_t> keystream(1024, 0);
    Rc4(std::span<const std::uint8_t>(digest, 16)).apply(keystream.data(), keystream.size());
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] ^= keystream[i % 1024];
    writeFile(file, bytes);
    EXPECT_FALSE(contains(bytes, "rc4row-"));

    Connection db(OpenKeyed(file, "rc4:" + password, false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
    EXPECT_EQ(db.integer("PRAGMA page_size"), 1024);
    EXPECT_EQ(db.integer("SELECT count(*) FROM t WHERE v LIKE 'rc4row-%'"), 300);
    // Hexadecimal form of the same password.
    EXPECT_EQ(probe(file, "rc4:6c6567616379", true), SQLITE_OK);
    EXPECT_EQ(probe(file, "rc4:Legacy", false), SQLITE_NOTADB);
}

// --- damage ----------------------------------------------------------------------------------------------------

TEST_F(CodecVfs, DamagedPageCostsOnlyItsRows)
{
    const fs::path file = path("damaged.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes256:k",
                                      "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                                      "INSERT INTO t SELECT i, printf('row-%06d', i) FROM n;"),
              "");
    auto bytes = readFile(file);
    const std::size_t pages = bytes.size() / 4096;
    ASSERT_GT(pages, 10u);
    // Scramble the middle of a leaf page near the end (not the root, not page 1).
    const std::size_t victim = pages - 3;
    for (std::size_t i = 1000; i < 1100; ++i)
        bytes[victim * 4096 + i] ^= 0x5a;
    writeFile(file, bytes);

    Connection db(OpenKeyed(file, "aes256:k", false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.exec(kProbe), SQLITE_OK);
    int readable = 0;
    for (int id = 1; id <= 3000; ++id) {
        int rc = 0;
        const std::string v = db.text("SELECT v FROM t WHERE id=" + std::to_string(id), &rc);
        if (rc == SQLITE_OK && v == [&] {
                char b[16];
                std::snprintf(b, sizeof b, "row-%06d", id);
                return std::string(b);
            }())
            ++readable;
    }
    EXPECT_LT(readable, 3000);  // the damaged page's rows are gone...
    EXPECT_GT(readable, 2800);  // ...and only those
}

// Random damage to one page other than page 1, in every format: the key is still recognised,
// nothing crashes, and the rows that read back different from the original are at most one leaf
// page's worth.
TEST_F(CodecVfs, RandomDamageNeverCrashesAndCostsAtMostOnePage)
{
    std::mt19937 random(20261215);
    for (const char* keyText : {"aes256:d", "aes128:d", "rc4:d"}) {
        const fs::path healthy = path("healthy.db");
        ASSERT_EQ(
            CreateEncryptedDatabase(healthy, keyText,
                                    "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                    "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<1500) "
                                    "INSERT INTO t SELECT i, 'value-' || i || '-' || hex(zeroblob(i % 40)) FROM n;"),
            "");
        long long rowsPerLeaf = 0;
        {
            Connection db(OpenKeyed(healthy, keyText, false, SQLITE_OPEN_READWRITE));
            rowsPerLeaf = db.integer("SELECT max(ncell) FROM dbstat WHERE name='t' AND pagetype='leaf'");
        }
        ASSERT_GT(rowsPerLeaf, 0);
        const auto original = readFile(healthy);
        const std::size_t pageSize = std::string(keyText).rfind("aes128", 0) == 0 ? 1024 : 4096;
        const std::size_t pages = original.size() / pageSize;
        for (int round = 0; round < 10; ++round) {
            auto bytes = original;
            const std::size_t page = 1 + random() % (pages - 1);
            const std::size_t count = 1 + random() % 64;
            for (std::size_t n = 0; n < count; ++n)
                bytes[page * pageSize + random() % pageSize] = static_cast<std::uint8_t>(random());
            const fs::path file = path("fuzzed.db");
            writeFile(file, bytes);
            Connection db(OpenKeyed(file, keyText, false, SQLITE_OPEN_READWRITE));
            ASSERT_TRUE(db.db);
            EXPECT_NE(db.exec(kProbe), SQLITE_NOTADB) << keyText << " page " << page + 1;
            db.exec("PRAGMA integrity_check");
            long long differing = 0;
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v2(db.db, "SELECT id, v FROM t", -1, &stmt, nullptr) == SQLITE_OK) {
                while (sqlite3_step(stmt) == SQLITE_ROW) {
                    const long long id = sqlite3_column_int64(stmt, 0);
                    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
                    const std::string expected = "value-" + std::to_string(id) + "-";
                    if (!text || std::string(text).rfind(expected, 0) != 0)
                        ++differing;
                }
            }
            sqlite3_finalize(stmt);
            EXPECT_LE(differing, rowsPerLeaf) << keyText << " page " << page + 1;
        }
    }
}

TEST_F(CodecVfs, DamagedFirstPageStillOpensWhenItsHeaderDecrypts)
{
    const fs::path file = path("damaged1.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes128:k", "CREATE TABLE t(a); INSERT INTO t VALUES(7);"), "");
    auto bytes = readFile(file);
    bytes[900] ^= 0xff;  // inside page 1's data area, far from the header
    writeFile(file, bytes);
    EXPECT_NE(probe(file, "aes128:k", false), SQLITE_NOTADB);
    EXPECT_EQ(probe(file, "aes128:j", false), SQLITE_NOTADB);
}

TEST_F(CodecVfs, TruncatedAndGarbageFilesNeverCrash)
{
    const fs::path file = path("short.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes256:k", "CREATE TABLE t(a); INSERT INTO t VALUES(7);"), "");
    auto bytes = readFile(file);
    bytes.resize(1000);  // less than one page
    writeFile(file, bytes);
    EXPECT_EQ(probe(file, "aes256:k", false), SQLITE_NOTADB);
    std::vector<std::uint8_t> garbage(8192);
    std::mt19937 random(7);
    for (auto& b : garbage)
        b = static_cast<std::uint8_t>(random());
    writeFile(file, garbage);
    for (const char* key : {"aes256:k", "aes128:k", "rc4:k"})
        EXPECT_EQ(probe(file, key, false), SQLITE_NOTADB) << key;
}

// --- journal and WAL ----------------------------------------------------------------------------------------

TEST_F(CodecVfs, HotRollbackJournalIsEncryptedAndRollsBack)
{
    const fs::path file = path("journal.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes256:j",
                                      "CREATE TABLE t(id INTEGER PRIMARY KEY, v TEXT);"
                                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<2000) "
                                      "INSERT INTO t SELECT i, 'original-' || i FROM n;"),
              "");
    const fs::path crashed = path("crashed.db");
    {
        Connection db(OpenKeyed(file, "aes256:j", false, SQLITE_OPEN_READWRITE));
        ASSERT_EQ(db.exec("PRAGMA journal_mode=DELETE; PRAGMA cache_size=2; BEGIN;"
                          "UPDATE t SET v = 'changed-' || id;"),
                  SQLITE_OK);
        // Mid-transaction: the small cache has spilled changed pages into the file.
        const auto journal = readFile(file.string() + "-journal");
        ASSERT_FALSE(journal.empty());
        EXPECT_FALSE(contains(journal, "original-"));
        EXPECT_FALSE(contains(journal, "SQLite format 3"));
        fs::copy_file(file, crashed);
        fs::copy_file(file.string() + "-journal", crashed.string() + "-journal");
        EXPECT_EQ(db.exec("ROLLBACK"), SQLITE_OK);
    }
    Connection db(OpenKeyed(crashed, "aes256:j", false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(db.db);
    EXPECT_EQ(db.integer("SELECT count(*) FROM t WHERE v LIKE 'original-%'"), 2000);
    EXPECT_EQ(db.text("PRAGMA integrity_check"), "ok");
    EXPECT_FALSE(fs::exists(crashed.string() + "-journal"));
}

TEST_F(CodecVfs, WalFramesAreEncryptedAndRecovered)
{
    const fs::path file = path("wal.db");
    ASSERT_EQ(CreateEncryptedDatabase(file, "aes128:w", "PRAGMA journal_mode=WAL; CREATE TABLE t(v TEXT);"), "");
    const fs::path crashed = path("walcrash.db");
    {
        Connection db(OpenKeyed(file, "aes128:w", false, SQLITE_OPEN_READWRITE));
        ASSERT_EQ(db.exec("PRAGMA wal_autocheckpoint=0;"
                          "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<500) "
                          "INSERT INTO t SELECT 'walrow-' || i FROM n;"),
                  SQLITE_OK);
        const auto wal = readFile(file.string() + "-wal");
        ASSERT_GT(wal.size(), 32u);
        EXPECT_FALSE(contains(wal, "walrow-"));
        // A second connection reads the rows from the WAL.
        Connection other(OpenKeyed(file, "aes128:w", false, SQLITE_OPEN_READWRITE));
        EXPECT_EQ(other.integer("SELECT count(*) FROM t"), 500);
        // A copy taken now has its newest rows only in the WAL: recovery must verify the frames.
        fs::copy_file(file, crashed);
        fs::copy_file(file.string() + "-wal", crashed.string() + "-wal");
    }
    {
        Connection db(OpenKeyed(crashed, "aes128:w", false, SQLITE_OPEN_READWRITE));
        EXPECT_EQ(db.integer("SELECT count(*) FROM t"), 500);
        EXPECT_EQ(db.text("SELECT v FROM t WHERE rowid=321"), "walrow-321");
    }
    // After the last connection closed, the checkpointed file holds the rows, still encrypted.
    EXPECT_FALSE(contains(readFile(crashed), "walrow-"));
    Connection db(OpenKeyed(crashed, "aes128:w", false, SQLITE_OPEN_READWRITE));
    EXPECT_EQ(db.integer("SELECT count(*) FROM t"), 500);
}

// Temporary files (here a temporary table forced to disk) are encrypted with a key of their own.
// SQLite unlinks them at once, so the test reads them through this process's open descriptors.
TEST_F(CodecVfs, TemporaryFilesHoldNothingInClear)
{
    const fs::path file = path("temp.db");
    Connection db(OpenKeyed(file, "aes256:t", false));
    ASSERT_TRUE(db.db);
    ASSERT_EQ(db.exec("PRAGMA temp_store=FILE; CREATE TABLE k(a); CREATE TEMP TABLE s(x TEXT);"
                      "PRAGMA temp.cache_size=2; BEGIN;"
                      "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM n WHERE i<3000) "
                      "INSERT INTO s SELECT 'tempsecret-' || i FROM n;"),
              SQLITE_OK);
    int deletedFiles = 0;
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const std::string target = fs::read_symlink(entry.path(), error).string();
        if (error || target.find(" (deleted)") == std::string::npos)
            continue;
        const auto bytes = readFile(entry.path());
        if (bytes.size() < 4096)
            continue;
        ++deletedFiles;
        EXPECT_FALSE(contains(bytes, "tempsecret-")) << target;
    }
    EXPECT_GT(deletedFiles, 0);
    EXPECT_EQ(db.integer("SELECT count(*) FROM s WHERE x LIKE 'tempsecret-%'"), 3000);
    EXPECT_EQ(db.text("SELECT x FROM s ORDER BY x DESC LIMIT 1"), "tempsecret-999");
    EXPECT_EQ(db.exec("COMMIT"), SQLITE_OK);
}

// The key text of a copy names the layout the original opened in: a file of the older AES-256 layout
// gives a copy in that layout with the same passphrase or key; every other text stays as it is.
struct SameFormatCase {
    const char* name;
    const char* file;     // sample file, or "plain" for an unencrypted database
    const char* keyText;  // what opened it ("" for no key statement)
    bool hex;
    const char* copyKeyText;
    const char* copyFormat;  // ActiveFormat of a new file keyed with copyKeyText
};

const SameFormatCase kSameFormat[] = {
    {"legacy_with_prefix", "sqlcipher-3.0-testkey.db", "aes256:testkey", false, "aes256v3:testkey",
     "aes-256 (1024/sha1)"},
    {"legacy_without_prefix", "sqlcipher-3.0-testkey.db", "testkey", false, "aes256v3:testkey", "aes-256 (1024/sha1)"},
    {"legacy_hex_passphrase", "sqlcipher-3.0-testkey.db", "aes256:746573746b6579", true, "aes256v3:746573746b6579",
     "aes-256 (1024/sha1)"},
    {"legacy_already_named", "sqlcipher-3.0-testkey.db", "aes256v3:testkey", false, "aes256v3:testkey",
     "aes-256 (1024/sha1)"},
    {"current_stays", "sqlcipher-4.0-testkey.db", "aes256:testkey", false, "aes256:testkey", "aes-256 (4096/sha512)"},
    {"wrong_key_stays", "sqlcipher-3.0-testkey.db", "aes256:wrong", false, "aes256:wrong", "aes-256 (4096/sha512)"},
    {"no_key_stays", "plain", "", false, "", ""},
};

class KeyForACopy : public CodecVfs, public ::testing::WithParamInterface<SameFormatCase> {};

TEST_P(KeyForACopy, NamesTheLayoutTheOriginalOpenedIn)
{
    const SameFormatCase& c = GetParam();
    fs::path file;
    if (std::string(c.file) == "plain") {
        file = path("plain.db");
        ASSERT_EQ(CreateEncryptedDatabase(file, "", "CREATE TABLE t(a);"), "");
    } else {
        file = sample(c.file);
    }
    Connection original(OpenKeyed(file, c.keyText, c.hex, SQLITE_OPEN_READONLY));
    ASSERT_TRUE(original.db);
    (void)original.exec(kProbe);
    EXPECT_EQ(KeyTextForSameFormat(original.db, c.keyText), c.copyKeyText);

    const fs::path copy = path("copy.db");
    ASSERT_EQ(CreateEncryptedDatabase(copy, c.copyKeyText, "CREATE TABLE t(a); INSERT INTO t VALUES(7);"), "");
    Connection reopened(OpenKeyed(copy, c.copyKeyText, false, SQLITE_OPEN_READWRITE));
    ASSERT_TRUE(reopened.db);
    EXPECT_EQ(reopened.text("SELECT a FROM t"), "7");
    EXPECT_EQ(ActiveFormat(reopened.db), c.copyFormat);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyForACopy, ::testing::ValuesIn(kSameFormat),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CodecVfs, KeyOnAnAlreadyKeyedNewFileKeepsOneFormat)
{
    const fs::path file = path("rekey.db");
    Connection db(OpenKeyed(file, "aes128:x", false));
    ASSERT_TRUE(db.db);
    // The same key statement again (as a re-prepared statement would) finds the page 1 just written.
    ASSERT_EQ(db.exec(testing::KeyStatement("aes128:x")), SQLITE_OK);
    EXPECT_EQ(ActiveFormat(db.db), "aes-128 (1024/sha1)");
    EXPECT_EQ(db.exec("CREATE TABLE t(a); INSERT INTO t VALUES(1);"), SQLITE_OK);
    EXPECT_EQ(db.integer("SELECT count(*) FROM t"), 1);
}

// Connections keyed with the passphrase of a file open at the time share its derived key: a second
// connection to that file and a new file keyed like it (a recovery's output) cost no derivation,
// another passphrase still does and still fails, and the key goes when the last connection closes.
TEST_F(CodecVfs, OpenConnectionsShareTheirDerivedKeyAndNoneOutlivesThem)
{
    const fs::path input = path("shared-in.db");
    const fs::path output = path("shared-out.db");
    const fs::path other = path("shared-other.db");
    ASSERT_EQ(CreateEncryptedDatabase(input, "aes256:shared secret", "CREATE TABLE t(a); INSERT INTO t VALUES(7);"),
              "");
    const std::size_t liveBefore = LiveDerivedKeys();
    auto derivations = [start = PassphraseDerivations()] { return PassphraseDerivations() - start; };
    {
        Connection first(OpenKeyed(input, "aes256:shared secret"));
        ASSERT_EQ(first.integer("SELECT a FROM t"), 7);
        EXPECT_EQ(derivations(), 1u);
        EXPECT_EQ(LiveDerivedKeys(), liveBefore + 1);

        Connection second(OpenKeyed(input, "aes256:shared secret", false, SQLITE_OPEN_READONLY));
        EXPECT_EQ(second.integer("SELECT a FROM t"), 7);
        // The same passphrase bytes given in hexadecimal are the same key.
        const std::string passphrase = "shared secret";
        const std::string hexPassphrase =
            ToHex(reinterpret_cast<const std::uint8_t*>(passphrase.data()), passphrase.size());
        Connection third(OpenKeyed(input, "aes256:" + hexPassphrase, true, SQLITE_OPEN_READONLY));
        EXPECT_EQ(third.integer("SELECT a FROM t"), 7);
        EXPECT_EQ(derivations(), 1u);

        // Another passphrase derives its own keys (both layouts of the family) and opens nothing.
        EXPECT_EQ(probe(input, "aes256:shared secreT", false), SQLITE_NOTADB);
        EXPECT_EQ(derivations(), 3u);

        {
            Connection copy(OpenKeyed(output, "aes256:shared secret"));
            ASSERT_EQ(copy.exec("CREATE TABLE t(a); INSERT INTO t VALUES(8);"), SQLITE_OK);
        }
        EXPECT_EQ(derivations(), 3u);
        {
            Connection unrelated(OpenKeyed(other, "aes256:another secret"));
            ASSERT_EQ(unrelated.exec("CREATE TABLE t(a);"), SQLITE_OK);
        }
        EXPECT_EQ(derivations(), 4u);
    }
    EXPECT_EQ(LiveDerivedKeys(), liveBefore);

    const std::vector<std::uint8_t> in = readFile(input), out = readFile(output), unrelated = readFile(other);
    ASSERT_GE(in.size(), 16u);
    ASSERT_GE(out.size(), 16u);
    ASSERT_GE(unrelated.size(), 16u);
    EXPECT_TRUE(std::equal(in.begin(), in.begin() + 16, out.begin())) << "the copy takes its source's salt";
    EXPECT_FALSE(std::equal(in.begin(), in.begin() + 16, unrelated.begin())) << "another passphrase, another salt";

    // Nothing was kept: the copy opens on its own, with a derivation of its own.
    Connection reopened(OpenKeyed(output, "aes256:shared secret", false, SQLITE_OPEN_READONLY));
    EXPECT_EQ(reopened.integer("SELECT a FROM t"), 8);
    EXPECT_EQ(derivations(), 5u);
}

}  // namespace
}  // namespace ostrell::codec
