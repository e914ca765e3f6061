/*
 * Builds the three-page sheet of wall options and runs it on a caller's block. The sheet owns one
 * presenter whose parts are handed to the pages, so all pages work on the same set of values.
 * Constructors only lay out controls and connect them; AfterOpen puts the values into them, which
 * is why the block must be copied in between construction and showing. Methods chosen by button or
 * by a click on the picture go through the presenter first, and the page is then redrawn from what
 * the presenter holds. The caller's block changes only when the sheet ends with OK.
 */
#include "abutment/ui/sheets/wall/view/wall_option_sheet.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/sheets/view/option_page_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <functional>
#include <initializer_list>

namespace abutment::ui {

using namespace sheets::option_controls;

namespace {

// A titled group as wide as its title at the least ("最小鉄筋量の照査範囲" is wider than its buttons).
wxStaticBoxSizer* WallRadioGroup(wxWindow& page, const char* title, int first, std::initializer_list<const char*> labels,
                                 std::function<void(int)> set) {
    // The buttons take consecutive ids from first on, which AfterOpen relies on when it selects
    // one by first id and index.
    return RadioGroup(page, title, wxID_ANY, first, labels, std::move(set), false, true);
}

// The page's picture at (x, y) of the page's client area: a spacer row and column put it there.
wxStaticBitmap* WallPicture(wxWindow& page, wxBoxSizer& column, const char* path, int x, int y, int width, int height) {
    auto* picture = PagePicture(page, path, width, height);
    // The spacer goes in before the picture's row, so the column must still be empty when this is
    // called; anything added earlier would push the picture below y.
    column.AddSpacer(y);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(x);
    row->Add(picture, 0);
    column.Add(row, 0);
    return picture;
}

}  // namespace

// ---- 一般 ----

CPPageWallOptionPG1::CPPageWallOptionPG1(sheets::Sheet& sheet, WallOptionCommonPage& presenter)
    : sheets::PropertyPage(sheet, 0, presenter), m_presenter(presenter) {
    using Pg = WallOptionCommonPage;
    // The controls keep this reference and write through it, so the presenter must outlive the
    // page and its values must stay in place. Copying a block in later changes the values but not
    // the object.
    WallOptionValues& v = presenter.Edit();
    auto* page = new wxBoxSizer(wxVERTICAL);
    page->Add(FlagCheck(this, Pg::kIdAxialCorrection, "軸圧縮力による補正を行なう(&A)", v.axialCorrection), 0,
              wxLEFT | wxTOP, 10);
    page->Add(FlagCheck(this, Pg::kIdCompareHeight, "d/1.15と橋脚高を比較する(&S)", v.compareHeight), 0,
              wxLEFT | wxTOP, 10);
    auto* grid = new wxFlexGridSizer(2, 6, 6);
    // The index of the button is the stored value: 0 columns only, 1 beams only, 2 both. Changing
    // the order of the labels would change the meaning of saved data.
    grid->Add(WallRadioGroup(*this, "最小鉄筋量の照査範囲", Pg::kIdMinRange, {"柱部材のみ(&L)", "梁部材のみ(&B)", "柱/梁部材(&T)"},
                             [&v](int i) { v.member.m_nMinRebarRange = i; }), 0, wxEXPAND);
    // Stored as 0 when both limits must hold, 1 when either is enough, 2 for 0.008･A' alone.
    grid->Add(WallRadioGroup(*this, "最小鉄筋量Acminの判定方法", Pg::kIdMinRule,
                             {"0.0015･Aかつ0.008･A'(&F)", "0.0015･Aまたは0.008･A'(&H)", "0.008･A'を満足(&E)"},
                             [&v](int i) { v.member.m_nMinRebarRule = i; }), 0, wxEXPAND);
    // This group and the next write into the member's material record, not into the member itself.
    grid->Add(WallRadioGroup(*this, "部材の状態", Pg::kIdEnvironment, {"気中部材(&D)", "水中部材(&W)"},
                             [&v](int i) { v.member.m_material.m_nEnvironment = i; }), 0, wxEXPAND);
    grid->Add(WallRadioGroup(*this, "鉄筋応力度の照査位置", Pg::kIdStressPosition, {"最外縁鉄筋位置(&O)", "鉄筋図心位置(&C)"},
                             [&v](int i) { v.member.m_material.m_nRebarCheckPosition = i; }), 0, wxEXPAND);
    page->Add(grid, 0, wxALL, 10);
    // The page takes over the sizer and everything nested in it, so nothing is deleted here.
    SetSizer(page);
}

// Sets every control from the presenter, since the constructor ran before the caller's values were
// there. An option added to the constructor needs its line here too, or it would open with a stale
// state.
void CPPageWallOptionPG1::AfterOpen() {
    using Pg = WallOptionCommonPage;
    const WallOptionValues& v = m_presenter.Values();
    // The values are integers, and any nonzero one shows as ticked.
    Find<wxCheckBox>(*this, Pg::kIdAxialCorrection)->SetValue(v.axialCorrection != 0);
    Find<wxCheckBox>(*this, Pg::kIdCompareHeight)->SetValue(v.compareHeight != 0);
    ShowRadio(*this, Pg::kIdMinRange, 3, v.member.m_nMinRebarRange);
    ShowRadio(*this, Pg::kIdMinRule, 3, v.member.m_nMinRebarRule);
    ShowRadio(*this, Pg::kIdEnvironment, 2, v.member.m_material.m_nEnvironment);
    ShowRadio(*this, Pg::kIdStressPosition, 2, v.member.m_material.m_nRebarCheckPosition);
}

// ---- 作用力 ----

CPPageWallOptionPG2::CPPageWallOptionPG2(sheets::Sheet& sheet, WallOptionForcePage& presenter)
    : sheets::PropertyPage(sheet, 1, presenter), m_presenter(presenter) {
    using Pg = WallOptionForcePage;
    // The check boxes below are tied straight to these fields, while the moment method goes
    // through the presenter because it also decides whether Ho can be edited.
    WallOptionValues& v = presenter.Edit();
    auto* page = new wxBoxSizer(wxVERTICAL);
    // The position given here must be the one used in the click handler below, which adds the same
    // offsets back.
    m_picture = WallPicture(*this, *page, Pg::kPicture, Pg::kPictureX, Pg::kPictureY, Pg::kPictureWidth,
                            Pg::kPictureHeight);
    auto* method = new wxStaticBoxSizer(wxHORIZONTAL, this, U("ﾓｰﾒﾝﾄの計算方法"));
    // The radio buttons are made as children of the box, not of the page. Their events still reach
    // the page, because command events travel up to the parent.
    wxWindow* box = method->GetStaticBox();
    method->Add(Radio(box, Pg::kIdStepwise, "逐次計算(&R)", true), 1, wxALL, 4);
    method->Add(Radio(box, Pg::kIdTwoLinear, "２つの直線分布(&D)"), 1, wxALL, 4);
    method->Add(Radio(box, Pg::kIdOneLinear, "１つの直線分布(&S)"), 1, wxALL, 4);
    page->Add(method, 0, wxEXPAND | wxALL, 8);
    // Label, edit and unit each have an id, so that ShowMethod can enable or grey the three
    // together.
    page->Add(LabelledEdit(this, Pg::kIdHoLabel, "Ho", Pg::kIdHo, "m", Pg::kIdHoUnit), 0, wxLEFT | wxRIGHT, 12);
    page->Add(FlagCheck(this, Pg::kIdEarthVertical, "土圧の鉛直成分を考慮する(&V)", v.earthPressureVertical), 0,
              wxLEFT | wxTOP, 10);
    page->Add(FlagCheck(this, Pg::kIdVerticalEccentricity, "鉛直力による偏心ﾓｰﾒﾝﾄを考慮する(&E)", v.verticalEccentricity), 0,
              wxLEFT | wxTOP, 10);
    page->Add(FlagCheck(this, Pg::kIdAnyloadEccentricity, "任意荷重の偏心ﾓｰﾒﾝﾄを考慮する(&A)", v.anyloadEccentricity), 0,
              wxLEFT | wxTOP, 10);
    page->Add(FlagCheck(this, Pg::kIdParapetOverload, "ﾊﾟﾗﾍﾟｯﾄ天端の過載荷重を考慮する(&O)", v.parapetOverload), 0,
              wxLEFT | wxTOP, 10);
    // The template's water-pressure box is hidden and never shown: its value passes through. Out of
    // the layout, so that the toolkit is never asked to measure it in a place of no size.
    FlagCheck(this, Pg::kIdBackWater, "橋台背面水圧による作用力を考慮する(&W)", v.backWaterPressure)->Hide();
    page->AddSpacer(8);
    SetSizer(page);
    // Relies on the three method ids being consecutive from kIdStepwise, in the order of the
    // methods 0 to 2.
    for (int i = 0; i < 3; ++i)
        // After the edit left for the button has been checked: a refused value keeps the method.
        Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            CallAfter([this, i] {
                m_presenter.SetMethod(i);
                // Redraws from the presenter's value, not from the button pressed, so that a
                // change it did not take puts the old button back.
                ShowMethod();
            });
        }, Pg::kIdStepwise + i);
    m_picture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        // Lets the normal handling of the mouse click go on as well.
        event.Skip();
        // The event counts from the picture's corner, the hit areas from the page's. If the
        // picture stood at x = 10, a click 5 into it would be tested as x = 15.
        const int method = WallOptionForcePage::HitMethod(event.GetX() + WallOptionForcePage::kPictureX,
                                                          event.GetY() + WallOptionForcePage::kPictureY);
        // A negative method means the click hit none of the areas. Neither that nor a click the
        // presenter turns down changes the page.
        if (method < 0 || !m_presenter.ClickMethod(method)) return;
        ShowMethod();
        // Moves the keyboard to the chosen button, as if it had been clicked itself.
        FindWindow(WallOptionForcePage::kIdStepwise + method)->SetFocus();
    });
}

