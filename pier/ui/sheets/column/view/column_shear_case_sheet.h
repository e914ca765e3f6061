#pragma once
// "せん断力に対する照査" (CPSheetColumnShearCase) on the screen: an embedded sheet of two pages
// (CPPageColumnShearCase, "照査結果") with the case grid, "せん断鉄筋の配筋...", "せん断耐力図..." and
// "計算結果...". What the pages decide is ColumnShearCasePage's (../column_shear_case_presenter.h);
// ShearCaseDialogs opens the real windows (355 or 761, 633, 635 or 636). The embedder sets up the
// pages (Presenter().Setup and the page settings), titles the tabs, attaches the sheet and places it
// over its placeholder; OpenPages() shows the pages again after the embedder changed them.

#include "common/ui/sheets/view/property_sheet.h"
#include "pier/ui/sheets/column/column_shear_case_presenter.h"

#include <functional>
#include <memory>

namespace platform {
class FlexGrid;
}

namespace pier {

class ShearCaseDialogs : public ShearCaseWindows {
public:
    explicit ShearCaseDialogs(wxWindow* parent) : parent_(parent) {}
    bool EditTies(bool withTies, const std::function<void(ShearBarListPresenter&)>& fill,
                  const std::function<void(const ShearBarListPresenter&)>& take) override;
    void ShowShearCapacity(const CPierColumnInfo& column, int direction) override;
    void ShowShearTable(const results::ColumnShearTableInputs& table, const std::string& caption) override;
    void SetBusy(bool busy) override;

private:
    wxWindow* parent_;
};

class CPPageColumnShearCase : public sheets::PropertyPage {
public:
    CPPageColumnShearCase(sheets::Sheet& sheet, int index, ColumnShearCasePage& presenter);
    platform::FlexGrid& Grid() { return *m_grid; }
    // The windows the page opens (the sheet's).
    void SetWindows(ShearCaseWindows* windows) { m_windows = windows; }
    // Told after the ties were stored (the embedding dialog's Cancel then asks).
    void SetOnChanged(std::function<void()> changed) { m_changed = std::move(changed); }
    // The grid and the buttons as the presenter has them now.
    void ShowPresenter();

private:
    void AfterOpen() override;
    void ShowButtons();

    ColumnShearCasePage& m_presenter;
    ShearCaseWindows* m_windows = nullptr;
    std::function<void()> m_changed;
    platform::FlexGrid* m_grid = nullptr;
    bool m_filling = false;
};

class CPSheetColumnShearCase : public sheets::EmbeddedSheet {
public:
    explicit CPSheetColumnShearCase(wxWindow* parent);
    ColumnShearCaseSheetPresenter& Presenter() { return m_presenter; }
    CPPageColumnShearCase& CasePage(int tab) const { return static_cast<CPPageColumnShearCase&>(Page(tab != 0 ? 1 : 0)); }
    void SetWindows(std::unique_ptr<ShearCaseWindows> windows);
    void SetOnChanged(std::function<void()> changed);

private:
    ColumnShearCaseSheetPresenter m_presenter;
    std::unique_ptr<ShearCaseWindows> m_windows;
};

}  // namespace pier
