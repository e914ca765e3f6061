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
using SuperloadIds = SuperloadPagePresenter;
constexpr int kPictureSize = 150;
// The labels and units of the positions, beside their edits.
struct PositionRow {
    const char* label;
    int labelId;
    int edit;
    int unitId;
};
constexpr PositionRow kPositions[] = {{"支承1 Ｘ", 1474, SuperloadIds::kIdX1, 1475},
                                      {"支承1 Ｙ", 1477, SuperloadIds::kIdY1, 1479},
                                      {"支承2 Ｘ", 1481, SuperloadIds::kIdX2, 1486},
                                      {"支承2 Ｙ", 1488, SuperloadIds::kIdY2, 1490}};
}  // namespace

CDataSuperloadPG1::CDataSuperloadPG1(sheets::Sheet& sheet, SuperloadPagePresenter& presenter, PictureDrawer pictures)
    : sheets::PropertyPage(sheet, presenter.Index(), presenter), m_presenter(presenter) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* method = new wxStaticBoxSizer(wxVERTICAL, this, U("入力方法"));
    auto* vhm = new wxRadioButton(method->GetStaticBox(), SuperloadIds::kIdMethodVhm, U("V-H-M を入力(&M)"), wxDefaultPosition,
                                  wxDefaultSize, wxRB_GROUP);
    auto* vxhy = new wxRadioButton(method->GetStaticBox(), SuperloadIds::kIdMethodVxhy, U("V-X-H-Y を入力(&P)"));
    method->Add(vhm, 0, wxALL, 3);
    method->Add(vxhy, 0, wxALL, 3);
    left->Add(method, 0, wxEXPAND | wxBOTTOM, 6);
    auto* positions = new wxStaticBoxSizer(new wxStaticBox(this, SuperloadIds::kIdPositionGroup, U("作用位置")), wxVERTICAL);
    auto* rows = new wxFlexGridSizer(3, wxSize(6, 4));
    for (const PositionRow& p : kPositions) {
        rows->Add(new wxStaticText(positions->GetStaticBox(), p.labelId, U(p.label)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(fields::NewNumberEdit(positions->GetStaticBox(), p.edit), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(positions->GetStaticBox(), p.unitId, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    }
    positions->Add(rows, 0, wxALL, 4);
    left->Add(positions, 0, wxEXPAND);
    top->Add(left, 0, wxRIGHT, 10);
    m_picture = new LoadPicture(this, SuperloadIds::kIdPicture, kPictureSize, kPictureSize, std::move(pictures));
    top->Add(m_picture, 0);
    column->Add(top, 0, wxALL, 6);
    m_grid = new platform::FlexGrid(this, SuperloadIds::kIdGrid);
    m_grid->SetMinSize(platform::DialogSizeToPixels(*this, 215, 90));
    m_grid->SetMergeFixedOnly(true);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);

    vhm->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMethod(0); });
    vxhy->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { OnMethod(1); });
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_presenter.CanEdit(row, col); });
    m_grid->OnValidateEdit([this](platform::FlexCellEdit& cell) {
        editgrid::Edit edit{cell.row, cell.col, cell.text, false};
        fields::FocusPlace focus = FocusPlaceFrom(*this);
        // A sheet being cancelled checks nothing; the cell shows its value again.
        if (Fields().IsClosing() || !IsShownOnScreen()) focus = {fields::FocusPlace::CancelButton, wxID_CANCEL};
        m_presenter.ValidateEdit(edit, focus);
        cell.text = edit.text;
        cell.cancel = edit.cancel;
    });
}

void CDataSuperloadPG1::AfterOpen() {
    m_presenter.Open();
    static_cast<wxRadioButton*>(FindWindow(m_presenter.Method() == 0 ? SuperloadIds::kIdMethodVhm : SuperloadIds::kIdMethodVxhy))
        ->SetValue(true);
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    m_grid->SetEditable(true);
    ShowPositions();
}

void CDataSuperloadPG1::ShowPositions() {
    const bool first = m_presenter.PositionsEnabled(), second = m_presenter.SecondBearingEnabled();
    FindWindow(SuperloadIds::kIdPositionGroup)->Enable(first);
    for (std::size_t i = 0; i < std::size(kPositions); ++i) {
        const PositionRow& p = kPositions[i];
        const bool enabled = i < 2 ? first : second;
        for (const int id : {p.labelId, p.edit, p.unitId}) FindWindow(id)->Enable(enabled);
        // A field out of use shows nothing.
        if (!enabled) Fields().WriteText(p.edit, std::string());
    }
    m_picture->SetBitmapId(m_presenter.PictureId());
}

void CDataSuperloadPG1::OnMethod(int method) {
    if (!CommitEdit()) {
        static_cast<wxRadioButton*>(FindWindow(m_presenter.Method() == 0 ? SuperloadIds::kIdMethodVhm : SuperloadIds::kIdMethodVxhy))
            ->SetValue(true);
        return;
    }
    if (!m_presenter.SetMethod(method)) return;
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    ShowPositions();
}

bool CDataSuperloadPG1::CommitEdit() { return m_grid->CommitEdit(); }

CDataSuperloadPropSheet::CDataSuperloadPropSheet(wxWindow* parent, const SuperloadReactionAccess& access,
                                                 PictureDrawer pictures)
    : sheets::PropertySheet(parent, U(SuperloadSheetPresenter::kCaption)), m_presenter(access) {
    // The opener captions the tabs; by default they name the directions.
    for (int i = 0; i < 2; ++i) AddPage(new CDataSuperloadPG1(*this, m_presenter.Page(i), pictures), U(GetDirectionName(i, 1)));
    sheets::SetupPropertySheet(*this, SuperloadSheetPresenter::kWidth, true, true, false);
    // OK first ends an edit still open in a grid; a refused value keeps the sheet open.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent& event) {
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
