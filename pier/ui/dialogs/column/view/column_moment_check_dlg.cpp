/*
 * Connects ColumnMomentCheckPresenter to its dialog and to the windows its buttons open. A button
 * or double click calls the presenter, which reaches other dialogs through the MomentCheckWindows
 * interface that MomentCheckDialogs implements here. Calls that can change results return a bool
 * to Act, which refills the grid and redraws the figure on true and refreshes the button states
 * either way. The presenter holds only a raw pointer to the windows object; the dialog owns it.
 */
#include "pier/ui/dialogs/column/view/column_moment_check_dlg.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "pier/ui/dialogs/column/view/column_section_figure_dlg.h"
#include "pier/ui/dialogs/column/view/section_change_position_dlg.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "pier/ui/sheets/column/view/stirrup_sheet.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/utils.h>

namespace pier {

using MomentCheck = ColumnMomentCheckPresenter;

// ---- the windows it opens ----

MomentCheckDialogs::MomentCheckDialogs(wxWindow* parent, forms::FormOpener* opener)
    : parent_(parent), own_(opener == nullptr ? std::make_unique<forms::WxFormOpener>(parent) : nullptr),
      opener_(opener != nullptr ? opener : own_.get()) {}

// Defined here because the header only forward-declares forms::FormOpener, and own_ needs the
// complete type to delete it.
MomentCheckDialogs::~MomentCheckDialogs() = default;

// The dialog works on the caller's block through the reference, so true tells the caller that the
// block may now hold edited values; any other outcome counts as not confirmed.
bool MomentCheckDialogs::EditChangedRebar(const forms::DialogKey& dialog, ChangedSectionRebarBlock& block) {
    return forms::OpenDialog(*opener_, dialog, block) == forms::kIdOk;
}

bool MomentCheckDialogs::ConfirmChangePosition(SectionChangePositionPresenter& position) {
    CSectionChangePositionDlg dialog(parent_, position);
    return dialog.ShowModal() == wxID_OK;
}

// The block carries just a pointer to the section, which must stay alive until the dialog closes.
// The outcome is dropped because this is a display.
void MomentCheckDialogs::ShowBarArrangement(const forms::DialogKey& dialog, const CRcBase& section) {
    MainBarSectionBlock block{&section};
    forms::OpenDialog(*opener_, dialog, block);
}

// The figure presenter is a local declared before the dialog: the dialog keeps a reference to it,
// so it has to be destroyed last.
void MomentCheckDialogs::ShowResistingMoments(const CPierColumnInfo& column, int direction, bool yieldTitle) {
    ColumnSectionFigurePresenter figure(ColumnSectionFigurePresenter::Kind::ResistingMoment, column, direction, yieldTitle);
    CColumnResistMomentDlg dialog(parent_, figure);
    dialog.ShowModal();
}

bool MomentCheckDialogs::EditTies(StirrupSheetPresenter& sheet) { return RunStirrupSheet(parent_, sheet) == wxID_OK; }

// wxWidgets counts nested busy cursors, so each call with true needs one matching call with false,
// or the hourglass stays on.
void MomentCheckDialogs::SetBusy(bool busy) {
    if (busy)
        wxBeginBusyCursor();
    else
        wxEndBusyCursor();
}

// ---- the dialog ----

CColumnMomentCheckDlg::CColumnMomentCheckDlg(wxWindow* parent)
    : fields::FieldDialog(parent, U(MomentCheck::kCaption), m_presenter.Fields()),
      m_windows(std::make_unique<MomentCheckDialogs>(this)) {
    m_presenter.SetWindows(m_windows.get());
    const int gap = ConvertDialogToPixels(wxSize(4, 0)).x;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* top = new wxBoxSizer(wxHORIZONTAL);

    auto* left = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, MomentCheck::kIdGrid);
    m_grid->SetMinSize(ConvertDialogToPixels(wxSize(170, 110)));
    left->Add(m_grid, 1, wxEXPAND);
    auto* runRow = new wxBoxSizer(wxHORIZONTAL);
    runRow->Add(new wxButton(this, MomentCheck::kIdRun, U(MomentCheck::kRunText)), 0, wxRIGHT, gap);
    runRow->Add(new wxButton(this, MomentCheck::kIdBars, U(MomentCheck::kBarsText)), 0);
    left->Add(runRow, 0, wxTOP, gap);
    auto* figureRow = new wxBoxSizer(wxHORIZONTAL);
    figureRow->Add(new wxButton(this, MomentCheck::kIdFigureAxis, U(MomentCheck::kFigureAxisText)), 0, wxRIGHT, gap);
    figureRow->Add(new wxButton(this, MomentCheck::kIdFigurePerp, U(MomentCheck::kFigurePerpText)), 0);
    left->Add(figureRow, 0, wxTOP, gap);
    left->Add(new wxButton(this, MomentCheck::kIdTies, U(MomentCheck::kTiesText)), 0, wxTOP, gap);
    top->Add(left, 1, wxEXPAND | wxRIGHT, 2 * gap);

