/*
 * Compares recovering many small databases in one process with starting the command-line program
 * once per file. One model database is built and copied under numbered names into an input folder.
 * Each round then times the single runs and adds them up, followed by one batch run over the same
 * folder. A run that fails or returns too few files leaves a note instead of a time, and a note
 * ends the rounds after the current one. The medians go to the table and ratio printers, after
 * which the folders and the model are removed.
 */
#include "bench/BatchShape.h"

#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/Measure.h"

namespace ostrell::bench {
namespace {

namespace fs = std::filesystem;

// A small application database: three tables of 40 rows, about 16 KB.
void BuildSmallDatabase(const fs::path& file)
{
    fs::remove(file);
    sqlite3* db = nullptr;
    const char* const sql =
        "PRAGMA journal_mode=OFF; BEGIN;"
        "CREATE TABLE contacts (id INTEGER PRIMARY KEY, name TEXT, phone TEXT);"
        "CREATE TABLE notes (id INTEGER PRIMARY KEY, contact INTEGER, body TEXT, created REAL);"
        "CREATE TABLE settings (key TEXT PRIMARY KEY, value) WITHOUT ROWID;"
        "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<40)"
        " INSERT INTO contacts SELECT x, 'person ' || x, printf('+41 %09d', x * 7919) FROM k;"
        "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<40)"
        " INSERT INTO notes SELECT x, x % 13, 'note number ' || x || ' with a few words', x / 3.0 FROM k;"
        "WITH RECURSIVE k(x) AS (SELECT 1 UNION ALL SELECT x+1 FROM k WHERE x<40)"
        " INSERT INTO settings SELECT 'key' || x, x * 11 FROM k;"
        "COMMIT;";
    char* message = nullptr;
    const bool built =
        sqlite3_open(file.c_str(), &db) == SQLITE_OK && sqlite3_exec(db, sql, nullptr, nullptr, &message) == SQLITE_OK;
    // Copied before sqlite3_free releases the message, so that the text survives until the throw
    // below.
    const std::string why = message != nullptr ? message : "cannot create " + file.string();
    sqlite3_free(message);
    sqlite3_close(db);
    if (!built)
        throw std::runtime_error(why);
}

std::optional<double> Median(std::vector<double> times)
{
    if (times.empty())
        return std::nullopt;
    std::sort(times.begin(), times.end());
    // With an even number of times this takes the upper of the two middle ones: of 4 sorted times,
    // index 4 / 2 = 2 is the third.
    return times[times.size() / 2];
}

}  // namespace

void MeasureBatchShape(const std::string& cli, const fs::path& folder, int files, int runs, const fs::path& errorLog)
{
    // hardware_concurrency may return 0 when the number is unknown; the heading then says 1.
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    std::printf("\n8. A folder of %d small databases: one --batch (%u cores) against one command line per file\n",
                files, cores);
    std::fflush(stdout);
    const fs::path input = folder / "batch-in", singles = folder / "batch-singles", batch = folder / "batch-out";
    // Files left by an earlier run with a larger count would go into the batch too, and its output
    // would no longer match `files`.
    fs::remove_all(input);
    fs::create_directories(input);
    const fs::path model = folder / "batch-model.db";
    BuildSmallDatabase(model);
    std::vector<std::string> names;
    for (int i = 0; i < files; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "customer-%04d.db", i);
        names.emplace_back(name);
        fs::copy_file(model, input / name, fs::copy_options::overwrite_existing);
    }

    Summary one{"ostrell-cli, one run per file (sum of the runs)", std::nullopt, 0, ""};
    Summary all{"ostrell-cli --batch, the whole folder", std::nullopt, 0, ""};
    std::vector<double> oneTimes, allTimes;
    for (int r = 0; r < runs && one.note.empty() && all.note.empty(); ++r) {
        fs::remove_all(singles);
        fs::create_directories(singles);
        double sum = 0;
        for (const std::string& name : names) {
            const Measurement m =
                RunPipeline({{{cli, "--quiet", (input / name).string(), (singles / name).string()}}}, errorLog);
            if (!m.ok) {
                one.note = "failed (" + m.failure + ") on " + name;
                break;
            }
            sum += m.seconds;
            // The runs follow one another, so their memory does not add up: the largest single
            // peak counts, while the seconds are summed.
            one.peakKilobytes = std::max(one.peakKilobytes, m.peakKilobytes);
        }
        // A round that stopped early has a sum over too few files, which would make the single
        // runs look faster than they are.
        if (one.note.empty())
            oneTimes.push_back(sum);

        fs::remove_all(batch);
        const Measurement m = RunPipeline({{{cli, "--batch", "--quiet", input.string(), batch.string()}}}, errorLog);
        // Every file must come back, or the time says nothing.
        const auto made = std::count_if(fs::directory_iterator(batch), fs::directory_iterator(),
                                        [](const fs::directory_entry& entry) { return entry.is_regular_file(); });
        if (!m.ok || made != files) {
            // A run can succeed and still fall short: with 998 outputs for 1,000 inputs the note
            // reads "recovered 998 files" and the time is dropped.
            all.note = m.ok ? "recovered " + std::to_string(made) + " files" : "failed (" + m.failure + ")";
            continue;
        }
        allTimes.push_back(m.seconds);
        all.peakKilobytes = std::max(all.peakKilobytes, m.peakKilobytes);
    }
    one.medianSeconds = Median(oneTimes);
    all.medianSeconds = Median(allTimes);
    PrintTable({one, all}, one);
    PrintRatio("batch wall time / sum of single runs", all, one, 0.6);
    for (const fs::path& made : {input, singles, batch, model})
        fs::remove_all(made);
}

}  // namespace ostrell::bench
