/*
 * Turns the command line into an Options value and produces the usage and help texts, working from
 * one table of OptionSpec entries. Parse builds getopt_long's tables from it, maps each returned
 * code back to its entry, then sets the entry's flag or hands the value to its handler, which may
 * refuse it. Rules about a single value sit in the handlers; rules between options are checked in
 * Parse once all arguments are read. Usage and Help format the same entries through form. Parse
 * works on getopt_long's global variables, so two calls must not overlap.
 */
#include "Options.h"

#include <getopt.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstring>

namespace ostrell::cli {
namespace {

// Only Usage builds its text from this name. The two help texts below spell the name out, so a
// changed name has to be put in there as well.
const char* const kProgram = "ostrell-cli";

// Why `text` is no bound: "" for a whole number (an optional sign and decimal digits, nothing
// else) within 64 bits, whose value then goes into `value`.
std::string boundProblem(const std::string& text, int64_t& value)
{
    // Index of the first character that has to be a digit: 1 for "-5" or "+5", 0 for "5" and for
    // an empty text.
    const size_t digits = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    // The size test catches an empty text and a bare sign, which all_of would accept because
    // nothing is left to check: for "+" both digits and the size are 1. The lambda takes unsigned
    // char because isdigit is undefined for the negative values that bytes above 127 have where
    // char is signed.
    if (digits == text.size()
        || !std::all_of(text.begin() + digits, text.end(), [](unsigned char c) { return std::isdigit(c) != 0; })) {
        return "'" + text + "' is not a whole number";
    }
    const char* const first = text.data() + (text[0] == '+' ? 1 : 0);  // from_chars takes '-' only
    // Only the error code needs a look, as the digit check has already made sure that from_chars
    // reads to the end. 9223372036854775807 still fits; one more is out of range and leaves
    // `value` unchanged.
    if (std::from_chars(first, text.data() + text.size(), value).ec != std::errc()) {
        return "'" + text + "' is beyond the 64-bit range of row ids";
    }
    return "";
}

// The value "-" is stored as keyFile and not as key, so "--key -" and "--key-file -" leave the
// same state behind and later code has one case to handle. A key that is just a hyphen can
// therefore not be typed here.
bool takeKey(Options& options, const std::string& value, std::string&)
{
    ++options.keyOptions;
    (value == "-" ? options.keyFile : options.key) = value;
    return true;
}

// Counts in the same keyOptions as takeKey. That lets Parse refuse both options together as well
// as either one given twice, which the overwritten strings alone would not show.
bool takeKeyFile(Options& options, const std::string& value, std::string&)
{
    ++options.keyOptions;
    options.keyFile = value;
    return true;
}

bool takeBound(Options& options, const std::string& value, std::string& problem)
{
    // The last '=' splits the value, so a table name may itself contain one: "a=b=5" is table
    // "a=b" with bound 5. An '=' at position 0 would mean an empty table name and is refused.
    const size_t eq = value.rfind('=');
    if (eq == std::string::npos || eq == 0) {
        problem = "--bound wants TABLE=N, not '" + value + "'";
        return false;
    }
    int64_t bound = 0;
    // The part after '=' may be empty: "orders=" passes the split above and is refused here as ''
    // not being a whole number. Negative bounds are accepted.
    const std::string why = boundProblem(value.substr(eq + 1), bound);
    if (!why.empty()) {
        problem = "--bound " + value + ": " + why;
        return false;
    }
    // Pairs are appended in the order given, with no look for an earlier bound of the same table.
    options.bounds.emplace_back(value.substr(0, eq), bound);
    return true;
}

// Unlike --report, this option gives "-" no special meaning; it is refused so that it does not end
// up as a file name. When the option is repeated, the last file wins.
bool takeLog(Options& options, const std::string& value, std::string& problem)
{
    if (value.empty() || value == "-") {
        problem = "--log wants a file";
        return false;
    }
    options.log = value;
    return true;
}

// "-" passes through as it is; Parse later compares against it to make the run quiet. An empty
// value, as in "--report=", is refused because the optional would otherwise count as set without
// naming a file.
bool takeReport(Options& options, const std::string& value, std::string& problem)
{
    if (value.empty()) {
        problem = "--report wants a file, or - for standard output";
        return false;
    }
    options.report = value;
    return true;
}

bool takeJobs(Options& options, const std::string& value, std::string& problem)
{
    // More children than this gain nothing on any machine and only exhaust its processes.
    constexpr unsigned kMostJobs = 256;
    unsigned jobs = 0;
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), jobs);
    // The end pointer has to be compared too, since from_chars stops at the first foreign
    // character without an error: "4x" yields 4 with the end at 'x'. Signs are refused, as
    // from_chars takes none for an unsigned type. Zero is refused because Options::jobs uses 0 for
    // "not given", and Parse relies on that.
    if (value.empty() || ec != std::errc() || end != value.data() + value.size() || jobs == 0 || jobs > kMostJobs) {
        problem = "--jobs wants a whole number from 1 to " + std::to_string(kMostJobs) + ", not '" + value + "'";
        return false;
    }
    options.jobs = jobs;
    return true;
}

