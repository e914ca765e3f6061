/*
 * Ties CRcArrInfo to its base CTarvoRcArrInfo for persistence, adding no behaviour.
 */
#include "abutment/model/rc/rc_arr_info.h"

namespace abutment {

ZW_IMPLEMENT_PERSISTENT(CRcArrInfo, CTarvoRcArrInfo, 0)

}  // namespace abutment
