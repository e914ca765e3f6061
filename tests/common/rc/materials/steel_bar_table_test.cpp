// The steel-bar table: the delivered STEELBAR.TBL, lookups and unit conversion on a small table of
// the tests, and broken tables that must fail with their message.

#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/archive.h"
#include "platform/core/message_service.h"
#include "../steel_bar_table_scope.h"
#include "support/globals_scope.h"
#include "support/le_bytes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using platform::RecordingMessageService;
using platform::ScopedMessageService;
using rc_test::FixtureFolder;
using rc_test::SteelBarTableScope;
using test_support::GlobalsScope;

constexpr double kG = 9.80665;

std::vector<std::string> ShownTexts(const RecordingMessageService& messages) {
    std::vector<std::string> texts;
    for (const auto& record : messages.Shown()) texts.push_back(record.text);
    return texts;
}

std::vector<std::string> BarNames(const char* grade) {
    std::vector<std::string> names;
    for (SteelBarPosition pos = GetSteelGradeNameAt(grade); pos;) {
        CSteelBar bar;
        SteelBarTableCopyTo(pos, bar);
        names.push_back(bar.m_strName);
    }
    return names;
}

TEST(DeliveredSteelBarTable, ReadsWithTheBarsAndGradesOfTheCatalogue) {
    GlobalsScope globals;
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    SteelBarTableScope table({});
    ASSERT_EQ(LoadSteelBarTable(), 1);
    EXPECT_TRUE(messages.Shown().empty());

    EXPECT_EQ(theSteelBarTable.GetBars(kDeformedBar).size(), 13u);
    EXPECT_EQ(theSteelBarTable.GetBars(kRoundBar).size(), 8u);
    std::vector<std::string> grades;
    for (SteelGradePosition pos = SteelBarTableFirstGrade(); pos;) {
        grades.emplace_back();
        SteelBarTableNextGradeName(pos, grades.back());
    }
    EXPECT_EQ(grades, (std::vector<std::string>{"SD345", "SD295", "SD390", "SD490", "SR235"}));

    // D13: 12.7 mm, 1.267 cm², 4.0 cm, 0.995 kgf/m in the table.
    g_UnitSystem = 1;
    CSteelBar bar;
    ASSERT_EQ(SteelBarTableFindBarIndex("SD345", "D13", bar), 2);
    EXPECT_DOUBLE_EQ(bar.m_dDiameter, 12.7);
    EXPECT_DOUBLE_EQ(bar.m_dArea, 126.7);
    EXPECT_DOUBLE_EQ(bar.m_dPerimeter, 40.0);
    EXPECT_DOUBLE_EQ(bar.m_dUnitWeight, 0.995 * kG);
    g_UnitSystem = 0;
    ASSERT_EQ(SteelBarTableFindBarIndex("SD345", "D13", bar), 2);
    EXPECT_DOUBLE_EQ(bar.m_dDiameter, 1.27);
    EXPECT_DOUBLE_EQ(bar.m_dArea, 1.267);

    // The round bars' names are CP932 in the file.
    ASSERT_EQ(SteelBarTableFindBarIndex("SR235", "φ9", bar), 0);
    EXPECT_DOUBLE_EQ(bar.m_dArea, 0.6362);

    CSteelBarAllowInfo allow;
    g_UnitSystem = 1;
    ASSERT_EQ(SteelBarTableGetAllowInfo("SD345", allow), 1);
    const double si[] = {180, 160, 200, 200, 200, 345};
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(allow.GetValue(kind), si[kind]) << kind;
    g_UnitSystem = 0;
    ASSERT_EQ(SteelBarTableGetAllowInfo("SR235", allow), 1);
    const double gravitational[] = {1400, 1400, 1400, 1400, 1400, 2400};
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(allow.GetValue(kind), gravitational[kind]) << kind;
    EXPECT_EQ(SteelBarTableGetGradeKind("SR235"), kRoundBar);
}

class SmallSteelBarTable : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(LoadSteelBarTable(), 1); }

    GlobalsScope globals;
    RecordingMessageService messages;
    ScopedMessageService scoped{messages};
    SteelBarTableScope table{FixtureFolder("steelbar_small")};
};

