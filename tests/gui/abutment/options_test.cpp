// The abutment's options command on the screen, run through the program's own opener seam on a
// document: the shared sheet "ｵﾌﾟｼｮﾝ" on the abutment's templates, a user's radio clicks, Apply while
// the sheet is open, OK and Cancel, and the option record, the globals, the modified flag and the
// result bits after each.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/root/tarvo_option_info.h"
#include "abutment/ui/dialogs/footing/changed_case_table.h"
#include "abutment/ui/sheets/options/page_format_command.h"
#include "abutment/ui/sheets/options/program_options_command.h"
#include "abutment/ui/sheets/options/view/page_format_sheet.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/dialogs/changed_cases/view/changed_case_list_dlg.h"
#include "common/ui/option_sheets/view/program_options_sheet.h"
#include "common/ui/sheets/sheet_layout.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "gui/gui_test_support.h"
#include "platform/ui/flex_grid.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/frame.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using abutment::ui::RunOptionsCommand;

class AbutmentOptionsSheet : public ::testing::Test {
protected:
    AbutmentOptionsSheet() {
        g_AbutmentProgram = 1;
        doc.OnNewDocument();
        SetOptions(2, 1, 0);
        Model().SetCalcDone(kEveryBit, 1);
        doc.SetModifiedFlag(false);
    }
    abutment::CTarvoACalc& Model() { return doc.GetModel(); }
    void SetOptions(int edition, int unitSystem, int rule) {
        abutment::CTarvoOptionInfo options;
        Model().GetOptionInfo(options);
        options.m_nCodeEdition = edition;
        options.m_nUnitSystem = unitSystem;
        options.m_nMinRebarRule = rule;
        Model().SetOptionInfo(options);
    }
    // The member and stability results are cleared; quantities (0x800) and cost (0x1000) stay done
    // (0x10 names no result).
    void ExpectMemberResultsCleared() {
        for (std::int32_t bit = 0x1; bit <= 0x1000; bit <<= 1)
            if (bit != 0x10)
                EXPECT_EQ(Model().IsCalcDone(bit, 0) != 0, (0x7EF & bit) == 0) << std::hex << "bit 0x" << bit;
    }
    template <class Control>
    static Control& In(wxWindow& window, int id) {
        auto* control = dynamic_cast<Control*>(window.FindWindow(id));
        if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
        return *control;
    }

    static constexpr std::int32_t kEveryBit = 0x1FFF;
    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    forms::WxFormOpener opener{nullptr};
    guitest::OpenerRun run;
};

