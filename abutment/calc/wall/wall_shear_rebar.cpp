/*
 * Supplies the shear answers that the wall's shear check asks for through its hook, and the
 * callbacks that the section-change calculation works with. Both routes meet in
 * CalcWallShearAtPosition, which prepares the section data for a face and then runs the RC shear
 * calculation on an answer already holding its forces. The section is changed on the way, because
 * its bar sums are recalculated before areas, centroids or depths are read. The hook and most of
 * the callbacks keep references to their arguments, so the model, terms, section and base records
 * must outlive them.
 */
#include "abutment/calc/wall/wall_shear_rebar.h"

#include "abutment/calc/wall/wall_section_change.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/wall/wall_info.h"
#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/check/rc_shear_answer.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/materials/layout_bar_diameter.h"
#include "common/rc/section/rc_base.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace abutment::calc {

// The height is the same Hw - HP that UpdateWallShearRecords uses as the top position. It stays in
// metres here and is converted in PrepareWallShearInput.
WallShearSettings GetWallShearSettings(const CTarvoACalc& model) {
    const CTarvoStructWall& structure = model.GetStructWallRecord();
    WallShearSettings settings;
    settings.wallHeight = structure.m_dHw - structure.m_dHP;
    settings.foundationType = model.GetFoundationType();
    return settings;
}

// A bad face or a missing layout gives -1.0, which the callers rely on: it fails a test for a
// positive diameter and loses against any real diameter in a maximum.
double GetWallFaceBarDiameter(const CRcBase& section, const std::string& grade, int face) {
    if (face != 0 && face != 1) return -1.0;
    const CRcSteelBarDan* layout = section.GetBarLayout(GetWallSectionBarFace(face));
    if (layout == nullptr) return -1.0;
    return LayoutBarDiameter(*layout, grade, false);
}

// Fills everything that depends on the section and face but not on the load; CalcWallShearRebar
// adds the forces. The section is not const because its bar sums are rewritten, and they must be
// ready before its centroid and area are read below.
int PrepareWallShearInput(const CAbutTWallInfo& wall, int face, CRcBase& section, const WallShearSettings& settings,
                          CRcShearRebarData& input, CRcStressCheckValues& values) {
    if (face != 0 && face != 1) return 0;
    const CRcMember& member = wall.m_member;
    // The provided areas and bar centroids of both faces, which the section keeps only for the
    // tension side of its last calculation.
    section.CalcRebarSums(member, 1.0);
    section.CalcRebarSums(member, -1.0);
    CRcStressAnswerInfo gross;
    if (section.CalcSectionProperties(member, &gross) == 0) return 0;
    gross.GetCheckValues(values);

    // Starting from a new object keeps settings of an earlier calculation out of this one.
    input = CRcShearRebarData();
    input.m_nHollowRule = 0;  // a solid rectangle: bw = b
    input.m_nTauA2Factor = g_CodeEdition < 3 ? 1 : 0;
    input.m_nDoubling = 1;
    input.m_nAxialCorrection = wall.m_nAxialCorrection;
    input.m_dCcFactor = -1.0;  // no additional factor on Cc
    // For a section 1000 wide and 600 high this is 600. The values come from the gross section
    // calculated just above, so that step has to come first.
    input.m_dSmallerDimension = std::min(values.m_dB, values.m_dH);
    input.m_dMainBarDiameter = GetWallFaceBarDiameter(section, member.m_material.m_strSteelGrade, face);
    // Written as a negated comparison so that NaN is refused together with zero and the -1.0 of a
    // missing layout.
    if (!(input.m_dMainBarDiameter > 0.0)) return 0;
    input.m_dCover = section.GetFaceBarCentroid(GetWallSectionBarFace(face));
    input.m_dAs = section.GetFaceBarArea(GetWallSectionBarFace(face));
    // A bar area of exactly zero is accepted, while a negative or NaN area or a centroid that is
    // not finite is refused.
    if (!(input.m_dAs >= 0.0) || !std::isfinite(input.m_dCover)) return 0;
    input.m_nLeverLimit = wall.m_nCompareHeight;
    // Converts metres to the length unit of the section: with 1000 units per metre, a height of
    // 5.2 becomes 5200.
    input.m_dA = settings.wallHeight * LengthPerMetre();
    input.m_nCallerInt = settings.foundationType;
    // The case index is only a placeholder here, and CalcWallShearRebar overwrites it with that of
    // the answer.
    input.m_nCurrentIndices = {0, face, 0};
    input.ResetResults();
    return 1;
}

