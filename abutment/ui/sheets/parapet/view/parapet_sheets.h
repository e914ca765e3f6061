#pragma once
// The windows of the parapet's result displays: CPSheetDispParapet (158) with its bending and shear
// pages, CPSheetDispParapetResult (157) with the device's page 602, CPSheetDispParapetShearResultH8
// (160) with pages 608, 610 and 611, and CPSheetDispParapetStirrupArrange (156) with two pages 607.
// Thin views over ../parapet_result_pages.h, registered under their class names in parapet_sheets.cpp.

#include "abutment/ui/sheets/parapet/parapet_result_pages.h"
#include "common/ui/forms/view/dialog_opener.h"
#include "common/ui/results/view/result_sheet.h"

#include <memory>

class VerdictLabel;

namespace figureframe {
class FigureFramePanel;
}

namespace abutment::ui {

// 605 (bending) and 606 (shear).
class CPPageDispParapet : public sheets::PropertyPage {
public:
    CPPageDispParapet(sheets::Sheet& sheet, int index, const ParapetDisplayBlock& block, bool shear);
    const FaceVerdict& Verdict(int face) const { return m_verdicts[face]; }

private:
    void AfterOpen() override;

    const ParapetDisplayBlock& m_block;
    bool m_shear;
    forms::WxFormOpener m_opener;
    ParapetFigureInput m_figureInput;
    FaceVerdict m_verdicts[2];
    VerdictLabel* m_text[2]{};
    wxWindow* m_detail[2]{};
    wxWindow* m_bars[2]{};
};

class CPSheetDispParapet : public results::ResultSheet {
public:
    static constexpr const char* kCaption = "胸壁の照査結果";
    CPSheetDispParapet(wxWindow* parent, const ParapetDisplayBlock& block, int firstPage = 0);
};

class CPSheetDispParapetResult : public results::ResultSheet {
public:
    CPSheetDispParapetResult(wxWindow* parent, const ParapetRootDisplayBlock& block, int firstPage = 0);
};

class CPSheetDispParapetShearResultH8 : public results::ResultSheet {
public:
    CPSheetDispParapetShearResultH8(wxWindow* parent, const ParapetRootDisplayBlock& block, int firstPage = 0);
};

class CPSheetDispParapetStirrupArrange : public results::ResultSheet {
public:
    CPSheetDispParapetStirrupArrange(wxWindow* parent, const ParapetStirrupDisplayBlock& block, int firstPage = 0);
};

}  // namespace abutment::ui
