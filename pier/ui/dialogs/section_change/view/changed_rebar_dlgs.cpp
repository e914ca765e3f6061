/*
 * Lays out the two windows that show the bars below a section change beside those above it, and
 * wires their controls to presenters that hold the records and take the decisions. A dialog is
 * constructed empty: the records arrive through its presenter's CopyIn, and TransferDataToWindow,
 * which wxWidgets calls as the dialog is initialised for showing, fills the controls from them, so
 * CopyIn has to come before ShowModal. The first dialog hosts sheets made by an installed factory
 * and reaches their edits through ApplyPages. The second owns its two grids, passes each cell edit
 * to the presenter and then redraws from the presenter's state.
 */
#include "pier/ui/dialogs/section_change/view/changed_rebar_dlgs.h"

#include "common/model/globals.h"
#include "common/ui/dialogs/main_bars/view/main_bar_grid.h"
#include "common/ui/dialogs/rebar_detail/rebar_detail_presenter.h"
#include "common/ui/dialogs/rebar_detail/view/rebar_detail_dlg.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

namespace pier {

namespace {

// One factory serves every instance of the dialog. As a function-local static it is built on first
// use, so installing it does not depend on the initialisation order of other source files.
ChangeArrangeSheetMaker& SheetMaker() {
    static ChangeArrangeSheetMaker maker;
    return maker;
}

constexpr const char* kPicture = "bitmaps/section_change_814.png";

wxStaticBitmap* NewPicture(wxWindow* parent) {
    return new wxStaticBitmap(parent, CChangedSectionRebarDlg::kIdPicture, fields::LoadProgramPicture(kPicture));
}

}  // namespace

// A later call replaces the factory for dialogs that have not been filled yet; sheets already made
// are not touched.
void SetChangeArrangeSheetMaker(ChangeArrangeSheetMaker maker) { SheetMaker() = std::move(maker); }

// ---- 476 ----

CChangedSectionRebarDlg::CChangedSectionRebarDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U(kChangedRebarCaption)) {
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    // The empty static text only reserves the place where a sheet will lie. Its parent is the
    // group box, not the dialog, which is why the sheets are later hosted by frame->GetParent().
    auto side = [this, sides](const char* title, int frameId) {
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U(title));
        auto* frame = new wxStaticText(box->GetStaticBox(), frameId, wxString());
        // Given in dialog units so that it scales with the font; an empty text would otherwise
        // collapse to almost nothing and leave the sheet no room.
        frame->SetMinSize(platform::DialogSizeToPixels(*this, 170, 120));
        box->Add(frame, 1, wxEXPAND | wxALL, 4);
        sides->Add(box, 1, wxEXPAND | wxALL, 5);
    };
    side("現在の配筋", kIdLeftFrame);
    sides->Add(NewPicture(this), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    side("断面変化後の配筋", kIdRightFrame);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, kIdDetail, U("配筋詳細(&S)...")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, kIdDeleteDetail, U("詳細配筋削除(&R)")), 0, wxALL, 4);
    buttons->AddStretchSpacer();
    buttons->Add(new wxButton(this, wxID_OK, U("次へ(N)...")), 0, wxALL, 4);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 4);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(sides, 1, wxEXPAND);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 5);
    // Sized to its content before it is shown: the toolkit shows it before its sheets are placed.
    SetSizerAndFit(column);

    // OnOk does not skip the event, so the stock wxDialog handling of wxID_OK never closes the
    // window behind a refusal. Cancel has no handler here and keeps the stock behaviour.
    Bind(wxEVT_BUTTON, &CChangedSectionRebarDlg::OnOk, this, wxID_OK);
    Bind(wxEVT_BUTTON, &CChangedSectionRebarDlg::OnDetail, this, kIdDetail);
    Bind(wxEVT_BUTTON, &CChangedSectionRebarDlg::OnDeleteDetail, this, kIdDeleteDetail);
}

