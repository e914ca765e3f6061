/*
 * Offers the stirrup candidates in a grid and leads from the chosen one to the decision dialog.
 * The presenter owns the candidates and the current one; the grid's events pass cells to it, and
 * ShowCurrent copies the current candidate's areas back to the fields. The next button, a double
 * click and Enter all go through GoOn, which runs the decision dialog on top of this one. The
 * candidates must be prepared before ShowModal, because TransferDataToWindow sizes and fills the
 * grid from them.
 */
#include "common/ui/dialogs/shear/view/stirrup_select_dlg.h"

#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/dialogs/shear/view/stirrup_decide_dlg.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

using shear_view::NewUnitLabel;
using shear_view::NewValueField;
using shear_view::Row;

// The presenter is a base listed before FieldDialog because that constructor already needs its
// fields. decideLayout is kept as a reference and read each time the decision opens, so it must
// outlive this dialog.
CStirrupSelectDlg::CStirrupSelectDlg(wxWindow* parent, const StirrupSelectLayout& layout,
                                     const StirrupDecideLayout& decideLayout)
    : PresenterFirst(layout), fields::FieldDialog(parent, U(layout.caption), m_presenter.Fields()),
      m_decideLayout(decideLayout) {
    const StirrupSelectLayout& ids = m_presenter.Layout();
    auto* body = new wxBoxSizer(wxHORIZONTAL);

    m_grid = new platform::FlexGrid(this, ids.grid);
    m_grid->SetMinSize(wxSize(560, 260));
    body->Add(m_grid, 1, wxEXPAND | wxALL, 7);

    auto* side = new wxBoxSizer(wxVERTICAL);
    const std::string area;  // set when the dialog opens, in the presenter's unit system
    side->Add(Row(this, "必要鉄筋量Ａwn", NewValueField(this, ids.awn), NewUnitLabel(this, ids.awnUnit, area)), 0,
              wxBOTTOM, 4);
    side->Add(Row(this, "最小鉄筋量Ａwmin", NewValueField(this, ids.awmin), NewUnitLabel(this, ids.awminUnit, area)),
              0, wxBOTTOM, 4);
    side->Add(Row(this, "使用鉄筋量Ａw", NewValueField(this, ids.aw), NewUnitLabel(this, ids.awUnit, area)), 0,
              wxBOTTOM, 10);
    side->Add(Row(this, "部材軸となす角θ(&T)", fields::NewNumberEdit(this, ids.angle),
                  new wxStaticText(this, wxID_ANY, U("度"))),
              0, wxBOTTOM, 10);

    auto* limits = new wxStaticBoxSizer(wxVERTICAL, this, U("制限値"));
    auto* minRow = new wxBoxSizer(wxHORIZONTAL);
    // The texts inside the frame are children of the static box, not of the dialog; FindWindow on
    // the dialog still reaches them because it searches all descendants.
    minRow->Add(new wxStaticText(limits->GetStaticBox(), ids.minBarLabel, U("最小鉄筋径")), 0, wxRIGHT, 8);
    minRow->Add(new wxStaticText(limits->GetStaticBox(), ids.minBar, wxString(), wxDefaultPosition, wxSize(90, -1)));
    limits->Add(minRow, 0, wxALL, 4);
    auto* maxRow = new wxBoxSizer(wxHORIZONTAL);
    maxRow->Add(new wxStaticText(limits->GetStaticBox(), ids.maxSpacingLabel, U("最大配置間隔")), 0, wxRIGHT, 8);
    maxRow->Add(new wxStaticText(limits->GetStaticBox(), ids.maxSpacing, wxString(), wxDefaultPosition, wxSize(90, -1)));
    limits->Add(maxRow, 0, wxALL, 4);
    side->Add(limits, 0, wxEXPAND | wxBOTTOM, 8);
    auto* note = new wxStaticText(this, ids.widthNote, wxString());
    note->Hide();
    side->Add(note, 0, wxBOTTOM, 8);
    body->Add(side, 0, wxALL, 7);

    wxSizer* buttons = shear_view::NewButtonRow(this, "次へ(&N)...");

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(body, 1, wxEXPAND);
    column->Add(buttons, 0, wxALIGN_RIGHT | wxRIGHT | wxBOTTOM, 5);
    SetSizerAndFit(column);

    m_grid->OnCurrentCellChanged([this](int row, int col) {
        // Until m_ready is set, cursor moves caused by building the grid are ignored. A cell that
        // the presenter refuses leaves the shown areas as they were.
        if (!m_ready || !m_presenter.SelectCell(row, col)) return;
        ShowCurrent();
    });
    m_grid->OnDoubleClick([this](int row, int col) { OnCellActivated(row, col); });
    m_grid->OnEnterKey([this](int row, int col) { OnCellActivated(row, col); });
    // A new angle recounts every candidate: the cells and the current candidate's areas change.
    m_presenter.SetOnRecount([this] {
        FillCells();
        ShowCurrent();
    });
}

