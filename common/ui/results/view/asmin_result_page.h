#pragma once
// "最小鉄筋量に対する照査" (dialog 582): the minimum-rebar check of one check position, one column per
// load case, laid out for the member's minimum-rebar rule. The page holds six grids of different
// heights at one place and shows the one of the chosen layout. The opener writes the inputs
// (results::AsminResultInputs) before its sheet runs; what they point to must outlive the sheet.

#include "common/ui/results/asmin_result_table.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>

namespace platform {
class FlexGrid;
}

class CPPageDispAsminResult : public sheets::PropertyPage, public results::AsminResultInputs {
public:
    static constexpr int kTemplateId = 582;
    static constexpr const char* kCaption = "最小鉄筋量に対する照査";

    CPPageDispAsminResult(sheets::Sheet& sheet, int index);

    // The grid that shows the table (the other five stay hidden), and the table as shown.
    platform::FlexGrid& ShownGrid() const;
    const results::ResultTable& Shown() const { return shown_; }

private:
    void AfterOpen() override;

    std::array<platform::FlexGrid*, 6> grids_{};
    int shownGrid_ = 0;
    results::ResultTable shown_;
};
