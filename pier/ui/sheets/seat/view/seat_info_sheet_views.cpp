/*
 * Builds the bridge-seat data sheets and their pages out of wx controls, while the presenters hold
 * the values and decide what is editable, enabled or shown. A page's constructor creates the
 * controls and binds their events; its AfterOpen later fills in texts, units and states from the
 * presenter, so the presenter must hold its data before the sheet is shown. The type, coefficient
 * and reinforcement pages serve both sheets at different page indices, and the coordinate page
 * belongs to the one-seat sheet alone. A user's choice goes to the presenter first, and the
 * controls are then set from its answers.
 */
#include "pier/ui/sheets/seat/view/seat_info_sheet_views.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "pier/ui/forms/seat/seat_blocks.h"
#include "pier/ui/forms/view/form_controls.h"
#include "pier/ui/sheets/beam/view/beam_sheet_controls.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

namespace {

wxStaticText* Label(wxWindow* parent, int id, const char* text) { return new wxStaticText(parent, id, U(text)); }

// A row of a label, a symbol, an edit and a unit in a grid sizer of four columns.
void FieldRow(wxFlexGridSizer& rows, wxWindow* parent, int labelId, const char* label, int symbolId,
              const char* symbol, int editId, int unitId) {
    // The sizer places its items in the order they are added, so each call must add exactly four
    // cells to keep later rows aligned.
    rows.Add(Label(parent, labelId, label), 0, wxALIGN_CENTRE_VERTICAL);
    rows.Add(Label(parent, symbolId, symbol), 0, wxALIGN_CENTRE_VERTICAL);
    rows.Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
    // A row without a unit (unitId -1) still gets an empty text, which holds the fourth column. A
    // real unit text also starts empty and is filled when the page opens.
    rows.Add(unitId == -1 ? static_cast<wxWindow*>(new wxStaticText(parent, wxID_ANY, wxString()))
                          : new wxStaticText(parent, unitId, wxString()),
             0, wxALIGN_CENTRE_VERTICAL);
}

void EnableAll(wxWindow& page, std::initializer_list<int> ids, bool enable) {
    for (const int id : ids) {
        // FindWindow also searches nested children, so controls inside a group box are found from
        // the page; an id with no window is passed over.
        if (wxWindow* w = page.FindWindow(id)) w->Enable(enable);
    }
}

void ShowAll(wxWindow& page, std::initializer_list<int> ids, bool show) {
    for (const int id : ids) {
        if (wxWindow* w = page.FindWindow(id)) w->Show(show);
    }
}

}  // namespace

// ---- 座標 ----

