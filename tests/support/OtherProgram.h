// Another program using a database file: a child process with its own SQLite connection, opened
// with SQLite's own file layer. Tests need one because SQLite's unix file layer takes POSIX locks,
// which never conflict between connections of one process.
#pragma once

#include <sys/types.h>

#include <string>

namespace ostrell::test {

class OtherProgram {
public:
    struct Outcome {
        int code = -1;     // of sqlite3_exec
        std::string last;  // the first value of the last row, "" when none
    };

    // Starts the process; its connection opens at its first statement. Make it before the test
    // opens any connection of its own, so that the child inherits no SQLite state of the file.
    explicit OtherProgram(const std::string& path);
    // Ends the process (its connection closes as the program's would) and waits for it.
    ~OtherProgram();
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    // Runs `sql` there and waits for it to finish; callable from any one thread at a time. A
    // statement that fails leaves a transaction it began open, with the locks it holds, as an
    // application that retries later does.
    Outcome run(const std::string& sql);

private:
    pid_t mPid = -1;
    int mTo = -1;
    int mFrom = -1;
};

}  // namespace ostrell::test
