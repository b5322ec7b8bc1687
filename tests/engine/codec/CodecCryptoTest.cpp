// Known-answer tests of the codec's primitives and key handling.
#include "engine/codec/KeyText.h"
#include "engine/codec/PageCipher.h"
#include "tests/engine/codec/TestHex.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <vector>

namespace ostrell::codec {
namespace {

// Test cases print as their names.
template <typename Case>
requires requires(const Case& c) { c.name; }
// GoogleTest finds this overload through the namespace of the case type. The constraint keeps it
// away from types with no name member, which go on using the default printer.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

using testing::Bytes;
using testing::FromHex;
using testing::ToHex;

// Password and salt are std::string because one vector has NUL bytes inside: its password is 9
// bytes long, where a C string would end after "pass". The length counts output bytes, so the
// expected text has twice as many digits.
struct Pbkdf2Case {
    const char* name;
    std::string password;
    std::string salt;
    int iterations;
    std::size_t length;
    const char* expected;
};

// RFC 6070 (PBKDF2-HMAC-SHA1).
const Pbkdf2Case kRfc6070[] = {
    {"one_iteration", "password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
    {"two_iterations", "password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
    {"4096_iterations", "password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"},
    {"long_password_and_salt", "passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096, 25,
     "3d2eec4fe41c849b80c8d83662c0e44a8b291a964cf2f07038"},
    {"embedded_nul", std::string("pass\0word", 9), std::string("sa\0lt", 5), 4096, 16,
     "56fa6aa75548099dcc37d7f03425e0c3"},
};

class Pbkdf2Rfc6070 : public ::testing::TestWithParam<Pbkdf2Case> {};

TEST_P(Pbkdf2Rfc6070, DerivesPublishedKey)
{
    const Pbkdf2Case& c = GetParam();
    std::vector<std::uint8_t> out(c.length);
    // The false selects HMAC-SHA1, the hash these vectors were published for. The 25-byte case
    // needs more than one 20-byte SHA-1 block and the 16-byte case only part of one, so joining
    // and cutting blocks are both covered.
    ASSERT_TRUE(Pbkdf2(Bytes(c.password), Bytes(c.salt), c.iterations, false, out.data(), out.size()));
    EXPECT_EQ(ToHex(out.data(), out.size()), c.expected);
}

// The case names become part of the test names, so they must be unique and use only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Vectors, Pbkdf2Rfc6070, ::testing::ValuesIn(kRfc6070),
                         [](const auto& info) { return std::string(info.param.name); });

// The published sample databases state their salts and derived keys: this checks both key
// derivations (SHA-512 and SHA-1) and the HMAC key derivation.
struct SampleKeyCase {
    const char* name;
    // The format decides how keys are derived, so the same passphrase leads to different keys in
    // the two cases.
    const PageFormat* format;
    const char* salt;
    const char* key;
    const char* hmacKey;
};

const SampleKeyCase kSampleKeys[] = {
    {"current_layout", &kAes256Current, "7c51d8eec8a8e1a7657556ee7f9af2b6",
     "a880be464199392c1a8ea25b02f16a1ceac943f61ac5500213bfe3aaf672fd54",
     "d73bca296cd976873aa9203aa3a8cd8db2852388e89895204fd605677feb4c1f"},
    {"legacy_layout", &kAes256Legacy, "20d6bae26a01dfd8608bd054fc28cd28",
     "3d984e8901f555a3830f2f46a2d5e037bde324259cf05b2fd4dcfd2568ff981a",
     "51a77b151ad997433523951f74467fb188c551464bb8dfd76e1f9859d33d440a"},
};

class SampleKeyDerivation : public ::testing::TestWithParam<SampleKeyCase> {};

TEST_P(SampleKeyDerivation, MatchesPublishedKeys)
{
    const SampleKeyCase& c = GetParam();
    const auto salt = FromHex(c.salt);
    // Both samples use one passphrase; the salt is the 16 bytes given as 32 digits.
    auto cipher = PageCipher::fromPassphrase(*c.format, Bytes("testkey"), salt.data());
    ASSERT_TRUE(cipher);
    EXPECT_EQ(ToHex(cipher->encryptionKey(), 32), c.key);
    EXPECT_EQ(ToHex(cipher->hmacKey(), 32), c.hmacKey);

    // The raw key gives the same HMAC key without PBKDF2 of a passphrase.
    auto raw = PageCipher::fromRawKey(*c.format, FromHex(c.key), salt.data());
    // The HMAC key depends only on the encryption key, the salt and the format, so starting from
    // the finished key has to lead to the same result.
    ASSERT_TRUE(raw);
    EXPECT_EQ(ToHex(raw->hmacKey(), 32), c.hmacKey);
}

INSTANTIATE_TEST_SUITE_P(Samples, SampleKeyDerivation, ::testing::ValuesIn(kSampleKeys),
                         [](const auto& info) { return std::string(info.param.name); });

// NIST SP 800-38A F.2.1 (CBC-AES128) and F.2.5 (CBC-AES256): the ciphertext is placed at the start
// of a page's data area with the IV where the format keeps it; decrypting the page gives the
// published plaintext.
struct CbcCase {
    const char* name;
    const PageFormat* format;
    const char* key;
    const char* ciphertext;
};

constexpr const char* kNistIv = "000102030405060708090a0b0c0d0e0f";
constexpr const char* kNistPlaintext = "6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51"
                                       "30c81c46a35ce411e5fbc1191a0a52eff69f2445df4f9b17ad2b417be66c3710";

const CbcCase kNistCbc[] = {
    {"aes128", &kAes128Legacy, "2b7e151628aed2a6abf7158809cf4f3c",
     "7649abac8119b246cee98e9b12e9197d5086cb9b507219ee95db113a917678b2"
     "73bed6b8e3c1743b7116e69e222295163ff1caa1681fac09120eca307586e1a7"},
    {"aes256", &kAes256Current, "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4",
     "f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d"
     "39f23369a9d9bacfa530e26304231461b2eb05e2c39be9fcda6c19078c6a9d1b"},
};

class NistCbc : public ::testing::TestWithParam<CbcCase> {};

TEST_P(NistCbc, PageDecryptionGivesPublishedPlaintext)
{
    const CbcCase& c = GetParam();
    // With a raw key the salt has no part in the encryption key, so its value does not affect the
    // plaintext checked below.
    const std::uint8_t salt[kSaltBytes] = {};
    auto cipher = PageCipher::fromRawKey(*c.format, FromHex(c.key), salt);
    ASSERT_TRUE(cipher);
    const std::size_t size = static_cast<std::size_t>(cipher->pageSize());
    std::vector<std::uint8_t> page(size, 0);
    const auto ciphertext = FromHex(c.ciphertext);
    const auto iv = FromHex(kNistIv);
    // The four ciphertext blocks, 64 bytes, go to the very start of the page. In CBC a block's
    // plaintext depends only on that block and the one before it, so the zeros after them do not
    // disturb the result. Page 2 is used because the stored page 1 begins with the salt instead of
    // ciphertext.
    std::memcpy(page.data(), ciphertext.data(), ciphertext.size());
    // The reserve is the tail of the page and begins with the IV, so the IV goes at size -
    // reserve.
    std::memcpy(page.data() + size - static_cast<std::size_t>(cipher->reserve()), iv.data(), iv.size());
    EXPECT_FALSE(cipher->verify(2, page.data()));  // no valid MAC in this page
    // Decrypting does not check the MAC: it works here although verify has just failed. Code that
    // needs authenticated pages has to call verify itself, and before decrypt, because the page is
    // decrypted in place.
    cipher->decrypt(2, page.data());
    EXPECT_EQ(ToHex(page.data(), ciphertext.size()), kNistPlaintext);
}

TEST_P(NistCbc, EncryptedPageVerifiesAndDecryptsBack)
{
    const CbcCase& c = GetParam();
    // Distinct bytes make the salt recognisable at the start of the stored page 1.
    const std::uint8_t salt[kSaltBytes] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16};
    auto cipher = PageCipher::fromRawKey(*c.format, FromHex(c.key), salt);
    ASSERT_TRUE(cipher);
    const std::size_t size = static_cast<std::size_t>(cipher->pageSize());
    std::vector<std::uint8_t> plain(size), stored(size);
    // The plain page needs a proper SQLite header with matching page size and reserve: on page 1
    // the salt takes the place of the first 16 bytes, and decrypt has to put the header text back
    // for the comparison from byte 0 to hold.
    BuildEmptyPage1(plain.data(), cipher->pageSize(), cipher->reserve());
    // Gives the otherwise empty page some content to recognise; the values wrap at 256, so byte
    // 255 holds 255 and byte 256 holds 0.
    for (std::size_t i = 200; i < 300; ++i)
        plain[i] = static_cast<std::uint8_t>(i);
    // Page 1 is the special case with the salt in front, page 7 an ordinary page.
    for (std::uint32_t pgno : {1u, 7u}) {
        ASSERT_TRUE(cipher->encrypt(pgno, plain.data(), stored.data()));
        if (pgno == 1) {
            EXPECT_EQ(0, std::memcmp(stored.data(), salt, kSaltBytes));
        }
        // Starts behind the 100-byte database header and takes in the pattern written above.
        EXPECT_NE(0, std::memcmp(stored.data() + 100, plain.data() + 100, 200));
        EXPECT_TRUE(cipher->verify(pgno, stored.data()));
        EXPECT_FALSE(cipher->verify(pgno + 1, stored.data()));  // the MAC binds the page number
        cipher->decrypt(pgno, stored.data());
        const std::size_t dataEnd = size - static_cast<std::size_t>(cipher->reserve());
        // Only the data area is compared, since the reserve holds the IV and the MAC and not
        // anything from the plain page.
        EXPECT_EQ(0, std::memcmp(stored.data(), plain.data(), dataEnd));
    }
}

INSTANTIATE_TEST_SUITE_P(Vectors, NistCbc, ::testing::ValuesIn(kNistCbc),
                         [](const auto& info) { return std::string(info.param.name); });

// The IV and filler of every page are fresh random bytes, however many pages one cipher writes
// (more than its random pool holds at once), and every page still reads back.
TEST(PageReserve, EveryEncryptedPageGetsAReserveOfItsOwn)
{
    const std::uint8_t salt[kSaltBytes] = {9};
    for (const PageFormat* format : {&kAes256Current, &kAes128Legacy}) {
        // The key is as long as the format asks for, so one loop serves both the 32-byte and the
        // 16-byte cipher.
        auto cipher = PageCipher::fromRawKey(*format, std::vector<std::uint8_t>(format->keyBytes, 7), salt);
        ASSERT_TRUE(cipher);
        const std::size_t size = static_cast<std::size_t>(cipher->pageSize());
        const std::size_t dataEnd = size - static_cast<std::size_t>(cipher->reserve());
        std::vector<std::uint8_t> plain(size, 0x5a), stored(size);
        // A set keeps each distinct reserve once, so a repeated one shows up as a smaller size at
        // the end.
        std::set<std::vector<std::uint8_t>> reserves;
        for (int round = 0; round < 300; ++round) {
            // Key, page number and plaintext stay the same in all rounds, so a difference between
            // two reserves can only come from the random bytes.
            ASSERT_TRUE(cipher->encrypt(2, plain.data(), stored.data()));
            reserves.emplace(stored.begin() + static_cast<std::ptrdiff_t>(dataEnd), stored.end());
            ASSERT_TRUE(cipher->verify(2, stored.data()));
            cipher->decrypt(2, stored.data());
            // ASSERT stops at the first bad page and spares the output up to 300 copies of the
            // same failure.
            ASSERT_EQ(0, std::memcmp(stored.data(), plain.data(), dataEnd));
        }
        // 300 distinct reserves from 300 rounds means that none was used twice.
        EXPECT_EQ(reserves.size(), 300u) << format->name;
    }
}

// RFC 6229: keystream bytes at offsets 0 and 16 (and 240 for the 40-bit key).
struct Rc4Case {
    const char* name;
    const char* key;
    // Where in the keystream the 16 expected bytes begin.
    std::size_t offset;
    const char* keystream;
};

const Rc4Case kRfc6229[] = {
    {"key40_offset0", "0102030405", 0, "b2396305f03dc027ccc3524a0a1118a8"},
    {"key40_offset16", "0102030405", 16, "6982944f18fc82d589c403a47a0d0919"},
    {"key128_offset0", "0102030405060708090a0b0c0d0e0f10", 0, "9ac7cc9a609d1ef7b2932899cde41b97"},
};

class Rc4Rfc6229 : public ::testing::TestWithParam<Rc4Case> {};

TEST_P(Rc4Rfc6229, KeystreamMatches)
{
    const Rc4Case& c = GetParam();
    Rc4 rc4(FromHex(c.key));
    // RC4 combines its keystream with the data by XOR, so running it over zeros leaves the
    // keystream itself. The buffer reaches from 0 to the end of the wanted part: for offset 16 it
    // is 32 bytes long and the last 16 are compared.
    std::vector<std::uint8_t> zeros(c.offset + 16, 0);
    rc4.apply(zeros.data(), zeros.size());
    EXPECT_EQ(ToHex(zeros.data() + c.offset, 16), c.keystream);
}

INSTANTIATE_TEST_SUITE_P(Vectors, Rc4Rfc6229, ::testing::ValuesIn(kRfc6229),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Rc4PageFormat, EveryPageUsesTheKeystreamFromItsStart)
{
    auto cipher = PageCipher::fromRc4Password(Bytes("secret"));
    ASSERT_TRUE(cipher);
    // This cipher is made from a password alone, with no page format, so the test sets the page
    // size itself.
    cipher->setPageSize(1024);
    std::vector<std::uint8_t> plain(1024, 0), page1(1024), page9(1024);
    ASSERT_TRUE(cipher->encrypt(1, plain.data(), page1.data()));
    ASSERT_TRUE(cipher->encrypt(9, plain.data(), page9.data()));
    // Equal output for pages 1 and 9 shows that the page number does not enter the cipher and that
    // the keystream restarts with each call; a running one would give the second page bytes 1024
    // to 2047.
    EXPECT_EQ(page1, page9);
    // Key: the first 16 bytes of SHA-1("secret") = e5e9fa1ba31ecd1ae84f75caaa474f3a663f05f4.
    Rc4 reference(FromHex("e5e9fa1ba31ecd1ae84f75caaa474f3a"));
    std::vector<std::uint8_t> expected(1024, 0);
    reference.apply(expected.data(), expected.size());
    // The comparison covers all 1024 bytes, so page 1 has no salt in front and no reserve at its
    // end in this format.
    EXPECT_EQ(page1, expected);
}

// Key texts: prefix, form and how hexadecimal lengths are read.
struct KeyTextCase {
    const char* name;
    const char* text;
    bool hex;
    bool valid;
    KeyFamily family;
    bool raw;
    std::size_t secretBytes;
    bool hasSalt;
};

// With hex set, the number of digits decides the form. For aes256, 64 digits are a raw 32-byte key
// and 96 are that key plus a 16-byte salt; for aes128, 32 digits are a raw 16-byte key. Other
// lengths are the bytes of a passphrase, so 70617373 is the 4 bytes of "pass". The rc4 case stays
// a password even with 32 digits. Only the first prefix counts: in aes256:aes256v3:x the remaining
// 10 characters are the passphrase.
const KeyTextCase kKeyTexts[] = {
    {"aes128_passphrase", "aes128:pass", false, true, KeyFamily::Aes128, false, 4, false},
    {"rc4_passphrase", "rc4:pass", false, true, KeyFamily::Rc4, false, 4, false},
    {"aes256_passphrase", "aes256:pass", false, true, KeyFamily::Aes256, false, 4, false},
    {"no_prefix_is_aes256", "pass", false, true, KeyFamily::Aes256, false, 4, false},
    {"passphrase_keeps_everything", "aes256: 'x' ", false, true, KeyFamily::Aes256, false, 5, false},
    {"hex_passphrase_bytes", "aes256:70617373", true, true, KeyFamily::Aes256, false, 4, false},
    {"hex_raw_key_64_digits", "aes256:000102030405060708090a0b0c0d0e0f101112131415161718191A1B1C1D1E1F", true, true,
     KeyFamily::Aes256, true, 32, false},
    {"hex_raw_key_and_salt_96_digits",
     "aes256:000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
     "202122232425262728292a2b2c2d2e2f",
     true, true, KeyFamily::Aes256, true, 32, true},
    {"hex_aes128_raw_key_32_digits", "aes128:000102030405060708090a0b0c0d0e0f", true, true, KeyFamily::Aes128, true, 16,
     false},
    {"hex_rc4_is_password_bytes", "rc4:000102030405060708090a0b0c0d0e0f", true, true, KeyFamily::Rc4, false, 16, false},
    {"aes256v3_passphrase", "aes256v3:pass", false, true, KeyFamily::Aes256V3, false, 4, false},
    {"hex_aes256v3_raw_key_64_digits", "aes256v3:000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f",
     true, true, KeyFamily::Aes256V3, true, 32, false},
    {"aes256v3_inside_passphrase_is_text", "aes256:aes256v3:x", false, true, KeyFamily::Aes256, false, 10, false},
    {"hex_odd_length_is_invalid", "aes256:abc", true, false, KeyFamily::Aes256, false, 0, false},
    {"hex_non_digit_is_invalid", "aes128:zz", true, false, KeyFamily::Aes128, false, 0, false},
    {"hex_of_plain_word_is_invalid", "rc4:testkey", true, false, KeyFamily::Rc4, false, 0, false},
};

class KeyTextParsing : public ::testing::TestWithParam<KeyTextCase> {};

TEST_P(KeyTextParsing, ReadsPrefixAndForm)
{
    const KeyTextCase& c = GetParam();
    const KeySpec keySpec = ParseKeyText(c.text, c.hex);
    EXPECT_EQ(keySpec.valid, c.valid);
    // An invalid text promises nothing about the other fields, so they are not looked at.
    if (!c.valid)
        return;
    EXPECT_EQ(keySpec.family, c.family);
    EXPECT_EQ(keySpec.raw, c.raw);
    EXPECT_EQ(keySpec.secret.size(), c.secretBytes);
    EXPECT_EQ(keySpec.hasSalt, c.hasSalt);
}

INSTANTIATE_TEST_SUITE_P(Cases, KeyTextParsing, ::testing::ValuesIn(kKeyTexts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(KeyTextParsing, RawKeyAndSaltBytes)
{
    // The 48 bytes count up from 00 to 2f, so a split in the wrong place would show at once: the
    // key has to end with 1f and the salt to begin with 20.
    const KeySpec keySpec = ParseKeyText("aes256:000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f"
                                         "202122232425262728292a2b2c2d2e2f",
                                         true);
    ASSERT_TRUE(keySpec.valid);
    EXPECT_EQ(ToHex(keySpec.secret.data(), keySpec.secret.size()),
              "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f");
    EXPECT_EQ(ToHex(keySpec.salt, kSaltBytes), "202122232425262728292a2b2c2d2e2f");
}

}  // namespace
}  // namespace ostrell::codec
