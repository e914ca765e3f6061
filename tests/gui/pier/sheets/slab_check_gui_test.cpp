// The footing's check as a slab on the screen: dialog 331 opened through the opener seam on the pile
// fixture (a section whose capacity cannot be computed gives its message and stays unchecked, an
// "OUT" section on red opens its stirrup display, Cancel after nothing ran closes without asking),
// dialog 334 of a failing run, the case table 701, and the result page with its verdicts and its
// table button.

#include "common/model/globals.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "gui/common/nested_dialogs.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/calc/footing/slab_footing_fixture.h"
#include "pier/report/fixtures/failing_slab.h"
#include "pier/report/fixtures/unchecked_footing.h"
#include "pier/calc/footing/slab_fields.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/footing/footing_slab_result.h"
#include "pier/model/footing/footing_slab_root.h"
#include "pier/ui/dialogs/footing/view/slab_stirrup_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/results/slab/view/slab_check_dialogs.h"
#include "platform/core/archive.h"
#include "platform/core/document_file.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "support/test_paths.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/frame.h>

namespace slab_check_gui {
namespace {

using namespace pier;

// The verdict is stored as passed in, not worked out from shear and ps, so a caller has to keep
// the three in step. The resistance terms add up: a ps of 1000 gives 900 + 100 = 1000, with 0 in
// the last place.
std::unique_ptr<CFootingSlabResult> Result(double moment, double shear, double ps, int ok) {
    auto result = std::make_unique<CFootingSlabResult>();
    result->SetResultValueA(moment);
    result->SetResultValueB(shear);
    result->m_dR = {ps - 100.0, 100.0, ps, 0.0};
    result->m_nJudgement = ok;
    result->SetCalculated(1);  // judged by the slab check
    return result;
}

// A failed section: Sd 1200 against Ps 1000, with diagonal bars.
void FillFailed(CFootingSlabRoot& slab) {
    // The faces all get the same value, so the table tests can expect "300.0" without depending on
    // which face a row shows.
    for (auto& face : slab.m_faces) face.m_dSc = 300.0;
    slab.m_dSc = 900.0;
    slab.m_dPs = 1000.0;
    slab.m_dAw = 300.0;
    slab.m_dRequiredAw = 450.0;
    // The order of the two results matters: the failing one (1200 > 1000) goes in first and the
    // passing one (700 < 1000) second. The governing index 0 set below and the table columns read
    // by the tests both count on it.
    slab.AddResult(Result(-50.0, 1200.0, 1000.0, 0));
    slab.AddResult(Result(-20.0, 700.0, 1000.0, 1));
    slab.m_nGoverning = 0;
    slab.SetEnabled(1, 0);
    slab.m_nPositionOk = 0;
    // Needed and Ready hand back references, so these assignments write into the slab itself. The
    // result page test clears Needed on the other three slabs to get the opposite state.
    pier::calc::slab::Needed(slab) = 1;
    pier::calc::slab::Ready(slab) = 1;
}

// As the slab form fills the dialog's block: the slab positions from the footing, copies of the
// four records, A-A applicable.
bool FillBlock(CVelquinDoc& doc, ui::SlabCheckBlock& block) {
    // A failed preparation returns before the block is touched, so callers assert on the result
    // before they use the slabs, whose pointers may still be null.
    if (calc::CalcFootingSlab(doc.GetModel()) == 0) return false;
    // The block keeps a plain pointer, so the document has to outlive it. The tests declare the
    // document first, or take it from the fixture.
    block.document = &doc;
    for (int k = 0; k < 4; ++k) {
        block.slabs[static_cast<std::size_t>(k)] = std::make_unique<CFootingSlabRoot>();
        block.slabs[static_cast<std::size_t>(k)]->CopyFrom(*doc.GetModel().GetFootingSlabRoot(k));
    }
    // This comes after the copying, which could otherwise overwrite the mark. It lets A-A's button
    // start a run even though no result exists yet.
    calc::slab::Ready(*block.slabs[0]) = 1;
    return true;
}

// The level-2 footing result sheet reduced to the slab page.
class SlabPageSheet : public sheets::PropertySheet {
public:
    SlabPageSheet(wxWindow* parent, const CTarvoPCalc& model) : sheets::PropertySheet(parent, U("ﾚﾍﾞﾙ2地震時の照査結果")) {
        // The page needs the sheet as its parent and is added before the sheet is set up. The
        // pointer kept here is for reading the page's lines and is good for as long as the sheet
        // exists, also after its modal run has ended.
        page = new CPPageDispFootingSlabResult(*this, 0, model);
        AddPage(page, U(SlabResultPagePresenter::kTab));
        sheets::SetupPropertySheet(*this, 720, true, false, false);
    }
    CPPageDispFootingSlabResult* page = nullptr;
};

// Each test gets a freshly loaded pile document and a shown host frame to parent its windows. The
// globals member is declared first, so it is built before the document and destroyed after it, and
// the unit system changed in SetUp falls within its lifetime.
class SlabCheckOnScreen : public ::testing::Test {
protected:
    void SetUp() override {
        g_UnitSystem = 1;
        std::vector<std::uint8_t> bytes;
        // The reader returns an optional error, so an empty value means the bytes were read. The
        // archive is then built over those bytes and the document loads itself from it.
        ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / "pile_si_ed4.zwd", bytes).has_value());
        platform::Archive ar(bytes);
        doc.Serialize(ar);
        // The fixture holds the footing's checks; these windows start from a footing not yet checked.
        report_fixtures::TakeFootingChecksBack(doc.GetModel());
        frame = new wxFrame(nullptr, wxID_ANY, "host");
        frame->Show();
    }
    void TearDown() override {
        // A top-level window is not deleted at once by Destroy but when events are next handled.
        // Pumping here finishes that, so no old frame is left for the following test.
        frame->Destroy();
        guitest::PumpEvents();
    }
    test_support::GlobalsScope globals;
    CVelquinDoc doc;
    wxFrame* frame = nullptr;
};

