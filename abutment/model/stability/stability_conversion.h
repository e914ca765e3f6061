#pragma once
// The stability results of older abutment documents in the current form: the case records of files
// 3.00 to 3.99 become results of the document's foundation type, and the records of files before
// 3.00 direct-foundation results by way of a case record.

#include "common/pile/stability/safety_old_records.h"
#include "common/pile/stability/safety_results.h"

#include <cstdint>
#include <memory>

namespace abutment {

// A direct-foundation result (foundationType 0) or a pile-foundation result (any other type) that
// has taken the record's values.
std::unique_ptr<CTarvoSafetyBase> ResultFromCaseRecord(const CTarvoSafetyInfoV3& record, std::int32_t foundationType);
// A direct-foundation result of a record of files before 3.00: the record's blocks go into a case
// record without pile reactions, which the result then takes.
std::unique_ptr<CTarvoSafetyFoundResult> ResultFromOldRecord(const CTarvoSafeInfoOld& record);

}  // namespace abutment
