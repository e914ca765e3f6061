// The protocol every input form follows, on two forms made for the test in the pattern of the
// program's forms: a settings form that edits the unit weights through its dialog, and a
// calculation form with a summary grid.

#include "pier/ui/forms/form_base.h"

#include "pier/calc/checks/preconditions.h"
#include "pier/model/calc_status_bits.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/ui/forms/dummy_frame.h"
#include "pier/ui/forms/f_data_nothing.h"
#include "platform/core/message_service.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pier::ui {
namespace {

// The main window as a form meets it; it logs what the form asks of it.
class FakeContext : public FormContext {
public:
    CVelquinDoc& Document() override { return doc; }
    forms::FormOpener& Opener() override { return opener; }
    // The call is only logged, which lets the order test place this step between the copy back and
    // the redisplay.
    void UpdateAllViews() override { log.push_back("update views"); }
    // The refused calculation is checked through an empty log, so a wait cursor begun too early
    // would show up there as an entry.
    void BeginWaitCursor() override { log.push_back("wait"); }
    void EndWaitCursor() override { log.push_back("wait end"); }

    CVelquinDoc doc;
    // It answers by the dialog's class name and block type. Without a matching script it answers
    // Cancel, so a test has to script the dialog before it calls OnSettings.
    forms::ScriptedOpener opener;
    // UnitWeightForm writes here too, through a reference, so that calls on the form and on the
    // context stand in one sequence.
    std::vector<std::string> log;
};

constexpr int kConcreteControl = 1101;
// The same mask that SetUp marks as done, so one query before and after shows whether the results
// were cleared.
constexpr int kSettingsClears = CalcBit::All;

class UnitWeightForm : public CFormBase {
public:
    // The form keeps a reference to the context's log, so the context has to outlive it.
    explicit UnitWeightForm(FakeContext& context) : CFormBase(215, context), m_log(context.log) {}
    // The weight is read from the model and not from a dialog's copy; the default 24.5 comes out
    // of the format and the trimming as 24.50.
    void Display() override {
        m_log.push_back("display");
        Out().SetNumber(kConcreteControl, "%10.2f", Model().GetUnitWeight().m_dBeamConcrete, true);
    }
    // The dialog edits a local copy. The model is written only in the lambda, which the base runs
    // on OK; on Cancel the copy is dropped and the result is false.
    bool OnSettings() {
        CUnitWeight copy = Model().GetUnitWeight();
        return ExchangeSettings({"CDataUnitWeightDlg", 216}, copy,
                                [this](const CUnitWeight& edited) {
                                    // The copy back has to come before the redisplay, because
                                    // Display reads the model: run earlier, it would still show
                                    // 24.50 after 1234.5 was accepted.
                                    m_log.push_back("copy back");
                                    Model().SetUnitWeight(edited);
                                },
                                kSettingsClears, true);
    }

private:
    std::vector<std::string>& m_log;
};

// The verdict is a public string, so a test can change it between two displays without running a
// calculation.
class StabilityForm : public CFormBase {
public:
    explicit StabilityForm(FakeContext& context) : CFormBase(378, context) {}
    void Display() override {
        GridCells& grid = Out().Grid();
        // The size comes before the cells, since a write outside the grid is dropped.
        grid.SetRows(2);
        grid.SetCols(2);
        grid.SetFixedRows(1);
        grid.SetGridCell(0, 1, "判定", kAlignCentre);
        grid.SetVerdictCell(1, 1, verdict);
    }
    void OnCalculate() {
        // The return stands before the wait cursor and the modified flag, so a refused calculation
        // leaves neither a log entry nor a changed document.
        if (!CheckPreconditions(calc::CalcType::Stability)) return;
        // The object lives until the function returns, so the redisplay also runs within its
        // scope.
        WaitCursor wait(*this);
        MarkModified();
        Display();
    }
    std::string verdict = "-";
};

class FormProtocol : public ::testing::Test {
protected:
    // All results start as done and the flag starts lowered, so both a clearing and a marking can
    // be seen. The flag is lowered last, so preparing the model does not count as a change.
    void SetUp() override {
        context.doc.GetModel().SetCalcDone(CalcBit::All, 1);
        context.doc.SetModifiedFlag(false);
    }
    // Declared before the context, so it is constructed first and destroyed last, and the document
    // lives wholly within it.
    test_support::GlobalsScope globals;
    FakeContext context;
};

TEST_F(FormProtocol, TheFirstDisplayClearsTheFlag) {
    UnitWeightForm form(context);
    EXPECT_TRUE(form.IsFirstDisplay());
    EXPECT_EQ(form.FormId(), 215);
    form.OnInitialUpdate();
    EXPECT_FALSE(form.IsFirstDisplay());
    EXPECT_EQ(form.Shown().Text(kConcreteControl), "24.50");
}

TEST_F(FormProtocol, CancelledSettingsChangeNothing) {
    UnitWeightForm form(context);
    form.OnInitialUpdate();
    context.opener.Answer<CUnitWeight>("CDataUnitWeightDlg", [](CUnitWeight& copy) {
        copy.m_dBeamConcrete = 23.0;
        return forms::kIdCancel;
    });
    // This drops the "display" entry of the first update; an empty log afterwards then means that
    // Cancel does not even redisplay.
    context.log.clear();
    EXPECT_FALSE(form.OnSettings());
    EXPECT_DOUBLE_EQ(context.doc.GetModel().GetUnitWeight().m_dBeamConcrete, 24.5);
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_NE(context.doc.GetModel().IsCalcDone(CalcBit::All, 0), 0);
    EXPECT_TRUE(context.log.empty());
    ASSERT_EQ(context.opener.AskedFor().size(), 1u);
    EXPECT_EQ(context.opener.AskedFor()[0].className, "CDataUnitWeightDlg");
    EXPECT_EQ(context.opener.AskedFor()[0].id, 216);
}

// No script, an opener that only cancels and a script for another block type all end as Cancel, so
// the form neither marks nor clears anything.
TEST_F(FormProtocol, ADialogNotYetBuiltAnswersCancel) {
    UnitWeightForm form(context);
    EXPECT_FALSE(form.OnSettings());  // nothing scripted: the opener answers Cancel
    forms::CancellingOpener none;
    CUnitWeight copy;
    EXPECT_EQ(forms::OpenDialog(none, {"CDataUnitWeightDlg", 216}, copy), forms::kIdCancel);
    // A script for another block type does not answer this dialog.
    context.opener.AnswerOk<int>("CDataUnitWeightDlg");
    EXPECT_FALSE(form.OnSettings());
    EXPECT_FALSE(context.doc.IsModified());
}

// Marking and clearing write no log entry, so the log fixes the order of the other three steps
// only; the flag and the results are checked by their final state.
TEST_F(FormProtocol, ConfirmedSettingsCopyBackMarkClearUpdateTheViewsAndRedisplayInThisOrder) {
    UnitWeightForm form(context);
    form.OnInitialUpdate();
    context.opener.Answer<CUnitWeight>("CDataUnitWeightDlg", [](CUnitWeight& copy) {
        copy.m_dBeamConcrete = 1234.5;
        return forms::kIdOk;
    });
    context.log.clear();
    EXPECT_TRUE(form.OnSettings());
    EXPECT_EQ(context.log, (std::vector<std::string>{"copy back", "update views", "display"}));
    EXPECT_DOUBLE_EQ(context.doc.GetModel().GetUnitWeight().m_dBeamConcrete, 1234.5);
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.doc.GetModel().IsCalcDone(CalcBit::All, 0), 0);
    EXPECT_EQ(form.Shown().Text(kConcreteControl), "1234.50");
}

