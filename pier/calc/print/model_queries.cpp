/*
 * Answers the report's questions about cases, check switches and available content, and copies
 * shape data between the model's records. The queries take a const model and return a neutral
 * value such as an empty name, 1.0 or 0 when the item asked for does not exist.
 * ResetPositionPrintFlags, SyncMemberDimensions and SyncBeamDimensions are the ones that write:
 * the first marks the footing roots, the others overwrite beam and column fields with the current
 * body options and pier dimensions.
 */
#include "pier/calc/print/model_queries.h"

#include "common/model/globals.h"
#include "common/model/loads/anyload_info.h"
#include "common/rc/positions/rc_position.h"
#include "pier/calc/footing/footing_check_access.h"
#include "pier/calc/footing/level2_cases.h"
#include "pier/calc/footing/slab_preparation.h"
#include "pier/calc/loads/arbitrary_load_forces.h"
#include "pier/calc/stability/direct_foundation.h"
#include "pier/calc/stability/stability_forces.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace {

// Beam -1 tries both beams, 0 or 1 only that one. Any other number matches no beam and gives 0
// without calling flag.
template <class Flag>
int AnyBeamSideOn(int beam, Flag flag) {
    for (int b = 0; b < 2; ++b) {
        if (beam != -1 && beam != b) continue;
        for (int side = 0; side < 2; ++side)
            if (flag(b, side) != 0) return 1;
    }
    return 0;
}

}  // namespace

std::string GetCaseName(const CTarvoPCalc& model, int direction, int index) {
    const CTarvoCalcCaseBase* calcCase = model.GetCalcCase(direction, index);
    return calcCase != nullptr ? calcCase->m_strName : std::string();
}

double GetCaseIncreaseFactor(const CTarvoPCalc& model, int direction, int index) {
    const CTarvoCalcCaseBase* calcCase = model.GetCalcCase(direction, index);
    return calcCase != nullptr ? calcCase->m_dIncreaseFactor : 1.0;
}

int GetFirstPrintedSafetyResult(const CTarvoPCalc& model, int direction) {
    const int count = model.GetSafetyResultCount(direction);
    for (int i = 0; i < count; ++i) {
        const CTarvoSafetyBase* result = model.FindSafetyResult(direction, i);
        if (result->m_caseRecord.m_nPrintSetting != 0) return i;
    }
    // With three results and none marked this is 2; with no results it is -1, which callers must
    // not use as an index.
    return count - 1;
}

int GetDirectCaseFlag(const CTarvoPCalc& model, int direction, int index) {
    if (model.GetSafetyDirectInfo().m_nSlopeCapacityMethod == 0 || HasSlopeAngle(model, direction) == 0) return 0;
    const CTarvoSafetyBase* result = model.FindSafetyResult(direction, index);
    if (result == nullptr) return 0;
    // When the ground behind the step counts as a slope, the direction of the moment no longer
    // matters.
    if (model.GetSafetyDirectInfo().m_nStepBackSlope != 0) return 1;
    // A sign of -1 with a moment of 50 gives -50 and the answer 0; a moment of -50 gives 50 and
    // the answer 1. A zero moment counts as tipping toward the slope.
    return GetSlopeSideSign(model, direction) * result->m_caseRecord.m_dM >= 0.0 ? 1 : 0;
}

std::int32_t GetBeamMomentCheckFlag(const CTarvoPCalc& model, int beam, int side) {
    return model.GetBeamInfo().GetCheckFlag(beam, side);
}

std::int32_t GetBeamShearCheckFlag(const CTarvoPCalc& model, int beam, int side) {
    return model.GetBeamInfo().GetShearCheckFlag(beam, side);
}

int HasBeamMomentCheck(const CTarvoPCalc& model, int beam) {
    return AnyBeamSideOn(beam, [&](int b, int side) { return GetBeamMomentCheckFlag(model, b, side); });
}

