// The main menu's own commands on a document, with the dialogs answered through the opener seam:
// zoom requests, the program options with their Apply, the print order and the page format copied
// in and back, and the result displays with what each takes back after OK.

#include "pier/ui/frame/menu_commands.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "common/model/globals.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/loads/calc_case_info.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/frame/commands.h"
#include "pier/ui/frame/menu_blocks.h"
#include "pier/ui/frame/printer_paper.h"
#include "pier/ui/results/volume_results.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "support/globals_scope.h"
#include "support/record_stream.h"

namespace pier::ui {
namespace {

// Stands in for the main window: hands the commands a document and a scripted opener, and counts
// the requests to update or lay out the views so that tests can check how many a command makes.
class FakeHost : public MenuCommandHost {
public:
    CVelquinDoc* ActiveDocument() override { return document; }
    forms::FormOpener& Opener() override { return opener; }
    void UpdateAllViews() override { ++updates; }
    void RequestRelayout() override { ++relayouts; }

    CVelquinDoc* document = nullptr;
    // Tests register an answer under a dialog's class name before running the command; the answer
    // gets the block the dialog would edit, may change it, and returns the id of the closing
    // button.
    forms::ScriptedOpener opener;
    int updates = 0;
    int relayouts = 0;
};

// The default printer of a test; restores "no printer" afterwards.
class PrinterScope {
public:
    // SetPrinterPaperSource hands back the source it replaces, which previous_ keeps for the
    // destructor. The new source holds paper by copy, so it does not depend on the argument's
    // lifetime; nullopt plays a machine without a printer.
    explicit PrinterScope(std::optional<PrinterPaper> paper)
        : previous_(SetPrinterPaperSource([paper] { return paper; })) {}
    ~PrinterScope() { SetPrinterPaperSource(previous_); }

private:
    PrinterPaperSource previous_;
};

class MenuCommands : public ::testing::Test {
protected:
    MenuCommands() { host.document = &doc; }
    CTarvoPCalc& Model() { return doc.GetModel(); }
    // The model takes over the case object. Cases are numbered by order of adding within their
    // direction: the second call with direction 0 is GetCalcCase(0, 1).
    void AddCase(int direction, const char* name) {
        auto calcCase = std::make_unique<CTarvoCalcCaseInfo>();
        calcCase->m_strName = name;
        Model().AddCalcCase(direction, std::move(calcCase));
    }
    // One "class id" line per dialog asked for, in order, such as "CProSheetOption 133"; an empty
    // list means nothing was opened.
    std::vector<std::string> Asked() const {
        std::vector<std::string> names;
        for (const auto& asked : host.opener.AskedFor()) names.push_back(asked.className + " " + std::to_string(asked.id));
        return names;
    }

