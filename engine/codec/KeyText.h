// What a key statement's text asks for: the cipher family named by its prefix and the key itself.
#pragma once

#include "engine/codec/PageCipher.h"

#include <string_view>

namespace ostrell::codec {

enum class KeyFamily {
    Aes128,    // "aes128:"
    Rc4,       // "rc4:"
    Aes256,    // "aes256:", and a text without a known prefix
    Aes256V3,  // "aes256v3:": AES-256 in the older layout only
};

struct KeySpec {
    bool valid = false;  // false: the text opens nothing (e.g. invalid hexadecimal)
    KeyFamily family = KeyFamily::Aes256;
    bool raw = false;      // secret is the encryption key itself, not a passphrase
    SecretBytes secret;    // passphrase bytes or raw key
    bool hasSalt = false;  // raw key given together with the file's salt
    std::uint8_t salt[kSaltBytes] = {};
};

// Decodes hexadecimal digits (either case, even count, nothing else). False when the text is not that.
[[nodiscard]] bool DecodeHex(std::string_view digits, SecretBytes& out);

// The family a key text's prefix names, and the prefix's length (0 without a known prefix).
KeyFamily KeyPrefix(std::string_view text, std::size_t& prefixLength);

// `text` is the pragma's value; `hex` tells `hexkey` from `key`. With hexkey the digits after the
// prefix are decoded to the key bytes; for the AES families a decoded length of exactly the key size
// (or key size + 16, the salt following) is a raw key, any other length is the passphrase.
KeySpec ParseKeyText(std::string_view text, bool hex);

}  // namespace ostrell::codec
