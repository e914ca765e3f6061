#include "abutment/report/tables/rc/abutment_rc_writer.h"

#include "abutment/model/footing/footing_option.h"
#include "abutment/model/loads/calc_case_info.h"
#include "abutment/model/root/tarvo_acalc.h"
#include "common/rc/positions/shear_check_position.h"

namespace abutment {

const CTarvoCalcCaseBase* AbutmentRcSource::CalcCase(int direction, int index, bool beamList) const {
    if (beamList || direction < 0) return nullptr;
    return context_.Model().GetCalcCases().GetCalcCase(direction, index);
}

bool AbutmentRcSource::FootingShearSpanOption() const {
    return context_.Model().GetFootingOptionRecord().Get(kFootShearSpanCorrection) != 0;
}

const CShearCheckRoot* AbutmentRcSource::FootingShearRoot(int section, int side) const {
    return context_.Model().GetShearCheckRoot(section, side);
}

}  // namespace abutment