// The answer serves both ways: moment, axial force, shear and increase factor must be in it on
// entry, and the results are written back to the same object.
int CalcWallShearRebar(const CAbutTWallInfo& wall, int face, CRcShearRebarData& input,
                       const CRcStressCheckValues& values, const CRcBase& section, const CRcShearStArrInfo* range,
                       double sigmaSa, CRcShearAnswerInfo& answer) {
    input.m_dM = answer.GetMoment();
    input.m_dN = answer.m_dAxialForce;
    input.m_dS = answer.GetShear();
    input.m_dAllowFactor = answer.m_dIncreaseFactor;
    input.m_dSigmaSa = sigmaSa;
    input.m_nCurrentIndices = {answer.GetCaseIndex(), face, 0};
    // A working arrangement: the range's bars with the section lent when the range has none, or the
    // section alone (no diagonal bars) when no range applies.
    CRcShearStArrInfo bars;
    if (range != nullptr) bars.CopyArrangementValues(*range);
    const CRcBase* own = range != nullptr ? range->GetSection() : nullptr;
    // The working arrangement receives a clone, so neither the section of the range nor that of
    // the wall is handed over to it.
    bars.SetSection(own != nullptr ? own->Clone() : section.Clone());
    input.m_pArrangement = &bars;
    const int result = input.CalcShearRebar(wall.m_member, &values, &answer, range != nullptr ? 1 : 0);
    // bars is a local object while input belongs to the caller, so the pointer is cleared before
    // bars goes out of scope and would leave it dangling.
    input.m_pArrangement = nullptr;
    return result;
}

// Input and check values are local, so nothing but the state of the section carries over between
// positions. If the preparation fails, the answer keeps its forces and gets no results.
int CalcWallShearAtPosition(const CAbutTWallInfo& wall, int face, CRcBase& section, const CRcShearStArrInfo* range,
                            const WallShearSettings& settings, double sigmaSa, CRcShearAnswerInfo& answer) {
    CRcShearRebarData input;
    CRcStressCheckValues values;
    if (PrepareWallShearInput(wall, face, section, settings, input, values) == 0) return 0;
    return CalcWallShearRebar(wall, face, input, values, section, range, sigmaSa, answer);
}

// Works on a temporary answer, so stresses can be tried at any height without altering a stored
// position. The mapping is that of FillWallShearForces, with V as axial force and H as shear. On
// failure out is left as it was.
int CalcWallSectionShearStress(const CAbutTWallInfo& wall, int face, CRcBase& section,
                               const WallShearSettings& settings, const CForceList& forces, double sigmaSa,
                               WallShearStresses& out) {
    CRcShearAnswerInfo answer;
    answer.SetMoment(forces.m_dM);
    answer.m_dAxialForce = forces.m_dV;
    answer.SetShear(forces.m_dH);
    answer.SetCaseIndex(forces.m_nCaseIndex);
    answer.SetInertiaDirection(forces.m_nInertiaDirection);
    answer.m_dIncreaseFactor = forces.m_dCaseFactor;
    // The null range means that the calculation runs with the section alone, without shear bars.
    if (CalcWallShearAtPosition(wall, face, section, nullptr, settings, sigmaSa, answer) == 0) return 0;
    out.tauM = answer.m_dTauM;
    out.tauA1 = answer.m_dTauA1;
    out.tauA2 = answer.m_dTauA2;
    return 1;
}

// The wall is fetched from the model on each call, so only the model must stay alive as long as
// the hook. The forces and the numbering of the position must be in place before it is called.
WallShearAnswerHook MakeWallShearAnswer(CTarvoACalc& model) {
    return [&model](const CWallShearCaseInfo& shearCase, CWallShearInfo& position) {
        CAbutTWallInfo& wall = model.GetWallInfo();
        CWallMomentRoot* root = wall.GetMomentRoot(position.m_nSegment);
        CRcBase* section = root != nullptr ? root->GetBentBarArrangement()->GetSection() : nullptr;
        if (section == nullptr) return 0;
        const CRcShearStArrInfo* range = position.m_nBarRange >= 0 ? wall.GetShearBarRange(position.m_nBarRange) : nullptr;
        // A negative range number means no shear bars and is valid, but a number whose range
        // cannot be found is an error and must not pass as an unreinforced position.
        if (position.m_nBarRange >= 0 && range == nullptr) return 0;
        // The face of the case by its wall-base moment, which the base position (the first) carries.
        const CRcBeamShearResult* base = shearCase.GetShearResult(0);
        // The face is fixed for the whole case by its base moment, not by the moment at the
        // position: with 40.0 at the base, all positions use face 1.
        const int face = base != nullptr && base->GetMoment() >= 0.0 ? 1 : 0;
        return CalcWallShearAtPosition(wall, face, *section, range, GetWallShearSettings(model), shearCase.m_dBaseValue,
                                       position.m_result);
    };
}

