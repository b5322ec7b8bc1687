/*
 * Joins the class name, cleaned frames and raw frames of an exception into one text.
 */
#include "CrashReport.h"

#include "reporting/StackCleaner.h"

namespace ostrell::reporting {
namespace {

std::string joinLines(const std::vector<std::string>& lines)
{
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The separator goes between lines only: "a", "b" gives "a\nb", and no lines give "".
        if (i > 0)
            text += "\n";
        text += lines[i];
    }
    return text;
}

}  // namespace

std::string BuildReportText(const std::optional<ThrownException>& exception)
{
    if (!exception)
        return {};
    std::string text = "Error: " + exception->className + "\n\n";
    // Null tells the cleaner there was no stack, as distinct from an empty one.
    text += joinLines(StackCleaner::CleanStack(exception->hasStack ? &exception->frames : nullptr));
    text += "\n=\n";
    text += joinLines(exception->rawFrames);
    return text;
}

}  // namespace ostrell::reporting