int HasBeamShearCheck(const CTarvoPCalc& model, int beam) {
    return AnyBeamSideOn(beam, [&](int b, int side) { return GetBeamShearCheckFlag(model, b, side); });
}

void ResetPositionPrintFlags(CTarvoPCalc& model) {
    for (int section = 0; section < 4; ++section) {
        for (int side = 0; side < 2; ++side) {
            model.GetMomentCheckRoot(section, side)->ResetPositionFlags();
            model.GetShearCheckRoot(section, side)->ResetPositionFlags();
            model.GetEqMomentCheckRoot(section, side)->ResetPositionFlags();
            model.GetEqShearCheckRoot(section, side)->ResetPositionFlags();
        }
        // A slab root exists once per section, not per side, so it is marked outside the side
        // loop.
        model.GetFootingSlabRoot(section)->m_nNeedsSetup = 1;
    }
}

// The beam is a separate argument, so a copy can be filled while the model itself stays unchanged.
void SyncBeamDimensions(const CTarvoPCalc& model, CPierBeamInfo& beam) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    const CTarvoStructPier& pier = model.GetStructPier();
    beam.SetColumnShape(options.m_nColumnShape);
    beam.m_nColumnShape = options.m_nColumnShape;
    // A round column with m_dB3 of 3.0 gets a radius of 1.5. Other shapes get 0, so no radius
    // remains from an earlier round shape.
    beam.m_dColumnRadius = options.m_nColumnShape == 1 ? pier.m_dB3 / 2.0 : 0.0;
    beam.m_dColumnWidth = pier.m_dL3;
    beam.m_dLeftLength = pier.m_dL1L;
    beam.m_dRightLength = pier.m_dL1R;
}

void SyncMemberDimensions(CTarvoPCalc& model) {
    SyncBeamDimensions(model, model.GetBeamInfo());
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    CPierColumnInfo& column = model.GetColumnInfo();
    column.m_nColumnShape = options.m_nColumnShape;
    column.m_bHollow = options.m_bHollow;
}

// Sections that depend on the input have their own case. Sections 0, 4 and 6 fall to the default
// and are true for every model.
bool HasFootingForceSection(const CTarvoPCalc& model, int section) {
    switch (section) {
    case 1: return model.GetSoilData().m_nShape != 0;
    case 2: return AnyFlagInTable(model, -1, -1, 1) != 0;
    case 3: return HasStepEarthPressCases(model, -1, -1, -1, 1) != 0;
    case 5: {
        // The count call needs this argument, but its value plays no part in the answer.
        int groups = 0;
        return CountDirectionListLoads(model, 0, AnyloadTarget::StabilityOnly, groups) +
                   CountDirectionListLoads(model, 1, AnyloadTarget::StabilityOnly, groups) >
               0;
    }
    default: return section >= 0 && section < 7;
    }
}

int HasComputedFootingCheck(const CTarvoPCalc& model, int shear, int section, int side, int level1) {
    for (int s = 0; s < 2; ++s) {
        if (side >= 0 && side != s) continue;
        // The list length is not asked for: the loop relies on a null position to mark the end,
        // then goes on to the next side.
        for (std::ptrdiff_t i = 0;; ++i) {
            const CRcPosition* p = GetFootingCheckPosition(model, shear, section, s, i, level1);
            if (p == nullptr) break;
            // A position that is switched off does not count even if it still holds results.
            if (p->IsEnabled() != 0 && p->GetResultCount() != 0) return 1;
        }
    }
    return 0;
}

int HasFootingSlabCheck(const CTarvoPCalc& model, int slab) {
    // The slab index is tested here, before it is passed on to the enable query.
    if (model.GetFoundationType() != 1 || !IsNewerEdition() || slab < 0 || slab >= 4) return 0;
    return IsSlabCheckEnabled(model, slab) != 0 ? 1 : 0;
}

}  // namespace pier::calc
