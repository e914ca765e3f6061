#pragma once
// A read-only result page that shows one result table in one grid (control 1525 unless the page
// says otherwise). The derived page holds its inputs (the opener writes them before the sheet runs)
// and builds its table from them; the page fills its grid once, when its sheet opens.

#include "common/ui/results/result_table.h"
#include "common/ui/sheets/view/property_sheet.h"

namespace platform {
class FlexGrid;
}

namespace results {

class ResultTablePage : public sheets::PropertyPage {
public:
    static constexpr int kGridId = 1525;

    ResultTablePage(sheets::Sheet& sheet, int index, int gridId = kGridId);

    platform::FlexGrid& Grid() const { return *grid_; }
    // The table as the page shows it (built when the sheet opened).
    const ResultTable& Shown() const { return shown_; }

protected:
    // The table of the page's inputs.
    virtual ResultTable BuildTable() const = 0;

private:
    void AfterOpen() override;

    platform::FlexGrid* grid_ = nullptr;
    ResultTable shown_;
};

}  // namespace results
