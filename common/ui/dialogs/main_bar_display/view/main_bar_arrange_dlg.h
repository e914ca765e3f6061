#pragma once
// "軸方向主鉄筋の配筋" (the abutment's "配筋の表示", dialog 737) on the screen: the values H, B, d with
// their labels, Asn, As, p of face 0 and the layer grid, read-only (../main_bar_arrange_presenter.h
// says what it shows). The pier's displays of its other shapes (758, 760, 764) build on it.
//
// Opener contract: construct with the parent and the program's template, set m_pSection (and
// m_bRealCount), ShowModal; nothing comes back.

#include "common/ui/dialogs/main_bar_display/main_bar_arrange_presenter.h"

#include <wx/dialog.h>

class CRcBase;
class wxSizer;

namespace platform {
class FlexGrid;
}

class CMainBarArrangeDlg : public wxDialog {
public:
    explicit CMainBarArrangeDlg(wxWindow* parent, const MainBarDisplayLayout& layout = kPierMainBarDisplay);

    const CRcBase* m_pSection = nullptr;  // not owned
    int m_bRealCount = 0;

    const mainbars::MainBarArrangePresenter& Presenter() const { return m_presenter; }
    const MainBarDisplayLayout& Layout737() const { return m_layout; }
    platform::FlexGrid* Grid() const { return m_grid; }

protected:
    bool TransferDataToWindow() override;
    // Lays the controls out once the presenter holds the section.
    virtual void Build();
    void AddOk(wxSizer& column);
    // The three edits Asn, As, p with their units in a column (758, 760, 764).
    wxSizer* NewAreaEdits();
    void ShowFace(int face);

    const MainBarDisplayLayout& m_layout;
    mainbars::MainBarArrangePresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;

private:
    bool m_built = false;
};
