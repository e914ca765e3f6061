// The water-level, program-option and page-format sheets on the screen, each run through its
// opener on a document (the water-level form's settings exchange, the main window's options and
// page-setup commands, all through the program's own opener seam): what the sheet shows, a user's
// clicks and typing, the messages, and the model, the modified flag and the result bits after OK,
// Apply and Cancel.

#include "common/model/globals.h"
#include "common/ui/option_sheets/view/program_options_sheet.h"
#include "common/ui/option_sheets/view/water_level_sheet.h"
#include "common/ui/page_format/view/page_format_sheet.h"
#include "common/ui/sheets/sheet_layout.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "pier/model/document/velquin_doc.h"
#include "pier/model/tarvo_option_info.h"
#include "pier/ui/forms/form_base.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/sheet_commands.h"
#include "platform/ui/wx_text.h"
#include "support/globals_scope.h"
#include "support/result_bits.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

namespace {

using namespace pier::ui;

// Runs the option sheets as real dialogs on a document and checks what a user's clicks leave
// behind. A test gives OpenerRun two lambdas: one opens the sheet, the other acts on it while it
// is modal and stores what it sees in locals that are checked after the run. The fixture starts
// with every result bit raised and the document unmodified, so a cleared bit or a raised flag is
// the sheet's doing. Where a test runs further sheets, it resets these before a run whose own
// effect it checks.
constexpr std::int32_t kEveryBit = test_support::kEveryResultBit;

// The water-level form's settings button as the form protocol runs it.
class WaterLevelForm : public CFormBase, public FormContext {
public:
    // CFormBase is built first and receives *this as its FormContext while that base, doc_ and
    // opener_ don't exist yet. The context can therefore be called only once this constructor has
    // finished.
    explicit WaterLevelForm(pier::CVelquinDoc& doc) : CFormBase(247, *this), doc_(doc), opener_(nullptr) {}
    void Display() override { ++displays; }
    // Works on a copy of both records: the model changes only when ExchangeSettings calls the
    // lambda with the edited ones, which is how Cancel can leave it alone. The mask says which
    // results an accepted edit clears, and the first test expects that to be 0xFFF.
    void OnSettings() {
        WaterLevelRecords copy = WaterLevelRecordsOf(Model());
        ExchangeSettings(kWaterLevelSheet, copy, [this](const WaterLevelRecords& edited) { StoreWaterLevel(Model(), edited); },
                         WaterLevelSheetPresenter::kPierClearMask, true);
    }
    pier::CVelquinDoc& Document() override { return doc_; }
    forms::FormOpener& Opener() override { return opener_; }
    void UpdateAllViews() override { ++viewUpdates; }

    int displays = 0;
    int viewUpdates = 0;

private:
    pier::CVelquinDoc& doc_;
    forms::WxFormOpener opener_;
};

class OptionSheets : public ::testing::Test {
protected:
    // The modified flag is reset last, so that nothing done in preparing the model can leave it
    // set.
    OptionSheets() {
        Model().SetCalcDone(kEveryBit, 1);
        doc.SetModifiedFlag(false);
    }
    pier::CTarvoPCalc& Model() { return doc.GetModel(); }
    void ExpectCleared(std::int32_t mask) { test_support::ExpectOnlyCleared(Model(), mask); }
    template <class Control>
    static Control& In(wxWindow& window, int id) {
        // Looks the control up by id among the window's descendants. The cast isn't checked at run
        // time, so the caller has to name the right control class and an id that exists.
        return *static_cast<Control*>(window.FindWindow(id));
    }