// Ends with the heading of the options, so Help can append the first entry directly.
const char* const kHelpHead = "ostrell-cli - copy every row that can still be read from a damaged SQLite database\n"
                              "into a new database file.\n"
                              "\n"
                              "Usage:\n"
                              "  ostrell-cli [OPTIONS] INPUT OUTPUT   recover INPUT into the new file OUTPUT\n"
                              "  ostrell-cli --list [OPTIONS] INPUT   only show the tables of INPUT\n"
                              "  ostrell-cli --batch [OPTIONS] INPUT_DIR OUTPUT_DIR\n"
                              "                                       recover every database in a folder\n"
                              "\n"
                              "INPUT is the damaged database. It is only read: no byte of it, of its -wal or of its\n"
                              "-journal file is ever written. OUTPUT is the new database to create; it must not exist\n"
                              "yet (see --force) and cannot be INPUT itself.\n"
                              "\n"
                              "What happens:\n"
                              "  1. INPUT is opened (with the key, if you give one) and OUTPUT is created.\n"
                              "  2. The tables of INPUT are listed with their highest row id, the 'bound'. Where no\n"
                              "     bound can be found, N/A is shown and 100000 is used.\n"
                              "  3. Every table is created in OUTPUT and every row of it that can be read is copied,\n"
                              "     in row id order; the bound only measures the progress. Rows that cannot be read\n"
                              "     are counted as errors and skipped. A log is printed as the copy goes on, then a\n"
                              "     summary.\n"
                              "\n"
                              "Batch: every file of INPUT_DIR (and of its subfolders with --recursive) that is a\n"
                              "database, or whose pages show it was one, is recovered into OUTPUT_DIR under the same\n"
                              "relative name, each on its own as above; -wal, -journal and -shm files go with their\n"
                              "database. Every other file is listed as skipped, with the reason. OUTPUT_DIR cannot\n"
                              "be INPUT_DIR, nor lie inside it or hold it. Each finished file gets a line, the end a\n"
                              "table of all files; the status is the worst of the files' statuses. Each file is\n"
                              "independent, so a folder can be spread over machines by any job runner, one batch per\n"
                              "subfolder; on machine K (0 to 3) of four, for example:\n"
                              "  ls in | awk -v k=K 'NR % 4 == k' | xargs -I{} ostrell-cli --batch -r in/{} out/{}\n"
                              "\n"
                              "Options (a value follows as the next argument or after '=': --bound=orders=500):\n";

// Starts with an empty line that sets it apart from the last option entry, which ends with a line
// end of its own.
const char* const kHelpTail = "\n"
                              "Output: the table list, the log and the summary go to standard output; errors and\n"
                              "warnings go to standard error, each as one line starting with 'ostrell-cli:'. While\n"
                              "a long table is copied, a progress line is drawn on standard error when it is a\n"
                              "terminal.\n"
                              "\n"
                              "Stopping: Ctrl-C (SIGINT), SIGTERM, SIGHUP (the terminal closed) or SIGQUIT while the\n"
                              "rows are copied stops the copy after the current row. What was copied is committed:\n"
                              "OUTPUT is a valid database, with no journal left beside it. One line on standard error\n"
                              "says where the copy stopped, and the status is 128 plus the signal's number. A second\n"
                              "signal interrupts what the run is doing: the table being copied is rolled back, the\n"
                              "program ends at once with the same status and still leaves no journal. A signal that\n"
                              "comes after the copy has ended changes nothing. Before the copy starts, the signals\n"
                              "end the program as usual. A closed standard output does not stop the run.\n"
                              "\n"
                              "Exit status:\n"
                              "  0  recovered without errors\n"
                              "  1  recovered, but some rows or tables could not be copied (see the error count)\n"
                              "  2  stopped: the database is too damaged to go on; OUTPUT is removed\n"
                              "  3  could not start: wrong usage, INPUT unreadable, wrong or unreadable key,\n"
                              "     OUTPUT not creatable, the report file not writable\n"
                              "  129  stopped by SIGHUP\n"
                              "  130  stopped by SIGINT (Ctrl-C); see Stopping\n"
                              "  131  stopped by SIGQUIT\n"
                              "  143  stopped by SIGTERM\n"
                              "\n"
                              "Examples:\n"
                              "  ostrell-cli shop.sqlite shop-recovered.sqlite\n"
                              "  ostrell-cli --list shop.sqlite\n"
                              "  ostrell-cli --quiet --bound orders=250000 shop.sqlite shop-recovered.sqlite\n"
                              "  ostrell-cli --report - shop.sqlite shop-recovered.sqlite > shop-report.json\n"
                              "  ostrell-cli --key-file ~/shop.key secret.sqlite secret-recovered.sqlite\n"
                              "  ostrell-cli --batch --recursive --report batch.jsonl customers/ recovered/\n";

