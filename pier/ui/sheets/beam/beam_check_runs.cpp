/*
 * Runs the bending and shear checks of one side and direction of the cap beam and stores the
 * results in the beam data passed in. The bending run works on a local root and member, copied
 * over once the bars are chosen. The shear run reads the bars and depth of that stored bending
 * section, so bending must come first. It prepares the positions, checks them for the stirrups
 * they require, asks the user, then checks again with the answer. It writes straight into the
 * beam's shear root, so a backup puts that root back on an early return.
 */
#include "pier/ui/sheets/beam/beam_check_runs.h"

#include "common/model/forces/force_list.h"
#include "common/model/globals.h"
#include "common/model/units.h"
#include "common/rc/check/rc_shear_arrangement.h"
#include "common/rc/check/rc_shear_rebar_data.h"
#include "common/rc/design/rc_arrange_design.h"
#include "common/rc/design/rc_shear_arrange_design.h"
#include "common/rc/section/rc_htrapezoid.h"
#include "common/rc/section/rc_vtrapezoid.h"
#include "pier/calc/beam/beam_case_forces.h"
#include "pier/calc/beam/beam_ultimate_forces.h"
#include "pier/calc/calc_messages.h"
#include "pier/calc/footing/footing_check_dialogs.h"
#include "pier/model/beam/beam_check_sections.h"
#include "pier/model/beam/beam_names.h"
#include "pier/model/beam/pier_beam_info.h"
#include "pier/model/structure/tarvo_struct_pier.h"
#include "pier/model/tarvo_option_info.h"
#include "pier/model/tarvo_pcalc.h"
#include "pier/ui/sheets/beam/beam_check_model.h"
#include "pier/ui/sheets/beam/beam_check_windows.h"
#include "platform/core/message_service.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace pier {

namespace check_runs {

// Tolerance on the distance past the taper's start: a position exactly there, or short of it by
// rounding only, still counts as on the taper.
constexpr double kOnTheTaper = -0.0001;

bool IsIndex(int i) { return i == 0 || i == 1; }

std::unique_ptr<CRcBase> NewBeamSection(int direction) {
    if (direction == 0) return std::make_unique<CRcVTrapezoid>();
    return std::make_unique<CRcHTrapezoid>();
}

std::string RunTitle(int side, int direction, const char* joint) {
    return std::string(GetBeamOptionName(side)) + joint + GetBeamLoadDirectionName(direction);
}

// ---- shear ----

// What the shear check of a position takes from the run beside the section and the forces.
struct PositionInputs {
    double pt = 0.0;            // tension bar ratio of the position's section, %
    double smaller = 0.0;       // min(b, H) of it
    double span = -1.0;         // from H8.12 on: the shear span of the position (negative: none)
    std::vector<double> sigmaSa;  // allowable of the shear bars per case
};

// Feeds CheckShear the inputs that differ per position and per case, which one shared work record
// cannot hold. PreparePositions must have filled the list first, in the root's order, since at()
// throws on an index outside it.
class ShearSteps : public CBeamShearCheckSteps {
public:
    explicit ShearSteps(bool spanByPosition) : spanByPosition_(spanByPosition) {}
    void BeforePosition(std::size_t index, CPierBeamShearPosition& position, CRcShearRebarData& work) override {
        const PositionInputs& p = positions.at(index);
        work.m_dPt = p.pt;
        work.m_dSmallerDimension = p.smaller;
        work.m_nOptionWord = position.m_bWithinHalfH;
        // Without spans by position, the first span set by SetUpShearWork stays in force.
        if (spanByPosition_) work.m_dA = p.span;
    }
    void BeforeCase(std::size_t index, std::size_t result, CRcShearRebarData& work) override {
        const std::vector<double>& sigmaSa = positions.at(index).sigmaSa;
        // A result index beyond the prepared cases leaves the work record's allowable as it was.
        if (result < sigmaSa.size()) work.m_dSigmaSa = sigmaSa[result];
    }

