/*
 * Formats one arrangement into stored texts, a snapshot that later changes to the arrangement do
 * not reach until Show runs again.
 */
#include "common/ui/dialogs/shear/stirrup_view_presenter.h"

#include "common/model/text/text_format.h"
#include "common/model/text/unit_label.h"
#include "common/rc/check/rc_shear_arrangement.h"

void StirrupViewPresenter::Show(const CRcShearStArrInfo& a, std::int32_t unitSystem) {
    unitSystem_ = unitSystem;
    const bool si = unitSystem == 1;
    const char* area = si ? "%10.1f" : "%10.3f";
    awn_ = FormatNumberTrimmed(area, a.m_dAreaByForce);
    awmin_ = FormatNumberTrimmed(area, a.m_dMinimumArea);
    aw_ = FormatNumberTrimmed(area, a.m_dAw);
    angle_ = FormatNumberTrimmed("%10.2f", a.m_dTheta);
    bar_ = a.m_strBarName;
    count_ = std::to_string(a.m_nSets);
    spacing_ = FormatNumberTrimmed(si ? "%10.1f" : "%10.2f", a.m_dSpacing);
    spacingLabel_ = "間隔(" + CUnitLabel(unitSystem, 1).GetPlainText(4) + ")";
    // Compares the values, not the texts: Awn 500.04 against Aw 500.0 is insufficient though both
    // read 500.0 in SI. Awmin plays no part.
    insufficient_ = a.m_dAreaByForce > a.m_dAw;
}
