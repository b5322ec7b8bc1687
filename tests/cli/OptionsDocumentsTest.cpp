// The documents that explain ostrell-cli name exactly the options its table declares: an option
// added, renamed or dropped in the program without its documents fails here.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <ostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/Options.h"

#ifndef OSTRELL_SOURCE_DIR
#error "OSTRELL_SOURCE_DIR must give the source folder"
#endif

namespace ostrell::test {
namespace {

std::string readSource(const std::string& path)
{
    std::ifstream in(std::string(OSTRELL_SOURCE_DIR) + "/" + path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The README explains the console program in one section; the others name the options of the
// build and benchmark tools.
std::string readmeSection(const std::string& readme)
{
    const std::string heading = "\n## Using it\n";
    const size_t start = readme.find(heading);
    if (start == std::string::npos)
        return "";
    return readme.substr(start, readme.find("\n## ", start + heading.size()) - start);
}

// roff writes a hyphen that must stay one as "\-".
std::string manText(const std::string& page) { return std::regex_replace(page, std::regex(R"(\\-)"), "-"); }

struct Document {
    const char* name;
    const char* path;
    std::string (*text)(const std::string& file);
    bool quotesUsage;  // shows the usage lines as the program prints them
};

void PrintTo(const Document& document, std::ostream* out) { *out << document.path; }

const Document kDocuments[] = {
    {"ManPage", "resources/man/ostrell-cli.1", manText, false},
    {"HelpPage", "resources/Help/cli.html", [](const std::string& file) { return file; }, true},
    {"Readme", "README.md", readmeSection, true},
};

// Every "--name" in `text`, without its dashes.
std::set<std::string> longOptionsIn(const std::string& text)
{
    static const std::regex option("(^|[^-A-Za-z0-9_])--([A-Za-z][A-Za-z0-9-]*)");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), option); it != std::sregex_iterator(); ++it)
        names.insert((*it)[2].str());
    return names;
}

bool namesLetter(const std::string& text, char letter)
{
    return std::regex_search(text, std::regex(std::string("(^|[^-A-Za-z0-9_])-") + letter + "([^-A-Za-z0-9_]|$)"));
}

class OptionsDocuments : public ::testing::TestWithParam<Document> {};

TEST_P(OptionsDocuments, NameExactlyTheDeclaredOptions)
{
    const Document& document = GetParam();
    const std::string text = document.text(readSource(document.path));
    ASSERT_FALSE(text.empty()) << document.path << " cannot be read, or its part on ostrell-cli is missing";

    std::set<std::string> declared;
    for (const cli::OptionSpec& o : cli::OptionTable())
        declared.insert(o.name);
    const std::set<std::string> named = longOptionsIn(text);
    for (const std::string& name : declared)
        EXPECT_TRUE(named.count(name)) << document.path << " does not explain --" << name;
    for (const std::string& name : named)
        EXPECT_TRUE(declared.count(name)) << document.path << " names --" << name << ", which ostrell-cli lacks";
}

TEST_P(OptionsDocuments, GiveTheOneLetterForms)
{
    const Document& document = GetParam();
    const std::string text = document.text(readSource(document.path));
    ASSERT_FALSE(text.empty()) << document.path << " cannot be read, or its part on ostrell-cli is missing";
    for (const cli::OptionSpec& o : cli::OptionTable()) {
        if (o.letter != '\0') {
            EXPECT_TRUE(namesLetter(text, o.letter))
                << document.path << " does not give -" << o.letter << " for --" << o.name;
        }
    }
}

// The lines of the usage the program prints after a mistake, without "usage: " and the hint.
std::vector<std::string> usageLines()
{
    std::vector<std::string> lines;
    std::istringstream usage(cli::Usage());
    for (std::string line; std::getline(usage, line);) {
        const size_t start = line.find("ostrell-cli ");
        if (start != std::string::npos && line.rfind("Try ", 0) != 0)
            lines.push_back(line.substr(start));
    }
    return lines;
}

// The manual page sets the usage in its own type; the others quote it as printed.
TEST(CliOptionsDocuments, QuoteTheUsageAsPrinted)
{
    const std::vector<std::string> lines = usageLines();
    ASSERT_EQ(lines.size(), 3u) << cli::Usage();
    for (const Document& document : kDocuments) {
        if (!document.quotesUsage)
            continue;
        const std::string text = document.text(readSource(document.path));
        for (const std::string& line : lines)
            EXPECT_NE(text.find(line + "\n"), std::string::npos) << document.path << " lacks the usage line\n" << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Cli, OptionsDocuments, ::testing::ValuesIn(kDocuments),
                         [](const ::testing::TestParamInfo<Document>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ostrell::test
