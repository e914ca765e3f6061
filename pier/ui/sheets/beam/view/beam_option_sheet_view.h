#pragma once
// "ｵﾌﾟｼｮﾝ" of the cap beam (CPSheetBeamOption) with its pages "一般", "ｺｰﾍﾞﾙ", "せん断照査" and
// "ﾚﾍﾞﾙ2地震時に対する照査" (../beam_option_sheet.h says what they decide).

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/beam/beam_option_sheet.h"

namespace pier {

class CPSheetBeamOption : public sheets::PropertySheet {
public:
    // The values to edit and the design-standard edition (global index) are given first.
    CPSheetBeamOption(wxWindow* parent, const ui::BeamOptionBlock& block, int edition);
    BeamOptionSheetPresenter& Presenter() { return m_presenter; }

private:
    void UpdateRange();

    BeamOptionSheetPresenter m_presenter;
    sheets::PropertyPage* m_level2Page = nullptr;
};

}  // namespace pier
