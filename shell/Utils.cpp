/*
 * Turns a version record into display texts and supplies the fixed platform and maker texts. The
 * formatting functions work purely from the record they are given; ThisRelease fills one from
 * App's constants, and the AppVersion without arguments joins the two.
 */
#include "shell/Utils.h"

#include "shell/App.h"

namespace ostrell::shell::Utils {

std::string NumericVersion(const VersionNumbers& version)
{
    return std::to_string(version.MajorVersion) + "." + std::to_string(version.MinorVersion) + "."
           + std::to_string(version.BugVersion);
}

std::string AppVersion(const VersionNumbers& version)
{
    // Version 1.8.1 at stage 0 with number 0 becomes "1.8.1d0"; at stage 3, or an unlisted one
    // such as 7, it stays "1.8.1".
    std::string text = NumericVersion(version);
    switch (version.StageCode) {
    case 2: text += "b" + std::to_string(version.NonReleaseVersion); break;
    case 1: text += "a" + std::to_string(version.NonReleaseVersion); break;
    case 0: text += "d" + std::to_string(version.NonReleaseVersion); break;
    default: break;
    }
    return text;
}

std::string StageMarker(const VersionNumbers& version)
{
    switch (version.StageCode) {
    case 0: return "Devel " + std::to_string(version.NonReleaseVersion);
    case 1: return "Alpha " + std::to_string(version.NonReleaseVersion);
    case 2: return "Beta " + std::to_string(version.NonReleaseVersion);
    default: return {};
    }
}

VersionNumbers ThisRelease()
{
    // Filled by position, and all five fields are int: reordering VersionNumbers would still
    // compile but mix up the numbers.
    return {App::kMajorVersion, App::kMinorVersion, App::kBugVersion, App::kStageCode, App::kNonReleaseVersion};
}

std::string AppVersion() { return AppVersion(ThisRelease()); }

std::string Platform() { return "Linux"; }

std::string AuthorName() { return "Ostrell Team"; }
std::string AuthorEmail() { return "help@kimbrel.example"; }
std::string MakerWebAddress() { return "https://www.kimbrel.example"; }
std::string MakerTeamCaption() { return "Developed by Kimbrel Software:"; }
std::string MakerLegalNotice() { return "Copyright \u00A9 2024 Kimbrel Software. All rights reserved."; }

}  // namespace ostrell::shell::Utils
