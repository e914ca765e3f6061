#pragma once
// "配筋の選択" of the one-face sections (dialog 415; the abutment's 383): the candidate grid of
// ../rebar_select_presenter.h, the current candidate's areas "必要鉄筋量Ａsn" (1975) and
// "使用鉄筋量Ａs" (1978), and the display unit button (1989, beside "表示単位"). "次へ(&N)...", a
// double click or Enter on a candidate runs the decision dialog of the section's shape (416, 346 or
// 347) on it: OK there ends this dialog with wxID_OK; a confirmed cancel there ends it with
// wxID_CANCEL; "選択に戻る(&B)" there leaves it open with its cell and unit. Its own "ｷｬﾝｾﾙ" ends it
// with wxID_CANCEL at once.
//
// Opener contract (the program's chooser): Presenter().Open(design, unit system), ShowModal.

#include "common/ui/dialogs/main_bars/rebar_select_presenter.h"
#include "common/ui/dialogs/main_bars/view/main_bar_program.h"

#include <wx/dialog.h>

class wxButton;

namespace platform {
class FlexGrid;
}

class CRebarSelectDlg : public wxDialog {
public:
    static constexpr const char* kCaption = "配筋の選択";

    explicit CRebarSelectDlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars);

    mainbars::RebarSelectPresenter& Presenter() { return m_presenter; }
    platform::FlexGrid& Grid() { return *m_grid; }

private:
    bool TransferDataToWindow() override;
    void FillGrid();
    void ShowAreas();
    void OnToggle(wxCommandEvent& event);
    void OnNext(wxCommandEvent& event);
    void OnCellActivated(int row, int col);
    // Runs the decision dialog on the chosen candidate; ends this dialog unless the user went back.
    void GoOn();

    const MainBarProgram& m_program;
    mainbars::RebarSelectPresenter m_presenter;
    platform::FlexGrid* m_grid = nullptr;
    wxButton* m_toggle = nullptr;
    bool m_ready = false;
};