CPPageShoeSeatCordinate::CPPageShoeSeatCordinate(sheets::Sheet& sheet, int index, SeatCoordinatePagePresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    using P = SeatCoordinatePagePresenter;
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    auto* picture = new ui::ShapePicture(this, P::kPicture, wxSize(150, 110));
    picture->SetLabel(P::kPictureName);
    auto* left = new wxBoxSizer(wxVERTICAL);
    left->Add(picture, 0, wxBOTTOM, 6);
    left->Add(Label(this, wxID_ANY, P::kNote), 0);
    page->Add(left, 0, wxALL, 8);
    auto* rows = new wxFlexGridSizer(3, 6, 6);
    rows->Add(Label(this, wxID_ANY, "名称"), 0, wxALIGN_CENTRE_VERTICAL);
    auto* name = new wxTextCtrl(this, P::kName);
    name->SetMaxLength(P::kNameLength);
    fields::RefuseUnstorableTyping(*name);
    rows->Add(name, 0, wxALIGN_CENTRE_VERTICAL);
    // The name has no unit, so an empty label takes the third column and the X row starts on a new
    // line.
    rows->Add(Label(this, wxID_ANY, ""), 0);
    rows->Add(Label(this, wxID_ANY, "Ｘ"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(fields::NewNumberEdit(this, P::kX), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(Label(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(Label(this, wxID_ANY, "Ｙ"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(fields::NewNumberEdit(this, P::kY), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(Label(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    page->Add(rows, 1, wxALL, 8);
    SetSizer(page);
    // The presenter follows the name at every text change, as UTF-8, without waiting for OK.
    name->Bind(wxEVT_TEXT, [this, name](wxCommandEvent&) { m_presenter.SetName(std::string(name->GetValue().utf8_str())); });
}

void CPPageShoeSeatCordinate::AfterOpen() {
    using P = SeatCoordinatePagePresenter;
    // ChangeValue sends no text event, so filling the field does not come back through SetName as
    // if the user had typed.
    static_cast<wxTextCtrl*>(FindWindow(P::kName))->ChangeValue(U(m_presenter.Name()));
    // Only X and Y follow Editable(). A read-only edit still shows its value and lets it be
    // selected, unlike a disabled one.
    for (const int id : {P::kX, P::kY}) static_cast<wxTextCtrl*>(FindWindow(id))->SetEditable(m_presenter.Editable());
    Layout();
}

// ---- 支承ﾀｲﾌﾟ ----

CPPageShoeSeatStruct::CPPageShoeSeatStruct(sheets::Sheet& sheet, int index, SeatTypePagePresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    using P = SeatTypePagePresenter;
    auto* page = new wxBoxSizer(wxVERTICAL);
    auto* types = new ui::ShapePicture(this, P::kTypesPicture, wxSize(250, 95));
    types->SetLabel(P::kTypesPictureName);
    page->Add(types, 0, wxLEFT | wxTOP, 8);
    auto* radios = new wxBoxSizer(wxHORIZONTAL);
    // wxRB_GROUP starts a new group and the next button joins it, so the two types exclude each
    // other. The array index is the type number used everywhere on this page: 0 for the first
    // button, 1 for the second.
    m_type[0] = new wxRadioButton(this, P::kType1, U("ﾀｲﾌﾟ1"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
    m_type[1] = new wxRadioButton(this, P::kType2, U("ﾀｲﾌﾟ2"));
    radios->Add(m_type[0], 0, wxLEFT, 50);
    radios->Add(m_type[1], 0, wxLEFT, 60);
    page->Add(radios, 0, wxBOTTOM, 6);
    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    m_picture = new ui::ShapePicture(this, P::kPicture, wxSize(P::kPictureWidth, P::kPictureHeight));
    lower->Add(m_picture, 0, wxRIGHT, 8);
    auto* rows = new wxFlexGridSizer(4, 6, 6);
    rows->Add(Label(this, P::kAnLabel, "下鋼板面積"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(Label(this, P::kAnSymbol, "An"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(fields::NewNumberEdit(this, P::kAn), 0, wxALIGN_CENTRE_VERTICAL);
    // Kept in a member because AfterOpen gives it both its font and its text, while the two length
    // units are looked up by id.
    m_anUnit = new CMarkupStatic(this, P::kAnUnit);
    rows->Add(m_anUnit, 0, wxALIGN_CENTRE_VERTICAL);
    FieldRow(*rows, this, wxID_ANY, "ｱﾝｶｰﾎﾞﾙﾄ間隔", wxID_ANY, "Lh", P::kLh, P::kLhUnit);
    FieldRow(*rows, this, wxID_ANY, "ｱﾝｶｰﾎﾞﾙﾄ間隔", wxID_ANY, "Lv", P::kLv, P::kLvUnit);
    lower->Add(rows, 1);
    page->Add(lower, 1, wxALL, 8);
    SetSizer(page);
    for (int t = 0; t < 2; ++t) {
        // t is captured by value, so each button keeps its own type number after the loop has
        // ended.
        m_type[t]->Bind(wxEVT_RADIOBUTTON, [this, t](wxCommandEvent&) { ChooseType(t); });
    }
    types->Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent& event) {
        const int type = SeatTypePagePresenter::TypeAt(event.GetX(), event.GetY());
        // A negative type means the click hit neither type; Skip passes the event on to the
        // default handling.
        if (type < 0) {
            event.Skip();
            return;
        }
        ChooseType(type);
        m_type[type]->SetFocus();
    });
}

// Takes the same steps as the mouse handler but without an event, so a click can be made from
// code. A point outside both types changes nothing.
void CPPageShoeSeatStruct::ClickTypesPicture(int x, int y) {
    const int type = SeatTypePagePresenter::TypeAt(x, y);
    if (type < 0) return;
    ChooseType(type);
    m_type[type]->SetFocus();
}

// The single path for a change of type, shared by the radio buttons, the picture and AfterOpen, so
// that buttons, presenter, length fields and picture stay in step. The type must be 0 or 1 because
// it indexes m_type; callers drop the negative result of TypeAt first.
void CPPageShoeSeatStruct::ChooseType(int type) {
    m_type[type]->SetValue(true);
    // 1 - type is the other button: type 0 clears m_type[1], type 1 clears m_type[0]. Setting a
    // radio button from code sends no radio event, so this does not call ChooseType again.
    m_type[1 - type]->SetValue(false);
    m_presenter.SetType(type);
    // Asked after SetType, so that the answers about the lengths and the picture can reflect the
    // new type.
    EnableAll(*this, {SeatTypePagePresenter::kLh, SeatTypePagePresenter::kLv}, m_presenter.LengthsInUse());
    m_picture->SetLabel(m_presenter.PictureName());
}

void CPPageShoeSeatStruct::AfterOpen() {
    using P = SeatTypePagePresenter;
    // Open comes first, since the units, the enabled states and the type below are all read from
    // the presenter.
    m_presenter.Open();
    m_anUnit->TakeFontOf(*this);
    m_anUnit->SetLabel(U(m_presenter.AnUnit()));
    FindWindow(P::kLhUnit)->SetLabel(U(m_presenter.LengthUnit()));
    FindWindow(P::kLvUnit)->SetLabel(U(m_presenter.LengthUnit()));
    EnableAll(*this, {P::kAnLabel, P::kAnSymbol, P::kAn}, m_presenter.AnEditable());
    // Choosing the type the presenter already holds changes no choice; it brings the buttons, the
    // length fields and the lower picture to their first state.
    ChooseType(m_presenter.Type());
    // The unit texts were empty when the sizers were built, so the page is laid out again now that
    // they have a width.
    Layout();
}

// ---- 補正係数 ----

CPPageShoeSeatCorrect::CPPageShoeSeatCorrect(sheets::Sheet& sheet, int index, SeatCorrectPagePresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    using P = SeatCorrectPagePresenter;
    auto* page = new wxBoxSizer(wxVERTICAL);
    auto* rows = new wxFlexGridSizer(5, 6, 6);
    // FieldRow fills four of the five columns and this adds the fifth, a note or an empty label
    // when noteId is -1. The α row, for example, passes -1 for the unit and a real note id, while
    // the Pd row has a unit and no note.
    const auto row = [&](int labelId, const char* label, int symbolId, const char* symbol, int editId, int unitId,
                         int noteId, const char* note) {
        FieldRow(*rows, this, labelId, label, symbolId, symbol, editId, unitId);
        rows->Add(noteId == -1 ? Label(this, wxID_ANY, "") : Label(this, noteId, note), 0, wxALIGN_CENTRE_VERTICAL);
    };
    row(P::kAlphaLabel, "ｺﾝｸﾘｰﾄの負担分を算出するための係数", P::kAlphaSymbol, "α", P::kAlpha, -1, P::kInitialNote,
        "(初期値)");
    row(P::kBetaLabel, "補強筋の負担分に関する補正係数", P::kBetaSymbol, "β", P::kBeta, -1, P::kCommonNote,
        "(全橋座共通)");
    row(P::kPdLabel, "設計水平地震力", P::kPdSymbol, "Ｐd", P::kPd, P::kPdUnit, -1, "");
    row(P::kRdLabel, "支承に作用する死荷重反力", P::kRdSymbol, "Ｒd", P::kRd, P::kRdUnit, -1, "");
    page->Add(rows, 0, wxALL, 10);
    SetSizer(page);
}

void CPPageShoeSeatCorrect::AfterOpen() {
    using P = SeatCorrectPagePresenter;
    m_presenter.Open();
    EnableAll(*this, {P::kAlphaLabel, P::kAlphaSymbol, P::kAlpha}, m_presenter.AlphaEnabled());
    const bool initial = m_presenter.InitialMode();
    // Pd and Rd are shown or hidden with their labels, symbols and units together, so that no part
    // of a row is left standing alone. The notes beside α and β depend on the initial mode
    // instead.
    ShowAll(*this, {P::kPdLabel, P::kPdSymbol, P::kPd, P::kPdUnit, P::kRdLabel, P::kRdSymbol, P::kRd, P::kRdUnit},
            m_presenter.ForcesShown());
    ShowAll(*this, {P::kInitialNote, P::kCommonNote}, initial);
    EnableAll(*this, {P::kBetaLabel, P::kBetaSymbol, P::kBeta}, m_presenter.BetaEnabled());
    // Rd has its own enabled state; Pd is only shown or hidden here and is never disabled by this
    // page.
    EnableAll(*this, {P::kRdLabel, P::kRdSymbol, P::kRd}, m_presenter.RdEnabled());
    FindWindow(P::kPdUnit)->SetLabel(U(m_presenter.ForceUnit()));
    FindWindow(P::kRdUnit)->SetLabel(U(m_presenter.ForceUnit()));
    Layout();
}

// ---- 補強鉄筋 ----

CPPageShoeSeatSteel::CPPageShoeSeatSteel(sheets::Sheet& sheet, int index, SeatSteelPagePresenter& presenter)
    : sheets::PropertyPage(sheet, index, presenter), m_presenter(presenter) {
    using P = SeatSteelPagePresenter;
    auto* page = new wxBoxSizer(wxHORIZONTAL);
    auto* picture = new ui::ShapePicture(this, P::kPicture, wxSize(150, 110));
    picture->SetLabel(P::kPictureName);
    page->Add(picture, 0, wxALL, 8);
    auto* right = new wxBoxSizer(wxVERTICAL);
    auto* method = new wxStaticBoxSizer(new wxStaticBox(this, P::kMethodGroup, U("補強鉄筋断面積の入力方法")), wxHORIZONTAL);
    // The radio buttons are children of the static box, not of the page, yet they are still found
    // by id from the page because the search goes down through children.
    auto* byCount = new wxRadioButton(method->GetStaticBox(), P::kByCount, U("本数を入力(&H)"), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    auto* byArea = new wxRadioButton(method->GetStaticBox(), P::kByArea, U("断面積を入力(&S)"));
    method->Add(byCount, 0, wxALL, 3);
    method->Add(byArea, 0, wxALL, 3);
    right->Add(method, 0, wxBOTTOM, 6);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(Label(this, P::kCountLabel, "入力数(&N)"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    count->Add(fields::NewNumberEdit(this, P::kCount), 0, wxALIGN_CENTRE_VERTICAL);
    m_spin = new wxSpinButton(this, P::kSpin, wxDefaultPosition, wxDefaultSize, wxSP_VERTICAL | wxSP_ARROW_KEYS);
    // The arrows cannot leave 0 to kMaxGroups, so SetCountFromSpin receives a position within that
    // range.
    m_spin->SetRange(0, P::kMaxGroups);
    count->Add(m_spin, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 16);
    count->Add(Label(this, wxID_ANY, "ΣAs"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    // The fixed width and wxST_NO_AUTORESIZE keep the sum's box the same size whatever text
    // ShowRows puts in it.
    count->Add(new wxStaticText(this, P::kSum, wxString(), wxDefaultPosition, platform::DialogSizeToPixels(*this, 40, 10),
                                wxALIGN_RIGHT | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN),
               0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    m_sumUnit = new CMarkupStatic(this, P::kSumUnit);
    count->Add(m_sumUnit, 0, wxALIGN_CENTRE_VERTICAL);
    right->Add(count, 0, wxBOTTOM, 6);
    m_grid = new platform::FlexGrid(this, P::kGrid);
    m_grid->SetMinSize(platform::DialogSizeToPixels(*this, 200, 80));
    right->Add(m_grid, 1, wxEXPAND);
    page->Add(right, 1, wxEXPAND | wxALL, 8);
    SetSizer(page);
    m_spin->Bind(wxEVT_SPIN, [this](wxSpinEvent& event) { m_presenter.SetCountFromSpin(event.GetPosition()); });
    byCount->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) {
        m_presenter.OnByCount();
        // The spin button keeps a position of its own, so it is set to the presenter's count again
        // after the switch; otherwise the next arrow click could start from an old number.
        m_spin->SetValue(m_presenter.Count());
    });
    byArea->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { m_presenter.OnByArea(); });
    // Gives the presenter, which knows nothing of the grid, a way to have the rows and the sum
    // redrawn. The callback uses this page, so the page must be alive whenever it is called.
    m_presenter.SetOnRowsChanged([this] { ShowRows(); });
    beam_view::BindGridEditing(
        *this, *m_grid, [this](int row, int col) { return m_presenter.CanEdit(row, col); },
        [this](editgrid::Edit& edit, const fields::FocusPlace& focus) { m_presenter.ValidateEdit(edit, focus); },
        [this] { CallAfter([this] { ShowRows(); }); });
}

void CPPageShoeSeatSteel::AfterOpen() {
    using P = SeatSteelPagePresenter;
    m_presenter.Open();
    m_sumUnit->TakeFontOf(*this);
    m_sumUnit->SetLabel(U(m_presenter.SumUnit()));
    m_spin->SetValue(m_presenter.Count());
    // The choice between count and area is offered only outside the initial mode.
    const bool choice = !m_presenter.InitialMode();
    ShowAll(*this, {P::kMethodGroup, P::kByCount, P::kByArea}, choice);
    // Method 1 selects the area button and any other value the count button. The button is set
    // even when the group is hidden.
    static_cast<wxRadioButton*>(FindWindow(m_presenter.Method() == 1 ? P::kByArea : P::kByCount))->SetValue(true);
    m_grid->SetEditable(true);
    ShowRows();
    Layout();
}

// Rebuilds the whole grid layout and the sum together, so the total shown always belongs to the
// rows above which it stands.
void CPPageShoeSeatSteel::ShowRows() {
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.BuildLayout());
    FindWindow(SeatSteelPagePresenter::kSum)->SetLabel(U(m_presenter.SumText()));
}

// ---- the sheets ----

CPSheetSetShoeSeatInfo::CPSheetSetShoeSeatInfo(wxWindow* parent, SeatDataSheetPresenter& presenter)
    : sheets::PropertySheet(parent, U(SeatDataSheetPresenter::kCaption)), m_presenter(presenter) {
    // The index given to each page must match the order of the AddPage calls, 0 to 3. The sheet
    // keeps only a reference to the presenter, so the caller's object has to outlive it.
    AddPage(new CPPageShoeSeatCordinate(*this, 0, presenter.Coordinates()), U(SeatCoordinatePagePresenter::kCaption));
    m_typePage = new CPPageShoeSeatStruct(*this, 1, presenter.Type());
    AddPage(m_typePage, U(SeatTypePagePresenter::kCaption));
    AddPage(new CPPageShoeSeatCorrect(*this, 2, presenter.Correct()), U(SeatCorrectPagePresenter::kCaption));
    m_steelPage = new CPPageShoeSeatSteel(*this, 3, presenter.Steel());
    AddPage(m_steelPage, U(SeatSteelPagePresenter::kCaption));
    sheets::SetupPropertySheet(*this, SeatDataSheetPresenter::kWidth, true, true, false);
    // Tells the OK handling which page has a grid: only the reinforcement page, index 3 here; the
    // others answer nullptr. The index must change if the pages are reordered.
    beam_view::CommitGridsOnOk(*this, [this](int i) { return i == 3 ? &m_steelPage->Grid() : nullptr; });
}

int CPSheetSetShoeSeatInfo::ShowModal() {
    // Pages 1 to 3 take their tab texts from kTabs just before the sheet is shown; page 0 keeps
    // the caption it was added with.
    for (int page = 1; page < 4; ++page) sheets::SetPageCaption(*this, page, SeatDataSheetPresenter::kTabs[page]);
    return sheets::PropertySheet::ShowModal();
}

// Has no coordinate page, so the shared pages move down by one and the grid is on page 2, not 3.
// The presenter is a member of this sheet, so its values must be taken before the sheet is
// destroyed.
CPSheetShoeSeatInfo::CPSheetShoeSeatInfo(wxWindow* parent)
    : sheets::PropertySheet(parent, U(SeatInitialSheetPresenter::kCaption)) {
    m_typePage = new CPPageShoeSeatStruct(*this, 0, m_presenter.Type());
    AddPage(m_typePage, U(SeatTypePagePresenter::kCaption));
    AddPage(new CPPageShoeSeatCorrect(*this, 1, m_presenter.Correct()), U(SeatCorrectPagePresenter::kCaption));
    m_steelPage = new CPPageShoeSeatSteel(*this, 2, m_presenter.Steel());
    AddPage(m_steelPage, U(SeatSteelPagePresenter::kCaption));
    sheets::SetupPropertySheet(*this, SeatInitialSheetPresenter::kWidth, true, true, false);
    beam_view::CommitGridsOnOk(*this, [this](int i) { return i == 2 ? &m_steelPage->Grid() : nullptr; });
}

int RunShoeSeatInfoSheet(wxWindow* parent, ui::ShoeSeatInfoSheetBlock& block) {
    CPSheetShoeSeatInfo sheet(parent);
    // The values go in before ShowModal because the pages read the presenter as they open.
    sheet.Presenter().CopyIn(block, g_UnitSystem);
    const int result = sheet.ShowModal();
    // Only OK writes back; after a cancel the block still holds what the caller passed.
    if (result == wxID_OK) sheet.Presenter().StoreInto(block);
    return result;
}

// The pages work directly on the caller's presenter, and the name for one is stored at each
// keystroke. After false it may therefore hold abandoned input, and its values should be taken
// only after true.
bool RunSetShoeSeatInfoSheet(wxWindow* parent, SeatDataSheetPresenter& presenter) {
    CPSheetSetShoeSeatInfo sheet(parent, presenter);
    return sheet.ShowModal() == wxID_OK;
}

}  // namespace pier
