/*
 * Shows the superload reactions as a sheet of two pages, each a view over its own presenter. A
 * page's constructor creates the controls and binds their events; AfterOpen opens the presenter
 * and puts its state into them. A change of method first ends the grid's open edit, then goes to
 * the presenter, then refreshes grid, position fields and picture. Typed cells are checked by the
 * presenter together with the place of the focus, and OK ends open edits on the pages before the
 * sheet's own handling.
 */
#include "common/ui/dialogs/loads/view/superload_sheet.h"

#include "common/model/text/name_tables.h"
#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace load_dialogs {

namespace {
constexpr int kPictureSize = 150;
}  // namespace

CDataSuperloadPG1::CDataSuperloadPG1(sheets::Sheet& sheet, SuperloadPagePresenter& presenter, PictureDrawer pictures)
    : sheets::PropertyPage(sheet, presenter.Index(), presenter), m_presenter(presenter) {
    const SuperloadPageStyle& style = presenter.Style();
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* method = new wxStaticBoxSizer(
        new wxStaticBox(this, style.idMethodGroup >= 0 ? style.idMethodGroup : wxID_ANY, U("入力方法")), wxVERTICAL);
    m_methodGroup = method->GetStaticBox();
    // wxRB_GROUP opens the group and the next radio button, created without it, joins it, so these
    // two have to be created one after the other.
    m_vhm = new wxRadioButton(method->GetStaticBox(), style.idMethodVhm, U("V-H-M を入力(&M)"), wxDefaultPosition,
                              wxDefaultSize, wxRB_GROUP);
    m_vxhy = new wxRadioButton(method->GetStaticBox(), style.idMethodVxhy, U("V-X-H-Y を入力(&P)"));
    method->Add(m_vhm, 0, wxALL, 3);
    method->Add(m_vxhy, 0, wxALL, 3);
    left->Add(method, 0, wxEXPAND | wxBOTTOM, 6);
    auto* positions = new wxStaticBoxSizer(new wxStaticBox(this, style.idPositionGroup, U("作用位置")), wxVERTICAL);
    m_positionGroup = positions->GetStaticBox();
    auto* rows = new wxFlexGridSizer(3, wxSize(6, 4));
    // The pier's label and unit ids beside its bearing positions; the abutment's have none.
    const bool pier = style.idX2 >= 0;
    struct PositionRow {
        const char* label;
        int labelId;
        int edit;
        int unitId;
    };
    // The order X, Y of the first bearing, then X, Y of the second, carries over to m_positions,
    // where ShowPositions takes entries 0 and 1 as the first bearing. A row inserted between them
    // would be enabled with the wrong group.
    std::vector<PositionRow> table{{style.x1Label, pier ? 1474 : wxID_ANY, style.idX1, pier ? 1475 : wxID_ANY},
                                   {style.y1Label, pier ? 1477 : wxID_ANY, style.idY1, pier ? 1479 : wxID_ANY}};
    if (pier) {
        table.push_back({"支承2 Ｘ", 1481, style.idX2, 1486});
        table.push_back({"支承2 Ｙ", 1488, style.idY2, 1490});
    }
    for (const PositionRow& p : table) {
        PositionControls controls{p.edit, {}};
        controls.windows[0] = new wxStaticText(positions->GetStaticBox(), p.labelId, U(p.label));
        controls.windows[1] = fields::NewNumberEdit(positions->GetStaticBox(), p.edit);
        controls.windows[2] = new wxStaticText(positions->GetStaticBox(), p.unitId, "m");
        for (wxWindow* w : controls.windows) rows->Add(w, 0, wxALIGN_CENTRE_VERTICAL);
        m_positions.push_back(controls);
    }
    positions->Add(rows, 0, wxALL, 4);
    left->Add(positions, 0, wxEXPAND);
    top->Add(left, 0, wxRIGHT, 10);
    m_picture = new LoadPicture(this, style.idPicture, kPictureSize, kPictureSize, std::move(pictures));
    top->Add(m_picture, 0);
    column->Add(top, 0, wxALL, 6);
    m_grid = new platform::FlexGrid(this, style.idGrid);
    m_grid->SetMinSize(platform::DialogSizeToPixels(*this, 215, 90));
    m_grid->SetMergeFixedOnly(true);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);

    // Method 0 is V-H-M and 1 is V-X-H-Y, the same numbers that AfterOpen and OnMethod compare
    // with. SetValue raises no wxEVT_RADIOBUTTON, so a button set from code does not lead back
    // here.
    m_vhm->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMethod(0); });
    m_vxhy->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMethod(1); });
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_presenter.CanEdit(row, col); });
    m_grid->OnValidateEdit([this](platform::FlexCellEdit& cell) {
        // The edit starts out as accepted; the presenter may rewrite its text or set cancel, and
        // both are copied back to the cell at the end.
        editgrid::Edit edit{cell.row, cell.col, cell.text, false};
        fields::FocusPlace focus = FocusPlaceFrom(*this);
        // A sheet being cancelled or closed checks nothing; the cell shows its value again. A page put
        // away for the other direction's (its tab clicked) is still open: the reaction is checked,
        // and a refused one brings its page back to the front, where the cell opens again.
        if (Fields().IsClosing() || !GetSheet().SheetWindow().IsShownOnScreen())
            focus = {fields::FocusPlace::CancelButton, wxID_CANCEL};
        m_presenter.ValidateEdit(edit, focus);
        if (edit.cancel && !IsShownOnScreen()) GetSheet().ActivatePage(PageIndex());
        cell.text = edit.text;
        cell.cancel = edit.cancel;
    });
}

