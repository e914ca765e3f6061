// The parapet's option sheet, its check dialogs, the device's ultimate-moment dialogs and its result
// sheets on the screen, each opened by its real opener (the seam answered by the registered windows)
// and driven as a user would; a picture of each.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/parapet/falling_bridge_mu.h"
#include "abutment/ui/dialogs/parapet/parapet_check_runs.h"
#include "abutment/ui/forms/parapet/parapet_forms.h"
#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "common/model/globals.h"
#include "common/rc/materials/steel_bar_table.h"
#include "common/rc/section/rc_rectangle.h"
#include "common/rc/section/rc_steel_bar_info.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "gui/common/opener_run.h"
#include "platform/ui/flex_grid.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/notebook.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcclient.h>
#include <wx/notebook.h>
#include <wx/stattext.h>

namespace abutment::ui {
namespace {

// Stands in for the main window so the dialogs run on a bare document. Forms reach the document
// and the opener through the FormContext overrides, while the tests use Model() and the public
// members directly.
class ParapetWindowContext : public FormContext {
public:
    CTamsoloDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    // Does nothing because no views exist here. A test therefore judges a dialog by the document
    // and by what its windows show.
    void UpdateAllViews() override {}
    CTarvoACalc& Model() { return doc.GetModel(); }

    // Members are built in this order and destroyed in reverse, so the globals scope exists before
    // the document is built and is still there when the document goes. Keep it declared first.
    test_support::GlobalsScope globals;
    CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
};

// Gives each test a fresh context with a small parapet wall. The tests write checks and results
// straight into the model, so they run no calculation before opening a result sheet.
class ParapetWindows : public ::testing::Test {
protected:
    ParapetWindows() {
        g_AbutmentProgram = 1;
        // The wall is read into a local record, changed and put back with SetStructWall. Only
        // three dimensions are replaced and the others stay as the document had them; without the
        // write-back the changes would be lost with the local.
        CTarvoStructWall wall;
        context.Model().GetStructWall(wall);
        wall.m_dHP = 1.0;
        wall.m_dBP = 0.4;
        wall.m_dBS = 0.6;
        context.Model().SetStructWall(wall);
        // Done last, so that IsModified() in a test reflects what the test and its dialogs did and
        // not this setup.
        context.doc.SetModifiedFlag(false);
    }
    // FindWindow searches the children at every depth, so pass the page and not the whole sheet.
    // Control ids repeat between pages: 1462 is read on both page 0 and page 1 of the result
    // sheet.
    wxWindow& In(wxWindow& window, int id) {
        wxWindow* found = window.FindWindow(id);
        EXPECT_NE(found, nullptr) << id;
        return *found;
    }
    std::string Label(wxWindow& window, int id) { return In(window, id).GetLabel().utf8_string(); }
    ParapetWindowContext context;
};

// The slab's option starts off and is ticked in the sheet, the device's option starts on under an
// edition that locks it, and OK has to keep the two apart.
TEST_F(ParapetWindows, OptionSheetOpensTheSlabsMethodWithItsCheckAndOkClearsTheParapetResults) {
    g_CodeEdition = 2;
    CParapetInfo& p = context.Model().GetParapetInfo();
    // Set while the slab itself is still off, so the test can see that ticking the slab and
    // pressing OK keeps the stored method.
    p.m_nApproachSlabForces = 1;
    p.m_nDevice = 1;
    // Both bits are marked done beforehand, since otherwise the final check that OK cleared them
    // would pass without OK doing anything.
    context.Model().SetCalcDone(0x3, 1);
    // Each flag starts at the opposite of its expected value. If the driving lambda never runs or
    // leaves early, the expectations below fail. The other tests start their flags the same way.
    bool methodBefore = true, methodAfter = false, deviceEnabled = true;
    guitest::OpenerRun run;
    CFDataParapetOption form(context);
    // The first lambda opens the dialog and the second drives it. An ASSERT inside the second
    // leaves only that lambda, which is why most findings are copied to locals and checked after
    // Run returns.
    ASSERT_TRUE(run.Run([&] { form.OnSettings(); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                            ASSERT_EQ(sheet.PageCount(), 3);
                            sheet.ActivatePage(1);
                            guitest::PumpEvents();
                            wxWindow& slabPage = sheet.Page(1);
                            // Read before 1354 is clicked. The pair of readings shows that the
                            // click is what enables 1355, not merely that it ends up enabled.
                            methodBefore = In(slabPage, 1355).IsEnabled();
                            guitest::Click(In(slabPage, 1354));
                            guitest::PumpEvents();
                            methodAfter = In(slabPage, 1355).IsEnabled();
                            guitest::SaveShot(dialog, "abutment_parapet_options_slab");
                            sheet.ActivatePage(2);
                            guitest::PumpEvents();
                            deviceEnabled = In(sheet.Page(2), 1356).IsEnabled();
                            guitest::SaveShot(dialog, "abutment_parapet_options_device");
                            guitest::Click(In(dialog, wxID_OK));
                        }));
    EXPECT_FALSE(methodBefore);
    EXPECT_TRUE(methodAfter);
    EXPECT_FALSE(deviceEnabled);
    // p refers to the model's own record, so it shows what OK stored. This field was never set by
    // the test and comes from the click on 1354.
    EXPECT_EQ(p.m_nApproachSlab, 1);
    EXPECT_EQ(p.m_nApproachSlabForces, 1);
    EXPECT_EQ(p.m_nDevice, 1);  // not written back under H6 and older
    EXPECT_EQ(context.Model().IsCalcDone(0x3, 0), 0);
    EXPECT_TRUE(context.doc.IsModified());
}

// The back face's "配筋表示..." with the fall-prevention device from edition index 4: the face's bars
// by the allowable-stress design, then the device's by the maximum resisting moment, each on its
// page with nothing cut.
TEST_F(ParapetWindows, TheBackFaceBarsWithTheDeviceShowBothArrangements) {
    g_CodeEdition = 4;
    g_UnitSystem = 1;
    CParapetInfo& p = context.Model().GetParapetInfo();
    p.m_nDevice = 1;
    // Fills a record as a finished check would leave it, with one layer of D19. The area has to
    // agree at layer and face level: 5 bars give 5 × 286.5 = 1432.5 and 12 bars give 3438.
    const auto bars = [](CRcBentStArrInfo& record, double width, int count) {
        auto section = std::make_unique<CRcRectangleSingle>(400.0, width, 0.0, 0.0);
        section->SetLayerCount(0, 1);
        CRcSteelBarInfo& layer = *section->GetBarLayer(0, 0);
        layer.SetCover(100.0);
        layer.SetBarName("D19");
        layer.SetBarArea(286.5);
        layer.SetBarCount(count);
        layer.SetLayerArea(count * 286.5);
        // With a single layer, the face's total equals the layer's area and its centroid lies at
        // the layer's cover, 100. A second layer would need a real sum and a weighted centroid.
        section->SetFaceBarArea(0, count * 286.5);
        section->SetFaceBarCentroid(0, 100.0);
        // The record takes over the section here, so the local pointer is empty afterwards.
        // Anything still to be set on the section or its layer belongs above this line.
        record.SetSection(std::move(section));
    };
    // The two arrangements differ in width and bar count, 5 over 1000 and 12 over 2500, and each
    // ends up on its own tab.
    bars(*p.GetMomentRoot(1).GetBentBarArrangement(), 1000.0, 5);
    bars(p.m_deviceBendBars, 2500.0, 12);
    p.GetMomentRoot(1).SetEnabled(1, 0);
    p.m_device.m_nMomentOk = 1;
    context.Model().SetCalcDone(0x1, 1);
    std::vector<std::string> tabs, cut;
    std::string title;
    bool opened = false;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { ShowParapetResults(context.opener, context.doc); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                            guitest::OpenerRun shown;
                            // The arrangement sheet opens on top of the result sheet, so a second
                            // OpenerRun drives it inside the first. It must be closed before the
                            // outer OK is clicked. The outcome goes to a local and is checked at
                            // the end.
                            opened = shown.Run([&] { guitest::Click(In(sheet.Page(0), 1463)); }, [&](wxDialog& arrange) {
                                auto& pages = dynamic_cast<sheets::Sheet&>(arrange);
                                title = arrange.GetTitle().utf8_string();
                                for (int i = 0; i < pages.PageCount(); ++i) {
                                    tabs.push_back(pages.GetBookCtrl()->GetPageText(i).utf8_string());
                                    // Each page is brought to the front and its events handled
                                    // before its grids are measured and the picture taken.
                                    pages.ActivatePage(i);
                                    guitest::PumpEvents();
                                    for (const std::string& grid : guitest::CutGrids(pages.Page(i), true)) cut.push_back(grid);
                                    guitest::SaveShot(arrange, "abutment_parapet_device_bars_" + std::to_string(i));
                                }
                                guitest::Click(In(arrange, wxID_OK));
                            });
                            guitest::Click(In(dialog, wxID_OK));
                        }));
    EXPECT_TRUE(opened);
    EXPECT_EQ(title, "配筋の表示");
    EXPECT_EQ(tabs, (std::vector<std::string>{"許容応力度法による配筋", "最大抵抗曲げﾓｰﾒﾝﾄによる配筋"}));
    // Comparing with an empty list, rather than testing for emptiness, makes a failure print the
    // names of the cut grids.
    EXPECT_EQ(cut, std::vector<std::string>{});
}

