#pragma once
// The sheets of the main-bar selection ("配筋の選択") and decision ("配筋の決定") dialogs: one page per
// face of the rectangular section, each sheet a child of its dialog over the dialog's placeholder
// 1836 (../steel_arrange_pages.h has what the pages decide). The host, before placing the sheet,
// gives every tab its face and caption (and the display mode, or the chosen bar and group):
//
//     auto* sheet = new CPSheetSelectSteelArrangeRect4(this);
//     for (int tab = 0; tab < sheet->PageCount(); ++tab) {
//         SteelSelectPageLogic& page = sheet->SelectLogic(tab);
//         page.m_pDesign = &design;
//         page.m_nFace = design.GetRebarGroupIndex(tab);
//         page.m_nPageIndex = tab;
//         page.m_nDisplayMode = pitch ? 1 : 0;
//         page.SetNotify([this](int tab, bool) { ShowAreasOf(tab); });   // the dialog's message 1046
//         sheets::SetPageCaption(*sheet, tab, design.m_strTexts[page.m_nFace]);
//     }
//     sheets::AttachSheetAsChild(*this, *sheet);
//     sheets::PlaceSheetOverControl(*this, *sheet, 1836);
//     ...
//     sheet->FillBarGrids();            // after the dialog switched every page's display mode
//
// The decision dialog does the same with CPSheetDesiteSteelArrRectN and DecideLogic(tab) (with
// m_nChosenBar, m_nChosenGroup and m_strTabCaption), and its OK calls ApplyPages(true): a page with
// an edit still open refuses with "%s の配筋の変更が未確定です" and comes to the front.

#include "common/ui/sheets/rebar/steel_arrange_pages.h"
#include "common/ui/sheets/view/property_sheet.h"

#include <memory>
#include <vector>

namespace platform {
class FlexGrid;
}

class CPPageSelectSteelArrange : public sheets::PropertyPage {
public:
    CPPageSelectSteelArrange(sheets::Sheet& sheet, int index, SteelSelectPageLogic& logic,
                             const SteelArrangePageIds& ids);
    SteelSelectPageLogic& Logic() { return m_logic; }
    platform::FlexGrid& Grid() { return *m_grid; }
    // Writes every cell in the page's display mode, keeping the current cell.
    void FillBarGrid();

private:
    void AfterOpen() override;
    void OnSetActive() override { m_logic.OnSetActive(); }

    SteelSelectPageLogic& m_logic;
    platform::FlexGrid* m_grid = nullptr;
};

class CPPageDesiteSteelArrange : public sheets::PropertyPage {
public:
    CPPageDesiteSteelArrange(sheets::Sheet& sheet, int index, SteelDecidePageLogic& logic,
                             const SteelArrangePageIds& ids);
    SteelDecidePageLogic& Logic() { return m_logic; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    void AfterOpen() override;
    void OnSetActive() override;
    void ShowGrid();

    SteelDecidePageLogic& m_logic;
    platform::FlexGrid* m_grid = nullptr;
    bool m_initialized = false;
};

// The selection sheets of 2, 3 and 4 faces.
class CSteelSelectSheet : public sheets::EmbeddedSheet {
public:
    CSteelSelectSheet(wxWindow* parent, int faces, const SteelArrangePageIds& ids = kPierSteelArrangeIds);
    SteelSelectPageLogic& SelectLogic(int tab) { return *m_logic.at(static_cast<std::size_t>(tab)); }
    CPPageSelectSteelArrange& SelectPage(int tab) const { return static_cast<CPPageSelectSteelArrange&>(Page(tab)); }
    void FillBarGrids();

private:
    std::vector<std::unique_ptr<SteelSelectPageLogic>> m_logic;
};
class CPSheetSelectSteelArrangeRect2 : public CSteelSelectSheet {
public:
    explicit CPSheetSelectSteelArrangeRect2(wxWindow* parent, const SteelArrangePageIds& ids = kPierSteelArrangeIds)
        : CSteelSelectSheet(parent, 2, ids) {}
};
class CPSheetSelectSteelArrangeRect3 : public CSteelSelectSheet {
public:
    explicit CPSheetSelectSteelArrangeRect3(wxWindow* parent, const SteelArrangePageIds& ids = kPierSteelArrangeIds)
        : CSteelSelectSheet(parent, 3, ids) {}
};
class CPSheetSelectSteelArrangeRect4 : public CSteelSelectSheet {
public:
    explicit CPSheetSelectSteelArrangeRect4(wxWindow* parent, const SteelArrangePageIds& ids = kPierSteelArrangeIds)
        : CSteelSelectSheet(parent, 4, ids) {}
};

// The decision sheets of 2, 3 and 4 faces.
class CSteelDecideSheet : public sheets::EmbeddedSheet {
public:
    CSteelDecideSheet(wxWindow* parent, int faces, const SteelArrangePageIds& ids = kPierSteelArrangeIds);
    SteelDecidePageLogic& DecideLogic(int tab) { return *m_logic.at(static_cast<std::size_t>(tab)); }
    CPPageDesiteSteelArrange& DecidePage(int tab) const { return static_cast<CPPageDesiteSteelArrange&>(Page(tab)); }

private:
    std::vector<std::unique_ptr<SteelDecidePageLogic>> m_logic;
};
class CPSheetDesiteSteelArrRect2 : public CSteelDecideSheet {
public:
    explicit CPSheetDesiteSteelArrRect2(wxWindow* parent, const SteelArrangePageIds& ids = kPierSteelArrangeIds)
        : CSteelDecideSheet(parent, 2, ids) {}
};
class CPSheetDesiteSteelArrRect3 : public CSteelDecideSheet {
public:
    explicit CPSheetDesiteSteelArrRect3(wxWindow* parent, const SteelArrangePageIds& ids = kPierSteelArrangeIds)
        : CSteelDecideSheet(parent, 3, ids) {}
};
class CPSheetDesiteSteelArrRect4 : public CSteelDecideSheet {
public:
    explicit CPSheetDesiteSteelArrRect4(wxWindow* parent, const SteelArrangePageIds& ids = kPierSteelArrangeIds)
        : CSteelDecideSheet(parent, 4, ids) {}
};