// getopt_long's code of the option at `index` of the table: its letter, else a code above every
// character.
int codeOf(size_t index)
{
    // For a letterless option the code depends on its place in the table: bound is at index 3 and
    // gets 259, while quiet gets 'q'. Letters have to be unique, because with two equal codes
    // optionOf would find only the first entry.
    const char letter = OptionTable()[index].letter;
    return letter != '\0' ? letter : 256 + static_cast<int>(index);
}

// Returns nullptr for a code without an entry, such as the '?' of getopt_long. The pointer goes
// into the static table and stays valid until the program ends.
const OptionSpec* optionOf(int code)
{
    for (size_t i = 0; i < OptionTable().size(); ++i) {
        if (codeOf(i) == code)
            return &OptionTable()[i];
    }
    return nullptr;
}

// "--name" of the option with code `code`.
std::string optionName(int code)
{
    if (const OptionSpec* o = optionOf(code))
        return std::string("--") + o->name;
    // Reached for a code that no entry has; it is then shown as a single letter.
    return "-" + std::string(1, static_cast<char>(code));
}

// Why getopt_long refused the argument `word` (the word that holds it, "--name[=value]").
std::string unknownLongOption(const std::string& word)
{
    // Without an '=' find returns npos, and the huge length left after subtracting 2 makes substr
    // take the rest of the word. The first two characters are the dashes.
    const std::string name = word.substr(2, word.find('=') - 2);
    std::string matches;
    // Repeats getopt_long's prefix matching to tell an ambiguous abbreviation from an unknown
    // name, as both are reported alike. For "--re" the list becomes "--report, --recursive". The
    // empty name of "--=x" would be a prefix of every option and is left out.
    for (const OptionSpec& o : OptionTable()) {
        if (!name.empty() && std::strncmp(o.name, name.c_str(), name.size()) == 0) {
            matches += std::string(matches.empty() ? "" : ", ") + "--" + o.name;
        }
    }
    // A comma appears only between two matches, so it stands for "more than one". This needs
    // option names without commas.
    if (matches.find(',') != std::string::npos)
        return "ambiguous option --" + name + " (" + matches + ")";
    return "unknown option --" + name;
}

// "--name VALUE", or with `value` nullptr "--name"; the help puts the letter first.
std::string form(const OptionSpec& o, const char* value, bool withLetter)
{
    // For the quiet entry with `withLetter` this gives "-q, --quiet"; entries without a letter
    // start right at the dashes.
    std::string text = withLetter && o.letter != '\0' ? std::string("-") + o.letter + ", " : "";
    text += std::string("--") + o.name;
    if (value != nullptr)
        text += std::string(" ") + value;
    return text;
}