// The failure is entered only on the device, with its moment 120 above its resistance 100. The
// back face's own verdict is not set, so the OUT in its row has to come from the device.
TEST_F(ParapetWindows, ResultSheetPaintsAFailedDeviceCheckRedAndOpensTheDevicePages) {
    g_CodeEdition = 3;
    CParapetInfo& p = context.Model().GetParapetInfo();
    p.m_nDevice = 1;
    // Only root 1 is enabled, here for bending and below for shear. The front row therefore shows
    // "-" and its detail button stays off.
    p.GetMomentRoot(1).SetEnabled(1, 0);
    p.m_device.m_nMomentOk = 0;
    p.m_device.m_dMo = 120.0;
    p.m_device.m_dMu = 100.0;
    p.GetShearRoot(1).SetEnabled(1, 0);
    // Both shear verdicts of the device pass while its bending fails, so the same label id must
    // read OK on the shear page and OUT on the bending page.
    p.m_device.m_nPunchingOk = 1;
    p.m_device.m_nCapacityOk = 1;
    context.Model().SetCalcDone(0x1, 1);
    // Checks that the values entered above are enough for the result command to be available,
    // before the sheet is opened directly.
    ASSERT_TRUE(IsParapetResultCommandEnabled(context.Model()));
    std::string front, back, shearBack;
    bool backRed = false, frontDetail = true;
    std::string deviceVerdict;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { ShowParapetResults(context.opener, context.doc); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                            ASSERT_EQ(sheet.PageCount(), 2);
                            front = Label(sheet.Page(0), 1459);
                            back = Label(sheet.Page(0), 1462);
                            // The cast to a reference throws if the control is not a VerdictLabel,
                            // so a label of another class cannot pass as merely not red.
                            backRed = dynamic_cast<VerdictLabel&>(In(sheet.Page(0), 1462)).IsOnRed();
                            frontDetail = In(sheet.Page(0), 1458).IsEnabled();
                            guitest::SaveShot(dialog, "abutment_parapet_results_bending");
                            guitest::OpenerRun detail;
                            // The result of this inner run is not checked here. If the device's
                            // pages fail to open, deviceVerdict stays empty and the comparison
                            // with "OUT" fails.
                            detail.Run([&] { guitest::Click(In(sheet.Page(0), 1461)); },
                                       [&](wxDialog& device) {
                                           auto& pages = dynamic_cast<sheets::Sheet&>(device);
                                           pages.ActivatePage(2);
                                           guitest::PumpEvents();
                                           deviceVerdict = Label(pages.Page(2), 1226);
                                           guitest::SaveShot(device, "abutment_parapet_device_mu_page");
                                           guitest::Click(In(device, wxID_OK));
                                       });
                            sheet.ActivatePage(1);
                            guitest::PumpEvents();
                            shearBack = Label(sheet.Page(1), 1462);
                            guitest::SaveShot(dialog, "abutment_parapet_results_shear");
                            guitest::Click(In(dialog, wxID_OK));
                        }));
    EXPECT_EQ(front, "-");
    EXPECT_EQ(back, "OUT");
    EXPECT_TRUE(backRed);
    EXPECT_FALSE(frontDetail);
    EXPECT_EQ(deviceVerdict, "OUT");
    EXPECT_EQ(shearBack, "OK");
    // Looking at results must leave the document unmodified, and the direct writes to the model
    // above do not set the flag either.
    EXPECT_FALSE(context.doc.IsModified());
}