bool CStirrupSelectDlg::TransferDataToWindow() {
    m_presenter.Open();
    const StirrupSelectLayout& ids = m_presenter.Layout();
    for (const int unit : {ids.awnUnit, ids.awminUnit, ids.awUnit}) shear_view::ShowText(*this, unit, m_presenter.AreaUnitMarkup());
    // Muted again for every transfer, so that resizing the grid and placing the cursor do not
    // change the presenter's current candidate.
    m_ready = false;
    // Redrawing stays off until all cells are written, so the grid is not painted half filled.
    m_grid->SetRedraw(false);
    m_grid->SetRows(m_presenter.GridRows());
    m_grid->SetCols(m_presenter.GridCols());
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(1);
    m_grid->SetColWidthTwips(0, StirrupSelectPresenter::kHeaderTwips);
    for (int col = 1; col < m_presenter.GridCols(); ++col) m_grid->SetColWidthTwips(col, StirrupSelectPresenter::kColumnTwips);
    for (int col = 0; col < m_presenter.GridCols(); ++col) {
        m_grid->SetTextMatrix(0, col, m_presenter.ColumnHeader(col));
        m_grid->SetCellAlign(0, col, platform::FlexAlignment::CenterCenter);
    }
    // Only filled rows get a header: with 6 grid rows and 3 filled ones, rows 1 to 3 are written
    // here and column 0 of rows 4 and 5 is left alone.
    for (int row = 1; row <= m_presenter.FilledRows(); ++row) {
        m_grid->SetTextMatrix(row, 0, m_presenter.RowHeader(row));
        m_grid->SetCellAlign(row, 0, platform::FlexAlignment::CenterCenter);
    }
    FillCells();
    m_grid->SetRedraw(true);

    if (m_presenter.ShowsWidthNote()) {
        shear_view::ShowText(*this, ids.widthNote, m_presenter.WidthNote());
        FindWindow(ids.widthNote)->Show();
    }
    // When the presenter shows no limits, the frame keeps its captions and the values stay empty.
    if (m_presenter.ShowsLimits()) {
        shear_view::ShowText(*this, ids.minBar, m_presenter.MinimumBarText());
        // A missing minimum bar turns its caption into a greyed dash, while a missing maximum
        // spacing keeps its caption, greyed, with an empty value.
        if (!m_presenter.HasMinimumBar()) {
            FindWindow(ids.minBarLabel)->SetLabel("-");
            FindWindow(ids.minBarLabel)->Disable();
        }
        if (m_presenter.HasMaximumSpacing()) shear_view::ShowText(*this, ids.maxSpacing, m_presenter.MaximumSpacingText());
        else FindWindow(ids.maxSpacingLabel)->Disable();
    }
    OpenFields();
    Layout();
    // A grid with nothing but headers has no cell (1, 1) to put the cursor on.
    if (m_grid->Rows() > 1 && m_grid->Cols() > 1) m_grid->SetGridCursor(1, 1);
    m_ready = true;
    // The cursor move above was muted, so the areas have to be shown explicitly.
    ShowCurrent();
    return true;
}

// Writes every cell outside the header row and column, both on opening and after a recount. The
// colour is set for cells within the limits too: a new angle can take a cell out of red, and
// setting only the red ones would leave the old colour standing.
void CStirrupSelectDlg::FillCells() {
    for (int row = 1; row < m_grid->Rows(); ++row) {
        for (int col = 1; col < m_grid->Cols(); ++col) {
            m_grid->SetTextMatrix(row, col, m_presenter.CellText(row, col));
            m_grid->SetCellAlign(row, col, platform::FlexAlignment::RightCenter);
            m_grid->SetCellForeColour(row, col, m_presenter.CellIsRed(row, col) ? shear_view::kLimitRed : wxNullColour);
        }
    }
    m_grid->ForceRefresh();
}

void CStirrupSelectDlg::ShowCurrent() {
    const StirrupSelectLayout& ids = m_presenter.Layout();
    shear_view::ShowText(*this, ids.awn, m_presenter.AwnText());
    shear_view::ShowText(*this, ids.awmin, m_presenter.AwminText());
    shear_view::ShowText(*this, ids.aw, m_presenter.AwText());
}

void CStirrupSelectDlg::OnCellActivated(int row, int col) {
    // A double click or Enter can also land on a header or a cell without a candidate; those do
    // nothing.
    if (!m_presenter.IsCandidateCell(row, col)) return;
    // Selected explicitly, so the step does not depend on a cell change event having come first.
    m_presenter.SelectCell(row, col);
    ShowCurrent();
    if (!GoOn()) return;
    // The decision has already been confirmed, so the dialog is ended directly. Going through the
    // OK button would run CheckOnOk, and with it GoOn, a second time.
    Fields().SetClosing(true);
    fields::EndDialogWith(*this, wxID_OK);
}

// Returns true only when the decision was confirmed. False, from a candidate that could not be
// applied or from going back, keeps the selection open for both callers.
bool CStirrupSelectDlg::GoOn() {
    // The candidate is applied before Design() is read below, since the decision dialog works on
    // that design.
    if (!m_presenter.ApplyCurrent()) return false;
    CStirrupDecideDlg decide(this, m_decideLayout);
    decide.Presenter().SetDesign(m_presenter.Design(), m_presenter.UnitSystem());
    return decide.ShowModal() == wxID_OK;
}
