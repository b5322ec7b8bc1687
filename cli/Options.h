// The options of ostrell-cli, each declared once in OptionTable(): the parser, the usage lines and
// the options part of --help are all made from that table.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace ostrell::cli {

struct Options {
    std::optional<std::string> key;
    std::optional<std::string> keyFile;  // "-" for standard input
    int keyOptions = 0;                  // --key and --key-file given, together
    bool force = false;
    bool list = false;
    bool quiet = false;
    bool deleted = false;
    bool help = false;
    bool version = false;
    std::optional<std::string> report;  // "-" for standard output
    bool batch = false;                 // files[0] and files[1] are folders
    bool recursive = false;
    unsigned jobs = 0;  // files recovered at once in a batch; 0: one per core
    std::optional<std::string> log;
    std::vector<std::pair<std::string, int64_t>> bounds;
    std::vector<std::string> files;
};

// Takes an option's value into `options`; false with `problem` set when the value is refused.
using ValueHandler = bool (*)(Options& options, const std::string& value, std::string& problem);

// Which usage lines show an option.
enum class InUsage {
    kNo,
    kRecovery,         // in brackets on the recovery line
    kRecoveryAndList,  // in brackets on both lines
    kStartsList,       // bare, at the head of the --list line: it chooses that way of running
    kStartsBatch,      // bare, at the head of the --batch line
    kBatch,            // in brackets on the --batch line only
};

// A value of an option that means something of its own ("--key -" reads standard input) and so
// is explained apart.
struct SpecialValue {
    const char* value;
    bool inUsage;
    std::vector<const char*> help;
};

struct OptionSpec {
    const char* name;               // without "--"
    char letter = '\0';             // the one-letter form, '\0' for none
    const char* value = nullptr;    // the value's name in the usage and the help; nullptr: no value
    std::vector<const char*> help;  // --help's lines, the first beside the option
    std::vector<SpecialValue> specials = {};
    bool Options::*flag = nullptr;  // what an option without value sets
    ValueHandler take = nullptr;    // what takes the value of one with a value
    InUsage usage = InUsage::kNo;
    bool sharesBrackets = false;  // an alternative to the option before it: in its brackets
    bool repeats = false;         // may be given again; such options end the usage line
    bool inBatch = false;         // a kRecovery or kRecoveryAndList option the --batch line shows too
};

// Every option of the program, in the order of --help.
const std::vector<OptionSpec>& OptionTable();

// The usage lines printed after a mistake in the arguments.
std::string Usage();

// The text of --help.
std::string Help();

// Reads the arguments into `options`; false with `problem` set for a mistake in them.
bool Parse(int argc, char** argv, Options& options, std::string& problem);

}  // namespace ostrell::cli
