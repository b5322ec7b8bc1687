#include "engine/recovery/RunText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunState.h"

namespace ostrell::recovery {

std::string FormatSeconds(double seconds)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, seconds, std::chars_format::fixed, 2);
    std::string text(buffer, result.ptr);
    // No digit is written for a zero integer part: half a second is ".50".
    if (text.rfind("0.", 0) == 0)
        text.erase(0, 1);
    if (text.rfind("-0.", 0) == 0)
        text.erase(1, 1);
    return text;
}

std::string GroupedNumber(std::int64_t value)
{
    std::string digits = std::to_string(value);
    const std::size_t start = digits[0] == '-' ? 1 : 0;
    for (std::size_t at = digits.size(); at > start + 3; at -= 3)
        digits.insert(at - 3, 1, ',');
    return digits;
}

namespace {

// Bytes of the character that starts at `at`: a whole UTF-8 sequence, else 1.
std::size_t charLength(const std::string& text, std::size_t at)
{
    const auto c = static_cast<unsigned char>(text[at]);
    const std::size_t length = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    if (length == 1 || at + length > text.size())
        return 1;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(text[at + i]) & 0xC0) != 0x80)
            return 1;
    return length;
}

}  // namespace

std::size_t TextWidth(const std::string& text)
{
    std::size_t width = 0;
    for (std::size_t at = 0; at < text.size(); at += charLength(text, at))
        ++width;
    return width;
}

std::string CellText(const std::string& text, std::size_t width)
{
    const bool cut = TextWidth(text) > width;
    const std::size_t keep = cut ? width - 1 : width;
    std::string cell;
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < keep; ++shown) {
        const std::size_t length = charLength(text, at);
        const auto c = static_cast<unsigned char>(text[at]);
        // A line end or tab inside a name would break the table's rows.
        cell += length == 1 && (c < 0x20 || c == 0x7F) ? std::string("?") : text.substr(at, length);
        at += length;
    }
    return cut ? cell + "\xE2\x80\xA6" : cell;
}

std::string MiddleCut(const std::string& text, std::size_t width)
{
    const std::string clean = CellText(text, TextWidth(text));
    const std::size_t characters = TextWidth(clean);
    if (characters <= width)
        return clean;
    // The start and the end: names that differ only in their ends stay apart.
    const std::size_t head = (width - 1) - (width - 1) / 2;
    const std::size_t tail = (width - 1) / 2;
    std::size_t at = 0;
    std::size_t headEnd = 0;
    std::size_t tailStart = clean.size();
    for (std::size_t index = 0; at < clean.size(); ++index) {
        if (index == head)
            headEnd = at;
        if (index == characters - tail)
            tailStart = at;
        at += charLength(clean, at);
    }
    return clean.substr(0, headEnd) + "\xE2\x80\xA6" + clean.substr(tailStart);
}

std::string WalLine(const WalAccount& wal)
{
    const auto count = [](std::int64_t n, const char* one, const char* many) {
        return std::to_string(n) + " " + (n == 1 ? one : many);
    };
    std::string line = "The -wal file is damaged: ";
    if (wal.headerRebuilt)
        line += "its header was rebuilt from its frames; ";
    if (wal.framesSetAside() > 0) {
        line += count(wal.framesSetAside(), "of its frames was", "of its frames were") + " set aside (";
        std::vector<std::string> parts;
        if (wal.framesDamaged)
            parts.push_back(std::to_string(wal.framesDamaged) + " damaged");
        if (wal.framesInDamagedTransactions)
            parts.push_back(std::to_string(wal.framesInDamagedTransactions) + " in a transaction with a damaged frame");
        if (wal.framesUnfinished)
            parts.push_back(std::to_string(wal.framesUnfinished) + " in an unfinished transaction at its end");
        if (wal.framesOlderGeneration)
            parts.push_back(std::to_string(wal.framesOlderGeneration) + " of an older generation");
        for (std::size_t i = 0; i < parts.size(); ++i)
            line += (i ? ", " : "") + parts[i];
        line += "); ";
    }
    return line + count(wal.transactionsAfterDamage, "transaction", "transactions") + " after the damage "
           + (wal.transactionsAfterDamage == 1 ? "was" : "were") + " read.";
}

