/*
 * Re-runs the footing's shear checks over the position lists, and supplies the default geometry,
 * collection height and wall-face forces that check positions need. Both runs walk the sections
 * and bar sides, skip lists without positions, clear those whose check does not apply and pass the
 * rest to RunShearRootPositions, which calls the given check under RunKeepingPositionOnFailure.
 * Whether a shear list applies is read from the bending lists, so those have to be settled first.
 * The runs set or clear the group's done state only after passing through all lists without a
 * failure.
 */
#include "abutment/calc/footing/footing_check_runs.h"

#include "abutment/calc/footing/footing_design_sections.h"
#include "abutment/calc/footing/section_force_tables.h"
#include "abutment/calc/positions/footing_check_geometry.h"
#include "abutment/calc/positions/footing_check_roots.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/calc/footing/footing_check_dialogs.h"
#include "common/model/globals.h"
#include "common/rc/positions/check_position_root.h"
#include "common/rc/positions/collect_height.h"
#include "common/rc/positions/rc_position.h"
#include "platform/core/message_service.h"

#include <memory>

namespace abutment::calc {

namespace {

// A list whose check does not apply: its positions go and it is switched off.
void ClearCheckRootOfRun(CCheckPositionRoot& root) {
    root.SetEnabled(0);
    root.DeleteAllPositions();
}

// Runs every position of the list; 1 when all ran (ran counts the switched-on ones), 0 at the first
// missing position or failed check.
int RunShearRootPositions(CTarvoACalc& model, CCheckPositionRoot& root, int section, int side, int level1,
                          const FootingShearRunSteps& steps, int& ran) {
    const std::int32_t dimensions = model.GetFootingOptionRecord().Get(kFootMemberDimensions);
    for (std::size_t p = 0; p < root.GetPositionCount(0); ++p) {
        const auto index = static_cast<std::ptrdiff_t>(p);
        CRcPosition* position = root.GetPosition(index);
        if (position == nullptr) return 0;
        // Switched-off positions are passed over without being counted, so a list can succeed with
        // ran unchanged.
        if (position->IsEnabled() == 0) continue;
        // The defaults are taken inside the guarded call, so a failed check also gives back the
        // geometry held before it. Level-2 positions, and level-1 ones whose dimension option is
        // not 0, are checked on their stored geometry.
        const int done = RunKeepingPositionOnFailure(*position, [&] {
            if (level1 != 0 && dimensions == 0) {
                if (steps.defaults)
                    steps.defaults(model, *position, section, side);
                else
                    SetDefaultShearPosition(model, *position, section, side, 1);
            }
            return steps.check ? steps.check(model, section, side, index, *position) : 0;
        });
        if (done == 0) return 0;
        ++ran;
    }
    return 1;
}

}  // namespace

double GetBendingCollectHeight(const CTarvoACalc& model, int section, int side, double h, int level1, int quiet,
                               const CCheckPositionRoot* list) {
    // A negative h means that no height was given; 0 is a real height and is returned as it is.
    if (h >= 0.0) return h;
    double stored = 0.0;
    if (TakeListFaceCollectHeight(list, GetFootingCheckRoot(model, 0, section, side, level1), stored)) return stored;
    if (quiet == 0)
        platform::ShowMessage("竪壁端の曲げﾓｰﾒﾝﾄ照査が終了していないため\n竪壁端断面の中心高を曲げﾓｰﾒﾝﾄ集計位置とします",
                              platform::MessageIcon::None, platform::MessageButtons::Ok);
    double midLevel = 0.0;
    // Only the mid-height level is wanted here; the returned thickness is dropped. The distance
    // -1.0 stands for the wall face, as in the force request below.
    GetSectionThickness(model, section, -1.0, &midLevel, 0);
    return midLevel;
}

int CalcWallFaceForces(CTarvoACalc& model, int section, int side, double h, int level1, int quiet,
                       SectionForceTables* tables, CForceListRoot& out) {
    FootingTableRequest request;
    request.section = section;
    request.lowerTension = side != 0 ? 1 : 0;
    request.x = -1.0;  // the wall face
    // No list is handed over, so the height comes from the document's own bending list, not from a
    // sheet's working copy. Both references get the same height.
    request.referenceD = GetBendingCollectHeight(model, section, side, h, level1, quiet);
    request.referenceE = request.referenceD;
    // Without tables the source stays empty, and the caller gets just the case sums in out.
    const SectionTableSource source = tables != nullptr ? TablesOf(*tables, 0) : SectionTableSource{};
    const int done = level1 != 0 ? BuildFootingForceTables(model, source, request, &out)
                                 : CalcFootingSectionForces(model, source, request, &out);
    return done != 0 ? 1 : 0;
}

int IsShearCheckActive(const CTarvoACalc& model, int section, int side) {
    const CCheckPositionRoot* bending = GetFootingCheckRoot(model, 0, section, side, 1);
    if (bending != nullptr && bending->GetPositionCount(1) > 0) return 1;
    // Sections 2 and 3 have no level-2 list to fall back on, so for them a level-1 bending list
    // without a switched-on position already settles the answer as 0.
    if (section > 1 || model.GetFootingOptionRecord().Get(kFootLevel1RefersLevel2Bars) != 1) return 0;
    const CCheckPositionRoot* level2 = GetFootingCheckRoot(model, 0, section, side, 0);
    return level2 != nullptr && level2->m_nCalculated != 0 ? 1 : 0;
}

int IsEqShearCheckActive(const CTarvoACalc& model, int section, int side) {
    if (section < 0 || section > 1) return 0;
    const CCheckPositionRoot* level2 = GetFootingCheckRoot(model, 0, section, side, 0);
    // Level 2 is judged by the calculated flag of its list, level 1 by its switched-on positions.
    // The two tests are not interchangeable: a level-1 list counts here even if its positions hold
    // no results.
    if (level2 != nullptr && level2->m_nCalculated != 0) return 1;
    if (model.GetFootingOptionRecord().Get(kFootLevel2RefersLevel1Bars) != 1) return 0;
    const CCheckPositionRoot* level1 = GetFootingCheckRoot(model, 0, section, side, 1);
    return level1 != nullptr && level1->GetPositionCount(1) > 0 ? 1 : 0;
}

void SetDefaultBendingPosition(const CTarvoACalc& model, CRcPosition& position, int section, int side, int level1) {
    double midLevel = 0.0;
    // H has to be set first, because the effective width below is computed from it.
    position.m_dH = GetSectionThickness(model, section, position.m_dDistance, &midLevel, 1);
    position.m_dY = midLevel;
    if (level1 == 0 && side == 1)
        position.m_dB = GetFootingSectionWidth(model, section);
    else
        position.m_dB = GetFootingEffectiveWidth(model, section, side, position.m_dH, level1 == 0 ? 1 : 0, nullptr, nullptr);
}

void SetDefaultShearPosition(const CTarvoACalc& model, CRcPosition& position, int section, int side, int level1) {
    double midLevel = 0.0;
    const double x = position.m_dDistance;
    position.m_dH = GetSectionThickness(model, section, x, &midLevel, 1);
    position.m_dY = midLevel;
    position.m_dB = GetFootingSectionWidth(model, section);
    FootingBendingReference reference;
    // Needs the H set above and fills reference with the governing bending position. The index and
    // level are stored from it afterwards; storing them earlier would keep the values of an empty
    // reference.
    position.m_dD = GetShearEffectiveDepth(model, section, side, position.m_dH, x, reference, level1);
    position.SetBarPositionIndex(static_cast<std::int32_t>(reference.index));
    position.SetBarPositionSide(reference.isLevel1);
    position.SetSlopeUpper(GetTopSlopeTangent(model, section, x));
    position.SetSlopeLower(GetBottomSlopeTangent(model, section, x));
    position.SetIncreaseFactor(1.0);
}

int EditCheckPosition(const CTarvoACalc& model, CRcPosition& position, int isShear, int section, int side, int force,
                      int level1) {
    // Captures this call's parameters by reference, so the function must not be kept beyond the
    // call.
    const auto setUp = [&](CRcPosition& target) {
        if (isShear != 0)
            SetDefaultShearPosition(model, target, section, side, level1);
        else
            SetDefaultBendingPosition(model, target, section, side, level1);
    };
    // The defaults go into the position itself before any dialog opens. Clearing the flag lets a
    // later call without force keep the values the position then holds.
    if (force != 0 || position.m_nNeedsSetup != 0) {
        setUp(position);
        position.m_nNeedsSetup = 0;
    }
    const CFootingOption& options = model.GetFootingOptionRecord();
    // With dimension option 0 a bending position is finished once its defaults are settled, while
    // a shear position goes on to the dialog under every setting.
    if (isShear == 0 && options.Get(kFootMemberDimensions) == 0) return 1;
    CheckSectionData data;
    data.section = section;
    data.side = side;
    data.shear = isShear != 0 ? 1 : 0;
    data.level1 = level1;
    data.unitSystem = g_UnitSystem;
    data.reactionsFlag = model.GetFoundationType() != 0 ? GetLevel2Option(model, level1) : (level1 == 0 ? 1 : 0);
    data.dimensionOption = options.Get(kFootMemberDimensions);
    data.shearSpanCorrection = options.Get(kFootShearSpanCorrection);
    return EditPositionSection(position, data, setUp);
}

int RunKeepingPositionOnFailure(CRcPosition& position, const std::function<int()>& run) {
    // The copy has to be taken before the run touches the position. Only the position is restored
    // on failure; whatever else run changed in the model stays, and if Duplicate gives nothing
    // there is nothing to restore from.
    const std::unique_ptr<CRcPosition> before = position.Duplicate();
    const int done = run();
    if (done == 0 && before) position.CopyPosition(*before);
    return done;
}

int RunFootingShearChecks(CTarvoACalc& model, const FootingShearRunSteps& steps) {
    int ran = 0;
    for (int section = 0; section < CTarvoACalc::kFootingSectionCount; ++section) {
        for (int side = 0; side < 2; ++side) {
            CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, 1);
            // An empty list is skipped before the test of whether its check applies, so it is not
            // switched off either.
            if (root == nullptr || root->GetPositionCount(0) == 0) continue;
            // The upper bars' shear check needs the lower bars' as well.
            if (IsShearCheckActive(model, section, side) == 0 ||
                (side == 0 && IsShearCheckActive(model, section, 1) == 0)) {
                ClearCheckRootOfRun(*root);
                continue;
            }
            // ran adds up over all lists, so the difference shows whether this one had a position
            // that ran. With 3 before and 3 after, its positions were all switched off and its
            // active count is not renewed.
            const int before = ran;
            // Ends the whole run at once: lists handled earlier keep their new results or stay
            // cleared, and the done state is not touched.
            if (RunShearRootPositions(model, *root, section, side, 1, steps, ran) == 0) return 0;
            if (ran > before) root->CountActivePositions();
        }
    }
    if (ran > 0)
        model.SetCalcDone(CTarvoACalc::kFootingShear, 1);
    else
        model.ClearCalcDone(CTarvoACalc::kFootingShear);
    return 1;
}