// wxWidgets may initialise a dialog more than once, so m_opened lets only the first call create
// sheets; a repeat would stack a second pair over the frames. The buttons are refreshed on each
// call.
bool CChangedSectionRebarDlg::TransferDataToWindow() {
    if (!m_opened) {
        m_opened = true;
        // The layout is settled first, so that the frames have their real positions when the
        // sheets are placed over them.
        Fit();
        Layout();
        const ChangeArrangeSheetMaker& maker = SheetMaker();
        // An empty factory ends the loop before its first pass, so calling it is never attempted.
        for (int side = 0; side < 2 && maker; ++side) {
            ChangeArrangeSheetRequest request;
            request.startEndAlike = m_presenter.StartEndAlike();
            request.leftRightAlike = m_presenter.LeftRightAlike();
            request.readOnly = side == 0;
            request.member = m_presenter.Member();
            // The request has a single non-const record pointer for both sides, so the current
            // record loses its const here. The readOnly flag, set for side 0 alone, is what tells
            // the factory that this record must not be edited.
            request.record = side == 0 ? const_cast<CRcBentStArrInfo*>(m_presenter.Current()) : m_presenter.After();
            request.current = m_presenter.Current();
            wxWindow* frame = FindWindow(side == 0 ? kIdLeftFrame : kIdRightFrame);
            sheets::EmbeddedSheet* sheet = frame != nullptr ? maker(*frame->GetParent(), request) : nullptr;
            // A side without a sheet keeps its null entry in m_sheets, which OnOk tests, and the
            // other side is still tried.
            if (sheet == nullptr) continue;
            m_sheets[static_cast<std::size_t>(side)] = sheet;
            sheets::AttachSheetAsChild(*frame->GetParent(), *sheet);
            sheets::PlaceSheetOverControl(*frame->GetParent(), *sheet, frame->GetId());
        }
        Fit();
        Layout();
    }
    UpdateButtons();
    return true;
}

// The delete button depends on what the new section holds at the moment, so this has to run after
// each change to the detailed positions.
void CChangedSectionRebarDlg::UpdateButtons() {
    FindWindow(kIdDetail)->Enable(m_presenter.DetailEnabled());
    FindWindow(kIdDeleteDetail)->Enable(m_presenter.DeleteDetailEnabled());
}

void CChangedSectionRebarDlg::OnOk(wxCommandEvent&) {
    // The first page that refuses (an edit left open) comes to the front with its message.
    if (m_sheets[1] != nullptr && !m_sheets[1]->ApplyPages(true)) return;
    // Asked only after the pages were applied, because the check reads the bar areas of the record
    // that the right sheet edits. A refusal leaves the dialog open.
    if (!m_presenter.OnOk()) return;
    fields::EndDialogWith(*this, wxID_OK);
}

void CChangedSectionRebarDlg::OnDetail(wxCommandEvent&) {
    // The presenter prepares the detail data and calls back for the window, so it needs no
    // knowledge of wxWidgets. The lambda's result tells it whether the user confirmed.
    if (m_presenter.Detail([this](rebardetail::RebarDetailPresenter& detail) {
            rebardetail::CRebarDetailDlg dialog(this, detail);
            return dialog.ShowModal() == wxID_OK;
        }))
        UpdateButtons();
}

void CChangedSectionRebarDlg::OnDeleteDetail(wxCommandEvent&) {
    if (m_presenter.DeleteDetail()) UpdateButtons();
}

// ---- 479 ----

namespace {

// Control ids and group title of one side. The position in kSides is the presenter's Side value, 0
// current and 1 after the change, so the two entries must keep their order.
struct SideIds {
    int as, ratio, asUnit, grid;
    const char* title;
};
constexpr SideIds kSides[2] = {{1065, 1066, 1067, CChangedSectionRebar479Dlg::kIdLeftGrid, "現在の配筋"},
                               {1068, 1069, 1070, CChangedSectionRebar479Dlg::kIdRightGrid, "断面変化後の配筋"}};

}  // namespace

