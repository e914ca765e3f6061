/*
 * Shows the chapters and their contents levels in an editable grid that passes its edits to the
 * presenter. Before an edit the presenter decides whether the cell may open and supplies its list;
 * after it, the presenter takes the chosen item. OK commits the open cell and then lets the
 * presenter finish.
 */
#include "common/ui/page_format/view/contents_level_dlg.h"

#include "common/ui/dialogs/grid/view/styled_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>

// PresenterFirst has to stay the first base: FieldDialog's constructor already takes
// m_presenter.Fields().
CContentsLevelDlg::CContentsLevelDlg(wxWindow* parent, std::vector<CContentsLevelInfo>& records,
                                     ContentsLevelPresenter::ChapterTitle title)
    : PresenterFirst(records, title), fields::FieldDialog(parent, U(ContentsLevelPresenter::ProgramIds().caption), m_presenter.Fields()) {
    m_grid = new platform::FlexGrid(this, ContentsLevelPresenter::ProgramIds().grid);
    editgrid::ApplyStyledLayout(*m_grid, m_presenter.Layout());
    m_grid->SetEditable(true);
    // The combo list belongs to the whole column, so it is exchanged for each row about to be
    // edited.
    m_grid->OnBeforeEdit([this](int row, int col, bool& cancel) {
        std::string list;
        cancel = !m_presenter.BeforeEdit(row, col, list);
        // The row's own levels, whether or not its list may open.
        if (col == 1 && m_grid->ColComboList(1) != list) m_grid->SetColComboList(1, list);
    });
    m_grid->OnValidateEdit([this](platform::FlexCellEdit& edit) { m_presenter.AfterEdit(edit.row, edit.item); });
    m_grid->SetMinSize(m_grid->GetBestSize());

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(m_grid, 1, wxEXPAND | wxLEFT | wxTOP | wxRIGHT, 10);
    column->Add(new wxStaticText(this, wxID_ANY, U(ContentsLevelPresenter::kNote)), 0, wxALL, 10);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
    OpenFields();
}

bool CContentsLevelDlg::CheckOnOk() {
    // The cell still open is committed first, so that its item reaches AfterEdit before OnOk; a
    // refused commit keeps the dialog open.
    if (!m_grid->CommitEdit()) return false;
    m_presenter.OnOk();
    return true;
}

bool RunContentsLevelDialog(wxWindow* parent, std::vector<CContentsLevelInfo>& records,
                            ContentsLevelPresenter::ChapterTitle title) {
    CContentsLevelDlg dialog(parent, records, title);
    return dialog.ShowModal() == wxID_OK;
}
