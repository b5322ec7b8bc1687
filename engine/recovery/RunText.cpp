#include "engine/recovery/RunText.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "engine/recovery/RecoveryRun.h"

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

std::string WalLine(const WalAccount& wal)
{
    const auto count = [](std::int64_t n, const char* one, const char* many) {
        return GroupedNumber(n) + " " + (n == 1 ? one : many);
    };
    std::string line = "The -wal file is damaged: ";
    if (wal.headerRebuilt)
        line += "its header was rebuilt from its frames; ";
    if (wal.framesSetAside() > 0) {
        line += count(wal.framesSetAside(), "of its frames was", "of its frames were") + " set aside (";
        std::vector<std::string> parts;
        if (wal.framesDamaged)
            parts.push_back(GroupedNumber(wal.framesDamaged) + " damaged");
        if (wal.framesInDamagedTransactions)
            parts.push_back(GroupedNumber(wal.framesInDamagedTransactions) + " in a transaction with a damaged frame");
        if (wal.framesUnfinished)
            parts.push_back(GroupedNumber(wal.framesUnfinished) + " in an unfinished transaction at its end");
        if (wal.framesOlderGeneration)
            parts.push_back(GroupedNumber(wal.framesOlderGeneration) + " of an older generation");
        for (std::size_t i = 0; i < parts.size(); ++i)
            line += (i ? ", " : "") + parts[i];
        line += "); ";
    }
    return line + count(wal.transactionsAfterDamage, "transaction", "transactions") + " after the damage "
           + (wal.transactionsAfterDamage == 1 ? "was" : "were") + " read.";
}

std::string SummaryTable(const RunAccount& account)
{
    if (account.tables.empty())
        return {};
    // The orphan column only in runs that placed rows, so that other summaries keep their shape.
    const bool orphans = std::any_of(account.tables.begin(), account.tables.end(),
                                     [](const TableAccount& t) { return t.placedFromOrphans != 0; });
    std::vector<std::string> headings = {"Table", "Copied", "From pages", "Unreadable", "Refused", "Outcome"};
    if (orphans)
        headings.insert(headings.begin() + 3, "From orphans");
    // The deleted rows column only in runs that searched for them; they are not among the copied.
    const bool deleted = account.deleted.searched && !account.deleted.table.empty();
    if (deleted)
        headings.insert(headings.end() - 1, "Deleted");
    std::vector<std::vector<std::string>> rows;
    bool estimated = false;
    for (const TableAccount& table : account.tables) {
        std::string outcome = !table.created          ? "not created"
                              : table.lostSomething() ? "rows lost"
                              : table.stopped         ? "stopped"
                                                      : "whole";
        // Rows lost on the table's own pages; "~": some were counted from the cell counts of pages
        // whose cells could not be read.
        const std::int64_t unreadable = table.lostRows() - table.refused;
        rows.push_back({table.name, GroupedNumber(table.copied), GroupedNumber(table.addedFromPages),
                        (table.unreadableEstimated ? "~" : "") + GroupedNumber(unreadable),
                        GroupedNumber(table.refused), outcome});
        estimated = estimated || table.unreadableEstimated;
        if (orphans)
            rows.back().insert(rows.back().begin() + 3, GroupedNumber(table.placedFromOrphans));
        if (deleted) {
            std::int64_t found = 0;
            if (const auto counts = account.deleted.counts.find(table.name); counts != account.deleted.counts.end())
                for (const auto& source : counts->second)
                    found += source.second;
            rows.back().insert(rows.back().end() - 1, GroupedNumber(found));
        }
    }
    std::vector<std::size_t> widths;
    for (const std::string& heading : headings)
        widths.push_back(heading.size());
    for (const auto& row : rows)
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], row[i].size());
    const auto line = [&](const std::vector<std::string>& cells) {
        std::string text;
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const std::string pad(widths[i] - cells[i].size(), ' ');
            // Names and outcomes read from the left, numbers line up on the right.
            const bool number = i > 0 && i + 1 < cells.size();
            text += i ? "  " : "";
            text += number ? pad + cells[i] : cells[i] + (i + 1 < cells.size() ? pad : "");
        }
        return text + "\n";
    };
    std::string text = "Summary:\n" + line(headings);
    for (const auto& row : rows)
        text += line(row);
    if (estimated)
        text += "~: estimated from the cell counts of pages whose rows could not be read\n";
    if (account.lostAndFound)
        text += "Rows in " + account.lostAndFoundTable + ": " + GroupedNumber(account.lostAndFound) + "\n";
    if (deleted)
        text += "Deleted rows in " + account.deleted.table + ": " + GroupedNumber(account.deleted.rows) + "\n";
    return text;
}

std::string RecoveryRun::AccountLine(const TableAccount& account)
{
    std::string line = "Rows: " + GroupedNumber(account.copied) + " copied";
    if (account.addedFromPages)
        line += ", " + GroupedNumber(account.addedFromPages) + " added from pages";
    if (account.placedFromOrphans)
        line += ", " + GroupedNumber(account.placedFromOrphans) + " placed from orphan pages";
    if (account.unreadableRows) {
        line += ", " + GroupedNumber(account.unreadableRows) + " unreadable";
        if (account.unreadableEstimated)
            line += " (" + GroupedNumber(account.unreadableEstimated)
                    + " of them estimated from the cell counts of pages whose rows could not be read)";
    }
    if (account.unreadablePages) {
        line += ", " + GroupedNumber(account.unreadablePages) + (account.unreadablePages == 1 ? " page" : " pages")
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
        line += ", " + GroupedNumber(account.refused) + " refused by the new database";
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
