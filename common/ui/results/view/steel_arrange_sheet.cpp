/*
 * Adds one page per face in face order, so a tab's index is also the face it starts with.
 */
#include "common/ui/results/view/steel_arrange_sheet.h"

CPSheetDispSteelArrange::CPSheetDispSteelArrange(wxWindow* parent, int firstPage, const char* caption)
    : results::ResultSheet(parent, caption) {
    pages_[0] = &AddResultPage<CPPageDispSteelArrange>("上面配筋", 0);
    pages_[1] = &AddResultPage<CPPageDispSteelArrange>("下面配筋", 1);
    FinishResultSheet(firstPage, kWidth, nullptr);
}