    // Members are built in this order and destroyed in reverse: globals surrounds the document,
    // and commands comes last because it is built from host.
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    FakeHost host;
    MainMenuCommands commands{host};
};

TEST_F(MenuCommands, TheZoomCommandsStoreRequestsOneTwoThreeAndUpdateEveryView) {
    const std::pair<int, std::int32_t> cases[] = {{kCmdViewFit, 1}, {kCmdViewEnlarge, 2}, {kCmdViewReduce, 3}};
    int updates = 0;
    for (const auto& [command, request] : cases) {
        // Cleared each time so that the request left by the command before cannot pass for this
        // one's.
        doc.m_nStructViewRequest = 0;
        EXPECT_TRUE(commands.Run(command));
        EXPECT_EQ(doc.m_nStructViewRequest, request) << command;
        EXPECT_EQ(host.updates, ++updates);
    }
    // False means the id does not belong to this menu handler. Its own commands return true even
    // when they do nothing, as the tests without results and without a document show.
    EXPECT_FALSE(commands.Run(kCmdFileNew)) << "the framework's commands are not these";
}

TEST_F(MenuCommands, EachApplyOfTheOptionsSheetAppliesTheThreeValuesAndClearsTheResults) {
    g_CodeEdition = 4;
    g_UnitSystem = 1;
    // All results start as valid, quantity and cost included, because those two must outlive the
    // applies while the others are cleared.
    Model().SetCalcDone(CalcBit::All, 1);
    int applies = 0;
    // This runs inside Run, while the sheet is open, so it can look at the globals and results
    // between two applies. apply takes edition, unit system and rebar rule in that order.
    host.opener.Answer<ProgramOptionsBlock>("CProSheetOption", [&](ProgramOptionsBlock& sheet) {
        // The sheet starts from the document's values.
        EXPECT_EQ(sheet.values.edition, 4);
        EXPECT_EQ(sheet.values.unitSystem, 1);
        EXPECT_EQ(sheet.values.minRebarRule, 0);
        // Apply on the general page, then OK: both pages applied.
        sheet.apply({0, 0, 3});
        ++applies;
        EXPECT_EQ(g_CodeEdition, 0) << "the program-wide edition switches at once";
        EXPECT_EQ(g_UnitSystem, 0);
        EXPECT_EQ(Model().IsCalcDone(CalcBit::AllButVolumeAndCost, 0), 0);
        // Puts one result back after the first apply cleared it, to give the second apply
        // something to clear; the check after the sheet has closed relies on it.
        Model().SetCalcDone(CalcBit::BeamMoment, 1);
        sheet.apply({0, 0, 3});
        ++applies;
        return forms::kIdOk;
    });
    commands.Run(kCmdOptions);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"CProSheetOption 133"}));
    // Also proves that the answer ran; the checks inside it would be skipped silently otherwise.
    EXPECT_EQ(applies, 2);
    CTarvoOptionInfo options;
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 0);
    EXPECT_EQ(options.m_nUnitSystem, 0);
    EXPECT_EQ(options.m_nMinRebarRule, 3);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(Model().IsCalcDone(CalcBit::BeamMoment, 0), 0) << "the second apply cleared again";
    EXPECT_NE(Model().IsCalcDone(CalcBit::Volume, 0), 0) << "quantities stay";
    EXPECT_NE(Model().IsCalcDone(CalcBit::Cost, 0), 0) << "cost stays";
    // One update per apply and none for OK itself.
    EXPECT_EQ(host.updates, 2);
}

TEST_F(MenuCommands, CancelAfterApplyKeepsTheAppliedValuesAndNoSheetNoApply) {
    host.opener.Answer<ProgramOptionsBlock>("CProSheetOption", [](ProgramOptionsBlock& sheet) {
        sheet.apply({2, 1, 1});
        return forms::kIdCancel;
    });
    commands.Run(kCmdOptions);
    CTarvoOptionInfo options;
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 2);
    EXPECT_EQ(options.m_nMinRebarRule, 1);
    // The sheet counts as open just while Run shows it, and ApplyOptions does nothing outside that
    // time.
    EXPECT_FALSE(commands.IsOptionsSheetOpen());

    // A late message after the sheet has gone does nothing.
    doc.SetModifiedFlag(false);
    // Both traces of an apply are set to their opposite: not modified, one result valid. The
    // values 4, 0, 4 also differ from the stored 2, 1, 1, so a write would show.
    Model().SetCalcDone(CalcBit::BeamMoment, 1);
    commands.ApplyOptions(4, 0, 4);
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 2);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_NE(Model().IsCalcDone(CalcBit::BeamMoment, 0), 0);
}

TEST_F(MenuCommands, QuantityAndCostStayOffAfterTheOptionsWhenNotCalculated) {
    host.opener.Answer<ProgramOptionsBlock>("CProSheetOption", [](ProgramOptionsBlock& sheet) {
        sheet.apply({3, 1, 0});
        return forms::kIdOk;
    });
    commands.Run(kCmdOptions);
    EXPECT_EQ(Model().IsCalcDone(CalcBit::Volume | CalcBit::Cost, 0), 0);
    commands.Run(kCmdQuantityResults);
    commands.Run(kCmdCostResults);
    EXPECT_EQ(Asked(), (std::vector<std::string>{"CProSheetOption 133"})) << "disabled commands open nothing";
}

TEST_F(MenuCommands, ThePrintOrderIsCopiedInAndBackOnOk) {
    Model().GetPrintOrder().Select(3);
    host.opener.Answer<PrintOrder>("CPrintOrderDlg", [](PrintOrder& order) {
        EXPECT_EQ(order.GetHead(), 3);
        // A newly selected chapter goes to the end of the order: 3 is there already, so the
        // document ends up with {3, 0}.
        order.Select(0);
        order.GetRecord(0)->m_bDetail = 0;
        return forms::kIdOk;
    });
    commands.Run(kCmdPrintOrder);
    EXPECT_EQ(Model().GetPrintOrder().Chapters(), (std::vector<int>{3, 0}));
    EXPECT_EQ(Model().GetPrintOrder().IsDetailed(0), 0);
    EXPECT_TRUE(doc.IsModified());

    doc.SetModifiedFlag(false);
    host.opener.Answer<PrintOrder>("CPrintOrderDlg", [](PrintOrder& order) {
        order.Deselect(3);
        return forms::kIdCancel;
    });
    commands.Run(kCmdPrintOrder);
    EXPECT_EQ(Model().GetPrintOrder().Chapters(), (std::vector<int>{3, 0}));
    EXPECT_FALSE(doc.IsModified());
}

