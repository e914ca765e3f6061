/*
 * Picks the earth-pressure record for a member, face and level, derives from records and geometry
 * where and how wide the pressure acts, and refreshes the stored coefficients. The const
 * GetEarthPressInfo holds the choice of record, and the mode, width, input and update functions go
 * through it, so a change there reaches them all. Writing is left to UpdateEarthPressCoefficients
 * and its helper, which store into the chosen record; the other functions only look things up or
 * calculate.
 */
#include "abutment/calc/earth/earth_press_selection.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/angles.h"
#include "common/model/soil/earth_press_info.h"

#include <algorithm>
#include <cmath>

namespace abutment::calc {

namespace {

constexpr int kStepTowardStart = 0;  // 起点方向
constexpr int kStepTowardEnd = 2;    // 終点方向

int StepOption(const CTarvoACalc& model) { return model.GetBodyOptionRecord().m_nStepPosition; }
int AbutmentSide(const CTarvoACalc& model) { return model.GetBodyOptionRecord().m_nAbutmentSide != 0 ? 1 : 0; }
int Level2EarthPressOption(const CTarvoACalc& model) {
    return model.GetFootingOptionRecord().Get(kFootLevel2EarthPressure);
}

// Index of the model's record: abutment back 0 / step back 1, plus 2 for the level-2 pair.
int ModelRecordIndex(const CTarvoACalc& model, int abutmentBack, int level1) {
    // Level 2 falls back to the level-1 pair unless the option asks for separate records. The step
    // back at level 2 gives 1 + 2 = 3 with separate records, and 1 without them.
    const bool level2Records = level1 == 0 && Level2EarthPressOption(model) == kSeparateLevel2EarthPress;
    return (abutmentBack != 0 ? 0 : 1) + (level2Records ? 2 : 0);
}

// The active and passive, ordinary and seismic coefficients of the ordinary slot, when the record
// computes them.
// False when one of them cannot be computed (after the coefficient's message).
bool ComputeLevel1Coefficients(CEarthPressInfo& record) {
    // Entered pressures or coefficients leave nothing to compute, which counts as success, so
    // callers need not test the input method first.
    if (record.m_nInputMethod != 0) return true;
    bool ok = true;
    // The loops go on after a failure, so the remaining coefficients are still computed and one
    // call can report several of them.
    for (int seismic = 0; seismic < 2; ++seismic)
        for (int passive = 0; passive < 2; ++passive)
            if (record.CalcCoefficient(passive, seismic, 0, 1, 1) == 0) ok = false;
    return ok;
}

}  // namespace

CEarthPressInfo& GetEarthPressInfo(CTarvoACalc& model, int member, int abutmentBack, int level1) {
    const auto& constModel = model;
    // The cast only takes back the const added on the line above; the caller's model is not const.
    // This keeps the choice of record in one place, the const overload.
    return const_cast<CEarthPressInfo&>(GetEarthPressInfo(constModel, member, abutmentBack, level1));
}

const CEarthPressInfo& GetEarthPressInfo(const CTarvoACalc& model, int member, int abutmentBack, int level1) {
    if (member == EarthPressMember::Parapet) return model.GetParapetInfo().m_earthPressure;
    if (member == EarthPressMember::Wall)
        return abutmentBack != 0 ? model.GetWallInfo().m_backfill : model.GetWallInfo().m_surcharge;
    return *model.GetEarthPressRecord(ModelRecordIndex(model, abutmentBack, level1));
}

int GetEarthPressMode(const CTarvoACalc& model, int member, int abutmentBack, int level1) {
    return GetEarthPressInfo(model, member, abutmentBack, level1).m_nInputMethod;
}

bool UsesStepEarthPressure(const CTarvoACalc& model, int level1) {
    const int option = StepOption(model);
    const int side = AbutmentSide(model);
    // The step lies on the back side when it points to the side the abutment stands on: option 0
    // with side 0, or option 2 with side 1.
    const bool backSide = (option == kStepTowardStart && side == 0) || (option == kStepTowardEnd && side == 1);
    if (level1 != 0) return option == 1 || option == 3 || backSide;
    // Options 1 and 3, which take a pressure at level 1 regardless of side, give false here
    // because backSide needs option 0 or 2.
    return Level2EarthPressOption(model) == kSeparateLevel2EarthPress && backSide;
}

double GetStepBackHeight(const CTarvoACalc& model, int member, int level1) {
    if (member == EarthPressMember::Wall) return 0.0;
    // Entered pressures have no face; entered coefficients act over the face the computed ones take.
    if (GetEarthPressMode(model, member, 1, level1) == 1) return 0.0;
    // From here on only a step along direction 0 that is not on the back side is left, and only
    // that one lifts the lower end of the pressure.
    if (model.GetStepDirection() != 0) return 0.0;
    if (model.IsStepOnBackSide()) return 0.0;
    const StepProfileValues& bottom = model.GetFootingShapeRecord().m_dBottom;
    double height = bottom[StepProfile::H1];
    // With H1 = 1.2 and H2 = 0.8 a single step ends the pressure at 1.2, two steps at 2.0.
    if (model.GetStepCountOption() != 0) height += bottom[StepProfile::H2];
    return height;
}

double GetEarthPressWidth(const CTarvoACalc& model, int member, int level1) {
    // The rule is read from the abutment-back record whatever face the caller is working on, since
    // the face is fixed to 1 here.
    const CEarthPressInfo& record = GetEarthPressInfo(model, member, 1, level1);
    if (record.m_nLoadWidthRule == 0) return model.GetStructWallRecord().m_dLW;
    const CTarvoFootingShape& footing = model.GetFootingShapeRecord();
    // Across the bridge axis: the width W when the footing steps along the axis, else its length.
    return model.GetStepDirection() == 0 ? footing.m_dWidth : footing.m_dLength;
}

double GetBackfillSlopeRise(const CTarvoACalc& model, int onlySloped) {
    const double alpha = model.GetSoilBlock().m_dAlpha;
    if (onlySloped != 0 && alpha <= 0.0) return 0.0;
    const int side = AbutmentSide(model) != 0 ? 2 : 0;
    // The overhang is taken at index 0 or 2, by the abutment's side. An overhang of 2.0 with a
    // thickness difference of 0.5 leaves 1.5, which at 30 degrees rises by about 0.87.
    const double x = model.GetFootingOverhang(side) - model.GetStructWallRecord().m_dThicknessDifference;
    // Without onlySloped a negative slope angle gives a negative rise, so callers that want no
    // fall must set the flag.
    return x > 0.0 ? x * std::tan(alpha * kRadiansPerDegree) : 0.0;
}

double GetEarthPressHeight(const CTarvoACalc& model, int member) {
    if (member == EarthPressMember::Parapet) return 0.0;
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    if (member == EarthPressMember::Wall) return wall.m_dH - wall.m_dFootingTopLevel;
    const CTarvoFootingShape& footing = model.GetFootingShapeRecord();
    // Shape 2 adds its height to the footing thickness, say 1.5 + 1.0 = 2.5. Shape 1 takes the
    // surface height at the footing length as returned, with no thickness added here, and other
    // shapes leave the thickness alone.
    switch (model.GetSoilBlock().m_nShape) {
    case 1: return model.GetSurchargeSurfaceHeight(footing.m_dLength);
    case 2: return footing.m_dThickness + model.GetSoilBlock().m_dHd;
    default: return footing.m_dThickness;
    }
}

void GetEarthPressInput(const CTarvoACalc& model, int seismic, int subCase, int member, int level1, CEpInputInfo& out,
                        const CEarthPressInfo* record) {
    // A record passed in wins, and member and level1 are then not looked at.
    const CEarthPressInfo& r = record != nullptr ? *record : GetEarthPressInfo(model, member, 1, level1);
    out.CopyFrom(r.m_input[static_cast<std::size_t>(CEarthPressInfo::KindOf(subCase, seismic))]);
}

double GetEarthPressInputMax(const CTarvoACalc& model, int seismic, int member, int level1,
                             const CEarthPressInfo* record) {
    const CEarthPressInfo& r = record != nullptr ? *record : GetEarthPressInfo(model, member, 1, level1);
    const CEpInputInfo& input = r.m_input[seismic != 0 ? 1 : 0];
    // Both entries count, so heights of 3.0 and 2.4 give 3.0.
    return std::max(input.m_dY[0], input.m_dY[1]);
}

double GetEqEarthPressKh(const CTarvoACalc& model, int direction, int motionType) {
    // The motion type becomes a column of the data below, so other values are turned away before
    // the lookup.
    if (motionType != 0 && motionType != 1) return 0.0;
    const auto& data = model.GetHorizontEnduranceInfo().m_data[direction != 0 ? 1 : 0];
    return data.GetValue(CHorizontEnduranceData::kKhcGRow, motionType);
}

int UpdateEarthPressCoefficients(CTarvoACalc& model, int abutmentBack, int type, int level1,
                                 CEarthPressInfo* record) {
    // A step back that takes no pressure at this level is a success with nothing recomputed, even
    // when a record was passed in.
    if (abutmentBack == 0 && !UsesStepEarthPressure(model, level1)) return 1;
    CEarthPressInfo* current = record;
    // Stays true when no level-1 pass runs, and the level-2 pass does not change it; a nonnegative
    // type at level 2 therefore returns 1.
    bool levelOneComputed = true;
    if (type != 1) {
        if (type < 0 || level1 != 0) {
            if (current == nullptr) current = &GetEarthPressInfo(model, EarthPressMember::Footing, abutmentBack, 1);
            levelOneComputed = ComputeLevel1Coefficients(*current);
        }
        const int option = Level2EarthPressOption(model);
        // With option 0 the level-2 pass is skipped and the stored values stay as they were.
        if ((type < 0 || level1 == 0) && option != 0) {
            if (current == nullptr) current = &GetEarthPressInfo(model, EarthPressMember::Footing, abutmentBack, 0);
            if (current->m_nInputMethod == 0) {
                if (option == kSeparateLevel2EarthPress) {
                    // Each motion type computes its own pair with its own khcG: type I in the
                    // ordinary places of slot 1, type II in the seismic ones. Both are seismic
                    // pairs, so they are computed as level 2: at level 1 the ordinary places would
                    // drop type I's khcG and take the ordinary wall friction.
                    const int direction = model.GetStepDirection();
                    for (int motion = 0; motion < 2; ++motion) {
                        // The coefficient must be set before the pair that uses it is computed.
                        // Moving this out of the loop would give both motion types the same value.
                        current->m_dKh[1] = GetEqEarthPressKh(model, direction, motion);
                        for (int passive = 0; passive < 2; ++passive)
                            current->CalcCoefficient(passive, motion, 1, 0, 0);
                    }
                } else {
                    ComputeLevel1Coefficients(*current);
                }
            }
        }
    }
    // Type 3 ends before the wall step, and so does a nonnegative type at level 2; a negative type
    // goes on whatever level1 is.
    if (type == 3 || (type >= 0 && level1 == 0)) return levelOneComputed ? 1 : 0;
    if (current == nullptr) current = &GetEarthPressInfo(model, EarthPressMember::Wall, abutmentBack, 1);
    // The computation stands first in the condition so that it runs even when the earlier pass
    // failed; with the operands swapped, a false flag would skip it.
    return ComputeLevel1Coefficients(*current) && levelOneComputed ? 1 : 0;
}

}  // namespace abutment::calc
