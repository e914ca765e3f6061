/*
 * Builds the windows that show the level-2 results and moves the presenters' values into their
 * controls. The constructors lay out the controls; TransferDataToWindow of the two presenter
 * dialogs fills them when the window is shown. A cell button in the case grid hands the stored
 * case runner to OpenCase, and the runner shows the single-case dialog modally, from which the
 * curve can be opened. Both dialogs hold references to presenters they do not own, so a presenter
 * must outlive its dialog. The report and curve windows take what they show straight from the
 * model objects given to their constructors.
 */
#include "pier/ui/dialogs/level2/view/level2_result_dlgs.h"

#include "common/ui/fields/view/field_controls.h"
#include "common/ui/figure_frame/view/figure_frame_panel.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "pier/model/column/pier_column_info.h"
#include "pier/figures/members/level2/level2_curves.h"
#include "pier/ui/dialogs/level2/view/level2_case_grid_view.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace pier {

using Ids = CheckResultViewPresenter;

// ---- 754 ----

CColumnLV2ResultDlg::CColumnLV2ResultDlg(wxWindow* parent, ColumnLv2ResultPresenter& presenter)
    : fields::FieldDialog(parent, U(ColumnLv2ResultPresenter::kCaption), m_fields),
      m_presenter(presenter),
      m_runCase(CCheckResultViewDlg::ShowOver(this)) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    m_grid = new platform::FlexGrid(this, ColumnLv2ResultPresenter::kIdGrid);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(new wxButton(this, ColumnLv2ResultPresenter::kIdReport, U(ColumnLv2ResultPresenter::kReportText)), 0,
             wxALIGN_CENTRE_VERTICAL);
    row->AddStretchSpacer();
    row->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizer(column);

    // The answer is inverted because setting cancel to true is what stops the edit.
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) { cancel = !m_presenter.CanEdit(row, col); });
    // m_runCase is read at the press and not captured here, so a runner set later through
    // SetCaseRunner is the one used.
    m_grid->OnCellButton([this](int row, int col) { m_presenter.OpenCase(row, col, m_runCase); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CCheckReportDlg report(this, m_presenter.Column().m_eqBasic);
        report.ShowModal();
    }, ColumnLv2ResultPresenter::kIdReport);
}

bool CColumnLV2ResultDlg::TransferDataToWindow() {
    ShowLevel2CaseGrid(*m_grid, m_presenter.Grid());
    // Rows 0 and 1 and column 0 keep the colours of the layout. In a grid of 5 rows and 4 columns,
    // rows 2 to 4 of columns 1 to 3 take the presenter's colour.
    for (int row = 2; row < m_grid->Rows(); ++row)
        for (int col = 1; col < m_grid->Cols(); ++col) m_grid->SetCellForeColorBgr(row, col, m_presenter.TextColour(row, col));
    // The grid as a whole is editable; the OnBeforeEdit handler then refuses the single cells that
    // CanEdit rules out.
    m_grid->SetEditable(true);
    FindWindow(ColumnLv2ResultPresenter::kIdReport)->Enable(m_presenter.ReportEnabled());
    OpenFields();
    // The grid has its minimum size only after ShowLevel2CaseGrid, so the window is fitted here
    // and not in the constructor.
    GetSizer()->SetSizeHints(this);
    return true;
}

// OK is not refused here: the presenter is told and true is returned whatever it holds.
bool CColumnLV2ResultDlg::CheckOnOk() {
    m_presenter.OnOk();
    return true;
}

// ---- 755 ----

namespace {

// A value static that can be painted red.
VerdictLabel* Value(wxWindow* parent, int id, int align = wxALIGN_RIGHT) {
    auto* label = new VerdictLabel(parent, id, wxString(), align);
    // The fixed width of 54 dialog units keeps the columns in place while a value is still empty;
    // -1 leaves the height to the label.
    label->SetMinSize(wxSize(parent->ConvertDialogToPixels(wxSize(54, 0)).x, -1));
    return label;
}

wxStaticText* Label(wxWindow* parent, const char* text, int id = wxID_ANY) {
    return new wxStaticText(parent, id, U(text));
}

// Adds one row of the table. A null cell becomes a spacer, which keeps the cells after it under
// the right columns.
void AddRow(wxFlexGridSizer& grid, std::initializer_list<wxWindow*> cells) {
    int used = 0;
    for (wxWindow* cell : cells) {
        if (cell != nullptr) grid.Add(cell, 0, wxALIGN_CENTRE_VERTICAL | wxALL, 2);
        else grid.AddSpacer(1);
        ++used;
    }
    // A flex grid sizer has no row ends of its own, so a short row is filled up or the next row
    // would start in its free cells. The "Ps =" row has 7 cells in a table of 9 columns and gets 2
    // spacers.
    for (; used < grid.GetCols(); ++used) grid.AddSpacer(1);
}

}  // namespace

