/*
 * Builds the four dialogs for cover elements in code: text, seal frames, figure size and position.
 * Each constructor creates its controls under the ids its presenter supplies, and
 * TransferDataToWindow prepares them on opening, with OpenFields for the number edits. The text
 * and seal-frame dialogs hand what the user enters to their presenters and then refresh the
 * controls that depend on it. The seal-frame grid is also refilled when its presenter reports a
 * change.
 */
#include "common/ui/cover_editor/view/cover_element_dlgs.h"

#include "common/ui/cover_editor/view/cover_font_dialog.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/fields/view/program_picture.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace cover_editor {
namespace {

constexpr int kGap = 6;

// A label, a number edit and its unit in one row of a two-column grid sizer.
void AddNumberRow(wxWindow* parent, wxFlexGridSizer* grid, const char* label, int editId, const char* unit,
                  int labelId = wxID_ANY, int unitId = wxID_ANY) {
    // Each call adds exactly two cells, the label and a box with the edit and its unit. A row
    // without a unit, such as the frame count, therefore still keeps the two columns in step.
    grid->Add(new wxStaticText(parent, labelId, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->Add(fields::NewNumberEdit(parent, editId), 0, wxALIGN_CENTRE_VERTICAL);
    if (unit != nullptr) row->Add(new wxStaticText(parent, unitId, U(unit)), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT, 4);
    grid->Add(row);
}

wxFlexGridSizer* NewFieldGrid() {
    // The arguments are columns, vertical gap and horizontal gap: two columns, 6 pixels between
    // rows and 12 between columns. Rows are added as needed.
    auto* grid = new wxFlexGridSizer(2, kGap, 2 * kGap);
    return grid;
}

// The body above the OK/Cancel row.
void FinishLayout(wxDialog& dialog, wxSizer* body) {
    auto* column = new wxBoxSizer(wxVERTICAL);
    // The body has proportion 1 and takes any spare height, while the button row keeps its own.
    // The body must be complete by now, because SetSizerAndFit at the end sizes the dialog from
    // its contents.
    column->Add(body, 1, wxEXPAND | wxALL, 2 * kGap);
    column->Add(fields::NewOkCancelRow(&dialog), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, kGap);
    dialog.SetSizerAndFit(column);
}

}  // namespace

// ---- 649 ----

CTextItemDlg::CTextItemDlg(wxWindow* parent) : fields::FieldDialog(parent, U("ﾃｷｽﾄの設定"), m_presenter.Fields()) {
    const CoverDialogIds& ids = m_presenter.Ids();
    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* textRow = new wxBoxSizer(wxHORIZONTAL);
    textRow->Add(new wxStaticText(this, wxID_ANY, U("ﾃｷｽﾄ(&T)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, kGap);
    m_text = new wxTextCtrl(this, ids.textText, wxString(), wxDefaultPosition, platform::DialogSizeToPixels(*this, 150, 12));
    textRow->Add(m_text, 1, wxALIGN_CENTRE_VERTICAL);
    body->Add(textRow, 0, wxEXPAND | wxBOTTOM, kGap);

    auto* lower = new wxBoxSizer(wxHORIZONTAL);
    auto* group = new wxStaticBoxSizer(wxVERTICAL, this, U("均等割付"));
    // Controls inside the group are children of the static box, not of the dialog, as wxWidgets
    // recommends for a wxStaticBoxSizer.
    m_spread = new wxCheckBox(group->GetStaticBox(), ids.textSpread, U("均等割付を行う(&K)"));
    group->Add(m_spread, 0, wxALL, 4);
    auto* width = NewFieldGrid();
    // The label and the unit get ids of their own here, because UpdateSpreadControls looks them up
    // to grey them together with the edit.
    AddNumberRow(group->GetStaticBox(), width, "割付範囲(&R)", ids.textSpreadWidth, "mm", ids.textSpreadLabel,
                 ids.textSpreadUnit);
    group->Add(width, 0, wxALL, 4);
    lower->Add(group, 0, wxRIGHT, 2 * kGap);
    auto* font = new wxButton(this, ids.textFont, U("ﾌｫﾝﾄの変更(&F)..."));
    lower->Add(font, 0, wxALIGN_BOTTOM);
    body->Add(lower);
    FinishLayout(*this, body);

    // Each change of the text goes to the presenter at once as UTF-8, so nothing has to be
    // collected from this control on OK.
    m_text->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { m_presenter.ChangeText(m_text->GetValue().utf8_string()); });
    fields::RefuseUnstorableTyping(*m_text);
    m_spread->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) {
        // The presenter must have the new state first, since UpdateSpreadControls reads
        // SpreadEnabled() back from it.
        m_presenter.SetSpread(event.IsChecked());
        UpdateSpreadControls();
    });
    font->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        // FontChosen is called only when ChooseCoverFont returns true.
        if (ChooseCoverFont(this, m_presenter.Font())) m_presenter.FontChosen();
    });
}

