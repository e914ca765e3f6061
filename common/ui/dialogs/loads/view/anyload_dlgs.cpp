/*
 * Puts three nested modal dialogs over their presenters: a list of loads, the settings of one
 * load, and its form with values. Each constructor builds the controls, TransferDataToWindow fills
 * them from the presenter, and later events go to the presenter first, after which the controls
 * are redrawn from its answers. The two editor classes join the levels: the list hands its editor
 * to Add and Modify, and the settings dialog hands its own to OnFormSettings. A presenter must
 * have its load before ShowModal, since showing the dialog is what fills the controls.
 */
#include "common/ui/dialogs/loads/view/anyload_dlgs.h"

#include "common/ui/dialogs/loads/view/load_grid.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/dialog_units.h"
#include "platform/ui/flex_grid.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace load_dialogs {

namespace {

// FindWindow searches children of children too, so buttons inside a group box are found from the
// dialog. The cast is unchecked and callers use the pointer at once, so the id must belong to a
// radio button already created under parent.
wxRadioButton* RadioOf(wxWindow* parent, int id) { return static_cast<wxRadioButton*>(parent->FindWindow(id)); }

// A group box of radio buttons in a column, the first starting the group.
wxStaticBoxSizer* RadioColumn(wxWindow* parent, int boxId, const char* title, std::initializer_list<int> ids,
                              std::initializer_list<const char*> labels) {
    auto* box = new wxStaticBoxSizer(new wxStaticBox(parent, boxId, U(title)), wxVERTICAL);
    auto label = labels.begin();
    bool first = true;
    // Labels are taken in step with the ids, so labels needs at least as many entries as ids. Only
    // the first button gets wxRB_GROUP: that starts a new exclusive group, and without it a column
    // could join the buttons of the one before.
    for (const int id : ids) {
        box->Add(new wxRadioButton(box->GetStaticBox(), id, U(*label++), wxDefaultPosition, wxDefaultSize,
                                   first ? wxRB_GROUP : 0),
                 0, wxALL, 2);
        first = false;
    }
    return box;
}

constexpr int kSmallPictureFrame = 100;  // 271's frame (pixels)
constexpr int kFormPicture[2] = {79, 68};
constexpr int kLargePictureFrame = 200;

}  // namespace

// The load is written only by CopyOut after OK; on any other result false tells the caller that
// there is nothing to take over. The mode is just passed on to the presenter along with the load.
bool DialogAnyloadEditor::EditLoad(CAnyloadInfo& load, int mode) {
    CAnyloadEditDlg dialog(parent_, unitSystem_, pictures_, abutmentWords_);
    dialog.Presenter().CopyIn(load, mode);
    if (dialog.ShowModal() != wxID_OK) return false;
    dialog.Presenter().CopyOut(load);
    return true;
}

// On OK the whole load is replaced by the presenter's result, not only its form and values, so
// that result has to carry the load's other settings as well.
bool DialogAnyloadFormEditor::EditForm(CAnyloadInfo& load) {
    CAnyloadFormDlg dialog(parent_, unitSystem_, pictures_, abutmentWords_);
    dialog.Presenter().CopyIn(load);
    if (dialog.ShowModal() != wxID_OK) return false;
    load = dialog.Presenter().Result();
    return true;
}

// ---- 270 ----

