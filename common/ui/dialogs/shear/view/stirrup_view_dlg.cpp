/*
 * Shows one stirrup arrangement read-only, with its areas, angle, bar, count and spacing. The
 * constructor lays out empty values, and TransferDataToWindow fills them from the presenter during
 * ShowModal, so the presenter must have its arrangement and unit system by then. Nothing flows
 * back from the controls.
 */
#include "common/ui/dialogs/shear/view/stirrup_view_dlg.h"

#include "common/model/text/unit_label.h"
#include "common/ui/dialogs/shear/view/shear_controls.h"
#include "common/ui/markup_static.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

namespace {
// The fixed width with wxST_NO_AUTORESIZE keeps the numbers right-aligned in one column. Without
// that style each text would shrink to its own label when set, and the right edges would no longer
// line up.
wxStaticText* Value(wxWindow* parent, int id) {
    return new wxStaticText(parent, id, wxString(), wxDefaultPosition, wxSize(80, -1),
                            wxALIGN_RIGHT | wxST_NO_AUTORESIZE);
}
}  // namespace

CStirrupViewDlg::CStirrupViewDlg(wxWindow* parent, const StirrupViewLayout& layout)
    : wxDialog(parent, wxID_ANY, U(layout.caption)), m_presenter(layout) {
    const StirrupViewLayout& ids = m_presenter.Layout();
    using shear_view::NewUnitLabel;
    using shear_view::Row;
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(Row(this, "必要鉄筋量Ａwn", Value(this, ids.awn), NewUnitLabel(this, ids.awnUnit, "")), 0, wxALL, 4);
    column->Add(Row(this, "最小鉄筋量Ａwmin", Value(this, ids.awmin), NewUnitLabel(this, ids.awminUnit, "")), 0, wxALL, 4);
    column->Add(Row(this, "使用鉄筋量Ａw", Value(this, ids.aw), NewUnitLabel(this, ids.awUnit, "")), 0, wxALL, 4);
    column->Add(Row(this, "部材軸となす角θ", Value(this, ids.angle), new wxStaticText(this, wxID_ANY, U("度"))), 0,
                wxALL, 4);
    // Cells fill from left to right, so the three captions come first and the three values follow
    // in the same order beneath them. A further column needs a new caption, a new value and a
    // higher column count together.
    auto* bars = new wxFlexGridSizer(3, 3, 2, 12);
    bars->Add(new wxStaticText(this, wxID_ANY, U("鉄筋径")));
    bars->Add(new wxStaticText(this, wxID_ANY, U("本数")));
    // This caption is a starting text; the presenter's spacing label replaces it when the dialog
    // opens.
    bars->Add(new wxStaticText(this, ids.spacingLabel, U("間隔(cm)")));
    bars->Add(Value(this, ids.bar));
    bars->Add(Value(this, ids.count));
    bars->Add(Value(this, ids.spacing));
    column->Add(bars, 0, wxALL, 8);
    column->Add(shear_view::NewButtonRow(this, "OK", ""), 0, wxALIGN_CENTRE_HORIZONTAL | wxALL, 1);
    SetSizerAndFit(column);
}

bool CStirrupViewDlg::TransferDataToWindow() {
    const StirrupViewLayout& ids = m_presenter.Layout();
    // The three area captions share one text, taken from the presenter's unit system; they were
    // created empty because that system is not yet set in the constructor.
    const std::string area = CUnitLabel(m_presenter.UnitSystem(), 0).GetText(5);
    for (const int unit : {ids.awnUnit, ids.awminUnit, ids.awUnit}) shear_view::ShowText(*this, unit, area);
    shear_view::ShowText(*this, ids.awn, m_presenter.AwnText());
    shear_view::ShowText(*this, ids.awmin, m_presenter.AwminText());
    shear_view::ShowText(*this, ids.aw, m_presenter.AwText());
    shear_view::ShowText(*this, ids.angle, m_presenter.AngleText());
    shear_view::ShowText(*this, ids.bar, m_presenter.BarText());
    shear_view::ShowText(*this, ids.count, m_presenter.CountText());
    shear_view::ShowText(*this, ids.spacing, m_presenter.SpacingText());
    shear_view::ShowText(*this, ids.spacingLabel, m_presenter.SpacingLabel());
    shear_view::MarkRed(*FindWindow(ids.aw), m_presenter.Insufficient());
    // The unit captions and the spacing label have changed since the constructor measured them.
    Fit();
    return true;
}