// Brings the buttons and the Ho fields in line with the presenter. Call it after every change of
// the method, or Ho stays enabled or greyed for the previous one.
void CPPageWallOptionPG2::ShowMethod() {
    using Pg = WallOptionForcePage;
    ShowRadio(*this, Pg::kIdStepwise, 3, m_presenter.Values().momentMethod);
    for (const int id : {int(Pg::kIdHoLabel), int(Pg::kIdHoUnit), int(Pg::kIdHo)}) EnableId(*this, id, m_presenter.HoEnabled());
}

void CPPageWallOptionPG2::AfterOpen() {
    using Pg = WallOptionForcePage;
    // Comes before the values are read, so that the page shows the presenter's state after
    // opening.
    m_presenter.Open();
    const WallOptionValues& v = m_presenter.Values();
    Find<wxCheckBox>(*this, Pg::kIdEarthVertical)->SetValue(v.earthPressureVertical != 0);
    Find<wxCheckBox>(*this, Pg::kIdVerticalEccentricity)->SetValue(v.verticalEccentricity != 0);
    Find<wxCheckBox>(*this, Pg::kIdAnyloadEccentricity)->SetValue(v.anyloadEccentricity != 0);
    Find<wxCheckBox>(*this, Pg::kIdParapetOverload)->SetValue(v.parapetOverload != 0);
    // The box is hidden but still gets its value, so that control and option agree.
    Find<wxCheckBox>(*this, Pg::kIdBackWater)->SetValue(v.backWaterPressure != 0);
    // Greyed on opening only, since nothing on this page changes the condition; the stored value
    // still shows.
    EnableId(*this, Pg::kIdParapetOverload, m_presenter.ParapetOverloadEnabled());
    ShowMethod();
}