// Three sections stand in different states: A-A is ready but without a result, B-B holds the
// failed results and C-C is not available. The values are gathered while the dialog is open and
// compared once it has closed.
TEST_F(SlabCheckOnScreen, TheCheckDialogGivesARefusedRunsMessageAndOpensTheBarsOfAFailedSection) {
    ui::SlabCheckBlock block;
    ASSERT_TRUE(FillBlock(doc, block));
    FillFailed(*block.slabs[1]);
    guitest::OpenerRun run;
    std::string statusA, statusB;
    // The flags start at the opposite of what is expected, so a step that never ran makes the test
    // fail instead of passing by chance.
    bool redB = false, runCEnabled = true, barsAEnabled = true, barsBEnabled = false;
    bool stirrupsOpened = false;
    int result = 0;
    ASSERT_TRUE(run.Run(
        [&] {
            forms::WxFormOpener opener(frame);
            result = forms::OpenDialog(opener, ui::kSlabCheckDialog, block);
        },
        [&](wxDialog& dialog) {
            // The cast to a reference throws if the opener brings up another dialog class, so the
            // steps below never work on a wrong window.
            auto& check = dynamic_cast<CSlabCheckDlg&>(dialog);
            guitest::Settle();
            guitest::SaveShot(dialog, "slab_check_331");
            // The verdict colour and the button states are read before the first click, so they
            // show what the dialog made of the block on opening, not the effect of a run.
            redB = check.Lines().Verdict(1).IsOnRed();
            runCEnabled = check.Lines().SectionButton(2).IsEnabled();
            barsAEnabled = check.Lines().BarsButton(0).IsEnabled();
            barsBEnabled = check.Lines().BarsButton(1).IsEnabled();
            guitest::Click(check.Lines().SectionButton(0));
            // The refusal arrives as a message box while events are handled. Waiting for it before
            // the labels are read makes statusA the text after the refused run.
            guitest::PumpUntil([&] { return !run.Messages().empty(); });
            guitest::Settle();
            statusA = check.Lines().Verdict(0).GetLabel().utf8_string();
            statusB = check.Lines().Verdict(1).GetLabel().utf8_string();
            {
                // The slab takes the beam check's bars (the fixture's option): dialog 339.
                guitest::NestedDialogs stirrups;
                // The answer has to be in place before the bars button is clicked, because a modal
                // dialog holds up the click until it is closed. The block around it ends the
                // answer's life before Cancel is pressed.
                stirrups.ComeFirst();
                stirrups.Answer<CStirrupArrange339Dlg>([&](CStirrupArrange339Dlg&) {
                    stirrupsOpened = true;
                    return wxID_OK;
                });
                guitest::Click(check.Lines().BarsButton(1));
                guitest::Settle();
            }
            // The one run was refused, so there is no result to lose and Cancel has nothing to ask
            // about.
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        }));
    EXPECT_EQ(result, forms::kIdCancel);
    // One message means the refusal and nothing else: a question on Cancel would have been
    // recorded as a second. It is an assertion because the next check indexes the list.
    ASSERT_EQ(run.Messages().size(), 1u);
    // The run can stop at either of two stages, the acting forces or the shear capacity, and both
    // messages are accepted. The one received is printed on a mismatch.
    EXPECT_TRUE(run.Messages()[0] == "版の照査作用力の計算に失敗しました" ||
                run.Messages()[0] == "版に対するせん断耐力の照査に失敗しました")
        << run.Messages()[0];
    EXPECT_EQ(statusA, "-");
    EXPECT_EQ(statusB, "OUT");
    EXPECT_TRUE(redB);
    EXPECT_FALSE(runCEnabled);
    EXPECT_FALSE(barsAEnabled);
    EXPECT_TRUE(barsBEnabled);
    EXPECT_TRUE(stirrupsOpened);
}