int RunFootingEqShearChecks(CTarvoACalc& model, const FootingShearRunSteps& steps) {
    // Kept apart from ran because the two levels finish differently. With one applying list of two
    // switched-off positions ran is 0, yet this becomes true and the group is marked done; the
    // level-1 run would clear its group in the same case.
    bool runThrough = false;
    for (int section = 0; section < CTarvoACalc::kFootingEqSectionCount; ++section) {
        for (int side = 0; side < 2; ++side) {
            CCheckPositionRoot* root = GetFootingCheckRoot(model, 1, section, side, 0);
            if (root == nullptr || root->GetPositionCount(0) == 0) continue;
            if (IsEqShearCheckActive(model, section, side) == 0) {
                ClearCheckRootOfRun(*root);
                continue;
            }
            // Starts at 0 for each list, so it can be compared with 0 directly below, unlike the
            // running total of the level-1 run.
            int ran = 0;
            if (RunShearRootPositions(model, *root, section, side, 0, steps, ran) == 0) return 0;
            if (ran > 0) root->CountActivePositions();
            runThrough = true;
        }
    }
    if (runThrough)
        model.SetCalcDone(CTarvoACalc::kFootingEqShear, 1);
    else
        model.ClearCalcDone(CTarvoACalc::kFootingEqShear);
    return 1;
}

}  // namespace abutment::calc
