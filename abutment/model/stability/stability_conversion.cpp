/*
 * Builds current stability results from older records. ConvertFromV3 fills the result in either
 * function; a record of the oldest kind first becomes a case record, so that both pass through the
 * same last step.
 */
#include "abutment/model/stability/stability_conversion.h"

namespace abutment {

std::unique_ptr<CTarvoSafetyBase> ResultFromCaseRecord(const CTarvoSafetyInfoV3& record, std::int32_t foundationType) {
    std::unique_ptr<CTarvoSafetyBase> result;
    if (foundationType == 0)
        result = std::make_unique<CTarvoSafetyFoundResult>();
    else
        result = std::make_unique<CTarvoSafetyPileResult>();
    result->ConvertFromV3(record);
    return result;
}

std::unique_ptr<CTarvoSafetyFoundResult> ResultFromOldRecord(const CTarvoSafeInfoOld& record) {
    CTarvoSafetyInfoV3 caseRecord;
    caseRecord.ConvertFromOld(record);
    auto result = std::make_unique<CTarvoSafetyFoundResult>();
    result->ConvertFromV3(caseRecord);
    return result;
}

}  // namespace abutment
