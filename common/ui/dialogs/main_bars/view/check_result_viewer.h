#pragma once
// The check results of the decision dialogs on the screen: "応力計算結果" (CStressResultDlg),
// "降伏曲げﾓｰﾒﾝﾄ照査結果" (CYieldMomentResultDlg), or the sheet of one stress page per face
// (CRcPSheetChkDbl, CRcPSheetChk3 or CRcPSheetChk4 by the number of faces), each run modally over
// the decision dialog.

#include "common/ui/dialogs/main_bars/decision_protocol.h"
#include "common/ui/dialogs/main_bars/view/main_bar_program.h"

class wxWindow;

class MainBarResultViewer : public mainbars::CheckResultViewer {
public:
    MainBarResultViewer(wxWindow* parent, const MainBarProgram& program) : parent_(parent), program_(program) {}

    void ShowStress(const StressResultValues& values) override;
    void ShowYield(const YieldMomentValues& values) override;
    void ShowFaceStresses(const std::vector<mainbars::FaceStressPage>& pages) override;

private:
    wxWindow* parent_;
    const MainBarProgram& program_;
};