// What the dialogs changed before Cancel never reaches the document: its bytes stay as they were.
// OK on the print order leaves every calculation result in place.
TEST_F(MenuCommands, CancelLeavesTheDocumentsBytesAndOkOnTheOrderKeepsTheResults) {
    Model().GetPrintOrder().Select(8);
    Model().SetCalcDone(CalcBit::All, 1);
    // Compares the model by its stored bytes, which catches a stray write in any stored field, not
    // just the ones the answers touch.
    const std::vector<std::uint8_t> before = test_support::StoreRecord(Model());
    host.opener.Answer<PrintOrder>("CPrintOrderDlg", [](PrintOrder& order) {
        order.GetRecord(8)->m_bDetail = 0;
        return forms::kIdCancel;
    });
    commands.Run(kCmdPrintOrder);
    host.opener.Answer<PageFormatBlock>("CPSheetPageFormat", [](PageFormatBlock& block) {
        block.format.m_dTopMargin = 50.0;
        block.format.RemoveAllContentsLevels();
        return forms::kIdCancel;
    });
    commands.Run(kCmdPageFormat);
    EXPECT_EQ(test_support::StoreRecord(Model()), before);
    EXPECT_FALSE(doc.IsModified());

    host.opener.Answer<PrintOrder>("CPrintOrderDlg", [](PrintOrder& order) {
        order.GetRecord(8)->m_bDetail = 0;
        return forms::kIdOk;
    });
    commands.Run(kCmdPrintOrder);
    EXPECT_EQ(Model().GetPrintOrder().IsDetailed(8), 0);
    // Goes through the flags one at a time by doubling bit, so that a failure names the result
    // that was lost.
    for (std::int32_t bit = CalcBit::BeamMoment; bit <= CalcBit::Cost; bit <<= 1)
        EXPECT_NE(Model().IsCalcDone(bit, 0), 0) << "result " << bit << " cleared";
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MenuCommands, ThePageFormatGetsThePrintersPaperOrTheNoPrinterValues) {
    struct Case {
        std::optional<PrinterPaper> printer;
        PaperMetrics expected;
    };
    // The two structs list the margins in different orders. The printer's last four numbers are
    // 5.08, 4.23, 5.04 and 5.83; rounded they appear as left 5.1, top 4.2, right 5.0 and bottom
    // 5.8. They fit the sizes: 210.02 - 199.9 - 5.08 = 5.04 across and 296.96 - 286.9 - 4.23 =
    // 5.83 down. Without a printer the size is 10000 each way and each margin is -1.
    const Case cases[] = {
        {std::nullopt, {10000.0, 10000.0, -1.0, -1.0, -1.0, -1.0}},
        // A4 as a printer reports it, rounded to 0.1 mm.
        {PrinterPaper{210.02, 296.96, 199.9, 286.9, 5.08, 4.23, 5.04, 5.83}, {210.0, 297.0, 4.2, 5.8, 5.1, 5.0}},
    };
    for (const Case& c : cases) {
        PrinterScope printer(c.printer);
        // Stays empty if the sheet never opens; the ASSERT below then stops the test before seen
        // is dereferenced.
        std::optional<PaperMetrics> seen;
        host.opener.Answer<PageFormatBlock>("CPSheetPageFormat", [&](PageFormatBlock& block) {
            seen = block.paper;
            return forms::kIdCancel;
        });
        commands.Run(kCmdPageFormat);
        ASSERT_TRUE(seen);
        EXPECT_DOUBLE_EQ(seen->width, c.expected.width);
        EXPECT_DOUBLE_EQ(seen->height, c.expected.height);
        EXPECT_DOUBLE_EQ(seen->top, c.expected.top);
        EXPECT_DOUBLE_EQ(seen->bottom, c.expected.bottom);
        EXPECT_DOUBLE_EQ(seen->left, c.expected.left);
        EXPECT_DOUBLE_EQ(seen->right, c.expected.right);
    }
    EXPECT_FALSE(doc.IsModified()) << "Cancel changes nothing";
    EXPECT_EQ(host.relayouts, 0);
}