// Two independent parts share the edition and unit settings: first the bending dialog, opened and
// cancelled, then the device's dialog, run through its check to OK.
TEST_F(ParapetWindows, BendingDialogKeepsTheFrontFaceForTheSlabAndTheDeviceDialogChecksItsBars) {
    g_CodeEdition = 3;
    g_UnitSystem = 1;
    bool frontRun = true, backRun = false;
    guitest::OpenerRun run;
    ParapetMomentBlock block{&context.doc};
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(context.opener, kParapetMomentDialog, block); },
                        [&](wxDialog& dialog) {
                            // Nothing in this test turns the approach slab on, so the front face's
                            // run button is expected off while the back face's is on.
                            frontRun = In(dialog, ParapetCheckDialogLogic::kIdFrontRun).IsEnabled();
                            backRun = In(dialog, ParapetCheckDialogLogic::kIdBackRun).IsEnabled();
                            guitest::SaveShot(dialog, "abutment_parapet_bending_dialog");
                            guitest::Click(In(dialog, wxID_CANCEL));
                        }));
    EXPECT_FALSE(frontRun);
    EXPECT_TRUE(backRun);
    EXPECT_TRUE(run.Messages().empty());  // nothing calculated: no question

    // Dialog 601 on one layer of D25, 5 a metre, over 2000 mm: the check opens 794.
    FallingBridgeMuBlock mu;
    CRcMember member;
    member.m_material.m_strSteelGrade = "SD345";
    // The block keeps only a pointer, so member has to live until the dialog has closed.
    mu.member = &member;
    auto section = std::make_unique<CRcRectangleSingle>(500.0, 2000.0, 0.0, 0.0);
    section->SetLayerCount(0, 1);
    CSteelBar bar;
    // A negative index means the bar was not found. On success the lookup fills bar, whose area is
    // used for the layer below in place of a typed number.
    ASSERT_GE(SteelBarTableFindBarIndex("SD345", "D25", bar), 0);
    CRcSteelBarInfo& layer = *section->GetBarLayer(0, 0);
    layer.SetCover(100.0);
    layer.SetBarName("D25");
    layer.SetBarArea(bar.m_dArea);
    layer.SetBarCount(5);
    mu.bars.SetSection(std::move(section));
    // The result record also carries input. Strengths, width and acting moment are set here, and
    // the check writes the verdict and m_dMu into the same record. The width repeats the section's
    // 2000.
    mu.result.m_dSigmaCk = 24.0;
    mu.result.m_dSigmaSy = 345.0;
    mu.result.m_dB = 2000.0;
    mu.result.m_dMo = 100.0;
    bool okBefore = true, okAfter = false;
    std::string verdict;
    std::vector<std::string> cutHeadings;
    guitest::OpenerRun device;
    int answer = 0;
    ASSERT_TRUE(device.Run([&] { answer = forms::OpenDialog(context.opener, kFallingBridgeMuDialog, mu); },
                           [&](wxDialog& dialog) {
                               okBefore = In(dialog, wxID_OK).IsEnabled();
                               // Each heading of the bar grid whole in its column, in the toolkit's font.
                               auto& grid = dynamic_cast<platform::FlexGrid&>(In(dialog, FallingBridgeMuPresenter::kIdGrid));
                               wxClientDC dc(grid.GetGridWindow());
                               for (int col = 0; col < grid.Cols(); ++col) {
                                   // The font is set for each cell because the device context
                                   // would otherwise measure with its own font. A heading exactly
                                   // as wide as its column still counts as whole.
                                   dc.SetFont(grid.GetCellFont(0, col));
                                   const wxString heading = grid.GetCellValue(0, col);
                                   if (dc.GetTextExtent(heading).x > grid.GetColSize(col))
                                       cutHeadings.push_back(heading.utf8_string());
                               }
                               guitest::SaveShot(dialog, "abutment_falling_bridge_mu");
                               guitest::OpenerRun result;
                               // Button 1009 runs the check and opens the result dialog over this
                               // one. OK is read before and after, since it becomes available only
                               // once the check has been run.
                               result.Run([&] { guitest::Click(In(dialog, 1009)); },
                                          [&](wxDialog& line) {
                                              verdict = Label(line, 1668);
                                              guitest::SaveShot(line, "abutment_falling_bridge_mu_result");
                                              guitest::Click(In(line, wxID_OK));
                                          });
                               guitest::PumpEvents();
                               okAfter = In(dialog, wxID_OK).IsEnabled();
                               guitest::Click(In(dialog, wxID_OK));
                           }));
    EXPECT_FALSE(okBefore);
    EXPECT_TRUE(okAfter);
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(cutHeadings.empty()) << cutHeadings.front();
    EXPECT_EQ(verdict, "全て満足します");
    EXPECT_EQ(answer, forms::kIdOk);
    EXPECT_EQ(mu.result.m_nMomentOk, 1);
    // The acting moment was entered as 100, so a passing verdict has to come with a resistance
    // above it.
    EXPECT_GT(mu.result.m_dMu, 100.0);
}

