/*
 * Prepares the member-section data of footing check positions and decides where bending forces are
 * collected. EditCheckSectionData fills a position with shear or bending defaults when they are
 * due, then hands it to the dialog together with a callback that can compute the same defaults on
 * a scratch copy. The collection level falls back step by step from a given value to the checked
 * face position and then to the mid-height. The remaining functions compare the bending lists of
 * both levels to see whether a shear list is needed, or reset that list.
 */
#include "pier/calc/calc_messages.h"
#include "pier/calc/footing/footing_section_data.h"

#include "common/model/globals.h"
#include "common/model/text/name_tables.h"
#include "common/model/units.h"
#include "pier/calc/footing/footing_bending_reference.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/footing_check_dialogs.h"
#include "pier/calc/footing/footing_options_of.h"
#include "pier/calc/footing/footing_section_geometry.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/product_titles.h"
#include "pier/model/tarvo_pcalc.h"
#include "common/rc/positions/collect_height.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <memory>
#include <string>

namespace pier::calc {

namespace {

// H (mm or cm) and Y (m) of a position from the thickness at its distance.
void SectionHeightAndLevel(const CTarvoPCalc& model, CRcPosition& position, int section) {
    double mid = 0.0;
    position.m_dH = GetFootingSectionHeight(model, section, position.m_dDistance, &mid, 1);
    position.m_dY = mid;
}

bool FootingOptionSet(const CTarvoPCalc& model, FootingOptionId id) {
    CFootingOption options;
    model.GetFootingOption(options);
    return options.Get(id) != 0;
}

// Looks at the list's own flag and not at its positions, so a list can be on without an enabled
// position. BendingListHasEnabled asks the other question, and the two are not interchangeable.
bool CheckListOn(const CTarvoPCalc& model, int shear, int section, int side, int level1) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, shear, section, side, level1);
    return root != nullptr && root->m_nCalculated != 0;
}

bool BendingListHasEnabled(const CTarvoPCalc& model, int section, int side, int level1) {
    const CCheckPositionRoot* root = GetFootingCheckRoot(model, 0, section, side, level1);
    return root != nullptr && root->GetPositionCount(1) > 0;
}

CheckSectionData SectionDataOf(const CTarvoPCalc& model, const CRcPosition& position, int shear, int section, int side,
                        int level1) {
    CheckSectionData data;
    data.section = section;
    data.side = side;
    data.shear = shear;
    data.level1 = level1;
    data.unitSystem = g_UnitSystem;
    // With a foundation type other than 0 the flag follows the use of the stability pile reactions
    // at this level. For a direct foundation it is 1 at level 2 and 0 at level 1.
    data.reactionsFlag = model.GetFoundationType() != 0 ? (UsesStabilityPileReactions(model, level1) != 0 ? 1 : 0)
                                                        : (level1 == 0 ? 1 : 0);
    const CFootingOption options = FootingOptionsOf(model);
    data.dimensionOption = options.Get(kFootDimensionInput);
    data.shearSpanCorrection = options.Get(kFootShearSpanCorrection);
    TakePositionSectionValues(position, data);
    return data;
}

void InitCheckSectionData(const CTarvoPCalc& model, CRcPosition& position, int shear, int section, int side, int level1) {
    if (shear != 0)
        InitShearSectionData(model, position, section, side, level1);
    else
        InitMomentSectionData(model, position, section, side, level1);
}

}  // namespace

void InitShearSectionData(const CTarvoPCalc& model, CRcPosition& position, int section, int side, int level1) {
    SectionHeightAndLevel(model, position, section);
    position.m_dB = GetSectionFullWidth(model, section);
    BendingReference reference;
    // The depth depends on H, so SectionHeightAndLevel has to run first. The call also fills
    // reference, whose index and level are stored just below; reading them earlier would store the
    // defaults.
    position.m_dD = GetMomentEffectiveDepth(model, section, side, position.m_dH, position.m_dDistance, reference, level1);
    position.SetBarPositionIndex(static_cast<std::int32_t>(reference.index));
    position.SetBarPositionSide(reference.isLevel1);
    position.SetSlopeUpper(GetTopSlope(model, section, position.m_dDistance));
    position.SetSlopeLower(GetUndersideSlope(model, section, position.m_dDistance));
    position.SetIncreaseFactor(1.0);
}

