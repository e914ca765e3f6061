#include "pier/calc/beam/model_cap_beam.h"

#include "pier/calc/beam/bearing_lines.h"
#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

CapBeamModel CapBeamModelOf(CTarvoPCalc& model) {
    return CapBeamModel{model.GetStructPier(), model.GetBeamInfo(), BearingLinesOf(model),
                        model.GetUnitWeight().m_dBeamConcrete, model.GetKhInfo().GetBeamKh(0)};
}

}  // namespace pier::calc
