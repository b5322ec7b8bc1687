// Ostrell's encryption codec: a VFS shim between SQLite and the default VFS that encrypts and
// decrypts database pages, so that the system SQLite (which has no codec of its own) reads and
// writes encrypted databases.
//
// Use: open a connection through the VFS named by RegisterCodecVfs(), then run
//     PRAGMA key='<prefix><passphrase>';      or      PRAGMA hexkey='<prefix><hex digits>';
// The prefix picks the format:
//   "aes256:"  AES-256 with 4096-byte pages and SHA-512 (the current default of the common encrypted
//              SQLite format); an existing file that does not open so is tried in the older layout
//              (1024-byte pages, SHA-1). New databases get the current layout.
//   "aes256v3:" AES-256 in the older layout only (1024-byte pages, SHA-1 for PBKDF2 with 64,000
//              iterations and for the page HMAC, 48 reserved bytes), for existing and new files alike:
//              what the older tools of that format read and write.
//   "aes128:"  the older layout with AES-128.
//   "rc4:"     whole-page RC4 with a key from SHA-1 of the password (no salt, MAC or reserve).
//   no prefix  as "aes256:".
// With hexkey the digits are decoded first; for the AES prefixes 64 digits (AES-128: 32) are the raw
// encryption key and 96 (AES-128: 64) the raw key followed by the file's salt, other lengths are the
// passphrase bytes. A text that is not hexadecimal opens nothing.
//
// A key that does not open the file makes every read answer zeros, so the first statement fails with
// SQLITE_NOTADB (26). A page whose MAC fails is still decrypted and handed to SQLite, whose own
// checks then decide what is lost: only that page's rows. Without a key statement every file passes
// through unchanged, exactly as with the default VFS.
//
// Rollback journals and WAL files of an encrypted database are encrypted page by page like the
// database; headers and checksums stay in clear. This shim's checksums cover the plaintext (a hot
// journal or unfinished WAL it wrote is readable only through it); hot journals and WAL files whose
// checksums cover the encrypted images, as other encrypting builds write them, are recognised by
// their checksums and rolled back or recovered all the same. Temporary files
// (statement journals, temporary tables, sorter spills) are encrypted with a random key of their own
// that lives only in memory.
//
// Another shim may sit above this one if it passes journal and WAL file names through unchanged and
// forwards file controls it does not know: a journal finds its database's key that way.
//
// Key material lives only in the shim's own memory and is wiped when the connection closes or a new
// key statement replaces it; nothing here logs or reports a key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct sqlite3;

namespace ostrell::codec {

// Registers the shim over the default VFS (not as the default) and returns its name. Idempotent and
// thread-safe; returns nullptr only when SQLite has no default VFS.
const char* RegisterCodecVfs();

// The key text that gives a new database the format the main database of `db` is keyed with, when
// `keyText` keyed it: a copy of a file in the older AES-256 layout stays readable by the tools that
// wrote it. keyText itself for every other format and for a connection without an active key.
std::string KeyTextForSameFormat(sqlite3* db, const std::string& keyText);

// How many keys the process has derived from passphrases (the slow PBKDF2 step), and how many
// derived keys connections hold now. A connection keyed with the passphrase and salt of one open
// at the time shares its key instead of deriving it again, and a new file keyed with such a
// passphrase takes that file's salt; the last connection to close wipes the key. For tests.
std::uint64_t PassphraseDerivations();
std::size_t LiveDerivedKeys();

// Name of the format the main database of `db` is keyed with ("" when no key was applied, "none"
// when the last key statement opened nothing). For tests and diagnostics; never reveals a key.
std::string ActiveFormat(sqlite3* db);

}  // namespace ostrell::codec
