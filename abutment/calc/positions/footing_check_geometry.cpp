/*
 * Turns a section number into the lengths its check positions need: the section gives a direction,
 * the direction a wall width, and the shared footing geometry does the rest from the model's
 * footing shape and wall offsets. Nothing is kept between calls, so a changed model shows at the
 * next one.
 */
#include "abutment/calc/positions/footing_check_geometry.h"

#include "abutment/model/root/tarvo_acalc.h"
#include "common/model/geometry/footing_plan.h"
#include "common/model/geometry/footing_section_thickness.h"
#include "common/model/text/design_rounding.h"

#include <array>

namespace abutment::calc {

int GetFootingSectionDirection(int section) { return (section == 0 || section == 1) ? 0 : 1; }

double GetWallWidth(const CTarvoACalc& model, int direction) {
    const CTarvoStructWall& wall = model.GetStructWallRecord();
    return direction == 0 ? wall.m_dBW : wall.m_dLW;
}

double GetHalfWallWidth(const CTarvoACalc& model, int section) {
    // The half is rounded, not the width: 1.2344 gives 0.6172 and so 0.617.
    return RoundDesignValue(GetWallWidth(model, GetFootingSectionDirection(section)) * 0.5, 3);
}

double GetFootingEdgeDistance(const CTarvoACalc& model, int section) {
    std::array<double, 2> offsets{};
    model.GetWallOffsets(offsets);
    // Both widths go in whatever the section, which is only chosen in the call below.
    const BodyOnFooting wall{offsets, GetWallWidth(model, 0), GetWallWidth(model, 1)};
    return FootingBeyondBodyAtSection(FootingPlanOf(model.GetFootingShapeRecord(), model.GetStepDirection()), wall,
                                      section);
}

double GetSectionThickness(const CTarvoACalc& model, int section, double x, double* midLevel, int scaled) {
    const CTarvoBodyOption& options = model.GetBodyOptionRecord();
    return StepFootingSectionThickness(model.GetFootingShapeRecord(), options.m_nStepPosition,
                                       model.GetStepCountOption() != 0, section,
                                       model.GetWallToEdgeDistance(section, x), midLevel, scaled);
}

}  // namespace abutment::calc
