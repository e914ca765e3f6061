// The abutment's seismic coefficient and water-level sheets on the screen, opened as its forms open
// them (the real opener, the registered views): the abutment's ids and texts, the range checks, and
// what OK writes into the model and which results it invalidates.

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/loads/loads_openers.h"
#include "abutment/ui/dialogs/loads/view/anyload_pictures.h"
#include "abutment/ui/dialogs/loads/view/water_level_sheet.h"
#include "abutment/model/loads/calc_case_info.h"
#include "common/graphics/wx/wx_drawing_surface.h"
#include "common/model/globals.h"
#include "common/ui/dialogs/loads/view/anyload_dlgs.h"
#include "common/ui/dialogs/loads/view/calc_case_item_dlg.h"
#include "common/ui/dialogs/loads/view/case_list_dlg.h"
#include "common/ui/dialogs/loads/view/superload_sheet.h"
#include "common/model/loads/superload_quantity.h"
#include "common/ui/dialogs/view/kh_sheet.h"
#include "platform/ui/flex_grid.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "gui/common/keyboard_walk.h"
#include "gui/common/grid_actions.h"
#include "gui/common/leave_field_ways.h"
#include "gui/common/opener_run.h"
#include "gui/common/user_actions.h"
#include "support/globals_scope.h"

#include <gtest/gtest.h>
#include <memory>
#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

using abutment::CTarvoACalc;

constexpr std::int32_t kEveryAbutmentResult = 0x1FEF;

class AbutmentLoadSheets : public ::testing::Test {
protected:
    AbutmentLoadSheets() {
        g_AbutmentProgram = 1;  // the abutment's data folder and pictures
        Model().SetCalcDone(kEveryAbutmentResult, 1);
        doc.SetModifiedFlag(false);
    }
    CTarvoACalc& Model() { return doc.GetModel(); }
    template <class Control>
    static Control& In(wxWindow& window, int id) {
        return *static_cast<Control*>(window.FindWindow(id));
    }
    // The groups of kEveryAbutmentResult still done.
    std::int32_t DoneBits() {
        std::int32_t done = 0;
        for (std::int32_t bit = 1; bit <= 0x1000; bit <<= 1)
            if ((kEveryAbutmentResult & bit) != 0 && Model().IsCalcDone(bit, 0) != 0) done |= bit;
        return done;
    }

    test_support::GlobalsScope globals;
    abutment::CTamsoloDoc doc;
    guitest::OpenerRun run;
    forms::WxFormOpener opener{nullptr};
};

