/*
 * Shows check results in modal dialogs: each method builds its window, copies the values in before
 * ShowModal, and returns once the user has closed it.
 */
#include "common/ui/dialogs/main_bars/view/check_result_viewer.h"

#include "common/ui/rc_stress_check_sheet.h"
#include "common/ui/results/view/rebar_check_result_dlgs.h"

#include <memory>

void MainBarResultViewer::ShowStress(const StressResultValues& values) {
    CStressResultDlg dialog(parent_, program_.stress);
    // The cast limits the assignment to the values part of the dialog and leaves its window part
    // alone.
    static_cast<StressResultValues&>(dialog) = values;
    dialog.ShowModal();
}

void MainBarResultViewer::ShowYield(const YieldMomentValues& values) {
    CYieldMomentResultDlg dialog(parent_, program_.yield);
    static_cast<YieldMomentValues&>(dialog) = values;
    dialog.ShowModal();
}

void MainBarResultViewer::ShowFaceStresses(const std::vector<mainbars::FaceStressPage>& pages) {
    std::unique_ptr<CRcPSheetChkBase> sheet;
    // Any page count other than 3 or 4 gets the double sheet.
    if (pages.size() == 3) sheet = std::make_unique<CRcPSheetChk3>(parent_, 0, program_.stress);
    else if (pages.size() == 4) sheet = std::make_unique<CRcPSheetChk4>(parent_, 0, program_.stress);
    else sheet = std::make_unique<CRcPSheetChkDbl>(parent_, 0, program_.stress);
    // Stops at the shorter of the two counts, so neither the sheet nor the vector is indexed past
    // its end.
    for (int i = 0; i < sheet->GetCheckPageCount() && i < static_cast<int>(pages.size()); ++i) {
        sheet->SetPageCaption(i, pages[static_cast<std::size_t>(i)].caption);
        static_cast<RcStressCheckPageValues&>(sheet->GetCheckPage(i)) = pages[static_cast<std::size_t>(i)].values;
    }
    sheet->ShowModal();
}