// The hook lives only for this call, so its reference to the model stays valid throughout.
int UpdateWallShearRecords(CTarvoACalc& model, const WallForceTerms& terms,
                           std::vector<WallBaseEarthPressure>& baseRecords) {
    return UpdateWallShearRecords(model, terms, baseRecords, MakeWallShearAnswer(model));
}

// The callbacks run after this function has returned. sectionIndex is therefore captured by value,
// while the other captured arguments are references to objects the caller must keep.
WallSectionChangeInputs MakeWallSectionChangeInputs(CTarvoACalc& model, const WallForceTerms& terms, int sectionIndex,
                                                    CRcBase& section, std::vector<WallBaseEarthPressure>& baseRecords,
                                                    std::function<int(int face)> cutMode) {
    WallSectionChangeInputs inputs;
    inputs.cutMode = std::move(cutMode);
    inputs.barDiameter = [&model, &section, sectionIndex](int face) {
        CAbutTWallInfo& wall = model.GetWallInfo();
        const std::string& grade = wall.m_member.m_material.m_strSteelGrade;
        double phi = GetWallFaceBarDiameter(section, grade, face);
        // The lowest section has nothing below it, so its own bars alone decide the diameter.
        CWallMomentRoot* below = sectionIndex > 0 ? wall.GetMomentRoot(sectionIndex - 1) : nullptr;
        const CRcBase* belowSection = below != nullptr ? below->GetBentBarArrangement()->GetSection() : nullptr;
        // The larger diameter of the two adjoining sections counts: 22 here and 25 below give 25.
        // A layout missing on one side gives -1.0 and drops out.
        if (belowSection != nullptr) phi = std::max(phi, GetWallFaceBarDiameter(*belowSection, grade, face));
        return phi;
    };
    inputs.effectiveDepth = [&model, &section](int face) {
        // Both signs are calculated, but their order depends on the face, since the section keeps
        // some values only from its last calculation. Face 1 ends on -1.0 and face 0 on 1.0, so
        // swapping the two lines can change the depth that is read.
        section.CalcRebarSums(model.GetWallInfo().m_member, face == 1 ? 1.0 : -1.0);
        section.CalcRebarSums(model.GetWallInfo().m_member, face == 1 ? -1.0 : 1.0);
        // Converted back to metres: 540 at 1000 units per metre gives 0.54.
        return section.GetEffectiveDepth(GetWallSectionBarFace(face)) / LengthPerMetre();
    };
    inputs.shearHeight = [&model, &terms, &section, &baseRecords](int face, double h1, double la,
                                                                   int firstAllowable) {
        if (face != 0 && face != 1) return -1.0;
        CAbutTWallInfo& wall = model.GetWallInfo();
        // The height comes from the governing bending case of the face, not from the governing
        // shear case, so the bending results must exist but the shear check need not have run.
        const CWallMrListRoot& list = wall.m_bending[static_cast<std::size_t>(face)];
        const CWallMomentRoot* base = wall.GetMomentRoot(0);
        // The governing index is tested first because a negative one means there is no case to
        // look up; -1.0 then tells the caller that no height was found.
        const CRcResultBase* baseResult =
            list.m_nGoverningCase >= 0 && base != nullptr ? base->GetResult(list.m_nGoverningCase, 1) : nullptr;
        if (baseResult == nullptr) return -1.0;
        const auto kept = static_cast<std::size_t>(list.m_nGoverningCase);
        // The record has the same index as the base result, and a list that is too short gives
        // null.
        WallBaseEarthPressure* record = kept < baseRecords.size() ? &baseRecords[kept] : nullptr;
        const WallShearSettings settings = GetWallShearSettings(model);
        // Captures by reference are sufficient, because the evaluator is used only by the call
        // that follows. It returns 0 as soon as the force or the stress at a height z cannot be
        // found.
        const WallShearLimitEvaluator evaluate = [&](double z, double& tauM, double& limit) {
            CForceList total;
            if (GetWallListForceAtHeight(model, terms, list, baseResult, record, z, total) == 0) return 0;
            WallShearStresses stresses;
            if (CalcWallSectionShearStress(wall, face, section, settings, total, list.m_dAllowables[1], stresses) == 0)
                return 0;
            tauM = stresses.tauM;
            // The limit is two thirds of the chosen allowable stress: τa1 of 0.24 gives 0.16. The
            // factor must stay in floating point, as 2 / 3 in integers would be 0.
            limit = 2.0 / 3.0 * (firstAllowable != 0 ? stresses.tauA1 : stresses.tauA2);
            return 1;
        };
        return CalcWallCutoffByShear(h1, la, list.m_dCheckedHeight, evaluate);
    };
    return inputs;
}

}  // namespace abutment::calc
