#include "pier/model/beam/beam_check_sections.h"

#include "common/rc/check/rc_section_calc.h"
#include "common/rc/check/rc_stress_answer.h"
#include "common/rc/check/rc_stress_check_values.h"
#include "common/rc/section/rc_base.h"

#include <limits>

namespace pier {

double FaceZeroTensionArea(CRcBase& section, const CRcMember& member) {
    section.CalcRebarSums(member, 1.0);
    return section.GetFaceBarArea(kFaceUpper);
}

double ShearSectionTensionArea(int ratioRule, double momentArea, const CRcBase& shearSection,
                               const CRcBase& momentSection) {
    if (ratioRule != 1) return momentArea;
    if (!(momentSection.GetWidth() > 0.0)) return std::numeric_limits<double>::quiet_NaN();
    return momentArea * shearSection.GetWidth() / momentSection.GetWidth();
}

}  // namespace pier
