#pragma once
// "配筋の選択" of the two-face sections (dialog 720 of both programs): the candidate grids of face 0
// (1013, under its label 1014) and face 1 (1377, under 1015) of ../pair_select_presenter.h, the
// areas of the active side's chosen candidate, and the display unit button. The label of the active
// side is drawn on yellow. "次へ(&N)...", a double click or Enter on a candidate runs the decision
// dialog 721 on both chosen cells, with the ends of CRebarSelectDlg (rebar_select_dlg.h).
//
// Opener contract (the program's chooser): Presenter().Open(design, unit system), ShowModal.

#include "common/ui/dialogs/main_bars/pair_select_presenter.h"
#include "common/ui/dialogs/main_bars/view/main_bar_program.h"

#include <array>

#include <wx/dialog.h>

class wxButton;
class wxStaticText;

namespace platform {
class FlexGrid;
}

class CRebarSelect720Dlg : public wxDialog {
public:
    static constexpr const char* kCaption = "配筋の選択";

    explicit CRebarSelect720Dlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars);

    mainbars::PairSelectPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid(int side) { return *m_grids[side == 1 ? 1 : 0]; }
    wxStaticText& Label(int side) { return *m_labels[side == 1 ? 1 : 0]; }

private:
    bool TransferDataToWindow() override;
    void FillGrids();
    void ShowLabels();
    void ShowAreas();
    void OnSideCell(int side, int row, int col);
    void OnCellActivated(int side, int row, int col);
    void OnToggle(wxCommandEvent& event);
    void GoOn();

    const MainBarProgram& m_program;
    mainbars::PairSelectPresenter m_presenter;
    std::array<platform::FlexGrid*, 2> m_grids{};
    std::array<wxStaticText*, 2> m_labels{};
    wxButton* m_toggle = nullptr;
};