// The result dialog is fed straight from a filled slab, with no document or opener. The case shown
// is the failing one, so Sd alone turns red and the sign reads 1200.0 > 1000.0.
TEST_F(SlabCheckOnScreen, TheRunsResultShowsSdOverPsOnRedWithTheSignsTurned) {
    CFootingSlabRoot slab;
    FillFailed(slab);
    SlabCaseResultPresenter presenter;
    presenter.CopyIn(slab, 0, false, 1);
    CCheckResultDlg dialog(frame, presenter, "SD345");
    guitest::DialogRun run;
    wxString sd, sdSign;
    bool sdRed = false, psRed = true, barsShown = true, noteShown = true;
    const int result = run.Run(dialog, [&] {
        guitest::Settle();
        guitest::SaveShot(dialog, "slab_result_334");
        sd = dialog.FindWindow(SlabCaseResultPresenter::kIdSd)->GetLabel();
        sdSign = dialog.FindWindow(SlabCaseResultPresenter::kIdSdSign)->GetLabel();
        // The cast is unchecked: both ids must belong to verdict labels, since a plain static text
        // has no red state to ask for.
        sdRed = static_cast<VerdictLabel*>(dialog.FindWindow(SlabCaseResultPresenter::kIdSd))->IsOnRed();
        psRed = static_cast<VerdictLabel*>(dialog.FindWindow(SlabCaseResultPresenter::kIdPs))->IsOnRed();
        // The bars button and the note are built in every case and hidden when not wanted, so the
        // test asks whether they are shown, not whether they exist.
        barsShown = dialog.FindWindow(SlabCaseResultPresenter::kIdBars)->IsShown();
        noteShown = dialog.FindWindow(SlabCaseResultPresenter::kIdNote)->IsShown();
        guitest::Click(*dialog.FindWindow(wxID_OK));
    });
    EXPECT_EQ(result, wxID_OK);
    EXPECT_EQ(sd, U("1200.0"));
    EXPECT_EQ(sdSign, U(">"));
    EXPECT_TRUE(sdRed);
    EXPECT_FALSE(psRed);
    EXPECT_FALSE(barsShown);
    EXPECT_FALSE(noteShown);
}

