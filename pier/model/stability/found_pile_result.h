#pragma once
// A pile-foundation stability result of the pile analysis model, extended by a name and three ints.
// The pier program makes one only when a document that holds one is read.

#include "common/pile/results/safety_pile_result.h"

#include <cstdint>
#include <memory>
#include <string>

namespace platform {
class Archive;
}

namespace pier {

class CFoundPileResult : public CSafetyPileResult {
    ZW_DECLARE_PERSISTENT()

public:
    // The pile result, int 1, the name, int 2, int 3; no version.
    void Serialize(platform::Archive& ar) override;
    // The pile result's part, and the four fields when the other is one of these too.
    void CopyFrom(const CSafetyResultBase& other) override;
    std::unique_ptr<CForceTableRoot> Clone() const override;

    std::int32_t m_nFoundValue1 = 0;
    std::string m_strName;
    std::int32_t m_nFoundValue2 = 0;
    std::int32_t m_nFoundValue3 = 0;
};

}  // namespace pier