    test_support::GlobalsScope globals;
    pier::CVelquinDoc doc;
    guitest::OpenerRun run;
};

// Record 0 is filled and record 1 left as constructed, which tells the two pages apart. A refused
// value and then an accepted one are typed on page 1, and record 0 has to come back as it was,
// including its option of 5.
TEST_F(OptionSheets, TheWaterLevelSheetWritesBothRecordsAndClearsEveryResultOnOk) {
    CWaterLevelInfo ordinary;
    ordinary.m_dHw = 3.0;
    ordinary.m_nBuoyancy = 1;
    ordinary.m_nOption = 5;
    Model().SetWaterLevel(ordinary, 0);
    WaterLevelForm form(doc);

    std::vector<wxString> tabs;
    bool seismicPartsOff = false, seismicPartsOnAfterClick = false, openAfterBadOk = false;
    int pageAfterBadOk = -1;
    std::string ordinaryHw;
    int width = 0;
    ASSERT_TRUE(run.Run([&] { form.OnSettings(); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetWaterLevel&>(dialog);
        width = sheet.GetSize().x;
        for (int i = 0; i < 2; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(i)));
        ordinaryHw = In<wxTextCtrl>(sheet.WaterPage(0), 1410).GetValue().utf8_string();
        guitest::SaveShot(sheet, "water_level_sheet");
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        CPPageWaterLevel& seismic = sheet.WaterPage(1);
        // Read before and after 1414 is ticked, to show that this box is what enables the other
        // controls of the page.
        seismicPartsOff = !In<wxCheckBox>(seismic, 1415).IsEnabled() && !In<wxTextCtrl>(seismic, 1410).IsEnabled();
        guitest::Click(In<wxCheckBox>(seismic, 1414));
        seismicPartsOnAfterClick = In<wxCheckBox>(seismic, 1415).IsEnabled() && In<wxTextCtrl>(seismic, 1410).IsEnabled();
        wxTextCtrl& hw = In<wxTextCtrl>(seismic, 1410);
        // A negative height, then OK: refused with the range message, the sheet stays on this page.
        sheet.ActivatePage(0);
        guitest::PumpEvents();
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        ASSERT_TRUE(guitest::FocusOn(hw));
        guitest::TypeInto(hw, "-0.5");
        guitest::Click(*sheet.FindWindow(wxID_OK));
        // Waits until the refusal message is recorded, then handles the remaining events, so that
        // the sheet's state is read after the click on OK has been dealt with.
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterBadOk = sheet.IsModal();
        pageAfterBadOk = sheet.ActivePage();
        ASSERT_TRUE(guitest::FocusOn(hw));
        // 10000 is the upper end named in the message and has to be accepted: the range includes
        // its limit.
        guitest::TypeInto(hw, "10000");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_GE(width, 350);
    EXPECT_EQ(tabs, (std::vector<wxString>{U("常時"), U("地震時")}));
    EXPECT_EQ(ordinaryHw, "3.000");
    EXPECT_TRUE(seismicPartsOff);
    EXPECT_TRUE(seismicPartsOnAfterClick);
    EXPECT_TRUE(openAfterBadOk);
    EXPECT_EQ(pageAfterBadOk, 1);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000 から 10000.000 の範囲で入力してください");

    CWaterLevelInfo seismicBack, ordinaryBack;
    Model().GetWaterLevel(seismicBack, 1);
    Model().GetWaterLevel(ordinaryBack, 0);
    EXPECT_EQ(seismicBack.m_dHw, 10000.0);
    EXPECT_EQ(seismicBack.m_nBuoyancy, 1);
    EXPECT_EQ(ordinaryBack.m_dHw, 3.0);
    EXPECT_EQ(ordinaryBack.m_nOption, 5);
    EXPECT_TRUE(doc.IsModified());
    ExpectCleared(0xFFF);
    // One view update and one redisplay for two clicks on OK: the refused one triggers neither.
    EXPECT_EQ(form.viewUpdates, 1);
    EXPECT_EQ(form.displays, 1);
}

// A ticked box and an out-of-range height are both pending when Cancel is pressed. The record has
// to keep its constructed values, and ExpectCleared(0) asks that no result bit be cleared.
TEST_F(OptionSheets, CancellingTheWaterLevelSheetChangesNothing) {
    WaterLevelForm form(doc);
    ASSERT_TRUE(run.Run([&] { form.OnSettings(); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetWaterLevel&>(dialog);
        guitest::Click(In<wxCheckBox>(sheet.WaterPage(0), 1414));
        wxTextCtrl& hw = In<wxTextCtrl>(sheet.WaterPage(0), 1410);
        ASSERT_TRUE(guitest::FocusOn(hw));
        guitest::TypeInto(hw, "-7");
        // Cancel with the bad value waiting: no message, the sheet closes.
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_TRUE(run.Messages().empty());
    CWaterLevelInfo ordinary;
    Model().GetWaterLevel(ordinary, 0);
    EXPECT_EQ(ordinary.m_dHw, 0.0);
    EXPECT_EQ(ordinary.m_nBuoyancy, 0);
    EXPECT_FALSE(doc.IsModified());
    ExpectCleared(0);
    EXPECT_EQ(form.viewUpdates, 0);
}

// Apply hands the values to the document at once (the globals switch while the sheet is open);
// Cancel afterwards keeps them; OK with nothing changed still clears every result.
TEST_F(OptionSheets, ApplyStoresTheOptionsAtOnceAndCancelKeepsThem) {
    pier::CTarvoOptionInfo options;
    Model().GetOptionInfo(options);
    // Edition 2 and unit system 1 differ from the 4 and 0 picked in the sheet, so both clicks make
    // a real change.
    options.m_nCodeEdition = 2;
    options.m_nUnitSystem = 1;
    Model().SetOptionInfo(options);
    // Raised again after SetOptionInfo, so that the bits found cleared later are the sheet's work.
    Model().SetCalcDone(kEveryBit, 1);
    int viewUpdates = 0;
    forms::WxFormOpener opener(nullptr);

    // Each local starts at a value its check refuses, such as okX = -1 against expectedOkX = -2,
    // so a lambda that ends early can't pass by default.
    int width = 0, okX = -1, expectedOkX = -2, unitAfterApply = -1, editionAfterApply = -1;
    bool applyAtFirst = true, applyAfterClick = false, applyAfterApply = true, modifiedBeforeApply = true;
    ASSERT_TRUE(run.Run([&] { RunOptionsCommand(opener, doc, [&] { ++viewUpdates; }); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CProSheetOption&>(dialog);
        width = sheet.GetSize().x;
        wxWindow& ok = *sheet.FindWindow(wxID_OK);
        okX = ok.GetPosition().x;
        // Works out where the first of three buttons belongs in a centred row from the sheet's own
        // sizes, so the check doesn't depend on fixed pixel positions.
        expectedOkX = sheets::FirstButtonX(0, sheet.GetClientSize().x, sheet.ButtonWidth(), sheet.ButtonGap(), 3,
                                           sheets::kSheetButtonsCentre);
        wxWindow& apply = *sheet.FindWindow(wxID_APPLY);
        applyAtFirst = apply.IsEnabled();
        guitest::SaveShot(sheet, "program_options_sheet");
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1024));  // 平成１４年３月(&1)
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1063));  // 非ＳＩ単位系(&U)
        applyAfterClick = apply.IsEnabled();
        modifiedBeforeApply = doc.IsModified();
        guitest::Click(apply);
        // Read while the sheet is still open, to show that Apply switches the globals without
        // waiting for it to close.
        unitAfterApply = g_UnitSystem;
        editionAfterApply = g_CodeEdition;
        applyAfterApply = apply.IsEnabled();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_GE(width, 340);
    EXPECT_EQ(okX, expectedOkX);
    EXPECT_FALSE(applyAtFirst);
    EXPECT_TRUE(applyAfterClick);
    EXPECT_FALSE(modifiedBeforeApply);
    EXPECT_EQ(unitAfterApply, 0);
    EXPECT_EQ(editionAfterApply, 4);
    EXPECT_FALSE(applyAfterApply);
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 4);
    EXPECT_EQ(options.m_nUnitSystem, 0);
    EXPECT_TRUE(doc.IsModified());
    ExpectCleared(0xFFF);
    EXPECT_EQ(viewUpdates, 2) << "Apply applies once per page";

    // OK with the values as they are, and 昭和５５年５月 chosen on the way: edition 0, every
    // result cleared again.
    Model().SetCalcDone(kEveryBit, 1);
    doc.SetModifiedFlag(false);
    ASSERT_TRUE(run.Run([&] { RunOptionsCommand(opener, doc, {}); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CProSheetOption&>(dialog);
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1009));  // 昭和５５年５月(&5)
        // Puts the edition back to 4, so OK finds no net change.
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1024));
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 4);
    EXPECT_TRUE(doc.IsModified());
    ExpectCleared(0xFFF);
    // This time the choice stays on 1009, which has to arrive as edition 0 in the model and in the
    // global alike.
    ASSERT_TRUE(run.Run([&] { RunOptionsCommand(opener, doc, {}); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CProSheetOption&>(dialog);
        guitest::Click(In<wxRadioButton>(sheet.Page(0), 1009));
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    Model().GetOptionInfo(options);
    EXPECT_EQ(options.m_nCodeEdition, 0);
    EXPECT_EQ(g_CodeEdition, 0);
}

TEST_F(OptionSheets, ThePageFormatSheetRefusesATopMarginBelowTheHeaderAndStoresOnOk) {
    forms::WxFormOpener opener(nullptr);
    int relayouts = 0;
    int width = 0, pageAfterRefusal = -1;
    std::vector<wxString> tabs;
    bool openAfterRefusal = false;
    PaperMetrics paper;
    paper.width = 210.0;
    paper.height = 297.0;
    paper.top = paper.bottom = paper.left = paper.right = 5.0;
    doc.GetHeader().SetText("");
    std::string coverTitle;
    ASSERT_TRUE(run.Run([&] { RunPageFormatCommand(opener, doc, paper, [&] { ++relayouts; }); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetPageFormat&>(dialog);
        width = sheet.GetSize().x;
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        coverTitle = sheet.Presenter().CoverContents().cover.m_strTitleText;
        guitest::SaveShot(sheet, "page_format_sheet");
        // Page numbers at the top centre, a top margin of 5 mm, set on the pages' controls.
        sheet.ActivatePage(0);
        guitest::Settle();
        wxWindow& numbers = sheet.Page(0);
        // A click would untick a box that is ticked already, so the state is tested first.
        if (!In<wxCheckBox>(numbers, 1939).GetValue()) guitest::Click(*numbers.FindWindow(1939));
        auto& position = In<wxChoice>(numbers, 1940);
        position.SetSelection(1);
        wxCommandEvent chosen(wxEVT_CHOICE, 1940);
        // SetSelection changes the choice without sending an event, so the event a user's pick
        // would cause is built with the same index and sent by hand. Without it no handler would
        // learn of the new position.
        chosen.SetInt(1);
        position.ProcessWindowEvent(chosen);
        sheet.ActivatePage(1);
        guitest::Settle();
        wxWindow& margins = sheet.Page(1);
        guitest::TypeAndClick(margins, 1954, "5", *margins.FindWindow(1957));
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterRefusal = sheet.IsModal();
        pageAfterRefusal = sheet.ActivePage();
        // 25 is above the minimum of 9.0, so this OK closes the sheet without a second message.
        guitest::TypeAndClick(margins, 1954, "25", *sheet.FindWindow(wxID_OK));
    }));
    EXPECT_GE(width, 600);
    ASSERT_EQ(tabs.size(), 6u);
    EXPECT_EQ(tabs[0], U("ﾍﾟｰｼﾞ番号"));
    EXPECT_EQ(tabs[5], U("表紙/目次"));
    EXPECT_EQ(coverTitle, "Velquin");
    EXPECT_TRUE(openAfterRefusal);
    EXPECT_EQ(pageAfterRefusal, 1);
    ASSERT_EQ(run.Messages().size(), 1u);
    // 8.5 pt header: 85 × 0.035277… = 2.999 + distance 1.0 + the printer's 5.0 = 9.0 mm.
    EXPECT_EQ(run.Messages()[0], "ﾍﾟｰｼﾞ番号/ﾍｯﾀﾞを考慮した上ﾏｰｼﾞﾝが小さすぎます\n現在値:5.0mm\n最小値:9.0mm(以上)");
    EXPECT_EQ(Model().GetPrintForm().m_dTopMargin, 25.0);
    EXPECT_EQ(Model().GetPrintForm().m_nPageNumberPosition, 1);
    EXPECT_TRUE(doc.IsModified());
    // The refused OK causes no new layout; only the accepted one does.
    EXPECT_EQ(relayouts, 1);

    // Cancel changes nothing.
    doc.SetModifiedFlag(false);
    // 40 is above the minimum too, so it is Cancel that keeps it out of the model, and the layout
    // count stays at 1.
    ASSERT_TRUE(run.Run([&] { RunPageFormatCommand(opener, doc, paper, [&] { ++relayouts; }); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetPageFormat&>(dialog);
        sheet.ActivatePage(1);
        guitest::Settle();
        guitest::TypeAndClick(sheet.Page(1), 1954, "40", *sheet.FindWindow(wxID_CANCEL));
    }));
    EXPECT_EQ(Model().GetPrintForm().m_dTopMargin, 25.0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(relayouts, 1);
}

}  // namespace
