#pragma once
// The footing's result sheets on the screen (../footing_result_sheets.h): the shared footing result
// sheet on the abutment's table, whose bending and shear pages host the abutment's check-position
// pages in display mode over placeholder 1529. The level-2 shear page (CPPageDispFootingLV2ShearResult)
// is the shared hosting page with CPSheetEqShearPos.

#include "abutment/ui/sheets/footing/footing_result_sheets.h"
#include "common/ui/sheets/results/view/footing_result_sheet.h"

namespace abutment::ui {

class CFootingPositionDisplay;

class CPSheetDispFootingResult : public sheets::FootingResultSheet {
public:
    // The dialogs the hosted pages open go through `nested` (the registered dialogs when null).
    CPSheetDispFootingResult(wxWindow* parent, FootingResultBlock& block, forms::FormOpener* nested = nullptr);
    ~CPSheetDispFootingResult() override;
    // kind 0 bending, 1 shear; null until the page has opened.
    CFootingPositionDisplay* Hosted(int kind) const;
};
using CPSheetDispFootingLV2Result = CPSheetDispFootingResult;
using CPPageDispFootingResult = sheets::HostedSheetPage;
using CPPageDispFootingLV2Result = sheets::HostedSheetPage;
using CPPageDispFootingLV2ShearResult = sheets::HostedSheetPage;

// Runs the level's sheet modally on the block: forms::kIdOk after OK (the block then holds the lists
// as the pages left them), forms::kIdCancel otherwise.
int RunFootingResultSheet(wxWindow* parent, FootingResultBlock& block, forms::FormOpener* nested = nullptr);

}  // namespace abutment::ui