TEST_F(SmallSteelBarTable, ConvertsBarsToTheCurrentUnitSystem) {
    struct Case {
        std::int32_t unitSystem;
        double diameter, area, perimeter, weight;
    };
    // DA is 10 mm, 2 cm², 3 cm, 4 kgf/m in the table.
    for (const Case& c : {Case{1, 10.0, 200.0, 30.0, 4.0 * kG}, Case{0, 1.0, 2.0, 3.0, 4.0}}) {
        g_UnitSystem = c.unitSystem;
        CSteelBar bar;
        ASSERT_EQ(SteelBarTableGetBar("GD1", 0, bar), 1);
        EXPECT_EQ(bar.m_strName, "DA");
        EXPECT_DOUBLE_EQ(bar.m_dDiameter, c.diameter) << c.unitSystem;
        EXPECT_DOUBLE_EQ(bar.m_dArea, c.area) << c.unitSystem;
        EXPECT_DOUBLE_EQ(bar.m_dPerimeter, c.perimeter) << c.unitSystem;
        EXPECT_DOUBLE_EQ(bar.m_dUnitWeight, c.weight) << c.unitSystem;
    }
    // The table itself keeps its units.
    EXPECT_EQ(theSteelBarTable.GetBars(kDeformedBar)[0].m_dArea, 2.0);
}

