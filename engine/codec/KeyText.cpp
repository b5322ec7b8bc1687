/*
 * Splits the text of a key statement into a cipher family and the key bytes, without doing any
 * cryptography. ParseKeyText lets KeyPrefix find the family, strips that prefix, and takes the
 * rest as it stands or, for hexkey, through DecodeHex. For the AES families the decoded length
 * then decides whether the bytes are a raw key or a passphrase.
 */
#include "engine/codec/KeyText.h"

#include <cstring>

namespace ostrell::codec {

namespace {
int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

bool startsWith(std::string_view text, std::string_view prefix)
{
    return text.size() >= prefix.size() && text.substr(0, prefix.size()) == prefix;
}
}  // namespace

bool DecodeHex(std::string_view digits, SecretBytes& out)
{
    // Clearing first leaves out empty on failure; no digits at all decode to an empty result and
    // true.
    out.clear();
    if (digits.size() % 2 != 0)
        return false;
    SecretBytes bytes(digits.size() / 2);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const int high = hexValue(digits[2 * i]);
        const int low = hexValue(digits[2 * i + 1]);
        if (high < 0 || low < 0)
            return false;
        bytes.data()[i] = static_cast<std::uint8_t>((high << 4) | low);
    }
    out = bytes;
    return true;
}

KeyFamily KeyPrefix(std::string_view text, std::size_t& prefixLength)
{
    struct Prefix {
        std::string_view text;
        KeyFamily family;
    };
    static constexpr Prefix kPrefixes[] = {{"aes128:", KeyFamily::Aes128},
                                           {"rc4:", KeyFamily::Rc4},
                                           {"aes256v3:", KeyFamily::Aes256V3},
                                           {"aes256:", KeyFamily::Aes256}};
    // The colon is part of each prefix, so none is the start of another and their order is free.
    // Matching is case-sensitive.
    for (const Prefix& prefix : kPrefixes) {
        if (startsWith(text, prefix.text)) {
            prefixLength = prefix.text.size();
            return prefix.family;
        }
    }
    prefixLength = 0;
    return KeyFamily::Aes256;
}

KeySpec ParseKeyText(std::string_view text, bool hex)
{
    KeySpec keySpec;
    std::size_t prefixLength = 0;
    keySpec.family = KeyPrefix(text, prefixLength);
    text.remove_prefix(prefixLength);
    if (!hex) {
        keySpec.secret = SecretBytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
        keySpec.valid = true;
        return keySpec;
    }
    SecretBytes decoded;
    if (!DecodeHex(text, decoded))
        return keySpec;
    keySpec.valid = true;
    if (keySpec.family != KeyFamily::Rc4) {
        const std::size_t keyBytes = keySpec.family == KeyFamily::Aes128 ? 16 : 32;
        // For AES-256, 64 digits give 32 bytes, a raw key; 96 digits give 48, a raw key and its
        // salt. 40 digits give 20 bytes, which end up as a passphrase below.
        if (decoded.size() == keyBytes || decoded.size() == keyBytes + kSaltBytes) {
            keySpec.raw = true;
            keySpec.secret = SecretBytes(decoded.data(), keyBytes);
            if (decoded.size() > keyBytes) {
                keySpec.hasSalt = true;
                std::memcpy(keySpec.salt, decoded.data() + keyBytes, kSaltBytes);
            }
            return keySpec;
        }
    }
    keySpec.secret = decoded;
    return keySpec;
}

}  // namespace ostrell::codec
