#pragma once
// The main-bar dialogs of the four-face column sections on the screen (../four_face_presenters.h):
//
//  "配筋の選択" CRebarSelect707Dlg / 718 / 719: the selection sheet (one candidate grid per face,
//     tabs named by the faces) over the frame 1836, the areas of the candidate a page reported last
//     (1975, 1978), the display unit button (1989) that switches every page, "次へ(&N)..." and
//     "ｷｬﾝｾﾙ".
//  "配筋の決定" CRebarDecide713Dlg / 716 / 717: the decision sheet (one layer grid per face) in the
//     decision frame (decide_dialog_base.h), with "配筋詳細(&S)..." (1530) and "詳細配筋削除(&R)"
//     (1532).
//
// Opener contract (the program's chooser through RunFourFaceSelection): Presenter().Open(design,
// unit system), ShowModal; wxID_OK when the user confirmed an arrangement.

#include "common/ui/dialogs/main_bars/four_face_presenters.h"
#include "common/ui/dialogs/main_bars/view/decide_dialog_base.h"
#include "common/ui/dialogs/main_bars/view/main_bar_program.h"

#include <wx/dialog.h>

class CSteelDecideSheet;
class CSteelSelectSheet;
class wxButton;

inline constexpr int kFourFaceSheetFrame = 1836;  // the pier's; MainBarProgram::sheetFrame is the program's
inline constexpr int kFourFaceDetailButton = 1530;
inline constexpr int kFourFaceDeleteDetailButton = 1532;

class CRebarSelectRectDlg : public wxDialog {
public:
    static constexpr const char* kCaption = "配筋の選択";

    explicit CRebarSelectRectDlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars);

    mainbars::FourFaceSelectPresenter& Presenter() { return m_presenter; }
    CSteelSelectSheet& Sheet() { return *m_sheet; }

private:
    bool TransferDataToWindow() override;
    void OnPageReport(int page);
    void OnToggle(wxCommandEvent& event);
    void GoOn();

    const MainBarProgram& m_program;
    mainbars::FourFaceSelectPresenter m_presenter;
    CSteelSelectSheet* m_sheet = nullptr;  // a child window
    wxButton* m_toggle = nullptr;
};
using CRebarSelect707Dlg = CRebarSelectRectDlg;
using CRebarSelect718Dlg = CRebarSelectRectDlg;
using CRebarSelect719Dlg = CRebarSelectRectDlg;

class CRebarDecideRectDlg : public CRebarDecideBaseDlg {
public:
    explicit CRebarDecideRectDlg(wxWindow* parent, const MainBarProgram& program = kPierMainBars);

    mainbars::FourFaceDecidePresenter& Presenter() { return m_presenter; }
    mainbars::DecisionProtocol& Protocol() override { return m_presenter.Protocol(); }
    CSteelDecideSheet& Sheet() { return *m_sheet; }

private:
    bool TransferDataToWindow() override;
    void ShowValues() override;
    bool RunCheck(mainbars::CheckResultViewer& viewer) override;
    double DrawFigure(graphics::DrawingSurface& surface, int width, int height) override {
        return m_presenter.DrawFigure(surface, width, height);
    }
    bool BeforeOk() override;
    bool ApplyPages();
    void OnDetail(wxCommandEvent& event);
    void OnDeleteDetail(wxCommandEvent& event);

    mainbars::FourFaceDecidePresenter m_presenter;
    CSteelDecideSheet* m_sheet = nullptr;  // a child window
};
using CRebarDecide713Dlg = CRebarDecideRectDlg;
using CRebarDecide716Dlg = CRebarDecideRectDlg;
using CRebarDecide717Dlg = CRebarDecideRectDlg;

// The chooser's four-face selection (MainBarChooser::SetFourFaceSelection): the selection dialog of
// the design's page count over the program's main window; 1 when confirmed.
int RunFourFaceSelection(int dialogKind, CRcArrangeDesign& design, const MainBarProgram& program);