CCheckResultViewDlg::CCheckResultViewDlg(wxWindow* parent, CheckResultViewPresenter& presenter)
    : fields::FieldDialog(parent, U("照査結果の表示"), m_fields), m_presenter(presenter) {
    auto* column = new wxBoxSizer(wxVERTICAL);

    auto* top = new wxBoxSizer(wxHORIZONTAL);
    top->Add(Label(this, "印刷指定(&P)"), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 5);
    m_printMode = new wxChoice(this, Ids::kIdPrintMode);
    // The position in this list is the print mode itself: SetPrintMode receives the index and
    // PrintMode() selects by it, so the order must not change.
    for (const char* item : {"印刷しない", "概略印刷", "詳細印刷"}) m_printMode->Append(U(item));
    top->Add(m_printMode, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(top, 0, wxALL, 7);

    auto* capacity = new wxStaticBoxSizer(wxVERTICAL, this, U("保有水平耐力に対する照査"));
    // The controls of the group are children of the static box and not of the dialog. FindWindow
    // still reaches them by id because it searches the children's children too.
    wxWindow* box = capacity->GetStaticBox();
    auto* head = new wxFlexGridSizer(2, 4, 6);
    head->Add(Label(box, "照査位置(柱基部から)"), 0, wxALIGN_CENTRE_VERTICAL);
    head->Add(Value(box, Ids::kIdPosition, wxALIGN_LEFT), 0, wxALIGN_CENTRE_VERTICAL);
    head->Add(Label(box, "破壊型  :"), 0, wxALIGN_CENTRE_VERTICAL);
    head->Add(Value(box, Ids::kIdFailureMode, wxALIGN_LEFT), 0, wxALIGN_CENTRE_VERTICAL);
    capacity->Add(head, 0, wxALL, 4);
    auto* values = new wxFlexGridSizer(9, 2, 2);
    // Labels created empty but with an id wait for their text from the presenter, while labels
    // without an id keep the text given here.
    AddRow(*values, {Label(box, "Pa ="), Value(box, Ids::kIdPa), Label(box, "", Ids::kIdPaUnit),
                     Value(box, Ids::kIdCapacityRelation, wxALIGN_CENTRE_HORIZONTAL), Label(box, "", Ids::kIdKhwLabel),
                     Value(box, Ids::kIdKhw), Label(box, "", Ids::kIdKhwUnit), Label(box, "･･･"),
                     Value(box, Ids::kIdCapacityVerdict, wxALIGN_CENTRE_HORIZONTAL)});
    AddRow(*values, {Label(box, "Ps ="), Value(box, Ids::kIdPs), Label(box, "", Ids::kIdPsUnit), nullptr,
                     Label(box, "Pso =", Ids::kIdPsoLabel), Value(box, Ids::kIdPso), Label(box, "", Ids::kIdPsoUnit)});
    AddRow(*values, {Label(box, "Pu ="), Value(box, Ids::kIdPu), Label(box, "", Ids::kIdPuUnit),
                     Value(box, Ids::kIdPuPcRelation, wxALIGN_CENTRE_HORIZONTAL), Label(box, "Pc ="),
                     Value(box, Ids::kIdPc), Label(box, "", Ids::kIdPcUnit)});
    capacity->Add(values, 0, wxALL, 4);
    auto* mua = new wxBoxSizer(wxHORIZONTAL);
    mua->Add(Label(box, "許容塑性率 μa="), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4);
    mua->Add(Value(box, Ids::kIdMua, wxALIGN_LEFT), 0, wxALIGN_CENTRE_VERTICAL);
    mua->AddStretchSpacer();
    mua->Add(new wxButton(box, Ids::kIdCurve, U("Ｐ－δ関係の表示(&D)")), 0, wxALIGN_CENTRE_VERTICAL);
    capacity->Add(mua, 0, wxEXPAND | wxALL, 4);
    column->Add(capacity, 0, wxEXPAND | wxLEFT | wxRIGHT, 7);

    auto* residual = new wxStaticBoxSizer(wxVERTICAL, this, U("残留変位に対する照査"));
    // With an id of its own the group box can be looked up like the labels inside it.
    residual->GetStaticBox()->SetId(Ids::kIdResidualGroup);
    box = residual->GetStaticBox();
    auto* rows = new wxFlexGridSizer(11, 2, 2);
    AddRow(*rows, {Label(box, "δRa =", Ids::kIdDeltaRaLabel), Value(box, Ids::kIdDeltaRa), Label(box, "m", Ids::kIdDeltaRaUnit),
                   Value(box, Ids::kIdResidualRelation, wxALIGN_CENTRE_HORIZONTAL), Label(box, "δR =", Ids::kIdDeltaRLabel),
                   Value(box, Ids::kIdDeltaR), Label(box, "m", Ids::kIdDeltaRUnit), Label(box, "･･･", Ids::kIdResidualDots),
                   Value(box, Ids::kIdResidualVerdict, wxALIGN_CENTRE_HORIZONTAL)});
    AddRow(*rows, {nullptr, nullptr, nullptr, nullptr, Label(box, "", Ids::kIdMuRLabel), Value(box, Ids::kIdMuR),
                   Label(box, ")", Ids::kIdMuRClose)});
    residual->Add(rows, 0, wxALL, 4);
    column->Add(residual, 0, wxEXPAND | wxALL, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizer(column);

    // The choice reaches the presenter at once, before OK or Cancel; only the result of ShowModal
    // tells the caller which of them ended the dialog.
    m_printMode->Bind(wxEVT_CHOICE, [this](wxCommandEvent& event) { m_presenter.SetPrintMode(event.GetSelection()); });
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        CLoadDisplacementDlg curve(this, m_presenter.Result());
        curve.ShowModal();
    }, Ids::kIdCurve);
}

