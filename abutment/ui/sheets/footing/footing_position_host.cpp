/*
 * Connects the check-position pages to the footing calculations and to the dialogs for results and
 * bars, all on one model. The shear_ and level1_ flags given to the constructor steer the work:
 * together they select one of four checks in RunCheck and the kind of result view in ShowResults.
 * The checks are reached through a table of functions, so a host can be built with other runs than
 * the default ones.
 */
#include "abutment/ui/sheets/footing/footing_position_host.h"

#include "abutment/calc/footing/footing_check_runs.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_default_positions.h"
#include "abutment/model/footing/footing_option.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/ui/dialogs/rebar/rebar_openers.h"
#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/rc/design/section_arrangement.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/rc_position.h"
#include "common/ui/forms/form_opener.h"
#include "platform/core/message_service.h"

namespace abutment::ui {

// The table is built on the first call and lives until the program ends, so the reference stays
// valid. Entries are matched to members by position. The two bending entries take the same
// parameters, so swapping them would still compile but run the wrong check.
const FootingPositionRuns& DefaultFootingPositionRuns() {
    static const FootingPositionRuns runs{
        [](CTarvoACalc& model, int section, int side, CRcPosition& position, const CCheckPositionRoot* other,
           const CCheckPositionRoot* list) {
            return calc::CalcFootingBendingCheck(model, section, side, position, other, list);
        },
        [](CTarvoACalc& model, int section, int side, std::ptrdiff_t index, CRcPosition& position) {
            return calc::CalcFootingShearCheck(model, section, side, index, position, 0);
        },
        [](CTarvoACalc& model, int section, int side, CRcPosition& position, const CCheckPositionRoot* lower,
           const CCheckPositionRoot* list) {
            return calc::CalcFootingEqBendingCheck(model, section, side, position, lower, 0, list);
        },
        [](CTarvoACalc& model, int section, int side, CRcPosition& position) {
            return calc::CalcFootingEqShearCheck(model, section, side, position, 0);
        },
    };
    return runs;
}

FootingPositionHost::FootingPositionHost(CTarvoACalc& model, forms::FormOpener& opener, int shear, int level1,
                                         const FootingPositionRuns& runs)
    : FootingPositionHostBase(opener, shear, level1), model_(model), runs_(runs) {}

int FootingPositionHost::DimensionOption() const {
    return model_.GetFootingOptionRecord().Get(kFootMemberDimensions);
}

// The last parameter is ignored; the kind of check comes from shear_ and level1_.
int FootingPositionHost::EditSection(CRcPosition& position, int section, int side, int) {
    return calc::EditCheckPosition(model_, position, shear_, section, side, 0, level1_);
}

// Only the level-1 shear run receives the index, and only the bending runs receive the other list
// and the edited one. With shear_ 1 and level1_ 0, for example, eqShear is called with just the
// model, section, side and position.
int FootingPositionHost::RunCheck(int section, int side, std::ptrdiff_t index, CRcPosition& position,
                                  const CCheckPositionRoot* other) {
    // A run left empty in the table yields 0 instead of being called.
    const auto missing = [] { return 0; };
    if (shear_ != 0) {
        if (level1_ != 0) return runs_.shear ? runs_.shear(model_, section, side, index, position) : missing();
        return runs_.eqShear ? runs_.eqShear(model_, section, side, position) : missing();
    }
    const CCheckPositionRoot* own = EditedList(section, side);
    if (level1_ != 0) return runs_.bending ? runs_.bending(model_, section, side, position, other, own) : missing();
    return runs_.eqBending ? runs_.eqBending(model_, section, side, position, other, own) : missing();
}

int FootingPositionHost::ResetPositions(int section, CCheckPositionRoot* upper, CCheckPositionRoot* lower) {
    // The standard positions again; the user's own positions stay with their results.
    return shear_ != 0 ? calc::SetFootingShearCheckPositions(model_, level1_, section, upper, lower, 1)
                       : calc::SetFootingMomentCheckPositions(model_, level1_, section, upper, lower, 1);
}

// The side is not used. The level-1 block is a local that points at the position and at the
// model's member record, so it is valid only during this call; the dialogs registered for it are
// modal and finish before it goes.
void FootingPositionHost::ShowResults(int section, int, const CRcPosition& position) {
    if (level1_ != 0) {
        FootingPositionResultBlock block;
        block.material = &model_.GetFootingMemberRecord();
        block.minRebarRule = model_.GetOptionRecord().m_nMinRebarRule;
        block.position = &position;
        block.sectionName = GetFootingSectionName(section, 1);
        block.caseNames = CaseNames(section);
        block.shearSpanFlag = ShearSpanFlag(section);
        if (shear_ != 0)
            forms::OpenDialog(opener_, {kShearCheckResultDialog, kShearCheckResultTemplate}, block);
        else
            forms::OpenDialog(opener_, {kMomentCheckResultDialog, kMomentCheckResultTemplate}, block);
        return;
    }
    FootingLevel2TableBlock block;
    // Any non-zero foundation type is reduced to 1, so a type of 3 is passed on as 1.
    block.foundationType = model_.GetFoundationType() != 0 ? 1 : 0;
    block.direction = calc::GetFootingSectionDirection(section);
    block.shearSpanCorrection = model_.GetFootingOptionRecord().Get(kFootShearSpanCorrection);
    // The table gets a pointer to the model's own case settings, not a copy.
    block.cases = &model_.GetEqCaseRoot();
    ShowLevel2Table(block, position, results::kAbutmentLevel2Tables);
}

void FootingPositionHost::ShowBars(int /*section*/, int /*side*/, const CRcPosition& position) {
    // The const is cast away to call the arrangement getters; nothing here assigns to the
    // position.
    CRcPosition& shown = const_cast<CRcPosition&>(position);
    if (shear_ != 0) {
        const CRcShearStArrInfo* stirrups = shown.GetShearArrangement();
        // A missing arrangement and a position whose GetPositionInt() is 0 get the same warning,
        // and the return keeps both from reaching ShowStirrups.
        if (stirrups == nullptr || position.GetPositionInt() == 0) {
            platform::ShowMessage(kNoStirrupsMessage, platform::MessageIcon::Warning);
            return;
        }
        ShowStirrups(opener_, stirrups);
        return;
    }
    // The position's bars on its section (face 0's H, B and d); a position without bars shows nothing.
    const CRcBentStArrInfo* bars = shown.GetBentBarArrangement();
    // The test protects the GetSection call; without an arrangement ShowMainBars is still called,
    // with null.
    ShowMainBars(opener_, bars != nullptr ? bars->GetSection() : nullptr);
}

}  // namespace abutment::ui