    std::vector<PositionInputs> positions;

private:
    bool spanByPosition_;
};

// The check record of the run: the bending section's bars and depth, the options, the spans.
struct ShearWork {
    CRcShearRebarData data;
    double cover = 0.0;
};

// Fills the part of the record that is the same for every position. Both shear passes start from a
// copy of it.
ShearWork SetUpShearWork(const calc::CapBeamModel& capBeam, const CPierBeamInfo& beam, const CPierBeamShearRoot& root,
                         int side, int direction, const CRcBase& bending) {
    const double u = LengthPerMetre();
    const bool older = g_CodeEdition < 3;
    ShearWork w;
    w.cover = bending.GetFaceBarCentroid(kFaceUpper);
    CRcShearRebarData& work = w.data;
    work.m_dCover = w.cover;
    work.m_dDo = bending.GetHeight() - w.cover;
    // From edition index 3 on the horizontal direction gets 0 here, whatever the beam's deep-beam
    // flag says.
    work.m_nShearSpan = direction == 0 || older ? beam.m_bDeepBeam : 0;
    work.m_nDoubling = beam.m_bHalfHDouble;
    work.m_nCcLimit = beam.m_bLimitIncrease;
    work.m_nDepthChange = 1;
    work.m_dMainBarDiameter = bending.GetMaxBarDiameter(beam.m_member.m_material.m_strSteelGrade);
    // The spans: first, second and the bearing's.
    const double depthReference =
        direction == 0 ? capBeam.pier.m_dH1 : capBeam.pier.GetBeamWidthAt(side, capBeam.BeamLength(side));
    // Negative means no span. From edition index 3 on these defaults go into the record unchanged,
    // and the vertical spans come per position through ShearSteps.
    double first = -1.0, second = 0.0, bearing = -1.0;
    if (older) {
        first = depthReference * u;
        // Half the end depth is taken off the moment root value: with a value of 3 m and a depth
        // of 2 m, the second span is 3 - 1 = 2 m, in the units of u.
        second = beam.GetMomentRootValue(side) * u - first / 2.0;
        for (std::size_t j = 0; j < root.GetCount(); ++j) {
            const CPierBeamShearPosition* position = root.GetItem(static_cast<std::ptrdiff_t>(j));
            if (position == nullptr) break;
            // Positions with no bearing on their first side are passed over; the first one that
            // has a bearing gives the span and ends the search.
            if (position->m_nBearing[static_cast<std::size_t>(position->GetFirstSide())] < 0) continue;
            bearing = (position->m_dDistance - beam.m_dSupportOffset) * u;
            break;
        }
    }
    work.m_dA = first;
    work.m_dA1 = second;
    work.m_dA2 = bearing;
    return w;
}

// Restores a shear root unless the run committed its results.
class RootBackup {
public:
    // The copy is taken on construction, so the guard must exist before anything changes the root.
    // It keeps a reference, so the root must outlive it.
    explicit RootBackup(CPierBeamShearRoot& root) : root_(root) { saved_.CopyFrom(root); }
    ~RootBackup() {
        if (!committed_) root_.CopyFrom(saved_);
    }
    RootBackup(const RootBackup&) = delete;
    RootBackup& operator=(const RootBackup&) = delete;
    void Commit() { committed_ = true; }

private:
    CPierBeamShearRoot& root_;
    CPierBeamShearRoot saved_;
    bool committed_ = false;
};

// Step 1 of the shear run for every position; 0 after a failure (with its message, except for a
// position that cannot be read).
int PreparePositions(const calc::CapBeamModel& capBeam, CPierBeamInfo& beam, CPierBeamShearRoot& root, int side,
                     int direction, CRcBase& bending, double cover, ShearSteps& steps) {
    const CTarvoStructPier& pier = capBeam.pier;
    const double u = LengthPerMetre();
    const bool spanByPosition = g_CodeEdition >= 3 && direction == 0;
    // Taken once from the bending section, as the reference area that ShearSectionTensionArea
    // weighs against each position's own section under the beam's ratio rule.
    const double As0 = FaceZeroTensionArea(bending, beam.m_member);
    // The haunch's slope: the taper runs from the full-depth part (L2/2 from the axis) to the tip.
    const double taperStart = pier.m_dL2 / 2.0;
    const double taperLength = capBeam.BeamLength(side) - taperStart;
    // The angle is in radians: a drop of 1 m over a taper of 2 m gives atan(0.5), about 0.464. No
    // drop or no taper length gives 0, which also avoids a division by zero.
    const double theta = pier.m_dH2 > 0.0 && taperLength > 0.0 ? std::atan(pier.m_dH2 / taperLength) : 0.0;
    double span = -1.0;
    // One entry per position, at the same index as in the root; ShearSteps relies on that match.
    steps.positions.assign(root.GetCount(), PositionInputs{});
    for (std::size_t j = 0; j < root.GetCount(); ++j) {
        CPierBeamShearPosition* position = root.GetItem(static_cast<std::ptrdiff_t>(j));
        if (position == nullptr) return 0;
        PositionInputs& in = steps.positions[j];
        // Cleared so that the first pass finds what each position requires without stirrups;
        // RunBeamShearCheck sets it after the user's answer.
        position->m_bShearRebar = 0;
        CRcShearStArrInfo& stirrups = *position->GetShearArrangement();
        stirrups.SetSection(nullptr);
        std::unique_ptr<CRcBase> made = NewBeamSection(direction);
        position->m_dAngle1 = direction == 0 && position->m_dDistance - taperStart > kOnTheTaper ? theta : 0.0;
        position->m_dAngle2 = 0.0;
        made->CopyBarLayout(&bending);
        pier.FillBeamSection(side, direction, *made, position->m_dDistance, beam.m_bJointSection);
        stirrups.SetSection(std::move(made));
        CRcBase& section = *stirrups.GetSection();
        const double As = ShearSectionTensionArea(beam.m_nRebarRatioRule, As0, section, bending);
        // Percent of width times effective depth: 5000 mm² on a width of 1000 mm and a depth of
        // 1000 - 100 mm gives 5000 / 900000 × 100, about 0.56. The cover is the bending section's,
        // not the position's.
        in.pt = As / (section.GetWidth() * (section.GetHeight() - cover)) * 100.0;
        section.SetFaceRebarRatio(kFaceUpper, in.pt);
        in.smaller = std::min(section.GetWidth(), section.GetHeight());

        CForceListRoot forces, supportForces;
        if (calc::CalcBeamShearForces(capBeam, side, direction, *position, forces, supportForces) == 0) {
            calc::ShowCalcMessage(kBeamShearForcesFailed);
            return 0;
        }
        // The span is declared outside the loop, so a position without a bearing inherits the last
        // one found. With bearings at the second position only, the first gets -1 and the third
        // the second's span.
        if (spanByPosition && position->m_nBearing[static_cast<std::size_t>(position->GetFirstSide())] >= 0)
            span = (position->m_dDistance - beam.m_dSupportOffset) * u;
        in.span = span;
        for (std::ptrdiff_t k = 0; const CForceList* caseForces = forces.GetAt(k); ++k) {
            double sigmaCa = 0.0, sigmaCaN = 0.0, sigmaSa = 0.0, sigmaSaC = 0.0;
            beam.m_member.GetAllowableStresses(*caseForces, sigmaCa, sigmaCaN, sigmaSa, sigmaSaC);
            // Appended in the order of the case forces, because BeforeCase looks the allowable up
            // by result index.
            in.sigmaSa.push_back(sigmaSa);
        }
        if (direction == 1 && beam.m_bLevel2 != 0 &&
            calc::BuildBeamUltimateForces(capBeam, side, position->m_dDistance, *position) == 0) {
            calc::ShowCalcMessage(kBeamShearCapacityForcesFailed);
            return 0;
        }
    }
    return 1;
}

}  // namespace check_runs


