/*
 * Holds the preferences in one SQLite connection kept in this file's unnamed namespace. Init finds
 * the path, then opens an existing file or creates and fills a new one; Read and Write build their
 * SQL as text and send it over that connection, and Close drops it. The two test hooks replace the
 * data folder and the failure display, so they must be set before Init to affect it.
 */
#include "shell/Pref.h"

#include "engine/DBModule.h"
#include "engine/Database.h"

#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QStandardPaths>

#include <memory>

namespace ostrell::shell::Pref {
namespace {

// Set by Init even when opening fails, so a non-null pointer does not prove a usable store; Read
// and Write also ask isOpen().
std::unique_ptr<ostrell::Database> gPrefDB;
std::optional<QString> gDataFolderOverride;
std::function<void(const QString&)> mMessageHandler;

// The statements add no quotation marks of their own around the result, so it has to be a complete
// SQL literal.
std::string Quoted(const QString& text) { return DBModule::SQLiteEscape(text.toStdString()); }

void ShowFailure()
{
    const QString text = FailureMessage();
    if (mMessageHandler) {
        mMessageHandler(text);
        return;
    }
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Ostrell"), text, QMessageBox::Ok);
    box.exec();
}

}  // namespace

QString FailureMessage()
{
    return QStringLiteral("There was an error creating or opening the preferences file for Ostrell.\n\n"
                          "Your preferences won't be saved.");
}

std::optional<QString> GetPreferenceFile()
{
    const QString base = gDataFolderOverride ? *gDataFolderOverride
                                             : QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty())
        return std::nullopt;
    const QString folder = QDir(base).filePath(QStringLiteral("Ostrell"));
    // mkpath, not mkdir: on a fresh account the data folder itself may not exist yet.
    if (!QFileInfo::exists(folder))
        QDir().mkpath(folder);
    // The result of mkpath is not looked at; this second test catches a folder that could not be
    // made.
    if (!QFileInfo::exists(folder))
        return std::nullopt;
    return QDir(folder).filePath(QStringLiteral("Ostrell.pref"));
}

void CreatePreferences()
{
    if (!gPrefDB)
        return;
    (void)gPrefDB->execute("CREATE TABLE Preferences (Key TEXT UNIQUE, Value TEXT);");
    (void)gPrefDB->execute("CREATE TABLE Favorites (DatabasePath TEXT UNIQUE);");
    (void)gPrefDB->execute("INSERT INTO Preferences (Key, Value) VALUES ('KEY_PREFVERSION', '1');");
    (void)gPrefDB->execute("INSERT INTO Preferences (Key, Value) VALUES ('CHECKUPDATES_ATSTARTUP', '1');");
    gPrefDB->commit();
}

void Init()
{
    gPrefDB = std::make_unique<ostrell::Database>();
    bool ok = false;
    if (const std::optional<QString> file = GetPreferenceFile()) {
        gPrefDB->setFile(QDir::toNativeSeparators(*file).toStdString());
        // Existence alone picks the branch: a file already there is opened as it stands and gets
        // no tables or first rows.
        if (QFileInfo::exists(*file)) {
            ok = gPrefDB->open();
        } else {
            ok = gPrefDB->create();
            if (ok)
                CreatePreferences();
        }
    }
    if (!ok)
        ShowFailure();
}

void Close()
{
    if (!gPrefDB)
        return;
    gPrefDB->close();
    gPrefDB.reset();
}

QString Read(const QString& key)
{
    if (!gPrefDB || !gPrefDB->isOpen())
        return {};
    const std::unique_ptr<ostrell::Cursor> rows =
        gPrefDB->select("SELECT Value FROM Preferences WHERE Key=" + Quoted(key) + ";");
    // Fields are numbered from 1, so a count of 1 is enough for field(1) below.
    if (!rows || rows->atEnd() || rows->fieldCount() < 1)
        return {};
    return QString::fromStdString(rows->field(1).textValue());
}

// Replacing relies on Key being UNIQUE: writing '0' under CHECKUPDATES_ATSTARTUP removes the row
// holding '1' and leaves a single row for that key.
void Write(const QString& key, const QString& value)
{
    if (!gPrefDB || !gPrefDB->isOpen())
        return;
    (void)gPrefDB->execute("INSERT OR REPLACE INTO Preferences (Key, Value) VALUES (" + Quoted(key) + ", "
                           + Quoted(value) + ");");
    gPrefDB->commit();
}

QString GetStringValue(const QString& key) { return Read(key); }

void SetDataFolderForTesting(std::optional<QString> folder) { gDataFolderOverride = std::move(folder); }

void SetMessageHandlerForTesting(std::function<void(const QString&)> handler) { mMessageHandler = std::move(handler); }

ostrell::Database* Connection() { return gPrefDB.get(); }

}  // namespace ostrell::shell::Pref
