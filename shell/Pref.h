// Pref: the program's preferences, kept as key/value texts in a small SQLite database,
// "Ostrell.pref" in a folder "Ostrell" of the user's data folder (the XDG data location on Linux).
//
// Calling order: Init once at start-up, Close once at exit. Read, Write and GetStringValue may be
// called at any time in between; before Init (or after Close) they return "" and change nothing.
// After a failed Init the store is unavailable: reads give "", writes change nothing. Everything
// runs on the user-interface thread.
#pragma once

#include <QString>

#include <functional>
#include <optional>

namespace ostrell {
class Database;
}

namespace ostrell::shell::Pref {

// Opens the preferences file, or creates it with its tables and first rows. When neither works,
// tells the user once that preferences won't be saved; the program goes on in any case.
void Init();

// Closes the store; harmless when it never opened. The store is then absent again.
void Close();

// Path of "Ostrell.pref" (the file itself may not exist yet), creating the folder "Ostrell" when it
// is missing; nullopt when there is no data folder or the folder cannot be had.
std::optional<QString> GetPreferenceFile();

// Creates both tables and the first two rows in a freshly created file, then commits. Failures
// leave the file without that table or row and are not reported.
void CreatePreferences();

// The value stored under key, or "" when there is none or the store is not available.
QString Read(const QString& key);

// Stores value under key, replacing an earlier value. Failures are not reported.
void Write(const QString& key, const QString& value);

// Same as Read.
QString GetStringValue(const QString& key);

// The text of the message shown when the store can be neither opened nor created.
QString FailureMessage();

// --- seams for tests ---------------------------------------------------------------------------
// Uses folder instead of the platform's data folder (an empty text stands for "no data folder");
// nullopt restores the platform's.
void SetDataFolderForTesting(std::optional<QString> folder);
// Receives the failure message instead of a modal message box; an empty function restores the box.
void SetMessageHandlerForTesting(std::function<void(const QString&)> handler);
// The store's connection, or nullptr when the store is absent.
ostrell::Database* Connection();

}  // namespace ostrell::shell::Pref
