// Utils: the compact version text and the platform name, as crash and bug reports and the About box
// show them. The functions that take a VersionNumbers are pure, so every stage can be checked
// without building the application object.
#pragma once

#include <string>

namespace ostrell::shell::Utils {

// The integer fields of a version record. StageCode: 0 development, 1 alpha, 2 beta, 3 final;
// any other value is treated like a final release.
struct VersionNumbers {
    int MajorVersion = 0;
    int MinorVersion = 0;
    int BugVersion = 0;
    int StageCode = 3;
    int NonReleaseVersion = 0;
};

// "M.m.b", e.g. "1.8.1".
std::string NumericVersion(const VersionNumbers& version);

// "M.m.b" followed by "d", "a" or "b" and the build number for stages 0, 1 and 2 (the number is
// written also when it is 0); nothing is appended for any other stage. E.g. "1.8.1b4".
std::string AppVersion(const VersionNumbers& version);

// The stage marker of the About box: "Devel N", "Alpha N" or "Beta N" for stages 0, 1 and 2,
// empty for a final release or an unknown stage.
std::string StageMarker(const VersionNumbers& version);

// The version numbers of this release, as App's version record holds them.
VersionNumbers ThisRelease();

// AppVersion of this release's version record.
std::string AppVersion();

// The platform this build runs on: "Linux".
std::string Platform();

// The maker's contact details and legal notice, as the About box shows them.
std::string AuthorName();        // "Ostrell Team"
std::string AuthorEmail();       // "help@kimbrel.example"
std::string MakerWebAddress();   // "https://www.kimbrel.example"
std::string MakerTeamCaption();  // "Developed by Kimbrel Software:"
std::string MakerLegalNotice();  // "Copyright © 2024 Kimbrel Software. All rights reserved."

}  // namespace ostrell::shell::Utils