TEST_F(AbutmentLoadSheets, SeismicCoefficientsOfTheWallAndBackfillAreRangeCheckedAndWritten) {
    std::vector<std::string> labels;
    std::vector<std::string> messages;
    bool openAfterBad = false;
    bool edited = false;
    ASSERT_TRUE(run.Run([&] { edited = abutment_loads::EditSeismicCoefficients(opener, doc); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<CDataHSCPropSheet&>(dialog);
        // Six edits per page, on the abutment's ids.
        for (int id = 1168; id <= 1173; ++id) EXPECT_NE(sheet.Page(0).FindWindow(id), nullptr) << id;
        guitest::SaveShot(sheet, "abutment_seismic_coefficient_sheet");
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        wxTextCtrl& backfill = In<wxTextCtrl>(sheet.Page(1), 1172);
        for (const char* bad : {"100.01", "-0.01"}) {
            ASSERT_TRUE(guitest::FocusOn(backfill));
            guitest::TypeInto(backfill, bad);
            const std::size_t before = run.Messages().size();
            guitest::Click(*sheet.FindWindow(wxID_OK));
            guitest::PumpUntil([&] { return run.Messages().size() > before; });
            guitest::PumpEvents();
            openAfterBad = sheet.IsModal();
            EXPECT_TRUE(openAfterBad) << bad;
        }
        ASSERT_TRUE(guitest::FocusOn(backfill));
        guitest::TypeInto(backfill, "100");
        wxTextCtrl& wall = In<wxTextCtrl>(sheet.Page(1), 1168);
        ASSERT_TRUE(guitest::FocusOn(wall));
        guitest::TypeInto(wall, "0.35");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(edited);
    ASSERT_EQ(run.Messages().size(), 2u);
    for (const std::string& message : run.Messages()) EXPECT_EQ(message, "0.00 から 100.00 の範囲で入力してください");
    std::array<double, CTarvoACalc::kSeismicCoefficientCount> kh{};
    Model().GetSeismicCoefficients(kh);
    EXPECT_DOUBLE_EQ(kh[CTarvoACalc::kPairBackfill * 2 + 1], 100.0);
    EXPECT_DOUBLE_EQ(kh[CTarvoACalc::kPairWallConcrete * 2 + 1], 0.35);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(DoneBits(), 0x1800);  // only quantities and cost stay valid
}

TEST_F(AbutmentLoadSheets, WaterLevelOnlyWithBuoyancyAndTheParapetStaysValid) {
    // A water level out of range from an older file, without buoyancy: OK passes it over.
    CWaterLevelInfo stored;
    stored.m_dHw = -5.0;
    Model().SetWaterLevel(stored, 0);
    std::vector<wxString> tabs;
    bool partsOffWithoutBuoyancy = false, partsOnWithBuoyancy = false;
    bool edited = false;
    ASSERT_TRUE(run.Run([&] { edited = abutment_loads::EditWaterLevel(opener, doc); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<abutment_loads::CDataWaterLevelPropSheet&>(dialog);
        for (int i = 0; i < 2; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(i)));
        abutment_loads::CDataWaterLevelPG1& ordinary = sheet.WaterPage(0);
        guitest::SaveShot(sheet, "abutment_water_level_sheet");
        // Without buoyancy: 1229 and Hw disabled, and a bad Hw typed before is not checked on OK.
        partsOffWithoutBuoyancy = !In<wxCheckBox>(ordinary, 1229).IsEnabled() && !In<wxTextCtrl>(ordinary, 1223).IsEnabled();
        guitest::Click(In<wxCheckBox>(ordinary, 1228));
        partsOnWithBuoyancy = In<wxCheckBox>(ordinary, 1229).IsEnabled() && In<wxTextCtrl>(ordinary, 1223).IsEnabled();
        guitest::Click(In<wxCheckBox>(ordinary, 1228));  // buoyancy off again: Hw not validated
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(edited);
    EXPECT_EQ(tabs, (std::vector<wxString>{wxString::FromUTF8("常時"), wxString::FromUTF8("地震時")}));
    EXPECT_TRUE(partsOffWithoutBuoyancy);
    EXPECT_TRUE(partsOnWithBuoyancy);
    EXPECT_TRUE(run.Messages().empty());
    CWaterLevelInfo ordinary;
    Model().GetWaterLevel(ordinary, 0);
    EXPECT_EQ(ordinary.m_nBuoyancy, 0);
    EXPECT_DOUBLE_EQ(ordinary.m_dHw, -5.0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(DoneBits(), 0x1803);  // the parapet, quantities and cost stay valid
}

TEST_F(AbutmentLoadSheets, TheCaseListOpensOnTheModelsCasesAndOkWritesThemBack) {
    for (const char* name : {"常時", "地震時"}) {
        auto calcCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        calcCase->m_strName = name;
        Model().GetCalcCases().AddCalcCase(1, std::move(calcCase));
    }
    int acrossCount = -1, columns = 0, rows = 0;
    bool buttonsEnabled = false;
    bool edited = false;
    ASSERT_TRUE(run.Run([&] { edited = abutment_loads::EditCalcCases(opener, doc); }, [&](wxDialog& dialog) {
        auto& list = dynamic_cast<load_dialogs::CCalcCaseListDlg&>(dialog);
        acrossCount = list.Page(1).Count();
        list.Sheet().ActivatePage(1);
        guitest::PumpEvents();
        platform::FlexGrid& grid = list.Sheet().CasePage(1).Grid();
        columns = grid.GetNumberCols();
        rows = grid.Rows();
        // On the heading row too 修正 and 削除 stay enabled (they refuse in words).
        grid.SetGridCursor(0, 1);
        guitest::PumpEvents();
        buttonsEnabled = list.FindWindow(1309)->IsEnabled() && list.FindWindow(1310)->IsEnabled() &&
                         list.FindWindow(1311)->IsEnabled();
        guitest::SaveShot(list, "abutment_case_list_dialog");
        guitest::Click(*list.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(edited);
    EXPECT_EQ(acrossCount, 2);
    EXPECT_EQ(columns, 7);
    EXPECT_EQ(rows, 7);
    EXPECT_TRUE(buttonsEnabled);
    ASSERT_EQ(Model().GetCalcCases().GetCalcCaseCount(1), 2);
    EXPECT_EQ(Model().GetCalcCases().GetCalcCase(1, 1)->m_strName, "地震時");
    EXPECT_EQ(DoneBits(), 0x1800);
}

TEST_F(AbutmentLoadSheets, TheAnyloadListOfANewModelShowsTenEmptyRowsUnderTheAbutmentsHeadings) {
    std::string caption, wallHeading, count;
    int rows = 0;
    bool edited = true;
    abutment_loads::AnyloadListBlock block;
    ASSERT_TRUE(run.Run([&] { edited = abutment_loads::EditAnyloads(opener, doc, block); }, [&](wxDialog& dialog) {
        auto& list = dynamic_cast<load_dialogs::CAnyloadListDlg&>(dialog);
        caption = list.GetTitle().utf8_string();
        rows = list.Grid().Rows();
        wallHeading = list.Grid().TextMatrix(0, 6);
        count = static_cast<wxStaticText*>(list.FindWindow(1336))->GetLabel().utf8_string();
        guitest::SaveShot(list, "abutment_anyload_list_dialog");
        guitest::Click(*list.FindWindow(wxID_CANCEL));
    }));
    EXPECT_FALSE(edited);
    EXPECT_EQ(caption, "任意荷重の設定");
    EXPECT_EQ(rows, 11);
    EXPECT_EQ(wallHeading, "壁部荷重");
    EXPECT_EQ(count, "0");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(DoneBits(), kEveryAbutmentResult);
}

// Along the bridge axis the method only shows; across, V-H-M turns the grid from five to eight columns.
// A Y of -1 refused under V-X-H-Y is not stored when the method is then switched to V-H-M: the model
// keeps Y = 2.5. A dead-load reaction typed along the axis reaches the model's case.
TEST_F(AbutmentLoadSheets, SuperloadSheetMethodAcrossOnlyAndARefusedPositionNeverStored) {
    for (int direction = 0; direction < 2; ++direction) {
        auto calcCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        calcCase->m_strName = direction == 0 ? "常時" : "地震時";
        Model().GetCalcCases().AddCalcCase(direction, std::move(calcCase));
        abutment::CSuperloadMethod method;
        Model().GetSuperloadMethod(method, direction);
        method.m_nInputMethod = 1;
        method.m_dX = 1.0;
        method.m_dY = 2.5;
        Model().SetSuperloadMethod(method, direction);
    }
    std::vector<wxString> tabs;
    bool axisMethodLocked = false, acrossMethodFree = false, positionsOff = false;
    int colsBefore = 0, colsAfter = 0, rows = 0;
    bool edited = false;
    ASSERT_TRUE(run.Run([&] { edited = abutment_loads::EditSuperloads(opener, doc); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<load_dialogs::CDataSuperloadPropSheet&>(dialog);
        for (int i = 0; i < 2; ++i) tabs.push_back(sheet.GetBookCtrl()->GetPageText(static_cast<std::size_t>(i)));
        load_dialogs::CDataSuperloadPG1& axis = sheet.ReactionPage(0);
        axisMethodLocked = !axis.FindWindow(1810)->IsEnabled() && !axis.FindWindow(1085)->IsEnabled() &&
                           !axis.FindWindow(1086)->IsEnabled();
        ASSERT_TRUE(guitest::EditCell(axis.Grid(), 2, 2, "321.5"));
        EXPECT_TRUE(axis.CommitEdit());  // Enter ends the edit
        rows = axis.Grid().Rows();
        guitest::SaveShot(sheet, "abutment_superload_sheet_axis");
        sheet.ActivatePage(1);
        guitest::PumpEvents();
        load_dialogs::CDataSuperloadPG1& across = sheet.ReactionPage(1);
        acrossMethodFree = across.FindWindow(1085)->IsEnabled() && across.FindWindow(1086)->IsEnabled();
        colsBefore = across.Grid().GetNumberCols();
        guitest::SaveShot(sheet, "abutment_superload_sheet_across_vxhy");
        wxTextCtrl& y = In<wxTextCtrl>(across, 1329);
        ASSERT_TRUE(guitest::FocusOn(y));
        guitest::TypeInto(y, "-1");
        const std::size_t before = run.Messages().size();
        guitest::Click(*sheet.FindWindow(wxID_OK));
        guitest::PumpUntil([&] { return run.Messages().size() > before; });
        guitest::PumpEvents();
        auto& vhm = In<wxRadioButton>(across, 1085);
        guitest::Click(vhm);
        guitest::PumpEvents();
        if (across.Presenter().Method() != 0) {
            guitest::Click(vhm);  // the first click may only have ended the refused edit
            guitest::PumpEvents();
        }
        colsAfter = across.Grid().GetNumberCols();
        positionsOff = !across.FindWindow(1330)->IsEnabled() && !y.IsEnabled();
        guitest::SaveShot(sheet, "abutment_superload_sheet_across_vhm");
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(edited);
    EXPECT_EQ(tabs, (std::vector<wxString>{wxString::FromUTF8("橋軸方向"), wxString::FromUTF8("橋軸直角方向")}));
    EXPECT_TRUE(axisMethodLocked);
    EXPECT_TRUE(acrossMethodFree);
    EXPECT_EQ(rows, 2 + 6);
    EXPECT_EQ(colsBefore, 5);
    EXPECT_EQ(colsAfter, 8);
    EXPECT_TRUE(positionsOff);
    ASSERT_GE(run.Messages().size(), 1u);
    EXPECT_EQ(run.Messages()[0], "0.000 から 100000.000 の範囲で入力してください");
    abutment::CSuperloadMethod across, axis;
    Model().GetSuperloadMethod(across, 1);
    Model().GetSuperloadMethod(axis, 0);
    EXPECT_EQ(across.m_nInputMethod, 0);
    EXPECT_DOUBLE_EQ(across.m_dY, 2.5) << "the refused -1 never reaches the model";
    EXPECT_EQ(axis.m_nInputMethod, 1);
    EXPECT_DOUBLE_EQ(Model().GetCalcCases().GetCalcCase(0, 0)->m_superload.GetValue(SuperloadQuantity::DeadLoadV), 321.5);
    EXPECT_EQ(DoneBits(), 0x1800);
}

// A dead-load reaction typed along the axis and left for the page across (its tab clicked), then OK:
// the page put away is no Cancel, and the reaction reaches the model's case.
TEST_F(AbutmentLoadSheets, AReactionLeftForThePageAcrossReachesTheModel) {
    for (int direction = 0; direction < 2; ++direction) {
        auto calcCase = std::make_unique<abutment::CTarvoCalcCaseInfo>();
        calcCase->m_strName = direction == 0 ? "常時" : "地震時";
        Model().GetCalcCases().AddCalcCase(direction, std::move(calcCase));
    }
    bool edited = false, acrossInFront = false;
    ASSERT_TRUE(run.Run([&] { edited = abutment_loads::EditSuperloads(opener, doc); }, [&](wxDialog& dialog) {
        auto& sheet = dynamic_cast<load_dialogs::CDataSuperloadPropSheet&>(dialog);
        platform::FlexGrid& grid = sheet.ReactionPage(0).Grid();
        guitest::ClickCell(grid, 2, 2);
        guitest::TypeKeys("321.5");
        acrossInFront = guitest::ClickTab(*sheet.GetBookCtrl(), 1);
        guitest::Click(*sheet.FindWindow(wxID_OK));
    }));
    EXPECT_TRUE(edited) << "OK did not close the sheet";
    EXPECT_TRUE(acrossInFront) << "the page across was not brought to the front by its tab";
    EXPECT_TRUE(run.Messages().empty()) << run.Messages().front();
    EXPECT_DOUBLE_EQ(Model().GetCalcCases().GetCalcCase(0, 0)->m_superload.GetValue(SuperloadQuantity::DeadLoadV), 321.5)
        << "the reaction typed before the page across was shown was lost";
}

// The dialog of one abutment case shows its controls on the abutment's ids and words.
TEST_F(AbutmentLoadSheets, TheCaseItemDialogUsesTheAbutmentsIdsAndWords) {
    load_dialogs::CCalcCaseItemDlg dialog(nullptr, load_dialogs::AbutmentCaseItem());
    abutment::CTarvoCalcCaseInfo calcCase;
    calcCase.m_strName = "常時";
    calcCase.m_nOverload = 1;
    dialog.Presenter().CopyIn(calcCase, 0);
    dialog.Show();
    dialog.InitDialog();
    guitest::PumpEvents();
    const struct {
        int id;
        const char* label;  // nullptr: an edit
    } table[] = {{1315, nullptr},
                 {1318, nullptr},  // the factor edit
                 {1319, "参照"},
                 {1085, "なし(&Z)"},
                 {1088, "→(&R)"},
                 {1314, "衝突荷重を含む(&C)"},
                 {1781, "過載荷重を考慮する(&O)"},
                 {1316, "常時(&N)"},
                 {1317, "地震時(&E)"}};
    for (const auto& c : table) {
        wxWindow* control = dialog.FindWindow(c.id);
        ASSERT_NE(control, nullptr) << c.id;
        if (c.label != nullptr)
            EXPECT_TRUE(guitest::ShowsCaption(control->GetLabel().utf8_string(), c.label))
                << c.id << ": " << control->GetLabel().utf8_string() << " shown for " << c.label;
    }
    EXPECT_EQ(In<wxTextCtrl>(dialog, 1315).GetValue().utf8_string(), "常時");
    EXPECT_TRUE(In<wxCheckBox>(dialog, 1781).GetValue());
    EXPECT_EQ(dialog.FindWindow(1467), nullptr) << "not the pier's name edit";
    guitest::SaveShot(dialog, "abutment_case_item_dialog");
    dialog.Hide();
    // Its template dialog ("参照") lists the nine standard cases in grid 1376.
    load_dialogs::CCopyCalcCaseDlg templates(nullptr, load_dialogs::AbutmentTemplates());
    EXPECT_EQ(templates.FindWindow(1376), &templates.Grid());
    EXPECT_EQ(templates.FindWindow(1525), nullptr);
}

}  // namespace

namespace {

// Red pixels (the load) and the corners' whiteness of a picture drawn over a black bitmap: a
// picture that stretches over the whole frame leaves no black.
struct DrawnLoadPicture {
    int red = 0;
    bool whiteCorners = false;
};

DrawnLoadPicture DrawLoadPicture(int dialogBitmapId, int width, int height) {
    wxBitmap bitmap(width, height, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH);
        dc.Clear();
        graphics::WxDrawingSurface surface(dc);
        abutment_loads::DrawAnyloadPictureInFrame(surface, dialogBitmapId, width, height);
    }
    const wxImage image = bitmap.ConvertToImage();
    DrawnLoadPicture drawn;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            drawn.red += image.GetRed(x, y) > 180 && image.GetGreen(x, y) < 80 && image.GetBlue(x, y) < 80 ? 1 : 0;
    drawn.whiteCorners = true;
    for (const auto& [x, y] : {std::pair{0, 0}, std::pair{width - 1, 0}, std::pair{0, height - 1}, std::pair{width - 1, height - 1}})
        drawn.whiteCorners = drawn.whiteCorners && image.GetRed(x, y) > 240 && image.GetGreen(x, y) > 240 && image.GetBlue(x, y) > 240;
    return drawn;
}

}  // namespace

// The arbitrary-load dialogs ask for the pier's picture numbers; the abutment draws its own
// picture of each form (the wall on its footing, the load in red) over the whole frame, small and
// large, and nothing for a number that is no load form's.
TEST(AbutmentAnyloadPictures, EachFormsPictureFillsItsFrameWithTheLoadInRed) {
    test_support::GlobalsScope globals;
    g_AbutmentProgram = 1;
    for (int id = 303; id <= 314; ++id) {
        const bool large = id >= 309;
        const DrawnLoadPicture drawn = DrawLoadPicture(id, large ? 119 : 79, large ? 126 : 68);
        EXPECT_TRUE(drawn.whiteCorners) << id;
        EXPECT_GT(drawn.red, 8) << id;
    }
    EXPECT_EQ(abutment_loads::AnyloadPictureFile(302), nullptr);
    EXPECT_EQ(abutment_loads::AnyloadPictureFile(315), nullptr);
    const DrawnLoadPicture none = DrawLoadPicture(315, 79, 68);
    EXPECT_EQ(none.red, 0);
    EXPECT_FALSE(none.whiteCorners);
}