bool CTextItemDlg::TransferDataToWindow() {
    // ChangeValue, unlike SetValue, sends no wxEVT_TEXT, so filling the control does not run the
    // handler that calls ChangeText.
    m_text->ChangeValue(U(m_presenter.Text()));
    m_spread->SetValue(m_presenter.SpreadEnabled());
    OpenFields();
    m_text->SetFocus();
    return true;
}

// Setting the check box from code sends no event, so the dependent controls need this first
// update.
void CTextItemDlg::AfterOpen() { UpdateSpreadControls(); }

void CTextItemDlg::UpdateSpreadControls() {
    const CoverDialogIds& ids = m_presenter.Ids();
    m_presenter.UpdateSpreadControls();
    // FindWindow searches nested children too and so reaches the controls in the static box. Its
    // result is used unchecked: each id here must belong to a control made in the constructor.
    for (const int id : {ids.textSpreadWidth, ids.textSpreadLabel, ids.textSpreadUnit})
        FindWindow(id)->Enable(m_presenter.SpreadEnabled());
}

// ---- 702 ----

CStampFrameDlg::CStampFrameDlg(wxWindow* parent) : fields::FieldDialog(parent, U("印鑑枠の設定"), m_presenter.Fields()) {
    const CoverDialogIds& ids = m_presenter.Ids();
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    auto* left = new wxBoxSizer(wxVERTICAL);
    auto* numbers = NewFieldGrid();
    AddNumberRow(this, numbers, "枠数(&N)", ids.stampCount, nullptr);
    AddNumberRow(this, numbers, "枠幅(&W)", ids.stampWidth, "mm");
    AddNumberRow(this, numbers, "名称部高(&H)", ids.stampTitleHeight, "mm");
    AddNumberRow(this, numbers, "印鑑部高(&S)", ids.stampSealHeight, "mm");
    left->Add(numbers);
    auto* font = new wxButton(this, ids.stampFont, U("ﾌｫﾝﾄの変更(&F)..."));
    left->Add(font, 0, wxTOP, 2 * kGap);
    body->Add(left, 0, wxRIGHT, 2 * kGap);
    m_grid = new platform::FlexGrid(this, ids.stampGrid, wxDefaultPosition, platform::DialogSizeToPixels(*this, 90, 80));
    body->Add(m_grid, 1, wxEXPAND);
    FinishLayout(*this, body);

    font->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (ChooseCoverFont(this, m_presenter.Font())) m_presenter.FontChosen();
    });
    // Lets the presenter trigger a refill, so the grid follows its rows without this dialog
    // knowing what changed them.
    m_presenter.SetOnGridChanged([this] { FillGrid(); });
}

void CStampFrameDlg::SetupGrid() {
    m_grid->SetCols(2);
    m_grid->SetRows(2);
    // Row 0 holds the headings and column 0 the frame numbers; only column 1 carries titles.
    m_grid->SetFixedRows(1);
    m_grid->SetFixedCols(1);
    // Twips are 1/1440 inch, so the columns are 25 and 60 points wide.
    m_grid->SetColWidthTwips(0, 500);
    m_grid->SetColWidthTwips(1, 1200);
    m_grid->SetGridCell(0, 0, "枠", platform::FlexAlignment::CenterCenter);
    m_grid->SetGridCell(0, 1, "表示文字", platform::FlexAlignment::CenterCenter);
    m_grid->SetEditable(true);
    // cancel is an output: it becomes true for each cell the presenter does not allow to be
    // edited.
    m_grid->OnBeforeEdit([](int row, int col, bool& cancel) { cancel = !StampFramePresenter::CanEditCell(row, col); });
    // Every title typed is taken as it stands.
    m_grid->OnValidateEdit([](platform::FlexCellEdit&) {});
    // The presenter receives the grid's own row number, which is 1 for the first frame because row
    // 0 is the heading.
    m_grid->OnAfterEdit([this](int row, int col) { m_presenter.TakeTitle(row, m_grid->TextMatrix(row, col)); });
    FillGrid();
}

