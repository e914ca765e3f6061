#include "pier/calc/beam/model_cap_beam.h"

#include "pier/model/loads/shoe_load_position.h"
#include "pier/model/tarvo_pcalc.h"

namespace pier::calc {

std::array<const CShoeLoadPositionArr*, 2> BearingLinesOf(const CTarvoPCalc& model) {
    std::array<const CShoeLoadPositionArr*, 2> bearings{};
    for (int line = 0; line < 2; ++line) {
        const CShoeLoadPositionArr& positions = model.GetShoeLoadPositions(line);
        if (positions.GetCount() > 0) bearings[static_cast<std::size_t>(line)] = &positions;
    }
    return bearings;
}

CapBeamModel CapBeamModelOf(CTarvoPCalc& model) {
    return CapBeamModel{model.GetStructPier(), model.GetBeamInfo(), BearingLinesOf(model),
                        model.GetUnitWeight().m_dBeamConcrete, model.GetKhInfo().GetBeamKh(0)};
}

}  // namespace pier::calc
