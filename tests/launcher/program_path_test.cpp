// The program path taken from a settings value, and the argument vector it is started with.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/argument_vector.h"
#include "launcher/program_path.h"
#include "launcher_test_support.h"

namespace {

struct PathCase {
    const char* what;
    const char* value;
    const char* expected;
};

class ProgramPathOfSetting : public testing::TestWithParam<PathCase> {};

TEST_P(ProgramPathOfSetting, IsThePathNeverACommandLine) {
    EXPECT_EQ(launcher::ProgramPathFromSetting(GetParam().value), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, ProgramPathOfSetting,
    testing::Values(PathCase{"plain", "/usr/bin/velquin", "/usr/bin/velquin"},
                    PathCase{"unquoted with spaces is used whole", "/opt/my apps/velquin", "/opt/my apps/velquin"},
                    PathCase{"quoted", "\"/opt/my apps/velquin\"", "/opt/my apps/velquin"},
                    PathCase{"switch after the closing quote is dropped", "\"/usr/bin/velquin\" -x",
                             "/usr/bin/velquin"},
                    PathCase{"text glued to the closing quote is dropped", "\"/usr/bin/velquin\"; rm -rf ~",
                             "/usr/bin/velquin"},
                    PathCase{"no closing quote runs to the end", "\"/usr/bin/velquin", "/usr/bin/velquin"},
                    PathCase{"empty quotes", "\"\"", ""},
                    PathCase{"quote inside is not special", "/opt/a\"b/velquin", "/opt/a\"b/velquin"}),
    [](const testing::TestParamInfo<PathCase>& info) { return launcher_test::CaseName(info.param.what); });

TEST(ProgramPathTest, OnlyAnAbsolutePathIsStarted) {
    EXPECT_TRUE(launcher::IsStartableProgramPath("/usr/bin/velquin"));
    EXPECT_FALSE(launcher::IsStartableProgramPath("velquin"));
    EXPECT_FALSE(launcher::IsStartableProgramPath("./velquin"));
    EXPECT_FALSE(launcher::IsStartableProgramPath("bin/velquin"));
    EXPECT_FALSE(launcher::IsStartableProgramPath(""));
}

TEST(ArgumentVectorTest, ProgramFirstThenTheDocumentUnchanged) {
    EXPECT_EQ(launcher::BuildArgumentVector("/usr/bin/velquin", "/data/a b; $(rm -rf ~) \"q\".zwd"),
              (std::vector<std::string>{"/usr/bin/velquin", "/data/a b; $(rm -rf ~) \"q\".zwd"}));
}

TEST(ArgumentVectorTest, DocumentThatLooksLikeASwitchIsPrefixedWithItsFolder) {
    EXPECT_EQ(launcher::BuildArgumentVector("/usr/bin/velquin", "-splash.zwd"),
              (std::vector<std::string>{"/usr/bin/velquin", "./-splash.zwd"}));
    EXPECT_EQ(launcher::BuildArgumentVector("/usr/bin/velquin", "--gtk-module=/tmp/m.so"),
              (std::vector<std::string>{"/usr/bin/velquin", "./--gtk-module=/tmp/m.so"}));
}

}  // namespace