TEST_F(SmallSteelBarTable, GradeLinesParseAsTheFileLaysThemOut) {
    g_UnitSystem = 1;
    CSteelBarAllowInfo allow;
    // Eight values: the first six count.
    ASSERT_EQ(SteelBarTableGetAllowInfo("GR1", allow), 1);
    for (int kind = 0; kind < 6; ++kind) EXPECT_EQ(allow.GetValue(kind), 200 + 10 * kind);
    EXPECT_EQ(SteelBarTableGetGradeKind("GR1"), kRoundBar);
    // A kind token that begins with D is deformed whatever follows.
    EXPECT_EQ(SteelBarTableGetGradeKind("GD2"), kDeformedBar);
    // Of two grades of one name the first is found.
    ASSERT_EQ(SteelBarTableGetAllowInfo("GD1", allow), 1);
    EXPECT_EQ(allow.GetValue(kSteelAllowYield), 150.0);
    g_UnitSystem = 0;
    ASSERT_EQ(SteelBarTableGetAllowInfo("GD1", allow), 1);
    EXPECT_EQ(allow.GetValue(kSteelAllowYield), 1500.0);
    EXPECT_EQ(theSteelBarTable.GetGrades().size(), 4u);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(SmallSteelBarTable, UnknownGradeFallsBackToTheFirstGradeQuietly) {
    g_UnitSystem = 1;
    CSteelBarAllowInfo allow;
    allow.m_nFirst = 77;
    EXPECT_EQ(SteelBarTableGetAllowInfo("SD999", allow), 0);
    EXPECT_EQ(allow.GetValue(kSteelAllowGeneral), 100.0);
    EXPECT_EQ(allow.m_nFirst, 77);
    EXPECT_EQ(SteelBarTableGetGradeKind("SD999"), kDeformedBar);
    CSteelBar bar;
    EXPECT_EQ(SteelBarTableGetBar("SD999", 0, bar), 0);
    EXPECT_EQ(SteelBarTableFindBarIndex("SD999", "DA", bar), -1);
    EXPECT_EQ(SteelBarTableGetBarCount("SD999"), -1);
    EXPECT_TRUE(messages.Shown().empty());
}

TEST_F(SmallSteelBarTable, BarIndexOutsideTheListIsRefused) {
    CSteelBar bar;
    EXPECT_EQ(SteelBarTableGetBar("GR1", 2, bar), 1);
    EXPECT_EQ(bar.m_strName, "RC");
    EXPECT_EQ(SteelBarTableGetBar("GR1", 3, bar), 0);
    EXPECT_EQ(SteelBarTableGetBar("GR1", -1, bar), 0);
    EXPECT_EQ(SteelBarTableFindBarIndex("GD1", "RB", bar), -1);  // a round bar is not in the deformed list
}

TEST_F(SmallSteelBarTable, LookupsKeepOrRestoreTheCurrentBarKind) {
    g_UnitSystem = 1;
    CSteelBar bar;
    ASSERT_EQ(SteelBarTableGetBar("GR1", 0, bar), 1);
    EXPECT_EQ(theSteelBarTable.GetCurrentKind(), kRoundBar);
    // The current kind now chooses the list that a walk without a grade takes.
    EXPECT_EQ(BarNames(nullptr), (std::vector<std::string>{"φ9", "RB", "RC"}));

    EXPECT_EQ(SteelBarTableGetBarCount("GD1"), 2);
    EXPECT_EQ(SteelBarTableFindBarIndex("GD2", "DB", bar), 1);
    EXPECT_EQ(bar.m_dPerimeter, 60.0);
    EXPECT_EQ(theSteelBarTable.GetCurrentKind(), kRoundBar);

    EXPECT_EQ(BarNames("GD1"), (std::vector<std::string>{"DA", "DB"}));
    EXPECT_EQ(theSteelBarTable.GetCurrentKind(), kDeformedBar);
}

TEST_F(SmallSteelBarTable, SecondLoadReadsNothing) {
    platform::OverrideProgramDataFolder(FixtureFolder("no_such_folder"));
    EXPECT_EQ(LoadSteelBarTable(), 1);
    EXPECT_TRUE(messages.Shown().empty());
    EXPECT_EQ(theSteelBarTable.GetGrades().size(), 4u);
}

// Broken tables, written into a folder of their own.
class BrokenSteelBarTable : public ::testing::TestWithParam<std::pair<const char*, const char*>> {
protected:
    void SetUp() override {
        folder_ = std::filesystem::path(::testing::TempDir()) / "steelbar_broken";
        std::filesystem::create_directories(folder_);
        std::ofstream(folder_ / "STEELBAR.TBL", std::ios::binary) << GetParam().first;
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

constexpr const char* kGrades = "#STEELKIND\nSD345 D 1 2 3 4 5 6\n1 2 3 4 5 6\n#END\n";
constexpr const char* kBars = "#DEFORMEDBAR\nD13 12.7 1.267 4.0 0.995\n#END\n";

std::string Table(const std::string& grades, const std::string& bars) { return grades + bars; }

TEST_P(BrokenSteelBarTable, FailsWithItsMessageAndStaysUnloaded) {
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    SteelBarTableScope table(folder_);
    EXPECT_EQ(LoadSteelBarTable(), 0);
    EXPECT_EQ(ShownTexts(messages), std::vector<std::string>{GetParam().second});
    ASSERT_FALSE(messages.Shown().empty());
    EXPECT_EQ(messages.Shown()[0].caption, CSteelBarTable::kMessageCaption);
    EXPECT_FALSE(theSteelBarTable.IsLoaded());

    // Every lookup of an unloaded table says so; the allowable-stress lookup asks twice.
    messages.Clear();
    CSteelBarAllowInfo allow;
    EXPECT_EQ(SteelBarTableGetAllowInfo("SD345", allow), 0);
    EXPECT_EQ(allow.GetValue(kSteelAllowGeneral), 0.0);
    CSteelBar bar;
    EXPECT_EQ(SteelBarTableGetBar("SD345", 0, bar), 0);
    EXPECT_EQ(SteelBarTableGetBarCount("SD345"), -1);
    EXPECT_FALSE(GetSteelGradeNameAt(nullptr));
    EXPECT_EQ(ShownTexts(messages), std::vector<std::string>(5, CSteelBarTable::kNotReady));
}

const std::string kMissingGradeEnd = Table("#STEELKIND\nSD345 D 1 2 3 4 5 6\n1 2 3 4 5 6\n", kBars);
const std::string kEndOutside = Table(kGrades, kBars) + "#END\n";
const std::string kEndWithBlank = Table("#STEELKIND\nSD345 D 1 2 3 4 5 6\n1 2 3 4 5 6\n#END \n", kBars);
const std::string kUnknownKeyword = Table(kGrades, kBars) + "#STEELBAR\n#END\n";
const std::string kNested = "#STEELKIND\n#DEFORMEDBAR\n#END\n#END\n";
const std::string kBadKindLetter = Table("#STEELKIND\nSD345 X 1 2 3 4 5 6\n1 2 3 4 5 6\n#END\n", kBars);
const std::string kFiveValues = Table("#STEELKIND\nSD345 D 1 2 3 4 5\n1 2 3 4 5 6\n#END\n", kBars);
const std::string kFiveSiValues = Table("#STEELKIND\nSD345 D 1 2 3 4 5 6\n1 2 3 4 5\n#END\n", kBars);
const std::string kBadGradeNumber = Table("#STEELKIND\nSD345 D 1 2 3 4 5 6\n1 2 3 4 5 6O\n#END\n", kBars);
const std::string kMissingBarEnd = Table(kGrades, "#DEFORMEDBAR\nD13 12.7 1.267 4.0 0.995\n");
const std::string kThreeBarValues = Table(kGrades, "#ROUNDBAR\nR9 9.0 0.6362 2.83\n#END\n");
const std::string kBadBarNumber = Table(kGrades, "#DEFORMEDBAR\nD13 12.7 1,267 4.0 0.995\n#END\n");

INSTANTIATE_TEST_SUITE_P(
    Tables, BrokenSteelBarTable,
    ::testing::Values(std::pair{kMissingGradeEnd.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kEndOutside.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kEndWithBlank.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kUnknownKeyword.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kNested.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kBadKindLetter.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kFiveValues.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kFiveSiValues.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kBadGradeNumber.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kMissingBarEnd.c_str(), CSteelBarTable::kGradeListFailed},
                      std::pair{kThreeBarValues.c_str(), CSteelBarTable::kBarListFailed},
                      std::pair{kBadBarNumber.c_str(), CSteelBarTable::kBarListFailed}));

TEST(SteelBarTableFile, MissingFileFailsToOpen) {
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    SteelBarTableScope table(FixtureFolder("no_such_folder"));
    EXPECT_EQ(LoadSteelBarTable(), 0);
    EXPECT_EQ(ShownTexts(messages), std::vector<std::string>{CSteelBarTable::kOpenFailed});
    EXPECT_FALSE(theSteelBarTable.IsLoaded());
}

TEST(SteelBarAllowInfo, KindsOutsideOneToFiveReachKindZero) {
    CSteelBarAllowInfo allow;
    allow.SetValue(-3, 11.0);
    allow.SetValue(6, 12.0);  // also kind 0
    allow.SetValue(5, 55.0);
    EXPECT_EQ(allow.GetValue(0), 12.0);
    EXPECT_EQ(allow.GetValue(-1), 12.0);
    EXPECT_EQ(allow.GetValue(99), 12.0);
    EXPECT_EQ(allow.GetValue(5), 55.0);
}

TEST(SteelBarAllowInfo, StreamIsTheFirstFieldAndSixValues) {
    CSteelBarAllowInfo allow;
    allow.m_nFirst = 3;
    for (int kind = 0; kind < 6; ++kind) allow.SetValue(kind, 10.5 * (kind + 1));
    test_support::LeBytes expected;
    expected.I32(3).F64(10.5).F64(21.0).F64(31.5).F64(42.0).F64(52.5).F64(63.0);

    platform::Archive out;
    StoreSteelBarAllowInfo(out, allow);
    EXPECT_EQ(out.Bytes(), expected.bytes());

    platform::Archive in(expected);
    CSteelBarAllowInfo read;
    LoadSteelBarAllowInfo(in, read);
    EXPECT_EQ(read.m_nFirst, 3);
    EXPECT_EQ(read.GetValue(4), 52.5);
}

TEST(SteelBarRecords, StreamLayoutsOfBarAndGrade) {
    CSteelBar bar;
    bar.m_strName = "D13";
    bar.m_dDiameter = 12.7;
    bar.m_dArea = 1.267;
    bar.m_dPerimeter = 4.0;
    bar.m_dUnitWeight = 0.995;
    test_support::LeBytes barBytes;
    barBytes.I32(0).ShortString("D13").F64(12.7).F64(1.267).F64(4.0).F64(0.995);
    platform::Archive barOut;
    bar.Serialize(barOut);
    EXPECT_EQ(barOut.Bytes(), barBytes.bytes());

    CSDInfoList grade;
    grade.m_strName = "SR235";
    grade.m_nKind = kRoundBar;
    grade.m_nExtra = 5;
    grade.m_allowGravitational.SetValue(5, 2400);
    grade.m_allowSI.SetValue(5, 235);
    test_support::LeBytes gradeBytes;
    gradeBytes.I32(0).ShortString("SR235").I32(1).I32(0);
    for (double v : {0, 0, 0, 0, 0, 2400}) gradeBytes.F64(v);
    gradeBytes.I32(5).I32(0);
    for (double v : {0, 0, 0, 0, 0, 235}) gradeBytes.F64(v);
    platform::Archive gradeOut;
    grade.Serialize(gradeOut);
    EXPECT_EQ(gradeOut.Bytes(), gradeBytes.bytes());

    platform::Archive in(gradeBytes);
    CSDInfoList read;
    read.Serialize(in);
    CSDInfoList copy;
    copy.m_nVersion = 3;
    copy.Copy(read);
    EXPECT_EQ(copy.m_nVersion, 3);  // the copy leaves the object version
    EXPECT_EQ(copy.m_nExtra, 5);
    EXPECT_EQ(copy.GetAllowInfo(1).GetValue(5), 235);
    EXPECT_EQ(copy.GetAllowInfo(0).GetValue(5), 2400);
}

}  // namespace
