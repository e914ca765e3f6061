#include "abutment/calc/quantities/quantities.h"

#include "abutment/calc/blocks/block_records.h"
#include "abutment/calc/blocks/body_blocks.h"
#include "abutment/calc/checks/abutment_input_bounds.h"
#include "abutment/calc/checks/input_checks.h"
#include "abutment/calc/quantities/excavation_footing.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "abutment/model/text/abutment_names.h"
#include "common/model/text/calc_rounding.h"
#include "common/model/text/design_rounding.h"
#include "platform/core/message_service.h"

#include <cmath>

namespace abutment::calc {

namespace {

double RoundQuantity(double v) { return RoundDesignValue(v, 1); }

// A slope steeper than 1:3 (run below three times its rise) needs formwork.
constexpr double kFormworkSlopeRatio = 3.0;

// Volume of the blocks last built, from their geometry (a·b·c, half for a triangle), deducted
// blocks subtracted. (The weighing of SumBodyBlocks rounds each block to force digits, which
// would make the quantities depend on the unit system.)
double BlockGeometryVolume(const CTarvoACalc& model) {
    double sum = 0.0;
    for (const CForceTotal& block : model.GetBodyBlocks()) {
        const double a = block.m_dDimensions[BlockDim::A];
        const double b = block.m_dDimensions[BlockDim::B];
        const double c = block.m_dDimensions[BlockDim::C];
        double v = 0.0;
        if (block.m_nShapeKind == BlockType::Rectangle) v = a * b * c;
        else if (block.m_nShapeKind == BlockType::Triangle && b > 0.0) v = a * b * c / 2.0;
        sum += block.m_bDeducted != 0 ? -v : v;
    }
    return sum;
}

// The side faces of the blocks last built: a rectangle's two, a triangle's two halves.
double BlockSideFaces(const CTarvoACalc& model) {
    double sum = 0.0;
    for (const CForceTotal& block : model.GetBodyBlocks()) {
        const double face = block.m_dDimensions[BlockDim::A] * block.m_dDimensions[BlockDim::B];
        if (block.m_nShapeKind == BlockType::Rectangle) sum += RoundQuantity(2.0 * face);
        else if (block.m_nShapeKind == BlockType::Triangle) sum += RoundQuantity(face);
    }
    return sum;
}

// Height of the wall's face at profile coordinate x: from the footing top to the seat.
double WallFaceHeight(const CTarvoACalc& model, double x) {
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    return calc_rounding::RoundLength(wall.m_dH - wall.m_dHP - model.GetFootingDepthAt(x, 0));
}

// The main wall standing on the footing up to the seat, along the step profile (without the taper
// and the parapet): its blocks over the footing's rises are the triangles whose sloped faces the
// wall covers.
void BuildWallBaseBlocks(CTarvoACalc& model) {
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const int t = model.GetStepDirection();
    const double centre = model.GetFootingLength(t) / 2.0 + model.GetStepSign(t) * model.GetWallOffset(t);
    const double along = t == 1 ? wall.m_dLW : wall.m_dBW;
    const double depth = t == 1 ? wall.m_dBW : wall.m_dLW;
    BuildWallOnFootingBlocks(model, t, 0, wall.m_dH - wall.m_dHP, centre - along / 2.0, centre + along / 2.0, depth);
}

void ShowQuantityMessage(const char* text) {
    platform::Messages().Show(text, GetProgramTitle(), platform::MessageIcon::Warning, platform::MessageButtons::Ok);
}

}  // namespace

double CalcWallFormwork(CTarvoACalc& model) {
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    const int t = model.GetStepDirection();
    const double centre = model.GetFootingLength(t) / 2.0 + model.GetStepSign(t) * model.GetWallOffset(t);
    const double HP = wall.m_dHP, BP = wall.m_dBP, BW = wall.m_dBW, LW = wall.m_dLW;
    const bool varying = model.GetBodyOptionRecord().m_nWallThickness == 1;
    const double delta = varying ? BP + wall.m_dBS - BW : 0.0;
    const double H1 = wall.m_dH1, H2 = wall.m_dH2;

    double sum = 0.0;
    if (t == 0) {
        // The blocks' faces are the wall's sides; the front and back are added below.
        BuildWallBlocks(model, 0, -1.0, -1.0, 0);
        sum += BlockSideFaces(model);
    } else {
        // Along the step the main wall's blocks show its front and back; the parapet and the taper
        // are counted all round below.
        BuildWallBaseBlocks(model);
        sum += BlockSideFaces(model);
    }
    if (varying) sum += RoundQuantity(-H2 * LW) + RoundQuantity(std::sqrt(delta * delta + H2 * H2) * LW);
    if (t == 0) {
        sum += RoundQuantity(2.0 * HP * LW);
        sum += RoundQuantity(LW * (WallFaceHeight(model, centre - BW / 2.0) + WallFaceHeight(model, centre + BW / 2.0)));
    } else {
        sum += RoundQuantity(2.0 * HP * (LW + BP));
        sum += RoundQuantity(BW * (WallFaceHeight(model, centre - LW / 2.0) + WallFaceHeight(model, centre + LW / 2.0)));
        if (varying) sum += RoundQuantity(delta * H2) + RoundQuantity(2.0 * delta * (H1 - HP));
    }
    return RoundQuantity(sum);
}

double CalcBlockSlopeFormwork(const CTarvoACalc& model) {
    double sum = 0.0;
    for (const CForceTotal& block : model.GetBodyBlocks()) {
        if (block.m_nShapeKind != BlockType::Triangle || block.m_bDeducted != 0) continue;
        const double a = block.m_dDimensions[BlockDim::A];
        const double b = block.m_dDimensions[BlockDim::B];
        const double length = block.m_dDimensions[BlockDim::C];
        if (b <= 0.0) sum += RoundQuantity(a * length);
        else if (b < kFormworkSlopeRatio * a) sum += RoundQuantity(calc_rounding::RoundLength(std::hypot(a, b)) * length);
    }
    return RoundQuantity(sum);
}

double FootingSectionArea(CTarvoACalc& model) {
    BuildFootingTopBlocks(model, 0, 0, 0.0, -1.0, 0.0, 0.0, -1.0);
    SetBodyBlockDepth(model, 1.0);
    const double whole = BlockGeometryVolume(model);
    BuildStepUndersideBlocks(model, 0, 1, -1.0, -1.0);
    SetBodyBlockDepth(model, 1.0);
    return whole - BlockGeometryVolume(model);
}

int CalcQuantities(CTarvoACalc& model) {
    namespace P = StepProfile;
    CTarvoVolume& volume = model.GetVolume();
    auto& q = volume.m_dQuantity;
    const auto& rate = volume.m_dValues;
    constexpr int wallPart = CTarvoVolume::kWallPart;
    constexpr int footingPart = CTarvoVolume::kFootingPart;

    BuildWallBlocks(model, 0, -1.0, -1.0, 0);
    const double wallConcrete = RoundQuantity(BlockGeometryVolume(model));
    // The sloped faces the wall covers: those of the wall's base over the footing's rises, not the
    // taper's back face, which is the wall's own formwork.
    BuildWallBaseBlocks(model);
    const double slopeFormwork = CalcBlockSlopeFormwork(model);
    const double wallFormwork = CalcWallFormwork(model);
    q[CTarvoVolume::kConcreteRow][wallPart] = wallConcrete;
    q[CTarvoVolume::kFormworkRow][wallPart] = wallFormwork;
    q[CTarvoVolume::kRebarRow][wallPart] = RoundQuantity(wallConcrete * rate[CTarvoVolume::kWallRebarRateValue]);

    const CTarvoFootingShape& shape = model.GetFootingShapeRecord();
    const double LF = shape.m_dWidth;
    const double area = FootingSectionArea(model);
    const double footingConcrete = RoundQuantity(area * LF);
    double upper = shape.m_dTop[P::H1];
    for (const auto& [run, rise] : {std::pair{shape.m_dTop[P::S1], shape.m_dTop[P::H2]},
                                    std::pair{shape.m_dTop[P::S2], shape.m_dTop[P::H3]}}) {
        if (run <= kFormworkSlopeRatio * rise) upper += calc_rounding::RoundLength(std::hypot(run, rise));
    }
    double lower = shape.m_dThickness - shape.m_dBottom[P::H1];
    if (model.GetStepCountOption() == 1) lower -= shape.m_dBottom[P::H2];
    q[CTarvoVolume::kConcreteRow][footingPart] = footingConcrete;
    q[CTarvoVolume::kFormworkRow][footingPart] = RoundQuantity((upper + lower) * LF + 2.0 * area - slopeFormwork);
    q[CTarvoVolume::kRebarRow][footingPart] =
        RoundQuantity(footingConcrete * rate[CTarvoVolume::kFootingRebarRateValue]);

    const ExcavationResult excavation = CalcFootingExcavation(model);
    if (excavation.value < 0.0) {
        volume.m_dValues[CTarvoVolume::kExcavationValue] = 0.0;
        ShowQuantityMessage(excavation.message != nullptr ? excavation.message : kExcavationCutsFooting);
        return 0;
    }
    volume.m_dValues[CTarvoVolume::kExcavationValue] = RoundQuantity(excavation.value);
    model.SetCalcDone(CTarvoACalc::kQuantities, 1);
    volume.CalcCost();
    model.SetCalcDone(CTarvoACalc::kCost, 1);
    return 1;
}

int CheckQuantityInput(CTarvoACalc& model) {
    // No quantity is taken of a stored value that no dialog accepts.
    if (!CheckAbutmentInput(model, input_bounds::When::Calculating, input_bounds::Below::LeftToChecks)) return 0;
    if (CheckBodyGeometry(model) == 0) return 0;
    return CheckAbutmentInput(model, input_bounds::When::Calculating, input_bounds::Below::AfterOwnChecks) ? 1 : 0;
}

}  // namespace abutment::calc
