// The openers of the water-level, program-option and page-format sheets as the water-level form and
// the main window's commands run them through the opener seam, played by a scripted opener (the
// sheets' windows are tested under Xvfb): what each hands the sheet, and what comes back into the
// document, its modified flag and its result bits after OK, Apply and Cancel.

#include "pier/ui/sheets/sheet_commands.h"

#include "common/model/globals.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_option_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "support/globals_scope.h"
#include "support/result_bits.h"

#include <gtest/gtest.h>

namespace pier::ui {
namespace {

constexpr std::int32_t kEveryBit = test_support::kEveryResultBit;

class SheetOpeners : public ::testing::Test {
protected:
    SheetOpeners() {
        Model().SetCalcDone(kEveryBit, 1);
        doc.SetModifiedFlag(false);
    }
    CTarvoPCalc& Model() { return doc.GetModel(); }
    void ExpectCleared(std::int32_t mask) { test_support::ExpectOnlyCleared(Model(), mask); }

    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    forms::ScriptedOpener opener;
};

TEST_F(SheetOpeners, TheWaterLevelRecordsGoBothWays) {
    CWaterLevelInfo seismic;
    seismic.m_dHw = 4.5;
    seismic.m_nBuoyancy = 1;
    seismic.m_nOption = 3;
    Model().SetWaterLevel(seismic, 1);
    WaterLevelRecords records = WaterLevelRecordsOf(Model());
    EXPECT_EQ(records[1].m_dHw, 4.5);
    EXPECT_EQ(records[0].m_dHw, 0.0);
    // The sheet's answer: the seismic Hw changed, the rest as it was.
    WaterLevelSheetPresenter sheet;
    sheet.CopyIn(records);
    sheet.Page(1).Fields().Open();
    sheet.Page(0).SetBuoyancy(true);
    records = sheet.Result();
    StoreWaterLevel(Model(), records);
    CWaterLevelInfo back;
    Model().GetWaterLevel(back, 0);
    EXPECT_EQ(back.m_nBuoyancy, 1);
    Model().GetWaterLevel(back, 1);
    EXPECT_EQ(back.m_dHw, 4.5);
    EXPECT_EQ(back.m_nOption, 3);
    EXPECT_EQ(kWaterLevelSheet.id, 138);
}

TEST_F(SheetOpeners, EachApplyOfTheOptionsStoresThemAndSwitchesTheGlobalsAtOnce) {
    int updates = 0;
    std::vector<int> unitsSeenAtApply;
    opener.Answer<ProgramOptionsBlock>(kProgramOptionsSheet.className, [&](ProgramOptionsBlock& block) {
        EXPECT_EQ(block.values.edition, 4);
        EXPECT_EQ(block.values.unitSystem, 1);
        EXPECT_EQ(block.values.minRebarRule, 0);
        EXPECT_FALSE(doc.IsModified());
        // The user switches to gravitational units and presses Apply (two pages), then Cancel.
        block.values.unitSystem = 0;
        block.values.minRebarRule = 2;
        for (int page = 0; page < 2; ++page) {
            block.apply(block.values);
            unitsSeenAtApply.push_back(g_UnitSystem);
        }
        return forms::kIdCancel;
    });
    RunOptionsCommand(opener, doc, [&] { ++updates; });
    ASSERT_EQ(opener.AskedFor().size(), 1u);
    EXPECT_EQ(opener.AskedFor()[0].id, 133);
    EXPECT_EQ(unitsSeenAtApply, (std::vector<int>{0, 0}));
    EXPECT_EQ(updates, 2);
    CTarvoOptionInfo options;
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nUnitSystem, 0);
    EXPECT_EQ(options.m_nMinRebarRule, 2);
    EXPECT_EQ(options.m_dGravity, 9.80665) << "the record's other values pass through";
    EXPECT_TRUE(doc.IsModified());
    ExpectCleared(0xFFF);

    // A sheet closed without an Apply changes nothing.
    Model().SetCalcDone(kEveryBit, 1);
    doc.SetModifiedFlag(false);
    RunOptionsCommand(opener, doc, {});
    EXPECT_FALSE(doc.IsModified());
    ExpectCleared(0);
}

TEST_F(SheetOpeners, ThePageFormatComesBackOnOkOnlyAndTheReportIsLaidOutAgain) {
    doc.GetHeader().SetText("○○橋 P1橋脚");
    PaperMetrics paper;
    paper.width = 210.0;
    paper.top = 4.2;
    int relayouts = 0;
    opener.Answer<PageFormatBlock>(kPageFormatSheet.className, [&](PageFormatBlock& block) {
        EXPECT_EQ(block.coverTitle, "○○橋 P1橋脚");
        EXPECT_EQ(block.paper.width, 210.0);
        EXPECT_EQ(block.paper.top, 4.2);
        block.format.m_dTopMargin = 22.5;
        block.format.RemoveAllContentsLevels();
        block.format.AddContentsLevel(CContentsLevelInfo(1, 2));
        return forms::kIdCancel;
    });
    EXPECT_FALSE(RunPageFormatCommand(opener, doc, paper, [&] { ++relayouts; }));
    EXPECT_EQ(Model().GetPrintForm().m_dTopMargin, 30.0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(relayouts, 0);

    opener.Answer<PageFormatBlock>(kPageFormatSheet.className, [&](PageFormatBlock& block) {
        block.format.m_dTopMargin = 22.5;
        block.format.RemoveAllContentsLevels();
        block.format.AddContentsLevel(CContentsLevelInfo(1, 2));
        return forms::kIdOk;
    });
    EXPECT_TRUE(RunPageFormatCommand(opener, doc, paper, [&] { ++relayouts; }));
    EXPECT_EQ(Model().GetPrintForm().m_dTopMargin, 22.5);
    ASSERT_EQ(Model().GetPrintForm().GetContentsLevels().size(), 1u);
    EXPECT_EQ(Model().GetPrintForm().GetContentsLevels()[0], CContentsLevelInfo(1, 2));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(relayouts, 1);
    ExpectCleared(0);  // the page format invalidates no result

    doc.GetHeader().SetText("");
    EXPECT_EQ(CoverTitleOf(doc), "Velquin");
}

}  // namespace
}  // namespace pier::ui
