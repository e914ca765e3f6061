// The abutment's stability sheets as its forms open them, through the program's own dialog opener
// (forms::WxFormOpener and the registrations the abutment program links): what the sheet shows on
// the abutment's direct-foundation record, a user's typing, and after OK the record, the modified
// flag and the result bits.

#include <wx/image.h>
#include <wx/notebook.h>
#include <wx/radiobut.h>
#include <wx/statbmp.h>
#include <wx/textctrl.h>

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/stability/stability_openers.h"
#include "common/model/globals.h"
#include "common/model/stability/safety_direct_info.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/option_sheets/stability/safe_allow_presenter.h"
#include "common/ui/option_sheets/stability/safe_option_presenter.h"
#include "common/ui/option_sheets/stability/view/safe_allow_sheet.h"
#include "common/ui/option_sheets/stability/view/safe_option_sheet.h"
#include "gui/common/opener_run.h"
#include "gui/gui_test_support.h"
#include "gui/common/user_actions.h"
#include "support/abutment_result_bits.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

namespace abutment::ui {
namespace {

wxString StabilityText(const char* text) { return wxString::FromUTF8(text); }

template <class Control>
Control& ControlIn(wxWindow& window, int id) {
    auto* control = dynamic_cast<Control*>(window.FindWindow(id));
    if (control == nullptr) throw std::runtime_error("no control " + std::to_string(id));
    return *control;
}

// Whether the page's picture static shows, pixel for pixel, the picture file of the program's data
// folder (and that file is there).
bool ShowsAllowancePicture(wxWindow& page, const char* file) {
    auto* shown = dynamic_cast<wxStaticBitmap*>(page.FindWindow(SafeAllowPagePresenter::kPictureId));
    const wxBitmap expected = fields::LoadProgramPicture(file);
    if (shown == nullptr || !shown->GetBitmap().IsOk() || !expected.IsOk()) return false;
    const wxImage a = shown->GetBitmap().ConvertToImage();
    const wxImage b = expected.ConvertToImage();
    if (a.GetSize() != b.GetSize()) return false;
    const std::size_t bytes = 3u * static_cast<std::size_t>(a.GetWidth()) * static_cast<std::size_t>(a.GetHeight());
    return std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

// An SI document whose every result is valid; the ultimate-bearing check on, the step-face check off.
class AbutmentStabilitySheets : public ::testing::Test {
protected:
    void SetUp() override {
        savedUnitSystem = g_UnitSystem;
        g_UnitSystem = 1;
        g_AbutmentProgram = 1;  // the abutment's data folder, its pictures
        CTarvoSafetyDirectInfo record;
        record.CopyFrom(Model().GetSafetyDirectRecord());
        record.m_bBearingCapacityCheck = 1;
        record.m_bStepSurfaceCheck = 0;
        Model().SetSafetyDirectInfo(record);
        Model().SetCalcDone(test_support::kAbutmentResultBits, 1);
        document.SetModifiedFlag(false);
    }
    void TearDown() override { g_UnitSystem = savedUnitSystem; }
    CTarvoACalc& Model() { return document.GetModel(); }
    const CTarvoSafetyDirectInfo& Record() { return Model().GetSafetyDirectRecord(); }

    test_support::GlobalsScope globals;
    CTamsoloDoc document;
    std::int32_t savedUnitSystem = 0;
    guitest::OpenerRun run;
};

TEST_F(AbutmentStabilitySheets, TheAllowableValuesRefuseAnOpenBoundAndGoBackClearingTheStabilityResults) {
    const std::int32_t validBefore = test_support::ValidAbutmentResults(Model());
    const CTarvoSafetyDirectAllow seismicBefore = Record().m_seismicAllow;
    const double fsBefore = Record().m_ordinaryAllow.m_dFs;
    forms::WxFormOpener opener(nullptr);

    std::vector<wxString> tabs;
    wxString groundReaction, stepFaceText;
    bool bearingPageEnabled = false, stepFaceEnabled = true, openAfterBadOk = false;
    std::vector<std::string> abutmentPictures;
    ASSERT_TRUE(run.Run([&] { EditSafeAllow(opener, document); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeAllow&>(dialog);
        for (std::size_t i = 0; i < sheet.GetBookCtrl()->GetPageCount(); ++i)
            tabs.push_back(sheet.GetBookCtrl()->GetPageText(i));
        wxTextCtrl& qa = ControlIn<wxTextCtrl>(sheet.AllowPage(0), SafeAllowPagePresenter::kOrdinaryId);
        groundReaction = qa.GetValue();
        bearingPageEnabled = ControlIn<wxTextCtrl>(sheet.AllowPage(3), SafeAllowPagePresenter::kOrdinaryId).IsEnabled();
        wxTextCtrl& fc = ControlIn<wxTextCtrl>(sheet.AllowPage(4), SafeAllowPagePresenter::kSeismicId);
        stepFaceEnabled = fc.IsEnabled();
        stepFaceText = fc.GetValue();
        guitest::SaveShot(sheet, "abutment_allowable_values");
        // Each page shows the abutment's own picture (326, 327, 329, 328, 330), also on the disabled
        // step-face page; the tabs chosen as a user would, the last page's shot to look at.
        for (int tab = 0; tab < SafeAllowPagePresenter::kTabCount; ++tab) {
            sheet.GetBookCtrl()->SetSelection(static_cast<std::size_t>(tab));
            guitest::PumpEvents();
            const char* file = kAbutmentSafeAllowPictures[static_cast<std::size_t>(tab)];
            abutmentPictures.push_back(ShowsAllowancePicture(sheet.AllowPage(tab), file) ? file : "");
        }
        guitest::SaveShot(sheet, "abutment_allowable_values_step_face");
        sheet.GetBookCtrl()->SetSelection(0);
        guitest::PumpEvents();
        // The ground reaction's upper bound is open: 1000000 is refused and the sheet stays.
        ASSERT_TRUE(guitest::FocusOn(qa));
        guitest::TypeInto(qa, "1000000");
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return !run.Messages().empty(); });
        guitest::PumpEvents();
        openAfterBadOk = sheet.IsModal();
        ASSERT_TRUE(guitest::FocusOn(qa));
        guitest::TypeInto(qa, "5");  // a value well inside the bounds
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_EQ(tabs, (std::vector<wxString>{StabilityText("地盤反力度"), StabilityText("せん断抵抗の安全率"), StabilityText("合力の偏心作用位置"),
                                           StabilityText("極限支持力の安全率"), StabilityText("段切り面の安全率")}));
    EXPECT_EQ(groundReaction.Strip(wxString::both), "600");  // the record's 600 kN/m², SI: no decimals
    EXPECT_EQ(abutmentPictures, (std::vector<std::string>{"bitmaps/tamsolo_safe_allow_326.png", "bitmaps/tamsolo_safe_allow_327.png",
                                                          "bitmaps/tamsolo_safe_allow_329.png", "bitmaps/tamsolo_safe_allow_328.png",
                                                          "bitmaps/tamsolo_safe_allow_330.png"}));
    EXPECT_TRUE(bearingPageEnabled);
    EXPECT_FALSE(stepFaceEnabled);
    EXPECT_EQ(stepFaceText, "");
    EXPECT_TRUE(openAfterBadOk);
    EXPECT_EQ(run.Messages().size(), 1u);
    EXPECT_EQ(Record().m_ordinaryAllow.m_dQa, 5.0);
    EXPECT_EQ(Record().m_ordinaryAllow.m_dFs, fsBefore);
    // The disabled step-face page writes its values back unchanged.
    EXPECT_EQ(Record().m_seismicAllow.m_dFc, seismicBefore.m_dFc);
    EXPECT_EQ(Record().m_seismicAllow.m_dQa, seismicBefore.m_dQa);
    EXPECT_TRUE(document.IsModified());
    EXPECT_EQ(test_support::ValidAbutmentResults(Model()), validBefore & ~kStabilityClearMask);
}

// The option sheet's slope pictures fill the 256 x 256 block the page copies into each picture
// static (165 level, 167/168 the sides when the step runs along the axis), each the file itself; a
// click on the right-hand picture checks its radio as the page says.
TEST_F(AbutmentStabilitySheets, TheSlopePicturesAreTheFull256SquareAndAClickChecksTheirRadio) {
    forms::WxFormOpener opener(nullptr);
    struct Shown {
        int id;
        wxSize size;
        bool sameAsFile;
    };
    std::vector<Shown> shown;
    bool rightChecked = false;
    const std::array<const char*, 3> files = {"bitmaps/tamsolo_safe_option_165.png", "bitmaps/tamsolo_safe_option_167.png",
                                              "bitmaps/tamsolo_safe_option_168.png"};
    ASSERT_TRUE(run.Run([&] { EditSafeOption(opener, document); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CPSheetSafeOption&>(dialog);
        sheet.GetBookCtrl()->SetSelection(0);
        guitest::PumpEvents();
        wxWindow& page = sheet.OptionPage(0);
        const std::array<int, 3> ids = {1098, 1099, 1100};
        for (std::size_t i = 0; i < ids.size(); ++i) {
            auto* picture = dynamic_cast<wxStaticBitmap*>(page.FindWindow(ids[i]));
            if (picture == nullptr || !picture->GetBitmap().IsOk()) {
                shown.push_back({ids[i], wxSize(), false});
                continue;
            }
            const wxImage a = picture->GetBitmap().ConvertToImage();
            const wxImage b = fields::LoadProgramPicture(files[i]).ConvertToImage();
            const bool same = b.IsOk() && a.GetSize() == b.GetSize() &&
                              std::equal(a.GetData(), a.GetData() + 3 * a.GetWidth() * a.GetHeight(), b.GetData());
            shown.push_back({ids[i], a.GetSize(), same});
        }
        guitest::SaveShot(sheet, "abutment_safe_option_slopes");
        guitest::Click(*page.FindWindow(1100));
        guitest::PumpEvents();
        rightChecked = ControlIn<wxRadioButton>(page, 1087).GetValue();
        guitest::Click(*sheet.FindWindow(wxID_CANCEL));
    }));
    ASSERT_EQ(shown.size(), 3u);
    for (const Shown& s : shown) {
        SCOPED_TRACE(s.id);
        EXPECT_EQ(s.size, wxSize(256, 256)) << "the slope picture is not the 256 x 256 block the page copies";
        EXPECT_TRUE(s.sameAsFile) << "the picture static does not show its file";
    }
    EXPECT_TRUE(rightChecked) << "a click on picture 1100 did not check radio 1087";
    EXPECT_FALSE(document.IsModified());
}

}  // namespace
}  // namespace abutment::ui
