#include "RunReport.h"

#include <algorithm>

namespace ostrell::cli {

std::string RunOutcome(const recovery::RunAccount& account)
{
    if (account.unrecoverable)
        return "unrecoverable";
    // A full disk or a failing output stops the run too, but for another reason than a request.
    if (account.outputFailed)
        return "output failed";
    if (account.stopped)
        return "stopped";
    const bool lost = account.errors > 0
                      || std::any_of(account.tables.begin(), account.tables.end(),
                                     [](const recovery::TableAccount& t) { return t.lostSomething(); });
    return lost ? "recovered with losses" : "recovered";
}

std::string TableOutcome(const recovery::TableAccount& table)
{
    if (!table.created)
        return "not created";
    if (table.stopped)
        return "stopped";
    return table.lostSomething() ? "rows lost" : "whole";
}

namespace {

nlohmann::ordered_json TableReport(const std::string& name, std::int64_t bound, const recovery::TableAccount* table)
{
    const recovery::TableAccount none;
    const recovery::TableAccount& t = table != nullptr ? *table : none;
    return {
        {"name", name},
        {"bound", bound},
        {"outcome", table != nullptr ? TableOutcome(t) : "not reached"},
        {"copied", t.copied},
        {"added_from_pages", t.addedFromPages},
        // Rows of pages no tree reached any more, put back on the file's evidence.
        {"placed_from_orphan_pages", t.placedFromOrphans},
        // The same by the evidence that placed them: "pointer map", "parent page", "index entries"...
        {"placed_by", t.placedBy},
        {"unreadable_rows", t.unreadableRows},
        // Of unreadable_rows, the rows of leaves whose cells could not be read, counted from the
        // cell counts of their headers: an estimate.
        {"unreadable_rows_estimated", t.unreadableEstimated},
        {"unreadable_pages", t.unreadablePages},
        {"first_bad_pages", t.badPages},
        {"refused", t.refused},
        // Rows of its own pages kept whole in lost_and_found, as the table cannot hold them.
        {"kept_in_lost_and_found", t.keptInLostAndFound},
        {"reasons", t.reasons},
    };
}

// Tables no schema row names any more, by the root page their rows were found under.
nlohmann::ordered_json LostDeclarations(const recovery::RunAccount& account)
{
    nlohmann::ordered_json lost = nlohmann::ordered_json::array();
    for (const auto& entry : account.lostDeclarations)
        lost.push_back({{"root_page", entry.first}, {"rows_in_lost_and_found", entry.second}});
    return lost;
}

}  // namespace

nlohmann::ordered_json RunReport(const ReportFacts& facts, const recovery::RunAccount& account)
{
    nlohmann::ordered_json tables = nlohmann::ordered_json::array();
    std::vector<bool> reported(account.tables.size(), false);
    for (size_t i = 0; i < facts.tables.size(); ++i) {
        // The account lists the tables of the run in its order, one entry each, up to where it ended.
        const recovery::TableAccount* table = nullptr;
        if (i < account.tables.size() && account.tables[i].name == facts.tables[i]) {
            table = &account.tables[i];
            reported[i] = true;
        }
        const std::int64_t bound = i < facts.bounds.size() ? facts.bounds[i] : 0;
        tables.push_back(TableReport(facts.tables[i], bound, table));
    }
    // Whatever the account holds beyond the run's list is reported all the same, without a bound.
    for (size_t i = 0; i < account.tables.size(); ++i) {
        if (!reported[i])
            tables.push_back(TableReport(account.tables[i].name, 0, &account.tables[i]));
    }
    nlohmann::ordered_json report = {
        {"input", facts.input},
        {"output", facts.output},
        {"output_kept", facts.outputKept},
        {"cipher", facts.cipher.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(facts.cipher)},
        {"outcome", RunOutcome(account)},
        {"errors", account.errors},
        {"seconds", account.seconds},
        {"verify_seconds", account.verifySeconds},
        {"lost_and_found", account.lostAndFound},
        // Another program changed the input during the run: what was read may not hang together.
        {"input_changed", account.inputChanged},
        // Frames of a damaged -wal that were not read, and the transactions read past the damage.
        {"wal_frames_set_aside", account.wal.framesSetAside()},
        {"wal_frames_damaged", account.wal.framesDamaged},
        {"wal_transactions_after_damage", account.wal.transactionsAfterDamage},
        {"tables", std::move(tables)},
        {"tables_without_declaration", LostDeclarations(account)},
    };
    // Only a run that searched for deleted rows says what it found: other reports keep their shape.
    const recovery::DeletedAccount& deleted = account.deleted;
    if (deleted.searched) {
        nlohmann::ordered_json byTable = nlohmann::ordered_json::array();
        for (const auto& [table, sources] : deleted.counts) {
            nlohmann::ordered_json entry = {
                {"table", table.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(table)}};
            for (const auto& [source, rows] : sources)
                entry[source] = rows;
            byTable.push_back(std::move(entry));
        }
        report["deleted_rows"] = {
            {"table", deleted.table.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(deleted.table)},
            {"rows", deleted.rows},
            {"reconstructed", deleted.reconstructed},
            {"uncommitted", deleted.uncommitted},
            {"by_table", std::move(byTable)},
            {"why_none", deleted.why.empty() ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(deleted.why)},
        };
    }
    return report;
}

}  // namespace ostrell::cli
