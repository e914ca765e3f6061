// The water-level and program-option sheets without their windows: Hw's range and the buoyancy tick
// that takes it out of the check, the records handed back with their other values; the options'
// radio clicks, Apply and OK handing the three values to the opener once per page.

#include "../fields/fake_field_host.h"
#include "common/ui/option_sheets/program_options_presenter.h"
#include "common/ui/option_sheets/water_level_presenter.h"
#include "platform/core/message_service.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using fields_test::FakeFieldHost;

class WaterLevelSheet : public ::testing::Test {
protected:
    WaterLevelSheet() : scope(messages), ordinary(sheet.Page(0).Fields()), seismic(sheet.Page(1).Fields()) {}
    // The sheet opens on the two records.
    void Open(const WaterLevelRecords& records) {
        sheet.CopyIn(records);
        sheet.Page(0).Fields().Open();
        sheet.Page(1).Fields().Open();
    }
    static WaterLevelRecords Records(double hw0, int buoyancy0, double hw1, int buoyancy1) {
        WaterLevelRecords records;
        records[0].m_dHw = hw0;
        records[0].m_nBuoyancy = buoyancy0;
        records[1].m_dHw = hw1;
        records[1].m_nBuoyancy = buoyancy1;
        records[1].m_nCalcWithoutBuoyancy = 0;
        records[1].m_nOption = 7;  // not the sheet's: kept
        return records;
    }

    platform::RecordingMessageService messages;
    platform::ScopedMessageService scope;
    WaterLevelSheetPresenter sheet;
    FakeFieldHost ordinary, seismic;
};

TEST_F(WaterLevelSheet, HwFromZeroToTenThousandIsTakenAndANegativeOneRefused) {
    Open(Records(2.5, 1, 0.0, 1));
    EXPECT_EQ(ordinary.texts[1410], "2.500");
    const struct {
        const char* typed;
        bool passes;
        double stored;
    } cases[] = {{"0", true, 0.0}, {"10000", true, 10000.0}, {"-0.001", false, -0.001}, {"10000.0005", false, 10000.0005}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        seismic.Type(1410, c.typed);
        EXPECT_EQ(seismic.LeaveTo(1410, 1414), c.passes);
        EXPECT_DOUBLE_EQ(sheet.Page(1).Hw(), c.stored);
    }
    ASSERT_EQ(messages.Shown().size(), 2u);
    EXPECT_EQ(messages.Shown()[0].text, "0.000 から 10000.000 の範囲で入力してください");
    // OK with the refused value waiting: refused, and the seismic page is the one to bring forward.
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 1);
    EXPECT_EQ(sheet.Page(1).OwnIndex(), 1);
    seismic.Type(1410, "12.5");
    EXPECT_TRUE(sheet.Sheet().OnOk());
    const WaterLevelRecords result = sheet.Result();
    EXPECT_EQ(result[1].m_dHw, 12.5);
    EXPECT_EQ(result[1].m_nOption, 7);
    EXPECT_EQ(result[1].m_nCalcWithoutBuoyancy, 0);
    EXPECT_EQ(result[0].m_dHw, 2.5);
}

// Without buoyancy Hw and the second tick are off, and an old Hw out of range does not block OK: it
// goes back as it stands. A value typed and refused before the tick came off goes back to the last
// accepted one.
TEST_F(WaterLevelSheet, WithoutBuoyancyHwIsNeitherEditableNorChecked) {
    Open(Records(-4.0, 0, 20000.0, 1));
    EXPECT_FALSE(sheet.Page(0).ArePartsEnabled());
    EXPECT_TRUE(sheet.Page(1).ArePartsEnabled());
    seismic.Type(1410, "-1");
    EXPECT_FALSE(seismic.LeaveTo(1410, 1415));
    sheet.Page(1).SetBuoyancy(false);
    EXPECT_FALSE(sheet.Page(1).ArePartsEnabled());
    EXPECT_TRUE(sheet.Sheet().OnOk());
    EXPECT_EQ(messages.Shown().size(), 1u);
    const WaterLevelRecords result = sheet.Result();
    EXPECT_EQ(result[0].m_dHw, -4.0);
    EXPECT_EQ(result[0].m_nBuoyancy, 0);
    EXPECT_EQ(result[1].m_dHw, 20000.0);
    EXPECT_EQ(result[1].m_nBuoyancy, 0);
    EXPECT_EQ(WaterLevelSheetPresenter::TabCaption(0), "常時");
    EXPECT_EQ(WaterLevelSheetPresenter::TabCaption(1), "地震時");
}

// Ticked again, Hw shows and takes part: what is typed into it is checked on OK.
TEST_F(WaterLevelSheet, TickingBuoyancyBringsHwBackIntoTheCheck) {
    Open(Records(-4.0, 0, 0.0, 0));
    sheet.Page(0).SetBuoyancy(true);
    EXPECT_TRUE(sheet.Page(0).ArePartsEnabled());
    EXPECT_EQ(ordinary.texts[1410], "-4.000");
    ordinary.Type(1410, "-4");
    EXPECT_FALSE(sheet.Sheet().OnOk());
    EXPECT_EQ(sheet.Sheet().FailedPage(), 0);
}

TEST(ProgramOptionsSheet, RadioClicksMarkTheirPageAndEveryApplyHandsTheValuesOn) {
    ProgramOptionsSheetPresenter sheet;
    std::vector<ProgramOptions> applied;
    sheet.SetApply([&](const ProgramOptions& values) { applied.push_back(values); });
    sheet.CopyIn({2, 1, 0});
    EXPECT_FALSE(sheet.Sheet().IsApplyEnabled());

    // "平成１４年３月(&1)" is the fifth radio button: edition 4.
    EXPECT_STREQ(sheet.Layout().editions[4].text, "平成１４年３月(&1)");
    EXPECT_STREQ(sheet.Layout().editions[0].text, "昭和５５年５月(&5)");
    sheet.SelectEdition(4);
    EXPECT_TRUE(sheet.GetPage(0).IsMarkedModified());
    EXPECT_FALSE(sheet.GetPage(1).IsMarkedModified());
    EXPECT_TRUE(sheet.Sheet().IsApplyEnabled());

    // Apply: each page hands the three values on, then no page is marked.
    ASSERT_TRUE(sheet.Sheet().OnApply());
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].edition, 4);
    EXPECT_EQ(applied[0].unitSystem, 1);
    EXPECT_EQ(applied[1].edition, 4);
    EXPECT_FALSE(sheet.Sheet().IsApplyEnabled());

    // OK with nothing changed still applies, once per page.
    sheet.SelectMinRebarRule(3);
    EXPECT_TRUE(sheet.GetPage(1).IsMarkedModified());
    ASSERT_TRUE(sheet.Sheet().OnOk());
    ASSERT_EQ(applied.size(), 4u);
    EXPECT_EQ(applied[3].minRebarRule, 3);
    // Cancel takes nothing back.
    EXPECT_TRUE(sheet.Sheet().OnCancel(0));
    EXPECT_EQ(applied.size(), 4u);
}

}  // namespace