// One arrangement is marked not shown and the other shown, to see that hiding affects only the
// page it belongs to.
TEST_F(ParapetWindows, StirrupSheetHidesAnArrangementNotShown) {
    CRcShearStArrInfo face, device;
    face.m_dAreaByForce = 120.0;
    face.m_dRequiredArea = 120.0;
    // 100 is below the required 120, so this arrangement fails and its label must be red even
    // though its figure is hidden.
    face.m_dAw = 100.0;
    device.m_dAw = 200.0;
    device.m_strBarName = "D13";
    ParapetStirrupDisplayBlock block;
    // The three lists run in parallel: index 0 is the face, which is not shown, and index 1 the
    // device, which is. The block points at the two local records, so they must outlive the
    // dialog.
    block.captions = {"許容応力度法に対する配筋", "せん断耐力に対する配筋"};
    block.arrangements = {&face, &device};
    block.shown = {0, 1};
    std::string aw, bar;
    bool red = false;
    guitest::OpenerRun run;
    ASSERT_TRUE(run.Run([&] { forms::OpenDialog(context.opener, kParapetStirrupSheet, block); },
                        [&](wxDialog& dialog) {
                            auto& sheet = dynamic_cast<sheets::Sheet&>(dialog);
                            aw = Label(sheet.Page(0), 1703);
                            red = dynamic_cast<VerdictLabel&>(In(sheet.Page(0), 1703)).IsOnRed();
                            bar = Label(sheet.Page(1), 1705);
                            guitest::SaveShot(dialog, "abutment_parapet_stirrups");
                            guitest::Click(In(dialog, wxID_OK));
                        }));
    // The mask is exactly 26 asterisks in place of the figure. It replaces only the text, and the
    // red background checked next remains.
    EXPECT_EQ(aw, std::string(26, '*'));
    EXPECT_TRUE(red);
    EXPECT_EQ(bar, "D13");
}

}  // namespace
}  // namespace abutment::ui
