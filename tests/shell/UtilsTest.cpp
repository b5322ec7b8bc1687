/*
 * Checks how version numbers become text, by passing each row of one table to three functions and
 * comparing the results. The fourth number picks the stage and the fifth is the build, so {1, 8,
 * 1, 2, 4} gives "1.8.1b4" and "Beta 4". Stage 3, or a stage outside 0 to 3, leaves just "1.8.1".
 * Two single tests pin the current version and the platform name.
 */
#include "shell/Utils.h"

#include <gtest/gtest.h>

namespace Utils = ostrell::shell::Utils;

namespace {

struct StageCase {
    const char* name;
    Utils::VersionNumbers version;
    const char* appVersion;
    const char* numeric;
    const char* marker;
};

const StageCase kStageCases[] = {
    {"final_release", {1, 8, 1, 3, 0}, "1.8.1", "1.8.1", ""},
    {"beta_build_4", {1, 8, 1, 2, 4}, "1.8.1b4", "1.8.1", "Beta 4"},
    {"alpha_build_1", {2, 0, 0, 1, 1}, "2.0.0a1", "2.0.0", "Alpha 1"},
    {"development_build_12", {1, 9, 0, 0, 12}, "1.9.0d12", "1.9.0", "Devel 12"},
    {"beta_build_0_still_numbered", {1, 8, 1, 2, 0}, "1.8.1b0", "1.8.1", "Beta 0"},
    {"unknown_stage_4", {1, 8, 1, 4, 7}, "1.8.1", "1.8.1", ""},
    {"negative_stage", {3, 10, 22, -1, 5}, "3.10.22", "3.10.22", ""},
};

// GoogleTest finds this overload by argument type and prints the row's name in a failure instead
// of its raw bytes.
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class VersionText : public testing::TestWithParam<StageCase> {};

TEST_P(VersionText, FollowsTheStageTable)
{
    const StageCase& c = GetParam();
    EXPECT_EQ(Utils::AppVersion(c.version), c.appVersion);
    EXPECT_EQ(Utils::NumericVersion(c.version), c.numeric);
    EXPECT_EQ(Utils::StageMarker(c.version), c.marker);
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Stages, VersionText, testing::ValuesIn(kStageCases),
                         [](const testing::TestParamInfo<StageCase>& info) { return std::string(info.param.name); });

TEST(Utils, ThisReleaseIsFinal181) { EXPECT_EQ(Utils::AppVersion(), "1.8.1"); }

TEST(Utils, PlatformIsLinux) { EXPECT_EQ(Utils::Platform(), "Linux"); }

}  // namespace
