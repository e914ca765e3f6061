/*
 * Builds two read-only result dialogs, one for stresses and one for the yield moment. The
 * constructors only lay out controls under the ids they are given; TransferDataToWindow then
 * judges the dialog's own inputs in the current unit system and writes the texts through
 * ShowValue, which finds each control by id and turns failing ones red. Unit controls are reached
 * through m_units instead, in the order of their creation. The inputs must be set before the
 * dialog transfers its data.
 */
#include "common/ui/results/view/rebar_check_result_dlgs.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/checked_value.h"
#include "common/ui/fields/view/field_controls.h"
#include "common/ui/markup_static.h"
#include "common/ui/results/result_table.h"
#include "platform/ui/wx_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

// Does nothing without a window, so an id that the dialog does not have is simply passed over.
// Text controls and static texts need different calls to change their text.
void ShowCheckedValue(wxWindow* window, const std::string& text, bool failing) {
    if (window == nullptr) return;
    if (auto* edit = dynamic_cast<wxTextCtrl*>(window)) {
        edit->ChangeValue(U(text));
    } else {
        window->SetLabel(U(text));
    }
    // The null colour returns the control to its default background, which clears the red of an
    // earlier showing.
    window->SetBackgroundColour(failing ? *wxRED : wxNullColour);
    window->Refresh();
}

namespace {

wxTextCtrl* NewValue(wxWindow* parent, int id) {
    auto* edit = new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RIGHT);
    // Wide enough for a sign, five digits and three decimals in the control's font, with 24 pixels
    // to spare for border and margins.
    edit->SetInitialSize(wxSize(edit->GetTextExtent("-00000.000").x + 24, -1));
    return edit;
}

wxTextCtrl* NewVerdict(wxWindow* parent, int id) {
    return new wxTextCtrl(parent, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_CENTRE);
}

// A value's text, on red when it failed.
void ShowValue(wxWindow& dialog, int id, const std::string& text, bool failing = false) {
    ShowCheckedValue(dialog.FindWindow(id), text, failing);
}

wxSizer* NewCloseRow(wxDialog& dialog) {
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    auto* ok = new wxButton(&dialog, wxID_OK, U(fields::kOkLabel));
    // Makes Enter close the dialog as well.
    ok->SetDefault();
    row->Add(ok, 0, wxALL, 6);
    return row;
}

// The unit system is read when the dialog is shown, not when it is built, so the unit agrees with
// the values judged at the same moment.
CMarkupStatic* ShowUnit(CMarkupStatic* unit, const wxWindow& dialog, int kind) {
    unit->TakeFontOf(dialog);
    unit->SetLabel(U(CUnitLabel(g_UnitSystem).GetPlainText(kind)));
    return unit;
}

}  // namespace

// ---- 応力計算結果 ----

CStressResultDlg::CStressResultDlg(wxWindow* parent, const StressResultIds& ids)
    : wxDialog(parent, wxID_ANY, U(kCaption)), m_ids(ids) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(NewVerdict(this, ids.verdict), 0, wxEXPAND | wxALL, 8);
    // Seven columns, because AddPair adds seven cells: label, value, unit and sign, then label,
    // value and unit of the allowable stress. One cell more or fewer would shift the rows after
    // it.
    auto* grid = new wxFlexGridSizer(7, wxSize(6, 6));
    AddPair(*grid, "σc", -1, ids.sigmaC, ids.unitC, ids.signC, "σca", -1, ids.sigmaCa, ids.unitCa);
    AddPair(*grid, "σs", -1, ids.sigmaS, ids.unitS, ids.signS, "σsa", -1, ids.sigmaSa, ids.unitSa);
    // This is the row that can be hidden, so its two labels have ids; the -1 of the other rows
    // gives a label no id of its own.
    AddPair(*grid, "σs'", ids.labelSC, ids.sigmaSC, ids.unitSC, ids.signSC, "σsa'", ids.labelSaC, ids.sigmaSaC,
            ids.unitSaC);
    main->Add(grid, 0, wxLEFT | wxRIGHT, 8);
    main->Add(new wxStaticText(this, ids.note, wxString()), 0, wxALL, 8);
    main->Add(NewCloseRow(*this), 0, wxALIGN_CENTRE_HORIZONTAL);
    SetSizer(main);
}

