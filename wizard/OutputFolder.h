// OutputFolder: whether the folder chosen for the output database can take a new file, asked when
// the output is chosen, so that the user hears of a folder that cannot be written right away and
// not only after the input has been opened and checked.
#pragma once

#include <optional>
#include <string>

namespace ostrell {

// The system's reason ("Permission denied", "No such file or directory", "Not a directory", ...)
// why no file can be created in the folder that holds `outputFile`; nullopt when one can. A
// relative path without a folder stands for the current folder. Nothing is created.
std::optional<std::string> OutputFolderProblem(const std::string& outputFile);

// The folder that holds `file` as a native path; "" when the path names no folder.
std::string FolderOf(const std::string& file);

}  // namespace ostrell