namespace {

// One table's figures in the summary, as both of its layouts show them.
struct SummaryFigures {
    std::string name;  // cut to kNameCellWidth, control characters shown as '?'
    std::int64_t copied = 0;
    std::int64_t fromPages = 0;
    std::int64_t fromOrphans = 0;
    // Rows lost on the table's own pages; estimated: some were counted from the cell counts of
    // pages whose cells could not be read.
    std::int64_t unreadable = 0;
    bool estimated = false;
    // Pages whose rows could not even be counted and did not come back: one row each in the
    // table's "Unreadable" column.
    std::int64_t uncountedPages = 0;
    std::int64_t refused = 0;
    std::int64_t deleted = 0;
    std::string outcome;
};

// Which of the columns that only some runs need this run needs.
struct SummaryColumns {
    bool orphans = false;  // rows were placed from orphan pages
    bool deleted = false;  // deleted rows were searched for; they are not among the copied
};

SummaryColumns summaryColumns(const RunAccount& account)
{
    SummaryColumns columns;
    columns.orphans = std::any_of(account.tables.begin(), account.tables.end(),
                                  [](const TableAccount& t) { return t.placedFromOrphans != 0; });
    columns.deleted = account.deleted.searched && !account.deleted.table.empty();
    return columns;
}

SummaryFigures summaryFigures(const TableAccount& table, const RunAccount& account)
{
    SummaryFigures figures;
    figures.name = CellText(table.name, kNameCellWidth);
    figures.copied = table.copied;
    figures.fromPages = table.addedFromPages;
    figures.fromOrphans = table.placedFromOrphans;
    figures.unreadable = table.unreadableRows;
    figures.uncountedPages = table.lostRows() - table.refused - table.unreadableRows;
    figures.estimated = table.unreadableEstimated != 0;
    figures.refused = table.refused;
    if (const auto counts = account.deleted.counts.find(table.name); counts != account.deleted.counts.end())
        for (const auto& source : counts->second)
            figures.deleted += source.second;
    figures.outcome = !table.created          ? "not created"
                      : table.lostSomething() ? "rows lost"
                      : table.stopped         ? "stopped"
                                              : "whole";
    return figures;
}

// What closes both layouts: the deleted rows' table, when the run searched for them.
std::string summaryDeletedLine(const RunAccount& account, const SummaryColumns& columns)
{
    if (!columns.deleted)
        return {};
    return "Deleted rows in " + account.deleted.table + ": " + std::to_string(account.deleted.rows) + kLineEnd;
}

}  // namespace

std::string SummaryTable(const RunAccount& account)
{
    if (account.tables.empty())
        return {};
    // The orphan and deleted rows columns only in runs that need them, so that other summaries
    // keep their shape.
    const SummaryColumns columns = summaryColumns(account);
    std::vector<std::string> headings = {"Table", "Copied", "From pages", "Unreadable", "Refused", "Outcome"};
    if (columns.orphans)
        headings.insert(headings.begin() + 3, "From orphans");
    if (columns.deleted)
        headings.insert(headings.end() - 1, "Deleted");
    std::vector<std::vector<std::string>> rows;
    bool estimated = false;
    for (const TableAccount& table : account.tables) {
        const SummaryFigures figures = summaryFigures(table, account);
        rows.push_back({figures.name, std::to_string(figures.copied), std::to_string(figures.fromPages),
                        (figures.estimated ? "~" : "") + std::to_string(figures.unreadable + figures.uncountedPages),
                        std::to_string(figures.refused), figures.outcome});
        estimated = estimated || figures.estimated;
        if (columns.orphans)
            rows.back().insert(rows.back().begin() + 3, std::to_string(figures.fromOrphans));
        if (columns.deleted)
            rows.back().insert(rows.back().end() - 1, std::to_string(figures.deleted));
    }
    std::vector<std::size_t> widths;
    for (const std::string& heading : headings)
        widths.push_back(heading.size());
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], TextWidth(row[i]));
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string pad(widths[i] - TextWidth(cells[i]), ' ');
            // Names and outcomes read from the left, numbers line up on the right.
            const bool number = i > 0 && i + 1 < cells.size();
            text += i ? "  " : "";
            text += number ? pad + cells[i] : cells[i] + (i + 1 < cells.size() ? pad : "");
        }
        return text + kLineEnd;
    };
    std::string text = std::string("Summary:") + kLineEnd + line(headings);
    for (const auto& row : rows)
        text += line(row);
    if (estimated)
        text += std::string("~: estimated from the cell counts of pages whose rows could not be read") + kLineEnd;
    return text + summaryDeletedLine(account, columns);
}