void CStressResultDlg::AddPair(wxSizer& grid, const char* label, int labelId, int id, int unitId, int signId,
                               const char* allowLabel, int allowLabelId, int allowId, int allowUnitId) {
    grid.Add(new wxStaticText(this, labelId >= 0 ? labelId : wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    grid.Add(NewValue(this, id), 0);
    // The control belongs to the dialog as its parent; m_units only points to it so that the unit
    // can be written later.
    m_units.push_back(new CMarkupStatic(this, unitId));
    grid.Add(m_units.back(), 0, wxALIGN_CENTRE_VERTICAL);
    // The "<" is a starting text, replaced by the judged mark when the results are shown.
    grid.Add(new wxStaticText(this, signId, "<"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 6);
    grid.Add(new wxStaticText(this, allowLabelId >= 0 ? allowLabelId : wxID_ANY, U(allowLabel)), 0,
             wxALIGN_CENTRE_VERTICAL);
    grid.Add(NewValue(this, allowId), 0);
    m_units.push_back(new CMarkupStatic(this, allowUnitId));
    grid.Add(m_units.back(), 0, wxALIGN_CENTRE_VERTICAL);
}

// Judges once and keeps the result in m_texts, from which all the controls are filled, so values,
// marks and verdict agree with each other.
bool CStressResultDlg::TransferDataToWindow() {
    m_texts = JudgeStressResult(*this, g_UnitSystem);
    const StressResultIds& ids = m_ids;
    ShowValue(*this, ids.note, m_texts.note);
    for (CMarkupStatic* unit : m_units) ShowUnit(unit, *this, results::kUnitStress);
    ShowValue(*this, ids.sigmaC, m_texts.sigmaC, m_texts.sigmaCFailing);
    ShowValue(*this, ids.signC, m_texts.markC);
    ShowValue(*this, ids.sigmaCa, m_texts.sigmaCa);
    ShowValue(*this, ids.sigmaS, m_texts.sigmaS, m_texts.sigmaSFailing);
    ShowValue(*this, ids.signS, m_texts.markS);
    ShowValue(*this, ids.sigmaSa, m_texts.sigmaSa);
    // Without a compression row its seven controls are hidden instead of filled, labels and units
    // included, so that the sizer gives the row no room.
    if (m_texts.compressionRowShown) {
        ShowValue(*this, ids.sigmaSC, m_texts.sigmaSC, m_texts.sigmaSCFailing);
        ShowValue(*this, ids.signSC, m_texts.markSC);
        ShowValue(*this, ids.sigmaSaC, m_texts.sigmaSaC);
    } else {
        for (const int id : {ids.labelSC, ids.sigmaSC, ids.unitSC, ids.signSC, ids.labelSaC, ids.sigmaSaC, ids.unitSaC}) {
            if (wxWindow* control = FindWindow(id)) control->Hide();
        }
    }
    ShowValue(*this, ids.verdict, m_texts.summary, m_texts.summaryFailing);
    // Only now are the texts, units and hidden rows final, so the size is taken here. Centring
    // comes after it because it depends on the size.
    Fit();
    Centre();
    return wxDialog::TransferDataToWindow();
}

// ---- 降伏曲げﾓｰﾒﾝﾄ照査結果 ----

CYieldMomentResultDlg::CYieldMomentResultDlg(wxWindow* parent, const YieldMomentResultIds& ids)
    : wxDialog(parent, wxID_ANY, U(kCaption)), m_ids(ids) {
    auto* main = new wxBoxSizer(wxVERTICAL);
    main->Add(NewVerdict(this, ids.verdict), 0, wxEXPAND | wxALL, 8);
    // Nine columns: label, symbol, value, unit and sign, then label, symbol, value and unit of the
    // quantity compared with. Each pass of the loop below adds exactly these nine cells.
    auto* grid = new wxFlexGridSizer(9, wxSize(6, 6));
    const struct {
        const char* label;
        const char* symbol;
        int value, unit, sign;
        const char* otherLabel;
        const char* otherSymbol;
        int other, otherUnit;
    } rows[] = {{"設計曲げﾓｰﾒﾝﾄ", "Ｍd", ids.md, ids.unitMd, ids.signMd, "降伏曲げﾓｰﾒﾝﾄ", "Ｍy", ids.my, ids.unitMy},
                {"使用鉄筋量", "Ａs", ids.as, ids.unitAs, ids.signAs, "1/2釣合鉄筋量", "1/2Ａsb", ids.halfAsb,
                 ids.unitHalfAsb}};
    // Counts on over both rows: the first takes m_units 0 and 1, the second 2 and 3.
    // TransferDataToWindow relies on this order.
    std::size_t unit = 0;
    for (const auto& row : rows) {
        grid->Add(new wxStaticText(this, wxID_ANY, U(row.label)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, wxID_ANY, U(row.symbol)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(NewValue(this, row.value), 0);
        m_units[unit] = new CMarkupStatic(this, row.unit);
        grid->Add(m_units[unit++], 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, row.sign, "<"), 0, wxALIGN_CENTRE_VERTICAL | wxLEFT | wxRIGHT, 6);
        grid->Add(new wxStaticText(this, wxID_ANY, U(row.otherLabel)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(new wxStaticText(this, wxID_ANY, U(row.otherSymbol)), 0, wxALIGN_CENTRE_VERTICAL);
        grid->Add(NewValue(this, row.other), 0);
        m_units[unit] = new CMarkupStatic(this, row.otherUnit);
        grid->Add(m_units[unit++], 0, wxALIGN_CENTRE_VERTICAL);
    }
    main->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    main->Add(NewCloseRow(*this), 0, wxALIGN_CENTRE_HORIZONTAL);
    SetSizer(main);
}

bool CYieldMomentResultDlg::TransferDataToWindow() {
    m_texts = JudgeYieldMoment(*this, g_UnitSystem);
    const YieldMomentResultIds& ids = m_ids;
    // Units 0 and 1 stand in the moment row, 2 and 3 in the bar area row; a new or moved row in
    // the constructor has to be followed here.
    ShowUnit(m_units[0], *this, results::kUnitMoment);
    ShowUnit(m_units[1], *this, results::kUnitMoment);
    ShowUnit(m_units[2], *this, results::kUnitArea);
    ShowUnit(m_units[3], *this, results::kUnitArea);
    ShowValue(*this, ids.md, m_texts.md);
    ShowValue(*this, ids.signMd, m_texts.signMd);
    // The red falls on the right-hand value of a row, here and for halfAsb, while the stress
    // dialog marks the left-hand one. The design moment and the bar area stay uncoloured.
    ShowValue(*this, ids.my, m_texts.my, m_texts.myFailing);
    ShowValue(*this, ids.as, m_texts.as);
    ShowValue(*this, ids.signAs, m_texts.signAs);
    ShowValue(*this, ids.halfAsb, m_texts.halfAsb, m_texts.halfAsbFailing);
    ShowValue(*this, ids.verdict, m_texts.verdict, m_texts.verdictFailing);
    Fit();
    Centre();
    return wxDialog::TransferDataToWindow();
}
