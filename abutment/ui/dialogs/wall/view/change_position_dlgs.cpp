/*
 * Builds the wall's position dialog from a table of rows chosen by template and fills it from the
 * presenter. The constructor creates the value texts empty, each under its control id;
 * TransferDataToWindow later finds them by those ids and sets what Statics returns. The base
 * dialog supplies the hx field and calls back into the overrides for the OK check and the
 * remaining distance. Since the presenter is held by reference, it has to outlive the dialog.
 */
#include "abutment/ui/dialogs/wall/view/change_position_dlgs.h"

#include "common/ui/fields/view/field_controls.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace abutment::ui {

namespace {

using Pos = WallChangePositionPresenter;

// A row whose label has its own id can get a new label text from Statics when the dialog opens;
// with wxID_ANY the text given here stays.
struct PositionRow {
    int labelId;  // wxID_ANY: a fixed label
    const char* label;
    int valueId;
    const char* unit;
};

// 801 has its own five rows. Any other template starts from the seven rows of 333, and 800 appends
// four more, eleven in all. The order here is the order on the screen.
std::vector<PositionRow> RowsOf(int templateId) {
    if (templateId == 801)
        return {{wxID_ANY, "変化方法", Pos::kIdKind, ""},
                {wxID_ANY, "計算上不要となる位置 ho", Pos::kIdHo, "m"},
                {Pos::kIdLapLabel, "継手長", Pos::kIdLapLength, "m"},
                {wxID_ANY, "ho+la", Pos::kIdHoPrimeLa, "m"},
                {Pos::kIdSigmaLabel, "σs=σsaとなる位置", Pos::kIdSigmaPosition, "m"}};
    std::vector<PositionRow> rows{{wxID_ANY, "変化方法", Pos::kIdKind, ""},
                                  {wxID_ANY, "計算上不要となる位置 ho", Pos::kIdHo, "m"},
                                  {wxID_ANY, "τm<2/3τa1となる位置 ho1", Pos::kIdHo1, "m"},
                                  {wxID_ANY, "hoとho1の内,大きい方 ho'", Pos::kIdHoPrime, "m"},
                                  {Pos::kIdLapLabel, "継手長", Pos::kIdLapLength, "m"},
                                  {wxID_ANY, "ho'+la", Pos::kIdHoPrimeLa, "m"},
                                  {wxID_ANY, "σs=1/2σsaとなる位置", Pos::kIdSigmaPosition, "m"}};
    if (templateId == 800) {
        rows.push_back({wxID_ANY, "τm<2/3τa2となる位置 ho2", Pos::kIdHo2, "m"});
        rows.push_back({wxID_ANY, "hoとho2の内,大きい方 ho''", Pos::kIdHoSecond, "m"});
        rows.push_back({wxID_ANY, "有効高 d", Pos::kIdDepth, "m"});
        rows.push_back({wxID_ANY, "ho''+d+la", Pos::kIdHoSecondSum, "m"});
    }
    return rows;
}

}  // namespace

CSectionChangePositionWallDlg::CSectionChangePositionWallDlg(wxWindow* parent, WallChangePositionPresenter& presenter)
    : ChangePositionDialog(parent, Pos::kCaption, presenter.Fields()), m_presenter(presenter) {
    RunConfirmationHere(m_presenter);
    auto* rows = new wxFlexGridSizer(3, wxSize(8, 6));
    // The rows are laid out once, so the presenter must already hold its template: a later CopyIn
    // with another one would leave the wrong rows standing.
    for (const PositionRow& row : RowsOf(m_presenter.TemplateId())) {
        rows->Add(new wxStaticText(this, row.labelId, U(row.label)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(this, row.valueId, "", wxDefaultPosition, wxSize(90, -1), wxALIGN_RIGHT), 0,
                  wxALIGN_CENTRE_VERTICAL);
        // The sizer has three columns and fills them in the order of the Add calls. Even an empty
        // unit needs its own text, or all the cells after it would shift by one.
        rows->Add(new wxStaticText(this, wxID_ANY, row.unit), 0, wxALIGN_CENTRE_VERTICAL);
    }
    rows->Add(new wxStaticText(this, wxID_ANY, U("定着位置 hx")), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(MakeAnchorageField(Pos::kIdHx), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, U("定着位置～橋座 残り距離")), 0, wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, Pos::kIdRemaining, "", wxDefaultPosition, wxSize(90, -1), wxALIGN_RIGHT), 0,
              wxALIGN_CENTRE_VERTICAL);
    rows->Add(new wxStaticText(this, wxID_ANY, "m"), 0, wxALIGN_CENTRE_VERTICAL);

    // The callback sets the presenter's flag, which is what tells this way out from a plain
    // Cancel.
    auto* back =
        MakeBackToRebarButton(Pos::kIdBackToRebar, Pos::kBackToRebarLabel, [this] { m_presenter.OnBackToRebar(); });
    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(this, wxID_OK, U(fields::kOkLabel));
    ok->SetDefault();
    buttons->Add(back, 0, wxALL, 5);
    buttons->AddStretchSpacer();
    buttons->Add(ok, 0, wxALL, 5);
    buttons->Add(new wxButton(this, wxID_CANCEL, U("ｷｬﾝｾﾙ")), 0, wxALL, 5);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(rows, 0, wxALL, 12);
    column->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 6);
    SetSizerAndFit(column);
}

// wxWidgets calls this when the dialog is initialised for showing, after the constructor has made
// the controls.
bool CSectionChangePositionWallDlg::TransferDataToWindow() {
    for (const auto& [id, text] : m_presenter.Statics()) {
        // An id without a control in this template makes FindWindow return null; the cast then
        // gives null as well and the text is skipped.
        if (auto* label = dynamic_cast<wxStaticText*>(FindWindow(id))) label->SetLabel(U(text));
    }
    OpenFields();
    ShowRemaining();
    // The constructor fitted the dialog around empty values and default labels, so the size is
    // worked out again now that the real texts are in.
    Fit();
    Layout();
    FindWindow(Pos::kIdHx)->SetFocus();
    return true;
}

void CSectionChangePositionWallDlg::ShowRemaining() {
    // No null check is needed: the constructor adds this text outside the template rows, so it
    // exists for 333, 800 and 801 alike.
    static_cast<wxStaticText*>(FindWindow(Pos::kIdRemaining))->SetLabel(U(m_presenter.RemainingText()));
}

int RunWallChangePositionDialog(wxWindow* parent, WallChangePositionPresenter& presenter) {
    // The dialog is local and gone on return, while the caller's presenter remains and can still
    // be asked for BackToRebar().
    CSectionChangePositionWallDlg dialog(parent, presenter);
    return dialog.ShowModal();
}

}  // namespace abutment::ui