bool CCheckResultViewDlg::TransferDataToWindow() {
    SetTitle(U(m_presenter.Caption()));
    // Walks the whole id range, both ends included, and skips numbers without a control. The print
    // mode list is filled below, and the curve button keeps its caption and stays enabled.
    for (int id = 1240; id <= 1530; ++id) {
        wxWindow* control = FindWindow(id);
        if (control == nullptr || id == Ids::kIdPrintMode || id == Ids::kIdCurve) continue;
        const std::string text = m_presenter.Text(id);
        // An empty text means that the label keeps what it shows, such as the "δRa =" set in the
        // constructor.
        if (!text.empty()) control->SetLabel(U(text));
        control->Enable(m_presenter.IsEnabled(id));
        control->Show(m_presenter.IsShown(id));
        // Only labels made by Value can turn red; the cast passes over plain labels and the group
        // box.
        if (auto* value = dynamic_cast<VerdictLabel*>(control)) value->SetOnRed(m_presenter.IsRed(id));
    }
    // SetSelection sends no wxEVT_CHOICE, so filling the list does not call SetPrintMode.
    m_printMode->SetSelection(m_presenter.PrintMode());
    OpenFields();
    // Hidden controls take no room in a sizer, so the window is fitted after Show has settled
    // which ones remain.
    GetSizer()->SetSizeHints(this);
    return true;
}

// The returned function keeps the bare parent pointer, so it must not be called after that window
// is gone. CColumnLV2ResultDlg passes itself and stores the function as its own member.
ColumnLv2ResultPresenter::CaseRunner CCheckResultViewDlg::ShowOver(wxWindow* parent) {
    return [parent](CheckResultViewPresenter& presenter) {
        CCheckResultViewDlg dialog(parent, presenter);
        return dialog.ShowModal() == wxID_OK;
    };
}

// ---- 757 ----

CCheckReportDlg::CCheckReportDlg(wxWindow* parent, const CColumnEqBasicInfo& basic)
    : wxDialog(parent, wxID_ANY, U("照査ﾚﾎﾟｰﾄ")) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The text is made once, here; basic is not kept after the constructor.
    auto* notes = new wxTextCtrl(this, kIdNotes, U(CheckReportText(basic)), wxDefaultPosition,
                                 ConvertDialogToPixels(wxSize(180, 90)), wxTE_MULTILINE | wxTE_READONLY | wxVSCROLL);
    column->Add(notes, 1, wxEXPAND | wxALL, 7);
    auto* ok = new wxButton(this, wxID_OK, U(fields::kOkLabel));
    ok->SetDefault();
    column->Add(ok, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizerAndFit(column);
}

// ---- 759 ----

CLoadDisplacementDlg::CLoadDisplacementDlg(wxWindow* parent, const CColumnLevel2Result& result)
    : wxDialog(parent, wxID_ANY, U(kCaption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The drawer keeps this pointer and reads the result at each repaint, so the result must
    // outlive the window.
    const CColumnLevel2Result* curve = &result;
    m_area = new figureframe::FigureFramePanel(
        this, kIdArea, ConvertDialogToPixels(wxSize(261, 193)),
        [curve](graphics::DrawingSurface& surface, int width, int height) {
            pier::figures::DrawLoadDisplacementCurve(surface, graphics::Rect{0, 0, width, height}, *curve);
        },
        figureframe::FigureFramePanel::Units::Pixels);
    column->Add(m_area, 1, wxEXPAND | wxALL, 7);
    SetSizerAndFit(column);
    // Never smaller than it opens.
    SetMinSize(GetSize() + wxSize(2, 2));
    // The fitted size grows by 2 pixels each way and the window opens at exactly that minimum: 400
    // × 320 becomes 402 × 322.
    SetSize(GetMinSize());
    // No button closes it: the close box or Escape.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
        // Other keys are skipped so that their normal handling goes on.
        if (event.GetKeyCode() == WXK_ESCAPE) EndModal(wxID_CANCEL);
        else event.Skip();
    });
}

}  // namespace pier