int RunBeamMomentCheck(CTarvoPCalc& model, CPierBeamInfo& beam, int side, int direction) {
    using namespace check_runs;
    if (!IsIndex(side) || !IsIndex(direction)) return 0;
    const std::size_t s = static_cast<std::size_t>(side);
    if (direction == 0 && beam.m_bCorbel[s] != beam.m_bJudgedCorbel[s]) {
        const char* question = beam.m_bJudgedCorbel[s] != 0 ? kJudgedCorbelQuestion : kNotCorbelQuestion;
        if (platform::ShowMessage(question, platform::MessageIcon::Warning, platform::MessageButtons::OkCancel) !=
            platform::MessageAnswer::Ok)
            return 0;
    }
    const calc::CapBeamModel capBeam = CapBeamModelOn(model, beam);
    const double x = beam.m_dSupportOffset;
    // The run works on a copy of the stored root, so a failure or a cancelled selection leaves the
    // beam's results alone.
    CPierBeamMomentRoot root;
    root.Assign(*beam.GetMomentRoot(side, direction));
    CForceListRoot forces;
    if (calc::CalcBeamMomentForces(capBeam, side, direction, x, root, forces) == 0) {
        calc::ShowCalcMessage(kBeamMomentForcesFailed);
        return 0;
    }
    if (direction == 1 && calc::BuildBeamUltimateForces(capBeam, side, x, root) == 0) {
        calc::ShowCalcMessage(kBeamCapacityForcesFailed);
        return 0;
    }

    const bool corbel = direction == 0 && beam.m_bCorbel[s] != 0;
    // One tension face applies to the horizontal direction, a single-reinforced beam or a corbel
    // side. It decides the ignored compression bars, the sign filter and the face captions below,
    // which must agree.
    const bool oneFace = direction == 1 || beam.m_nVerticalRebar == 0 || corbel;
    CRcMember member;
    // Also a copy: the selection gets a pointer to it, and the beam's member is replaced only
    // after the choice is made.
    member.Copy(beam.m_member);
    CTarvoOptionInfo options;
    model.GetOptionInfo(options);
    member.m_material.m_nMinRebarStandard = options.m_nMinRebarRule;
    member.m_nIgnoreCompressionBars = oneFace ? 1 : 0;

    CRcBentStArrInfo& bars = *root.GetBentBarArrangement();
    // The section must be in place before its shape is filled in and before the selection is given
    // the arrangement.
    bars.SetSection(NewBeamSection(direction));
    capBeam.pier.FillBeamSection(side, direction, *bars.GetSection(), x, beam.m_bJointSection);

    CRcArrangeDesign design;
    design.m_pMember = &member;
    // The design holds plain pointers to the local member, bars and forces, so these must live
    // until the selection returns.
    design.m_pSections = {&bars, nullptr};
    design.m_nDirectionSelection = 1;
    design.m_nSectionSelection = 1;
    design.m_nSignFilter = oneFace ? 1 : 0;
    design.m_strCaptions[0] = RunTitle(side, direction, "･");
    if (!oneFace) {
        design.m_strTexts[0] = "上面";
        design.m_strTexts[1] = "下面";
    }
    if (corbel) {
        design.m_calc.m_nLeverArm = 1;
        // Matters only with the corbel lever arm chosen above: 1 takes the lever arm from the full
        // height, 0 from the effective depth.
        design.m_calc.m_nFullHeightLever = beam.m_nCorbelRule != 0 ? 1 : 0;
    }
    design.m_calc.m_caseLists[CRcSectionCalc::CaseListSlot(0, 0)] = &forces;
    int cancelled = 0;
    if (design.SelectArrangement(&cancelled) == 0) return 0;

    // Member and root are stored before the check, since CheckMoment is given only the forces,
    // side and direction and finds the bars in the beam.
    beam.m_member.Copy(member);
    beam.GetMomentRoot(side, direction)->Assign(root);
    const int valid = beam.CheckMoment(forces, side, direction);
    // A failed stress check still returns 1, because the chosen bars are already stored; the
    // cleared flag marks the result as not valid.
    beam.SetMomentEnabled(side, direction, valid != 0 ? 1 : 0);
    return 1;
}

