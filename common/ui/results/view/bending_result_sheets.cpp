/*
 * Builds the sheet with the allowable-stress pages first and the minimum-rebar pages after them.
 * Each kind is numbered from 0: with 2 and 1 pages, AsminPage(0) is the third tab.
 */
#include "common/ui/results/view/bending_result_sheets.h"

CPSheetDispBendingBase::CPSheetDispBendingBase(wxWindow* parent, int firstPage, int moments, int asmins)
    : results::ResultSheet(parent, kCaption) {
    for (int i = 0; i < moments; ++i)
        moments_.push_back(&AddResultPage<CPPageDispMomentResult>(CPPageDispMomentResult::kCaption));
    for (int i = 0; i < asmins; ++i)
        asmins_.push_back(&AddResultPage<CPPageDispAsminResult>(CPPageDispAsminResult::kCaption));
    FinishResultSheet(firstPage, kWidth, kCloseCaption);
}
