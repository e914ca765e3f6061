#include "pier/model/loads/old_calc_case_info.h"

namespace pier {

ZW_IMPLEMENT_PERSISTENT(CCalcCaseInfo, platform::PersistentObject, 1)

}  // namespace pier
