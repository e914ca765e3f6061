#pragma once
// "支持力係数の設定": the bearing-capacity factors of every stability result, one page per direction
// (CPPageNcNqNr: the friction angle above the grid), edited in the grid's cells;
// ../bearing_factor_presenter.h has what they decide.

#include "common/ui/option_sheets/stability/bearing_factor_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <array>
#include <string>

namespace platform {
class FlexGrid;
}

class CPPageNcNqNr : public sheets::PropertyPage {
public:
    CPPageNcNqNr(sheets::Sheet& sheet, BearingFactorPagePresenter& presenter);
    platform::FlexGrid& Grid() const { return *m_grid; }

private:
    void AfterOpen() override;

    BearingFactorPagePresenter& m_presenter;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetNcNqNr : public sheets::PropertySheet {
public:
    explicit CPSheetNcNqNr(wxWindow* parent, const BearingFactorPageTable& table = kPierBearingFactorPage);
    BearingFactorSheetPresenter& Presenter() { return m_presenter; }
    CPPageNcNqNr& FactorPage(int direction) const { return static_cast<CPPageNcNqNr&>(Page(direction != 0 ? 1 : 0)); }

private:
    bool CommitGridEdit();

    BearingFactorSheetPresenter m_presenter;
};

// The sheet on the form's block, the pages captioned and filled from it; after OK the block's result
// copies are the pages' (with the entered factors). Returns the sheet's answer (wxID_OK or not).
int RunBearingFactorSheet(wxWindow* parent, BearingFactorSheetBlock& block,
                          const BearingFactorPageTable& table = kPierBearingFactorPage);
