/*
 * Lays out three rows of stress and allowable fields and later fills them with judged texts. The
 * constructor creates the controls empty, under the ids it is given, and AddValue gathers the unit
 * labels in m_units. InitPage, run by AfterOpen, finds the controls again through the same ids and
 * writes the texts, so the page's values must be in place before the sheet opens.
 */
#include "common/ui/rc_stress_check_page.h"

#include "platform/ui/wx_text.h"

#include "common/model/globals.h"
#include "common/model/text/unit_label.h"
#include "common/ui/checked_value.h"
#include "common/ui/markup_static.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace {

constexpr int kStressUnitKind = 21;

}  // namespace

CRcPPageChkDbl::CRcPPageChkDbl(sheets::Sheet& sheet, int index, const StressResultIds& ids)
    : sheets::PropertyPage(sheet, index), m_ids(ids) {
    auto* page = new wxBoxSizer(wxVERTICAL);
    // Without automatic resizing the line keeps the width the sizer gives it when InitPage sets
    // its text, so the text stays centred on the page.
    m_summary = new wxStaticText(this, ids.verdict, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxST_NO_AUTORESIZE | wxALIGN_CENTRE_HORIZONTAL);
    page->Add(m_summary, 0, wxEXPAND | wxALL, 8);

    // The seven columns are caption, value, unit, mark, caption, value, unit. Columns 1 and 5 hold
    // the value fields and share the spare width.
    auto* grid = new wxFlexGridSizer(7, wxSize(6, 6));
    grid->AddGrowableCol(1);
    grid->AddGrowableCol(5);
    struct Pair {
        const char* label;
        int id, unitId, markId;
        const char* allowLabel;
        int allowId, allowUnitId;
    };
    const Pair pairs[] = {
        {"σc", ids.sigmaC, ids.unitC, ids.signC, "σca", ids.sigmaCa, ids.unitCa},
        {"σs", ids.sigmaS, ids.unitS, ids.signS, "σsa", ids.sigmaSa, ids.unitSa},
        {"σs'", ids.sigmaSC, ids.unitSC, ids.signSC, "σsa'", ids.sigmaSaC, ids.unitSaC},
    };
    for (const Pair& pair : pairs) {
        AddValue(*grid, pair.label, pair.id, pair.unitId);
        grid->Add(new wxStaticText(this, pair.markId, "<"), 0, wxALIGN_CENTRE);
        AddValue(*grid, pair.allowLabel, pair.allowId, pair.allowUnitId);
    }
    page->Add(grid, 0, wxEXPAND | wxLEFT | wxRIGHT, 8);
    page->Add(new wxStaticText(this, wxID_ANY, U(kNote)), 0, wxALL, 8);
    SetSizer(page);
}

// Adds three cells in the grid's column order: caption, value field, unit label.
wxTextCtrl* CRcPPageChkDbl::AddValue(wxSizer& row, const char* label, int id, int unitId) {
    row.Add(new wxStaticText(this, wxID_ANY, U(label)), 0, wxALIGN_CENTRE_VERTICAL);
    auto* edit = new wxTextCtrl(this, id, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY | wxTE_RIGHT);
    edit->SetInitialSize(wxSize(edit->GetTextExtent("-0000.000").x + 24, -1));
    row.Add(edit, 1, wxEXPAND);
    auto* unit = new CMarkupStatic(this, unitId);
    // The label takes the first free slot. Three rows of two values fill the six slots exactly,
    // and InitPage relies on that: it uses each slot without a null check.
    for (CMarkupStatic*& slot : m_units) {
        if (slot == nullptr) {
            slot = unit;
            break;
        }
    }
    row.Add(unit, 0, wxALIGN_CENTRE_VERTICAL);
    return edit;
}

void CRcPPageChkDbl::InitPage() {
    CUnitLabel units(g_UnitSystem);
    const wxString stressUnit = U(units.GetPlainText(kStressUnitKind));
    for (CMarkupStatic* unit : m_units) {
        unit->TakeFontOf(*this);
        unit->SetLabel(stressUnit);
    }

    m_texts = JudgeStressCheck(*this, g_UnitSystem);
    // Only the three computed stresses carry a failing flag; allowables and marks are shown plain.
    ShowCheckedValue(FindWindow(m_ids.sigmaC), m_texts.sigmaC, m_texts.sigmaCFailing);
    ShowCheckedValue(FindWindow(m_ids.sigmaCa), m_texts.sigmaCa, false);
    ShowCheckedValue(FindWindow(m_ids.signC), m_texts.markC, false);
    ShowCheckedValue(FindWindow(m_ids.sigmaS), m_texts.sigmaS, m_texts.sigmaSFailing);
    ShowCheckedValue(FindWindow(m_ids.sigmaSa), m_texts.sigmaSa, false);
    ShowCheckedValue(FindWindow(m_ids.signS), m_texts.markS, false);
    ShowCheckedValue(FindWindow(m_ids.sigmaSC), m_texts.sigmaSC, m_texts.sigmaSCFailing);
    ShowCheckedValue(FindWindow(m_ids.sigmaSaC), m_texts.sigmaSaC, false);
    ShowCheckedValue(FindWindow(m_ids.signSC), m_texts.markSC, false);
    ShowCheckedValue(m_summary, m_texts.summary, m_texts.summaryFailing);
    Layout();
}