void CDataSuperloadPG1::AfterOpen() {
    // Open runs first because the method, the layout and the enabled states set below are all read
    // from the presenter.
    m_presenter.Open();
    (m_presenter.Method() == 0 ? m_vhm : m_vxhy)->SetValue(true);
    // The abutment chooses the method on the perpendicular page only.
    const bool methodEditable = m_presenter.MethodEditable();
    for (wxWindow* w : {static_cast<wxWindow*>(m_methodGroup), static_cast<wxWindow*>(m_vhm), static_cast<wxWindow*>(m_vxhy)})
        w->Enable(methodEditable);
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    m_grid->SetEditable(true);
    ShowPositions();
}

void CDataSuperloadPG1::ShowPositions() {
    // `first` governs entries 0 and 1, `second` those from 2 on. A page built without a second
    // bearing has just two entries, so `second` then touches nothing.
    const bool first = m_presenter.PositionsEnabled(), second = m_presenter.SecondBearingEnabled();
    m_positionGroup->Enable(first);
    for (std::size_t i = 0; i < m_positions.size(); ++i) {
        const PositionControls& p = m_positions[i];
        const bool enabled = i < 2 ? first : second;
        for (wxWindow* w : p.windows) w->Enable(enabled);
        // A field out of use shows nothing.
        if (!enabled) Fields().WriteText(p.edit, std::string());
    }
    m_picture->SetBitmapId(m_presenter.PictureId());
}

void CDataSuperloadPG1::OnMethod(int method) {
    // The clicked button is already on when this runs. If the open cell is refused, the presenter
    // still holds the former method, so that method's button is switched on again and the grid
    // stays as it was.
    if (!CommitEdit()) {
        (m_presenter.Method() == 0 ? m_vhm : m_vxhy)->SetValue(true);
        return;
    }
    if (!m_presenter.SetMethod(method)) return;
    // The layout is built anew for the method and the grid refilled whole. keepRow is left off, so
    // the cursor follows the layout's current cell.
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    ShowPositions();
}

// Ending the edit runs the validate handler bound in the constructor; its refusal comes back as
// false.
bool CDataSuperloadPG1::CommitEdit() { return m_grid->CommitEdit(); }

CDataSuperloadPropSheet::CDataSuperloadPropSheet(wxWindow* parent, const SuperloadReactionAccess& access,
                                                 PictureDrawer pictures, const SuperloadPageStyle& style)
    : sheets::PropertySheet(parent, U(SuperloadSheetPresenter::kCaption)), m_presenter(access, style) {
    // The opener captions the tabs; by default they name the directions.
    for (int i = 0; i < 2; ++i) AddPage(new CDataSuperloadPG1(*this, m_presenter.Page(i), pictures), U(GetDirectionName(i, 1)));
    sheets::SetupPropertySheet(*this, SuperloadSheetPresenter::kWidth, true, true, false);
    // OK first ends an edit still open in a grid; a refused value keeps the sheet open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
        // The pages are asked in turn, since the open edit need not be on the one in front. At the
        // first refusal that page comes forward and the handler returns without Skip, so the event
        // goes no further and the sheet's OK handling does not run.
        for (int i = 0; i < PageCount(); ++i) {
            if (!ReactionPage(i).CommitEdit()) {
                ActivatePage(i);
                return;
            }
        }
        event.Skip();
    }, wxID_OK);
}

}  // namespace load_dialogs
