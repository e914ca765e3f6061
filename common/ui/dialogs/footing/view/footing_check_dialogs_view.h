#pragma once
// The dialogs a footing check run opens, installed behind the calculation's seam when the program
// starts, on the program's templates: the stirrup step opens the stirrup requirement dialog (the
// pier's 427, the abutment's 409), from whose "ｽﾀｰﾗｯﾌﾟを配筋する(&A)..." the stirrup selection (and
// decision) dialogs run on the run's design. The member-section step goes to the dialogs given for
// it (member_section_dlgs.h); without any the run is cancelled there.

#include "common/calc/footing/footing_check_dialogs.h"

struct ShearStirrupLayout;
struct StirrupSelectLayout;
struct StirrupDecideLayout;

class FootingCheckDialogsView : public FootingCheckDialogs {
public:
    FootingCheckDialogsView(FootingCheckDialogs* sections, const ShearStirrupLayout& requirement,
                            const StirrupSelectLayout& selection, const StirrupDecideLayout& decision)
        : sections_(sections), requirement_(requirement), selection_(selection), decision_(decision) {}
    int EditSection(CheckSectionData& data, const std::function<void(CheckSectionData&)>& defaults) override;
    int ConfirmStirrups(StirrupChoice& choice) override;

private:
    FootingCheckDialogs* sections_;
    const ShearStirrupLayout& requirement_;
    const StirrupSelectLayout& selection_;
    const StirrupDecideLayout& decision_;
};
