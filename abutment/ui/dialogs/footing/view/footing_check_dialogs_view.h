#pragma once
// The abutment's footing check dialogs: "部材断面の設定" 468/469 (positions named from the wall,
// picture 454), the stirrup requirement dialog 409 and the selection and decision 410/412 on the
// abutment's templates, behind the footing check run's seam.

namespace abutment::ui {

// Installs them (once, at start-up).
void InstallFootingCheckDialogs();

}  // namespace abutment::ui