// ---- 断面変化 ----

CPPageWallOptionPG3::CPPageWallOptionPG3(sheets::Sheet& sheet, WallOptionChangePage& presenter)
    : sheets::PropertyPage(sheet, 2, presenter), m_presenter(presenter) {
    using Pg = WallOptionChangePage;
    // Unlike the other two pages, this one takes no reference to the values; each change goes
    // through a call of the presenter.
    auto* page = new wxBoxSizer(wxVERTICAL);
    m_picture = WallPicture(*this, *page, Pg::kPicture, Pg::kPictureX, Pg::kPictureY, Pg::kPictureWidth,
                            Pg::kPictureHeight);
    auto* groups = new wxBoxSizer(wxHORIZONTAL);
    auto* method = new wxStaticBoxSizer(wxVERTICAL, this, U("断面変化位置の計算方法"));
    method->Add(Radio(method->GetStaticBox(), Pg::kIdMethodA, "方法Ａ(&A)", true), 0, wxALL, 3);
    method->Add(Radio(method->GetStaticBox(), Pg::kIdMethodB, "方法Ｂ(&B)"), 0, wxALL, 3);
    groups->Add(method, 1, wxEXPAND | wxRIGHT, 6);
    // The handling has no effect on other controls here, so it is set at once, without the
    // deferred call and redraw used for the method.
    groups->Add(WallRadioGroup(*this, "断面変化位置の取扱", Pg::kIdNeeded, {"計算上不要となる位置(&C)", "定着位置から逆算した位置(&S)"},
                               [this](int i) { m_presenter.SetHandling(i); }), 1, wxEXPAND);
    page->Add(groups, 0, wxEXPAND | wxALL, 8);
    auto* lap = new wxBoxSizer(wxHORIZONTAL);
    lap->Add(LabelledEdit(this, wxID_ANY, "重ね継手長 La", Pg::kIdLapLength, "φ"), 0, wxALIGN_CENTRE_VERTICAL);
    // The length is worked out by the presenter when the button is pressed; the handler below only
    // passes the press on.
    lap->Add(new wxButton(this, Pg::kIdAuto, U("自動設定")), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 8);
    page->Add(lap, 0, wxLEFT | wxRIGHT, 8);
    page->Add(LabelledEdit(this, wxID_ANY, "σsaの低減係数 α", Pg::kIdAlpha), 0, wxLEFT | wxRIGHT | wxTOP, 8);
    auto* weld = new wxBoxSizer(wxHORIZONTAL);
    weld->Add(new wxStaticText(this, wxID_ANY, U("圧接を行なう最小鉄筋径")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    // Created empty. AfterOpen fills the list, because the bars come from the presenter once it
    // holds the values.
    weld->Add(new wxChoice(this, Pg::kIdWeldBar), 0, wxALIGN_CENTRE_VERTICAL);
    page->Add(weld, 0, wxALL, 8);
    SetSizer(page);

    for (int i = 0; i < 2; ++i)
        Bind(wxEVT_RADIOBUTTON, [this, i](wxCommandEvent&) {
            // Deferred like the method of the force page: an edit that loses the focus to the
            // button is dealt with first.
            CallAfter([this, i] {
                m_presenter.SetMethod(i);
                ShowMethod();
            });
        }, Pg::kIdMethodA + i);
    // The presenter gets the position in the list, not the diameter, so the list must keep the
    // order of WeldBars.
    Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) { m_presenter.SelectWeldBar(e.GetSelection()); }, Pg::kIdWeldBar);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.AutoLapLength(); }, Pg::kIdAuto);
    m_picture->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        event.Skip();
        // Shifted to page coordinates, in which the hit areas are given.
        const int method = WallOptionChangePage::HitMethod(event.GetX() + WallOptionChangePage::kPictureX,
                                                           event.GetY() + WallOptionChangePage::kPictureY);
        // As on the force page, a miss or a refused click ends here, before the buttons and the
        // focus change.
        if (method < 0 || !m_presenter.ClickMethod(method)) return;
        ShowMethod();
        FindWindow(WallOptionChangePage::kIdMethodA + method)->SetFocus();
    });
}