TEST_F(MenuCommands, ThePageFormatIsCopiedBackWithItsContentsLevelsOnOk) {
    CPrintFormInfo& format = Model().GetPrintForm();
    format.m_dTopMargin = 25.0;
    // Left alone by the answer below: it must come through the copy in and the copy back
    // unchanged.
    format.SetHeaderFooterText1("odd header");
    const std::size_t levels = format.GetContentsLevels().size();
    // The answer replaces the levels by two. With more than two at the start, a copy-back that
    // kept or merged the old ones could not match.
    ASSERT_GT(levels, 2u);
    std::string coverTitle;
    host.opener.Answer<PageFormatBlock>("CPSheetPageFormat", [&](PageFormatBlock& block) {
        coverTitle = block.format.m_coverElements.m_strTitleText;
        EXPECT_EQ(block.coverTitle, coverTitle);
        EXPECT_DOUBLE_EQ(block.format.m_dTopMargin, 25.0);
        EXPECT_EQ(block.format.GetOddHeaderText(), "odd header");
        EXPECT_EQ(block.format.GetContentsLevels().size(), levels);
        block.format.m_dTopMargin = 40.0;
        block.format.SetHeaderFooterText4("even footer $N");
        block.format.SetPageNumberFormat("- ? -");
        block.format.m_nFrameStyle = 2;
        block.format.RemoveAllContentsLevels();
        block.format.AddContentsLevel(CContentsLevelInfo(1, 3));
        block.format.AddContentsLevel(CContentsLevelInfo(0, 2));
        return forms::kIdOk;
    });
    commands.Run(kCmdPageFormat);
    EXPECT_EQ(coverTitle, "Velquin") << "a design without a title";
    EXPECT_DOUBLE_EQ(format.m_dTopMargin, 40.0);
    EXPECT_EQ(format.GetEvenFooterText(), "even footer $N");
    EXPECT_EQ(format.GetPageNumberFormat(), "- ? -");
    EXPECT_EQ(format.GetOddHeaderText(), "odd header");
    EXPECT_EQ(format.m_nFrameStyle, 2);
    EXPECT_EQ(format.GetContentsLevels(),
              (std::vector<CContentsLevelInfo>{CContentsLevelInfo(1, 3), CContentsLevelInfo(0, 2)}));
    EXPECT_TRUE(doc.IsModified());
    // OK asks for one new layout; the cancelled sheets of the test before asked for none.
    EXPECT_EQ(host.relayouts, 1);

    // A design with a title puts it on the cover.
    doc.GetHeader().SetText("P1橋脚");
    host.opener.Answer<PageFormatBlock>("CPSheetPageFormat", [&](PageFormatBlock& block) {
        coverTitle = block.format.m_coverElements.m_strTitleText;
        return forms::kIdCancel;
    });
    commands.Run(kCmdPageFormat);
    EXPECT_EQ(coverTitle, "P1橋脚");
    // This sheet was cancelled, yet the title is in the document: the cover title is set on the
    // stored format itself, apart from the copy that OK brings back.
    EXPECT_EQ(Model().GetPrintForm().m_coverElements.m_strTitleText, "P1橋脚") << "written on the document's own";
}

TEST_F(MenuCommands, TheResultCommandsOpenTheirDisplaysOnlyWhileTheirResultsExist) {
    for (int command : {kCmdBeamResults, kCmdColumnResults, kCmdColumnLevel2Results, kCmdFootingResults,
                        kCmdFootingLevel2Results, kCmdStabilityResults, kCmdQuantityResults, kCmdCostResults})
        EXPECT_TRUE(commands.Run(command));
    EXPECT_TRUE(host.opener.AskedFor().empty());

    Model().SetCalcDone(CalcBit::All, 1);
    for (int command : {kCmdBeamResults, kCmdColumnResults, kCmdColumnLevel2Results, kCmdFootingResults,
                        kCmdFootingLevel2Results, kCmdStabilityResults, kCmdQuantityResults, kCmdCostResults})
        commands.Run(command);
    EXPECT_EQ(Asked(), (std::vector<std::string>{
                           "CPSheetDispBeamResult 116", "CPSheetDispColumnResult 117", "CColumnLV2ResultDlg 754",
                           "CPSheetDispFootingResult 175", "CPSheetDispFootingLV2Result 178",
                           "CPSheetDispSafeResult 170", "CQuantityResultDlg 437", "CCostResultDlg 438"}));
}