// OK alone decides, without a comparison of the copy with the model. The form has had no initial
// update here, so the exchange must work without one.
TEST_F(FormProtocol, ConfirmingWithoutAChangeStillMarksAndClears) {
    UnitWeightForm form(context);
    context.opener.AnswerOk<CUnitWeight>("CDataUnitWeightDlg");
    EXPECT_TRUE(form.OnSettings());
    EXPECT_TRUE(context.doc.IsModified());
    EXPECT_EQ(context.doc.GetModel().IsCalcDone(CalcBit::All, 0), 0);
}

// "1234.50" has seven characters, so a width of 10 puts three spaces in front unless the text is
// trimmed. A control not yet written reads as empty and enabled.
TEST_F(FormProtocol, NumbersAreShownTrimmedOrInTheirFieldWidth) {
    FormDisplay display;
    display.SetNumber(1, "%10.2f", 1234.5, true);
    display.SetNumber(2, "%10.2f", 1234.5, false);
    EXPECT_EQ(display.Text(1), "1234.50");
    EXPECT_EQ(display.Text(2), "   1234.50");
    EXPECT_EQ(display.Text(3), "");
    EXPECT_TRUE(display.IsEnabled(3));
    display.Enable(3, false);
    EXPECT_FALSE(display.IsEnabled(3));
}

