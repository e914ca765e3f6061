#include "pier/calc/quantities/model_quantity_sources.h"

#include "common/model/forces/force_list.h"
#include "pier/calc/shapes/body_shapes.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/calc/shapes/shape_table.h"
#include "pier/calc/shapes/solid_primitives.h"
#include "pier/model/structure/tarvo_body_option.h"
#include "pier/model/structure/tarvo_volume.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

namespace model_quantities {

// Volumes are weights of unit weight 1 without inertia.
constexpr double kUnitWeight = 1.0;
constexpr double kNoInertia = 0.0;

double SummedVolume(CTarvoPCalc& model) {
    CForceList out;
    SumShapeForces(model, kUnitWeight, kNoInertia, out);
    return out.m_dV;
}

}  // namespace model_quantities

using namespace model_quantities;

std::vector<CForceTotal> ModelQuantitySources::TableSolids() const {
    std::vector<CForceTotal> solids;
    for (const CForceTotal& solid : model_.GetShapeTable())
        if (solid.m_nShapeKind != ShapeKind::None) solids.push_back(solid);
    return solids;
}

namespace {

// The column centre's position along the step direction from the footing's start edge.
double ColumnCentreOf(const CTarvoPCalc& model) {
    const int d = model.GetStepDirection();
    return model.GetFootingLength(d) / 2.0 + model.GetStepSign(d) * model.GetColumnOffset(d);
}

}  // namespace

ExcavationFooting ModelExcavationFooting(const CTarvoPCalc& model) {
    const FootingProfile p = ReadFootingProfile(model);
    ExcavationFooting footing;
    footing.L = p.length;
    footing.B = p.width;
    footing.b1 = p.underSlope1;
    footing.c1 = p.underFlat1;
    footing.g1 = p.underRise1;
    footing.b2 = p.underSlope2;
    footing.c2 = p.underFlat2;
    footing.g2 = p.underRise2;
    footing.twoSteps = p.twoSteps;
    footing.columnCentre = ColumnCentreOf(model);
    footing.pileFoundation = model.GetFoundationType() == 1;
    return footing;
}

double CheckSoilExcavationLine(const CTarvoPCalc& model) {
    const CTarvoSoilData& soil = model.GetSoilData();
    ExcavationLine line;
    line.angle = soil.m_dThetaD;
    line.depth = soil.m_dHd;
    return CalcExcavation(ModelExcavationFooting(model), line, 0).value;
}

double ModelQuantitySources::ColumnCentreFromStart() const { return ColumnCentreOf(model_); }

double ModelQuantitySources::BeamVolume() {
    CForceList shapes;
    BuildBeamShapes(model_, model_.GetStepDirection(), shapes, 0, 0.0);
    return SummedVolume(model_);
}

double ModelQuantitySources::ColumnVolume() {
    BuildColumnShapes(model_, model_.GetStepDirection(), 0, -1.0, -1.0, -1.0, 1);
    return SummedVolume(model_);
}

std::vector<CForceTotal> ModelQuantitySources::ColumnSolids() { return TableSolids(); }

ColumnFaces ModelQuantitySources::ColumnFacesAcrossTheStep() {
    const CTarvoStructPier& pier = model_.GetStructPier();
    const int d = model_.GetStepDirection();
    ColumnFaces faces;
    faces.beamUnderside = pier.m_dTotalHeight - pier.m_dH1 - pier.m_dH2;
    faces.footingLength = model_.GetFootingLength(d);
    faces.columnOffset = ColumnCentreFromStart() - faces.footingLength / 2.0;
    faces.alongStep = d == 1 ? pier.m_dL3 : pier.m_dB3;
    faces.acrossStep = d == 1 ? pier.m_dB3 : pier.m_dL3;
    const CTarvoPCalc& model = model_;
    faces.footingTopAt = [&model](double x) { return model.GetFootingDepthAt(x, 0); };
    return faces;
}

double ModelQuantitySources::FootingProfileArea() {
    // The footing less the void under its raised underside, over its whole width: the builders
    // round each solid to 0.1, which per metre of width would lose the area's second decimal.
    const int d = model_.GetStepDirection();
    const double width = model_.GetFootingShapeRecord().m_dWidth;
    if (!(width > 0.0)) return 0.0;
    BuildFootingShapes(model_, d, 0, 0.0, -1.0, 0.0, -1.0, -1.0);
    SetShapeLengths(model_, width);
    const double footing = SummedVolume(model_);
    BuildFootingStepVoidShapes(model_, d, 1, -1.0, -1.0);
    SetShapeLengths(model_, width);
    return (footing - SummedVolume(model_)) / width;
}

double ModelQuantitySources::FootingWidth() { return model_.GetFootingShapeRecord().m_dWidth; }

FootingOutline ModelQuantitySources::FootingOutlineValues() {
    const FootingProfile p = ReadFootingProfile(model_);
    FootingOutline outline;
    outline.baseHeight = p.t0;
    outline.thickness = p.thickness;
    outline.g1 = p.underRise1;
    outline.g2 = p.underRise2;
    outline.run[0] = p.topSlope1;
    outline.rise[0] = p.topRise1;
    outline.run[1] = p.topSlope2;
    outline.rise[1] = p.topRise2;
    return outline;
}

std::vector<CForceTotal> ModelQuantitySources::FootingSolids() {
    BuildFootingShapes(model_, model_.GetStepDirection(), 0, 0.0, -1.0, 0.0, -1.0, -1.0);
    SetShapeLengths(model_, model_.GetFootingShapeRecord().m_dWidth);
    return TableSolids();
}

ExcavationResult ModelQuantitySources::Excavation() {
    const ExcavationFooting footing = ModelExcavationFooting(model_);
    ExcavationLine line;
    line.angle = volume_.m_dSlopeAngle;
    line.depth = volume_.m_dExcavationDepth;
    line.margin = volume_.m_dExcavationMargin;
    line.wallSlope = volume_.m_dExcavationSlope;
    return CalcExcavation(footing, line, 1);
}

bool ModelQuantitySources::HollowVoidVolume(double& volume) {
    ResetShapes(model_);
    if (BuildHollowShapes(model_, 0, model_.GetStructPier().m_dColumnBaseLevel) == 0) return false;
    // The hollow's solids are deducted ones: their sum is negative.
    volume = -SummedVolume(model_);
    return true;
}

void ModelQuantitySources::MarkDone(std::int32_t bits) { model_.SetCalcDone(bits, 1); }

int CalcModelQuantities(CTarvoPCalc& model, CTarvoVolume& volume) {
    ModelQuantitySources sources(model, volume);
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return CalcQuantities(sources, model.GetStructPier(), options, volume);
}

}  // namespace pier::calc