TEST_F(MenuCommands, TheColumnAndStabilityDisplaysGetTheDirectionsCases) {
    AddCase(0, "常時");
    AddCase(0, "地震時");
    AddCase(1, "直角 地震時");
    Model().SetCalcDone(CalcBit::ColumnMoment | CalcBit::Stability, 1);
    host.opener.Answer<ColumnResultBlock>("CPSheetDispColumnResult", [&](ColumnResultBlock& block) {
        EXPECT_EQ(block.caseNames[0], (CaseNames{"常時", "地震時"}));
        EXPECT_EQ(block.caseNames[1], (CaseNames{"直角 地震時"}));
        EXPECT_EQ(block.column, &Model().GetColumnInfo());
        EXPECT_EQ(block.tableFont.height, 28);
        EXPECT_EQ(block.tableFont.face, "ＭＳ ゴシック");
        return forms::kIdOk;
    });
    commands.Run(kCmdColumnResults);
    EXPECT_FALSE(doc.IsModified()) << "the column display changes nothing";

    Model().GetSafetyDirectInfo().m_bStepSurfaceCheck = 1;
    Model().GetSafetyDirectInfo().m_bBearingCapacityCheck = 1;
    // Which direction has the stepped face depends on the model. With step 0, page 0 must have
    // steppedFace 1 and page 1 must have 0; 1 - step picks the other page either way.
    const int step = Model().GetStepDirection();
    host.opener.Answer<StabilityResultBlock>("CPSheetDispSafeResult", [&](StabilityResultBlock& block) {
        EXPECT_EQ(block.ultimateBearing, 1);
        EXPECT_STREQ(block.pages[0].caption, "橋軸方向");
        EXPECT_STREQ(block.pages[1].caption, "橋軸直角方向");
        EXPECT_EQ(block.pages[static_cast<std::size_t>(step)].steppedFace, 1);
        EXPECT_EQ(block.pages[static_cast<std::size_t>(1 - step)].steppedFace, 0);
        EXPECT_EQ(block.pages[0].cases.size(), 2u);
        EXPECT_EQ(block.pages[0].cases[1], Model().GetCalcCase(0, 1)) << "the model's own objects";
        return forms::kIdOk;
    });
    commands.Run(kCmdStabilityResults);
    EXPECT_TRUE(doc.IsModified()) << "the print choices were written on Apply";
}