int RunBeamShearCheck(CTarvoPCalc& model, CPierBeamInfo& beam, int side, int direction, BeamCheckWindows& windows) {
    using namespace check_runs;
    if (beam.HasShearPositions(side, direction) == 0) return 0;
    CPierBeamShearRoot& root = *beam.GetShearRoot(side, direction);
    CRcBase* bending = beam.GetMomentRoot(side, direction)->GetSection();
    if (bending == nullptr) return 0;
    FaceZeroTensionArea(*bending, beam.m_member);
    const calc::CapBeamModel capBeam = CapBeamModelOn(model, beam);
    const ShearWork setUp = SetUpShearWork(capBeam, beam, root, side, direction, *bending);
    // Ends the run without a message when no positive main bar diameter was found; written as a
    // negation so that NaN is turned away too.
    if (!(setUp.data.m_dMainBarDiameter > 0.0)) return 0;

    // Must stand before PreparePositions, which already replaces sections and clears flags. Each
    // return from here to Commit restores the root.
    RootBackup backup(root);
    ShearSteps steps(g_CodeEdition >= 3 && direction == 0);
    if (PreparePositions(capBeam, beam, root, side, direction, *bending, setUp.cover, steps) == 0) return 0;

    // The stirrups every position requires, the governing one first among them.
    CRcShearRebarData work = setUp.data;
    // First pass: no position has stirrups yet, so the record comes back with the required areas
    // and the governing index.
    if (beam.CheckShear(work, side, direction, &steps) == 0) {
        calc::ShowCalcMessage(kBeamShearCheckFailed);
        return 0;
    }
    // A negative index means the pass named no governing position; the first one is then used.
    const int governing = work.m_nRequiredIndices[2] >= 0 ? work.m_nRequiredIndices[2] : 0;
    CPierBeamShearPosition* chosen = root.GetItem(governing);
    if (chosen == nullptr) return 0;
    CRcShearStArrInfo& stirrups = *chosen->GetShearArrangement();

    CRcShearArrangeDesign design;
    design.m_pMember = &beam.m_member;
    design.m_data = work;
    // Set after the record is copied, so the dialog edits the governing position's own arrangement
    // in the root.
    design.m_data.m_pArrangement = &stirrups;
    design.m_strCaption = RunTitle(side, direction, ":");
    calc::StirrupChoice choice{design.m_strCaption, work.m_dMaxRequiredArea, &stirrups, &design,
                               chosen->m_dDistance - beam.m_dColumnWidth / 2.0};
    bool arranged = false;
    // Anything but OK ends the run, and the backup also undoes stirrups already edited in the
    // dialog.
    if (windows.ConfirmStirrups(choice, arranged) != 1) return 0;

    // Every position takes the governing stirrups, or none, and is checked with them.
    for (std::size_t j = 0; j < root.GetCount(); ++j) {
        CPierBeamShearPosition& position = *root.GetItem(static_cast<std::ptrdiff_t>(j));
        position.m_bShearRebar = arranged ? 1 : 0;
        // The governing position is skipped because it is the source of the values.
        if (&position != chosen) position.GetShearArrangement()->CopyArrangementValues(stirrups);
    }
    // Second pass from the untouched set-up record, so nothing the first pass wrote into its
    // record carries over. The prepared inputs in steps are used again.
    CRcShearRebarData check = setUp.data;
    if (beam.CheckShear(check, side, direction, &steps) == 0) {
        calc::ShowCalcMessage(kBeamShearCheckFailed);
        return 0;
    }
    // Only now do the results stay; a failure of the second pass above still restores the old
    // root.
    backup.Commit();
    beam.SetShearEnabled(side, direction, 1);
    return 1;
}

}  // namespace pier