CChangedSectionRebar479Dlg::CChangedSectionRebar479Dlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U(kChangedRebarCaption)) {
    auto* sides = new wxBoxSizer(wxHORIZONTAL);
    for (int side = 0; side < 2; ++side) {
        const SideIds& ids = kSides[side];
        auto* box = new wxStaticBoxSizer(wxVERTICAL, this, U(ids.title));
        wxWindow* inner = box->GetStaticBox();
        box->Add(shear_view::Row(inner, "使用鉄筋量 As", shear_view::NewValueField(inner, ids.as),
                                 shear_view::NewUnitLabel(inner, ids.asUnit, std::string()), 60),
                 0, wxALL, 3);
        box->Add(shear_view::Row(inner, "鉄筋比       p", shear_view::NewValueField(inner, ids.ratio),
                                 new wxStaticText(inner, wxID_ANY, "%"), 60),
                 0, wxALL, 3);
        auto* grid = new platform::FlexGrid(inner, ids.grid);
        if (side == ChangedSectionRebar479Presenter::kAfter) {
            grid->SetEditable(true);
            // The presenter names the cells that may be edited, while the grid wants to know which
            // to cancel, hence the negation.
            grid->OnBeforeEdit([this, side](int row, int col, bool& cancel) { cancel = !m_presenter.CanEdit(side, row, col); });
            grid->OnValidateEdit([this, grid](platform::FlexCellEdit& cell) {
                // The presenter may rewrite the text or refuse it, so both results are copied back
                // to the grid's cell.
                editgrid::Edit edit{cell.row, cell.col, cell.text, false};
                m_presenter.ValidateEdit(edit);
                cell.text = edit.text;
                cell.cancel = edit.cancel;
                // The sums and the rows again once the grid has closed its editor.
                CallAfter([this, grid] {
                    // This runs after a refused edit as well as an accepted one, so the rows
                    // always return to what the presenter holds.
                    mainbars_view::ShowLayerGrid(*grid, m_presenter.BuildLayout(ChangedSectionRebar479Presenter::kAfter));
                    ShowSums();
                });
            });
        } else {
            grid->SetEditable(false);
        }
        box->Add(grid, 1, wxEXPAND | wxALL, 3);
        sides->Add(box, 1, wxEXPAND | wxALL, 5);
        m_grids[static_cast<std::size_t>(side)] = grid;
        // Added in the first pass only, after the left box, which puts the picture between the two
        // groups.
        if (side == 0) sides->Add(NewPicture(this), 0, wxALIGN_CENTER_VERTICAL | wxALL, 5);
    }
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(sides, 1, wxEXPAND);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxALL, 5);
    // Sized to its content before it is shown: the toolkit shows it before its grids are filled.
    SetSizerAndFit(column);
    Bind(wxEVT_BUTTON, &CChangedSectionRebar479Dlg::OnOk, this, wxID_OK);
}

// Everything shown is rebuilt from the presenter, so a repeated call needs no guard like the one
// in the other dialog.
bool CChangedSectionRebar479Dlg::TransferDataToWindow() {
    for (int side = 0; side < 2; ++side) {
        // The unit labels were created blank because the unit system is known only after CopyIn.
        shear_view::ShowText(*this, kSides[side].asUnit, m_presenter.Formats().areaMarkup);
        mainbars_view::ShowGrid(Grid(side), m_presenter.BuildLayout(side));
    }
    ShowSums();
    Fit();
    Layout();
    return true;
}

void CChangedSectionRebar479Dlg::ShowSums() {
    for (int side = 0; side < 2; ++side) {
        shear_view::ShowText(*this, kSides[side].as, m_presenter.AsText(side));
        shear_view::ShowText(*this, kSides[side].ratio, m_presenter.RatioText(side));
    }
}

void CChangedSectionRebar479Dlg::OnOk(wxCommandEvent&) {
    // An editor still open is committed first, so that the check below sees the value just typed.
    if (Grid(1).IsEditing()) Grid(1).CommitEdit();
    if (!m_presenter.OnOk()) return;
    fields::EndDialogWith(*this, wxID_OK);
}

}  // namespace pier