TEST_F(MenuCommands, TheLevel1FootingDisplayWritesTheEditedRootsBackAndRecomputesTheFlags) {
    Model().SetCalcDone(CalcBit::FootingShear1, 1);
    // Flag and root are set together so that they agree at the start. The calculated root shows up
    // in the block as hasResults[0]; the second root is untouched and gives false.
    Model().GetShearCheckRoot(0, 0)->m_nCalculated = 1;
    host.opener.Answer<FootingLevel1ResultBlock>("CPSheetDispFootingResult", [](FootingLevel1ResultBlock& block) {
        EXPECT_EQ(block.bending[2].section, 2);
        EXPECT_EQ(block.bending[2].direction, 1) << "C-C runs across the bridge axis";
        EXPECT_EQ(block.bending[1].direction, 0);
        EXPECT_TRUE(block.shear[0].hasResults[0]);
        EXPECT_FALSE(block.shear[0].hasResults[1]);
        EXPECT_FALSE(block.bending[0].piles) << "a direct foundation draws no piles";
        // The two roots of a page are measured by different lengths: roots[0] uses the overhang,
        // roots[1] half the column width.
        for (const auto& page : block.bending) {
            EXPECT_DOUBLE_EQ(page.roots[0].m_dOverhang, page.overhang);
            EXPECT_DOUBLE_EQ(page.roots[1].m_dFaceOffset, page.halfColumnWidth);
        }
        // The user's edit: a bending check of B-B's lower side is on, the shear check is off.
        block.bending[1].roots[1].m_nCalculated = 1;
        // The new position checks that a root comes back with its contents: the model's root (1,
        // 1) must then count one.
        block.bending[1].roots[1].InsertPosition(std::make_unique<CRcMomentPosition>(), -1);
        block.shear[0].roots[0].m_nCalculated = 0;
        return forms::kIdOk;
    });
    commands.Run(kCmdFootingResults);
    EXPECT_EQ(Model().GetMomentCheckRoot(1, 1)->GetPositionCount(0), 1u);
    // The flags follow the roots after OK: bending was off and goes on because root (1, 1) is now
    // calculated; shear was on and goes off because root (0, 0), the one calculated before, no
    // longer is.
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingMoment1, 0), 0);
    EXPECT_EQ(Model().IsCalcDone(CalcBit::FootingShear1, 0), 0);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MenuCommands, TheLevel2FootingDisplayWritesBackTheRootsAndOnlyShowsTheSlabs) {
    Model().SetFoundationType(1);
    // One of the command's results is enough to enable it; bending and shear are not set, which
    // lets the recomputed bending flag show.
    Model().SetCalcDone(CalcBit::FootingSlab, 1);
    host.opener.Answer<FootingLevel2ResultBlock>("CPSheetDispFootingLV2Result", [](FootingLevel2ResultBlock& block) {
        EXPECT_TRUE(block.bending[0].piles) << "a pile foundation draws its piles";
        block.bending[3].roots[0].m_nCalculated = 1;
        block.shear[3].roots[0].m_nCalculated = 1;
        // 77 is a marker put into the block's slab; after OK it must be found in none of the
        // model's.
        block.slabs[0].m_nKindBits = 77;
        return forms::kIdOk;
    });
    commands.Run(kCmdFootingLevel2Results);
    EXPECT_EQ(Model().GetEqMomentCheckRoot(3, 0)->m_nCalculated, 1);
    EXPECT_EQ(Model().GetEqShearCheckRoot(3, 0)->m_nCalculated, 1);
    EXPECT_NE(Model().IsCalcDone(CalcBit::FootingMoment2, 0), 0) << "the level-2 bending flag is recomputed";
    for (int slab = 0; slab < 4; ++slab)
        if (const CFootingSlabRoot* root = Model().GetFootingSlabRoot(slab)) {
            EXPECT_NE(root->m_nKindBits, 77);
        }
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MenuCommands, TheLevel2ColumnDisplayMarksTheDocumentModifiedOnlyOnOk) {
    Model().SetCalcDone(CalcBit::ColumnLevel2, 1);
    // Cancel has to come first: once OK has set the modified flag, it would hide a wrong answer
    // here.
    host.opener.Answer<ColumnLevel2ResultBlock>("CColumnLV2ResultDlg", [](ColumnLevel2ResultBlock&) { return forms::kIdCancel; });
    commands.Run(kCmdColumnLevel2Results);
    EXPECT_FALSE(doc.IsModified());
    host.opener.Answer<ColumnLevel2ResultBlock>("CColumnLV2ResultDlg", [&](ColumnLevel2ResultBlock& block) {
        EXPECT_EQ(block.column, &Model().GetColumnInfo());
        return forms::kIdOk;
    });
    commands.Run(kCmdColumnLevel2Results);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(MenuCommands, TheQuantityAndCostTablesGetACopyAndTheColumnsShape) {
    CTarvoBodyOption body;
    Model().GetBodyOption(body);
    body.m_nColumnShape = 1;
    body.m_bHollow = 1;
    Model().SetBodyOption(body);
    Model().GetVolume().m_dExcavation = 123.4;
    Model().SetCalcDone(CalcBit::Volume | CalcBit::Cost, 1);
    for (const char* dialog : {"CQuantityResultDlg", "CCostResultDlg"}) {
        host.opener.Answer<VolumeResultBlock>(dialog, [&](VolumeResultBlock& block) {
            EXPECT_EQ(block.columnShape, 1);
            EXPECT_EQ(block.columnInterior, 1);
            EXPECT_DOUBLE_EQ(block.volume.m_dExcavation, 123.4);
            // Wipes the value in the first dialog's block. The second dialog still expects 123.4,
            // so each command must make its own copy from the model.
            block.volume.m_dExcavation = 0.0;
            return forms::kIdOk;
        });
    }
    commands.Run(kCmdQuantityResults);
    commands.Run(kCmdCostResults);
    EXPECT_DOUBLE_EQ(Model().GetVolume().m_dExcavation, 123.4) << "the tables show a copy";
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(MenuCommands, WithoutADocumentNothingRuns) {
    // Set after commands was built, so the document has to be asked for again on each run.
    host.document = nullptr;
    for (int command : {kCmdOptions, kCmdPrintOrder, kCmdPageFormat, kCmdViewFit, kCmdCostResults})
        EXPECT_TRUE(commands.Run(command));
    EXPECT_TRUE(host.opener.AskedFor().empty());
    EXPECT_EQ(host.updates, 0);
}

}  // namespace
}  // namespace pier::ui
