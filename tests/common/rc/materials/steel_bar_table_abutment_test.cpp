// The steel-bar table read by the abutment program, whose keyword list has no VERSION: a table
// with a VERSION section fails to give its grade list, and one without loads as in the pier program.
// Each program's installed table is written for its own reader.

#include "common/model/globals.h"
#include "common/model/program_data.h"
#include "common/rc/materials/steel_bar_table.h"
#include "platform/core/message_service.h"
#include "platform/core/program_folder.h"
#include "../steel_bar_table_scope.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace steel_bar_table_abutment_test {

using platform::RecordingMessageService;
using platform::ScopedMessageService;

TEST(AbutmentSteelBarTable, AVersionSectionFailsTheGradeList) {
    test_support::GlobalsScope globals;
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    for (int abutment : {1, 0}) {
        SCOPED_TRACE(abutment);
        g_AbutmentProgram = abutment;
        messages.Clear();
        rc_test::SteelBarTableScope table{rc_test::FixtureFolder("steelbar_small")};  // it has #VERSION
        EXPECT_EQ(LoadSteelBarTable(), abutment != 0 ? 0 : 1);
        if (abutment != 0) {
            ASSERT_EQ(messages.Shown().size(), 1u);
            EXPECT_EQ(messages.Shown()[0].text, CSteelBarTable::kGradeListFailed);
            EXPECT_FALSE(theSteelBarTable.IsLoaded());
        } else {
            EXPECT_TRUE(messages.Shown().empty());
        }
    }
}

TEST(AbutmentSteelBarTable, ATableWithoutVersionLoads) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "steelbar_abutment";
    std::filesystem::create_directories(folder);
    // Data lines outside a section, and in BASIC and PILE sections, are skipped; the grade whose
    // first line ends one STEELKIND section takes its second line from the next one.
    std::ofstream(folder / "STEELBAR.TBL", std::ios::binary)
        << "stray line\n#BASIC\nx 1 2\n#END\n#STEELKIND\nSD345 D 1 2 3 4 5 6\n#END\n#PILE\n9\n#END\n"
           "#STEELKIND\n10 20 30 40 50 60\n#END\n#DEFORMEDBAR\nD13 12.7 1.267 4.0 0.995\n#END\n";
    {
        RecordingMessageService messages;
        ScopedMessageService scoped(messages);
        rc_test::SteelBarTableScope table{folder};
        EXPECT_EQ(LoadSteelBarTable(), 1);
        EXPECT_TRUE(messages.Shown().empty());
        ASSERT_EQ(theSteelBarTable.GetGrades().size(), 1u);
        EXPECT_EQ(theSteelBarTable.GetGrades()[0].m_allowSI.GetValue(kSteelAllowYield), 60.0);
        EXPECT_EQ(theSteelBarTable.GetBars(kDeformedBar).size(), 1u);
    }
    std::filesystem::remove_all(folder);
}

// Each program reads the STEELBAR.TBL of its own folder under the data folder with its own keyword
// list, and gets the grades and bars of the catalogue. The pier's table keeps its VERSION section,
// which the abutment's reader refuses: the abutment program must never read it.
TEST(InstalledSteelBarTables, EachProgramsTableLoadsWithItsOwnReader) {
    const struct {
        std::int32_t abutment;
        const char* folder;
    } programs[] = {{0, "velquin"}, {1, "tamsolo"}};
    for (const auto& p : programs) {
        SCOPED_TRACE(p.folder);
        test_support::GlobalsScope globals;
        g_AbutmentProgram = p.abutment;
        g_UnitSystem = 0;
        EXPECT_EQ(ProgramDataFolder(), platform::DataFolder() / p.folder);
        RecordingMessageService messages;
        ScopedMessageService scoped(messages);
        rc_test::SteelBarTableScope table{{}};
        ASSERT_EQ(LoadSteelBarTable(), 1);
        EXPECT_TRUE(messages.Shown().empty());
        EXPECT_EQ(theSteelBarTable.GetGrades().size(), 5u);
        EXPECT_EQ(theSteelBarTable.GetBars(kDeformedBar).size(), 13u);
        EXPECT_EQ(theSteelBarTable.GetBars(kRoundBar).size(), 8u);
        // D13: 12.7 mm, 1.267 cm² (JIS G 3112); SD345 allows 1800 kgf/cm² in ordinary members.
        CSteelBar bar;
        ASSERT_EQ(SteelBarTableFindBarIndex("SD345", "D13", bar), 2);
        EXPECT_DOUBLE_EQ(bar.m_dArea, 1.267);
        CSteelBarAllowInfo allow;
        ASSERT_EQ(SteelBarTableGetAllowInfo("SD345", allow), 1);
        EXPECT_EQ(allow.GetValue(0), 1800.0);
    }

    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    RecordingMessageService messages;
    ScopedMessageService scoped(messages);
    rc_test::SteelBarTableScope pierTable{platform::DataFolder() / ProgramDataName(0)};
    EXPECT_EQ(LoadSteelBarTable(), 0);
    ASSERT_EQ(messages.Shown().size(), 1u);
    EXPECT_EQ(messages.Shown()[0].text, CSteelBarTable::kGradeListFailed);
}

}  // namespace steel_bar_table_abutment_test