std::string SummaryLines(const RunAccount& account)
{
    if (account.tables.empty())
        return {};
    const SummaryColumns columns = summaryColumns(account);
    std::string text = std::string("Summary:") + kLineEnd;
    for (const TableAccount& table : account.tables) {
        const SummaryFigures figures = summaryFigures(table, account);
        // The name whole where it is not very long: the line wraps, and two long names often differ
        // only in their ends.
        const std::string name = MiddleCut(table.name, kNameLineWidth);
        // The outcome first: it is what a reader looks for; then only the counts that are not 0,
        // but always the copied rows, so that no line is without a number.
        std::string line = name + ": " + figures.outcome + "; " + std::to_string(figures.copied) + " copied";
        const auto add = [&line](std::int64_t count, const std::string& words) {
            if (count != 0)
                line += ", " + std::to_string(count) + " " + words;
        };
        add(figures.fromPages, "from pages");
        add(figures.fromOrphans, "from orphan pages");
        if (figures.unreadable != 0)
            line += std::string(", ") + (figures.estimated ? "about " : "") + std::to_string(figures.unreadable)
                    + " unreadable";
        add(figures.uncountedPages, figures.uncountedPages == 1 ? "unreadable page" : "unreadable pages");
        add(figures.refused, "refused");
        if (columns.deleted)
            add(figures.deleted, "deleted found");
        text += line + "." + kLineEnd;
    }
    return text + summaryDeletedLine(account, columns);
}

std::string LogHeader(const LogFacts& facts)
{
    std::tm utc{};
    char date[40] = "";
    if (gmtime_r(&facts.when, &utc) != nullptr)
        (void)std::strftime(date, sizeof date, "%Y-%m-%d %H:%M:%S UTC", &utc);
    std::string text = "Recovery log of " + facts.program + kLineEnd;
    text += "Input: " + facts.input + kLineEnd;
    text += "Output: " + facts.output + kLineEnd;
    text += std::string("Date: ") + date + kLineEnd;
    text += std::string("Output encrypted: ")
            + (facts.outputEncrypted ? "yes, with the key of the input" : "no, as the input is not") + kLineEnd;
    return text + kLineEnd;
}

std::string RecoveryRun::AccountLine(const TableAccount& account)
{
    std::string line = account.created ? "Rows: " + std::to_string(account.copied) + " copied" : "Table not created";
    if (account.addedFromPages)
        line += ", " + std::to_string(account.addedFromPages) + " added from pages";
    if (account.placedFromOrphans)
        line += ", " + std::to_string(account.placedFromOrphans) + " placed from orphan pages";
    if (account.unreadableRows) {
        line += ", " + std::to_string(account.unreadableRows) + " unreadable";
        if (account.unreadableEstimated)
            line += " (" + std::to_string(account.unreadableEstimated)
                    + " of them estimated from the cell counts of pages whose rows could not be read)";
    }
    if (account.unreadablePages) {
        line += ", " + std::to_string(account.unreadablePages) + (account.unreadablePages == 1 ? " page" : " pages")
                + " unreadable";
    }
    if (!account.badPages.empty()) {
        line += account.badPages.size() == 1 ? " (page " : " (pages ";
        for (std::size_t i = 0; i < account.badPages.size(); ++i)
            line += (i ? ", " : "") + std::to_string(account.badPages[i]);
        if (static_cast<std::int64_t>(account.badPages.size()) < account.unreadablePages)
            line += ", ...";
        line += ")";
    }
    if (account.refused)
        line += ", " + std::to_string(account.refused) + " refused by the new database";
    line += ".";
    if (!account.reasons.empty()) {
        line += " Why: ";
        for (std::size_t i = 0; i < account.reasons.size(); ++i)
            line += (i ? "; " : "") + account.reasons[i];
        line += ".";
    }
    return line;
}

}  // namespace ostrell::recovery
