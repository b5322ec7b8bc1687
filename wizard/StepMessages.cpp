/*
 * Builds the texts shown for the outcomes of planning, for missing bounds or tables, and for
 * stopping or ending a run. Most are put together as a StepMessage, whose text() joins message and
 * detail with an empty line; some functions return the pair, others the joined string. Paths are
 * shortened through FileName first, and nothing is kept between calls.
 */
#include "wizard/StepMessages.h"

#include <filesystem>

#include "engine/recovery/RunText.h"

namespace ostrell {

namespace {

// Shared by several messages, so that the same advice always reads the same.
constexpr const char* kChooseAnotherOutput = "Please choose another location for the output database.";
constexpr const char* kProvideAKey = "Please provide a valid encryption key.";
constexpr const char* kMissingBounds = "Unable to retrieve MaxRowID columns for some tables.";

}  // namespace

std::string FileName(const std::string& path)
{
    // A path that ends in a separator names a folder by its whole path, as typed.
    const std::string name = std::filesystem::path(path).filename().string();
    return name.empty() ? path : name;
}

// Maps each status to a message and a detail. `outcome.detail` is used in two ways: inside a
// sentence for files that are not regular, and as the whole second part where a file cannot be
// opened or created. The other cases ignore it.
StepMessage PlanMessage(const recovery::PlanOutcome& outcome, const std::string& input, const std::string& output)
{
    using recovery::PlanStatus;
    const std::string in = FileName(input);
    const std::string out = FileName(output);
    // There is no default case, so a compiler that checks switches over enums can point out a
    // status added without a message.
    switch (outcome.status) {
    case PlanStatus::Ok: break;
    case PlanStatus::InputNotRegularFile:
        // The detail completes "it is ...", and the full stop is added here, so it has to be a
        // phrase such as "a folder" and not a sentence of its own.
        return {"Database file " + in + " is not a regular file: it is " + outcome.detail + ".",
                "Please choose the database file itself."};
    case PlanStatus::InputUnopenable: return {"Unable to open database file " + in + ".", outcome.detail};
    case PlanStatus::InputInUse:
        return {"Database file " + in + " is in use by another program.",
                "Please close the program that is writing it, or wait until it has finished, and try again."};
    case PlanStatus::InputNotADatabase:
        return {"Database file " + in + " is not a database.",
                "Its first bytes are neither an SQLite database nor encrypted data."};
    case PlanStatus::InputSeemsEncrypted: return {"Database file " + in + " seems encrypted.", kProvideAKey};
    case PlanStatus::InputWrongKey: return {"Password for database file " + in + " is wrong.", kProvideAKey};
    case PlanStatus::OutputIsInput:
        // The output is named first and the input second, in this case and the next; both are
        // strings, so swapping them would compile unnoticed.
        return {"The output database file " + out + " is the input database file " + in + ".", kChooseAnotherOutput};
    case PlanStatus::OutputBelongsToInput:
        return {"The output database file " + out + " belongs to the input database file " + in + ".",
                kChooseAnotherOutput};
    case PlanStatus::OutputNotRegularFile:
        return {"The output database file " + out + " is not a regular file: it is " + outcome.detail + ".",
                kChooseAnotherOutput};
    case PlanStatus::OutputUncreatable: return {"Unable to create database file " + out + ".", outcome.detail};
    case PlanStatus::TablesUnreadable:
        return {"Database is severely corrupted and Ostrell is not able to retrieve tables.",
                "This is probably due to a failed write operation that resulted in a database header corruption. "
                "There is no way to recover this problem and application must Quit."};
    }
    // Reached for Ok, which has nothing to tell. Both parts are empty, yet text() would still give
    // two line breaks, so callers should test for Ok first.
    return {};
}

std::string MissingBoundsMessage()
{
    // The number comes from recovery::kDefaultBound, so the text follows a change of that
    // constant. The console variant below shares the first sentence and differs only in how a
    // bound is set.
    return StepMessage{kMissingBounds, "You can manually set that values inside the list or a default "
                                           + std::to_string(recovery::kDefaultBound) + " value will be used."}
        .text();
}

std::string MissingBoundsConsoleMessage()
{
    return StepMessage{kMissingBounds, "You can set them with --bound TABLE=N, or a default bound of "
                                           + std::to_string(recovery::kDefaultBound) + " will be used."}
        .text();
}

std::string NoDeclarationMessage()
{
    // Names the table lost_and_found literally, so this text has to change along with that name.
    return StepMessage{"No table declaration survives in this file.",
                       "The rows found on its pages will be kept in table lost_and_found of the new database, "
                       "with the page and cell each came from."}
        .text();
}

StepMessage NoTablesMessage(const std::string& input)
{
    return {"Database file " + FileName(input) + " holds no tables to recover.",
            "Please choose another database file."};
}

std::string StopQuestion(const std::string& output)
{
    // The wording has to fit the two answers kStopAnswer and kGoOnAnswer, since the question asks
    // whether to stop.
    return StepMessage{"The recovery is still running.",
                       "Stop it now? Every row copied until then is kept in " + FileName(output) + "."}
        .text();
}

std::string RunSummary(bool unrecoverable, std::int64_t errors, double seconds)
{
    // Tested first: an unrecoverable run gives this text whatever its error count and time.
    if (unrecoverable) {
        // The std::string is needed because a literal and the const char* constant cannot be added
        // to each other.
        return std::string("Database is severely corrupted and cannot be recovered.\n\n"
                           "The recovery process has been interrupted.\n\n"
                           "Try to use the .recover option in the official SQLite cli. More at ")
               + kSqliteCliDocumentation;
    }
    // The time is told only for a run without errors; otherwise the error count takes its place.
    if (errors == 0)
        return "Database recovering completed in " + recovery::FormatSeconds(seconds) + " seconds.";
    return "Database recovering completed with " + std::to_string(errors) + " errors.";
}

}  // namespace ostrell
