/*
 * Builds the closing text from a finished RunAccount, which it only reads. PlainAccount collects
 * whole sentences in a list: totals first, then what was put back and what was lost per table,
 * then the state of the run as a whole, and last the advice. placedBack and tableLoss supply the
 * sentences of one table and return "" when there is nothing to say, which the caller takes as no
 * line. The smaller helpers word counts, lists and row id ranges so that the sentences read alike.
 */
#include "engine/recovery/PlainAccount.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/recovery/RecoveryRun.h"
#include "engine/recovery/RunState.h"

namespace ostrell::recovery {

namespace {

// `one` is used for exactly 1, so a count of 0 takes the plural: "0 rows".
std::string plural(std::int64_t n, const char* one, const char* many)
{
    return std::to_string(n) + " " + (n == 1 ? one : many);
}

// `last` replaces `between` in front of the final part: with ", " and " and ", three parts give
// "a, b and c" and two give "a and b". An empty list gives "".
std::string joined(const std::vector<std::string>& parts, const char* between, const char* last)
{
    std::string text;
    // The first part is tested before the final one, so that a single part, which is both, gets no
    // separator in front of it.
    for (std::size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? last : between) + parts[i];
    return text;
}

// ", with row ids 3 to 9 and row id 12" for `ranges`, "" when none is known.
std::string withRowids(const std::vector<RowidRange>& ranges, bool more)
{
    // A range open at both ends has no text and is dropped here, so `texts` can be empty although
    // `ranges` is not; then `more` is not mentioned either.
    std::vector<std::string> texts;
    for (const RowidRange& range : ranges) {
        const std::string text = RowidRangeText(range);
        if (!text.empty())
            texts.push_back(text);
    }
    if (texts.empty())
        return "";
    // Ranges 3 to 9 and 12 to 12 with `more` set give ", with row ids 3 to 9 and row id 12 among
    // others".
    return std::string(", with ") + joined(texts, ", ", " and ") + (more ? " among others" : "");
}

// Where the rows that could not be read lie; "" when that is not known. Rows placed back from
// orphan pages may fill any of those places, so that a range would claim rows as lost that came
// back: then nothing is said.
std::string whereUnread(const TableAccount& table)
{
    return table.placedFromOrphans != 0 ? "" : withRowids(table.lostRowids, table.moreLostRowids);
}

// What brought back rows of `table` from pages that no tree reaches, "" when none came that way.
std::string placedBack(const TableAccount& table)
{
    if (table.placedFromOrphans == 0)
        return "";
    // Copied into a vector so that it can be sorted by count; the stable sort leaves equal counts
    // in the order `placedBy` gives them.
    std::vector<std::pair<std::string, std::int64_t>> evidence(table.placedBy.begin(), table.placedBy.end());
    // The evidence that placed most first.
    std::stable_sort(evidence.begin(), evidence.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    std::vector<std::string> parts;
    for (const auto& entry : evidence)
        parts.push_back(entry.first + " " + std::to_string(entry.second));
    return "Put back in table " + table.name + ": " + plural(table.placedFromOrphans, "row", "rows")
           + " from pages that no table reaches any more"
           + (parts.empty() ? "" : " (placed by " + joined(parts, ", ", ", ") + ")") + ".";
}

// What a table lost, "" when nothing.
std::string tableLoss(const TableAccount& table, const RunAccount& account)
{
    // A table that was not created is dealt with here and returns: the counts further down are
    // worded for a table that exists in the output.
    if (!table.created) {
        std::string line = "Table " + table.name + " could not be created in the new database";
        if (!table.reasons.empty())
            line += " (" + table.reasons.front() + ")";
        line += account.lostAndFound > 0 ? ": those of its rows that could be read are in " + account.lostAndFoundTable
                                         : ": none of its rows are there";
        return line + ".";
    }
    // Whatever the pages' state, a table whose rows all came back lost nothing.
    if (!table.lostSomething())
        return "";
    // What the page pass could not read, then where; then what was read but is not in the table.
    std::vector<std::string> unread;
    // Gives "about 12 rows could not be read" when the count is an estimate, and the bare number
    // when it is exact.
    if (table.unreadableRows)
        unread.push_back((table.unreadableEstimated ? "about " : "")
                         + plural(table.unreadableRows, "row could not be read", "rows could not be read"));
    // Pages whose rows cannot even be counted, unless every row they could have held came back.
    const std::int64_t uncounted = table.pagesExplained ? 0 : table.pagesOfUnknownRows;
    // Pages are counted apart from rows because no row number can be given for them.
    if (uncounted)
        unread.push_back(
            plural(uncounted, "page could not be read", "pages could not be read")
            + (uncounted == 1 ? " (how many rows it held is not known)" : " (how many rows they held is not known)"));
    std::vector<std::string> parts;
    // The row ids follow the joined phrase, so they speak for the unread rows and the unread pages
    // together.
    if (!unread.empty())
        parts.push_back(joined(unread, ", ", " and ") + whereUnread(table));
    // These ranges come straight from withRowids, not through whereUnread: refused rows are known
    // by themselves, so rows placed from orphan pages do not make their ids doubtful.
    if (table.refused)
        parts.push_back(
            plural(table.refused, "row was refused by the new database", "rows were refused by the new database")
            + withRowids(table.refusedRowids, table.moreRefusedRowids));
    if (table.keptInLostAndFound)
        parts.push_back(plural(table.keptInLostAndFound, "row had more values than the table has columns",
                               "rows had more values than the table has columns")
                        + " (kept whole in " + account.lostAndFoundTable + ")");
    // Should lostSomething() hold while none of the counts above is set, no line is written rather
    // than one that names no loss.
    if (parts.empty())
        return "";
    // The parts are set apart by semicolons because each may hold commas and "and" of its own.
    std::string line = "Lost from table " + table.name + ": " + joined(parts, "; ", "; ");
    if (!table.reasons.empty())
        line += " (why: " + joined(table.reasons, "; ", "; ") + ")";
    return line + ".";
}

}  // namespace

// The test for both ends has to come first: such a range would also pass openBelow() alone and
// print a `last` that is not known. The bounds are read as numbers only once the matching end is
// known to be closed.
std::string RowidRangeText(const RowidRange& range)
{
    if (range.openBelow() && range.openAbove())
        return "";
    if (range.openBelow())
        return "row ids up to " + std::to_string(range.last);
    if (range.openAbove())
        return "row ids from " + std::to_string(range.first);
    if (range.first == range.last)
        return "row id " + std::to_string(range.first);
    return "row ids " + std::to_string(range.first) + " to " + std::to_string(range.last);
}

// The order in which lines are pushed is the order the user reads them in, so a new point has to
// be added at its place in the sequence.
std::string PlainAccount(const RunAccount& account)
{
    std::vector<std::string> lines;
    if (account.unrecoverable) {
        lines.push_back("No table of this file could be read, so no new database was kept.");
        lines.push_back("What you can do: try a copy of the file from before the damage, if there is one.");
    } else {
        // `whole` asks more than the absence of loss: the table must have been created and its
        // copy not stopped. The total is taken over all tables, so with five tables, one not
        // created and one stopped, at best "3 tables of 5 came back whole".
        std::int64_t back = 0;
        std::int64_t whole = 0;
        for (const TableAccount& table : account.tables) {
            back += table.created ? table.recovered() : 0;
            whole += table.created && !table.lostSomething() && !table.stopped ? 1 : 0;
        }
        lines.push_back("Rows back in their tables: " + std::to_string(back) + "; " + plural(whole, "table", "tables")
                        + " of " + std::to_string(account.tables.size()) + " came back whole.");
        // A loop of its own, so that what came back from orphan pages is told for all tables
        // before the first loss.
        for (const TableAccount& table : account.tables) {
            const std::string placed = placedBack(table);
            if (!placed.empty())
                lines.push_back(placed);
        }
        bool lostRows = false;
        for (const TableAccount& table : account.tables) {
            const std::string loss = tableLoss(table, account);
            if (!loss.empty())
                lines.push_back(loss);
            lostRows = lostRows || (table.created && table.lostSomething());
        }
        if (account.wal.framesDamaged > 0)
            lines.push_back("Some of the last changes, held in the damaged -wal file, are lost.");
        if (account.lostAndFound > 0) {
            std::string line = "Rows kept apart in " + account.lostAndFoundTable + ": "
                               + std::to_string(account.lostAndFound)
                               + ", read from pages that no table reaches any more";
            // Only the first entry is named, so the list has to arrive with the strongest match in
            // front. With 55 rows kept and a first entry of 40, the line says 55 were kept and
            // that 40 of them fit that table alone.
            if (!account.lostAndFoundFits.empty()) {
                const auto& [name, rows] = account.lostAndFoundFits.front();
                line += "; they most likely belong to table " + name + ", whose columns " + std::to_string(rows)
                        + " of them fit and no other table's do";
            }
            lines.push_back(line + ".");
        }
        // A stopped run and a failed output are told separately, as both can hold for the same
        // run.
        if (account.stopped)
            lines.push_back("The recovery was stopped before its end: what it had not read yet is not in the new "
                            "database.");
        if (account.outputFailed)
            lines.push_back("The new database could not be written to the end: what was not saved is not in it.");

        // The steps end up in one sentence after "What you can do:", so each is a phrase without
        // capital letter or full stop.
        std::vector<std::string> next;
        if (account.lostAndFound > 0)
            next.push_back("look through " + account.lostAndFoundTable
                           + " (each row keeps its source page, row id and values c0, c1, ...) and copy the rows "
                             "that belong to a table into it with INSERT INTO ... SELECT");
        for (const std::string& index : account.indexesToRebuild)
            next.push_back("run REINDEX " + index + " where its collation is defined");
        for (const std::string& index : account.indexesMissing)
            next.push_back("create index " + index + " again once its rows allow it (the log gives its statement)");
        // Running again goes before searching an older copy: after a run that was cut short,
        // missing rows may still be readable in this file.
        if (account.stopped || account.outputFailed)
            next.push_back("run the recovery again into a new file to get the rest");
        else if (lostRows)
            next.push_back("look for the lost rows in an older copy of the file, if there is one");
        if (next.empty())
            lines.push_back("Nothing was lost: there is nothing more to do.");
        else
            lines.push_back("What you can do: " + joined(next, "; ", "; ") + ".");
    }
    // Each line gets its line end, the last one too, so text can be appended directly.
    std::string text;
    for (const std::string& line : lines)
        text += line + kLineEnd;
    return text;
}

}  // namespace ostrell::recovery