TEST_F(FormProtocol, ACalculationStopsAtAFailedPreconditionWithItsMessage) {
    platform::RecordingMessageService messages;
    platform::ScopedMessageService useRecorder(messages);
    StabilityForm form(context);
    form.OnInitialUpdate();
    // This undoes the finished state from SetUp, so the refusal is met with no result standing.
    context.doc.GetModel().ClearCalcDone(CalcBit::All);
    // A new document has no load cases: the stability calculation refuses with its message.
    form.OnCalculate();
    EXPECT_FALSE(messages.Shown().empty());
    EXPECT_FALSE(context.doc.IsModified());
    EXPECT_TRUE(context.log.empty());
}

// The same grid reference is read after both displays, so the second one has to write the colour
// anew: a red left from OUT would fail the last line.
TEST_F(FormProtocol, AGridCellTurnsRedForOutAndBackForOk) {
    StabilityForm form(context);
    form.verdict = "OUT";
    form.OnInitialUpdate();
    const GridCells& grid = form.Shown().Grid();
    EXPECT_EQ(grid.Text(0, 1), "判定");
    ASSERT_NE(grid.Cell(1, 1), nullptr);
    EXPECT_EQ(grid.Cell(1, 1)->backColour, kGridRed);
    EXPECT_EQ(grid.Cell(1, 1)->alignment, kAlignCentre);
    form.verdict = "OK";
    form.Display();
    EXPECT_EQ(grid.Text(1, 1), "OK");
    EXPECT_EQ(grid.Cell(1, 1)->backColour, kGridDefaultColour);
}

TEST(GridCells, SetGridCellWritesTheCellItSelectsAndCountsColourTheirCell) {
    GridCells grid;
    grid.SetRows(3);
    grid.SetCols(3);
    grid.SetGridCell(2, 1, "right", kAlignRight);
    EXPECT_EQ(grid.Row(), 2);
    EXPECT_EQ(grid.Col(), 1);
    EXPECT_EQ(grid.Cell(2, 1)->alignment, kAlignRight);
    // The properties act on the cell selected last.
    grid.SetText("again");
    EXPECT_EQ(grid.Text(2, 1), "again");
    // A count of zero is expected in kGridWhite, whereas an OK verdict is expected in
    // kGridDefaultColour.
    grid.SetFailureCountCell(1, 2, 0);
    EXPECT_EQ(grid.Cell(1, 2)->backColour, kGridWhite);
    grid.SetFailureCountCell(1, 2, 3);
    EXPECT_EQ(grid.Cell(1, 2)->backColour, kGridRed);
    EXPECT_EQ(grid.Text(1, 2), "3");
    // Outside the grid nothing is written; shrinking drops the cells outside.
    grid.SetGridCell(5, 0, "x", kAlignLeft);
    EXPECT_EQ(grid.Cell(5, 0), nullptr);
    // With two rows only the row indexes 0 and 1 remain, so cell (2, 1) goes and cell (1, 2)
    // stays.
    grid.SetRows(2);
    EXPECT_EQ(grid.Cell(2, 1), nullptr);
    EXPECT_NE(grid.Cell(1, 2), nullptr);
}

TEST_F(FormProtocol, TheEmptyFormsShowWhatTheySay) {
    CFDataNothing nothing(context);
    EXPECT_EQ(nothing.FormId(), 497);
    nothing.OnInitialUpdate();
    EXPECT_EQ(nothing.Shown().Text(CFDataNothing::kMessageControl), "※入力項目はありません");
    CDummyFrame dummy(context);
    EXPECT_EQ(dummy.FormId(), 158);
    dummy.OnInitialUpdate();
    EXPECT_TRUE(dummy.Shown().Texts().empty());
}

}  // namespace
}  // namespace pier::ui
