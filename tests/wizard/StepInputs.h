// Small inputs for the tests of the wizard's steps.
#pragma once

#include <filesystem>
#include <string>

#include "TestDatabases.h"

namespace ostrell::test {

// A healthy input of two small tables.
inline std::filesystem::path makeInput(const TempDir& dir, const std::string& name = "input.db")
{
    const std::filesystem::path file = dir.file(name);
    runSql(file, "CREATE TABLE b(x INTEGER PRIMARY KEY, y TEXT);"
                 "INSERT INTO b VALUES(1,'one'),(7,'seven');"
                 "CREATE TABLE a(p, q);"
                 "INSERT INTO a VALUES(1,2);");
    return file;
}

// Adds a table whose every bound probe fails: its module does not exist.
inline void addTableWithoutBound(const std::filesystem::path& file, const std::string& name)
{
    runSql(file, "PRAGMA writable_schema=ON;"
                 "INSERT INTO sqlite_master VALUES('table','"
                     + name + "','" + name + "',0,'CREATE VIRTUAL TABLE " + name + " USING nosuchmodule(x)');");
}

}  // namespace ostrell::test