void CStampFrameDlg::FillGrid() {
    // The cursor row is read before the row count changes. If it was 5 and only 3 frames remain,
    // the cursor ends on min(3, 5) = 3; from the heading row it goes to 1.
    const int row = m_grid->CurrentRow() > 0 ? m_grid->CurrentRow() : 1;
    const auto rows = m_presenter.GridRows();
    const int n = static_cast<int>(rows.size());
    // One row more than there are frames, for the heading; grid row i therefore shows rows[i - 1].
    m_grid->SetRows(n + 1);
    for (int i = 1; i <= n; ++i) {
        m_grid->SetGridCell(i, 0, rows[i - 1].number, platform::FlexAlignment::CenterCenter);
        m_grid->SetGridCell(i, 1, rows[i - 1].title, platform::FlexAlignment::LeftCenter);
    }
    if (n > 0) m_grid->SetGridCursor(std::min(n, row), 1);
}

bool CStampFrameDlg::TransferDataToWindow() {
    // The grid gets its columns and headings before OpenFields, so it is ready should opening the
    // fields make the presenter report a change.
    SetupGrid();
    OpenFields();
    return true;
}

// OK can come while a title is still being typed. Committing the cell here brings it in first, and
// the grid's answer becomes the result of the check.
bool CStampFrameDlg::CheckOnOk() { return m_grid->CommitEdit(); }

// ---- 705 ----

CFigureSizeDlg::CFigureSizeDlg(wxWindow* parent) : fields::FieldDialog(parent, U("図ｻｲｽﾞの設定"), m_presenter.Fields()) {
    const CoverDialogIds& ids = m_presenter.Ids();
    auto* body = new wxBoxSizer(wxVERTICAL);
    auto* numbers = NewFieldGrid();
    // This dialog binds no events of its own; both edits work through the presenter's fields
    // handed to the base class.
    AddNumberRow(this, numbers, "幅(&W)", ids.sizeWidth, "mm");
    AddNumberRow(this, numbers, "高さ(&H)", ids.sizeHeight, "mm");
    body->Add(numbers);
    body->Add(new wxStaticText(this, wxID_ANY, U("※現在の縦横比で他方を自動設定します。")), 0, wxTOP, 2 * kGap);
    FinishLayout(*this, body);
}

bool CFigureSizeDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

// ---- 255 ----

CItemPositionDlg::CItemPositionDlg(wxWindow* parent) : fields::FieldDialog(parent, U("座標の設定"), m_presenter.Fields()) {
    const CoverDialogIds& ids = m_presenter.Ids();
    auto* body = new wxBoxSizer(wxHORIZONTAL);
    const wxBitmap picture = fields::LoadProgramPicture(kPictureFile);
    auto* figure = new wxStaticBitmap(this, ids.positionPicture != 0 ? ids.positionPicture : wxID_ANY, picture);
    // Without a loaded picture the control would shrink to almost nothing, so a minimum of 60 x 50
    // dialog units keeps its place in the layout.
    if (!picture.IsOk()) figure->SetMinSize(platform::DialogSizeToPixels(*this, 60, 50));
    body->Add(figure, 0, wxRIGHT, 2 * kGap);
    auto* right = new wxBoxSizer(wxVERTICAL);
    right->Add(new wxStaticText(this, wxID_ANY, U("用紙左上隅からの距離を設定してください。")), 0, wxBOTTOM, 2 * kGap);
    auto* numbers = NewFieldGrid();
    // Both distances are in millimetres from the paper's top left corner, as CoverPageEditor
    // stores them; its SetPosition bounds them to the paper afterwards.
    AddNumberRow(this, numbers, "Ｘ(&X)", ids.positionX, "mm");
    AddNumberRow(this, numbers, "Ｙ(&Y)", ids.positionY, "mm");
    right->Add(numbers);
    body->Add(right);
    FinishLayout(*this, body);
}

bool CItemPositionDlg::TransferDataToWindow() {
    OpenFields();
    return true;
}

}  // namespace cover_editor
