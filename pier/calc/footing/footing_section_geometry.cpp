#include "pier/calc/footing/footing_section_geometry.h"

#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/footing_section_rules.h"
#include "common/model/geometry/footing_section_thickness.h"
#include "common/model/text/design_rounding.h"
#include "common/model/units.h"
#include "pier/calc/calc_rounding.h"
#include "pier/calc/shapes/footing_profile.h"
#include "pier/model/footing/footing_option.h"
#include "pier/model/tarvo_pcalc.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pier::calc {

namespace {

std::int32_t GeometryStepPosition(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return options.m_nStepPosition;
}

// The footing thickness at profile coordinate x (the lower level at a vertical step face).
double ProfileThicknessAt(const CTarvoPCalc& model, double x) {
    return model.GetFootingDepthAt(x, 1) - model.GetFootingUndersideAt(x);
}

}  // namespace

int GetFootingSectionDirection(int section) { return (section == 0 || section == 1) ? 0 : 1; }

double GetColumnWidth(const CTarvoPCalc& model, int section) {
    const CTarvoStructPier& pier = model.GetStructPier();
    return GetFootingSectionDirection(section) == 0 ? pier.m_dCheckWidthB : pier.m_dCheckWidthL;
}

double GetFootingOverhang(const CTarvoPCalc& model, int section) {
    const CTarvoStructPier& pier = model.GetStructPier();
    const BodyOnFooting column{model.GetColumnOffsets(), pier.m_dCheckWidthB, pier.m_dCheckWidthL};
    return FootingBeyondBodyAtSection({model.GetFootingLength(0), model.GetFootingLength(1)}, column, section);
}

double GetFootingSectionHeight(const CTarvoPCalc& model, int section, double x, double* midLevel, int scaled) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return StepFootingSectionThickness(model.GetFootingShapeRecord(), options.m_nStepPosition, options.m_nStepCount != 0,
                                       section, model.GetEdgeDistanceFrom(section, x), midLevel, scaled);
}

double GetMinThicknessUpTo(const CTarvoPCalc& model, double x, double current) {
    return std::min(current, ProfileThicknessAt(model, x));
}

double GetMemberWidth(const CTarvoPCalc& model, int section, int lowerTension, double spread, int level2,
                      double* edgePlus, double* edgeMinus) {
    const bool alongAxis = section == 2 || section == 3;
    FootingWidthFrame frame;
    frame.bodyWidth = alongAxis ? model.GetStructPier().m_dCheckWidthB : model.GetStructPier().m_dCheckWidthL;
    frame.offset = alongAxis ? model.GetColumnOffset(0) : model.GetColumnOffset(1);
    frame.footingLength = model.GetFootingLength(alongAxis ? 0 : 1);
    frame.scale = LengthPerMetre();
    CFootingOption options;
    model.GetFootingOption(options);
    return FootingMemberWidth(frame, lowerTension, options.Get(kFootUpperTensionWidth),
                              options.Get(kFootLowerTensionWidth), spread, level2, edgePlus, edgeMinus);
}

namespace {

// The inclination of the top (top nonzero) or the underside at x of a section along the step; 0
// for a section across it.
double PierSectionSlope(const CTarvoPCalc& model, int section, double x, int top) {
    if (!IsStepDirection(model, GetFootingSectionDirection(section))) return 0.0;
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return FootingSurfaceSlope(model.GetFootingShapeRecord(), options.m_nStepCount != 0, options.m_nStepPosition,
                               section, model.GetEdgeDistanceFrom(section, x), top);
}

}  // namespace

double GetTopSlope(const CTarvoPCalc& model, int section, double x) { return PierSectionSlope(model, section, x, 1); }

double GetUndersideSlope(const CTarvoPCalc& model, int section, double x) {
    return PierSectionSlope(model, section, x, 0);
}

int HasUndersideStep(const CTarvoPCalc& model) {
    CTarvoBodyOption options;
    model.GetBodyOption(options);
    return FootingUndersideSteps(model.GetFootingShapeRecord(), options.m_nStepCount != 0);
}

double GetSectionFullWidth(const CTarvoPCalc& model, int section) {
    return model.GetFootingLength(GetFootingSectionDirection(section) == 0 ? 1 : 0) * LengthPerMetre();
}

double GetOuterPileRowDistance(const CTarvoPCalc& model, int section) {
    const int direction = GetFootingSectionDirection(section);
    const CTarvoPileArrangement& piles = model.GetPileArrangement();
    const int rows = piles.GetRowCount(direction);
    if (rows <= 0) return 0.0;
    return OuterPileRowFromFace(section, piles.GetRowPosition(direction, 0), piles.GetRowPosition(direction, rows - 1),
                                model.GetColumnOffset(direction), GetColumnWidth(model, section));
}

double GetProfileSign(const CTarvoPCalc& model) {
    const std::int32_t position = GeometryStepPosition(model);
    return (position == 0 || position == 1) ? 1.0 : -1.0;
}

double GetStructDimension(const CTarvoPCalc& model, int direction, int entered) {
    const CTarvoStructPier& pier = model.GetStructPier();
    if (entered != 0) return direction == 0 ? pier.m_dB3 : pier.m_dL3;
    return direction == 0 ? pier.m_dCheckWidthB : pier.m_dCheckWidthL;
}

}  // namespace pier::calc
