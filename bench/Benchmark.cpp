// ostrell-bench: how fast and how lean a recovery is, next to what SQLite's own shell offers.
//
// Builds healthy databases in a temporary folder, then runs, several times each, the console
// front-end recovering them and the shell's ways of copying a database (.recover and .dump piped
// into a new database, VACUUM INTO as the floor nobody can beat). Prints the median wall time, the
// peak memory (the largest resident set of any run, summed over the processes of a pipeline) and
// each peer's time relative to Ostrell's. Two more shapes show how the cost grows: many small
// tables, and one table whose row ids are mostly gaps.
//
//   ostrell-bench [ROWS] [--runs N] [--cli PATH] [--sqlite3 PATH] [--keep FOLDER] [--only main|tables|gaps]
#include <sqlite3.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <functional>
#include <sstream>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

extern char** environ;

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------- databases

void Exec(sqlite3* db, const std::string& sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text + " in: " + sql.substr(0, 200));
    }
}

class Db {
public:
    explicit Db(const fs::path& file, bool create = true) {
        if (create) fs::remove(file);
        int flags = create ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY;
        if (sqlite3_open_v2(file.c_str(), &m_db, flags, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + file.string());
        if (create) Exec(m_db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF;");
    }
    ~Db() { sqlite3_close_v2(m_db); }
    Db(const Db&) = delete;
    Db& operator=(const Db&) = delete;
    sqlite3* get() const { return m_db; }

    sqlite3_stmt* Prepare(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(m_db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK)
            throw std::runtime_error(std::string(sqlite3_errmsg(m_db)) + " in: " + sql);
        return stmt;
    }
    void Step(sqlite3_stmt* stmt) {
        if (sqlite3_step(stmt) != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(m_db));
        sqlite3_reset(stmt);
    }
    int64_t Scalar(const std::string& sql) {
        sqlite3_stmt* stmt = Prepare(sql);
        int64_t value = sqlite3_step(stmt) == SQLITE_ROW ? sqlite3_column_int64(stmt, 0) : -1;
        sqlite3_finalize(stmt);
        return value;
    }

private:
    sqlite3* m_db = nullptr;
};

std::string Words(std::mt19937& random, int count) {
    static const char* const words[] = {"amber", "bolt", "cedar", "delta", "ember", "fjord", "garnet", "harbor",
                                        "iris",  "jade", "kelp",  "lumen", "maple", "nectar", "onyx",  "pine",
                                        "quartz", "raven", "sage", "tide",  "umber", "velvet", "willow", "zinc"};
    std::string out;
    for (int i = 0; i < count; ++i) {
        if (i) out += ' ';
        out += words[random() % 24];
    }
    return out;
}

// About 1,000,000 rows over three tables of mixed types plus a table of long texts and blobs that
// need overflow pages; about 70 bytes per row on disk, like a typical application database.
void BuildMainDatabase(const fs::path& file, int64_t rows) {
    Db db(file);
    std::mt19937 random(20261215);
    Exec(db.get(), "BEGIN;"
                   "CREATE TABLE orders (id INTEGER PRIMARY KEY, customer INTEGER, amount REAL, note TEXT, created TEXT);"
                   "CREATE TABLE events (id INTEGER PRIMARY KEY, kind TEXT, payload BLOB, score REAL, flag INTEGER);"
                   "CREATE TABLE people (name TEXT, email TEXT, age INTEGER, balance NUMERIC);"
                   "CREATE TABLE documents (id INTEGER PRIMARY KEY, title TEXT, body TEXT, attachment BLOB);");
    const int64_t orders = rows * 45 / 100, events = rows * 35 / 100, people = rows - orders - events;

    sqlite3_stmt* stmt = db.Prepare("INSERT INTO orders VALUES (?,?,?,?,?);");
    for (int64_t k = 1; k <= orders; ++k) {
        sqlite3_bind_int64(stmt, 1, k);
        sqlite3_bind_int64(stmt, 2, int64_t(random() % 50000));
        sqlite3_bind_double(stmt, 3, double(random() % 1000000) / 100.0 + 0.01 / 3);
        if (k % 7 == 0) sqlite3_bind_null(stmt, 4);
        else sqlite3_bind_text(stmt, 4, Words(random, 1 + int(random() % 4)).c_str(), -1, SQLITE_TRANSIENT);
        char date[32];
        std::snprintf(date, sizeof date, "2026-%02u-%02u %02u:%02u", 1 + unsigned(random() % 12),
                      1 + unsigned(random() % 28), unsigned(random() % 24), unsigned(random() % 60));
        sqlite3_bind_text(stmt, 5, date, -1, SQLITE_TRANSIENT);
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);

    stmt = db.Prepare("INSERT INTO events VALUES (?,?,?,?,?);");
    for (int64_t k = 1; k <= events; ++k) {
        uint8_t payload[24];
        size_t size = 4 + random() % 20;
        for (size_t i = 0; i < size; ++i) payload[i] = uint8_t(random());
        sqlite3_bind_int64(stmt, 1, k);
        sqlite3_bind_text(stmt, 2, k % 3 ? "click" : "view's", -1, SQLITE_STATIC);
        sqlite3_bind_blob(stmt, 3, payload, int(size), SQLITE_TRANSIENT);
        if (k % 5 == 0) sqlite3_bind_null(stmt, 4);
        else sqlite3_bind_double(stmt, 4, std::ldexp(double(random()), -20));
        sqlite3_bind_int64(stmt, 5, k % 2 ? int64_t(random()) << 20 : -int64_t(k));
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);

    stmt = db.Prepare("INSERT INTO people VALUES (?,?,?,?);");
    for (int64_t k = 1; k <= people; ++k) {
        std::string name = Words(random, 2);
        sqlite3_bind_text(stmt, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        std::string email = name.substr(0, name.find(' ')) + std::to_string(k) + "@example.org";
        sqlite3_bind_text(stmt, 2, email.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_int64(stmt, 3, 18 + int64_t(random() % 70));
        if (k % 2) sqlite3_bind_int64(stmt, 4, int64_t(random() % 10000));
        else sqlite3_bind_text(stmt, 4, "12.75", -1, SQLITE_STATIC);
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);

    stmt = db.Prepare("INSERT INTO documents VALUES (?,?,?,?);");
    const int64_t documents = std::max<int64_t>(20, rows / 2000);
    std::vector<uint8_t> attachment(40000);
    for (int64_t k = 1; k <= documents; ++k) {
        std::string body;
        size_t length = 3000 + random() % 20000;
        while (body.size() < length) body += Words(random, 12) + ".\n";
        for (auto& b : attachment) b = uint8_t(random());
        sqlite3_bind_int64(stmt, 1, k);
        sqlite3_bind_text(stmt, 2, ("Document " + std::to_string(k)).c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_text(stmt, 3, body.c_str(), -1, SQLITE_TRANSIENT);
        sqlite3_bind_blob(stmt, 4, attachment.data(), int(2000 + random() % 38000), SQLITE_TRANSIENT);
        db.Step(stmt);
    }
    sqlite3_finalize(stmt);
    Exec(db.get(), "COMMIT;");
}

// `tables` small tables of 10 rows each.
void BuildManyTables(const fs::path& file, int tables) {
    Db db(file);
    Exec(db.get(), "BEGIN;");
    for (int t = 0; t < tables; ++t) {
        std::string name = "t" + std::to_string(t);
        Exec(db.get(), "CREATE TABLE " + name + " (id INTEGER PRIMARY KEY, v TEXT, n REAL);");
        Exec(db.get(), "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<10) "
                       "INSERT INTO " + name + " SELECT x, 'value ' || x, x * 0.5 FROM k;");
    }
    Exec(db.get(), "COMMIT;");
}

// 10,000 rows; with `spacing` 1000 their row ids reach 10,000,000 and nearly every row id is a gap.
void BuildGapTable(const fs::path& file, int64_t spacing) {
    Db db(file);
    Exec(db.get(), "BEGIN; CREATE TABLE sparse (id INTEGER PRIMARY KEY, v TEXT, n INTEGER);");
    Exec(db.get(), "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<10000) "
                   "INSERT INTO sparse SELECT x * " + std::to_string(spacing) + ", 'row ' || x, x FROM k;");
    Exec(db.get(), "COMMIT;");
}

int64_t CountRows(const fs::path& file, const std::string& table) {
    Db db(file, false);
    return db.Scalar("SELECT count(*) FROM \"" + table + "\";");
}

// ---------------------------------------------------------------- processes

struct Command {
    std::vector<std::string> args;
};

struct Measurement {
    double seconds = 0;
    long peakKilobytes = 0;   // summed over the processes of one pipeline
    bool ok = true;
    std::string failure;
};

// Runs one command, or a pipeline of two (the first's stdout into the second's stdin); other
// output goes to /dev/null. Wall time from the first spawn to the last exit.
Measurement RunPipeline(const std::vector<Command>& commands, const fs::path& errorLog) {
    Measurement m;
    std::vector<pid_t> pids;
    int pipeFds[2] = {-1, -1};
    if (commands.size() == 2 && pipe(pipeFds) != 0) throw std::runtime_error("pipe failed");
    const auto start = std::chrono::steady_clock::now();
    for (size_t i = 0; i < commands.size(); ++i) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        if (i == 0) posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        else posix_spawn_file_actions_adddup2(&actions, pipeFds[0], 0);
        if (commands.size() == 2 && i == 0) posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
        else posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 2, errorLog.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0600);
        if (pipeFds[0] >= 0) {
            posix_spawn_file_actions_addclose(&actions, pipeFds[0]);
            posix_spawn_file_actions_addclose(&actions, pipeFds[1]);
        }
        std::vector<char*> argv;
        for (const auto& a : commands[i].args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t pid = 0;
        int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) throw std::runtime_error("cannot start " + commands[i].args[0] + ": " + std::strerror(rc));
        pids.push_back(pid);
    }
    if (pipeFds[0] >= 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
    }
    for (pid_t pid : pids) {
        int status = 0;
        struct rusage usage {};
        if (wait4(pid, &status, 0, &usage) != pid) throw std::runtime_error("wait4 failed");
        m.peakKilobytes += usage.ru_maxrss;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            m.ok = false;
            m.failure = "exit status " + std::to_string(WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
        }
    }
    m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return m;
}

struct Summary {
    std::string name;
    std::optional<double> medianSeconds;
    long peakKilobytes = 0;
    std::string note;
};

// One way of copying the database: the commands it runs, and what must happen before each run.
struct Peer {
    std::string name;
    std::function<std::vector<Command>()> make;
    std::function<void()> prepare;
};

// Runs every peer `runs` times, taking turns (one run of each, then the next round), so that a
// slow spell of the machine falls on all of them alike. Median wall time, largest peak memory.
std::vector<Summary> MeasureTogether(const std::vector<Peer>& peers, int runs, const fs::path& errorLog) {
    std::vector<Summary> summaries;
    std::vector<std::vector<double>> times(peers.size());
    for (const Peer& peer : peers) summaries.push_back(Summary{peer.name, std::nullopt, 0, ""});
    for (int r = 0; r < runs; ++r) {
        for (size_t i = 0; i < peers.size(); ++i) {
            Summary& s = summaries[i];
            if (!s.note.empty()) continue;   // failed once: not run again
            peers[i].prepare();
            Measurement m = RunPipeline(peers[i].make(), errorLog);
            if (!m.ok) {
                std::ifstream in(errorLog);
                std::stringstream text;
                text << in.rdbuf();
                std::string log = text.str();
                if (log.size() > 400) log = "..." + log.substr(log.size() - 400);
                s.note = "failed (" + m.failure + "): " + log;
                continue;
            }
            times[i].push_back(m.seconds);
            s.peakKilobytes = std::max(s.peakKilobytes, m.peakKilobytes);
        }
    }
    for (size_t i = 0; i < peers.size(); ++i) {
        if (!summaries[i].note.empty() || times[i].empty()) continue;
        std::sort(times[i].begin(), times[i].end());
        summaries[i].medianSeconds = times[i][times[i].size() / 2];
    }
    return summaries;
}

void PrintTable(const std::vector<Summary>& rows, const Summary& reference) {
    std::printf("  %-42s %12s %14s %16s\n", "peer", "median s", "peak MB", "time / Ostrell");
    for (const auto& s : rows) {
        if (!s.medianSeconds) {
            std::printf("  %-42s %s\n", s.name.c_str(), s.note.c_str());
            continue;
        }
        char ratio[32] = "-";
        if (&s != &reference && reference.medianSeconds && *reference.medianSeconds > 0)
            std::snprintf(ratio, sizeof ratio, "%.2f", *s.medianSeconds / *reference.medianSeconds);
        std::printf("  %-42s %12.2f %14.1f %16s\n", s.name.c_str(), *s.medianSeconds, s.peakKilobytes / 1024.0, ratio);
    }
    std::fflush(stdout);
}

// Debian's shell has the .recover command but not the page virtual table it needs; try it on a
// tiny file and look at the result rather than guessing from the version.
bool ShellSupportsRecover(const std::string& shell, const fs::path& folder) {
    fs::path probe = folder / "recover-probe.db";
    {
        Db db(probe);
        Exec(db.get(), "CREATE TABLE t (x); INSERT INTO t VALUES (42);");
    }
    fs::path out = folder / "recover-probe.sql", err = folder / "recover-probe.err";
    pid_t pid = 0;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    std::vector<std::string> args = {shell, probe.string(), ".recover"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    int rc = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    bool clean = WIFEXITED(status) && WEXITSTATUS(status) == 0 && fs::file_size(err) == 0;
    std::string sql;
    if (FILE* f = std::fopen(out.c_str(), "r")) {
        char buffer[4096];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) sql.append(buffer, n);
        std::fclose(f);
    }
    return clean && sql.find("INSERT") != std::string::npos && sql.find("42") != std::string::npos;
}

fs::path SelfFolder() {
    std::error_code error;
    fs::path self = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() : self.parent_path();
}

void Usage() {
    std::cout << "usage: ostrell-bench [ROWS] [--runs N] [--cli PATH] [--sqlite3 PATH] [--keep FOLDER]\n"
                 "                     [--only main|tables|gaps]\n"
                 "  ROWS     rows of the main database (default 1000000)\n"
                 "  --runs   runs per measurement; the median is shown (default 3)\n"
                 "  --cli    the ostrell-cli to measure (default: the one beside this program)\n"
                 "  --sqlite3 the SQLite shell of the peers (default: sqlite3 on the PATH)\n"
                 "  --keep   build the databases in FOLDER and keep them (default: a temporary folder)\n"
                 "  --only   run one shape only\n";
}

}  // namespace

int main(int argc, char** argv) {
    int64_t rows = 1000000;
    int runs = 3;
    std::string cli = (SelfFolder() / "ostrell-cli").string();
    std::string shell = "sqlite3";
    std::string only;
    std::optional<fs::path> keep;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) {
                Usage();
                std::exit(2);
            }
            return argv[++i];
        };
        if (arg == "--runs") runs = std::max(1, std::atoi(value().c_str()));
        else if (arg == "--cli") cli = value();
        else if (arg == "--sqlite3") shell = value();
        else if (arg == "--keep") keep = value();
        else if (arg == "--only") only = value();
        else if (arg == "-h" || arg == "--help") { Usage(); return 0; }
        else if (!arg.empty() && std::isdigit(static_cast<unsigned char>(arg[0]))) rows = std::max<int64_t>(1000, std::atoll(arg.c_str()));
        else { Usage(); return 2; }
    }
    if (access(cli.c_str(), X_OK) != 0) {
        std::cerr << "ostrell-bench: no ostrell-cli at " << cli << " (build it, or pass --cli)\n";
        return 2;
    }

    fs::path folder = keep ? *keep : fs::temp_directory_path() / ("ostrell-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    const fs::path errors = folder / "errors.log";
    fs::remove(errors);
    int status = 0;
    try {
        auto ostrell = [&](const fs::path& in, const fs::path& out) {
            return [&cli, in, out] { return std::vector<Command>{{{cli, in.string(), out.string()}}}; };
        };
        auto clear = [](const fs::path& out) {
            return [out] {
                fs::remove(out);
                fs::remove(out.string() + "-journal");
            };
        };

        std::printf("Ostrell benchmark: %s, SQLite %s, %d run(s) each, median shown\n", cli.c_str(), sqlite3_libversion(), runs);

        if (only.empty() || only == "main") {
            const fs::path input = folder / "healthy.db", output = folder / "out.db";
            auto t0 = std::chrono::steady_clock::now();
            BuildMainDatabase(input, rows);
            std::printf("\n1. Healthy database: %lld rows in orders, events, people + %lld long documents, %.1f MB (built in %.1f s)\n",
                        (long long)rows, (long long)CountRows(input, "documents"), fs::file_size(input) / 1048576.0,
                        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
            // The ostrell-cli run is checked once: it must recover every row.
            clear(output)();
            RunPipeline(ostrell(input, output)(), errors);
            std::string wrongCount;
            for (const char* table : {"orders", "events", "people", "documents"}) {
                if (CountRows(output, table) != CountRows(input, table))
                    wrongCount = std::string("recovered a different number of rows in ") + table;
            }
            const bool recoverSupported = ShellSupportsRecover(shell, folder);
            std::vector<Peer> peers{{"ostrell-cli", ostrell(input, output), clear(output)}};
            if (recoverSupported) {
                peers.push_back({"sqlite3 .recover | sqlite3", [&] {
                    return std::vector<Command>{{{shell, input.string(), ".recover"}}, {{shell, output.string()}}};
                }, clear(output)});
            }
            peers.push_back({"sqlite3 .dump | sqlite3", [&] {
                return std::vector<Command>{{{shell, input.string(), ".dump"}}, {{shell, output.string()}}};
            }, clear(output)});
            peers.push_back({"sqlite3 VACUUM INTO (floor)", [&] {
                return std::vector<Command>{{{shell, input.string(), "VACUUM INTO '" + output.string() + "'"}}};
            }, clear(output)});
            std::vector<Summary> results = MeasureTogether(peers, runs, errors);
            if (!wrongCount.empty()) {
                results[0].note = wrongCount;
                results[0].medianSeconds.reset();
            }
            if (!recoverSupported) {
                results.insert(results.begin() + 1, Summary{"sqlite3 .recover | sqlite3", std::nullopt, 0,
                                                            "not supported by this shell (" + shell + ")"});
            }
            PrintTable(results, results[0]);
            if (results[0].medianSeconds && results[2].medianSeconds)
                std::printf("  Ostrell takes %.2fx the time of the .dump pipeline (target: at most 1.0)\n",
                            *results[0].medianSeconds / *results[2].medianSeconds);
            fs::remove(output);
        }

        if (only.empty() || only == "tables") {
            std::printf("\n2. Many small tables (10 rows each): cost should grow linearly\n");
            std::vector<Summary> results, dumps, vacuums;
            for (int tables : {1000, 10000}) {
                const fs::path input = folder / ("tables-" + std::to_string(tables) + ".db");
                const fs::path output = folder / "out-tables.db";
                BuildManyTables(input, tables);
                const std::string label = ", " + std::to_string(tables) + " tables";
                const std::vector<Summary> three = MeasureTogether(
                    {{"ostrell-cli" + label, ostrell(input, output), clear(output)},
                     {"sqlite3 .dump | sqlite3" + label, [&] {
                          return std::vector<Command>{{{shell, input.string(), ".dump"}}, {{shell, output.string()}}};
                      }, clear(output)},
                     {"sqlite3 VACUUM INTO" + label, [&] {
                          return std::vector<Command>{
                              {{shell, input.string(), "VACUUM INTO '" + output.string() + "'"}}};
                      }, clear(output)}},
                    runs, errors);
                results.push_back(three[0]);
                dumps.push_back(three[1]);
                vacuums.push_back(three[2]);
                fs::remove(output);
            }
            std::vector<Summary> table = results;
            table.insert(table.end(), dumps.begin(), dumps.end());
            table.insert(table.end(), vacuums.begin(), vacuums.end());
            PrintTable(table, table[0]);
            auto growth = [](const std::vector<Summary>& pair, const char* who, const char* target) {
                if (pair[0].medianSeconds && pair[1].medianSeconds && *pair[0].medianSeconds > 0)
                    std::printf("  %s: 10,000 tables take %.1fx the time of 1,000%s\n", who,
                                *pair[1].medianSeconds / *pair[0].medianSeconds, target);
            };
            growth(results, "ostrell-cli", " (target: at most 12x)");
            growth(dumps, "sqlite3 .dump | sqlite3", "");
            growth(vacuums, "sqlite3 VACUUM INTO", "");
        }

        if (only.empty() || only == "gaps") {
            std::printf("\n3. Row ids without a row: 10,000 rows spread up to row id 10,000,000\n");
            const fs::path sparse = folder / "sparse.db", dense = folder / "dense.db", output = folder / "out-gaps.db";
            BuildGapTable(sparse, 1000);
            BuildGapTable(dense, 1);
            const std::vector<Summary> results =
                MeasureTogether({{"ostrell-cli, 10,000 rows dense", ostrell(dense, output), clear(output)},
                                 {"ostrell-cli, same rows, bound 10,000,000", ostrell(sparse, output), clear(output)}},
                                runs, errors);
            PrintTable(results, results[0]);
            if (results[0].medianSeconds && results[1].medianSeconds) {
                double perGap = (*results[1].medianSeconds - *results[0].medianSeconds) / (10000000.0 - 10000.0) * 1e6;
                std::printf("  a row id without a row costs %.2f us (target: at most 2.5 us)\n", perGap);
            }
            fs::remove(output);
        }
    } catch (const std::exception& e) {
        std::cerr << "ostrell-bench: " << e.what() << "\n";
        status = 1;
    }
    if (!keep) {
        std::error_code ignored;
        fs::remove_all(folder, ignored);
    }
    return status;
}