CAnyloadListDlg::CAnyloadListDlg(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures,
                                 const AnyloadListVariant& variant)
    : PresenterFirst(variant), fields::FieldDialog(parent, U(variant.caption), m_presenter.Fields()),
      m_editor(std::make_unique<DialogAnyloadEditor>(this, unitSystem, std::move(pictures), variant.abutmentWords)) {
    // PresenterFirst stands before FieldDialog in the base list, so m_presenter is already built
    // when its Fields() goes to the FieldDialog constructor. Swapping the bases would pass on
    // fields that do not exist yet.
    const AnyloadListIds& ids = AnyloadIdsOf(variant.abutmentWords).list;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* count = new wxBoxSizer(wxHORIZONTAL);
    count->Add(new wxStaticText(this, wxID_ANY, U("任意荷重数")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    // The size is fixed with wxST_NO_AUTORESIZE because SetLabel would otherwise fit the control
    // to the new number, and the right alignment would have no width to work in.
    m_count = new wxStaticText(this, ids.count, "0", wxDefaultPosition,
                               platform::DialogSizeToPixels(*this, 24, 10), wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
    count->Add(m_count, 0, wxALIGN_CENTRE_VERTICAL);
    column->Add(count, 0, wxLEFT | wxRIGHT | wxTOP, 7);
    m_grid = NewListGrid(this, ids.grid, 330, 140);
    column->Add(m_grid, 1, wxEXPAND | wxALL, 7);
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, ids.add, U("追加(&A)")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, ids.modify, U("修正(&E)")), 0, wxRIGHT, 4);
    buttons->Add(new wxButton(this, ids.remove, U("削除(&D)")), 0, wxRIGHT, 4);
    buttons->AddStretchSpacer();
    buttons->Add(fields::NewOkCancelRow(this));
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    SetSizerAndFit(column);

    // The handlers read m_editor when clicked, not when bound, so an editor given later through
    // SetEditor is the one used.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_presenter.Add(CurrentRow(), *m_editor)); },
         ids.add);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_presenter.Modify(CurrentRow(), *m_editor)); },
         ids.modify);
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Apply(m_presenter.Delete(CurrentRow())); },
         ids.remove);
    // Double click and Enter do what the modify button does. The row and column they pass are
    // ignored in favour of the grid's cursor row, so all three ways act on the same row.
    const auto modify = [this](int, int) { Apply(m_presenter.Modify(CurrentRow(), *m_editor)); };
    m_grid->OnDoubleClick(modify);
    m_grid->OnEnterKey(modify);
}

int CAnyloadListDlg::CurrentRow() const { return m_grid->GetGridCursorRow(); }

// wxWidgets calls this while the dialog is being initialised for showing, which is after the
// opener's CopyIn. The constructor could not fill the grid, as the presenter has no loads at that
// point.
bool CAnyloadListDlg::TransferDataToWindow() {
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    m_count->SetLabel(U(m_presenter.CountText()));
    OpenFields();
    m_grid->SetFocus();
    return true;
}

// An outcome without a change leaves grid, count and focus alone. Otherwise the layout is rebuilt
// before the row is selected, because outcome.currentRow has to be found in the new rows: after an
// addition it may not exist in the old ones.
void CAnyloadListDlg::Apply(const AnyloadListPresenter::Outcome& outcome) {
    if (!outcome.changed) return;
    ShowLayout(*m_grid, m_presenter.BuildLayout());
    SelectRow(*m_grid, outcome.currentRow);
    m_count->SetLabel(U(m_presenter.CountText()));
    m_grid->SetFocus();
}

// ---- 271 ----

