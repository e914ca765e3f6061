#pragma once
// The windows of the footing's check as a slab (../slab_check_presenter.h says what they decide):
//   CSlabCheckDlg (331)        the four sections' runs and verdicts beside the plan; OK, "ｷｬﾝｾﾙ"
//   CCheckResultDlg (334)      one run's result, "配筋設定(&A)..." opening dialog 700
//   CSlabCheckTableDlg (701)   one section's cases, "閉じる"
//   CPPageDispFootingSlabResult (751, "版としての照査") the page of the level-2 footing result sheet
// "CSlabCheckDlg" answers the opener seam on a ui::SlabCheckBlock.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/results/slab/slab_case_result.h"
#include "pier/ui/results/slab/slab_check_presenter.h"
#include "pier/ui/results/slab/slab_check_table.h"
#include "pier/ui/results/slab/slab_result_page.h"

#include <array>
#include <functional>

#include <wx/dialog.h>

class wxButton;

namespace platform {
class FlexGrid;
}
class VerdictLabel;

namespace pier {

class CCheckResultDlg : public wxDialog {
public:
    CCheckResultDlg(wxWindow* parent, SlabCaseResultPresenter& presenter, std::string grade);

private:
    void ShowValues();
    SlabCaseResultPresenter& m_presenter;
    std::string m_grade;
};

class CSlabCheckTableDlg : public wxDialog {
public:
    CSlabCheckTableDlg(wxWindow* parent, const SlabCheckTablePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    platform::FlexGrid* m_grid = nullptr;
};

// The four lines of section buttons, verdicts and bar buttons beside the plan, as dialog 331 and
// the result page show them.
class SlabSectionLines {
public:
    // Adds the lines and the plan to the window's sizer; the plan draws what plan() gives.
    void Create(wxWindow& window, wxSizer& sizer, const char* sectionSuffix, std::function<SlabPlanInputs()> plan);
    void Show(int section, const SlabSectionStatus& status);
    wxButton& SectionButton(int section) const { return *m_sections.at(static_cast<std::size_t>(section)); }
    wxButton& BarsButton(int section) const { return *m_bars.at(static_cast<std::size_t>(section)); }
    VerdictLabel& Verdict(int section) const { return *m_verdicts.at(static_cast<std::size_t>(section)); }

private:
    std::array<wxButton*, 4> m_sections{};
    std::array<VerdictLabel*, 4> m_verdicts{};
    std::array<wxButton*, 4> m_bars{};
};

class CSlabCheckDlg : public wxDialog {
public:
    CSlabCheckDlg(wxWindow* parent, ui::SlabCheckBlock& block);
    SlabCheckPresenter& Presenter() { return m_presenter; }
    const SlabSectionLines& Lines() const { return m_lines; }

private:
    void ShowStatus();
    SlabCheckPresenter m_presenter;
    SlabSectionLines m_lines;
};

class CPPageDispFootingSlabResult : public sheets::PropertyPage {
public:
    // The page on copies of the model's records.
    CPPageDispFootingSlabResult(sheets::Sheet& sheet, int index, const CTarvoPCalc& model);
    // The page on copies of the records the level-2 result sheet was handed.
    CPPageDispFootingSlabResult(sheets::Sheet& sheet, int index, const CTarvoPCalc& model,
                                const std::array<CFootingSlabRoot, 4>& slabs);
    SlabResultPagePresenter& Presenter() { return m_presenter; }
    const SlabSectionLines& Lines() const { return m_lines; }

private:
    void Build();
    SlabResultPagePresenter m_presenter;
    SlabSectionLines m_lines;
};

// The stirrup display of a slab record: dialog 337 when the slab takes bars of its own, else 339
// with the bars of its three faces; modal, nothing comes back.
void ShowSlabStirrups(wxWindow* parent, const CFootingSlabRoot& slab, int section, bool barsApart, const std::string& grade);

}  // namespace pier
