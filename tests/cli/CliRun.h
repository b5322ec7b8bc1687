// Runs the built ostrell-cli in a child process, for the tests of the console program.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "TestDatabases.h"

#ifndef OSTRELL_CLI_PATH
#error "OSTRELL_CLI_PATH must name the ostrell-cli executable"
#endif

namespace ostrell::test {

// ostrell-cli's argument vector for execv: the program, then `args`, then a null. Built before the
// fork, so the child only reads it.
class CliArguments {
public:
    explicit CliArguments(const std::vector<std::string>& args) : mStrings{OSTRELL_CLI_PATH}
    {
        mStrings.insert(mStrings.end(), args.begin(), args.end());
        for (std::string& text : mStrings)
            mPointers.push_back(text.data());
        mPointers.push_back(nullptr);
    }
    CliArguments(const CliArguments&) = delete;
    CliArguments& operator=(const CliArguments&) = delete;

    char* const* argv() const { return mPointers.data(); }

private:
    std::vector<std::string> mStrings;
    std::vector<char*> mPointers;
};

struct CliRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs ostrell-cli with `args`, `input` on its standard input, in `dir`; `inChild` runs in the
// child just before the program starts.
inline CliRun runCli(const TempDir& dir, const std::vector<std::string>& args, const std::string& input = "",
                     const std::function<void()>& inChild = nullptr)
{
    namespace fs = std::filesystem;
    const fs::path in = dir.file(".stdin");
    const fs::path out = dir.file(".stdout");
    const fs::path err = dir.file(".stderr");
    std::ofstream(in, std::ios::binary) << input;
    const CliArguments arguments(args);

    const pid_t pid = fork();
    if (pid == 0) {
        const int fdIn = open(in.c_str(), O_RDONLY);
        const int fdOut = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int fdErr = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fdIn < 0 || fdOut < 0 || fdErr < 0 || chdir(dir.path().c_str()) != 0)
            _exit(127);
        dup2(fdIn, 0);
        dup2(fdOut, 1);
        dup2(fdErr, 2);
        if (inChild)
            inChild();
        execv(arguments.argv()[0], arguments.argv());
        _exit(127);
    }
    CliRun run;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    run.out = readBytes(out);
    run.err = readBytes(err);
    return run;
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A shop of three tables: typed values and blobs, a table spread over many pages, one without row ids.
inline std::filesystem::path makeShop(const TempDir& dir)
{
    const std::filesystem::path file = dir.file("shop.db");
    runSql(file, "CREATE TABLE customers(id INTEGER PRIMARY KEY, name TEXT, balance REAL, photo BLOB);"
                 "INSERT INTO customers VALUES(1,'Ann',10.5,x'89504e47'),(2,'Bo''s',0.1,NULL),(40,'Cy',-3,x'');"
                 "CREATE TABLE orders(customer, item, qty);"
                 "WITH RECURSIVE s(i) AS (SELECT 1 UNION ALL SELECT i+1 FROM s WHERE i < 13000)"
                 " INSERT INTO orders SELECT i % 40, 'item ' || i, i * 0.5 FROM s;"
                 "CREATE TABLE tags(k PRIMARY KEY, v) WITHOUT ROWID; INSERT INTO tags VALUES('a',1),('b',2);");
    return file;
}

}  // namespace ostrell::test
