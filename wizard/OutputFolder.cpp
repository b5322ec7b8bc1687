#include "wizard/OutputFolder.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace ostrell {

namespace fs = std::filesystem;

std::optional<std::string> OutputFolderProblem(const std::string& outputFile)
{
    fs::path folder = fs::path(outputFile).parent_path();
    if (folder.empty())
        folder = ".";
    // Asking about "folder/." makes a plain file in the folder's place fail as "Not a directory"
    // instead of passing as a writable file.
    const std::string probe = (folder / ".").string();
    if (::access(probe.c_str(), W_OK | X_OK) == 0)
        return std::nullopt;
    const int reason = errno;
    return std::generic_category().message(reason);
}

std::string FolderOf(const std::string& file) { return fs::path(file).parent_path().string(); }

}  // namespace ostrell
