#pragma once
// The stability result displays:
//  - "安定計算結果" (CPSheetDispSafeResult, modal, OK and Cancel): per direction CPPageDispSafeResult,
//    the results of every load case with the print setting to choose (../safe_result_list.h);
//  - "安定計算結果" (CFPSheetSafeResult, embedded in the stability calculation form): per direction
//    CPPageSafeResult, the number of cases and of the cases failing each check
//    (../safe_result_summary.h).

#include "common/ui/results/stability/safe_result_list.h"
#include "common/ui/results/stability/safe_result_summary.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <cstdint>

namespace platform {
class FlexGrid;
}

class CPPageDispSafeResult : public sheets::PropertyPage {
public:
    CPPageDispSafeResult(sheets::Sheet& sheet, int index, SafeResultListPresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    void AfterOpen() override;

    SafeResultListPresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetDispSafeResult : public sheets::PropertySheet {
public:
    CPSheetDispSafeResult(wxWindow* parent, int firstPage = 0, const SafeResultListTable& table = kPierSafeResultList);
    SafeResultListSheetPresenter& Presenter() { return m_presenter; }
    CPPageDispSafeResult& ResultPage(int direction) const {
        return static_cast<CPPageDispSafeResult&>(Page(direction != 0 ? 1 : 0));
    }

private:
    SafeResultListSheetPresenter m_presenter;
};

// The sheet on the command's block, each page captioned and filled from it with the unit system;
// returns the sheet's answer (wxID_OK or not). OK has written the print settings into the results.
int RunSafeResultSheet(wxWindow* parent, const StabilityResultBlock& block, std::int32_t unitSystem,
                       const SafeResultListTable& table = kPierSafeResultList);

class CPPageSafeResult : public sheets::PropertyPage {
public:
    CPPageSafeResult(sheets::Sheet& sheet, int index, const SafeResultSummaryTable& table = kPierSafeResultSummary);
    SafeResultSummaryPresenter& Presenter() { return m_presenter; }
    // The controls from the page's inputs.
    void ShowResults();

private:
    const SafeResultSummaryTable& m_table;
    SafeResultSummaryPresenter m_presenter;
};

class CFPSheetSafeResult : public sheets::EmbeddedSheet {
public:
    explicit CFPSheetSafeResult(wxWindow* parent, const SafeResultSummaryTable& table = kPierSafeResultSummary);
    CPPageSafeResult& SummaryPage(int direction) const {
        return static_cast<CPPageSafeResult&>(Page(direction != 0 ? 1 : 0));
    }
    // Both pages' inputs, then ShowResults on the bridge axis and then on the other direction.
    void ShowResults(const std::array<SafeResultSummaryPresenter::Inputs, 2>& inputs);
};
