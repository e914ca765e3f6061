/*
 * Builds the read-only result dialog of a bridge seat and fills it from its presenter. The
 * constructor lays out the controls with their varying texts still blank and gives those controls
 * presenter ids; TransferDataToWindow later finds them by id and writes the texts. wxDialog calls
 * that method while ShowModal() initialises the dialog, so the presenter must be filled by then.
 * The id is the only link between a text and its control.
 */
#include "pier/ui/results/seat/view/seat_result_dlg.h"

#include "common/ui/markup_static.h"
#include "common/ui/sheets/view/verdict_label.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace pier {

namespace {

using R = SeatResultPresenter;

wxStaticText* Value(wxWindow* parent, int id) {
    // wxST_NO_AUTORESIZE keeps the field's width; without it SetLabel would resize the box to each
    // number and the column would lose its straight edge.
    auto* value = new wxStaticText(parent, id, wxString(), wxDefaultPosition, wxDefaultSize,
                                   wxALIGN_RIGHT | wxST_NO_AUTORESIZE | wxBORDER_SUNKEN);
    // Room for thirteen characters in the control's own font plus 8 pixels; the -1 leaves the
    // height to the control.
    value->SetInitialSize(wxSize(value->GetTextExtent("0000000000.00").x + 8, -1));
    return value;
}

}  // namespace

CShoeSeatResultDlg::CShoeSeatResultDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, U(R::kCaption), wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE) {
    auto* page = new wxBoxSizer(wxVERTICAL);
    auto* name = new wxBoxSizer(wxHORIZONTAL);
    name->Add(new wxStaticText(this, wxID_ANY, U("支承位置名称")), 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 8);
    name->Add(new wxStaticText(this, R::kName, wxString()), 0, wxALIGN_CENTRE_VERTICAL);
    page->Add(name, 0, wxALL, 8);
    auto* rows = new wxFlexGridSizer(4, 4, 8);
    // wxID_ANY marks texts that stay as built. The Rd row has ids for its label and symbol too,
    // because TransferDataToWindow enables or disables them with the value.
    const struct {
        int labelId;
        const char* label;
        int symbolId;
        const char* symbol;
        int valueId;
        int unitId;
        bool markupUnit;
    } table[] = {
        {wxID_ANY, "ｺﾝｸﾘｰﾄの設計基準強度", wxID_ANY, "σck", R::kSigmaCk, R::kSigmaCkUnit, true},
        {wxID_ANY, "補強筋の降伏強度", wxID_ANY, "σsy", R::kSigmaSy, R::kSigmaSyUnit, true},
        {wxID_ANY, "設計水平地震力", wxID_ANY, "Ｐd", R::kPd, R::kPdUnit, false},
        {R::kRdLabel, "支承に作用する死荷重反力", R::kRdSymbol, "Ｒd", R::kRd, R::kRdUnit, false},
        {wxID_ANY, "ｺﾝｸﾘｰﾄの負担分を算出するための係数", wxID_ANY, "α", R::kAlpha, -1, false},
        {wxID_ANY, "補強筋の負担分に関する補正係数", wxID_ANY, "β", R::kBeta, -1, false},
        {wxID_ANY, "ｺﾝｸﾘｰﾄの抵抗面積", wxID_ANY, "Ａc", R::kAc, R::kAcUnit, true},
        {wxID_ANY, "ｺﾝｸﾘｰﾄの負担する耐力", wxID_ANY, "Ｐc", R::kPc, R::kPcUnit, false},
        {wxID_ANY, "補強筋の負担する耐力", wxID_ANY, "Ｐs", R::kPs, R::kPsUnit, false},
        {wxID_ANY, "橋座部の耐力", wxID_ANY, "Ｐbs", R::kPbs, R::kPbsUnit, false},
    };
    for (const auto& row : table) {
        rows->Add(new wxStaticText(this, row.labelId, U(row.label)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(new wxStaticText(this, row.symbolId, U(row.symbol)), 0, wxALIGN_CENTRE_VERTICAL);
        rows->Add(Value(this, row.valueId), 0, wxALIGN_CENTRE_VERTICAL);
        if (row.unitId == -1) {
            // A row without a unit still needs its fourth cell: the sizer fills its four columns
            // in the order of the Add calls, so a missing one would shift every later row.
            rows->Add(new wxStaticText(this, wxID_ANY, wxString()), 0);
        } else if (row.markupUnit) {
            rows->Add(new CMarkupStatic(this, row.unitId), 0, wxALIGN_CENTRE_VERTICAL);
        } else {
            rows->Add(new wxStaticText(this, row.unitId, wxString()), 0, wxALIGN_CENTRE_VERTICAL);
        }
    }
    page->Add(rows, 0, wxLEFT | wxRIGHT, 8);
    auto* compare = new wxBoxSizer(wxHORIZONTAL);
    const auto add = [&](wxWindow* w) { compare->Add(w, 0, wxALIGN_CENTRE_VERTICAL | wxRIGHT, 4); };
    add(new wxStaticText(this, wxID_ANY, U("Ｐbs =")));
    add(Value(this, R::kPbsKilo));
    add(new wxStaticText(this, R::kPbsKiloUnit, wxString()));
    add(new wxStaticText(this, R::kRelation, wxString()));
    add(new wxStaticText(this, wxID_ANY, U("Ｐd =")));
    add(Value(this, R::kPdKilo));
    add(new wxStaticText(this, R::kPdKiloUnit, wxString()));
    add(new wxStaticText(this, wxID_ANY, U("･･･")));
    add(new VerdictLabel(this, R::kVerdict));
    page->Add(compare, 0, wxALL, 8);
    page->Add(new wxStaticText(this, R::kShare, wxString()), 0, wxLEFT | wxRIGHT, 8);
    auto* close = new wxButton(this, wxID_OK, U("閉じる"));
    close->SetDefault();
    page->Add(close, 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 8);
    SetSizerAndFit(page);
    // There is no Cancel button, so Esc is sent to the close button.
    SetEscapeId(wxID_OK);
}

bool CShoeSeatResultDlg::TransferDataToWindow() {
    for (const SeatResultPresenter::Shown& shown : m_presenter.Values()) {
        wxWindow* window = FindWindow(shown.id);
        // A presenter value with no control of that id is skipped.
        if (window == nullptr) continue;
        if (auto* markup = dynamic_cast<CMarkupStatic*>(window)) markup->TakeFontOf(*this);
        window->SetLabel(U(shown.text));
    }
    // No null test here: the constructor's table creates all three ids, and removing one there
    // would break this line.
    for (const int id : {R::kRdLabel, R::kRdSymbol, R::kRd}) FindWindow(id)->Enable(m_presenter.RdShown());
    // Has to follow the loop above, which may have written a number into the field.
    if (!m_presenter.RdShown()) FindWindow(R::kRd)->SetLabel(wxString());
    Layout();
    // The constructor fitted the dialog to blank units and sentences, so it is fitted again to the
    // real texts.
    GetSizer()->Fit(this);
    return true;
}

}  // namespace pier
