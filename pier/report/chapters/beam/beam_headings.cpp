#include "pier/report/chapters/beam/beam_headings.h"

#include "pier/calc/print/model_queries.h"
#include "pier/model/beam/beam_names.h"

namespace pier {

bool IsBeamCheckOn(const CTarvoPCalc& model, BeamCheck check, int beam, int direction) {
    return (check == BeamCheck::Moment ? calc::GetBeamMomentCheckFlag(model, beam, direction)
                                       : calc::GetBeamShearCheckFlag(model, beam, direction)) != 0;
}

bool IsFirstBeamDirection(const CTarvoPCalc& model, BeamCheck check, int beam, int direction) {
    for (int d = 0; d < direction; ++d)
        if (IsBeamCheckOn(model, check, beam, d)) return false;
    return true;
}

bool IsFirstCheckedBeam(const CTarvoPCalc& model, BeamCheck check, int beam) {
    for (int b = 0; b < beam; ++b)
        if (IsBeamCheckOn(model, check, b, 0) || IsBeamCheckOn(model, check, b, 1)) return false;
    return true;
}

std::string BeamDirectionHeading(int direction) { return std::string(GetBeamLoadDirectionName(direction)) + "の設計"; }

}  // namespace pier
