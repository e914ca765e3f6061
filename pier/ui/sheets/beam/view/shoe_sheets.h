#pragma once
// The bearing sheets of the cap beam: "支承位置の設定" (CPSheetSetShoePosition with two
// CPPageSetShoePosition pages) and "支承反力の設定" of one case (CPSheetSetShoeSuperload with two
// CPPageSetShoeSuperload pages); ../shoe_position_page.h and ../shoe_superload_page.h say what they
// decide. The opener fills the presenters before ShowModal and captions the tabs ("支承１", "支承２"
// by default).

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/beam/shoe_position_page.h"
#include "pier/ui/sheets/beam/shoe_superload_page.h"

#include <array>

namespace platform {
class FlexGrid;
}

namespace pier {

class CPPageSetShoePosition : public sheets::PropertyPage {
public:
    CPPageSetShoePosition(sheets::Sheet& sheet, int index, ShoePositionPagePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    void AfterOpen() override;
    void ShowRows();

    ShoePositionPagePresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetSetShoePosition : public sheets::PropertySheet {
public:
    static constexpr const char* kCaption = "支承位置の設定";
    static constexpr int kWidth = 450;

    explicit CPSheetSetShoePosition(wxWindow* parent);
    ShoePositionPagePresenter& Presenter(int line) { return m_presenters[line != 0 ? 1 : 0]; }
    CPPageSetShoePosition& PositionPage(int line) const { return *m_pages[line != 0 ? 1 : 0]; }

private:
    std::array<ShoePositionPagePresenter, 2> m_presenters;
    std::array<CPPageSetShoePosition*, 2> m_pages{};
};

class CPPageSetShoeSuperload : public sheets::PropertyPage {
public:
    CPPageSetShoeSuperload(sheets::Sheet& sheet, int index, ShoeSuperloadPagePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    void AfterOpen() override;
    void ShowTotals();

    ShoeSuperloadPagePresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetSetShoeSuperload : public sheets::PropertySheet {
public:
    explicit CPSheetSetShoeSuperload(wxWindow* parent);
    ShoeSuperloadSheetPresenter& Presenter() { return m_presenter; }
    CPPageSetShoeSuperload& ReactionPage(int line) const { return *m_pages[line != 0 ? 1 : 0]; }

private:
    ShoeSuperloadSheetPresenter m_presenter;
    std::array<CPPageSetShoeSuperload*, 2> m_pages{};
};

// The bearing reaction sheet of one case (its clone), captioned "支承１" and "支承２": wxID_OK or
// wxID_CANCEL.
int RunShoeSuperloadSheet(wxWindow* parent, CBeamCalcCaseInfo& calcCase, int kind, bool editable);

}  // namespace pier
