/*
 * Builds the dialog in which the wall's hoop ranges are edited and the shear results follow each
 * change. Edits go from the hoop page's buttons to m_hoops, which calls back for the range dialog,
 * for the shear run and, after a change, for Refill. Refill rewrites both grids from the wall copy
 * in the block and then sets the buttons. The block, its wall and its document are used by
 * reference throughout, so they must outlive the dialog.
 */
#include "abutment/ui/sheets/wall/view/wall_shear_dlg.h"

#include "abutment/model/document/tamsolo_doc.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/wall/view/wall_hoop_dlg.h"
#include "abutment/ui/dialogs/wall/wall_moment_run.h"
#include "common/model/globals.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/forms/view/grid_view.h"
#include "common/ui/sheets/view/sheet_functions.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>

namespace abutment::ui {

namespace {

using Hoops = WallShearStirrupPage;

}  // namespace

// The callbacks are set first, then the controls are built, and only then is Refill called, since
// it writes to both grids. The wall and document pointers are dereferenced without a test; the
// registered opener checks them beforehand.
CWallShearDlg::CWallShearDlg(wxWindow* parent, WallShearBlock& block)
    : wxDialog(parent, wxID_ANY, U(WallShearDialogLogic::kCaption)),
      m_block(block),
      m_hoops(*block.wall, block.steelGrade, block.topHeight, g_UnitSystem),
      m_logic(*block.wall) {
    // Runs the range dialog for an add or an edit. False means the user cancelled, and setup.end
    // is then left as it was; only OK brings the entered end back.
    m_hoops.SetHoopRunner([this](WallHoopPresenter::Setup& setup, CRcShearStArrInfo& record) {
        WallHoopPresenter presenter;
        presenter.CopyIn(setup, record);
        CHoop796Dlg dialog(this, presenter);
        if (dialog.ShowModal() != wxID_OK) return false;
        setup.end = presenter.End();
        return true;
    });
    // Recalculates the shear records of the wall it is given, against the document's model, and
    // passes the outcome on to the hoop page. The busy cursor lasts until the lambda returns.
    m_hoops.SetShearRun([this](CAbutTWallInfo& wall) {
        wxBusyCursor wait;
        return DefaultWallFormRuns().updateShearRecords(m_block.document->GetModel(), wall);
    });
    // Refill uses both grid pointers, which are still null at this point, so no change may be
    // triggered before the grids below exist.
    m_hoops.SetOnChanged([this] { Refill(); });

    auto* book = new wxNotebook(this, WallShearDialogLogic::kIdSheet);
    auto* resultPage = new wxPanel(book);
    m_results = new platform::FlexGrid(resultPage, Hoops::kIdGrid);
    auto* resultSizer = new wxBoxSizer(wxVERTICAL);
    resultSizer->Add(m_results, 1, wxEXPAND | wxALL, 6);
    resultPage->SetSizer(resultSizer);
    book->AddPage(resultPage, U("照査結果"));

    auto* hoopPage = new wxPanel(book);
    // Has the same control id as the result grid but another parent; the code keeps the two apart
    // by their pointers.
    m_hoopGrid = new platform::FlexGrid(hoopPage, Hoops::kIdGrid);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(hoopPage, Hoops::kIdAdd, U("追加(&A)...")), 0, wxALL, 4);
    buttons->Add(new wxButton(hoopPage, Hoops::kIdEdit, U("修正(&E)...")), 0, wxALL, 4);
    buttons->Add(new wxButton(hoopPage, Hoops::kIdDelete, U("削除(&D)")), 0, wxALL, 4);
    auto* hoopSizer = new wxBoxSizer(wxVERTICAL);
    hoopSizer->Add(m_hoopGrid, 1, wxEXPAND | wxALL, 6);
    hoopSizer->Add(buttons, 0, wxALIGN_RIGHT);
    hoopPage->SetSizer(hoopSizer);
    book->AddPage(hoopPage, U("帯鉄筋"));