    m_figure = new figureframe::FigureFramePanel(
        this, MomentCheck::kIdFigure, ConvertDialogToPixels(wxSize(110, 150)),
        [this](graphics::DrawingSurface& surface, int width, int height) { m_presenter.DrawFigure(surface, width, height); });
    top->Add(m_figure, 0);
    column->Add(top, 1, wxEXPAND | wxALL, 2 * gap);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 2 * gap);
    // Sized to its content before it is shown: the toolkit shows it before its values are set.
    SetSizerAndFit(column);

    // Moving the current cell changes which section the buttons act on, so only the button states
    // are refreshed; the grid and figure are left alone.
    m_grid->OnCurrentCellChanged([this](int row, int) {
        if (m_filling) return;
        m_presenter.SetCurrentRow(row);
        ShowState();
    });
    // The clicked row is made current first, so the calculation runs on that row even if the
    // cell-change handler has not reported it.
    m_grid->OnDoubleClick([this](int row, int) {
        m_presenter.SetCurrentRow(row);
        Act(m_presenter.RunCurrentSection());
    });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.RunCurrentSection()); }, MomentCheck::kIdRun);
    // Displaying bars or resisting moments changes no results, so these handlers bypass Act,
    // unlike the calculation and the tie editor.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.ShowBars(); }, MomentCheck::kIdBars);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.ShowResistingMoments(0); }, MomentCheck::kIdFigureAxis);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_presenter.ShowResistingMoments(1); }, MomentCheck::kIdFigurePerp);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Act(m_presenter.EditTies()); }, MomentCheck::kIdTies);
}

// The move destroys the previous windows object, so the presenter must be given the new pointer at
// once or it would keep a dangling one.
void CColumnMomentCheckDlg::SetWindows(std::unique_ptr<MomentCheckWindows> windows) {
    m_windows = std::move(windows);
    m_presenter.SetWindows(m_windows.get());
}

bool CColumnMomentCheckDlg::TransferDataToWindow() {
    m_presenter.Open();
    OpenFields();
    // The ties button is shown or hidden before SetSizeHints below, since a sizer leaves hidden
    // windows out of its size calculation.
    FindWindow(MomentCheck::kIdTies)->Show(m_presenter.TiesRequired());
    // Passing true forces the first fill of the grid and figure, though nothing has been edited
    // yet.
    Act(true);
    GetSizer()->SetSizeHints(this);
    return true;
}

void CColumnMomentCheckDlg::ShowState() {
    const MomentCheck::Buttons b = m_presenter.ButtonStates();
    FindWindow(MomentCheck::kIdRun)->Enable(b.run);
    FindWindow(MomentCheck::kIdBars)->Enable(b.bars);
    FindWindow(MomentCheck::kIdFigureAxis)->Enable(b.figures);
    FindWindow(MomentCheck::kIdFigurePerp)->Enable(b.figures);
}

void CColumnMomentCheckDlg::Act(bool changed) {
    if (changed) {
        // Filling the grid can move its current cell; the flag makes the cell-change handler
        // ignore that, so the presenter's current row is not overwritten by the refill.
        m_filling = true;
        editgrid::ApplyStyledLayout(*m_grid, m_presenter.Grid());
        m_filling = false;
        m_figure->Refresh();
    }
    ShowState();
}

}  // namespace pier