// Selects the button from the stored method, 0 for 方法Ａ and 1 for 方法Ｂ, whichever way it was chosen.
void CPPageWallOptionPG3::ShowMethod() {
    ShowRadio(*this, WallOptionChangePage::kIdMethodA, 2, m_presenter.Values().member.m_nSectionChangeMethod);
}

void CPPageWallOptionPG3::AfterOpen() {
    using Pg = WallOptionChangePage;
    // The bar list and its index are asked for after this call, so that both belong to the opened
    // state.
    m_presenter.Open();
    FillChoice(*this, Pg::kIdWeldBar, m_presenter.WeldBars(), m_presenter.WeldBarIndex());
    ShowMethod();
    ShowRadio(*this, Pg::kIdNeeded, 2, m_presenter.Values().changeHandling);
    const bool enabled = m_presenter.PageEnabled();
    // The whole page is switched, the picture and labels included. Buttons inside a group box
    // follow their box. The loop also enables, so a control that must stay greyed has to be
    // disabled after it.
    for (wxWindow* child : GetChildren()) child->Enable(enabled);
    Enable(enabled);
}

// ---- the sheet ----

CPSheetWallOption::CPSheetWallOption(wxWindow* parent)
    : sheets::PropertySheet(parent, U(WallOptionPresenter::kCaption)) {
    // The pages pass the sheet their own index 0, 1 and 2, which must match the order of these
    // calls and of the tab names.
    const auto& tabs = WallOptionPresenter::kTabs;
    AddPage(new CPPageWallOptionPG1(*this, m_presenter.Common()), U(tabs[0]));
    AddPage(new CPPageWallOptionPG2(*this, m_presenter.Force()), U(tabs[1]));
    AddPage(new CPPageWallOptionPG3(*this, m_presenter.Change()), U(tabs[2]));
    // Comes last, when all the pages have been added.
    sheets::SetupPropertySheet(*this, WallOptionPresenter::kWidth, true, true, false);
}

// Returns the dialog's raw answer; the block is in step with the sheet only for wxID_OK.
int RunWallOptionSheet(wxWindow* parent, WallOptionSheetBlock& block) {
    CPSheetWallOption sheet(parent);
    // Must stand before ShowModal, since the pages read the presenter when they open; after it
    // they would show default values.
    sheet.Presenter().CopyIn(block);
    const int result = sheet.ShowModal();
    // Any other answer skips the copy, so edits on all three pages are dropped together with the
    // sheet.
    if (result == wxID_OK) sheet.Presenter().CopyOut(block);
    return result;
}

namespace {

ZW_REGISTER_DIALOG(kWallOptionSheet.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    WallOptionSheetBlock* options = block.As<WallOptionSheetBlock>();
    // A block of another type is answered as a cancel and no sheet is created.
    if (options == nullptr) return forms::kIdCancel;
    // The opener's callers know the form ids, not those of the toolkit, so the answer is
    // translated here.
    return RunWallOptionSheet(parent, *options) == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace abutment::ui
