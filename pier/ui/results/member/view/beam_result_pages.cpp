/*
 * Connects each result page to its table builder, handing over the page's inputs and the global
 * unit system as it stands at that moment. Pages that inherit their inputs pass themselves as that
 * base, so the builder reads the page's own fields.
 */
#include "pier/ui/results/member/view/beam_result_pages.h"

#include "common/model/globals.h"

namespace pier {

results::ResultTable CPPageDispBeamHorizontShearResult::BuildTable() const {
    return BuildBeamShearResultTable(*this, false, g_UnitSystem);
}

results::ResultTable CPPageDispBeamHorizontShearResultH8::BuildTable() const {
    return BuildBeamShearResultTable(*this, true, g_UnitSystem);
}

results::ResultTable CPPageDispBeamHorizontLV2ShearResult::BuildTable() const {
    return BuildBeamLevel2ShearResultTable(m_pPosition, m_caseNames, g_UnitSystem);
}

results::ResultTable CPPageDispBeamLevel2MomentResult::BuildTable() const {
    return BuildBeamLevel2MomentTable(m_pPosition, m_caseNames, g_UnitSystem);
}

results::ResultTable CPPageDispCorbelResult::BuildTable() const { return BuildCorbelResultTable(*this, g_UnitSystem); }

}  // namespace pier