    // The three handlers pass the raw grid row, header included, and leave its interpretation to
    // the hoop page.
    hoopPage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_hoops.OnAdd(m_hoopGrid->GetGridCursorRow()); }, Hoops::kIdAdd);
    hoopPage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_hoops.OnEdit(m_hoopGrid->GetGridCursorRow()); }, Hoops::kIdEdit);
    hoopPage->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { m_hoops.OnDelete(m_hoopGrid->GetGridCursorRow()); },
                   Hoops::kIdDelete);
    m_hoopGrid->OnDoubleClick([this](int row, int) { m_hoops.OnDoubleClick(row); });
    m_hoopGrid->OnCurrentCellChanged([this](int row, int) { UpdateButtons(row); });

    auto* okRow = new wxBoxSizer(wxHORIZONTAL);
    // "せん断耐力図..." (1651): the shear-capacity diagram of the copy, once its shear is checked.
    auto* capacity = new wxButton(this, kIdCapacityDiagram, U("せん断耐力図..."));
    okRow->Add(capacity, 0, wxALL, 5);
    okRow->AddStretchSpacer();
    // The wall pointer is fetched at the click, so the diagram shows the copy with the edits made
    // so far. The block only borrows it.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        forms::WxFormOpener opener(this);
        WallDiagramBlock diagram{m_block.wall.get()};
        forms::OpenDialog(opener, kWallShearCapacityDialog, diagram);
    }, kIdCapacityDiagram);
    okRow->Add(new wxButton(this, wxID_OK, "OK"), 0, wxALL, 5);
    okRow->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 5);
    // OnCancel can refuse, and the dialog then stays open. OK has no handler here, so wxDialog's
    // own handling closes the dialog with wxID_OK.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_logic.OnCancel(m_hoops)) EndModal(wxID_CANCEL);
    }, wxID_CANCEL);
    // The close box takes the same path as the cancel button. The event is not skipped, so a
    // refusal leaves the window open.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) {
        if (m_logic.OnCancel(m_hoops)) EndModal(wxID_CANCEL);
    });
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(book, 1, wxEXPAND | wxALL, 8);
    column->Add(okRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizer(column);
    // Must come before the cursor is set, because the hoop grid gets its rows here.
    Refill();
    m_hoopGrid->SetGridCursor(1, 1);  // the page starts on the first range
    SetMinSize(wxSize(520, 380));
    Fit();
    // The tab control gives its pages no size of their own before it shows: the grids are laid out
    // on pages at the tab control's size, not on their first 20 x 20.
    sheets::LayOutPagesAtBookSize(*this);
    UpdateButtons();
}

// The cursor row is read before the cells are replaced and restored only if it still exists. With
// the cursor on row 3 of a four-row grid, deleting down to three rows leaves rows 0 to 2, so the
// cursor is not put back.
void CWallShearDlg::Refill() {
    const int row = m_hoopGrid->GetGridCursorRow();
    forms::ApplyGridCells(BuildWallShearCaseGrid(*m_block.wall, m_block.document->GetModel()), *m_results);
    forms::ApplyGridCells(m_hoops.Grid(), *m_hoopGrid);
    if (row >= 1 && row < m_hoopGrid->GetNumberRows()) m_hoopGrid->SetGridCursor(row, 1);
    UpdateButtons();
}

void CWallShearDlg::UpdateButtons(int row) {
    // FindWindow searches the child windows too, so the buttons on the notebook page are found
    // from the dialog. The null tests cover a call made before a button has been created.
    if (wxWindow* capacity = FindWindow(kIdCapacityDiagram)) capacity->Enable(m_block.wall->IsShearDone() != 0);
    // A negative row, the default, stands for the grid's present cursor; a cursor-move handler
    // passes the new row instead.
    if (row < 0) row = m_hoopGrid->GetGridCursorRow();
    if (wxWindow* add = FindWindow(Hoops::kIdAdd)) add->Enable(m_hoops.AddEnabled(row));
    if (wxWindow* edit = FindWindow(Hoops::kIdEdit)) edit->Enable(m_hoops.EditEnabled(row));
    if (wxWindow* del = FindWindow(Hoops::kIdDelete)) del->Enable(m_hoops.DeleteEnabled(row));
}

namespace {

ZW_REGISTER_DIALOG(kWallShearDialog.className, [](wxWindow* parent, int, forms::DialogBlock block) {
    WallShearBlock* shear = block.As<WallShearBlock>();
    // The constructor dereferences both pointers, so an incomplete block ends as a cancel before
    // the dialog is built.
    if (shear == nullptr || shear->wall == nullptr || shear->document == nullptr) return forms::kIdCancel;
    CWallShearDlg dialog(parent, *shear);
    return dialog.ShowModal() == wxID_OK ? forms::kIdOk : forms::kIdCancel;
});

}  // namespace

}  // namespace abutment::ui
