#pragma once
// "応力計算結果" and "降伏曲げﾓｰﾒﾝﾄ照査結果": the read-only results of "現在の配筋でﾁｪｯｸ(&C)" of the rebar
// decision dialogs (../rebar_check_results.h has what they show). The opener writes the dialog's
// members (it derives from the values) and runs it; OK closes it, nothing changes:
//
//     CStressResultDlg result(this);
//     result.FromAnswer(answer, governingCase);      // σc, σs, σs' and their allowables
//     result.m_nCompressionIgnored = member.m_nIgnoreCompressionBars;
//     result.ShowModal();
//
// The abutment program passes its own control ids.

#include "common/ui/results/rebar_check_results.h"

#include <wx/dialog.h>

#include <array>
#include <vector>

class CMarkupStatic;
class wxSizer;
class wxTextCtrl;

class CStressResultDlg : public wxDialog, public StressResultValues {
public:
    static constexpr const char* kCaption = "応力計算結果";

    explicit CStressResultDlg(wxWindow* parent, const StressResultIds& ids = kPierStressResultIds);
    const StressResultTexts& Texts() const { return m_texts; }

private:
    bool TransferDataToWindow() override;
    void AddPair(wxSizer& grid, const char* label, int labelId, int id, int unitId, int signId, const char* allowLabel,
                 int allowLabelId, int allowId, int allowUnitId);

    StressResultIds m_ids;
    StressResultTexts m_texts;
    std::vector<CMarkupStatic*> m_units;
};

class CYieldMomentResultDlg : public wxDialog, public YieldMomentValues {
public:
    static constexpr const char* kCaption = "降伏曲げﾓｰﾒﾝﾄ照査結果";

    explicit CYieldMomentResultDlg(wxWindow* parent, const YieldMomentResultIds& ids = kPierYieldMomentResultIds);
    const YieldMomentTexts& Texts() const { return m_texts; }

private:
    bool TransferDataToWindow() override;

    YieldMomentResultIds m_ids;
    YieldMomentTexts m_texts;
    std::array<CMarkupStatic*, 4> m_units{};  // Md, My, As, 1/2·Asb
};