CAnyloadEditDlg::CAnyloadEditDlg(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures, int abutmentWords)
    : fields::FieldDialog(parent, U(AnyloadEditPresenter::kCaption), m_fields), m_ids(AnyloadIdsOf(abutmentWords).edit),
      m_formEditor(std::make_unique<DialogAnyloadFormEditor>(this, unitSystem, pictures, abutmentWords)) {
    using P = AnyloadEditPresenter;
    // The constructor passes pictures to the form editor as a copy, not moved, because the
    // LoadPicture created below still needs it.
    const AnyloadEditIds& ids = m_ids;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
    nameRow->Add(new wxStaticText(this, wxID_ANY, U("荷重名(&N)")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 6);
    m_name = NewNameEdit(this, ids.name, 140, P::kNameLimit);
    nameRow->Add(m_name, 1, wxALIGN_CENTRE_VERTICAL);
    column->Add(nameRow, 0, wxEXPAND | wxALL, 7);

    auto* form = new wxStaticBoxSizer(wxHORIZONTAL, this, U("荷重形態"));
    auto* formLeft = new wxBoxSizer(wxVERTICAL);
    m_formName = new wxStaticText(form->GetStaticBox(), ids.formName, wxString(), wxDefaultPosition,
                                  platform::DialogSizeToPixels(*this, 70, 11), wxBORDER_SUNKEN | wxST_NO_AUTORESIZE);
    formLeft->Add(m_formName, 0, wxALL, 4);
    formLeft->Add(new wxButton(form->GetStaticBox(), ids.formSettings, U("ﾀｲﾌﾟ/強度の設定(&T)...")), 0, wxALL, 4);
    form->Add(formLeft, 0, wxALIGN_CENTRE_VERTICAL);
    m_picture = new LoadPicture(form->GetStaticBox(), ids.picture, kSmallPictureFrame, kSmallPictureFrame, pictures);
    form->Add(m_picture, 0, wxALL, 4);
    column->Add(form, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);

    // The position of an id in its table is the value stored in the load, so ids and labels must
    // keep the same order. OnRadio and TransferDataToWindow both rely on this.
    column->Add(RadioColumn(this, ids.directionGroup, "慣性力の方向と載荷方向の関係",
                            {ids.direction[0], ids.direction[1]}, {"関係なく一定方向(&C)", "慣性力の方向と連動(&I)"}),
                0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    column->Add(RadioColumn(this, ids.waterGroup, "水位の有無と荷重載荷の関係",
                            {ids.water[0], ids.water[1], ids.water[2]},
                            {"関係なく載荷(&L)", "浮力考慮時に載荷(&W)", "浮力無視時に載荷(&D)"}),
                0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    auto* states = new wxBoxSizer(wxHORIZONTAL);
    states->Add(RadioColumn(this, wxID_ANY, "荷重の載荷状態",
                            {ids.state[0], ids.state[1], ids.state[2], ids.state[3]},
                            {"任意に載荷(&A)", "橋軸方向死荷重(&J)", "直角方向死荷重(&Y)", "死荷重(&E)"}),
                1, wxEXPAND | wxRIGHT, 7);
    states->Add(RadioColumn(this, wxID_ANY, "計算対象範囲",
                            {ids.target[0], ids.target[1], ids.target[2], ids.target[3]},
                            {"全計算(&M)", "安定計算のみ(&S)", abutmentWords != 0 ? "竪壁の設計のみ(&K)" : "柱の設計のみ(&O)",
                             "ﾌｰﾁﾝｸﾞの設計のみ(&F)"}),
                1, wxEXPAND);
    column->Add(states, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    column->Add(new wxCheckBox(this, ids.wallLoading,
                               U(abutmentWords != 0 ? "壁部/裏込め土部に載荷する(&R)" : "柱部に載荷する(&R)")),
                0, wxLEFT | wxRIGHT | wxBOTTOM, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);

    // Radio events are command events and travel up from the buttons, so one handler on the dialog
    // serves all four groups.
    Bind(wxEVT_RADIOBUTTON, &CAnyloadEditDlg::OnRadio, this);
    Bind(wxEVT_CHECKBOX, [this](wxCommandEvent& event) { m_presenter.SetColumnLoading(event.IsChecked()); },
         ids.wallLoading);
    // The form dialog edits the presenter's load. The name, picture and enable states are
    // refreshed only when OnFormSettings reports true.
    Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (m_presenter.OnFormSettings(*m_formEditor)) ShowForm();
    }, ids.formSettings);
}

bool CAnyloadEditDlg::TransferDataToWindow() {
    const CAnyloadInfo& load = m_presenter.Load();
    SetTitle(U(m_presenter.Caption()));
    SetNameText(*m_name, load.m_strName);
    // Ticks the button at the stored index: a water condition of 2 ticks m_ids.water[2]. A value
    // outside the table, such as -1, ticks nothing and leaves the group as it stands. SetValue
    // sends no radio event, so filling the dialog does not run OnRadio.
    const auto check = [this](const auto& ids, int value) {
        if (value >= 0 && value < static_cast<int>(ids.size())) RadioOf(this, ids[static_cast<std::size_t>(value)])->SetValue(true);
    };
    check(m_ids.direction, load.m_nDirectionRule);
    check(m_ids.water, load.m_nWaterCondition);
    check(m_ids.state, load.m_nLoadingState);
    check(m_ids.target, load.m_nTarget);
    static_cast<wxCheckBox*>(FindWindow(m_ids.wallLoading))->SetValue(load.m_nOnColumnPart != 0);
    ShowForm();
    OpenFields();
    m_name->SetFocus();
    return true;
}

// Used both on opening and after the form was changed. The enable states are part of it, so the
// controls below follow the presenter's current load and not the one before.
void CAnyloadEditDlg::ShowForm() {
    m_formName->SetLabel(U(m_presenter.FormName()));
    m_picture->SetBitmapId(m_presenter.PictureId());
    ShowEnableStates();
}

// One answer from the presenter governs the direction and water groups together, and each box is
// switched along with its buttons. The loading state and target groups are not touched here and
// stay available.
void CAnyloadEditDlg::ShowEnableStates() {
    FindWindow(m_ids.wallLoading)->Enable(m_presenter.ColumnLoadingEnabled());
    const bool rules = m_presenter.RulesEnabled();
    FindWindow(m_ids.directionGroup)->Enable(rules);
    FindWindow(m_ids.waterGroup)->Enable(rules);
    for (const int id : m_ids.direction) FindWindow(id)->Enable(rules);
    for (const int id : m_ids.water) FindWindow(id)->Enable(rules);
}

// Looks the clicked id up in each table and passes its index on: a click on m_ids.state[2] becomes
// SetLoadingState(2). An id found in no table changes nothing. The enable states are asked for
// again afterwards, as the presenter's answers may depend on the choice just made.
void CAnyloadEditDlg::OnRadio(wxCommandEvent& event) {
    const int id = event.GetId();
    for (std::size_t i = 0; i < m_ids.direction.size(); ++i)
        if (m_ids.direction[i] == id) m_presenter.SetDirectionRule(static_cast<int>(i));
    for (std::size_t i = 0; i < m_ids.water.size(); ++i)
        if (m_ids.water[i] == id) m_presenter.SetWaterRule(static_cast<int>(i));
    for (std::size_t i = 0; i < m_ids.state.size(); ++i)
        if (m_ids.state[i] == id) m_presenter.SetLoadingState(static_cast<int>(i));
    for (std::size_t i = 0; i < m_ids.target.size(); ++i)
        if (m_ids.target[i] == id) m_presenter.SetTarget(static_cast<int>(i));
    ShowEnableStates();
}

// The radio buttons and the check box reach the presenter as they are clicked, but the name is
// read only here. If TakeName refuses it, the focus returns to the name and false reports that OK
// may not go through.
bool CAnyloadEditDlg::CheckOnOk() {
    if (m_presenter.TakeName(m_name->GetValue().utf8_string())) return true;
    m_name->SetFocus();
    return false;
}

// ---- 272 ----

CAnyloadFormDlg::CAnyloadFormDlg(wxWindow* parent, std::int32_t unitSystem, PictureDrawer pictures, int abutmentWords)
    : PresenterFirst(unitSystem, abutmentWords), fields::FieldDialog(parent, U(AnyloadFormPresenter::kCaption), m_presenter.Fields()),
      m_ids(AnyloadIdsOf(abutmentWords).form) {
    using P = AnyloadFormPresenter;
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* forms = new wxStaticBoxSizer(wxHORIZONTAL, this, U("荷重形態"));
    const char* labels[] = {"鉛直集中(&V)", "水平集中(&H)", "ﾓｰﾒﾝﾄ集中(&M)", "水平分布(&O)", "鉛直分布-1(&1)", "鉛直分布-2(&2)"};
    // The index form ties together the picture, radio button and label, and is the number given to
    // SwitchForm. The lambdas capture it by value, since the loop variable is gone by the time of
    // a click. All six radio buttons share the static box as parent and only the first has
    // wxRB_GROUP, so they exclude each other despite their separate cells.
    for (int form = 0; form < 6; ++form) {
        auto* cell = new wxBoxSizer(wxVERTICAL);
        auto* picture = new LoadPicture(forms->GetStaticBox(), m_ids.formPictures[static_cast<std::size_t>(form)],
                                        kFormPicture[0], kFormPicture[1], pictures,
                                        AnyloadEditPresenter::SmallPictureOf(form));
        picture->SetClickHandler([this, form] { ChooseForm(form, true); });
        cell->Add(picture, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 2);
        auto* radio = new wxRadioButton(forms->GetStaticBox(), m_ids.formRadios[static_cast<std::size_t>(form)],
                                        U(labels[form]), wxDefaultPosition, wxDefaultSize, form == 0 ? wxRB_GROUP : 0);
        radio->Bind(wxEVT_RADIOBUTTON, [this, form](wxCommandEvent&) { ChooseForm(form, false); });
        cell->Add(radio, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 2);
        forms->Add(cell, 0, wxALL, 2);
    }
    column->Add(forms, 0, wxEXPAND | wxALL, 7);

    auto* values = new wxStaticBoxSizer(wxHORIZONTAL, this, U("荷重強度"));
    m_large = new LoadPicture(values->GetStaticBox(), m_ids.largePicture, kLargePictureFrame, kLargePictureFrame, pictures);
    values->Add(m_large, 0, wxALL, 4);
    auto* rows = new wxFlexGridSizer(3, wxSize(6, 6));
    // Every row is created here, whatever the form; ShowForm later hides those the form does not
    // use. The caption, edit and unit of a row fill the three columns in this order.
    for (int row = 0; row < P::kRows; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        rows->Add(new wxStaticText(values->GetStaticBox(), m_ids.captions[r], wxString(), wxDefaultPosition,
                                   platform::DialogSizeToPixels(*this, 16, 10)),
                  0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(fields::NewNumberEdit(values->GetStaticBox(), m_ids.edits[r]), 0, wxALIGN_CENTRE_VERTICAL);
        m_units[r] = new CMarkupStatic(values->GetStaticBox(), m_ids.units[r]);
        m_units[r]->SetMinSize(platform::DialogSizeToPixels(*this, 30, 10));
        rows->Add(m_units[r], 0, wxALIGN_CENTRE_VERTICAL);
    }
    values->Add(rows, 0, wxALL, 8);
    column->Add(values, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);

    auto* note = new wxStaticBoxSizer(wxVERTICAL, this, U("説明"));
    m_description = new wxTextCtrl(note->GetStaticBox(), m_ids.description, wxString(), wxDefaultPosition,
                                   platform::DialogSizeToPixels(*this, 280, 48), wxTE_MULTILINE | wxTE_READONLY);
    note->Add(m_description, 1, wxEXPAND | wxALL, 4);
    column->Add(note, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 7);
    column->Add(fields::NewOkCancelRow(this), 0, wxALIGN_CENTRE_HORIZONTAL | wxBOTTOM, 5);
    SetSizerAndFit(column);
}

// The presenter is opened before ShowForm, which reads the current form and its rows from it.
bool CAnyloadFormDlg::TransferDataToWindow() {
    OpenFields();
    for (CMarkupStatic* unit : m_units) unit->TakeFontOf(*this);
    m_presenter.Open();
    ShowForm();
    return true;
}

// Redraws everything that depends on the form. The form number indexes formRadios directly, so the
// presenter must keep it between 0 and 5.
void CAnyloadFormDlg::ShowForm() {
    using P = AnyloadFormPresenter;
    const int form = m_presenter.Form();
    RadioOf(this, m_ids.formRadios[static_cast<std::size_t>(form)])->SetValue(true);
    for (int row = 0; row < P::kRows; ++row) {
        const std::size_t r = static_cast<std::size_t>(row);
        const bool shown = m_presenter.RowShown(row);
        FindWindow(m_ids.captions[r])->SetLabel(U(m_presenter.RowCaption(row)));
        m_units[r]->SetLabel(U(m_presenter.RowUnit(row)));
        // The caption, edit and unit of a row appear and vanish together, so no unit is left
        // beside a hidden edit.
        for (const int id : {m_ids.captions[r], m_ids.edits[r], m_ids.units[r]}) FindWindow(id)->Show(shown);
    }
    m_description->ChangeValue(U(m_presenter.Description()));
    m_large->SetBitmapId(m_presenter.LargePictureId());
    // Showing, hiding and relabelling do not move the neighbouring controls by themselves; the
    // sizers have to run again.
    Layout();
}

// A clicked radio button has already ticked itself, so a change that is turned down must tick the
// presenter's form again. With form 0 current and its value refused, a click on radio 3 ends with
// radio 0 ticked and the rows unchanged.
void CAnyloadFormDlg::ChooseForm(int form, bool byPicture) {
    // A value refused as its field was left has put the focus back into it: the form stays.
    const wxWindow* focus = FindFocus();
    const int pending = Fields().PendingEdit();
    // The focus test applies to radio clicks only; a picture click goes straight to SwitchForm,
    // which can still say no. When refused is true, the short circuit below keeps SwitchForm from
    // being called at all.
    const bool refused = !byPicture && pending >= 0 && focus != nullptr && focus->GetId() == pending;
    if (refused || !m_presenter.SwitchForm(form)) {
        RadioOf(this, m_ids.formRadios[static_cast<std::size_t>(m_presenter.Form())])->SetValue(true);
        return;
    }
    ShowForm();
    // After a picture click too, the focus ends on the radio button of the chosen form.
    RadioOf(this, m_ids.formRadios[static_cast<std::size_t>(form)])->SetFocus();
}

}  // namespace load_dialogs