// What the sheet shows: caption, width, tabs, the buttons centred, the values of the document on the
// abutment's radio ids and texts.
TEST_F(AbutmentOptionsSheet, ShowsTheDocumentsValuesOnTheAbutmentsTemplates) {
    SetOptions(4, 0, 3);
    std::string caption;
    std::vector<std::string> tabs, rules;
    int width = 0, okX = -1, expectedOkX = -2;
    bool h14Shown = false, nonSiShown = false, ruleShown = false, applyAtFirst = true;
    std::string h14Text, s55Text;
    ASSERT_TRUE(run.Run([&] { RunOptionsCommand(opener, doc, {}); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CProSheetOption&>(dialog);
        caption = sheet.GetTitle().utf8_string();
        width = sheet.GetSize().x;
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
        okX = sheet.FindWindow(wxID_OK)->GetPosition().x;
        expectedOkX = sheets::FirstButtonX(0, sheet.GetClientSize().x, sheet.ButtonWidth(), sheet.ButtonGap(), 3,
                                           sheets::kSheetButtonsCentre);
        applyAtFirst = sheet.FindWindow(wxID_APPLY)->IsEnabled();
        wxWindow& general = sheet.Page(0);
        h14Shown = In<wxRadioButton>(general, 1010).GetValue();
        h14Text = In<wxRadioButton>(general, 1010).GetLabel().utf8_string();
        s55Text = In<wxRadioButton>(general, 1006).GetLabel().utf8_string();
        nonSiShown = In<wxRadioButton>(general, 1023).GetValue();
        guitest::SaveShot(sheet, "abutment_program_options_sheet");
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        wxWindow& rebar = sheet.Page(1);
        ruleShown = In<wxRadioButton>(rebar, 1019).GetValue();
        for (int id = 1018; id <= 1020; ++id) rules.push_back(In<wxRadioButton>(rebar, id).GetLabel().utf8_string());
        guitest::SaveShot(sheet, "abutment_program_options_rebar");
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(caption, "ｵﾌﾟｼｮﾝ");
    EXPECT_GE(width, 340);
    EXPECT_EQ(tabs, (std::vector<std::string>{"一般", "最小鉄筋量"}));
    EXPECT_EQ(okX, expectedOkX);
    EXPECT_FALSE(applyAtFirst);
    EXPECT_TRUE(h14Shown);
    EXPECT_EQ(h14Text, "平成１４年３月(&1)");
    EXPECT_EQ(s55Text, "昭和５５年５月(&5)");
    EXPECT_TRUE(nonSiShown);
    EXPECT_TRUE(ruleShown);
    EXPECT_EQ(rules, (std::vector<std::string>{"日本道路公団(S55)(&5)", "日本道路公団(H2)(&2)", "日本道路公団(H9)(&9)"}));
    EXPECT_FALSE(doc.IsModified()) << "Cancel without Apply changes nothing";
    EXPECT_NE(Model().IsCalcDone(0x1, 0), 0);
}

// Apply stores the values while the sheet is open (the globals switch at once), and leaves Apply
// inactive until the next click; Cancel afterwards keeps what was applied.
TEST_F(AbutmentOptionsSheet, ApplySwitchesTheGlobalsAtOnceAndCancelKeepsTheAppliedValues) {
    int viewUpdates = 0;
    bool applyAfterClick = false, applyAfterApply = true, modifiedBeforeApply = true, modifiedAfterApply = false;
    int editionAfterApply = -1, unitAfterApply = -1, recordEditionAfterApply = -1;
    bool parapetDoneAfterApply = true, quantitiesDoneAfterApply = false;
    ASSERT_TRUE(run.Run([&] { RunOptionsCommand(opener, doc, [&] { ++viewUpdates; }); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CProSheetOption&>(dialog);
        wxWindow& apply = *sheet.FindWindow(wxID_APPLY);
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1010));  // 平成１４年３月(&1)
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1023));  // 非ＳＩ単位系(&U)
        applyAfterClick = apply.IsEnabled();
        modifiedBeforeApply = doc.IsModified();
        guitest::Click(apply);
        editionAfterApply = g_CodeEdition;
        unitAfterApply = g_UnitSystem;
        recordEditionAfterApply = Model().GetOptionRecord().m_nCodeEdition;
        modifiedAfterApply = doc.IsModified();
        parapetDoneAfterApply = Model().IsCalcDone(0x1, 0) != 0;
        quantitiesDoneAfterApply = Model().IsCalcDone(0x800, 0) != 0;
        applyAfterApply = apply.IsEnabled();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(applyAfterClick);
    EXPECT_FALSE(modifiedBeforeApply) << "a click alone stores nothing";
    EXPECT_EQ(editionAfterApply, 4);
    EXPECT_EQ(unitAfterApply, 0);
    EXPECT_EQ(recordEditionAfterApply, 4);
    EXPECT_TRUE(modifiedAfterApply);
    EXPECT_FALSE(parapetDoneAfterApply);
    EXPECT_TRUE(quantitiesDoneAfterApply);
    EXPECT_FALSE(applyAfterApply);
    EXPECT_GT(viewUpdates, 0);
    // After Cancel: the applied values stand.
    EXPECT_EQ(Model().GetOptionRecord().m_nCodeEdition, 4);
    EXPECT_EQ(Model().GetOptionRecord().m_nUnitSystem, 0);
    EXPECT_EQ(g_CodeEdition, 4);
    EXPECT_TRUE(doc.IsModified());
    ExpectMemberResultsCleared();
}

// OK applies even when nothing changed; a change of the minimum-rebar rule alone clears the member
// and stability results too; 昭和５５年５月 is edition 0.
TEST_F(AbutmentOptionsSheet, OkAppliesUnchangedValuesAndTheRuleAloneClearsTheResults) {
    struct Case {
        const char* what;
        int page;
        int radio;  // 0: nothing clicked
        int edition, unitSystem, rule;
    };
    const Case cases[] = {
        {"OK unchanged", 0, 0, 2, 1, 0},
        {"the rule alone", 1, 1020, 2, 1, 4},
        {"昭和５５年５月", 0, 1006, 0, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetOptions(2, 1, 0);
        Model().SetCalcDone(kEveryBit, 1);
        doc.SetModifiedFlag(false);
        ASSERT_TRUE(run.Run([&] { RunOptionsCommand(opener, doc, {}); }, [&](wxDialog& dialog) {
            auto& sheet = dynamic_cast<CProSheetOption&>(dialog);
            if (c.radio != 0) {
                sheet.ActivatePage(c.page);
                guitest::PumpEvents();
                guitest::Click(In<wxRadioButton>(sheet.Page(c.page), c.radio));
            }
            guitest::Click(*sheet.FindWindow(wxID_OK));
        }));
        const abutment::CTarvoOptionInfo& options = Model().GetOptionRecord();
        EXPECT_EQ(options.m_nCodeEdition, c.edition);
        EXPECT_EQ(options.m_nUnitSystem, c.unitSystem);
        EXPECT_EQ(options.m_nMinRebarRule, c.rule);
        EXPECT_EQ(g_CodeEdition, c.edition);
        EXPECT_TRUE(doc.IsModified());
        ExpectMemberResultsCleared();
        // The rule the engineer chose is the one every member checks and prints with.
        EXPECT_EQ(Model().GetFootingMemberRecord().m_material.m_nMinRebarStandard, c.rule) << "footing";
        EXPECT_EQ(Model().GetParapetInfo().m_member.m_material.m_nMinRebarStandard, c.rule) << "parapet";
        EXPECT_EQ(Model().GetWallInfo().m_member.m_material.m_nMinRebarStandard, c.rule) << "wall";
    }
}

// The page setup on the document: six tabs, the page-number controls off with their box, a start
// number of 10000 refused although the spin reaches it, the abutment's header/footer page with its
// note, the frame page with the note on its width's unit, the frame width typed 101 refused; the top margin refused below the header's room (the
// report's header line, the 10 pt body font measured at 600 dpi, 3.6 mm, + 1 mm + the printer's
// 5 mm = 9.6 mm) and the values stored on OK; Cancel stores nothing.
TEST_F(AbutmentOptionsSheet, ThePageSetupSheetChecksItsFieldsAndStoresOnOk) {
    CPrintFormInfo& format = Model().GetPrintForm();
    format.m_bPageNumbering = 0;
    format.m_bChapterNumbering = 0;
    format.m_strHeaderOdd.clear();
    format.m_strHeaderEven.clear();
    format.m_strFooterOdd.clear();
    format.m_strFooterEven.clear();
    format.m_bodyFont.m_nSize = 100;
    format.m_dTopMargin = format.m_dBottomMargin = format.m_dLeftMargin = format.m_dRightMargin = 20.0;
    PaperMetrics paper;
    paper.width = 210.0;
    paper.height = 297.0;
    paper.top = paper.bottom = paper.left = paper.right = 5.0;
    int relayouts = 0;
    std::vector<std::string> tabs;
    bool pageControlsOff = false, chapterControlsOff = false, pageControlsOnAfterClick = false;
    std::string note, frameNote, startAfterRefusal;
    int pageAfterMarginRefusal = -1;
    ASSERT_TRUE(run.Run([&] { abutment::ui::RunPageFormatCommand(opener, doc, paper, [&] { ++relayouts; }); },
                        [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CPSheetPrintPageFormat&>(dialog);
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(i).utf8_string());
        wxWindow& numbers = sheet.Page(0);
        pageControlsOff = !In<wxChoice>(numbers, 1617).IsEnabled() && !In<wxTextCtrl>(numbers, 1618).IsEnabled() &&
                          !In<wxTextCtrl>(numbers, 1620).IsEnabled();
        chapterControlsOff = !In<wxTextCtrl>(numbers, 1623).IsEnabled() && !In<wxTextCtrl>(numbers, 1622).IsEnabled();
        guitest::Click(In<wxCheckBox>(numbers, 1616));
        pageControlsOnAfterClick = In<wxChoice>(numbers, 1617).IsEnabled() && In<wxTextCtrl>(numbers, 1618).IsEnabled();
        guitest::SaveShot(sheet, "abutment_page_format_0");
        guitest::TypeAndClick(numbers, 1618, "10000", In<wxTextCtrl>(numbers, 1620));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        startAfterRefusal = In<wxTextCtrl>(numbers, 1618).GetValue().utf8_string();
        guitest::TypeAndClick(numbers, 1618, "-10", In<wxTextCtrl>(numbers, 1620));
        // Page numbers at 上－中央: the header needs room.
        auto& position = In<wxChoice>(numbers, 1617);
        position.SetSelection(1);
        wxCommandEvent chosen(wxEVT_CHOICE, 1617);
        chosen.SetEventObject(&position);
        chosen.SetInt(1);
        position.ProcessWindowEvent(chosen);

        for (int tab = 1; tab < 6; ++tab) {
            sheet.ActivatePage(tab);
            guitest::Settle();
            guitest::SaveShot(sheet, "abutment_page_format_" + std::to_string(tab));
        }
        sheet.ActivatePage(2);
        guitest::Settle();
        wxWindow& texts = sheet.Page(2);
        for (wxWindow* child : texts.GetChildren())
            if (child->GetLabel().utf8_string().rfind("※", 0) == 0) note = child->GetLabel().utf8_string();
        guitest::TypeAndClick(texts, 1626, "偶数ﾌｯﾀ", In<wxTextCtrl>(texts, 1623));

        sheet.ActivatePage(3);
        guitest::Settle();
        wxWindow& frame = sheet.Page(3);
        for (wxWindow* child : frame.GetChildren())
            if (child->GetLabel().utf8_string().rfind("※", 0) == 0) frameNote = child->GetLabel().utf8_string();
        guitest::TypeAndClick(frame, 1634, "101", In<wxRadioButton>(frame, 1087));
        guitest::PumpUntil([&] { return run.Messages().size() >= 2; });
        guitest::PumpEvents();
        guitest::TypeAndClick(frame, 1634, "0", In<wxRadioButton>(frame, 1087));

        sheet.ActivatePage(1);
        guitest::Settle();
        wxWindow& margins = sheet.Page(1);
        guitest::TypeAndClick(margins, 1628, "9.5", *sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return run.Messages().size() >= 3; });
        guitest::PumpEvents();
        pageAfterMarginRefusal = sheet.ActivePage();
        guitest::TypeAndClick(margins, 1628, "9.6", *sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(tabs, (std::vector<std::string>{"ﾍﾟｰｼﾞ番号", "ﾏｰｼﾞﾝ", "ﾍｯﾀﾞ/ﾌｯﾀ", "枠線", "ﾌｫﾝﾄ", "表紙/目次"}));
    EXPECT_TRUE(pageControlsOff);
    EXPECT_TRUE(chapterControlsOff);
    EXPECT_TRUE(pageControlsOnAfterClick);
    EXPECT_EQ(note, "※ﾍｯﾀﾞ,ﾌｯﾀはﾏｰｼﾞﾝの外側に印刷します。");
    EXPECT_EQ(frameNote, "※太さは、0.1mm単位。 0 を指定するとﾃﾞﾌｫﾙﾄの太さとなります。") << "the frame page's note on its width";
    ASSERT_EQ(run.Messages().size(), 3u);
    EXPECT_EQ(run.Messages()[0], "-10 から 10000 の範囲で入力してください");
    EXPECT_EQ(run.Messages()[1], "0 から 100 の範囲で入力してください");
    // The report's header line: the 10 pt body font measured at 600 dpi, 100 x 600 / 720 = 83.3 → 83
    // dots = 3.514 mm, + 0.1 mm = 3.6 (not the 4.3 of the 12 pt line pitch); + 1 mm + the 5 mm edge
    // = 9.6 mm.
    EXPECT_EQ(run.Messages()[2], "ﾍﾟｰｼﾞ番号/ﾍｯﾀﾞを考慮した上ﾏｰｼﾞﾝが小さすぎます\n現在値:9.5mm\n最小値:9.6mm(以上)");
    EXPECT_EQ(pageAfterMarginRefusal, 1);
    EXPECT_EQ(format.m_bPageNumbering, 1);
    EXPECT_EQ(format.m_nPageNumberPosition, 1);
    EXPECT_EQ(format.m_nFirstPageNumber, -10);
    EXPECT_EQ(format.GetEvenFooterText(), "偶数ﾌｯﾀ");
    EXPECT_EQ(format.m_nFrameWidth, 0);
    EXPECT_DOUBLE_EQ(format.m_dTopMargin, 9.6);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(relayouts, 1);

    // Cancel stores nothing.
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(run.Run([&] { abutment::ui::RunPageFormatCommand(opener, doc, paper, [&] { ++relayouts; }); },
                        [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment::ui::CPSheetPrintPageFormat&>(dialog);
        sheet.ActivatePage(1);
        guitest::Settle();
        guitest::TypeAndClick(sheet.Page(1), 1628, "40", *sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_DOUBLE_EQ(format.m_dTopMargin, 9.6);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(relayouts, 1);
}

// Dialog 474 after reading an older document, on the abutment's table: seven columns under the two
// heading rows ("変更内容" over "計算対象" and "せん断ｽﾊﾟﾝ"), the cases with their marks, the cursor on the
// first case's case number, the note; "再計算実行" confirms, "ｷｬﾝｾﾙ" does not.
TEST(AbutmentChangedCaseDialog, ShowsTheSevenColumnTableAndConfirmsOnlyWithRecalculate) {
    abutment::calc::ShearRecheckEntry entry;
    entry.section = 2;
    entry.side = 0;
    entry.position = 1;
    entry.cases = {{3, 2, 0}, {5, 0, 1}};
    wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "host");
    for (const int button : {wxID_OK, wxID_CANCEL}) {
        CChangedCaseListDlg dialog(frame, abutment::ui::AbutmentChangedCaseTable({entry}));
        guitest::DialogRun run;
        std::vector<std::vector<std::string>> rows;
        int cols = 0, cursorRow = -1, cursorCol = -1;
        bool gridHasId = false;
        std::string okText;
        const int answer = run.Run(dialog, [&] {
            platform::FlexGrid& grid = *dialog.Grid();
            gridHasId = dialog.FindWindow(1376) == &grid;
            cols = grid.Cols();
            for (int r = 0; r < grid.Rows(); ++r) {
                std::vector<std::string> row;
                for (int c = 0; c < grid.Cols(); ++c) row.push_back(grid.TextMatrix(r, c));
                rows.push_back(row);
            }
            cursorRow = grid.GetGridCursorRow();
            cursorCol = grid.GetGridCursorCol();
            okText = dialog.FindWindow(wxID_OK)->GetLabel().utf8_string();
            if (button == wxID_OK) guitest::SaveShot(dialog, "abutment_changed_case_list");
            guitest::Click(*dialog.FindWindow(button));
        });
        EXPECT_EQ(answer, button);
        EXPECT_TRUE(gridHasId);
        EXPECT_EQ(cols, 7);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[0][5], "変更内容");
        EXPECT_EQ(rows[0][6], "変更内容");
        EXPECT_EQ(rows[1][5], "計算対象");
        EXPECT_EQ(rows[1][6], "せん断ｽﾊﾟﾝ");
        EXPECT_EQ(rows[2], (std::vector<std::string>{"ﾚﾍﾞﾙ1", "C-C断面", "上側鉄筋", "2", "4", "○", "-"}));
        EXPECT_EQ(rows[3], (std::vector<std::string>{"ﾚﾍﾞﾙ1", "C-C断面", "上側鉄筋", "2", "6", "-", "再計算"}));
        EXPECT_EQ(cursorRow, 2);
        EXPECT_EQ(cursorCol, 4);
        EXPECT_EQ(okText, "再計算実行");
    }
    frame->Destroy();
    guitest::PumpEvents();
}

}  // namespace
