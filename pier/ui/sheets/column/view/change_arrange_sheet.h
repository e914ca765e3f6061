#pragma once
// "断面変化後の配筋の設定" (CPSheetColumnChangeArrangeDouble, ...Triple, ...Quartette) on the screen:
// an embedded sheet of two, three or four pages (CPPageColumnChangeArrange) by the symmetry options,
// each with the layer grid of its face and the face's As (with its area unit) and p. What the pages
// decide is ChangeArrangePage's (../change_arrange_presenter.h). The embedding dialog (476) builds the
// presenter, the sheet over it, attaches it and places it over its placeholder; its OK runs
// ApplyPages(true), which a page with an edit left open refuses.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/column/change_arrange_presenter.h"

#include <memory>

namespace platform {
class FlexGrid;
}

namespace pier {

class CPPageColumnChangeArrange : public sheets::PropertyPage {
public:
    CPPageColumnChangeArrange(sheets::Sheet& sheet, ChangeArrangePage& presenter);
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    void AfterOpen() override;
    void ShowGrid();
    void ShowTotals();

    ChangeArrangePage& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetColumnChangeArrange : public sheets::EmbeddedSheet {
public:
    CPSheetColumnChangeArrange(wxWindow* parent, ChangeArrangeSheetPresenter& presenter);
    // The sheet keeps the presenter for as long as it lives (the rebar dialog 476 makes it so).
    CPSheetColumnChangeArrange(wxWindow* parent, std::unique_ptr<ChangeArrangeSheetPresenter> presenter);
    CPPageColumnChangeArrange& FacePage(int i) const { return static_cast<CPPageColumnChangeArrange&>(Page(i)); }
    ChangeArrangeSheetPresenter& Presenter() { return m_presenter; }

private:
    ChangeArrangeSheetPresenter& m_presenter;
    std::unique_ptr<ChangeArrangeSheetPresenter> m_owned;
};

using CPSheetColumnChangeArrangeDouble = CPSheetColumnChangeArrange;
using CPSheetColumnChangeArrangeTriple = CPSheetColumnChangeArrange;
using CPSheetColumnChangeArrangeQuartette = CPSheetColumnChangeArrange;

}  // namespace pier
