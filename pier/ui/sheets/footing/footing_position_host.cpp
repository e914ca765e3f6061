/*
 * Carries out what the check-position pages ask for by turning a request into a call of the
 * footing calculation or into a dialog. The flags shear_ and level1_, fixed at construction,
 * choose between bending and shear and between level 1 and level 2. The model is held by reference
 * and must outlive the host. The owner registers the edited lists, case names and shear-span flags
 * per section beforehand, because the checks and result displays read them back.
 */
#include "pier/ui/sheets/footing/footing_position_host.h"

#include "common/model/globals.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_runs.h"
#include "pier/calc/footing/footing_default_positions.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/footing_section_data.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/model/tarvo_option_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/ui/forms/form_opener.h"
#include "pier/ui/results/check_results.h"
#include "pier/ui/results/footing_level2_tables.h"
#include "platform/core/message_service.h"

namespace pier {

FootingPositionHost::FootingPositionHost(CTarvoPCalc& model, forms::FormOpener& opener, int shear, int level1)
    : FootingPositionHostBase(opener, shear, level1), model_(model) {}

int FootingPositionHost::DimensionOption() const {
    return calc::FootingOptionsOf(model_).Get(kFootDimensionInput);
}

int FootingPositionHost::EditSection(CRcPosition& position, int section, int side, int isNew) {
    return calc::EditCheckSectionData(model_, position, shear_, section, side, isNew, level1_);
}

int FootingPositionHost::RunCheck(int section, int side, std::ptrdiff_t, CRcPosition& position,
                                  const CCheckPositionRoot* other) {
    // The shear checks work from the position alone; the lists of either side matter to the
    // bending checks.
    if (shear_ != 0)
        return level1_ != 0 ? calc::RunShearCheck(model_, section, side, position, 0)
                            : calc::RunEqShearCheck(model_, section, side, position, 0);
    // The list under edit goes along with the position because the pages change the sheet's lists,
    // which reach the model only after OK.
    const CCheckPositionRoot* own = EditedList(section, side);
    return level1_ != 0 ? calc::RunBendingCheck(model_, section, side, position, other, own)
                        : calc::RunEqBendingCheck(model_, section, side, position, other, 0, own);
}

// Unlike RunCheck, which picks another function per level, this passes level1_ on as an argument.
int FootingPositionHost::ResetPositions(int section, CCheckPositionRoot* upper, CCheckPositionRoot* lower) {
    // The default positions are set again (those no longer generated go); the user's own positions
    // stay with their results.
    return shear_ != 0 ? calc::SetFootingShearCheckPositions(model_, level1_, section, upper, lower, 1)
                       : calc::SetFootingMomentCheckPositions(model_, level1_, section, upper, lower, 1);
}

void FootingPositionHost::ShowResults(int section, int, const CRcPosition& position) {
    if (level1_ != 0) {
        CTarvoOptionInfo options;
        model_.GetOptionInfo(options);
        CheckResultBlock block;
        block.minRebarRule = options.m_nMinRebarRule;
        // A pointer to the caller's position, not a copy, so the position must stay alive while
        // the block is in use.
        block.position = &position;
        block.caseNames = CaseNames(section);
        block.modeFlag = ShearSpanFlag(section);
        if (shear_ != 0)
            forms::OpenDialog(opener_, {"CShearCheckResultDlg", ShearCheckResultPresenter::kTemplateId}, block);
        else
            forms::OpenDialog(opener_, {"CMomentCheckResultDlg", MomentCheckResultPresenter::kTemplateId}, block);
        return;
    }
    Level2TableBlock block;
    block.shearSpanCorrection = calc::FootingOptionsOf(model_).Get(kFootShearSpanCorrection);
    block.direction = calc::GetFootingSectionDirection(section);
    // Reduced to a 0/1 flag: a foundation type of 0 stays 0, and 1 or 2 both give 1.
    block.foundationType = model_.GetFoundationType() != 0 ? 1 : 0;
    block.cases = &model_.GetEqCaseRoot();
    ShowLevel2Table(block, position, results::kPierLevel2Tables);
}

void FootingPositionHost::ShowBars(int section, int side, const CRcPosition& position) {
    if (shear_ != 0) {
        // The const is cast away just to call GetShearArrangement; the dialog receives the
        // stirrups as a pointer to const.
        CRcPosition& shown = const_cast<CRcPosition&>(position);
        const CRcShearStArrInfo* stirrups = shown.GetShearArrangement();
        // Either condition ends in the warning, so the stirrup dialog is not opened with a null
        // arrangement.
        if (stirrups == nullptr || position.GetPositionInt() == 0) {
            platform::ShowMessage(kNoDiagonalBars, platform::MessageIcon::Warning);
            return;
        }
        StirrupViewBlock block{stirrups};
        forms::OpenDialog(opener_, {kStirrupViewDialog, 578}, block);
        return;
    }
    MainBarArrangeBlock block{&position, section, side};
    forms::OpenDialog(opener_, {kMainBarArrangeDialog, 737}, block);
}

}  // namespace pier