// The bracketed options of a usage line that shows the options for which `shown` holds.
template <typename Shown>
std::string usageOptions(Shown shown)
{
    // Two lists, so that repeatable options come after the others wherever they stand in the
    // table.
    std::vector<std::string> once;
    std::vector<std::string> repeated;
    std::vector<std::string>* open = nullptr;  // the group whose last brackets the next alternative joins
    for (const OptionSpec& o : OptionTable()) {
        if (!shown(o)) {
            // An option left out of this line closes the group. An alternative that follows it
            // then opens brackets of its own instead of joining those of an unrelated option.
            open = nullptr;
            continue;
        }
        std::string alternatives = form(o, o.value, false);
        for (const SpecialValue& special : o.specials) {
            if (special.inUsage)
                alternatives += " | " + form(o, special.value, false);
        }
        // Joins the last group in place: key gives "--key KEY | --key -", and key-file extends
        // that to "--key KEY | --key - | --key-file FILE". `open` points to the list and not to
        // the string, so it stays valid when the list grows. An alternative has to follow its
        // partner directly in the table.
        if (o.sharesBrackets && open != nullptr) {
            open->back() += " | " + alternatives;
        } else {
            open = o.repeats ? &repeated : &once;
            open->push_back(alternatives);
        }
    }
    std::string text;
    for (const std::string& group : once)
        text += " [" + group + "]";
    // The dots stand outside the brackets, as in "[--bound TABLE=N]...".
    for (const std::string& group : repeated)
        text += " [" + group + "]...";
    return text;
}

}  // namespace

// The table is built on the first call and never changed, so pointers and references into it can
// be kept. Its order decides the order of --help, the codes of letterless options and which
// entries share brackets. An entry needs either `flag` or both `value` and `take`: Parse calls
// `take` whenever `flag` is null. Designated initialisers must follow the member order of
// OptionSpec.
const std::vector<OptionSpec>& OptionTable()
{
    static const std::vector<OptionSpec> table = {
        {.name = "key",
         .value = "KEY",
         .help = {"the encryption key of INPUT. Ostrell tries it with the ciphers",
                  "aes128, rc4 and aes256, as passphrase and as hexadecimal key,",
                  "and gives OUTPUT the key that worked. A key typed on the command",
                  "line can be seen by other users of this computer (for example in",
                  "'ps'); prefer one of the next two forms."},
         .specials = {{"-",
                       true,
                       {"read the key from the first line of standard input; on a",
                        "terminal it is asked for and not shown as you type."}}},
         .take = takeKey,
         .usage = InUsage::kRecoveryAndList,
         .inBatch = true},
        {.name = "key-file",
         .value = "FILE",
         .help = {"read the key from the first line of FILE.", "An empty key, or one holding a NUL byte, is refused."},
         .take = takeKeyFile,
         .usage = InUsage::kRecoveryAndList,
         .sharesBrackets = true,
         .inBatch = true},
        {.name = "force",
         .help = {"replace OUTPUT if it already exists (it is deleted first)."},
         .flag = &Options::force,
         .usage = InUsage::kRecovery,
         .inBatch = true},
        {.name = "bound",
         .value = "TABLE=N",
         .help = {"measure the progress of TABLE against row id N instead of the",
                  "bound found; N is a whole number. Rows past N are copied all",
                  "the same. May be given once per table."},
         .take = takeBound,
         .usage = InUsage::kRecovery,
         .repeats = true},
        {.name = "list",
         .help = {"print the tables of INPUT with their bounds and stop. Nothing is", "written; OUTPUT is not needed."},
         .flag = &Options::list,
         .usage = InUsage::kStartsList},
        {.name = "deleted",
         .help = {"after the live rows, search what INPUT still remembers of deleted",
                  "and overwritten rows (free blocks, free pages, unallocated space,",
                  "the -wal's older frames, a journal left beside INPUT) and keep",
                  "them in a table deleted_rows of OUTPUT, never among the live rows."},
         .flag = &Options::deleted,
         .usage = InUsage::kRecovery},
        {.name = "quiet",
         .letter = 'q',
         .help = {"print only the summary and errors: no table list, no log, no", "progress line."},
         .flag = &Options::quiet,
         .usage = InUsage::kRecovery,
         .inBatch = true},
        {.name = "report",
         .value = "FILE",
         .help = {"write what the run did as JSON to FILE: the files, the key's",
                  "cipher (never the key), per table its bound, rows copied, added",
                  "from pages, unreadable and refused, the reasons and the outcome,",
                  "and the run's outcome. It is written whatever the outcome, also",
                  "when the run is stopped; not when it cannot start (status 3).",
                  "The fields are described in the Help pages and the README."},
         .specials = {{"-",
                       false,
                       {"write the report to standard output, which then carries nothing",
                        "else: the run is quiet (as with --quiet) and the summary goes to", "standard error."}}},
         .take = takeReport,
         .usage = InUsage::kRecovery,
         .inBatch = true},
        {.name = "log",
         .value = "FILE",
         .help = {"also save the log to FILE, headed by the files, the date, the",
                  "version and whether the output is encrypted, and ended by the",
                  "closing message and the account of what came back."},
         .take = takeLog,
         .usage = InUsage::kRecovery},
        {.name = "batch",
         .help = {"recover every database of the folder INPUT_DIR into the folder",
                  "OUTPUT_DIR (see Batch above). With it, --report writes one JSON",
                  "line per file, --quiet leaves only the final table and errors,",
                  "and the key of --key or --key-file opens every encrypted file."},
         .flag = &Options::batch,
         .usage = InUsage::kStartsBatch},
        {.name = "recursive",
         .letter = 'r',
         .help = {"with --batch: the files of the subfolders too; symbolic links to", "folders are not followed."},
         .flag = &Options::recursive,
         .usage = InUsage::kBatch},
        {.name = "jobs",
         .letter = 'j',
         .value = "N",
         .help = {"with --batch: recover up to N files at once (default: the", "number of cores)."},
         .take = takeJobs,
         .usage = InUsage::kBatch},
        {.name = "help", .letter = 'h', .help = {"show this help."}, .flag = &Options::help},
        {.name = "version", .help = {"show the program's name and version."}, .flag = &Options::version},
    };
    return table;
}