// H is set before B because the member width is worked out from it. Only level 1 with side 0 skips
// that and uses the column dimension, converted from metres to the unit of the position.
void InitMomentSectionData(const CTarvoPCalc& model, CRcPosition& position, int section, int side, int level1) {
    SectionHeightAndLevel(model, position, section);
    if (level1 != 0 && side == 0)
        position.m_dB = GetStructDimension(model, GetFootingSectionDirection(section), 0) * LengthPerMetre();
    else
        position.m_dB = GetMemberWidth(model, section, side, position.m_dH, level1 == 0 ? 1 : 0, nullptr, nullptr);
}

int EditCheckSectionData(const CTarvoPCalc& model, CRcPosition& position, int shear, int section, int side,
                         int refresh, int level1) {
    if (refresh != 0 || position.m_nNeedsSetup != 0) {
        // The defaults go straight into the position, before any dialog opens. Cancelling
        // therefore does not bring the former values back, and with the flag cleared the next call
        // keeps what is there unless refresh is set.
        InitCheckSectionData(model, position, shear, section, side, level1);
        position.m_nNeedsSetup = 0;
    }
    // Bending sections set automatically are not shown.
    if (shear == 0 && FootingOptionsOf(model).Get(kFootDimensionInput) == 0) return 1;
    return EditPositionSection(position, SectionDataOf(model, position, shear, section, side, level1),
                               [&](CRcPosition& scratch) { InitCheckSectionData(model, scratch, shear, section, side, level1); });
}

std::string FaceCheckMissingText(int section, int side, int level1) {
    return std::string(level1 != 0 ? "" : "ﾚﾍﾞﾙ2地震時 ") + GetFootingSectionName(section, 1) + "･" +
           GetRebarSideName(side) + "の柱端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n柱端断面の中心高を曲げﾓｰﾒﾝﾄ集計位置とします";
}

double GetPositionCollectLevel(const CTarvoPCalc& model, int section, int side, const CRcPosition& position,
                               int level1, int silent, const CCheckPositionRoot* list) {
    // A reference within 0.00001 of zero counts as the column face. A face position with Y 0.75
    // returns 0.75; one with a reference of 1.2, or a face position whose Y is negative, goes on
    // to the general lookup.
    if (std::fabs(position.m_dReference) <= 0.00001 && position.m_dY >= 0.0) return position.m_dY;
    return GetMomentCollectLevel(model, section, side, -1.0, level1, silent, list);
}

double GetMomentCollectLevel(const CTarvoPCalc& model, int section, int side, double level, int level1, int silent,
                             const CCheckPositionRoot* list) {
    // Zero is a real level, at the lowest underside, so only negative values ask for the lookup.
    if (level >= 0.0) return level;
    double stored = 0.0;
    if (TakeListFaceCollectHeight(list, GetFootingCheckRoot(model, 0, section, side, level1), stored)) return stored;
    // The message is shown only when the mid-height is about to be used, so a stored face level
    // never raises it.
    if (silent == 0) ShowCalcMessage(FaceCheckMissingText(section, side, level1));
    double mid = 0.0;
    GetFootingSectionHeight(model, section, 0.0, &mid, 0);
    return mid;
}

int NeedsShearCheck(const CTarvoPCalc& model, int section, int side) {
    if (BendingListHasEnabled(model, section, side, 1)) return 1;
    // An example: no enabled level-1 bending position, but the level-2 bending list is on. The
    // answer is 1 with the option set and 0 without it.
    return (FootingOptionSet(model, kFootLevel1RefersLevel2Bars) && CheckListOn(model, 0, section, side, 0)) ? 1 : 0;
}

// The tests are those of NeedsShearCheck with the levels swapped, but each level keeps its own
// kind of test: the list flag for level 2, enabled positions for level 1.
int NeedsEqShearCheck(const CTarvoPCalc& model, int section, int side) {
    if (CheckListOn(model, 0, section, side, 0)) return 1;
    return (FootingOptionSet(model, kFootLevel2RefersLevel1Bars) && BendingListHasEnabled(model, section, side, 1)) ? 1 : 0;
}

void ResetShearRoot(CTarvoPCalc& model, int section, int side) {
    CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, 1);
    if (root == nullptr) return;
    root->DeleteAllPositions();
    root->SetEnabled(0);
    // Runs last, once the list is empty and off. Without a list the function has already returned
    // and the status stays as it was.
    UpdateShearDoneFlag(model, section, side, 1);
}

// Unlike ResetShearRoot this leaves the positions in the list and only switches it off.
void ResetEqShearRoot(CTarvoPCalc& model, int section, int side) {
    CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, 0);
    if (root == nullptr) return;
    root->SetEnabled(0);
    MarkEqShearDone(model, section, side, 1);
}

}  // namespace pier::calc
