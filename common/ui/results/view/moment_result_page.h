#pragma once
// "許容応力度法による照査" (dialog 581): the allowable-stress bending results of one check position,
// one column per load case. The opener writes the inputs (results::MomentResultInputs) into the page
// before its sheet runs; the result root and the case names must outlive the sheet.

#include "common/ui/results/moment_result_table.h"
#include "common/ui/results/view/result_table_page.h"

class CPPageDispMomentResult : public results::ResultTablePage, public results::MomentResultInputs {
public:
    static constexpr int kTemplateId = 581;
    static constexpr const char* kCaption = "許容応力度法による照査";

    CPPageDispMomentResult(sheets::Sheet& sheet, int index) : results::ResultTablePage(sheet, index) {}

protected:
    results::ResultTable BuildTable() const override;
};