std::string Usage()
{
    // The seven characters of "usage: " are matched by seven spaces before the program name on the
    // next two lines, so that the three forms line up.
    std::string text = std::string("usage: ") + kProgram;
    text += usageOptions(
        [](const OptionSpec& o) { return o.usage == InUsage::kRecovery || o.usage == InUsage::kRecoveryAndList; });
    text += " INPUT OUTPUT\n";
    text += std::string("       ") + kProgram;
    // The option that selects this form is printed without brackets and ahead of the others, hence
    // the separate pass over the table.
    for (const OptionSpec& o : OptionTable()) {
        if (o.usage == InUsage::kStartsList)
            text += " " + form(o, o.value, false);
    }
    text += usageOptions([](const OptionSpec& o) { return o.usage == InUsage::kRecoveryAndList; });
    text += " INPUT\n";
    text += std::string("       ") + kProgram;
    for (const OptionSpec& o : OptionTable()) {
        if (o.usage == InUsage::kStartsBatch)
            text += " " + form(o, o.value, false);
    }
    // inBatch is needed beside kBatch because an entry has just one InUsage value: force belongs
    // to the recovery line and has to appear here too.
    text += usageOptions([](const OptionSpec& o) { return o.inBatch || o.usage == InUsage::kBatch; });
    text += " INPUT_DIR OUTPUT_DIR\n";
    return text + "Try '" + kProgram + " --help' for more.\n";
}

std::string Help()
{
    // `lines` points into the static table, so no help text is copied and nothing dangles.
    struct Entry {
        std::string form;
        const std::vector<const char*>* lines;
    };
    std::vector<Entry> entries;
    for (const OptionSpec& o : OptionTable()) {
        // A special value gets its own entry right after its option, so "--key -" is explained
        // below "--key KEY".
        entries.push_back({form(o, o.value, true), &o.help});
        for (const SpecialValue& special : o.specials)
            entries.push_back({form(o, special.value, true), &special.help});
    }
    // The column follows the table: the longest forms, such as "-r, --recursive", have 15
    // characters, so the explanations start after 2 + 15 + 2 = 19.
    size_t width = 0;
    for (const Entry& entry : entries)
        width = std::max(width, entry.form.size());
    // The explanations share one column, two spaces right of the longest option.
    const std::string indent(2 + width + 2, ' ');
    std::string text = kHelpHead;
    for (const Entry& entry : entries) {
        // The option's form is printed with its first help line, so an entry without help lines
        // would not appear at all. "-q, --quiet" has 11 characters and is padded with 15 + 2 - 11
        // = 6 spaces.
        for (size_t i = 0; i < entry.lines->size(); ++i) {
            text += i == 0 ? "  " + entry.form + std::string(width + 2 - entry.form.size(), ' ') : indent;
            text += std::string((*entry.lines)[i]) + "\n";
        }
    }
    return text + kHelpTail;
}