// The page reads the model directly, so the failed results are written into the model's own first
// slab and the other three are marked as not needed before the sheet is built. D-D then has to
// show "-" and a disabled button.
TEST_F(SlabCheckOnScreen, TheResultPageShowsTheVerdictsAndOpensTheCaseTable) {
    CTarvoPCalc& model = doc.GetModel();
    FillFailed(*model.GetFootingSlabRoot(0));
    for (int k = 1; k < 4; ++k) calc::slab::Needed(*model.GetFootingSlabRoot(k)) = 0;
    SlabPageSheet sheet(frame, model);
    CPPageDispFootingSlabResult* page = sheet.page;
    guitest::DialogRun run;
    std::string tableVerdict, tableShared;
    bool tableOpened = false, dSectionEnabled = true;
    std::string dVerdict;
    run.Run(sheet, [&] {
        guitest::Settle();
        guitest::SaveShot(sheet, "slab_result_page_751");
        dSectionEnabled = page->Lines().SectionButton(3).IsEnabled();
        dVerdict = page->Lines().Verdict(3).GetLabel().utf8_string();
        {
            guitest::NestedDialogUser table(sheet, {[&](wxDialog& shown) {
                // A pointer cast is used so that a wrong dialog gives null: the reading is
                // skipped, the dialog is still closed below, and tableOpened reports the mismatch.
                auto* typed = dynamic_cast<CSlabCheckTableDlg*>(&shown);
                tableOpened = typed != nullptr;
                if (typed != nullptr) {
                    // Cases start in column 3 and the verdict stands in row 12, so (12, 3) is the
                    // verdict of the first case, the failed one. The next read takes a face value
                    // from column 4, under the second case.
                    tableVerdict = typed->Grid().TextMatrix(12, 3);
                    tableShared = typed->Grid().TextMatrix(5, 4);
                }
                guitest::Settle();
                guitest::SaveShot(shown, "slab_table_701");
                shown.EndModal(wxID_CANCEL);
            }});
            guitest::Click(page->Lines().SectionButton(0));
            guitest::Settle();
        }
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    // The page can still be read here because the sheet is a local object: ending its modal run
    // hides it but does not delete it.
    EXPECT_EQ(page->Lines().Verdict(0).GetLabel(), U("OUT"));
    EXPECT_TRUE(page->Lines().Verdict(0).IsOnRed());
    EXPECT_FALSE(dSectionEnabled);
    EXPECT_EQ(dVerdict, "-");
    EXPECT_TRUE(tableOpened);
    EXPECT_EQ(tableVerdict, "OUT");
    EXPECT_EQ(tableShared, "300.0");
}

// The pile pier whose slab A-A fails in its second case (report_fixtures::MakeSlabCaseFail: Sd
// 30000.0 kN > Ps = 26685.1 + 0.0 kN), as its check left it: the result page says "OUT" on red for
// A-A, and its case table "OUT" under that case, with the raised shear above it.
TEST_F(SlabCheckOnScreen, AFootingThatFailsAsASlabShowsItsFailingCaseOut) {
    // A second document is loaded because the fixture's own has had its checks taken back, while
    // this test needs the checks that were saved with the file.
    CVelquinDoc failing;
    std::vector<std::uint8_t> bytes;
    ASSERT_FALSE(platform::ReadWholeFile(test_support::FixtureFolder() / "report" / "pile_si_ed4.zwd", bytes).has_value());
    platform::Archive ar(bytes);
    failing.Serialize(ar);
    CTarvoPCalc& model = failing.GetModel();
    ASSERT_TRUE(report_fixtures::MakeSlabCaseFail(model));
    SlabPageSheet sheet(frame, model);
    CPPageDispFootingSlabResult* page = sheet.page;
    guitest::DialogRun run;
    std::string verdict, shear;
    bool tableOpened = false;
    // The case index counts from 0 and the cases start in column 3, so the second case, index 1,
    // stands in column 4.
    const int column = 3 + report_fixtures::kFailingSlabCase;
    run.Run(sheet, [&] {
        guitest::Settle();
        {
            guitest::NestedDialogUser table(sheet, {[&](wxDialog& shown) {
                auto* typed = dynamic_cast<CSlabCheckTableDlg*>(&shown);
                tableOpened = typed != nullptr;
                if (typed != nullptr) {
                    verdict = typed->Grid().TextMatrix(12, column);
                    shear = typed->Grid().TextMatrix(3, column);
                }
                guitest::Settle();
                guitest::SaveShot(shown, "slab_table_701_failing_case");
                shown.EndModal(wxID_CANCEL);
            }});
            guitest::Click(page->Lines().SectionButton(report_fixtures::kFailingSlab));
            guitest::Settle();
        }
        guitest::Click(*sheet.FindWindow(wxID_OK));
    });
    EXPECT_EQ(page->Lines().Verdict(report_fixtures::kFailingSlab).GetLabel(), U("OUT"));
    EXPECT_TRUE(page->Lines().Verdict(report_fixtures::kFailingSlab).IsOnRed());
    EXPECT_TRUE(tableOpened);
    EXPECT_EQ(shear, "30000.0");
    EXPECT_EQ(verdict, "OUT") << "the failing case (Sd 30000.0 > Ps 26685.1)";
}

// The table is shown without the result page. Both cases are read, so a table that marked every
// case as failed, or none, would not pass.
TEST_F(SlabCheckOnScreen, TheCaseTableMarksTheFailedCaseAndRepeatsTheFaceShares) {
    CFootingSlabRoot slab;
    FillFailed(slab);
    SlabCheckTablePresenter presenter;
    presenter.CopyIn(slab, 0, 1);
    CSlabCheckTableDlg dialog(frame, presenter);
    guitest::DialogRun run;
    std::string first, second, shared;
    long firstBack = 0;
    const int result = run.Run(dialog, [&] {
        guitest::Settle();
        guitest::SaveShot(dialog, "slab_table_701_alone");
        first = dialog.Grid().TextMatrix(12, 3);
        second = dialog.Grid().TextMatrix(12, 4);
        // The face value is read under the second case although it belongs to the slab and not to
        // a case: it is repeated in each case's column.
        shared = dialog.Grid().TextMatrix(4, 4);
        // The colour is taken while the grid is on the screen, in blue-green-red order like the
        // constant it is compared with.
        firstBack = dialog.Grid().CellBackColorBgr(12, 3);
        guitest::Click(*dialog.FindWindow(wxID_CANCEL));
    });
    EXPECT_EQ(result, wxID_CANCEL);
    EXPECT_EQ(first, "OUT");
    EXPECT_EQ(second, "OK");
    EXPECT_EQ(shared, "300.0");
    EXPECT_EQ(firstBack, SlabCheckTablePresenter::kRed);
}

// The pile footing of the slab calculation's tests with A-A's faces given their bending sections.
void ShapeSlabFooting(CTarvoPCalc& model) {
    // The qualified name is needed: without it this function would call itself. The shape comes
    // first, since the bending sections and the option are set on the footing it makes.
    pier_footing_test::ShapeSlabFooting(model);
    pier_footing_test::GiveLowerBendingSections(model, {0, 2, 3});
    pier_footing_test::SetFootingOptionValue(model, kFootSlabBarSource, 1);
}

TEST_F(SlabCheckOnScreen, ARunShowsItsResultAndCancelAsksBeforeDiscardingIt) {
    CVelquinDoc footing;
    ShapeSlabFooting(footing.GetModel());
    ui::SlabCheckBlock block;
    ASSERT_TRUE(FillBlock(footing, block));
    guitest::OpenerRun run;
    // The answers are used in order: No for the first Cancel, Yes for the second.
    run.AnswerBoxes({wxID_NO, wxID_YES});
    std::string status;
    bool resultShown = false, barsButton = false, openAfterNo = false;
    int result = 0;
    ASSERT_TRUE(run.Run(
        [&] {
            forms::WxFormOpener opener(frame);
            result = forms::OpenDialog(opener, ui::kSlabCheckDialog, block);
        },
        [&](wxDialog& dialog) {
            auto& check = dynamic_cast<CSlabCheckDlg&>(dialog);
            {
                guitest::NestedDialogs nested;
                // The result dialog opens from within the click on A-A's button, so its answer is
                // registered first. Without it the click would wait on an open modal dialog.
                nested.ComeFirst();
                nested.Answer<CCheckResultDlg>([&](CCheckResultDlg& shown) {
                    resultShown = true;
                    barsButton = shown.FindWindow(SlabCaseResultPresenter::kIdBars)->IsShown();
                    return wxID_OK;
                });
                guitest::Click(check.Lines().SectionButton(0));
                guitest::Settle();
            }
            status = check.Lines().Verdict(0).GetLabel().utf8_string();
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
            guitest::Settle();
            // After No the dialog must still be in its modal loop. Reading this between the two
            // Cancels tells a refused close from one that went through.
            openAfterNo = dialog.IsModal();
            guitest::Click(*dialog.FindWindow(wxID_CANCEL));
        }));
    EXPECT_TRUE(resultShown);
    EXPECT_TRUE(barsButton);
    EXPECT_EQ(status, "OK");
    EXPECT_TRUE(openAfterNo);
    EXPECT_EQ(result, forms::kIdCancel);
    // The same question twice and nothing else: it was asked at each Cancel, and the run itself
    // gave no message.
    EXPECT_EQ(run.Messages(), (std::vector<std::string>{"変更を無効にしてよろしいですか", "変更を無効にしてよろしいですか"}));
}

}  // namespace
}  // namespace slab_check_gui
