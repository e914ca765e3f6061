#pragma once
// The read-only page of the allowable-stress check of one reinforced face (dialog template 518):
// σc, σs and σs' beside their allowables with a mark between each pair, failing values on red, and
// one summary line. The opener fills the values before the sheet is shown. The control ids are the
// program's (StressResultIds: the pier's below, the abutment's kAbutmentStressResultIds, the same
// ids its dialog 140 uses); the judgement (stress_check_judgement.h) is the same for both.

#include "common/ui/sheets/view/property_sheet.h"
#include "common/ui/results/rebar_check_results.h"
#include "common/ui/stress_check_judgement.h"

#include <array>

class CRcArrangeDesign;
class CMarkupStatic;
class wxStaticText;
class wxTextCtrl;

class CRcPPageChkDbl : public sheets::PropertyPage, public RcStressCheckPageValues {
public:
    static constexpr int kTemplateId = 518;
    // Control ids of the pier's template (kPierStressResultIds).
    enum ControlId : int {
        kIdSummary = 1999,
        kIdSigmaC = 1992,
        kIdMarkC = 1987,
        kIdSigmaCa = 1994,
        kIdSigmaS = 1993,
        kIdMarkS = 1988,
        kIdSigmaSa = 1995,
        kIdSigmaSC = 1742,
        kIdMarkSC = 1734,
        kIdSigmaSaC = 1744,
        kIdUnitSigmaC = 1985,
        kIdUnitSigmaCa = 1990,
        kIdUnitSigmaS = 1986,
        kIdUnitSigmaSa = 1991,
        kIdUnitSigmaSC = 1732,
        kIdUnitSigmaSaC = 1746,
    };
    static constexpr const char* kNote = "※σc は圧縮を＋, σs/σs' は引張を＋とします。";

    CRcPPageChkDbl(sheets::Sheet& sheet, int index, const StressResultIds& ids = kPierStressResultIds);
    const StressResultIds& Ids() const { return m_ids; }

    // What the page does when its sheet opens: the unit labels get the page's font and the stress
    // unit of the current unit system, the values are judged and shown, failing ones on red.
    void InitPage();
    const RcStressCheckTexts& GetTexts() const { return m_texts; }

    CRcArrangeDesign* m_pOwner = nullptr;  // the opener's design data; not read by the page

private:
    void AfterOpen() override { InitPage(); }
    wxTextCtrl* AddValue(wxSizer& row, const char* label, int id, int unitId);

    StressResultIds m_ids;
    RcStressCheckTexts m_texts;
    wxStaticText* m_summary = nullptr;
    std::array<CMarkupStatic*, 6> m_units{};
};
