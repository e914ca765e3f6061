#pragma once
// The dialogs a footing check run opens, installed behind the calculation's seam when the program
// starts: the stirrup step opens the stirrup requirement dialog (427), from whose
// "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." the stirrup selection (and decision) dialogs run on the run's design.
// The member-section step goes to the dialogs given for it: the program's member-section dialogs
// 468 and 469 (member_section_dlgs.h); without any the run is cancelled there.

#include "pier/calc/footing/footing_check_dialogs.h"

class wxWindow;

namespace pier {

class FootingCheckDialogsView : public calc::FootingCheckDialogs {
public:
    explicit FootingCheckDialogsView(calc::FootingCheckDialogs* sections = nullptr) : sections_(sections) {}
    int EditSection(calc::CheckSectionData& data,
                    const std::function<void(calc::CheckSectionData&)>& defaults) override;
    int ConfirmStirrups(calc::StirrupChoice& choice) override;

private:
    calc::FootingCheckDialogs* sections_;
};

// Installs the program's footing check dialogs (once, at start-up).
void InstallFootingCheckDialogs();

}  // namespace pier