// Expects a fresh Options, because key counts, bounds and files add to what is there. After a
// false return `options` may be partly filled; only `problem` is meant for use then.
bool Parse(int argc, char** argv, Options& options, std::string& problem)
{
    const std::vector<OptionSpec>& table = OptionTable();
    std::vector<option> longOptions;
    std::string letters = ":";  // ':' first: a missing value is told apart from an unknown option
    // Builds both forms getopt_long wants. With the present table `letters` becomes ":qrj:h",
    // where the colon after j says that it takes a value. A null flag pointer in each long entry
    // makes getopt_long return the code itself.
    for (size_t i = 0; i < table.size(); ++i) {
        const bool hasValue = table[i].value != nullptr;
        longOptions.push_back({table[i].name, hasValue ? required_argument : no_argument, nullptr, codeOf(i)});
        if (table[i].letter != '\0')
            letters += std::string(1, table[i].letter) + (hasValue ? ":" : "");
    }
    // getopt_long finds the end of the array by this all-zero entry; without it, it would read
    // past the end.
    longOptions.push_back({nullptr, 0, nullptr, 0});

    opterr = 0;  // the messages are ours, in the program's one style
    // Starts the scan at the first argument after the program name, even if the global was moved
    // before.
    optind = 1;
    for (int code; (code = getopt_long(argc, argv, letters.c_str(), longOptions.data(), nullptr)) != -1;) {
        // optopt holds the code of the option that lacks its value, so both "-j" and "--jobs" at
        // the end give "--jobs needs a value".
        if (code == ':') {
            problem = optionName(optopt) + " needs a value";
            return false;
        }
        const OptionSpec* const o = optionOf(code);
        if (o == nullptr) {  // '?'
            // optopt tells three mistakes apart. Zero means an unknown or ambiguous long option,
            // whose word is the one optind has just passed. A code from the table means a value
            // given to a flag, as in "--quiet=yes". Anything else is an unknown letter, as in
            // "-x".
            if (optopt == 0) {
                problem = unknownLongOption(argv[optind - 1]);
            } else if (optionOf(optopt) != nullptr) {
                problem = optionName(optopt) + " takes no value";
            } else {
                problem = "unknown option -" + std::string(1, static_cast<char>(optopt));
            }
            return false;
        }
        // optarg is null for a flag, so it may only be passed on for an entry with a value, where
        // getopt_long has made sure there is one. A refusing handler has already set `problem`.
        if (o->flag != nullptr)
            options.*(o->flag) = true;
        else if (!o->take(options, optarg, problem))
            return false;
    }
    // getopt_long moves plain arguments behind the options by default, so "in.db --quiet out.db"
    // still yields both files, in their order.
    for (int i = optind; i < argc; ++i)
        options.files.emplace_back(argv[i]);
    // Comes before the checks below so that --help works without files or beside options that do
    // not go together. Mistakes found during the scan have already returned false.
    if (options.help || options.version)
        return true;
    if (options.keyOptions > 1) {
        problem = "give the key only once";
        return false;
    }
    // Any --jobs that was accepted is at least 1, so a value other than 0 means it was given.
    if (!options.batch && (options.recursive || options.jobs != 0)) {
        problem = "--recursive and --jobs go with --batch";
        return false;
    }
    if (options.batch && options.list) {
        problem = "--batch recovers; --list only shows the tables of one file";
        return false;
    }
    if (options.batch && !options.bounds.empty()) {
        problem = "--bound names a table of one file; it does not go with --batch";
        return false;
    }
    // A batch is finished in this block, with its own rule of exactly two folders and its own
    // quiet for a report on standard output. The checks below are for single files.
    if (options.batch) {
        if (options.report == "-")
            options.quiet = true;
        if (options.files.size() != 2) {
            problem = "--batch wants INPUT_DIR and OUTPUT_DIR";
            return false;
        }
        return true;
    }
    if (options.list && options.report) {
        problem = "--report goes with a recovery; --list only shows the tables";
        return false;
    }
    if (options.list && options.log) {
        problem = "--log goes with a recovery; --list only shows the tables";
        return false;
    }
    // Standard output carries the report alone.
    if (options.report == "-")
        options.quiet = true;
    const size_t wanted = options.list ? 1 : 2;
    // --list also accepts a second file, so a recovery command line can be turned into a listing
    // by adding the option; three files are refused. A recovery needs exactly two.
    if (options.files.size() != wanted && !(options.list && options.files.size() == 2)) {
        problem = options.list ? "--list wants INPUT" : "INPUT and OUTPUT are needed";
        return false;
    }
    return true;
}

}  // namespace ostrell::cli
