#pragma once
// "杭反力": the pile reactions of every load case, one page per direction (CPPagePileReact: the button
// that opens the reactions of the current case above the grid of the cases); always embedded, in the
// footing pile-reaction form (to look) and in the pile-reaction dialog 264 (to edit);
// ../pile_react_presenter.h has what they decide.
//
//     auto* sheet = new CPSheetPileReact(host);
//     sheet->SetRowDialog(open697Or698);                // how the pages open dialogs 697 and 698
//     ...each page's presenter: SetUp, ClearReactionLists, AddCase, AddRecord...
//     sheets::AttachSheetAsChild(*host, *sheet);
//     sheets::PlaceSheetOverControl(*host, *sheet, 1836);
//     ...after the records went back into the model: sheet->RefreshGrids()

#include "common/ui/option_sheets/stability/pile_react_presenter.h"
#include "common/ui/sheets/view/property_sheet.h"

class wxButton;

namespace platform {
class FlexGrid;
}

// A page other than the first of a sheet shown in a form makes its button and grid when it first
// comes to the front, or when asked for them: the pages are alike, so the first gives the sheet its
// size, and a click on the form's tree item pays for the page it shows.
class CPPagePileReact : public sheets::PropertyPage {
public:
    CPPagePileReact(sheets::Sheet& sheet, PileReactPagePresenter& presenter,
                    const PileReactPagePresenter::RowDialog& rowDialog, bool makeControls = true);
    // The page's grid and button, made now if they were not yet.
    platform::FlexGrid& Grid() {
        MakeControlsNow();
        return *m_grid;
    }
    wxButton& Button() {
        MakeControlsNow();
        return *m_button;
    }
    bool HasControls() const { return m_grid != nullptr; }
    // Writes every row again, keeping the current row; column 1 becomes current. A page whose
    // controls are not made yet writes its rows when they are.
    void RefreshGrid();

private:
    void MakeControls();
    void MakeControlsNow();
    void AfterOpen() override;
    void OnSetActive() override;
    void RunRowDialog();

    PileReactPagePresenter& m_presenter;
    const PileReactPagePresenter::RowDialog& m_rowDialog;
    wxButton* m_button = nullptr;
    platform::FlexGrid* m_grid = nullptr;
};

class CPSheetPileReact : public sheets::EmbeddedSheet {
public:
    // When the pages after the first make their controls: with the sheet (a dialog that edits every
    // page), or when each first comes to the front (a form that shows them).
    enum class LaterPages { MadeNow, MadeWhenShown };
    // Both directions' pages on the program's page table.
    explicit CPSheetPileReact(wxWindow* parent, const PileReactPageTable& table = kPierPileReactPage,
                              LaterPages later = LaterPages::MadeNow)
        : CPSheetPileReact(parent, table, 2, later) {}
    PileReactSheetPresenter& Presenter() { return m_presenter; }
    int PageCount() const { return m_pageCount; }
    // The page of a direction; a one-page sheet has the bridge axis only.
    CPPagePileReact& ReactPage(int direction) const {
        return static_cast<CPPagePileReact&>(Page(direction != 0 && m_pageCount > 1 ? 1 : 0));
    }
    void SetRowDialog(PileReactPagePresenter::RowDialog rowDialog) { m_rowDialog = std::move(rowDialog); }
    // Both pages' buttons and grids from their presenters again.
    void RefreshGrids();

protected:
    CPSheetPileReact(wxWindow* parent, const PileReactPageTable& table, int pageCount,
                     LaterPages later = LaterPages::MadeNow);

private:
    PileReactSheetPresenter m_presenter;
    PileReactPagePresenter::RowDialog m_rowDialog;
    int m_pageCount;
};

// The one page of the bridge axis (the abutment's level-2 reactions, dialog 707).
class CPSheetPileReactSingle : public CPSheetPileReact {
public:
    CPSheetPileReactSingle(wxWindow* parent, const PileReactPageTable& table) : CPSheetPileReact(parent, table, 1) {}
};
