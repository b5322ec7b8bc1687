// "ostrell-protect": a VFS layer that keeps a database file, its -journal and its -wal
// byte-identical on disk while SQLite works with them as usual.
//
// Every write or truncation of those files lands in an in-memory copy-on-write overlay shared by
// all connections of the process that open the same file through this layer; reads see the
// overlay over the file's bytes. Deleting them only marks the overlay copy deleted. Shared memory
// of WAL mode is served from process memory, so no -shm file is made or touched, and memory
// mapping is never used. Locks are kept in the process; only shared locks reach the file.
// Everything else (file controls such as an encryption key, temporary files) goes to the lower VFS.
// So a hot journal is rolled back and a WAL is recovered and read, all in memory.
//
// Other programs: from the first read until the last connection closes, the layer holds what a
// reader holds, without writing a byte: a shared lock on the main file and, where another program
// has the WAL open, read locks in its -shm. Their commits then wait or get "busy" (rollback mode),
// or go on at the end of the WAL while no checkpoint copies into the file and none starts the WAL
// over (WAL mode). So every connection of the group reads the one state the first read found. The
// first read waits (SQLITE_BUSY, for the busy handler) while a writer holds or has reserved the
// file. A WAL database that no program has open cannot be locked that way; if another program
// opens it and changes the file under the group, every later read or lock of the group fails with
// SQLITE_BUSY rather than mix two states.
//
// The overlay lives while at least one connection has the main file open; it is then dropped.
// As with any SQLite file, connections that read a WAL database for the first time at the same
// moment race for its recovery, and without a busy handler the losers get SQLITE_BUSY.
#pragma once

struct sqlite3;

namespace ostrell {

namespace salvage {
struct WalFrames;
}

// Registers the layer over the named lower VFS (nullptr: SQLite's default) and returns the name
// to open connections with. Safe to call repeatedly and from several threads; each lower VFS gets
// its own instance. nullptr when the lower VFS does not exist.
const char* RegisterProtectVfs(const char* lowerVfsName);

// How the layer read the -wal of the connection's main database when the group first opened it
// (see WalFrames.h); a -wal whose frames after a damaged one count is served repaired. False when
// the connection is not of this layer or no -wal with a valid header was found.
bool ProtectedWalFrames(sqlite3* db, salvage::WalFrames& out);

}  // namespace ostrell
